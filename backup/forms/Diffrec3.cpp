/*
 * Shows the report of the counts as one label per line and returns the user's answer as the
 * dialog's result code. riempi adds the lines and starts the blinking if one is red; the two
 * buttons then close the dialog with different codes.
 */
#include "backup/forms/Diffrec3.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "backup/ControlloRecord.h"
#include "backup/forms/Avvisi.h"
#include "platform/forms/Kit.h"
#include "shell/State.h"

namespace backup {

Diffrec3::Diffrec3(QWidget* parent) : QDialog(parent) {
  setObjectName("Diffrec3");
  setWindowTitle("BrixoWin -- Numero record prima e dopo il salvataggio");
  auto* layout = new QVBoxLayout(this);
  // The lines get a layout of their own, so that riempi can add them later and still have them
  // above the warning.
  righe_ = new QVBoxLayout;
  righe_->setSpacing(2);
  layout->addLayout(righe_);
  manca_ = creaAvvisoDifferenza(this);
  layout->addWidget(manca_);
  auto* bottoni = new QHBoxLayout;
  auto* esci = forms::make<QPushButton>(this, "SSCommand1", "Esci");
  esci->setToolTip("Blocca il salvataggio per presenza errori");
  auto* forza = forms::make<QPushButton>(this, "SSCommand8", "Forza");
  forza->setToolTip("Salva anche in presenza di errori");
  bottoni->addStretch();
  bottoni->addWidget(esci);
  bottoni->addWidget(forza);
  layout->addLayout(bottoni);
  Timer1_ = creaTimer1(this, [this] { Timer1_Timer(); });
  connect(esci, &QPushButton::clicked, this, &Diffrec3::SSCommand1_Click);
  connect(forza, &QPushButton::clicked, this, &Diffrec3::SSCommand8_Click);
}

void Diffrec3::riempi(const QStringList& righe, const QVariantList& rosse) {
  // The lines are columns padded as text and align only in a fixed-width font; the hint finds
  // another if this one is not installed.
  QFont fisso("Courier new");
  fisso.setStyleHint(QFont::TypeWriter);
  bool differenza = false;
  for (int i = 0; i < righe.size(); ++i) {
    auto* l = forms::make<QLabel>(this, QString("Lab_%1").arg(Lab_.size()), righe[i]);
    l->setFont(fisso);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // value(i) past the end gives an invalid QVariant, which reads as false: a `rosse` shorter
    // than `righe` leaves the remaining lines black.
    if (rosse.value(i).toBool()) {
      l->setStyleSheet("color: red;");
      differenza = true;
    }
    righe_->addWidget(l);
    Lab_.push_back(l);
  }
  if (differenza) Timer1_->start();
}

void Diffrec3::SSCommand1_Click() {
  // Written before done(), so it is in place when the dialog returns.
  shell::state().valoreRitorno = "99999";
  done(kRapportoChiuso);
}

void Diffrec3::SSCommand8_Click() { done(kRapportoForzato); }

void Diffrec3::Timer1_Timer() { manca_->setVisible(!manca_->isVisible()); }

}  // namespace backup
