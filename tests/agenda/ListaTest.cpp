// The appointments list: its search with each filter, the counter's texts, the clicks on the
// grid and the new appointment with the list's name and mandate fixed.
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QTest>
#include <QRadioButton>

#include "agenda/forms/PannelloScelte.h"
#include "platform/grid/FlexGrid.h"
#include "shell/MenuNavigazione.h"
#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// Drives the "Agenda" list form through its real widgets, over rows that each test inserts into
// the sample database. A test opens the form with apri(), sets filters by scegli() or through
// scelte, clicks SSC_Ricerca, and reads the grid and the counter back. apri() must come before any
// use of scelte, which it points at the panel inside the form. The default week and the expected
// dates rest on the fixture's fixed today.
class ListaTest : public AgendaFixture {
 protected:
  QWidget* apri() {
    QWidget* l = forms::show("Agenda");
    // The panel belongs to the form, so this pointer is good only while that form exists.
    scelte = l->findChild<agenda::PannelloScelte*>();
    return l;
  }
  QStringList descrizioni(QWidget* l) {
    auto* g = c<grid::FlexGrid>(l, "flxGridAgenda");
    QStringList out;
    // Row 0 is the heading and column 6 the description. When a filter hides every record the grid
    // keeps one blank row, so the result is then one empty string, not an empty list.
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 6);
    return out;
  }
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted here by
  // hand. It also goes out when the index is already the current one.
  void scegli(QWidget* l, const QString& combo, int indice) {
    auto* cb = c<QComboBox>(l, combo);
    cb->setCurrentIndex(indice);
    emit cb->activated(indice);
  }
  agenda::PannelloScelte* scelte = nullptr;
};

