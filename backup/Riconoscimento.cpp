/*
 * Compares the shape of an open SQLite database with reference shapes made from the schema code's
 * own SQL, and puts into Italian the first difference it meets. motivoNonPrincipale drives it:
 * required tables, the version row, the header values, foreign objects, then tabellaDiversa on
 * each table, which runs the column, constraint and index checks in turn. A Confronto carries the
 * file's table and its two reference tables through those checks. In all of them an empty string
 * means no difference, so the first text that is not empty ends the work and becomes the answer.
 */
#include "backup/Riconoscimento.h"

#include <algorithm>

#include "platform/db/Db.h"
#include "platform/db/Shape.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "shell/State.h"

namespace backup {
namespace {

using db::ColumnShape;
using db::IndexShape;
using db::TableShape;

// Ends a message about something the file has and the references lack. It begins with its own
// comma, so it goes straight after a name: "contiene la vista v, che il programma non prevede".
const QString kNonPrevisto = ", che il programma non prevede";

QString tra(const QString& testo) { return "«" + testo + "»"; }

// A reference: the shape SQLite gives the tables as the schema code creates them.
db::DatabaseShape formaDi(const std::vector<schema::Table>& tabelle) {
  QStringList sql;
  // Each table goes in before its indexes, since SQLite refuses an index on a table that does not
  // exist yet.
  for (const schema::Table& t : tabelle) sql << schema::createTableSql(t) << schema::createIndexSql(t);
  return db::shapeOf(sql);
}

// The earlier shapes of the indexes the start-up chain makes again (schema::formePrecedentiIndice),
// each on its table as the current definitions make it: a copy saved before an index took a
// column holds it so.
std::vector<schema::Table> conIndiciPrecedenti() {
  std::vector<schema::Table> out;
  for (const schema::Table& t : schema::tables(schema::DbFile::Main)) {
    schema::Table copia = t;
    // The copy drops its current indexes and takes only their earlier forms. A table with no
    // earlier form is left out, so a lookup of it in this reference finds nothing and
    // indiciDiversi must allow for null.
    copia.indexes.clear();
    for (const schema::Index& i : t.indexes)
      for (const schema::Index& p : schema::formePrecedentiIndice(t.name, i.name)) copia.indexes.push_back(p);
    if (!copia.indexes.empty()) out.push_back(copia);
  }
  return out;
}

// The first two shapes serve every comparison. The third is consulted only for indexes: its tables
// have today's columns, so it says nothing of how older columns looked.
struct Riferimento {
  db::DatabaseShape attuale;
  db::DatabaseShape precedente;
  db::DatabaseShape indiciPrecedenti;
};

const Riferimento& riferimento() {
  // Built at the first call and kept for the life of the program, so the table pointers a
  // Confronto takes from it stay valid.
  static const Riferimento r{formaDi(schema::tables(schema::DbFile::Main)),
                             formaDi(schema::tabelleRilascioPrecedente()), formaDi(conIndiciPrecedenti())};
  return r;
}

// A table of the file and the same table in the two references (either may be missing).
struct Confronto {
  // Held by reference: the shape read from the file must outlive the Confronto.
  const TableShape& file;
  const TableShape* attuale;
  // At least one of the two pointers must be set, because the checks dereference `precedente`
  // whenever `attuale` is null. tabellaDiversa returns before running them when both are null.
  const TableShape* precedente;

