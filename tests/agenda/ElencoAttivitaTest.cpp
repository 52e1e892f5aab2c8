// The activities list (its search, filters, durations, fees and totals, note and pop-up) and
// the row pop-up's actions.
#include <QComboBox>
#include <QTest>

#include "agenda/forms/PannelloScelte.h"
#include "agenda/forms/RigaPopup.h"
#include "tests/agenda/AttivitaFixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// Seeds a small list whose rows each carry one special case, and adds helpers to open the list and
// read a column. The search takes the advisor and period set in the window, so advisor 2's row
// must stay out until that advisor is chosen.
class ElencoAttivitaTest : public AttivitaFixture {
 protected:
  void SetUp() override {
    AttivitaFixture::SetUp();
    // Advisor 1 (80 at the office, 100 outside): four activities; advisor 2 one.
    agenda().attivita({.data = {2024, 5, 16}, .da = {9, 0}, .a = {10, 30}, .respo = 1, .codNome = 7,
                       .durata = "90", .sf = "S", .anticipazioni = 10, .spese = 5, .descr = "Ufficio", .nota = "Vista"});
    agenda().attivita({.data = {2024, 5, 15}, .da = {9, 0}, .a = {9, 45}, .respo = 1, .codNome = 7, .durata = "45",
                       .sf = "F", .descr = "Fuori"});
    // The lowercase "s" is not the office and is billed at the outside rate. A note of blanks
    // counts as no note.
    agenda().attivita({.data = {2024, 5, 14}, .da = {9, 0}, .a = {10, 5}, .respo = 1, .codNome = 8, .durata = "65",
                       .sf = "s", .descr = "Minuscola", .nota = "   "});
    // The one row without a name, with a mandate and with the yearly meeting set; several filters
    // single it out by that.
    agenda().attivita({.data = {2024, 5, 13}, .da = {8, 0}, .a = {18, 10}, .respo = 1, .durata = "610", .sf = "F",
                       .descr = "Lunga", .codIncarico = 5, .incontroAnno = 1});
    agenda().attivita({.data = {2024, 5, 16}, .respo = 2, .codNome = 7, .descr = "Altro consulente"});
  }
  QWidget* apri() {
    QWidget* l = forms::show("Attivita");
    return l;
  }
  // Row 0 is the header and is skipped. An empty list still has one blank row, so the result is
  // then one empty string and not an empty list.
  static QStringList colonna(QWidget* l, int col) {
    QStringList out;
    auto* g = griglia(l, "flxGridAtt");
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
};

// Before the first search the list shows the month up to today and one blank row. The fee total
// and the grand total are then empty, whereas a search that finds nothing writes "0,00" into them.
TEST_F(ElencoAttivitaTest, OpeningSearchDurationsFeesAndTotals) {
  QWidget* l = apri();
  EXPECT_EQ(text(l, "dtpDataA"), "16/05/2024");
  EXPECT_EQ(text(l, "dtpDataDA"), "16/04/2024");
  EXPECT_EQ(text(l, "gioda"), text::formatDateVb({2024, 4, 16}, "ddd"));
  EXPECT_EQ(griglia(l, "flxGridAtt")->Rows(), 2);
  EXPECT_EQ(text(l, "txtTotMin"), "0m");
  EXPECT_EQ(text(l, "txtAnticipazioniTot"), "0,00");
  EXPECT_EQ(text(l, "txtSpeseTot"), "0,00");
  EXPECT_EQ(text(l, "txtValorizzazioneTot"), "");
  EXPECT_EQ(text(l, "txtTotale"), "");
  click(l, "SSC_Ricerca");
  // By name, then date and start; advisor 2's activity never shows.
  EXPECT_EQ(colonna(l, 8), (QStringList{"Lunga", "Fuori", "Ufficio", "Minuscola"}));
  EXPECT_EQ(colonna(l, 6), (QStringList{"10:10", "45", "1:30", "1:05"}));
  EXPECT_EQ(colonna(l, 7), (QStringList{"", "Rossi Mario", "Rossi Mario", "Verdi Anna"}));
  EXPECT_EQ(colonna(l, 9), (QStringList{"", "", "*", ""}));
  EXPECT_EQ(colonna(l, 12), (QStringList{"Famiglia Rossi", "", "", ""}));
  // 610 F x 100, 45 F x 100, 90 S x 80, 65 "s" at the outside rate.
  EXPECT_EQ(colonna(l, 22), (QStringList{"1.016,67", "75,00", "120,00", "108,33"}));
  EXPECT_EQ(colonna(l, 21), (QStringList{"Titolare", "Titolare", "Titolare", "Titolare"}));
  EXPECT_EQ(colonna(l, 3), (QStringList{"13/05/24", "15/05/24", "16/05/24", "14/05/24"}));
  EXPECT_EQ(text(l, "lblContAttivita"), "Attività trovate nr. 4");
  // 610 + 45 + 90 + 65 = 810 minutes, which is 13:30.
  EXPECT_EQ(text(l, "txtTotMin"), "13:30h");
  EXPECT_EQ(text(l, "txtValorizzazioneTot"), "1.320,00");  // the unrounded fees added
  EXPECT_EQ(text(l, "txtAnticipazioniTot"), "10,00");
  EXPECT_EQ(text(l, "txtSpeseTot"), "5,00");
  // The grand total adds the two kinds of charges to the fees: 1320 + 10 + 5.
  EXPECT_EQ(text(l, "txtTotale"), "1.335,00");
  // An empty rate values at 0.
  cn().exec("UPDATE Consulenti SET tariint = NULL WHERE cod = 1");
  click(l, "SSC_Ricerca");
  EXPECT_EQ(colonna(l, 22)[2], "0,00");
}

TEST_F(ElencoAttivitaTest, FiltersPeriodAndNothingFound) {
  QWidget* l = apri();
  auto* filtro = c<QComboBox>(l, "cbFiltro");
  // Activities found but every one hidden by the filter: a count of 0 and the totals of no row,
  // not "nothing stored".
  struct {
    int indice;
    QStringList righe;
    const char *conteggio, *minuti;
  } casi[] = {{1, {"Fuori", "Ufficio", "Minuscola"}, "Attività trovate nr. 3", "3:20h"},
              {2, {"Lunga"}, "Attività trovate nr. 1", "10:10h"},
              {3, {}, "Attività trovate nr. 0", "0m"},
              // "NOMI SINGOLI": the earliest of each name
              {5, {"Lunga", "Fuori", "Minuscola"}, "Attività trovate nr. 3", "12:00h"}};
  // The totals follow the visible rows. Filter 1 leaves 45 + 90 + 65 = 200 minutes, or 3:20h.
  // Filter 5 drops "Ufficio", because "Fuori" is the earlier activity of the same client, and
  // leaves 610 + 45 + 65 = 720, or 12:00h.
  for (const auto& k : casi) {
    SCOPED_TRACE(k.indice);
    filtro->setCurrentIndex(k.indice);
    click(l, "SSC_Ricerca");
    // With nothing visible the blank row would come back as one empty string, so the column is not
    // read in that case.
    EXPECT_EQ(k.righe.isEmpty() ? QStringList{} : colonna(l, 8), k.righe);
    EXPECT_EQ(text(l, "lblContAttivita"), k.conteggio);
    EXPECT_EQ(text(l, "txtTotMin"), k.minuti);
  }
  // Run again after a filter that left rows and amounts, so the zeros below show that the old
  // totals are cleared.
  filtro->setCurrentIndex(3);
  click(l, "SSC_Ricerca");
  EXPECT_EQ(griglia(l, "flxGridAtt")->Rows(), 2);
  for (const char* t : {"txtAnticipazioniTot", "txtSpeseTot", "txtValorizzazioneTot", "txtTotale"})
    EXPECT_EQ(text(l, t), "0,00");
  // The two filters work together, so the first is set back before the second is tried alone.
  filtro->setCurrentIndex(0);
  c<QComboBox>(l, "cbIncontriObbl")->setCurrentIndex(1);
  click(l, "SSC_Ricerca");
  EXPECT_EQ(colonna(l, 8), QStringList{"Lunga"});
  c<QComboBox>(l, "cbIncontriObbl")->setCurrentIndex(0);
  // Another advisor: only its own.
  l->findChild<agenda::PannelloScelte*>()->selezionaConsulente(2);
  click(l, "SSC_Ricerca");
  EXPECT_EQ(colonna(l, 8), QStringList{"Altro consulente"});
  // A refused period leaves the result on screen.
  forms::setControlText(l, "dtpDataDA", "17/05/2024");
  // The start, 17/05, now lies after the end, 16/05. The search stops before it touches the grid.
  prompter->expectMsgBox("Intervallo di date non corretto!");
  click(l, "SSC_Ricerca");
  EXPECT_EQ(colonna(l, 8), QStringList{"Altro consulente"});
  // Equal dates list that day; nothing found empties grid and totals.
  forms::setControlText(l, "dtpDataDA", "16/05/2024");
  click(l, "SSC_Ricerca");
  EXPECT_EQ(colonna(l, 8), QStringList{"Altro consulente"});
  forms::setControlText(l, "dtpDataDA", "01/01/2020");
  forms::setControlText(l, "dtpDataA", "02/01/2020");
  click(l, "SSC_Ricerca");
  // This text differs from "Attività trovate nr. 0", which means that rows exist but the filter
  // hides them.
  EXPECT_EQ(text(l, "lblContAttivita"), "Nessuna attività memorizzata!");
  EXPECT_EQ(griglia(l, "flxGridAtt")->Rows(), 2);
  EXPECT_EQ(text(l, "txtTotMin"), "0m");
  for (const char* t : {"txtAnticipazioniTot", "txtSpeseTot", "txtValorizzazioneTot", "txtTotale"})
    EXPECT_EQ(text(l, t), "0,00");
  // Steps of the spinners across the year's end, without a search.
  forms::setControlText(l, "dtpDataA", "31/12/2023");
  click(l, "UpDown3_Up");
  EXPECT_EQ(text(l, "dtpDataA"), "01/01/2024");
  // The label still tells of the previous search, since the step changed the date alone.
  EXPECT_EQ(text(l, "lblContAttivita"), "Nessuna attività memorizzata!");
}

TEST_F(ElencoAttivitaTest, NoteColumnAndHeaderClick) {
  QWidget* l = apri();
  click(l, "SSC_Ricerca");
  auto* g = griglia(l, "flxGridAtt");
  testsupport::clickCell(g, 0, 3);  // the header does nothing
  EXPECT_FALSE(forms::loaded("AgendaAttivitaPOPUP"));
  QString titolo;
  // The handler is set before the click, because the note window is dealt with while the click is
  // still running; the title is therefore known right after it.
  testsupport::whenShown("AttivitaNote", [&](QWidget* n) {
    titolo = forms::controlText(n, "fraNote");
    EXPECT_EQ(forms::controlText(n, "txtNote"), "Vista");
    forms::setControlText(n, "txtNote", "");
    click(n, "SSC_MemorizzaNota");
  });
  // Row 3 is "Ufficio", the one with a real note. Storing an empty text removes its asterisk.
  testsupport::clickCell(g, 3, 9);
  EXPECT_EQ(titolo, "Attiv. del: 16/05/24 09:00 \"Ufficio\"");
  EXPECT_EQ(colonna(l, 9), (QStringList{"", "", "", ""}));  // the list searched again
}

// The sheet button follows a fixed preference: the mandate if the row has one, otherwise the name,
// and neither leaves it disabled. Each card button depends on its own code, where 0 means none.
TEST_F(ElencoAttivitaTest, PopupFieldsSheetRuleAndASecondRow) {
  QWidget* l = apri();
  click(l, "SSC_Ricerca");
  auto* g = griglia(l, "flxGridAtt");
  testsupport::clickCell(g, 1, 3);  // "Lunga": a mandate, no name
  QWidget* p = forms::loaded("AgendaAttivitaPOPUP");
  ASSERT_TRUE(p);
  EXPECT_EQ(text(p, "fraDescrizione"), "Per l'attivita in data 13/05/24 alle ore 08:00");
  EXPECT_EQ(text(p, "cmdModificaAttivitaAgenda"), "Modifica attività");
  EXPECT_EQ(text(p, "txtFlagAttApp"), "Attivita");
  EXPECT_EQ(text(p, "txtCodInca"), "5");
  EXPECT_EQ(text(p, "txtCodNom"), "0");
  EXPECT_EQ(text(p, "txtSF"), "F");
  EXPECT_EQ(text(p, "txtIncontro"), "1");
  EXPECT_EQ(text(p, "txtCodConsu"), "1");
  EXPECT_EQ(text(p, "txtScheda"), "incarico");
  EXPECT_EQ(text(p, "cmdSchedaAgendaAttivita"), "Vedi Scheda Attività per l'Incarico");
  EXPECT_FALSE(attivo(p, "cmdAnagraficaNome"));
  EXPECT_TRUE(attivo(p, "cmdAnagraficaIncarico"));
  // A second row in the same pop-up: no mandate left behind.
  testsupport::clickCell(g, 2, 3);
  // The pop-up is filled again and not recreated, so a field that is not rewritten would keep the
  // first row's value.
  EXPECT_EQ(forms::loaded("AgendaAttivitaPOPUP"), p);
  EXPECT_EQ(text(p, "txtCodInca"), "0");
  EXPECT_EQ(text(p, "txtScheda"), "nominativo");
  EXPECT_EQ(text(p, "cmdSchedaAgendaAttivita"), "Vedi Scheda Attività per per il nominativo");
  EXPECT_FALSE(attivo(p, "cmdAnagraficaIncarico"));
  // Neither: the sheet button is off.
  cn().exec("UPDATE Attivita SET codNome = 0 WHERE descr = 'Fuori'");
  click(l, "SSC_Ricerca");
  testsupport::clickCell(g, 2, 3);
  EXPECT_EQ(text(p, "txtScheda"), "");
  EXPECT_EQ(text(p, "cmdSchedaAgendaAttivita"), "Vedi Scheda Attività");
  EXPECT_FALSE(attivo(p, "cmdSchedaAgendaAttivita"));
  click(p, "cmdSchedaAgendaAttivita");  // does nothing
  EXPECT_TRUE(aperta("AgendaAttivitaPOPUP"));
}

TEST_F(ElencoAttivitaTest, PopupModifyOutsideActivityAndNewFromTheList) {
  QWidget* l = apri();
  click(l, "SSC_Ricerca");
  testsupport::clickCell(griglia(l, "flxGridAtt"), 2, 3);  // "Fuori", F, name 7
  QWidget* p = forms::loaded("AgendaAttivitaPOPUP");
  bool visto = false;
  // The dialog runs inside the pop-up's click, which returns once the dialog is closed. The
  // handler therefore has to press "Rientra" itself, and `visto` proves that it ran at all.
  testsupport::whenShown("AttivitaIns", [&](QWidget* d) {
    visto = true;
    EXPECT_TRUE(scelto(d, "optNo"));
    EXPECT_TRUE(scelto(d, "optIncontro_1"));
    EXPECT_EQ(text(d, "txtDescrizione"), "Fuori");
    EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
    EXPECT_TRUE(d->windowTitle().endsWith("Modifica/Cancellazione Attività"));
    // The pop-up is hidden while the dialog is open and is gone after it closes.
    EXPECT_FALSE(p->isVisible());
    click(d, "SS_Rientra");
  });
  click(p, "cmdModificaAttivitaAgenda");
  EXPECT_TRUE(visto);
  EXPECT_FALSE(aperta("AgendaAttivitaPOPUP"));
  // "Ins. Att.": registered as "Attivita", no delete; the store searches the list again.
  click(l, "SSC_InseriAtt");
  QWidget* d = forms::loaded("AttivitaIns");
  ASSERT_TRUE(d);
  EXPECT_FALSE(attivo(d, "SSC_Cancella"));
  EXPECT_EQ(shell::state().formChiamante, "Attivita");
  forms::setControlText(d, "txtDescrizione", "Nuova di oggi");
  orari(d, {15, 0}, {15, 30});
  prompter->expectMsgBox(Contains("senza"), ui::vbYes);
  click(d, "SSC_Memorizza");
  // No search was clicked: the closing dialog made the list search again, and today lies within
  // its period.
  EXPECT_TRUE(colonna(l, 8).contains("Nuova di oggi"));
}

TEST_F(ElencoAttivitaTest, PopupCardsByKeyAndSheets) {
  // Opens the pop-up straight from a record, without the list, so that any pair of mandate and
  // name can be tried, 0 meaning none.
  auto popup = [&](qint64 inca, qint64 nome) {
    agenda::RecordPopup r;
    r.attivita = true;
    r.key = "1";
    r.data = "16/05/24";
    r.codIncarico = inca;
    r.codNome = nome;
    agenda::apriRigaPopup(r);
    return forms::loaded("AgendaAttivitaPOPUP");
  };
  // The mandate card by key, not by title ("Famiglia Rossi" stands inside "Famiglia Rossi Bis").
  log().clear();
  click(popup(5, 7), "cmdAnagraficaIncarico");
  EXPECT_EQ(text(forms::loaded("Incarichi"), "SSCodIncarico"), "5");
  // The key goes into the search box before the search runs, and the row is selected after it.
  EXPECT_EQ(log(), (QStringList{"Incarichi.ricercaGenerale(6,5)", "Incarichi.selezionaRiga(1)"}));
  EXPECT_FALSE(aperta("AgendaAttivitaPOPUP"));
  log().clear();
  click(popup(0, 7), "cmdAnagraficaNome");
  EXPECT_EQ(log(), QStringList{"Nomins.percod_Click(7)"});
  // The mandate's sheet, even with a name.
  click(popup(5, 7), "cmdSchedaAgendaAttivita");
  QWidget* s = forms::loaded("IncarichiAgendaAttivita");
  ASSERT_TRUE(s);
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Incarico: \"2024-0001 Famiglia Rossi\"");
  EXPECT_EQ(text(s, "codIncarico"), "5");
  // The name's sheet: its records without a mandate, and its inserts take that name.
  shell::state().codNomeScelto = "8";
  click(popup(0, 7), "cmdSchedaAgendaAttivita");
  s = forms::loaded("AgendaAttivita");
  ASSERT_TRUE(s);
  EXPECT_EQ(text(s, "lblcodNome"), "7");
  EXPECT_EQ(text(s, "lbNome"), "Mario Rossi");
  EXPECT_EQ(shell::state().codNomeScelto, "7");
  // The three are "Ufficio", "Fuori" and advisor 2's row, which the list would not show for
  // advisor 1.
  EXPECT_EQ(text(s, "lblContAttivita"), "Attività trovate nr. 3 ");  // of every advisor
  EXPECT_EQ(text(s, "lbInfoIncarico"), "Nessun Incarico selezionato");
  // The client sheet's print leaves the pop-up open; without a name it does nothing.
  QWidget* p = popup(0, 0);
  click(p, "cmdSchedaNome");
  EXPECT_FALSE(forms::loaded("Viewer"));
  click(p, "cmdSchedaNome");
  p = popup(0, 7);
  click(p, "cmdSchedaNome");
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_TRUE(aperta("AgendaAttivitaPOPUP"));
  forms::unload("Viewer");
  // A name that is gone opens nothing and leaves the pop-up.
  forms::unload("AgendaAttivita");
  click(popup(0, 99), "cmdSchedaAgendaAttivita");
  EXPECT_FALSE(forms::loaded("AgendaAttivita"));
  EXPECT_TRUE(aperta("AgendaAttivitaPOPUP"));
}

