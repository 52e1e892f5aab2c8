// The portfolio card: loading by code, saving a new or changed portfolio with its holders,
// the management-type guard, the state-date warnings, leaving through "&MENU" and the
// hand-over of the portfolio between the card and the other views.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "portfolios/forms/Portafo.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/shell_menu/StandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using portfoliotest::carta;
using portfoliotest::cella;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The box shown after a successful save, shared by the tests that save. A test scripts it before
// clicking "CMmodi", because the box opens while the click is still being handled.
const char* kMemorizzato = "Memorizzato portafoglio e nomi collegati";

QString testo(QWidget* w, const char* nome) { return forms::controlText(w, nome); }
grid::FlexGrid* griglia(QWidget* w, const char* nome) { return control<grid::FlexGrid>(w, nome); }

// Goes through the real click, so the card's own handler runs and not just the button's check
// mark. "inmod_1" is insert and "inmod_2" is modify. A new card is in modify, which is why only
// the insert tests call this.
void inserimento(QWidget* c) { control<QRadioButton>(c, "inmod_1")->click(); }

// One holder typed into row 1 of the holders grid, as the name picker leaves it.
void unTitolare(QWidget* c, const QString& cnom, const QString& nome) {
  // Only the row number, the name and the client code (column 7) are written. Share, qualification
  // and start date stay blank, so a test that saves this row also exercises the values the card
  // puts in their place.
  grid::FlexGrid* g = griglia(c, "gridNomi");
  g->setTextMatrix(1, 0, "1");
  g->setTextMatrix(1, 1, nome);
  g->setTextMatrix(1, 7, cnom);
}

// Types the code and runs the card's search by name, as one step. The card must be in modify,
// since in insert the search is refused.
void carica(QWidget* c, qint64 cod) {
  forms::setControlText(c, "SSCodPort", QString::number(cod));
  forms::call(c, "RicercaCod");
}

// GoogleTest builds this fixture anew for each test, so the data one test stores through `u` is
// set up again by the next. It has the same name as the card class, hence the qualified
// `portfolios::Portafo` in the casts below.
struct Portafo : ::testing::Test {
  portfoliotest::Ufficio u;
};

}  // namespace

// Follows stored codes to the texts shown for them: management type 1 becomes "Solo Prodotti",
// typology 2 "Moderato", and bank 2 "Cassa Rurale" in the list but "Cassa Rurale - ABI 08000" in
// the combo.
TEST_F(Portafo, RicercaCodListsAndLoadsOnePortfolioWithItsHolders) {
  u.nome(2, "Bianchi", "Anna");
  u.pf.scheda({12, "Pensione", "Integrativa", 1, 1, 2, 1, 2, QDate(2015, 3, 1), QDate(), "ROMA", "H501", "12345", "03200", "000123"});
  // Client 2 is stored before client 1 on purpose: the rows expected below, 1 and then 2, can then
  // come only from sorting by client code and not from the order of insertion.
  u.pf.titolare({12, 2, 40, 2, 1, QDate(2015, 3, 1)});
  u.pf.titolare({12, 1, 60, 1, 0, QDate(2015, 3, 1)});
  QWidget* c = carta();
  carica(c, 12);
  auto* g = griglia(c, "gridPortafogli");
  const QStringList riga = {"1",  "12",         "Pensione",    "Integrativa", "Cassa Rurale",
                            "03200", "000123",  "ROMA",        "12345",       "Moderato",
                            "Titolare", "01/03/2015", "In Vita", " "};  // no state date
  for (int col = 0; col < riga.size(); ++col) EXPECT_EQ(g->TextMatrix(1, col), riga[col]) << col;
  // The search by code leaves this column blank, while the search by initial fills it with a code,
  // as RicercheTest checks. Code that reads the column can't count on it after every kind of
  // search.
  EXPECT_EQ(g->TextMatrix(1, 14), "");
  EXPECT_EQ(testo(c, "nure"), "Portafogli selezionati n.ro  1");
  EXPECT_EQ(testo(c, "txtTitolo"), "Pensione");
  EXPECT_EQ(testo(c, "cbBanche"), "Cassa Rurale - ABI 08000");
  EXPECT_EQ(testo(c, "cbTipoGestione"), "Solo Prodotti");
  EXPECT_EQ(testo(c, "cbTipologie"), "Moderato");
  EXPECT_EQ(testo(c, "dtpDataStato"), "01/03/2015");  // without one, the opening date
  EXPECT_EQ(testo(c, "codcomu"), "H501");
  EXPECT_EQ(testo(c, "lbSpiaIncarico"), "N");
  EXPECT_TRUE(control<QPushButton>(c, "SSC_CancellaPort")->isEnabled());
  // Holders by ascending client code, with the descriptions of their codes.
  EXPECT_EQ(cella(c, "gridNomi", 1, 1), "Rossi Mario");
  EXPECT_EQ(cella(c, "gridNomi", 1, 2), "60");
  EXPECT_EQ(cella(c, "gridNomi", 1, 3), "Intestatario");
  EXPECT_EQ(cella(c, "gridNomi", 2, 1), "Bianchi Anna");
  EXPECT_EQ(cella(c, "gridNomi", 2, 3), "Cointestatario");
  EXPECT_EQ(cella(c, "gridNomi", 2, 4), "Coniuge");
  EXPECT_EQ(cella(c, "gridNomi", 2, 6), "");
  // Column 9 keeps the numeric relationship code behind the description in column 4: 1 is shown as
  // "Coniuge".
  EXPECT_EQ(cella(c, "gridNomi", 2, 9), "1");
  EXPECT_EQ(testo(c, "lblNomiCont"), "Nominativi collegati al portafogli 'Pensione' : n.ro 2");
}

