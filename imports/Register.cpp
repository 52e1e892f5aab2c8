#include "imports/Register.h"

#include "imports/forms/ImportaTracciato.h"
#include "platform/forms/Forms.h"

namespace imports {

void registerForms() {
  forms::registerForm("importaAltri", [] { return new ImportaTracciato("importaAltri"); });
  forms::registerForm("importaDaror", [] { return new ImportaTracciato("importaDaror"); });
}

}  // namespace imports
