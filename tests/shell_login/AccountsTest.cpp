// The services under the login: key filter, password hashes, the counter-code of the
// recovery, and the masked input box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Accounts.h"
#include "shell/Installation.h"
#include "shell/MaskedInput.h"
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

TEST_F(Recovery, CounterCodeFollowsTheSharedFactorsAndBound) {
  // Worked by hand with the factors 11111, 22222 and the bound 900000.
  settings::setText(shell::kFattoreControcodice1.name, "11111");
  settings::setText(shell::kFattoreControcodice2.name, "22222");
  settings::setText(shell::kLimiteControcodice.name, "900000");
  const struct {
    QString sfida;
    std::optional<QString> atteso;
  } cases[] = {
      {"123456", "267899"},      // 123456 + 1*11111 + 6*22222
      {" 900000 ", "99999"},     // 900000 + 9*11111 = 999999, less the bound
      {"7", "233338"},           // 7 + 7*11111 + 7*22222, one digit both first and last
      {"12a", std::nullopt},     {"", std::nullopt},  {"-5", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::controcodiceAtteso(c.sfida), c.atteso) << c.sfida.toStdString();

  // The factors and the bound are settings of the installation.
  settings::setText(shell::kFattoreControcodice1.name, "10000");
  settings::setText(shell::kFattoreControcodice2.name, "20000");
  settings::setText(shell::kLimiteControcodice.name, "500000");
  EXPECT_EQ(shell::controcodiceAtteso("123456"), "253456");  // 123456 + 10000 + 120000
  EXPECT_EQ(shell::controcodiceAtteso("490001"), "50001");   // 490001 + 40000 + 20000 - 500000
  for (int i = 0; i < 50; ++i) {
    const qint64 sfida = shell::nuovaSfida().toLongLong();
    EXPECT_GE(sfida, 1);
    EXPECT_LE(sfida, 500000 + 86400);
  }
}

// No recovery secret lives in the program: the set-up gives each installation its own, drawn
// at random, and leaves alone what an installation already has.
TEST(RecoverySetUp, DrawsEachInstallationsOwnValues) {
  for (const settings::Key& k : {shell::kCodiceRecupero, shell::kFattoreControcodice1, shell::kFattoreControcodice2,
                                 shell::kLimiteControcodice})
    EXPECT_STREQ(k.defaultValue, "") << k.name;
  QTemporaryDir dir;
  const auto installa = [&](const QString& nome) {
    shell::Installazione inst;
    inst.cartellaProgramma = QDir(dir.path()).filePath(nome + "/programma");
    inst.cartellaDati = QDir(dir.path()).filePath(nome + "/dati");
    shell::preparaInstallazione(inst);
    QSettings ini(QDir(inst.cartellaProgramma).filePath("Brixo.ini"), QSettings::IniFormat);
    QStringList valori;
    for (const char* k : {shell::kCodiceRecupero.name, shell::kFattoreControcodice1.name,
                          shell::kFattoreControcodice2.name, shell::kLimiteControcodice.name})
      valori << ini.value(k).toString();
    return valori;
  };
  const QStringList a = installa("uno"), b = installa("due");
  const QRegularExpression forma[] = {QRegularExpression("^[1-9][0-9]{7}$"), QRegularExpression("^[1-9][0-9]{4}$"),
                                      QRegularExpression("^[1-9][0-9]{4}$"), QRegularExpression("^[1-9][0-9]{5}$")};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(forma[i].match(a[i]).hasMatch()) << a[i].toStdString();
    EXPECT_TRUE(forma[i].match(b[i]).hasMatch()) << b[i].toStdString();
  }
  EXPECT_NE(a[0], b[0]);
  EXPECT_NE(a, b);
  EXPECT_EQ(installa("uno"), a);  // a second run keeps them

  // A code emptied on purpose stays empty: the recovery stays off.
  const QString ini = QDir(dir.path()).filePath("uno/programma/Brixo.ini");
  QSettings(ini, QSettings::IniFormat).setValue(shell::kCodiceRecupero.name, "");
  EXPECT_TRUE(shell::preparaRecupero(ini));
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(shell::kCodiceRecupero.name).toString(), "");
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
