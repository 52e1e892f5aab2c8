#pragma once
// The login at start: once user accounts exist nobody gets past the start-up without it.

namespace shell {

// Shows the login window when `chiavi` has rows and records the login's entry time on the
// account. A refusal or a give-up ends the program; so does any failure inside the login,
// with a message: the login is never skipped.
void login();

}  // namespace shell
