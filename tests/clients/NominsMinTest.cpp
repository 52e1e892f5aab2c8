/*
 * Drives the name card "NominsMin" through its widgets and checks what reaches the tables nomi,
 * nomiagg and nomiindr, the grid and the calling forms. Nearly every test builds its own Registro,
 * opens the card and queues the expected messages on a ScriptedPrompter before the press that
 * raises them; pending() at 0 then shows that none was left over. Where a press opens a window
 * that blocks, a zero-delay timer set beforehand does the user's part from inside that window. The
 * card also works with shell::state(), with state() and with the hidden "Aggiunt" window, so
 * several tests look there too.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "clients/Nomi.h"
#include "clients/State.h"
#include "platform/forms/Entry.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/clients/Registro.h"
#include "tests/support/ScriptedPrompter.h"

using namespace clients;
using namespace clientstest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The card in "Inserimento" with a person typed in.
QWidget* nuovaPersona(const QString& cognome, const QString& nome, const QString& chiamante = "Portafo") {
  // The caller's name goes in at opening because the card hands its result back to that form;
  // tests of storing alone keep the default.
  QWidget* f = apriScheda(chiamante);
  premi(f, "inmod_1");
  scrivi(f, "Cogno", cognome);
  scrivi(f, "nome", nome);
  return f;
}

// The message carries the code just assigned, so expecting it also checks the numbering:
// inserito(5) matches only when the name was stored under code 5.
QString inserito(qint64 codice) { return "Inserito nuovo nome " + QString::number(codice) + " in griglia"; }

}  // namespace

TEST(NominsMin, OpensInModifyModeForAPersonWithAnEmptyCard) {
  Registro u;
  shell::state().nomeUfficio = "Studio Prova";
  // A value left by an earlier choice. The card must empty it on opening, otherwise a caller could
  // take it for the outcome of this visit.
  shell::state().codPortScelto = "12";
  QWidget* f = apriScheda();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Inserimento modifica e cancellazione nomi");
  EXPECT_EQ(shell::state().codPortScelto, "");
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  EXPECT_TRUE(control<QRadioButton>(f, "dinom_2")->isChecked());
  // On opening, red marks the options that are not selected: the "_2" buttons are checked and the
  // "_1" captions are red. Pressing "inmod_1" further down moves the red to "inmod_2".
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "inmod_1")));
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "dinom_1")));
  EXPECT_EQ(testo(f, "profe"), "Impiegato");
  auto* profe = control<QComboBox>(f, "profe");
  EXPECT_EQ(profe->count(), 3);  // the persons' professions
  EXPECT_EQ(testo(f, "Acti"), "Sport");
  EXPECT_EQ(testo(f, "Sesso"), "M");
  EXPECT_EQ(testo(f, "cbClassificazione"), "Cliente al dettaglio");
  EXPECT_TRUE(control<QDateEdit>(f, "dtpDataNascita")->isHidden());
  // "Ditta" and the surname share the card by turns, and the person's side is the one in use here.
  // The search box is visible because modifying starts from a search.
  EXPECT_TRUE(control<QLineEdit>(f, "Ditta")->isHidden());
  EXPECT_FALSE(control<QLineEdit>(f, "listanom")->isHidden());
  auto* g = griglia(f);
  EXPECT_EQ(g->Cols(), 9);
  EXPECT_EQ(g->TextMatrix(0, 2), "Ditta / Cognome e Nome");
  EXPECT_EQ(g->ColWidth(2), 3600);

  // "Inserimento" hides the searches; a search from it is refused.
  premi(f, "inmod_1");
  EXPECT_TRUE(control<QPushButton>(f, "percod")->isHidden());
  EXPECT_TRUE(control<QLineEdit>(f, "listanom")->isHidden());
  EXPECT_FALSE(forms::captionRed(control<QRadioButton>(f, "inmod_1")));
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "inmod_2")));
  ScriptedPrompter p;
  p.expectMsgBox("Sei in inserimento").expectMsgBox("Sei in inserimento").expectMsgBox("Sei in inserimento");
  // The search buttons are hidden in this mode and cannot be pressed, so their handlers are called
  // by name, "percod_Click" for instance. Each uses up one of the three queued messages.
  for (const char* b : {"percod", "pernom", "perstr"}) forms::call(f, (QString(b) + "_Click").toLatin1().constData());
}

// The card starts with three faults at once, a code, no profession and no name. Taking them away
// one by one shows which check comes first, since only one message is queued for each press.
TEST(NominsMin, InsertionChecksComeInOrder) {
  Registro u;
  ScriptedPrompter p;
  // A code on the card, whatever else is missing.
  QWidget* f = nuovaPersona("", "");
  scrivi(f, "code", "7");
  scrivi(f, "profe", "");
  p.expectMsgBox("Non si può inserire un nome che ha un codice");
  premi(f, "modifi");
  scrivi(f, "code", "");
  // The profession before the name; a first name alone is no name.
  p.expectMsgBox("Professione obbligatoria");
  premi(f, "modifi");
  scrivi(f, "profe", "Medico");
  // The surname stays empty, so this is the case of a first name alone. With the profession now
  // valid, the name check is the only one left to refuse.
  scrivi(f, "nome", "Mario");
  p.expectMsgBox("Manca nome o Ditta");
  premi(f, "modifi");
  EXPECT_EQ(p.lastStyle(), ui::vbOKOnly);
  // No refusal may leave a row behind, and the code box must stay empty so that the card does not
  // look like a stored name.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomi").toInt(), 0);
  EXPECT_EQ(testo(f, "code"), "");
  EXPECT_EQ(p.pending(), 0);
}

// A possible duplicate raises a question instead of a refusal. Each case stores a row, fills the
// card for "Rossi Mario", changes what the case needs and checks the questions and their order.
TEST(NominsMin, DuplicateQuestions) {
  struct Caso {
    const char* nome;
    std::function<void(Registro&)> prima;  // rows already stored
    std::function<void(QWidget*)> scheda;  // what is typed
    QStringList domande;                   // asked in order; the last one answered No
  };
  // The common tail of the tax code question. It begins with a blank, which adds to those already
  // in the name; the "\r" splits the message into two lines.
  const QString stessoCf = " con lo stesso cod.fiscale/P.Iva\rDevo inserire ?";
  // In the first two cases the card has no usable tax code or VAT number. The look-up then runs
  // with 9999, so a stored row holding 9999 in either column is reported as a duplicate.
  const std::vector<Caso> casi = {
      {"empty tax code and VAT number look for 9999",
       [](Registro& u) { u.cn().exec("INSERT INTO nomi (cnom, cog, nom, codfis, iva) VALUES (3, 'Verdi', 'Ugo', '', '9999')"); },
       [](QWidget*) {}, {"Esiste in anagrafica Verdi Ugo" + stessoCf}},
      {"a single blank is no tax code",
       [](Registro& u) { u.cn().exec("INSERT INTO nomi (cnom, cog, nom, codfis, iva) VALUES (3, 'Verdi', 'Ugo', '9999', '')"); },
       [](QWidget* f) { scrivi(f, "fisc", " "); }, {"Esiste in anagrafica Verdi Ugo" + stessoCf}},
      {"the reserved row takes part, case ignored",
       [](Registro& u) {
         // The first name is one blank, so the message reads surname, joining blank, stored blank:
         // two blanks after "Riservato" before the tail adds its own.
         u.cn().exec("INSERT INTO nomi (cnom, cog, nom, codfis, iva) VALUES (99999, 'Riservato', ' ', 'RSSMRA', '')");
       },
       [](QWidget* f) { scrivi(f, "fisc", "rssmra"); }, {"Esiste in anagrafica Riservato  " + stessoCf}},
      {"same surname and first name, blanks and case ignored",
       [](Registro& u) { u.persona(4, "Rossi ", "Mario"); }, [](QWidget* f) { scrivi(f, "nome", " MARIO "); },
       {"Esiste in anagrafica Rossi  Mario con codice 4\rDevo inserire ?"}},
      {"a company ignores the first name",
       [](Registro& u) { u.persona(4, "Rossi", "Mario"); },
       [](QWidget* f) {
         // The switch to a company comes before the typing, because "Ditta" is hidden while the
         // card shows a person. The text " rossi" still matches the surname "Rossi" once trimmed
         // and compared without case.
         premi(f, "dinom_1");
         scrivi(f, "Ditta", " rossi");
       },
       {"Esiste in anagrafica Rossi Mario con codice 4\rDevo inserire ?"}},
      {"the tax code first, then the name",
       [](Registro& u) {
         // One row matches on both counts, so the same name is asked about twice: first for the
         // tax code "X1", then for surname and first name.
         u.persona(4, "Rossi", "Mario");
         u.cn().exec("UPDATE nomi SET codfis = 'X1' WHERE cnom = 4");
       },
       [](QWidget* f) { scrivi(f, "fisc", "X1"); },
       {"Esiste in anagrafica Rossi Mario" + stessoCf, "Esiste in anagrafica Rossi Mario con codice 4\rDevo inserire ?"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new installation for each case: a row kept from the case before would raise questions of
    // its own.
    Registro u;
    c.prima(u);
    QWidget* f = nuovaPersona("Rossi", "Mario");
    c.scheda(f);
    // Counted after the case has stored its rows, so the comparison further down sees only what
    // the press adds.
    const int prima = u.cn().scalar("SELECT count(*) FROM nomi").toInt();
    ScriptedPrompter p;
    // All questions but the last get Yes. With two of them, i = 0 answers Yes and i = 1 answers
    // No, which shows that a Yes to the tax code does not skip the question about the name.
    for (int i = 0; i < c.domande.size(); ++i)
      p.expectMsgBox(c.domande[i], i + 1 < c.domande.size() ? ui::vbYes : ui::vbNo);
    premi(f, "modifi");
    // The second button, No, is the default, so pressing Enter on the question does not store a
    // duplicate.
    EXPECT_EQ(p.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomi").toInt(), prima);
    EXPECT_EQ(testo(f, "code"), "");
    EXPECT_EQ(p.pending(), 0);
  }
  // Yes to every question inserts.
  Registro u;
  u.persona(4, "Rossi", "Mario");
  QWidget* f = nuovaPersona("Rossi", "Mario");
  ScriptedPrompter p;
  // The highest stored code is 4, so the name accepted in spite of the duplicate gets 5.
  p.expectMsgBox(Contains("con codice 4"), ui::vbYes).expectMsgBox(inserito(5));
  premi(f, "modifi");
  EXPECT_EQ(u.conta("nomi", 5), 1);
}

// A new code is the highest in use plus one, with 99999 set apart: it neither counts as the
// highest nor is given to a new name.
TEST(NominsMin, NewCodesSkipTheReservedOne) {
  Registro u;
  ScriptedPrompter p;
  // With no names stored the numbering starts at 1.
  p.expectMsgBox(inserito(1));
  premi(nuovaPersona("Primo", "Nome"), "modifi");
  EXPECT_EQ(state().codNomeCorrente, 1);

  u.cn().exec("DELETE FROM nomi");
  // With 1 to 5 and 99999 stored the next code is 6. If the reserved row counted as the highest,
  // the answer would be 100000.
  for (int c : {1, 2, 3, 4, 5, 99999}) u.persona(c, QString("Nome%1").arg(c), "X");
  p.expectMsgBox(inserito(6));
  premi(nuovaPersona("Sesto", "Nome"), "modifi");
  EXPECT_EQ(u.conta("nomi", 6), 1);

  // Now the highest ordinary code is 99998. Adding one would give the reserved 99999, so the
  // numbering steps over it to 100000.
  u.persona(99998, "Ultimo", "X");
  p.expectMsgBox(inserito(100000));
  premi(nuovaPersona("Dopo", "Riservato"), "modifi");
  EXPECT_EQ(u.riga(100000).value("cog").toString(), "Dopo");
  // The reserved row must come through unchanged; an insertion under its code would have put
  // "Dopo" in its place.
  EXPECT_EQ(u.riga(99999).value("cog").toString(), "Nome99999");
  // The function takes the highest code in use and returns the next one; 0 stands for an empty
  // table. Past the reserved code it simply adds one again.
  EXPECT_EQ(codiceSuccessivo(0), 1);
  EXPECT_EQ(codiceSuccessivo(100000), 100001);
}

TEST(NominsMin, StoredFormsOfANewName) {
  Registro u;
  ScriptedPrompter p;
  // A person: surname trimmed, first name empty -> a blank, no birth date, unknown activity.
  QWidget* f = nuovaPersona("  Bianchi ", "");
  scrivi(f, "profe", "Medico");
  // This activity is not in the list. It does not stop the insertion but is stored as activity 0,
  // as checked below.
  scrivi(f, "Acti", "Volo libero");
  scrivi(f, "codnas", "");
  scrivi(f, "indi", " Via Po 3 ");
  scrivi(f, "email", "   ");
  // The list position is counted from 0 and the stored classification from 1, so position 1 is
  // written as 2.
  control<QComboBox>(f, "cbClassificazione")->setCurrentIndex(1);
  control<QComboBox>(f, "Sesso")->setCurrentIndex(1);
  p.expectMsgBox(inserito(1));
  premi(f, "modifi");
  QVariantMap r = u.riga(1);
  EXPECT_EQ(r["nodi"].toString(), "N");
  EXPECT_EQ(r["cog"].toString(), "Bianchi");
  EXPECT_EQ(r["nom"].toString(), " ");
  EXPECT_EQ(r["prof"].toInt(), 2);
  EXPECT_EQ(r["attiv"].toInt(), 0);
  EXPECT_TRUE(r["dana"].isNull());
  // Empty boxes are not all stored alike: the birthplace code becomes one blank and the untouched
  // residence code "0", while an e-mail of blanks becomes an empty string that is not NULL.
  EXPECT_EQ(r["codnas"].toString(), " ");
  EXPECT_EQ(r["codcomu"].toString(), "0");
  EXPECT_EQ(r["indi"].toString(), "Via Po 3");
  EXPECT_EQ(r["email"].toString(), "");
  EXPECT_FALSE(r["email"].isNull());
  EXPECT_EQ(r["sesso"].toString(), "F");
  EXPECT_EQ(r["TipoClass"].toInt(), 2);
  // NULL here says that no additional data were entered; the company below, which has some, gets
  // "0" instead.
  EXPECT_TRUE(r["indalt"].isNull());
  // Two counts that cannot be negative, so a sum of 0 proves that both tables hold nothing for
  // this name.
  EXPECT_EQ(u.conta("nomiagg", 1) + u.conta("nomiindr", 1), 0);

  // A company with a ticked birth date and the additional data typed in the hidden window:
  // notes of blanks still stored (trimmed), a block of blank lines too, and indalt "0".
  f = apriScheda();
  premi(f, "inmod_1");
  premi(f, "dinom_1");
  scrivi(f, "Ditta", " Alfa Srl ");
  // Selecting the company kind also picks its profession, which is stored below as 5 without
  // anything being chosen by hand.
  EXPECT_EQ(testo(f, "profe"), "Societa'");
  premi(f, "chkDataNascita");
  control<QDateEdit>(f, "dtpDataNascita")->setDate(QDate(2001, 2, 3));
  // Loads the additional-data window without showing it. The card reads its boxes at insertion:
  // "co" and "note" go to nomiagg, the "riga_" lines to block 'I' of nomiindr and the "nome_"
  // lines to block 'N'.
  QWidget* a = forms::load("Aggiunt");
  scrivi(a, "co", "  ");
  scrivi(a, "note", " C.I. AB123 ");
  scrivi(a, "nome_9", "   ");
  scrivi(a, "riga_2", " Via Po 3 ");
  p.expectMsgBox(inserito(2));
  premi(f, "modifi");
  r = u.riga(2);
  EXPECT_EQ(r["nodi"].toString(), "D");
  EXPECT_EQ(r["cog"].toString(), "Alfa Srl");
  EXPECT_EQ(r["nom"].toString(), " ");
  EXPECT_EQ(r["prof"].toInt(), 5);
  EXPECT_EQ(r["dana"].toString(), "2001-02-03");
  EXPECT_EQ(r["indalt"].toString(), "0");
  // The notes are folded into one string to compare them in a single check. The ifnull is needed
  // because joining a NULL date would make the whole entry NULL, and group_concat leaves NULL
  // entries out; the inner ORDER BY puts 'N' before 'P'.
  EXPECT_EQ(u.cn().scalar("SELECT group_concat(tiponota || ':' || desnota || ':' || ifnull(datascad, 'Null'), ',') "
                          "FROM (SELECT * FROM nomiagg WHERE codnom = 2 ORDER BY tiponota)")
                .toString(),
            "N:C.I. AB123:Null,P::Null");
  const auto indirizzo = u.cn().first("SELECT * FROM nomiindr WHERE codnom = 2 AND tipoind = 'I'");
  ASSERT_TRUE(indirizzo);
  // Empty lines keep their place: the text typed in the second line is stored in rig2 and does not
  // move up to rig1.
  EXPECT_EQ(indirizzo->text("rig1"), "");
  EXPECT_EQ(indirizzo->text("rig2"), "Via Po 3");
  // The row exists although its only typed line was blanks. Without a row the scalar would be
  // NULL, which also reads as an empty string here, so this check is about the content of the
  // line.
  EXPECT_EQ(u.cn().scalar("SELECT rig9 FROM nomiindr WHERE codnom = 2 AND tipoind = 'N'").toString(), "");
  // The insertion closed the additional-data window: what it held is gone.
  EXPECT_EQ(forms::loaded("Aggiunt"), nullptr);
}

// The name, its notes and its address lines are stored together or not at all. Both cases make the
// write fail, check that the three tables are empty, remove the cause and press again.
TEST(NominsMin, AFailedInsertionLeavesNoRowAndKeepsTheCard) {
  struct Caso {
    const char* nome;
    QString messaggio;
    int icona;
  };
  for (const Caso& c : {Caso{"a reader holds the file at commit", "Data base occupato da altro utente: operazione non "
                                                                   "eseguibile. errore n. 3186",
                             0},
                        Caso{"the notes cannot be written", "Errore nr. 3146 disco guasto", 0}}) {
    SCOPED_TRACE(c.nome);
    Registro u;
    QWidget* f = nuovaPersona("Rossi", "Mario");
    QWidget* a = forms::load("Aggiunt");
    scrivi(a, "note", "C.I. AB123");
    scrivi(a, "riga_1", "Presso Bianchi");
    const bool lettore = c.messaggio.contains("3186");
    if (lettore) {
      db::Connection altra = db::open("altra", u.cn().path());
      // BEGIN alone takes no lock in SQLite; the SELECT after it takes the shared one and the open
      // transaction keeps it. The card can still prepare its rows but cannot commit while this
      // reader is there.
      altra.exec("BEGIN");
      altra.scalar("SELECT count(*) FROM nomi");
    } else {
      // A TEMP trigger belongs to the connection that creates it and is not written to the
      // database file. It is therefore made on the main connection, the one the card stores
      // through.
      u.cn().exec("CREATE TEMP TRIGGER guasto BEFORE INSERT ON main.nomiagg BEGIN SELECT RAISE(ABORT, 'disco guasto'); END");
    }
    ScriptedPrompter p;
    p.expectMsgBox(c.messaggio);
    premi(f, "modifi");
    EXPECT_EQ(ui::iconOf(p.lastStyle()), c.icona);
    // The cause goes away before the second try. With the reader still open, the next commit would
    // fail in the same way.
    if (lettore) db::close("altra");
    else u.cn().exec("DROP TRIGGER guasto");
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomi").toInt(), 0);
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomiagg").toInt(), 0);
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomiindr").toInt(), 0);
    // The card is still open with what was typed, and no code: a second try stores it whole.
    ASSERT_EQ(forms::loaded("NominsMin"), f);
    EXPECT_EQ(testo(f, "code"), "");
    // The additional-data window has to survive the failure as well, because the second try reads
    // the notes and lines from it again.
    EXPECT_EQ(testo(forms::loaded("Aggiunt"), "note"), "C.I. AB123");
    // Code 1 again: the failed attempt used up no number.
    p.expectMsgBox(inserito(1));
    premi(f, "modifi");
    EXPECT_EQ(u.conta("nomiagg", 1), 1);
    EXPECT_EQ(u.conta("nomiindr", 1), 1);
    EXPECT_EQ(u.riga(1).value("indalt").toString(), "0");
  }
}

// A row with NULL and odd values goes to the card, the grid and the additional-data window, and is
// then saved with one change. This shows which values come back as they were and which are
// rewritten.
TEST(NominsMin, LoadingShowsTheStoredRowAndModifyingWritesItBack) {
  Registro u;
  u.ana.nome({7, "Rossi", "Mario"});
  u.ana.nota(7, "A", "Cliente storico");
  u.ana.righe(7, "I", {"   ", "Via Po 3"});
  u.ana.righe(7, "N", {"nota 1"});
  // Values that the card has to translate: no first name shows as a blank, no sex as "M" and a
  // birthplace of "0" as an empty box. Profession, activity and classification are codes shown as
  // words from their lists.
  u.cn().exec("UPDATE nomi SET nom = NULL, sesso = NULL, luna = '0', prof = 2, attiv = 2, dana = '1961-04-12', "
              "TipoClass = 3, codcomu = 'H501', codnas = 'F205', indalt = '', tel = '06 1' WHERE cnom = 7");
  QWidget* f = apriScheda();
  ScriptedPrompter p;
  carica(f, 7);
  EXPECT_EQ(state().codNomeCorrente, 7);
  EXPECT_EQ(testo(f, "code"), "7");
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  EXPECT_EQ(testo(f, "nome"), " ");
  EXPECT_EQ(testo(f, "Sesso"), "M");
  EXPECT_EQ(testo(f, "luona"), "");
  EXPECT_EQ(testo(f, "profe"), "Medico");
  EXPECT_EQ(testo(f, "Acti"), "Viaggi");
  // For a check box testo() gives the state as a digit, so "1" means ticked. The tick goes with a
  // stored birth date and makes the date box visible.
  EXPECT_EQ(testo(f, "chkDataNascita"), "1");
  EXPECT_FALSE(control<QDateEdit>(f, "dtpDataNascita")->isHidden());
  EXPECT_EQ(testo(f, "dtpDataNascita"), "12/04/1961");
  EXPECT_EQ(testo(f, "cbClassificazione"), "Controparte qualificata");
  EXPECT_EQ(testo(f, "codcit"), "H501");
  EXPECT_EQ(testo(f, "indalt"), "");
  auto* g = griglia(f);
  // The grid joins surname, a blank and first name. The first name is NULL, so only the joining
  // blank follows "Rossi", while the box on the card shows a blank of its own.
  EXPECT_EQ(g->TextMatrix(1, 2), "Rossi ");
  EXPECT_EQ(g->TextMatrix(1, 3), "12/04/1961");
  EXPECT_EQ(g->TextMatrix(1, 4), "Medico");
  EXPECT_EQ(g->TextMatrix(1, 8), "3");
  EXPECT_EQ(testo(f, "nure"), "nomi trovati n.ro  1");
  QWidget* a = forms::loaded("Aggiunt");
  EXPECT_EQ(testo(a, "agg"), "Cliente storico");
  EXPECT_EQ(testo(a, "nume"), "MODIFICA NOME   7");
  EXPECT_EQ(testo(a, "nunome"), "Rossi");
  EXPECT_EQ(testo(a, "riga_1"), "");  // stored blank: as the clearing left it
  EXPECT_EQ(testo(a, "riga_2"), "Via Po 3");
  EXPECT_EQ(testo(a, "nome_1"), "nota 1");

  // Saving what is shown: the blank first name is stored as it is, the code lists map back.
  scrivi(f, "tele", " 06 2 ");
  premi(f, "modifi");
  QVariantMap r = u.riga(7);
  // Saving without touching these fields still changes the row: the NULL first name becomes a
  // blank, the NULL sex "M" and the birthplace "0" an empty string.
  EXPECT_EQ(r["nom"].toString(), " ");
  EXPECT_EQ(r["sesso"].toString(), "M");
  EXPECT_EQ(r["luna"].toString(), "");
  EXPECT_EQ(r["tel"].toString(), "06 2");
  EXPECT_EQ(r["prof"].toInt(), 2);
  EXPECT_EQ(r["attiv"].toInt(), 2);
  EXPECT_EQ(r["TipoClass"].toInt(), 3);
  EXPECT_EQ(r["dana"].toString(), "1961-04-12");
  EXPECT_EQ(r["codnas"].toString(), "F205");
  EXPECT_TRUE(chiusa("NominsMin"));  // handed back and closed
  EXPECT_EQ(p.pending(), 0);
}

TEST(NominsMin, ACompanyShowsTwoBlanksAndIsSavedTrimmed) {
  Registro u;
  sample::Nome d{8, "Alfa Srl"};
  d.nodi = "D";
  d.prof = 5;
  // With no matching entry the list shows its first one, and saving writes what is shown: the 7
  // becomes 1 although nobody touched the classification.
  d.tipoClass = 7;  // no classification carries it
  u.ana.nome(d);
  QWidget* f = apriScheda();
  ScriptedPrompter p;
  carica(f, 8);
  EXPECT_TRUE(control<QRadioButton>(f, "dinom_1")->isChecked());
  // The two blanks at the end exist only on the card. Saving trims them, so the stored name does
  // not grow when a company is loaded and saved again.
  EXPECT_EQ(testo(f, "Ditta"), "Alfa Srl  ");
  EXPECT_FALSE(control<QLineEdit>(f, "Ditta")->isHidden());
  EXPECT_TRUE(control<QLineEdit>(f, "Cogno")->isHidden());
  EXPECT_EQ(testo(f, "profe"), "Societa'");
  EXPECT_EQ(testo(f, "cbClassificazione"), "Cliente al dettaglio");
  premi(f, "modifi");
  const QVariantMap r = u.riga(8);
  EXPECT_EQ(r["cog"].toString(), "Alfa Srl");
  EXPECT_EQ(r["nom"].toString(), " ");
  EXPECT_EQ(r["nodi"].toString(), "D");
  EXPECT_EQ(r["TipoClass"].toInt(), 1);
}

// Loading a name selects its kind; the kind's colours change only when the selection does
// (loading a person into the card as it opened turned "Nome" red and "Ditta" plain).
TEST(NominsMin, LoadingANameRecoloursTheKindOnlyWhenItChanges) {
  Registro u;
  u.persona(7, "Rossi", "Mario");
  sample::Nome d{8, "Alfa Srl"};
  d.nodi = "D";
  d.prof = 5;
  u.ana.nome(d);
  QWidget* f = apriScheda();
  ScriptedPrompter p;
  // Tells which kind captions are red as one word: "Ditta", "Nome", "DittaNome" for both, or
  // nothing for neither. One comparison thus checks both buttons.
  auto rossi = [f] {
    return QString("%1%2").arg(forms::captionRed(control<QRadioButton>(f, "dinom_1")) ? "Ditta" : "")
        .arg(forms::captionRed(control<QRadioButton>(f, "dinom_2")) ? "Nome" : "");
  };
  EXPECT_EQ(rossi(), "Ditta");
  // The card opened on the person kind, so loading a person changes no selection and the colours
  // of the opening stay.
  carica(f, 7);
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  EXPECT_FALSE(control<QLineEdit>(f, "Cogno")->isHidden());
  EXPECT_TRUE(control<QLineEdit>(f, "Ditta")->isHidden());
  EXPECT_EQ(rossi(), "Ditta");
  carica(f, 8);  // a company: the selected kind drawn in red
  EXPECT_EQ(testo(f, "Ditta"), "Alfa Srl  ");
  EXPECT_TRUE(control<QLineEdit>(f, "Cogno")->isHidden());
  EXPECT_EQ(rossi(), "Ditta");
  // From company back to person the selection does change, so the red moves to "Nome", the kind
  // now selected. The same person was listed with "Ditta" in red a few lines above; the colour
  // depends on what was loaded before.
  carica(f, 7);
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  EXPECT_FALSE(control<QLineEdit>(f, "Cogno")->isHidden());
  EXPECT_EQ(rossi(), "Nome");
}

// Pressing "modifi" in modify mode without a usable row must not write anything, whether no name
// was loaded or the row has gone in the meantime.
TEST(NominsMin, ModifyWithoutARowToRewrite) {
  Registro u;
  u.persona(7, "Rossi", "Mario");
  // The calling form has to be loaded, since the end of this test reads the code handed back from
  // its codNome property.
  forms::load("Portafo");
  ScriptedPrompter p;
  // No name loaded: the question; No keeps the card, Yes only moves to "Inserimento" with
  // what was typed.
  QWidget* f = apriScheda();
  scrivi(f, "Cogno", "Verdi");
  p.expectMsgBox("Manca nome da modificare\rVuoi passare ad inserimento ?", ui::vbNo);
  premi(f, "modifi");
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_2")->isChecked());
  p.expectMsgBox("Manca nome da modificare\rVuoi passare ad inserimento ?", ui::vbYes);
  premi(f, "modifi");
  EXPECT_TRUE(control<QRadioButton>(f, "inmod_1")->isChecked());
  EXPECT_EQ(testo(f, "Cogno"), "Verdi");
  // Yes only changes the mode. The count is still 1, so the typed "Verdi" is stored only if the
  // user presses again.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomi").toInt(), 1);
  ASSERT_EQ(forms::loaded("NominsMin"), f);

  // The row deleted by another workstation after the load: nothing written, the name is
  // still handed back.
  premi(f, "inmod_2");
  carica(f, 7);
  u.cn().exec("DELETE FROM nomi WHERE cnom = 7");
  // Queued as one message alone: the missing row is reported once, and the hand-back that follows
  // asks nothing more.
  p.expectMsgBox("Non esiste il nome  da modificare", ui::vbOK, "Ricerca per codice");
  premi(f, "modifi");
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM nomi").toInt(), 0);
  EXPECT_EQ(forms::loaded("Portafo")->property("codNome").toString(), "7");
  EXPECT_EQ(p.pending(), 0);
}

// Loading stops when the profession cannot be found, with the code and surname already on the card
// but the telephone still empty. Saving that card would wipe the stored telephone, so the save has
// to be refused.
TEST(NominsMin, AHalfLoadedNameIsNeverSaved) {
  Registro u;
  u.persona(7, "Rossi", "Mario", 2);
  u.cn().exec("UPDATE nomi SET tel = '06 1' WHERE cnom = 7");
  // With the whole table empty, the name's profession 2 matches nothing and the loading breaks off
  // at that point.
  u.cn().exec("DELETE FROM professioni");
  ScriptedPrompter p;
  QWidget* f = apriScheda();
  p.expectMsgBox("Professione errata o mancante", ui::vbOK, "Brixo");
  carica(f, 7);
  EXPECT_EQ(testo(f, "code"), "7");
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  EXPECT_EQ(testo(f, "tele"), "");
  p.expectMsgBox("Professione errata o mancante", ui::vbOK, "Brixo");
  premi(f, "modifi");
  const QVariantMap r = u.riga(7);
  // The old telephone proves that nothing was written; a save of the card as it stood would have
  // stored the empty box.
  EXPECT_EQ(r["tel"].toString(), "06 1");
  EXPECT_EQ(r["prof"].toInt(), 2);
  EXPECT_EQ(p.pending(), 0);

  // A code with no row.
  f = apriScheda();
  u.cn().exec("INSERT INTO professioni (codpro, prof, dino, seque) VALUES (1, 'Impiegato', 'N', 1)");
  scrivi(f, "listanom", "8");
  p.expectMsgBox("Non esistono nomi con codice 8", ui::vbOK, "Ricerca per codice");
  premi(f, "percod");
  EXPECT_EQ(testo(f, "code"), "");
  // A search without a result leaves an empty first row under the heading, which is why other
  // tests skip rows without a code.
  EXPECT_EQ(griglia(f)->TextMatrix(1, 1), "");
}

TEST(NominsMin, Searches) {
  Registro u;
  u.persona(1, "Rossi", "Mario");
  u.persona(2, "ROSSINI", "Gioacchino");
  // A surname with a real underscore. A search that took "_" as a wildcard would find "ROSS_" in
  // Rossi and ROSSINI as well.
  u.persona(3, "Ross_i", "Ugo");
  u.persona(4, "Bianchi", "Rossana");
  u.persona(5, QString::fromUtf8("Alò"), "Ugo");
  u.persona(99999, "Rossi", "Riservato");
  // One search each: the button, the text typed before it, the codes expected in the grid and the
  // message, if there is one.
  struct Caso {
    const char* bottone;
    QString testo;
    QStringList codici;     // the grid's codes, in order
    QString messaggio;      // "" for none
    QString dopo = QString();  // the search text afterwards, when it changes
  };
  // "percod" and "pernom" also find the reserved row, "perstr" does not. An empty initial search
  // writes "A" into the box and searches for that, so it finds the name with code 5.
  const std::vector<Caso> casi = {
      {"percod", "99999", {"99999"}, ""},
      {"percod", "12a", {}, "Richiesto campo numerico "},
      {"percod", "", {}, "Richiesto campo numerico "},
      {"pernom", "ROSS", {"1", "2", "3", "99999"}, ""},
      {"pernom", "ROSS_", {"3"}, ""},  // "_" is a character, not a wildcard
      {"pernom", "", {"5"}, "", "A"},
      {"pernom", "Z", {}, "Non esistono nomi con questa iniziale"},
      {"perstr", "SIMAR", {"1"}, ""},  // Rossi Mario: surname and first name joined
      {"perstr", "ROSSI MARIO", {}, "Non ci sono nomi con criterio dato"},
      {"perstr", "ossi", {"1", "2"}, ""},  // never the reserved row
      {"perstr", QString::fromUtf8("LÒU"), {"5"}, ""},  // an accented letter folded too
      {"perstr", "RO", {}, " Stringa di almeno tre caratteri"},
      {"perstr", " ROSSI", {}, "Stringa di ricerca  manca o ha spazio iniziale"},
      {"perstr", "", {}, "Stringa di ricerca  manca o ha spazio iniziale"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((QString(c.bottone) + " " + c.testo).toStdString());
    QWidget* f = apriScheda();
    scrivi(f, "listanom", c.testo);
    ScriptedPrompter p;
    if (!c.messaggio.isEmpty()) p.expectMsgBox(c.messaggio);
    premi(f, c.bottone);
    auto* g = griglia(f);
    // Rows without a code are passed over: after a search that finds nothing the grid can still
    // have an empty row, and that must count as no result.
    QStringList codici;
    for (int r = 1; r < g->Rows(); ++r)
      if (!g->TextMatrix(r, 1).isEmpty()) codici << g->TextMatrix(r, 1);
    EXPECT_EQ(codici, c.codici);
    if (!c.codici.isEmpty()) {
      EXPECT_EQ(testo(f, "nure"), "nomi trovati n.ro  " + QString::number(c.codici.size()));
    }
    // The text stays as typed unless the case says that the search replaces it, as the empty
    // initial search does with "A".
    EXPECT_EQ(testo(f, "listanom"), c.dopo.isEmpty() ? c.testo : c.dopo);
    EXPECT_EQ(p.pending(), 0);
    // Closing the card gives the next case a fresh one, so a grid or message left from this search
    // cannot hide a fault in the next.
    forms::unload("NominsMin");
  }
  // Typed search text: small letters become capitals, other characters stay.
  QWidget* f = apriScheda();
  auto* lista = control<QLineEdit>(f, "listanom");
  // Sends single key presses, because the change to capitals happens while typing; setting the
  // whole text at once would not show it.
  testsupport::typeInto(lista, "ross_");
  EXPECT_EQ(lista->text(), "ROSS_");
  // A click on a row loads it; a click below the rows empties the search and the card.
  forms::setControlText(f, "listanom", "ROSSI");
  premi(f, "pernom");
  // Row 0 is the heading, so row 2 is the second name found, ROSSINI.
  testsupport::clickCell(griglia(f), 2, 2);
  EXPECT_EQ(testo(f, "Cogno"), "ROSSINI");
  EXPECT_EQ(state().codNomeCorrente, 2);
  // An initial search leaves the card empty until a row is clicked.
  premi(f, "pernom");
  EXPECT_EQ(testo(f, "Cogno"), "");
}

TEST(NominsMin, ADatabaseFailureInASearchIsReportedAndTheCardStays) {
  Registro u;
  u.persona(1, "Rossi", "Mario");
  QWidget* f = apriScheda();
  // Renaming the table makes the search fail inside the database, after the text has passed the
  // length check.
  u.cn().exec("ALTER TABLE nomi RENAME TO nomiVecchi");
  scrivi(f, "listanom", "ROSSI");
  ScriptedPrompter p;
  p.expectMsgBox(Contains("Errore nr. 3078"));
  premi(f, "perstr");
  // The wait cursor must be taken back on the failure path too, or it would stay on after the
  // message.
  EXPECT_FALSE(ui::hourglass());
  EXPECT_FALSE(chiusa("NominsMin"));
  EXPECT_EQ(p.pending(), 0);
}

// A search lists its names at once; each row holds what the search by code, written cell by
// cell, lists for that name: blanks after a surname, no date, a profession not on file, a
// classification, telephones and e-mail.
TEST(NominsMin, ASearchListsEachNameAsTheSearchByCodeDoes) {
  Registro u;
  u.persona(1, "Rossi  ", "Mario");
  u.persona(2, "Rossini", "");
  u.persona(3, "Russo", "Anna", 7);  // profession 7 is not on file
  u.persona(4, "Rizzo", "Luca", 2);
  u.cn().exec("UPDATE nomi SET dana = '1970-05-04', tel = '06 1', cellulare = '333 2', email = 'a@b.it', TipoClass = 2 "
              "WHERE cnom = 1");
  // This name has neither a date nor a classification, so both ways of filling a row have to agree
  // on how a NULL is shown.
  u.cn().exec("UPDATE nomi SET dana = NULL, TipoClass = NULL WHERE cnom = 2");
  QWidget* f = apriScheda();
  auto* g = griglia(f);
  scrivi(f, "listanom", "R");
  premi(f, "pernom");
  // The rows are copied out first, because each search by code below replaces the grid's contents
  // with a single name.
  std::vector<QStringList> elenco;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList celle;
    for (int c = 0; c < g->Cols(); ++c) celle << g->TextMatrix(r, c);
    elenco.push_back(celle);
  }
  ASSERT_EQ(elenco.size(), 4u);
  for (size_t i = 0; i < elenco.size(); ++i) {
    SCOPED_TRACE(elenco[i].join('|').toStdString());
    // Column 0 is the position in the list, 1 to 4 here. A search by code has just one row, so the
    // comparison of cells below leaves this column out and starts at 1.
    EXPECT_EQ(elenco[i][0], QString::number(i + 1));
    carica(f, elenco[i][1].toLongLong());
    for (int c = 1; c < g->Cols(); ++c) EXPECT_EQ(elenco[i][c], g->TextMatrix(1, c)) << c;
  }
}

TEST(NominsMin, AggiornaGridRefillsWithoutClearing) {
  Registro u;
  u.persona(1, "Rossi", "Mario");
  u.persona(2, "Rossini", "Gino");
  QWidget* f = apriScheda();
  auto* g = griglia(f);
  // More rows than needed and an old text in column 8 show what the refill does: the rows drop to
  // 3, heading plus two names, but the old text in column 8 stays.
  g->setRows(5);
  g->setTextMatrix(1, 8, "vecchio");
  ScriptedPrompter p;
  // Two characters are too few here as well, but the refill has a message of its own, worded
  // differently from the one of the search button.
  scrivi(f, "listanom", "RO");
  p.expectMsgBox("E' Necessario Inserire Una Stringa Di Almeno 3 Caratteri");
  forms::call(f, "aggiornaGrid");
  scrivi(f, "listanom", "ROSS");
  forms::call(f, "aggiornaGrid");
  EXPECT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->TextMatrix(1, 1), "1");
  EXPECT_EQ(g->TextMatrix(1, 8), "vecchio");
  EXPECT_EQ(testo(f, "nure"), "nomi trovati n.ro  2");
  u.cn().exec("DELETE FROM nomi");
  scrivi(f, "listanom", "");
  forms::call(f, "aggiornaGrid");  // no names: silent
  EXPECT_EQ(p.pending(), 0);
}

// The double click deletes the name it loads, after a question that names it as the list shows
// it; a name stored blank is named by its code.
TEST(NominsMin, DeletionRefusalsAndDeletion) {
  const QString kCancellaRossi = QString::fromUtf8("Sei sicuro di voler cancellare «XRossi Mario»?");
  Registro u;
  // This link makes name 1 an advisor of the office, which is the first reason to refuse a
  // deletion.
  u.persona(1, "Titolare", "Studio");  // the advisor 1 of a new office is linked to name 1
  u.persona(7, "Rossi", "Mario");
  u.persona(8, "Verdi", "Ugo");
  u.persona(9, "Neri", "Luca");
  // A link to a portfolio is the second reason to refuse; it protects name 8.
  u.cn().exec("INSERT INTO portNom (codport, cnom) VALUES (3, 8)");
  u.ana.nota(7, "N", "C.I.");
  u.ana.nota(7, "P", "Presso");
  u.ana.righe(7, "I", {"Via Po 3"});
  u.ana.righe(7, "N", {"nota"});
  QWidget* f = apriScheda();
  ScriptedPrompter p;
  // Puts the same letter before all four surnames, so one search by initial lists them together.
  // Rows 1 to 4 then hold the codes 1, 7, 8 and 9, and the messages show the names with the "X".
  u.cn().exec("UPDATE nomi SET cog = 'X' || cog");
  scrivi(f, "listanom", "X");
  premi(f, "pernom");  // 1, 7, 8, 9 in that order
  auto* g = griglia(f);
  ASSERT_EQ(g->Rows(), 5);

  p.expectMsgBox(QString::fromUtf8("Nome non cancellabile : è un Consulente dello studio"));
  testsupport::doubleClickCell(g, 1, 2);
  p.expectMsgBox("Impossibile cancellare il nominativo \"XVerdi Ugo\"\r\n\r\n- Esiste almeno un PORTAFOGLIO collegato!\r\n");
  testsupport::doubleClickCell(g, 3, 2);
  EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbInformation);
  p.expectMsgBox(kCancellaRossi, ui::vbNo, "Brixo");
  // No to the question leaves the name in place, which the count confirms; the later steps use the
  // same row again.
  testsupport::doubleClickCell(g, 2, 2);
  EXPECT_EQ(u.conta("nomi", 7), 1);
  // Gone between the click and the double click.
  testsupport::clickCell(g, 4, 2);
  u.cn().exec("DELETE FROM nomi WHERE cnom = 9");
  p.expectMsgBox("Non esiste nome da cancellare", ui::vbOK, "Canc. nome");
  // The handler is called by name to keep the card as the earlier click loaded it. A full double
  // click would click the row again first and find the name already gone.
  forms::call(f, "Grid1_DblClick");
  // A failure midway deletes nothing.
  u.cn().exec("CREATE TEMP TRIGGER guasto BEFORE DELETE ON main.nomiindr BEGIN SELECT RAISE(ABORT, 'disco guasto'); END");
  p.expectMsgBox(kCancellaRossi, ui::vbYes).expectMsgBox("Errore nr. 3146 disco guasto");
  testsupport::doubleClickCell(g, 2, 2);
  EXPECT_EQ(u.conta("nomi", 7), 1);
  // Both notes are still there although the failure came from the address lines: the deletion is
  // undone as a whole, in whatever table it stops.
  EXPECT_EQ(u.conta("nomiagg", 7), 2);
  u.cn().exec("DROP TRIGGER guasto");
  // Deleted with its notes and both blocks of lines; the row is marked.
  p.expectMsgBox(kCancellaRossi, ui::vbYes);
  testsupport::doubleClickCell(g, 2, 2);
  // The sum of three counts is 0 only if name, notes and lines are all gone.
  EXPECT_EQ(u.conta("nomi", 7) + u.conta("nomiagg", 7) + u.conta("nomiindr", 7), 0);
  EXPECT_EQ(g->TextMatrix(2, 2), "A N N U L L A T O");
  // The code is emptied along with the marking, so the row no longer points to a name; the list
  // number in column 0 stays.
  EXPECT_EQ(g->TextMatrix(2, 1), "");
  EXPECT_EQ(g->TextMatrix(2, 0), "2");
  EXPECT_EQ(testo(f, "code"), "");
  // The marked row: its click only empties the card, so the double click deletes nothing.
  testsupport::doubleClickCell(g, 2, 2);
  EXPECT_EQ(p.pending(), 0);
  // A name stored without surname and first name, found by its code.
  u.persona(12, " ", "");
  scrivi(f, "listanom", "12");
  premi(f, "percod");
  ASSERT_EQ(g->TextMatrix(1, 1), "12");
  p.expectMsgBox(QString::fromUtf8("Sei sicuro di voler cancellare il nominativo con codice «12»?"), ui::vbNo, "Brixo");
  testsupport::doubleClickCell(g, 1, 2);
  EXPECT_EQ(u.conta("nomi", 12), 1);
  EXPECT_EQ(p.pending(), 0);
}

TEST(NominsMin, HandBackToTheFourCallers) {
  Registro u;
  // The blank after "Mario" is stored on purpose. The first two callers receive the name trimmed,
  // the other two show it with the blank.
  u.persona(7, "Rossi", "Mario ");
  sample::Nome d{8, "Alfa Beta"};
  d.nodi = "D";
  d.prof = 5;
  u.ana.nome(d);
  ScriptedPrompter p;
  // What the card does once shown: load a name by code and press "Mem./Scelta".
  const auto sceglie = [](qint64 codice) {
    QTimer::singleShot(0, [codice] {
      QWidget* f = forms::loaded("NominsMin");
      carica(f, codice);
      premi(f, "modifi");
    });
  };
  for (const char* nome : {"Portafo", "Incarichi"}) {
    SCOPED_TRACE(nome);
    auto* c = qobject_cast<Chiamante*>(forms::load(nome));
    sceglie(7);
    c->SS_InserisciNome_Click();
    EXPECT_EQ(c->codNome, "7");
    EXPECT_EQ(c->nome, "Mario");
    EXPECT_EQ(c->cognome, "Rossi");
    // A company after a person: no surname left behind.
    sceglie(8);
    c->SS_InserisciNome_Click();
    EXPECT_EQ(c->codNome, "8");
    // A company has a single name, handed back as the first name with the surname emptied. This is
    // why its entry in the list below reads "8| Alfa Beta", with nothing before the joining blank.
    EXPECT_EQ(c->nome, "Alfa Beta");
    EXPECT_EQ(c->cognome, "");
    // The same name again.
    sceglie(8);
    p.expectMsgBox(QString::fromUtf8("Nome non inserito perché già presente in lista!"));
    c->SS_InserisciNome_Click();
    // The repeated choice of 8 was refused with a message and the list still holds it once.
    EXPECT_EQ(c->titolari, QStringList({"7|Rossi Mario", "8| Alfa Beta"}));
    // "Annulla" and the close box hand nothing back; only "Annulla" sets codPortScelto.
    QTimer::singleShot(0, [] { premi(forms::loaded("NominsMin"), "SS_Rientro"); });
    p.expectMsgBox("Nome non inserito!");
    c->SS_InserisciNome_Click();
    // "Annulla" leaves this mark for the caller. The close box does not, and the value is then the
    // empty one set when the card opened.
    EXPECT_EQ(shell::state().codPortScelto, "99999");
    QTimer::singleShot(0, [] { testsupport::closeBox(forms::loaded("NominsMin")); });
    p.expectMsgBox("Nome non inserito!");
    c->SS_InserisciNome_Click();
    EXPECT_EQ(shell::state().codPortScelto, "");
    EXPECT_TRUE(chiusa("NominsMin"));
  }
  // These two callers keep no list; they show the chosen code and the full name in two labels, so
  // the checks read the labels.
  for (const char* nome : {"AttivitaIns", "AgendaInsAppu"}) {
    SCOPED_TRACE(nome);
    auto* c = qobject_cast<Chiamante*>(forms::load(nome));
    sceglie(7);
    c->cmdCercaNome_Click();
    EXPECT_EQ(testo(c, "lblCodNome"), "7");
    EXPECT_EQ(testo(c, "lbNome"), "Rossi Mario ");
    sceglie(8);
    c->cmdCercaNome_Click();
    EXPECT_EQ(testo(c, "lbNome"), "Alfa Beta  ");
    // Closed without a choice: the labels show again what the variables held.
    QTimer::singleShot(0, [] { premi(forms::loaded("NominsMin"), "SS_Rientro"); });
    c->cmdCercaNome_Click();
    // Leaving without a choice must not empty the labels or bring back an older name: 8 was the
    // last one chosen.
    EXPECT_EQ(testo(c, "lblCodNome"), "8");
  }
  // A new name stored on the spot is handed back too.
  auto* c = qobject_cast<Chiamante*>(forms::load("Portafo"));
  // Emptied so that the last comparison shows only the name inserted below.
  c->titolari.clear();
  QTimer::singleShot(0, [] {
    QWidget* f = forms::loaded("NominsMin");
    premi(f, "inmod_1");
    scrivi(f, "Cogno", "Gialli");
    premi(f, "modifi");
  });
  // The highest code in use is 8, so the new name gets 9, and the same 9 must reach the caller's
  // list.
  p.expectMsgBox(inserito(9));
  c->SS_InserisciNome_Click();
  EXPECT_EQ(c->titolari, QStringList({"9|Gialli "}));
  EXPECT_EQ(p.pending(), 0);
}

// The card is itself the caller of the professions editor, so the shared formChiamante changes
// while the editor is open. It has to be put back afterwards, or the chosen name would not reach
// "Portafo".
TEST(NominsMin, TheCallerIsKeptAcrossTheProfessionsEditor) {
  Registro u;
  u.persona(7, "Rossi", "Mario");
  auto* c = qobject_cast<Chiamante*>(forms::load("Portafo"));
  ScriptedPrompter p;
  QTimer::singleShot(0, [] {
    QWidget* f = forms::loaded("NominsMin");
    // A second timer inside the first: the editor blocks as the card does, so its closing must be
    // queued before the button that opens it is pressed.
    QTimer::singleShot(0, [] {
      EXPECT_EQ(shell::state().formChiamante, "Nomins");
      premi(forms::loaded("Professi"), "SSCommand1");
    });
    premi(f, "cmdProfessioni");
    EXPECT_EQ(shell::state().formChiamante, "Portafo");
    carica(f, 7);
    premi(f, "modifi");
  });
  c->SS_InserisciNome_Click();
  EXPECT_EQ(c->codNome, "7");
}

// With a name loaded, going to "Ditta" joins surname and first name, and going back splits the
// text again. The round trip may lose something, so each case lists the texts after both steps.
TEST(NominsMin, KindSwitches) {
  struct Caso {
    QString cognome, nome;
    QString ditta;                      // after "Ditta"
    QString cognomeDopo, nomeDopo;      // after "Nome" again
  };
  const QString venti(20, 'A');
  // The split comes at the first blank: "Alfa Beta Gamma" gives "Alfa" and "Beta Gamma". In the
  // last case 20 + 1 + 20 makes 41 characters, one more than the field takes, so the final B is
  // lost and 19 come back.
  const std::vector<Caso> casi = {
      {"Rossi", "Mario", "Rossi Mario", "Rossi", "Mario"},
      {"Alfa", "Beta Gamma", "Alfa Beta Gamma", "Alfa", "Beta Gamma"},
      {"Alfa", " ", "Alfa ", "Alfa", ""},  // one word: whole into the surname
      {venti, QString(20, 'B'), venti + " " + QString(19, 'B'), venti, QString(19, 'B')},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.ditta.toStdString());
    Registro u;
    u.persona(7, c.cognome, c.nome);
    QWidget* f = apriScheda();
    carica(f, 7);
    premi(f, "dinom_1");
    EXPECT_EQ(testo(f, "Ditta"), c.ditta);
    EXPECT_EQ(testo(f, "profe"), "Societa'");
    EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "dinom_1")));
    EXPECT_FALSE(forms::captionRed(control<QRadioButton>(f, "dinom_2")));
    premi(f, "dinom_2");
    EXPECT_EQ(testo(f, "Cogno"), c.cognomeDopo);
    EXPECT_EQ(testo(f, "nome"), c.nomeDopo);
    EXPECT_EQ(testo(f, "profe"), "Impiegato");
  }
  // In "Inserimento" the switch only rearranges the fields.
  Registro u;
  QWidget* f = apriScheda();
  premi(f, "inmod_1");
  scrivi(f, "Cogno", "Rossi");
  premi(f, "dinom_1");
  // Nothing is carried across in this mode: "Rossi" was typed as a surname, yet the company box is
  // empty.
  EXPECT_EQ(testo(f, "Ditta"), "");
}

TEST(NominsMin, FieldEntryOfThePlaces) {
  Registro u;
  QWidget* f = apriScheda();
  premi(f, "inmod_1");
  ScriptedPrompter p;
  // A province abbreviation: its chief town.
  auto* citta = control<QLineEdit>(f, "citta");
  testsupport::typeInto(citta, "rm");
  EXPECT_EQ(citta->text(), "RM");
  // The handler is called directly instead of moving the focus, so the check does not depend on
  // the window system giving focus to the card.
  forms::call(f, "citta_LostFocus");
  EXPECT_EQ(testo(f, "citta"), "Roma");
  EXPECT_EQ(testo(f, "prov"), "RM");
  EXPECT_EQ(testo(f, "codcit"), "H501");
  EXPECT_EQ(testo(f, "cap"), "");
  // An unknown one after it: the message, then the picker with the text; closing the picker
  // without a choice leaves the boxes alone (no chief town of before).
  scrivi(f, "citta", "XX");
  p.expectMsgBox("Sigla provincia inesistente !!\rRicerca nell'elenco dei comuni");
  p.expectMsgBox("Nessun comune trovato");  // the picker's own search of "XX", which closes it
  forms::call(f, "citta_LostFocus");
  EXPECT_EQ(testo(f, "citta"), "XX");
  EXPECT_EQ(testo(f, "prov"), "RM");
  EXPECT_EQ(testo(f, "codcit"), "H501");
  // A name the table lacks: the picker with the text; "Annulla" there keeps the boxes.
  scrivi(f, "citta", "ROMAX");
  // Queued before the call because the picker blocks it. This also gives the chance to see that
  // the picker opened with the typed text.
  QTimer::singleShot(0, [] {
    QWidget* picker = forms::loaded("Riccomu");
    EXPECT_EQ(testo(picker, "listanom"), "ROMAX");
    premi(picker, "pernom");
  });
  forms::call(f, "citta_LostFocus");
  EXPECT_EQ(testo(f, "citta"), "ROMAX");
  EXPECT_EQ(testo(f, "codcit"), "H501");
  // A municipality's name keeps the text as typed.
  scrivi(f, "citta", "MILANO");
  forms::call(f, "citta_LostFocus");
  // Unlike an abbreviation, which is replaced by the town's name, a full name stays in the
  // capitals it was typed in; only code and province are filled.
  EXPECT_EQ(testo(f, "citta"), "MILANO");
  EXPECT_EQ(testo(f, "codcit"), "F205");
  EXPECT_EQ(testo(f, "prov"), "MI");
  // Picked from the list.
  eventi();
  QTimer::singleShot(0, [] {
    QWidget* picker = forms::loaded("Riccomu");
    auto* g = control<grid::FlexGrid>(picker, "MSHFlexGrid1");
    testsupport::clickCell(g, 1, 0);
  });
  // The text only opens the picker's list. The box then shows the name as the table writes it,
  // "Torino", not the capitals typed here.
  scrivi(f, "luona", "TORINO");
  premi(f, "ricna");
  EXPECT_EQ(testo(f, "luona"), "Torino");
  EXPECT_EQ(testo(f, "codnas"), "L219");
  // Empty boxes and the clear buttons.
  scrivi(f, "citta", "");
  forms::call(f, "citta_LostFocus");
  EXPECT_EQ(testo(f, "codcit"), "0000");
  premi(f, "Command2");
  EXPECT_EQ(testo(f, "luona"), "");
  EXPECT_EQ(testo(f, "codnas"), "0000");
  // The code is already "0000" from the empty box, so it is set to another value first; otherwise
  // the check after the button would pass without the button doing anything.
  scrivi(f, "codcit", "H501");
  premi(f, "Command6");
  EXPECT_EQ(testo(f, "codcit"), "0000");
  // Typed characters other than a-z pass unchanged.
  auto* prov = control<QLineEdit>(f, "prov");
  prov->clear();
  // Both characters lie between "Z" and "a" in ASCII, so a capitals rule with too wide a range
  // would change them.
  testsupport::typeInto(prov, "_\\");
  EXPECT_EQ(prov->text(), "_\\");
  EXPECT_EQ(p.pending(), 0);
}

TEST(NominsMin, NamesCapitalisedAndTheNewNameHeading) {
  Registro u;
  QWidget* f = apriScheda();
  premi(f, "inmod_1");
  scrivi(f, "Cogno", "rossi");
  scrivi(f, "nome", "mario");
  forms::call(f, "Cogno_LostFocus");
  forms::call(f, "nome_LostFocus");
  EXPECT_EQ(testo(f, "Cogno"), "Rossi");
  // Leaving the field capitalises the surname but not the first name, which stays as typed.
  EXPECT_EQ(testo(f, "nome"), "mario");
  // Leaving the name fields has loaded the additional-data window, hidden, with a heading for a
  // new name. It takes its name line from the card at that moment.
  QWidget* a = forms::loaded("Aggiunt");
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(testo(a, "nume"), "     NUOVO NOME");
  EXPECT_EQ(testo(a, "nunome"), "Rossi  mario");
  premi(f, "dinom_1");
  scrivi(f, "Ditta", "alfa ");
  forms::call(f, "Ditta_LostFocus");
  EXPECT_EQ(testo(a, "nunome"), "alfa ");  // as typed, before the capital
  EXPECT_EQ(testo(f, "Ditta"), "Alfa ");
}

// Pressing "Command4" computes the tax code or stops at the first obstacle. The cases leave out
// one thing at a time to fix the order of the checks.
TEST(NominsMin, TaxCodeMessagesInOrder) {
  struct Caso {
    const char* nome;
    std::function<void(QWidget*)> scheda;
    QString messaggio;  // "" for none
    QString fisc;
  };
  // Fills in all that the computation needs: a woman born in Rome on 1 January 1980. Cases call it
  // first and then spoil a single field.
  const auto persona = [](QWidget* f) {
    scrivi(f, "Cogno", "Rossi");
    scrivi(f, "nome", "Maria");
    scrivi(f, "luona", "Roma");
    control<QComboBox>(f, "Sesso")->setCurrentIndex(1);
    control<QDateEdit>(f, "dtpDataNascita")->setDate(QDate(1980, 1, 1));
    // A press toggles the tick, so the case "birth date not ticked" presses again and takes it
    // away while the date itself stays set.
    premi(f, "chkDataNascita");
  };
  // A birthplace of blanks ends the computation without a message. In the last case "80A41" stands
  // for 1980, January and day 1 plus 40, as the code adds 40 to the day for women; "H501" is Rome.
  // A first name of one blank passes the check and is filled up with "XXX".
  const std::vector<Caso> casi = {
      {"no birthplace", [&](QWidget* f) { persona(f); scrivi(f, "luona", "  "); }, "", "vecchio"},
      {"a company", [&](QWidget* f) { premi(f, "dinom_1"); scrivi(f, "luona", "Roma"); }, "Codice fiscale solo per nomi", "vecchio"},
      {"unknown birthplace before the names",
       [&](QWidget* f) { scrivi(f, "luona", "Atlantide"); }, "Comune non compreso nell' anagrafica", "vecchio"},
      {"missing first name", [&](QWidget* f) { persona(f); scrivi(f, "nome", ""); }, "Si deve specificare cognome nome e sesso", "vecchio"},
      {"blanks count as a name", [&](QWidget* f) { persona(f); scrivi(f, "nome", " "); }, "", "RSSXXX80A41H501"},
      {"birth date not ticked",
       [&](QWidget* f) { persona(f); premi(f, "chkDataNascita"); }, "Si deve specificare la data di nascita", "vecchio"},
      {"computed", persona, "", "RSSMRA80A41H501Y"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Registro u;
    QWidget* f = apriScheda();
    premi(f, "inmod_1");
    c.scheda(f);
    // Written last, after the case has filled the card, so that finding "vecchio" again proves
    // that the refused computation left the box alone.
    scrivi(f, "fisc", "vecchio");
    ScriptedPrompter p;
    if (!c.messaggio.isEmpty()) p.expectMsgBox(c.messaggio);
    premi(f, "Command4");
    // Only as many characters as the case gives are compared. The case with a blank first name
    // lists 15 and leaves out the final check letter; the length check below still demands all 16.
    EXPECT_EQ(testo(f, "fisc").left(c.fisc.size()), c.fisc);
    EXPECT_EQ(testo(f, "fisc").size(), c.fisc == "vecchio" ? 7 : 16);
    EXPECT_EQ(p.pending(), 0);
  }
}

TEST(NominsMin, ActivitiesEditorKeepsTheChosenActivity) {
  Registro u;
  QWidget* f = apriScheda();
  scrivi(f, "Acti", "Viaggi");
  // The locals may be captured by reference because the timer fires while the press of "Command7"
  // is still waiting for the editor, before this test ends.
  QTimer::singleShot(0, [&] {
    u.ana.attivita(3, "Lettura", 5);
    forms::loaded("AttPer")->close();
  });
  premi(f, "Command7");
  auto* acti = control<QComboBox>(f, "Acti");
  EXPECT_EQ(acti->currentText(), "Viaggi");
  // The third entry is the activity added while the editor was open, so the list was read again
  // and the choice put back afterwards.
  EXPECT_EQ(acti->count(), 3);
  // The lists are chosen from, never typed into.
  testsupport::typeInto(acti, "x");
  QTest::keyClick(acti, Qt::Key_Delete);
  EXPECT_EQ(acti->currentText(), "Viaggi");
  // The professions list is not refilled after its editor; profession 9 shows the mark.
  scrivi(f, "profe", "Studente");
  forms::call(f, "profe_Click");
  EXPECT_FALSE(control<QLabel>(f, "spariz")->isHidden());
}

// Not run by ctest: shows the card as a caller opens it, after a string search with a name
// loaded, for a screenshot under Xvfb (--gtest_also_run_disabled_tests).
TEST(NominsMin, DISABLED_Vetrina) {
  // Built on the plain office, so the calling forms are registered and the sample names added by
  // hand below.
  Ufficio u;
  shell::state().nomeUfficio = "Studio Rossi & Associati";
  sample::riempiAnagraficaEsempio(u.inst.dataFolder());
  sample::Anagrafica ana(shell::cnDbBrixo);
  ana.nome({4, "Rossini", "Gioacchino"});
  ana.nome({5, "Bianchi Rossi", "Laura"});
  registraChiamanti();
  auto* c = qobject_cast<Chiamante*>(forms::show("Portafo"));
  // Queued before the card opens, like the choices in the tests above, and run as soon as the card
  // waits for events.
  QTimer::singleShot(0, [] {
    QWidget* f = forms::loaded("NominsMin");
    scrivi(f, "listanom", "ROSS");
    premi(f, "perstr");
    testsupport::clickCell(griglia(f), 2, 2);
  });
  // The variable sets how many milliseconds the card stays on screen. When it is not set the value
  // is 0 and the card closes almost at once, so it has to be given for a screenshot.
  QTimer::singleShot(qEnvironmentVariableIntValue("BRIXO_VETRINA_MS"), [] { forms::loaded("NominsMin")->close(); });
  // Returns only when the second timer has closed the card; the forms are then unloaded while the
  // installation still exists.
  c->SS_InserisciNome_Click();
  forms::unloadAll();
  forms::unregisterForm("Portafo");
}
