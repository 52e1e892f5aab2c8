/*
 * Runs the login: a click on "OK", "Ins/mod" or "C.C." first passes bloccato() and
 * senzaConteggio(), then looks up the account or the recovery data, and ends in entra(), a refusal
 * or a counted failure. The outcome goes to the caller through state(), not through the dialog's
 * result alone. conta() adds up the failures of this window and calls termina() at the limit.
 * sfida_ carries a drawn challenge from one click to the next, and finito_ marks that the outcome
 * is settled, so that a later close does not act as "Esci" again.
 */
#include "shell/forms/Chiaveut.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "platform/forms/Entry.h"
#include "shell/Log.h"

namespace shell {
namespace {

constexpr const char* kNonImpostata = "Password non impostata: accesso non consentito";

QLineEdit* box(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  return e;
}

}  // namespace

Chiaveut::Chiaveut(QWidget* parent) : QDialog(parent) {
  setObjectName("Chiaveut");
  setWindowTitle("Riconoscimento utente");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  nome_ = box(this, "nome", 16);
  passw_ = box(this, "passw", 16);
  passw_->setEchoMode(QLineEdit::Password);
  forms::keyTyping(nome_);
  forms::keyTyping(passw_);
  nasco_ = new QCheckBox("Nascondi", this);
  nasco_->setObjectName("nasco");
  grid->addWidget(new QLabel("Operatore", this), 0, 0);
  grid->addWidget(nome_, 0, 1);
  grid->addWidget(new QLabel("Password", this), 1, 0);
  grid->addWidget(passw_, 1, 1);
  grid->addWidget(nasco_, 1, 2);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("SSCommand1");
  ok->setToolTip("Conferma nome operatore e sua password");
  // Enter means "OK" wherever the focus is: the other buttons give up autoDefault, which in a
  // QDialog would make each of them the default button while focused.
  ok->setDefault(true);
  auto* esci = new QPushButton("Esci", this);
  esci->setObjectName("SSCommand2");
  esci->setAutoDefault(false);
  auto* modi = new QPushButton("Ins/mod", this);
  modi->setObjectName("modi");
  modi->setToolTip("Ins. o mod. della password dell' operatore");
  modi->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(modi);
  buttons->addStretch();
  buttons->addWidget(esci);
  layout->addLayout(buttons);

  auto* recupero = new QGridLayout;
  // setMaxLength also cuts text set by the program: a challenge of more than 10 characters would
  // be shown shortened, while sfida_ keeps it whole.
  coco_ = box(this, "coco", 10);
  coco_->setReadOnly(true);  // the program draws the challenge; nobody types one
  parola_ = box(this, "parola", 10);
  auto* cc = new QPushButton("C.C.", this);
  cc->setObjectName("SSCommand3");
  cc->setAutoDefault(false);
  recupero->addWidget(new QLabel("Cod. da comunicare ad ass. tecnica", this), 0, 0);
  recupero->addWidget(coco_, 0, 1);
  recupero->addWidget(cc, 0, 2);
  recupero->addWidget(new QLabel("C/codice fornito da assistenza", this), 1, 0);
  recupero->addWidget(parola_, 1, 1);
  layout->addLayout(recupero);

  prove_ = box(this, "prove", 10);
  prove_->setVisible(false);

  connect(ok, &QPushButton::clicked, this, &Chiaveut::SSCommand1_Click);
  connect(esci, &QPushButton::clicked, this, &Chiaveut::SSCommand2_Click);
  connect(cc, &QPushButton::clicked, this, &Chiaveut::SSCommand3_Click);
  connect(modi, &QPushButton::clicked, this, &Chiaveut::modi_Click);
  connect(nasco_, &QCheckBox::clicked, this, &Chiaveut::nasco_Click);
}

// The match is exact: "i" or "I " in the box leaves the ordinary login for every account.
bool Chiaveut::soloGestore() const { return prove_->text() == "I"; }

// True means that the refusal was shown and termina() already called, so the caller must return at
// once and touch nothing more.
bool Chiaveut::bloccato() {
  if (minutiDiBlocco() == 0) return false;
  state().valoreRitorno = kRuoloRifiutato;
  ui::msgBox(messaggioBlocco(), ui::vbExclamation);
  termina();
  return true;
}

// Callers test this after bloccato(), so a running lockout ends the program before this milder
// refusal is reached. A refusal here leaves tentativi_ as it is.
bool Chiaveut::senzaConteggio() {
  if (tentativiRegistrabili(normalizzaChiave(nome_->text()))) return false;
  nonRegistrato();
  return true;
}

void Chiaveut::nonRegistrato() {
  ui::msgBox(messaggioNonRegistrabili(), ui::vbCritical);
  state().valoreRitorno = kRuoloRifiutato;
  state().contaUtente = 0;
}

// The stored failures are cleared before anything is published: if that step throws, state() does
// not yet name a logged-in user and the window stays open. finito_ goes up before accept(),
// because a reject() arriving later would otherwise overwrite the role and end the program.
void Chiaveut::entra(const Utente& u) {
  azzeraTentativiFalliti(Bersaglio::account(u));
  ShellState& s = state();
  s.contaUtente = static_cast<long>(u.conta);
  ricordaUtenteCollegato(s.contaUtente, u.utente);
  s.valoreRitorno = u.isGestore() ? kRuoloGestore : kRuoloUtente;
  finito_ = true;
  accept();
}

// Only shows the message and sets the refused role. It neither counts the attempt nor closes the
// window; a caller that wants the failure counted calls conta() or fallito() afterwards.
void Chiaveut::rifiuta(const QString& messaggio) {
  ui::msgBox(messaggio);
  state().valoreRitorno = kRuoloRifiutato;
}

// The end from this window: the clean-end marker, then the end of the program, which gives the
// workstation back (endProgram).
void Chiaveut::termina() {
  // Set first, so that a close request reaching reject() during the shutdown closes the dialog
  // directly instead of coming back here through SSCommand2_Click.
  finito_ = true;
  try {
    segnaChiusura();
  } catch (const std::exception&) {
    // the program ends all the same; the next start asks whether to go on
  }
  endProgram();
  QDialog::reject();
}

// The lockout begun here is said at once, with the time it ends, before the program ends.
void Chiaveut::conta(bool bloccoIniziato) {
  // A lockout can begin at the first failure of this window, when earlier ones were counted before
  // a restart. With tentativi_ at 0 the sum gives 1, and max() lifts it to kTentativiMassimi, so
  // the program ends now and not two attempts later.
  tentativi_ = bloccoIniziato ? std::max(tentativi_ + 1, kTentativiMassimi) : tentativi_ + 1;
  if (tentativi_ < kTentativiMassimi) return;
  // The window can reach its own limit with no lockout running, since its count mixes failures
  // against different accounts and the workstation; then it ends without this message.
  if (minutiDiBlocco() > 0) ui::msgBox(messaggioBlocco(), ui::vbExclamation);
  termina();
}

// The empty Bersaglio charges the attempt to no account. The count that comes back tells whether
// this failure reached the limit, and conta() takes that as the start of a lockout.
void Chiaveut::fallito(const QString& motivo, const QString& nome) {
  conta(tentativoFallito(motivo, Bersaglio(), normalizzaChiave(nome)) >= kTentativiMassimi);
}

// A failed query is not a failed attempt: conta() is not called and the window stays open for
// another try.
void Chiaveut::erroreDb(const QString& descrizione) {
  ui::msgBox(descrizione, ui::vbCritical);
  state().valoreRitorno = kRuoloRifiutato;
  state().contaUtente = 0;
}

// The password window hands nothing back, so the account is read again and compared with u, which
// must have been read before the window opened. If the account had a password and the user leaves
// without storing, the key is unchanged: the result is false with nuova and true without it.
bool Chiaveut::passwordImpostata(const Utente& u, bool nuova) {
  QWidget* w = forms::load("Campass");
  if (!w) return false;
  forms::setControlText(w, "nome", nome_->text());
  forms::showModal("Campass");
  forms::unload("Campass");
  const auto dopo = utenteDaConta(u.conta);
  return dopo && dopo->haPassword() && (!nuova || dopo->chiave != u.chiave);
}

// Recovery: the account must set a new password before the login is done; nothing stored is
// ever shown. A recovery code taken for it is spent by the new password, and given back when
// the password window closes without one.
void Chiaveut::reimposta(const Utente& u, const QString& come, const QString& codicePreso) {
  const QString nome = normalizzaChiave(u.utente);
  const bool conCodice = !codicePreso.isEmpty();
  const auto restituisci = [&] {
    if (!conCodice) return;
    registraEvento(restituisciCodiceRecupero(codicePreso)
                       ? "Codice di recupero restituito: nessuna nuova password impostata, il codice resta valido"
                       : "Codice di recupero non restituito: nessuna nuova password impostata, il codice non è più valido",
                   nome);
  };
  registraEvento("Recupero password concesso " + come, nome);
  bool impostata = false;
  try {
    ui::msgBox("Imposta la nuova password di " + nome);
    impostata = passwordImpostata(u, true);
  } catch (...) {
    // The code left the settings before this method was called, so an error on the way must put it
    // back too. The rethrow lets the click handler show the error.
    restituisci();
    throw;
  }
  if (impostata) {
    if (conCodice) registraEvento("Codice di recupero speso: impostata la nuova password", nome);
    entra(u);
    return;
  }
  registraEvento("Recupero password " + come + " lasciato senza nuova password", nome);
  restituisci();
  rifiuta(kNonImpostata);
}

// The recovery code typed as the password with a name: taken from the settings at once, so
// that it lets in once. False when the text is not the code (an ordinary password, then).
bool Chiaveut::recuperoConCodice(const QString& nome, const QString& typed) {
  const auto u = cercaUtente(nome);
  if (!u) {
    // With no account to spend it on, the code is only verified, not taken. If it matches, the
    // click still counts as a failed attempt; if not, the caller goes on as with an ordinary
    // password.
    if (!verificaCodiceRecupero(typed)) return false;
    ui::msgBox("Operatore non abilitato");
    fallito("Recupero password con il codice di recupero rifiutato: operatore non abilitato", nome);
    return true;
  }
  QString preso;
  switch (prendiCodiceRecupero(typed, &preso)) {
    case EsitoCodice::NonValido: return false;
    // Returning true stops the caller from trying the same text as a password. Nothing is granted
    // here, since a code that cannot be cancelled could be used again.
    case EsitoCodice::NonAnnullato:
      registraEvento("Recupero password con il codice di recupero rifiutato: impossibile annullare il codice", nome);
      ui::msgBox("Impossibile annullare il codice di recupero in Brixo.ini: il recupero non è stato eseguito.",
                 ui::vbCritical);
      return true;
    case EsitoCodice::Preso: break;
  }
  reimposta(*u, "con il codice di recupero", preso);
  return true;
}

// The order of the checks decides what a click means: the recovery code first, then a pending
// challenge, and the password last. After "C.C.", an "OK" with the right password but a wrong or
// empty counter-code is refused as "Controcodice errato"; the challenge is then gone, and the next
// "OK" checks the password.
void Chiaveut::SSCommand1_Click() {
  try {
    if (bloccato() || senzaConteggio()) return;
    const QString n = normalizzaChiave(nome_->text());
    const QString p = normalizzaChiave(passw_->text());
    if (n.isEmpty()) {
      if (verificaCodiceRecupero(p)) {  // false while no code is set
        registraEvento("Codice di recupero usato: mostrato il nome del gestore");
        return sblocco();
      }
    } else if (recuperoConCodice(n, p)) {
      return;
    }
    if (!sfida_.isEmpty()) {
      // The challenge drawn by "C.C." is good for one answer, right or wrong; drawing it was
      // the failed attempt.
      const QString sfida = sfida_;
      // Cleared before the answer is worked out, so the challenge stays spent even if
      // controcodiceAtteso throws.
      sfida_.clear();
      coco_->clear();
      // The expected answer depends on the name typed now, not on the one present when the
      // challenge was drawn. No expected value means refusal, and the typed answer is only
      // trimmed, so upper and lower case count.
      const auto atteso = controcodiceAtteso(sfida, n);
      if (!atteso || text::trim(parola_->text()) != *atteso) {
        registraEvento("Recupero password con controcodice rifiutato: controcodice errato", n);
        ui::msgBox("Controcodice errato");
        parola_->clear();
        parola_->setFocus();
        return;
      }
      if (n.isEmpty()) {
        registraEvento("Recupero con controcodice: mostrato il nome del gestore");
        return sblocco();
      }
      const auto u = cercaUtente(n);
      if (!u) {
        ui::msgBox("Operatore non abilitato");
        fallito("Recupero password con controcodice rifiutato: operatore non abilitato", n);
        return;
      }
      return reimposta(*u, "con controcodice");
    }
    const auto u = cercaUtente(n, soloGestore());
    if (!u) {
      // The refusal comes before fallito(), which may end the program: by then the message has
      // been seen and the role is set.
      rifiuta("Operatore non abilitato o diverso dal gestore ");
      fallito(soloGestore() ? "Accesso del gestore rifiutato: operatore non abilitato o diverso dal gestore"
                            : "Accesso rifiutato: operatore non abilitato",
              n);
      return;
    }
    ShellState& s = state();
    if (!u->haPassword()) {
      // An account without a password is entered only once its password is set.
      ui::msgBox("Operatore presente in lista abilitati : non ha password");
      if (passwordImpostata(*u, true)) return entra(*u);
      s.contaUtente = 0;
      rifiuta(kNonImpostata);
      return;
    }
    const EsitoAccesso esito = provaPassword(Bersaglio::account(*u), u->chiave, p, "Accesso rifiutato: password errata", n);
    if (esito == EsitoAccesso::Concesso) return entra(*u);
    if (esito == EsitoAccesso::NonRegistrabile) return nonRegistrato();
    // Role and account are reset before conta() for the same reason. Bloccato tells conta() that
    // this attempt began a lockout.
    rifiuta("Password non valida");
    s.contaUtente = 0;
    conta(esito == EsitoAccesso::Bloccato);
  } catch (const db::Error& e) {
    erroreDb(QString::number(e.number()) + " " + e.description());
  } catch (const std::exception& e) {
    erroreDb(QString::fromUtf8(e.what()));
  }
}

void Chiaveut::modi_Click() {
  try {
    if (bloccato() || senzaConteggio()) return;
    const auto u = cercaUtente(nome_->text());
    if (!u) {
      ui::msgBox("Operatore non abilitato");
      return;
    }
    if (u->haPassword()) {
      // A password tried here is a password tried: it counts like one typed for "OK".
      const EsitoAccesso esito = provaPassword(Bersaglio::account(*u), u->chiave, passw_->text(),
                                               "Cambio password rifiutato: password errata", normalizzaChiave(u->utente));
      if (esito == EsitoAccesso::NonRegistrabile) return nonRegistrato();
      if (esito != EsitoAccesso::Concesso) {
        ui::msgBox("Password non valida");
        conta(esito == EsitoAccesso::Bloccato);
        return;
      }
    }
    // With nuova false, leaving the password window without a change still succeeds for an account
    // that has a password, because the current one was verified just above. contaUtente is not
    // written on this path, unlike in entra().
    if (!passwordImpostata(*u, false)) {
      rifiuta(kNonImpostata);
      return;
    }
    azzeraTentativiFalliti(Bersaglio::account(*u));
    state().valoreRitorno = kRuoloUtente;  // also for the manager's account
    finito_ = true;
    accept();
  } catch (const db::Error& e) {
    erroreDb(QString::number(e.number()) + " " + e.description());
  } catch (const std::exception& e) {
    erroreDb(QString::fromUtf8(e.what()));
  }
}

// In the manager-only login giving up closes just this window, and the caller goes on with the
// refused role; in the ordinary login it ends the program.
void Chiaveut::SSCommand2_Click() {
  state().valoreRitorno = kRuoloRifiutato;
  if (soloGestore()) {
    finito_ = true;
    QDialog::reject();
    return;
  }
  termina();
}

void Chiaveut::reject() {
  if (finito_) {
    QDialog::reject();
    return;
  }
  SSCommand2_Click();
}

void Chiaveut::SSCommand3_Click() {
  try {
    if (bloccato() || senzaConteggio()) return;
    // A new draw replaces a challenge still waiting, whose counter-code is then useless. An empty
    // result means recovery is not active, and that click is not counted.
    sfida_ = nuovaSfida();
    coco_->setText(sfida_);
    parola_->clear();
    if (sfida_.isEmpty()) {
      registraEvento("Recupero password rifiutato: il recupero non è attivo in questa installazione",
                     normalizzaChiave(nome_->text()));
      ui::msgBox("Il recupero della password non è attivo in questa installazione.");
      return;
    }
    // Comes last because it may end the program: when this draw is the third failure, the
    // challenge just shown can no longer be answered.
    fallito("Recupero password: estratta una sfida", nome_->text());  // every challenge drawn is one failed attempt
  } catch (const std::exception& e) {
    erroreDb(QString::fromUtf8(e.what()));
  }
}

void Chiaveut::nasco_Click() { passw_->setEchoMode(nasco_->isChecked() ? QLineEdit::Password : QLineEdit::Normal); }

// A failed lookup is caught here, so that termina() runs whether or not a name could be shown.
void Chiaveut::sblocco() {
  try {
    if (const auto g = primoGestore()) ui::msgBox("Nome gestore : " + g->utente + "\r\nPuoi ripartire");
    else ui::msgBox("Manca gestore");
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description(), ui::vbCritical);
  }
  termina();
}

}  // namespace shell
