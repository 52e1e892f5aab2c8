/*
 * Computes interest, and optionally revaluation, on a capital over a span of days cut into rows.
 * calcolaInteressi() checks the input, has creagriglia() cut the span and set each row's rate and
 * days, then walks the rows from first to last. Each row takes its capital and accumulated
 * interest from the one before, so the order of the walk and of the steps inside it matters. The
 * state is the text of the cells themselves: a step reads back the rounded figure an earlier step
 * wrote. A refusal at any stage is a message that ends the computation.
 */
#include "revaluation/Interessi.h"

#include <algorithm>

#include "platform/text/Text.h"
#include "revaluation/Rivalutazione.h"
#include "shell/Finestre.h"

namespace revaluation {
namespace {

const char* kPrimaData = "Prima data in griglia interessi superiore a data partenza calcolo interessi o mancante";
const char* kInizioFuori = "Data inizio non compresa in tabella interessi";
const char* kFineFuori = "Data fine non compresa in tabella interessi";
const char* kMovimentoFuori = "Data del movimento esterna ai limiti delle date da-a per calcolo interessi";

// A row shorter than expected reads as empty text, so a rate row without its last-day cell simply
// counts as open.
QString cella(const QStringList& riga, int c) { return c < riga.size() ? riga[c] : QString(); }

// The number a cell holds, and whether it holds one; a cell without a number counts 0.
bool eNumero(const QString& s) {
  bool ok = false;
  text::parseNumber(s, &ok);
  return ok;
}
double numero(const QString& s) {
  bool ok = false;
  const double v = text::parseNumber(s, &ok);
  return ok ? v : 0;
}

// An amount as the cells hold it: rounded by arrotonda2, then "###,##0.00".
QString importo(double v) { return text::formatNumber(shell::arrotonda2(v), "###,##0.00"); }
// A revaluation column: the format alone (halves away from zero).
QString formato(double v) { return text::formatNumber(v, "###,##0.00"); }

bool capodanno(const QDate& d) { return d.month() == 1 && d.day() == 1; }

QStringList rigaVuota() { return QStringList(kColonneInteressi, QString()); }

Periodi rifiuto(const QString& messaggio) {
  Periodi p;
  p.messaggio = messaggio;
  return p;
}

// The rate grid: a period's first day, and its last day (the open end when the cell holds no
// date, as the last row may).
QDate inizioTasso(const std::vector<QStringList>& g, size_t i) { return text::parseDate(cella(g[i], 0)); }
QDate fineTasso(const std::vector<QStringList>& g, size_t i) {
  const QDate d = text::parseDate(cella(g[i], 1));
  return d.isValid() ? d : kFineAperta;
}
// Passes over the periods that end before they begin (two conventional rates with one first day).
size_t saltaVuoti(const std::vector<QStringList>& g, size_t i) {
  while (i + 1 < g.size() && fineTasso(g, i) < inizioTasso(g, i)) ++i;
  return i;
}

// Adds a flow to the capital and to the base alike. In the year-by-year mode puoiriva() writes the
// base afresh afterwards, so only the capital's change lasts there.
void aggiungiCapitale(QStringList& riga, double v) {
  riga[kCapitale] = importo(numero(riga[kCapitale]) + v);
  if (!eNumero(riga[kBase])) riga[kBase] = "0";
  riga[kBase] = importo(numero(riga[kBase]) + v);
}

// The row's interest, and the interest accumulated with it.
void interessiRiga(QStringList& riga) {
  // Reads the capital from its cell, so every change to the row's capital must be written before
  // this call.
  const double i = numero(riga[kTasso]) / 100 * numero(riga[kCapitale]) * (numero(riga[kGiorni]) / 365);
  riga[kInteressi] = importo(i);
  if (riga[kProgressivo].isEmpty()) riga[kProgressivo] = "0";
  riga[kProgressivo] = importo(numero(riga[kProgressivo]) + i);
}

}  // namespace

// Counts from the first of the month, so the two added months cannot be shortened by a month's
// length. December 2023 gives February 2024, and the limit is 28/02/2024 although that year is a
// leap year.
QDate limiteRivalutazione(int meseUltimoIndice, int annoUltimoIndice) {
  const QDate m = QDate(annoUltimoIndice, meseUltimoIndice, 1).addMonths(2);
  return QDate(m.year(), m.month(), giorniMese[m.month() - 1]);
}

QString controllaDati(const DatiInteressi& d) {
  if (!eNumero(d.capitale)) return "Capitale iniziale non valido!";
  // Reversed dates would give rows of negative days, hence negative interest.
  if (d.a < d.da) return "' Data a ' non può essere inferiore a ' Data da '";
  // Without revaluation no index is read, so the limits on the dates below do not apply.
  if (d.rivalutazione == ModoRivalutazione::Senza) return QString();
  if (d.da < QDate(1947, 1, 1)) return "Se richiedi la rivalutazione ' Data da ' non può essere inferiore a 1-1-1947";
  const QDate limite = limiteRivalutazione(d.meseUltimoIndice, d.annoUltimoIndice);
  if (d.a > limite)
    return "Se richiedi la rivalutazione ' Data a ' non può essere superiore a " + text::toDisplay(limite);
  return QString();
}

// Cuts the span from Data da to Data a wherever a rate, a year or a flow requires it. Three
// cursors, one for each kind of cut, move forward through their lists; each row ends at the
// nearest cut and the next one begins the day after. Capital and interest are left blank for
// calcolaInteressi().
Periodi creagriglia(const DatiInteressi& d) {
  const std::vector<QStringList>& g = d.tassi;
  // calcolaInteressi() makes the same test beforehand with its own message, so this one is seen by
  // direct callers of creagriglia().
  if (g.empty() || !inizioTasso(g, 0).isValid() || d.da < inizioTasso(g, 0)) return rifiuto(kInizioFuori);
  const QDate fineTabella = text::parseDate(cella(g.back(), 1));
  // A last row without a last day leaves the table open, and then Data a has no upper limit here.
  if (fineTabella.isValid() && d.a > fineTabella) return rifiuto(kFineFuori);

  // A flow on or before Data da would give the first row an end before its start.
  std::vector<const MovimentoMonetario*> flussi;
  if (d.conMovimenti)
    for (const MovimentoMonetario& m : d.movimenti) {
      // The first movement without a date ends the list; those after it are not read.
      if (!m.data.isValid()) break;
      if (m.data <= d.da) return rifiuto(QString(kMovimentoFuori) + "\r" + text::toDisplay(m.data));
      // Pointers into d.movimenti, which stays unchanged for the length of the call.
      flussi.push_back(&m);
    }

  // The rate period in force on Data da: the last one that begins on or before it.
  size_t tasso = g.size() - 1;
  for (size_t i = 0; i < g.size(); ++i) {
    const QDate inizio = inizioTasso(g, i);
    if (!inizio.isValid() || inizio > d.da) {
      // i is at least 1 here, because the test at the top has made sure that row 0 begins on or
      // before Data da. With periods from 01/01/2010 and 01/01/2011 and Data da 10/06/2010, the
      // loop stops at row 1 and picks row 0.
      tasso = i - 1;
      break;
    }
  }
  tasso = saltaVuoti(g, tasso);

  // The calendar years, when the interest is capitalised or the capital revalued each year.
  Periodi p;
  std::vector<QDate> fineAnni;
  if (d.capitalizza || d.rivalutazione == ModoRivalutazione::AnnoXAnno) {
    const int primo = d.da.year();
    const bool stessoAnno = primo == d.a.year();
    // From 10/06/2010 to 20/02/2012 the segments end on 31/12/2010, 31/12/2011 and 20/02/2012: the
    // first starts at Data da and the last stops at Data a.
    p.anni.push_back({text::toDisplay(d.da), stessoAnno ? text::toDisplay(d.a) : "31-12-" + QString::number(primo)});
    fineAnni.push_back(stessoAnno ? d.a : QDate(primo, 12, 31));
    for (int y = primo + 1; y <= d.a.year(); ++y) {
      const QString anno = QString::number(y);
      const bool ultimo = y == d.a.year();
      p.anni.push_back({"1-1-" + anno, ultimo ? text::toDisplay(d.a) : "31-12-" + anno});
      fineAnni.push_back(ultimo ? d.a : QDate(y, 12, 31));
    }
  } else {
    // With neither option the years cut nothing, and one segment covers the whole span.
    p.anni.push_back({text::toDisplay(d.da), "31-12-2099"});
    fineAnni.push_back(kFineAperta);
  }

  const bool maggiorazione = eNumero(d.maggiorazione);
  size_t anno = 0, flusso = 0;
  QStringList riga = rigaVuota();
  riga[kDa] = text::toDisplay(d.da);
  for (;;) {
    bool ok = false;
    double t = text::parseNumber(cella(g[tasso], 2), &ok);
    if (!ok)
      return rifiuto("Tasso non disponibile in tabella interessi dal " + cella(g[tasso], 0) + " al " +
                     cella(g[tasso], 1));
    if (maggiorazione) t += numero(d.maggiorazione);
    riga[kTasso] = text::numberToText(t);

    const QDate candTasso = fineTasso(g, tasso);
    const QDate candAnno = anno < fineAnni.size() ? fineAnni[anno] : kFineAperta;
    // The row before a flow ends the day before it, so that the flow's own date opens the next
    // row: a flow on 15/03 closes a row on 14/03. With two flows on 15/03, the second closes a row
    // running from 15/03 to 14/03, which counts 0 days below, and each flow still gets its own
    // row.
    const QDate candFlusso = flusso < flussi.size() ? flussi[flusso]->data.addDays(-1) : kFineAperta;
    const QDate fine = std::min({candTasso, candAnno, candFlusso, d.a});
    riga[kA] = text::toDisplay(fine);
    p.righe.push_back(riga);
    // Tested before any cursor moves, so flows dated after Data a are never applied. A flow on
    // Data a itself gets a last row of one day.
    if (fine == d.a) break;

    riga = rigaVuota();
    // The index test matters: without it an exhausted list, whose candidate is the open end, could
    // be taken for a flow.
    const bool suFlusso = flusso < flussi.size() && fine == candFlusso;
    if (suFlusso) {
      riga[kMovimento] = flussi[flusso]->importo;
      riga[kTipo] = flussi[flusso]->su;
      ++flusso;
    }
    // Separate tests, not alternatives: several cuts can fall on one day, and each cursor
    // concerned must advance, or the next row would end before it starts.
    if (fine == candTasso) {
      if (++tasso >= g.size()) return rifiuto(kFineFuori);
      tasso = saltaVuoti(g, tasso);
    }
    if (fine == candAnno) ++anno;
    riga[kDa] = text::toDisplay(fine.addDays(1));
  }

  // The days: Data da excluded, every later day once.
  for (size_t r = 0; r < p.righe.size(); ++r) {
    QStringList& x = p.righe[r];
    const qint64 giorni = text::parseDate(x[kDa]).daysTo(text::parseDate(x[kA]));
    // daysTo() leaves out the first day. That is right for row 0, where 10/06/2010 to 31/12/2010
    // gives 204; later rows add it back, so 01/01 to 31/12/2011 gives 364 + 1 = 365.
    x[kGiorni] = QString::number(r == 0 ? giorni : giorni + 1);
  }
  return p;
}

ImportoRivalutato solavapara(const Tabelle& t, const QDate& da, const QDate& a, double importo) {
  const Coefficiente k = coefficienteConMessaggio(t, da.month(), da.year(), a.month(), a.year());
  ImportoRivalutato r;
  // A coefficient of 0 marks a month without an index. Callers must test the message and not the
  // amount, since an amount of 0 is also a valid result.
  if (k.valore == 0) r.messaggio = k.messaggio;
  else r.importo = k.valore * importo;
  return r;
}

// Needs the row's capital to be final and the row before to be already revalued. It also writes to
// that earlier row, and on a missing index it returns with the new base already in place.
QString puoiriva(const Tabelle& t, std::vector<QStringList>& righe, int r) {
  QStringList& x = righe[r];
  const QDate primo = text::parseDate(x[kDa]);
  const QDate ultimo = text::parseDate(x[kA]);
  double precedente = 0;
  if (r == 0) {
    x[kBase] = x[kCapitale];
  } else {
    QStringList& su = righe[r - 1];
    if (!eNumero(su[kRivalutazioneRiga])) su[kRivalutazioneRiga] = "0";
    if (!eNumero(su[kProgRivalutazione])) su[kProgRivalutazione] = "0";
    precedente = numero(su[kProgRivalutazione]);
    x[kBase] = formato(precedente + numero(x[kCapitale]));
  }
  // A row that ends on a month's last day runs to the next month.
  const QDate fineMese = ultimo.addDays(1).month() != ultimo.month() ? ultimo.addDays(1) : ultimo;
  // Running a full month on to the next keeps the chain whole: a row ending 31/03 reaches April
  // and the next, from 01/04, starts at April. A row ending 14/05 stops at May, where the row from
  // 15/05 takes over.
  const Coefficiente k = coefficienteConMessaggio(t, primo.month(), primo.year(), fineMese.month(), fineMese.year());
  if (k.valore == 0) return k.messaggio;
  const double base = numero(x[kBase]);
  const double rivalutazione = k.valore * base - base;
  x[kRivalutazioneRiga] = formato(rivalutazione);
  x[kProgRivalutazione] = formato(precedente + rivalutazione);
  return QString();
}

EsitoInteressi calcolaInteressi(const Tabelle& t, const DatiInteressi& d) {
  EsitoInteressi e;
  e.messaggio = controllaDati(d);
  if (!e.messaggio.isEmpty()) return e;
  const QDate primaData = d.tassi.empty() ? QDate() : text::parseDate(cella(d.tassi.front(), 0));
  if (!primaData.isValid() || d.da < primaData) {
    e.messaggio = kPrimaData;
    return e;
  }
  Periodi p = creagriglia(d);
  if (!p.messaggio.isEmpty()) {
    e.messaggio = p.messaggio;
    return e;
  }
  std::vector<QStringList>& righe = p.righe;
  const bool annoXAnno = d.rivalutazione == ModoRivalutazione::AnnoXAnno;
  const bool intera = d.rivalutazione == ModoRivalutazione::Intera;
  const double capitale = numero(d.capitale);
  double totaleRivalutazione = 0;  // the revaluation of the whole period (initial capital and flows)
  // The rows are moved into e only at the very end, so a refusal midway carries no half-worked
  // rows.
  auto rifiuta = [&e](const QString& messaggio) {
    e.messaggio = messaggio;
    return e;
  };

  // The first row: the capital, revalued at once to Data a with "Rivalut. intera".
  if (intera) {
    const ImportoRivalutato v = solava(t, d, capitale);
    if (!v.messaggio.isEmpty()) return rifiuta(v.messaggio);
    const QString rivalutato = importo(v.importo);
    // Taken from the rounded text, so the initial capital plus this revaluation gives exactly the
    // capital in the cell.
    totaleRivalutazione = numero(rivalutato) - capitale;
    righe[0][kCapitale] = rivalutato;
  } else {
    righe[0][kCapitale] = d.capitale;
  }
  interessiRiga(righe[0]);
  if (annoXAnno) {
    const QString m = puoiriva(t, righe, 0);
    if (!m.isEmpty()) return rifiuta(m);
    righe[0][kBase] = righe[0][kCapitale];
  }

  // The later rows carry the capital and the interest on.
  for (size_t r = 1; r < righe.size(); ++r) {
    QStringList& x = righe[r];
    QStringList& su = righe[r - 1];
    x[kCapitale] = su[kCapitale];
    x[kProgressivo] = su[kProgressivo];
    const QDate inizio = text::parseDate(x[kDa]);
    const bool primoGennaio = capodanno(inizio);
    // The old year's interest joins the capital further down, so a withdrawal dated 1 January
    // finds no interest to draw on and goes to the capital in full.
    if (d.capitalizza && primoGennaio) x[kProgressivo] = "0";

    bool flusso = false;
    const double m = text::parseNumber(x[kMovimento], &flusso);
    if (flusso) {
      // What moves the capital; a withdrawal on the interest draws on the interest first.
      double alCapitale = m;
      bool muove = true;
      if (m < 0 && x[kTipo] != "C") {
        // With 100,00 of interest accumulated, a withdrawal of 60,00 leaves 40,00 and the capital
        // untouched; one of 150,00 empties the interest and takes the remaining 50,00 from the
        // capital. Type "C" skips this and goes straight to the capital.
        const double s = numero(x[kProgressivo]) + m;
        if (s >= 0) {
          x[kProgressivo] = importo(s);
          muove = false;
        } else {
          x[kProgressivo] = "0.00";
          alCapitale = s;
        }
      }
      if (muove) {
        if (intera) {
          // Only the part that reaches the capital is revalued, from the month of the flow to that
          // of Data a. For a withdrawal the difference added to the total is negative.
          const ImportoRivalutato v = solavapara(t, inizio, d.a, alCapitale);
          if (!v.messaggio.isEmpty()) return rifiuta(v.messaggio);
          totaleRivalutazione += v.importo - alCapitale;
          alCapitale = v.importo;
        }
        aggiungiCapitale(x, alCapitale);
      }
    }

    if (primoGennaio) {
      // The revaluation of the year just ended joins the capital.
      const double anno = numero(su[kProgRivalutazione]);
      su[kRivalutazione] = su[kProgRivalutazione];
      // Set to zero because puoiriva() adds this cell to the capital to get the new base. The
      // amount is now in the capital and would otherwise count twice: 10.000,00 with 215,00 gives
      // a base of 10.215,00, not 10.430,00.
      su[kProgRivalutazione] = "0";
      x[kCapitale] = importo(numero(x[kCapitale]) + anno);
    }
    if (d.capitalizza && primoGennaio) {
      x[kCapitale] = importo(numero(x[kCapitale]) + numero(su[kProgressivo]));
      // Last year's interest is now capital, so the progressive restarts with this row's interest
      // alone.
      x[kProgressivo].clear();
    }
    if (annoXAnno) {
      const QString messaggio = puoiriva(t, righe, int(r));
      if (!messaggio.isEmpty()) return rifiuta(messaggio);
    }
    // Comes last, when flows, revaluation and capitalised interest have all reached the capital.
    interessiRiga(x);
  }

  // The totals.
  double sommaRivalutazioni = 0, nonCapitalizzati = 0;
  for (const QStringList& x : righe) {
    sommaRivalutazioni += numero(x[kRivalutazione]);
    // Ends up with the progressive of the last row, which is the interest not yet joined to the
    // capital.
    if (eNumero(x[kProgressivo])) nonCapitalizzati = numero(x[kProgressivo]);
  }
  const size_t ultima = righe.size() - 1;
  if (annoXAnno) {
    QStringList& x = righe[ultima];
    double precedente = 0;
    // No 1 January follows the last row to close its year, so that is done here. If the row itself
    // begins on 1 January, what came before belongs to a year already closed.
    if (ultima > 0 && !capodanno(text::parseDate(x[kDa]))) {
      QStringList& su = righe[ultima - 1];
      if (su[kProgRivalutazione].isEmpty()) su[kProgRivalutazione] = "0";
      precedente = numero(su[kProgRivalutazione]);
    }
    const double anno = numero(x[kRivalutazioneRiga]) + precedente;
    x[kRivalutazione] = importo(anno);
    sommaRivalutazioni += anno;
  }
  e.capitale = formato(capitale);
  // At most one of the two terms differs from zero: the first is filled by the whole-period mode,
  // the second by the year-by-year mode.
  e.rivalutazione = importo(totaleRivalutazione + sommaRivalutazioni);
  size_t finale = 0;
  while (finale + 1 < righe.size() && eNumero(righe[finale + 1][kCapitale])) ++finale;
  // Revaluations of earlier years are already inside the capital; only the one noted on this last
  // row remains to be added.
  e.rivinti = importo(numero(righe[finale][kCapitale]) + numero(righe[finale][kRivalutazione]));
  e.solinte = importo(nonCapitalizzati);
  // Summed from the rounded fields, so the three figures agree to the cent.
  e.inte = importo(numero(e.rivinti) + numero(e.solinte));
  e.anni = std::move(p.anni);
  e.righe = std::move(righe);
  return e;
}

}  // namespace revaluation
