#pragma once
// The database save, started by the main menu's "Salva Db" and "Chiudi" (hooks().savedb).
//
// savedb, the ordinary save:
//   1. the main database's shared connection is closed, the progress form seqsal shows; the
//      save takes the lock of the program folder's copies (DbBrixo/salvataggio.blocco) and
//      holds it to its end: while another save of the folder holds it, the save says so
//      (messaggioAltroSalvataggio) and stops, nothing replaced (riaperturaDb 1);
//   2. the database in use is compacted into the work copy DbBrixo/NonServe.mdb (VACUUM INTO);
//   3. the record-count check compares the two (rip_copia); a loss ends the program, nothing
//      replaced. A work copy that vanishes or changes under the save from here on (another save
//      at work where locks do nothing) stops it the same way as the lock held, never told as
//      damage;
//   4. the database in use is compacted in place (VACUUM on a connection of its own: its
//      journal keeps the file whole should the save be interrupted), never deleted;
//   5. the work copy is copied into the save folder as salvo/dbBrixo.mdb.nuovo and read back
//      whole (statoCopia); only then do the saved copies rotate (ruotaCopie) and the copy takes
//      the name of the newest saved copy salvo/dbBrixo.mdb, by one rename over it. Each rename
//      replaces its target in one step and is on the disk (the folder synced) before the save
//      goes on, so that a save cut short at any moment, or a power cut, leaves every saved
//      copy whole, the old one or the new, and at most the provisional copy, which the next
//      save removes. The main database is opened again and, once the newest copy is in place,
//      the workstation's row of the list of saves says "Fine lav."; a save whose copy was not
//      written (permission denied) writes no row.
// When another workstation is at work (its row of `terminali` is on, or the file is locked)
// the user is asked "Altri utenti lavorano col Dbase. ... Proseguo ?": No leaves everything
// as it was (riaperturaDb 1); Yes runs savedbest, which leaves the database in use alone: it
// copies the file byte for byte while a read transaction holds its shared lock (no writer is
// halfway; writers wait only for the copy), compacts that copy, checks its counts and indexes
// and keeps it as the newest saved copy ("In esecuz.").
//
// Outcome, in shell::state(): salvataggioEseguito 1 with percorsoSalvataggio once the newest
// saved copy is written; notaSalvataggio the line the closing message adds for the files the
// save removed from the save folder ("\rTolti dalla cartella dei salvataggi: <file> (vuoto)",
// empty when none); riaperturaDb 1 when the save returns with the main database closed
// (the caller reopens it). Unrecoverable failures end the program with their message, the
// clean-end marker written only where the failure leaves the files as they should be. A write
// that finds no room on its disk says so instead of its number ("Spazio insufficiente nella
// cartella /prog/salvo: servono 21 MB, liberi 12 MB." with what was not done, that the database
// in use is whole and the saved copies that stay), and what follows is as for any failure of
// its step.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/Db.h"

namespace backup {

void savedb();
void savedbest();

// The steps the two saves are made of.
// Compacts `sorgente` (opened read-only) into `destinazione`, a new private file.
// Throws db::Error.
void compatta(const QString& sorgente, const QString& destinazione);
// Compacts the file in place. Throws db::Error (busy while another workstation holds it).
void compattaInPosto(const QString& file);
// Copies the database file byte for byte while a read transaction of a connection of its own
// holds the file's shared lock. Throws db::Error.
void copiaConBloccoCondiviso(const QString& sorgente, const QString& destinazione);
// Another workstation is at work on the file: its row of `terminali` is on, or the file is
// locked now.
bool altriAlLavoro(const QString& file, const QString& codTerminale);

// What a saved copy is: Intera when it is not empty, SQLite opens it and reads its schema
// (which it refuses in a file that holds fewer pages than its header counts, as a copy cut short
// does), and every page and index is sound (PRAGMA integrity_check); Rotta when any of that
// fails; Occupata when another program holds it so that it cannot be read now (not known to be
// broken).
enum class StatoCopia { Intera, Rotta, Occupata };
StatoCopia statoCopia(const QString& file);

// A failure of the save's own work (a compaction, a count, a comparison) says nothing of the
// database in use: it is called beyond repair only when SQLite reads it so. When `database`
// reads whole (statoCopia Intera), the message the user gets instead, naming the failure, what
// was not done (`nonFatto`) and the saved copies that stay; empty when it does not (damaged, or held so that
// it cannot be read), and the caller's "non recuperabile" stands:
//   "Errore 3024 in rip_copia(): disk I/O error.\rIl salvataggio non è stato fatto.\r
//    Il database in uso è intero (letto in ogni pagina): nessun dato è perso.\r
//    Restano le copie salvate:\r…/salvo/dbBrixo.mdb"
QString erroreColDatabaseIntero(const char* procedura, const db::Error& e, const QString& database,
                                const QString& nonFatto = "Il salvataggio non è stato fatto.");

// The newest saved copy made a file of its own, where a rotation cut short between its link and
// its last rename left it one file with a slot (two names of one file): a session on it
// ("Posizionam.") would write into the slot too. Copied beside it and renamed over it, its
// modification time kept; the slot keeps the old file. Nothing to do otherwise. False, with the
// system's reason in *errore, when it cannot be done.
bool copiaRecenteASe(QString* errore = nullptr);

// Moves the newest saved copy into a slot before a new one takes its name: slot 1 when it is
// free, else slot 2 when it is free, else over the older of the two (slot 1 when their
// modification times are equal), by one rename over the slot, so that the slot is at every
// moment its old copy or the newest one. The newest copy keeps its name meanwhile through a
// second name of it (salvo/dbBrixo.mdb.ruota, a hard link), which the rename moves: until the
// caller renames the new copy over it, it is there and in the slot. (A file system without hard
// links moves the copy itself.) Links and renames keep a file's modification time. First every
// saved copy that is not whole (statoCopia Rotta: empty, broken, or damaged on any page) is
// removed and written in the log: an empty or broken file never goes into a slot nor stays in
// one, so a whole copy is never replaced by it. A newest copy that is a slot's file already (a
// rotation cut short) stays as it is. Returns the files removed, each with why:
// "/prog/salvo/dbBrixo.mdb (vuoto)".
struct ErroreRotazione {
  int slot;
  db::Error errore;
};
QStringList ruotaCopie();  // throws ErroreRotazione

// Tests: runs between the compaction and the checks, with the work copy's path; what it leaves
// is the save's work copy.
void impostaDopoCompattamento(std::function<void(const QString& copiaLavoro)> azione);
// Tests: runs at each of these steps of a save, named: "compattata" (the work copy made, before
// the checks), "scritta" (the newest copy written and read back, before the rotation),
// "collegata" (the second name of the newest copy made), "ruotata" (a slot replaced).
void impostaPassoSalvataggio(std::function<void(const char* passo)> azione);

}  // namespace backup
