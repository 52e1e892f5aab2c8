// The profile form driven by its control names on a real installation: the questionnaire's
// clicks and marks, the save flow with its confirmations and clashes, the signed profile, the
// read-only view and the delete.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "allocation/Appropriatezza.h"
#include "platform/forms/Forms.h"
#include "shell/State.h"
#include "tests/profiles/Fixture.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace allocation;
using profilitest::Risposta;
using profilitest::SchedaFinta;
using profilitest::Ufficio;
using testsupport::control;

namespace {

QLabel* segno(QWidget* f, const QString& nome) { return control<QLabel>(f, nome); }
QPushButton* bottone(QWidget* f, const QString& nome) { return control<QPushButton>(f, nome); }
// A form counts as closed once it is hidden. The object must still exist when this is asked, so
// call it before the deferred deletes are run.
bool chiuso(QWidget* f) { return !f->isVisible(); }

// A profile of client 7 signed on 03/05/2012.
Profilo firmato(const QDate& data, const Risposta& r = {}) {
  // The signature date alone makes the profile a signed one; Ufficio::profilo leaves it unset,
  // which gives an unsigned one.
  Profilo p = Ufficio::profilo(7, data, r);
  p.dataFirma = QDate(2012, 5, 3);
  return p;
}

// Asked before a save without signature, after the confirmations about rows and level and before a
// clash of dates is reported.
const char* const kSenzaFirma = "Attenzione il documento non è stato ancora firmato. Vuoi salvare senza firma?";

}  // namespace

TEST(ProfiliForm, OneTickedBoxPerGroupAndTheMarks) {
  Ufficio u;
  Profili* f = u.nuovo();
  u.clic(f, "chkTip1TS_A_0");
  // Box 2 replaces box 0: the boxes of a group exclude each other, yet unlike radio buttons they
  // can all be left empty, as the next click shows.
  u.clic(f, "chkTip1TS_A_2");
  EXPECT_FALSE(u.casella(f, "chkTip1TS_A_0")->isChecked());
  EXPECT_TRUE(u.casella(f, "chkTip1TS_A_2")->isChecked());
  u.clic(f, "chkTip1TS_A_2");  // the ticked box: no answer left
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(u.casella(f, nomeCasella(0, i))->isChecked());

  f->validateAnswers();
  // Nothing has been answered at this point, so the count equals the number of groups in the
  // questionnaire.
  EXPECT_EQ(f->contatoreErrori(), 39);  // groups, not rows
  EXPECT_TRUE(segno(f, "lblErrTip1TS_A")->isVisible());
  EXPECT_EQ(segno(f, "lblErrTip1TS_A")->text(), "!!!");
  EXPECT_EQ(f->risposta(0), 0);  // a group without a valid answer decodes to 0
  // A click hides "!!!" even when it leaves the group without an answer.
  u.clic(f, "chkTip1TS_A_1");
  // The second click clears the box again, so the group is as empty as when it was marked, and
  // still the mark stays hidden until the next validation.
  u.clic(f, "chkTip1TS_A_1");
  EXPECT_FALSE(segno(f, "lblErrTip1TS_A")->isVisible());

  // The "A" or "N" of a knowledge row stays through a click.
  f->verificaAppropriatezza();
  ASSERT_TRUE(segno(f, "lblErrTip3Az_A")->isVisible());
  // The groups without an answer were decoded as 0, so LivIstr, AttEcon and Affermazione
  // count as box 0: 0 + 0 + 0.25 + 0.25 + 0.5 = 1, appropriate up to row 4.
  EXPECT_EQ(segno(f, "lblErrTip3Az_A")->text(), "N");
  EXPECT_EQ(segno(f, "lblErrTip1FM_A")->text(), "A");
  // Only verificaAppropriatezza computes the letters. Answering the row neither hides its "N" nor
  // works it out again.
  u.clic(f, "chkTip3Az_A_3");
  EXPECT_TRUE(segno(f, "lblErrTip3Az_A")->isVisible());
  EXPECT_EQ(segno(f, "lblErrTip3Az_A")->text(), "N");
}

