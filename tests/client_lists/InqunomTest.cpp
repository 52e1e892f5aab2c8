// The names inquiry driven by its controls: the four searches and their checks, the filters,
// the exclusion marks and the double click to the card.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

// Six names, each with a trait that some search or filter singles out, plus code 99999. Most tests
// check codes against these rows, so a changed or added name alters the expected lists, their
// order and the counts.
class Inquiry : public Liste {
 protected:
  Inquiry() {
    nome(1, "Rossi", "Mario", [](sample::Nome& n) {
      n.prof = 2;
      n.citta = "Roma";
      n.attiv = 1;
      n.tipoClass = 2;
      n.dana = QDate(1961, 4, 12);
      n.indi = "Via Roma 10";
      n.tel = "06 123";
      n.email = "m@r.it";
    });
    // The capitals matter: the city list shows ROMA and Roma as one entry, while the filter on the
    // typed "Roma" leaves this name out.
    nome(2, "Bianchi", "Anna", [](sample::Nome& n) { n.citta = "ROMA"; });
    nome(3, "Abate", "Luca");
    nome(4, "Grossi", "Pino", [](sample::Nome& n) { n.citta = "Milano"; });
    nome(5, "A_B Srl", " ", [](sample::Nome& n) {
      n.nodi = "D";
      n.prof = 5;
      n.citta = "Roma";
    });
    // An empty city, unlike one never set as for Abate: a filter on the empty text finds this name
    // alone.
    nome(6, "Vuoti", "Ivo", [](sample::Nome& n) { n.citta = ""; });
    // Stored but never expected back: the form counts 6 names, and a search from code 99999 finds
    // nothing.
    nome(99999, "Riservato", "Nome");
    // Two mandates on one name: its row must show the count 2, and a search for names with a
    // mandate must list it once.
    incarico(1);
    incarico(1);
    portafoglio(4);
    // Shown last, because the form gives its count of names and its list of cities as soon as it
    // opens.
    f = forms::show("Inqunom");
  }
  grid::FlexGrid* g() { return griglia(f, "grid2"); }
  QStringList codici() { return colonna(g(), 2); }
  void cerca(const char* bottone, const QString& testo) {
    forms::setControlText(f, "listint", testo);
    premi(f, bottone);
  }
  QComboBox* lista(const char* nome) { return testsupport::control<QComboBox>(f, nome); }
  // The handler is called by hand between the two choices, since the entries of the second list
  // depend on the filter: with filter 1, entry 2 is "Nomi che non hanno Incarichi". A condition
  // chosen before the handler ran would be picked from the entries of the previous filter.
  void condizione(int filtro, int condizione) {
    lista("cbFiltro")->setCurrentIndex(filtro);
    forms::call(f, "cbFiltro_Click");
    lista("cbCondizioni")->setCurrentIndex(condizione);
  }
  QWidget* f = nullptr;
};

TEST_F(Inquiry, LoadsWithItsListsAndAnEmptyGrid) {
  EXPECT_EQ(forms::controlText(f, "estr3"), "Nomi presenti in archivio 6");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- NOMI: Inquiry nominativi");
  // One heading row and 1,199 blank ones, the most names a search can load.
  EXPECT_EQ(g()->Rows(), 1200);
  EXPECT_EQ(g()->TextMatrix(0, 14), "Nr. Inca");
  EXPECT_EQ(lista("cbCondizioni")->currentText(), "NESSUNA");
  EXPECT_EQ(lista("resi")->count(), 3);  // "", Milano and Roma: ROMA is the same city
  EXPECT_FALSE(lista("mest")->isEnabled());
  EXPECT_FALSE(testsupport::control<QRadioButton>(f, "optSeleziona_0")->isEnabled());
  condizione(1, 0);
  EXPECT_EQ(lista("cbCondizioni")->itemText(2), "Nomi che non hanno Incarichi");
}

