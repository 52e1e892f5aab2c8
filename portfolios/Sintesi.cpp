/*
 * Works out capital, value, gain and returns of a list of portfolios at a date, first row by row,
 * then as totals, optionally merging their asset classes. Much of the engine's output arrives
 * through the one shared engine::state(), so fields are cleared before a call and read straight
 * after it, and the order of the steps matters. Other functions list the portfolios of a holder or
 * a mandate, align dates to Fridays and compare two moments of a period.
 */
#include "portfolios/Sintesi.h"

#include "engine/Capitale.h"
#include <algorithm>

#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace portfolios {

namespace {

// The newest stored total value of a portfolio not after the date; 0 when there is none.
double valoreDeposito(qint64 codPort, const QDate& data) {
  // Descending order with one row gives the latest value: with values stored on the 2nd and the
  // 9th, the 8th gets that of the 2nd.
  const auto r = db::Connection(shell::cnDbBrixo)
                     .first("SELECT valore FROM Deptito WHERE codport = ? AND datadep <= ? "
                            "ORDER BY datadep DESC LIMIT 1",
                            {codPort, text::toIso(data)});
  return r ? r->number("valore") : 0.0;
}

// Capital-days of the cash account from the opening date, starting from cleared totals.
double numeriCassa(qint64 codPort, const QDate& apertura, const QString& t0) {
  // The engine delivers capital-days in the shared state, not as a return value, so the reset must
  // come before the call and the read after it.
  engine::EngineState& s = engine::state();
  s.saldoCapitale = 0;
  s.numeriCapitale = 0;
  s.numeriCapitaleNegativo = 0;
  engine::calcolaNumeriPeriodo(QString::number(codPort), text::toDisplay(apertura), t0);
  return s.numeriCapitale;
}

// The compounded return of a capital over days; the engine's result is cleared after reading.
double regComposto(double capitale, long giorni, double guadagno) {
  engine::calcolaRendimentoAnnuo(capitale, giorni, guadagno);
  const double r = engine::state().rendimentoAnnuoComposto;
  engine::state().rendimentoAnnuoComposto = 0;
  return r;
}

}  // namespace

// The letter decides where the value comes from: "T" adds cash to products, "P" takes products
// alone, "G" takes the last stored total. The steps after the branches are common and build on
// each other: gain, days, average capital, percentage, compounded return. An unknown letter
// returns before them and leaves the shared results untouched.
RigaSintesi calcolaRiga(const PortafoglioSintesi& p, const QDate& t0, VarianteSintesi variante) {
  engine::EngineState& s = engine::state();
  const QString data = text::toDisplay(t0);
  const QString codice = QString::number(p.codPort);
  RigaSintesi r;
  r.codPort = p.codPort;
  if (p.lettera == "T") {
    r.prodotti = engine::valoreProdottiPortafoglio(p.codPort, data);
    r.capitale = engine::totaleMovimentiCassa(codice, data, 0);
    // The balance comes back in the shared field and counts only when the call returns true.
    s.liquidita = 0;
    r.liquidita = engine::saldoLiquidita(codice, data) ? s.liquidita : 0.0;
    r.valore = r.liquidita + r.prodotti;
    r.numeri = numeriCassa(p.codPort, p.apertura, data);
    // Simple annual return in percent: a gain of 50 on 1000 held 365 days has 365000 capital-days,
    // and 50 * 36500 / 365000 = 5.
    r.reg = r.numeri != 0 ? (r.valore - r.capitale) * 36500 / r.numeri : 0;
  } else if (p.lettera == "P") {
    r.prodotti = engine::valoreProdottiPortafoglio(p.codPort, data);
    r.capitale = engine::totaleMovimentiProdotti(codice, data);
    r.valore = r.prodotti;
    // The next call gives the return directly and the capital-days through this field, so the
    // field is read only after it.
    s.RisultatiRendimento.numeriRendimento = 0;
    r.reg = engine::regProdottiPortafoglio(r.prodotti, p.codPort, data);
    r.numeri = s.RisultatiRendimento.numeriRendimento;
    s.liquidita = 0;
  } else if (p.lettera == "G") {
    r.capitale = engine::totaleMovimentiCassa(codice, data, 0);
    r.valore = valoreDeposito(p.codPort, t0);
    r.numeri = numeriCassa(p.codPort, p.apertura, data);
    r.reg = r.numeri != 0 ? (r.valore - r.capitale) * 36500 / r.numeri : 0;
    s.liquidita = 0;
  } else {
    return r;  // an unknown management type: a row of zeros
  }
  r.guadagno = r.valore - r.capitale;
  // One variant derives the days from the capital-days (365000 / 1000 = 365), the other counts
  // calendar days since opening. Zero capital gives zero days, which also brings the average
  // capital to 0.
  if (variante == VarianteSintesi::Incarico)
    r.giorni = r.capitale != 0 ? static_cast<long>(text::roundHalfEven(r.numeri / r.capitale, 0)) : 0;
  else
    r.giorni = r.capitale != 0 ? p.apertura.daysTo(t0) : 0;
  // Solves the simple return formula for the capital: gain 50, 365 days and a return of 5 give 50
  // * 36500 / 1825 = 1000.
  r.capitaleMedio = (r.reg != 0 && r.giorni != 0) ? r.guadagno * 36500 / (r.giorni * r.reg) : 0;
  if (variante == VarianteSintesi::Incarico)
    r.guadagnoPerc = r.capitale != 0 ? r.guadagno * 100 / r.capitale : 0;
  else
    r.guadagnoPerc = r.capitaleMedio != 0 ? r.guadagno * 100 / r.capitaleMedio : 0;
  r.regCapitalizzato = regComposto(r.capitaleMedio, r.giorni, r.guadagno);
  // Each computed row overwrites these, so after a whole run they describe the last portfolio with
  // a known letter.
  s.RisultatiRendimento.guadagno = r.guadagno;
  s.RisultatiRendimento.guadagnoPerc = r.guadagnoPerc;
  return r;
}

