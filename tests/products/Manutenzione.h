#pragma once
// An installation for the upkeep of the catalogue copies: rows of the catalogue and of the main
// database's copies written straight into the files the program's schema made, the products
// date set, and a recorder of what a run shows in the progress frame.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <memory>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "products/maintenance/Avanzamento.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace productstest {

// A product definition as stored (a Null field is an invalid QVariant).
struct Def {
  qint64 key = 0;
  QVariant item0 = {}, isin = "IT0000000001", descr = "Fondo", valuta = "EUR";
  QVariant tipo = 1, categoria = 1, gestore = 1;
  QVariant descrGestore = "Gestore", descrCategoria = "Categoria";
  int flagTlxMot = 0;
};

// What a run shows in the frame, in order.
struct Registro {
  bool mostrato = false, finito = false;
  QStringList info, riepilogo, percentuali;
  products::Avanzamento avanzamento() {
    products::Avanzamento a;
    a.mostra = [this] { mostrato = true; };
    a.info = [this](const QString& t) { info << t; };
    a.riepilogo = [this](const QString& t) { riepilogo << t; };
    a.percentuale = [this](const QString& p) { percentuali << p; };
    a.fine = [this] { finito = true; };
    return a;
  }
};

struct ManutenzioneTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();
  Registro reg;

  void SetUp() override {
    inst.openDatabases();
    principale().exec("DELETE FROM Prodotti");
    prodotti().exec("DELETE FROM Prodotti");
    shell::state().ultDataAggProdotti = "08/03/2019";
    shell::impostaOggi(QDate(2019, 3, 31));
  }

  static db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
  static db::Connection prodotti() { return db::Connection(shell::cnProdotti); }
  static void scrivi(const db::Connection& cn, const Def& d) {
    cn.exec(
        "INSERT INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
        "flagElab, flagTlxMot, escluso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ' ')",
        {d.key, d.item0.isValid() ? d.item0 : QVariant(QString::number(d.key)), d.isin, d.tipo, d.descr, d.valuta,
         d.gestore, d.descrGestore, d.categoria, d.descrCategoria, d.flagTlxMot});
  }
  static void catalogo(const Def& d) { scrivi(prodotti(), d); }
  static void copia(const Def& d) { scrivi(principale(), d); }
  // The same definition in the catalogue and as the main database's copy.
  static void entrambi(const Def& d) {
    catalogo(d);
    copia(d);
  }
  // The main database keeps a copy of a catalogue code table, with these rows.
  static void copiaTabellaCodici(const QString& tabella, const QList<std::pair<int, QString>>& righe = {}) {
    const auto* t = schema::findTable(schema::DbFile::Products, tabella);
    ASSERT_NE(t, nullptr);
    schema::createTable(principale(), *t);
    for (const auto& [k, d] : righe) principale().exec("INSERT INTO " + tabella + " (key, descr) VALUES (?, ?)", {k, d});
  }
  static void codice(const QString& tabella, int key, const QString& descr) {
    prodotti().exec("INSERT INTO " + tabella + " (key, descr) VALUES (?, ?)", {key, descr});
  }
  static void varProdotto(qint64 key, const QDate& data) {
    prodotti().exec("INSERT INTO VarProdotti (key, DataVar) VALUES (?, ?)", {key, data});
  }
  static void dataAggProd(const QDate& data) {
    principale().exec("UPDATE Versione SET DataAggProd = ? WHERE cod = 1", {data.isValid() ? QVariant(data) : QVariant()});
  }
  static QString dataAggProd() { return principale().scalar("SELECT DataAggProd FROM Versione WHERE cod = 1").toString(); }
  // A movement that makes the product used in portfolio `port`.
  static void movimento(qint64 prod, int port = 1, const QDate& data = QDate(2018, 1, 10), double quote = 10) {
    principale().exec(
        "INSERT INTO ProdottiMovimenti (datope, codPort, codprod, importo, quote, valUnit, cedDiv) "
        "VALUES (?, ?, ?, ?, ?, 10, 0)",
        {data, port, prod, quote * 10, quote});
  }
  static QVariant campo(const db::Connection& cn, qint64 key, const QString& colonna) {
    return cn.scalar("SELECT " + colonna + " FROM Prodotti WHERE key = ?", {key});
  }
  static int conta(const db::Connection& cn, const QString& sql, const QVariantList& p = {}) {
    return cn.scalar(sql, p).toInt();
  }
  // Keeps the windows on screen for BRIXO_VETRINA_MS, for a screenshot under Xvfb of a disabled
  // test run with --gtest_also_run_disabled_tests.
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
  QString file(const QString& nome) const {
    QFile f(inst.programFile(nome));
    if (!f.open(QIODevice::ReadOnly)) return "<assente>";
    return QString::fromLatin1(f.readAll());
  }
};

}  // namespace productstest
