// The activities' windows left on screen for a look (run by hand, under Xvfb, with
// --gtest_also_run_disabled_tests; BRIXO_SCHERMATA picks the window): the list with its totals,
// the sheet of a name opened from the client card, the activity dialog after a drop.
#include "agenda/forms/SchedaAgenda.h"
#include "clients/Register.h"
#include "tests/agenda/AttivitaFixture.h"

namespace agendatest {
namespace {

class VetrinaAttivita : public AttivitaFixture {};

TEST_F(VetrinaAttivita, DISABLED_Attivita) {
  auto ag = agenda();
  ag.attivita({.data = {2024, 5, 13}, .da = {9, 0}, .a = {10, 30}, .codNome = 7, .durata = "90", .descr = "Revisione portafoglio",
               .nota = "Portare estratti", .codIncarico = 5, .incontroAnno = 1});
  ag.attivita({.data = {2024, 5, 14}, .da = {15, 0}, .a = {15, 45}, .codNome = 8, .codattivita = 2, .tipoAtt = 2,
               .durata = "45", .sf = "F", .anticipazioni = 35.5, .spese = 12.2, .descr = "Pianificazione successione"});
  ag.attivita({.data = {2024, 5, 16}, .da = {11, 0}, .a = {12, 5}, .durata = "65", .descr = "Riunione di studio"});
  ag.appuntamento({.data = {2024, 5, 20}, .ora = {10, 0}, .codNome = 7, .codattivita = 3, .tipoAtt = 2,
                   .descr = "Firma del mandato", .nota = "Portare i documenti"});
  ag.appuntamento({.data = {2024, 5, 21}, .ora = {9, 30}, .codNome = 7, .descr = "Telefonata di verifica"});
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA", "Attivita");
  if (quale == "Attivita") {
    QWidget* l = forms::show("Attivita");
    click(l, "SSC_Ricerca");
  } else {
    clients::registerForms();
    agenda::registerForms();
    cn().exec("DELETE FROM IncarichiNomi WHERE keyIncarico = 6");
    QWidget* card = forms::show("Nomins");
    forms::setControlText(card, "listanom", "7");
    forms::call(card, "percod_Click");
    click(card, "SSC_AgendaAttivita");
    if (quale == "AttivitaIns") {
      QWidget* s = forms::loaded("AgendaAttivita");
      click(s, "SSC_Pulisci");
      const QString key = testsupport::control<grid::FlexGrid>(s, "flxGridAgenda")->TextMatrix(1, 1);
      forms::call(s, "flxGridAtt_DragDrop", {key});
    }
  }
  testsupport::runEventsFor(15000);
}

}  // namespace
}  // namespace agendatest
