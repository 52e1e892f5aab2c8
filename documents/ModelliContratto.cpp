/*
 * Lists, inserts, edits and deletes the contract document types and their models. Both list
 * loaders go through carica, which writes as it reads, so showing a list also rewrites its Seque
 * values. The insert functions look up the key and write the row on one connection inside one
 * transaction, and give the row a provisional Seque that the next load replaces.
 * valutaCancellazione judges a deletion only from the values its caller passes, while
 * cancellaModello looks into Documenti itself.
 */
#include "documents/ModelliContratto.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace documents {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// Reads the rows in Seque order and stores 10, 20, 30 ... back, in one transaction.
std::vector<QStringList> carica(const QString& sql, const QVariantList& p, const QString& tabella,
                                const std::function<QStringList(const db::Row&, int, qint64)>& celle) {
  // The cells are built with the new seque, so the caller shows what was just stored, not what the
  // query read.
  std::vector<QStringList> righe;
  db::Connection cn = principale();
  db::Transaction tx(cn);
  for (const db::Row& r : cn.query(sql, p)) {
    const int n = static_cast<int>(righe.size()) + 1;
    const qint64 seque = 10LL * n;
    // The row is addressed by rowid, so exactly the row just read is renumbered, whatever its key.
    cn.exec("UPDATE " + tabella + " SET Seque = ? WHERE rowid = ?", {seque, r.integer("rowid")});
    righe.push_back(celle(r, n, seque));
  }
  tx.commit();
  return righe;
}

// Tries the keys upwards, one query each: with 1, 2 and 4 in use it returns 3, so the key of a
// deleted row is given out again. The caller passes its own connection so that the search belongs
// to the transaction of the insert.
std::optional<qint64> chiaveLibera(const db::Connection& cn, const QString& tabella) {
  for (qint64 k = 1; k <= kChiaveMassima; ++k)
    if (!cn.first("SELECT key FROM " + tabella + " WHERE key = ?", {k})) return k;
  return std::nullopt;
}

qint64 nuovoModello(const db::Connection& cn, qint64 key, qint64 tipo, const QString& descrizione,
                    const QString& path) {
  cn.insert("ContrattoDoc", {{"key", key},
                             {"TipoDoc", tipo},
                             {"Descrizione", text::trim(descrizione)},
                             {"path", path.isNull() ? QString("") : path},
                             {"Seque", kSequeNuova},
                             {"univoco", 0}});
  return key;
}

}  // namespace

std::vector<QStringList> caricaTipiDocumento() {
  return carica("SELECT rowid, * FROM ContrattoTipoDoc ORDER BY Seque", {}, "ContrattoTipoDoc",
                [](const db::Row& r, int n, qint64 seque) {
                  return QStringList{QString::number(n), QString::number(r.integer("key")), QString::number(seque),
                                     r.text("Descrizione")};
                });
}

std::vector<QStringList> caricaModelliContratto(qint64 tipo) {
  if (tipo == 0) return {};
  return carica("SELECT rowid, * FROM ContrattoDoc WHERE TipoDoc = ? ORDER BY Seque", {tipo}, "ContrattoDoc",
                [](const db::Row& r, int n, qint64 seque) {
                  return QStringList{QString::number(n),
                                     QString::number(r.integer("TipoDoc")),
                                     QString::number(r.integer("key")),
                                     QString::number(seque),
                                     r.text("Descrizione"),
                                     QString::number(r.integer("univoco")),
                                     r.text("path")};
                });
}

std::optional<qint64> nuovaChiave(const QString& tabella) { return chiaveLibera(principale(), tabella); }

std::optional<NuovoTipo> inserisciTipoContratto(const QString& descrizione) {
  db::Connection cn = principale();
  db::Transaction tx(cn);
  const auto tipo = chiaveLibera(cn, "ContrattoTipoDoc");
  const auto modello = chiaveLibera(cn, "ContrattoDoc");
  // Both keys are found before the first insert: if either table is full, neither row is written.
  // With types 1 to 3 and models 1 to 5 stored, the result is {4, 6}.
  if (!tipo || !modello) return std::nullopt;
  cn.insert("ContrattoTipoDoc", {{"key", *tipo}, {"Descrizione", text::trim(descrizione)}, {"Seque", kSequeNuova}});
  nuovoModello(cn, *modello, *tipo, kModelloNonDefinito, QString());
  tx.commit();
  return NuovoTipo{*tipo, *modello};
}

std::optional<qint64> inserisciModello(qint64 tipo, const QString& descrizione, const QString& path) {
  db::Connection cn = principale();
  db::Transaction tx(cn);
  const auto key = chiaveLibera(cn, "ContrattoDoc");
  if (!key) return std::nullopt;
  nuovoModello(cn, *key, tipo, descrizione, path);
  tx.commit();
  return key;
}

bool modificaTipoContratto(qint64 key, const QString& descrizione) {
  return principale().update("ContrattoTipoDoc", {{"Descrizione", text::trim(descrizione)}}, "key = ?", {key}) > 0;
}

bool modificaModello(qint64 key, const QString& descrizione, const QString& path) {
  return principale().update("ContrattoDoc", {{"Descrizione", text::trim(descrizione)}, {"path", path}}, "key = ?",
                             {key}) > 0;
}

bool salvaSequenza(const QString& tabella, qint64 key, qint64 seque) {
  db::Connection cn = principale();
  db::Transaction tx(cn);
  // Only two fixed table names can reach the statement; a name other than ContrattoDoc means
  // ContrattoTipoDoc.
  const bool fatto = cn.update(tabella == "ContrattoDoc" ? "ContrattoDoc" : "ContrattoTipoDoc", {{"Seque", seque}},
                               "key = ?", {key}) > 0;
  tx.commit();
  return fatto;
}

// The order of the tests decides the answer: type 3 gives TipoNonContratto even when the click was
// on no model. A single model of type 2 gives UltimoContratto, a single model of type 1 gives Si.
Cancellabile valutaCancellazione(bool dorasquel, qint64 tipo, bool rigaConModello, int numDocumenti) {
  if (dorasquel) return Cancellabile::Nulla;
  if (tipo > 2) return Cancellabile::TipoNonContratto;
  if (!rigaConModello) return Cancellabile::Nulla;
  if (numDocumenti == 1 && tipo == 2) return Cancellabile::UltimoContratto;
  return Cancellabile::Si;
}

bool cancellaModello(qint64 key) {
  db::Connection cn = principale();
  if (cn.first("SELECT cnom FROM Documenti WHERE keyDocContratto = ? AND cnom LIKE 'I%'", {key})) return false;
  cn.exec("DELETE FROM ContrattoDoc WHERE key = ?", {key});
  // The number of deleted rows is not looked at, so a key without a row also gives true.
  return true;
}

}  // namespace documents
