#pragma once
// The results of the file and folder pickers, which the document windows read right after
// the picker has closed: the chosen file or folder (empty: nothing chosen) and the name of a
// copy. resetState() gives each test a clean start.
#include <QString>

namespace documents {

struct DocumentsState {
  QString percorsoScelto;
  QString nomeFileScelto;
};

DocumentsState& state();
void resetState();

}  // namespace documents
