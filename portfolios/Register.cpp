/*
 * Pairs each window name with a small factory that creates the matching window class. The
 * factories run only when the registry invokes them, and each run returns a new object through a
 * raw pointer that nothing here deletes.
 */
#include "portfolios/Register.h"

#include "platform/forms/Forms.h"
#include "portfolios/forms/Anaporta.h"
#include "portfolios/forms/CopiaPortafogli.h"
#include "portfolios/forms/Inqusce.h"
#include "portfolios/forms/Listban.h"
#include "portfolios/forms/ListbanNDG.h"
#include "portfolios/forms/Portafo.h"
#include "portfolios/forms/PortxIncarico.h"
#include "portfolios/forms/Portxnome.h"
#include "portfolios/forms/portXnomePeriodi.h"
#include "portfolios/forms/Scepop.h"
#include "portfolios/forms/PortafoCancella.h"
#include "portfolios/forms/SelQualifica.h"
#include "portfolios/forms/TabPortafogliQualificheParentele.h"
#include "portfolios/forms/TabStatoPort.h"
#include "portfolios/forms/TabTipologia.h"

namespace portfolios {

// The names are plain strings that the compiler does not check against the classes, and a few
// differ in case: "scepop", "inqusce" and "copiaPortafogli" start in lower case while their
// classes start in upper case. Copy a name from here, not from the class.
void registerForms() {
  forms::registerForm("Portafo", [] { return new Portafo; });
  forms::registerForm("Listban", [] { return new Listban; });
  forms::registerForm("scepop", [] { return new Scepop; });
  forms::registerForm("SelQualifica", [] { return new SelQualifica; });
  forms::registerForm("ListbanNDG", [] { return new ListbanNDG; });
  forms::registerForm("copiaPortafogli", [] { return new CopiaPortafogli; });
  forms::registerForm("portafoCancella", [] { return new PortafoCancella; });
  forms::registerForm("TabTipologia", [] { return new TabTipologia; });
  forms::registerForm("TabStatoPort", [] { return new TabStatoPort; });
  forms::registerForm("TabPortafogliQualificheParentele", [] { return new TabPortafogliQualificheParentele; });
  forms::registerForm("Portxnome", [] { return new Portxnome; });
  forms::registerForm("PortxIncarico", [] { return new PortxIncarico; });
  forms::registerForm("portXnomePeriodi", [] { return new portXnomePeriodi; });
  forms::registerForm("inqusce", [] { return new Inqusce; });
  forms::registerForm("Anaporta", [] { return new Anaporta; });
}

}  // namespace portfolios
