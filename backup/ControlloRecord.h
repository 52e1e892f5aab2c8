#pragma once
// The record-count check of the compacted copy (rip_copia): before the save keeps a
// compacted copy, every table of the source is counted twice (COUNT(*) and the rows walked one
// by one) and the copy once, and the copy's pages are checked whole (PRAGMA integrity_check).
// When all agree the save goes on without a word; otherwise the report Diffrec3 shows the
// counts, the differing rows in red, and the user blocks the save ("Esci") or forces it
// ("Forza"). Closing the report any other way blocks it.
//
// The report's rows: the label, then count 1, then blanks up to 13 characters from the start
// of count 1, then count 2, then blanks up to character 40, then count 3. Table `nomi` with
// counts 120, 120 and 118:
//   "Nomi             120          120       118"     (count 3 starts at character 41)
#include <QString>
#include <QStringList>
#include <vector>

#include "backup/Copie.h"

namespace backup {

struct ConteggioTabella {
  QString tabella;
  QString etichetta;      // the row label, trailing blanks included
  qint64 contaUR = 0;     // the source's COUNT(*)        ("Part. U.R.")
  qint64 contaPassi = 0;  // the source's rows walked     ("Part. conta")
  qint64 salvato = 0;     // the copy's COUNT(*)          ("Salvato")
  bool differisce() const { return contaUR != salvato || contaUR != contaPassi; }
};

struct ControlloRecord {
  // The twelve tables of the report, in their order, then every other table of the source
  // whose counts differ, in the source's order.
  std::vector<ConteggioTabella> tabelle;
  QString integrita = "ok";  // what PRAGMA integrity_check found in the copy
  bool integra() const { return integrita == "ok"; }
  bool perdita() const;
};

// The twelve tables the report always shows, each with its row label.
struct TabellaContata {
  const char* tabella;
  const char* etichetta;
};
const std::vector<TabellaContata>& tabelleContate();

// Counts the source and the copy, each on a read-only connection of its own, one after the
// other. Throws db::Error (a file that cannot be opened, a table missing from the copy, a
// page that cannot be read).
ControlloRecord contaRecord(const QString& sorgente, const QString& copia);

// The report's texts: the title, the column header, a row per table and, for a copy that is
// not whole, a row that says so; `rosse` marks the rows drawn in red.
QString rigaRapporto(const ConteggioTabella& t);
QStringList righeRapporto(const ControlloRecord& c, std::vector<bool>* rosse);

// How a check of the compacted copy ended.
enum class Verdetto {
  Superato,        // perditaRecord 0: the save goes on
  Perdita,         // perditaRecord 1: the save reports the loss and ends the program
  NonControllato,  // a file was held by another workstation: the save stops, nothing replaced
  Terminato,       // an unrecoverable error was shown and the program has ended
  // The work copy vanished or changed under the check (another save of the program folder):
  // said with messaggioAltroSalvataggio; the save stops, nothing replaced.
  AltroSalvataggio,
};

// Diffrec3's answers (QDialog results): "Forza" ends it with kRapportoForzato, anything else
// (Esci, the close box) with kRapportoChiuso.
inline constexpr int kRapportoChiuso = 0;
inline constexpr int kRapportoForzato = 2;

// The check the save runs between the compaction and the copies: the file named by
// percorsoDbBrixo against the work copy, which must be `copia`, the one the save made, before
// and after the counts (else AltroSalvataggio, whatever the counts or the failure). Leaves its
// verdict in perditaRecord too. A file held by another workstation shows "Altri utenti lavorano
// col Dbase. Impossibile operare"; any other failure shows its number and " Errore in
// rip_copia() non recuperabile nel Dbase. Riparti dall'ultimo Dbase salvato" and ends the
// program (without the clean-end marker).
Verdetto rip_copia(const Impronta& copia);

}  // namespace backup
