// Every window the program can open, left by its close box and by Escape, in the sample office:
// the program goes on with a window on screen (the main menu when no other takes the place of
// the one left); only the main menu's close box ends it, through the backup question. Every
// date box of every window takes dates as typed, every box showing a figure is a number box, and
// no window opens larger than the screen.
// No check of a box runs while its window closes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QApplication>
#include <QDateEdit>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "app/sample/Anagrafica.h"
#include "app/sample/Sample.h"
#include "platform/forms/DateBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Ui.h"
#include "shell/Chiusura.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Hooks.h"
#include "tests/support/Installation.h"
#include "tests/support/Widgets.h"

namespace {

// Answers whatever a window asks on its way in or out without going further: No, Cancel, no
// file; it only records the question.
class Rinuncia : public ui::Prompter {
 public:
  Rinuncia() { ui::setPrompter(this); }
  ~Rinuncia() override { ui::setPrompter(nullptr); }
  int msgBox(const QString& prompt, int style, const QString&) override {
    domande << prompt;
    switch (ui::buttonsOf(style)) {
      case ui::vbYesNo: return ui::vbNo;
      case ui::vbOKOnly: return ui::vbOK;
      default: return ui::vbCancel;
    }
  }
  QString inputBox(const QString& prompt, const QString&, const QString&, bool, bool* accepted) override {
    domande << prompt;
    if (accepted) *accepted = false;
    return {};
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QStringList domande;
};

// Lets the exits run, the windows they close go, and the frame look for a window left.
void finisci() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  shell::chiudiSenzaFinestre();  // what the program runs when its last window has closed
  QCoreApplication::processEvents();
}

bool unaFinestraVisibile() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

struct Ufficio {
  testsupport::TempInstallation inst;
  // The exit's check of the bond data would list the sample's bonds in a modal window; these
  // tests are about leaving windows, so the check stays out of them.
  std::function<bool(int, long)> controlloRF = std::exchange(shell::hooks().controllaProdottiRF, nullptr);
  ~Ufficio() { shell::hooks().controllaProdottiRF = controlloRF; }
  Ufficio() {
    sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
    sample::riempiAnagraficaEsempio(inst.dataFolder());
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Esempio";
  }
};

}  // namespace

TEST(Uscite, EveryWindowLeftByItsCloseBoxOrEscapeKeepsTheProgramGoing) {
  Ufficio u;
  Rinuncia p;
  screen::setOverride(1280, 1024, QRect(0, 0, 1280, 984));  // a 1280 x 1024 screen with a panel below
  // A window that opens a modal one as it loads (a picker, a message of its own) gets it closed.
  QTimer modali;
  QObject::connect(&modali, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  modali.start(20);

  QStringList guasti, provate;
  for (const QString& nome : forms::registeredNames()) {
    // The main menu ends the program by design; so does refusing the login at start-up.
    if (nome.compare("Menugen", Qt::CaseInsensitive) == 0 || nome == "Chiaveut") continue;
    for (const bool escape : {false, true}) {
      forms::unloadAll();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QWidget* w = forms::show(nome);
      QCoreApplication::processEvents();
      if (shell::programEnded()) {
        guasti << nome + ": il programma finisce all'apertura";
        break;
      }
      if (!w || !w->isVisible()) break;  // a window that only opens with what its caller hands it
      provate << nome;
      if (!escape) {
        // Every date box takes dates as typed; no window is larger than the work area.
        for (const QDateEdit* d : w->findChildren<QDateEdit*>())
          if (!qobject_cast<const forms::DateBox*>(d)) guasti << nome + ": " + d->objectName() + " senza DateBox";
        // Every box that shows a figure the user may type over is a number box: a click selects
        // its value whole.
        static const QRegularExpression cifra("^-?\\d{1,3}(\\.\\d{3})*,\\d+$");
        for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
          const QWidget* sopra = e->parentWidget();
          if (e->isReadOnly() || e->isHidden() || qobject_cast<const QAbstractSpinBox*>(sopra) ||
              qobject_cast<const QComboBox*>(sopra))
            continue;
          if (cifra.match(e->text()).hasMatch() && !qobject_cast<const forms::NumberBox*>(e))
            guasti << nome + ": " + e->objectName() + " \"" + e->text() + "\" senza NumberBox";
        }
        if (!screen::workArea().contains(w->frameGeometry()))
          guasti << nome + ": fuori dallo schermo " + QString("%1x%2").arg(w->width()).arg(w->height());
        // No text of a label is cut.
        for (const QLabel* l : w->findChildren<QLabel*>()) {
          if (!l->isVisibleTo(w) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text())) continue;
          int larga = 0;
          for (const QString& riga : l->text().split('\n'))
            larga = std::max(larga, l->fontMetrics().horizontalAdvance(riga));
          if (l->contentsRect().width() < larga)
            guasti << nome + ": testo tagliato in " + l->objectName() + " \"" + l->text().left(40) + "\"";
        }
      }
      const QPointer<QWidget> finestra(w);
      if (escape) QTest::keyClick(w, Qt::Key_Escape);
      else testsupport::closeBox(w);
      finisci();
      const QString come = escape ? " (Esc)" : " (chiusura)";
      if (shell::programEnded()) {
        guasti << nome + come + ": il programma finisce";
        break;
      }
      if (finestra && finestra->isVisible()) guasti << nome + come + ": resta aperta";
      if (!unaFinestraVisibile()) guasti << nome + come + ": nessuna finestra";
    }
    if (shell::programEnded()) break;
  }
  EXPECT_TRUE(guasti.isEmpty()) << guasti.join('\n').toStdString();
  EXPECT_GT(provate.size(), 100);  // both ways for each window that opens on its own
  forms::unloadAll();
  screen::clearOverride();
}

