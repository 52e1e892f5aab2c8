/*
 * Computes the returns, average prices, volatility and chart scales of a portfolio from lists
 * already read, with no database access. The yields rest on "numeri", the sum of each balance
 * times the days it was held, which rendimentoSuNumeri turns into a yearly percentage. Movements
 * are expected in date order, since each stretch of days is counted from the previous row. For the
 * TWRR, righeTwrr builds the rows, the caller fills in each row's value, and rendimentiTwrr then
 * chains them. Rounding is half to even and in places feeds the next step, so moving it changes
 * the results.
 */
#include "engine/Formule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "platform/text/Text.h"

namespace engine::formule {

using text::roundHalfEven;

// 36500 is 365 days times 100 for the percentage: a gain of 50 on 10,000 held 365 days is 50 x
// 36500 / 3,650,000 = 0.5. With no numeri the yield is 0.
double rendimentoSuNumeri(double guadagno, double numeri) { return numeri != 0 ? guadagno * 36500 / numeri : 0; }

// ---- REG and REP ------------------------------------------------------------------------------

Reg regPortafoglio(std::span<const Flusso> movimenti, const QDate& alla, double valore) {
  Reg r;
  if (movimenti.empty()) return r;
  r.vuoto = false;
  double saldo = movimenti.front().importo, numeri = 0;
  QDate precedente = movimenti.front().data;
  const auto conta = [&](const QDate& fino) {
    // Days with a zero or negative balance add nothing here, unlike in repProdotto.
    if (precedente < fino && saldo > 0) numeri += static_cast<double>(precedente.daysTo(fino)) * saldo;
  };
  for (size_t i = 1; i < movimenti.size(); ++i) {
    // The days up to a movement belong to the balance before it, so they are counted before its
    // amount is added. 10,000 held 182 days, then 15,000 for 183, give 1,820,000 + 2,745,000 =
    // 4,565,000.
    conta(movimenti[i].data);
    saldo += movimenti[i].importo;
    precedente = movimenti[i].data;
  }
  conta(alla);
  r.numeri = numeri;
  r.saldo = saldo;
  r.guadagno = valore - saldo;
  r.reg = rendimentoSuNumeri(r.guadagno, numeri);
  r.guadagnoPerc = saldo != 0 ? r.guadagno * 100 / saldo : 0;
  return r;
}

Rep repProdotto(const std::vector<Flusso>& movimenti, const QDate& fine, double valore) {
  Rep r;
  if (movimenti.empty()) return r;
  r.vuoto = false;
  double saldo = 0, netto = 0, np = 0, nn = 0, rp = 0, rn = 0, oneri = 0;
  QDate precedente;
  const auto conta = [&](const QDate& fino) {
    if (!(precedente < fino)) return;
    const double d = static_cast<double>(precedente.daysTo(fino));
    if (saldo > 0) {  // the gross balance alone decides where both go
      np += d * saldo;
      rp += d * netto;
    } else {
      nn += d * saldo;
      rn += d * netto;
    }
  };
  for (size_t i = 0; i < movimenti.size(); ++i) {
    const Flusso& m = movimenti[i];
    oneri += m.oneri;
    // The first movement has no earlier date to count from.
    if (i > 0) conta(m.data);
    saldo += m.importo;
    netto += m.importo - m.oneri;
    precedente = m.data;
  }
  conta(fine);
  // nn is zero or negative, so subtracting it adds its size: 30 days at 1,000 and 10 days at -200
  // give 30,000 + 2,000 = 32,000.
  r.numeri = np - nn;
  r.rnpNumeri = rp - rn;
  r.saldo = saldo;
  r.saldoNetto = netto;
  r.oneri = oneri;
  r.guadagno = valore - saldo;
  r.rep = rendimentoSuNumeri(r.guadagno, r.numeri);
  r.guadagnoPerc = saldo != 0 ? r.guadagno * 100 / saldo : 0;
  // Once more was taken out than put in, the division turns the sign: balance -500 and value 100
  // make a gain of 600 and -120 percent, kept as 120.
  if (saldo < 0) r.guadagnoPerc = std::abs(r.guadagnoPerc);
  r.guadagnoNetto = valore - netto;
  r.rnp = rendimentoSuNumeri(r.guadagnoNetto, r.rnpNumeri);
  return r;
}

Intervalli intervalliDetenzione(const std::vector<MovimentoDetenzione>& movimenti) {
  Intervalli r;
  if (movimenti.empty()) return r;
  // One place more than the movements: if each of them opens and closes an interval, i ends one
  // past the last and is still read below.
  r.elenco.resize(movimenti.size() + 1);
  size_t i = 0;
  bool aperto = false;
  for (size_t k = 0; k < movimenti.size(); ++k) {
    const auto& [data, quoteDopo, inAttesa] = movimenti[k];
    if (k == 0) r.inizioPrimo = data;
    if (!aperto) {
      r.elenco[i].first = data;
      r.inizioUltimo = data;
      aperto = true;
    }
    // Zero units close the interval only when the row is not marked inAttesa; otherwise it stays
    // open and the next movement continues it.
    if (quoteDopo == 0 && !inAttesa) {
      r.elenco[i].second = data;
      ++i;
      aperto = false;
    }
  }
  // After a closing movement place i was never opened, so the last interval is i - 1. An interval
  // still open keeps an invalid end date.
  r.ultimo = static_cast<long>(r.elenco[i].first.isValid() ? i : i - 1);
  r.elenco.resize(static_cast<size_t>(r.ultimo) + 1);
  return r;
}

// ---- invested capital of the cash account ---------------------------------------------------

void numeriPeriodo(Capitale& c, const std::vector<Flusso>& movimenti, const QDate& inizio, const QDate& fine) {
  // Balance and numeri continue from those already in c, so successive periods can be chained
  // through the same Capitale.
  double saldo = c.saldo, np = c.numeri, nn = c.numeriNegativi;
  QDate precedente = inizio;
  c.capitaleMedio = 0;
  c.giorni = static_cast<long>(inizio.daysTo(fine));
  const auto conta = [&](qint64 giorni) {
    if (saldo > 0)
      np += static_cast<double>(giorni) * saldo;
    else
      nn += static_cast<double>(giorni) * saldo;
  };
  bool primo = true;
  for (const Flusso& m : movimenti) {
    if (primo) {
      // The first stretch includes the opening day and carries the balance brought in. From 01/01
      // to 31/01 with one movement on 10/01 it counts 10 days, then 21: 31 in all, as the branch
      // without movements does, while c.giorni is 30.
      conta(inizio.daysTo(m.data) + 1);
    } else if (precedente < m.data) {
      conta(precedente.daysTo(m.data));
    }
    saldo += m.importo;
    precedente = m.data;
    // Set once: a later period run on the same Capitale keeps the first initial balance.
    if (!c.dataSaldoIniziale.isValid()) {
      c.dataSaldoIniziale = m.data;
      c.saldoIniziale = saldo;
    }
    // The balance after the last movement of the first day is the initial balance.
    if (!primo && m.data == c.dataSaldoIniziale) c.saldoIniziale = saldo;
    primo = false;
  }
  if (!movimenti.empty())
    conta(precedente.daysTo(fine));
  else if (inizio < fine)
    conta(inizio.daysTo(fine) + 1);
  c.saldo = saldo;
  c.numeri = np;
  c.numeriNegativi = nn;
  c.capitaleMedio = c.giorni != 0 ? c.numeri / c.giorni : 0;
  if (c.giorni == 0) {  // a one-day period counts the final balance for one day
    if (saldo > 0)
      c.numeri = np + saldo;
    else if (saldo < 0)
      c.numeriNegativi = nn + saldo;
  }
}

RendimentoAnnuo rendimentoAnnuo(double capitale, long giorni, double guadagno) {
  RendimentoAnnuo r;
  const double k = static_cast<double>(giorni) * capitale;
  if (k > 0) r.semplice = guadagno * 36500 / k;
  if (giorni / 365.0 <= 1) {
    // Up to 365 days nothing compounds, so the two rates are equal.
    r.composto = r.semplice;
    return r;
  }
  const long anni = giorni / 365, resto = giorni % 365;
  const double perAnno = guadagno / anni;
  double extra = 0;
  // A first estimate that spreads the gain evenly and lets each year's share work for the days
  // left. For 10,000 gaining 1,000 in 730 days, extra is 365 x 500 = 182,500 and the estimate
  // 4.878, against a simple rate of 5.
  for (long i = 1; i <= anni; ++i) extra += static_cast<double>(giorni - 365 * i) * perAnno;
  const double stima = extra + k != 0 ? guadagno * 36500 / (extra + k) : 0;
  double tasso = roundHalfEven(stima, 3);
  const bool positivo = guadagno > 0;
  // Walks from the estimate by 0.001 until the compound interest passes the gain; the cap of 1000
  // steps limits the search to one percentage point.
  for (int passo = 0; passo < 1000; ++passo) {
    tasso += positivo ? 0.001 : -0.001;
    double capitaleC = capitale, interessi = 0;
    for (long i = 0; i < anni; ++i) {
      const double interesse = capitaleC * tasso / 100;
      capitaleC += interesse;
      interessi += interesse;
    }
    // The days beyond the whole years earn simple interest on the compounded capital.
    interessi += capitaleC * tasso * resto / 365 / 100;
    if (positivo ? interessi > guadagno : interessi < guadagno) break;
  }
  // The loop stops one step past the gain, so that step is taken back: in the example above it
  // stops at 4.881 and gives 4.88.
  r.composto = roundHalfEven(positivo ? tasso - 0.001 : tasso + 0.001, 2);
  return r;
}

// ---- TWRR -------------------------------------------------------------------------------------

std::vector<RigaTwrr> righeTwrr(const std::vector<Flusso>& movimenti, const QDate& riferimento) {
  std::vector<RigaTwrr> righe;
  double saldo = 0;
  for (const Flusso& m : movimenti) {
    saldo += m.importo;
    // Movements of one day share a row, whose flow is measured again from the previous day's
    // balance. 1,000 and 500 on one day, then -200 later, give flows of 1,500 and -200.
    if (!righe.empty() && m.data == righe.back().data) {
      RigaTwrr& r = righe.back();
      r.saldo = saldo;
      r.flusso = righe.size() == 1 ? saldo : saldo - righe[righe.size() - 2].saldo;
    } else {
      RigaTwrr r;
      r.data = m.data;
      r.saldo = saldo;
      r.flusso = righe.empty() ? saldo : saldo - righe.back().saldo;
      righe.push_back(r);
    }
  }
  // A closing row at the reference date, with no flow set, so that the last stretch is valued too.
  if (!righe.empty() && riferimento > righe.back().data) {
    RigaTwrr r;
    r.data = riferimento;
    r.saldo = saldo;
    righe.push_back(r);
  }
  return righe;
}

void rendimentiTwrr(std::vector<RigaTwrr>& righe) {
  double progressivo = 1;
  // Row 0 is the base and gets no return; its value must be filled in, as a zero previous value
  // throws.
  for (size_t i = 1; i < righe.size(); ++i) {
    RigaTwrr& r = righe[i];
    const double precedente = righe[i - 1].valore;
    if (precedente == 0) throw erroreDivisione();
    // The day's flow is taken out of the closing value: 1,000 growing to 1,600 with 500 paid in
    // gives 1,100 / 1,000 = 1.1.
    const double fattore = roundHalfEven((r.valore - r.flusso) / precedente, 4);
    const double chained = roundHalfEven(progressivo * fattore, 5);
    const int giorni = detail::giorni16(righe.front().data, r.data);
    if (giorni == 0) throw erroreDivisione();
    progressivo = chained;
    r.fattore = fattore;
    r.progressivo = chained;
    r.periodo = roundHalfEven((fattore - 1) * 100, 2);
    // Annualised in proportion to the days, not compounded: 1.1 after 730 days is 10 x 365 / 730 =
    // 5.
    r.twrr = roundHalfEven((chained - 1) * 100 * 365 / giorni, 2);
    r.calcolata = true;
  }
}

// ---- volatility -------------------------------------------------------------------------------

double rendimentoSettimanale(const Punto& nuovo, const Punto& vecchio) {
  // A zero stands for a missing value; it gives a flat week instead of a division by zero or a
  // fall of 100 percent.
  if (nuovo.valore == 0 || vecchio.valore == 0) return 0;
  double r = 100 * (nuovo.valore / vecchio.valore - 1);
  const qint64 giorni = vecchio.data.isValid() && nuovo.data.isValid() ? vecchio.data.daysTo(nuovo.data) : 0;
  // Brings an irregular gap to one week: 2 percent over 14 days counts as 1.
  if (giorni > 0 && giorni != 7) r = r * 7 / static_cast<double>(giorni);
  return r;
}

Volatilita volatilita(const std::vector<Punto>& serie, bool forza) {
  Volatilita v;
  const size_t n = serie.size();
  // With 46 points or fewer the result keeps its initial values, unless the caller forces the
  // computation.
  if (!forza && n <= 46) return v;
  if (n < 2) throw erroreOverflow();  // no step: the mean return would be 0 / 0
  const size_t m = n - 1;
  std::vector<double> rendimenti(m);
  double somma = 0;
  for (size_t i = 0; i < m; ++i) {
    // The series runs from the newest point to the oldest, so the next element is the earlier one.
    rendimenti[i] = rendimentoSettimanale(serie[i], serie[i + 1]);
    somma += rendimenti[i];
  }
  const double media = somma / static_cast<double>(m);
  double valori = 0;
  for (const Punto& p : serie) valori += p.valore;
  v.mediaValori = roundHalfEven(valori / static_cast<double>(n), 2);
  double scarti = 0;
  for (double r : rendimenti) scarti += (media - r) * (media - r);
  const double varianza = scarti / static_cast<double>(m);
  // Taken from the unrounded weekly variance, then scaled to a year of 52 weeks.
  v.annua = roundHalfEven(std::sqrt(varianza) * std::sqrt(52.0), 2);
  v.varianza = roundHalfEven(varianza, 2);
  return v;
}

// A Friday stays as it is; a Monday goes back (1 - 5 + 7) % 7 = 3 days. Adding 7 keeps the
// remainder from being negative.
QDate venerdiPrecedente(const QDate& d) { return d.addDays(-((d.dayOfWeek() - Qt::Friday + 7) % 7)); }

double variazioneAnnua(double inizio, double fine, qint64 giorni) {
  if (!(inizio > 0) || giorni <= 0) return 0;
  return roundHalfEven(((fine - inizio) / inizio * 100) * 365 / static_cast<double>(giorni), 2);
}

// ---- period between two marked rows ----------------------------------------------------------

PeriodoReg periodoReg(const EstremoPeriodo& inizio, const EstremoPeriodo& fine, qint64 giorni, bool medioSoloConNumeri) {
  PeriodoReg p;
  const double numeri = fine.numeri - inizio.numeri;
  p.guadagno = fine.guadagno - inizio.guadagno;
  p.reg = rendimentoSuNumeri(p.guadagno, numeri);
  // The gain already made at the start counts as capital at work for the whole period. With numeri
  // 3,650,000, an initial gain of 1,000 and 365 days the base is 4,015,000: a gain of 401.5 yields
  // 3.65 instead of 4.015.
  const double base = numeri + inizio.guadagno * static_cast<double>(giorni);
  p.capitaleNullo = base == 0;
  p.regConCapitale = p.capitaleNullo ? 0 : p.guadagno * 36500 / base;
  if (giorni > 0 && (!medioSoloConNumeri || numeri != 0)) p.capitaleMedio = numeri / static_cast<double>(giorni);
  return p;
}

// ---- average prices ---------------------------------------------------------------------------

void aggiungiPrezzo(Prezzi& p, const MovimentoPrezzo& m, bool arrotonda) {
  const auto prezzo = [&](double x) { return arrotonda ? roundHalfEven(x, 2) : x; };
  // Worked on a copy, so that a row which throws leaves the caller's totals unchanged.
  Prezzi n = p;
  const double a = m.importo, q = m.quote;
  n.totale += a;
  // Money put in is positive and money received negative. Units received for nothing count as a
  // purchase and lower the average cost; a row with no units, such as a coupon, changes only the
  // total.
  if (a >= 0 && q > 0) {
    const double divisore = n.quoteDetenute + q;  // the units held before this row
    if (divisore == 0) throw erroreDivisione();
    n.quoteAcquistate += q;
    n.totaleAcquisti += a;
    n.acquisto = prezzo(n.totaleAcquisti / n.quoteAcquistate);
    // The cost of what is held is weighted with the new purchase: 10 units at 100, then 10 for
    // 1,200, give 2,200 / 20 = 110. A sale leaves it unchanged.
    n.carico = prezzo((n.quoteDetenute * n.carico + a) / divisore);
  } else if (a < 0 && std::abs(q) > 0) {
    n.quoteVendute += std::abs(q);
    n.totaleVendite += std::abs(a);
    n.vendita = prezzo(n.totaleVendite / n.quoteVendute);
  }
  n.quoteDetenute = n.quoteAcquistate - n.quoteVendute;
  // The net money still invested for each unit held: selling 5 of those 20 units for 600 leaves
  // 1,600 / 15 = 106.67. With nothing held the last figure stays.
  if (n.quoteDetenute > 0) n.quote = prezzo(n.totale / n.quoteDetenute);
  p = n;
}

Prezzi prezziMedi(const std::vector<MovimentoPrezzo>& movimenti, bool arrotonda) {
  Prezzi p;
  for (const MovimentoPrezzo& m : movimenti) aggiungiPrezzo(p, m, arrotonda);
  return p;
}

// ---- chart series -----------------------------------------------------------------------------

ScalaSerie scalaSerie(const std::vector<double>& valori, const std::vector<double>& quote) {
  const auto estremi = [](const std::vector<double>& v) {
    // The maximum starts from 0, so it is never negative; the minimum starts from the first value.
    double massimo = 0, minimo = v.empty() ? 0 : v.front();
    for (double x : v) {
      massimo = std::max(massimo, x);
      minimo = std::min(minimo, x);
    }
    return std::pair{massimo, minimo};
  };
  const auto [maxV, minV] = estremi(valori);
  const auto [maxU, minU] = estremi(quote);
  ScalaSerie s;
  // The spread plus 5 percent is fitted to 100: values from 100 to 200 get a factor of 100 / 105.
  // A flat positive series has no spread and is scaled to a little under 50.
  const double f = (maxV - minV) * 1.05;
  if (f > 0)
    s.fattoreValori = 100 / f;
  else if (maxV > 0)
    s.fattoreValori = 50 / (maxV * 1.05);
  // Units are scaled on their maximum, not their spread: the highest lands at 90, or at 50 when
  // all are equal.
  if (maxU > 0) s.fattoreQuote = maxU - minU > 0 ? 90 / maxU : 50 / maxU;
  s.valoreMin = minV;
  s.quoteMin = minU;
  return s;
}

}  // namespace engine::formule
