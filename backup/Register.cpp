#include "backup/Register.h"

#include "backup/Salvataggio.h"
#include "backup/State.h"
#include "backup/forms/Dbsalva.h"
#include "backup/forms/Diffrec.h"
#include "backup/forms/Diffrec3.h"
#include "backup/forms/Ultsal.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace backup {

void registerForms() {
  forms::registerForm("Diffrec3", [] { return new Diffrec3; });
  forms::registerForm("Diffrec", [] { return new Diffrec; });
  forms::registerForm("Ultsal", [] { return new Ultsal; });
  forms::registerForm("Dbsalva", [] { return new Dbsalva; });
  shell::hooks().savedb = savedb;
  shell::addStateReset(resetState);
}

}  // namespace backup
