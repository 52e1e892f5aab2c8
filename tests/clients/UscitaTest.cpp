// Tabelle Generali -> Professioni -> Escape, and the close boxes of Comuni and of the hub:
// each does what the window's exit button does, so that the user is never left without a window.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "clients/State.h"
#include "platform/forms/Forms.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

namespace {

// Lets the exit run, and the windows it closed go.
void finisci() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* visibile(const char* nome) {
  QWidget* w = forms::loaded(nome);
  return w && w->isVisible() ? w : nullptr;
}

TEST(Uscita, TheCloseBoxAndEscapeLeaveAsTheExitButtonDoes) {
  clientstest::Ufficio u;
  testsupport::ScriptedPrompter p;
  forms::show("TabelleGen");
  forms::call(forms::loaded("TabelleGen"), "SSC_TabProfessioni_Click");
  QWidget* professioni = visibile("Professi");
  ASSERT_TRUE(professioni);
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  QTest::keyClick(professioni, Qt::Key_Escape);
  finisci();
  EXPECT_TRUE(visibile("TabelleGen"));
  EXPECT_FALSE(forms::loaded("Professi"));

  forms::call(forms::loaded("TabelleGen"), "SSCommand2_Click");  // "Comuni"
  ASSERT_TRUE(visibile("Comuni"));
  testsupport::closeBox(forms::loaded("Comuni"));
  finisci();
  EXPECT_TRUE(visibile("TabelleGen"));
  EXPECT_FALSE(forms::loaded("Comuni"));

  forms::call(forms::loaded("TabelleGen"), "SS_ConsuTitolare_Click");  // "Consulenti "
  ASSERT_TRUE(visibile("Consulente"));
  QTest::keyClick(forms::loaded("Consulente"), Qt::Key_Escape);
  finisci();
  EXPECT_TRUE(visibile("TabelleGen"));
  EXPECT_FALSE(forms::loaded("Consulente"));

  testsupport::closeBox(forms::loaded("TabelleGen"));
  finisci();
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_TRUE(visibile("Menugen"));
}

// The municipality picker closed by its box chooses nothing, as "Annulla".
TEST(Uscita, ThePickerClosedByItsBoxChoosesNothing) {
  clientstest::Ufficio u;
  testsupport::ScriptedPrompter p;
  clients::state().descrComuneScelto = "ROMA";  // a choice left by an earlier pick
  QWidget* picker = forms::load("Riccomu");
  forms::setControlText(picker, "listanom", "ROMA");
  QTimer::singleShot(0, [] { testsupport::closeBox(forms::loaded("Riccomu")); });
  forms::showModal("Riccomu");
  EXPECT_EQ(clients::state().descrComuneScelto, "");
  EXPECT_FALSE(forms::loaded("Riccomu"));
}

}  // namespace