TEST_F(ListaTest, OpensOnThisWeekAndSearchesWithEachFilter) {
  auto ag = agenda();
  // Advisor 1 this week (Mon 13 .. Sun 19 May 2024), in the order the search gives them.
  ag.appuntamento({.data = {2024, 5, 13}, .ora = {9, 0}, .codNome = 7, .descr = "A1"});
  ag.appuntamento({.data = {2024, 5, 13}, .ora = {10, 0}, .codNome = 7, .descr = "A2", .nota = "   "});
  // The only row with incontroAnno 1, so it alone answers "by contract" and is the one missing
  // from "free".
  ag.appuntamento({.data = {2024, 5, 14}, .ora = {9, 0}, .codNome = 8, .codattivita = 2, .tipoAtt = 2,
                   .descr = "B", .codIncarico = 5, .incontroAnno = 1});
  // Same type as "B" but another code: the type filter must give both rows, the code filter this
  // one alone.
  ag.appuntamento({.data = {2024, 5, 15}, .ora = {9, 0}, .codNome = 7, .codattivita = 3, .tipoAtt = 2,
                   .descr = "A3", .nota = "x", .codIncarico = 5});
  ag.appuntamento({.data = {2024, 5, 16}, .ora = {8, 0}, .descr = "Nessuno"});
  ag.appuntamento({.data = {2024, 5, 17}, .ora = {8, 0}, .descr = "Mandato", .codIncarico = 5});
  // Another advisor, and outside the week.
  ag.appuntamento({.data = {2024, 5, 14}, .ora = {9, 0}, .respo = 2, .descr = "Altro consulente"});
  // One day past the Sunday that ends the week, so it shows that the upper date limit holds.
  ag.appuntamento({.data = {2024, 5, 20}, .ora = {9, 0}, .descr = "Lunedì dopo"});
  QWidget* l = apri();
  EXPECT_EQ(text(l, "dtpDataDA"), "13/05/2024");
  EXPECT_EQ(text(l, "dtpDataA"), "19/05/2024");
  EXPECT_TRUE(c<QRadioButton>(l, "opt_Tempi_2")->isChecked());
  EXPECT_TRUE(l->windowTitle().endsWith(" -- AGENDA: Inserimento modifica e cancellazione appuntamenti in Agenda"));
  click(l, "SSC_Ricerca");
  // The order is by date, then time: "A1" at 09:00 comes before "A2" at 10:00 on the same Monday,
  // although "Nessuno" has an earlier hour on a later day.
  EXPECT_EQ(descrizioni(l), (QStringList{"A1", "A2", "B", "A3", "Nessuno", "Mandato"}));
  EXPECT_EQ(text(l, "lblCont"), "Appuntamenti trovati nr. 6");
  auto* g = c<grid::FlexGrid>(l, "flxGridAgenda");
  EXPECT_EQ(g->TextMatrix(1, 5), "Rossi Mario");
  EXPECT_EQ(g->TextMatrix(1, 2), "lun");
  EXPECT_EQ(g->TextMatrix(1, 3), "13/05/24");
  EXPECT_EQ(g->TextMatrix(1, 4), "09:00");
  EXPECT_EQ(g->TextMatrix(2, 7), "");   // a note of blanks
  EXPECT_EQ(g->TextMatrix(4, 7), "*");
  EXPECT_EQ(g->TextMatrix(4, 13), "Famiglia Rossi");
  EXPECT_EQ(g->TextMatrix(4, 17), "Pianificazione");
  EXPECT_EQ(g->TextMatrix(5, 15), "0");

  struct Caso {
    const char* nome;
    std::function<void()> imposta;
    QStringList attese;
  } casi[] = {
      {"type", [&] { scegli(l, "cbTipoAttivita", 2); }, {"B", "A3"}},
      {"code",
       [&] {
         // The type comes first, because index 2 of the code box means code 3 "Pianificazione"
         // among the codes of type 2: index 0 sets no filter and index 1 is code 2.
         scegli(l, "cbTipoAttivita", 2);
         scegli(l, "cbAttivita", 2);
       },
       {"A3"}},
      {"by contract", [&] { scegli(l, "cbIncontriObbl", 1); }, {"B"}},
      {"free", [&] { scegli(l, "cbIncontriObbl", 2); }, {"A1", "A2", "A3", "Nessuno", "Mandato"}},
      {"names without mandates", [&] { scegli(l, "cbFiltro", 1); }, {"A1", "A2"}},
      {"mandates without names", [&] { scegli(l, "cbFiltro", 2); }, {"Mandato"}},
      {"names with mandates", [&] { scegli(l, "cbFiltro", 3); }, {"B", "A3"}},
      {"names and/or mandates", [&] { scegli(l, "cbFiltro", 4); }, {"A1", "A2", "B", "A3", "Mandato"}},
      // Names 7, 7, 8, 7, then 0 twice: the mandate-only record follows one without a name.
      {"single names over A, A, B, A", [&] { scegli(l, "cbFiltro", 5); }, {"A1", "B", "A3"}},
      {"name", [&] { scelte->impostaNome("7", "Rossi Mario"); }, {"A1", "A2", "A3"}},
      {"mandate", [&] { scelte->impostaIncarico("5", "Famiglia Rossi"); }, {"B", "A3", "Mandato"}},
      {"advisor", [&] { scegli(l, "cbConsulenti", 1); }, {"Altro consulente"}},
  };
  // The form stays open through all the cases, so every filter is cleared first; one left over
  // would combine with the next case's own.
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // This must clear the code filter too, since cbAttivita is not reset by itself. With code 3
    // still set after the "code" case, "by contract" would lose "B", which has code 2.
    scegli(l, "cbTipoAttivita", 0);
    scegli(l, "cbIncontriObbl", 0);
    scegli(l, "cbFiltro", 0);
    // Index 0 is advisor 1, not "all advisors": "Altro consulente" appears only in the case that
    // picks index 1.
    scegli(l, "cbConsulenti", 0);
    scelte->impostaNome("", "");
    scelte->impostaIncarico("", "");
    k.imposta();
    click(l, "SSC_Ricerca");
    EXPECT_EQ(descrizioni(l), k.attese);
  }
}

