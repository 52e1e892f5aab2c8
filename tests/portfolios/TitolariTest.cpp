// The holders grid of the portfolio card: holders added through the name picker, annulled,
// shares typed, qualification, kinship and dates chosen with the right button, the clients of
// a mandate.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfoliotest::carta;
using portfoliotest::cella;
using portfoliotest::quandoAperta;
using portfoliotest::rispondiNominsMin;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

grid::FlexGrid* nomi(QWidget* c) { return control<grid::FlexGrid>(c, "gridNomi"); }

// The card in "Inserimento" with a title, opening on 2 March 2020.
QWidget* nuovaCarta() {
  QWidget* c = carta();
  control<QRadioButton>(c, "inmod_1")->click();
  forms::setControlText(c, "txtTitolo", "Pensione");
  control<QDateEdit>(c, "dtpDataApertura")->setDate(QDate(2020, 3, 2));
  return c;
}

void aggiungi(QWidget* c, qint64 cnom) {
  rispondiNominsMin(cnom);
  forms::call(c, "SS_InserisciNome_Click");
}

// Selects a cell with the left button, then presses the right one on it.
void destro(QWidget* c, int riga, int colonna) {
  grid::FlexGrid* g = nomi(c);
  testsupport::clickCell(g, riga, colonna);
  const QModelIndex i = g->model()->index(riga - g->FixedRows(), colonna - g->FixedCols());
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(i).center());
}

// The calendar picks `giorno` as soon as it shows (an invalid date: closed with "Rientra").
void calendario(const QDate& giorno) {
  quandoAperta("Calenda", [giorno](QWidget* w) {
    if (giorno.isValid()) QMetaObject::invokeMethod(w, "cale_Click", Q_ARG(QDate, giorno));
    else testsupport::control<QAbstractButton>(w, "SSCommand1")->click();
  });
}

QStringList riga(QWidget* c, int r) {
  QStringList out;
  for (int col = 1; col <= 9; ++col) out << cella(c, "gridNomi", r, col);
  return out;
}

struct Titolari : ::testing::Test {
  portfoliotest::Ufficio u;
};

}  // namespace

