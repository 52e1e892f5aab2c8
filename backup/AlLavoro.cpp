#include "backup/AlLavoro.h"

namespace backup {

QString messaggioAltriAlLavoro(const QStringList& terminali) {
  const QString nomi = terminali.join(", ");
  return "Altri terminali stanno lavorando sul Database (" + nomi + "): chiudere BRIXO su " + nomi +
         " con il pulsante \"Chiudi\" del menu principale e riprovare.";
}

QString domandaAltriUtenti(const shell::AltriAlLavoro& altri) {
  const bool nominati = !altri.terminali.isEmpty() && altri.presenze.isEmpty();
  return "Altri utenti lavorano col Dbase" + (nominati ? " (" + altri.terminali.join(", ") + ")" : QString()) + ". \r" +
         (altri.presenze.isEmpty() ? QString() : altri.presenze + "\r") +
         "Hai autorizzato un salvataggio con i files in elaborazione\rProseguo ?";
}

}  // namespace backup
