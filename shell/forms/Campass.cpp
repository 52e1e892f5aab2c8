/*
 * Sets the password of one operator, whose name must be in the read-only `nome` box before the
 * window is shown. Showing it runs Form_Activate, which looks the operator up and keeps the
 * record's number in the hidden `codi` box. SSCommand1_Click stores the password under that
 * number, so it depends on the lookup having succeeded.
 */
#include "shell/forms/Campass.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Kit.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "platform/forms/Entry.h"

namespace shell {

Campass::Campass(QWidget* parent) : QDialog(parent) {
  setObjectName("Campass");
  setWindowTitle("Inserimento/modifica password");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  nome_ = forms::make<QLineEdit>(this, "nome");
  nome_->setMaxLength(16);
  nome_->setReadOnly(true);
  passw_ = forms::make<QLineEdit>(this, "passw");
  passw_->setMaxLength(16);
  passw_->setEchoMode(QLineEdit::Password);
  forms::keyTyping(passw_);
  gesto_ = forms::make<QLineEdit>(this, "gesto");
  gesto_->setReadOnly(true);
  codi_ = forms::make<QLineEdit>(this, "codi");
  codi_->setVisible(false);
  grid->addWidget(new QLabel("Operatore", this), 0, 0);
  grid->addWidget(nome_, 0, 1);
  grid->addWidget(new QLabel("Password", this), 1, 0);
  grid->addWidget(passw_, 1, 1);
  grid->addWidget(new QLabel("Gestore", this), 2, 0);
  grid->addWidget(gesto_, 2, 1);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  auto* memorizza = forms::make<QPushButton>(this, "SSCommand1", "Memorizza");
  memorizza->setToolTip("Memorizza password");
  auto* rientra = forms::make<QPushButton>(this, "SSCommand2", "Rientra");
  rientra->setToolTip("Rientra alla finestra precedente");
  // Keeps Enter from choosing this button, leaving "Memorizza" as the one it triggers.
  rientra->setAutoDefault(false);
  buttons->addWidget(memorizza);
  buttons->addStretch();
  buttons->addWidget(rientra);
  layout->addLayout(buttons);

  connect(memorizza, &QPushButton::clicked, this, &Campass::SSCommand1_Click);
  connect(rientra, &QPushButton::clicked, this, &Campass::SSCommand2_Click);
  // Clicking into a box selects its whole text, so that typing replaces it.
  nome_->installEventFilter(this);
  passw_->installEventFilter(this);
  forms::onShown(this, [this] { Form_Activate(); });
}

bool Campass::eventFilter(QObject* watched, QEvent* e) {
  // Acts on the release, since the press places the cursor and would undo a selection made
  // earlier. The event is then passed on, so the box still handles it.
  if (e->type() == QEvent::MouseButtonRelease)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
  return QDialog::eventFilter(watched, e);
}

void Campass::Form_Activate() {
  QString messaggio;
  try {
    // Emptied before the lookup, so a failed one leaves no number from an earlier operator in
    // `codi`.
    passw_->clear();
    gesto_->clear();
    codi_->clear();
    if (const auto u = cercaUtente(nome_->text())) {
      gesto_->setText(u->gestore);
      codi_->setText(QString::number(u->conta));
      passw_->setFocus();
      return;
    }
    messaggio = "Manca l' operatore con nome " + nome_->text();
  } catch (const db::Error& e) {
    messaggio = QString::number(e.number()) + " " + e.description();
  }
  // Once the window is up, so that it can close itself.
  QTimer::singleShot(0, this, [this, messaggio] {
    ui::msgBox(messaggio);
    reject();
  });
}

void Campass::SSCommand1_Click() {
  try {
    // An empty `codi` stops the test before the conversion, and an update that reports false gets
    // the same message. Here and in the error branches the window stays open with the typed
    // password in place.
    if (codi_->text().isEmpty() || !impostaPassword(codi_->text().toLongLong(), passw_->text())) {
      ui::msgBox("Operatore non esiste");
      return;
    }
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description(), ui::vbCritical);
    return;
  } catch (const std::exception& e) {
    ui::msgBox(QString::fromUtf8(e.what()), ui::vbCritical);
    return;
  }
  passw_->clear();
  ui::msgBox("Inserita/cambiata password");
  accept();
}

void Campass::SSCommand2_Click() { reject(); }

}  // namespace shell
