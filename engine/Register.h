#pragma once

namespace engine {

// Hands the engine's start-up steps and its resets to the frame (hooks, state list); the
// program calls it at start.
void registerServices();

}  // namespace engine
