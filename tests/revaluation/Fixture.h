#pragma once
// The tables of the monetary functions as the tests need them: the delivered ones, and a copy
// whose index ends as the program's earlier table did, in May 2017 (June and July presumed at
// 101,3 and 101,4), with the delivered rate tables.
#include <QAbstractButton>
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/forms/Forms.h"
#include "revaluation/Tabelle.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace grid {
class FlexGrid;
}

namespace revaluationtest {

// The delivered tables, loaded as the start-up loads them, with the month names loaded.
const revaluation::Tabelle& consegnate();

// The index years of that earlier table, each "year;base;Jan;...;Dec;average" with Italian
// decimals ("51,68"), up to 2017 whose June to December are "0".
const QStringList& righeStampate();

// The delivered tables with the index of the rows above (and 2012 on base 2010) ending in May 2017.
revaluation::Tabelle tabellaFinoA2017();

// Reads an Italian number of the tables ("51,68").
double numero(const QString& s);

// The rows of a grid below its heading, each its first `colonne` cells joined by "|".
QStringList righe(const grid::FlexGrid* g, int colonne);

// The monetary window opened in an installation with the tables loaded as the start-up loads
// them, on a fixed today; with `finoA2017` the index is the one that ended in May 2017.
struct Finestra {
  testsupport::TempInstallation inst;
  testsupport::ScriptedPrompter p;  // a prompt no test expects fails the test
  explicit Finestra(const QDate& oggi = QDate(2024, 6, 15), bool finoA2017 = true);
  ~Finestra();

  QString testo(const char* nome) const { return forms::controlText(f, nome); }
  void scrivi(const char* nome, const QString& t) const { forms::setControlText(f, nome, t); }
  void clic(const char* nome) const { testsupport::control<QAbstractButton>(f, nome)->click(); }
  grid::FlexGrid* griglia(const char* nome = "Grid1") const;
  // The rows of the rate grid, each "Da|A|Tasso".
  QStringList righe() const;
  bool rosso(const char* nome) const;
  bool persoVisibile() const;
  void inserisci(const QString& da, const QString& tasso) const;

  QWidget* f = nullptr;
};

}  // namespace revaluationtest
