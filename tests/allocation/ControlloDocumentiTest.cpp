// The identity-document and profile check: the view at opening, the kinds and their periods,
// the document search by kind (bounds, repeated rows, holders only), the profile searches
// (each holder once, newest profile), the sorts on a heading and the way in from a menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "allocation/ElencoProfili.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "tests/allocation/ProfiliStandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;
using testsupport::doubleClickCell;
using testsupport::ScriptedPrompter;

namespace {

QWidget* apri() { return forms::show("ControlloDocumenti"); }
grid::FlexGrid* documenti(QWidget* f) { return control<grid::FlexGrid>(f, "flxDocumenti"); }
grid::FlexGrid* profili(QWidget* f) { return control<grid::FlexGrid>(f, "flxProfili"); }
// Reads from row 1, because row 0 is the heading. A grid with nothing found still has two rows,
// the heading and one blank line, so the result is then a list with one empty string and not an
// empty list.
QStringList colonna(grid::FlexGrid* g, int c) {
  QStringList t;
  for (int r = 1; r < g->Rows(); ++r) t << g->TextMatrix(r, c);
  return t;
}
// QComboBox emits activated only when the user picks an entry, not on setCurrentIndex. The signal
// is therefore sent by hand, after the index is set, so a handler finds the new kind in place.
void scegli(QWidget* f, const QString& lista, int voce) {
  auto* cb = control<QComboBox>(f, lista);
  cb->setCurrentIndex(voce);
  emit cb->activated(voce);
}
// An invalid date, the default, leaves its field as the window has it. The kind is chosen first
// and the start is written before the end, because the window derives an end 30 days after the
// start and could otherwise overwrite the one given here.
void cercaDocumenti(QWidget* f, int tipo, const QDate& da = {}, const QDate& a = {}) {
  scegli(f, "cbTipoRic", tipo);
  if (da.isValid()) forms::setControlText(f, "dtpDataDA", text::toDisplay(da));
  if (a.isValid()) forms::setControlText(f, "dtpDataA", text::toDisplay(a));
  control<QPushButton>(f, "SSC_RicercaDoc")->click();
}
void cercaProfili(QWidget* f, int tipo) {
  scegli(f, "cbTipoRic2", tipo);
  control<QPushButton>(f, "SSC_RicercaProf")->click();
}
// isHidden tells whether the control itself was hidden; isVisible would also be false when only a
// parent is not on screen.
bool visibile(QWidget* f, const char* nome) { return !testsupport::controlNamed(f, nome)->isHidden(); }

// Clients 1-4 hold portfolios (client 2 two of them, client 99999 one); client 5 holds none.
struct Nomi : allocationtest::Ufficio {
  // Client 2 holds portfolios 11 and 12, so a search that joins names to portfolios meets that
  // client twice. Portfolio 13 has two holders, 3 and 99999. Client 5 gets a name but no titolare
  // row, and so must drop out of every list.
  Nomi() {
    nome(1, "Rossi", "Mario");
    nome(2, "Bianchi", "Anna");
    nome(3, "Verdi", "Luca");
    nome(5, "Neri", "Carla");
    nome(99999, "Riservato", "Ufficio");
    portafoglio(10, "Rossi Mario");
    portafoglio(11, "Bianchi Anna");
    portafoglio(12, "Bianchi Anna - Pensione");
    portafoglio(13, "Verdi Luca");
    titolare(10, 1);
    titolare(11, 2);
    titolare(12, 2);
    titolare(13, 3);
    titolare(13, 99999, 0, 3);
  }
};

}  // namespace

