// The appointment dialog: the store's checks in order, the duplicate question, the day's
// timetable, the date steps, the change and deletion of a stored appointment, the refresh of its
// caller and the hand-over to the activity dialog.
#include <QApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "agenda/forms/AgendaInsAppu.h"
#include "agenda/forms/PannelloScelte.h"
#include "platform/text/Text.h"
#include "platform/grid/FlexGrid.h"
#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

using testsupport::Contains;

// Opens the dialog by name through the forms registry and fills it through its controls and
// variables, as its callers do, so the tests depend on object names such as "dtpOra" and
// "SSC_Memorizza".
class AppuntamentoTest : public AgendaFixture {
 protected:
  // A new appointment as the list opens it, registered for "Agenda" unless told otherwise.
  QWidget* nuovo(const QString& chiamante = "Agenda") {
    pulisci();
    // Set before the load, because the dialog picks up its caller while it opens.
    // ClosingRefreshesTheRegisteredCallerWhenOpen shows that a later change of this value does not
    // alter who is refreshed.
    shell::state().formChiamante = chiamante;
    QWidget* d = forms::load("AgendaInsAppu");
    forms::call(d, "InizializzaForm");
    forms::call(d, "visualizzaOrari");
    forms::show("AgendaInsAppu");
    return d;
  }
  // A stored appointment opened in modify mode.
  QWidget* modifica(qint64 key, const sample::AppuntamentoEsempio& a) {
    pulisci();
    QWidget* d = forms::load("AgendaInsAppu");
    // The key, the date and the three ids go in before visualizzaOrari. The ids carry the advisor,
    // the activity and its type, in that order. InizializzaForm, which starts a new appointment,
    // is not called here.
    forms::setControlText(d, "lblCodKey", QString::number(key));
    forms::setControlText(d, "dtpData", a.data.toString("dd/MM/yyyy"));
    forms::setVariable(d, "id2", a.respo);
    forms::setVariable(d, "id3", a.codattivita);
    forms::setVariable(d, "id4", a.tipoAtt);
    forms::call(d, "visualizzaOrari");
    forms::show("AgendaInsAppu");
    return d;
  }
  // The default time of 10:00 matters to callers: the duplicate test stores its first appointment
  // at that same minute.
  static void riempi(QWidget* d, const QString& descr, QTime ora = {10, 0}) {
    forms::setControlText(d, "txtDescrizione", descr);
    c<QTimeEdit>(d, "dtpOra")->setTime(ora);
  }
  static int quanti() { return cn().scalar("SELECT COUNT(*) FROM Agenda").toInt(); }
  static void attiva(QWidget* d) {
    // The event is sent straight to the window, so the activation does not depend on the desktop
    // giving it the focus.
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(d, &e);
  }
};