// Every window left by its close box or by Escape while a box with a check of its own (a
// leave-the-box check, a date or time box) holds what was just typed: the check does not run as
// the window goes, so no message comes and nothing reads a window half gone.
TEST(Uscite, NoLeaveTheBoxCheckRunsWhileAWindowCloses) {
  Ufficio u;
  Rinuncia p;
  screen::setOverride(1280, 1024, QRect(0, 0, 1280, 984));
  QTimer modali;
  QObject::connect(&modali, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  modali.start(20);
  // The box typed into: the first shown and enabled one whose leaving is checked.
  const auto casella = [](QWidget* w) -> QWidget* {
    QList<QWidget*> candidate;
    for (QObject* f : w->findChildren<QObject*>(forms::kLeaveCheck))
      if (auto* c = qobject_cast<QWidget*>(f->parent())) candidate << c;
    for (QDateTimeEdit* d : w->findChildren<QDateTimeEdit*>()) candidate << d;
    for (QWidget* c : candidate)
      if (c->isVisibleTo(w) && c->isEnabled() && (c->focusPolicy() & Qt::ClickFocus)) return c;
    return nullptr;
  };

  QStringList guasti;
  int provate = 0;
  for (const QString& nome : forms::registeredNames()) {
    if (nome.compare("Menugen", Qt::CaseInsensitive) == 0 || nome == "Chiaveut") continue;
    for (const bool escape : {false, true}) {
      forms::unloadAll();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QWidget* w = forms::show(nome);
      QCoreApplication::processEvents();
      if (shell::programEnded() || !w || !w->isVisible()) break;
      QWidget* c = casella(w);
      if (!c) break;
      QApplication::setActiveWindow(w);
      c->setFocus(Qt::MouseFocusReason);
      QCoreApplication::processEvents();
      if (!c->hasFocus()) break;
      QTest::keyClicks(c, "9");
      p.domande.clear();
      if (escape) QTest::keyClick(c, Qt::Key_Escape);
      else testsupport::closeBox(w);
      finisci();
      ++provate;
      if (!p.domande.isEmpty())
        guasti << nome + (escape ? " (Esc) " : " (chiusura) ") + c->objectName() + ": " + p.domande.join(" | ");
      if (shell::programEnded()) break;
    }
    if (shell::programEnded()) break;
  }
  EXPECT_TRUE(guasti.isEmpty()) << guasti.join('\n').toStdString();
  EXPECT_GT(provate, 60);
  forms::unloadAll();
  screen::clearOverride();
}

TEST(Uscite, LeavingTheLastViewBringsBackTheMainMenuWhoseCloseBoxAsksForTheBackup) {
  Ufficio u;
  Rinuncia p;
  QWidget* menu = forms::show("Menugen");
  ASSERT_TRUE(menu);
  forms::call(menu, "SSCommand1_Click");  // "Anagrafica Nomi"
  QCoreApplication::processEvents();
  QWidget* nomi = forms::loaded("Nomins");
  ASSERT_TRUE(nomi && nomi->isVisible());
  EXPECT_FALSE(forms::loaded("Menugen"));
  testsupport::closeBox(nomi);
  finisci();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_FALSE(forms::loaded("Nomins"));
  menu = forms::loaded("Menugen");
  ASSERT_TRUE(menu && menu->isVisible());

  // Escape does not end the program; the close box is "Chiudi".
  p.domande.clear();
  QTest::keyClick(menu, Qt::Key_Escape);
  finisci();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(p.domande, QStringList());
  testsupport::closeBox(menu);
  finisci();
  ASSERT_EQ(p.domande.size(), 1);
  EXPECT_TRUE(p.domande.front().startsWith("E' caldamente consigliato fare un backup"));
  EXPECT_TRUE(shell::programEnded());
}