TEST(ControlloDocumenti, AtOpening) {
  allocationtest::Ufficio u;
  const QDate oggi(2025, 3, 14);
  // Fixes the day before the window opens, because its dates start from it: 14/03/2025 is a Friday
  // ("ven"), and 30 days later is 13/04/2025, a Sunday ("dom").
  shell::impostaOggi(oggi);
  ScriptedPrompter p;
  QWidget* f = apri();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- NOMI: Controllo Documenti nominativi");
  EXPECT_EQ(forms::controlText(f, "cbTipoRic"), "Nomi senza documento");
  EXPECT_EQ(forms::controlText(f, "cbTipoRic2"), "Nomi senza alcun profilo");
  // The kind shown at opening, "Nomi senza documento", needs no date, so the whole period row
  // starts hidden although its fields are already filled.
  for (const char* c : {"lblDaAl", "dtpDataDA", "UpDown1", "gioda", "lblA", "dtpDataA", "UpDown2", "gioa"})
    EXPECT_FALSE(visibile(f, c)) << c;
  EXPECT_EQ(documenti(f)->Rows(), 2);
  EXPECT_EQ(profili(f)->Rows(), 2);
  // One empty string stands for the single blank line under the heading.
  EXPECT_EQ(colonna(documenti(f), 0), QStringList{""});
  EXPECT_EQ(forms::controlText(f, "dtpDataDA"), text::toDisplay(oggi));
  EXPECT_EQ(forms::controlText(f, "dtpDataA"), text::toDisplay(oggi.addDays(30)));
  EXPECT_EQ(forms::controlText(f, "gioda"), "ven");
  EXPECT_EQ(forms::controlText(f, "gioa"), "dom");  // 13/04/2025
  // Its own entry of the menu does nothing here.
  auto* menu = f->findChild<shell::MenuNavigazione*>();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->voce("mnuControlloDocumenti")->isEnabled());
}

TEST(ControlloDocumenti, KindsAndTheirPeriod) {
  allocationtest::Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  // Kind 1 works up to one date: the label reads "al" and only the first date shows, with its
  // arrows and weekday. Kind 2 turns the label into "dal" and brings in the second date.
  scegli(f, "cbTipoRic", 1);
  EXPECT_EQ(forms::controlText(f, "lblDaAl"), "al");
  EXPECT_TRUE(visibile(f, "dtpDataDA") && visibile(f, "UpDown1") && visibile(f, "gioda"));
  EXPECT_FALSE(visibile(f, "dtpDataA") || visibile(f, "lblA") || visibile(f, "UpDown2") || visibile(f, "gioa"));
  // Writing the date must also refresh the weekday label beside it, which the next check reads.
  forms::setControlText(f, "dtpDataDA", "10/01/2012");
  EXPECT_EQ(forms::controlText(f, "gioda"), text::formatDateVb(QDate(2012, 1, 10), "ddd"));
  scegli(f, "cbTipoRic", 2);
  EXPECT_EQ(forms::controlText(f, "lblDaAl"), "dal");
  EXPECT_TRUE(visibile(f, "dtpDataA") && visibile(f, "gioa"));
  // 10/01/2012 plus 30 days: the end follows the start that was typed, not the one set at opening.
  EXPECT_EQ(forms::controlText(f, "dtpDataA"), "09/02/2012");
  // The arrows move one date a day at a time, never the other.
  control<QToolButton>(f, "UpDown1_Up")->click();
  // The start has just moved to 11/01. Had the end been derived again it would be 10/02, and this
  // step down would give 09/02; the expected 08/02 shows that it stayed at 09/02 until its own
  // arrow was pressed.
  control<QToolButton>(f, "UpDown2_Down")->click();
  EXPECT_EQ(forms::controlText(f, "dtpDataDA"), "11/01/2012");
  EXPECT_EQ(forms::controlText(f, "dtpDataA"), "08/02/2012");
  EXPECT_EQ(forms::controlText(f, "gioa"), text::formatDateVb(QDate(2012, 2, 8), "ddd"));
  scegli(f, "cbTipoRic", 0);
  EXPECT_FALSE(visibile(f, "dtpDataDA") || visibile(f, "lblDaAl"));
}

