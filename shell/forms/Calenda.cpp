/*
 * Lets the user pick a day and passes it through the shared shell state instead of a dialog
 * result, so the caller learns nothing from how the window closed. The constructor wires both ways
 * out and keeps the window on top.
 */
#include "shell/forms/Calenda.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "shell/Finestre.h"
#include "shell/State.h"

namespace shell {

Calenda::Calenda(QWidget* parent) : QDialog(parent) {
  setObjectName("Calenda");
  setWindowTitle(QString());
  auto* colonna = new QVBoxLayout(this);
  cale_ = forms::make<QCalendarWidget>(this, "cale");
  cale_->setFirstDayOfWeek(Qt::Monday);
  colonna->addWidget(cale_);
  auto* rientra = forms::make<QPushButton>(this, "SSCommand1", "Rientra");
  rientra->setToolTip("Rientra alla finestra precedente");
  colonna->addWidget(rientra, 0, Qt::AlignRight);
  connect(cale_, &QCalendarWidget::clicked, this, &Calenda::cale_Click);
  connect(rientra, &QPushButton::clicked, this, &Calenda::SSCommand1_Click);
  PrimoPiano(this, true);
}

void Calenda::PrimoPiano(QWidget* finestra, bool topmost) { sempreInPrimoPiano(finestra, topmost); }

void Calenda::cale_Click(const QDate& giorno) {
  // Written before closing, because the caller reads it as soon as the modal window ends.
  state().dataCalendario = text::toDisplay(giorno);
  close();
}

void Calenda::SSCommand1_Click() { close(); }

}  // namespace shell
