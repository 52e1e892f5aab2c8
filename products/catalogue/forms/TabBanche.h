#pragma once
// The banks and financial institutions: the list in the user's order (typed into "Sequ."),
// insertion and modification through "Memorizza", deletion by double click unless the bank is
// the only one or a portfolio names it. Opened from the general tables hub without waiting,
// and modally from the portfolio card (`formChiamante` "Portafo"), where "Rientro" only
// closes it.
#include "platform/forms/CodeTableEditor.h"

class QLineEdit;

namespace products {

class TabBanche : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit TabBanche(QWidget* parent = nullptr);

 protected:
  void clearEntry() override;
  void rowClicked(int row) override;
  void deleteRow(int row) override;
  void store(bool inserimento) override;

 private:
  QLineEdit* codBanca_;
  QLineEdit* descr_;
  QLineEdit* txtAbi_;
};

}  // namespace products
