#pragma once

namespace shell {
// Registers the frame's windows in the form registry.
void registerForms();
}  // namespace shell
