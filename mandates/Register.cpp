#include "mandates/Register.h"

#include "mandates/State.h"
#include "shell/State.h"

namespace mandates {

void registerServices() { shell::addStateReset(resetState); }

}  // namespace mandates
