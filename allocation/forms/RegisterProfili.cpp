/*
 * Registers a factory under the name "Profili" that builds a new form per call.
 */
#include "allocation/RegisterProfili.h"

#include "allocation/forms/Profili.h"
#include "platform/forms/Forms.h"

namespace allocation {

void registerProfili() { forms::registerForm("Profili", [] { return new Profili; }); }

}  // namespace allocation
