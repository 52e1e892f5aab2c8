#pragma once
// The shared variables of the movement views.
//
// cambioEurUsd: the EUR/USD rate of the converter boxes, shared by the product movements view
// and the product return view. 0 until a view first needs it; the view then starts it at the
// default rate 0.7325 (kCambioEurUsdIniziale), and a rate the user types replaces it.
namespace movements {

inline constexpr double kCambioEurUsdIniziale = 0.7325;

struct MovementsState {
  double cambioEurUsd = 0;
};

MovementsState& state();
void resetState();

}  // namespace movements
