/*
 * Holds the picker results in one static, built on first use.
 */
#include "documents/State.h"

namespace documents {

DocumentsState& state() {
  static DocumentsState s;
  return s;
}

void resetState() { state() = DocumentsState{}; }

}  // namespace documents
