/*
 * Keeps the views' single shared ReturnsState, which resetState replaces with an empty one.
 */
#include "returns/State.h"

namespace returns {
ReturnsState& state() {
  static ReturnsState s;
  return s;
}

void resetState() { state() = ReturnsState(); }

}  // namespace returns
