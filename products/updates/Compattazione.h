#pragma once
// Copies and compaction of the products database.
//
//   compattaProdotti(programFile("Prodotti.mdb"));   // in place, BAKProdotti.mdb kept
//   salvaECompattaProdotti();                        // dated copy, compaction, counts compared
//
// The compaction writes the compacted database into "~TMP" + the file's name in the program
// folder, checks it (integrity check, the same numbers of products and values as the file) and
// only then renames it over the file; the file as it was becomes "BAK" + its name. It is
// refused while another program holds the file open (another instance of the program,
// Velodrin: db::ReplaceLock) or while the file's open-lock companion cannot be opened, which
// would hide such a program (the message names the companion); the file's write lock is held
// meanwhile, so nothing changes it between the copy and the rename: a file another program has
// open gives the failure message (3356). The products database's connections are closed
// meanwhile and reopened on every way out.
#include <QString>

namespace products::updates {

// Copies the database file `origine` over `destinazione` (the upload windows' copy of a file
// other programs may be writing): under its shared lock and checked (db::copyConsistent). A
// source that is not an ordinary file gives "\"<path>\" Non è possibile copiare il file.", a copy
// that fails the same with its number and description on the next line; false then, and the
// target is left as it was.
bool copiaFile(const QString& origine, const QString& destinazione);
// A consistent copy of a database file that connections of this or another program may have
// open (VACUUM INTO a temporary name, renamed over `destinazione`). Throws db::Error.
void copiaDatabase(const QString& origine, const QString& destinazione);

// Compacts the products database file `percorso` (the program folder's Prodotti.mdb) in place.
// Any failure shows "Compattazione db Prodotti.mdb non riuscita." with its number and
// description and leaves the file as it was.
void compattaProdotti(const QString& percorso);
// Keeps today's copy "yyyy-mm-dd-Prodotti.mdb", compacts Prodotti.mdb and warns when the
// compacted database holds another number of products or of values than the copy. A copy or
// count that fails is shown with its number and description; the program goes on.
void salvaECompattaProdotti();

// The rows of `Prodotti` and of `ValoriProdotti` of a products database file. Throw db::Error.
qint64 contaProdotti(const QString& percorso);
qint64 contaValoriProdotti(const QString& percorso);

}  // namespace products::updates
