#pragma once
// The client windows run their commands through the window kit's protetto() and collega().
#include "platform/forms/Protetto.h"

namespace clients {
using forms::collega;
using forms::protetto;
}  // namespace clients
