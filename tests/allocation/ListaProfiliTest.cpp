// The profile list of a client: its rows newest first with their counts, signature and level,
// the way into the profile form (a stored profile, a new one) and its reading at activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/allocation/ProfiliStandIn.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using allocationtest::ProfiliFinto;
using testsupport::clickCell;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// What the client card's "Profili" does: the client code, then the window shown.
QWidget* apri(qint64 codNome) {
  // The client code goes into codNome before the form is shown, because the list is read at
  // activation and takes its client from that box.
  QWidget* f = forms::load("ListaProfili");
  forms::setControlText(f, "codNome", QString::number(codNome));
  forms::show("ListaProfili");
  QApplication::processEvents();  // the activation that follows the showing
  return f;
}
grid::FlexGrid* griglia(QWidget* f) { return control<grid::FlexGrid>(f, "Grid1"); }
// Collects the text of a row over all the columns, the hidden key column included, so one list
// comparison checks the whole row. Row 0 gives the headings.
QStringList riga(QWidget* f, int r) {
  QStringList t;
  for (int c = 0; c < griglia(f)->Cols(); ++c) t << griglia(f)->TextMatrix(r, c);
  return t;
}
// sendEvent delivers at once, so the window has handled the activation when this returns, with no
// need for a real change of focus on the desktop.
void attiva(QWidget* f) {
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(f, &e);
}
// The other half of a focus change. Run while a message is open, it imitates the message taking
// the focus from the list.
void disattiva(QWidget* f) {
  QEvent e(QEvent::WindowDeactivate);
  QApplication::sendEvent(f, &e);
}

}  // namespace

TEST(ListaProfili, NewestFirstWithSignatureAndLevel) {
  allocationtest::Ufficio u;
  u.nome(7, "Rossi", "Mario");
  // The three profiles are stored in the order 2010, 2012, 2011. The expected rows 2012, 2011,
  // 2010 match neither that order nor its reverse, so only sorting by date gives them.
  const qint64 vecchio = u.profilo(7, {2010, 3, 10}, {}, 0);
  const qint64 nuovo = u.profilo(7, {2012, 5, 2}, {2012, 5, 3}, 2);
  const qint64 senzaLivello = u.profilo(7, {2011, 1, 5}, {}, 9);  // a level no longer in Tipologie
  u.profilo(8, {2013, 1, 1});                                     // another client
  ScriptedPrompter p;
  QWidget* f = apri(7);
  // One heading and the three profiles of client 7; the profile of client 8 would make it five.
  ASSERT_EQ(griglia(f)->Rows(), 4);
  EXPECT_EQ(riga(f, 0), (QStringList{"Nr.", "codProfilo", "Data Comp.", "Fir.", "Data Firma", "Adeguatezza"}));
  EXPECT_EQ(riga(f, 1), (QStringList{"1", QString::number(nuovo), "02/05/2012", "S", "03/05/2012", "Moderato"}));
  // Without a signature the grid holds "N" and a single space, not an empty text. Level 9 and, in
  // the next row, level 0 both read "Non definito".
  EXPECT_EQ(riga(f, 2), (QStringList{"2", QString::number(senzaLivello), "05/01/2011", "N", " ", "Non definito"}));
  EXPECT_EQ(riga(f, 3), (QStringList{"3", QString::number(vecchio), "10/03/2010", "N", " ", "Non definito"}));
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Profili trovati 3/3");
  EXPECT_EQ(griglia(f)->ColWidth(1), 0);  // the key is hidden
}

