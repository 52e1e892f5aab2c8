/*
 * Produces the rows of the global value table, computes their return figures and condenses them
 * into a summary or a period between two marked rows. Stored, weekly and daily rows are built
 * separately, then put in order by ordinaRighe; calcolaREGValori relies on that newest-first
 * order, and the summary and period need rows it has already filled. Capital, numbers and cash
 * pass through the engine's shared state, so each engine call must come just before the reads that
 * depend on it.
 */
#include "returns/RegValori.h"

#include <algorithm>

#include "engine/Capitale.h"
#include "engine/Comune.h"
#include "engine/Periodo.h"
#include "engine/Portafoglio.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/ValoriGlobali.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace returns {
namespace {

QString testo(const QDate& d) { return text::toDisplay(d); }

// Products plus cash at a date.
double valoreGlobaleAllaData(qint64 codPort, const QDate& d) {
  const double prodotti = engine::valoreProdottiPortafoglio(codPort, testo(d));
  // saldoLiquidita leaves the cash in the engine state, where the next line reads it; reading
  // liquidita without this call would give the cash of some earlier date.
  engine::saldoLiquidita(QString::number(codPort), testo(d));
  return prodotti + engine::state().liquidita;
}

RigaValore automatica(const QDate& d, double valore, QChar mov) {
  RigaValore r;
  r.data = d;
  r.valore = comeMostrato(valore);
  r.mov = mov;
  return r;
}

int ordineTipo(QChar mov) { return mov == 'M' ? 0 : mov == 'A' ? 1 : 2; }

}  // namespace

double comeMostrato(double valore) { return text::roundHalfAwayFromZero(valore, 2); }

std::vector<RigaValore> righeMemorizzate(qint64 codPort, bool* troppe) {
  std::vector<RigaValore> out;
  const std::vector<ValoreGlobale> valori = valoriGlobali(codPort);
  // The flag goes up as soon as the limit is reached, not only beyond it. Callers that do not need
  // it pass null.
  if (troppe) *troppe = static_cast<int>(valori.size()) >= maxValoriGlobali;
  for (const ValoreGlobale& v : valori) {
    RigaValore r;
    r.data = v.datadep;
    r.valore = v.valore;
    r.keydep = v.keydep;
    out.push_back(r);
  }
  return out;
}

std::optional<Rifiuto> rifiutoElaborazione(qint64 codPort, const QString& titolo, int tipoGestione,
                                           bool valoriMemorizzati) {
  // A valid first movement date is also what the opening-date check further down compares, so this
  // test has to come first.
  const QDate primo = primoMovimentoCassa(codPort);
  if (!primo.isValid())
    return Rifiuto{"Elaborazione MWRR non possibile! Nessun MOVIMENTO inserito per il portafoglio \"" + titolo + "\"",
                   ui::vbExclamation};
  if (tipoGestione == soloGlobale && !valoriMemorizzati)
    return Rifiuto{"Impossibile calcolare il Rendimento Globale in assenza di un valore", ui::vbExclamation};
  if (tipoGestione == soloProdotti)
    return Rifiuto{"Tipo di Gestione 'Solo Prodotti'.\r\nPer visualizzare ed elaborare andare in 'Menu Generale' -> "
                   "'Gestione Prodotti' -> 'Analisi REG'\r\nClicca su 'OK' per continuare.",
                   ui::vbInformation};
  const QString apertura = shell::dataAperturaPortafoglio(codPort);
  const QDate dataApertura = text::parseDate(apertura);
  // An opening date that cannot be parsed skips this check. With an opening on 10/03, a first
  // movement on 09/03 is refused and one on 10/03 passes.
  if (dataApertura.isValid() && primo < dataApertura)
    return Rifiuto{"MWRR impossibile calcolare!\r\nLa data del primo movimento inserito del portafoglio \"" + titolo +
                       "\" (" + testo(primo) + ") è INFERIORE alla sua data di apertura (" + apertura +
                       ")!\r\nControllare i dati inseriti.",
                   ui::vbExclamation};
  return std::nullopt;
}

