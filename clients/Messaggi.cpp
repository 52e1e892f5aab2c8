/*
 * Words a database failure for the user: a refused value speaks through its own description, and
 * other failures carry their number.
 */
#include "clients/Messaggi.h"

namespace clients {

bool erroreOccupato(const db::Error& e) { return e.number() >= 3186 && e.number() <= 3189; }

QString messaggioErroreSalvataggio(const db::Error& e, bool baseInUnaParola) {
  if (e.isRefusedValue()) return e.description();
  if (erroreOccupato(e))
    return QString(baseInUnaParola ? "Database" : "Data base") +
           " occupato da altro utente: operazione non eseguibile. errore n. " + QString::number(e.number());
  return "Errore nr. " + QString::number(e.number()) + " " + e.description();
}

// Busy numbers get no wording of their own here: 3187 gives "errore n. 3187 " and the description.
QString messaggioErroreInserimento(const db::Error& e) {
  if (e.isRefusedValue()) return e.description();
  return "errore n. " + QString::number(e.number()) + " " + e.description();
}

}  // namespace clients