TEST_F(ListaTest, CounterTextsAndTheDateChecks) {
  QWidget* l = apri();
  click(l, "SSC_Ricerca");
  EXPECT_EQ(text(l, "lblCont"), "Nessun appuntamento memorizzato dal 13/05/2024 al 19/05/2024");
  // The kind is changed before the dates are typed: in a week, 16/05 would snap to 13/05 - 19/05
  // and the single-day text could not be reached.
  click(l, "opt_Tempi_1");
  forms::setControlText(l, "dtpDataDA", "16/05/2024");
  forms::setControlText(l, "dtpDataA", "16/05/2024");
  click(l, "SSC_Ricerca");
  EXPECT_EQ(text(l, "lblCont"), "Nessun appuntamento memorizzato in data 16/05/2024");
  // In "Giorni" the start may pass the end; the search then warns and reads nothing.
  click(l, "UpDown1_Up");
  // In this kind the arrow moves the start alone: 16/05 becomes 17/05 while the end stays at
  // 16/05.
  EXPECT_EQ(text(l, "dtpDataDA"), "17/05/2024");
  // Queued before the click, because the message comes up while the click is still being handled.
  prompter->expectMsgBox("Intervallo di date non corretto!");
  click(l, "SSC_Ricerca");
  // The refused search also blanks the counter, so the text of the search before it does not stay
  // on screen.
  EXPECT_EQ(text(l, "lblCont"), "");
  // A month forward from January gives February.
  forms::setControlText(l, "dtpDataDA", "10/01/2024");
  click(l, "opt_Tempi_4");
  // Choosing the month widens 10/01 to the whole of January. The step then starts from 01/01, and
  // the end is worked out anew as 29/02, 2024 being a leap year.
  EXPECT_EQ(text(l, "dtpDataA"), "31/01/2024");
  click(l, "UpDown1_Up");
  EXPECT_EQ(text(l, "dtpDataDA"), "01/02/2024");
  EXPECT_EQ(text(l, "dtpDataA"), "29/02/2024");
  // isVisibleTo asks whether the control would show along with its form, so a hidden control is
  // told apart from a form that is not on screen.
  EXPECT_FALSE(c(l, "UpDown2")->isVisibleTo(l));
}

TEST_F(ListaTest, ClicksOnTheGrid) {
  // Both rows fall on today, so the time decides their place: 09:00 is grid row 1 and 10:00 is row
  // 2.
  const qint64 k1 = agenda().appuntamento({.data = kOggi, .ora = {9, 0}, .respo = 1, .codNome = 7,
                                           .codattivita = 2, .tipoAtt = 2, .descr = "Con nome", .nota = "Vecchia"});
  agenda().appuntamento({.data = kOggi, .ora = {10, 0}, .descr = "Senza", .codIncarico = 5, .incontroAnno = 1});
  QWidget* l = apri();
  click(l, "SSC_Ricerca");
  auto* g = c<grid::FlexGrid>(l, "flxGridAgenda");
  // The heading does nothing.
  QHeaderView* testata = g->horizontalHeader();
  // A header view takes its mouse events on the viewport. The point is 5 pixels inside the left
  // edge of column 5, at half the height.
  QTest::mouseClick(testata->viewport(), Qt::LeftButton, {},
                    QPoint(testata->sectionViewportPosition(5) + 5, testata->height() / 2));
  EXPECT_FALSE(aperta("AgendaAttivitaPOPUP"));
  // Another column: the pop-up with the row's own advisor, even after the list's advisor changed.
  scelte->selezionaConsulente(2);
  testsupport::clickCell(g, 1, 6);
  QWidget* p = forms::loaded("AgendaAttivitaPOPUP");
  ASSERT_TRUE(p);
  EXPECT_EQ(text(p, "txtCodAppuAtt"), QString::number(k1));
  EXPECT_EQ(text(p, "txtFlagAttApp"), "Agenda");
  EXPECT_EQ(text(p, "cmdModificaAttivitaAgenda"), "Modifica appuntamento");
  EXPECT_EQ(text(p, "fraDescrizione"), "Per l'appuntamento in data 16/05/24 alle ore 09:00");
  EXPECT_EQ(text(p, "lbDescr"), "Con nome");
  EXPECT_EQ(text(p, "txtCodAttivita"), "2");
  EXPECT_EQ(text(p, "txtCodTipoAtt"), "2");
  // A row without a mandate carries key 0, and the button that leads to the mandate is disabled
  // with it.
  EXPECT_EQ(text(p, "txtCodInca"), "0");
  EXPECT_FALSE(c(p, "cmdAnagraficaIncarico")->isEnabled());
  EXPECT_EQ(text(p, "txtCodNom"), "7");
  EXPECT_TRUE(c(p, "cmdAnagraficaNome")->isEnabled());
  EXPECT_EQ(text(p, "txtScheda"), "nominativo");
  EXPECT_EQ(text(p, "cmdSchedaAgendaAttivita"), "Vedi Scheda Attività per per il nominativo");
  EXPECT_EQ(text(p, "txtCodConsu"), "1");
  // Read through the same pointer p: a click on another row refills the open pop-up. This row has
  // a mandate and no name, so the sheet switches from "nominativo" to "incarico".
  testsupport::clickCell(g, 2, 3);
  EXPECT_EQ(text(p, "txtScheda"), "incarico");
  EXPECT_EQ(text(p, "txtIncontro"), "1");
  EXPECT_EQ(text(p, "cmdSchedaAgendaAttivita"), "Vedi Scheda Attività per l'Incarico");
  forms::unload("AgendaAttivitaPOPUP");
  // Back to the rows' advisor, since the search that follows the note uses the list's advisor and
  // would not find row 1 under advisor 2.
  scelte->selezionaConsulente(1);
  // "N": the note form with the row's note; the list searches again once it is closed.
  testsupport::whenShown("AgendaNote", [](QWidget* n) {
    // Runs from inside the click on column 7 below, so it has to be registered before that click.
    EXPECT_EQ(forms::controlText(n, "txtNote"), "Vecchia");
    EXPECT_EQ(forms::controlText(n, "fraNote"), "Appunt. del: 16/05/24 09:00 \"Con nome\"");
    forms::setControlText(n, "txtNote", "Nuova");
    testsupport::control<QAbstractButton>(n, "SSC_MemorizzaNota")->click();
  });
  testsupport::clickCell(g, 1, 7);
  EXPECT_EQ(cn().scalar("SELECT nota FROM Agenda WHERE key = ?", {k1}).toString(), "Nuova");
  EXPECT_EQ(g->TextMatrix(1, 7), "*");
  // A filter that hides every record leaves one empty row, whose click does nothing.
  scegli(l, "cbFiltro", 2);
  // The two filters exclude each other: filter 2 wants records without a name, the box wants name
  // 7.
  scelte->impostaNome("7", "Rossi Mario");
  click(l, "SSC_Ricerca");
  EXPECT_EQ(g->Rows(), 2);
  // Blank, not "Nessun appuntamento...": the period does hold a record for name 7, and only the
  // row filter hides it.
  EXPECT_EQ(text(l, "lblCont"), "");
  testsupport::clickCell(g, 1, 6);
  EXPECT_FALSE(aperta("AgendaAttivitaPOPUP"));
}