TEST_F(Portafo, RicercaCodRefusals) {
  u.portafoglio({12, "Pensione"});
  QWidget* c = carta();
  ScriptedPrompter p;
  // Portfolio 12 exists, so "12 OR 1=1" shows that the whole text has to be a code: it is neither
  // cut down to its leading 12 nor read as a condition. An unknown number, a word and an empty box
  // all end in the same message, with copy and delete disabled.
  for (const char* codice : {"999", "abc", "12 OR 1=1", ""}) {
    SCOPED_TRACE(codice);
    p.expectMsgBox("Non esiste Portafogli con codice dato");
    forms::setControlText(c, "SSCodPort", codice);
    forms::call(c, "RicercaCod");
    EXPECT_EQ(testo(c, "txtTitolo"), "");
    EXPECT_EQ(cella(c, "gridPortafogli", 1, 1), "");
    EXPECT_FALSE(control<QPushButton>(c, "SSC_CopiaPorta")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(c, "SSC_CancellaPort")->isEnabled());
  }
  // The code 12 is valid this time, so the refusal comes from the mode alone, and the empty title
  // shows that nothing was loaded.
  inserimento(c);
  p.expectMsgBox("Non sono possibili ricerche in inserimento");
  carica(c, 12);
  EXPECT_EQ(testo(c, "txtTitolo"), "");
}

// Saves twice from one card. The first save meets an empty table and gets code 1. The second finds
// codes 1 and 57 and gets 58, so gaps are not filled and rows are not counted.
TEST_F(Portafo, NewPortfoliosTakeTheHighestCodePlusOne) {
  QWidget* c = carta();
  ScriptedPrompter p;
  inserimento(c);
  forms::setControlText(c, "txtTitolo", "Primo");
  forms::setControlText(c, "txtIT", "I ");
  control<QDateEdit>(c, "dtpDataApertura")->setDate(QDate(2021, 4, 1));
  unTitolare(c, "1", "Rossi Mario");
  p.expectMsgBox(kMemorizzato);
  control<QPushButton>(c, "CMmodi")->click();
  auto r = u.cn().first("SELECT * FROM Portafogli");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->integer("codPort"), 1);  // an empty table
  EXPECT_EQ(r->text("paese"), "I");  // trimmed
  EXPECT_EQ(r->text("cineur"), " ");
  EXPECT_EQ(r->text("codcomu"), "0000");
  // None of the next three fields was touched on the card, so these are the values a new portfolio
  // gets when the user leaves them alone.
  EXPECT_EQ(r->integer("tipoGestione"), 2);
  EXPECT_EQ(r->integer("bancaIst"), 1);
  EXPECT_EQ(r->integer("freqReport"), 30);
  EXPECT_EQ(r->text("datapertura"), "2021-04-01");
  EXPECT_TRUE(r->isNull("flagCopia"));
  auto t = u.cn().first("SELECT * FROM portNom");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->integer("cnom"), 1);
  EXPECT_EQ(t->number("perc"), 100);  // the single holder holds it all
  EXPECT_EQ(t->integer("qualifica"), 1);
  EXPECT_EQ(t->integer("parentela"), 0);
  // The helper wrote no start date in the holder's row, and the portfolio's opening date is what
  // gets stored.
  EXPECT_EQ(t->text("datini"), "2021-04-01");
  EXPECT_TRUE(t->isNull("datfin"));
  // Ready for the next portfolio.
  EXPECT_TRUE(control<QRadioButton>(c, "inmod_1")->isChecked());
  EXPECT_EQ(testo(c, "SSCodPort"), "");
  EXPECT_EQ(testo(c, "txtTitolo"), "");
  EXPECT_EQ(cella(c, "gridNomi", 1, 7), "");

  // Stored behind the open card's back: the next code has to be worked out at the moment of
  // saving, not when the card opened or after the previous save. Insert is not clicked again
  // either, as the card stays in that mode after a save.
  u.portafoglio({57, "Cinquantasette"});
  forms::setControlText(c, "txtTitolo", "Secondo");
  unTitolare(c, "1", "Rossi Mario");
  p.expectMsgBox(kMemorizzato);
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT codPort FROM Portafogli WHERE titoloPort = 'Secondo'").toInt(), 58);
}

