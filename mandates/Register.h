#pragma once

namespace mandates {

// Adds the mandates' shared state to the resets the program and the tests run.
void registerServices();

}  // namespace mandates
