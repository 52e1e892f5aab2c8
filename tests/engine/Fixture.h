#pragma once
// A real installation for the engine's tests: the value packs 000..007 hold the years 2008..2015
// and the products database 2016, as the shell reads their periods at opening.
#include <gtest/gtest.h>

#include <QDate>
#include <memory>
#include <vector>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace enginetest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct EngineTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();

  // The catalogue with the standard periods; add products and values, then apri().
  sample::Catalogo catalogo() {
    sample::Catalogo cat(inst.programFolder());
    for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, d(2008 + n, 1, 1), d(2008 + n, 12, 31));
    cat.periodoProdotti(d(2016, 1, 1), d(2016, 12, 31));
    return cat;
  }
  void apri() { inst.openDatabases(); }

  db::Connection principale() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection prodotti() const { return db::Connection(shell::cnProdotti); }

  // The rows of the last value search as "dd/mm/yyyy=value".
  static std::vector<QString> trovati() {
    std::vector<QString> out;
    const engine::EngineState& s = engine::state();
    for (int i = 1; i <= s.numValoriTrovati; ++i)
      out.push_back(s.valoriTrovati[i].data.toString("dd/MM/yyyy") + "=" + QString::number(s.valoriTrovati[i].valore));
    return out;
  }

  // A product movement, as the movements form stores it.
  qint64 movimento(int port, int prod, const QDate& data, double importo, double quote, double valUnit = 0,
                   int cedDiv = 0, int blocco = 0) {
    principale().exec(
        "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, valUnit, cedDiv, blocco) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {port, prod, data, importo, quote, valUnit, cedDiv, blocco});
    return principale().lastInsertId();
  }

  // A movement with the running units and value after it, written through the sample office.
  std::unique_ptr<sample::Ufficio> uff;
  qint64 mov(int port, int prod, const QDate& data, double importo, double quote = 0, double quoteDopo = 0,
             double valoreDopo = 0) {
    if (!uff) uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
    sample::Movimento m;
    m.codPort = port;
    m.codProd = prod;
    m.datope = data;
    m.importo = importo;
    m.quote = quote;
    m.quoteDopoOp = quoteDopo;
    m.valoreDopoOp = valoreDopo;
    return uff->movimento(m);
  }

  struct Riga {
    QString data;
    double importo, quote, quoteDopoOp, valoreDopoOp;
    int cedDiv;
  };
  std::vector<Riga> righe(int port, int prod) const {
    std::vector<Riga> out;
    for (const db::Row& r : principale().query("SELECT * FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
                                               "ORDER BY datope, key",
                                               {port, prod}))
      out.push_back({text::displayFromIso(r.text("datope")), r.number("importo"), r.number("quote"),
                     r.number("quoteDopoOp"), r.number("valoreDopoOp"), static_cast<int>(r.integer("cedDiv"))});
    return out;
  }
};

}  // namespace enginetest
