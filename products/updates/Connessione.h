#pragma once
// A connection of its own on a database file for one piece of work (a compaction, the record
// of a pack's day), closed at the end of the scope; the shared connections stay as they are.
//   Connessione c(shell::programFile("Prodotti.mdb"), true);
//   c.cn().scalar("SELECT count(*) FROM ValoriProdotti");
#include <QString>
#include <QUuid>

#include "platform/db/Db.h"

namespace products::updates {

class Connessione {
 public:
  // Throws db::Error when the file cannot be opened.
  explicit Connessione(const QString& percorso, bool soloLettura = false)
      : nome_("prodotti-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    cn_ = db::open(nome_, percorso, {.readOnly = soloLettura});
  }
  ~Connessione() { db::close(nome_); }
  Connessione(const Connessione&) = delete;
  Connessione& operator=(const Connessione&) = delete;
  const db::Connection& cn() const { return cn_; }

 private:
  QString nome_;
  db::Connection cn_;
};

}  // namespace products::updates
