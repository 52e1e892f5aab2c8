#pragma once

namespace backup {
// Registers the windows of the save, the list of saves, the restore and the comparison, and
// hands the save to the main menu.
void registerForms();
}  // namespace backup
