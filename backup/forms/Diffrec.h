#pragma once
// The comparison of the database in use with its saved copy: one grid row per compared table,
// "Nr.", "In Uso", "Salvato", "Diff.", and a warning that blinks when a count differs.
// Filled by vero_salvo.
#include <QDialog>
#include <QVariantList>

class QLabel;
class QTimer;

namespace grid {
class FlexGrid;
}

namespace backup {

class Diffrec : public QDialog {
  Q_OBJECT
 public:
  explicit Diffrec(QWidget* parent = nullptr);

 public slots:
  // The grid's rows (each a list of four texts); `differenze` starts the warning's blinking.
  void riempi(const QVariantList& righe, bool differenze);
  void Command1_Click();  // "Esci"
  void Timer1_Timer();

 private:
  grid::FlexGrid* gridDiff_ = nullptr;
  QLabel* manca_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace backup