// The marks of a refused save appear and vanish without moving a box: the next click ticks the
// box under the pointer. No mark lies over the text of a question.
TEST(ProfiliForm, TheMarksKeepTheirPlaceShownOrNot) {
  Ufficio u;
  Profili* f = u.nuovo();
  f->showMaximized();
  // Lets the layout of the maximized form settle, so that the first positions are the final ones.
  QCoreApplication::processEvents();
  // Lists each box as name@x,y in form coordinates. Comparing whole lists catches the shift of any
  // box, and the failure message names it.
  const auto posti = [f] {
    QStringList out;
    for (const QCheckBox* c : f->findChildren<QCheckBox*>())
      out << c->objectName() + "@" + QString::number(c->mapTo(f, QPoint(0, 0)).x()) + "," +
                 QString::number(c->mapTo(f, QPoint(0, 0)).y());
    return out;
  };
  const QStringList prima = posti();
  f->validateAnswers();  // what a refused save shows: every group marked
  QCoreApplication::processEvents();
  EXPECT_EQ(posti(), prima);
  for (QLabel* segnoVisibile : f->findChildren<QLabel*>()) {
    if (!segnoVisibile->isVisible() || segnoVisibile->text() != "!!!") continue;
    const QRect r(segnoVisibile->mapTo(f, QPoint(0, 0)), segnoVisibile->size());
    // Only labels with the same parent are compared, both rectangles being mapped to the form so
    // that they share one coordinate system. Hidden and empty labels cover no text and are
    // skipped.
    for (const QLabel* testo : segnoVisibile->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (testo == segnoVisibile || !testo->isVisible() || testo->text().isEmpty()) continue;
      EXPECT_FALSE(r.intersects(QRect(testo->mapTo(f, QPoint(0, 0)), testo->size())))
          << segnoVisibile->objectName().toStdString() << " over " << testo->text().left(30).toStdString();
    }
  }
  // Hiding a mark must not close up its space either, hence the second comparison with the same
  // starting list.
  u.clic(f, "chkPropRischio_1");  // its mark vanishes
  QCoreApplication::processEvents();
  EXPECT_FALSE(segno(f, "lblErrPropRischio")->isVisible());
  EXPECT_EQ(posti(), prima);
}

TEST(ProfiliForm, ValidateAnswersCountsEveryGroupWithoutAnAnswer) {
  Ufficio u;
  Profili* f = u.nuovo();
  Ufficio::compila(f);
  f->verificaAppropriatezza();  // leaves "A" marks
  // compila had ticked box 3 on both sides, so these clicks clear it. Knowledge and experience are
  // separate groups: row 5 counts twice and Informazioni once, 3 in all.
  u.clic(f, "chkTip2TS_A_3");   // row 5 left empty on both sides
  u.clic(f, "chkTip2TS_B_3");
  u.clic(f, "chkInformazioni_0");  // neither box of Informazioni
  f->validateAnswers();
  EXPECT_EQ(f->contatoreErrori(), 3);
  EXPECT_EQ(segno(f, "lblErrTip2TS_A")->text(), "!!!");
  EXPECT_TRUE(segno(f, "lblErrInformazioni")->isVisible());
  EXPECT_FALSE(segno(f, "lblErrTip1TS_A")->isVisible());  // its "A" hidden with a valid answer
  EXPECT_EQ(f->risposta(gruppoConoscenza(1)), 3);

  // Two boxes ticked in one group (set from outside the clicks) are ambiguous.
  Ufficio::compila(f);
  // compila ticked box 2 of this group. With the signals blocked the form does not hear of box 0
  // and cannot untick box 2, so both stay ticked and the group counts as one error.
  u.casella(f, "chkPropRischio_0")->blockSignals(true);
  u.casella(f, "chkPropRischio_0")->setChecked(true);
  u.casella(f, "chkPropRischio_0")->blockSignals(false);
  f->validateAnswers();
  EXPECT_EQ(f->contatoreErrori(), 1);
  EXPECT_TRUE(segno(f, "lblErrPropRischio")->isVisible());
}

