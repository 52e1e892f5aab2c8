// The agenda's windows left on screen for a look (run by hand, under Xvfb, with
// --gtest_also_run_disabled_tests): the list after a search, the dialog from "Ins. App.", the
// editor from the hub.
#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

class Vetrina : public AgendaFixture {};

TEST_F(Vetrina, DISABLED_Agenda) {
  auto ag = agenda();
  ag.appuntamento({.data = {2024, 5, 13}, .ora = {9, 0}, .codNome = 7, .descr = "Revisione portafoglio",
                   .nota = "Portare estratti", .codIncarico = 5, .incontroAnno = 1});
  ag.appuntamento({.data = {2024, 5, 14}, .ora = {15, 30}, .codNome = 8, .codattivita = 2, .tipoAtt = 2,
                   .descr = "Pianificazione successione"});
  ag.appuntamento({.data = {2024, 5, 16}, .ora = {11, 0}, .descr = "Riunione di studio"});
  QWidget* l = forms::show("Agenda");
  click(l, "SSC_Ricerca");
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA", "Agenda");
  if (quale == "AgendaInsAppu") {
    click(l, "SSC_InseriAppu");
  } else if (quale == "TabAttivita") {
    forms::unloadAll();
    forms::show("TabelleGen");
    forms::call(forms::loaded("TabelleGen"), "SSCommand3_Click");
  }
  testsupport::runEventsFor(15000);
}

}  // namespace
}  // namespace agendatest
