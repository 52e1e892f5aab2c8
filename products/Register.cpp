#include "products/Register.h"

#include "platform/forms/Forms.h"
#include "products/card/forms/ListaMedieCat.h"
#include "products/card/forms/valoriProdotti.h"

namespace products {

void registerForms() {
  forms::registerForm("valoriProdotti", [] { return new valoriProdotti; });
  forms::registerForm("ListaMedieCat", [] { return new ListaMedieCat; });
}

}  // namespace products
