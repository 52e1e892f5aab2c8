/*
 * Measures a portfolio's return over a period and sets it against index components, inflation and
 * BOT yields fed with the same flows. leggiPosizioni collects the engine's figures, and
 * calcolaTestata derives from them the result, the average capital M and the period's flows with
 * their sum C. The simulations take flows, C, M and the day count G as arguments, and annualizza
 * puts their gains on one yearly basis. Engine readings come back through shared state, so each
 * must be copied out before the next call.
 */
#include "returns/AnalisiIndici.h"

#include <algorithm>
#include <map>

#include "engine/Blocco.h"
#include "engine/Capitale.h"
#include "engine/Comune.h"
#include "engine/Portafoglio.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "returns/RegValori.h"
#include "revaluation/Rivalutazione.h"
#include "shell/Databases.h"

namespace returns::indici {

// Reads the date from column 1 and the amount from column 2, skipping row 0 and rows of fewer than
// three cells. The result is in date order.
std::vector<Flusso> flussiDaMatrice(const std::vector<std::vector<QVariant>>& m) {
  std::vector<Flusso> f;
  for (size_t i = 1; i < m.size(); ++i) {
    if (m[i].size() < 3) continue;
    f.push_back({text::parseDate(m[i][1].toString()), m[i][2].toDouble()});
  }
  ordinaFlussi(f);
  return f;
}

void ordinaFlussi(std::vector<Flusso>& f) {
  // Stable, so flows of the same day keep the order in which they were entered.
  std::stable_sort(f.begin(), f.end(), [](const Flusso& a, const Flusso& b) { return a.data < b.data; });
}

Posizioni leggiPosizioni(qint64 codPort, const QDate& P, const QDate& DA, const QDate& A) {
  const engine::detail::LettureComputo letture;
  engine::EngineState& s = engine::state();
  const QString cod = QString::number(codPort);
  // The engine leaves its answer in shared fields: they are zeroed before the call and copied
  // right after, because the same fields serve both DA and A.
  const auto numeri = [&](const QDate& x, double& saldo, double& n) {
    s.saldoCapitale = s.numeriCapitale = s.numeriCapitaleNegativo = 0;
    engine::calcolaNumeriPeriodo(cod, text::toDisplay(P), text::toDisplay(x));
    saldo = s.saldoCapitale;
    n = s.numeriCapitale + s.numeriCapitaleNegativo;
  };
  const auto liquidita = [&](const QDate& x) {
    s.liquidita = 0;
    engine::saldoLiquidita(cod, text::toDisplay(x));
    return s.liquidita;
  };
  Posizioni p;
  // When the period starts at P there is no earlier position to read. calcolaTestata makes the
  // same comparison and then ignores the opening fields.
  if (P != DA) {
    p.liquiditaDA = liquidita(DA);
    p.prodottiDA = engine::valoreProdottiPortafoglio(codPort, text::toDisplay(DA));
    numeri(DA, p.saldoDA, p.numeriDA);
  }
  p.prodottiA = engine::valoreProdottiPortafoglio(codPort, text::toDisplay(A));
  p.liquiditaA = liquidita(A);
  p.tipoGestione = engine::tipoGestionePortafoglio(codPort, true).toString();
  numeri(A, p.saldoA, p.numeriA);
  return p;
}

// Zero days or a capital that is not positive gives 0 instead of a division by zero. A gain of 50
// over 100 days on 1000 gives kAnno / 2000.
double annualizza(double importo, int G, double M) {
  return G > 0 && M > 0 ? importo * kAnno / (G * M) : 0;
}

// W is the gain at A less the gain already there at DA. With V0 1000 and S0 900, D0 is 100; with V
// 1300 and a closing balance of 1100, W is 200 - 100 = 100.
Testata calcolaTestata(const DatiTestata& d) {
  Testata t;
  const bool apertura = d.P != d.DA;
  if (apertura) {
    t.V0 = d.pos.liquiditaDA + d.pos.prodottiDA;
    t.S0 = d.pos.saldoDA;
    t.N0 = d.pos.numeriDA;
    t.D0 = t.V0 - t.S0;
  }
  t.prodotti = d.pos.prodottiA;
  // For type G the delivered value stands for the whole portfolio, so liquidity is set to 0 and
  // the products are not added to V.
  if (d.pos.tipoGestione == "G") {
    t.V = d.valoreConsegnato;
    t.liquidita = 0;
  } else {
    t.liquidita = d.pos.liquiditaA;
    t.V = t.liquidita + t.prodotti;
  }
  t.W = (t.V - d.pos.saldoA) - t.D0;
  t.N = d.pos.numeriA - t.N0;
  // With capitalizzazione the opening gain counts as capital on every day: N 90000 over 90 days
  // with D0 100 gives 1100 instead of 1000. Below one day the division is skipped and mwrr ends at
  // 0.
  if (d.G >= 1) t.M = d.capitalizzazione ? (t.N + d.G * t.D0) / d.G : t.N / d.G;
  t.mwrr = t.M > 0 ? annualizza(t.W, d.G, t.M) : 0;
  const double iniziale = apertura ? (d.capitalizzazione ? t.V0 : t.S0) : 0;
  for (const Flusso& f : d.flussi)
    if (f.data >= d.DA && f.data <= d.A) t.periodo.push_back(f);
  // The period thus holds at least one flow, dated DA if none fell inside. front() is the earliest
  // only if d.flussi arrives in date order.
  if (t.periodo.empty()) t.periodo.push_back({d.DA, iniziale});
  else if (apertura) t.periodo.front().importo = iniziale;
  for (const Flusso& f : t.periodo) t.C += f.importo;
  return t;
}

// Invests perc percent of each flow at that day's unit value, then values the units at uA. With
// perc 40, one flow of 1000 at 8 buys 50 units; at uA 10 they are worth 500 against a Ck of 400,
// so Gk is 100.
RisultatoComponente simulaComponente(const std::vector<Flusso>& flussi, const std::vector<double>& unitari, double uA,
                                     double perc, double C, double M, int G, bool valida) {
  RisultatoComponente r;
  if (valida) {
    // Flows and unit values are paired by index, and a unit value of 0 or less is passed over so
    // that it never divides.
    for (size_t i = 0; i < flussi.size() && i < unitari.size(); ++i)
      if (unitari[i] > 0) r.U += perc * flussi[i].importo / 100 / unitari[i];
    r.uA = uA;
    r.X = r.U * uA;
  }
  r.Ck = perc * C / 100;
  r.Mk = M * perc / 100;
  r.Gk = r.X - r.Ck;
  r.mwrr = annualizza(r.Gk, G, r.Mk);
  return r;
}

// Adds the components' figures after comeMostrato, not at full precision, and annualizes that same
// sum.
TotaliIndice totaliIndice(const std::vector<RisultatoComponente>& r, double M, int G) {
  TotaliIndice t;
  for (const RisultatoComponente& c : r) {
    t.valore += comeMostrato(c.X);
    t.guadagno += comeMostrato(c.Gk);
  }
  t.mwrr = annualizza(t.guadagno, G, M);
  return t;
}

std::vector<double> valoriUnitari(qint64 key, const QString& tipo, const std::vector<QDate>& date) {
  if (tipo == "I") return engine::valoriIndiceEUR(key, date);
  if (tipo != "P" || date.empty()) return std::vector<double>(date.size(), 0);
  const engine::detail::LettureComputo letture;  // the packs a product's values lie in too
  // Each file's values of the product read once for every date.
  const engine::SerieValori serie(key, *std::max_element(date.begin(), date.end()));
  engine::EngineState& s = engine::state();
  // Several flows may share a day; the map has the engine value each distinct date once.
  std::map<QDate, double> visti;
  std::vector<double> v;
  v.reserve(date.size());
  for (const QDate& d : date) {
    auto it = visti.find(d);
    if (it == visti.end()) {
      // The value comes back in s.valoreEuro and is stored at once, before the next date
      // overwrites it.
      engine::valoreProdottoAllaData(key, text::toDisplay(d), QString());
      it = visti.emplace(d, s.valoreEuro).first;
    }
    v.push_back(it->second);
  }
  return v;
}

Inflazione analisiInflazione(const revaluation::Tabelle& t, const std::vector<Flusso>& flussi, const QDate& fine,
                             double V, double C, double M, int G) {
  Inflazione r;
  std::vector<revaluation::ImportoDatato> righe;
  righe.reserve(flussi.size());
  // One row per flow in the same order, so the row index reported on failure also finds the flow
  // whose date goes into the message.
  for (const Flusso& f : flussi) righe.push_back({f.data, f.importo});
  const revaluation::SommaRivalutata s = revaluation::rivalutaImporti(t, righe, fine);
  if (s.rigaSenzaCoefficiente) {
    r.messaggio = !s.messaggio.isEmpty()
                      ? s.messaggio
                      : "Coefficiente di rivalutazione non disponibile per il movimento del " +
                            text::toDisplay(flussi[static_cast<size_t>(*s.rigaSenzaCoefficiente)].data) +
                            ": analisi con l'indice ISTAT non eseguita.";
    return r;
  }
  r.calcolata = true;
  // Kept unrounded, because Rg is annualized from it and rounded once at the end.
  const double Rn = V - s.somma;
  r.R = text::roundHalfEven(s.somma, 5);
  r.Rn = text::roundHalfEven(Rn, 5);
  r.Rg = text::roundHalfEven(annualizza(Rn, G, M), 5);
  r.I = comeMostrato(r.R) - comeMostrato(C);
  r.media = annualizza(r.I, G, M);
  r.indiceUsato = "Indice FOI di " + revaluation::nomeMese(s.mese.month(), s.mese.year());
  if (s.presunto) r.indiceUsato += " (presunto)";
  // True when the index month precedes the month of fine: a January index for an analysis ending
  // on 20 March gets the note.
  if (s.mese < QDate(fine.year(), fine.month(), 1)) r.indiceUsato += ", l'ultimo disponibile";
  return r;
}

// Builds a schedule with a row for each flow, each yield change and the end date, then charges
// interest on the running balance from row to row.
RisultatoBot analisiBot(const revaluation::Tabelle& t, const std::vector<Flusso>& flussi, const QDate& fine, double V,
                        double C, double M, int G) {
  RisultatoBot r;
  std::vector<RigaBot> lavoro;
  for (const Flusso& f : flussi) lavoro.push_back({f.data, f.importo, revaluation::tassoAllaData(t, f.data), 0, 0, 0});
  if (!flussi.empty() && !t.rendimentiBOT.empty()) {
    const QDate t1 = flussi.front().data;
    // The early exit relies on the periods being sorted by start date. Periods starting by the
    // first flow need no row, since each flow row already carries the yield of its own date.
    for (const revaluation::PeriodoTasso& p : t.rendimentiBOT) {
      if (!p.da.isValid() || p.da > fine) break;
      if (p.da > t1) lavoro.push_back({p.da, 0, p.tasso, 0, 0, 0});
    }
    // Where the table ends, the yield ends too.
    const QDate dopo = t.rendimentiBOT.back().a.addDays(1);
    if (dopo > t1 && dopo <= fine) lavoro.push_back({dopo, 0, std::nullopt, 0, 0, 0});
  }
  // A closing row on fine is needed so that the last balance earns interest up to the end; a row
  // already there serves.
  if (std::none_of(lavoro.begin(), lavoro.end(), [&](const RigaBot& x) { return x.data == fine; }))
    lavoro.push_back({fine, 0, revaluation::tassoAllaData(t, fine), 0, 0, 0});
  std::stable_sort(lavoro.begin(), lavoro.end(), [](const RigaBot& a, const RigaBot& b) { return a.data < b.data; });
  double saldo = 0;
  // Rows past fine are dropped. Rows sharing a date are 0 days apart, so a partial balance between
  // them earns nothing.
  for (RigaBot& x : lavoro) {
    if (x.data > fine) break;
    saldo += x.importo;
    x.saldo = saldo;
    r.righe.push_back(x);
  }
  for (size_t i = 0; i < r.righe.size(); ++i) {
    RigaBot& x = r.righe[i];
    const bool ultima = i + 1 == r.righe.size();
    x.giorni = ultima ? 0 : static_cast<int>(x.data.daysTo(r.righe[i + 1].data));
    if (x.tasso) {
      // Interest is rounded to cents row by row, so the total equals the sum of the row amounts.
      x.interessi = text::roundHalfEven(*x.tasso * x.saldo * x.giorni / kAnno, 2);
      r.totale = text::roundHalfEven(r.totale + x.interessi, 2);
    } else if (x.giorni > 0 && x.saldo != 0) {
      // Up to the day before the next row, or to the end of the analysis.
      const QDate a = i + 2 == r.righe.size() ? r.righe[i + 1].data : r.righe[i + 1].data.addDays(-1);
      // Joins gaps that touch: one ending on the 10th is extended by a row starting on the 11th,
      // so the notice names one period.
      if (!r.senzaRendimento.empty() && r.senzaRendimento.back().a.addDays(1) >= x.data) r.senzaRendimento.back().a = a;
      else r.senzaRendimento.push_back({x.data, a});
    }
  }
  // The total is cleared so a partial sum is not taken for a result; senzaRendimento is kept, as
  // avviso lists it.
  if (!r.calcolato()) {
    r.totale = 0;
    return r;
  }
  // With C 1000, interest 20 and V 1050, Kb is 1020 and Rb 30.
  r.Kb = C + r.totale;
  r.Rb = V - r.Kb;
  r.regNetto = text::roundHalfEven(annualizza(r.Rb, G, M), 2);
  r.rendMedio = text::roundHalfEven(annualizza(r.totale, G, M), 2);
  return r;
}

QString RisultatoBot::avviso() const {
  if (calcolato()) return QString();
  QStringList periodi;
  for (const Periodo& p : senzaRendimento)
    periodi << "dal " + text::toDisplay(p.da) + " al " + text::toDisplay(p.a);
  return "Rendimento dei BOT non disponibile " + periodi.join(", ") + ": risultati non calcolati";
}

}  // namespace returns::indici
