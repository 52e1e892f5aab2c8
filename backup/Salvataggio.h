#pragma once
// The database save, started by the main menu's "Salva Db" and "Chiudi" (hooks().savedb).
//
// savedb, the ordinary save:
//   1. the main database's shared connection is closed, the progress form seqsal shows;
//   2. the database in use is compacted into the work copy DbBrixo/NonServe.mdb (VACUUM INTO);
//   3. the record-count check compares the two (rip_copia); a loss ends the program, nothing
//      replaced;
//   4. the database in use is compacted in place (VACUUM on a connection of its own: its
//      journal keeps the file whole should the save be interrupted), never deleted;
//   5. the work copy is copied into the save folder as salvo/dbBrixo.mdb.nuovo and read back
//      whole (copiaIntera); only then do the saved copies rotate (ruotaCopie) and the copy takes
//      the name of the newest saved copy salvo/dbBrixo.mdb, by a rename. A save cut short at any
//      moment leaves every saved copy as it was, and at most the provisional copy, which the
//      next save removes. The main database is opened again and the workstation's row of the
//      list of saves says "Fine lav.".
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
// clean-end marker written only where the failure leaves the files as they should be.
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

// Whether a saved copy is whole: not empty, SQLite opens it and reads its schema (which it
// refuses in a file that holds fewer pages than its header counts, as a copy cut short does);
// with `ognipagina`, also
// every page and index sound (PRAGMA integrity_check), as the newest copy is read back before
// it takes its name. A copy that another program holds, so that it cannot be read now, is
// taken for whole unless `ognipagina` asks.
bool copiaIntera(const QString& file, bool ognipagina);

// Moves the newest saved copy aside before a new one takes its name: into slot 1 when it is
// free, else slot 2 when it is free, else over the older of the two (slot 1 when their
// modification times are equal). A rename keeps a file's modification time. First every saved
// copy that is not whole (copiaIntera, without `ognipagina`) is removed and written in the log:
// an empty or broken file never goes into a slot nor stays in one, so a whole copy is never
// replaced by it. Returns the files removed, each with why: "/prog/salvo/dbBrixo.mdb (vuoto)".
struct ErroreRotazione {
  int slot;
  db::Error errore;
};
QStringList ruotaCopie();  // throws ErroreRotazione

// Tests: runs between the compaction and the checks, with the work copy's path.
void impostaDopoCompattamento(std::function<void(const QString& copiaLavoro)> azione);

}  // namespace backup
