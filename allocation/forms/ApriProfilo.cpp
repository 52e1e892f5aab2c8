/*
 * Hands a stored profile over to the Profili form, which is known here only by its control names:
 * the boxes are filled first, then the form's own search is called, since that call passes no
 * arguments.
 */
#include "allocation/forms/ApriProfilo.h"

#include <QWidget>

#include "platform/forms/Forms.h"
#include "shell/State.h"

namespace allocation {

QWidget* caricaProfilo(const QString& chiamante, const QString& key, const QString& codNom, const QString& dataComp) {
  shell::state().formChiamante = chiamante;
  QWidget* profili = forms::load("Profili");
  if (!profili) return nullptr;
  forms::setControlText(profili, "codProfilo", key);
  forms::setControlText(profili, "txtCodNom", codNom);
  forms::setControlText(profili, "dtpData", dataComp);
  if (QWidget* picker = forms::findControl(profili, "dtpData")) picker->setProperty("Tag", dataComp);
  forms::call(profili, "ricerca_e_mostra");
  return profili;
}

}  // namespace allocation
