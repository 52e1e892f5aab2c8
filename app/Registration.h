#pragma once

namespace app {
// Registers every subsystem's windows and hands the frame the start-up steps each
// subsystem owns. Called once, before the start-up.
void registerAll();
}  // namespace app
