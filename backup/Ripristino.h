#pragma once
// Putting a saved copy in place of the main database: the form Dbsalva (offered by the start
// when the main database cannot be opened) and the return from the saved copy ("Scambio").
//
// Refused, the database left as it was:
//   - a save's work copies (DbBrixo/NonServe.mdb, DbBrixo/dbxxxx.mdb): a save cut short leaves
//     them empty or half written;
//   - a file that SQLite cannot read whole, its WAL and its hot journal with it (a file beside
//     it that cannot be read is named; a journal that is not hot, which SQLite ignores, is left
//     out, db::copyWhole);
//   - a file that another program is writing: SQLite's write locks held on it before or after
//     its bytes are copied, or its bytes changed meanwhile (db::copyWhole);
//   - a file that is no main database of the program: it must pass PRAGMA integrity_check and
//     be exactly a main database of the program (backup/Riconoscimento.h: its version, and its
//     schema the program's object by object; what differs is named). A zero-byte file, another
//     program's database or the products database is none;
//   - a copy with no accounts (`chiavi` empty) while the database in use has accounts: the
//     office would open with no login;
//   - while other workstations are marked at work in `terminali` (named in the message), or
//     another program holds the database open, idle or not (db::ReplaceLock), or is writing it;
//     and while the database's open-lock companion cannot be opened, or its locks are not seen
//     (a data folder whose record locks do nothing), which would hide them; and while
//     workstations are marked at work and the companion of their presences is no file that
//     can be used (a link to /dev/null, a folder), which hides whether their programs still
//     run: the message names the file and what to do, not the workstations.
//
// A restore goes in two calls, with the user's last question between them, so that every
// question comes before anything is written:
//   - proponiSostituzione makes the checks (the chosen copy copied and read whole beside the
//     database as in step 1 below, then removed) and says what the restore would take and
//     do: the office's name, the day of the save and the counts of names, portfolios and
//     movements of the chosen copy beside those of the database in use, where the database
//     in use would be kept, and which kept databases would be removed to make room (name and
//     day); descriviProposta gives the lines the question shows. When the database in use
//     cannot be read its accounts are unknown: a copy with no accounts is then taken only
//     after the question has said that the office would open with no login (senzaAccesso);
//     The day of the save is the save's own: for this workstation's newest saved copy, its row
//     in the list of saves beside the database (a session on the saved copy writes into the
//     file, and its time of last change then tells when that session ended); for any other
//     file its time of last change, read before anything opens it;
//   - sostituisciDatabase(proposta) does it: it checks again (a workstation or program come
//     meanwhile refuses it), refuses it when the database in use is no longer as the question
//     described it (DatabaseCambiato: another workstation saved meanwhile; the caller asks
//     again, confermaSostituzione in backup/forms), copies the chosen copy again and refuses
//     it when its files are no longer those the question described, and keeps and removes
//     what the question named.
//
// A database whose name is a symbolic link is replaced at the file the link leads to (through
// every link of a chain): the link stays, and every file below lies beside that file.
//
// The replacement, each step leaving a whole database under the database's name:
//   1. the chosen copy is copied beside the database as "<database>.ripristino" (private), with
//      its WAL and its hot journal, and read whole there by SQLite (db::copyWhole: a transaction
//      still in its "-wal" written in, one cut short in its "-journal" undone, the copy in the
//      rollback journal with nothing beside it; the chosen files are never opened), then
//      checked there: what is checked is what takes the database's place. When the disk has
//      no room for it, the message says so and names the replaced databases kept there;
//   2. the database as it is stays aside as "<database>.precedente" (a second name of the same
//      file, else a copy; its owner's alone once replaced), with the journal SQLite could not
//      play back ("<database>.precedente-journal": never played back onto the new file);
//   3. the copy is renamed over the database, which is then opened and checked again;
//   4. the database aside is kept, its owner's alone, under the name the question gave,
//      "<database>.sostituito-NNNNNN-AAAAMMGG-HHMMSS" (its journal as "...-journal"): NNNNNN
//      one more than the highest number kept, AAAAMMGG-HHMMSS the program's time
//      (shell::istante) of the proposal, e.g. "/dati/dbBrixo.mdb.sostituito-000002-20261230-
//      154200". kSostituitiConservati of the kept ones stay, the one just made always; beyond
//      them go, as the question named them, first the oldest that are no database of the
//      program (a file that does not open as SQLite with the program's own schema: broken
//      bytes kept aside), then, only when the one just made is a database of the program, the
//      oldest of the others. A database of the program is never removed to make room for one
//      that is not: then one more stays. Brixo.log records each database kept and removed.
//      When step 3 fails the database aside is put back instead.
// A restore cut short (the program killed, the machine off) is finished or undone by the next
// start or restore (riprendiSostituzione): a ".ripristino" left means the rename never
// happened (the database is the old one: what the restore left is removed); a ".precedente"
// alone means it did: the restored database stays when it passes the check (the old one is
// kept as in step 4, under the next number and the time then), else the old one is put back.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "backup/AlLavoro.h"
#include "backup/Riconoscimento.h"
#include "platform/db/Copy.h"

