#pragma once
// The report of the record-count check: the counts of each table before and after the
// compaction, the differing rows in red with a blinking warning, and the two answers "Esci"
// (the save is blocked) and "Forza" (the save goes on). Filled by rip_copia.
#include <QDialog>
#include <QVariantList>
#include <vector>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace backup {

class Diffrec3 : public QDialog {
  Q_OBJECT
 public:
  explicit Diffrec3(QWidget* parent = nullptr);

 public slots:
  // The title, the column header and one row per table; `rosse` marks the rows drawn in red.
  // A red row starts the warning's blinking.
  void riempi(const QStringList& righe, const QVariantList& rosse);
  void SSCommand1_Click();  // "Esci"
  void SSCommand8_Click();  // "Forza"
  void Timer1_Timer();

 private:
  QVBoxLayout* righe_ = nullptr;
  std::vector<QLabel*> Lab_;
  QLabel* manca_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace backup
