/*
 * Hands forms::registerForm a factory for each window name, so that a window is built only when
 * its factory is called.
 */
#include "screening/Register.h"

#include "platform/forms/Forms.h"
#include "screening/forms/verificaCalcolaFondi.h"
#include "screening/forms/verificaCalcolaTLX.h"

namespace screening {

void registerForms() {
  forms::registerForm("verificaCalcolaFondi", [] { return new verificaCalcolaFondi; });
  forms::registerForm("verificaCalcolaTLX", [] { return new verificaCalcolaTLX; });
}

}  // namespace screening
