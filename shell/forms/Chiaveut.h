#pragma once
// The login window "Riconoscimento utente": the user's name and password, setting one's own
// password ("Ins/mod"), and the recovery path run with technical support. Writing "I" into
// the hidden box `prove` before showing it admits the manager's account alone.
//
// Recovery: "C.C." draws a challenge, shown read-only in `coco`, and counts as a failed
// attempt; "OK" then checks the counter-code typed into `parola` against it once, for the
// name typed in `nome`: the challenge is spent either way. Without the secret of the
// installation no challenge is drawn. The installation's one-time recovery code typed as the
// password lets the account named set a new password: it is taken from the settings at once
// (another program given it meanwhile finds it gone), spent by the new password, and given
// back, with a line in the log of events, when the password window closes without one. With
// no name it shows the manager's name and stays; once spent, or with none set, it is a wrong
// password like any other. Every recovery, refused or granted, and every failed attempt are
// written into the log of events (never a code nor a password).
//
// Failed attempts count across restarts (Accounts.h): a wrong password, also through
// "Ins/mod", against the workstation and the account it tried, which only that account's own
// login clears; an unknown name and a challenge drawn against the workstation. At the third
// in a row of either the program ends, and while the lockout lasts every action of the window
// is refused and ends it. While the settings file takes no write, so that no failure could be
// counted, every action of the window is refused, saying so, and nothing typed is checked.
//
// On closing, shell::state().valoreRitorno holds "9999" (the manager logged in), "8888" (an
// ordinary user, or "Ins/mod" done) or "0000" (refused or given up), and contaUtente the
// account that logged in through "OK".
#include <QDialog>

#include "shell/Accounts.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace shell {

class Chiaveut : public QDialog {
  Q_OBJECT
 public:
  explicit Chiaveut(QWidget* parent = nullptr);
  int tentativiFalliti() const { return tentativi_; }

 public slots:
  void SSCommand1_Click();  // "OK"
  void SSCommand2_Click();  // "Esci"
  void SSCommand3_Click();  // "C.C.": a new challenge
  void modi_Click();        // "Ins/mod"
  void nasco_Click();       // "Nascondi"
  void sblocco();           // shows the manager's name and ends the program
  void reject() override;   // Esc and the close box act as "Esci"

 private:
  bool soloGestore() const;
  bool bloccato();              // the lockout lasts: refused, and the program ends
  // The failures cannot be written now (Accounts.h): refused with the reason before anything is
  // checked; the window stays, so that the click can be tried again once the file is mended.
  bool senzaConteggio();
  void nonRegistrato();         // the refusal: the reason shown, the login not done
  void entra(const Utente& u);  // the login is done: the account's failures are cleared
  // One more failed attempt of the window; the third, or one that began the lockout, ends the
  // program.
  void conta(bool bloccoIniziato);
  // A failed attempt against no account (an unknown name, a challenge drawn), logged with why
  // and the name typed.
  void fallito(const QString& motivo, const QString& nome);
  void rifiuta(const QString& messaggio);
  void termina();               // clean-exit marker, then the end of the program
  // Shows the password window for the account; true when afterwards it has a password
  // (a new one when nuova).
  bool passwordImpostata(const Utente& u, bool nuova);
  void reimposta(const Utente& u, const QString& come, const QString& codicePreso = QString());
  bool recuperoConCodice(const QString& nome, const QString& typed);
  void erroreDb(const QString& descrizione);

  QLineEdit* nome_;
  QLineEdit* passw_;
  QCheckBox* nasco_;
  QLineEdit* coco_;
  QLineEdit* parola_;
  QLineEdit* prove_;
  QString sfida_;  // the challenge drawn and not yet answered
  int tentativi_ = 0;
  bool finito_ = false;
};

}  // namespace shell
