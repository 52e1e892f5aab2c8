#pragma once
// The windows of the cash movements, and what other windows reach on them by name.
#include <vector>

#include "platform/forms/Forms.h"

namespace movements {

// Registers the cash movements view `movBan` and the automatic movements dialog `movimentiAUTO`.
void registerForms();
// The rows of the seam contract: what movBan writes and calls on the windows it opens, and
// what the global return view writes and calls on movBan.
std::vector<forms::Seam> cuciture();

}  // namespace movements
