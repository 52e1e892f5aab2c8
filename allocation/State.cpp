/*
 * Keeps one shared AllocationState; resetState assigns into it, so held references stay valid.
 */
#include "allocation/State.h"

namespace allocation {

AllocationState& state() {
  static AllocationState s;
  return s;
}

void resetState() { state() = AllocationState(); }

}  // namespace allocation
