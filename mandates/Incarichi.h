#pragma once
// The mandates as the portfolio card reads them: the current mandate and its clients.
//
//   leggiIncarico(7);                         // mandate 7: codiceIncaricoCorrente "2020-0003"
//   nomiIncarico(7)                           // -> {12, 40}: keyNome of its IncarichiNomi rows
// A read that fails throws db::Error.
#include <vector>

#include <QtGlobal>

namespace mandates {

// Empties the current-mandate variables (key 0, code and title ""), then fills them from the
// Incarichi row with that key when there is one: the key, the trimmed code and the title.
void leggiIncarico(qint64 key);

// The client codes (keyNome) of a mandate, in ascending order; none for a mandate without
// clients or without a row.
std::vector<qint64> nomiIncarico(qint64 keyIncarico);

}  // namespace mandates
