/*
 * Keeps one process-wide MovementsState, which a reset overwrites in place.
 */
#include "movements/State.h"

namespace movements {

MovementsState& state() {
  static MovementsState s;
  return s;
}

void resetState() { state() = MovementsState(); }

}  // namespace movements
