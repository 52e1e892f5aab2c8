#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/db/Db.h"

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "tests/support/ScriptedPrompter.h"

using testsupport::Contains;
using testsupport::ScriptedPrompter;

TEST(Ui, ScriptedPrompterAnswersInOrder) {
  ScriptedPrompter p;
  p.expectMsgBox("Vuoi continuare?", ui::vbNo).expectInput(Contains("nome"), "Cassa", true, "Titolo");
  EXPECT_EQ(ui::msgBox("Vuoi continuare?", ui::vbYesNo), ui::vbNo);
  EXPECT_EQ(ui::maskedInputBox("Dammi il nome", "Titolo"), "Cassa");
  EXPECT_TRUE(p.lastInputMasked());
  EXPECT_EQ(p.pending(), 0);
}

TEST(Ui, UnregisteredFormGivesAClearMessage) {
  ScriptedPrompter p;
  p.expectMsgBox(forms::unavailableMessage("Nessuna"));
  EXPECT_EQ(forms::show("Nessuna"), nullptr);
}

TEST(Grid, KeepsTextsAndCountsTheFixedRow) {
  grid::FlexGrid g;
  g.setCols(3);
  g.setRows(1);
  g.setTextMatrix(0, 0, "Codice");
  g.AddItem("2\tRossi\t1.234,56");
  g.AddItem("10\tBianchi\t12,00");
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(0, 0), "Codice");
  EXPECT_EQ(g.TextMatrix(1, 1), "Rossi");
  g.Sort(2, true, true);
  EXPECT_EQ(g.TextMatrix(1, 1), "Bianchi");
  g.Sort(1, true);
  EXPECT_EQ(g.TextMatrix(1, 1), "Bianchi");
  g.RemoveItem(1);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 2), "1.234,56");
  g.setColWidth(0, 0);
  EXPECT_EQ(g.ColWidth(0), 0);
}

namespace {

// A prompter that answers OK and leaves a prompt inside a write transaction to the program's
// own handling.
struct PrompterDelProgramma : ui::Prompter {
  int msgBox(const QString&, int, const QString&) override { return ui::vbOK; }
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* accepted) override {
    if (accepted) *accepted = true;
    return "x";
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};

QStringList g_log;
void registra(QtMsgType, const QMessageLogContext&, const QString& msg) { g_log << msg; }

}  // namespace

