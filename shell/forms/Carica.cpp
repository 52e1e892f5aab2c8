#include "shell/forms/Carica.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/State.h"

namespace shell {

Carica::Carica(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("Carica");
  setWindowTitle(QString("BRIXO ver. ") + versioneProgramma + " del " + dataVersioneProgramma);
  auto* layout = new QVBoxLayout(this);
  auto* image = new QLabel("BRIXO", this);
  image->setObjectName("Image1");
  image->setAlignment(Qt::AlignCenter);
  image->setMinimumSize(360, 140);
  image->setStyleSheet("background-color: #0b3d91; color: white; font-size: 48px; font-weight: bold;");
  layout->addWidget(image);
  Labo_ = new QLabel("Resta in attesa. Inizializzo il programma...", this);
  Labo_->setObjectName("Labo");
  Labo_->setAlignment(Qt::AlignCenter);
  layout->addWidget(Labo_);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(1000);
  connect(Timer1_, &QTimer::timeout, this, &Carica::Timer1_Timer);
  Timer1_->start();
}

void Carica::Timer1_Timer() { Labo_->setVisible(!Labo_->isVisible()); }

}  // namespace shell
