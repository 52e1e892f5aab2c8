#pragma once
// A real installation for the dividend list, the products held analysis and the reference
// rates view: the catalogue's values in the products database (2011 up to today), portfolios
// and movements written by the sample builders, prompts scripted, the product's pop-up and the
// MarketPro exchange window replaced by stand-ins that keep what they were given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "engine/Tabelle.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace analisitest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

// The product's pop-up: the boxes the analysis writes.
class PopupProva : public QWidget {
 public:
  PopupProva() : QWidget(nullptr, Qt::Window) {
    setObjectName("AnaProdPOPUP");
    for (const char* n : {"txtCodProd", "txtDescrGestore", "txtCodIsin", "txtValUnit", "txtCodStato", "txtDataInizio",
                          "txtDataFine", "txtIsin"})
      (new QLineEdit(this))->setObjectName(n);
    (new QLabel(this))->setObjectName("lbDescrProd");
  }
};
// The exchange window: keeps its title.
class importaXRAYProva : public QWidget {
 public:
  importaXRAYProva() : QWidget(nullptr, Qt::Window) { setObjectName("importaXRAY"); }
};

struct AnalisiTest : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<testsupport::ScriptedPrompter> prompter = std::make_unique<testsupport::ScriptedPrompter>();
  std::unique_ptr<sample::Ufficio> uff;

  void SetUp() override {
    shell::impostaOggi(d(2013, 1, 15));
    forms::registerForm("AnaProdPOPUP", [] { return new PopupProva; });
    forms::registerForm("importaXRAY", [] { return new importaXRAYProva; });
  }
  void TearDown() override {
    forms::unloadAll();
    forms::unregisterForm("AnaProdPOPUP");
    forms::unregisterForm("importaXRAY");
    shell::impostaOggi(QDate());
  }

  sample::Catalogo catalogo() {
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2011, 1, 1), d(2013, 1, 15));
    return cat;
  }
  // Opens the databases and loads the built-in tables, as the start-up does.
  void apri() {
    inst.openDatabases();
    engine::caricaTabelle();
    shell::state().nomeUfficio = "Studio Prova";
  }
  sample::Ufficio& ufficio() {
    if (!uff) uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
    return *uff;
  }
  // A movement with the units held after it (cedDiv as given).
  void movimento(int port, int prod, const QDate& data, double quoteDopo, int cedDiv = 0) {
    sample::Movimento m = sample::movimento(port, prod, data, 0, 0, quoteDopo, 0);
    m.cedDiv = cedDiv;
    ufficio().movimento(m);
  }
  db::Connection principale() const { return db::Connection(shell::cnDbBrixo); }
  db::Connection rapp() const { return db::Connection(shell::cnRapp2000); }

  static QString testo(QWidget* w, const char* c) { return forms::controlText(w, c); }
  static void clic(QWidget* w, const char* bottone) {
    QTest::mouseClick(testsupport::controlNamed(w, bottone), Qt::LeftButton);
  }
  static QStringList colonna(grid::FlexGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
    return out;
  }
  static QStringList riga(grid::FlexGrid* g, int r, std::initializer_list<int> colonne) {
    QStringList out;
    for (int c : colonne) out << g->TextMatrix(r, c);
    return out;
  }
  // A double click on the heading of column `c`.
  static void intestazione(grid::FlexGrid* g, int c) {
    QHeaderView* h = g->horizontalHeader();
    const int sezione = c - g->FixedCols();
    const QPoint p(h->sectionViewportPosition(sezione) + h->sectionSize(sezione) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
  }
  // The windows kept on screen for BRIXO_VETRINA_MS, for a screenshot under Xvfb.
  static void vetrina() { QTest::qWait(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS")); }
};

}  // namespace analisitest
