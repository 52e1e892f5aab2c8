/*
 * Fills the choice lists by running one fixed query per table through the shared reader leggi. It
 * takes the columns by position, text first and key second, so a new query must select them in
 * that order. vociScheda runs its four queries in a row, and an exception from one of them leaves
 * the caller without any list.
 */
#include "mandates/Voci.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace mandates {
namespace {

// The rows of `sql`, whose first column is the text and second the key.
std::vector<Voce> leggi(const QString& sql) {
  std::vector<Voce> out;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query(sql))
    out.push_back({text::trim(r.value(0).toString()), r.value(1).toLongLong()});
  return out;
}

}  // namespace

std::vector<Voce> vociOggetti() { return leggi("SELECT descr, key FROM IncarichiOggetto ORDER BY Seque, key"); }

VociScheda vociScheda() {
  VociScheda v;
  v.oggetti = vociOggetti();
  v.tipi = leggi("SELECT descr, key FROM IncarichiTipo ORDER BY Seque, key");
  v.stati = leggi("SELECT descr, key FROM IncarichiStato ORDER BY Seque, key");
  v.consulenti = leggi("SELECT nome, cod FROM Consulenti ORDER BY seque, cod");
  return v;
}

std::vector<Voce> vociQualifiche() {
  return leggi("SELECT descr, key FROM IncarichiQualifiche ORDER BY Seque, descr, key");
}

std::vector<Voce> vociFunzioni() { return leggi("SELECT descr, key FROM IncarichiFunzioni ORDER BY Seque, descr, key"); }

}  // namespace mandates
