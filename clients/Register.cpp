/*
 * Ties the client windows to the rest of the program by handing over functions. Form names are
 * paired with factories that build a window on request, while two loaders and the state reset go
 * to the shell, which decides when to run them. No window is created and no table is loaded while
 * registerForms itself runs.
 */
#include "clients/Register.h"

#include "clients/Comuni.h"
#include "clients/Consulenti.h"
#include "clients/State.h"
#include "clients/forms/Aggiunt.h"
#include "clients/forms/AttPer.h"
#include "clients/forms/Bustemit.h"
#include "clients/forms/Comins.h"
#include "clients/forms/Comuni.h"
#include "clients/forms/Consulente.h"
#include "clients/forms/Nomins.h"
#include "clients/forms/NominsMin.h"
#include "clients/forms/Professi.h"
#include "clients/forms/Riccomu.h"
#include "clients/forms/SelParentela.h"
#include "clients/lists/forms/Inqunom.h"
#include "clients/lists/forms/ListNom.h"
#include "clients/lists/forms/ListaCompleanni.h"
#include "clients/lists/forms/Rubrica.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace clients {

// The string is the key by which other code finds a window: the additional data window, for
// example, looks up the full card as "Nomins". Renaming a key here breaks such lookups at run
// time, not at compile time.
void registerForms() {
  forms::registerForm("Comuni", [] { return new Comuni; });
  forms::registerForm("Riccomu", [] { return new Riccomu; });
  forms::registerForm("Comins", [] { return new Comins; });
  forms::registerForm("Professi", [] { return new Professi; });
  forms::registerForm("AttPer", [] { return new AttPer; });
  forms::registerForm("Consulente", [] { return new Consulente; });
  forms::registerForm("NominsMin", [] { return new NominsMin; });
  forms::registerForm("Aggiunt", [] { return new Aggiunt; });
  forms::registerForm("Nomins", [] { return new Nomins; });
  forms::registerForm("Bustemit", [] { return new Bustemit; });
  // Plain assignment: a later assignment to the same hook would replace this loader.
  shell::hooks().caricaMesiProvince = caricaMesiProvince;
  shell::hooks().caricaConsulenti = caricaConsulenti;
  shell::addStateReset(resetState);
  // The kinship picker of the portfolio card's holders.
  forms::registerForm("SelParentela", [] { return new SelParentela; });
  // The client lists: the names inquiry, the phone book, the name picker, the birthdays.
  forms::registerForm("Inqunom", [] { return new Inqunom; });
  forms::registerForm("Rubrica", [] { return new Rubrica; });
  forms::registerForm("ListNom", [] { return new ListNom; });
  // The lower-case initial is part of the key and of the class name.
  forms::registerForm("listaCompleanni", [] { return new listaCompleanni; });
}

}  // namespace clients