// No prompt may wait on the user while a write transaction keeps the file from every other
// workstation: the tests fail, the program logs it and rolls the transaction back.
TEST(Ui, APromptInsideAWriteTransactionIsRefused) {
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath("p.mdb");
  db::Connection cn = db::open("cn", file, {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER)");
  db::Connection altro = db::open("altro", file);
  const auto righe = [&] { return altro.scalar("SELECT count(*) FROM t").toInt(); };

  for (const bool scripted : {true, false}) {
    std::unique_ptr<ScriptedPrompter> scriptedPrompter;
    PrompterDelProgramma programma;
    if (scripted) scriptedPrompter = std::make_unique<ScriptedPrompter>();
    else ui::setPrompter(&programma);
    if (scripted) scriptedPrompter->expectMsgBox("Codice per lettera max 9");
    g_log.clear();
    const QtMessageHandler prima = qInstallMessageHandler(registra);
    db::Transaction tx(cn);
    cn.exec("INSERT INTO t VALUES (1)");
    if (scripted) {
      EXPECT_NONFATAL_FAILURE(ui::msgBox("Codice per lettera max 9"), "write transaction is open on cn");
    } else {
      ui::msgBox("Codice per lettera max 9");
      EXPECT_EQ(g_log.filter("transazione di scrittura aperta su cn").size(), 1) << g_log.join('\n').toStdString();
    }
    qInstallMessageHandler(prima);
    // Rolled back before the prompt: another workstation writes at once; the write halfway
    // done is not stored, and neither is anything after it.
    altro.exec("INSERT INTO t VALUES (2)");
    EXPECT_THROW(cn.exec("INSERT INTO t VALUES (3)"), db::Error);
    EXPECT_THROW(tx.commit(), db::Error);
    EXPECT_EQ(altro.scalar("SELECT group_concat(k) FROM t").toString(), "2");
    altro.exec("DELETE FROM t");
    EXPECT_EQ(righe(), 0);
    if (!scripted) ui::setPrompter(nullptr);
  }
  // Once the guard is over the connection works as before.
  {
    db::Transaction tx(cn);
    cn.exec("INSERT INTO t VALUES (4)");
    tx.commit();
  }
  EXPECT_EQ(righe(), 1);
  EXPECT_TRUE(db::writeTransactions().isEmpty());
  db::closeAll();
}

// A modal window waits on the user like a message box: shown inside a write transaction it is
// the same fault, and the transaction is rolled back before it waits.
TEST(Ui, AModalWindowInsideAWriteTransactionIsRefused) {
  QTemporaryDir dir;
  db::Connection cn = db::open("cn", QDir(dir.path()).filePath("m.mdb"), {.create = true});
  cn.exec("CREATE TABLE t (k INTEGER)");
  forms::registerForm("Finestrella", [] {
    auto* d = new QDialog;
    QTimer::singleShot(0, d, &QDialog::reject);
    return d;
  });
  ScriptedPrompter p;
  forms::showModal("Finestrella");  // outside a transaction: no fault
  {
    db::Transaction tx(cn);
    cn.exec("INSERT INTO t VALUES (1)");
    EXPECT_NONFATAL_FAILURE(forms::showModal("Finestrella"), "write transaction is open on cn: finestra Finestrella");
    EXPECT_THROW(tx.commit(), db::Error);
  }
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM t").toInt(), 0);
  EXPECT_TRUE(db::writeTransactions().isEmpty());
  db::closeAll();
}

// While the program starts its splash stays on top of every window: a message box, an input
// box or a modal window opened meanwhile goes above it, never hidden behind it.
TEST(Ui, APromptOpensAboveAWindowThatStaysOnTop) {
  QWidget splash(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
  splash.show();
  forms::registerForm("DialogoProva", [] { return new QDialog; });
  QStringList sopra;
  const auto guarda = [&sopra](const QString& nome) {
    QTimer::singleShot(0, [&sopra, nome] {
      QWidget* w = QApplication::activeModalWidget();
      if (w && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) sopra << nome;
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
  };
  guarda("msgBox");
  ui::msgBox("Impossibile trovare Lumidor!");
  guarda("inputBox");
  ui::inputBox("Dammi un nome per identificare questo terminale", "Scelta nome terminale");
  guarda("showModal");
  forms::showModal("DialogoProva");
  EXPECT_EQ(sopra, QStringList({"msgBox", "inputBox", "showModal"}));

  // With no window staying on top, a prompt is an ordinary window.
  splash.hide();
  guarda("senza");
  ui::msgBox("Nessun BRIXO aperto");
  EXPECT_EQ(sopra.size(), 3);
  forms::unregisterForm("DialogoProva");
}

// Every box is at least as wide as its title needs beside the window manager's icon and
// buttons, so that the title bar shows it whole ("BRIXO Fun…nistratore" it read): the input
// boxes of the prompts, the masked one of the administrator's password among them, and every
// dialog of the registry, whatever title it is given after it is made (one set at each
// activation).
TEST(Ui, EveryBoxIsWideEnoughForItsTitle) {
  const QString titolo = "BRIXO Funzioni amministratore";
  const auto basta = [](QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    return w->width() >= QFontMetrics(f).horizontalAdvance(w->windowTitle()) + 160;
  };
  QStringList intere;
  const auto guarda = [&](const QString& nome) {
    QTimer::singleShot(0, [&, nome] {
      QWidget* w = QApplication::activeModalWidget();
      if (w && w->windowTitle() == titolo && basta(w)) intere << nome;
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
  };
  guarda("inputBox");
  ui::inputBox("Nome", titolo);
  guarda("maskedInputBox");
  ui::maskedInputBox("Password", titolo);
  ui::InputLook look;
  look.mask = '*';
  look.fontName = "Courier New";
  look.fontPoints = 10;
  guarda("styledInputBox");
  ui::styledInputBox("Inserisci la password", titolo, "password", look);
  forms::registerForm("Scatolina", [] {
    auto* d = new QDialog;
    (new QVBoxLayout(d))->addWidget(new QLabel("x", d));
    d->setWindowTitle("x");
    return d;
  });
  forms::load("Scatolina")->setWindowTitle(titolo);
  guarda("showModal");
  forms::showModal("Scatolina");
  EXPECT_EQ(intere, QStringList({"inputBox", "maskedInputBox", "styledInputBox", "showModal"}));
  forms::unregisterForm("Scatolina");
}
