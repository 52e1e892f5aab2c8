#pragma once
// The list of saves: the latest save of every workstation (from dblista.mdb in the data
// folder), the most recent first, and the copies of the main database kept on this
// workstation, with one line on how a save is put back in use. It reads once, when it loads,
// and changes nothing.
#include <QDialog>
#include <QString>

class QLabel;
class QTimer;
class QTreeWidget;

namespace grid {
class FlexGrid;
}

namespace backup {

// The line under the copies: the two ways of putting a save back in use.
inline const QString kComeRipristinare =
    "Per riavere un salvataggio: Posizionam., riavvio, Scambio e due Sì "
    "(database che non si apre: all'avvio, seconda opzione)";

class Ultsal : public QDialog {
  Q_OBJECT
 public:
  explicit Ultsal(QWidget* parent = nullptr);

 public slots:
  void stesso();  // fills the list of this workstation's copies
  void Form_Activate();
  void SSCommand1_Click();  // "Rientro"
  void Timer1_Timer();

 private:
  void riempiGriglia();
  grid::FlexGrid* gridTerminali_ = nullptr;
  QLabel* nure_ = nullptr;
  QTreeWidget* lstDB_ = nullptr;
  QLabel* parte_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

}  // namespace backup