// Ratios are recomputed from the sums, not averaged over the rows. With 1000 for 100 days and 500
// for 200 days, the capital-days are 200000 and the longest duration 200, so the average capital
// is 1000.
TotaliSintesi calcolaTotali(const std::vector<RigaSintesi>& righe, VarianteSintesi variante) {
  TotaliSintesi t;
  for (const RigaSintesi& r : righe) {
    t.capitale += r.capitale;
    t.valore += r.valore;
    t.prodotti += r.prodotti;
    t.liquidita += r.liquidita;
    t.guadagno += r.guadagno;
    t.numeri += r.numeri;
    t.giorniMax = std::max(t.giorniMax, r.giorni);
  }
  t.reg = t.numeri != 0 ? t.guadagno * 36500 / t.numeri : 0;
  t.capitaleMedio = t.giorniMax != 0 ? t.numeri / t.giorniMax : 0;
  if (variante == VarianteSintesi::Incarico)
    t.variazione = t.capitale != 0 ? t.guadagno * 100 / t.capitale : 0;
  else
    t.variazione = t.capitaleMedio > 0 ? t.guadagno * 100 / t.capitaleMedio : 0;
  t.regCapitalizzato = regComposto(t.capitaleMedio, t.giorniMax, t.guadagno);
  return t;
}

// Adds the matrix currently in the shared state, so it must run before the next portfolio is
// computed. Matrix rows count from 1, with the code in column 1 and the value in column 2.
void aggiungiClassi(std::vector<ClasseAsset>& classi) {
  const engine::EngineState& s = engine::state();
  for (int i = 1; i <= s.numRigheMatrice && i < static_cast<int>(s.matrice.size()); ++i) {
    const QVariant codice = s.matrice[i][1];
    const double valore = s.matrice[i][2].toDouble();
    bool trovata = false;
    for (ClasseAsset& c : classi) {
      // Codes are compared as integers: a class already at 100 that meets 50 under the same code
      // becomes 150.
      if (c.codice.toLongLong() == codice.toLongLong()) {
        c.valore += valore;
        trovata = true;
        break;
      }
    }
    if (trovata) continue;
    // The limit stops only a new code; known classes keep accumulating when the list is full. The
    // exception leaves calcolaSintesi without a result.
    if (static_cast<int>(classi.size()) >= kMaxClassiAsset)
      throw db::Error(9, "Indice non compreso nell'intervallo");
    classi.push_back({codice, valore});
  }
}

Sintesi calcolaSintesi(const std::vector<PortafoglioSintesi>& portafogli, const QDate& t0,
                       VarianteSintesi variante, const std::function<void(int)>& progresso,
                       const std::function<void(size_t, const RigaSintesi&)>& fatta) {
  Sintesi out;
  int n = 0;
  for (const PortafoglioSintesi& p : portafogli) {
    // `progresso` gets a count from 1 before the row is computed, `fatta` an index from 0
    // afterwards. The row passed to `fatta` is a reference into a growing vector, so it must not
    // be kept after the callback.
    if (progresso) progresso(++n);
    out.righe.push_back(calcolaRiga(p, t0, variante));
    if (fatta) fatta(out.righe.size() - 1, out.righe.back());
    if (variante == VarianteSintesi::AllaData && (p.lettera == "T" || p.lettera == "P"))
      aggiungiClassi(out.classi);
  }
  out.totali = calcolaTotali(out.righe, variante);
  return out;
}

double peso(double valoreMostrato, double valoreTotale) {
  return valoreTotale != 0 ? valoreMostrato / valoreTotale * 100 : 0;
}

