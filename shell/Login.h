#pragma once
// The login at start: once user accounts exist nobody gets past the start-up without it.

namespace shell {

void login();

}  // namespace shell
