// The activity's rules of plain values and the entry dialog: times and the end rule, the
// amounts, the store's questions in order, duplicates, change and deletion, the conversion of
// an appointment in one transaction, and the refresh of the caller.
#include <QDateEdit>
#include <QTest>

#include "agenda/forms/AttivitaIns.h"
#include "agenda/forms/PannelloScelte.h"
#include "tests/agenda/AttivitaFixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// A duration is text: the minutes, or "ERR" when the end is not later than the start. The times
// carry no date, so 23:45 to 00:15 is an end before its start and not half an hour. The longest
// duration listed is 23 * 60 + 59 = 1439.
TEST(RegoleAttivita, DurationsEndRuleAndTexts) {
  struct {
    QTime da, a;
    const char* durata;
  } durate[] = {{{10, 0}, {10, 30}, "30"}, {{10, 0}, {10, 0}, "ERR"}, {{11, 0}, {10, 30}, "ERR"},
                {{23, 45}, {0, 15}, "ERR"}, {{0, 0}, {23, 59}, "1439"}};
  for (const auto& k : durate) EXPECT_EQ(agenda::durata(k.da, k.a), k.durata) << k.da.toString().toStdString();
  // The rule puts the end 30 minutes after the start and wraps at midnight, so 23:45 gives 00:15.
  // Equal times need correcting, while one minute of difference is enough.
  EXPECT_EQ(agenda::fineRegola({10, 0}), QTime(10, 30));
  EXPECT_EQ(agenda::fineRegola({23, 45}), QTime(0, 15));
  EXPECT_TRUE(agenda::fineDaCorreggere({10, 0}, {10, 0}));
  EXPECT_FALSE(agenda::fineDaCorreggere({10, 0}, {10, 1}));
  for (auto [m, t] : std::vector<std::pair<int, const char*>>{{45, "45"}, {60, "1:00"}, {65, "1:05"}, {610, "10:10"}})
    EXPECT_EQ(agenda::testoDurata(m), t);
  // The total is written differently from a row's duration: 60 is "60m" here but "1:00" above, and
  // hours begin at 61. So 150 becomes 2:30h.
  for (auto [m, t] :
       std::vector<std::pair<int, const char*>>{{0, "0m"}, {45, "45m"}, {60, "60m"}, {61, "1:01h"}, {150, "2:30h"}})
    EXPECT_EQ(agenda::testoTempoTotale(m), t);
  // The whole text has to be a number. "12a" counts as 0 and not as 12, and "ERR" adds nothing to
  // a sum.
  EXPECT_EQ(agenda::minutiDurata("90"), 90);
  EXPECT_EQ(agenda::minutiDurata("ERR"), 0);
  EXPECT_EQ(agenda::minutiDurata("12a"), 0);
}

TEST(RegoleAttivita, FeesAndAmounts) {
  // The rates are per hour: 80 / 60 * 90 = 120 at the office, 100 / 60 * 90 = 150 outside.
  EXPECT_DOUBLE_EQ(agenda::onorario("S", 80, 100, 90), 120.0);
  EXPECT_DOUBLE_EQ(agenda::onorario("F", 80, 100, 90), 150.0);
  EXPECT_DOUBLE_EQ(agenda::onorario("s", 80, 100, 90), 150.0);  // only "S" is the office
  // A missing rate gives a fee of 0 instead of an error.
  EXPECT_DOUBLE_EQ(agenda::onorario("S", std::nullopt, 100, 90), 0.0);
  EXPECT_DOUBLE_EQ(agenda::onorario("F", 80, 70, 10), 70.0 / 60 * 10);  // unrounded
  struct {
    const char* testo;
    std::optional<double> valore;
  } importi[] = {{"12,5", 12.5}, {"1234,5", 1234.5}, {"1.234,50", 1234.5}, {"0,00", 0.0}, {"1,2,3", std::nullopt},
                 {"-3", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"12,5x", std::nullopt}};
  // The comma is the decimal sign and the dot groups thousands. Text that is no amount gives no
  // value at all, which keeps an empty box ("") apart from a typed zero ("0,00").
  for (const auto& k : importi) EXPECT_EQ(agenda::leggiImporto(k.testo), k.valore) << k.testo;
}

