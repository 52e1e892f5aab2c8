/*
 * Loads the qualifications into the shared code picker at construction and passes the chosen code
 * to the portfolio card through its property tmp, provided the card is loaded.
 */
#include "portfolios/forms/SelQualifica.h"

#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "portfolios/Qualifiche.h"

namespace portfolios {

SelQualifica::SelQualifica(QWidget* parent)
    : CodePicker({"SelQualifica", "Seleziona Qualifica", "SSC_Qualifica", "Devi selezionare un tipo di qualifica!",
                  [](int codice) {
                    if (QWidget* carta = forms::loaded("Portafo")) carta->setProperty("tmp", codice);
                  }},
                 parent) {
  std::vector<Riga> righe;
  try {
    for (const Qualifica& q : elencoQualifiche()) righe.push_back({QString::number(q.codice), q.descrizione});
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // Also runs after a failed read, so that the picker still opens, without rows.
  riempi(righe);
}

}  // namespace portfolios
