#pragma once
// The comparison of the database in use with the newest saved copy (vero_salvo): the rows of
// 31 tables counted on both sides and shown side by side in Diffrec, one grid row per table
// numbered in the order of the list, "Diff." being "In Uso" less "Salvato". Both files are read
// on connections of their own; neither is written, and the shared connection is not touched.
#include <QStringList>
#include <vector>

namespace backup {

// The 31 tables in the order of the grid's rows.
const QStringList& tabelleConfrontate();

struct RigaConfronto {
  qint64 inUso = 0;
  qint64 salvato = 0;
  qint64 differenza() const { return inUso - salvato; }
};
// One row per table of the list. Throws db::Error (a file that cannot be opened, a table
// missing on either side).
std::vector<RigaConfronto> confronta(const QString& inUso, const QString& salvato);
// The grid's rows: "Nr.", "In Uso", "Salvato", "Diff.".
std::vector<QStringList> righeConfronto(const std::vector<RigaConfronto>& righe);

// Counts the database of the data folder in use and salvo/dbBrixo.mdb and shows Diffrec
// modally; its warning blinks when a count differs. A file held by another workstation shows
// "Altri utenti lavorano col Dbase. Impossibile operare" and no form; any other failure (no
// saved copy, a table missing) ends the program, told as what it is while the database in use
// reads whole (erroreColDatabaseIntero), else with its number and " Errore in vero_salvo() non
// recuperabile nel Dbase. Riparti dall'ultimo Dbase salvato".
void vero_salvo();

}  // namespace backup