TEST_F(Titolari, HoldersComeFromTheNamePicker) {
  u.nome(2, "Alfa Srl", "", true);
  ScriptedPrompter p;
  // No title: refused before the picker opens, in either mode.
  QWidget* c = carta();
  p.expectMsgBox("Non hai selezionato nessun Portafogli!");
  forms::call(c, "SS_InserisciNome_Click");
  control<QRadioButton>(c, "inmod_1")->click();
  p.expectMsgBox("Nessun Titolo dato al Portafogli!");
  forms::call(c, "SS_InserisciNome_Click");
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);

  c = nuovaCarta();
  aggiungi(c, 1);  // the grid's empty row takes the first
  EXPECT_EQ(riga(c, 1), QStringList({"Rossi Mario", "", "", "", "02/03/2020", "", "1", "", ""}));
  EXPECT_EQ(shell::state().formChiamante, "");
  aggiungi(c, 2);  // a company: its name after a blank
  EXPECT_EQ(nomi(c)->Rows(), 3);
  EXPECT_EQ(cella(c, "gridNomi", 2, 0), "2");
  EXPECT_EQ(cella(c, "gridNomi", 2, 1), " Alfa Srl");
  // The same name again, and the picker closed without one.
  p.expectMsgBox(QString::fromUtf8("Nome non inserito perché già presente in lista!"));
  aggiungi(c, 1);
  p.expectMsgBox("Nome non inserito!");
  aggiungi(c, 0);
  EXPECT_EQ(nomi(c)->Rows(), 3);

  // Annulled, the holder may come back in a new row; the save leaves the annulled row out.
  testsupport::clickCell(nomi(c), 1, 1);
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Rossi Mario»?"), ui::vbNo);
  forms::call(c, "gridNomi_DblClick");
  EXPECT_EQ(cella(c, "gridNomi", 1, 1), "Rossi Mario");
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Rossi Mario»?"), ui::vbYes);
  forms::call(c, "gridNomi_DblClick");
  EXPECT_EQ(riga(c, 1), QStringList({"A N N U L L A T O", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(cella(c, "gridNomi", 1, 0), "1");
  aggiungi(c, 1);
  EXPECT_EQ(nomi(c)->Rows(), 4);
  EXPECT_EQ(cella(c, "gridNomi", 3, 7), "1");
  // An empty row cannot be annulled (a change of mode empties the grid).
  control<QRadioButton>(c, "inmod_2")->click();
  testsupport::clickCell(nomi(c), 1, 1);
  p.expectMsgBox("Impossibile cancellare una riga vuota!");
  forms::call(c, "gridNomi_DblClick");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Titolari, AnAnnulledHolderIsRemovedBySaving) {
  u.nome(2, "Bianchi", "Anna");
  u.pf.scheda({12, "Pensione", " ", 1, 2, 1, 1, 1, QDate(2015, 3, 1)});
  u.pf.titolare({12, 1, 60, 1, 0, QDate(2015, 3, 1)});
  u.pf.titolare({12, 2, 40, 2, 0, QDate(2015, 3, 1)});
  QWidget* c = carta();
  forms::setControlText(c, "SSCodPort", "12");
  forms::call(c, "RicercaCod");
  ScriptedPrompter p;
  testsupport::clickCell(nomi(c), 2, 1);
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Bianchi Anna»?"), ui::vbYes);
  forms::call(c, "gridNomi_DblClick");
  p.expectMsgBox("Memorizzato portafoglio e nomi collegati");
  forms::call(c, "CMmodi_Click");
  EXPECT_EQ(u.cn().scalar("SELECT group_concat(cnom) FROM portNom WHERE codPort = 12").toString(), "1");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Titolari, SharesAreTypedKeyByKey) {
  QWidget* c = nuovaCarta();
  ScriptedPrompter p;
  // No name on the row yet.
  testsupport::clickCell(nomi(c), 1, 2);
  p.expectMsgBox("Inserire prima il nominativo!");
  testsupport::typeInto(nomi(c), "1");
  aggiungi(c, 1);
  struct Caso {
    const char* tasti;
    const char* cella;
  };
  const Caso casi[] = {{"12.5", "12,5"}, {"12a,5", "12,5"}, {"12,5\b\b", "12"}, {"12\\7", "7"}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.tasti);
    nomi(c)->setTextMatrix(1, 2, "");
    testsupport::clickCell(nomi(c), 1, 2);
    testsupport::typeInto(nomi(c), k.tasti);
    EXPECT_EQ(cella(c, "gridNomi", 1, 2), k.cella);
  }
  // The name, the descriptions and the hidden codes take no key; Backspace empties a date.
  for (int col : {1, 3, 4, 7, 8}) {
    nomi(c)->setRow(1);
    nomi(c)->setCol(col);  // the hidden ones are reached with the keyboard only
    testsupport::typeInto(nomi(c), "9");
  }
  EXPECT_EQ(cella(c, "gridNomi", 1, 1), "Rossi Mario");
  EXPECT_EQ(cella(c, "gridNomi", 1, 7), "1");
  testsupport::clickCell(nomi(c), 1, 5);
  testsupport::typeInto(nomi(c), "3");
  EXPECT_EQ(cella(c, "gridNomi", 1, 5), "02/03/2020");
  testsupport::typeInto(nomi(c), "\b");
  EXPECT_EQ(cella(c, "gridNomi", 1, 5), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Titolari, QualificationAndKinshipPickers) {
  QWidget* c = nuovaCarta();
  ScriptedPrompter p;
  p.expectMsgBox("Inserire prima il nominativo!");
  destro(c, 1, 3);  // no name on the row
  aggiungi(c, 1);
  // Picked with "O K": code and description.
  auto scegli = [](const QString& descrizione) {
    return [descrizione](QWidget* w) {
      auto* g = testsupport::control<grid::FlexGrid>(w, "Grid1");
      for (int r = 0; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == descrizione) testsupport::clickCell(g, r, 1);
      testsupport::control<QAbstractButton>(w, "SSC_OK")->click();
    };
  };
  quandoAperta("SelQualifica", scegli("Cointestatario"));
  destro(c, 1, 3);
  quandoAperta("SelParentela", scegli("Coniuge"));
  destro(c, 1, 4);
  EXPECT_EQ(riga(c, 1).mid(2, 3), QStringList({"Cointestatario", "Coniuge", "02/03/2020"}));
  EXPECT_EQ(riga(c, 1).mid(7), QStringList({"2", "1"}));
  // "Annulla" leaves the row as it was; the picker showed the current choice.
  for (auto [col, picker] : {std::pair{3, "SelQualifica"}, std::pair{4, "SelParentela"}}) {
    SCOPED_TRACE(picker);
    quandoAperta(picker, [c, col](QWidget* w) {
      EXPECT_EQ(forms::controlText(w, "old"), cella(c, "gridNomi", 1, col));
      testsupport::control<QAbstractButton>(w, "SSC_Annulla")->click();
    });
    destro(c, 1, col);
  }
  EXPECT_EQ(riga(c, 1).mid(2, 3), QStringList({"Cointestatario", "Coniuge", "02/03/2020"}));
  EXPECT_EQ(riga(c, 1).mid(7), QStringList({"2", "1"}));
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Titolari, DatesComeFromTheCalendar) {
  u.nome(2, "Bianchi", "Anna");
  u.nome(3, "Verdi", "Luca");
  QWidget* c = nuovaCarta();
  for (qint64 n : {1, 2, 3}) aggiungi(c, n);
  testsupport::clickCell(nomi(c), 2, 1);
  ScriptedPrompter p;
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Bianchi Anna»?"), ui::vbYes);
  forms::call(c, "gridNomi_DblClick");
  // A start date for the third holder: every row and the opening date take it.
  calendario(QDate(2021, 5, 10));
  destro(c, 3, 5);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(cella(c, "gridNomi", r, 5), "10/05/2021") << r;
  EXPECT_EQ(control<QDateEdit>(c, "dtpDataApertura")->date(), QDate(2021, 5, 10));
  // A calendar closed without a pick changes no date.
  calendario(QDate());
  destro(c, 1, 5);
  calendario(QDate());
  destro(c, 1, 6);
  EXPECT_EQ(cella(c, "gridNomi", 1, 5), "10/05/2021");
  EXPECT_EQ(cella(c, "gridNomi", 1, 6), "");
  // End dates: the start day is accepted, the day before is refused and leaves none.
  calendario(QDate(2021, 5, 10));
  destro(c, 1, 6);
  EXPECT_EQ(cella(c, "gridNomi", 1, 6), "10/05/2021");
  calendario(QDate(2021, 5, 9));
  p.expectMsgBox("Data Fine inferiore alla data iniziale");
  destro(c, 1, 6);
  EXPECT_EQ(p.lastStyle(), ui::vbExclamation);
  EXPECT_EQ(cella(c, "gridNomi", 1, 6), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Titolari, ClientsOfTheCurrentMandate) {
  u.nome(2, "Bianchi", "Anna");
  u.nome(3, "Verdi", "Luca");
  u.cn().exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES "
              "(7, 3, '2020-01-01'), (7, 2, '2020-01-01'), (8, 1, '2020-01-01')");
  QWidget* c = nuovaCarta();
  aggiungi(c, 1);
  ScriptedPrompter p;
  mandates::state().keyIncaricoCorrente = 0;
  p.expectMsgBox("Nessun Incarico selezionato!");
  forms::call(c, "SSC_InserisciNomiINca_Click");
  EXPECT_EQ(cella(c, "gridNomi", 1, 7), "1");
  // The holders shown so far leave; the mandate's clients come by code.
  mandates::state().keyIncaricoCorrente = 7;
  forms::call(c, "SSC_InserisciNomiINca_Click");
  EXPECT_EQ(nomi(c)->Rows(), 3);
  EXPECT_EQ(riga(c, 1), QStringList({"Bianchi Anna", "", "", "", "02/03/2020", "", "2", "", ""}));
  EXPECT_EQ(riga(c, 2), QStringList({"Verdi Luca", "", "", "", "02/03/2020", "", "3", "", ""}));
  // A mandate without clients leaves one empty row, and the save finds no holder.
  mandates::state().keyIncaricoCorrente = 9;
  forms::call(c, "SSC_InserisciNomiINca_Click");
  EXPECT_EQ(nomi(c)->Rows(), 2);
  EXPECT_EQ(cella(c, "gridNomi", 1, 1), "");
  p.expectMsgBox("Ci deve essere almeno un nome associato!");
  forms::call(c, "CMmodi_Click");
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM Portafogli").toInt(), 0);
  EXPECT_EQ(p.pending(), 0);
}