class AttivitaInsTest : public AttivitaFixture {
 protected:
  // The panel is found by its type among the dialog's descendants; findChild returns null if there
  // is none.
  static agenda::PannelloScelte* scelte(QWidget* d) { return d->findChild<agenda::PannelloScelte*>(); }
  // An empty code means no choice, and its label is emptied with it. The options are adjusted
  // last, when both name and mandate are in place.
  static void nomeIncarico(QWidget* d, const QString& nome, const QString& inca) {
    scelte(d)->impostaNome(nome, nome.isEmpty() ? "" : "Rossi Mario");
    scelte(d)->impostaIncarico(inca, inca.isEmpty() ? "" : "Famiglia Rossi");
    scelte(d)->opzioniSecondoIncarico(false);
  }
};

// Both boxes lead to the same correction: the start stays and the end moves to 30 minutes after
// it. The box that was left decides the message. In the last case the corrected end wraps to
// 00:15, which is still before 23:45, so the duration reads "ERR" even after the correction.
TEST_F(AttivitaInsTest, EndTimeRuleAndDuration) {
  QWidget* d = nuova();
  struct {
    const char* nome;
    QTime da, a;
    bool lasciaInizio;
    const char* messaggio;
    QTime fine;
    const char* durata;
  } casi[] = {
      {"end moved before the start", {10, 0}, {9, 45}, false, agenda::kFineDaFine, {10, 30}, "30"},
      {"start moved over the end", {11, 0}, {10, 30}, true, agenda::kFineDaInizio, {11, 30}, "30"},
      {"equal times", {10, 0}, {10, 0}, false, agenda::kFineDaFine, {10, 30}, "30"},
      {"start after 23:29", {23, 45}, {23, 45}, true, agenda::kFineDaInizio, {0, 15}, "ERR"},
  };
  // One dialog serves the four cases, so each sets both times anew. The answer is queued before
  // the handler runs, and pending() shows afterwards that the message really came.
  for (const auto& k : casi) {
    SCOPED_TRACE(k.nome);
    orari(d, k.da, k.a);
    prompter->expectMsgBox(k.messaggio, ui::vbOK);
    forms::call(d, k.lasciaInizio ? "dtpOraDA_LostFocus" : "dtpOraA_LostFocus");
    EXPECT_EQ(prompter->pending(), 0);
    EXPECT_EQ(c<QTimeEdit>(d, "dtpOraDA")->time(), k.da);
    EXPECT_EQ(c<QTimeEdit>(d, "dtpOraA")->time(), k.fine);
    EXPECT_EQ(text(d, "lbDurata"), k.durata);
  }
  // The loop compares the constants with themselves and would not notice a changed wording; this
  // pins the end of the text.
  EXPECT_TRUE(QString(agenda::kFineDaFine).endsWith("indicata.)"));
  // An end after the start asks nothing.
  orari(d, {9, 0}, {9, 5});
  forms::call(d, "dtpOraA_LostFocus");
  EXPECT_EQ(text(d, "lbDurata"), "5");
  // "ERR" never reaches the table: the store is refused while the end is not after the start.
  orari(d, {23, 45}, {0, 15});
  // The description is filled in so that its absence is not what stops the store. The question
  // about the missing name comes first and needs a Yes before the times are refused.
  forms::setControlText(d, "txtDescrizione", "Tardi");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes)
      .expectMsgBox("Ora finale minore o uguale a quella iniziale!\nCorreggi l'ora finale.");
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 0);
  // Times written from outside with a stale duration label are refused the same way.
  orari(d, {10, 0}, {10, 0});
  // The label now claims a valid 5 minutes while the times are equal. The store has to compare the
  // times themselves, or this row would be written.
  forms::setControlText(d, "lbDurata", "5");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes).expectMsgBox(Contains("Ora finale minore"));
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 0);
  EXPECT_TRUE(aperta("AttivitaIns"));
}

