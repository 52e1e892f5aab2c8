// The login at start and the login window, driven headless on a real installation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTime>
#include <memory>
#include <vector>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include <QSettings>
#include "shell/Accounts.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/Oggi.h"
#include "shell/Login.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"
#include "shell/forms/Chiaveut.h"
#include "tests/shell_login/Support.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/UtenteComune.h"

using namespace logintest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

constexpr const char* kBloccato = "Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 15 minuti, fino alle ";

struct Login : Fixture {
  db::Connection cn{shell::cnDbBrixo};
  QString colonna(qint64 conta, const char* column) {
    return cn.scalar(QString("SELECT %1 FROM chiavi WHERE conta = ?").arg(column), {conta}).toString();
  }
  int falliti(QWidget* w) { return static_cast<shell::Chiaveut*>(w)->tentativiFalliti(); }
  // The lockout has begun, once, with that line in the log: a start is refused whatever account
  // it is for, and shows no window.
  void lockoutHoldsEveryLogin(const QString& riga);
  void accessiInsieme(int quante, const QString& nome, const QString& password, QStringList* esiti);
  // Shows the login window in the manager-only mode and returns when it has closed.
  void loginGestore(std::function<void(QWidget*)> action) {
    QWidget* w = forms::load("Chiaveut");
    scrivi(w, "prove", "I");
    quandoAperta("Chiaveut", std::move(action));
    forms::showModal("Chiaveut");
    forms::unload("Chiaveut");
  }
};

// Workstations in processes of their own (brixo_accesso), each with the name and password in
// its login window, pressing "OK" at the same moment; what each printed, in the order started.
void Login::accessiInsieme(int quante, const QString& nome, const QString& password, QStringList* esiti) {
  std::vector<std::unique_ptr<QProcess>> postazioni;
  for (int i = 0; i < quante; ++i) {
    postazioni.push_back(std::make_unique<QProcess>());
    postazioni.back()->start(QString::fromUtf8(BRIXO_ACCESSO), {inst.programFolder(), nome, password});
    ASSERT_TRUE(postazioni.back()->waitForStarted(30000));
  }
  for (auto& q : postazioni) {
    while (!q->canReadLine() && q->waitForReadyRead(30000)) {
    }
    ASSERT_EQ(q->readLine().trimmed(), "pronto") << q->readAllStandardError().toStdString();
  }
  for (auto& q : postazioni) q->write("via\n");
  for (auto& q : postazioni) ASSERT_TRUE(q->waitForBytesWritten(30000));
  for (auto& q : postazioni) {
    ASSERT_TRUE(q->waitForFinished(60000));
    ASSERT_EQ(q->exitCode(), 0) << q->readAllStandardError().toStdString();
    *esiti << QString::fromUtf8(q->readAllStandardOutput()).trimmed();
  }
}

void accedi(QWidget* w, const QString& nome, const QString& password) {
  digita(w, "nome", nome);
  digita(w, "passw", password);
  premi(w, "SSCommand1");
}

// The answer technical support gives to a challenge for a name (the function is checked on
// values computed apart in the accounts' test).
QString controcodice(const QString& sfida, const QString& nome) {
  return shell::controcodiceAtteso(sfida, nome).value_or("?");
}

QString registro() {
  QFile f(shell::fileEventi());
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Login::lockoutHoldsEveryLogin(const QString& riga) {
  EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
  const QString log = registro();
  EXPECT_EQ(log.count(riga), 1) << log.toStdString();
  EXPECT_EQ(log.count("Accesso bloccato"), 1) << log.toStdString();
  shell::clearProgramEnded();
  shell::state().contaUtente = 0;
  ScriptedPrompter p;
  p.expectMsgBox(shell::messaggioBlocco());
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(forms::loaded("Chiaveut"), nullptr);
  EXPECT_EQ(shell::state().contaUtente, 0);
}

}  // namespace

TEST_F(Login, WithoutAccountsThereIsNoWindowAndNoTime) {
  ScriptedPrompter p;
  shell::login();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().contaUtente, 0);
  EXPECT_EQ(forms::loaded("Chiaveut"), nullptr);
  EXPECT_TRUE(shell::chiudiProgramma(false));
  inst.openDatabases();
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM chiavi").toInt(), 0);
}

