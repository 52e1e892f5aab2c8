// The general tables hub: every button opens its window and closes the hub, and the window
// brings the hub back.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

#include "platform/forms/Forms.h"
#include "platform/screen/Screen.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "shell/forms/TabelleGen.h"
#include "tests/shell_menu/StandIn.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

struct Hub : ::testing::Test {
  testsupport::TempInstallation inst;
  void SetUp() override { inst.openDatabases(); }
  // Runs even when a fatal assertion ends a test early, so a dictated screen size does not leak
  // into the next test.
  void TearDown() override { screen::clearOverride(); }
  // Looks the hub up afresh at each call, because the buttons close it and a kept pointer would
  // dangle. The result is null when no hub is loaded.
  static shell::TabelleGen* hub() { return qobject_cast<shell::TabelleGen*>(forms::loaded("TabelleGen")); }
};

// Pairs a button with the window it opens. The test appends "_Click" to the first name, so
// SSCommand6 runs SSCommand6_Click and must open TabProdottiPers.
const std::pair<const char*, const char*> kTabelle[] = {
    {"SSCommand6", "TabProdottiPers"},   {"SSCommand9", "IndiciPersonali"},   {"SSCommand10", "ListePersonali"},
    {"SSCommand4", "Fondi"},             {"SSC_ValoriProdUnit", "tabValoriUnitari"},
    {"SS_Tipologie", "TabTipologia"},    {"SSC_AnalisiMedieCategorie", "ListaMedieCat"},
    {"SSCommand7", "graficoValute"},     {"SSC_TipologieUtente", "TabTipologieCLI"},
    {"SSC_TabIndici", "visualizzaIndici"}, {"SS_StatoPortafogli", "TabStatoPort"}, {"SS_TabBanche", "TabBanche"},
    {"SSCommand3", "TabAttivita"},       {"SSCommand2", "Comuni"},            {"SSCommand8", "TabDocContratto"},
    {"SSC_OggettoIncarichi", "TabIncaOggetto"}, {"SS_ConsuTitolare", "Consulente"}, {"SSCommand5", "TabTipoDoc"},
    {"SSC_TabProfessioni", "Professi"},  {"SSC_TabelleIncarico", "TabIncaricoQualificheFunzioni"}};

TEST_F(Hub, TableButtonsOpenTheirWindowAndComeBack) {
  QStringList nomi;
  for (const auto& [b, v] : kTabelle) nomi << v;
  standin::Registrate viste(nomi, false);
  for (const auto& [bottone, vista] : kTabelle) {
    SCOPED_TRACE(vista);
    // The previous pass left the hub loaded and its name in formChiamante. Without this reset the
    // checks below could pass on old values.
    forms::unloadAll();
    shell::state().formChiamante.clear();
    forms::show("TabelleGen");
    QMetaObject::invokeMethod(hub(), QString(bottone).append("_Click").toUtf8().constData());
    // This also catches a misspelled slot: invokeMethod would then run nothing and the hub would
    // still be loaded.
    EXPECT_FALSE(forms::loaded("TabelleGen"));
    EXPECT_EQ(shell::state().formChiamante, "TabelleGen");
    auto* w = qobject_cast<standin::Vista*>(forms::loaded(vista));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // formChiamante still holds "TabelleGen", so esci() shows the hub and then unloads the view.
    w->esci();
    EXPECT_TRUE(forms::loaded("TabelleGen"));
    EXPECT_FALSE(forms::loaded(vista));
  }
}

TEST_F(Hub, ScreeningWindowsLearnTheCallerFromTheirOwnBox) {
  standin::Registrate viste({"verificaCalcolaFondi", "verificaCalcolaTLX"}, false);
  // The slot names are complete here, with "_Click" already in them.
  for (const auto& [bottone, vista] :
       {std::pair{"SSC_verificaFondi_Click", "verificaCalcolaFondi"}, {"SSC_verificaTLX_Click", "verificaCalcolaTLX"}}) {
    forms::show("TabelleGen");
    QMetaObject::invokeMethod(hub(), bottone);
    QWidget* w = forms::loaded(vista);
    ASSERT_TRUE(w);
    EXPECT_EQ(forms::controlText(w, "txtFlagForm"), "TabelleGen");
    // These two windows get the caller's name in their own box, and the shared state must stay
    // empty.
    EXPECT_EQ(shell::state().formChiamante, "");
    EXPECT_FALSE(forms::loaded("TabelleGen"));
    // Unloaded directly and not through esci(), which would bring the hub back.
    forms::unload(vista);
  }
}

