/*
 * Hands the whole work of senzaBlocchi() to provaNelFiglio(), naming the shim library.
 */
#include "tests/support/SenzaBlocchi.h"

#include "tests/support/Figlio.h"

namespace testsupport {

bool senzaBlocchi() { return provaNelFiglio("BRIXO_PROVA_SENZA_BLOCCHI", BRIXO_SENZABLOCCHI); }

}  // namespace testsupport
