/*
 * Leads from a table editor back to the hub, then empties formChiamante.
 */
#include "portfolios/forms/TabelleComuni.h"

#include "platform/forms/Forms.h"
#include "shell/State.h"

namespace portfolios {

void tornaAlleTabelle() {
  forms::show("TabelleGen");
  shell::state().formChiamante.clear();
}

}  // namespace portfolios
