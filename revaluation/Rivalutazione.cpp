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

bool meseValido(int mese) { return mese >= 1 && mese <= 13; }

// R and F in the currency of the results, rounded and written.
EsitoCapitale risultati(const DatiCapitale& d, double k) {
  const double c = d.capitale;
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

QString messaggioMeseNonValido(int mese, int anno) {
  const auto& nomi = clients::state().nomiMesi;
  const QString nome = mese >= 1 && mese <= 13 ? nomi[mese - 1] : QString();
  return nome + " " + QString::number(anno) + " non è data valida\rCalcolo non significativo";
}

double indiceMese(const Tabelle& t, int mese, int a) {
  const AnnoIndici* r = anno(t, a);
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
  if (a && indiceA == 0) {
    for (int i = 1; i <= 2 && indiceA == 0; ++i)
      if (t.indiciPresunti[i].anno == annoA && t.indiciPresunti[i].mese == meseA) indiceA = t.indiciPresunti[i].indice;
    if (indiceA == 0) {
      c.messaggio = messaggioMeseNonValido(meseA, annoA);
      return c;
    }
  }
  const double fattore = da && a ? raccordo(t, baseDa, baseA) : 0;
  if (indiceDa == 0) return c;
  c.valore = text::roundHalfEven(100 / indiceDa * fattore * indiceA / 100, 6);
  return c;
}

Coefficiente coefficienteConMessaggio(const Tabelle& t, int meseDa, int annoDa, int meseA, int annoA) {
  Coefficiente c = coefficienteRivalutazione(t, meseDa, annoDa, meseA, annoA);
  if (c.valore != 0 || !c.messaggio.isEmpty()) return c;
  c.messaggio = indiceMese(t, meseDa, annoDa) == 0 ? messaggioMeseNonValido(meseDa, annoDa)
                                                   : messaggioMeseNonValido(meseA, annoA);
  return c;
}

SommaRivalutata rivalutaImporti(const Tabelle& t, const std::vector<ImportoDatato>& righe, const QDate& riferimento) {
  SommaRivalutata s;
  for (int i = 0; i < int(righe.size()); ++i) {
    const QDate& d = righe[i].data;
    const Coefficiente k = d.isValid() && riferimento.isValid()
                               ? coefficienteRivalutazione(t, d.month(), d.year(), riferimento.month(), riferimento.year())
                               : Coefficiente{};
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

double tassoAllaData(const Tabelle& t, const QDate& data) {
  if (!data.isValid()) return 0;
  const PeriodoTasso* ultimo = nullptr;
  for (const PeriodoTasso& p : t.rendimentiBOT) {
    if (data < p.da) break;
    ultimo = &p;
  }
  return ultimo ? ultimo->tasso.value_or(0) : 0;
}

bool devalutazione(const DatiCapitale& d) {
  return QDate(d.annoDa, d.meseDa, 1) > QDate(d.annoA, d.meseA, 1);
}

EsitoCapitale rivalutaCapitale(const Tabelle& t, const DatiCapitale& d) {
  const Coefficiente c = coefficienteConMessaggio(t, d.meseDa, d.annoDa, d.meseA, d.annoA);
  if (c.valore == 0) return rifiuto(c.messaggio);
  double k = text::roundHalfEven(c.valore, 3);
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
  const double l = raccordo(t, anno(t, d.annoA)->base, anno(t, d.annoDa)->base);
  if (l == 0) return rifiuto(messaggioMeseNonValido(d.meseA, d.annoA));
  return risultati(d, 100 / ie * l * is / 100);
}

}  // namespace revaluation
