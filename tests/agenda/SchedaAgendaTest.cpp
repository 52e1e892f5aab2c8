// The agenda sheets of a name and of a mandate: their mandates, lists and counters, row clicks,
// inserts, the drag of an appointment onto the activities (right button) and the middle press,
// and "Rientra".
#include <QPlainTextEdit>
#include <QTest>

#include "agenda/forms/SchedaAgenda.h"
#include "tests/agenda/AttivitaFixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// Each test starts from the same records of name 7 and mandate 5. The two sheets sort and filter
// them differently, so changing one record in SetUp shifts the row numbers and counters expected
// throughout this class.
class SchedaAgendaTest : public AttivitaFixture {
 protected:
  void SetUp() override {
    AttivitaFixture::SetUp();
    // trascina() hands back a reference to a function object shared by the sheets, so the
    // replacement would outlast this test. It is saved before being overwritten, and TearDown puts
    // it back.
    salvato_ = agenda::SchedaAgenda::trascina();
    // The drag loop stood in: the drag ends on the activities at once.
    agenda::SchedaAgenda::trascina() = [](agenda::SchedaAgenda* s, const QString& key) {
      // The drop handler is called by name with the appointment's key, within the click itself, so
      // a test can look for the dialog right after rightClickCell.
      forms::call(s, "flxGridAtt_DragDrop", {key});
    };
    // Only mandate 5 gets notes here. This is what puts "*" in column 5 of its row in Grid1 and
    // leaves the row of the other mandate blank.
    cn().exec("UPDATE Incarichi SET noteOggetto = 'Obiettivi 2024' WHERE key = 5");
    // Rossi (7): two appointments and an activity without a mandate, one of each with mandate 5.
    agenda().appuntamento({.data = {2024, 5, 20}, .ora = {15, 0}, .respo = 2, .codNome = 7, .codattivita = 3,
                           .tipoAtt = 2, .descr = "Pomeriggio"});
    agenda().appuntamento({.data = {2024, 5, 20}, .ora = {10, 0}, .respo = 2, .codNome = 7, .codattivita = 3,
                           .tipoAtt = 2, .descr = "Mattina", .nota = "Portare i conti", .incontroAnno = 1});
    agenda().appuntamento({.data = {2024, 5, 21}, .ora = {9, 0}, .codNome = 7, .descr = "Con incarico",
                           .codIncarico = 5});
    // With codNome 0 this record belongs to the mandate alone: the sheet of mandate 5 lists it,
    // the sheet of name 7 does not, even with that mandate selected.
    agenda().appuntamento({.data = {2024, 5, 22}, .ora = {9, 0}, .codNome = 0, .descr = "Senza nome",
                           .codIncarico = 5});
    agenda().attivita({.data = {2024, 5, 10}, .respo = 1, .codNome = 7, .sf = "F", .anticipazioni = 1234.5,
                       .descr = "Svolta libera"});
    agenda().attivita({.data = {2024, 5, 11}, .respo = 1, .codNome = 7, .descr = "Svolta su incarico",
                       .codIncarico = 5});
  }
  void TearDown() override {
    agenda::SchedaAgenda::trascina() = salvato_;
    AttivitaFixture::TearDown();
  }
  // Reads one column from row 1 down, as row 0 holds the headings. An empty list still has a blank
  // row, so it gives one entry and not an empty QStringList; the tests check the counter label or
  // Rows() for that case.
  static QStringList colonna(QWidget* s, const QString& g, int col) {
    QStringList out;
    auto* gr = griglia(s, g);
    for (int r = 1; r < gr->Rows(); ++r) out << gr->TextMatrix(r, col);
    return out;
  }
  // The drag function found by SetUp, kept for TearDown.
  std::function<void(agenda::SchedaAgenda*, const QString&)> salvato_;
};

