#pragma once
// The shared variables of the database save: the verdict of the checks of the compacted copy
// and the table the index check is looking at. resetState() gives each test a clean start.
#include <QString>

namespace backup {

struct BackupState {
  // 1 when the compaction lost rows or indexes and the save must not go on (perditaRecord).
  int perditaRecord = 0;
  // The table the index check examines; after a missing index, the table that lacks it.
  QString tabellaInControllo;
};

BackupState& state();
void resetState();

}  // namespace backup