// Follows an amount through its three stages: keys are filtered while typing, the text is
// formatted when the box is left, and the store turns it into a number.
TEST_F(AttivitaInsTest, AmountsTypedLeftAndStored) {
  QWidget* d = nuova();
  auto* ant = c<QLineEdit>(d, "txtAnticipazioni");
  auto* spese = c<QLineEdit>(d, "txtSpese");
  EXPECT_EQ(ant->text(), "0,00");
  ant->clear();
  // The dot is taken as the decimal comma while typing; the second decimal appears when the box is
  // left.
  testsupport::typeInto(ant, "12.5");
  EXPECT_EQ(ant->text(), "12,5");
  forms::call(d, "txtAnticipazioni_LostFocus");
  EXPECT_EQ(ant->text(), "12,50");
  ant->clear();
  testsupport::typeInto(ant, "-1a234,5");  // the sign and the letter are dropped
  EXPECT_EQ(ant->text(), "1234,5");
  forms::call(d, "txtAnticipazioni_LostFocus");
  EXPECT_EQ(ant->text(), "1.234,50");
  // Leaving an emptied box writes "0,00" back. The empty text itself would be no amount to
  // leggiImporto.
  spese->clear();
  forms::call(d, "txtSpese_LostFocus");
  EXPECT_EQ(spese->text(), "0,00");
  // Two commas pass the typing, stay as typed when left, and are refused by the store.
  spese->clear();
  testsupport::typeInto(spese, "1,2,3");
  forms::call(d, "txtSpese_LostFocus");
  EXPECT_EQ(spese->text(), "1,2,3");
  forms::setControlText(d, "txtDescrizione", "Spese");
  orari(d, {9, 0}, {9, 30});
  // The message names the box at fault by its caption. It comes after the question about the
  // missing name, so that question is asked again at the next attempt.
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes)
      .expectMsgBox("Importo non valido in \"Spese con IVA\"!\nScrivi un numero, per esempio 1.234,50.");
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 0);
  // The same dialog is stored after the correction. The other box still holds "1.234,50", so the
  // 1234.5 read below also proves that the grouping dot is understood on the way to the table.
  spese->setText("2,00");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  click(d, "SSC_Memorizza");
  const db::Row r = *cn().first("SELECT * FROM Attivita");
  EXPECT_DOUBLE_EQ(r.number("Anticipazioni"), 1234.5);
  EXPECT_DOUBLE_EQ(r.number("Spese"), 2.0);
  EXPECT_EQ(r.text("durata"), "30");
  // No place option was touched, so "S" is what a new activity starts with.
  EXPECT_EQ(r.text("SF"), "S");
}

