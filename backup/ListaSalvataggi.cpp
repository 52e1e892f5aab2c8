/*
 * Writes and reads the shared list of saves, and prepares its rows as display texts. Writing finds
 * the workstation's row by nuterm and updates it, or inserts one, inside a transaction; reading
 * walks the rows in descending order until the grid is full. The local copies are listed apart,
 * from the files themselves.
 */
#include "backup/ListaSalvataggi.h"

#include <QFileInfo>

#include "platform/text/Text.h"
#include "schema/Schema.h"

namespace backup {

void crea_dblista() { schema::createDatabase(schema::DbFile::SaveList, listaSalvataggi()); }

namespace {
// An empty text is stored as such, never as Null.
QString testo(const QString& s) { return s.isNull() ? QString("") : s; }
}  // namespace

void scriviRigaSalvataggio(const QString& lista, const RigaSalvataggio& r) {
  Connessione c("lista", lista, false);
  const db::Connection& cn = c.cn();
  QVariantMap valori{{"descr", testo(r.descr)},
                     {"giorno", r.quando.date()},
                     {"Ora", r.quando.time().toString("HH:mm:ss")},
                     {"verprog", testo(r.verprog)},
                     {"dtprog", testo(r.dtprog)},
                     {"Tiposal", testo(r.tiposal)}};
  db::Transaction tx(cn);
  const auto esistente = cn.first("SELECT rowid AS riga FROM Termsalv WHERE nuterm = ? ORDER BY rowid LIMIT 1", {r.nuterm});
  if (esistente) {
    // Addressed by rowid, so further rows with the same nuterm stay untouched.
    cn.update("Termsalv", valori, "rowid = ?", {esistente->integer("riga")});
  } else {
    valori.insert("nuterm", r.nuterm);
    cn.insert("Termsalv", valori);
  }
  tx.commit();
}

namespace {
QString oppureSpazio(const QString& s) { return s.isEmpty() ? QString(" ") : s; }
}  // namespace

ElencoSalvataggi elencoSalvataggi(const QString& lista) {
  ElencoSalvataggi out;
  // Tested before connecting, so a list not yet created gives an empty result and not an open
  // error.
  if (!QFileInfo(lista).isFile()) return out;
  Connessione c("elenco", lista, true);
  if (!c.cn().tableExists("Termsalv")) return out;
  out.trovato = true;
  c.cn().forEach("SELECT * FROM Termsalv ORDER BY giorno DESC, Ora DESC", {}, [&](const db::Row& r) {
    // Only the first eight characters are parsed: "17:05:09" shows as "17.05", and a text that is
    // no time shows as a blank.
    const QTime ora = QTime::fromString(r.text("Ora").left(8), "HH:mm:ss");
    out.righe.push_back({QString::number(out.righe.size() + 1), r.text("descr"),
                         oppureSpazio(text::displayFromIso(r.text("giorno"))),
                         oppureSpazio(ora.isValid() ? ora.toString("HH.mm") : QString()), oppureSpazio(r.text("verprog")),
                         oppureSpazio(r.text("dtprog")), oppureSpazio(r.text("Tiposal"))});
    // Evaluated after the row is added, so exactly 299 rows also set pieno, without looking for a
    // 300th.
    out.pieno = int(out.righe.size()) >= kMassimoTerminali;
    return !out.pieno;
  });
  return out;
}

std::vector<QStringList> elencoCopie() {
  std::vector<QStringList> out = righeCopie();
  // Column 1 holds day-first text, so "02/01/2025" sorts before "17/05/2024".
  ordinaRighe(out, 1, true);
  return out;
}

}  // namespace backup
