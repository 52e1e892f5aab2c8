#include "app/Registration.h"

#include "shell/Hooks.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
}

}  // namespace app
