#pragma once
// A catalogue for the product search: funds, shares and bonds with recent or stale values, an
// excluded product, code tables with their pairs, a personal product and the products in use;
// helpers to drive the picker by control names; a stand-in of the product card registered
// under its name, recording how it was opened.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/sample/Ricerca.h"
#include "app/sample/Sample.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace searchtest {

inline QDate oggi() { return shell::oggi(); }

// The product card: cercaValori answers from `conValori`; every call is recorded.
class SchedaFinta : public QWidget {
  Q_OBJECT
 public:
  SchedaFinta();
  static QStringList& registro();
  static QSet<qint64>& conValori();

 public slots:
  bool cercaValori(qint64 key, const QString& descrizione);
  void Variazione10();
  void generaGrafico();

 protected:
  void showEvent(QShowEvent* e) override;
};

struct Ricerca : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();

  // 101..108 of the products database, 3000001 personal; see Fixture.cpp.
  void SetUp() override;
  void TearDown() override;

  db::Connection principale() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection prodotti() const { return db::Connection(shell::cnProdotti); }

  // The picker, loaded (not shown).
  QWidget* picker() const;
  void scrivi(const char* controllo, const QString& testo) const { forms::setControlText(picker(), controllo, testo); }
  void premi(const char* bottone) const { testsupport::control<QAbstractButton>(picker(), bottone)->click(); }
  void ambito(int indice) const { testsupport::control<QComboBox>(picker(), "cbScelta")->setCurrentIndex(indice); }
  // A code filter as a pick list leaves it: its key box, and the "Seleziona tutti" box unticked.
  void filtro(int indice, const QString& chiave) const;
  grid::FlexGrid* griglia() const { return testsupport::control<grid::FlexGrid>(picker(), "gridFondi"); }
  // The keys listed, in grid order.
  QStringList chiavi() const;
  QString etichetta(const char* nome) const { return forms::controlText(picker(), nome); }
  // The general-tables hub on screen, as the main menu opens it.
  static QWidget* hub() { return forms::show("TabelleGen"); }
  // The windows kept on screen for BRIXO_VETRINA_MS, for a screenshot under Xvfb of a disabled
  // test run with --gtest_also_run_disabled_tests.
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
};

}  // namespace searchtest