TEST_F(AppuntamentoTest, StoreChecksInOrder) {
  const QString noNome = "Appuntamento senza Nome né Incarico!\nVuoi memorizzare?";
  // One attempt to store. prompt lists the expected message boxes in order, each with the answer
  // to give. The mandate is the Incarico, so an empty keyInca is an appointment without one.
  struct Caso {
    const char* nome;
    QString codNome, keyInca, descr;
    qint64 tipo;
    int opzione;  // -1 neither, 0 "Sì", 1 "No"
    QList<QPair<QString, int>> prompt;
    bool memorizzato;
    int incontro;
  } casi[] = {
      {"name without mandate, No", "7", "", "Incontro", 2, 1,
       {{"Appuntamento con Nome ma senza Incarico!\nVuoi memorizzare?", ui::vbNo}}, false, 0},
      {"mandate without name, No", "", "5", "Incontro", 2, 1,
       {{"Appuntamento con Incarico ma senza Nome!\nVuoi memorizzare?", ui::vbNo}}, false, 0},
      {"neither, No", "", "", "Incontro", 2, 1, {{noNome, ui::vbNo}}, false, 0},
      {"blank description", "", "", "", 2, 1,
       {{noNome, ui::vbYes}, {"Manca la descrizione dell'appuntamento!", ui::vbOK}}, false, 0},
      {"type without codes", "", "", "Incontro", 3, 1,
       {{noNome, ui::vbYes},
        {"Attenzione! Non è stata definita nessuna attività per il tipo attività scelto!\nMemorizzazione non possibile!",
         ui::vbOK}},
       false, 0},
      {"neither meeting option: an empty kind, stored free", "7", "5", "  Revisione  ", 2, -1,
       {{"L'attività legata all'Incarico\"Famiglia Rossi\"\nè stata definita come \"\"\nVuoi proseguire?", ui::vbYes}},
       true, 0},
      {"by contract", "7", "5", "Revisione", 2, 0,
       {{"L'attività legata all'Incarico\"Famiglia Rossi\"\nè stata definita come \"DA CONTRATTO\"\nVuoi proseguire?",
         ui::vbYes}},
       true, 1},
      {"neither name nor mandate, Yes", "", "", "Telefonata", 1, 1, {{noNome, ui::vbYes}}, true, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    // Emptied for each case, so that the count is 0 or 1, the row read below is the case's own,
    // and an earlier case at 10:00 on the same day cannot raise the duplicate question.
    cn().exec("DELETE FROM Agenda");
    QWidget* d = nuovo("");
    auto* p = qobject_cast<agenda::AgendaInsAppu*>(d)->findChild<agenda::PannelloScelte*>();
    p->impostaNome(k.codNome, k.codNome.isEmpty() ? "" : "Rossi Mario");
    p->impostaIncarico(k.keyInca, k.keyInca.isEmpty() ? "" : "Famiglia Rossi");
    p->opzioniSecondoIncarico(false);
    p->selezionaTipo(k.tipo);
    // The case "by contract" passes 0: the question names "DA CONTRATTO", Yes is answered, and the
    // row has IncontroAnno 1. Both 1 and -1 end as 0 in the table.
    p->impostaIncontro(k.opzione);
    riempi(d, k.descr);
    for (const auto& q : k.prompt) prompter->expectMsgBox(q.first, q.second);
    click(d, "SSC_Memorizza");
    EXPECT_EQ(prompter->pending(), 0);
    EXPECT_EQ(quanti(), k.memorizzato ? 1 : 0);
    // The dialog closes exactly when the appointment is stored; after a refusal it stays open for
    // correction.
    EXPECT_EQ(!aperta("AgendaInsAppu"), k.memorizzato);
    if (k.memorizzato) {
      const db::Row r = *cn().first("SELECT * FROM Agenda");
      // The description is stored trimmed: "  Revisione  " becomes "Revisione".
      EXPECT_EQ(r.text("descr"), text::trim(k.descr));
      EXPECT_EQ(r.integer("IncontroAnno"), k.incontro);
      // An empty code converts to 0, which is also what the row holds for a missing name or
      // mandate.
      EXPECT_EQ(r.integer("codNome"), k.codNome.toLongLong());
      EXPECT_EQ(r.integer("codIncarico"), k.keyInca.toLongLong());
      EXPECT_EQ(r.text("data"), "2024-05-16");
      EXPECT_EQ(r.text("ora"), "10:00:00");
      // No case sets the advisor or the place, so these two are the values that a new appointment
      // starts with.
      EXPECT_EQ(r.integer("respo"), 1);
      EXPECT_EQ(r.integer("luogo"), 1);
    }
    // A refused case leaves its dialog open; it has to go before the next case opens its own.
    forms::unload("AgendaInsAppu");
    pulisci();
  }
}

// The time is typed as the advisor writes it, with or without the colon; a time that does not
// exist is refused with a message and the box keeps the one it had. Before, the box took no digit.
TEST_F(AppuntamentoTest, TheTimeIsTypedWithOrWithoutTheColon) {
  QWidget* d = nuovo();
  auto* ora = c<QTimeEdit>(d, "dtpOra");
  ora->setTime({8, 0});
  // Focus changes reach only widgets of the active window, and the typed time is checked on a
  // focus change.
  QApplication::setActiveWindow(d);
  // The order of the rows matters, because a refused time leaves the one before it: "2575" and
  // "10:61" both expect the 9:30 that "930" set.
  const struct {
    const char* digitato;
    QTime attesa;
    bool rifiutata;
  } casi[] = {{"1030", {10, 30}, false}, {"9:05", {9, 5}, false}, {"14.45", {14, 45}, false},
              {"930", {9, 30}, false},   {"2575", {9, 30}, true},  {"10:61", {9, 30}, true},
              {"7", {7, 0}, false}};
  for (const auto& k : casi) {
    ora->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(ora, k.digitato);
    // Registered before the focus moves, since leaving the box is what raises the message.
    if (k.rifiutata) prompter->expectMsgBox("Ora non corretta!");
    c(d, "txtDescrizione")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter->pending(), 0) << k.digitato;
    EXPECT_EQ(ora->time(), k.attesa) << k.digitato;
    // The text is checked as well as the value: "9:05" must be shown as 09:05, and "7" as 07:00.
    EXPECT_EQ(ora->text(), k.attesa.toString("HH:mm")) << k.digitato;
  }
  ora->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  // This time the focus is not moved by the test: the click on the store button has to take the
  // typed 17:15 with it.
  QTest::keyClicks(ora, "1715");
  forms::setControlText(d, "txtDescrizione", "Incontro");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  QTest::mouseClick(c(d, "SSC_Memorizza"), Qt::LeftButton);  // the typed time is taken as the box is left
  EXPECT_EQ(prompter->pending(), 0);
  EXPECT_EQ(cn().scalar("SELECT ora FROM Agenda").toString(), "17:15:00");
}

