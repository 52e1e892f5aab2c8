#pragma once
// Running an outside program of the program folder and waiting for its end.
#include <QString>

namespace engine {

// Starts the program (a file of the program folder, named with or without ".exe") with the
// arguments, half a second after the call, and returns true once it has ended (whatever its
// exit code); false at once when there is no such program. A program that cannot be started,
// or that crashed or was killed, throws Errore 53 with a description that says which.
// The call blocks, with no time limit.
bool eseguiEAttendi(const QString& percorso, const QString& argomenti);

}  // namespace engine
