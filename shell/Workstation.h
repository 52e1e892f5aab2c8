#pragma once
// The workstation's identity: an identifier computed from the creation time of the
// program folder's Temp folder, its row in `terminali` of the shared main database and
// row 2 of `versione` in its own configuration database.
//
// Worked example: the stamp "16/12/2019 10:23:45" keeps the characters 16122019102345;
// S = sum of code(ci) * (975310 + i) = 691500132; S * 2713 = 1876039858116; the identifier
// is the last ten digits, "6039858116".
#include <QDateTime>
#include <QString>

namespace shell {

QString codiceTerminale(const QString& stamp);
QDateTime inizioOraLegale(const QDate& anyDayOfYear);  // last Sunday of March, 03:00
QDateTime fineOraLegale(const QDate& anyDayOfYear);    // last Sunday of October, 03:00
int inOraLegale(const QDateTime& when);                // -1 in summer time, else 0
QString aggiungiOre(const QDateTime& when, int hours);

// The creation time of a folder as the file system reports it. Where the file system
// keeps no birth time, the folder's own marker file ".brixo-id" (written once, never
// changed) stands in, so the identifier stays the same across restarts and seasons.
QDateTime dataCreazioneCartella(const QString& folder);
// The stamp of the workstation: the creation time, moved one hour back when today is in
// summer time and the creation time is not; in the general date format.
QString timbroTerminale(const QDateTime& created, const QDate& today);

// The identifier of this workstation: the code of the stamp of the program folder's Temp folder
// (percorsoCartella(Cartella::Temp)) today; empty while there is no Temp folder, before the
// first opening of the databases made it.
QString identificativoTerminale();

// The workstation as the program folder's own files tell it, before any database opens (the
// start's first log lines, a start whose main database does not open): codTerminale the
// identifier its Temp folder gives, descrTerminale the name its row of `terminali` has in the
// newest saved copy of the main database (salvo/dbBrixo.mdb: the copy a run of this workstation
// saved, as "Scambio" finds it there), empty when there is none. Nothing while there is no Temp
// folder, nor once the workstation this run registered is the same. The registration
// (cercaTerminale, registraTerminale) sets both from the main database.
void riconosciTerminale();
// Step "apridb - Apriterm": the identifier into row 2 of `versione` (cnDbconfig).
void apriterm(const QString& identifier);
// Step "apridb - controllo lista terminali": true when the workstation is in `terminali`.
bool cercaTerminale(const QString& identifier);
// Registers a new workstation, asking its name; a workstation this run registered already
// (its row removed since, and the databases opened again) is registered again under its name,
// without asking. Throws db::Error.
void registraTerminale(const QString& identifier);

// A workstation marked at work is believed only while its program runs: from the moment either
// of the two above marks it at work (`accspe` 1), the program holds its presence on the main
// database (db::holdPresence under the identifier, platform/db/Presence.h) until it gives the
// workstation back, or ends in any way, killed included. The checks of the workstations at work
// (terminaliAlLavoro) pass over a row whose presence nobody holds.
//
// Gives the workstation back in the database it works on: `accspe` 0 on the row of
// `identifier` through cnDbBrixo, where it is open on the database this run marked it in (an
// identifier that is no number changes nothing), and the presence this run holds withdrawn.
// Part of the orderly shutdown (chiudiProgramma) and, for the ends that do not run it, of
// endProgram itself. Throws db::Error when the row cannot be written; the presence is
// withdrawn all the same.
void rilasciaTerminale(const QString& identifier);
// The identifier this run holds at work (marked, its presence held where it could be), empty
// once given back or before the registration.
QString terminaleAlLavoro();

}  // namespace shell
