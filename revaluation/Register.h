#pragma once

namespace revaluation {

// Registers the monetary window and hands the loading of the tables to the start-up.
void registerForms();

}  // namespace revaluation