// "Ins. App." of the agenda opens with the focus on the date: a click into it, then the date
// typed, and the appointment is stored on that day. Before, the click put the cursor inside the
// full date, every digit was refused, and the appointment stayed on today.
TEST_F(AppuntamentoTest, ADateTypedAfterAClickIntoTheFocusedDateBoxIsStored) {
  // Opened through the list and its button instead of nuovo(), so that the focus is where that
  // route leaves it.
  QWidget* agenda = forms::show("Agenda");
  click(agenda, "SSC_InseriAppu");
  QWidget* d = forms::loaded("AgendaInsAppu");
  ASSERT_TRUE(d && d->isVisible());
  QApplication::setActiveWindow(d);
  QCoreApplication::processEvents();
  auto* data = c<QDateEdit>(d, "dtpData");
  // The case is about a box that already has the focus when it is clicked, so this must hold
  // before the click.
  ASSERT_TRUE(data->hasFocus());
  EXPECT_EQ(data->date(), kOggi);
  // The box shows 16/05/2024, and "16/0" is the beginning of that text, so the click falls inside
  // the date and not at an end.
  testsupport::clickIntoText(data, "16/0");
  // Eight digits without separators, day first: 20052024 is 20/05/2024 and is stored as
  // 2024-05-20.
  QTest::keyClicks(data, "20052024");
  riempi(d, "Incontro", {9, 30});
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  QTest::mouseClick(c(d, "SSC_Memorizza"), Qt::LeftButton);  // the typed date is taken as the box is left
  EXPECT_EQ(prompter->pending(), 0);
  EXPECT_EQ(cn().scalar("SELECT data FROM Agenda").toString(), "2024-05-20");
}

TEST_F(AppuntamentoTest, NoTypeIsRefused) {
  // Deleted before the dialog opens, so that there is no type for it to offer.
  cn().exec("DELETE FROM TipoAttivita");
  QWidget* d = nuovo();
  riempi(d, "Incontro");
  // The question about the missing name comes first and must be answered Yes, or the check on the
  // type is not reached.
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes)
      .expectMsgBox("Attenzione! Non è stato definito nessun tipo attività!\nMemorizzazione non possibile!");
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quanti(), 0);
}

TEST_F(AppuntamentoTest, DuplicateSameMinuteAndAdvisorOnly) {
  // Same day, minute and advisor as the dialog below, which starts on advisor 1 and gets 10:00
  // from riempi.
  agenda().appuntamento({.data = kOggi, .ora = {10, 0}, .respo = 1});
  QWidget* d = nuovo();
  riempi(d, "Secondo");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes)
      .expectMsgBox("Alle ore 10:00:00 è già fissato un appuntamento. Vuoi continuare?", ui::vbNo);
  // No at the second question stores nothing and leaves the dialog open, so the next attempt goes
  // on in the same window.
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quanti(), 1);
  // Another advisor at the same minute is no duplicate.
  d->findChild<agenda::PannelloScelte*>()->selezionaConsulente(2);
  // Only the question about the name is expected now: with advisor 2 the same minute raises no
  // duplicate question, and the count goes to 2.
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes);
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quanti(), 2);
}