// The record is left without the activity flag, so the same pop-up speaks of an appointment and
// opens the appointment dialog instead.
TEST_F(ElencoAttivitaTest, AppointmentPopupModifyHidesTheConversion) {
  const qint64 key = agenda().appuntamento({.data = kOggi, .ora = {9, 30}, .respo = 1, .codNome = 7,
                                            .descr = "Visita", .codIncarico = 5, .incontroAnno = 1});
  agenda::RecordPopup r;
  r.key = QString::number(key);
  r.data = "16/05/2024";
  r.ora = "09:30";
  r.consulente = "1";
  r.codAttivita = "1";
  r.tipoAtt = "1";
  r.incontro = "1";
  r.codIncarico = 5;
  r.codNome = 7;
  agenda::apriRigaPopup(r);
  QWidget* p = forms::loaded("AgendaAttivitaPOPUP");
  EXPECT_EQ(text(p, "cmdModificaAttivitaAgenda"), "Modifica appuntamento");
  EXPECT_EQ(text(p, "fraDescrizione"), "Per l'appuntamento in data 16/05/2024 alle ore 09:30");
  bool visto = false;
  // The record's "1" for the meeting selects option 0, and the mandate's label is completed from
  // its key with code and title. The handler leaves the dialog so that the click can return.
  testsupport::whenShown("AgendaInsAppu", [&](QWidget* d) {
    visto = true;
    EXPECT_FALSE(c<QWidget>(d, "SSC_InsAtt")->isVisible());
    EXPECT_TRUE(scelto(d, "optIncontro_0"));
    EXPECT_EQ(text(d, "txtKeyInca"), "5");
    EXPECT_EQ(text(d, "lbCodInca"), "2024-0001 Famiglia Rossi");
    EXPECT_EQ(text(d, "txtDescrizione"), "Visita");
    EXPECT_EQ(shell::state().formChiamante, "Agenda");
    click(d, "SS_Rientra");
  });
  click(p, "cmdModificaAttivitaAgenda");
  EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace agendatest