// Walks through the questions the store asks, each case listing them in the order expected. A No,
// or the missing description, ends the store with the dialog open; a row is written only when the
// last answer lets it through. With both a name and a mandate the questions about missing ones are
// skipped, and the kind of meeting is confirmed instead.
TEST_F(AttivitaInsTest, StoreQuestionsInOrder) {
  const QString sino = "\nVuoi memorizzare?";
  struct Caso {
    const char* nome;
    QString codNome, keyInca, descr;
    // The option's index and the stored value run opposite ways: option 0 is stored as
    // IncontroAnno 1 and option 1 as 0, as the two cases with name and mandate show.
    int opzione;  // 0 "Sì", 1 "No"
    QList<QPair<QString, int>> prompt;
    bool memorizzata;
    int incontro;
  } casi[] = {
      {"neither, No", "", "", "Telefonata", 1, {{"Attività senza Nome né Incarico!" + sino, ui::vbNo}}, false, 0},
      {"name without mandate, No", "7", "", "Telefonata", 1,
       {{"Attività con Nome ma senza Incarico!" + sino, ui::vbNo}}, false, 0},
      {"mandate without name, No", "", "5", "Telefonata", 1,
       {{"Attività con Incarico ma senza Nome!" + sino, ui::vbNo}}, false, 0},
      {"name first, then the empty description", "7", "", "", 1,
       {{"Attività con Nome ma senza Incarico!" + sino, ui::vbYes}, {"Manca la descrizione dell'Attività!", ui::vbOK}},
       false, 0},
      {"free meeting", "7", "5", "Revisione", 1,
       {{"L'attività legata all'incarico\"Famiglia Rossi\"\nè stata definita come \"LIBERA\"\nVuoi proseguire?",
         ui::vbYes}},
       true, 0},
      {"by contract, blanks trimmed", "7", "5", "  Revisione  ", 0,
       {{"L'attività legata all'incarico\"Famiglia Rossi\"\nè stata definita come \"DA CONTRATTO\"\nVuoi proseguire?",
         ui::vbYes}},
       true, 1},
      {"neither, Yes", "", "", "Telefonata", 1, {{"Attività senza Nome né Incarico!" + sino, ui::vbYes}}, true, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // The count below covers the whole table, so a row stored by an earlier case would spoil it.
    cn().exec("DELETE FROM Attivita");
    QWidget* d = nuova("");
    nomeIncarico(d, k.codNome, k.keyInca);
    scelte(d)->impostaIncontro(k.opzione);
    forms::setControlText(d, "txtDescrizione", k.descr);
    orari(d, {10, 0}, {11, 30});
    // Moves the choice away from the initial one, so that the "F" checked below comes from this
    // button.
    c<QRadioButton>(d, "optNo")->setChecked(true);
    for (const auto& q : k.prompt) prompter->expectMsgBox(q.first, q.second);
    click(d, "SSC_Memorizza");
    EXPECT_EQ(prompter->pending(), 0);
    EXPECT_EQ(quante(), k.memorizzata ? 1 : 0);
    // The dialog closes exactly when the row was stored; otherwise it stays for the user to
    // correct.
    EXPECT_EQ(!aperta("AttivitaIns"), k.memorizzata);
    if (k.memorizzata) {
      const db::Row r = *cn().first("SELECT * FROM Attivita");
      EXPECT_EQ(r.text("descr"), text::trim(k.descr));
      EXPECT_EQ(r.integer("IncontroAnno"), k.incontro);
      // An empty code converts to 0, so this line also checks that a missing name is stored as 0,
      // and the next one the same for a mandate.
      EXPECT_EQ(r.integer("codNome"), k.codNome.toLongLong());
      EXPECT_EQ(r.integer("codIncarico"), k.keyInca.toLongLong());
      EXPECT_EQ(r.text("data"), "2024-05-16");
      EXPECT_EQ(r.text("orainiz"), "10:00:00");
      EXPECT_EQ(r.text("orafine"), "11:30:00");
      EXPECT_EQ(r.text("durata"), "90");
      EXPECT_EQ(r.text("SF"), "F");
      EXPECT_EQ(r.integer("respo"), 1);
      EXPECT_EQ(r.integer("luogo"), 1);
    }
    // A refused case leaves its dialog open. It is unloaded here, or the next case would find this
    // one's entries.
    forms::unload("AttivitaIns");
    pulisci();
  }
}

// The seeded row belongs to client 8 and has the date, times and advisor of the new one. Whether
// it counts as a duplicate depends on the client of the new activity.
TEST_F(AttivitaInsTest, DuplicatesWithAndWithoutClient) {
  agenda().attivita({.data = kOggi, .da = {10, 0}, .a = {11, 0}, .respo = 1, .codNome = 8});
  // `domanda` says whether the duplicate question is due. It is answered No, so a run that expects
  // it must leave the count as it was.
  auto prova = [&](const QString& nome, bool domanda) {
    QWidget* d = nuova("");
    nomeIncarico(d, nome, "");
    forms::setControlText(d, "txtDescrizione", "Doppia");
    orari(d, {10, 0}, {11, 0});
    // "senza" fits both first questions: the one for a missing mandate and the one for neither
    // name nor mandate.
    prompter->expectMsgBox(Contains("senza"), ui::vbYes);
    if (domanda)
      prompter->expectMsgBox("In data 16/05/2024 dalle ore 10:00:00 alle ore 11:00:00 è già memorizzata un'attività. "
                             "Vuoi continuare?",
                             ui::vbNo);
    click(d, "SSC_Memorizza");
    EXPECT_EQ(prompter->pending(), 0);
    forms::unload("AttivitaIns");
  };
  // The new row is stored beside the seeded one, which makes 2. The next run stops at its question
  // and stays at 2.
  prova("7", false);  // another client's row does not count
  EXPECT_EQ(quante(), 2);
  prova("", true);  // without a client every row counts
  EXPECT_EQ(quante(), 2);
}

TEST_F(AttivitaInsTest, ChangeKeepsNameAndTypingAsksNothingAndFindsADeletedRow) {
  // The values differ from what a new activity starts with, such as advisor 2, place 2 and "F", so
  // the checks below can pass only if the dialog took them from the row.
  const qint64 key = agenda().attivita({.data = kOggi, .da = {9, 30}, .a = {10, 15}, .respo = 2, .codNome = 7,
                                        .codattivita = 3, .tipoAtt = 2, .durata = "45", .sf = "F",
                                        .anticipazioni = 12.5, .luogo = 2, .descr = "Stored", .nota = "Nota",
                                        .codIncarico = 5});
  // A twin row of the same advisor and times asks no duplicate question on a change.
  agenda().attivita({.data = kOggi, .da = {9, 30}, .a = {10, 15}, .respo = 2});
  QWidget* d = modifica(key);
  EXPECT_EQ(text(d, "cbDove"), "Filiale");
  EXPECT_EQ(text(d, "cbConsulenti"), "Bianchi");
  EXPECT_EQ(text(d, "cbAttivita"), "Pianificazione");
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_EQ(text(d, "txtAnticipazioni"), "12,50");
  EXPECT_EQ(text(d, "lbDurata"), "45");
  EXPECT_EQ(text(d, "txtNote"), "Nota");
  // Three rows are the header, the stored activity and its twin.
  EXPECT_EQ(griglia(d, "flxGridAtt")->Rows(), 3);  // the advisor's day
  forms::setControlText(d, "txtDescrizione", "Typed");
  // The window is activated again each time the user returns to it. Loading the row once more at
  // that moment would overwrite the typed description.
  attiva(d);
  attiva(d);
  EXPECT_EQ(text(d, "txtDescrizione"), "Typed");
  // Name and mandate are both set, so the meeting question is the one expected. The twin has the
  // same day, times and advisor, yet no second box is queued for it.
  prompter->expectMsgBox(Contains("Vuoi proseguire?"), ui::vbYes);
  click(d, "SSC_Memorizza");
  EXPECT_EQ(prompter->pending(), 0);
  const db::Row r = *cn().first("SELECT * FROM Attivita WHERE key = ?", {key});
  EXPECT_EQ(r.text("descr"), "Typed");
  EXPECT_EQ(r.integer("codNome"), 7);
  EXPECT_EQ(r.integer("luogo"), 2);
  EXPECT_EQ(quante(), 2);
  // Changing a row deleted meanwhile writes nothing and keeps the dialog.
  d = modifica(key);
  // The row goes after the dialog has read it. The store must notice that its update met no row
  // and must not insert a new one: the one activity left is the twin.
  cn().exec("DELETE FROM Attivita WHERE key = ?", {key});
  prompter->expectMsgBox(Contains("Vuoi proseguire?"), ui::vbYes).expectMsgBox("Attività non trovata nel database!");
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 1);
  EXPECT_TRUE(aperta("AttivitaIns"));
}

