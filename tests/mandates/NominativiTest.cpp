// The nominee list of the mandate card: adding names through the name picker, the qualification
// and function pickers, the calendar of the dates, Backspace and the cancelling of a row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateEdit>

#include "mandates/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/mandates/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace mandatestest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

const QString kAnnullato = "A N N U L L A T O";

// The left button selects the cell, the right one opens its picker or calendar.
void destro(QWidget* s, int r, int c) {
  grid::FlexGrid* g = griglia(s, "gridNomi");
  testsupport::clickCell(g, r, c);
  testsupport::rightClickCell(g, r, c);
}

// The picker `nome`, as soon as it shows, gets a click on each row of `righe` and then `bottone`.
void scegli(const QString& nome, std::vector<int> righe, const QString& bottone) {
  testsupport::whenShown(nome, [righe, bottone](QWidget* w) {
    for (int r : righe) testsupport::clickCell(griglia(w, "Grid1"), r, 1);
    if (bottone.isEmpty()) testsupport::closeBox(w);
    else clic(w, bottone);
  });
}

// The calendar, as soon as it shows, is clicked on `giorno`, or left with "Rientra" (invalid).
void calendario(const QDate& giorno) {
  testsupport::whenShown("Calenda", [giorno](QWidget* w) {
    if (giorno.isValid()) forms::call(w, "cale_Click", {giorno});
    else clic(w, "SSCommand1");
  });
}

// A card on mandate 1, held by Rossi Mario and Bianchi Anna.
QWidget* caricata(Ufficio& u) {
  u.incarico({1, "2019-0001", "Famiglia Rossi", {1}, "", 1, d(2019, 5, 2)});
  u.inc.cliente({1, 2, 2, 3, d(2019, 5, 2)});
  QWidget* s = scheda();
  apri(s, 1);
  return s;
}

struct Nominativi : ::testing::Test {
  Ufficio u;
};

}  // namespace