TEST_F(AppuntamentoTest, TimetablesAndDateSteps) {
  // Stored before the 9:30 one on purpose, so that the rows below prove an order by time and not
  // by insertion.
  agenda().appuntamento({.data = kOggi, .ora = {11, 0}, .respo = 2, .codNome = 7, .descr = "Bianchi"});
  const sample::AppuntamentoEsempio mio{.data = kOggi, .ora = {9, 30}, .respo = 1, .descr = "Mio"};
  const qint64 key = agenda().appuntamento(mio);
  QWidget* d = nuovo();
  auto* g = c<grid::FlexGrid>(d, "flxGridAppu");
  // One heading row and two appointments: a new appointment shows the day of both advisors.
  ASSERT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->TextMatrix(1, 1), "09:30");
  EXPECT_EQ(g->TextMatrix(2, 2), "Rossi Mario");
  EXPECT_EQ(text(d, "lblCont"), "16/05/2024 - Appuntamenti fissati nr. 2");
  forms::unload("AgendaInsAppu");
  d = modifica(key, mio);
  g = c<grid::FlexGrid>(d, "flxGridAppu");
  // In modify mode only advisor 1's own appointment is left beside the heading.
  ASSERT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 3), "Mio");
  // Steps across the year and into a leap day.
  forms::setControlText(d, "dtpData", "31/12/2024");
  // From 31/12/2024 one step gives 01/01/2025, and the weekday and the day's count must follow the
  // date.
  click(d, "UpDown1_Up");
  EXPECT_EQ(text(d, "dtpData"), "01/01/2025");
  EXPECT_EQ(text(d, "gio"), text::formatDateVb(QDate(2025, 1, 1), "ddd"));
  EXPECT_EQ(text(d, "lblCont"), "01/01/2025 - Nessun Appuntamento fissato");
  forms::setControlText(d, "dtpData", "01/03/2024");
  // 2024 is a leap year, so the day before 01/03 is 29/02.
  click(d, "UpDown1_Down");
  EXPECT_EQ(text(d, "dtpData"), "29/02/2024");
}

TEST_F(AppuntamentoTest, ChangeKeepsThePlaceAndWhatIsTypedAcrossActivations) {
  // Place and advisor are 2, while a new appointment starts with 1, so a fall back to the starting
  // values would be noticed.
  const sample::AppuntamentoEsempio a{.data = kOggi, .ora = {9, 30}, .respo = 2, .codNome = 7, .codattivita = 3,
                                      .tipoAtt = 2, .luogo = 2, .descr = "Stored", .nota = "Nota"};
  const qint64 key = agenda().appuntamento(a);
  QWidget* d = modifica(key, a);
  EXPECT_EQ(text(d, "cbDove"), "Filiale");
  EXPECT_EQ(text(d, "cbConsulenti"), "Bianchi");
  EXPECT_EQ(text(d, "cbAttivita"), "Pianificazione");
  EXPECT_EQ(text(d, "lbNome"), "Rossi Mario");
  EXPECT_EQ(text(d, "txtNote"), "Nota");
  forms::setControlText(d, "txtDescrizione", "Typed");
  // Another appointment of the advisor arrives; the activation shows it and keeps the typing.
  agenda().appuntamento({.data = kOggi, .ora = {15, 0}, .respo = 2, .descr = "Later"});
  attiva(d);
  EXPECT_EQ(text(d, "txtDescrizione"), "Typed");
  // The heading and two appointments: the activation read the timetable again but left the
  // description box alone.
  EXPECT_EQ(c<grid::FlexGrid>(d, "flxGridAppu")->Rows(), 3);
  // Stepping the date away and back reloads the stored row.
  click(d, "UpDown1_Up");
  click(d, "UpDown1_Down");
  EXPECT_EQ(text(d, "txtDescrizione"), "Stored");
  // The appointment has a name but no mandate, so this is the question to answer.
  prompter->expectMsgBox(Contains("senza Incarico"), ui::vbYes);
  click(d, "SSC_Memorizza");
  const db::Row r = *cn().first("SELECT * FROM Agenda WHERE key = ?", {key});
  // Read back by key after the store, to prove that the activation and the date steps did not
  // reset the place, the advisor, the activity or the time.
  EXPECT_EQ(r.integer("luogo"), 2);
  EXPECT_EQ(r.integer("respo"), 2);
  EXPECT_EQ(r.integer("codattivita"), 3);
  EXPECT_EQ(r.text("ora"), "09:30:00");
}

TEST_F(AppuntamentoTest, ChangeOfADeletedAppointmentIsToldAndKept) {
  const sample::AppuntamentoEsempio a{.data = kOggi, .ora = {9, 30}, .descr = "Stored"};
  const qint64 key = agenda().appuntamento(a);
  QWidget* d = modifica(key, a);
  // The row goes while the dialog is open, so the store finds nothing to change under its key.
  cn().exec("DELETE FROM Agenda");
  forms::setControlText(d, "txtDescrizione", "Typed");
  prompter->expectMsgBox(Contains("senza Nome"), ui::vbYes).expectMsgBox("Appuntamento non trovato nel database!");
  click(d, "SSC_Memorizza");
  EXPECT_EQ(quanti(), 0);
  // The same window must still be loaded, not a new one, so that the user's typing is not lost.
  ASSERT_EQ(forms::loaded("AgendaInsAppu"), d);
  EXPECT_EQ(text(d, "txtDescrizione"), "Typed");
}

