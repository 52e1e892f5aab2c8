#pragma once
// The program's log of events, the log of the product value checks, and the command that
// lets every text column of the main database accept empty text.
#include <QString>

namespace shell {

// The log of events worth keeping: "Brixo.log" beside the settings file, its owner's alone,
// one line per event with the time, the workstation and the user:
//   2024-05-02 10:31:07  postazione "UFFICIO 1"  utente "BIANCHI"  Password errata all'accesso
// The workstation is the one this program registered (its name, else its code), before the
// registration the one the program folder's own files tell (riconosciTerminale); the user is
// the one given (the name typed in the login window, for an event of the login), else the
// account logged in; "-" stands for none. Every recovery, the failed logins and the lockout,
// the administrator panel opened or refused, the accounts inserted, deleted, renamed or given
// another role, the restores, the emptying and the moves onto the saved copy and back are
// written here, and the settings file found readable by others.
// No code, password or secret is ever written into it; control characters of what the user
// typed are blanked and double quotes of a name turned into single ones, so that a line is
// one event and its fields stay apart. A log that cannot be written loses the line and
// nothing else.
void registraEvento(const QString& evento, const QString& utente = QString());
// The name of the account that logged in, which the log shows while shell::state().contaUtente
// is still that account ("n. " and the number for another one).
void ricordaUtenteCollegato(long conta, const QString& nome);
QString fileEventi();

// Appends the entry followed by two empty lines (CR LF line ends). A failure shows
// "<number> - <description> scriviLOG()" and the entry is lost.
void scriviLOG(const QString& path, const QString& entry);

// Lets every text column of the main database accept empty text. Reports
// "Operazione completata." only when every table could be changed.
void consentiLunghezzaZero();

}  // namespace shell