TEST_F(Inquiry, TheFourSearchesAndTheirChecks) {
  // "intcod" and "intnom" list from the given code or surname onwards, so R gives Rossi and Vuoti;
  // "inizi" keeps the surnames that begin with the text; "strino" looks inside surname and first
  // name joined. An empty `codici` means the search was refused and the grid must stay as it was,
  // while {""} means it ran and found nothing, which leaves one blank row.
  struct Caso {
    const char* bottone;
    QString scritto;
    QString casella;       // the box after the search
    const char* messaggio;  // nullptr: none
    QStringList codici;
  } casi[] = {
      {"intcod", "ab", "ab", "Richiesto campo numerico ", {}},  // the grid left as it was
      {"intcod", "0", "0", nullptr, {"1", "2", "3", "4", "5", "6"}},
      {"intcod", "99999", "99999", nullptr, {""}},
      {"intnom", "", "A", nullptr, {"5", "3", "2", "4", "1", "6"}},
      {"intnom", "R", "R", nullptr, {"1", "6"}},
      {"inizi", "", "A", nullptr, {"5", "3"}},
      {"inizi", "A_", "A_", nullptr, {"5"}},  // "_" is no wildcard: Abate is not found
      {"strino", "ROSSIMARIO", "ROSSIMARIO", nullptr, {"1"}},
      {"strino", "RO", "RO", " Stringa di almeno tre caratteri", {}},
      {"strino", " RO", " RO", "Stringa di ricerca  manca o ha spazio iniziale", {}},
      {"strino", "", "", "Stringa di ricerca  manca o ha spazio iniziale", {}},
      {"strino", "I_B", "I_B", "Non ci sono nomi con criterio dato", {""}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.bottone) + " " + c.scritto.toStdString());
    // Taken before the search, to compare when it is refused. The cases share one form, so each
    // starts from the grid the previous one left, and their order counts.
    const QStringList prima = codici();
    const QString contoPrima = forms::controlText(f, "notex");
    if (c.messaggio) prompter.expectMsgBox(c.messaggio);
    cerca(c.bottone, c.scritto);
    EXPECT_EQ(prompter.pending(), 0);
    EXPECT_EQ(forms::controlText(f, "listint"), c.casella);
    if (c.codici.isEmpty()) {
      EXPECT_EQ(codici(), prima);
      EXPECT_EQ(forms::controlText(f, "notex"), contoPrima);
      continue;
    }
    EXPECT_EQ(codici(), c.codici);
    // The single blank row stands for no names: n is 0 and the grid still has 2 rows. Six names
    // give 7.
    const int n = c.codici == QStringList{""} ? 0 : static_cast<int>(c.codici.size());
    EXPECT_EQ(forms::controlText(f, "notex"), "nomi trovati n.ro  " + QString::number(n));
    EXPECT_EQ(g()->Rows(), std::max(n + 1, 2));
  }
}

TEST_F(Inquiry, ARowShowsTheNameWithItsCountsInTheFirstTwoSearches) {
  // From code 1 the search lists all six names in code order, so here the row number equals the
  // code.
  cerca("intcod", "1");
  const QStringList riga{"1", "", "1", "Rossi Mario", "", "12/04/1961", "Medico", "", "Via Roma 10", "Roma", "", "",
                         "06 123", "m@r.it", "2", "0"};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(g()->TextMatrix(1, c), riga[c]) << c;
  EXPECT_EQ(g()->TextMatrix(4, 15), "1");  // Grossi's portfolio
  EXPECT_EQ(g()->TextMatrix(3, 5), "");    // no birth date
  // Typed small letters arrive as capitals; the match ignores case anyway.
  forms::setControlText(f, "listint", "");
  testsupport::typeInto(testsupport::controlNamed(f, "listint"), "rossimario");
  EXPECT_EQ(forms::controlText(f, "listint"), "ROSSIMARIO");
  premi(f, "strino");
  EXPECT_EQ(codici(), QStringList{"1"});
  EXPECT_EQ(g()->TextMatrix(1, 14), "");  // no counts in "Nel nome"
}