TEST_F(Login, AnAccountWithoutPasswordIsEnteredOnlyOnceItsPasswordIsSet) {
  const qint64 rossi = utente("Rossi");
  const qint64 verdi = utente("Verdi");
  shell::impostaOggi(QDate(2025, 3, 14));
  shell::impostaAdesso(QTime(9, 15, 30));
  EXPECT_EQ(colonna(rossi, "chiave"), " ");  // a new account holds a single blank
  cn.exec("UPDATE chiavi SET chiave = NULL WHERE conta = ?", {verdi});  // null is no password either

  ScriptedPrompter p;
  p.expectMsgBox("Operatore presente in lista abilitati : non ha password")
      .expectMsgBox("Password non impostata: accesso non consentito")
      .expectMsgBox("Operatore presente in lista abilitati : non ha password")
      .expectMsgBox("Inserita/cambiata password");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    // Any password is refused while none is set: leaving the password window keeps the login open.
    quandoAperta("Campass", [](QWidget* c) {
      EXPECT_EQ(testo(c, "nome"), "  ROSSI ");
      EXPECT_EQ(testo(c, "passw"), "");
      premi(c, "SSCommand2");
    });
    accedi(w, "  rossi ", "qualsiasi");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shell::state().valoreRitorno, "0000");
    EXPECT_EQ(shell::state().contaUtente, 0);
    EXPECT_EQ(falliti(w), 0);
    memorizzaPassword("Zafferano_77");
    premi(w, "SSCommand1");
  });
  shell::login();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_EQ(shell::state().contaUtente, rossi);
  EXPECT_EQ(colonna(rossi, "dataentrata"), "2025-03-14");
  EXPECT_EQ(colonna(rossi, "oraentrata"), "09:15:30");
  EXPECT_TRUE(shell::verificaPassword(colonna(rossi, "chiave"), "ZAFFERANO?77"));

  // The next login asks for it.
  shell::state().contaUtente = 0;
  quandoAperta("Chiaveut", [](QWidget* w) { accedi(w, "ROSSI", "zafferano_77"); });
  shell::login();
  EXPECT_EQ(shell::state().contaUtente, rossi);

  // An account whose password is null goes the same way as a new one.
  p.expectMsgBox("Operatore presente in lista abilitati : non ha password").expectMsgBox("Inserita/cambiata password");
  quandoAperta("Chiaveut", [](QWidget* w) {
    memorizzaPassword("Prezzemolo_3");
    accedi(w, "verdi", "");
  });
  shell::login();
  EXPECT_EQ(shell::state().contaUtente, verdi);
  EXPECT_TRUE(shell::verificaPassword(colonna(verdi, "chiave"), "Prezzemolo_3"));
  nessunaInChiaro({"Zafferano_77", "Prezzemolo_3"});
}

TEST_F(Login, RightAndWrongPasswordsGiveTheRoleOrARefusal) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  quandoAperta("Chiaveut", [](QWidget* w) { accedi(w, "gestore", "alfabeto_1"); });
  shell::login();
  EXPECT_EQ(shell::state().valoreRitorno, "9999");
  EXPECT_EQ(shell::state().contaUtente, gestore);

  shell::state().contaUtente = 0;
  p.expectMsgBox("Password non valida");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "Bianchi", "Alfabeto_1");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shell::state().valoreRitorno, "0000");
    EXPECT_EQ(shell::state().contaUtente, 0);
    EXPECT_EQ(falliti(w), 1);
    accedi(w, " bianchi", "BETULLA?2 ");
  });
  shell::login();
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_EQ(shell::state().contaUtente, bianchi);
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(Login, TheThirdFailedAttemptEndsTheProgram) {
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  marcaAvvio();
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida")
      .expectMsgBox("Operatore non abilitato")
      .expectMsgBox("Controcodice errato")
      .expectMsgBox("Password non valida")
      .expectMsgBox(Contains(kBloccato));
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "Bianchi", "sbagliata");
    digita(w, "nome", "Nessuno");
    premi(w, "modi");  // an unknown name in "Ins/mod" is no attempt
    EXPECT_EQ(falliti(w), 1);
    premi(w, "SSCommand3");  // a challenge drawn is one
    EXPECT_EQ(falliti(w), 2);
    scrivi(w, "parola", "1");
    premi(w, "SSCommand1");  // its wrong answer adds none
    EXPECT_EQ(testo(w, "parola"), "");
    EXPECT_EQ(falliti(w), 2);
    EXPECT_FALSE(shell::programEnded());
    digita(w, "nome", "Bianchi");
    digita(w, "passw", "ancora");
    premi(w, "modi");  // a password tried through "Ins/mod" is one
  });
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(shell::state().valoreRitorno, "0000");
  EXPECT_EQ(shell::state().contaUtente, 0);
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(colonna(bianchi, "dataentrata"), "");
}

TEST_F(Login, GivingUpEndsTheProgram) {
  utente("Bianchi", "N", "Betulla_2");
  for (const bool closeBox : {false, true}) {
    shell::clearProgramEnded();
    marcaAvvio();
    ScriptedPrompter p;
    quandoAperta("Chiaveut", [closeBox](QWidget* w) {
      if (closeBox) w->close();
      else premi(w, "SSCommand2");
    });
    shell::login();
    EXPECT_TRUE(shell::programEnded()) << closeBox;
    EXPECT_EQ(shell::state().valoreRitorno, "0000");
    EXPECT_EQ(marcatore(), "N");
  }
}

