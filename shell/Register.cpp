/*
 * Ties the names of the frame's windows to functions that build them, so that other code opens a
 * window by name without including its class. Registering builds no window: each function creates
 * a new one when it is called. The registration has to come before the start-up, because Main()
 * shows "Carica" and later "Menugen" through these names.
 */
#include "shell/Register.h"

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "shell/State.h"
#include "shell/forms/Calenda.h"
#include "shell/forms/Campass.h"
#include "shell/forms/Carica.h"
#include "shell/forms/Chiaveut.h"
#include "shell/forms/Erroape.h"
#include "shell/forms/MainWindow.h"
#include "shell/forms/ParametriSistema.h"
#include "shell/forms/Password.h"
#include "shell/forms/Percgene.h"
#include "shell/forms/Seqsal.h"
#include "shell/forms/Viewer.h"
#include "shell/forms/TabelleGen.h"
#include "shell/forms/Termi.h"

namespace shell {

void registerForms() {
  // Passed as a function, not as text: the office name is read from the state at each call, so one
  // loaded after the registration is still seen.
  forms::setOfficeName([] { return state().nomeUfficio; });
  forms::registerForm("Carica", [] { return new Carica; });
  forms::registerForm("erroape", [] { return new Erroape; });
  forms::registerForm("Menugen", [] { return new Menugen; });
  forms::registerForm("Percgene", [] { return new Percgene; });
  forms::registerForm("seqsal", [] { return new Seqsal; });
  forms::registerForm("Viewer", [] { return new Viewer; });
  forms::registerForm("TabelleGen", [] { return new TabelleGen; });
  forms::registerForm("Calenda", [] { return new Calenda; });
  // Login and user accounts; the system parameters and the workstations, opened from the services form.
  forms::registerForm("Chiaveut", [] { return new Chiaveut; });
  forms::registerForm("Campass", [] { return new Campass; });
  forms::registerForm("Password", [] { return new Password; });
  forms::registerForm("ParametriSistema", [] { return new ParametriSistema; });
  forms::registerForm("termi", [] { return new Termi; });
}

}  // namespace shell