TEST_F(AppuntamentoTest, DeleteRefreshesTheNameSheetWhoeverOpened) {
  const sample::AppuntamentoEsempio a{.data = kOggi, .ora = {9, 30}};
  const qint64 key = agenda().appuntamento(a);
  // The sheet is merely open; modifica() does not name it as the caller, and it has to be
  // refreshed all the same.
  forms::show("AgendaAttivita");
  QWidget* d = modifica(key, a);
  prompter->expectMsgBox("Vuoi veramente eliminare questo appuntamento?", ui::vbYes);
  click(d, "SSC_Cancella");
  EXPECT_EQ(quanti(), 0);
  // Both lists of the sheet are searched again. The argument is the mandate's key, 0 here because
  // the appointment has none.
  EXPECT_EQ(log(), (QStringList{"AgendaAttivita.ricercaAgenda(0)", "AgendaAttivita.ricercaAttivita(0)"}));
  // Not found: told, and the dialog closes as after a deletion.
  log().clear();
  // The key now points to a deleted row, so the confirmation is followed by the message that
  // nothing was found.
  d = modifica(key, a);
  prompter->expectMsgBox("Vuoi veramente eliminare questo appuntamento?", ui::vbYes)
      .expectMsgBox("Appuntamento non trovato nel database!");
  click(d, "SSC_Cancella");
  EXPECT_FALSE(aperta("AgendaInsAppu"));
  forms::unload("AgendaAttivita");
  d = modifica(key, a);
  // The row is still missing, yet no second message is expected: No ends the command before the
  // row is looked for.
  prompter->expectMsgBox("Vuoi veramente eliminare questo appuntamento?", ui::vbNo);
  click(d, "SSC_Cancella");
  EXPECT_TRUE(aperta("AgendaInsAppu"));
}

