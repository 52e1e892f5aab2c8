#pragma once
// A catalogue for the screening windows, made by the program's own schema code: funds and
// shares with their statistics (types offered and not, an excluded product, one with bond
// data, products with recent and stale values), a category with 1,234 products and its
// averages, bonds with their data and values, coupon types and currencies; in the main
// database the movements and a proposal that make products "in use".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QStringList>
#include <memory>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace screeningtest {

// Today of every test: a Wednesday, so that 40 and 41 days before are weekdays.
inline const QDate kOggi(2024, 3, 13);

struct Catalogo : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();

  void SetUp() override;
  void TearDown() override;

  db::Connection principale() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection prodotti() const { return db::Connection(shell::cnProdotti); }

  // The window loaded as its opener loads it, `txtFlagForm` written.
  static QWidget* apri(const QString& nome, const QString& chiamante = "TabelleGen");
  static void scegli(QWidget* w, const char* combo, const QString& voce);
  static QStringList voci(QWidget* w, const char* combo);
  static grid::FlexGrid* griglia(QWidget* w) { return testsupport::control<grid::FlexGrid>(w, "flxVerifica"); }
  // Column `c` of the grid's rows below the heading.
  static QStringList colonna(QWidget* w, int c);
  // A double click on the heading of column `c`.
  static void ordina(QWidget* w, int c);
};

}  // namespace screeningtest
