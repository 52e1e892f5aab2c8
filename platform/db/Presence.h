#pragma once
// Who is at work on a database, each by a number of its own (a workstation's identifier): the
// number a table of the database marks "at work" is only believed while some process holds it
// here, so that a program that ended without saying so (killed, the machine switched off)
// stops counting the moment it is gone.
//
// A process at work under the number N holds a shared POSIX record lock (fcntl F_RDLCK) on the
// one byte at offset N of the companion file "<database>-presenze", for as long as it works on
// the database; the system drops it when the process ends, however it ends (on a data folder
// shared over the network, with the share's lock protocol, as for the open-lock companion of
// platform/db/OpenLock.h). The byte lies far beyond the end of the empty file: a record lock
// needs no data under it, and the file is never written. Another process asks with F_GETLK
// whether any process but itself holds that byte.
//
//   db::holdPresence("/dati/dbBrixo.mdb", "6039858116");   // at work
//   db::presenceOf("/dati/dbBrixo.mdb", "6039858116")      // elsewhere: Presence::Held
//   db::releasePresence("/dati/dbBrixo.mdb", "6039858116"); // gone: Presence::Absent
//
// Record locks belong to a process and a file, and a process loses every lock it holds on a
// file when it closes any descriptor of it: this process keeps one descriptor per companion,
// through which it both holds and asks, closed only once it holds nothing there. Locks of one
// process never conflict with each other: a process sees only the others' presences.
#include <QString>

namespace db {

// The companion file: "/dati/dbBrixo.mdb" -> "/dati/dbBrixo.mdb-presenze"; for a database whose
// name is a symbolic link, beside the file it leads to.
QString presenceFile(const QString& databasePath);

// This process at work on the database under `key`, a whole number written in decimal digits
// (no sign, at most 18 digits). True when held (holding it again changes nothing); false for a
// key that is no such number, or a companion that can be neither created nor opened, or a
// file system without record locks: then nobody can see this presence.
bool holdPresence(const QString& databasePath, const QString& key);
void releasePresence(const QString& databasePath, const QString& key) noexcept;

enum class Presence {
  Absent,   // no other process holds it: nobody works under that key now
  Held,     // another process holds it
  Unknown,  // it cannot be told (the companion cannot be opened, no record locks)
};
// Whether another process is at work on the database under `key`. A key that is no number is
// Absent: no process can hold it.
Presence presenceOf(const QString& databasePath, const QString& key);

// Whether this process can create or open the companion as a plain file now (a link that leads
// to a plain file is one). Where it cannot (a folder, a link to /dev/null, a fifo, a file this
// account may not open), no presence can be held or seen there: every one is Unknown.
bool presenceUsable(const QString& databasePath);
// What is wrong with an unusable companion and what to do about it, `cartella` naming its
// folder to the user:
//   presenceMessage("/dati/dbBrixo.mdb", "cartella dei dati") ->
//   "/dati/dbBrixo.mdb-presenze non è un file (è un collegamento a /dev/null): non si può sapere
//    quali terminali sono al lavoro sul database. Chiudere BRIXO su tutti i terminali, togliere
//    /dati/dbBrixo.mdb-presenze dalla cartella dei dati (BRIXO lo crea di nuovo) e riprovare."
//   "Impossibile aprire /dati/dbBrixo.mdb-presenze: non si può sapere quali terminali sono al
//    lavoro sul database. Controllare i permessi della cartella dei dati e riprovare."  (a plain
//    file, or none, that cannot be opened or created)
QString presenceMessage(const QString& databasePath, const QString& cartella);

}  // namespace db
