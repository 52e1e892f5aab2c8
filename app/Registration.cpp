#include "app/Registration.h"

#include "agenda/Register.h"
#include "allocation/Register.h"
#include "allocation/RegisterProfili.h"
#include "backup/Register.h"
#include "clients/Register.h"
#include "documents/Register.h"
#include "engine/Register.h"
#include "imports/Register.h"
#include "mandates/Register.h"
#include "movements/Register.h"
#include "portfolios/Register.h"
#include "products/Register.h"
#include "returns/Register.h"
#include "revaluation/Register.h"
#include "screening/Register.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
  engine::registerServices();
  clients::registerForms();
  movements::registerForms();
  products::registerForms();
  mandates::registerServices();
  portfolios::registerForms();
  returns::registerForms();
  allocation::registerForms();
  allocation::registerProfili();
  imports::registerForms();
  revaluation::registerForms();
  backup::registerForms();
  screening::registerForms();
  // The document archive.
  documents::registerForms();
  agenda::registerForms();
}

}  // namespace app
