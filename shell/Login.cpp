#include "shell/Login.h"

#include "platform/db/Db.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace shell {

// Until the login window is in place, an installation with user accounts cannot be
// entered: the program ends rather than skip the login.
void login() {
  db::Connection cn(cnDbBrixo);
  if (cn.scalar("SELECT count(*) FROM chiavi").toInt() == 0) return;
  ui::msgBox("Accesso utenti non disponibile in questa versione: il programma termina.", ui::vbCritical);
  state().valoreRitorno = "0000";
  endProgram();
}

}  // namespace shell
