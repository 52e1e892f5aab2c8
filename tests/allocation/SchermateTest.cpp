// Windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=ListaProfili|ControlloDocumenti|Titolari screenshot out.png 15
//       build/tests/allocation/test_profili_liste --gtest_filter='Schermate.*'
// (Titolari: the asset-allocation view with its holders panel open.)
// Without BRIXO_SCHERMATA the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Forms.h"
#include "shell/MenuNavigazione.h"
#include "tests/allocation/ProfiliStandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;

namespace {

// What the client card does on "Profili" for the name it shows.
void apriDallaScheda(qint64 cnom) {
  QWidget* card = forms::show("Nomins");
  forms::setControlText(card, "listanom", QString::number(cnom));
  control<QPushButton>(card, "percod")->click();
  control<QPushButton>(card, "SSC_Profili")->click();
}

}  // namespace

TEST(Schermate, ProfileListsAndHolders) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  allocationtest::Ufficio u;
  testsupport::ScriptedPrompter p;
  for (auto [c, cog, nom] : {std::tuple{1, "Rossi", "Mario"}, {2, "Bianchi", "Anna"}, {3, "Verdi", "Luca"}})
    u.nome(c, cog, nom);
  u.portafoglio(10, "Rossi Mario - Dossier");
  u.portafoglio(11, "Bianchi Anna - Pensione");
  u.titolare(10, 1, 60);
  u.titolare(10, 2, 40, 2, 1);
  u.titolare(11, 3);
  u.profilo(1, {2010, 3, 10}, {}, 1);
  u.profilo(1, {2012, 5, 2}, {2012, 5, 3}, 2);
  u.profilo(1, {2014, 9, 9}, {2014, 9, 10}, 3);
  u.profilo(2, {2013, 1, 15});
  u.documento(1, "A", {2012, 3, 15}, "Carta d'identità AB123456");
  u.documento(2, "A", {2012, 4, 1}, "Passaporto YA998877");
  u.documento(3, "A", {}, "Patente");
  if (quale == "ListaProfili") {
    apriDallaScheda(1);
  } else if (quale == "ControlloDocumenti") {
    QWidget* card = forms::show("Nomins");
    card->findChild<shell::MenuNavigazione*>()->esegui("mnuControlloDocumenti");
    testsupport::runEventsFor(300);
    QWidget* f = forms::loaded("ControlloDocumenti");
    ASSERT_TRUE(f);
    auto* cb = control<QComboBox>(f, "cbTipoRic");
    cb->setCurrentIndex(1);
    emit cb->activated(1);
    forms::setControlText(f, "dtpDataDA", "30/06/2012");
    control<QPushButton>(f, "SSC_RicercaDoc")->click();
    auto* cb2 = control<QComboBox>(f, "cbTipoRic2");
    cb2->setCurrentIndex(1);
    control<QPushButton>(f, "SSC_RicercaProf")->click();
    f->showMaximized();
  } else {
    // The asset-allocation view with a portfolio handed over and "Nominativi" pressed.
    QWidget* f = forms::show("AssetAllocation");
    allocationtest::consegnaPortafoglio(f, 10, "Rossi Mario - Dossier");
    control<QPushButton>(f, "cmdInfoAgg")->click();
    f->showMaximized();
  }
  testsupport::runEventsFor(12000);
}