TEST(ListaProfili, WithoutProfilesSaysSoAndOpensANewOne) {
  allocationtest::Ufficio u;
  u.nome(7, "Rossi", "Mario");
  ScriptedPrompter p;
  // Queued before the window opens, since the message already comes up during the activation
  // inside apri.
  p.expectMsgBox("Nessun profilo memorizzato!");
  QWidget* f = apri(7);
  // The mask 0x70 keeps the icon bits of the message style, so the choice of buttons does not
  // affect the check.
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbInformation);
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Nessun profilo trovato!");
  // An empty list still has a blank row under the heading. Clicking it must not open the profile
  // form, as there is no key to pass on.
  EXPECT_EQ(griglia(f)->Rows(), 2);
  clickCell(griglia(f), 1, 2);  // the empty row
  EXPECT_FALSE(ProfiliFinto::aperto());

  // Read again at every activation, but not when the list gets the focus back from its message.
  p.expectMsgBox("Nessun profilo memorizzato!").then([f] { disattiva(f); });
  // The first activation reads the list again and shows the message, whose callback deactivates
  // the window. The second is then the focus coming back from that message and must not show
  // another one.
  attiva(f);
  attiva(f);
  EXPECT_EQ(p.pending(), 0);

  // The shell state is shared, so the caller is emptied here; the blank name checked below then
  // shows that opening a new profile sets no caller.
  shell::state().formChiamante.clear();
  control<QPushButton>(f, "SSC_Inserisci")->click();
  ProfiliFinto* profilo = ProfiliFinto::aperto();
  ASSERT_TRUE(profilo);
  EXPECT_TRUE(profilo->isVisible());
  EXPECT_EQ(profilo->chiamanteAlCaricamento, "");
  EXPECT_EQ(profilo->codProfilo->text(), "");
  EXPECT_EQ(profilo->txtCodNom->text(), "7");
  // A new profile has nothing stored to look up, so neither the search nor the appropriateness
  // check may be called.
  EXPECT_TRUE(profilo->chiamate.isEmpty());
  // A deferred deletion waits for the event loop, which does not run here. Sending the posted
  // DeferredDelete events carries it out now, so that the form counts as unloaded in the next
  // check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forms::loaded("ListaProfili"));
}

TEST(ListaProfili, ARowOpensItsProfileAsTheClientsList) {
  allocationtest::Ufficio u;
  u.nome(7, "Rossi", "Mario");
  u.profilo(7, {2010, 3, 10});
  const qint64 key = u.profilo(7, {2012, 5, 2}, {2012, 5, 3}, 1);
  ScriptedPrompter p;
  // The profile form was loaded and closed before, by another caller.
  shell::state().formChiamante = "AssetProfili";
  // This load leaves "AssetProfili" as the last caller. The list has to replace it, and the form
  // it opens must be a new instance that reads the caller again.
  forms::load("Profili");
  forms::unload("Profili");
  QWidget* f = apri(7);
  // Row 1 is the newest profile, the one of 2012 whose key was kept above.
  clickCell(griglia(f), 1, 3);
  ProfiliFinto* profilo = ProfiliFinto::aperto();
  ASSERT_TRUE(profilo);
  // The form reads the caller in its constructor, so the list must set "Nomi" before loading it;
  // setting it afterwards would leave the old name here.
  EXPECT_EQ(profilo->chiamanteAlCaricamento, "Nomi");
  EXPECT_EQ(profilo->codProfilo->text(), QString::number(key));
  EXPECT_EQ(profilo->txtCodNom->text(), "7");
  EXPECT_EQ(forms::controlText(profilo, "dtpData"), "02/05/2012");
  // The date is written twice, in the box and in its Tag property, and both must agree.
  EXPECT_EQ(profilo->dtpData->property("Tag").toString(), "02/05/2012");
  // The comparison is ordered: the profile is searched and shown first, then checked.
  EXPECT_EQ(profilo->chiamate, (QStringList{"ricerca_e_mostra", "verificaAppropriatezza"}));
  // The button is created disabled, so finding it enabled shows that the list did it for a stored
  // profile.
  EXPECT_TRUE(profilo->SSC_Elimina->isEnabled());
  EXPECT_TRUE(profilo->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forms::loaded("ListaProfili"));
}

TEST(ListaProfili, RientraClosesIt) {
  allocationtest::Ufficio u;
  // One profile is enough to keep the "Nessun profilo memorizzato!" message away, so the prompter
  // needs no script.
  u.profilo(7, {2012, 5, 2});
  ScriptedPrompter p;
  QWidget* f = apri(7);
  control<QPushButton>(f, "cmannu")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forms::loaded("ListaProfili"));
  EXPECT_FALSE(ProfiliFinto::aperto());
}

TEST(ListaProfili, FromTheClientCard) {
  allocationtest::Ufficio u;
  u.nome(7, "Rossi", "Mario");
  u.profilo(7, {2012, 5, 2});
  ScriptedPrompter p;
  QWidget* card = forms::show("Nomins");
  // The card gets its client by code: 7 goes into listanom and percod looks it up, before the
  // profiles are asked for.
  forms::setControlText(card, "listanom", "7");
  control<QPushButton>(card, "percod")->click();
  control<QPushButton>(card, "SSC_Profili")->click();
  // Only looked up, not loaded, because the card's button must have opened the list itself.
  QWidget* f = forms::loaded("ListaProfili");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Profili di: Rossi Mario");
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  // From column 2, two cells: the compilation date and the signature flag. The key in column 1 is
  // left out.
  EXPECT_EQ(riga(f, 1).mid(2, 2), (QStringList{"02/05/2012", "N"}));
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Profili trovati 1/1");
}
