#pragma once
// The product managers of the products database: the list in code order with "Agg." ("S" for
// a manager the user added, "N" for one delivered with the catalogue, which stays locked),
// insertion and renaming through "Memorizza"; nothing is deleted. Reached from the general
// tables hub, to which "Rientro" returns.
#include "platform/forms/CodeTableEditor.h"

class QLineEdit;
class QPushButton;

namespace products {

class TabGestori : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit TabGestori(QWidget* parent = nullptr);

 public slots:
  void Command1_Click();  // "-": minimises the window

 protected:
  void clearEntry() override;
  void modeChosen(int index) override;
  void rowClicked(int row) override;
  void deleteRow(int) override {}
  void store(bool inserimento) override;

 private:
  QLineEdit* codGestore_;
  QLineEdit* descr_;
};

}  // namespace products
