#pragma once
// The shared variables of the asset-allocation views.
//
// notaTestata, notaElemento: the note of the proposal header and of the element being entered
// or edited, handed between the proposal view, the composition picker and the note editor
// `AssetNote` (which reads the one its mode names when it opens and writes it back when it
// stores or deletes). The main menu's reset and each test's reset empty them.
#include <QString>

namespace allocation {

struct AllocationState {
  QString notaTestata, notaElemento;
};

AllocationState& state();
void resetState();

}  // namespace allocation
