/*
 * Decides at start whether the program may go on. The outcome is passed through the shared state:
 * the window "Chiaveut" leaves a role in valoreRitorno, and login() accepts two values of it and
 * treats the rest as a refusal. Without accounts the window is skipped.
 */
#include "shell/Login.h"

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace shell {
namespace {

// The state is set to refused and the window unloaded before the message, so nothing is left
// logged in while the user reads it.
void fallito(const QString& dettaglio) {
  ShellState& s = state();
  s.valoreRitorno = kRuoloRifiutato;
  s.contaUtente = 0;
  forms::unload("Chiaveut");
  ui::msgBox("Errore nel riconoscimento utente: il programma termina.\r\n" + dettaglio, ui::vbCritical);
  endProgram();
}

}  // namespace

void login() {
  ShellState& s = state();
  try {
    if (contaUtenti() > 0) {
      // Set before the window opens: closing it without an answer leaves this value in place.
      s.valoreRitorno = kRuoloRifiutato;  // whatever does not complete the login refuses it
      // Failed attempts of earlier runs still count: while the lockout lasts the program ends.
      if (minutiDiBlocco() > 0) {
        ui::msgBox(messaggioBlocco(), ui::vbExclamation);
        s.contaUtente = 0;
        terminaProgramma();
        return;
      }
      QWidget* w = forms::load("Chiaveut");
      if (!w) return fallito("Finestra di riconoscimento non disponibile.");
      // Empties the control "prove", so text from an earlier showing is not carried over.
      forms::setControlText(w, "prove", QString());
      forms::showModal("Chiaveut");
      forms::unload("Chiaveut");
      // The program may have been ended while the window was open; then no second ending is
      // started.
      if (programEnded()) return;
      if (s.valoreRitorno != kRuoloGestore && s.valoreRitorno != kRuoloUtente) {
        s.contaUtente = 0;
        terminaProgramma();
        return;
      }
    }
    // Reached after an accepted login or with no accounts at all; in the latter case contaUtente 0
    // means there is no entry to record.
    if (s.contaUtente != 0) registraEntrata(s.contaUtente);
  } catch (const db::Error& e) {
    fallito(QString::number(e.number()) + " " + e.description());
  } catch (const std::exception& e) {
    fallito(QString::fromUtf8(e.what()));
  }
}

}  // namespace shell