TEST_F(Inquiry, TheSearchStopsAt1199NamesWithItsMessage) {
  // Codes 10 to 1209, one more than the grid holds. The search starts from 10 to pass over the
  // names 1 to 6, so row 1199 carries code 10 + 1198 = 1208 and 1209 is left out.
  molti(1200, 10, "M");
  prompter.expectMsgBox("Caricato il max consentito dalla griglia");
  cerca("intcod", "10");
  EXPECT_EQ(g()->Rows(), 1200);
  EXPECT_EQ(g()->TextMatrix(1199, 0), "1199");
  EXPECT_EQ(g()->TextMatrix(1199, 2), "1208");
  EXPECT_EQ(forms::controlText(f, "notex"), "nomi trovati n.ro  1199");
  // Exactly 1,199 names: the message all the same, though none was left out.
  cn().exec("DELETE FROM nomi WHERE cnom = 1209");
  prompter.expectMsgBox("Caricato il max consentito dalla griglia");
  cerca("intcod", "10");
  EXPECT_EQ(g()->Rows(), 1200);
}

TEST_F(Inquiry, FiltersOfCityProfessionActivityAndClassification) {
  auto* tutteCitta = testsupport::control<QAbstractButton>(f, "selresi");
  tutteCitta->click();  // unticked: the city typed, case counting
  lista("resi")->setEditText("Roma");
  cerca("intcod", "0");
  EXPECT_EQ(codici(), (QStringList{"1", "5"}));
  lista("resi")->setEditText("");  // the empty text: only the names whose city is empty
  cerca("intcod", "0");
  EXPECT_EQ(codici(), QStringList{"6"});
  // Each filter is switched off again before the next is tried, or the conditions would add up.
  tutteCitta->click();

  testsupport::control<QAbstractButton>(f, "selpro")->click();  // the first profession, Impiegato
  EXPECT_EQ(lista("mest")->currentText(), "Impiegato");
  cerca("intnom", "");
  // Rossi, a doctor, and the company drop out; the other four come in surname order.
  EXPECT_EQ(codici(), (QStringList{"3", "2", "4", "6"}));
  testsupport::control<QAbstractButton>(f, "selpro")->click();

  testsupport::control<QAbstractButton>(f, "selacti")->click();  // Sport
  cerca("intcod", "0");
  EXPECT_EQ(codici(), QStringList{"1"});
  testsupport::control<QAbstractButton>(f, "selacti")->click();

  lista("cbClassificazione")->setCurrentIndex(0);  // the first item never narrows
  cerca("intcod", "0");
  EXPECT_EQ(codici().size(), 6);
  // Only Rossi was given classification 2.
  lista("cbClassificazione")->setCurrentIndex(1);  // key 2
  cerca("intcod", "0");
  EXPECT_EQ(codici(), QStringList{"1"});
}

TEST_F(Inquiry, TheMandateAndPortfolioConditionHoldsInEverySearch) {
  // The condition stays set on the form, so the four searches that follow all run under it.
  condizione(2, 2);  // names without portfolios: Grossi goes
  cerca("intcod", "0");
  EXPECT_EQ(codici(), (QStringList{"1", "2", "3", "5", "6"}));
  cerca("intnom", "G");
  EXPECT_EQ(codici(), (QStringList{"1", "6"}));
  cerca("inizi", "GRO");
  EXPECT_EQ(codici(), QStringList{""});
  // With nothing found, "strino" gives a message, while "inizi" just above only leaves the blank
  // row.
  prompter.expectMsgBox("Non ci sono nomi con criterio dato");
  cerca("strino", "GROSSI");
  EXPECT_EQ(codici(), QStringList{""});

  condizione(2, 1);  // with a portfolio
  cerca("strino", "GROSSI");
  EXPECT_EQ(codici(), QStringList{"4"});
  condizione(1, 1);  // with a mandate
  // The empty text turns into "A", and neither surname in A has a mandate; "R" then reaches Rossi.
  cerca("inizi", "");
  EXPECT_EQ(codici(), QStringList{""});
  cerca("inizi", "R");
  EXPECT_EQ(codici(), QStringList{"1"});
  condizione(1, 0);  // "TUTTI"
  cerca("inizi", "");
  EXPECT_EQ(codici(), (QStringList{"5", "3"}));
}

