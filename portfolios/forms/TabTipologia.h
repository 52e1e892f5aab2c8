#pragma once
// The volatility bounds of the portfolio typologies, opened from the general-tables hub and
// back to it. Only the bound of an existing typology changes: a row picked, a new bound typed
// in `txtDevStdMAX` (two decimals, Italian format), "Memorizza". A bound of 0 or one that
// another typology has is refused. Every listing renumbers `seque` 10, 20, 30 ...
#include "platform/forms/CodeTableEditor.h"

class QLineEdit;

namespace portfolios {

class TabTipologia : public forms::CodeTableEditor {
  Q_OBJECT
 public:
  explicit TabTipologia(QWidget* parent = nullptr);

 public slots:
  void txtDevStdMAX_LostFocus();

 protected:
  void clearEntry() override;
  void rowClicked(int row) override;
  void deleteRow(int) override {}
  void store(bool insertion) override;

 private:
  QLineEdit *txtDevStdMAX_, *codTipologia_;
};

}  // namespace portfolios