TEST(ProfiliForm, ANewProfileIsStoredPrintedAndTheListComesBack) {
  Ufficio u;
  Profili* f = u.nuovo();
  QCoreApplication::processEvents();
  EXPECT_EQ(f->windowTitle(), "BRIXO - Profilo di : Rossi Mario");
  EXPECT_EQ(forms::controlText(f, "cbAdeguatezza"), "Non definito");
  EXPECT_FALSE(bottone(f, "SSC_Elimina")->isEnabled());
  EXPECT_EQ(control<QPlainTextEdit>(f, "txtInformazioni")->toPlainText(), dichiarazioneRifiuto());

  // Unanswered groups stop the save.
  u.prompter.expectMsgBox("Attenzione! 39 risposte date sono ambigue o assenti! Controllare i dati inseriti.");
  bottone(f, "SSC_Modifica")->click();
  // The style also carries the button flags; the mask leaves the bits that hold the icon.
  EXPECT_EQ(u.prompter.lastStyle() & 0x70, ui::vbCritical);
  EXPECT_EQ(u.righeProfili(), 0);

  Ufficio::compila(f);
  forms::setControlText(f, "dtpData", "02/05/2012");
  control<QComboBox>(f, "cbAdeguatezza")->setCurrentIndex(2);  // Moderato
  forms::setControlText(f, "txtNote", "  Cliente prudente  ");
  // Every row appropriate: no level confirmation, only the signature's.
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbNo);
  // For an unsigned profile the print button goes through the same save flow, so answering No here
  // stops both the save and the print.
  bottone(f, "SSC_Stampa")->click();
  EXPECT_EQ(u.righeProfili(), 0);
  EXPECT_FALSE(chiuso(f));

  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  const auto r = u.cn().first("SELECT * FROM Profili");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->integer("codNom"), 7);
  EXPECT_EQ(r->text("dataComp"), "2012-05-02");
  EXPECT_EQ(r->integer("firmato"), 0);
  // An unsigned profile is stored with this fixed date and not with NULL.
  EXPECT_EQ(r->text("dataFirma"), "1899-01-01");
  // The index chosen in the combo box is stored as the level: 2 for Moderato.
  EXPECT_EQ(r->integer("codTipologia"), 2);
  // The blanks typed around the note are trimmed on the way to the database.
  EXPECT_EQ(r->text("note"), "Cliente prudente");
  // The answers are the defaults of Risposta and the fixed ones of Ufficio::profilo: knowledge 3,
  // AttEcon 1, Proprietario 1, Informazioni 0.
  EXPECT_EQ(r->integer("Tip1TS_A"), 3);
  EXPECT_EQ(r->integer("AttEcon"), 1);
  EXPECT_EQ(r->integer("Proprietario"), 1);
  EXPECT_EQ(r->integer("Informazioni"), 0);
  // The print came after the save, then the list, then the form closed.
  EXPECT_EQ(u.anteprime, 1);
  EXPECT_TRUE(u.testoAnteprima.contains("Profilo di: Rossi Mario - cod. fisc. RSSMRA70A01H501U"));
  // The row staged for the report remains after the preview is closed, so the printed text can be
  // checked column by column.
  EXPECT_EQ(u.stampato().value("profiloUtente").toString(),
            "Conclusioni: \r\nIn base alle risposte fornite, si considera il profilo dell'investitore adeguato al "
            "Portafoglio di rischio: Moderato");
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 1);
  EXPECT_TRUE(chiuso(f));
  EXPECT_EQ(shell::state().formChiamante, "");
}

