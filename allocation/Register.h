#pragma once
// The windows of the asset allocation, and what they reach on other windows by name.
#include <vector>

#include "platform/forms/Forms.h"

namespace allocation {

// Registers the asset-allocation windows and the reset of the shared state (also at every load
// of the main menu).
void registerForms();
// The rows of the seam contract: what these windows write and call on others by name.
std::vector<forms::Seam> cuciture();

}  // namespace allocation