// The third wrong password says at once that the login is locked and until when, on the
// program's clock, before the program ends; the next start says the same, with the minutes left.
TEST_F(Login, TheThirdWrongPasswordSaysAtOnceUntilWhenTheLoginIsLocked) {
  utente("Bianchi", "N", "Betulla_2");
  struct Orologio {
    Orologio() {
      shell::impostaOggi(QDate(2024, 5, 17));
      shell::impostaAdesso(QTime(15, 27));
    }
    ~Orologio() {
      shell::impostaOggi(QDate());
      shell::impostaAdesso(QTime());
    }
  } orologio;
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida")
      .expectMsgBox("Password non valida")
      .expectMsgBox("Password non valida")
      .expectMsgBox("Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 15 minuti, fino alle 15:42.");
  quandoAperta("Chiaveut", [](QWidget* w) {
    for (const char* sbagliata : {"Uno_1", "Due_2", "Tre_3"}) accedi(w, "Bianchi", sbagliata);
  });
  shell::login();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");

  shell::clearProgramEnded();  // started again eight and a half minutes later
  shell::impostaAdesso(QTime(15, 35, 30));
  p.expectMsgBox("Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 7 minuti, fino alle 15:42.");
  shell::login();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(forms::loaded("Chiaveut"), nullptr);

  // A lockout begun at 15:27:20 ends at 15:42:20: the login is free again by 15:43.
  settings::setText(shell::kUltimoTentativoFallito.name,
                    QDateTime(QDate(2024, 5, 17), QTime(15, 27, 20)).toUTC().toString(Qt::ISODate));
  shell::impostaAdesso(QTime(15, 30));
  EXPECT_EQ(shell::messaggioBlocco(),
            "Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 13 minuti, fino alle 15:43.");
}

// A start refused by the lockout ends the run before the print options are read: its shutdown
// leaves those stored as they were (it wrote the empty options of memory over every print).
TEST_F(Login, ARefusedStartLeavesThePrintOptionsAsTheyWere) {
  utente("Bianchi", "N", "Betulla_2");
  db::Connection cfg(shell::cnDbconfig);
  cfg.exec("INSERT INTO opsta (stampa, op1, op2) VALUES (5, 2, 1)");
  for (int n = 0; n < shell::kTentativiMassimi; ++n) shell::registraTentativoFallito();
  ScriptedPrompter p;
  p.expectMsgBox(shell::messaggioBlocco());
  shell::login();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  db::Connection letto = db::open("verifica", inst.programFile("Dbconfig.mdb"));
  EXPECT_EQ(letto.scalar("SELECT op1 || '/' || op2 FROM opsta WHERE stampa = 5").toString(), "2/1");
  db::close("verifica");
}

// A program killed while it rewrote the settings leaves Qt's own lock of the file, "Brixo.ini.lock",
// empty when the kill came between its creation and its first bytes: Qt takes that one as stale
// only 30 seconds after it was made, and every write of the settings waited for it, the login's
// count of a wrong password among them. The settings' own lock, which the system gives back with
// the dead process, keeps the rewrites in turn: the stale file is cleared at once, the count lands.
TEST_F(Login, AQtLockOfTheSettingsLeftByAKilledProgramDoesNotHoldTheLogin) {
  utente("Bianchi", "N", "Betulla_2");
  const QString lock = settings::file() + ".lock";
  ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));  // 0 bytes, made this very moment
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida");
  QElapsedTimer risposta;
  quandoAperta("Chiaveut", [&](QWidget* w) {
    risposta.start();
    accedi(w, "Bianchi", "Sbagliata_1");
    EXPECT_LT(risposta.elapsed(), 5000);  // not the 30 seconds Qt waits for a lock it takes as live
    accedi(w, "Bianchi", "Betulla_2");
  });
  shell::login();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_FALSE(QFile::exists(lock));
  // The wrong one was counted before the right one cleared it.
  EXPECT_EQ(registro().count("Accesso rifiutato: password errata (tentativo non riuscito n. 1)"), 1);
  EXPECT_EQ(shell::tentativiFalliti(), 0);
}

TEST_F(Login, TheShutdownRecordsTheExitOfTheAccountThatLoggedIn) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  quandoAperta("Chiaveut", [](QWidget* w) { accedi(w, "Bianchi", "Betulla_2"); });
  shell::login();
  ASSERT_EQ(shell::state().contaUtente, bianchi);
  shell::impostaOggi(QDate(2025, 3, 14));
  shell::impostaAdesso(QTime(18, 2, 0));
  EXPECT_TRUE(shell::chiudiProgramma(false));
  inst.openDatabases();
  cn = db::Connection(shell::cnDbBrixo);
  EXPECT_EQ(colonna(bianchi, "datauscita"), "2025-03-14");
  EXPECT_EQ(colonna(bianchi, "orauscita"), "18:02:00");
  EXPECT_EQ(colonna(gestore, "datauscita"), "");
  EXPECT_EQ(colonna(gestore, "dataentrata"), "");
}

