/*
 * Builds the rows of a product's return grid and works out the figures on them. righeMovimenti or
 * righePCT loads the rows, aggiungiRigheValori can add value rows taken from storiaValori, and
 * then calcolaRendimenti and calcolaRAP fill in the return fields that periodoProdotto reads.
 * These steps rely on the rows being newest first, with the oldest at the back. Engine calls leave
 * their results in the global engine::state(), so each result is copied out before the next call
 * overwrites it. serieProdotto and infoPunto serve the chart and don't use the grid rows.
 */
#include "returns/RendimentoProdotto.h"

#include <algorithm>
#include <cmath>

#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/Rendimenti.h"
#include "engine/Serie.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/RegValori.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/State.h"

namespace returns {
namespace {

// Movements are read from this database; the work table tmpPCT is reached through rapporti().
db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
db::Connection rapporti() { return db::Connection(shell::cnRapp2000); }
QString testo(const QDate& d) { return text::toDisplay(d); }
// Units round halves away from zero, whereas prices and charges below use roundHalfEven. The two
// are not interchangeable on exact halves.
double quattro(double v) { return text::roundHalfAwayFromZero(v, 4); }  // as "#,##0.0000" shows it

// Rows in a grid of 3,000 rows: the heading and 2,999 rows.
constexpr size_t kRigheMassime = 2999;

}  // namespace

// The fixed width makes text order equal date order: 05/03/2024 gives "20240305". "0" is below
// every dated key, so undated rows come last in a newest-first sort and first in an oldest-first
// one.
QString chiaveDataOrdine(const QDate& d) { return d.isValid() ? d.toString("yyyyMMdd") : QStringLiteral("0"); }

void ordinaPerData(std::vector<RigaProdotto>& righe) {
  std::stable_sort(righe.begin(), righe.end(), [](const RigaProdotto& a, const RigaProdotto& b) {
    return chiaveDataOrdine(a.data) > chiaveDataOrdine(b.data);
  });
}

// ---- the movement rows -------------------------------------------------------------------------

double prezzoMercato(const DatiMercato& d) {
  // A unit value of zero or less counts as not entered and sends the choice on to the computed
  // values.
  if (d.valUnit > 0) return d.obbligazione ? d.valUnit / 100 : d.valUnit;
  if (!d.obbligazione) return d.valoreAllaData;
  // Coupon and redemption price are both on the scale of 100, so 1.5 + 100 gives 1.015. This test
  // must precede the last return, which would otherwise also serve the maturity day.
  if (d.giornoScadenza) return (d.cedolaNetta + d.prezzoRimborso) / 100;
  return d.valoreUnitario;
}

MovimentiProdotto righeMovimenti(qint64 codPort, qint64 codProd, const QDate& da, const QDate& a, bool redditoFisso) {
  MovimentiProdotto m;
  const engine::detail::LettureComputo letture;  // each movement's value at its date
  const db::Connection cn = principale();
  // The order is relied on below: the first row supplies ultQuota, and the last closing movement
  // met is the oldest. The date bounds are compared as ISO text, whose alphabetical order is the
  // date order.
  const auto righe = cn.query(
      "SELECT key, datope, importo, quote, valUnit, bolli, Imposte, Commissioni, Spese, valoreDopoOp, quoteDopoOp, "
      "codpac FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope >= ? AND datope <= ? "
      "ORDER BY datope DESC, key DESC, quoteDopoOp DESC",
      {codPort, codProd, text::toIso(da), text::toIso(a)});
  engine::EngineState& s = engine::state();
  for (const db::Row& r : righe) {
    RigaProdotto p;
    p.data = text::fromIso(r.text("datope"));
    p.chiave = r.integer("key");
    p.importo = r.number("importo");
    p.quote = r.number("quote");
    // Amount and units of a sale are both negative, so the price comes out positive: -550 / -5 =
    // 110. A movement without units gets price 0.
    p.prezzoPagato = p.quote != 0 ? text::roundHalfEven(p.importo / p.quote, 4) : 0;

    DatiMercato dm;
    dm.valUnit = r.number("valUnit");
    dm.obbligazione = redditoFisso;
    // The engine is consulted just for movements that carry no unit value; for the others the
    // remaining fields of dm stay 0 and prezzoMercato doesn't read them.
    if (dm.valUnit <= 0) {
      const QString giorno = testo(p.data);
      engine::valoreProdottoAllaData(codProd, giorno, QString());
      dm.valoreAllaData = s.valoreEuro;
      if (redditoFisso) {
        engine::datiObbligazione(codProd, giorno, 0);
        // A reference into the shared state, not a copy: the next datiObbligazione call may change
        // it, so the fields are copied into dm at once.
        const engine::CalcoloObbligazione& c = s.CalcoloObbligazione;
        // The dates are compared as display text, so both must keep the same format. A bond
        // without a maturity date never counts as maturing.
        dm.giornoScadenza = !c.dataScadenza.isEmpty() && c.dataScadenza == giorno;
        dm.cedolaNetta = c.cedolaNetta;
        dm.prezzoRimborso = c.prezzoRimborso;
        dm.valoreUnitario = c.valoreUnitario;
      }
    }
    p.prezzoMercato = text::roundHalfEven(prezzoMercato(dm), 4);

    // Charges of 12.50 on a sale of -1,000.00 give 1.25 %. With a zero amount both the charges and
    // the percentage stay 0 on the row.
    const double oneri = r.number("bolli") + r.number("Imposte") + r.number("Commissioni") + r.number("Spese");
    if (p.importo != 0) {
      p.oneri = text::roundHalfEven(oneri, 2);
      p.oneriPerc = text::roundHalfEven(std::abs(oneri / std::abs(p.importo) * 100), 2);
    }
    p.valoreDopo = comeMostrato(r.number("valoreDopoOp"));
    // Just the row receives rounded units. The closing test below reads the stored number, so
    // 0.00004 units left show as 0 but don't close the position.
    p.quoteDopo = quattro(r.number("quoteDopoOp"));
    // A position closes at a movement that leaves no units; an instalment of a plan not yet
    // carried out sells nothing out.
    if (r.number("quoteDopoOp") == 0 && !engine::rataPacInAttesa(r.integer("codpac"), p.quote)) m.dataChiusura = p.data;
    if (m.righe.empty()) {
      m.conRighe = true;
      m.ultQuota = quattro(p.quote);
    }
    m.righe.push_back(p);
  }
  // This query ignores the date range, so the result can be earlier than `da`. Without rows in the
  // range it is not run and the date stays invalid.
  if (!m.righe.empty() && m.righe.front().data.isValid())
    m.primoMovimento = text::fromIso(
        cn.scalar("SELECT MIN(datope) FROM ProdottiMovimenti WHERE codport = ? AND codprod = ?", {codPort, codProd})
            .toString());
  return m;
}

// ---- repurchase agreements ------------------------------------------------------------------

std::vector<RigaProdotto> righePCT(qint64 codPort) {
  const auto movimenti = principale().query(
      "SELECT key, datope, importo, valoreDopoOp, quoteDopoOp FROM ProdottiMovimenti "
      "WHERE codport = ? AND codprod = ? ORDER BY datope DESC, key DESC, quoteDopoOp DESC",
      {codPort, engine::codProdPCT});
  const db::Connection cn = rapporti();
  std::vector<RigaProdotto> righe;
  db::Transaction tx(cn);
  // The SELECT below reads the whole table with no filter on the portfolio, so rows left from an
  // earlier run would end up in this result.
  cn.exec("DELETE FROM tmpPCT");
  for (const db::Row& r : movimenti) {
    const QDate d = text::fromIso(r.text("datope"));
    // A missing date is stored as a blank, which sorts below the digits of an ISO date and so puts
    // the row last in the descending order.
    cn.insert("tmpPCT", {{"data", d.isValid() ? text::toIso(d) : QStringLiteral(" ")},
                         {"datasort", chiaveDataOrdine(d).toLongLong()},
                         {"importoMov", r.number("importo")},
                         {"Mov", QStringLiteral(" ")},
                         {"valore", r.number("valoreDopoOp")},
                         {"quote", r.number("quoteDopoOp")},
                         {"codice", r.integer("key")}});
  }
  // Read back on the connection that holds the open transaction, before the commit. Of two
  // movements on one date the larger amount comes first: 10,000 stands above -10,100.
  for (const db::Row& r : cn.query("SELECT * FROM tmpPCT ORDER BY data DESC, importoMov DESC")) {
    RigaProdotto p;
    p.data = text::fromIso(r.text("data"));
    p.mov = ' ';
    p.chiave = r.integer("codice");
    p.importo = r.number("importoMov");
    p.valoreDopo = comeMostrato(r.number("valore"));
    p.quoteDopo = quattro(r.number("quote"));
    righe.push_back(p);
  }
  tx.commit();
  return righe;
}

// An undated movement or reference date voids the whole result, because no days can be counted.
// Example: 10,000 bought 100 days before the row, now worth 10,050, gives numbers 1,000,000, gain
// 50, return 50 x 36500 / 1,000,000 = 1.825 and 0.5 %.
std::optional<RendimentoPCT> rendimentoPCT(const std::vector<std::pair<QDate, double>>& movimenti,
                                           const QDate& riferimento, double valore) {
  RendimentoPCT r;
  for (const auto& [data, importo] : movimenti) {
    if (!data.isValid() || !riferimento.isValid()) return std::nullopt;
    r.saldo += importo;
    // A movement on the reference date itself counts 0 days: it enters the capital but adds
    // nothing to the numbers.
    r.numeri += importo * static_cast<double>(data.daysTo(riferimento));
  }
  r.guadagno = valore - r.saldo;
  r.rendimento = engine::formule::rendimentoSuNumeri(r.guadagno, r.numeri);
  r.guadagnoPerc = r.saldo != 0 ? r.guadagno * 100 / r.saldo : 0;
  return r;
}

// ---- automatic value rows ---------------------------------------------------------------------

std::optional<std::vector<std::pair<QDate, double>>> storiaValori(qint64 codProd) {
  const QString key = QString::number(codProd);
  // Personal products start at a fixed key and load through a call whose outcome is not tested
  // here, so Nothing can be returned just for the other products.
  if (codProd >= engine::primaChiavePersonale)
    engine::caricaValoriPers(key);
  else if (!engine::cercavaloritutti(key, QString(), QString(), 0, 0))
    return std::nullopt;
  const engine::EngineState& s = engine::state();
  std::vector<std::pair<QDate, double>> valori;
  // Slots are counted from 1, and empty ones are dropped, so the result can be shorter than
  // numValoriTrovati. The engine's order is kept, and aggiungiRigheValori depends on it to meet
  // the newest values first.
  for (int i = 1; i <= s.numValoriTrovati; ++i)
    if (!s.valoriTrovati[i].vuota()) valori.emplace_back(s.valoriTrovati[i].data, s.valoriTrovati[i].valore);
  return valori;
}

double valoreUnitarioInEuro(qint64 codProd, bool redditoFisso, const QString& valuta, const QDate& data, double valore) {
  // For a bond the value passed in is discarded and replaced by the bond's own computation; the
  // history then supplies just the date.
  if (redditoFisso) {
    engine::datiObbligazione(codProd, testo(data), 0);
    valore = engine::state().CalcoloObbligazione.valoreUnitario;
  }
  return engine::convertiInEuro(valuta, valore, testo(data));
}

void aggiungiRigheValori(std::vector<RigaProdotto>& righe, const std::vector<std::pair<QDate, double>>& valori,
                         const QDate& fino, int quanti, const std::function<double(const QDate&, double)>& inEuro) {
  // Fixed before the loop, since new rows are appended unsorted at the back. The searches below
  // stop at this count, so an added row never acts as a movement for a later value. They also
  // start afresh for each value, because push_back can move the rows in memory.
  const size_t caricate = righe.size();
  if (caricate == 0 || !righe.back().data.isValid()) return;
  const QDate piuVecchia = righe.back().data;
  int esaminati = 0;
  for (const auto& [data, valore] : valori) {
    // Counted before the tests, so skipped values use up the quota too: with quanti 3 and the
    // first value dated after `fino`, at most two rows are added.
    ++esaminati;
    const bool dataDiRiga = std::any_of(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(caricate),
                                        [&](const RigaProdotto& r) { return r.data == data; });
    if (data <= fino && data > piuVecchia && !dataDiRiga && righe.size() < kRigheMassime) {
      // Going from the newest row down, the first one dated earlier holds the units in force. With
      // 10 units from 01/03 and 6 from 01/02, a value of 15/02 takes 6. The oldest row is known to
      // be earlier than the value, so a row is found.
      const auto prima = std::find_if(righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(caricate),
                                      [&](const RigaProdotto& r) { return r.data.isValid() && r.data < data; });
      const double quote = prima != righe.begin() + static_cast<std::ptrdiff_t>(caricate) ? prima->quoteDopo : 0;
      RigaProdotto v;
      v.data = data;
      v.mov = 'A';
      v.quoteDopo = quattro(quote);
      v.valoreDopo = comeMostrato(shell::arrotonda2(quote * inEuro(data, valore)));
      righe.push_back(v);
    }
    if (quanti <= esaminati) break;
  }
  // Brings the appended rows to their place; calcolaRendimenti and calcolaRAP would misread them
  // at the back.
  ordinaPerData(righe);
}

// ---- returns per row ----------------------------------------------------------------------------

void prendiRisultati(RigaProdotto& r, double rendimento) {
  // Reads the results left in the shared state, so it must run directly after the computation of
  // this same row.
  const engine::RisultatiRendimento& rr = engine::state().RisultatiRendimento;
  r.calcolata = true;
  r.rep = rendimento;
  r.capitale = rr.saldoCapInvestito;
  r.numeri = rr.numeriRendimento;
  r.guadagno = rr.guadagno;
  r.rnp = rr.rnp[0];
  r.rnpNumeri = rr.rnp[1];
  // The agreement example in the header, with its -100 %, ends here with an empty change. A return
  // of 0 gives a change of 0 whatever percentage the engine left.
  r.variazioneVuota = rendimento != 0 && rr.guadagnoPerc == -100;
  r.variazione = rendimento != 0 && !r.variazioneVuota ? rr.guadagnoPerc : 0;
}

// Both branches leave their figures in the engine's result record, the agreements by writing them
// there by hand, so that prendiRisultati can serve either kind of row.
Sintesi calcolaRendimenti(std::vector<RigaProdotto>& righe, qint64 codPort, qint64 codProd, const QString& dataInizio) {
  Sintesi sintesi;
  engine::RisultatiRendimento& rr = engine::state().RisultatiRendimento;
  const engine::detail::LettureComputo letture;  // each row's flows up to its date
  for (size_t i = 0; i < righe.size(); ++i) {
    RigaProdotto& r = righe[i];
    double rendimento = 0;
    if (codProd == engine::codProdPCT) {
      std::vector<std::pair<QDate, double>> movimenti;
      // A row takes in itself and everything below it, so the sort order decides the figures: of
      // two agreements on one date, the upper counts the lower but not the reverse.
      for (size_t k = i; k < righe.size(); ++k) movimenti.emplace_back(righe[k].data, righe[k].importo);
      // The agreements have no charges: no R.N.P., average capital or charges of their own.
      rr.rnp = {0, 0};
      rr.capitaleMedio = 0;
      rr.oneriTot = 0;
      if (const auto p = rendimentoPCT(movimenti, r.data, r.valoreDopo)) {
        rr.saldoCapInvestito = p->saldo;
        rr.numeriRendimento = p->numeri;
        rr.guadagno = p->guadagno;
        rr.guadagnoPerc = p->guadagnoPerc;
        rendimento = p->rendimento;
      } else {
        ui::msgBox("13 Tipo non corrispondente");
      }
    } else {
      // The row's own value closes the period, which starts at dataInizio for every row, so each
      // row's return is cumulative and not measured from the row below.
      rendimento = engine::rendimentoProdottoPeriodo(r.valoreDopo, codPort, codProd, dataInizio, testo(r.data));
    }
    // Taken on the first pass because later rows overwrite the record. Row 0 is the newest, so
    // these totals cover the longest period.
    if (i == 0) {
      sintesi.capitaleMedio = rr.capitaleMedio;
      sintesi.oneriTot = rr.oneriTot;
    }
    prendiRisultati(r, rendimento);
  }
  return sintesi;
}

// Needs the oldest row at the back as the base. A base without units gives v1 = 0, hence numbers
// of 0 on every row and an R.A.P. that stays 0.
void calcolaRAP(std::vector<RigaProdotto>& righe, bool obbligazione) {
  if (righe.empty()) return;
  RigaProdotto& base = righe.back();
  const double v1 = base.quoteDopo > 0 ? base.valoreDopo / base.quoteDopo * 1000 : 0;
  base.rap = 0;
  double vPrecedente = 0, rapPrecedente = 0;
  // Walks from the second-oldest row up to the newest. The index is unsigned, so it is tested
  // before being lowered; a single row leaves the loop at once, with rapScritto still false.
  for (size_t k = righe.size() - 1; k-- > 0;) {
    RigaProdotto& r = righe[k];
    const double v = r.quoteDopo > 0 ? r.valoreDopo / r.quoteDopo * 1000 : vPrecedente;
    const double giorni = base.data.isValid() && r.data.isValid() ? static_cast<double>(base.data.daysTo(r.data)) : 0;
    r.rapNumeri = giorni * v1;
    r.rapGuadagno = v - v1;
    r.rapValore = v;
    // With V1 100,000 and V 101,000 after 73 days: 1,000 x 36500 / 7,300,000 = 5. A row on the
    // base date has numbers of 0 and skips the division, keeping the previous figure.
    if (r.rapNumeri > 0) rapPrecedente = text::roundHalfEven(r.rapGuadagno * 36500 / r.rapNumeri, 5);
    r.rap = obbligazione ? 0 : rapPrecedente;
    r.rapScritto = true;
    vPrecedente = v;
  }
}

// ---- period between two marked rows --------------------------------------------------------------

std::optional<PeriodoProdotto> periodoProdotto(const std::vector<RigaProdotto>& righe) {
  // Sorts positions instead of rows, because the grid's rows are const here and their order breaks
  // ties between equal dates: the upper row becomes the start. An undated row sorts first, and the
  // period then counts 0 days.
  std::vector<size_t> ordine(righe.size());
  for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
  std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) {
    return chiaveDataOrdine(righe[a].data) < chiaveDataOrdine(righe[b].data);
  });
  std::vector<size_t> marcate;
  for (size_t i : ordine)
    if (righe[i].sel) marcate.push_back(i);
  if (marcate.size() != 2) return std::nullopt;
  const RigaProdotto& inizio = righe[marcate[0]];
  const RigaProdotto& fine = righe[marcate[1]];
  PeriodoProdotto p;
  p.da = inizio.data;
  p.a = fine.data;
  p.giorni = p.da.isValid() && p.a.isValid() ? p.da.daysTo(p.a) : 0;
  // Gains go in with two decimals, numbers unrounded.
  p.periodo = engine::formule::periodoReg({comeMostrato(inizio.guadagno), inizio.numeri},
                                          {comeMostrato(fine.guadagno), fine.numeri}, p.giorni, false);
  // The divisor is the capital of the later row alone: a period gain of 60.00 on 1,000.00 gives 6
  // %.
  const double capitale = comeMostrato(fine.capitale);
  p.variazione = capitale != 0 ? p.periodo.guadagno / capitale * 100 : 0;
  return p;
}