namespace backup {

// How many replaced databases are kept aside beside the database.
inline constexpr int kSostituitiConservati = 3;

enum class EsitoSostituzione {
  Sostituito,
  CopiaIllegibile,   // missing, not a database, or damaged (dettaglio: a file beside it that cannot be read)
  CopiaNonAdatta,    // a database, but no main database this program can use (dettaglio: why)
  CopiaDiLavoro,     // a work copy of the save
  CopiaInUso,        // another program writes the chosen copy (dettaglio: what was seen)
  CopiaSenzaAccount,  // the chosen copy has no accounts, the database in use has them
  AltriAlLavoro,     // other workstations marked at work (terminali)
  DatabaseInUso,     // another program holds the database open or is writing it
  AperturaNonVista,  // the open-lock companion cannot be opened, or its locks are not seen (dettaglio: why)
  PresenzeNonViste,  // workstations marked at work, their presences' companion unusable (dettaglio: what to do)
  CopiaNonRiuscita,  // the copy beside the database, the database kept aside or the rename failed
  SpazioInsufficiente,  // no room on the disk for either copy (dettaglio: the folder)
  ControlloFallito,  // the restored database failed its check once in place: the old one is back
  CollegamentoInterrotto,  // the database's name is a symbolic link that leads to no file name
  DatabaseCambiato,  // the database in use changed after the question: it must be asked again
};

struct Sostituzione {
  EsitoSostituzione esito = EsitoSostituzione::Sostituito;
  QStringList terminali = {};  // AltriAlLavoro: the workstations, by name
  // CopiaNonAdatta: what the file lacks; ControlloFallito: where the old database stays when
  // it could not be put back (empty: it is back).
  QString dettaglio = {};
  // Sostituito: where the database that was replaced is kept (empty: there was none).
  QString conservato = {};
  // SpazioInsufficiente: the replaced databases kept in the folder, oldest first, and the room
  // the copy needed, in bytes.
  QStringList rimovibili = {};
  qint64 servono = 0;
};

// A database as the question before a restore shows it.
struct Contenuto {
  bool presente = false;  // the file is there
  bool letto = false;     // and could be read (else the rest is empty)
  QString studio;         // the office's name (row 1 of `Accesso`)
  QDateTime modificato;   // the file's last change; for the chosen copy, the day of the save
  qint64 nomi = 0, portafogli = 0, movimenti = 0, account = 0;
};

// A kept database that a restore removes: its path and the time its name gives.
struct ConservatoDaTogliere {
  QString percorso;
  QDateTime quando;
  bool delProgramma = false;  // a database of the program (false: broken bytes, another file)
};

// What a restore would take and do (see above).
struct Proposta {
  Sostituzione rifiuto = {};  // esito other than Sostituito: refused, nothing to ask
  QString scelta, database;
  Contenuto copia, inUso;
  // Where the database in use would be kept (empty: there is none to keep), and the kept
  // databases that would be removed, oldest first.
  QString conservato;
  std::vector<ConservatoDaTogliere> daTogliere;
  // The chosen copy has no accounts and those of the database in use are unknown: the office
  // would open with no login.
  bool senzaAccesso = false;
  db::SourceState stato = {};  // the chosen files as they were read
  db::SourceState statoInUso = {};  // the database in use and its journal, as read for the question
  // The question follows one whose database in use changed before "Sì": it says so first.
  bool dopoCambio = false;
  bool rifiutata() const { return rifiuto.esito != EsitoSostituzione::Sostituito; }
};

// The checks and what the restore of `scelta` in place of `database` would do. It writes
// nothing but the copy it reads and removes (and it finishes a restore cut short, as every
// start does). The program's own connection to the database, left open by a start that failed
// after opening it, is closed first.
Proposta proponiSostituzione(const QString& scelta, const QString& database);
// The lines the last question shows, each after a "\r":
//   "\rIl database in uso è cambiato dopo la domanda precedente: un altro terminale lo ha
//    scritto. Ecco com'è ora."   (dopoCambio)
//   "\rCopia scelta: studio «Studio Neri», salvata il 28/12/2026 alle 18:05: 12 nominativi,
//    3 portafogli, 240 movimenti."
//   "\rDatabase in uso: studio «Studio Rossi», modificato il 30/12/2026 alle 15:40: 30
//    nominativi, 5 portafogli, 310 movimenti."   ("\rDatabase in uso: non leggibile." or
//    "\rDatabase in uso: assente." when it cannot be read or is missing)
//   "\rPer fare posto sarà tolto il database sostituito conservato /dati/dbBrixo.mdb.sostituito-
//    000002-20261229-101500, del 29/12/2026, che non è un database di BRIXO."   (one line for
//    each; "..., del 29/12/2026, il più vecchio." for a database of the program)
//   "\rAttenzione: la copia scelta non ha account: alla ripartenza BRIXO si aprirà senza
//    chiedere nome e password."   (senzaAccesso)
QString descriviProposta(const Proposta& p);
// Does what the proposal says (see above).
Sostituzione sostituisciDatabase(const Proposta& p);
// Both, with no question between: for a restore already agreed.
Sostituzione sostituisciDatabase(const QString& scelta, const QString& database);

// The message for a replacement that did not take place.
QString messaggioSostituzione(const Sostituzione& s, const QString& scelta);
// The line a replacement that took place adds to its message: "\rIl database sostituito è
// conservato in <file>" (empty when there was no database to keep).
QString rigaConservato(const Sostituzione& s);

// A restore of `database` cut short, finished or undone (see above); nothing while another
// program holds the database open. Run by the start before the main database opens.
void riprendiSostituzione(const QString& database);

// Tests: runs after each step of a replacement ("copiata", "da parte", "sostituito").
void impostaPassoSostituzione(std::function<void(const QString& passo)> azione);

}  // namespace backup