TEST_F(Login, ARightCounterCodeResetsThePasswordItNeverShowsIt) {
  utente("Gestore", "S", "Alfabeto_1");
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  p.expectMsgBox("Imposta la nuova password di BIANCHI").expectMsgBox("Inserita/cambiata password");
  QStringList risposte;
  quandoAperta("Chiaveut", [&](QWidget* w) {
    premi(w, "SSCommand3");
    bool numero = false;
    EXPECT_GT(testo(w, "coco").toLongLong(&numero), 0);
    EXPECT_TRUE(numero);
    EXPECT_EQ(falliti(w), 1);
    risposte << controcodice(testo(w, "coco"), "Bianchi");
    scrivi(w, "parola", risposte.back());
    memorizzaPassword("Rosmarino_5");
    accedi(w, "bianchi", "");
  });
  shell::login();
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_EQ(shell::state().contaUtente, bianchi);
  EXPECT_EQ(shell::tentativiFalliti(), 0);  // a completed login clears the draw
  EXPECT_TRUE(shell::verificaPassword(colonna(bianchi, "chiave"), "Rosmarino_5"));
  EXPECT_FALSE(shell::verificaPassword(colonna(bianchi, "chiave"), "Betulla_2"));
  for (const QString& shown : p.log()) EXPECT_FALSE(shown.contains("BETULLA", Qt::CaseInsensitive));

  // The installation's recovery code typed as the password takes the same path; leaving the
  // password window keeps the old password and the login open.
  shell::state().contaUtente = 0;
  p.expectMsgBox("Imposta la nuova password di BIANCHI").expectMsgBox("Password non impostata: accesso non consentito");
  quandoAperta("Chiaveut", [](QWidget* w) {
    quandoAperta("Campass", [](QWidget* c) { premi(c, "SSCommand2"); });
    accedi(w, "Bianchi", kCodiceRecuperoProva);
    EXPECT_TRUE(w->isVisible());
    accedi(w, "Bianchi", "Rosmarino_5");
  });
  shell::login();
  EXPECT_EQ(shell::state().contaUtente, bianchi);
  nessunaInChiaro({"Alfabeto_1", "Betulla_2", "Rosmarino_5"});
  // The code was given back: no new password was stored with it.
  EXPECT_TRUE(shell::verificaCodiceRecupero(kCodiceRecuperoProva));

  // The answer for Bianchi is no answer for the manager's account, for the same challenge.
  EXPECT_NE(controcodice("123456", "Gestore"), controcodice("123456", "Bianchi"));

  // Each recovery is in the log of events; no code is.
  const QString log = registro();
  EXPECT_EQ(log.count("Recupero password: estratta una sfida"), 1) << log.toStdString();
  EXPECT_EQ(log.count("utente \"BIANCHI\"  Recupero password concesso"), 2) << log.toStdString();
  EXPECT_EQ(log.count("utente \"BIANCHI\"  Codice di recupero restituito: nessuna nuova password impostata, il "
                      "codice resta valido"),
            1)
      << log.toStdString();
  for (const QString& segreto : risposte + QStringList{kCodiceRecuperoProva, "ROSMARINO"})
    EXPECT_FALSE(log.contains(segreto, Qt::CaseInsensitive)) << segreto.toStdString();
}

// Every challenge drawn is a failed attempt, and the attempts count across restarts: a third
// draw after two of an earlier run ends the program, and the next start is refused until the
// lockout time has passed.
TEST_F(Login, ChallengesCountTowardTheLockoutAcrossARestart) {
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  marcaAvvio();
  quandoAperta("Chiaveut", [&](QWidget* w) {
    premi(w, "SSCommand3");
    premi(w, "SSCommand3");
    EXPECT_EQ(falliti(w), 2);
    premi(w, "SSCommand2");
  });
  shell::login();
  ASSERT_TRUE(shell::programEnded());

  shell::clearProgramEnded();  // the program starts again
  marcaAvvio();
  p.expectMsgBox(Contains(kBloccato));  // the lockout this third draw begins, said at once
  quandoAperta("Chiaveut", [&](QWidget* w) {
    EXPECT_EQ(falliti(w), 0);
    premi(w, "SSCommand3");
    EXPECT_FALSE(w->isVisible());
  });
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(shell::tentativiFalliti(), 3);

  // While it lasts, the manager-only mode refuses the manager's right password, and a start
  // shows no window.
  const QString bloccato = shell::messaggioBlocco();
  utente("Gestore", "S", "Alfabeto_1");
  for (const bool soloGestore : {true, false}) {
    shell::clearProgramEnded();
    p.expectMsgBox(bloccato);
    if (soloGestore) {
      loginGestore([](QWidget* w) { accedi(w, "Gestore", "Alfabeto_1"); });
    } else {
      shell::login();
      EXPECT_EQ(forms::loaded("Chiaveut"), nullptr);
    }
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(shell::state().valoreRitorno, "0000");
  }
  EXPECT_EQ(registro().count("Accesso bloccato per 15 minuti dopo 3 tentativi non riusciti"), 1);

  // Once the time has passed the right password enters and the count starts again.
  settings::setText(shell::kUltimoTentativoFallito.name,
                    shell::istante().toUTC().addSecs(-60 * shell::kMinutiBlocco).toString(Qt::ISODate));
  shell::clearProgramEnded();
  inst.openDatabases();
  cn = db::Connection(shell::cnDbBrixo);
  quandoAperta("Chiaveut", [](QWidget* w) { accedi(w, "Bianchi", "Betulla_2"); });
  shell::login();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().contaUtente, bianchi);
  EXPECT_EQ(QSettings(settings::file(), QSettings::IniFormat).value(shell::kTentativiFalliti.name).toString(), "0");
}

