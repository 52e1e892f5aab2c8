#pragma once
// Putting a saved copy in place of the main database: the form Dbsalva (offered by the start
// when the main database cannot be opened) and the return from the saved copy ("Scambio").
//
// Refused, the database left as it was:
//   - a save's work copies (DbBrixo/NonServe.mdb, DbBrixo/dbxxxx.mdb): a save cut short leaves
//     them empty or half written;
//   - a file that SQLite cannot read whole, its WAL and journal with it (a file beside it that
//     cannot be read is named);
//   - a file that is no main database of the program: it must pass PRAGMA integrity_check and
//     be exactly a main database of the program (backup/Riconoscimento.h: its version, and its
//     schema the program's object by object; what differs is named). A zero-byte file, another
//     program's database or the products database is none;
//   - while other workstations are marked at work in `terminali` (named in the message), or
//     another program holds the database open, idle or not (db::ReplaceLock), or is writing it;
//     and while the database's open-lock companion cannot be opened, which would hide them.
//
// A database whose name is a symbolic link is replaced at the file the link leads to (through
// every link of a chain): the link stays, and every file below lies beside that file.
//
// The replacement, each step leaving a whole database under the database's name:
//   1. the chosen copy is copied beside the database as "<database>.ripristino" (private), with
//      its WAL and its journal, and read whole there by SQLite (db::copyWhole: a transaction
//      still in its "-wal" written in, one cut short in its "-journal" undone, the copy in the
//      rollback journal with nothing beside it; the chosen files are never opened), then
//      checked there: what is checked is what takes the database's place. When the disk has
//      no room for it, the message says so and names the replaced databases kept there;
//   2. the database as it is stays aside as "<database>.precedente" (a second name of the same
//      file, else a copy; its owner's alone once replaced), with the journal SQLite could not
//      play back ("<database>.precedente-journal": never played back onto the new file);
//   3. the copy is renamed over the database, which is then opened and checked again;
//   4. the database aside is kept, its owner's alone, as
//      "<database>.sostituito-NNNNNN-AAAAMMGG-HHMMSS" (its journal as "...-journal"), NNNNNN
//      one more than the highest number kept, AAAAMMGG-HHMMSS the time of the restore: the last
//      kSostituitiConservati of them by number stay (the one just made always), the older ones
//      are removed, whatever the clock said then or says now. When step 3 fails it is put back
//      instead.
// A restore cut short (the program killed, the machine off) is finished or undone by the next
// start or restore (riprendiSostituzione): a ".ripristino" left means the rename never
// happened (the database is the old one: what the restore left is removed); a ".precedente"
// alone means it did: the restored database stays when it passes the check (the old one is
// kept as in step 4), else the old one is put back.
#include <QString>
#include <QStringList>
#include <functional>

#include "backup/Riconoscimento.h"

namespace backup {

// How many replaced databases are kept aside beside the database.
inline constexpr int kSostituitiConservati = 3;

enum class EsitoSostituzione {
  Sostituito,
  CopiaIllegibile,   // missing, not a database, or damaged (dettaglio: a file beside it that cannot be read)
  CopiaNonAdatta,    // a database, but no main database this program can use (dettaglio: why)
  CopiaDiLavoro,     // a work copy of the save
  AltriAlLavoro,     // other workstations marked at work (terminali)
  DatabaseInUso,     // another program holds the database open or is writing it
  AperturaNonVista,  // the open-lock companion cannot be opened (dettaglio: what to mend)
  CopiaNonRiuscita,  // the copy beside the database, the database kept aside or the rename failed
  SpazioInsufficiente,  // no room on the disk for either copy (dettaglio: the folder)
  ControlloFallito,  // the restored database failed its check once in place: the old one is back
  CollegamentoInterrotto,  // the database's name is a symbolic link that leads to no file name
};

struct Sostituzione {
  EsitoSostituzione esito = EsitoSostituzione::Sostituito;
  QStringList terminali = {};  // AltriAlLavoro: the workstations, by name
  // CopiaNonAdatta: what the file lacks; ControlloFallito: where the old database stays when
  // it could not be put back (empty: it is back).
  QString dettaglio = {};
  // Sostituito: where the database that was replaced is kept (empty: there was none).
  QString conservato = {};
  // SpazioInsufficiente: the replaced databases kept in the folder, oldest first.
  QStringList rimovibili = {};
};

// Replaces `database` with `scelta`. The program's own connection to the database, left open
// by a start that failed after opening it, is closed first.
Sostituzione sostituisciDatabase(const QString& scelta, const QString& database);

// Where a replacement keeps the database it replaces, as the questions before it say:
// nomeConservato("/dati/dbBrixo.mdb") -> "/dati/dbBrixo.mdb.sostituito-NNNNNN-AAAAMMGG-HHMMSS"
// (beside the file a symbolic link leads to).
QString nomeConservato(const QString& database);
// The message for a replacement that did not take place.
QString messaggioSostituzione(const Sostituzione& s, const QString& scelta);
// Why a replacement waits for the workstations at work, named, and how they let it go:
//   "Altri terminali stanno lavorando sul Database (Ufficio 2): chiudere BRIXO su Ufficio 2 con
//    il pulsante "Chiudi" del menu principale e riprovare."
QString messaggioAltriAlLavoro(const QStringList& terminali);
// The line a replacement that took place adds to its message: "\rIl database sostituito è
// conservato in <file>" (empty when there was no database to keep).
QString rigaConservato(const Sostituzione& s);

// A restore of `database` cut short, finished or undone (see above); nothing while another
// program holds the database open. Run by the start before the main database opens.
void riprendiSostituzione(const QString& database);

// Tests: runs after each step of a replacement ("copiata", "da parte", "sostituito").
void impostaPassoSostituzione(std::function<void(const QString& passo)> azione);

}  // namespace backup