// Follows the selection through its states on one sheet: none, by click, cleared, automatic with a
// single mandate, and none again for a name without mandates. The steps build on each other, so
// their order matters.
TEST_F(SchedaAgendaTest, NameWithTwoMandatesThenOneThenNone) {
  QWidget* s = schedaNome(7);
  // Two mandates: nothing selected; the records without a mandate, by date and time.
  EXPECT_EQ(colonna(s, "Grid1", 3), (QStringList{"Famiglia Rossi", "Famiglia Rossi Bis"}));
  EXPECT_EQ(colonna(s, "Grid1", 5), (QStringList{"*", ""}));
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Nessun Incarico selezionato");
  EXPECT_EQ(colonna(s, "flxGridAgenda", 0), (QStringList{"1", "2"}));
  EXPECT_EQ(colonna(s, "flxGridAgenda", 3), (QStringList{"20/05/2024", "20/05/2024"}));
  EXPECT_EQ(colonna(s, "flxGridAgenda", 5), (QStringList{"Mattina", "Pomeriggio"}));
  EXPECT_EQ(colonna(s, "flxGridAgenda", 6), (QStringList{"*", ""}));
  EXPECT_EQ(colonna(s, "flxGridAtt", 3), QStringList{"10/05/2024"});
  EXPECT_EQ(colonna(s, "flxGridAgenda", 8), (QStringList{"Pianificazione", "Pianificazione"}));
  EXPECT_EQ(colonna(s, "flxGridAgenda", 12), (QStringList{"Bianchi", "Bianchi"}));
  // The stored 1234.5 is shown with a point for thousands, a comma for decimals and two digits.
  EXPECT_EQ(colonna(s, "flxGridAtt", 11), QStringList{"1.234,50"});
  EXPECT_EQ(text(s, "lblContAgenda"), "Appuntamenti trovati nr. 2");
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 1 ");
  // The notes frame shows and hides without changing the selection.
  testsupport::clickCell(griglia(s, "Grid1"), 1, 5);
  EXPECT_TRUE(c<QWidget>(s, "fraNote")->isVisible());
  EXPECT_EQ(text(s, "fraNote"), "Note inc. \"Famiglia Rossi\"");
  EXPECT_EQ(text(s, "txtDescrizioneOggetto"), "Obiettivi 2024");
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Nessun Incarico selezionato");
  testsupport::clickCell(griglia(s, "Grid1"), 2, 5);
  EXPECT_FALSE(c<QWidget>(s, "fraNote")->isVisible());
  // A click selects a mandate: the counters carry its text.
  testsupport::clickCell(griglia(s, "Grid1"), 1, 3);
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Incarico Selezionato: \"2024-0001  Famiglia Rossi\"");
  EXPECT_EQ(colonna(s, "flxGridAgenda", 5), QStringList{"Con incarico"});
  EXPECT_EQ(text(s, "lblContAgenda"), "Appuntamenti trovati nr. 1");
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 1  per l'Incarico: \"2024-0001  Famiglia Rossi\"");
  testsupport::clickCell(griglia(s, "Grid1"), 2, 3);
  EXPECT_EQ(text(s, "lblContAttivita"), "Nessuna attività trovata  per l'Incarico: \"2024-0002  Famiglia Rossi Bis\"");
  EXPECT_EQ(text(s, "lblContAgenda"), "Nessun appuntamento trovato!");
  // No appointment found still leaves two rows, the headings and one blank row. The clicks on
  // "riga bianca" in the later tests rely on that row.
  EXPECT_EQ(griglia(s, "flxGridAgenda")->Rows(), 2);
  click(s, "SSC_Pulisci");
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Nessun Incarico selezionato");
  EXPECT_EQ(text(s, "lbcodIncarico"), "");
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 1 ");
  // One mandate: selected at once.
  cn().exec("DELETE FROM IncarichiNomi WHERE keyIncarico = 6");
  s = schedaNome(7);
  EXPECT_EQ(text(s, "lbcodIncarico"), "5");
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Incarico Selezionato: \"2024-0001  Famiglia Rossi\"");
  // Another name on the open sheet: nothing of Rossi remains.
  s = schedaNome(8);
  EXPECT_EQ(colonna(s, "Grid1", 3), QStringList{"NESSUN INCARICO ASSOCIATO"});
  EXPECT_EQ(text(s, "lbcodIncarico"), "");
  EXPECT_EQ(text(s, "lblContAgenda"), "Nessun appuntamento trovato!");
  EXPECT_EQ(text(s, "lblContAttivita"), "Nessuna attività trovata ");
  testsupport::clickCell(griglia(s, "Grid1"), 1, 3);  // the empty row does nothing
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Nessun Incarico selezionato");
}

