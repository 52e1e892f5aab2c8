#pragma once
// The program log of the product value checks, and the command that lets every text
// column of the main database accept empty text.
#include <QString>

namespace shell {

// Appends the entry followed by two empty lines (CR LF line ends). A failure shows
// "<number> - <description> scriviLOG()" and the entry is lost.
void scriviLOG(const QString& path, const QString& entry);

// Lets every text column of the main database accept empty text. Reports
// "Operazione completata." only when every table could be changed.
void consentiLunghezzaZero();

}  // namespace shell
