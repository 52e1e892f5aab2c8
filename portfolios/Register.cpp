#include "portfolios/Register.h"

#include "platform/forms/Forms.h"
#include "portfolios/forms/Listban.h"
#include "portfolios/forms/Portafo.h"
#include "portfolios/forms/Scepop.h"
#include "portfolios/forms/SelQualifica.h"

namespace portfolios {

void registerForms() {
  forms::registerForm("Portafo", [] { return new Portafo; });
  forms::registerForm("Listban", [] { return new Listban; });
  forms::registerForm("scepop", [] { return new Scepop; });
  forms::registerForm("SelQualifica", [] { return new SelQualifica; });
}

}  // namespace portfolios