TEST(ProfiliForm, RowsNotAppropriateAskToContinueAndToConfirmTheLevel) {
  Ufficio u;
  Profili* f = u.nuovo();
  Ufficio::compila(f, Risposta{2, 1, 0, 1, 1});  // 3.75: rows 11 to 13 not appropriate
  control<QComboBox>(f, "cbAdeguatezza")->setCurrentIndex(4);  // Aggressivo
  const QString continua = "Attenzione! 3 risposte date non risultano appropriate! \r\nVuoi continuare?";
  const QString livello = "Attenzione! Hai selezionato il livello di adeguatezza \"Aggressivo\"\r\n"
                          "Confermi il livello selezionato?";
  u.prompter.expectMsgBox(continua, ui::vbNo);
  bottone(f, "SSC_Modifica")->click();
  // The default button is No, so pressing Enter without reading does not accept the rows.
  EXPECT_EQ(ui::defaultButtonOf(u.prompter.lastStyle()), 1);  // No
  EXPECT_EQ(segno(f, "lblErrTip4Warr_A")->text(), "N");
  EXPECT_EQ(segno(f, "lblErrTip3Az_A")->text(), "A");
  // Each press of the button starts the whole chain of questions again; the Yes given to the rows
  // is not remembered after the level is declined.
  u.prompter.expectMsgBox(continua, ui::vbYes).expectMsgBox(livello, ui::vbNo);
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(u.righeProfili(), 0);
  // The same counter that validateAnswers uses for missing answers holds the rows not appropriate
  // here: every group is answered, and the 3 are rows 11 to 13.
  EXPECT_EQ(f->contatoreErrori(), 3);

  // The full order of the questions: rows, level, signature. The profile is written only after the
  // third Yes.
  u.prompter.expectMsgBox(continua, ui::vbYes).expectMsgBox(livello, ui::vbYes).expectMsgBox(kSenzaFirma, ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(u.cn().scalar("SELECT codTipologia FROM Profili").toInt(), 4);
  EXPECT_TRUE(chiuso(f));
}

TEST(ProfiliForm, TheRefusalClearsTheAnswersAndStoresMinusOne) {
  Ufficio u;
  Profili* f = u.nuovo();
  Ufficio::compila(f);
  u.clic(f, "chkInformazioni_1");
  EXPECT_FALSE(u.casella(f, "chkInformazioni_0")->isChecked());
  const QString rifiuto =
      "E' stato espresso il rifiuto a rilasciare le informazioni richieste.\r\nQuesta scelta annullerà tutte le "
      "eventuali risposte inserite.\r\nVuoi continuare?";
  // Declined: nothing changes; the answered questionnaire then saves without any clash.
  u.prompter.expectMsgBox(rifiuto, ui::vbNo);
  bottone(f, "SSC_Modifica")->click();
  // The answers are cleared only after a Yes, so the questionnaire is still filled in here.
  EXPECT_TRUE(u.casella(f, "chkTip1TS_A_3")->isChecked());
  EXPECT_EQ(u.righeProfili(), 0);

  u.clic(f, "chkFirmato");
  forms::setControlText(f, "dtpDataFirma", "03/05/2012");
  // A ticked signature replaces the question about saving without one by a confirmation that the
  // document is stored as signed.
  u.prompter.expectMsgBox(rifiuto, ui::vbYes)
      .expectMsgBox("Il documento verrà memorizzato come firmato. Confermi?", ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  const auto r = u.cn().first("SELECT * FROM Profili");
  ASSERT_TRUE(r);
  // The last group is Informazioni, which holds the refusal itself. It keeps its box number, 1,
  // while every group before it is stored as -1.
  for (int g = 0; g < kNumGruppi - 1; ++g) EXPECT_EQ(r->integer(gruppo(g).nome), -1) << gruppo(g).nome.toStdString();
  EXPECT_EQ(r->integer("Informazioni"), 1);
  EXPECT_EQ(r->integer("firmato"), 1);
  EXPECT_EQ(r->text("dataFirma"), "2012-05-03");
  // A stored -1 is printed as no answer, for knowledge and experience alike.
  EXPECT_EQ(u.stampato().value("tip1Risposta1").toString(),
            "Conoscenza: Nessuna risposta  - operazioni ult. 5 anni: Nessuna risposta");
}

TEST(ProfiliForm, OneProfilePerClientAndDate) {
  Ufficio u;
  u.memorizzato(Ufficio::profilo(7, QDate(2012, 5, 2)));
  // The same client may have several profiles as long as the dates differ.
  const qint64 altro = u.memorizzato(Ufficio::profilo(7, QDate(2010, 3, 10)));

  Profili* f = u.nuovo();
  Ufficio::compila(f);
  forms::setControlText(f, "dtpData", "02/05/2012");
  // The signature question comes first because the clash is found only when the row is written.
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes)
      .expectMsgBox("Esiste già un profilo compilato alla data 02/05/2012\r\nMemorizzazione non possibile!");
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(ui::iconOf(u.prompter.lastStyle()), ui::vbExclamation);
  EXPECT_EQ(u.righeProfili(), 2);
  // After a refusal the form stays open with its answers, so the test goes on with the same form
  // and changes only the client.
  EXPECT_FALSE(chiuso(f));
  EXPECT_EQ(u.anteprime, 0);

  // Another client at that date is accepted.
  forms::setControlText(f, "txtCodNom", "8");
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(u.righeProfili(), 3);

  // Moving a stored profile onto a date of another profile of the client is refused; saving
  // it at its own date is not.
  f = u.apri("Nomi", altro);
  forms::setControlText(f, "dtpData", "02/05/2012");
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes)
      .expectMsgBox("Esiste già un profilo compilato alla data 02/05/2012\r\nModifica record non possibile!");
  bottone(f, "SSC_Modifica")->click();
  // Reads the row by its key: the refused change must leave the old date in the database, whatever
  // the form shows.
  EXPECT_EQ(u.cn().scalar("SELECT dataComp FROM Profili WHERE key = ?", {altro}).toString(), "2010-03-10");
  // Back at its own date the profile must not clash with itself. The new level, 1, shows that the
  // update really reached the row.
  forms::setControlText(f, "dtpData", "10/03/2010");
  control<QComboBox>(f, "cbAdeguatezza")->setCurrentIndex(1);
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(u.cn().scalar("SELECT codTipologia FROM Profili WHERE key = ?", {altro}).toInt(), 1);
  EXPECT_TRUE(chiuso(f));
}