TEST_F(Nominativi, AddedNamesFillTheFirstRowThenAppend) {
  QWidget* s = scheda();
  clic(s, "inmod_1");
  ScriptedPrompter p;
  p.expectMsgBox("Nessun Titolo dato all'Incarico!");
  clic(s, "SS_InserisciNome");
  forms::setControlText(s, "txtTitoloIncarico", "Nuovo");
  control<QDateEdit>(s, "dtpDataApertura")->setDate(d(2024, 2, 1));
  testsupport::pickName(1);
  clic(s, "SS_InserisciNome");
  EXPECT_EQ(shell::state().formChiamante, "Incarichi");
  EXPECT_EQ(griglia(s, "gridNomi")->Rows(), 2);
  EXPECT_EQ(riga(s, "gridNomi", 1),
            (QStringList{"1", "Rossi Mario", "", "Non definito", "01/02/2024", "", "1", "0", "1"}));
  EXPECT_EQ(mandates::state().rigaNuovoNome, 1);
  testsupport::pickName(3);
  clic(s, "SS_InserisciNome");
  EXPECT_EQ(riga(s, "gridNomi", 2).mid(0, 2), (QStringList{"2", "Alfa Srl"}));  // a company: its name alone
  EXPECT_EQ(mandates::state().rigaNuovoNome, 2);

  p.expectMsgBox(QString::fromUtf8("Nome non inserito perché già presente in lista!"));
  testsupport::pickName(1);
  clic(s, "SS_InserisciNome");
  p.expectMsgBox("Nome non inserito!");
  testsupport::pickName(0);
  clic(s, "SS_InserisciNome");
  EXPECT_EQ(griglia(s, "gridNomi")->Rows(), 3);

  // A cancelled name can be added again, on a new row.
  testsupport::clickCell(griglia(s, "gridNomi"), 1, 1);
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Rossi Mario»?"), ui::vbYes);
  forms::call(s, "gridNomi_DblClick");
  EXPECT_EQ(riga(s, "gridNomi", 1), (QStringList{"1", kAnnullato, "", "", "", "", "", "", ""}));
  testsupport::pickName(1);
  clic(s, "SS_InserisciNome");
  EXPECT_EQ(riga(s, "gridNomi", 3).mid(0, 2), (QStringList{"3", "Rossi Mario"}));
  EXPECT_EQ(p.pending(), 0);

  clic(s, "inmod_2");
  p.expectMsgBox("Non hai selezionato nessun Incarico!");
  clic(s, "SS_InserisciNome");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Nominativi, QualificationAndFunctionPickers) {
  u.inc.qualifica({5, 20, "Amministratore"});  // same Seque as "Cliente": by description
  QWidget* s = caricata(u);
  ASSERT_EQ(cella(s, "gridNomi", 2, 1), "Bianchi Anna");
  ScriptedPrompter p;
  // "O K" before a click is refused; two clicks: the second wins.
  testsupport::whenShown("SelQualificaIncarico", [&p](QWidget* w) {
    EXPECT_EQ(testo(w, "old"), "Cliente");
    EXPECT_EQ(testo(w, "Frame1"), "Seleziona Qualifica ");
    EXPECT_EQ(cella(w, "Grid1", 1, 1), "Amministratore");
    EXPECT_EQ(cella(w, "Grid1", 2, 1), "Cliente");
    p.expectMsgBox("Devi selezionare un tipo di qualifica!");
    clic(w, "SSC_OK");
    testsupport::clickCell(griglia(w, "Grid1"), 4, 1);
    testsupport::clickCell(griglia(w, "Grid1"), 1, 1);
    EXPECT_EQ(testo(w, "SSC_Qualifica"), "Amministratore");
    clic(w, "SSC_OK");
  });
  destro(s, 2, 2);
  EXPECT_EQ(cella(s, "gridNomi", 2, 2), "Amministratore");
  EXPECT_EQ(cella(s, "gridNomi", 2, 7), "5");

  // "Annulla" and the close box leave the row as it was.
  scegli("SelQualificaIncarico", {3}, "SSC_Annulla");
  destro(s, 2, 2);
  scegli("SelFunzioneIncarico", {4}, "");
  destro(s, 2, 3);
  EXPECT_EQ(riga(s, "gridNomi", 2).mid(1, 3), (QStringList{"Bianchi Anna", "Amministratore", "Convenuto"}));
  EXPECT_EQ(cella(s, "gridNomi", 2, 8), "3");

  // The function picker speaks of a qualification too.
  testsupport::whenShown("SelFunzioneIncarico", [&p](QWidget* w) {
    EXPECT_EQ(testo(w, "Frame1"), "Seleziona Funzione dell'Incarico");
    p.expectMsgBox("Devi selezionare un tipo di qualifica!");
    clic(w, "SSC_OK");
    testsupport::clickCell(griglia(w, "Grid1"), 4, 1);
    clic(w, "SSC_OK");
  });
  destro(s, 2, 3);
  EXPECT_EQ(cella(s, "gridNomi", 2, 3), "Creditore");
  EXPECT_EQ(cella(s, "gridNomi", 2, 8), "5");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Nominativi, AnEmptyPickerListOnlyLetsTheUserOut) {
  QWidget* s = caricata(u);
  u.cn().exec("DELETE FROM IncarichiFunzioni");
  ScriptedPrompter p;
  testsupport::whenShown("SelFunzioneIncarico", [&p](QWidget* w) {
    EXPECT_EQ(griglia(w, "Grid1")->Rows(), 1);
    p.expectMsgBox("Selezione non valida ");
    testsupport::clickCell(griglia(w, "Grid1"), 0, 1);
    clic(w, "SSC_Annulla");
  });
  destro(s, 1, 3);
  EXPECT_EQ(cella(s, "gridNomi", 1, 3), "Non definito");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Nominativi, TheCalendarOfTheDates) {
  QWidget* s = caricata(u);
  grid::FlexGrid* g = griglia(s, "gridNomi");
  g->setRows(4);
  const QStringList annullata = {"3", kAnnullato, "", "", "", "", "", "", ""};
  for (int c = 0; c < annullata.size(); ++c) g->setTextMatrix(3, c, annullata[c]);

  // A start date goes to every row, the cancelled one too, and becomes the opening date.
  calendario(d(2020, 1, 15));
  destro(s, 1, 4);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(cella(s, "gridNomi", r, 4), "15/01/2020") << r;
  EXPECT_EQ(testo(s, "dtpDataApertura"), "15/01/2020");
  // Left without a pick, a dated row hands its own date on; a row without a date changes nothing.
  g->setTextMatrix(2, 4, "01/02/2020");
  calendario(QDate());
  destro(s, 2, 4);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(cella(s, "gridNomi", r, 4), "01/02/2020") << r;
  g->setTextMatrix(2, 4, "");
  calendario(QDate());
  destro(s, 2, 4);
  EXPECT_EQ(cella(s, "gridNomi", 1, 4), "01/02/2020");
  EXPECT_EQ(cella(s, "gridNomi", 2, 4), "");
  EXPECT_EQ(testo(s, "dtpDataApertura"), "01/02/2020");

  // End dates: equal to the start accepted, one day earlier refused and emptied.
  calendario(d(2020, 2, 1));
  destro(s, 1, 5);
  EXPECT_EQ(cella(s, "gridNomi", 1, 5), "01/02/2020");
  ScriptedPrompter p;
  p.expectMsgBox("Data Fine inferiore alla data iniziale");
  calendario(d(2020, 1, 31));
  destro(s, 1, 5);
  EXPECT_EQ(cella(s, "gridNomi", 1, 5), "");
  EXPECT_EQ(p.pending(), 0);
}

TEST_F(Nominativi, KeysRowsWithoutANameAndCancelling) {
  QWidget* s = caricata(u);
  grid::FlexGrid* g = griglia(s, "gridNomi");
  g->setTextMatrix(1, 5, "31/12/2024");
  testsupport::clickCell(g, 1, 5);
  testsupport::typeInto(g, "\b");
  EXPECT_EQ(cella(s, "gridNomi", 1, 5), "");
  testsupport::clickCell(g, 1, 2);
  testsupport::typeInto(g, "x\b");
  EXPECT_EQ(cella(s, "gridNomi", 1, 2), "Cliente intest. fatt.");

  ScriptedPrompter p;
  g->setRows(4);  // row 3 without a name
  p.expectMsgBox("Inserire prima il nominativo!");
  destro(s, 3, 2);
  testsupport::clickCell(g, 3, 1);
  p.expectMsgBox("Impossibile cancellare una riga vuota!");
  forms::call(s, "gridNomi_DblClick");

  testsupport::clickCell(g, 2, 4);
  // The question names the holder double-clicked; a row annulled already asks nothing.
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Bianchi Anna»?"), ui::vbNo);
  forms::call(s, "gridNomi_DblClick");
  EXPECT_EQ(cella(s, "gridNomi", 2, 1), "Bianchi Anna");
  p.expectMsgBox(QString::fromUtf8("Sicuro di voler cancellare «Bianchi Anna»?"), ui::vbYes);
  testsupport::doubleClickCell(g, 2, 4);
  EXPECT_EQ(riga(s, "gridNomi", 2), (QStringList{"2", kAnnullato, "", "", "", "", "", "", ""}));
  forms::call(s, "gridNomi_DblClick");
  EXPECT_EQ(cella(s, "gridNomi", 2, 1), kAnnullato);
  EXPECT_EQ(p.pending(), 0);
}