// Runs the insert buttons of both sheets through one table. The name sheet passes its name and
// locks it; the mandate sheet leaves the name empty and open to choice. Both pass mandate 5 and
// lock it.
TEST_F(SchedaAgendaTest, InsertsOfBothSheets) {
  struct {
    bool diNome;
    const char* bottone;
    const char* dialogo;
    const char* titolo;
    QString nome;
    bool cancella, cercaNome;
  } casi[] = {
      {true, "SSC_InsAge", "AgendaInsAppu", " -- INS. APPUNTAMENTO AGENDA", "7", false, false},
      {true, "SSC_InsAttiv", "AttivitaIns", " -- INS. ATTIVITA'", "7", false, false},
      {false, "SSC_InsAge", "AgendaInsAppu", " -- INS. APPUNTAMENTO IN AGENDA", "", true, true},
      {false, "SSC_InsAttiv", "AttivitaIns", " -- INS. NELLE ATTIVITA'", "", true, true},
  };
  for (const auto& k : casi) {
    SCOPED_TRACE(std::string(k.bottone) + (k.diNome ? " name" : " mandate"));
    QWidget* s = k.diNome ? schedaNome(7) : schedaIncarico(5);
    // The name sheet opens with two mandates and none selected, so one has to be clicked. The
    // mandate sheet already stands on 5, and the checks below can expect "5" in each case.
    if (k.diNome) testsupport::clickCell(griglia(s, "Grid1"), 1, 3);
    // If a sheet took the shared pick instead of its own name, lblCodNome would read "8" rather
    // than "7" or empty.
    shell::state().codNomeScelto = "8";  // a pick made elsewhere meanwhile
    click(s, k.bottone);
    QWidget* d = forms::loaded(k.dialogo);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->windowTitle().endsWith(k.titolo)) << d->windowTitle().toStdString();
    EXPECT_EQ(text(d, "lblCodNome"), k.nome);
    EXPECT_EQ(attivo(d, "SSC_Cancella"), k.cancella);
    EXPECT_EQ(attivo(d, "cmdCercaNome"), k.cercaNome);
    EXPECT_EQ(text(d, "txtKeyInca"), "5");
    EXPECT_FALSE(attivo(d, "cmdListaInca"));
    EXPECT_TRUE(scelto(d, "optIncontro_1"));
    if (QString(k.dialogo) == "AgendaInsAppu") EXPECT_FALSE(attivo(d, "SSC_InsAtt"));
    EXPECT_EQ(shell::state().formChiamante, k.diNome ? "AgendaAttivita" : "IncarichiAgendaAttivita");
    // The dialogs share names between cases, so without unloading, forms::loaded could find the
    // one left by the previous case and pass wrongly.
    forms::unloadAll();
    pulisci();
  }
}

// In the same grid the column decides what a click opens: column 5 of the agenda opens the
// appointment for changing, column 6 opens its note.
TEST_F(SchedaAgendaTest, RowClicksOfTheNameSheet) {
  QWidget* s = schedaNome(7);
  testsupport::clickCell(griglia(s, "flxGridAgenda"), 1, 5);  // "Mattina", to change
  QWidget* d = forms::loaded("AgendaInsAppu");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->windowTitle().endsWith(" - MOD./CANC. APPUNTAMENTO AGENDA"));
  EXPECT_TRUE(attivo(d, "SSC_InsAtt"));
  EXPECT_FALSE(attivo(d, "cmdCercaNome"));
  EXPECT_EQ(text(d, "txtDescrizione"), "Mattina");
  EXPECT_EQ(text(d, "cbConsulenti"), "Bianchi");
  // "Mattina" was stored with incontroAnno 1, which selects the first option; a new insert starts
  // on the second, as the test of the inserts shows.
  EXPECT_TRUE(scelto(d, "optIncontro_0"));
  // The count is 2 and not 3 because the appointment under mandate 5 stays out while no mandate is
  // selected.
  EXPECT_EQ(text(s, "lblContAgenda"), "Appuntamenti trovati nr. 2");  // searched again, no mandate
  forms::unload("AgendaInsAppu");
  testsupport::clickCell(griglia(s, "flxGridAtt"), 1, 6);
  d = forms::loaded("AttivitaIns");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->windowTitle().endsWith(" -- MOD./CANC. ATTIVITA'"));
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_TRUE(scelto(d, "optNo"));
  EXPECT_EQ(text(d, "txtAnticipazioni"), "1.234,50");
  forms::unload("AttivitaIns");
  // The note of an appointment.
  testsupport::clickCell(griglia(s, "flxGridAgenda"), 1, 6);
  QWidget* n = forms::loaded("AgendaNote");
  ASSERT_TRUE(n);
  EXPECT_EQ(text(n, "txtNote"), "Portare i conti");
  EXPECT_EQ(text(n, "lbcodinca"), "0");
  EXPECT_EQ(shell::state().formChiamante, "Agenda");
}