TEST(ProfiliForm, AnUpdateOfADeletedProfileIsReportedAndNotPrinted) {
  Ufficio u;
  const qint64 key = u.memorizzato(Ufficio::profilo(7, QDate(2012, 5, 2)));
  Profili* f = u.apri("Nomi", key);
  // The form is already loaded, so it learns that the row is gone only when it tries to update it.
  u.cn().exec("DELETE FROM Profili");  // another workstation
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes)
      .expectMsgBox("Il profilo non esiste più in archivio: è stato cancellato da un'altra postazione.\r\n"
                    "Modifica record non possibile!");
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(u.righeProfili(), 0);
  EXPECT_EQ(u.anteprime, 0);
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 0);
  // A failed update leaves the form open, without a print or a return to the list, so what was
  // typed is not lost.
  EXPECT_FALSE(chiuso(f));
}

TEST(ProfiliForm, TwoWorkstationsSavingOneClientAndDateLeaveOneRow) {
  Ufficio u;
  // The other workstation inserts the same client and date and holds its transaction a while.
  QStringList colonne{"codNom", "dataComp", "firmato", "dataFirma", "codTipologia", "note"};
  QStringList valori{"7", "'2012-05-02'", "0", "'1899-01-01'", "0", "''"};
  for (int g = 0; g < kNumGruppi; ++g) {
    colonne << gruppo(g).nome;
    valori << "0";
  }
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo,
                                       "INSERT INTO Profili (" + colonne.join(", ") + ") VALUES (" +
                                           valori.join(", ") + ")");
  // The timeout is set before the database is opened again. It must be longer than the hold of 400
  // below, or the insert could give up on the busy file before the other transaction ends.
  db::setBusyTimeout(3000);  // a workstation's wait on a busy file
  db::open(shell::cnDbBrixo, shell::state().percorsoDbBrixo);
  altra.tieni(400);
  // The insert has to wait for the other workstation and then recognise its row as a clash, not
  // report a database error or add a second row.
  EXPECT_EQ(inserisciProfilo(Ufficio::profilo(7, QDate(2012, 5, 2))), EsitoProfilo::EsisteGia);
  // Without this check a failed insert on the other side could go unnoticed; both results together
  // show that the one remaining row is the other workstation's.
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(u.righeProfili(), 1);
}

