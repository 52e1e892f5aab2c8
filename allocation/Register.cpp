#include "allocation/Register.h"

#include "allocation/forms/ControlloDocumenti.h"
#include "allocation/forms/ListaProfili.h"
#include "platform/forms/Forms.h"

namespace allocation {

void registerForms() {
  forms::registerForm("ListaProfili", [] { return new ListaProfili; });
  forms::registerForm("ControlloDocumenti", [] { return new ControlloDocumenti; });
}

}  // namespace allocation
