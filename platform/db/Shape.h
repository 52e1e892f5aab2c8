#pragma once
// The shape of a database file as SQLite itself reads it: every table with its columns, its
// constraints, its indexes and its foreign keys, the other objects of its schema (views,
// triggers), and the numbers of its header that a schema may set (user_version,
// application_id, the text encoding). For the code that must tell whether a file is made
// exactly as the program makes its own (the restore of a copy from elsewhere); it knows
// nothing of the program's tables.
//
// Two readings of each table, which a comparison takes together:
//   - what SQLite reports of it: PRAGMA table_list (an ordinary table, WITHOUT ROWID,
//     STRICT), table_xinfo (every column, generated ones included: declared type, NOT NULL,
//     default, place in the primary key), sqlite3_table_column_metadata (collation,
//     AUTOINCREMENT), index_list and index_xinfo (unique, how the index came about, partial,
//     each key column with its collation and order), foreign_key_list;
//   - its definition as stored, split into the words of SQLite's language (SqlToken): one run
//     of words per column (what follows its name), one per table constraint, and what follows
//     the list of columns. This is where what SQLite reports nowhere is seen: a CHECK, an ON
//     CONFLICT clause, a UNIQUE constraint's conflict rule, the expression of a generated
//     column, a partial index's WHERE.
// Two spellings of one definition give the same words: identifiers compare without regard to
// case (as SQLite compares them, ASCII letters only) and however they are quoted ("cod", cod,
// [cod], `cod`), keywords without regard to case, and blanks and comments are no words. Any
// other difference is one: a literal ('N' is not 'n'), a number as written (0 is not 0.0), a
// keyword that is not there. So words that are equal are the same definition; words that
// differ may still mean the same to SQLite, and are taken as different.
//
//   CREATE TABLE "Movimenti" ("key" INTEGER PRIMARY KEY AUTOINCREMENT, "codport" INTEGER,
//                             UNIQUE (codport) ON CONFLICT REPLACE)
//   -> columns key: INTEGER PRIMARY KEY AUTOINCREMENT, codport: INTEGER;
//      constraints: UNIQUE (codport) ON CONFLICT REPLACE; options: none
//   ALTER TABLE ... ADD COLUMN "tipo" INTEGER DEFAULT 0 only adds the column tipo: INTEGER
//   DEFAULT 0, whatever it does to the stored text
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

class Connection;

// One word of SQLite's language: `key` is what two spellings of it share ("i:codport" for an
// identifier, "k:UNIQUE" for a keyword, "s:N" for a string, "n:0", "b:ff", "p:(" for the
// rest), `text` how it is written.
struct SqlToken {
  QString key;
  QString text;
};
using SqlTokens = std::vector<SqlToken>;

// The words of `sql`. A character SQLite's language has no word for gives the key "?" (which
// no definition of the program has).
SqlTokens tokenize(const QString& sql);
// The keys, one blank apart: equal for two spellings of one definition.
QString keysOf(const SqlTokens& tokens);
// The words as written, one blank apart but around brackets and commas: for messages.
QString textOf(const SqlTokens& tokens);

struct ColumnShape {
  QString name;
  QString declaredType;
  QString collation;
  bool notNull = false;
  QVariant defaultValue;  // the default's text as written; null when there is none
  int keyPosition = 0;    // place in the primary key (1 for the first), 0 when not in it
  int hidden = 0;         // 0 an ordinary column; 2, 3 generated (virtual, stored)
  bool autoincrement = false;
  SqlTokens definition;  // the words after the name in the table's definition
};

struct IndexShape {
  QString name;
  bool unique = false;
  QString origin;  // "c" CREATE INDEX, "u" a UNIQUE constraint, "pk" the primary key
  bool partial = false;
  QStringList keyColumns;  // each as "name COLLATE collation ASC|DESC"; an expression "<espressione>"
  SqlTokens definition;    // the CREATE INDEX statement; empty for one a constraint makes
};

struct TableShape {
  QString name;
  QString kind;  // "table", "virtual", "shadow" (a virtual table's own)
  bool withoutRowid = false;
  bool strict = false;
  // The definition split into columns, constraints and options: false for anything but
  // CREATE TABLE name (...) [options], which then has no columns, constraints or options.
  bool definitionRead = false;
  std::vector<ColumnShape> columns;  // in the table's order
  std::vector<SqlTokens> constraints;
  SqlTokens options;        // what follows the list of columns ("WITHOUT ROWID", "STRICT")
  QStringList foreignKeys;  // one text per reference: "(col) -> table(col) ON UPDATE ... ON DELETE ... MATCH ..."
  std::vector<IndexShape> indexes;

  const ColumnShape* column(const QString& name) const;  // ignores case
  const IndexShape* index(const QString& name) const;    // ignores case
};

struct DatabaseShape {
  std::vector<TableShape> tables;  // in the order of the schema, SQLite's own included
  struct Object {
    QString type;  // "view", "trigger", or an index of no table
    QString name;
  };
  std::vector<Object> others;
  qint64 userVersion = 0;
  qint64 applicationId = 0;
  QString encoding;

  const TableShape* table(const QString& name) const;  // ignores case
};

// The shape of the database open on `cn`; throws db::Error (3343) when SQLite cannot read it.
DatabaseShape readShape(const Connection& cn);
// The shape of a database made by `statements` (CREATE TABLE, CREATE INDEX...) in memory, as
// a reference to compare a file with; throws db::Error when a statement fails.
DatabaseShape shapeOf(const QStringList& statements);

// Identifiers compared as SQLite compares them: ASCII letters without regard to case.
bool sameName(const QString& a, const QString& b);

}  // namespace db
