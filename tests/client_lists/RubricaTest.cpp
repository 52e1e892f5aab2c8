// The phone book driven by its controls: the letter, initials and contact searches, the filter
// of names with contacts, the cap and the grid left by each search.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>

#include "platform/forms/Entry.h"
#include "platform/screen/Screen.h"
#include "tests/reports/Helpers.h"

#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

class Rubrica : public Liste {
 protected:
  Rubrica() {
    nome(1, "abate", "Luca", [](sample::Nome& n) { n.tel = " 06 111 "; });  // small letters
    nome(2, "A", "Ada", [](sample::Nome& n) {
      n.email = "ada@a.it";
      n.prof = 2;
      n.citta = " Roma";
    });
    nome(3, "AZZZB", "Bea", [](sample::Nome& n) { n.tel = "06 333"; });
    nome(4, "Alfieri", "Ugo", [](sample::Nome& n) { n.fax = "   "; });  // contacts of blanks only
    nome(5, "Conti", "Eva");                                              // no contacts
    nome(6, "Bruno", "Leo", [](sample::Nome& n) { n.tel = "065077"; });
    nome(99999, "Archivio", "Ufficio", [](sample::Nome& n) { n.tel = "0650%7"; });
    f = forms::show("Rubrica");
  }
  grid::FlexGrid* g() { return griglia(f, "Grid1"); }
  QStringList nomi() { return colonna(g(), 2); }
  QString conta() { return forms::controlText(f, "nure"); }
  QWidget* f = nullptr;
};

TEST_F(Rubrica, OpensEmptyWithItsOptions) {
  EXPECT_EQ(g()->Rows(), 5000);
  EXPECT_EQ(g()->TextMatrix(0, 6), "Cellulare ");
  EXPECT_EQ(conta(), " ");
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- NOMI: Rubrica telefonica");
  EXPECT_TRUE(forms::captionRed(testsupport::control<QAbstractButton>(f, "inst_1")));
  EXPECT_FALSE(forms::captionRed(testsupport::control<QAbstractButton>(f, "inst_2")));
  testsupport::control<QAbstractButton>(f, "inst_1")->click();  // recolours, searches nothing
  EXPECT_FALSE(forms::captionRed(testsupport::control<QAbstractButton>(f, "inst_1")));
  EXPECT_TRUE(forms::captionRed(testsupport::control<QAbstractButton>(f, "inst_2")));
  EXPECT_EQ(g()->Rows(), 5000);
}

TEST_F(Rubrica, TheLetterSearchWithAndWithoutTheFilter) {
  premi(f, "a");
  // Small-letter surnames under A, the one-letter A; not AZZZB, not the reserved row, not
  // Alfieri whose contacts are blanks.
  EXPECT_EQ(nomi(), (QStringList{"A Ada", "abate Luca", ""}));
  EXPECT_EQ(conta(), "Nomi in elenco n.ro  2");
  EXPECT_EQ(g()->Rows(), 4);
  EXPECT_EQ(g()->TextMatrix(1, 1), "Dott.");
  EXPECT_EQ(g()->TextMatrix(1, 3), "Roma");
  EXPECT_EQ(g()->TextMatrix(1, 4), " ");
  EXPECT_EQ(g()->TextMatrix(1, 7), "ada@a.it");
  EXPECT_EQ(g()->TextMatrix(2, 0), "2");
  EXPECT_EQ(g()->TextMatrix(2, 4), "06 111");

  testsupport::control<QAbstractButton>(f, "inst_1")->click();  // "Tutti i nomi"
  premi(f, "a");
  EXPECT_EQ(nomi(), (QStringList{"A Ada", "abate Luca", "Alfieri Ugo", ""}));
  EXPECT_EQ(g()->TextMatrix(3, 5), "");  // a fax of blanks: trimmed to nothing
  EXPECT_EQ(g()->TextMatrix(3, 4), " ");
}