// The challenge is the program's: shown read-only, good for one answer; a wrong answer is a
// failed attempt, and an old challenge written back into the box is worth nothing.
TEST_F(Login, TheChallengeCannotBeTypedNorUsedTwice) {
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  p.expectMsgBox("Controcodice errato")
      .expectMsgBox("Controcodice errato")
      .expectMsgBox("Password non valida")
      .expectMsgBox(Contains(kBloccato));
  quandoAperta("Chiaveut", [&](QWidget* w) {
    auto* coco = w->findChild<QLineEdit*>("coco");
    ASSERT_NE(coco, nullptr);
    EXPECT_TRUE(coco->isReadOnly());
    QTest::keyClicks(coco, "123456");
    EXPECT_EQ(coco->text(), "");

    premi(w, "SSCommand3");
    const QString sfida = testo(w, "coco");
    QString sbagliato = controcodice(sfida, "Bianchi");  // the box takes 10 digits: change the last
    sbagliato.back() = sbagliato.back() == '9' ? '0' : QChar(sbagliato.back().unicode() + 1);
    scrivi(w, "parola", sbagliato);
    accedi(w, "Bianchi", "");
    EXPECT_EQ(testo(w, "parola"), "");
    EXPECT_EQ(testo(w, "coco"), "");  // spent
    EXPECT_EQ(falliti(w), 1);

    // While a challenge waits, "OK" checks the counter-code and never logs in.
    premi(w, "SSCommand3");
    accedi(w, "Bianchi", "Betulla_2");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(falliti(w), 2);

    // The first challenge put back with its right answer: an ordinary login, refused.
    scrivi(w, "coco", sfida);
    scrivi(w, "parola", controcodice(sfida, "Bianchi"));
    accedi(w, "Bianchi", "");
    EXPECT_EQ(falliti(w), 3);
  });
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_TRUE(shell::verificaPassword(colonna(bianchi, "chiave"), "Betulla_2"));
}

// With no recovery code and no secret in the installation's settings both ways are closed.
TEST_F(Login, RecoveryIsRefusedWholeWhileItIsOff) {
  utente("Gestore", "S", "Alfabeto_1");
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  const QString sfida = "123456";
  const QString risposta = controcodice(sfida, "Bianchi");  // with the secret still set
  settings::setText(shell::kCodiceRecupero.name, "");
  settings::setText(shell::kSegretoControcodice.name, "");
  EXPECT_FALSE(shell::recuperoAttivo());
  EXPECT_EQ(shell::nuovaSfida(), "");
  EXPECT_EQ(shell::controcodiceAtteso(sfida, "Bianchi"), std::nullopt);
  ScriptedPrompter p;
  p.expectMsgBox("Operatore non abilitato o diverso dal gestore ")
      .expectMsgBox("Il recupero della password non è attivo in questa installazione.")
      .expectMsgBox("Password non valida");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "", kCodiceRecuperoProva);  // no manager's name shown
    premi(w, "SSCommand3");               // no challenge drawn
    EXPECT_EQ(testo(w, "coco"), "");
    scrivi(w, "coco", sfida);
    scrivi(w, "parola", risposta);
    accedi(w, "Bianchi", "");  // an ordinary login, refused
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shell::state().contaUtente, 0);
    accedi(w, "Bianchi", "Betulla_2");
  });
  shell::login();
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().contaUtente, bianchi);
}

TEST_F(Login, RecoveryWithoutANameShowsTheManagersNameAndEnds) {
  const struct {
    bool conGestore;
    bool controcodice;  // the counter-code; else the recovery code typed as the password
    QString messaggio;
  } cases[] = {
      {true, true, "Nome gestore : Gestore\r\nPuoi ripartire"},
      {true, false, "Nome gestore : Gestore\r\nPuoi ripartire"},
      {false, true, "Manca gestore"},
  };
  utente("Bianchi", "N", "Betulla_2");
  for (const auto& c : cases) {
    shell::clearProgramEnded();
    marcaAvvio();
    if (c.conGestore && !shell::primoGestore()) utente("Gestore", "S", "Alfabeto_1");
    if (!c.conGestore) cn.exec("UPDATE chiavi SET gestore = 'N'");
    ScriptedPrompter p;
    p.expectMsgBox(c.messaggio);
    quandoAperta("Chiaveut", [&c](QWidget* w) {
      if (c.controcodice) {
        premi(w, "SSCommand3");
        scrivi(w, "parola", controcodice(testo(w, "coco"), ""));
      }
      accedi(w, "", c.controcodice ? QString() : QString(kCodiceRecuperoProva));
    });
    shell::login();
    EXPECT_TRUE(shell::programEnded()) << c.messaggio.toStdString();
    EXPECT_EQ(marcatore(), "N");
  }
}