// One save has to update the portfolio row, change one holder's share, remove another holder and
// leave the third as it was. The holders start at 50, 30 and 20.
TEST_F(Portafo, ModifyRewritesThePortfolioAndItsHolders) {
  u.nome(2, "Bianchi", "Anna");
  u.nome(3, "Verdi", "Luca");
  u.pf.scheda({12, "Pensione"});
  u.pf.titolare({12, 1, 50, 1});
  u.pf.titolare({12, 2, 30, 2});
  u.pf.titolare({12, 3, 20, 2});
  QWidget* c = carta();
  carica(c, 12);
  ScriptedPrompter p;
  forms::setControlText(c, "txtOggetto", "Nuovo oggetto");
  forms::setControlText(c, "cbTipoGestione", "Solo Globale");  // no product data: allowed
  // Bianchi annulled: her row stays, empty, and she leaves portNom.
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Bianchi Anna»?"), ui::vbYes);
  // Row 2 is Bianchi because holders are listed by client code. After the "yes" the row loses its
  // client code in column 7, and the save writes no holder for it.
  testsupport::doubleClickCell(griglia(c, "gridNomi"), 2, 1);
  EXPECT_EQ(cella(c, "gridNomi", 2, 1), portfolios::kAnnullato);
  EXPECT_EQ(cella(c, "gridNomi", 2, 7), "");
  // Takes over the annulled holder's 30, so that the shares add up to 100 again: 80 + 20.
  griglia(c, "gridNomi")->setTextMatrix(1, 2, "80");
  p.expectMsgBox(kMemorizzato);
  control<QPushButton>(c, "CMmodi")->click();
  auto r = u.cn().first("SELECT oggetto, tipoGestione FROM Portafogli WHERE codPort = 12");
  EXPECT_EQ(r->text("oggetto"), "Nuovo oggetto");
  EXPECT_EQ(r->integer("tipoGestione"), 0);
  EXPECT_EQ(u.cn().scalar("SELECT group_concat(cnom || ':' || perc, ' ') FROM portNom WHERE codPort = 12").toString(),
            "1:80.0 3:20.0");
  // Reloaded from the database, and leaving asks nothing more.
  EXPECT_EQ(cella(c, "gridNomi", 2, 1), "Verdi Luca");
  EXPECT_EQ(testo(c, "txtOggetto"), "Nuovo oggetto");
  standin::Registrate menu({"Menugen"}, false);
  qobject_cast<portfolios::Portafo*>(c)->menu()->esegui("menu");
  EXPECT_FALSE(forms::loaded("Portafo"));
}