TEST(ControlloDocumenti, ExpiredAtADateAndExpiringWithinAPeriod) {
  Nomi u;
  // The rows sit on the edges of the searches below: one expires on the limit itself, one a day
  // after it, one has no date, and one is long expired but belongs to client 5, who holds no
  // portfolio.
  u.documento(1, "A", {2012, 3, 15}, "C.I. scade oggi");
  u.documento(2, "A", {2012, 3, 16}, "Passaporto");
  u.documento(3, "A", {}, "Patente");
  u.documento(99999, "A", {2011, 12, 1}, "C.I. riservato");
  u.documento(5, "A", {2011, 1, 1}, "C.I. senza portafoglio");
  u.documento(1, "P", {2012, 4, 1}, "Passaporto");
  u.documento(3, "P", {2012, 5, 1}, "C.I.");
  u.documento(2, "P", {2012, 5, 2}, "C.I.");
  ScriptedPrompter p;
  QWidget* f = apri();

  // The limit counts as expired, so client 1 (15/03/2012) is listed and client 2 (16/03/2012) is
  // not. Client 3 has no expiry and client 5 no portfolio. Rows come oldest expiry first.
  cercaDocumenti(f, 1, {2012, 3, 15});
  grid::FlexGrid* g = documenti(f);
  EXPECT_EQ(colonna(g, 1), (QStringList{"01/12/2011", "15/03/2012"}));
  EXPECT_EQ(colonna(g, 2), (QStringList{"99999", "1"}));
  EXPECT_EQ(colonna(g, 3), (QStringList{"Riservato Ufficio", "Rossi Mario"}));
  EXPECT_EQ(colonna(g, 4), (QStringList{"C.I. riservato", "C.I. scade oggi"}));
  // Column 5 carries the day number of the date in column 1, since dates written day first do not
  // sort in time order as text.
  EXPECT_EQ(colonna(g, 5), (QStringList{QString::number(text::dateNumber({2011, 12, 1})),
                                        QString::number(text::dateNumber({2012, 3, 15}))}));
  EXPECT_EQ(forms::controlText(f, "lblContDoc"), "Nomi trovati 2");
  EXPECT_GT(g->ColWidth(4), 0);

  // Both ends belong to the period: 01/04 and 01/05 are listed, while client 2's 02/05 falls one
  // day outside.
  cercaDocumenti(f, 2, {2012, 4, 1}, {2012, 5, 1});
  EXPECT_EQ(colonna(g, 1), (QStringList{"01/04/2012", "01/05/2012"}));
  EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2"}));

  // Candidates, none of them a holder: no message, nothing listed.
  cercaDocumenti(f, 1, {2011, 1, 1});
  // The only document expired by 01/01/2011 is client 5's, so the grid is cleared to its blank
  // line and the count reads 0.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(forms::controlText(f, "lblContDoc"), "Nomi trovati 0");
  // No candidate at all.
  p.expectMsgBox("Nessun documento trovato!");
  // This limit comes before every expiry stored above.
  cercaDocumenti(f, 1, {2010, 1, 1});
  // The mask 0x70 keeps the icon bits of the message style and leaves out the bits for the
  // buttons.
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbInformation);
  EXPECT_EQ(g->Rows(), 2);
}

TEST(ControlloDocumenti, WithoutDocumentOneRowPerNote) {
  Nomi u;
  // Three undated documents of one client, each with a different second argument, to show that
  // neither that argument nor the repeated client merges the rows. Client 5's row is left out as
  // elsewhere.
  u.documento(3, "A", {}, "Nota uno");
  u.documento(3, "N", {}, "Nota due");
  u.documento(3, "P", {}, "Nota tre");
  u.documento(5, "A", {}, "Senza portafoglio");
  ScriptedPrompter p;
  QWidget* f = apri();
  cercaDocumenti(f, 0);
  grid::FlexGrid* g = documenti(f);
  EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2", "3"}));
  // The missing date is shown as one blank, while its day number in column 5 stays an empty
  // string.
  EXPECT_EQ(colonna(g, 1), (QStringList{" ", " ", " "}));
  EXPECT_EQ(colonna(g, 2), (QStringList{"3", "3", "3"}));
  EXPECT_EQ(colonna(g, 5), (QStringList{"", "", ""}));
  EXPECT_EQ(g->ColWidth(4), 0);  // the notes are hidden for this kind
  EXPECT_EQ(forms::controlText(f, "lblContDoc"), "Nomi trovati 3");
}

