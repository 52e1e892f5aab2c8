/*
 * Sets up two pickers that differ only in name, heading and the list they read. Each constructor
 * hands its settings to the base class and then fills the rows, while the callback in the settings
 * carries the chosen code to the mandate card.
 */
#include "mandates/forms/SelQualificaIncarico.h"

#include <functional>

#include "mandates/Voci.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"

namespace mandates {
namespace {

forms::CodePicker::Impostazione impostazione(const QString& nome, const QString& cornice) {
  return {nome, cornice, "SSC_Qualifica", "Devi selezionare un tipo di qualifica!",
          [](int codice) { forms::setVariable(forms::loaded("Incarichi"), "tmp", codice); }};
}

// `leggi` runs once, before the first row is added, so a database failure shows its message and
// the picker opens with an empty list.
std::vector<forms::CodePicker::Riga> righe(const std::function<std::vector<Voce>()>& leggi) {
  std::vector<forms::CodePicker::Riga> out;
  try {
    for (const Voce& v : leggi()) out.push_back({QString::number(v.dato), v.testo});
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  return out;
}

}  // namespace

SelQualificaIncarico::SelQualificaIncarico(QWidget* parent)
    : CodePicker(impostazione("SelQualificaIncarico", "Seleziona Qualifica "), parent) {
  riempi(righe(vociQualifiche));
}

SelFunzioneIncarico::SelFunzioneIncarico(QWidget* parent)
    : CodePicker(impostazione("SelFunzioneIncarico", "Seleziona Funzione dell'Incarico"), parent) {
  riempi(righe(vociFunzioni));
}

}  // namespace mandates
