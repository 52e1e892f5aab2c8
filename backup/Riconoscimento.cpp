#include "backup/Riconoscimento.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "shell/State.h"

namespace backup {
namespace {

using schema::DbFile;

// SQLite's own tables: the counters and what ANALYZE keeps.
bool tabellaDiSqlite(const QString& nome) {
  static const QStringList proprie = {"sqlite_sequence", "sqlite_stat1", "sqlite_stat2", "sqlite_stat3",
                                      "sqlite_stat4"};
  return proprie.contains(nome, Qt::CaseInsensitive);
}

QStringList mancanti(const QStringList& attese, const QStringList& presenti) {
  QStringList out;
  for (const QString& a : attese)
    if (!presenti.contains(a, Qt::CaseInsensitive)) out << a;
  return out;
}

// The columns of a main table that the file lacks, but for those the chains add.
QStringList colonneMancanti(const db::Connection& cn, const schema::Table& t) {
  QStringList attese;
  const QStringList aggiunte = schema::colonneAggiunte(t.name);
  for (const schema::Column& c : t.columns)
    if (!aggiunte.contains(c.name, Qt::CaseInsensitive)) attese << c.name;
  return mancanti(attese, cn.columns(t.name));
}

// The index of the definitions named `nome` in the file, on `tabella`.
const schema::Index* indiceDefinito(const schema::Table* t, const QString& nome) {
  if (!t) return nullptr;
  for (const schema::Index& i : t->indexes)
    if (schema::indexName(*t, i).compare(nome, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

// Whether the index `nome` of the file is `i`: its columns in order (an expression is none),
// unique or not, partial or not.
bool stessoIndice(const db::Connection& cn, const QString& tabella, const QString& nome, const schema::Index& i) {
  const auto forma =
      cn.first("SELECT \"unique\" AS unico, partial AS parziale FROM pragma_index_list(?) WHERE name = ?", {tabella, nome});
  if (!forma || (forma->integer("unico") != 0) != i.unique || (forma->integer("parziale") != 0) != !i.where.isEmpty())
    return false;
  const std::vector<db::Row> colonne = cn.query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {nome});
  if (colonne.size() != static_cast<size_t>(i.columns.size())) return false;
  for (size_t k = 0; k < colonne.size(); ++k)
    if (colonne[k].isNull("name") || colonne[k].text("name").compare(i.columns[k], Qt::CaseInsensitive) != 0)
      return false;
  return true;
}

// The first schema object of the file that is not the program's, as the message names it.
QString oggettoEstraneo(const db::Connection& cn) {
  const QString nonPrevisto = ", che il programma non prevede";
  for (const db::Row& r : cn.query("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid")) {
    const QString tipo = r.text("type"), nome = r.text("name"), tabella = r.text("tbl_name");
    if (tipo == "table") {
      if (tabellaDiSqlite(nome)) continue;
      if (!schema::findTable(DbFile::Main, nome) && !schema::tabellePrecedenti().contains(nome, Qt::CaseInsensitive))
        return "contiene la tabella " + nome + nonPrevisto;
      if (!r.text("sql").startsWith("CREATE TABLE ", Qt::CaseInsensitive))
        return "la tabella " + nome + " non è una tabella ordinaria";
    } else if (tipo == "index") {
      // The index SQLite makes for a key or a unique constraint of the table.
      if (r.isNull("sql") && nome.startsWith("sqlite_autoindex_" + tabella + "_", Qt::CaseInsensitive)) continue;
      const schema::Index* i = indiceDefinito(schema::findTable(DbFile::Main, tabella), nome);
      if (!i) return "contiene l'indice " + nome + nonPrevisto;
      // An earlier shape the start-up chain makes again is taken: a copy saved before it changed.
      const std::vector<schema::Index> precedenti = schema::formePrecedentiIndice(tabella, i->name);
      if (!stessoIndice(cn, tabella, nome, *i) &&
          std::none_of(precedenti.begin(), precedenti.end(),
                       [&](const schema::Index& p) { return stessoIndice(cn, tabella, nome, p); }))
        return "l'indice " + nome + " è diverso da quello del programma";
    } else if (tipo == "trigger") {
      return "contiene il trigger " + nome + nonPrevisto;
    } else if (tipo == "view") {
      return "contiene la vista " + nome + nonPrevisto;
    } else {
      return "contiene l'oggetto " + nome + nonPrevisto;
    }
  }
  return {};
}

QString versioneNonUtilizzabile(const db::Connection& cn) {
  const auto riga = cn.first("SELECT versione FROM Versione WHERE cod = 1");
  if (!riga || riga->text("versione").isEmpty()) return "manca la versione del database";
  const QString versione = riga->text("versione");
  if (versione == schema::kSchemaVersion || versione == schema::kVersionePrecedente) return {};
  return "la versione " + versione + " non è utilizzabile dalla versione " + shell::versioneProgramma +
         " del programma";
}

}  // namespace

QString motivoNonPrincipale(const db::Connection& cn) {
  if (const QStringList mancano = mancanti(kTabellePrincipali, cn.tables()); !mancano.isEmpty())
    return "mancano le tabelle " + mancano.join(", ");
  for (const QString& nome : kTabellePrincipali) {
    const schema::Table* t = schema::findTable(DbFile::Main, nome);
    if (const QStringList colonne = t ? colonneMancanti(cn, *t) : QStringList(); !colonne.isEmpty())
      return "alla tabella " + nome + " mancano le colonne " + colonne.join(", ");
  }
  if (QString v = versioneNonUtilizzabile(cn); !v.isEmpty()) return v;
  return oggettoEstraneo(cn);
}

}  // namespace backup
