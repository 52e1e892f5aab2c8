// The services under the login: key filter, password hashes, the counter-code of the
// recovery, and the masked input box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/Installation.h"
#include "shell/Log.h"
#include "shell/MaskedInput.h"
#include "shell/Oggi.h"
#include "tests/shell_login/Support.h"
#include "tests/support/ScriptedPrompter.h"

using testsupport::ScriptedPrompter;

TEST(Accounts, KeyFilterRaisesLettersAndMovesFivePunctuationMarks) {
  const struct {
    QString typed, filtered;
  } cases[] = {
      {"rossi", "ROSSI"},   {"a_b", "A?B"},       {"\\]^_`", "<=>?@"},
      {"{|}~", "{|}~"},     {"[Z9 -.", "[Z9 -."}, {"caffè", "CAFFè"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::filtraChiave(c.typed), c.filtered) << c.typed.toStdString();
  EXPECT_EQ(shell::normalizzaChiave("  segreto_1 "), "SEGRETO?1");
}

TEST(Accounts, PasswordsAreSaltedHashesOfTheNormalForm) {
  const QString a = shell::hashPassword("  Segreto_1 ");
  const QString b = shell::hashPassword("SEGRETO?1");
  EXPECT_TRUE(a.startsWith("$argon2id$"));
  EXPECT_NE(a, b);  // salted
  EXPECT_FALSE(a.contains("SEGRETO", Qt::CaseInsensitive));
  EXPECT_TRUE(shell::verificaPassword(a, "segreto?1"));
  EXPECT_TRUE(shell::verificaPassword(b, " segreto_1"));
  EXPECT_FALSE(shell::verificaPassword(a, "segreto1"));
  EXPECT_FALSE(shell::verificaPassword("SEGRETO?1", "SEGRETO?1"));  // a value that is not a hash never matches
  EXPECT_FALSE(shell::verificaPassword(" ", ""));
  EXPECT_EQ(shell::hashPassword("   "), "");
  EXPECT_TRUE(shell::senzaPassword(QString()));
  EXPECT_TRUE(shell::senzaPassword(" "));
  EXPECT_FALSE(shell::senzaPassword(a));
}

struct Recovery : logintest::Fixture {};

// The counter-code is a keyed function of the challenge and the user's name: the expected
// values were computed apart (HMAC-SHA-256 of "123456\nBIANCHI" under the bytes 00..1f, its
// first 8 bytes modulo 10^10).
TEST_F(Recovery, CounterCodeIsKeyedOnTheSecretTheChallengeAndTheName) {
  const struct {
    QString sfida, utente;
    std::optional<QString> atteso;
  } cases[] = {
      {"123456", "Bianchi", "2259992004"},
      {" 123456 ", "  bianchi ", "2259992004"},  // the name in normal form, the challenge trimmed
      {"0123456", "BIANCHI", "2259992004"},
      {"123456", "Gestore", "2196238618"},
      {"123456", "", "8009071507"},  // no name: the manager's name is shown
      {"123457", "Bianchi", "3558321005"},
      {"12a", "Bianchi", std::nullopt},  {"", "Bianchi", std::nullopt},  {"-5", "Bianchi", std::nullopt},
      {"1,5", "Bianchi", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::controcodiceAtteso(c.sfida, c.utente), c.atteso) << c.sfida.toStdString() << " " << c.utente.toStdString();

  // The old arithmetic does not carry over: two challenges with the same first and last
  // digits do not differ from their answers by the same amount, and another installation's
  // secret gives other answers.
  const auto differenza = [](const QString& sfida) {
    return shell::controcodiceAtteso(sfida, "Bianchi")->toLongLong() - sfida.toLongLong();
  };
  EXPECT_NE(differenza("100001"), differenza("123451"));
  settings::setText(shell::kSegretoControcodice.name, QString(64, 'f'));
  EXPECT_NE(shell::controcodiceAtteso("123456", "Bianchi"), "2259992004");
  for (const QString& segreto : {QString(62, 'f'), QString(64, 'g'), QString()}) {
    settings::setText(shell::kSegretoControcodice.name, segreto);
    EXPECT_FALSE(shell::recuperoAttivo()) << segreto.toStdString();
    EXPECT_EQ(shell::controcodiceAtteso("123456", "Bianchi"), std::nullopt);
  }
  settings::setText(shell::kSegretoControcodice.name, logintest::kSegretoProva);
  for (int i = 0; i < 50; ++i) {
    const qint64 sfida = shell::nuovaSfida().toLongLong();
    EXPECT_GE(sfida, 1);
    EXPECT_LE(sfida, 500000 + 86400);
  }
}

// Failed attempts are kept in the settings: they outlive the window and the program, and are
// forgotten once the lockout time has passed since the last.
TEST_F(Recovery, FailedAttemptsOutliveARestartUntilTheLockoutTimePasses) {
  shell::impostaOggi(QDate(2025, 3, 14));
  shell::impostaAdesso(QTime(10, 0));
  EXPECT_EQ(shell::tentativiFalliti(), 0);
  EXPECT_EQ(shell::registraTentativoFallito(), 1);
  EXPECT_EQ(shell::registraTentativoFallito(), 2);
  EXPECT_EQ(shell::minutiDiBlocco(), 0);
  EXPECT_EQ(shell::registraTentativoFallito(), 3);
  EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
  EXPECT_EQ(QSettings(settings::file(), QSettings::IniFormat).value(shell::kTentativiFalliti.name).toString(), "3");

  const auto ultimo = [](int minutiFa) {
    settings::setText(shell::kUltimoTentativoFallito.name,
                      shell::istante().toUTC().addSecs(-60 * minutiFa).toString(Qt::ISODate));
  };
  ultimo(14);
  EXPECT_EQ(shell::minutiDiBlocco(), 1);
  // Across midnight: the last failure at 23:55, ten minutes before 00:05 of the next day.
  settings::setText(shell::kUltimoTentativoFallito.name,
                    QDateTime(QDate(2025, 3, 14), QTime(23, 55)).toUTC().toString(Qt::ISODate));
  shell::impostaOggi(QDate(2025, 3, 15));
  shell::impostaAdesso(QTime(0, 5));
  EXPECT_EQ(shell::minutiDiBlocco(), 5);
  shell::impostaAdesso(QTime(0, 10));
  EXPECT_EQ(shell::minutiDiBlocco(), 0);
  shell::impostaOggi(QDate(2025, 3, 14));
  shell::impostaAdesso(QTime(10, 0));
  ultimo(-60);  // a clock set back: the lockout starts again from now
  EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
  ultimo(15);
  EXPECT_EQ(shell::tentativiFalliti(), 0);
  EXPECT_EQ(shell::minutiDiBlocco(), 0);
  EXPECT_EQ(shell::registraTentativoFallito(), 1);  // counted again from the start
  shell::azzeraTentativiFalliti();
  EXPECT_EQ(shell::tentativiFalliti(), 0);

  // An account's failures count apart, and only its own login clears them; the third against it
  // brings the workstation's count to the lockout whatever that count was.
  const shell::Bersaglio rossi{shell::Bersaglio::Tipo::Account, 7, "Rossi"};
  const shell::Bersaglio verdi{shell::Bersaglio::Tipo::Account, 8, "Verdi"};
  EXPECT_EQ(shell::registraTentativoFallito(rossi), 1);
  EXPECT_EQ(shell::registraTentativoFallito(rossi), 2);
  EXPECT_EQ(shell::registraTentativoFallito(verdi), 3);  // the workstation's third in a row
  EXPECT_EQ(shell::tentativiFalliti(verdi), 1);
  ultimo(15);  // the workstation's count forgotten; each account keeps its own time
  EXPECT_EQ(shell::minutiDiBlocco(), 0);
  shell::azzeraTentativiFalliti(verdi);
  EXPECT_EQ(shell::tentativiFalliti(verdi), 0);
  EXPECT_EQ(shell::tentativiFalliti(rossi), 2);
  EXPECT_EQ(shell::tentativiFalliti(shell::Bersaglio::amministratore()), 0);
  EXPECT_EQ(shell::registraTentativoFallito(rossi), 3);
  EXPECT_EQ(shell::tentativiFalliti(), 3);
  EXPECT_EQ(shell::minutiDiBlocco(), shell::kMinutiBlocco);
  shell::azzeraTentativiFalliti(rossi);
  EXPECT_EQ(shell::tentativiFalliti(rossi), 0);
  EXPECT_EQ(shell::minutiDiBlocco(), 0);
  EXPECT_EQ(shell::messaggioBlocco(1, QTime(9, 5)),
            "Troppi tentativi di accesso non riusciti: l'accesso è bloccato per 1 minuto, fino alle 09:05.");
}

// No recovery secret lives in the program: the set-up gives each installation its own, drawn
// at random, and leaves alone what an installation already has. It draws no recovery code.
TEST(RecoverySetUp, DrawsEachInstallationsOwnValues) {
  for (const settings::Key& k : {shell::kCodiceRecupero, shell::kLimiteControcodice, shell::kSegretoControcodice,
                                 shell::kPasswordAmministratore})
    EXPECT_STREQ(k.defaultValue, "") << k.name;
  QTemporaryDir dir;
  const auto installa = [&](const QString& nome) {
    shell::Installazione inst;
    inst.cartellaProgramma = QDir(dir.path()).filePath(nome + "/programma");
    inst.cartellaDati = QDir(dir.path()).filePath(nome + "/dati");
    shell::preparaInstallazione(inst);
    QSettings ini(QDir(inst.cartellaProgramma).filePath("Brixo.ini"), QSettings::IniFormat);
    QStringList valori;
    for (const char* k : {shell::kCodiceRecupero.name, shell::kLimiteControcodice.name, shell::kSegretoControcodice.name})
      valori << ini.value(k).toString();
    return valori;
  };
  const QStringList a = installa("uno"), b = installa("due");
  const QRegularExpression forma[] = {QRegularExpression("^$"), QRegularExpression("^[1-9][0-9]{5}$"),
                                      QRegularExpression("^[0-9a-f]{64}$")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(forma[i].match(a[i]).hasMatch()) << a[i].toStdString();
    EXPECT_TRUE(forma[i].match(b[i]).hasMatch()) << b[i].toStdString();
  }
  EXPECT_NE(a[2], b[2]);
  EXPECT_EQ(installa("uno"), a);  // a second run keeps them

  // A secret emptied on purpose stays empty: the recovery with support stays off.
  const QString ini = QDir(dir.path()).filePath("uno/programma/Brixo.ini");
  QSettings(ini, QSettings::IniFormat).setValue(shell::kSegretoControcodice.name, "");
  EXPECT_TRUE(shell::preparaRecupero(ini));
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(shell::kSegretoControcodice.name).toString(), "");
}

namespace {

// Runs brixo-setup with the arguments (and what it reads on standard input): its exit code,
// then what it printed.
QString setup(const QStringList& argomenti, const QByteArray& ingresso = QByteArray()) {
  QProcess p;
  p.start(QString::fromUtf8(BRIXO_SETUP), argomenti);
  p.write(ingresso);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::number(p.exitCode()) + " " + QString::fromUtf8(p.readAllStandardOutput()).trimmed() +
         QString::fromUtf8(p.readAllStandardError()).trimmed();
}

// The settings file of a test, the one in use before given back at its end.
struct FileImpostazioni {
  explicit FileImpostazioni(const QString& file) : prima(settings::file()) { settings::setFile(file); }
  ~FileImpostazioni() { settings::setFile(prima); }
  QString prima;
};

QByteArray contenuto(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Without the arguments of a task the set-up prints how it is used, its support tools included.
TEST(RecoverySetUp, TheUsageNamesTheSupportTools) {
  const QString uso = setup({});
  EXPECT_TRUE(uso.startsWith("2 uso: brixo-setup <cartella programma> <cartella dati>")) << uso.toStdString();
  for (const char* strumento : {"brixo-setup --controcodice <cartella programma> <utente> <sfida>",
                                "brixo-setup --codice-recupero <cartella programma>",
                                "brixo-setup --password-amministratore <cartella programma>"})
    EXPECT_TRUE(uso.contains(strumento)) << strumento;
}

// Technical support computes the answer with the set-up program on the installation's own
// settings: the same counter-code the login expects.
TEST(RecoverySetUp, SupportComputesTheCounterCodeFromTheInstallation) {
  QTemporaryDir dir;
  const QString ini = QDir(dir.path()).filePath("Brixo.ini");
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue(shell::kLimiteControcodice.name, "500000");
    s.setValue(shell::kSegretoControcodice.name, logintest::kSegretoProva);
  }
  const auto esegui = [](const QStringList& argomenti) { return setup(QStringList{"--controcodice"} + argomenti); };
  EXPECT_EQ(esegui({dir.path(), "bianchi", "123456"}), "0 2259992004");
  EXPECT_EQ(esegui({ini, "", "123456"}), "0 8009071507");
  EXPECT_EQ(esegui({dir.path(), "bianchi", "12a"}), "2 La sfida deve essere un numero: 12a");
  QSettings(ini, QSettings::IniFormat).setValue(shell::kSegretoControcodice.name, "");
  EXPECT_EQ(esegui({dir.path(), "bianchi", "123456"}), "1 Il recupero della password non è attivo in questa installazione.");
  EXPECT_TRUE(esegui({QDir(dir.path()).filePath("altra"), "bianchi", "123456"}).startsWith("1 Impostazioni"));
}

// Support draws a one-time recovery code: printed once, Brixo.ini keeps its hash alone, and a
// new one replaces the last. The administrator's password is read from standard input when that
// is no terminal; an empty one is refused.
TEST(RecoverySetUp, TheRecoveryCodeAndTheAdministratorPasswordKeepOnlyTheirHashes) {
  QTemporaryDir dir;
  const QString ini = QDir(dir.path()).filePath("Brixo.ini");
  QSettings(ini, QSettings::IniFormat).setValue(shell::kLimiteControcodice.name, "500000");
  FileImpostazioni impostazioni(ini);

  const QString uscita = setup({"--codice-recupero", dir.path()});
  const QRegularExpressionMatch m = QRegularExpression("^0 ([1-9][0-9]{7})$").match(uscita);
  ASSERT_TRUE(m.hasMatch()) << uscita.toStdString();
  const QString codice = m.captured(1);
  EXPECT_TRUE(shell::codiceRecuperoImpostato());
  EXPECT_TRUE(shell::verificaCodiceRecupero(codice));
  EXPECT_FALSE(contenuto(ini).contains(codice.toLatin1()));
  EXPECT_FALSE(contenuto(shell::fileEventi()).contains(codice.toLatin1()));
  const QString secondo = setup({"--codice-recupero", ini}).mid(2);
  EXPECT_NE(secondo, codice);
  EXPECT_FALSE(shell::verificaCodiceRecupero(codice));
  EXPECT_TRUE(shell::verificaCodiceRecupero(secondo));

  // Taken: the setting is emptied and a second take finds nothing; given back it is the code
  // again, unless a new one was drawn meanwhile.
  QString preso;
  EXPECT_EQ(shell::prendiCodiceRecupero(codice, &preso), shell::EsitoCodice::NonValido);
  EXPECT_EQ(shell::prendiCodiceRecupero(secondo, &preso), shell::EsitoCodice::Preso);
  EXPECT_EQ(settings::text(shell::kCodiceRecupero), "");
  EXPECT_EQ(shell::prendiCodiceRecupero(secondo, &preso), shell::EsitoCodice::NonValido);
  EXPECT_TRUE(shell::restituisciCodiceRecupero(preso));
  EXPECT_TRUE(shell::verificaCodiceRecupero(secondo));
  EXPECT_EQ(shell::prendiCodiceRecupero(secondo, &preso), shell::EsitoCodice::Preso);
  const QString terzo = setup({"--codice-recupero", ini}).mid(2);
  EXPECT_FALSE(shell::restituisciCodiceRecupero(preso));
  EXPECT_FALSE(shell::verificaCodiceRecupero(secondo));
  EXPECT_TRUE(shell::verificaCodiceRecupero(terzo));

  EXPECT_EQ(setup({"--password-amministratore", dir.path()}, "Ginestra_9\n"), "0 Password amministratore impostata.");
  const QString hash = QSettings(ini, QSettings::IniFormat).value(shell::kPasswordAmministratore.name).toString();
  EXPECT_TRUE(hash.startsWith("$argon2id$"));
  EXPECT_TRUE(shell::verificaPassword(hash, "GINESTRA?9"));
  EXPECT_FALSE(contenuto(ini).contains("INESTRA"));
  EXPECT_FALSE(contenuto(shell::fileEventi()).contains("INESTRA"));
  EXPECT_EQ(setup({"--password-amministratore", dir.path()}, "   \n"), "2 La password non può essere vuota.");
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(shell::kPasswordAmministratore.name).toString(), hash);
  EXPECT_TRUE(setup({"--codice-recupero", QDir(dir.path()).filePath("altra")}).startsWith("1 Impostazioni"));
}

// A code an earlier version kept in clear is no code: the start removes it.
TEST(RecoverySetUp, ACodeInClearIsDropped) {
  QTemporaryDir dir;
  FileImpostazioni impostazioni(QDir(dir.path()).filePath("Brixo.ini"));
  const struct {
    QString valore;
    bool scartato;
  } cases[] = {{"31415926", true}, {"", false}, {shell::hashPassword("31415926"), false}};
  for (const auto& c : cases) {
    settings::setText(shell::kCodiceRecupero.name, c.valore);
    EXPECT_EQ(shell::verificaCodiceRecupero("31415926"), !c.scartato && !c.valore.isEmpty());
    EXPECT_EQ(shell::scartaCodiceInChiaro(), c.scartato) << c.valore.toStdString();
    EXPECT_EQ(settings::text(shell::kCodiceRecupero), c.scartato ? QString() : c.valore);
  }
}

TEST(MaskedInput, MasksWhatIsTypedAndReportsCancel) {
  ScriptedPrompter p;
  p.expectInput("Inserisci la password", "segreto", true, "BRIXO Funzioni amministratore");
  EXPECT_EQ(shell::inputBoxMascherata("Inserisci la password", "BRIXO Funzioni amministratore", "password", -1, -1,
                                      "", 0, 0, 0, "Courier New", 10, "*", false),
            "segreto");
  EXPECT_TRUE(p.lastInputMasked());

  p.expectInput("Nome", "Rossi");
  EXPECT_EQ(shell::inputBoxMascherata("Nome", "", "", -1, 500, "", 0, 0x0000FF, 0, "", 0, "", false), "Rossi");
  EXPECT_FALSE(p.lastInputMasked());  // an empty mask leaves the text readable

  p.expectInput("Inserisci la password", "", false);
  EXPECT_EQ(shell::inputBoxMascherata("Inserisci la password", "", "password", -1, -1, "", 0, 0, 0, "", 0, "*", false),
            "");

  p.expectInput("Inserisci la password", "typed", false);
  try {
    shell::inputBoxMascherata("Inserisci la password", "", "", -1, -1, "", 0, 0, 0, "", 0, "*", true);
    ADD_FAILURE() << "cancel raised nothing";
  } catch (const shell::InputAnnullato& e) {
    EXPECT_EQ(e.numero(), 0x80040001);
    EXPECT_EQ(e.descrizione(), "User Pressed \"Cancel\"");
  }
}

TEST(MaskedInput, TheDesktopBoxShowsTheMaskCharacterAndTheFont) {
  // No scripted prompter: the desktop's own dialog, answered from inside its modal loop.
  QString mask, family;
  bool password = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* edit = box->findChild<QLineEdit*>();
    auto* label = box->findChild<QLabel*>();
    ASSERT_TRUE(edit && label);
    password = edit->echoMode() == QLineEdit::Password;
    mask = edit->styleSheet();
    family = label->font().family();
    edit->setText("Segreto");
    box->accept();
  });
  EXPECT_EQ(shell::inputBoxMascherata("Inserisci la password", "BRIXO Funzioni amministratore", "password", -1, -1,
                                      "", 0, 0, 0, "Courier New", 10, "*", false),
            "Segreto");
  EXPECT_TRUE(password);
  EXPECT_EQ(mask, "lineedit-password-character: 42;");
  EXPECT_EQ(family, "Courier New");
}
