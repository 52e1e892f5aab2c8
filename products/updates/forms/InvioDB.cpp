#include "products/updates/forms/InvioDB.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "shell/ClsResize.h"
#include "shell/Finestre.h"
#include "shell/State.h"
#include "shell/Oggi.h"

namespace products {

VistaInvio::VistaInvio(const QString& nome, QWidget* parent) : QWidget(parent, Qt::Window), nome_(nome) {
  setObjectName(nome);
  Command1_ = forms::make<QPushButton>(this, "Command1", "-");
  Command1_->setFixedWidth(28);
  indica_ = forms::make<QProgressBar>(this, "indica");
  indica_->setTextVisible(false);
  indica_->setVisible(false);
  fraAggiornamento_ = forms::make<QGroupBox>(this, "fraAggiornamento");
  txtLOG_ = forms::make<QPlainTextEdit>(fraAggiornamento_, "txtLOG");
  txtLOG_->setReadOnly(true);
  (new QVBoxLayout(fraAggiornamento_))->addWidget(txtLOG_);
  lbSuggerimento_ = forms::make<QLabel>(this, "lbSuggerimento");
  lbSuggerimento_->setStyleSheet("color: rgb(0, 64, 0);");

  auto* alto = new QHBoxLayout;
  alto->addWidget(lbSuggerimento_, 1);
  alto->addWidget(Command1_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(alto);
  v->addWidget(fraAggiornamento_, 1);
  v->addWidget(indica_);
  resize(520, 300);
  connect(Command1_, &QPushButton::clicked, this, &VistaInvio::Command1_Click);
  // Form_Load
  lbSuggerimento_->setText("Puoi ridurre questa finestra e continuare a lavorare");
  setWindowTitle(forms::caption(" - ", "INVIO DB IN USO"));
}

void VistaInvio::Command1_Click() { showMinimized(); }

void VistaInvio::registra(const QString& testo) {
  txtLOG_->moveCursor(QTextCursor::End);
  txtLOG_->insertPlainText(text::timeText(shell::adesso()) + testo + "\n");
  txtLOG_->moveCursor(QTextCursor::End);
}

void VistaInvio::mostraBarra(bool si) { indica_->setVisible(si); }

void VistaInvio::barra(int valore, int massimo) {
  if (indica_->maximum() != massimo) indica_->setMaximum(massimo);
  indica_->setValue(valore);
}

void VistaInvio::inPrimoPiano() {
  if (QWidget* menu = forms::load("Menugen")) menu->show();
  QPointer<VistaInvio> io(this);
  shell::sempreInPrimoPiano(this, true);
  ridisegna();
  if (io) shell::sempreInPrimoPiano(this, false);
  ridisegna();
}

void VistaInvio::ridisegna() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

void VistaInvio::chiudi() {
  // Closed once the send has returned to its caller: the caller may still use the window.
  QTimer::singleShot(0, this, [n = nome_, io = QPointer<VistaInvio>(this)] {
    if (io && forms::loaded(n) == io) forms::unload(n);
    else if (io) io->close();
  });
}

void VistaInvio::closeEvent(QCloseEvent* e) {
  // The window closes only at the end of its send.
  if (shell::state().invioInCorso == -1 && isVisible()) {
    e->ignore();
    return;
  }
  e->accept();
}

InvioProdottiXXX::InvioProdottiXXX(QWidget* parent) : VistaInvio("InvioProdottiXXX", parent) {
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 30, true);
  forms::onActivated(this, [this] { Form_Activate(); });
}

void InvioProdottiXXX::Form_Activate() {
  setWindowTitle(forms::caption(" - ", "INVIO DB IN USO"));
  if (invioAvviato_) return;
  invioAvviato_ = true;
  // The send runs once the activation has returned, so that the window is on screen.
  QTimer::singleShot(0, this, [this] { updates::inviaProdotti(*this); });
}

InvioDB::InvioDB(QWidget* parent) : VistaInvio("InvioDB", parent) {}

void InvioDB::inviadatabase(bool mostraMessaggi) { updates::inviaDatabase(*this, mostraMessaggi); }
void InvioDB::inviadatabaseCAUSALI() { updates::inviaCausali(*this); }

invioFile::invioFile(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("invioFile");
  setVisible(false);
}

int invioFile::avviaInvioFile(const QString& filelocale, const QString& nomefilevero, const QString& Destinazione) {
  return updates::avviaInvioFile(filelocale, nomefilevero, Destinazione);
}

}  // namespace products
