#include "mandates/Incarichi.h"

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace mandates {

MandatesState& state() {
  static MandatesState s;
  return s;
}

void resetState() { state() = MandatesState{}; }

bool esistonoIncarichiNominativo(qint64 keyNome) {
  return db::Connection(shell::cnDbBrixo)
      .first("SELECT 1 FROM IncarichiNomi WHERE keyNome = ? LIMIT 1", {keyNome})
      .has_value();
}

bool creaSchedaNominativo(qint64) {
  ui::msgBox(forms::unavailableMessage("Scheda"), ui::vbExclamation);
  return false;
}

void registerServices() { shell::addStateReset(resetState); }

}  // namespace mandates