// A No leaves both row and dialog, so the same dialog can be asked again; a Yes removes the row
// and closes it.
TEST_F(AttivitaInsTest, DeleteAndDeleteOfAMissingRow) {
  const qint64 key = agenda().attivita({.data = kOggi});
  QWidget* d = modifica(key);
  prompter->expectMsgBox("Vuoi veramente eliminare questa attività?", ui::vbNo);
  click(d, "SSC_Cancella");
  EXPECT_EQ(quante(), 1);
  prompter->expectMsgBox("Vuoi veramente eliminare questa attività?", ui::vbYes);
  click(d, "SSC_Cancella");
  EXPECT_EQ(quante(), 0);
  EXPECT_FALSE(aperta("AttivitaIns"));
  // Gone meanwhile: told, and the dialog closes all the same.
  const qint64 altra = agenda().attivita({.data = kOggi});
  d = modifica(altra);
  cn().exec("DELETE FROM Attivita");
  // The message is the one a change gives for a missing row, but there the dialog stays open and
  // here it closes.
  prompter->expectMsgBox(Contains("eliminare"), ui::vbYes).expectMsgBox("Attività non trovata nel database!");
  click(d, "SSC_Cancella");
  EXPECT_FALSE(aperta("AttivitaIns"));
}

// Setting keyAgenda turns a new activity into the conversion of that appointment: storing inserts
// the activity and deletes the appointment. Either both happen or neither does. The helper returns
// the dialog filled but not stored, so each step below chooses between storing and leaving.
TEST_F(AttivitaInsTest, ConversionDeletesTheAppointmentInOneTransaction) {
  auto converti = [&](qint64 appu) {
    QWidget* d = nuova("");
    forms::setVariable(d, "keyAgenda", appu);
    forms::setControlText(d, "txtDescrizione", "Da appuntamento");
    orari(d, {10, 0}, {10, 5});
    return d;
  };
  const qint64 a1 = agenda().appuntamento({.data = kOggi, .ora = {10, 0}});
  // A deletion that fails leaves the activity out too.
  cn().exec("CREATE TRIGGER blocca BEFORE DELETE ON Agenda BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  QWidget* d = converti(a1);
  // The trigger's own text reaches the user. Afterwards the activity count is 0 and the
  // appointment is still there, so the insert was rolled back with the failed deletion.
  prompter->expectMsgBox(Contains("senza"), ui::vbYes).expectMsgBox(Contains("bloccato"));
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 0);
  EXPECT_EQ(appuntamenti(), 1);
  cn().exec("DROP TRIGGER blocca");
  // The same dialog is stored a second time. It must still be open and still know its appointment
  // after the failure.
  prompter->expectMsgBox(Contains("senza"), ui::vbYes);
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quante(), 1);
  EXPECT_EQ(appuntamenti(), 0);
  // "Rientra" abandons the conversion; a later new activity deletes nothing.
  agenda().appuntamento({.data = kOggi, .ora = {11, 0}});
  // The first appointment has been converted, so the table holds just this one and the highest key
  // is its own.
  const qint64 a2 = cn().scalar("SELECT MAX(key) FROM Agenda").toLongLong();
  click(converti(a2), "SS_Rientra");
  d = nuova("");
  forms::setControlText(d, "txtDescrizione", "Nuova");
  orari(d, {12, 0}, {12, 30});
  prompter->expectMsgBox(Contains("senza"), ui::vbYes);
  click(d, "SSC_Memorizza");
  // The abandoned appointment is still there. The two activities are the first conversion and the
  // new one, which must not inherit the appointment's key.
  EXPECT_EQ(appuntamenti(), 1);
  EXPECT_EQ(quante(), 2);
}

