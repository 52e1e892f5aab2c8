#pragma once
// Whether a database file that comes from elsewhere (a saved copy chosen for a restore, the
// copy a restore left half done) is a main database of this program, taken as it is: only
// what is exactly the program's own passes, and the first thing that is not is named.
//
// The reference is the schema code (schema::tables(DbFile::Main)) with what the upgrade
// chains know of older databases (schema::colonneAggiunte, schema::tabellePrecedenti):
//   - the tables every version has had are there (kTabellePrincipali);
//   - each of them holds the columns of its definition, but for those the chains add to an
//     older table (a column more is no harm);
//   - the version of row 1 of `Versione` is the program's (schema::kSchemaVersion) or the one
//     its version upgrade starts from (schema::kVersionePrecedente), exactly as written:
//     "", Null, "0", "00.1", "01.4", "01.7" are refused;
//   - its schema objects are the program's: ordinary tables of the definitions (or of older
//     databases), the indexes the definitions give those tables (the same columns, unique or
//     not, partial or not, or an earlier shape the start-up chain makes again:
//     schema::formePrecedentiIndice) and SQLite's own; a trigger or a view, which the program never
//     defines, refuses the file, and so does any other table or index.
//   motivoNonPrincipale(copia) -> "contiene il trigger svuota, che il programma non prevede"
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
