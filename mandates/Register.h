#pragma once

namespace mandates {

// Registers the mandates' windows and adds their shared state to the resets the program and
// the tests run.
void registerServices();

}  // namespace mandates
