#pragma once

namespace clients {
// Registers the windows of the client tables and hands the frame the start-up steps they own
// (the built-in months and provinces, the in-memory advisors).
void registerForms();
}  // namespace clients
