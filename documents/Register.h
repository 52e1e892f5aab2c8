#pragma once

namespace documents {

// The windows of the document archive, by name, and the reset of its shared state.
void registerForms();

}  // namespace documents
