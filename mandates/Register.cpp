#include "mandates/Register.h"

#include "mandates/State.h"
#include "mandates/forms/Incarichi.h"
#include "mandates/forms/SelQualificaIncarico.h"
#include "platform/forms/Forms.h"
#include "shell/State.h"

namespace mandates {

void registerServices() {
  shell::addStateReset(resetState);
  forms::registerForm("Incarichi", [] { return new Incarichi; });
  forms::registerForm("SelQualificaIncarico", [] { return new SelQualificaIncarico; });
  forms::registerForm("SelFunzioneIncarico", [] { return new SelFunzioneIncarico; });
}

}  // namespace mandates
