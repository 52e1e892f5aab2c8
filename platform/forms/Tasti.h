#pragma once
// Keys typed into a list, as the windows that edit a cell key by key read them.
#include <QString>

class QKeyEvent;

namespace forms {

// The old key code of a key typed into a list: 8 for Backspace, the character for a printable
// one, -1 for any other key (arrows, Delete, control keys).
int codiceTasto(const QKeyEvent* tasto);
// A cell typed into key by key: "\" (92) empties it, Backspace (8) takes its last character,
// any other key is appended.   testoDigitato("1", '5') -> "15"; testoDigitato("15", 92) -> ""
QString testoDigitato(const QString& cella, int keyAscii);

}  // namespace forms
