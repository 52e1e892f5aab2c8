#include "clients/Professioni.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace clients {
namespace {
db::Connection cn() { return db::Connection(shell::cnDbBrixo); }
QString oBlank(const QString& s) { return s.isEmpty() ? QString(" ") : s; }
}  // namespace

ElencoProfessioni caricaProfessioni() {
  ElencoProfessioni out;
  db::Connection db = cn();
  db::Transaction tx(db);
  db.forEach("SELECT * FROM professioni ORDER BY dino DESC, seque", {}, [&](const db::Row& r) {
    if (static_cast<int>(out.righe.size()) == kMaxRigheProfessioni) {
      out.troncato = true;
      return false;
    }
    out.righe.push_back({static_cast<int>(r.integer("codpro")), text::trim(r.text("prof")),
                         r.isNull("profrid") ? QString(" ") : text::trim(r.text("profrid")),
                         r.isNull("dino") ? QString(" ") : text::trim(r.text("dino"))});
    return true;
  });
  for (size_t i = 0; i < out.righe.size(); ++i)
    db.exec("UPDATE professioni SET seque = ? WHERE codpro = ?", {int((i + 1) * 10), out.righe[i].codpro});
  tx.commit();
  return out;
}

int codiceLiberoProfessione() {
  int codice = 1;
  for (; codice <= 150; ++codice)
    if (!esisteProfessione(codice)) return codice;
  return 150;
}

int inserisciProfessione(const QString& prof, const QString& profrid, const QString& dino) {
  const int codice = codiceLiberoProfessione();
  db::Connection db = cn();
  db::Transaction tx(db);
  db.exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES (?, ?, ?, ?, ?)",
          {codice, prof, oBlank(profrid), dino, kSequenzaNuovaRiga});
  tx.commit();
  return codice;
}

bool esisteProfessione(int codpro) {
  return cn().first("SELECT codpro FROM professioni WHERE codpro = ?", {codpro}).has_value();
}

void modificaProfessione(int codpro, const QString& prof, const QString& profrid, const QString& dino) {
  db::Connection db = cn();
  db::Transaction tx(db);
  db.exec("UPDATE professioni SET prof = ?, profrid = ?, dino = ? WHERE codpro = ?",
          {prof, oBlank(profrid), dino, codpro});
  tx.commit();
}

bool professioneInUso(int codpro) {
  return cn().first("SELECT cnom FROM nomi WHERE prof = ? LIMIT 1", {codpro}).has_value();
}

void cancellaProfessione(int codpro) { cn().exec("DELETE FROM professioni WHERE codpro = ?", {codpro}); }

}  // namespace clients