TEST_F(Login, InsModSetsOnesOwnPasswordAndGivesTheOrdinaryRole) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida").expectMsgBox("Inserita/cambiata password");
  quandoAperta("Chiaveut", [](QWidget* w) {
    digita(w, "nome", "Bianchi");
    digita(w, "passw", "sbagliata");
    premi(w, "modi");
    EXPECT_TRUE(w->isVisible());
    digita(w, "passw", "Betulla_2");
    memorizzaPassword("Dragoncello_4");
    premi(w, "modi");
  });
  shell::login();
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_EQ(shell::state().contaUtente, 0);  // this login records no time
  EXPECT_EQ(colonna(bianchi, "dataentrata"), "");
  EXPECT_TRUE(shell::verificaPassword(colonna(bianchi, "chiave"), "Dragoncello_4"));

  // The manager through "Ins/mod" in the manager-only mode: "8888" as well.
  loginGestore([](QWidget* w) {
    quandoAperta("Campass", [](QWidget* c) {
      EXPECT_EQ(testo(c, "gesto"), "S");
      premi(c, "SSCommand2");
    });
    digita(w, "nome", "Gestore");
    digita(w, "passw", "Alfabeto_1");
    premi(w, "modi");
  });
  EXPECT_EQ(shell::state().valoreRitorno, "8888");
  EXPECT_TRUE(shell::verificaPassword(colonna(gestore, "chiave"), "Alfabeto_1"));
  nessunaInChiaro({"Dragoncello_4", "Alfabeto_1"});
}

TEST_F(Login, TheManagerOnlyModeAdmitsTheManagerAlone) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  p.expectMsgBox("Operatore non abilitato o diverso dal gestore ");
  loginGestore([&](QWidget* w) {
    accedi(w, "Bianchi", "Betulla_2");
    EXPECT_EQ(falliti(w), 1);
    accedi(w, "Gestore", "Alfabeto_1");
  });
  EXPECT_EQ(shell::state().valoreRitorno, "9999");
  EXPECT_EQ(shell::state().contaUtente, gestore);

  loginGestore([](QWidget* w) { premi(w, "SSCommand2"); });
  EXPECT_EQ(shell::state().valoreRitorno, "0000");
  EXPECT_FALSE(shell::programEnded());  // back to the caller
}

TEST_F(Login, TheHideBoxAndTheKeyFilterOfThePasswordBox) {
  QWidget* w = forms::load("Chiaveut");
  auto* passw = w->findChild<QLineEdit*>("passw");
  auto* nasco = w->findChild<QCheckBox*>("nasco");
  ASSERT_TRUE(passw && nasco);
  EXPECT_EQ(passw->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(nasco->isChecked());
  nasco->click();
  EXPECT_EQ(passw->echoMode(), QLineEdit::Password);  // the first click keeps the mask
  nasco->click();
  EXPECT_EQ(passw->echoMode(), QLineEdit::Normal);
  digita(w, "passw", "a_b\\");
  EXPECT_EQ(passw->text(), "A?B<");
  EXPECT_EQ(w->windowTitle(), "Riconoscimento utente");
}

TEST_F(Login, AFailureInsideTheLoginEndsTheProgram) {
  utente("Bianchi", "N", "Betulla_2");
  db::Connection(shell::cnDbBrixo).exec("ALTER TABLE chiavi RENAME TO chiavi_vecchia");
  ScriptedPrompter p;
  p.expectMsgBox(testsupport::Contains("Errore nel riconoscimento utente: il programma termina."));
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(shell::state().valoreRitorno, "0000");
  EXPECT_EQ(shell::state().contaUtente, 0);
}

// The installation's recovery code is good once: it lets the manager set a new password and
// log in, then it is spent, and typed again it is a wrong password like any other.
TEST_F(Login, TheRecoveryCodeLetsInOnceThenIsRefused) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida")
      .expectMsgBox("Imposta la nuova password di GESTORE")
      .expectMsgBox("Inserita/cambiata password");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "Gestore", "27182818");  // a wrong code is a wrong password
    EXPECT_EQ(falliti(w), 1);
    memorizzaPassword("Ginepro_8");
    accedi(w, "Gestore", kCodiceRecuperoProva);
  });
  shell::login();
  EXPECT_EQ(shell::state().valoreRitorno, "9999");
  EXPECT_EQ(shell::state().contaUtente, gestore);
  EXPECT_TRUE(shell::verificaPassword(colonna(gestore, "chiave"), "Ginepro_8"));

  shell::state().contaUtente = 0;
  p.expectMsgBox("Password non valida").expectMsgBox("Operatore non abilitato o diverso dal gestore ");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "Gestore", kCodiceRecuperoProva);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(falliti(w), 1);
    accedi(w, "", kCodiceRecuperoProva);  // nor does it show the manager's name any more
    EXPECT_EQ(falliti(w), 2);
    accedi(w, "Gestore", "Ginepro_8");
  });
  shell::login();
  EXPECT_EQ(shell::state().contaUtente, gestore);
  EXPECT_TRUE(shell::verificaPassword(colonna(gestore, "chiave"), "Ginepro_8"));
  QFile ini(settings::file());
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ini.readAll().contains(kCodiceRecuperoProva));
  EXPECT_EQ(settings::text(shell::kCodiceRecupero), "");

  const QString log = registro();
  EXPECT_EQ(log.count("utente \"GESTORE\"  Recupero password concesso con il codice di recupero"), 1)
      << log.toStdString();
  EXPECT_EQ(log.count("utente \"GESTORE\"  Codice di recupero speso: impostata la nuova password"), 1)
      << log.toStdString();
  EXPECT_EQ(log.count("utente \"GESTORE\"  Accesso rifiutato: password errata (tentativo non riuscito n. 1)"), 2)
      << log.toStdString();
  for (const QString& segreto : {QString(kCodiceRecuperoProva), QString("27182818"), QString("GINEPRO")})
    EXPECT_FALSE(log.contains(segreto, Qt::CaseInsensitive)) << segreto.toStdString();
}