// Three saves that fail for different reasons: a locked database, a value that can't be converted
// and a portfolio that no longer exists. Each must leave the stored rows alone, and after the
// first the typed title must still be on the card so the user can try again.
TEST_F(Portafo, AFailedSaveChangesNothingAndKeepsTheCard) {
  u.portafoglio({12, "Pensione"});
  QWidget* c = carta();
  carica(c, 12);
  forms::setControlText(c, "txtTitolo", "Cambiato");
  // Kept well below the 1500 for which the other workstation holds its lock. If the save were
  // ready to wait longer than that, it would outlast the lock and succeed, and the message would
  // never come.
  db::setBusyTimeout(200);
  // The update sets a column to its own value: it takes the write lock without changing any data.
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, "UPDATE Accesso SET nome = nome");
  altra.tieni(1500);
  {
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Data base occupato da altro utente: operazione non eseguibile. errore n. 318"));
    control<QPushButton>(c, "CMmodi")->click();
  }
  // The steps below use the database again, including a DELETE that the lock would block, so the
  // other workstation has to finish first.
  altra.attendi();
  EXPECT_EQ(u.cn().scalar("SELECT titoloPort FROM Portafogli").toString(), "Pensione");
  // `portafoglio()` stores one holder along with the portfolio, unlike `pf.scheda()`, which is
  // paired with explicit `pf.titolare()` calls. A save that removed the holders and then failed
  // would leave 0 here.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM portNom").toInt(), 1);
  EXPECT_EQ(testo(c, "txtTitolo"), "Cambiato");

  // A holder's end date that is no date: the same, before anything is written.
  griglia(c, "gridNomi")->setTextMatrix(1, 6, "mai");
  ScriptedPrompter p;
  p.expectMsgBox("Errore nr. 13 Tipo non corrispondente");
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT titoloPort FROM Portafogli").toString(), "Pensione");

  // Deleted meanwhile by another workstation.
  griglia(c, "gridNomi")->setTextMatrix(1, 6, "");
  // Only the portfolio row is deleted and its holder's row stays. The count of 1 below therefore
  // shows that the refused save neither removed that row nor added another.
  u.cn().exec("DELETE FROM Portafogli");
  p.expectMsgBox("Non esiste il Portafogli da modificare", ui::vbOK, "Ricerca per codice");
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM portNom").toInt(), 1);
}

TEST_F(Portafo, SaveInModifyWithNothingLoadedOffersTheInsert) {
  QWidget* c = carta();
  forms::setControlText(c, "txtTitolo", "Nuovo");
  unTitolare(c, "1", "Rossi Mario");
  ScriptedPrompter p;
  const QString domanda = "Portafogli da modificare non selezionato \rVuoi passare ad inserimento ?";
  // "No" leaves the card in modify. "Yes" only switches it to insert and keeps the typed fields:
  // nothing is stored until the user saves again, hence the count of 0.
  p.expectMsgBox(domanda, ui::vbNo);
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_TRUE(control<QRadioButton>(c, "inmod_2")->isChecked());
  p.expectMsgBox(domanda, ui::vbYes);
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_TRUE(control<QRadioButton>(c, "inmod_1")->isChecked());
  EXPECT_EQ(testo(c, "txtTitolo"), "Nuovo");  // the typed fields kept
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM Portafogli").toInt(), 0);
}

// The guard looks at product data only: a PCT row blocks the change from type 2 to type 0, while a
// cash movement does not.
TEST_F(Portafo, GuardRefusesSoloGlobaleWhileProductDataExist) {
  u.portafoglio({12, "Con PCT"});
  u.portafoglio({13, "Solo cassa"});
  u.cn().exec("INSERT INTO PCT (codPort, descr, importoAcq) VALUES (12, ' ', 1000)");
  u.cn().exec("INSERT INTO Movimenti (codport, datope, importo, descri) VALUES (13, '2020-01-02', 500, 'Versamento')");
  QWidget* c = carta();
  ScriptedPrompter p;
  carica(c, 12);
  forms::setControlText(c, "cbTipoGestione", "Solo Globale");
  p.expectMsgBox("Esistono dei record nel database per il portafoglio a gestione prodotti \"Con PCT\"\r\n"
                 "Modifica del tipo di gestione da 'Totale/Prodotti' a 'Globale' non possibile!");
  control<QPushButton>(c, "CMmodi")->click();
  // The message style packs buttons, icon and default button into one number. The mask 0x70 keeps
  // the icon bits alone: 0x130, an exclamation with the second button as default, gives 0x30,
  // which is vbExclamation.
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbExclamation);
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 12").toInt(), 2);
  EXPECT_EQ(testo(c, "cbTipoGestione"), "Solo Globale");  // the choice stays

  carica(c, 13);
  forms::setControlText(c, "cbTipoGestione", "Solo Globale");
  p.expectMsgBox(kMemorizzato);
  control<QPushButton>(c, "CMmodi")->click();
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 13").toInt(), 0);
}

