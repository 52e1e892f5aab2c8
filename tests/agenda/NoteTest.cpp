// The note of an appointment and of an activity: one form, two tables.
#include <QPlainTextEdit>

#include "tests/agenda/Fixture.h"

namespace agendatest {
namespace {

// Opens the two note forms as a caller would, then stores, clears or closes them and checks the
// table row or the calls recorded in log(). The form's name decides the table, "AgendaNote" for
// Agenda and "AttivitaNote" for Attivita, and the key placed in lblcodKey decides the row. The
// controls are filled between load and show. apri() first runs the pending deletions, so a form
// closed in an earlier step is not picked up again.
class NoteTest : public AgendaFixture {
 protected:
  QWidget* apri(const QString& nome, qint64 key, const QString& nota, const QString& inca = "0") {
    pulisci();
    QWidget* n = forms::load(nome);
    forms::setControlText(n, "lblcodKey", QString::number(key));
    forms::setControlText(n, "txtNote", nota);
    forms::setControlText(n, "lbcodinca", inca);
    forms::show(nome);
    return n;
  }
};

TEST_F(NoteTest, StoreEmptyAndKeepWhole) {
  // Long and outside ASCII, so a cut by characters or by encoded bytes would show, in the box or
  // in the table.
  const QString lunga(5000, QChar(0x00E8));  // "è" 5,000 times
  const qint64 k = agenda().appuntamento({.data = kOggi, .ora = {9, 0}, .nota = lunga});
  QWidget* n = apri("AgendaNote", k, lunga);
  EXPECT_EQ(c<QPlainTextEdit>(n, "txtNote")->toPlainText().size(), 5000);
  click(n, "SSC_MemorizzaNota");
  EXPECT_EQ(cn().scalar("SELECT nota FROM Agenda WHERE key = ?", {k}).toString(), lunga);
  // An empty box stores the empty text.
  n = apri("AgendaNote", k, "");
  click(n, "SSC_MemorizzaNota");
  EXPECT_EQ(cn().scalar("SELECT nota FROM Agenda WHERE key = ?", {k}).toString(), "");
  // "Cancella Nota": No keeps the form and what was typed; Yes empties it.
  cn().exec("UPDATE Agenda SET nota = 'x'");
  n = apri("AgendaNote", k, "typed");
  prompter->expectMsgBox("Sei proprio sicuro di cancellare l'intera nota?", ui::vbNo);
  click(n, "SSC_CancNota");
  // An assertion that stops the test, because n is used again below and must still be the same
  // form.
  ASSERT_EQ(forms::loaded("AgendaNote"), n);
  EXPECT_EQ(text(n, "txtNote"), "typed");
  prompter->expectMsgBox("Sei proprio sicuro di cancellare l'intera nota?", ui::vbYes);
  // Yes stores the empty note and closes by itself, without SSC_MemorizzaNota.
  click(n, "SSC_CancNota");
  EXPECT_FALSE(aperta("AgendaNote"));
  EXPECT_EQ(cn().scalar("SELECT nota FROM Agenda WHERE key = ?", {k}).toString(), "");
  // A row deleted meanwhile: nothing written, the form closes.
  n = apri("AgendaNote", 999, "x");
  click(n, "SSC_MemorizzaNota");
  EXPECT_FALSE(aperta("AgendaNote"));
}

// The refresh needs three things to agree: the note form, the caller's name and an open sheet. The
// 5 in the expected call is the mandate passed to apri().
TEST_F(NoteTest, RefreshByFormChiamanteWhenItCloses) {
  const qint64 att = agenda().attivita(1, kOggi, 1, 1);
  struct Caso {
    QString nota, chiamante;
    bool foglioAperto;
    QStringList atteso;
  } casi[] = {
      {"AgendaNote", "Agenda", true, {"AgendaAttivita.ricercaAgenda(5)"}},
      {"AgendaNote", "Agenda", false, {}},
      {"AgendaNote", "Attivita", true, {}},
      {"AttivitaNote", "Attivita", true, {"AgendaAttivita.ricercaAttivita(5)"}},
      {"AttivitaNote", "Agenda", true, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE((k.nota + " " + k.chiamante).toStdString());
    if (k.foglioAperto) forms::show("AgendaAttivita");
    shell::state().formChiamante = k.chiamante;
    // Cleared after the sheet is shown, so that only calls made from here on are compared.
    log().clear();
    QWidget* n = apri(k.nota, att, "Nota", "5");
    // Closed without storing: the refresh hangs on the closing, not on a saved note.
    testsupport::closeBox(n);
    EXPECT_EQ(log(), k.atteso);
    EXPECT_EQ(shell::state().formChiamante, k.chiamante);
    // Closes the sheet too, otherwise the case that expects none open would find the one before
    // it.
    forms::unloadAll();
  }
  QWidget* n = apri("AttivitaNote", att, "Svolta bene");
  EXPECT_TRUE(n->windowTitle().endsWith("         Note Attività"));
  click(n, "SSC_MemorizzaNota");
  EXPECT_EQ(cn().scalar("SELECT nota FROM Attivita WHERE key = ?", {att}).toString(), "Svolta bene");
}

}  // namespace
}  // namespace agendatest
