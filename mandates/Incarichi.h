#pragma once
// What the other registries ask of the mandates: whether a name is a client of some mandate,
// the grid row that receives a name handed to the mandate card, and the client sheet.
#include <QtGlobal>

namespace mandates {

// The shared variables of the mandates; resetState() gives each test a clean start.
struct MandatesState {
  // The row of a names grid that receives a name appended to it (the mandate card's grid
  // `gridNomi`, filled by the client card's offer of a first mandate).
  int rigaNuovoNome = 0;
};
MandatesState& state();
void resetState();

// True when the name `keyNome` is a client of at least one mandate (a row of IncarichiNomi).
bool esistonoIncarichiNominativo(qint64 keyNome);

// The client sheet of a name, with its print preview. Not in this version: it answers as a
// window that is not there ("La finestra "Scheda" non è disponibile ...") and returns false.
bool creaSchedaNominativo(qint64 codNome);

// Registers the reset of the mandates' state (called by the program's registration).
void registerServices();

}  // namespace mandates