// ---- chart of unit value and units ----------------------------------------------------------------

std::optional<SerieProdotto> serieProdotto(qint64 codProd, qint64 codPort, int righeGriglia) {
  engine::EngineState& s = engine::state();
  // Replaces the shared matrice2: slot 0 stays empty and slots 1 to righeGriglia all hold this
  // portfolio's key. A negative count is treated as 0, leaving just the empty slot.
  s.matrice2.assign(static_cast<size_t>(std::max(0, righeGriglia)) + 1, std::vector<QVariant>{});
  for (size_t i = 1; i < s.matrice2.size(); ++i) s.matrice2[i] = {QString::number(codPort)};
  if (!engine::serieValoriQuote(QString::number(codProd), "31/10/2007", shell::state().ultDataAggProdotti, QString(), 0))
    return std::nullopt;
  SerieProdotto serie;
  // Rows are counted from 1 and also bounded by the real size of the matrix. Column 1 holds the
  // date, 4 the scaled value and 5 the scaled units.
  for (int i = 1; i <= s.numRigheSerie && i < static_cast<int>(s.matrice.size()); ++i) {
    const auto& r = s.matrice[static_cast<size_t>(i)];
    serie.punti.push_back({r[1].toString(), r[4].toDouble(), r[5].toDouble()});
  }
  // The scaling figures travel with the points, because infoPunto needs them to turn a chart
  // position back into real numbers after the shared state has changed.
  serie.valoreMin = s.valoreMinSerie;
  serie.fattoreValori = s.fattoreValoriSerie;
  serie.fattoreQuote = s.fattoreQuoteSerie;
  serie.minimo = s.minimoAsseSerie;
  return serie;
}

InfoPunto infoPunto(const SerieProdotto& s, int riga) {
  // A click outside the points, or on an empty series, gets the neutral captions. Points count
  // from 1, the vector from 0.
  if (riga < 1 || riga > static_cast<int>(s.punti.size()))
    return {"Clicca sul grafico per i dati", "Valore unitario: 0,0000", "Quote disponibili: 0,0000"};
  const PuntoSerie& p = s.punti[static_cast<size_t>(riga - 1)];
  // Undoes the chart scaling: a point at 50 with factor 10 and minimum 100 gives 50 / 10 + 100 =
  // 105. A factor of 0 can't be divided by and yields the minimum itself. Units have no offset, so
  // 80 with factor 0.4 gives 200.
  const double valore = s.fattoreValori != 0 ? p.valore / s.fattoreValori + s.valoreMin : s.valoreMin;
  const double quote = s.fattoreQuote != 0 ? p.quote / s.fattoreQuote : 0;
  return {"In data " + p.data, "Valore unitario: " + text::formatUnits(valore),
          "Quote disponibili: " + text::formatUnits(quote)};
}

}  // namespace returns
