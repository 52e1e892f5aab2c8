#pragma once
// (Defined in forms/, beside the windows it registers.)

namespace allocation {

// The windows of the investor profiles.
void registerProfili();

}  // namespace allocation
