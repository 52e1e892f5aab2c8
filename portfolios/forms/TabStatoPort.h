#pragma once
// The portfolio states, opened from the general-tables hub and back to it: a state added
// under the highest code plus one, or a picked state changed. States 1 to 3 cannot change; a
// state that a portfolio uses keeps its letter code; a new state may not repeat a letter code.
#include "platform/forms/CodeTableEditor.h"

class QLabel;
class QLineEdit;

namespace portfolios {

class TabStatoPort : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit TabStatoPort(QWidget* parent = nullptr);

 protected:
  void clearEntry() override;
  void modeChosen(int index) override;
  void rowClicked(int row) override;
  void deleteRow(int) override {}
  void store(bool insertion) override;

 private:
  QLineEdit *cod_, *stato_, *descr_;
  QLabel* Labe_;
};

}  // namespace portfolios
