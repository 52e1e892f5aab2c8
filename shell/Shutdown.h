#pragma once
// The orderly end of a run, and the two tables prepared at the end of the start-up.

namespace shell {

// Stores the workstation's folders and frees it, records the logged-in user's exit,
// stores the print options and closes the databases (also the products database and the
// value packs unless soloPrincipali). Each step runs on its own; the clean-end marker "N"
// is written last, and only when every step succeeded. Returns true when it was written.
bool chiudiProgramma(bool soloPrincipali);

void caricaOpzioniStampa();
void caricaUffici();

}  // namespace shell