namespace {

// The rows read, in their order, that pass the state filter: the portfolio's own columns from
// the lookups, the holder's from `titolare`; the earliest opening date from 01/01/3000
// (portfolios without one are left out of the comparison).
ElencoSintesi elenca(const std::vector<db::Row>& righe, int stato,
                     const std::function<void(const db::Row&, PortafoglioElencato&)>& titolare) {
  ElencoSintesi e;
  QDate minima(3000, 1, 1);
  for (const db::Row& r : righe) {
    // Set before the filter too, so that a list whose rows are all filtered out still carries
    // 01/01/3000.
    e.dataMinima = text::toDisplay(minima);
    PortafoglioElencato p;
    p.codPort = r.integer("codPort");
    const int s = shell::statoPortafoglio(p.codPort);
    // A `stato` of 0 lets every state through.
    if (stato != 0 && s != stato) continue;
    p.titolo = shell::titoloPortafoglio(p.codPort);
    p.stato = shell::descrStatoPortafoglio(s, 0);
    p.apertura = text::parseDate(shell::dataAperturaPortafoglio(p.codPort));
    p.lettera = engine::tipoGestionePortafoglio(p.codPort, true).toString();
    titolare(r, p);
    if (p.apertura.isValid() && p.apertura < minima) minima = p.apertura;
    e.dataMinima = text::toDisplay(minima);
    e.righe.push_back(p);
  }
  return e;
}

}  // namespace

ElencoSintesi portafogliCliente(qint64 cnom, int stato) {
  const auto righe = db::Connection(shell::cnDbBrixo)
                         .query("SELECT codPort, perc, qualifica, datfin FROM portNom WHERE cnom = ? ORDER BY datini",
                                {cnom});
  // One row per stored holding: a portfolio held in two periods appears twice.
  return elenca(righe, stato, [](const db::Row& r, PortafoglioElencato& p) {
    p.perc = text::formatMoney(r.number("perc"));
    p.qualifica = shell::descrQualifica(static_cast<int>(r.integer("qualifica")));
    p.fine = text::formatDateVb(text::fromIso(r.text("datfin")), "dd/mm/yy");
  });
}

ElencoSintesi portafogliIncarico(qint64 keyIncarico, int stato) {
  const auto righe = db::Connection(shell::cnDbBrixo)
                         .query("SELECT codPort FROM Portafogli WHERE keyIncarico = ? ORDER BY titoloPort",
                                {keyIncarico});
  return elenca(righe, stato, [](const db::Row&, PortafoglioElencato& p) {
    p.perc = "0";
    p.qualifica = "0";
  });
}

std::optional<QString> nomeCliente(qint64 cnom) {
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT cog, nom FROM nomi WHERE cnom = ?", {cnom});
  if (!r) return std::nullopt;
  return text::trim(r->text("cog")) + " " + r->text("nom");
}

std::optional<QString> titoloIncarico(qint64 key) {
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT Titolo FROM Incarichi WHERE key = ?", {key});
  if (!r) return std::nullopt;
  return text::trim(r->text("Titolo"));
}

QDate venerdiPrecedente(const QDate& d) {
  // Qt numbers Monday 1 and Friday 5, and the + 7 keeps the remainder from going negative: Monday
  // gives 3 days back. Friday gives 0, turned into a full week.
  const int indietro = (d.dayOfWeek() - Qt::Friday + 7) % 7;
  return d.addDays(-(indietro == 0 ? 7 : indietro));
}

QDate allineaAVenerdi(const QDate& d) { return d.dayOfWeek() == Qt::Friday ? d : venerdiPrecedente(d); }

// g1 and g2 are the gains, n1 and n2 the capital-days accumulated at the two dates. Over 365 days,
// with gains 100 and 150 and capital-days 0 and 365000, the average capital is 1000 and mwrr 5;
// rci adds the initial gain to the base, 1100, and gives 4.55. A period of zero or negative length
// yields zero rates.
RisultatiPeriodo risultatiPeriodo(const QDate& inizio, const QDate& fine, double g1, double g2, double n1, double n2) {
  RisultatiPeriodo r;
  r.giorni = static_cast<long>(inizio.daysTo(fine));
  const double d = r.giorni;
  r.guadagno = g2 - g1;
  r.capitaleMedio = d > 0 ? (n2 - n1) / d : 0;
  r.mwrr = d * r.capitaleMedio > 0 ? text::roundHalfEven(r.guadagno * 36500 / (d * r.capitaleMedio), 2) : 0;
  const double capFine = g1 + r.capitaleMedio;
  r.rci = d * capFine > 0 ? text::roundHalfEven(r.guadagno * 36500 / (d * capFine), 2) : 0;
  r.capitaleMedioFine = capFine;
  return r;
}

}  // namespace portfolios