  // What the file's table must have of a kind of object: what both references have, or all
  // of the only one that has the table.
  template <class Nomi>
  QStringList obbligatori(Nomi nomi) const {
    QStringList out;
    // With A, B, C in the current table and A, B in the preceding one, only A and B are required:
    // C may be there or not. With one reference alone, all its names are required.
    const TableShape& primo = attuale ? *attuale : *precedente;
    for (const QString& n : nomi(primo))
      if (!attuale || !precedente || nomi(*precedente).contains(n, Qt::CaseInsensitive)) out << n;
    return out;
  }
};

// ---- columns ----------------------------------------------------------------------------

QString definizioneColonna(const ColumnShape& c) { return "\"" + c.name + "\" " + db::textOf(c.definition); }

// A null `r` gives false, so callers can pass the result of a lookup as it is. Whether a default
// exists is compared apart from its text, because a null QVariant also converts to an empty
// string.
bool stessaColonna(const ColumnShape& c, const ColumnShape* r) {
  return r && c.declaredType.compare(r->declaredType, Qt::CaseInsensitive) == 0 &&
         c.collation.compare(r->collation, Qt::CaseInsensitive) == 0 && c.notNull == r->notNull &&
         c.defaultValue.isNull() == r->defaultValue.isNull() &&
         c.defaultValue.toString() == r->defaultValue.toString() && c.keyPosition == r->keyPosition &&
         c.hidden == r->hidden && c.autoincrement == r->autoincrement &&
         db::keysOf(c.definition) == db::keysOf(r->definition);
}

QString nessunoSe(const QString& s, const QString& vuoto) { return s.isEmpty() ? vuoto : s; }

// How the column differs from the program's: the first difference, as SQLite reports it, then
// in the words of its definition.
QString differenzaColonna(const ColumnShape& c, const ColumnShape& r) {
  // Meant for two columns stessaColonna has found different. The tests follow its order, and
  // whatever they do not name falls through to the last line, which quotes both definitions; a
  // property added to stessaColonna needs its own branch here to be named.
  if (c.hidden != r.hidden) return c.hidden ? "è una colonna generata" + kNonPrevisto : "non è una colonna ordinaria";
  if (c.declaredType.compare(r.declaredType, Qt::CaseInsensitive) != 0)
    return "è di tipo " + nessunoSe(c.declaredType, "indefinito") + " invece di " +
           nessunoSe(r.declaredType, "indefinito");
  if (c.collation.compare(r.collation, Qt::CaseInsensitive) != 0)
    return "confronta i testi con " + c.collation + " invece di " + r.collation;
  if (c.notNull != r.notNull)
    return c.notNull ? "è NOT NULL" + kNonPrevisto : "non è NOT NULL come quella del programma";
  if (c.defaultValue.isNull() != r.defaultValue.isNull() || c.defaultValue.toString() != r.defaultValue.toString())
    return "ha il valore predefinito " + nessunoSe(c.defaultValue.toString(), "nessuno") + " invece di " +
           nessunoSe(r.defaultValue.toString(), "nessuno");
  if (c.keyPosition != r.keyPosition) return "ha nella chiave primaria un posto diverso da quello del programma";
  if (c.autoincrement != r.autoincrement)
    return c.autoincrement ? "è AUTOINCREMENT" + kNonPrevisto : "non è AUTOINCREMENT come quella del programma";
  return "è definita " + tra(definizioneColonna(c)) + " invece di " + tra(definizioneColonna(r));
}

QStringList nomiColonne(const TableShape& t) {
  QStringList out;
  for (const ColumnShape& c : t.columns) out << c.name;
  return out;
}

QString colonneDiverse(const Confronto& x) {
  const QString& nome = x.file.name;
  // Each column is judged by itself and passes if it equals the column of either reference, so a
  // table may hold some columns in the current form and others in the preceding one.
  for (const ColumnShape& c : x.file.columns) {
    const ColumnShape* a = x.attuale ? x.attuale->column(c.name) : nullptr;
    const ColumnShape* p = x.precedente ? x.precedente->column(c.name) : nullptr;
    if (!a && !p)
      return "la tabella " + nome + " ha la colonna " + (c.hidden ? "generata " : "") + c.name + kNonPrevisto;
    // One of `a` and `p` is set here, as the test above has returned otherwise. The message
    // measures the column against the current definition where there is one.
    if (!stessaColonna(c, a) && !stessaColonna(c, p))
      return "la colonna " + nome + "." + c.name + " " + differenzaColonna(c, a ? *a : *p);
  }
  // Missing columns are gathered and named together, unlike the differences above, which stop at
  // the first.
  QStringList mancano;
  for (const QString& c : x.obbligatori(nomiColonne))
    if (!x.file.column(c)) mancano << c;
  if (!mancano.isEmpty()) return "alla tabella " + nome + " mancano le colonne " + mancano.join(", ");
  return {};
}

// ---- constraints, options, foreign keys ---------------------------------------------------

QStringList chiaviVincoli(const TableShape& t) {
  // One key for each constraint, so that the checks look for a constraint by its key and the order
  // in which the table declares them does not matter.
  QStringList out;
  for (const db::SqlTokens& v : t.constraints) out << db::keysOf(v);
  return out;
}

QString vincoliDiversi(const Confronto& x) {
  const QString& nome = x.file.name;
  const auto previsto = [&](const QString& chiave) {
    return (x.attuale && chiaviVincoli(*x.attuale).contains(chiave)) ||
           (x.precedente && chiaviVincoli(*x.precedente).contains(chiave));
  };
  for (const db::SqlTokens& v : x.file.constraints)
    if (!previsto(db::keysOf(v))) return "la tabella " + nome + " ha il vincolo " + tra(db::textOf(v)) + kNonPrevisto;
  // The same preference as in `obbligatori`: a required key comes from this table, so the loop
  // below finds the constraint to quote.
  const TableShape& r = x.attuale ? *x.attuale : *x.precedente;
  const QStringList presenti = chiaviVincoli(x.file);
  for (const QString& chiave : x.obbligatori(chiaviVincoli))
    if (!presenti.contains(chiave))
      for (const db::SqlTokens& v : r.constraints)
        if (db::keysOf(v) == chiave) return "alla tabella " + nome + " manca il vincolo " + tra(db::textOf(v));
  // The options must equal those of one reference as a whole. A reference that is missing cannot
  // match, so its half of the condition counts as a difference, and the table is refused only when
  // neither agrees.
  const QString opzioni = db::keysOf(x.file.options);
  if ((!x.attuale || opzioni != db::keysOf(x.attuale->options)) &&
      (!x.precedente || opzioni != db::keysOf(x.precedente->options)))
    return "la definizione della tabella " + nome + " termina con " + tra(db::textOf(x.file.options)) +
           (r.options.empty() ? kNonPrevisto : " invece di " + tra(db::textOf(r.options)));
  // Foreign keys are compared as entire lists, order included, unlike the constraints, which are
  // looked up one by one.
  if ((!x.attuale || x.file.foreignKeys != x.attuale->foreignKeys) &&
      (!x.precedente || x.file.foreignKeys != x.precedente->foreignKeys))
    return "la tabella " + nome + " ha chiavi esterne diverse da quelle del programma (" +
           nessunoSe(x.file.foreignKeys.join("; "), "nessuna") + ")";
  return {};
}

// ---- indexes ----------------------------------------------------------------------------

QString formaIndice(const IndexShape& i) {
  // A unique, not partial index of origin u on a and b gives "unico u (a, b)". The four values go
  // into one call of arg, which replaces in a single pass, so a percent sign in a column name is
  // not taken for a placeholder.
  return QString("%1%2%3 (%4)")
      .arg(i.unique ? "unico " : "", i.partial ? "parziale " : "", i.origin, i.keyColumns.join(", "));
}

bool stessoIndice(const IndexShape& i, const IndexShape* r) {
  // Both halves are needed: the shape is what SQLite reports of the index, the keys are what its
  // CREATE INDEX text says.
  return r && formaIndice(i) == formaIndice(*r) && db::keysOf(i.definition) == db::keysOf(r->definition);
}

// The indexes SQLite makes for a UNIQUE or PRIMARY KEY constraint, which are named by their
// place: compared by their shape.
QStringList indiciDeiVincoli(const TableShape& t) {
  QStringList out;
  // An empty definition marks them, since SQLite keeps no SQL text for the indexes it makes by
  // itself.
  for (const IndexShape& i : t.indexes)
    if (i.definition.empty()) out << formaIndice(i);
  // Sorted so that two lists can be compared with != whatever the order of the indexes.
  out.sort();
  return out;
}

QStringList nomiIndici(const TableShape& t) {
  QStringList out;
  for (const IndexShape& i : t.indexes)
    if (!i.definition.empty()) out << i.name;
  return out;
}

// An index the chains make once over the rows (schema::indiciDiPasso), named as in the file.
bool diPasso(const QString& tabella, const QString& nome) {
  // Only the current definitions are searched: a table known just to the preceding release has no
  // such index, and its missing indexes are reported.
  const schema::Table* d = schema::findTable(schema::DbFile::Main, tabella);
  if (!d) return false;
  for (const schema::IndiceDiPasso& p : schema::indiciDiPasso())
    for (const schema::Index& i : d->indexes)
      if (i.name.compare(p.indice, Qt::CaseInsensitive) == 0 && d->name.compare(p.tabella, Qt::CaseInsensitive) == 0 &&
          db::sameName(schema::indexName(*d, i), nome))
        return true;
  return false;
}

// Whether two rows of the table share the key of the unique index `i` (among the rows it holds).
bool chiaveRipetuta(const db::Connection& cn, const schema::Table& t, const schema::Index& i) {
  QStringList colonne, condizioni;
  for (const QString& c : i.columns) {
    colonne << db::quoteId(c);
    // Rows with a Null in the key are left out because a SQLite unique index takes Nulls as
    // distinct: they never clash.
    condizioni << db::quoteId(c) + " IS NOT NULL";
  }
  // The parentheses keep an OR inside the index's own condition from splitting the chain of ANDs.
  if (!i.where.isEmpty()) condizioni << "(" + i.where + ")";
  // For a unique index on A and B with the condition C = 1, the query groups by A, B the rows
  // where A and B are not Null and (C = 1), and stops at the first group of two or more.
  return cn.first("SELECT 1 FROM " + db::quoteId(t.name) + " WHERE " + condizioni.join(" AND ") + " GROUP BY " +
                  colonne.join(", ") + " HAVING count(*) > 1 LIMIT 1")
      .has_value();
}

QString indiciDiversi(const Confronto& x) {
  for (const IndexShape& i : x.file.indexes) {
    // Constraint indexes are compared as a group after the loop.
    if (i.definition.empty()) continue;
    const IndexShape* a = x.attuale ? x.attuale->index(i.name) : nullptr;
    const IndexShape* p = x.precedente ? x.precedente->index(i.name) : nullptr;
    if ((a && !a->definition.empty()) || (p && !p->definition.empty())) {
      const TableShape* prima = riferimento().indiciPrecedenti.table(x.file.name);
      // Three forms are accepted: the current one, that of the preceding release, and an earlier
      // one the start-up chain makes again.
      if (stessoIndice(i, a) || stessoIndice(i, p) || stessoIndice(i, prima ? prima->index(i.name) : nullptr)) continue;
      const IndexShape& r = a ? *a : *p;
      const QString diverso = "l'indice " + i.name + " è diverso da quello del programma: ";
      // The definitions are quoted when they differ; when they agree, the difference lies in the
      // shape, and that is shown instead.
      if (db::keysOf(i.definition) != db::keysOf(r.definition))
        return diverso + "definito " + tra(db::textOf(i.definition)) + " invece di " + tra(db::textOf(r.definition));
      return diverso + formaIndice(i) + " invece di " + formaIndice(r);
    }
    return "contiene l'indice " + i.name + kNonPrevisto;
  }
  const QStringList propri = indiciDeiVincoli(x.file);
  if ((!x.attuale || propri != indiciDeiVincoli(*x.attuale)) &&
      (!x.precedente || propri != indiciDeiVincoli(*x.precedente)))
    return "la tabella " + x.file.name + " ha gli indici dei vincoli " + tra(propri.join("; ")) + " invece di " +
           tra(indiciDeiVincoli(x.attuale ? *x.attuale : *x.precedente).join("; "));
  for (const QString& n : x.obbligatori(nomiIndici))
    if (!x.file.index(n) && !diPasso(x.file.name, n)) return "manca l'indice " + n;
  return {};
}

// In a database of this version, the indexes the chains make once are there, but for a unique
// one whose key the rows repeat (the chains then wait for the rows to be mended).
QString indiceDiPassoMancante(const db::Connection& cn, const db::DatabaseShape& f) {
  for (const schema::IndiceDiPasso& p : schema::indiciDiPasso()) {
    const schema::Table* d = schema::findTable(schema::DbFile::Main, p.tabella);
    const TableShape* t = f.table(p.tabella);
    // A table absent from the file is no matter for this check; motivoNonPrincipale has already
    // refused the absences that count.
    if (!d || !t) continue;
    for (const schema::Index& i : d->indexes) {
      if (i.name.compare(p.indice, Qt::CaseInsensitive) != 0 || t->index(schema::indexName(*d, i))) continue;
      // An index over a column the file does not have cannot be expected. This test also comes
      // before chiaveRipetuta, whose query names all those columns.
      if (!std::all_of(i.columns.begin(), i.columns.end(), [&](const QString& c) { return t->column(c); })) continue;
      if (i.unique && chiaveRipetuta(cn, *d, i)) continue;
      return "manca l'indice " + schema::indexName(*d, i);
    }
  }
  return {};
}

// ---- tables -----------------------------------------------------------------------------

QString tabellaDiversa(const TableShape& t) {
  const Confronto x{t, riferimento().attuale.table(t.name), riferimento().precedente.table(t.name)};
  if (!x.attuale && !x.precedente) return "contiene la tabella " + t.name + kNonPrevisto;
  // These tests precede the detailed ones, which compare parsed definitions and so need an
  // ordinary table whose definition could be read.
  if (t.kind != "table") return "la tabella " + t.name + " non è una tabella ordinaria";
  if (t.withoutRowid) return "la tabella " + t.name + " è WITHOUT ROWID" + kNonPrevisto;
  if (t.strict) return "la tabella " + t.name + " è STRICT" + kNonPrevisto;
  if (!t.definitionRead) return "la definizione della tabella " + t.name + " non è quella di una tabella del programma";
  // Run in this order, so a missing column is named before an index that would use it. A new check
  // joins the list if it takes a Confronto and returns an empty string for no difference.
  for (const auto& diverso : {colonneDiverse, vincoliDiversi, indiciDiversi})
    if (QString m = diverso(x); !m.isEmpty()) return m;
  return {};
}

QString oggettoEstraneo(const db::DatabaseShape::Object& o) {
  if (o.type == "trigger") return "contiene il trigger " + o.name + kNonPrevisto;
  if (o.type == "view") return "contiene la vista " + o.name + kNonPrevisto;
  return "contiene l'oggetto " + o.name + kNonPrevisto;
}

QString intestazioneDiversa(const db::DatabaseShape& f) {
  // A database of the preceding version is also measured against the current header values.
  const db::DatabaseShape& r = riferimento().attuale;
  if (f.userVersion != r.userVersion)
    return QString("la versione dello schema (user_version) è %1 invece di %2").arg(f.userVersion).arg(r.userVersion);
  if (f.applicationId != r.applicationId)
    return QString("l'identificativo dell'applicazione (application_id) è %1 invece di %2")
        .arg(f.applicationId)
        .arg(r.applicationId);
  if (f.encoding != r.encoding) return "il testo è codificato in " + f.encoding + " invece di " + r.encoding;
  return {};
}

QString versioneNonUtilizzabile(const db::Connection& cn) {
  const auto riga = cn.first("SELECT versione FROM Versione WHERE cod = 1");
  // No row, a Null and an empty text all get the same answer.
  if (!riga || riga->text("versione").isEmpty()) return "manca la versione del database";
  const QString versione = riga->text("versione");
  // Compared as text, with no conversion to a number that would let another spelling through.
  if (versione == schema::kSchemaVersion || versione == schema::kVersionePrecedente) return {};
  return "la versione " + versione + " non è utilizzabile dalla versione " + shell::versioneProgramma +
         " del programma";
}

}  // namespace

QString motivoNonPrincipale(const db::Connection& cn) {
  const db::DatabaseShape f = db::readShape(cn);
  QStringList mancano;
  // Besides naming every missing table at once, this ensures that the lookup of Versione just
  // below, which is dereferenced, finds its table.
  for (const QString& nome : kTabellePrincipali)
    if (!f.table(nome)) mancano << nome;
  if (!mancano.isEmpty()) return "mancano le tabelle " + mancano.join(", ");
  // The version is read once its table is the program's.
  if (QString m = tabellaDiversa(*f.table("Versione")); !m.isEmpty()) return m;
  if (QString m = versioneNonUtilizzabile(cn); !m.isEmpty()) return m;
  // The row exists and holds one of the two accepted versions by now, so false means the preceding
  // one.
  const bool questaVersione = cn.scalar("SELECT versione FROM Versione WHERE cod = 1").toString() == schema::kSchemaVersion;
  if (QString m = intestazioneDiversa(f); !m.isEmpty()) return m;
  if (!f.others.empty()) return oggettoEstraneo(f.others.front());
  for (const TableShape& t : f.tables)
    if (QString m = tabellaDiversa(t); !m.isEmpty()) return m;
  // Required are only the tables both references have: one that is new in the current definitions
  // may be missing. `mancano` is still empty here, since the first check returns otherwise.
  for (const TableShape& t : riferimento().attuale.tables)
    if (riferimento().precedente.table(t.name) && !f.table(t.name)) mancano << t.name;
  if (!mancano.isEmpty()) return "mancano le tabelle " + mancano.join(", ");
  if (questaVersione) return indiceDiPassoMancante(cn, f);
  return {};
}

}  // namespace backup
