#pragma once
// A real installation for the product card's tests: the value packs 000..007 hold the years
// 2008..2015 and the products database 2016 up to today, as the shell reads their periods;
// the card opened as the views of other subsystems open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QFocusEvent>
#include <QTest>
#include <memory>

#include "app/sample/Sample.h"
#include "engine/Tabelle.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace productstest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

// The colours with a meaning on the card and its lists.
inline const QColor kVerdeScuro(0, 64, 0);
inline const QColor kRosso(255, 0, 0);
inline const QColor kRossoScuro(64, 0, 0);

struct ProdottiTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();

  // The catalogue with the standard periods; add products and values, then apri().
  sample::Catalogo catalogo() {
    sample::Catalogo cat(inst.programFolder());
    for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, d(2008 + n, 1, 1), d(2008 + n, 12, 31));
    cat.periodoProdotti(d(2016, 1, 1), shell::oggi());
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

  // ---- the card ---------------------------------------------------------------------------
  static QWidget* scheda() { return forms::loaded("valoriProdotti"); }
  static grid::FlexGrid* griglia(const char* nome = "flxValori") {
    return testsupport::control<grid::FlexGrid>(scheda(), nome);
  }
  static QString testo(const char* controllo) { return forms::controlText(scheda(), controllo); }
  // Loads the card (a fresh one unless it is open) and sets its search: from `dal` to `al`, or
  // the newest `numero` values when `perNumero`.
  static QWidget* prepara(const QDate& dal, const QDate& al, bool perNumero = false, const QString& numero = "50") {
    QWidget* w = forms::load("valoriProdotti");
    forms::setControlText(w, "cbScelta", perNumero ? "Per numero di ultimi valori" : "Per intervallo di date");
    forms::setControlText(w, "dtpDataDA", text::toDisplay(dal));
    forms::setControlText(w, "dtpDataA", text::toDisplay(al));
    forms::setControlText(w, "txtNumValori", numero);
    return w;
  }
  // The opening protocol of every caller: cercaValori; on true Variazione10, generaGrafico and
  // the card shown (its activation then runs). Returns what cercaValori answered.
  static bool apriProtocollo(qint64 key, const QString& descrizione) {
    QWidget* w = forms::load("valoriProdotti");
    const bool trovati = forms::call(w, "cercaValori", {key, descrizione}).toBool();
    if (trovati) {
      forms::call(w, "Variazione10");
      forms::call(w, "generaGrafico");
      mostra();
    }
    return trovati;
  }
  // Shows the card and lets it become the active window, as it does over the view that opened
  // it: its activation runs.
  static void mostra() {
    QWidget chiamante;
    chiamante.show();
    QApplication::setActiveWindow(&chiamante);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chiamante, 2000));
    QWidget* w = forms::show("valoriProdotti");
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
    }
  }
  // The activation again, as when the user comes back to the card from another window.
  static void riattiva() { mostra(); }
  // The focus leaving a control for another of its window.
  static void lascia(const char* controllo) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(testsupport::controlNamed(scheda(), controllo), &e);
  }
  // The windows kept on screen for BRIXO_VETRINA_MS, for a screenshot under Xvfb of a
  // disabled test run with --gtest_also_run_disabled_tests.
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
  static void clic(const char* bottone) { QTest::mouseClick(testsupport::controlNamed(scheda(), bottone), Qt::LeftButton); }
  // The cells of a grid's column, rows 1.. (the heading left out).
  static QStringList colonna(grid::FlexGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
    return out;
  }

 private:
  std::unique_ptr<sample::Ufficio> uff_;
};

}  // namespace productstest
