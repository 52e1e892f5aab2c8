#include "shell/ErroriDb.h"

namespace shell {

bool erroreOccupato(const db::Error& e) {
  return e.number() >= db::err::kLockedUpdate && e.number() <= db::err::kTableLocked;
}

QString messaggioErroreModifica(const db::Error& e) {
  if (e.isRefusedValue()) return e.description();
  if (erroreOccupato(e))
    return "Data base occupato da altro utente: operazione non eseguibile. errore n. " + QString::number(e.number());
  return "Errore nr. " + QString::number(e.number()) + " " + e.description();
}

}  // namespace shell
