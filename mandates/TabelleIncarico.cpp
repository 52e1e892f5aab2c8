/*
 * Reads and edits one code table through an object that holds just the table's name and, for
 * qualifications and functions, the IncarichiNomi column that refers to it. Each method opens its
 * own connection to the main database. Table and column names cannot be bound as values, so they
 * enter the SQL text through quoteId. uso tells who holds a key; cancella does not consult it, so
 * that question belongs to the caller.
 */
#include "mandates/TabelleIncarico.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

namespace mandates {
namespace {
db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
constexpr int kChiaviMax = 150;
constexpr int kSequeNuovo = 22222;
}  // namespace

TabellaIncarico TabellaIncarico::oggetti() { return {"IncarichiOggetto", nullptr}; }
TabellaIncarico TabellaIncarico::qualifiche() { return {"IncarichiQualifiche", "codQualifica"}; }
TabellaIncarico TabellaIncarico::funzioni() { return {"IncarichiFunzioni", "keyFunzione"}; }

std::vector<QStringList> TabellaIncarico::elenco() const {
  const db::Connection cn = principale();
  const QString t = db::quoteId(tabella_);
  std::vector<QStringList> out;
  std::vector<qint64> chiavi;
  for (const db::Row& r : cn.query("SELECT key, descr FROM " + t + " ORDER BY Seque")) {
    out.push_back({QString::number(r.integer("key")), text::trim(r.text("descr"))});
    chiavi.push_back(r.integer("key"));
  }
  // The new Seque follows the order just read: the third row gets 30, and a row added with 22222
  // takes its regular place after the others.
  db::Transaction tx(cn);
  for (size_t i = 0; i < chiavi.size(); ++i)
    cn.exec("UPDATE " + t + " SET Seque = ? WHERE key = ?", {qint64(10 * (i + 1)), chiavi[i]});
  tx.commit();
  return out;
}

std::optional<int> TabellaIncarico::inserisci(const QString& descrizione) const {
  const QString descr = text::trim(descrizione);
  schema::checkValues(schema::DbFile::Main, tabella_, {{"descr", descr}});
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // The lowest key with no row: keys freed by deletions are given again.
  const auto r = cn.first("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < ?) "
                          "SELECT MIN(n) AS libera FROM k WHERE n NOT IN (SELECT key FROM " +
                              db::quoteId(tabella_) + " WHERE key IS NOT NULL)",
                          {kChiaviMax});
  // With all keys taken, MIN still returns one row, holding NULL, so the null test is what detects
  // a full table. The query leaves NULL keys out because NOT IN against a list with a NULL is
  // never true, and no key would look free.
  if (!r || r->value("libera").isNull()) return std::nullopt;
  const int key = static_cast<int>(r->integer("libera"));
  cn.insert(tabella_, {{"key", key}, {"descr", descr}, {"Seque", kSequeNuovo}});
  tx.commit();
  return key;
}

bool TabellaIncarico::esiste(int key) const {
  return principale().first("SELECT 1 FROM " + db::quoteId(tabella_) + " WHERE key = ?", {key}).has_value();
}

void TabellaIncarico::modifica(int key, const QString& descrizione) const {
  const QString descr = text::trim(descrizione);
  schema::checkValues(schema::DbFile::Main, tabella_, {{"descr", descr}});
  principale().update(tabella_, {{"descr", descr}}, "key = ?", {key});
}

TabellaIncarico::Uso TabellaIncarico::uso(int key) const {
  Uso u;
  if (colonnaUso_) {
    u.quanti = static_cast<int>(
        principale()
            .scalar("SELECT COUNT(*) FROM IncarichiNomi WHERE " + db::quoteId(colonnaUso_) + " = ?", {key})
            .toLongLong());
    return u;
  }
  // The key is bound once and compared with the eight columns, so a mandate holding it twice
  // counts once. MIN(Titolo) is the first title in sort order.
  const auto r = principale().first(
      "SELECT COUNT(*) AS quanti, MIN(Titolo) AS titolo FROM Incarichi WHERE ? IN (codOggetto, codOggetto2, "
      "codOggetto3, codOggetto4, codOggetto5, codOggetto6, codOggetto7, codOggetto8)",
      {key});
  if (r) {
    u.quanti = static_cast<int>(r->integer("quanti"));
    u.titolo = r->text("titolo");
  }
  return u;
}

void TabellaIncarico::cancella(int key) const {
  principale().exec("DELETE FROM " + db::quoteId(tabella_) + " WHERE key = ?", {key});
}

}  // namespace mandates