TEST_F(Hub, MissingWindowKeepsTheHub) {
  testsupport::ScriptedPrompter p;
  forms::show("TabelleGen");
  // Comuni is not registered in this test, so opening it must end in this message. The expectation
  // is set before the click because the message appears during it.
  p.expectMsgBox(forms::unavailableMessage("Comuni"));
  hub()->SSCommand2_Click();
  EXPECT_TRUE(forms::loaded("TabelleGen"));
  // A failed opening must not leave the hub's name behind, or a window opened later from elsewhere
  // would return to the hub.
  EXPECT_EQ(shell::state().formChiamante, "");
}

TEST_F(Hub, ReturnAndMenu) {
  testsupport::ScriptedPrompter p;
  forms::show("TabelleGen");
  shell::state().nomeUfficio = "Studio Prova";
  // The office name was set after the hub was shown, so the activation is run by hand to rebuild
  // the title from it.
  hub()->Form_Activate();
  EXPECT_EQ(hub()->windowTitle(), "BRIXO -- Studio Prova -- TABELLE  GENERALI");
  // The entry leading to the hub itself is disabled while the hub is the current window.
  EXPECT_FALSE(hub()->menu()->voce("mnuTabelleGen")->isEnabled());
  EXPECT_FALSE(hub()->findChild<QWidget*>("fraAttendi")->isVisible());
  QMetaObject::invokeMethod(hub(), "SSCommand1_Click");
  EXPECT_FALSE(forms::loaded("TabelleGen"));
  EXPECT_TRUE(forms::loaded("Menugen"));

  // "ASSET ALLOCATION" of its menu tells the view who opened it; other entries hand nothing.
  standin::Registrate viste({"AssetAllocation", "Deptito"});
  forms::show("TabelleGen");
  hub()->menu()->esegui("mnuAsset");
  EXPECT_EQ(shell::state().formChiamante, "TabelleGen");
  EXPECT_TRUE(forms::loaded("AssetAllocation"));
  forms::show("TabelleGen");
  shell::state().flagNavigazione = 0;
  hub()->menu()->esegui("mnuCalcoloReg");
  EXPECT_EQ(forms::controlText(forms::loaded("Deptito"), "codeban"), "0");
  EXPECT_EQ(shell::state().flagNavigazione, 0);
}

TEST_F(Hub, EveryMenuOfTheBarIsInSight) {
  screen::setOverride(1280, 1024, QRect(0, 0, 1280, 984));  // no window opens larger than the screen
  forms::show("TabelleGen");
  QMenuBar* barra = hub()->menu()->barra();
  // Lets pending layout events run first; the action rectangles read below depend on the final
  // width of the bar.
  QCoreApplication::processEvents();
  for (QAction* a : barra->actions()) {
    if (!a->isVisible()) continue;
    EXPECT_TRUE(barra->rect().contains(barra->actionGeometry(a))) << a->text().toStdString();
  }
  auto* oltre = barra->findChild<QWidget*>("qt_menubar_ext_button");  // the "more" button of a bar too short
  // Qt may not have created this button at all, so a null pointer counts as success.
  EXPECT_TRUE(!oltre || !oltre->isVisible());
  forms::unload("TabelleGen");
  screen::clearOverride();
}

TEST_F(Hub, SizesItselfToThreeQuartersOfTheWorkArea) {
  screen::setOverride(1920, 1080, QRect(0, 0, 1920, 1040));
  forms::show("TabelleGen");
  // 75 percent of 1920 x 1040 is 1440 x 780, which leaves 480 and 260 pixels to halve into 240 and
  // 130. Position is read with the window frame, size without it.
  EXPECT_EQ(hub()->frameGeometry().topLeft(), QPoint(240, 130));
  EXPECT_EQ(hub()->size(), QSize(1440, 780));
  forms::unload("TabelleGen");
  // Set between unloading and showing, since the hub picks its size as it opens. With -1 it skips
  // the scaling, although the screen is still the large one.
  shell::state().schermoPiccolo = -1;
  forms::show("TabelleGen");
  EXPECT_EQ(hub()->size(), QSize(900, 520));  // its designed size
}

}  // namespace
