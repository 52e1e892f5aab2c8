#include "app/Registration.h"

#include "clients/Register.h"
#include "engine/Register.h"
#include "products/Register.h"
#include "mandates/Register.h"
#include "portfolios/Register.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
  engine::registerServices();
  clients::registerForms();
  products::registerForms();
  mandates::registerServices();
  portfolios::registerForms();
}

}  // namespace app
