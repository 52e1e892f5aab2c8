#pragma once
// The index check of the compacted copy (contrindi), run by the save made while others
// work: 26 tables of the main database must still have their named indexes in the copy. An
// index named "codnome" of table "agenda" is the index "Agenda_codnome" of the file (the
// table's name, "_", the index's name, without regard to case); "primarykey" is also met by
// the table's declared key. Only the names are checked, not their columns.
#include <QString>
#include <QStringList>
#include <vector>

#include "backup/ControlloRecord.h"

namespace backup {

struct IndiciAttesi {
  const char* tabella;
  QStringList indici;
};
// The 26 tables in the order they are checked, each with its index names in order.
const std::vector<IndiciAttesi>& indiciAttesi();

// The first table of the list that lacks one of its indexes in the file, or an empty text.
// `inControllo` follows the table being examined (the last of the list when none lacks one).
// Throws db::Error: the file cannot be opened, or a listed table is missing (3078).
QString tabellaSenzaIndice(const QString& file, QString* inControllo = nullptr);

// The check of the work copy as the save runs it: perditaRecord 0 and Superato when every
// index is there; perditaRecord 1 and Perdita when one is missing, the table named in
// tabellaInControllo. A failure reading a table's indexes shows "Ricerca indici : " with its
// number and description and ends the program (Terminato); a copy that cannot be opened or
// lacks a listed table is thrown to the caller (db::Error).
Verdetto contrindi();

}  // namespace backup