TEST_F(AppuntamentoTest, ClosingRefreshesTheRegisteredCallerWhenOpen) {
  forms::unregisterForm("Agenda");
  forms::registerForm("Agenda", [] { return new StandIn("Agenda"); });
  // registrato is the caller named at the opening, aperte the windows that are open, and atteso
  // the refresh calls expected when the dialog closes.
  struct Caso {
    QString registrato;
    QStringList aperte;
    QStringList atteso;
  } casi[] = {
      {"Agenda", {"Agenda"}, {"Agenda.ricerca()"}},
      {"Agenda", {}, {}},
      {"AgendaAttivita", {"AgendaAttivita", "Agenda"}, {"AgendaAttivita.ricercaAgenda(5)"}},
      {"IncarichiAgendaAttivita", {"IncarichiAgendaAttivita"}, {"IncarichiAgendaAttivita.ricercaAgenda()"}},
      {"", {"Agenda", "AgendaAttivita"}, {}},
      {"Altro", {"Agenda", "AgendaAttivita"}, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.registrato.toStdString());
    for (const QString& n : k.aperte) forms::show(n);
    // Filled with 9 beforehand, so that the empty box checked below proves that closing cleared
    // it.
    if (QWidget* lista = forms::loaded("Agenda")) forms::setControlText(lista, "txtKeyInca", "9");
    QWidget* d = nuovo(k.registrato);
    d->findChild<agenda::PannelloScelte*>()->impostaIncarico("5", "Famiglia Rossi");
    shell::state().formChiamante = "AgendaInsAppu";  // a picker meanwhile
    // Cleared after the dialog has opened, so that only calls made by the closing are compared.
    log().clear();
    click(d, "SS_Rientra");
    // The 5 is the mandate chosen in the dialog. A caller that is not open, has no name or is
    // unknown gets no call, even with other lists open.
    EXPECT_EQ(log(), k.atteso);
    // Closing puts the caller's name back, although the state held "AgendaInsAppu" in between.
    EXPECT_EQ(shell::state().formChiamante, k.registrato);
    if (k.registrato == "Agenda" && !k.aperte.isEmpty()) EXPECT_EQ(text(forms::loaded("Agenda"), "txtKeyInca"), "");
    // Windows left open would count as open callers in the next case.
    forms::unloadAll();
  }
  // Unregistered: a dialog whose caller did not register refreshes nothing on closing.
  forms::unregisterForm("Agenda");
  forms::show("Attivita");
  QWidget* d = nuovo("Attivita");
  log().clear();
  // Closed through closeBox instead of the SS_Rientra button, which the cases above use.
  testsupport::closeBox(d);
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(AppuntamentoTest, StoreRefreshesBothSheetListsWithTheMandate) {
  forms::show("AgendaAttivita");
  // Opened without a caller, so the refresh after the store cannot come from a name registered at
  // the opening.
  QWidget* d = nuovo("");
  auto* p = d->findChild<agenda::PannelloScelte*>();
  p->impostaNome("7", "Rossi Mario");
  p->impostaIncarico("5", "Famiglia Rossi");
  p->opzioniSecondoIncarico(false);
  p->impostaIncontro(1);
  riempi(d, "Revisione");
  shell::state().formChiamante = "AgendaAttivita";
  // With both name and mandate set, the kind of meeting is the one question left; option 1 reads
  // as "LIBERA".
  prompter->expectMsgBox(Contains("definita come \"LIBERA\""), ui::vbYes);
  click(d, "SSC_Memorizza");
  EXPECT_EQ(text(forms::loaded("AgendaAttivita"), "lbInfoIncarico"), "Incarico Selezionato: \"Famiglia Rossi\"");
  // Both lists are searched with mandate 5, the one just stored, so the sheet shows the new
  // appointment's mandate.
  EXPECT_EQ(log(), (QStringList{"AgendaAttivita.ricercaAgenda(5)", "AgendaAttivita.ricercaAttivita(5)"}));
}

TEST_F(AppuntamentoTest, HandOverToTheActivityDialog) {
  const sample::AppuntamentoEsempio a{
      .data = kOggi, .ora = {9, 30}, .respo = 2, .codNome = 7, .descr = "Revisione", .nota = "N", .codIncarico = 5};
  const qint64 key = agenda().appuntamento(a);
  QWidget* d = modifica(key, a);
  // The mandate is written into the dialog's controls by hand, since modifica() passes only the
  // key, the date and the three ids.
  forms::setControlText(d, "txtKeyInca", "5");
  forms::setControlText(d, "lbCodInca", "Famiglia Rossi");
  click(d, "SSC_InsAtt");
  // The appointment dialog gives way to the activity dialog; the two do not stay open together.
  EXPECT_FALSE(aperta("AgendaInsAppu"));
  QWidget* att = forms::loaded("AttivitaIns");
  ASSERT_TRUE(att);
  EXPECT_TRUE(att->isVisible());
  // The key goes along, so the activity dialog knows which appointment it came from.
  EXPECT_EQ(forms::variable(att, "keyAgenda").toLongLong(), key);
  EXPECT_EQ(forms::variable(att, "id2").toLongLong(), 2);
  EXPECT_EQ(text(att, "cbConsulenti"), "Bianchi");
  EXPECT_EQ(c<QTimeEdit>(att, "dtpOraDA")->time(), QTime(9, 30));
  // The activity starts at the appointment's time and ends five minutes later: 9:30 gives 9:35 and
  // a duration of 5.
  EXPECT_EQ(c<QTimeEdit>(att, "dtpOraA")->time(), QTime(9, 35));
  EXPECT_EQ(text(att, "lbDurata"), "5");
  EXPECT_EQ(text(att, "dtpData"), "16/05/2024");
  EXPECT_EQ(text(att, "txtDescrizione"), "Revisione");
  EXPECT_EQ(text(att, "lblCodNome"), "7");
  EXPECT_EQ(text(att, "lbNome"), "Rossi Mario");
  EXPECT_EQ(text(att, "txtKeyInca"), "5");
  EXPECT_EQ(text(att, "txtNote"), "N");
  // The name comes from the appointment, so the buttons to search for another or clear it are
  // disabled.
  EXPECT_FALSE(c(att, "cmdCercaNome")->isEnabled());
  EXPECT_FALSE(c(att, "cmdPulisci2")->isEnabled());
  EXPECT_TRUE(log().contains("AttivitaIns.visualizzaOrari()"));
  EXPECT_TRUE(att->windowTitle().endsWith("         Inserimento in Attività"));
  EXPECT_EQ(shell::state().codNomeScelto, "7");
}

}  // namespace
}  // namespace agendatest
