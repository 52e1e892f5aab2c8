#pragma once
// The orderly end of a run, and the two tables prepared at the end of the start-up.

namespace shell {

// Stores the workstation's folders and gives the workstation back (rilasciaTerminale), records
// the logged-in user's exit, stores the print options (those read at this start: none before)
// and closes the databases (also the products database and the value packs unless
// soloPrincipali). Each step runs on its own; the clean-end marker "N" is written last, and
// only when every step succeeded. Returns true when it was written.
bool chiudiProgramma(bool soloPrincipali);

// The end of a run, from wherever it ends: the orderly shutdown (chiudiProgramma(false)) once
// the start has put the workstation at work, else the clean-end marker alone (nothing of the
// run to store yet); then the program ends (endProgram). The ends that go on working after the
// shutdown (a replacement of the database) call chiudiProgramma and endProgram themselves.
void terminaProgramma();

void caricaOpzioniStampa();
void caricaUffici();

}  // namespace shell
