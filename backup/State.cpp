/*
 * Keeps one BackupState for the whole process, built at first use.
 */
#include "backup/State.h"

namespace backup {

BackupState& state() {
  static BackupState s;
  return s;
}

void resetState() { state() = BackupState{}; }

}  // namespace backup
