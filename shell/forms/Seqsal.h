#pragma once
// The progress panel of the database save and of the closing step: five steps, each a
// marker and a label that take a colour when the step is reached.
#include <QColor>
#include <QWidget>

class QLabel;

namespace shell {

class Seqsal : public QWidget {
  Q_OBJECT
 public:
  explicit Seqsal(QWidget* parent = nullptr);
  static QColor coloreSalvataggio() { return QColor(0x00, 0x40, 0x00); }  // &H4000
  static QColor coloreChiusura() { return QColor(0x00, 0x00, 0xC0); }     // &HC00000

 public slots:
  // Marks step n (1 to 5): its marker shows and its label takes the colour. The save marks
  // its steps by name.
  void segnaPasso(int n, const QColor& colour);

 private:
  QLabel* sma_[6] = {};
  QLabel* dici_[6] = {};
};

}  // namespace shell
