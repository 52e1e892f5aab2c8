/*
 * Shows the progress of five fixed steps: the constructor lays out the labels with their check
 * marks hidden, and segnaPasso reveals and colours them one at a time.
 */
#include "shell/forms/Seqsal.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include "platform/forms/Kit.h"

namespace shell {

Seqsal::Seqsal(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("seqsal");
  setWindowTitle("Brixo");
  auto* grid = new QGridLayout(this);
  const char* steps[] = {"Controllo validità tabelle", "Compattamento database", "Controllo perdita record & indici",
                         "Salvataggio archivio", "Chiusura"};
  // Steps count from 1, so element 0 of both arrays stays null; step 3 takes steps[2] and grid row
  // 2.
  for (int n = 1; n <= 5; ++n) {
    sma_[n] = forms::make<QLabel>(this, QString("sma_%1").arg(n), QString::fromUtf8("\u2714"));
    sma_[n]->setVisible(false);
    dici_[n] = forms::make<QLabel>(this, QString("dici_%1").arg(n), QString::fromUtf8(steps[n - 1]));
    grid->addWidget(sma_[n], n - 1, 0);
    grid->addWidget(dici_[n], n - 1, 1);
  }
  resize(360, 180);
}

void Seqsal::segnaPasso(int n, const QColor& colour) {
  if (n < 1 || n > 5) return;
  sma_[n]->setVisible(true);
  dici_[n]->setStyleSheet(QString("color: %1;").arg(colour.name()));
  // Painting is forced at once because the caller may stay busy and not return to the event loop.
  // User input is held back, so a click cannot start another action in the middle of a step.
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace shell
