/*
 * Computes revaluations from index tables passed in as plain values. A coefficient is the ratio of
 * two monthly indices times the linking factor between their bases; the sum of dated amounts and
 * the revaluation of a capital build on it, while the devaluation works from the indices directly.
 * An index of 0 stands for a missing one and a coefficient of 0 for one that cannot be computed,
 * so each result is tested against 0 before it is used. Refusals travel back inside the results,
 * as messages or a row number.
 */
#include "revaluation/Rivalutazione.h"

#include "clients/State.h"
#include "platform/text/Text.h"
#include "shell/Finestre.h"

namespace revaluation {
namespace {

const AnnoIndici* anno(const Tabelle& t, int a) {
  for (const AnnoIndici& r : t.tabellaIndici)
    if (r.anno == a) return &r;
  return nullptr;
}

// The linking factor from one base to another: 1 on the same base, 0 without a row.
double raccordo(const Tabelle& t, int daBase, int aBase) {
  if (daBase == aBase) return 1;
  for (const Raccordo& r : t.coefficientiRaccordo)
    if (r.daBase == daBase && r.aBase == aBase) return r.coefficiente;
  return 0;
}

// Guards the subscript mese - 1 into the 13 values of a year.
bool meseValido(int mese) { return mese >= 1 && mese <= 13; }

// The index of one of the two presumed months, 0 for any other month.
double indicePresunto(const Tabelle& t, int mese, int a) {
  // Slot 0 holds the last official month, so the search begins at 1.
  for (int i = 1; i <= 2; ++i)
    if (t.indiciPresunti[i].anno == a && t.indiciPresunti[i].mese == mese) return t.indiciPresunti[i].indice;
  return 0;
}

// R and F in the currency of the results, rounded and written.
EsitoCapitale risultati(const DatiCapitale& d, double k) {
  const double c = d.capitale;
  // The share applies to the change alone: C = 1000, k = 1,142 and P = 50 give R = 71 and F =
  // 1071.
  double r = (k * c - c) * d.percentuale / 100;
  double f = c + r;
  if (d.capitaleInLire && !d.risultatiInLire) {
    r /= kLirePerEuro;
    f /= kLirePerEuro;
  } else if (!d.capitaleInLire && d.risultatiInLire) {
    r *= kLirePerEuro;
    f *= kLirePerEuro;
  }
  EsitoCapitale e;
  e.eseguito = true;
  if (d.risultatiInLire) {
    // R and F are each rounded on their own, after the currency conversion, so neither carries the
    // rounding of the other.
    e.rivalutazione = text::roundHalfEven(r, 0);
    e.capitale = text::roundHalfEven(f, 0);
    e.testoRivalutazione = text::formatNumber(e.rivalutazione, "###,##0");
    e.testoCapitale = text::formatNumber(e.capitale, "###,##0");
  } else {
    e.rivalutazione = shell::arrotonda2(r);
    e.capitale = shell::arrotonda2(f);
    e.testoRivalutazione = text::formatNumber(e.rivalutazione, "###,##0.00");
    e.testoCapitale = text::formatNumber(e.capitale, "###,##0.00");
  }
  return e;
}

EsitoCapitale rifiuto(const QString& messaggio) {
  EsitoCapitale e;
  e.messaggio = messaggio;
  return e;
}

}  // namespace

QString nomeMese(int mese, int anno) {
  const auto& nomi = clients::state().nomiMesi;
  const QString nome = mese >= 1 && mese <= 13 ? nomi[mese - 1] : QString();
  return nome + " " + QString::number(anno);
}

QString messaggioMeseNonValido(int mese, int anno) {
  return nomeMese(mese, anno) + " non è data valida\rCalcolo non significativo";
}

double indiceMese(const Tabelle& t, int mese, int a) {
  const AnnoIndici* r = anno(t, a);
  // A year without a row, a month out of range and a month not published all give the same 0.
  return r && meseValido(mese) ? r->indice[mese - 1] : 0;
}

Coefficiente coefficienteRivalutazione(const Tabelle& t, int meseDa, int annoDa, int meseA, int annoA) {
  Coefficiente c;
  if (!meseValido(meseDa) || !meseValido(meseA)) return c;
  const AnnoIndici* da = anno(t, annoDa);
  const int baseDa = da ? da->base : 0;
  const double indiceDa = da ? da->indice[meseDa - 1] : 0;

  const AnnoIndici* a = anno(t, annoA);
  const int baseA = a ? a->base : 0;
  double indiceA = a ? a->indice[meseA - 1] : 0;
  // The presumed index is looked up only when the target year has a row; leggiTabelle adds an
  // empty one when a presumed month falls in a new year. Without the row the result is a silent 0.
  if (a && indiceA == 0) {
    indiceA = indicePresunto(t, meseA, annoA);
    if (indiceA == 0) {
      c.messaggio = messaggioMeseNonValido(meseA, annoA);
      return c;
    }
  }
  const double fattore = da && a ? raccordo(t, baseDa, baseA) : 0;
  // Keeps the division below from a zero divisor. It comes after the check of the target month, so
  // a target without an index gives its message even when the start month has none either.
  if (indiceDa == 0) return c;
  c.valore = text::roundHalfEven(100 / indiceDa * fattore * indiceA / 100, 6);
  return c;
}

Coefficiente coefficienteConMessaggio(const Tabelle& t, int meseDa, int annoDa, int meseA, int annoA) {
  Coefficiente c = coefficienteRivalutazione(t, meseDa, annoDa, meseA, annoA);
  if (c.valore != 0 || !c.messaggio.isEmpty()) return c;
  // What is left here is a silent 0. A missing linking row also ends in the second branch, naming
  // the target month although that month has an index.
  c.messaggio = indiceMese(t, meseDa, annoDa) == 0 ? messaggioMeseNonValido(meseDa, annoDa)
                                                   : messaggioMeseNonValido(meseA, annoA);
  return c;
}

SommaRivalutata rivalutaImporti(const Tabelle& t, const std::vector<ImportoDatato>& righe, const QDate& riferimento) {
  SommaRivalutata s;
  if (riferimento.isValid()) {
    // Days play no part: dates are brought to the first of their month so that they compare as
    // months. An invalid reference leaves s.mese invalid, and the loop then stops at row 0 without
    // a message.
    s.mese = QDate(riferimento.year(), riferimento.month(), 1);
    const MeseIndice& ultimo = t.indiciPresunti[2];
    // A table without a second presumed month gives an invalid limit, and the reference month is
    // then left as it is.
    const QDate fine = ultimo.mese > 0 ? QDate(ultimo.anno, ultimo.mese, 1) : QDate();
    if (fine.isValid() && s.mese > fine) s.mese = fine;
    s.presunto = indiceMese(t, s.mese.month(), s.mese.year()) == 0 &&
                 indicePresunto(t, s.mese.month(), s.mese.year()) != 0;
  }
  for (int i = 0; i < int(righe.size()); ++i) {
    const QDate& d = righe[i].data;
    Coefficiente k;
    if (d.isValid() && s.mese.isValid()) {
      // A month without an official index: the same or a later month than the reference
      // enters at its amount, a presumed month before it goes by the presumed indices.
      const QDate mese(d.year(), d.month(), 1);
      const double presuntoDa = indicePresunto(t, mese.month(), mese.year());
      // The official index is tested first, so a published month later than the reference is still
      // carried backwards by the indices rather than entering at its amount.
      if (indiceMese(t, mese.month(), mese.year()) != 0)
        k = coefficienteRivalutazione(t, mese.month(), mese.year(), s.mese.month(), s.mese.year());
      else if (mese >= s.mese) k.valore = 1;
      else if (presuntoDa != 0)
        k.valore = text::roundHalfEven(indicePresunto(t, s.mese.month(), s.mese.year()) / presuntoDa, 6);
    }
    if (k.valore == 0) {
      s.somma = 0;
      s.rigaSenzaCoefficiente = i;
      s.messaggio = k.messaggio;
      return s;
    }
    s.somma += k.valore * righe[i].importo;
  }
  return s;
}

std::optional<double> tassoAllaData(const Tabelle& t, const QDate& data) {
  if (!data.isValid()) return std::nullopt;
  // Both ends of a period belong to it, and the first match decides: a period without a rate ends
  // the search with none.
  for (const PeriodoTasso& p : t.rendimentiBOT)
    if (p.da <= data && data <= p.a) return p.tasso;
  return std::nullopt;
}

bool devalutazione(const DatiCapitale& d) {
  // Expects months 1 to 12, since QDate has no month 13 for the yearly average.
  return QDate(d.annoDa, d.meseDa, 1) > QDate(d.annoA, d.meseA, 1);
}

EsitoCapitale rivalutaCapitale(const Tabelle& t, const DatiCapitale& d) {
  const Coefficiente c = coefficienteConMessaggio(t, d.meseDa, d.annoDa, d.meseA, d.annoA);
  if (c.valore == 0) return rifiuto(c.messaggio);
  double k = text::roundHalfEven(c.valore, 3);
  // The factor goes in between the two roundings: January 1992 to January 1993 gives 1,042285,
  // then 1,042, times 1,0009 = 1,0429378, then 1,0429. A start in February 1992 stays at 1,042.
  if (d.annoDa < 1992 || (d.annoDa == 1992 && d.meseDa == 1)) k *= 1.0009;
  k = text::roundHalfEven(k, 4);
  return risultati(d, k);
}

EsitoCapitale devalutaCapitale(const Tabelle& t, const DatiCapitale& d) {
  // The end month is the earlier one: k carries an amount from it forward to the start month.
  const double ie = indiceMese(t, d.meseA, d.annoA);
  if (ie == 0) return rifiuto(messaggioMeseNonValido(d.meseA, d.annoA));
  const double is = indiceMese(t, d.meseDa, d.annoDa);
  if (is == 0) return rifiuto(messaggioMeseNonValido(d.meseDa, d.annoDa));
  // The two index checks above must come first: an index other than 0 proves that its year has a
  // row, so neither anno() returns null here. Presumed months have been refused by then too, as
  // indiceMese does not see them.
  const double l = raccordo(t, anno(t, d.annoA)->base, anno(t, d.annoDa)->base);
  if (l == 0) return rifiuto(messaggioMeseNonValido(d.meseA, d.annoA));
  return risultati(d, 100 / ie * l * is / 100);
}

}  // namespace revaluation
