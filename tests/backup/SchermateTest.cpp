// The save's windows left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=seqsal|Diffrec3|Ultsal|Dbsalva|Diffrec|Ripristi|RipristiSalvato|Svuota|Zipdb screenshot out.png 15
//       build/tests/backup/test_backup --gtest_filter='*Schermate*'
// Without BRIXO_SCHERMATA the test is skipped.

#include "backup/Confronto.h"
#include "backup/ListaSalvataggi.h"
#include "backup/Salvataggio.h"
#include "tests/backup/Fixture.h"
#include "tests/support/ScriptedPrompter.h"

using namespace backuptest;

// Each branch prepares the data its window needs, then keeps that window up for 12 seconds by
// running the event loop. Ultsal and Dbsalva only prepare, and fall through to the shared show at
// the end.
TEST_F(Salvataggi, SchermateDelSalvataggio) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  testsupport::ScriptedPrompter ok;
  ok.answerTheRestWith(ui::vbOK);
  shell::state().nomeUfficio = "Studio Prova";
  if (quale == "seqsal" || quale == "Diffrec3") {
    // The hook runs inside savedb: for seqsal it holds the save there while events keep the window
    // painted; for Diffrec3 it removes names above 25 from the copy, so that copy and source
    // differ.
    backup::impostaDopoCompattamento([quale](const QString& copia) {
      if (quale == "seqsal") return testsupport::runEventsFor(12000);
      esegui(copia, "DELETE FROM nomi WHERE cnom > 25");
    });
    backup::savedb();
    // Cleared so that a later save in the same process does not run it.
    backup::impostaDopoCompattamento(nullptr);
    return;
  }
  if (quale == "Ultsal") {
    backup::savedb();
    forms::unload("seqsal");
    backup::savedb();
    forms::unload("seqsal");
    const QString lista = inst().dataFile("dblista.mdb");
    const char* nomi[] = {"Segreteria", "Direzione", "Sportello 1", "Sportello 2", "Consulente Rossi"};
    // Even rows are finished and odd ones still running: i = 1 gives T1, Direzione, 15 May
    // 17:06:09, kInEsecuzione.
    for (int i = 0; i < 5; ++i)
      backup::scriviRigaSalvataggio(lista, {QString("T%1").arg(i), nomi[i],
                                            QDateTime(QDate(2024, 5, 16 - i), QTime(17, 5 + i, 9)), "01.6", "19-02-19",
                                            i % 2 ? backup::kInEsecuzione : backup::kFineLavoro});
  }
  if (quale == "Dbsalva") {
    backup::savedb();
    forms::unload("seqsal");
    backup::savedb();
    forms::unload("seqsal");
    shell::state().percorsoDbBrixo = database();
  }
  if (quale == "Diffrec") {
    backup::savedb();
    forms::unload("seqsal");
    principale().exec("DELETE FROM nomi WHERE cnom > 20");
    // Armed before vero_salvo because no event loop is run after it: the window has to be shown
    // and unloaded within that call.
    QTimer::singleShot(12000, [] { forms::unload("Diffrec"); });
    backup::vero_salvo();
    return;
  }
  // The services form, on the database in use or on the saved copy, and the emptying.
  if (quale == "Zipdb") {  // after "Crea archivio"
    QDir().mkpath(programma("Aggiorna"));
    shelltest::writeText(programma("Aggiorna/vuoto.zip"), "");
    QWidget* z = forms::show("Zipdb");
    forms::call(z, "cmdElabora_Click");
    testsupport::runEventsFor(12000);
    return;
  }
  if (quale == "RipristiSalvato") {
    // Set before the form is shown, since its load picks the enabled buttons from this flag.
    shell::state().suDbSalvato = 1;
    forms::show("Ripristi");
    testsupport::runEventsFor(12000);
    return;
  }
  forms::show(quale);
  testsupport::runEventsFor(12000);
}
