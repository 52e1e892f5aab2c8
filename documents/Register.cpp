#include "documents/Register.h"

#include "documents/State.h"
#include "documents/forms/Allegati.h"
#include "documents/forms/Selettori.h"
#include "documents/forms/Tipologie.h"
#include "documents/forms/qryDoc.h"
#include "platform/forms/Forms.h"
#include "shell/State.h"

namespace documents {

void registerForms() {
  shell::addStateReset(resetState);
  forms::registerForm("qryDoc", [] { return new qryDoc; });
  forms::registerForm("Allegati", [] { return new Allegati; });
  forms::registerForm("Altralle", [] { return new Altralle; });
  forms::registerForm("Copydoc", [] { return new Copydoc; });
  forms::registerForm("TabTipoDoc", [] { return new TabTipoDoc; });
  forms::registerForm("ListTipoDoc", [] { return new ListTipoDoc; });
}

}  // namespace documents
