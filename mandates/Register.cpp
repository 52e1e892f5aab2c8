/*
 * Ties the mandate windows to the rest of the program: one call hands the shell the function that
 * resets the shared mandate state and gives the form registry a factory for each window, under the
 * text name it is opened by. No window is built here, since each lambda only creates one when it
 * is called.
 */
#include "mandates/Register.h"

#include "mandates/State.h"
#include "mandates/forms/Incarichi.h"
#include "mandates/forms/SelQualificaIncarico.h"
// The mandate views: picker, information view, mandates of a name, inquiry, table editors.
#include "mandates/forms/IncarichiXNome.h"
#include "mandates/forms/InfoIncarico.h"
#include "mandates/forms/InquInca.h"
#include "mandates/forms/ListInca.h"
#include "mandates/forms/TabelleIncarico.h"
#include "platform/forms/Forms.h"
#include "shell/State.h"

namespace mandates {

void registerServices() {
  shell::addStateReset(resetState);
  forms::registerForm("Incarichi", [] { return new Incarichi; });
  forms::registerForm("SelQualificaIncarico", [] { return new SelQualificaIncarico; });
  forms::registerForm("SelFunzioneIncarico", [] { return new SelFunzioneIncarico; });
  // The mandate views.
  forms::registerForm("ListInca", [] { return new ListInca; });
  // The registered name begins with a small letter although the class is InfoIncarico; callers
  // must use this exact text.
  forms::registerForm("infoIncarico", [] { return new InfoIncarico; });
  forms::registerForm("IncarichiXNome", [] { return new IncarichiXNome; });
  forms::registerForm("InquInca", [] { return new InquInca; });
  forms::registerForm("TabIncaOggetto", [] { return new TabIncaOggetto; });
  forms::registerForm("TabIncaricoQualificheFunzioni", [] { return new TabIncaricoQualificheFunzioni; });
}

}  // namespace mandates
