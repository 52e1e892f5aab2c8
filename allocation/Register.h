#pragma once

namespace allocation {

// Registers the windows of the asset allocation and of the investor profiles.
void registerForms();

}  // namespace allocation
