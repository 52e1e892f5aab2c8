#pragma once
// The windows of the global return, and what they reach on other windows by name.
#include <vector>

#include "platform/forms/Forms.h"

namespace returns {

// Registers Deptito, DeptitoREGPeriodo, calcolaTWRR, graficoGuadagnoREG and REG_Auto, and
// the reset of the shared state (also at every load of the main menu).
void registerForms();
// The rows of the seam contract: what the global return view writes and calls on the picker,
// the popup and the index analysis, and what the composition view writes and calls on REG_Auto.
std::vector<forms::Seam> cuciture();

}  // namespace returns
