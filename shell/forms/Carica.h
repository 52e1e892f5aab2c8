#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class QLabel;
class QTimer;

namespace shell {

class Carica : public QWidget {
  Q_OBJECT
 public:
  explicit Carica(QWidget* parent = nullptr);
 public slots:
  void Timer1_Timer();

 private:
  QLabel* Labo_;
  QTimer* Timer1_;
};

}  // namespace shell