TEST_F(ListaTest, NewAppointmentWithTheListsNameAndMandateFixed) {
  QWidget* l = apri();
  scelte->impostaNome("7", "Rossi Mario");
  scelte->impostaIncarico("5", "Famiglia Rossi");
  click(l, "SSC_InseriAppu");
  QWidget* d = forms::loaded("AgendaInsAppu");
  ASSERT_TRUE(d);
  EXPECT_EQ(shell::state().formChiamante, "Agenda");
  EXPECT_EQ(text(d, "lblCodNome"), "7");
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_EQ(text(d, "txtKeyInca"), "5");
  EXPECT_EQ(text(d, "lbCodInca"), "Famiglia Rossi");
  // With name and mandate given by the list, the buttons that would change or clear them are off.
  for (const char* b : {"cmdCercaNome", "cmdPulisciNome", "cmdListaInca", "cmdPulisci2", "SSC_InsAtt", "SSC_Cancella"})
    EXPECT_FALSE(c(d, b)->isEnabled()) << b;
  EXPECT_TRUE(c<QRadioButton>(d, "optIncontro_1")->isChecked());
  EXPECT_TRUE(d->windowTitle().endsWith("         Inserimento appuntamenti in Agenda"));
  forms::setControlText(d, "txtDescrizione", "Revisione");
  // optIncontro_1 is left as it was on opening, and storing then asks for confirmation; Yes lets
  // it go on.
  prompter->expectMsgBox(Contains("definita come \"LIBERA\""), ui::vbYes);
  click(d, "SSC_Memorizza");
  // Stored, and the list searched again (its mandate box emptied by the closing refresh).
  EXPECT_EQ(cn().scalar("SELECT codIncarico FROM Agenda").toInt(), 5);
  EXPECT_EQ(text(l, "txtKeyInca"), "");
  EXPECT_EQ(text(l, "lblCont"), "Appuntamenti trovati nr. 1");
}

TEST_F(ListaTest, HelpIsOfferedAndTheMenuLeadsOn) {
  QWidget* l = apri();
  QAction* help = l->findChild<QAction*>("help");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isEnabled());
  // "Agenda appuntamenti" names the list itself: nothing happens.
  auto* menu = l->findChild<shell::MenuNavigazione*>();
  ASSERT_TRUE(menu);
  menu->esegui("mnuAgenda");
  EXPECT_TRUE(aperta("Agenda"));
  menu->esegui("menu");
  // aperta() first runs the pending deletions, so a list that has closed but is not yet destroyed
  // does not count as open.
  EXPECT_FALSE(aperta("Agenda"));
  EXPECT_TRUE(aperta("Menugen"));
}

}  // namespace
}  // namespace agendatest
