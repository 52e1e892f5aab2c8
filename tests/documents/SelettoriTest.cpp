// The file and folder pickers: the folder each mode starts from and remembers (across a
// restart too), the fall-back from a folder deleted since, and what each way out hands back.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "documents/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListeFile.h"
#include "shell/Shutdown.h"
#include "shell/State.h"
#include "tests/documents/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Shows the file picker in `modo`; `azione` runs on it once shown.
void filePicker(const QString& modo, std::function<void(QWidget*)> azione) {
  forms::setControlText(forms::load("Altralle"), "Prove", modo);
  // The action is queued before showModal, which holds the test until the picker closes; what the
  // action stored can be read as soon as filePicker returns.
  testsupport::whenShown("Altralle", std::move(azione));
  forms::showModal("Altralle");
}

QListWidgetItem* voce(QWidget* w, const char* lista, const QString& testo) {
  auto trovate = control<QListWidget>(w, lista)->findItems(testo, Qt::MatchExactly);
  // Null when no row has exactly this text; with duplicates the first one is taken.
  return trovate.isEmpty() ? nullptr : trovate.front();
}

void clicVoce(QWidget* w, const char* lista, const QString& testo) {
  QListWidgetItem* v = voce(w, lista, testo);
  // A failed ASSERT leaves only this helper: the calling lambda still goes on to its next step and
  // confirms the picker.
  ASSERT_TRUE(v) << testo.toStdString();
  // Emitting the signal runs the connected handler without a mouse event; it does not make the row
  // current or selected.
  emit control<QListWidget>(w, lista)->itemClicked(v);
}

}  // namespace

TEST(Altralle, EachModeStartsWhereItLastConfirmed) {
  Ufficio u;
  ScriptedPrompter p;
  u.sorgente("delega.pdf");
  QDir().mkpath(u.sorgenti() + "/modelli");
  shell::state().ultimoPercorso = u.sorgenti();
  QString etichetta;
  filePicker("D", [&](QWidget* w) {
    etichetta = forms::controlText(w, "LabPath");
    clicVoce(w, "File1", "delega.pdf");
    forms::call(w, "SSCommand2_Click");
  });
  EXPECT_EQ(etichetta, u.sorgenti());
  EXPECT_EQ(documents::state().percorsoScelto, u.sorgenti() + "/delega.pdf");
  // After a file is confirmed, its folder is what is remembered, not the path of the file.
  EXPECT_EQ(shell::state().ultimoPercorso, u.sorgenti());

  // Mode "M" without a folder starts from the home folder ("C:"); a folder confirmed without a
  // file is returned itself, and its parent is remembered.
  filePicker("M", [&](QWidget* w) {
    etichetta = forms::controlText(w, "LabPath");
    testsupport::closeBox(w);
  });
  EXPECT_EQ(etichetta, QDir::cleanPath(QDir::homePath()));
  EXPECT_EQ(documents::state().percorsoScelto, "");  // the close box: nothing chosen

  filePicker("M", [&](QWidget* w) {
    forms::setControlText(w, "LabPath", u.sorgenti() + "/modelli");
    forms::call(w, "SSCommand2_Click");
  });
  EXPECT_EQ(documents::state().percorsoScelto, u.sorgenti() + "/modelli");
  // Mode "M" remembers in a field of its own: with sorgenti/modelli confirmed, sorgenti is left
  // here.
  EXPECT_EQ(shell::state().ultimoModello, u.sorgenti());
  EXPECT_EQ(shell::state().ultimoPercorso, u.sorgenti());

  // Kept across a restart of the program.
  shell::chiudiProgramma(true);
  // Both fields are emptied in memory, so the values checked below can only come from what closing
  // stored and openDatabases read back.
  shell::state().ultimoPercorso.clear();
  shell::state().ultimoModello.clear();
  u.inst.openDatabases();
  EXPECT_EQ(shell::state().ultimoPercorso, u.sorgenti());
  EXPECT_EQ(shell::state().ultimoModello, u.sorgenti());
}

TEST(Altralle, ADeletedFolderFallsBackSilentlyAndAnnullaChoosesNothing) {
  Ufficio u;
  ScriptedPrompter p;  // no message expected
  // The test never creates this folder, so to the picker it looks the same as one deleted since.
  shell::state().ultimoPercorso = u.inst.root() + "/cancellata";
  QString etichetta;
  filePicker("D", [&](QWidget* w) {
    etichetta = forms::controlText(w, "LabPath");
    forms::call(w, "SSCommand1_Click");
  });
  // Checked on its own because QDir takes an empty path as the working directory, and the next
  // check would pass with an empty label.
  EXPECT_FALSE(etichetta.isEmpty());
  EXPECT_TRUE(QDir(etichetta).exists());
  EXPECT_EQ(documents::state().percorsoScelto, "");
  // Cancelling writes nothing back: the missing folder stays remembered although the picker showed
  // another one.
  EXPECT_EQ(shell::state().ultimoPercorso, u.inst.root() + "/cancellata");
  filePicker("D", [](QWidget* w) { testsupport::closeBox(w); });
  EXPECT_EQ(documents::state().percorsoScelto, "");
}

TEST(Copydoc, HandsBackTheFolderAndTheNameAsLeft) {
  Ufficio u;
  ScriptedPrompter p;
  QDir().mkpath(u.sorgenti() + "/copie");
  auto apri = [](std::function<void(QWidget*)> azione) {
    QWidget* w = forms::load("Copydoc");
    forms::setControlText(w, "Nocopy", "Contratto");
    testsupport::whenShown("Copydoc", std::move(azione));
    forms::showModal("Copydoc");
  };
  documents::state().percorsoScelto = "prima";
  apri([&](QWidget* w) {
    EXPECT_EQ(forms::controlText(w, "LabPath"), QDir::cleanPath(QDir::homePath()));
    forms::setControlText(w, "LabPath", u.sorgenti() + "/copie");
    forms::setControlText(w, "Nocopy", "");
    forms::call(w, "SSCommand2_Click");
  });
  EXPECT_EQ(documents::state().percorsoScelto, u.sorgenti() + "/copie");
  // The emptied name comes back empty; neither a refusal nor the "Contratto" set at loading takes
  // its place.
  EXPECT_EQ(documents::state().nomeFileScelto, "");
  apri([](QWidget* w) { forms::call(w, "SSCommand1_Click"); });
  // The folder confirmed above was still in the state, so "Annulla" has to clear it, not just
  // leave it alone.
  EXPECT_EQ(documents::state().percorsoScelto, "");
  apri([](QWidget* w) { testsupport::closeBox(w); });
  EXPECT_EQ(documents::state().percorsoScelto, "");
  apri([](QWidget* w) {
    // The menu entry is one more way out: it chooses nothing, like the close box, and leaves
    // Menugen loaded.
    for (QAction* a : w->findChildren<QAction*>())
      if (a->objectName() == "men") a->trigger();
  });
  EXPECT_EQ(documents::state().percorsoScelto, "");
  EXPECT_TRUE(forms::loaded("Menugen"));
}
