/*
 * Puts up to two questions and folds the answers into one SceltaRiga value; the caller does the
 * change or removal itself.
 */
#include "revaluation/forms/SceltaRiga.h"

#include "platform/ui/Ui.h"

namespace revaluation {

SceltaRiga chiediSceltaRiga(bool noPredefinito, const QString& riga) {
  const int scelta = ui::msgBox(
      "Vuoi modificare la riga ?\rSi : voglio modificare\rNo : esco senza far nulla\rAnnullo : cancello la riga ",
      ui::vbYesNoCancel);
  if (scelta == ui::vbYes) return SceltaRiga::Modifica;
  // Cancel is the button that stands for removal, so only that answer reaches the second question;
  // No ends here with Niente.
  if (scelta != ui::vbCancel) return SceltaRiga::Niente;
  const bool conferma = ui::confermaCancellazione({.prima = "Sei sicuro di voler cancellare ",
                                                   .nome = riga,
                                                   .dopo = "?",
                                                   .stile = ui::vbYesNo | (noPredefinito ? ui::vbDefaultButton2 : 0),
                                                   .titolo = "Brixo"});
  return conferma ? SceltaRiga::Cancella : SceltaRiga::Niente;
}

}  // namespace revaluation
