// The recognition of a main database, proven on copies spoiled or respelled at random: a copy
// whose schema is still the program's (its tables made again with their columns in another
// order or written another way, what the chains add or take away missing, rows added) is
// taken, and a copy given anything of its own (a column, a constraint, an index, a trigger, a
// view, a table, another kind of table, a header number) or lacking anything the program needs
// is refused, naming what it changed. Every case is made from a seed, shown when it fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <random>

#include "backup/Riconoscimento.h"
#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "tests/schema/OldDatabase.h"

namespace {

using schema::DbFile;

// The definitions a copy of either release is made of, by name.
const schema::Table* definizione(const QString& nome) {
  if (const schema::Table* t = schema::findTable(DbFile::Main, nome)) return t;
  for (const schema::Table& t : schema::tabelleRilascioPrecedente())
    if (t.name.compare(nome, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}
const schema::Table* precedente(const QString& nome) {
  for (const schema::Table& t : schema::tabelleRilascioPrecedente())
    if (t.name.compare(nome, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// One copy being made: its connection, its random source, what was done to it.
struct Caso {
  db::Connection cn;
  std::mt19937& caso;
  bool guasto = false;       // something of its own or something missing
  QStringList nomi = {};     // what the refusal may name
  QStringList fatto = {};    // the operations, for the failure's message
  QStringList toccate = {};  // tables an operation changed: no respelling of them after

  int numero(int n) { return std::uniform_int_distribution<int>(0, n - 1)(caso); }
  // One of a list that is never empty (every copy keeps some tables of the program).
  template <class T>
  const T& uno(const QList<T>& l) {
    EXPECT_FALSE(l.isEmpty());
    return l[numero(static_cast<int>(l.size()))];
  }
  QStringList tabelle(const std::function<bool(const QString&)>& adatta = {}) {
    QStringList out;
    for (const QString& t : cn.tables())
      if (!t.startsWith("sqlite_") && definizione(t) && (!adatta || adatta(t))) out << t;
    return out;
  }
  QStringList indici(const QString& dove = {}) {
    QStringList out;
    for (const db::Row& r : cn.query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL" +
                                     QString(dove.isEmpty() ? "" : " AND ") + dove))
      out << r.text("name");
    return out;
  }
  bool sulDisco(const QString& nome) {
    return cn.first("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {nome}).has_value();
  }
  // The table made again from `createSql`, its rows and indexes kept; false when SQLite refuses.
  bool rifai(const QString& tabella, const QString& createSql) {
    try {
      schema::rebuildTable(cn, tabella, createSql);
      return true;
    } catch (const db::Error&) {
      return false;
    }
  }
  // The statements all, or none when SQLite refuses one.
  bool esegui(const QStringList& sql) {
    try {
      db::Transaction tx(cn);
      for (const QString& s : sql) cn.exec(s);
      tx.commit();
      return true;
    } catch (const db::Error&) {
      return false;
    }
  }
  bool esegui(const QString& sql) { return esegui(QStringList{sql}); }
  // The statements that drop the indexes of the program (made by CREATE INDEX) over a column.
  QStringList togliIndiciSu(const QString& t, const QString& col, QStringList* nomi = nullptr) {
    QStringList out;
    for (const db::Row& r :
         cn.query("SELECT DISTINCT il.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
                  "WHERE ii.name = ? COLLATE NOCASE AND il.origin = 'c'",
                  {t, col})) {
      out << "DROP INDEX " + db::quoteId(r.text("name"));
      if (nomi) *nomi << r.text("name");
    }
    return out;
  }
  void guasta(const QString& cosa, const QStringList& nomiGuasto) {
    guasto = true;
    nomi << nomiGuasto;
    fatto << cosa;
  }
};

QString senzaUltimaParentesi(const schema::Table& t) {
  QString sql = schema::createTableSql(t);
  sql.chop(1);
  return sql;
}

// ---- what keeps the schema the program's ---------------------------------------------------

using Operazione = std::function<void(Caso&)>;

// A table no operation has changed, and its definition with the columns it has now; empty
// name when there is none.
std::pair<QString, schema::Table> intatta(Caso& c) {
  const QStringList t = c.tabelle([&](const QString& n) { return !c.toccate.contains(n, Qt::CaseInsensitive); });
  if (t.isEmpty()) return {};
  const QString nome = c.uno(t);
  schema::Table d = *definizione(nome);
  d.columns.erase(std::remove_if(d.columns.begin(), d.columns.end(),
                                 [&](const schema::Column& col) { return !c.cn.columnExists(nome, col.name); }),
                  d.columns.end());
  return {nome, d};
}

// A table made again with its columns in another order.
void riordina(Caso& c) {
  auto [nome, d] = intatta(c);
  if (nome.isEmpty()) return;
  std::shuffle(d.columns.begin(), d.columns.end(), c.caso);
  if (c.rifai(nome, schema::createTableSql(d))) c.fatto << "riordina " + nome;
}

// A table or an index written another way: keywords in lower case, names in brackets,
// blanks and a comment of its own.
QString riscritta(Caso& c, QString sql) {
  for (const char* k : {"CREATE TABLE", "CREATE INDEX", "CREATE UNIQUE INDEX", "INTEGER", "TEXT", "REAL", "COLLATE",
                        "NOCASE", "NOT NULL", "DEFAULT", "PRIMARY KEY", "AUTOINCREMENT", "CHECK", " ON ", "DESC"})
    if (c.numero(2)) sql.replace(k, QString(k).toLower());
  if (c.numero(2)) sql.replace(QRegularExpression("\"([A-Za-z_][A-Za-z0-9_]*)\""), "[\\1]");
  if (c.numero(2)) sql.replace(", ", " ,\n\t");
  if (c.numero(2)) sql.replace(" (", " /* come il programma */ (");
  return sql;
}
void riscrivi(Caso& c) {
  const auto [nome, d] = intatta(c);
  if (!nome.isEmpty() && c.rifai(nome, riscritta(c, schema::createTableSql(d)))) c.fatto << "riscrivi " + nome;
}
void riscriviIndice(Caso& c) {
  const QStringList i = c.indici();
  if (i.isEmpty()) return;
  const QString nome = c.uno(i);
  const QString sql = c.cn.scalar("SELECT sql FROM sqlite_master WHERE name = ?", {nome}).toString();
  if (c.esegui({"DROP INDEX " + db::quoteId(nome), riscritta(c, sql)})) c.fatto << "riscrivi " + nome;
}

// What the chains add, missing; what they add, there (on an older copy).
void togliAggiunta(Caso& c) {
  QStringList colonne;
  for (const QString& t : c.tabelle())
    for (const QString& col : schema::colonneAggiunte(t))
      if (c.cn.columnExists(t, col)) colonne << t + "." + col;
  if (colonne.isEmpty()) return;
  const QString scelta = c.uno(colonne);
  const QString t = scelta.section('.', 0, 0), col = scelta.section('.', 1);
  if (c.esegui(c.togliIndiciSu(t, col) << "ALTER TABLE " + db::quoteId(t) + " DROP COLUMN " + db::quoteId(col)))
    c.fatto << "togli " + scelta;
}
void aggiungiAggiunta(Caso& c) {
  for (const QString& t : c.tabelle())
    for (const QString& col : schema::colonneAggiunte(t))
      if (!c.cn.columnExists(t, col) && schema::findTable(DbFile::Main, t)) {
        schema::addColumn(c.cn, t, *schema::findColumn(*schema::findTable(DbFile::Main, t), col));
        c.fatto << "aggiungi " + t + "." + col;
        return;
      }
}
// An index the chains make once over the rows: a database of the older release may lack it, one
// of this version may not (its key repeats in none of these copies).
void togliIndiceDiPasso(Caso& c) {
  QStringList presenti;
  for (const schema::IndiceDiPasso& p : schema::indiciDiPasso())
    if (const schema::Table* t = schema::findTable(DbFile::Main, p.tabella))
      for (const schema::Index& i : t->indexes)
        if (i.name == p.indice && c.sulDisco(schema::indexName(*t, i))) presenti << schema::indexName(*t, i);
  if (presenti.isEmpty()) return;
  const QString n = c.uno(presenti);
  if (!c.esegui("DROP INDEX " + db::quoteId(n))) return;
  if (c.cn.scalar("SELECT versione FROM Versione WHERE cod = 1").toString() == schema::kVersionePrecedente)
    c.fatto << "togli " + n;
  else
    c.guasta("senza l'indice " + n, {n});
}
void togliTabellaNuova(Caso& c) {
  const QStringList t =
      c.tabelle([](const QString& n) { return schema::tabelleNuove().contains(n, Qt::CaseInsensitive); });
  if (t.isEmpty()) return;
  const QString n = c.uno(t);
  if (c.esegui("DROP TABLE " + db::quoteId(n))) c.fatto << "togli " + n;
}
void tabellaPrecedente(Caso& c) {
  for (const schema::Table& t : schema::tabelleRilascioPrecedente())
    if (!schema::findTable(DbFile::Main, t.name) && !c.cn.tableExists(t.name)) {
      schema::createTable(c.cn, t);
      c.fatto << "crea " + t.name;
      return;
    }
}
void righe(Caso& c) {
  try {
    for (int i = 0; i < 1 + c.numero(40); ++i)
      c.cn.exec("INSERT INTO Movimenti (codport, datope, descri) VALUES (?, '2024-05-17', ?)",
                {i, QString(c.numero(2000), 'n')});
  } catch (const db::Error&) {
    return;  // a copy made without the table, or with a rule of its own
  }
  if (c.numero(2)) c.cn.exec("VACUUM");
  c.fatto << "righe";
}

// ---- what does not ---------------------------------------------------------------------------

void colonnaInPiu(Caso& c) {
  const QString t = c.uno(c.tabelle());
  const QString col = QString("extra%1").arg(c.numero(1000));
  const bool generata = c.numero(2);
  if (c.esegui("ALTER TABLE " + db::quoteId(t) + " ADD COLUMN " + col +
               (generata ? " INTEGER GENERATED ALWAYS AS (1) VIRTUAL" : " INTEGER")))
    c.guasta("colonna " + t + "." + col, {col});
}
void vincoloInPiu(Caso& c) {
  const QString t = c.uno(c.tabelle([](const QString& n) { return schema::findTable(DbFile::Main, n) != nullptr; }));
  const schema::Table& d = *schema::findTable(DbFile::Main, t);
  const QString col = db::quoteId(d.columns[c.numero(static_cast<int>(d.columns.size()))].name);
  const QStringList vincoli = {
      ", UNIQUE (" + col + ") ON CONFLICT REPLACE", ", UNIQUE (" + col + ") ON CONFLICT IGNORE", ", CHECK (1)",
      ", CHECK (" + col + " IS " + col + ")", ", FOREIGN KEY (" + col + ") REFERENCES nomi (cnom)"};
  const QString v = c.uno(vincoli);
  if (c.rifai(t, senzaUltimaParentesi(d) + v + ")")) {
    c.guasta("vincolo " + t + v, {t});
    c.toccate << t;
  }
}
// A column of the program's written with something more or something else: a rule SQLite
// reports (unique, collation, NOT NULL, default, type) or one it reports nowhere (a CHECK, a
// conflict rule on a NOT NULL it has already).
void colonnaCambiata(Caso& c) {
  const QString t = c.uno(c.tabelle([](const QString& n) { return schema::findTable(DbFile::Main, n) != nullptr; }));
  const schema::Table& d = *schema::findTable(DbFile::Main, t);
  const schema::Column& col = d.columns[c.numero(static_cast<int>(d.columns.size()))];
  const QString colonna = schema::columnSql(col);
  QString cambiata = colonna;
  switch (c.numero(8)) {
    case 0:
      if (!col.defaultSql.isEmpty()) cambiata.replace(" DEFAULT " + col.defaultSql, " DEFAULT 99");
      break;
    case 1:
      if (col.type != schema::Type::Counter)
        cambiata.replace(QRegularExpression(" (TEXT|INTEGER|REAL|BLOB)"), " NUMERIC");
      break;
    case 2:
      cambiata += " UNIQUE ON CONFLICT REPLACE";
      break;
    case 3:
      cambiata += " COLLATE RTRIM";
      break;
    case 4:
      cambiata += " NOT NULL ON CONFLICT IGNORE";
      break;
    case 5:
      if (col.required) cambiata.replace(" NOT NULL", " NOT NULL ON CONFLICT REPLACE");
      break;
    default:
      cambiata += " CHECK (" + db::quoteId(col.name) + " IS NOT 42)";
      break;
  }
  if (cambiata == colonna) return;
  if (c.rifai(t, QString(schema::createTableSql(d)).replace(colonna, cambiata))) {
    c.guasta("cambia " + t + "." + col.name + ": " + cambiata, {t});
    c.toccate << t;
  }
}
void altroTipoDiTabella(Caso& c) {
  const QString t = c.uno(c.tabelle([](const QString& n) { return schema::findTable(DbFile::Main, n) != nullptr; }));
  const QString tipo = c.numero(2) ? ") WITHOUT ROWID" : ") STRICT";
  if (c.rifai(t, senzaUltimaParentesi(*schema::findTable(DbFile::Main, t)) + tipo)) {
    c.guasta("tabella " + t + tipo, {t});
    c.toccate << t;
  }
}
void indiceInPiu(Caso& c) {
  const QString t = c.uno(c.tabelle());
  const QString n = QString("extra_indice%1").arg(c.numero(1000));
  const QStringList colonne = c.cn.columns(t);
  if (c.esegui("CREATE INDEX " + n + " ON " + db::quoteId(t) + " (" + db::quoteId(c.uno(colonne)) + ")"))
    c.guasta("indice " + n, {n});
}
void indiceCambiato(Caso& c) {
  const QStringList i = c.indici();
  if (i.isEmpty()) return;
  const QString n = c.uno(i);
  const auto r = c.cn.first("SELECT tbl_name, sql FROM sqlite_master WHERE name = ?", {n});
  const QString sql = r->text("sql");
  QString nuovo;
  switch (c.numero(4)) {
    case 0:
      nuovo = sql.contains("UNIQUE") ? QString(sql).replace("UNIQUE ", "")
                                     : QString(sql).replace("CREATE ", "CREATE UNIQUE ");
      break;
    case 1:
      nuovo = sql.contains(" WHERE ") ? sql.section(" WHERE ", 0, 0) + " WHERE 0" : sql + " WHERE 0";
      break;
    case 2:
      nuovo = QString(sql).replace(QRegularExpression("\\(\"([^\"]+)\""), "(\"\\1\" COLLATE BINARY");
      break;
    default:
      nuovo = QString(sql).replace(QRegularExpression("\\(\"([^\"]+)\"( DESC)?"), "(\"\\1\" DESC, rowid");
      break;
  }
  if (nuovo != sql && c.esegui({"DROP INDEX " + db::quoteId(n), nuovo})) c.guasta("indice " + n + ": " + nuovo, {n});
}
void indiceMancante(Caso& c) {
  QStringList obbligatori;
  for (const QString& n : c.indici()) {
    const QString t = c.cn.scalar("SELECT tbl_name FROM sqlite_master WHERE name = ?", {n}).toString();
    const schema::Table* p = precedente(t);
    const schema::Table* a = schema::findTable(DbFile::Main, t);
    const auto ha = [&](const schema::Table* d) {
      return d && std::any_of(d->indexes.begin(), d->indexes.end(), [&](const schema::Index& i) {
               return schema::indexName(*d, i).compare(n, Qt::CaseInsensitive) == 0;
             });
    };
    if ((!p || ha(p)) && (!a || ha(a))) obbligatori << n;
  }
  if (obbligatori.isEmpty()) return;
  const QString n = c.uno(obbligatori);
  if (c.esegui("DROP INDEX " + db::quoteId(n))) c.guasta("senza l'indice " + n, {n});
}
void colonnaMancante(Caso& c) {
  const QString t = c.uno(c.tabelle());
  const QStringList aggiunte = schema::colonneAggiunte(t);
  QStringList colonne;
  for (const QString& col : c.cn.columns(t)) {
    const bool soloAttuale = !precedente(t) || !schema::findColumn(*precedente(t), col);
    const bool soloPrecedente =
        !schema::findTable(DbFile::Main, t) || !schema::findColumn(*schema::findTable(DbFile::Main, t), col);
    if (!aggiunte.contains(col, Qt::CaseInsensitive) && !(soloAttuale && precedente(t)) &&
        !(soloPrecedente && schema::findTable(DbFile::Main, t)))
      colonne << col;
  }
  if (colonne.size() < 2) return;
  const QString col = c.uno(colonne);
  QStringList nomi{t};
  if (c.esegui(c.togliIndiciSu(t, col, &nomi) << "ALTER TABLE " + db::quoteId(t) + " DROP COLUMN " + db::quoteId(col)))
    c.guasta("senza " + t + "." + col, nomi);
}
void tabellaMancante(Caso& c) {
  const QStringList t = c.tabelle([](const QString& n) { return precedente(n) && schema::findTable(DbFile::Main, n); });
  if (t.isEmpty()) return;
  const QString n = c.uno(t);
  if (c.esegui("DROP TABLE " + db::quoteId(n))) c.guasta("senza la tabella " + n, {n});
}
void oggettoInPiu(Caso& c) {
  const QString n = QString("estraneo%1").arg(c.numero(1000));
  const QString t = db::quoteId(c.uno(c.tabelle()));
  const QStringList sql = {"CREATE TRIGGER " + n + " AFTER INSERT ON " + t + " BEGIN SELECT 1; END",
                           "CREATE VIEW " + n + " AS SELECT * FROM " + t, "CREATE TABLE " + n + " (x)",
                           "CREATE VIRTUAL TABLE " + n + " USING fts5(x)"};
  const QString s = c.uno(sql);
  if (c.esegui(s)) c.guasta(s, {n});
}
void intestazione(Caso& c) {
  switch (c.numero(4)) {
    case 0:
      c.cn.exec(QString("PRAGMA user_version = %1").arg(c.numero(2) ? -7 : 1 + c.numero(100)));
      c.guasta("user_version", {"user_version"});
      break;
    case 1:
      c.cn.exec(QString("PRAGMA application_id = %1").arg(1 + c.numero(100)));
      c.guasta("application_id", {"application_id"});
      break;
    case 2:
      if (c.esegui("ANALYZE")) c.guasta("ANALYZE", {"sqlite_stat1"});
      break;
    default: {
      const QVariantList versioni = {"01.7", "1.6", "01.6 ", "01,6", "", QVariant(), "16"};
      const QVariant v = versioni[c.numero(static_cast<int>(versioni.size()))];
      c.cn.exec("UPDATE Versione SET versione = ? WHERE cod = 1", {v});
      c.guasta("versione " + v.toString(), {"versione"});
    }
  }
}

const QList<Operazione>& buone() {
  static const QList<Operazione> o = {riordina,          riscrivi,          riscriviIndice,
                                      togliAggiunta,     aggiungiAggiunta,  togliIndiceDiPasso,
                                      togliTabellaNuova, tabellaPrecedente, righe};
  return o;
}
// The changes to a definition come up more often: they are the most kinds.
const QList<Operazione>& cattive() {
  static const QList<Operazione> o = {colonnaInPiu,    vincoloInPiu,    vincoloInPiu,       colonnaCambiata,
                                      colonnaCambiata, colonnaCambiata, altroTipoDiTabella, indiceInPiu,
                                      indiceCambiato,  indiceMancante,  colonnaMancante,    tabellaMancante,
                                      oggettoInPiu,    intestazione};
  return o;
}

TEST(Riconoscimento, EveryCopyIsTakenWhenItsSchemaIsTheProgramsAndRefusedNamingWhatChangedOtherwise) {
  QTemporaryDir dir;
  const QString attuale = dir.filePath("attuale.mdb"), rilascio15 = dir.filePath("rilascio15.mdb");
  schema::createDatabase(DbFile::Main, attuale);
  schematest::creaDatabase15(rilascio15);
  const QString file = dir.filePath("caso.mdb");
  int prese = 0, rifiutate = 0;
  for (unsigned seme = 1; seme <= 100; ++seme) {
    std::mt19937 casuale(seme);
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(casuale() % 4 == 0 ? rilascio15 : attuale, file));
    Caso c{db::open("caso", file), casuale};
    const int quante = c.numero(4);
    for (int k = 0; k < quante; ++k) {
      // One in three operations spoils the copy.
      if (c.numero(3) == 0)
        c.uno(cattive())(c);
      else
        c.uno(buone())(c);
    }
    db::close("caso");
    QString motivo;
    {
      db::Connection cn = db::open("verifica", file, {.readOnly = true});
      motivo = backup::motivoNonPrincipale(cn);
    }
    db::close("verifica");
    const QString storia = QString("seme %1: %2").arg(seme).arg(c.fatto.join("; "));
    if (!c.guasto) {
      EXPECT_EQ(motivo.toStdString(), "") << storia.toStdString();
      ++prese;
    } else {
      EXPECT_TRUE(std::any_of(c.nomi.begin(), c.nomi.end(),
                              [&](const QString& n) { return motivo.contains(n, Qt::CaseInsensitive); }))
          << storia.toStdString() << " -> \"" << motivo.toStdString() << "\"";
      ++rifiutate;
    }
  }
  // Both kinds are met often.
  EXPECT_GT(prese, 25);
  EXPECT_GT(rifiutate, 25);
}

}  // namespace
