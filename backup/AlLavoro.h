#pragma once
// The workstations at work on the main database, as the save and the restore tell them to the
// user. Who they are comes from one place (shell::altriAlLavoro); these are the texts.
#include <QString>
#include <QStringList>

#include "shell/Terminali.h"

namespace backup {

// Why a replacement waits for the workstations at work, named, and how they let it go:
//   "Altri terminali stanno lavorando sul Database (Ufficio 2): chiudere BRIXO su Ufficio 2 con
//    il pulsante "Chiudi" del menu principale e riprovare."
QString messaggioAltriAlLavoro(const QStringList& terminali);

// The save's question when another workstation or program is at work on the database, naming
// the workstations at work:
//   "Altri utenti lavorano col Dbase (Ufficio 2, Cassa). \rHai autorizzato un salvataggio con i
//    files in elaborazione\rProseguo ?"
// With none named (another program holds the file) it reads "Altri utenti lavorano col Dbase. "
// and the rest; when the presences cannot be seen (altri.presenze), that line follows the
// first, in place of names that may be those of programs long gone.
QString domandaAltriUtenti(const shell::AltriAlLavoro& altri);

}  // namespace backup
