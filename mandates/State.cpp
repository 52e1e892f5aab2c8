/*
 * Keeps one MandatesState for the program; a reset assigns over it, so references stay valid.
 */
#include "mandates/State.h"

namespace mandates {

MandatesState& state() {
  static MandatesState s;
  return s;
}

void resetState() { state() = MandatesState{}; }

}  // namespace mandates