std::vector<RigaValore> righeSettimanali(qint64 codPort, int settimane, const QDate& fino, const QDate& apertura) {
  std::vector<RigaValore> out;
  QDate d = engine::formule::venerdiPrecedente(fino);
  // The valuations walk the portfolio's rows up to the first Friday, read once.
  engine::detail::LettureComputo letture;
  // Dates only go back from here, so a period ending on the first Friday covers each later pass.
  // Both reading objects must live as long as the loop.
  engine::detail::PeriodoPortafoglio periodo(codPort, text::toIso(d));
  for (int i = 0; settimane < 0 || i < settimane; ++i) {
    out.push_back(automatica(d, valoreGlobaleAllaData(codPort, d), 'A'));
    d = d.addDays(-7);
    // The test follows the first row, which is therefore added whatever the opening date. An
    // invalid opening date stops after that row; without this, a negative count would never end.
    // With an opening on Friday 29/03/2024, the row of 05/04 is the last, because the next date
    // equals the opening.
    if (!apertura.isValid() || apertura >= d) break;
  }
  return out;
}

std::vector<RigaValore> righeGiornaliere(qint64 codPort, const QDate& fino, const QDate& ultimaDataProdotti) {
  std::vector<RigaValore> out;
  const QDate e = ultimaDataProdotti.isValid() ? std::min(ultimaDataProdotti, fino) : fino;
  // The last Friday strictly before e.
  const QDate s = engine::formule::venerdiPrecedente(e.addDays(-1));
  engine::detail::LettureComputo letture;
  const auto giorni = db::Connection(shell::cnProdotti)
                          .query("SELECT data FROM AggDay WHERE data >= ? AND data <= ? ORDER BY data", {s, e});
  engine::detail::PeriodoPortafoglio periodo(codPort, text::toIso(e));
  for (const db::Row& r : giorni) {
    const QDate f = text::fromIso(r.text("data"));
    // Fridays belong to the weekly rows, so both s and an e that falls on a Friday drop out here.
    if (!f.isValid() || f.dayOfWeek() == Qt::Friday) continue;
    out.push_back(automatica(f, valoreGlobaleAllaData(codPort, f), 'Q'));
  }
  return out;
}

void ordinaRighe(std::vector<RigaValore>& righe) {
  std::stable_sort(righe.begin(), righe.end(), [](const RigaValore& a, const RigaValore& b) {
    if (a.data != b.data) return a.data > b.data;
    return ordineTipo(a.mov) < ordineTipo(b.mov);
  });
}

SaldoIniziale calcolaREGValori(qint64 codPort, std::vector<RigaValore>& righe, const QDate& apertura) {
  engine::EngineState& s = engine::state();
  // The engine adds to these totals from row to row, so they are cleared once per run and not
  // inside the loop. The initial balance is cleared too, or a portfolio without movements would
  // return the one from the previous run.
  s.saldoCapitale = 0;
  s.numeriCapitale = 0;
  s.numeriCapitaleNegativo = 0;  // each run counts its own numbers, never the last run's
  s.dataSaldoIniziale.clear();
  s.saldoIniziale = 0;
  const QString cod = QString::number(codPort);
  // Every row's flows and cash come from the portfolio's rows up to the latest date, read once.
  QDate ultima;
  // A default QDate compares lower than a valid one, so it serves as the starting value.
  for (const RigaValore& r : righe) ultima = std::max(ultima, r.data);
  engine::detail::LettureComputo letture;
  engine::detail::PeriodoPortafoglio periodo(codPort, text::toIso(ultima));
  QDate da = apertura;
  // Walking from the back visits the oldest row first, which the running totals require.
  for (auto r = righe.rbegin(); r != righe.rend(); ++r) {
    const double v = comeMostrato(r->valore);
    // Each period starts the day after the previous row, so no day is counted twice. With an
    // opening on 01/03, a steady capital of 10,000 and rows on 15/03 and 31/03, the periods are
    // 01/03-15/03 and 16/03-31/03, and the numbers grow from 150,000 to 310,000.
    engine::calcolaNumeriPeriodo(cod, testo(da), testo(r->data));
    da = r->data.addDays(1);
    r->capitale = s.saldoCapitale;
    r->numeri = s.numeriCapitale;
    r->guadagno = v - s.saldoCapitale;
    r->reg = engine::formule::rendimentoSuNumeri(r->guadagno, s.numeriCapitale);
    // Only a capital of exactly 0 is excluded, so a negative capital still gives a percentage,
    // with its sign reversed.
    r->variazione = s.saldoCapitale != 0 ? r->guadagno * 100 / s.saldoCapitale : 0;
    engine::saldoLiquidita(cod, testo(r->data));
    r->liquidita = s.liquidita;
    r->calcolata = true;
  }
  return {s.dataSaldoIniziale, s.saldoIniziale};
}