// State 9, typology 99 and bank 77 have no item in their combos, which therefore show no selection
// (index -1). A save without touching them must write back the stored codes, not -1 or the first
// item's code.
TEST_F(Portafo, AStoredCodeWithoutItsItemIsKept) {
  u.pf.scheda({12, "Banca chiusa", " ", 9, 2, 99, 1, 77});
  u.pf.titolare({12, 1, 100, 1});
  QWidget* c = carta();
  carica(c, 12);
  EXPECT_EQ(control<QComboBox>(c, "cbBanche")->currentIndex(), -1);
  EXPECT_EQ(control<QComboBox>(c, "cbTipologie")->currentIndex(), -1);
  EXPECT_EQ(control<QComboBox>(c, "cbStato")->currentIndex(), -1);
  EXPECT_EQ(cella(c, "gridPortafogli", 1, 4), "");
  EXPECT_EQ(cella(c, "gridPortafogli", 1, 12), "");
  ScriptedPrompter p;
  p.expectMsgBox(kMemorizzato);
  control<QPushButton>(c, "CMmodi")->click();
  auto r = u.cn().first("SELECT bancaIst, tipologia, stato FROM Portafogli WHERE codPort = 12");
  EXPECT_EQ(r->integer("bancaIst"), 77);
  EXPECT_EQ(r->integer("tipologia"), 99);
  EXPECT_EQ(r->integer("stato"), 9);
}

// "In Vita" accepts a state date equal to the opening date, so 0 days passes and -1 warns. The
// other states need a later date: 1 day passes, 0 warns. The wording of the warning follows the
// same split.
TEST_F(Portafo, StateDateIsCheckedAgainstTheOpeningDate) {
  u.portafoglio({12, "Pensione"});
  QWidget* c = carta();
  carica(c, 12);
  auto* apertura = control<QDateEdit>(c, "dtpDataApertura");
  auto* data = control<QDateEdit>(c, "dtpDataStato");
  auto* stato = control<QComboBox>(c, "cbStato");
  struct Caso {
    const char* stato;
    int giorni;  // state date after the opening date
    QString avviso;
  };
  const QString inferiore = " non può essere INFERIORE alla data di apertura del Portafoglio";
  const QString uguale = " non può essere UGUALE o INFERIORE alla data di apertura del Portafoglio";
  const Caso casi[] = {{"In Vita", 0, ""},
                       {"In Vita", -1, "La data dello stato \"In Vita\"" + inferiore},
                       {"Estinto", 1, ""},
                       {"Estinto", 0, "La data dello stato \"Estinto\"" + uguale},
                       {"Sospeso", -5, "La data dello stato \"Sospeso\"" + uguale}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string(k.stato) + " " + std::to_string(k.giorni));
    // A new prompter for each case, so the script holds that case's warning or, when `avviso` is
    // empty, no box at all.
    ScriptedPrompter p;
    if (!k.avviso.isEmpty()) p.expectMsgBox(k.avviso);
    stato->setCurrentText(k.stato);
    data->setDate(apertura->date().addDays(k.giorni));
    // Setting the date from code moves no focus, so the check is run by name.
    forms::call(c, "dtpDataStato_LostFocus");
    EXPECT_EQ(data->date(), apertura->date().addDays(k.giorni));  // the date stays as typed
  }
}

// Both holders start later than the opening date, which tells "unchanged" apart from "already
// equal". Leaving the field untouched keeps 2016 and 2017; after a change to 30/06/2015 both rows
// take that date, whatever they held before.
TEST_F(Portafo, LeavingTheOpeningDateRewritesStartDatesOnlyWhenItChanged) {
  u.nome(2, "Bianchi", "Anna");
  u.pf.scheda({12, "Pensione", " ", 1, 2, 1, 1, 1, QDate(2015, 3, 1)});
  u.pf.titolare({12, 1, 60, 1, 0, QDate(2016, 1, 1)});
  u.pf.titolare({12, 2, 40, 2, 0, QDate(2017, 1, 1)});
  QWidget* c = carta();
  carica(c, 12);
  forms::call(c, "dtpDataApertura_LostFocus");  // unchanged: the holders keep their dates
  EXPECT_EQ(cella(c, "gridNomi", 1, 5), "01/01/2016");
  EXPECT_EQ(cella(c, "gridNomi", 2, 5), "01/01/2017");
  control<QDateEdit>(c, "dtpDataApertura")->setDate(QDate(2015, 6, 30));
  forms::call(c, "dtpDataApertura_LostFocus");
  EXPECT_EQ(cella(c, "gridNomi", 1, 5), "30/06/2015");
  EXPECT_EQ(cella(c, "gridNomi", 2, 5), "30/06/2015");
}