TEST_F(Rubrica, AFilterSkippingEveryNameAndALetterWithoutNames) {
  premi(f, "c");  // Conti has no contact: no message, no name
  EXPECT_EQ(conta(), "Nomi in elenco n.ro  0");
  EXPECT_EQ(g()->Rows(), 2);
  EXPECT_EQ(g()->TextMatrix(1, 0), "");

  premi(f, "a");
  prompter.expectMsgBox("Non esistono nomi con questa iniziale");
  premi(f, "q");
  EXPECT_EQ(colonna(g(), 0), QStringList(3, ""));  // the former list emptied, the rows kept
  EXPECT_EQ(colonna(g(), 2), QStringList(3, ""));
}

TEST_F(Rubrica, TheContactSearchIsAPlainMatch) {
  prompter.expectMsgBox("Almeno 4 caratteri !");
  forms::setControlText(f, "stri", "065");
  premi(f, "SSCommand1");
  // "%" is a character like the others; the reserved row takes part.
  forms::setControlText(f, "stri", "650%");
  premi(f, "SSCommand1");
  EXPECT_EQ(nomi(), (QStringList{"Archivio Ufficio", ""}));
  forms::setControlText(f, "stri", "");
  testsupport::typeInto(testsupport::controlNamed(f, "stri"), "ada@");
  EXPECT_EQ(forms::controlText(f, "stri"), "ADA@");
  premi(f, "SSCommand1");
  EXPECT_EQ(nomi(), (QStringList{"A Ada", ""}));
  prompter.expectMsgBox("Non esistono nomi con questa stringa");
  forms::setControlText(f, "stri", "9999");
  premi(f, "SSCommand1");
}

TEST_F(Rubrica, TheInitialsSearchStopsAt4999Names) {
  molti(5000, 10, "M");
  forms::setControlText(f, "par", "M");
  forms::setControlText(f, "arr", "M");
  prompter.expectMsgBox("Raggiunto il massimo della griglia");
  premi(f, "SSCommand2");
  EXPECT_EQ(conta(), "Nomi in elenco n.ro  4999");
  EXPECT_EQ(g()->Rows(), 5001);
  EXPECT_EQ(g()->TextMatrix(4999, 2), "M04998 X");

  // Three names after a longer list: exactly five rows, row 4 empty.
  forms::setControlText(f, "par", "AB");
  forms::setControlText(f, "arr", "B");  // AB to BZZZ
  premi(f, "SSCommand2");
  EXPECT_EQ(nomi(), (QStringList{"abate Luca", "AZZZB Bea", "Bruno Leo", ""}));
  EXPECT_EQ(g()->Rows(), 5);

  prompter.expectMsgBox("Non esistono nomi con queste iniziali");
  forms::setControlText(f, "par", "Q");
  forms::setControlText(f, "arr", "Q");
  premi(f, "SSCommand2");
  EXPECT_EQ(g()->Rows(), 5002);
}

}  // namespace
// The corner heading "Sequ." is drawn in the headings' font, as a heading of the same text: on a
// large screen the window's resizer enlarges the grid's font, and the corner, which follows it,
// drew its text larger than the headings beside it, cut at its edge.
TEST_F(Liste, TheCornerHeadingIsDrawnInTheHeadingsFont) {
  struct Schermo {
    Schermo() { screen::setOverride(1920, 1080, QRect(0, 0, 1920, 1040)); }
    ~Schermo() { screen::clearOverride(); }
  } grande;
  QWidget* f = forms::show("Rubrica");
  QCoreApplication::processEvents();
  grid::FlexGrid* g = griglia(f, "Grid1");
  ASSERT_GT(g->font().pointSizeF(), g->horizontalHeader()->font().pointSizeF());  // the resizer's
  auto* angolo = g->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(angolo);
  const QRect inAngolo = reporttest::inkBox(angolo->grab().toImage());
  // The same text as the heading of a column, as the header draws it.
  g->setTextMatrix(0, 1, g->TextMatrix(0, 0));
  QHeaderView* h = g->horizontalHeader();
  const QRect sezione(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height());
  const QRect inIntestazione = reporttest::inkBox(h->viewport()->grab(sezione).toImage());
  ASSERT_FALSE(inIntestazione.isNull());
  EXPECT_EQ(inAngolo.size(), inIntestazione.size());
}

}  // namespace listetest
