/*
 * Runs the dialog that chooses how an envelope is printed. Its values go in through imposta and
 * come out through scelte, both as OpzioniBusta, while the button pressed is reported apart, in
 * the shared state's esitoBusta. Both buttons hide the dialog and do not store the options, so a
 * caller has to check esitoBusta before using scelte. The two number boxes change through their
 * arrows, which go through muovi.
 */
#include "clients/forms/Bustemit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "clients/State.h"
#include "clients/forms/Protetto.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"

namespace clients {
namespace {

// A number box with its up-down arrows (the arrows are the control `nome`, its two buttons
// `nome`_up and `nome`_down).
QLineEdit* numero(QGroupBox* area, const QString& casella, const QString& frecce, QToolButton** su, QToolButton** giu) {
  auto* h = new QHBoxLayout(area);
  auto* box = forms::make<QLineEdit>(area, casella, "1");
  // Typing is blocked, so the user can change the number only with the arrows, which keep its
  // limits.
  box->setReadOnly(true);
  box->setMaxLength(4);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(60);
  auto* arrows = forms::make<QWidget>(area, frecce);
  auto* v = new QVBoxLayout(arrows);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  *su = forms::make<QToolButton>(arrows, frecce + "_up");
  (*su)->setArrowType(Qt::UpArrow);
  *giu = forms::make<QToolButton>(arrows, frecce + "_down");
  (*giu)->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {*su, *giu}) {
    b->setFixedSize(22, 14);
    v->addWidget(b);
  }
  h->addWidget(box);
  h->addWidget(arrows);
  h->addStretch();
  return box;
}

// The arrows: down takes 1 off, never below 1; up adds 1, never above `massimo` (a number
// stored above it comes down to it).
void muovi(QLineEdit* box, int passo, int massimo) {
  // The limit is tested only in the direction of the step. With `massimo` 30, a stored 45 becomes
  // 30 on up but 44 on down; a stored 0 becomes 1 either way.
  long n = static_cast<long>(text::val(box->text())) + passo;
  if (passo < 0 && n < 1) n = 1;
  if (passo > 0 && n > massimo) n = massimo;
  box->setText(QString::number(n));
  // Draws the new number at once instead of waiting for the next paint event.
  box->repaint();
}

}  // namespace

Bustemit::Bustemit(QWidget* parent) : QDialog(parent) {
  setObjectName("Bustemit");
  setWindowTitle("BrixoWin -- Parametri per stampa indirizzo");
  auto* layout = new QGridLayout(this);
  auto coppia = [&](const char* titolo, const char* nome, const char* prima, const char* seconda, QRadioButton** out,
                    int riga) {
    auto* area = new QGroupBox(QString::fromUtf8(titolo), this);
    auto* h = new QHBoxLayout(area);
    auto* gruppo = new QButtonGroup(area);
    // The empty first entry lets the index match the option value, 1 or 2, which is also the
    // suffix of the control name, as in "emi_1".
    const char* caption[] = {"", prima, seconda};
    for (int i = 1; i <= 2; ++i) {
      out[i] = forms::make<QRadioButton>(area, QString("%1_%2").arg(nome).arg(i), caption[i]);
      gruppo->addButton(out[i]);
      h->addWidget(out[i]);
    }
    layout->addWidget(area, riga, 0, 1, 2);
  };
  coppia("Indirizzo rilevato da", "emi", "Anagrafica", "indirizzo alternativo", emi_, 0);
  coppia("Disposizione busta", "orve", "Orizzontale", "Verticale", orve_, 1);
  // Without a later imposta the source is the alternative address, while neither layout is
  // selected.
  emi_[2]->setChecked(true);

  // Filled in by numero through its out parameters, so the connections below must come after both
  // calls.
  QToolButton *spinSu, *spinGiu, *updSu, *updGiu;
  auto* righe = new QGroupBox("Righe vuote in alto", this);
  rivu_ = numero(righe, "rivu", "spin", &spinSu, &spinGiu);
  auto* spazi = new QGroupBox("Spazi a sinistra", this);
  ann_ = numero(spazi, "ann", "UpDown1", &updSu, &updGiu);
  layout->addWidget(righe, 2, 0);
  layout->addWidget(spazi, 2, 1);
  auto* ok = forms::make<QPushButton>(this, "SSCommand1", "OK");
  auto* annulla = forms::make<QPushButton>(this, "SSCommand2", "Annulla");
  ok->setAutoDefault(false);
  annulla->setAutoDefault(false);
  layout->addWidget(ok, 3, 0);
  layout->addWidget(annulla, 3, 1);

  collega(spinSu, &QToolButton::clicked, this, &Bustemit::spin_UpClick);
  collega(spinGiu, &QToolButton::clicked, this, &Bustemit::spin_DownClick);
  collega(updSu, &QToolButton::clicked, this, &Bustemit::UpDown1_UpClick);
  collega(updGiu, &QToolButton::clicked, this, &Bustemit::UpDown1_DownClick);
  collega(ok, &QPushButton::clicked, this, &Bustemit::SSCommand1_Click);
  collega(annulla, &QPushButton::clicked, this, &Bustemit::SSCommand2_Click);
  // Leaving by this route runs the "Annulla" handler, so it is recorded as 999 and not as a
  // confirmation.
  forms::exitThrough(this, [this] { SSCommand2_Click(); });
}

// A source or layout outside 1 to 2 leaves the present selection alone: `fonte` 0 on a new dialog
// keeps "indirizzo alternativo". The line and space counts are shown as given, even beyond the
// arrows' limits.
void Bustemit::imposta(const OpzioniBusta& o) {
  if (o.fonte >= 1 && o.fonte <= 2) emi_[o.fonte]->setChecked(true);
  if (o.disposizione >= 1 && o.disposizione <= 2) orve_[o.disposizione]->setChecked(true);
  rivu_->setText(QString::number(o.righe));
  ann_->setText(QString::number(o.spazi));
}

OpzioniBusta Bustemit::scelte() const {
  OpzioniBusta o;
  // The source is 1 or 2 and never 0, so the "no envelope" value cannot come from this dialog.
  o.fonte = emi_[1]->isChecked() ? 1 : 2;
  // 0 stands for no layout chosen, which is possible until the user or imposta selects one.
  o.disposizione = orve_[1]->isChecked() ? 1 : orve_[2]->isChecked() ? 2 : 0;
  o.righe = static_cast<int>(text::val(rivu_->text()));
  o.spazi = static_cast<int>(text::val(ann_->text()));
  return o;
}

// The blank lines stop at 30 and the blank spaces below at 80; up and down must pass the same
// maximum for a box.
void Bustemit::spin_UpClick() { muovi(rivu_, 1, 30); }
void Bustemit::spin_DownClick() { muovi(rivu_, -1, 30); }
void Bustemit::UpDown1_UpClick() { muovi(ann_, 1, 80); }
void Bustemit::UpDown1_DownClick() { muovi(ann_, -1, 80); }

void Bustemit::SSCommand1_Click() {
  // Written on confirmation too, since the shared value may still be 999 from an earlier cancel.
  state().esitoBusta = 0;
  hide();
}

void Bustemit::SSCommand2_Click() {
  // The boxes are not put back, so scelte would still return the cancelled choices.
  state().esitoBusta = 999;
  hide();
}

}  // namespace clients
