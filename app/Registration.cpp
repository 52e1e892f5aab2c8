#include "app/Registration.h"

#include "clients/Register.h"
#include "shell/Hooks.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
  clients::registerForms();
}

}  // namespace app
