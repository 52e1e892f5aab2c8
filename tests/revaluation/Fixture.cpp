/*
 * Builds the index and rate tables the monetary tests compute with, and opens the window they
 * drive. The delivered tables are read from resources and kept; the 2017 variant copies them and
 * swaps in the printed index rows and the presumed months. The window's constructor puts one of
 * the two sets into the shared revaluation state before showing the form, and its small methods
 * then read or operate that form's controls.
 */
#include "tests/revaluation/Fixture.h"

#include <QGroupBox>

#include "clients/Comuni.h"
#include "clients/State.h"
#include "platform/forms/Entry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "revaluation/State.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace revaluationtest {

const revaluation::Tabelle& consegnate() {
  clients::caricaMesiProvince();  // the messages name the months (a test's reset empties them)
  // Read on the first call only, with the month names loaded just above; later calls return the
  // same object, so a test that alters the tables must work on a copy.
  static const revaluation::Tabelle t = revaluation::leggiTabelle(":/revaluation/data", clients::state().nomiMesi);
  return t;
}

const QStringList& righeStampate() {
  static const QStringList r = {
      "1947;1961;51,68;52,78;54,29;59,15;62,06;66,1;68,23;71,98;75,7;75,49;72,2;69,99;64,97",
      "1967;1966;101,2;101,1;101,3;101,5;101,7;101,9;102,1;102,3;102,7;102,6;102,6;102,6;102",
      "1971;1970;102,8;103,1;103,6;103,9;104,5;104,8;105,2;105,4;106,1;106,6;106,9;107,1;105",
      "1977;1976;110;112,5;114,2;115,4;116,9;118;118,9;119,7;121;122,3;124,1;124,7;118,1",
      "1981;1980;110,1;112,1;113,7;115,3;116,9;118,1;119,1;119,9;121,6;124;126,1;127,4;118,7",
      "1986;1985;104;104,7;105,1;105,4;105,8;106,2;106,2;106,4;106,7;107,3;107,7;108;106,1",
      "1990;1989;103,3;104;104,4;104,8;105,1;105,5;105,9;106,6;107,2;108,1;108,8;109,2;106,1",
      "1993;1992;102,3;102,7;102,9;103,3;103,7;104,2;104,6;104,7;104,8;105,5;106;106;104,2",
      "1996;1995;102,4;102,7;103;103,6;104;104,2;104;104,1;104,4;104,5;104,8;104,9;103,9",
      "2011;2010;101,2;101,5;101,9;102,4;102,5;102,6;102,9;103,2;103,2;103,6;103,7;104,0;0",
      "2016;2015;99,7;99,5;99,6;99,6;99,7;99,9;100,0;100,2;100,0;100,0;100,0;100,3;99,9",
      "2017;2015;100,6;101,0;101,0;101,3;101,1;0;0;0;0;0;0;0;0",
  };
  return r;
}

double numero(const QString& s) { return text::parseNumber(s); }

revaluation::Tabelle tabellaFinoA2017() {
  revaluation::Tabelle t = consegnate();
  t.tabellaIndici.clear();
  QStringList righe = righeStampate();
  // Position 10 falls between 2011 and 2016, which keeps the years ascending. The list is a copy,
  // so the shared rows stay as they are.
  righe.insert(10, "2012;2010;104,4;104,8;105,2;105,7;105,6;105,8;105,9;106,4;106,4;106,4;106,2;106,5;0");
  for (const QString& riga : righe) {
    const QStringList c = riga.split(';');
    revaluation::AnnoIndici a;
    a.anno = c[0].toInt();
    a.base = c[1].toInt();
    // Cells 0 and 1 are year and base, so January is cell 2 and the average, slot 12, is cell 14:
    // for 2011, indice[0] is 101.2.
    for (int m = 0; m < 13; ++m) a.indice[m] = numero(c[m + 2]);
    t.tabellaIndici.push_back(a);
  }
  // The first entry repeats May, the last month with a value in the 2017 row; June and July are 0
  // there.
  t.indiciPresunti = {{{2017, 5, 101.1, "101,1", "Maggio      2017   "},
                       {2017, 6, 101.3, "101,3", "Giugno      2017   "},
                       {2017, 7, 101.4, "101,4", "Luglio      2017   "}}};
  return t;
}

QStringList righe(const grid::FlexGrid* g, int colonne) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList celle;
    for (int c = 0; c < colonne; ++c) celle << g->TextMatrix(r, c);
    out << celle.join('|');
  }
  return out;
}

Finestra::Finestra(const QDate& oggi, bool finoA2017) {
  shell::impostaOggi(oggi);
  shell::state().nomeUfficio = "Studio Prova";
  shell::hooks().caricaMesiProvince();
  shell::hooks().caricaTabelleRivalutazione();
  // Must follow the loading hook, which would replace these tables, and precede the opening of the
  // window.
  if (finoA2017) revaluation::state().tabelle = tabellaFinoA2017();
  f = forms::show("Rivalu");
}

// The fixed day is global state: clearing it keeps it from reaching the next test.
Finestra::~Finestra() { shell::impostaOggi(QDate()); }

grid::FlexGrid* Finestra::griglia(const char* nome) const { return testsupport::control<grid::FlexGrid>(f, nome); }
// Qualified because the member's own name hides the free function.
QStringList Finestra::righe() const { return revaluationtest::righe(griglia(), 3); }
bool Finestra::rosso(const char* nome) const {
  return forms::captionRed(testsupport::control<QAbstractButton>(f, nome));
}
// Qt reports a widget visible only when its parents are shown too.
bool Finestra::persoVisibile() const { return testsupport::control<QGroupBox>(f, "Perso")->isVisible(); }
// Both fields are filled before the click, since the button's handler runs at once.
void Finestra::inserisci(const QString& da, const QString& tasso) const {
  scrivi("int1", da);
  scrivi("int3", tasso);
  clic("modifi");
}

}  // namespace revaluationtest
