#pragma once
// The program's log of events, the log of the product value checks, and the command that
// lets every text column of the main database accept empty text.
#include <QString>

namespace shell {

// The log of events worth keeping (every account recovery, refused or granted; a lockout;
// the settings file found readable by others): "Brixo.log" beside the settings file, its
// owner's alone, one line per event:
//   2024-05-02 10:31:07  Recupero password concesso all'operatore "BIANCHI"
// No code, password or secret is ever written into it; control characters of what the user
// typed are blanked, so that a line is one event. A log that cannot be written loses the
// line and nothing else.
void registraEvento(const QString& evento);
QString fileEventi();

// Appends the entry followed by two empty lines (CR LF line ends). A failure shows
// "<number> - <description> scriviLOG()" and the entry is lost.
void scriviLOG(const QString& path, const QString& entry);

// Lets every text column of the main database accept empty text. Reports
// "Operazione completata." only when every table could be changed.
void consentiLunghezzaZero();

}  // namespace shell