// A new activity opened by its button in the list of activities done, shown and active.
QWidget* nuovaDallElenco() {
  QWidget* elenco = forms::show("Attivita");
  testsupport::control<QAbstractButton>(elenco, "SSC_InseriAtt")->click();
  QWidget* d = forms::loaded("AttivitaIns");
  // Key presses and focus checks need an active window. The result may be null, so the callers
  // assert it before use.
  if (d) QApplication::setActiveWindow(d);
  return d;
}

// The charges typed as an advisor types them: a click into "Spese senza IVA" (it shows "0,00"),
// 40 typed, Tab to "Spese con IVA", a click into it where it has the focus, 12.5 typed. Before,
// the caret stayed where the click fell: "0,0040", then "0,00" once left, and 0 stored.
TEST_F(AttivitaInsTest, AmountsTypedAfterAClickIntoTheirBoxesAreStored) {
  QWidget* d = nuovaDallElenco();
  ASSERT_TRUE(d && d->isVisible());
  auto* senzaIva = c<QLineEdit>(d, "txtAnticipazioni");
  auto* conIva = c<QLineEdit>(d, "txtSpese");
  ASSERT_EQ(senzaIva->text(), "0,00");
  // The click falls behind "0,", inside the old amount. The typed 40 has to replace the whole text
  // and not join it.
  testsupport::clickIntoText(senzaIva, "0,");
  QTest::keyClicks(senzaIva, "40");
  QTest::keyClick(senzaIva, Qt::Key_Tab);
  // Lets the events posted by the Tab run before the text and the focus are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(senzaIva->text(), "40,00");
  ASSERT_TRUE(conIva->hasFocus());
  // The box already has the focus from the Tab, so this click brings no new focus event. Selecting
  // the text on focus alone would not be enough here.
  testsupport::clickIntoText(conIva, "0,0");
  QTest::keyClicks(conIva, "12.5");
  QTest::keyClick(conIva, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(conIva->text(), "12,50");
  forms::setControlText(d, "txtDescrizione", "Revisione");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  QTest::mouseClick(c(d, "SSC_Memorizza"), Qt::LeftButton);
  EXPECT_EQ(prompter->pending(), 0);
  const db::Row r = *cn().first("SELECT * FROM Attivita");
  EXPECT_DOUBLE_EQ(r.number("Anticipazioni"), 40.0);
  EXPECT_DOUBLE_EQ(r.number("Spese"), 12.5);
}

// An activity typed as an advisor types it, from the list of activities done: the date, Tab,
// the start, Tab, then a click into the end box (which has the focus already) and the end typed
// over it. Before, the click put the cursor inside "23:26" and every digit was refused: the end
// stayed 23:26, the duration 506, and the activity was stored so.
TEST_F(AttivitaInsTest, TimesTypedAfterAClickIntoTheFocusedEndBoxAreStored) {
  // The clock is set before the dialog opens, because the dialog takes its start from it; the end
  // follows 30 minutes later.
  shell::impostaAdesso(QTime(22, 56));  // a new activity from 22:56 to 23:26
  QWidget* d = nuovaDallElenco();
  ASSERT_TRUE(d && d->isVisible());
  auto* data = c<QDateEdit>(d, "dtpData");
  auto* da = c<QTimeEdit>(d, "dtpOraDA");
  auto* a = c<QTimeEdit>(d, "dtpOraA");
  EXPECT_EQ(a->text(), "23:26");
  // The click lands in the month, yet the eight digits must be read from the day onwards, giving
  // 15/05/2024.
  testsupport::clickIntoText(data, "16/");
  QTest::keyClicks(data, "15052024");
  // Tab, past the day's two arrows, to the start.
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(da->hasFocus());
  QTest::keyClicks(da, "1500");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_TRUE(a->hasFocus());
  // The end is still the proposed 23:26, so the duration is 8 h 26 min = 506. This is right for
  // the moment and must change once the end is typed.
  EXPECT_EQ(text(d, "lbDurata"), "506");
  testsupport::clickIntoText(a, "23:");
  QTest::keyClicks(a, "1645");
  QTest::keyClick(a, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(prompter->pending(), 0);
  EXPECT_EQ(a->text(), "16:45");
  // From 15:00 to 16:45 is 105 minutes. No message about the times is queued, as neither box is
  // left with an end before the start.
  EXPECT_EQ(text(d, "lbDurata"), "105");
  forms::setControlText(d, "txtDescrizione", "Revisione");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  QTest::mouseClick(c(d, "SSC_Memorizza"), Qt::LeftButton);
  EXPECT_EQ(prompter->pending(), 0);
  const db::Row r = *cn().first("SELECT * FROM Attivita");
  EXPECT_EQ(r.text("data"), "2024-05-15");
  EXPECT_EQ(r.text("orainiz"), "15:00:00");
  EXPECT_EQ(r.text("orafine"), "16:45:00");
  EXPECT_EQ(r.text("durata"), "105");
}

// A new activity shows the day of every advisor, a change that of the row's advisor. The 11:00 row
// is inserted first, so finding 09:00 in row 1 proves the order by start time.
TEST_F(AttivitaInsTest, TimetableModesAndDateSteps) {
  agenda().attivita({.data = kOggi, .da = {11, 0}, .a = {12, 0}, .respo = 2, .codNome = 8, .descr = "Bianchi"});
  const qint64 mia = agenda().attivita({.data = kOggi, .da = {9, 0}, .a = {9, 30}, .respo = 1, .descr = "Mia"});
  QWidget* d = nuova();
  auto* g = griglia(d, "flxGridAtt");
  ASSERT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->TextMatrix(1, 1), "09:00");
  EXPECT_EQ(g->TextMatrix(2, 3), "Verdi Anna");
  EXPECT_EQ(text(d, "lblCont"), "16/05/2024 - Attività svolte nr. 2");
  EXPECT_EQ(text(d, "lbDurata"), "30");
  EXPECT_TRUE(scelto(d, "optSi"));
  // Without a mandate the meeting kind is "No" and disabled at every activation.
  attiva(d);
  EXPECT_TRUE(scelto(d, "optIncontro_1"));
  EXPECT_FALSE(attivo(d, "optIncontro_0"));
  // A step moves the date by one day and reads the timetable again at once, without any search
  // button.
  click(d, "UpDown1_Up");
  EXPECT_EQ(text(d, "gio"), text::formatDateVb(kOggi.addDays(1), "ddd"));
  EXPECT_EQ(text(d, "lblCont"), "17/05/2024 - Nessuna Attività memorizzata");
  forms::unload("AttivitaIns");
  d = modifica(mia);
  EXPECT_EQ(griglia(d, "flxGridAtt")->Rows(), 2);  // the advisor's only
}

// On closing, the dialog refreshes the window that was registered when it opened. An empty name
// leads to both searches of the name's sheet, with the chosen mandate as argument. For
// "IncarichiAgendaAttivita", which is not open here, the three open windows must receive nothing.
TEST_F(AttivitaInsTest, ClosingRefreshesTheRegisteredCaller) {
  struct {
    const char* registrato;
    QString inca;
    QStringList atteso;
  } casi[] = {
      {"Attivita", "", {"Attivita.ricerca()"}},
      {"AgendaAttivita", "5", {"AgendaAttivita.ricercaAttivita(5)"}},
      {"Agenda", "", {"Agenda.ricerca()"}},
      {"", "5", {"AgendaAttivita.ricercaAttivita(5)", "AgendaAttivita.ricercaAgenda(5)"}},
      {"IncarichiAgendaAttivita", "5", {}},
  };
  for (const auto& k : casi) {
    SCOPED_TRACE(k.registrato);
    for (const char* n : {"Attivita", "AgendaAttivita", "Agenda"}) {
      forms::unregisterForm(n);
      forms::registerForm(n, [n] { return new StandIn(n); });
      forms::show(n);
    }
    forms::setControlText(forms::loaded("Attivita"), "txtKeyInca", "5");
    log().clear();
    QWidget* d = nuova(k.registrato);
    // The shared caller is overwritten while the dialog is open. The dialog must go by the name it
    // kept at the start, and must put it back on closing.
    shell::state().formChiamante = "altro";
    scelte(d)->impostaIncarico(k.inca, "");
    click(d, "SS_Rientra");
    EXPECT_EQ(log(), k.atteso);
    EXPECT_EQ(shell::state().formChiamante, k.registrato);
    // The list's mandate box was filled with 5 above; returning to the list has to empty it.
    if (QString(k.registrato) == "Attivita") EXPECT_EQ(text(forms::loaded("Attivita"), "txtKeyInca"), "");
    forms::unloadAll();
    pulisci();
  }
}

}  // namespace
}  // namespace agendatest
