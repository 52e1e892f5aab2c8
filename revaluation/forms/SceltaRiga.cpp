#include "revaluation/forms/SceltaRiga.h"

#include "platform/ui/Ui.h"

namespace revaluation {

SceltaRiga chiediSceltaRiga(bool noPredefinito) {
  const int scelta = ui::msgBox(
      "Vuoi modificare la riga ?\rSi : voglio modificare\rNo : esco senza far nulla\rAnnullo : cancello la riga ",
      ui::vbYesNoCancel);
  if (scelta == ui::vbYes) return SceltaRiga::Modifica;
  if (scelta != ui::vbCancel) return SceltaRiga::Niente;
  const int conferma =
      ui::msgBox("Sei sicuro di voler cancellare ?", ui::vbYesNo | (noPredefinito ? ui::vbDefaultButton2 : 0), "Brixo");
  return conferma == ui::vbYes ? SceltaRiga::Cancella : SceltaRiga::Niente;
}

}  // namespace revaluation
