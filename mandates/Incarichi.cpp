#include "mandates/Incarichi.h"

#include "mandates/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace mandates {

void leggiIncarico(qint64 key) {
  MandatesState& s = state();
  s.keyIncaricoCorrente = 0;
  s.codiceIncaricoCorrente.clear();
  s.titoloIncaricoCorrente.clear();
  const auto r = db::Connection(shell::cnDbBrixo).first("SELECT codice, Titolo FROM Incarichi WHERE key = ?", {key});
  if (!r) return;
  s.keyIncaricoCorrente = key;
  s.codiceIncaricoCorrente = text::trim(r->text("codice"));
  s.titoloIncaricoCorrente = r->text("Titolo");
}

std::vector<qint64> nomiIncarico(qint64 keyIncarico) {
  std::vector<qint64> out;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo)
                              .query("SELECT keyNome FROM IncarichiNomi WHERE keyIncarico = ? ORDER BY keyNome",
                                     {keyIncarico}))
    out.push_back(r.integer("keyNome"));
  return out;
}

bool esistonoIncarichiNominativo(qint64 keyNome) {
  return db::Connection(shell::cnDbBrixo)
      .first("SELECT 1 FROM IncarichiNomi WHERE keyNome = ? LIMIT 1", {keyNome})
      .has_value();
}

bool creaSchedaNominativo(qint64) {
  ui::msgBox(forms::unavailableMessage("Scheda"), ui::vbExclamation);
  return false;
}

int nominativiPortafoglio(qint64 codPort) {
  return static_cast<int>(
      db::Connection(shell::cnDbBrixo).scalar("SELECT COUNT(*) FROM portNom WHERE codPort = ?", {codPort}).toLongLong());
}

}  // namespace mandates
