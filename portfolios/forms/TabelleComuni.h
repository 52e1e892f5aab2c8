#pragma once
// What the portfolio table editors opened from the general-tables hub share.

namespace portfolios {

// The exit of an editor opened from the hub: the hub is shown again.
void tornaAlleTabelle();

}  // namespace portfolios