Riepilogo riepilogo(const RigaValore& ultima, const QString& dataSaldoIniziale, int tipoGestione, qint64 codPort,
                    const QDate& dataElaborazione) {
  Riepilogo r;
  r.dataInizio = dataSaldoIniziale;
  r.dataFine = testo(ultima.data);
  r.capitale = comeMostrato(ultima.capitale);
  r.valore = comeMostrato(ultima.valore);
  r.guadagno = comeMostrato(ultima.guadagno);
  r.reg = comeMostrato(ultima.reg);
  const QDate s0 = text::parseDate(dataSaldoIniziale);
  r.giorni = s0.isValid() && ultima.data.isValid() ? static_cast<long>(s0.daysTo(ultima.data)) : 0;
  // The average capital stays 0, and with it variazioneMedio, when the REG shown is 0.00 or no
  // days have passed. From 01/03 to 31/03 there are 30 days, so numbers of 310,000 give 10,333.33,
  // and a gain of 100 on that is about 0.97 per cent.
  if (r.reg != 0 && r.giorni != 0) r.capitaleMedio = ultima.numeri / static_cast<double>(r.giorni);
  if (r.capitale != 0) r.variazioneCapitale = r.guadagno / r.capitale * 100;
  if (r.capitaleMedio != 0) r.variazioneMedio = r.guadagno / r.capitaleMedio * 100;
  if (tipoGestione == gestioneTotale) {
    // The cash is taken at the processing date, not at the date of the latest row, and counts as 0
    // when saldoLiquidita returns false. The call overwrites the liquidita in the engine state.
    r.liquidita = engine::saldoLiquidita(QString::number(codPort), testo(dataElaborazione)) ? engine::state().liquidita : 0;
    r.prodotti = r.valore - r.liquidita;
  } else if (tipoGestione == soloProdotti) {
    r.prodotti = r.valore;
  }
  return r;
}

std::optional<std::pair<int, int>> estremiMarcati(const std::vector<std::pair<QDate, bool>>& righe) {
  std::vector<int> marcate;
  for (int i = 0; i < static_cast<int>(righe.size()); ++i)
    if (righe[i].second) marcate.push_back(i);
  if (marcate.size() != 2) return std::nullopt;
  const int x = marcate[0], y = marcate[1];
  // Taken in date order; rows of one date in the order of the list.
  if (righe[y].first < righe[x].first) return std::make_pair(y, x);
  return std::make_pair(x, y);
}

PeriodoGlobale periodoGlobale(const RigaValore& inizio, const RigaValore& fine, int tipoGestione) {
  PeriodoGlobale p;
  p.da = inizio.data;
  p.a = fine.data;
  p.giorni = inizio.data.daysTo(fine.data);
  // Fills one side of the period through its reference parameters. Products and cash keep their
  // initial 0 unless the portfolio is of the total type; there a value of 10,100 with cash of
  // 2,500 gives products of 7,600.
  const auto lato = [tipoGestione](const RigaValore& r, double& v, double& prod, double& liq, double& c, double& g) {
    v = comeMostrato(r.valore);
    c = comeMostrato(r.capitale);
    g = comeMostrato(r.guadagno);
    if (tipoGestione == gestioneTotale) {
      liq = comeMostrato(r.liquidita);
      prod = v - liq;
    }
  };
  lato(inizio, p.valore1, p.prodotti1, p.liquidita1, p.capitale1, p.guadagno1);
  lato(fine, p.valore2, p.prodotti2, p.liquidita2, p.capitale2, p.guadagno2);
  // Gains enter as shown, with two decimals, while the numbers go in unrounded; periodoAuto rounds
  // both.
  p.periodo = engine::formule::periodoReg({p.guadagno1, inizio.numeri}, {p.guadagno2, fine.numeri}, p.giorni, true);
  return p;
}

}  // namespace returns