// Failures count against the account they tried: another account's right login clears the
// workstation's failures in a row but not those, so two wrong passwords of the manager, a user's
// right login, then one more wrong password of the manager lock the login, as three in a row do.
TEST_F(Login, TheManagersFailuresOutliveAnotherAccountsLogin) {
  const auto gestore = shell::Bersaglio::account(*shell::utenteDaConta(utente("Gestore", "S", "Alfabeto_1")));
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  ScriptedPrompter p;
  p.expectMsgBox("Password non valida").expectMsgBox("Password non valida");
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "Gestore", "sbagliata");
    accedi(w, "Gestore", "ancora");
    EXPECT_EQ(falliti(w), 2);
    accedi(w, "Bianchi", "Betulla_2");
  });
  shell::login();
  ASSERT_EQ(shell::state().contaUtente, bianchi);
  EXPECT_EQ(shell::tentativiFalliti(), 0);
  EXPECT_EQ(shell::tentativiFalliti(gestore), 2);

  // The next start: the first wrong password is the third against the manager's account.
  shell::state().contaUtente = 0;
  marcaAvvio();
  p.expectMsgBox("Password non valida").expectMsgBox(Contains(kBloccato));
  quandoAperta("Chiaveut", [&](QWidget* w) {
    accedi(w, "gestore", "terza");
    EXPECT_FALSE(w->isVisible());
    if (w->isVisible()) premi(w, "SSCommand2");
  });
  shell::login();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
  EXPECT_EQ(registro().count("utente \"GESTORE\"  Accesso rifiutato: password errata (tentativo non riuscito n. 3)"), 1);
  lockoutHoldsEveryLogin(
      "utente \"GESTORE\"  Accesso bloccato per 15 minuti dopo 3 tentativi non riusciti sull'account \"Gestore\"");
}

TEST_F(Login, TheAdministratorPasswordsFailuresOutliveALogin) {
  settings::setText(shell::kPasswordAmministratore.name, shell::hashPassword("Ortica_1"));
  const qint64 bianchi = utente("Bianchi", "N", "Betulla_2");
  EXPECT_EQ(shell::accessoAmministratore("sbagliata"), shell::EsitoAccesso::Rifiutato);
  EXPECT_EQ(shell::accessoAmministratore("ancora"), shell::EsitoAccesso::Rifiutato);
  ScriptedPrompter p;
  quandoAperta("Chiaveut", [](QWidget* w) { accedi(w, "Bianchi", "Betulla_2"); });
  shell::login();
  ASSERT_EQ(shell::state().contaUtente, bianchi);
  EXPECT_EQ(shell::tentativiFalliti(), 0);
  EXPECT_EQ(shell::tentativiFalliti(shell::Bersaglio::amministratore()), 2);
  EXPECT_EQ(shell::accessoAmministratore("terza"), shell::EsitoAccesso::Bloccato);
  lockoutHoldsEveryLogin("Accesso bloccato per 15 minuti dopo 3 tentativi non riusciti sulla password amministratore");
  EXPECT_EQ(registro().count("Funzioni amministratore rifiutate: password errata (tentativo non riuscito n. 3)"), 1);
}