TEST_F(Inquiry, ExclusionMarks) {
  cerca("intcod", "0");
  testsupport::clickCell(g(), 2, 1);
  EXPECT_EQ(g()->TextMatrix(2, 1), "E");
  testsupport::clickCell(g(), 2, 1);
  EXPECT_EQ(g()->TextMatrix(2, 1), "");
  testsupport::clickCell(g(), 2, 3);  // another column: nothing
  EXPECT_EQ(g()->TextMatrix(2, 1), "");
  // Leaves one mark standing, so that the "No" below can be seen to change nothing.
  testsupport::clickCell(g(), 3, 1);

  auto* tutti = testsupport::control<QRadioButton>(f, "optSeleziona_0");
  auto* nessuno = testsupport::control<QRadioButton>(f, "optSeleziona_1");
  prompter.expectMsgBox("Vuoi veramente escludere tutti i nominativi dalla stampa etichette?", ui::vbNo);
  tutti->click();
  EXPECT_EQ(prompter.lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);
  // After a "No" neither button stays chosen, so the same one can be clicked again and asks again.
  EXPECT_FALSE(tutti->isChecked());
  EXPECT_FALSE(nessuno->isChecked());
  EXPECT_EQ(colonna(g(), 1), (QStringList{"", "", "E", "", "", ""}));
  prompter.expectMsgBox("Vuoi veramente escludere tutti i nominativi dalla stampa etichette?", ui::vbYes);
  tutti->click();
  EXPECT_EQ(colonna(g(), 1), QStringList(6, "E"));
  prompter.expectMsgBox("Vuoi veramente includere tutti i nominativi dalla stampa etichette?", ui::vbYes);
  nessuno->click();
  EXPECT_TRUE(nessuno->isChecked());
  EXPECT_FALSE(tutti->isChecked());
  EXPECT_EQ(colonna(g(), 1), QStringList(6, ""));

  // A search that finds nothing: the empty row takes no mark by a click, but does by "TUTTI".
  cerca("intcod", "99999");
  testsupport::clickCell(g(), 1, 1);
  EXPECT_EQ(g()->TextMatrix(1, 1), "");
  prompter.expectMsgBox("Vuoi veramente escludere tutti i nominativi dalla stampa etichette?", ui::vbYes);
  tutti->click();
  EXPECT_EQ(g()->TextMatrix(1, 1), "E");
}

TEST_F(Inquiry, ADoubleClickPastTheCodeOpensTheCardAndClosesTheInquiry) {
  cerca("intcod", "0");
  // Row 4 holds code 4, Grossi, because the search from 0 lists the names by code.
  testsupport::doubleClickCell(g(), 4, 2);  // over the code: nothing
  EXPECT_EQ(forms::loaded("Nomins"), nullptr);
  testsupport::doubleClickCell(g(), 4, 3);
  QWidget* scheda = forms::loaded("Nomins");
  ASSERT_NE(scheda, nullptr);
  EXPECT_EQ(forms::controlText(scheda, "listanom"), "4");
  EXPECT_EQ(forms::controlText(scheda, "Cogno"), "Grossi");
  // Checked after the card's fields, since this call also carries out the deletions still waiting.
  EXPECT_TRUE(chiusa("Inqunom"));
}

TEST_F(Inquiry, TheNavigationMenuOpensThePhoneBookAndClosesTheInquiry) {
  auto* menu = f->findChild<shell::MenuNavigazione*>();
  ASSERT_NE(menu, nullptr);
  // The entry for the inquiry itself is disabled while the inquiry is the open window.
  EXPECT_FALSE(menu->voce("mnuInquiryNomi")->isEnabled());
  menu->esegui("mnuRubrica");
  EXPECT_TRUE(forms::loaded("Rubrica"));
  EXPECT_TRUE(chiusa("Inqunom"));
}

}  // namespace
}  // namespace listetest
