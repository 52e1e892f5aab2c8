#pragma once

namespace screening {

// The two screening windows, by name.
void registerForms();

}  // namespace screening
