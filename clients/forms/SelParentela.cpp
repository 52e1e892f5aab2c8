/*
 * Fills a picker with one row per kinship and, through the function handed to the base class,
 * writes the chosen code into the `tmp` property of the "Portafo" form if that form is loaded.
 */
#include "clients/forms/SelParentela.h"

#include "clients/Parentele.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"

namespace clients {

SelParentela::SelParentela(QWidget* parent)
    : CodePicker({"SelParentela", "Seleziona Parentela", "SSC_Parentela", "Devi selezionare un grado di parentela!",
                  [](int codice) {
                    if (QWidget* carta = forms::loaded("Portafo")) carta->setProperty("tmp", codice);
                  }},
                 parent) {
  std::vector<Riga> righe;
  try {
    for (const Parentela& p : elencoParentele()) righe.push_back({QString::number(p.codice), p.descrizione});
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // A failed read leaves `righe` empty, and the picker is still built.
  riempi(righe);
}

}  // namespace clients