TEST(ProfiliForm, ASignedProfileFromTheListIsLocked) {
  Ufficio u;
  Profilo p = firmato(QDate(2012, 5, 2), Risposta{2, 1, 0, 1, 1});
  p.codTipologia = 3;
  p.note = "Firmato in sede";
  const qint64 key = u.memorizzato(p);

  // The warning comes up while the profile is being opened, so it has to be expected before apri
  // is called.
  u.prompter.expectMsgBox("Attenzione! Scelto un profilo già firmato!");
  Profili* f = u.apri("Nomi", key);
  EXPECT_EQ(ui::iconOf(u.prompter.lastStyle()), ui::vbCritical);
  EXPECT_EQ(bottone(f, "SSC_Modifica")->text(), "Annulla Firma");
  EXPECT_FALSE(u.casella(f, "chkTip1TS_A_2")->isEnabled());
  EXPECT_TRUE(u.casella(f, "chkTip1TS_A_2")->isChecked());
  EXPECT_FALSE(u.casella(f, "chkFirmato")->isEnabled());
  EXPECT_TRUE(u.casella(f, "chkFirmato")->isChecked());
  EXPECT_FALSE(control<QDateEdit>(f, "dtpData")->isEnabled());
  EXPECT_EQ(forms::controlText(f, "dtpDataFirma"), "03/05/2012");
  // Level 3 of the stored profile, shown by its name.
  EXPECT_EQ(forms::controlText(f, "cbAdeguatezza"), "Dinamico");
  EXPECT_TRUE(control<QPlainTextEdit>(f, "txtNote")->isReadOnly());
  // These are the answers that gave three rows not appropriate in the test of the confirmations;
  // here the letters appear without a save.
  EXPECT_EQ(segno(f, "lblErrTip4DeR_A")->text(), "N");

  // "Annulla Firma" declined reloads the profile and warns again.
  u.prompter.expectMsgBox("Hai scelto di annullare la firma del nominativo dal dbase! Vuoi continuare?", ui::vbNo)
      .expectMsgBox("Attenzione! Scelto un profilo già firmato!");
  bottone(f, "SSC_Modifica")->click();
  EXPECT_EQ(bottone(f, "SSC_Modifica")->text(), "Annulla Firma");

  // "Stampa" prints it without storing anything and goes back to the list.
  u.cn().exec("UPDATE Profili SET note = 'cambiata altrove'");
  bottone(f, "SSC_Stampa")->click();
  EXPECT_EQ(u.anteprime, 1);
  EXPECT_EQ(u.cn().scalar("SELECT note FROM Profili").toString(), "cambiata altrove");
  EXPECT_EQ(u.stampato().value("dataFirma").toString(), "Data, 03/05/2012");
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 1);
  EXPECT_TRUE(chiuso(f));
}

TEST(ProfiliForm, AnnullaFirmaStoresTheProfileUnsignedAtOnce) {
  Ufficio u;
  const qint64 key = u.memorizzato(firmato(QDate(2012, 5, 2)));
  u.prompter.expectMsgBox("Attenzione! Scelto un profilo già firmato!");
  Profili* f = u.apri("Nomi", key);
  // No second press is needed: the Yes itself writes the row. The form then stays open and can be
  // edited like any unsigned profile.
  u.prompter.expectMsgBox("Hai scelto di annullare la firma del nominativo dal dbase! Vuoi continuare?", ui::vbYes);
  bottone(f, "SSC_Modifica")->click();
  const auto r = u.cn().first("SELECT firmato, dataFirma FROM Profili");
  EXPECT_EQ(r->integer("firmato"), 0);
  EXPECT_EQ(r->text("dataFirma"), "1899-01-01");
  EXPECT_EQ(bottone(f, "SSC_Modifica")->text(), "Memorizza");
  EXPECT_TRUE(u.casella(f, "chkTip1TS_A_3")->isEnabled());
  EXPECT_TRUE(u.casella(f, "chkFirmato")->isEnabled());
  EXPECT_FALSE(u.casella(f, "chkFirmato")->isChecked());
  // The signature date is shown only for a signed profile, so it disappears together with the
  // tick.
  EXPECT_FALSE(control<QDateEdit>(f, "dtpDataFirma")->isVisible());
  // "Rientra" from the list shows the list again and stores nothing more.
  bottone(f, "SSC_Rientra")->click();
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 1);
  EXPECT_TRUE(chiuso(f));
}