// One sheet goes through a stored drop, a drop of a deleted appointment and a press on the emptied
// list. Each part uses up one of the two appointments without a mandate, so the parts cannot be
// reordered.
TEST_F(SchedaAgendaTest, DragOfAnAppointmentAndTheMiddleButton) {
  QWidget* s = schedaNome(7);
  testsupport::rightClickCell(griglia(s, "flxGridAgenda"), 1, 5);  // "Mattina" at 10:00
  QWidget* d = forms::loaded("AttivitaIns");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->windowTitle().endsWith("INS. ATTIVITA'"));
  EXPECT_EQ(text(d, "dtpData"), "20/05/2024");
  EXPECT_EQ(c<QTimeEdit>(d, "dtpOraDA")->time(), QTime(10, 0));
  // The fixture gives the appointment only its start, so the dialog sets the end five minutes
  // later: 10:00 gives 10:05, and lbDurata shows 5.
  EXPECT_EQ(c<QTimeEdit>(d, "dtpOraA")->time(), QTime(10, 5));
  EXPECT_EQ(text(d, "lbDurata"), "5");
  EXPECT_EQ(text(d, "cbConsulenti"), "Bianchi");
  EXPECT_EQ(text(d, "cbTipoAttivita"), "Riunioni");
  EXPECT_EQ(text(d, "cbAttivita"), "Pianificazione");
  EXPECT_EQ(text(d, "txtNote"), "Portare i conti");
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_TRUE(scelto(d, "optIncontro_0"));
  EXPECT_FALSE(attivo(d, "cmdCercaNome"));
  EXPECT_FALSE(attivo(d, "SSC_Cancella"));
  // Stored: the appointment leaves the agenda, and the sheet's lists follow.
  prompter->expectMsgBox(Contains("senza Incarico"), ui::vbYes);
  click(d, "SSC_Memorizza");
  EXPECT_EQ(colonna(s, "flxGridAgenda", 5), QStringList{"Pomeriggio"});
  EXPECT_EQ(colonna(s, "flxGridAtt", 6), (QStringList{"Svolta libera", "Mattina"}));
  // A gone appointment drops nothing.
  pulisci();
  // Column 1 of the grid holds the record's key. The row is deleted behind the sheet's back, so
  // the grid still shows "Pomeriggio" when it is dragged and the drop has to find out that the
  // record is gone.
  const QString key = griglia(s, "flxGridAgenda")->TextMatrix(1, 1);
  cn().exec("DELETE FROM Agenda WHERE key = ?", {key});
  testsupport::rightClickCell(griglia(s, "flxGridAgenda"), 1, 5);
  EXPECT_FALSE(forms::loaded("AttivitaIns"));
  // Relisted: a middle press on the blank row of the empty list is told.
  click(s, "SSC_Pulisci");
  auto* g = griglia(s, "flxGridAgenda");
  prompter->expectMsgBox("riga bianca");
  // The model counts rows without the headings: model row 0 is grid row 1. The press goes to the
  // viewport at the centre of that cell, since mouse positions are relative to it.
  QTest::mouseClick(g->viewport(), Qt::MiddleButton, {}, g->visualRect(g->model()->index(0, 4)).center());
  EXPECT_EQ(prompter->pending(), 0);
  EXPECT_FALSE(forms::loaded("AgendaInsAppu"));
}

