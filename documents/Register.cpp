/*
 * Makes the archive's windows known to the forms registry, each under a name and with a factory
 * that builds a new one, and hands resetState to the shell as a reset hook.
 */
#include "documents/Register.h"

#include "documents/State.h"
#include "documents/forms/Allegati.h"
#include "documents/forms/ContrattiCheck.h"
#include "documents/forms/IncaricoCancella.h"
#include "documents/forms/TabDocContratto.h"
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
  // The name is what callers look up: ContrattiCheck loads this picker as "Altralle", so a changed
  // spelling still compiles and shows only at run time.
  forms::registerForm("Altralle", [] { return new Altralle; });
  forms::registerForm("Copydoc", [] { return new Copydoc; });
  forms::registerForm("TabTipoDoc", [] { return new TabTipoDoc; });
  forms::registerForm("ListTipoDoc", [] { return new ListTipoDoc; });
  // The contract documents and the deletion of a mandate.
  forms::registerForm("ContrattiCheck", [] { return new ContrattiCheck; });
  forms::registerForm("TabDocContratto", [] { return new TabDocContratto; });
  forms::registerForm("IncaricoCancella", [] { return new IncaricoCancella; });
}

}  // namespace documents
