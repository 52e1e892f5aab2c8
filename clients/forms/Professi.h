#pragma once
// The editor of the professions: the list with its typed order, insertion and modification
// through "Memorizza", deletion by double click.
#include "platform/forms/CodeTableEditor.h"

namespace clients {

class Professi : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit Professi(QWidget* parent = nullptr);

 protected:
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool inserimento) override;
};

}  // namespace clients
