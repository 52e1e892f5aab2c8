#pragma once
// The editor of the personal activities, opened modally by the client cards.
#include "platform/forms/CodeTableEditor.h"

namespace clients {

class AttPer : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit AttPer(QWidget* parent = nullptr);

 public slots:
  void men_Click();   // "&MENU"
  void help_Click();  // "&Help"

 protected:
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool inserimento) override;
};

}  // namespace clients
