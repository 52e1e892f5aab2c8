#pragma once
// The mandates as the other registries read them: the current mandate and its clients, whether
// a name is a client of some mandate, and the client sheet.
//
//   leggiIncarico(7);                         // mandate 7: codiceIncaricoCorrente "2020-0003"
//   nomiIncarico(7)                           // -> {12, 40}: keyNome of its IncarichiNomi rows
//   nominativiPortafoglio(21)                 // -> 2: the holders of portfolio 21
// A read that fails throws db::Error.
#include <vector>

#include <QtGlobal>

#include "mandates/State.h"

namespace mandates {

// Empties the current-mandate variables (key 0, code and title ""), then fills them from the
// Incarichi row with that key when there is one: the key, the trimmed code and the title.
void leggiIncarico(qint64 key);

// The client codes (keyNome) of a mandate, in ascending order; none for a mandate without
// clients or without a row.
std::vector<qint64> nomiIncarico(qint64 keyIncarico);

// True when the name `keyNome` is a client of at least one mandate (a row of IncarichiNomi).
bool esistonoIncarichiNominativo(qint64 keyNome);

// The client sheet of a name, with its print preview. Not in this version: it answers as a
// window that is not there ("La finestra "Scheda" non è disponibile ...") and returns false.
bool creaSchedaNominativo(qint64 codNome);

// The number of holders (portNom rows) of portfolio `codPort`; 0 for none.
int nominativiPortafoglio(qint64 codPort);

}  // namespace mandates