// A settings file that takes no write would lose every failure, and each restart would begin
// again from none. While it lasts every attempt is refused, saying why, before anything typed
// is checked (a right password included); once it is mended the failures counted before still
// stand, and the next wrong password is the third.
TEST_F(Login, WhileTheSettingsFileTakesNoWriteNothingIsCheckedAndTheCountSurvives) {
  if (testsupport::lasciatoAUtenteComune()) return;  // the rights bind an ordinary account alone
  const QString ini = settings::file();
  const auto cartella = [&](QFile::Permissions p) { return QFile::setPermissions(inst.programFolder(), p); };
  const struct {
    const char* caso;
    std::function<bool()> guasta, ripara;
  } casi[] = {
      {"Brixo.ini 0400", [&] { return QFile::setPermissions(ini, QFile::ReadOwner); },
       [&] { return QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner); }},
      {"its folder 0500", [&] { return cartella(QFile::ReadOwner | QFile::ExeOwner); },
       [&] { return cartella(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }},
  };
  const auto bianchi = shell::Bersaglio::account(*shell::utenteDaConta(utente("Bianchi", "N", "Betulla_2")));
  ASSERT_TRUE(shell::impostaPasswordAmministratore("Ortica_1"));
  const QString rifiuto = shell::messaggioNonRegistrabili();
  EXPECT_EQ(rifiuto.toStdString(), ("Impossibile registrare i tentativi di accesso in " + ini +
                                    ": l'accesso non è consentito finché il file non si può scrivere.\r\nControllare "
                                    "che il file e la sua cartella non siano di sola lettura e che il disco non sia "
                                    "pieno, poi riprovare.")
                                       .toStdString());
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    shell::azzeraTentativiFalliti(bianchi);
    shell::registraTentativoFallito(bianchi);  // two failures of an earlier run
    shell::registraTentativoFallito(bianchi);
    shell::clearProgramEnded();
    shell::state().contaUtente = 0;
    marcaAvvio();
    const int righePrima = registro().count("Accesso rifiutato senza controllo: impossibile registrare i tentativi in " + ini);
    ASSERT_TRUE(c.guasta());
    ScriptedPrompter p;
    for (int i = 0; i < 4; ++i) p.expectMsgBox(rifiuto);
    quandoAperta("Chiaveut", [&](QWidget* w) {
      accedi(w, "Bianchi", "Betulla_2");  // the right password, not even checked
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(shell::state().contaUtente, 0);
      accedi(w, "Bianchi", "sbagliata");
      accedi(w, "", kCodiceRecuperoProva);  // nor the recovery code
      premi(w, "SSCommand3");               // nor a challenge drawn
      EXPECT_EQ(testo(w, "coco"), "");
      EXPECT_EQ(falliti(w), 0);
      EXPECT_EQ(shell::accessoAmministratore("Ortica_1"), shell::EsitoAccesso::NonRegistrabile);
      EXPECT_EQ(p.pending(), 0);
      ASSERT_TRUE(c.ripara());
      EXPECT_EQ(shell::tentativiFalliti(bianchi), 2);
      p.expectMsgBox("Password non valida").expectMsgBox(Contains(kBloccato));
      accedi(w, "Bianchi", "ancora");
      EXPECT_FALSE(w->isVisible());
      if (w->isVisible()) premi(w, "SSCommand2");
    });
    shell::login();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(shell::programEnded());
    EXPECT_EQ(shell::state().contaUtente, 0);
    EXPECT_EQ(shell::tentativiFalliti(bianchi), 3);
    EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
    EXPECT_EQ(registro().count("Accesso rifiutato senza controllo: impossibile registrare i tentativi in " + ini),
              righePrima + 5);
  }
}

// Two workstations given the recovery code at the same moment, each in a process of its own on
// the same installation: exactly one takes it and sets a new password; the other finds it gone,
// and the code is a wrong password there.
TEST_F(Login, OfTwoProgramsGivenTheRecoveryCodeAtOnceOneGetsIt) {
  const qint64 gestore = utente("Gestore", "S", "Alfabeto_1");
  for (int giro = 1; giro <= 3; ++giro) {
    SCOPED_TRACE(giro);
    settings::setText(shell::kCodiceRecupero.name, shell::hashPassword(kCodiceRecuperoProva));
    shell::impostaPassword(gestore, "Alfabeto_1");
    shell::azzeraTentativiFalliti(shell::Bersaglio::account(*shell::utenteDaConta(gestore)));
    QStringList esiti;
    ASSERT_NO_FATAL_FAILURE(accessiInsieme(2, "Gestore", kCodiceRecuperoProva, &esiti));
    esiti.sort();  // the one let in first
    ASSERT_EQ(esiti.size(), 2);
    EXPECT_EQ(esiti[0].toStdString(),
              "messaggio Imposta la nuova password di GESTORE\nmessaggio Inserita/cambiata password\ndentro");
    EXPECT_EQ(esiti[1].toStdString(), "messaggio Password non valida\nfuori");
    EXPECT_EQ(settings::text(shell::kCodiceRecupero), "");
    EXPECT_TRUE(shell::verificaPassword(colonna(gestore, "chiave"), "NUOVA?1"));
  }
}

// Programs guessing side by side get no more tries together than one alone: of six given one
// wrong password each at the same moment, three are checked and counted against the account,
// the third begins the lockout, and the rest check nothing. Every round alike.
TEST_F(Login, ManyProgramsGuessingAtOnceLockTheAccountAtThree) {
  const auto gestore = shell::Bersaglio::account(*shell::utenteDaConta(utente("Gestore", "S", "Alfabeto_1")));
  for (int giro = 1; giro <= 3; ++giro) {
    SCOPED_TRACE(giro);
    shell::azzeraTentativiFalliti(gestore);
    QFile::remove(shell::fileEventi());
    QStringList esiti;
    ASSERT_NO_FATAL_FAILURE(accessiInsieme(6, "Gestore", "Sbagliata_1", &esiti));
    for (const QString& e : esiti) EXPECT_TRUE(e.endsWith("\nfuori")) << e.toStdString();
    EXPECT_EQ(shell::tentativiFalliti(gestore), 3);
    EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
    const QString log = registro();
    EXPECT_EQ(log.count("Accesso rifiutato: password errata"), 3) << log.toStdString();
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(log.count(QString("Accesso rifiutato: password errata (tentativo non riuscito n. %1)").arg(n)), 1);
    EXPECT_EQ(log.count("Accesso bloccato per 15 minuti dopo 3 tentativi non riusciti sull'account \"Gestore\""), 1);
  }
}