TEST_F(SchedaAgendaTest, BlankRowAndMiddlePressOnAFilledRow) {
  QWidget* s = schedaNome(8);  // no records
  prompter->expectMsgBox("riga bianca");
  testsupport::rightClickCell(griglia(s, "flxGridAgenda"), 1, 5);
  EXPECT_EQ(prompter->pending(), 0);
  s = schedaNome(7);
  auto* g = griglia(s, "flxGridAgenda");
  // Model row 1 is grid row 2, the 15:00 appointment, which is why the key is compared with
  // TextMatrix(2, 1) below.
  QTest::mouseClick(g->viewport(), Qt::MiddleButton, {}, g->visualRect(g->model()->index(1, 4)).center());
  QWidget* d = forms::loaded("AgendaInsAppu");
  ASSERT_TRUE(d);
  EXPECT_EQ(text(d, "txtDescrizione"), "Pomeriggio");
  EXPECT_EQ(text(s, "lblCodKey"), g->TextMatrix(2, 1));
}

// The mandate sheet filters by mandate alone, so records of name 7, of name 8 and without a name
// stand in the same lists.
TEST_F(SchedaAgendaTest, MandateSheetListsEveryNameAndItsDrop) {
  QWidget* s = schedaIncarico(5);
  EXPECT_TRUE(s->windowTitle().endsWith(" -- ATTIVITA'/AGENDA INCARICO"));
  EXPECT_EQ(colonna(s, "flxGridAgenda", 5), (QStringList{"Con incarico", "Senza nome"}));
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 1");
  EXPECT_EQ(griglia(s, "flxGridAtt")->TextMatrix(0, 6), "Descr");
  EXPECT_EQ(griglia(s, "flxGridAtt")->TextMatrix(0, 17), "incontroAnno");
  // Relisted at every activation.
  agenda().attivita({.data = {2024, 5, 12}, .codNome = 8, .descr = "Di Verdi", .codIncarico = 5});
  attiva(s);
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 2");
  // The drop: shown first, so the meeting kind stays "No" with both options disabled.
  testsupport::rightClickCell(griglia(s, "flxGridAgenda"), 2, 5);  // "Senza nome"
  QWidget* d = forms::loaded("AttivitaIns");
  ASSERT_TRUE(d);
  attiva(d);
  EXPECT_TRUE(d->windowTitle().endsWith(" -- INS. ATTIVITA'"));
  EXPECT_EQ(text(d, "txtKeyInca"), "5");
  // A drop shows the mandate as a sentence with quotes, while an existing activity opened below
  // shows only code and title in the same label.
  EXPECT_EQ(text(d, "lbCodInca"), "Incarico: \"2024-0001 Famiglia Rossi\"");
  EXPECT_EQ(text(d, "lbDurata"), "5");
  EXPECT_TRUE(scelto(d, "optIncontro_1"));
  EXPECT_FALSE(attivo(d, "optIncontro_0"));
  EXPECT_FALSE(attivo(d, "optIncontro_1"));
  EXPECT_FALSE(attivo(d, "cmdListaInca"));
  // An activity row: the name emptied before the dialog loads the activity's own.
  forms::unload("AttivitaIns");
  testsupport::clickCell(griglia(s, "flxGridAtt"), 1, 6);
  d = forms::loaded("AttivitaIns");
  ASSERT_TRUE(d);
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");  // 11/05, before Verdi's of 12/05
  EXPECT_TRUE(attivo(d, "cmdCercaNome"));
  EXPECT_EQ(text(d, "lbCodInca"), "2024-0001 Famiglia Rossi");
  // "Rientra" of the mandate's sheet leaves the dialog open; the name's closes it.
  click(s, "SSCommand1");
  EXPECT_TRUE(aperta("AttivitaIns"));
  QWidget* n = schedaNome(7);
  click(n, "SSCommand1");
  EXPECT_FALSE(aperta("AttivitaIns"));
  EXPECT_FALSE(aperta("AgendaAttivita"));
}

}  // namespace
}  // namespace agendatest