TEST(ControlloDocumenti, SortOnTheExpiryHeading) {
  Nomi u;
  // Stored out of date order, so that the first listing (2, 3, 1) can only come from the search's
  // own ordering.
  u.documento(1, "A", {2012, 3, 1});
  u.documento(2, "A", {2011, 12, 31});
  u.documento(3, "A", {2012, 1, 15});
  ScriptedPrompter p;
  QWidget* f = apri();
  cercaDocumenti(f, 1, {2012, 12, 31});
  grid::FlexGrid* g = documenti(f);
  EXPECT_EQ(colonna(g, 2), (QStringList{"2", "3", "1"}));
  emit g->horizontalHeader()->sectionDoubleClicked(3);  // "Nome": as text, upwards
  EXPECT_EQ(colonna(g, 3), (QStringList{"Bianchi Anna", "Rossi Mario", "Verdi Luca"}));
  // As text these dates would sort 01/03/2012, 15/01/2012, 31/12/2011. The expected order is the
  // exact reverse, so the sort must run on the day numbers of column 5. It starts upwards because
  // the last sort was on another heading.
  emit g->horizontalHeader()->sectionDoubleClicked(1);  // "Dat.Sca" on its day numbers, upwards
  EXPECT_EQ(colonna(g, 1), (QStringList{"31/12/2011", "15/01/2012", "01/03/2012"}));
  emit g->horizontalHeader()->sectionDoubleClicked(1);  // then downwards
  EXPECT_EQ(colonna(g, 1), (QStringList{"01/03/2012", "15/01/2012", "31/12/2011"}));
  // The row numbers in column 0 are written again after a sort: they still read 1, 2, 3 although
  // the rows have moved.
  EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(g->property("Tag").toString(), "0");
  doubleClickCell(g, 2, 1);  // a data row sorts nothing
  EXPECT_EQ(colonna(g, 1), (QStringList{"01/03/2012", "15/01/2012", "31/12/2011"}));
}

TEST(ControlloDocumenti, ProfileSearchesListEachHolderOnce) {
  Nomi u;
  // Client 1 has two profiles, to check that only one row comes out. Client 5 has a profile but no
  // portfolio, and so must appear in neither search.
  u.profilo(1, {2010, 3, 10});
  u.profilo(1, {2012, 5, 2}, {2012, 5, 3});  // the newest gives the dates
  u.profilo(5, {2012, 1, 1});                 // not a holder
  ScriptedPrompter p;
  QWidget* f = apri();
  cercaProfili(f, 0);
  grid::FlexGrid* g = profili(f);
  EXPECT_EQ(colonna(g, 2), (QStringList{"2", "3", "99999"}));  // client 2 holds two portfolios
  EXPECT_EQ(colonna(g, 3), (QStringList{"Bianchi Anna", "Verdi Luca", "Riservato Ufficio"}));
  // Names without a profile have no dates to show: the cells are empty and both date columns are
  // closed to width 0.
  EXPECT_EQ(colonna(g, 1), (QStringList{"", "", ""}));
  EXPECT_EQ(g->ColWidth(1), 0);
  EXPECT_EQ(g->ColWidth(4), 0);
  EXPECT_EQ(forms::controlText(f, "lblContProf"), "Nominativi trovati 3");

  // Run on the same window, so this search must also open again the two columns the previous one
  // closed. The profile of 10/03/2010 gives way to that of 02/05/2012, whose signature date is
  // 03/05/2012.
  cercaProfili(f, 1);
  EXPECT_EQ(colonna(g, 2), QStringList{"1"});
  EXPECT_EQ(colonna(g, 1), QStringList{"02/05/2012"});
  EXPECT_EQ(colonna(g, 4), QStringList{"03/05/2012"});
  EXPECT_GT(g->ColWidth(1), 0);
  EXPECT_GT(g->ColWidth(4), 0);
  EXPECT_EQ(forms::controlText(f, "lblContProf"), "Profili trovati 1");
}