TEST_F(Portafo, MenuAsksToSaveAPortfolioBeingModified) {
  standin::Registrate menu({"Menugen"}, false);
  u.portafoglio({12, "Pensione"});
  {
    // Nothing loaded: no question.
    QWidget* c = carta();
    qobject_cast<portfolios::Portafo*>(c)->menu()->esegui("menu");
    EXPECT_FALSE(forms::loaded("Portafo"));
    EXPECT_TRUE(forms::loaded("Menugen"));
  }
  ScriptedPrompter p;
  // The order matters: "no" leaves "Pensione" in the database, so both rounds start from the same
  // title. With "yes" first, the "no" round would find "Salvato" and fail.
  for (int risposta : {ui::vbNo, ui::vbYes}) {
    QWidget* c = carta();
    carica(c, 12);
    forms::setControlText(c, "txtTitolo", risposta == ui::vbYes ? "Salvato" : "Perso");
    p.expectMsgBox("Stai in 'Modifica'.\r\nVuoi memorizzare? ", risposta);
    // Answering "yes" runs the normal save, which shows its own box before the card closes.
    if (risposta == ui::vbYes) p.expectMsgBox(kMemorizzato);
    qobject_cast<portfolios::Portafo*>(c)->menu()->esegui("menu");
    EXPECT_FALSE(forms::loaded("Portafo"));
    EXPECT_EQ(u.cn().scalar("SELECT titoloPort FROM Portafogli").toString(), risposta == ui::vbYes ? "Salvato" : "Pensione");
  }
}

TEST_F(Portafo, HandOverToAndFromTheOtherViews) {
  u.pf.scheda({12, "Pensione", " ", 1, 2, 1, 1, 1, QDate(2015, 3, 1)});
  u.pf.titolare({12, 1, 100, 1});
  // The record of calls is shared by the tests, and the size checked below must count only the
  // calls made here.
  standin::chiamate().clear();
  standin::Registrate viste({"MovProd", "Deptito"});
  shell::ShellState& s = shell::state();

  // From the card to the global return: flag, code, title, and its loader.
  QWidget* c = carta();
  carica(c, 12);
  qobject_cast<portfolios::Portafo*>(c)->menu()->esegui("mnuCalcoloReg");
  EXPECT_FALSE(forms::loaded("Portafo"));
  QWidget* d = forms::loaded("Deptito");
  ASSERT_TRUE(d);
  EXPECT_EQ(forms::controlText(d, "codeban"), "12");
  EXPECT_EQ(forms::controlText(d, "Bancapar"), "Pensione");
  ASSERT_EQ(standin::chiamate().size(), 1u);
  // The loader is called exactly once, and the navigation flag is already 1 at that moment, so the
  // view can tell that a portfolio is being handed to it.
  EXPECT_EQ(standin::chiamate()[0].membro, "Command2_Click");
  EXPECT_EQ(standin::chiamate()[0].flag, 1);
  EXPECT_EQ(s.codPortScelto, "12");
  EXPECT_EQ(s.valoreRitorno, "01/03/2015");
  s.flagNavigazione = 0;  // as the global return's activation leaves it, once it took the portfolio

  // From the product movements to the card: it loads the portfolio and its holders.
  auto* m = qobject_cast<standin::Vista*>(forms::show("MovProd"));
  // Only the code is given, with no title: the card has to look up the title and the holders
  // itself.
  forms::setControlText(m, "codeban", "12");
  m->menu()->esegui("mnuInsModPortafogli");
  EXPECT_FALSE(forms::loaded("MovProd"));
  // The card opened earlier was closed by the menu command, so `c` has to be fetched again before
  // it is used.
  c = forms::loaded("Portafo");
  ASSERT_TRUE(c);
  EXPECT_EQ(testo(c, "txtTitolo"), "Pensione");
  EXPECT_EQ(cella(c, "gridNomi", 1, 1), "Rossi Mario");

  // Through the popup: the activation takes the navigation globals.
  forms::unload("Portafo");
  // All of these are set before the card is opened, because it reads them while being activated.
  // It then puts the flag back to 0, so the same hand-over is not taken twice.
  s.flagNavigazione = 1;
  s.codPortNavigazione = "12";
  s.titoloPortNavigazione = "Pensione";
  s.nomeUfficio = "Studio Prova";
  c = carta();
  EXPECT_EQ(s.flagNavigazione, 0);
  EXPECT_EQ(testo(c, "SSCodPort"), "12");
  EXPECT_EQ(testo(c, "txtRicercaGenerale"), "Pensione");
  EXPECT_EQ(c->windowTitle(), "BRIXO -- Studio Prova -- PORTAFOGLI: Inserimento e modifica Portafogli");
}