TEST(ProfiliForm, TheHoldersPanelShowsAProfileReadOnly) {
  Ufficio u;
  Profilo p = firmato(QDate(2012, 5, 2));
  p.codTipologia = 9;  // no such level
  const qint64 firmatoKey = u.memorizzato(p);
  const qint64 apertoKey = u.memorizzato(Ufficio::profilo(8, QDate(2011, 4, 1)));
  // A signed profile and one not signed: every input is read-only all the same.
  for (const qint64 key : {firmatoKey, apertoKey}) {
    SCOPED_TRACE(key);
    // For this caller apri does not call verificaAppropriatezza, so the "A" checked below comes
    // from the form's own loading and showing.
    Profili* f = u.apri("AssetProfili", key);  // no warning
    for (const char* b : {"SSC_Modifica", "SSC_Stampa", "SSC_Elimina"}) EXPECT_FALSE(bottone(f, b)->isVisible()) << b;
    EXPECT_TRUE(bottone(f, "SSC_Rientra")->isVisible());
    EXPECT_FALSE(u.casella(f, "chkTip1TS_A_3")->isEnabled());
    EXPECT_FALSE(u.casella(f, "chkFirmato")->isEnabled());
    for (const char* d : {"dtpData", "dtpDataFirma"}) EXPECT_FALSE(control<QDateEdit>(f, d)->isEnabled()) << d;
    EXPECT_FALSE(control<QComboBox>(f, "cbAdeguatezza")->isEnabled());
    EXPECT_TRUE(control<QPlainTextEdit>(f, "txtNote")->isReadOnly());
    if (key == firmatoKey) {
      // An unknown level falls back to the first text of the combo box instead of leaving it empty
      // or failing.
      EXPECT_EQ(forms::controlText(f, "cbAdeguatezza"), "Non definito");
      EXPECT_EQ(segno(f, "lblErrTip1TS_A")->text(), "A");
    }
    bottone(f, "SSC_Rientra")->click();
    // This caller is not the client card, so going back must not open the client's profile list.
    EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 0);
    EXPECT_TRUE(chiuso(f));
  }
  EXPECT_EQ(u.righeProfili(), 2);
}

TEST(ProfiliForm, DeletingASignedProfileAsksTwice) {
  Ufficio u;
  const qint64 k1 = u.memorizzato(firmato(QDate(2012, 5, 2)));
  const qint64 k2 = u.memorizzato(Ufficio::profilo(7, QDate(2010, 3, 10)));

  u.prompter.expectMsgBox("Attenzione! Scelto un profilo già firmato!");
  Profili* f = u.apri("Nomi", k1);
  // The first question is asked only for a signed profile, the second for every profile. A No to
  // the second keeps the row even after a Yes to the first.
  u.prompter.expectMsgBox("Il documento è firmato. Vuoi cancellare?", ui::vbYes)
      .expectMsgBox("Sei proprio sicuro di cancellare questo profilo?", ui::vbNo);
  bottone(f, "SSC_Elimina")->click();
  EXPECT_EQ(u.righeProfili(), 2);
  u.prompter.expectMsgBox("Il documento è firmato. Vuoi cancellare?", ui::vbYes)
      .expectMsgBox("Sei proprio sicuro di cancellare questo profilo?", ui::vbYes);
  bottone(f, "SSC_Elimina")->click();
  EXPECT_EQ(u.righeProfili(), 1);
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 1);
  EXPECT_TRUE(chiuso(f));
  // Gets rid of the closed form before the next profile is opened.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  f = u.apri("Nomi", k2);
  // The unsigned profile brings neither the warning on opening nor the question about the
  // signature.
  u.prompter.expectMsgBox("Sei proprio sicuro di cancellare questo profilo?", ui::vbYes);
  bottone(f, "SSC_Elimina")->click();
  EXPECT_EQ(u.righeProfili(), 0);
}

TEST(ProfiliForm, AFailedPrintIsToldAndTheProfileStaysSaved) {
  Ufficio u;
  // Without its template the report cannot be generated, while the save that comes before it still
  // works.
  QFile::remove(u.inst.programFile("RPTBRIXO/cryProfili.rpt"));
  Profili* f = u.nuovo();
  Ufficio::compila(f);
  u.prompter.expectMsgBox(kSenzaFirma, ui::vbYes)
      .expectMsgBox(testsupport::Contains("Errore nella generazione della Stampa!\r\n0- "));
  bottone(f, "SSC_Modifica")->click();
  // The message carries no icon, unlike the refusals of a save.
  EXPECT_EQ(ui::iconOf(u.prompter.lastStyle()), 0);
  // The failed print does not undo the save: the row stays, the list comes back and the form
  // closes just as after a good print.
  EXPECT_EQ(u.righeProfili(), 1);
  EXPECT_EQ(SchedaFinta::ritorniAllaLista(), 1);
  EXPECT_TRUE(chiuso(f));
}
