#pragma once
// A real installation for the product card's tests: the value packs 000..007 hold the years
// 2008..2015 and the products database 2016 up to today, as the shell reads their periods.
#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "engine/Tabelle.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/sample/Sample.h"

namespace productstest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct ProdottiTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();

  // The catalogue with the standard periods; add products and values, then apri().
  sample::Catalogo catalogo() {
    sample::Catalogo cat(inst.programFolder());
    for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, d(2008 + n, 1, 1), d(2008 + n, 12, 31));
    cat.periodoProdotti(d(2016, 1, 1), QDate::currentDate());
    return cat;
  }
  // Opens the databases and loads the built-in tables, as the start-up does.
  void apri() {
    inst.openDatabases();
    engine::caricaTabelle();
  }
  sample::Ufficio& ufficio() {
    if (!uff_) uff_ = std::make_unique<sample::Ufficio>(inst.dataFolder());
    return *uff_;
  }

  db::Connection principale() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection prodotti() const { return db::Connection(shell::cnProdotti); }

 private:
  std::unique_ptr<sample::Ufficio> uff_;
};

}  // namespace productstest
