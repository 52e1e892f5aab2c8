#include "imports/Register.h"

#include "imports/CausaliTracciato.h"
#include "imports/forms/ImportaAnagrafiche.h"
#include "imports/forms/ImportaTracciato.h"
#include "imports/forms/ImportaXRAY.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"

namespace imports {

void registerForms() {
  forms::registerForm("importaAltri", [] { return new ImportaTracciato("importaAltri"); });
  forms::registerForm("importaDaror", [] { return new ImportaTracciato("importaDaror"); });

  // The client records import and the exchange with the analysis program; the administrator
  // panel reaches the collection of movement descriptions through the frame's hook.
  forms::registerForm("importaAnagrafiche", [] { return new ImportaAnagrafiche; });
  forms::registerForm("importaXRAY", [] { return new ImportaXRAY; });
  shell::hooks().preparaTracciatoMovimenti = [] { preparaTracciatoMovimenti(); };
}

}  // namespace imports
