#pragma once
// Whether a database file that comes from elsewhere (a saved copy chosen for a restore, the
// copy a restore left half done) is a main database of this program, taken as it is: its
// schema must be exactly the program's own, object by object, and the first thing that is not
// is named with what differs.
//
// The reference is made when first needed by the program's own schema code, in memory, and
// read by SQLite just as the file is (db::readShape, platform/db/Shape.h): the tables of the
// current definitions (schema::tables(DbFile::Main)) and those of a database as the release the
// version upgrade starts from made it (schema::tabelleRilascioPrecedente), each created with
// schema::createTable. The file's schema is the program's when:
//   - it holds the tables every version has had (kTabellePrincipali), row 1 of `Versione`
//     says the program's version (schema::kSchemaVersion) or the one its upgrade starts from
//     (schema::kVersionePrecedente), exactly as written ("", Null, "0", "00.1", "01.4", "01.7"
//     are refused), and user_version, application_id and the text encoding are the reference's;
//   - its schema holds tables and their indexes only: a trigger or a view refuses the file;
//   - each of its tables is a table of either reference, an ordinary one (no virtual table,
//     no WITHOUT ROWID, no STRICT), and each of its columns, constraints, indexes and foreign keys
//     is that of the same name (a table constraint, an index SQLite makes for a constraint: the
//     same words) in the current table or in the older one, in both readings of db::readShape:
//     what SQLite reports (declared type, collation, NOT NULL, default, place in the key,
//     generated or not, AUTOINCREMENT; unique, origin, partial, key columns with collation and
//     order) and the words of its definition (CHECK, ON CONFLICT, a partial index's WHERE,
//     which SQLite reports nowhere). Taking each object from either reference is what lets in a
//     database the chains brought up to date: a column added by ALTER TABLE comes last and is
//     written at the end of the stored definition, and is still the same column, with the same
//     words; the proposal dates of Asset keep the older shape the chains never change;
//   - what both references have is there: the tables, the columns, the constraints and the
//     indexes of a table that the current and the older table share (all of them, for a table
//     only one of them has). What only one has may be missing: the columns, tables and indexes
//     the chains add (and make at the next start), and those they take away;
//   - the indexes a step of the chains makes once over the rows (schema::indiciDiPasso) may be
//     missing from a database of the older release; in one of this version each is there once
//     its table and columns are, but for a unique one whose key the rows repeat (two mandates
//     with one code: the chains then wait, and the start names the codes). So a copy whose
//     `Incarichi_codice` was dropped is refused, one whose mandates repeat a code is taken.
// The order of the columns is no part of the comparison (the chains change it, and the program
// reads columns by name).
//
// Worked example: a copy whose `Movimenti` was made again as
//   CREATE TABLE Movimenti (..., "tipo" INTEGER DEFAULT 0, UNIQUE (codport) ON CONFLICT REPLACE)
// with its rows and indexes. Every column is the program's in both readings; SQLite reports a
// unique index sqlite_autoindex_Movimenti_1 on codport, which no reference has, and the
// definition has the constraint UNIQUE (codport) ON CONFLICT REPLACE, which no reference has:
//   motivoNonPrincipale(copia)
//   -> "la tabella Movimenti ha il vincolo «UNIQUE (codport) ON CONFLICT REPLACE», che il
//       programma non prevede"
// The same table made by the start-up chain from an older one (the column tipo added by
// ALTER TABLE, written last) gives the same columns with the same words, and passes.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace backup {

// The tables every version of the main database has had.
inline const QStringList kTabellePrincipali = {"Versione",  "Accesso",           "terminali", "nomi",
                                               "Portafogli", "ProdottiMovimenti", "Movimenti"};

// Empty when the database open on `cn` is a main database of the program, else why not, in
// the words of the restore's message. Throws db::Error when the file cannot be read.
QString motivoNonPrincipale(const db::Connection& cn);

}  // namespace backup
