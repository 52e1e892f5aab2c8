/*
 * Builds the splash window and makes its waiting text blink once a second. The constructor starts
 * the timer itself, so the blinking needs only a running event loop; while start-up work blocks
 * that loop the text stands still.
 */
#include "shell/forms/Carica.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/Kit.h"
#include "shell/State.h"

namespace shell {

Carica::Carica(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName("Carica");
  setWindowTitle(QString("BRIXO ver. ") + versioneProgramma + " del " + dataVersioneProgramma);
  auto* layout = new QVBoxLayout(this);
  auto* image = forms::make<QLabel>(this, "Image1", "BRIXO");
  image->setAlignment(Qt::AlignCenter);
  image->setMinimumSize(360, 140);
  image->setStyleSheet("background-color: #0b3d91; color: white; font-size: 48px; font-weight: bold;");
  layout->addWidget(image);
  Labo_ = forms::make<QLabel>(this, "Labo", "Resta in attesa. Inizializzo il programma...");
  Labo_->setAlignment(Qt::AlignCenter);
  layout->addWidget(Labo_);
  Timer1_ = forms::make<QTimer>(this, "Timer1");
  Timer1_->setInterval(1000);
  connect(Timer1_, &QTimer::timeout, this, &Carica::Timer1_Timer);
  Timer1_->start();
}

// isVisible() is also false while the window itself is hidden, so a tick then only asks for the
// text to be shown.
void Carica::Timer1_Timer() { Labo_->setVisible(!Labo_->isVisible()); }

}  // namespace shell
