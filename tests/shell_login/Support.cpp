/*
 * Drives modal windows from a timer, works form controls by name and prepares the installation
 * that the login tests run on. A modal window blocks the code that opens it, so quandoAperta has
 * to be called before that code; its timer then acts from inside the modal loop. memorizzaPassword
 * combines it with digita and premi. The Fixture part opens the databases before it writes the
 * recovery settings, makes accounts through the shell functions, and reads the database file as
 * raw bytes to look for passwords.
 */
#include "tests/shell_login/Support.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "shell/Accounts.h"
#include "shell/State.h"

namespace logintest {

// Returns at once, before the window exists. The timer is therefore on the heap and frees itself
// on either way out, and the lambda holds copies of the arguments and a shared clock. deleteLater
// is used because the timer is still emitting its signal at that point.
void quandoAperta(const QString& form, std::function<void(QWidget*)> action, int timeoutMs) {
  auto* timer = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, form, action, started, timeoutMs] {
    QWidget* w = forms::loaded(form);
    if (w && w->isVisible()) {
      // Stopped before the action runs, because the action may enter another event loop in which a
      // live timer would fire again and repeat it.
      timer->stop();
      timer->deleteLater();
      action(w);
      return;
    }
    if (started->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "window never shown: " << form.toStdString();
      // Hiding the windows ends their modal loops; otherwise the blocked test would hang after the
      // failure is recorded.
      for (const QString& name : forms::loadedNames())
        if (QWidget* open = forms::loaded(name)) open->hide();
    }
  });
  timer->start();
}

// Sets the text in one step, while digita sends key events that pass through the box's own key
// handling. A failed ASSERT leaves only the helper, and the calling test goes on.
void scrivi(QWidget* form, const char* control, const QString& text) {
  ASSERT_TRUE(forms::setControlText(form, control, text)) << control;
}

void digita(QWidget* form, const char* control, const QString& keys) {
  auto* box = form->findChild<QLineEdit*>(control);
  ASSERT_NE(box, nullptr) << control;
  box->clear();
  QTest::keyClicks(box, keys);
}

void premi(QWidget* form, const char* button) {
  auto* b = form->findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

QString testo(QWidget* form, const char* control) { return forms::controlText(form, control); }

void memorizzaPassword(const QString& password) {
  quandoAperta("Campass", [password](QWidget* w) {
    digita(w, "passw", password);
    premi(w, "SSCommand1");
  });
}

void Fixture::SetUp() {
  inst.openDatabases();
  settings::setText(shell::kCodiceRecupero.name, shell::hashPassword(kCodiceRecuperoProva));
  settings::setText(shell::kLimiteControcodice.name, "500000");
  settings::setText(shell::kSegretoControcodice.name, kSegretoProva);
}

// A refused insert is recorded as a failure but does not stop the helper: if the name already
// exists, that account gets the password and its number is returned. The result is 0 when no
// account is found.
qint64 Fixture::utente(const QString& nome, const QString& gestore, const QString& password) {
  const shell::Esito e = shell::inserisciUtente(nome, gestore);
  EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
  const auto u = shell::cercaUtente(nome);
  if (!u) return 0;
  if (!password.isEmpty()) shell::impostaPassword(u->conta, password);
  return u->conta;
}

QString Fixture::marcatore() const { return files::firstLine(inst.programFile("Confscr.dat")); }
void Fixture::marcaAvvio() const { files::writeLines(inst.programFile("Confscr.dat"), {"X"}); }

void Fixture::nessunaInChiaro(const QStringList& passwords) const {
  QFile f(shell::state().percorsoDbBrixo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // An empty file would pass every search below without proving anything.
  ASSERT_GT(bytes.size(), 0);
  for (const QString& p : passwords) {
    // Looks for the text as typed, in upper case, normalized and in lower case. Passwords must not
    // be empty, since an empty text is found in any bytes.
    for (const QString& form : {p, p.toUpper(), shell::normalizzaChiave(p), p.toLower()}) {
      EXPECT_FALSE(bytes.contains(form.toUtf8())) << "password in clear: " << form.toStdString();
      // A QString holds two bytes per unit, so a text of 8 units is searched as 16 bytes.
      EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(form.utf16()), form.size() * 2)))
          << "password in clear (UTF-16): " << form.toStdString();
    }
  }
}

}  // namespace logintest