TEST(ControlloDocumenti, ProfileSearchSortsOnItsDates) {
  Nomi u;
  u.profilo(1, {2012, 5, 2});
  u.profilo(2, {2011, 7, 1}, {2011, 7, 2});
  u.profilo(3, {2013, 2, 1}, {2013, 1, 9});
  ScriptedPrompter p;
  QWidget* f = apri();
  cercaProfili(f, 1);
  grid::FlexGrid* g = profili(f);
  // This grid is sorted through a single click on the heading, where the documents grid above is
  // driven by a double one. By text the order would be 3, 2, 1 (01/02/2013, 01/07/2011,
  // 02/05/2012); by date it is 2, 1, 3.
  emit g->horizontalHeader()->sectionClicked(1);  // "Data Comp." upwards
  EXPECT_EQ(colonna(g, 2), (QStringList{"2", "1", "3"}));
  emit g->horizontalHeader()->sectionClicked(4);  // "Data Firma" upwards: the unsigned first
  EXPECT_EQ(colonna(g, 4), (QStringList{" ", "02/07/2011", "09/01/2013"}));
  // A second click on the same heading turns the order round, so client 1, who has not signed,
  // comes last.
  emit g->horizontalHeader()->sectionClicked(4);
  EXPECT_EQ(colonna(g, 2), (QStringList{"3", "2", "1"}));
  EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2", "3"}));
}

TEST(ControlloDocumenti, WithoutHoldersBothProfileKindsSaySo) {
  allocationtest::Ufficio u;
  u.nome(1, "Rossi", "Mario");
  // The client has a profile but no portfolio. Neither kind can list the name: the first looks for
  // holders without a profile, the second for holders with one.
  u.profilo(1, {2012, 5, 2});
  ScriptedPrompter p;
  QWidget* f = apri();
  // The answer is queued before the click, because the message opens and is answered while the
  // click is still running.
  p.expectMsgBox("Nessun profilo trovato!");
  cercaProfili(f, 0);
  p.expectMsgBox("Nessun profilo trovato!");
  cercaProfili(f, 1);
  EXPECT_EQ(profili(f)->Rows(), 2);
}

TEST(ControlloDocumenti, OpenedFromTheClientCardsMenu) {
  allocationtest::Ufficio u;
  ScriptedPrompter p;
  QWidget* card = forms::show("Nomins");
  // Runs the entry as if chosen. The card is unloaded in the process, so its pointer must not be
  // used after this call.
  card->findChild<shell::MenuNavigazione*>()->esegui("mnuControlloDocumenti");
  EXPECT_TRUE(forms::loaded("ControlloDocumenti"));
  EXPECT_FALSE(forms::loaded("Nomins"));
}

// The document check as the service gives it: the same rows, each with its holder's name.
TEST(ControlloDocumenti, ServiceCountsCandidatesApart) {
  Nomi u;
  u.documento(5, "A", {}, "Senza portafoglio");
  u.documento(1, "A", {}, "C.I.");
  const allocation::EsitoDocumenti e =
      allocation::cercaDocumenti(allocation::RicercaDocumenti::SenzaDocumento, {}, {});
  // Both documents count as candidates, but only client 1 holds a portfolio and gets a row. The
  // window needs the two figures apart: it gives its message when there are no candidates, not
  // when there are merely no rows.
  EXPECT_EQ(e.candidati, 2);
  // Stops the test here if the list is empty, since the checks below read its first row.
  ASSERT_EQ(e.righe.size(), 1u);
  EXPECT_EQ(e.righe[0].nome, "Rossi Mario");
  // A document stored without an expiry comes back as noDate(), which the window shows as a blank.
  EXPECT_EQ(e.righe[0].datascad, text::noDate());
}
