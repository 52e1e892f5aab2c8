#pragma once
// Where the save keeps its copies of the main database, and the file and connection helpers
// the save, the checks, the comparison and the restore share.
//
//   <program>/DbBrixo/NonServe.mdb  the work copy: the compacted database of the last save
//   <program>/DbBrixo/dbxxxx.mdb    the temporary copy of a save made while others work
//   <program>/DbBrixo/salvataggio.blocco  locked by the save that is running (never written):
//                                   one save at a time works on the copies of a program folder
//   <program>/salvo/dbBrixo.mdb     the newest saved copy; dbBrixo1.mdb and dbBrixo2.mdb the
//                                   two before it (slots 1 and 2), private to the workstation
//   <program>/salvo/dbBrixo.mdb.nuovo  the newest saved copy while it is written and read back,
//                                   before it takes its name
//   <program>/salvo/dbBrixo.mdb.ruota  a second name of the newest saved copy while the rotation
//                                   puts it into its slot
//   <data>/dblista.mdb              the list of saves, shared by every workstation
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Db.h"

namespace backup {

QString copiaLavoro();
QString copiaTemporanea();
QString copiaSalvata(int slot = 0);  // 0 the newest, 1 and 2 the older ones
QString copiaInScrittura();
QString secondoNomeInRotazione();
QString bloccoSalvataggio();
QString listaSalvataggi();
// The main database of the data folder in use.
QString databaseDati();

// A copy of the main database kept on this workstation.
struct CopiaPresente {
  QString percorso;
  QDateTime modificata;
  qint64 dimensione = 0;
};
// The copies there are now, in this order: the newest saved copy, slot 1, slot 2, the work
// copy (unless `conCopiaLavoro` is false: a restore never offers it). A missing one is left out.
std::vector<CopiaPresente> copiePresenti(bool conCopiaLavoro = true);
// The save's work copies (NonServe.mdb, dbxxxx.mdb), which a save cut short leaves empty or half
// written: whether `percorso` names one of them.
bool copiaDiLavoro(const QString& percorso);
// The three texts a list shows of a copy: its path, its modification time in the general
// date format ("17/05/2024 17:05:09") and its size in bytes without grouping ("1048576").
QStringList testiCopia(const CopiaPresente& c);
// The texts of every copy there is, in the order of copiePresenti().
std::vector<QStringList> righeCopie(bool conCopiaLavoro = true);
// Sorts rows on one column as texts, ascending or descending, equal texts keeping their order.
void ordinaRighe(std::vector<QStringList>& righe, int colonna, bool crescente);

// What tells a file from another put under its name: a work copy that another save removed or
// wrote anew since this save made it is no longer the same.
struct Impronta {
  bool presente = false;
  quint64 dispositivo = 0, nodo = 0;
  qint64 dimensione = 0, modificata = 0;  // modificata: nanoseconds since 1970
  bool operator==(const Impronta&) const = default;
};
Impronta improntaDi(const QString& percorso);
// Two names of one file (a name and its hard link).
bool stessoFile(const QString& a, const QString& b);

// What a save says when its work copy vanished or changed under it, or when it finds the copies
// of the program folder locked by another save: it stops with the saved copies as they were.
QString messaggioAltroSalvataggio();

// A connection of the subsystem's own on a database file (with the installation's database
// password), closed when it goes out of scope. Throws db::Error as db::open.
class Connessione {
 public:
  Connessione(const QString& nome, const QString& percorso, bool soloLettura);
  ~Connessione();
  Connessione(const Connessione&) = delete;
  Connessione& operator=(const Connessione&) = delete;
  const db::Connection& cn() const { return cn_; }

 private:
  db::Connection cn_;
};

// File failures carry the numbers the save tells apart: 70 (permission denied), 76 (the
// folder is missing), 75 (any other failure to reach the file), 3026 (no room on the disk,
// db::err::kDiskFull). `sistema`, the system's number of the failure when it is known, decides
// (ENOSPC and EDQUOT: 3026; EACCES, EPERM, EROFS: 70); else the file and its folder are looked at.
inline constexpr int kPermessoNegato = 70;
inline constexpr int kErroreAccesso = 75;
inline constexpr int kPercorsoMancante = 76;
db::Error erroreFile(const QString& percorso, int sistema = 0);
// Removes the file when it is there; throws erroreFile when it stays.
void rimuovi(const QString& percorso);
// Copies through a temporary file and a rename, the copy private whatever the old file was;
// throws erroreFile on the target, with the system's reason, when it fails.
void copiaPrivata(const QString& origine, const QString& destinazione);
// Makes an empty private file, for a compaction to write into; throws erroreFile when it
// cannot or the file is there already.
void creaVuotoPrivato(const QString& percorso);

// Engine errors that mean another workstation holds the file: 3356 and the busy ones.
bool fileOccupato(const db::Error& e);

}  // namespace backup
