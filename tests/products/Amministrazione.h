#pragma once
// An installation for the administrator's runs: the products database holds 2016 up to the
// products date 08/03/2019 and no value pack is open (a pack without values of a product would
// give the value search a row of 0 at its end), today is 31/03/2019; the panel's progress
// recorded when a run is called without the panel.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTest>
#include <memory>

#include "app/sample/Sample.h"
#include "engine/Tabelle.h"
#include "platform/db/Db.h"
#include "products/maintenance/Avanzamento.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace productstest {

struct RegistroPannello {
  QStringList info, conteggi;
  QList<int> avanzamenti;
  int massimo = -1;
  products::AvanzamentoPannello pannello() {
    products::AvanzamentoPannello p;
    p.massimo = [this](int n) { massimo = n; };
    p.info = [this](const QString& t) { info << t; };
    p.avanza = [this](int i) { avanzamenti << i; };
    p.conteggio = [this](const QString& t) { conteggi << t; };
    return p;
  }
};

struct AmministrazioneTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();
  sample::Catalogo cat{inst.programFolder()};
  RegistroPannello reg;

  static QDate d(int y, int m, int g) { return QDate(y, m, g); }

  void SetUp() override {
    cat.periodoProdotti(d(2016, 1, 1), d(2019, 3, 8));
    cat.categoria(1, "Azionari");
    shell::impostaOggi(d(2019, 3, 31));
  }
  void TearDown() override { prompter.reset(); }

  void prodotto(int key, int categoria = 1, const QString& valuta = "EUR", int tipo = 1) {
    cat.prodotto({key, "Fondo " + QString::number(key), QString("IT%1").arg(key, 10, 10, QChar('0')), valuta, tipo, categoria});
  }
  // One value every 7 days back from `ultima`, alternately `a` (the newest) and `b`.
  void settimanali(int key, const QDate& ultima, int n, double a, double b) {
    for (int i = 0; i < n; ++i) cat.valore(key, ultima.addDays(-7 * i), i % 2 == 0 ? a : b);
  }
  void apri() {
    cat.scrivi();
    inst.openDatabases();
    engine::caricaTabelle();
  }
  static db::Connection prodotti() { return db::Connection(shell::cnProdotti); }
  static QVariant campo(qint64 key, const QString& colonna) {
    return prodotti().scalar("SELECT " + colonna + " FROM Prodotti WHERE key = ?", {key});
  }
  QString file(const QString& nome) const {
    QFile f(inst.programFile(nome));
    if (!f.open(QIODevice::ReadOnly)) return "<assente>";
    return QString::fromLatin1(f.readAll());
  }
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
};

}  // namespace productstest
