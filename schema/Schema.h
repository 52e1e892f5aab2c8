#pragma once
// The definition of every table of every database file, and the code that creates them.
//
// A new installation's databases and every test fixture are created from these definitions;
// the upgrade chains then bring an older main database up to date and, at the end, it has
// the same tables and columns as a new one.
//
// Types follow the old engine's: Text/Memo are TEXT compared without regard to case, whole
// numbers INTEGER, Double and Currency REAL, Yes/No INTEGER (-1 true, 0 false), dates TEXT in
// ISO form (no date: "1899-01-01"), a time of day "HH:MM:SS", a Counter is INTEGER PRIMARY KEY AUTOINCREMENT.
// "Allow zero length" off becomes CHECK (col <> ''), "required" NOT NULL.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "platform/db/Db.h"

namespace schema {

enum class Type { Text, Memo, Long, Short, Byte, Double, Currency, YesNo, Date, DateTime, Time, Counter, Blob };

struct Column {
  QString name;
  Type type = Type::Text;
  int size = 0;                 // characters of a Text column (documentation; not enforced)
  bool required = false;        // NOT NULL
  bool allowZeroLength = true;  // false: CHECK (col <> '')
  QString defaultSql = {};      // SQL literal of the default ("0", "'N'"); empty: none
};

struct Index {
  QString name;
  QStringList columns;
  bool unique = false;
  QString where = {};         // a partial index: the condition of the rows it holds (SQL of the program)
  QStringList descending = {};  // the columns kept in descending order (the others ascending)
};

struct Table {
  QString name;
  QList<Column> columns;
  QStringList primaryKey;     // empty: none (a Counter column is its own key)
  QList<Index> indexes;
  QList<QVariantMap> rows = {};  // default rows of a new database
  // Further default rows taken from a delivered list (a file embedded in the program),
  // read only when a new database is created.
  std::function<QList<QVariantMap>()> deliveredRows = {};
};

// The database files of the program and their roles.
enum class DbFile {
  Main,            // dbBrixo.mdb in the data folder
  Config,          // Dbconfig.mdb, per workstation
  ReportTemplate,  // rapBrixo.mdb, copied to rapp2000.mdb at every start
  Products,        // Prodotti.mdb
  ValuePack,       // Prodotti000.mdb .. Prodotti007.mdb
  Converter,       // Converti.mdb
  CausalCodes,     // CAUSALI.mdb and its empty template CAUSALI-VUOTO.MDB
  SaveList,        // dblista.mdb
  Daily,           // Quenta.mdb
};

// Program version the current definitions belong to (the row of `Versione`), and the date
// of the program that brings a main database up to them.
inline constexpr const char* kSchemaVersion = "01.6";
inline constexpr const char* kSchemaDate = "19-02-19";

const std::vector<Table>& tables(DbFile file);
const Table* findTable(DbFile file, const QString& name);  // ignores case
const Column* findColumn(const Table& table, const QString& column);

QString columnSql(const Column& c, bool inCreate = true);
QString createTableSql(const Table& t);
QStringList createIndexSql(const Table& t);
// The name an index has in the file: the table's name, "_" and the index's ("nomi_cognome").
QString indexName(const Table& t, const Index& i);

// Creates the table with its indexes (no rows). Throws db::Error.
void createTable(const db::Connection& cn, const Table& t);
// ALTER TABLE ADD COLUMN. Throws db::Error (3191 when the column exists).
void addColumn(const db::Connection& cn, const QString& table, const Column& c);
// Inserts the table's default rows, the delivered ones included.
void insertRows(const db::Connection& cn, const Table& t);

// Reads a delivered list: UTF-8 text, one row a line, fields separated by `separator`, a
// first line of headings that is skipped. Field i goes into the column columns[i]; an empty
// name skips the field, and fields beyond the names are ignored. Throws db::Error (3024)
// when the file cannot be read.
//   rowsFromDelimitedFile(":/schema/data/comuni.csv", {"codcomu", "descomu"})
//   "A001;Abano Terme;PD" -> {codcomu: "A001", descomu: "Abano Terme"}
QList<QVariantMap> rowsFromDelimitedFile(const QString& path, const QStringList& columns, QChar separator = ';');

// Rebuilds a table that SQLite cannot change in place (a column retyped, a constraint
// removed): `createSql` creates the table anew under the same name; the rows of the
// columns both shapes share are kept, the indexes recreated and a counter goes on from
// where it was, all in one transaction. Throws db::Error and leaves the table as it was.
void rebuildTable(const db::Connection& cn, const QString& table, const QString& createSql);

// Drops the columns from the table, all or none (ALTER TABLE DROP COLUMN, which keeps
// every row). Throws db::Error and leaves the table as it was.
void dropColumns(const db::Connection& cn, const QString& table, const QStringList& columns);

// Lets a text column (every text column when `column` is empty) hold the empty text: removes
// its CHECK (col <> '') by rebuilding the table. Returns false when there was no such check.
// Throws db::Error.
bool allowEmptyText(const db::Connection& cn, const QString& table, const QString& column = QString());

// Checks values about to be stored in a table against its definition, as the old engine
// did: a text longer than its column throws db::Error 3163, a whole number outside the range
// of its column 3349, a Double or Currency that is not finite or whose size reaches
// kLimiteValori (schema/Limiti.h, the one bound of amounts, units, prices and rates) 3349,
// each with the message to show as its description. Columns the table does not define, and
// values of other types, pass. Totals a computation writes (running units, staging rows of a
// print) are not handed to it.
//   checkValues(DbFile::Main, "professioni", {{"prof", "Commercialista e revisore"}})
//     -> 3163 "Il campo 'prof' accetta al massimo 16 caratteri: ..."
//   checkValues(DbFile::Main, "Movimenti", {{"importo", 1e300}})
//     -> 3349 "Il valore 1e+300 non è ammesso nel campo 'importo': in valore assoluto deve essere
//        minore di 1.000.000.000.000."
void checkValues(DbFile file, const QString& table, const QVariantMap& values);

// Creates a new database file with every table of its role and its default rows.
// Fails with db::Error kDatabaseExists (and changes nothing) when the file exists already; a
// failure part-way removes the file.
inline constexpr int kDatabaseExists = 3204;
void createDatabase(DbFile file, const QString& path);

}  // namespace schema
