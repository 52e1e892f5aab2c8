#pragma once
// Helpers of the login tests: an installation with its databases open, accounts made by the
// program's own code, and modal windows driven once they are shown.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>

#include "tests/support/Installation.h"

class QWidget;

namespace logintest {

// Runs the action on the named window as soon as it is loaded and shown (from inside its
// modal loop). A window that never shows fails the test and closes every open window.
void quandoAperta(const QString& form, std::function<void(QWidget*)> action, int timeoutMs = 10000);

void scrivi(QWidget* form, const char* control, const QString& text);  // replaces the text
void digita(QWidget* form, const char* control, const QString& keys);  // types the keys
void premi(QWidget* form, const char* button);
QString testo(QWidget* form, const char* control);

// The password window shown by the login: types the password and stores it.
void memorizzaPassword(const QString& password);

// The recovery values the tests give their installation (the set-up draws others at random).
inline constexpr const char* kCodiceRecuperoProva = "31415926";
inline constexpr const char* kSegretoProva = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

struct Fixture : ::testing::Test {
  testsupport::TempInstallation inst;
  // Opens the databases and sets the recovery code kCodiceRecuperoProva (its hash), the bound
  // 500000 and the secret kSegretoProva.
  void SetUp() override;
  // A new account through the accounts' own insert; with a password when one is given.
  qint64 utente(const QString& nome, const QString& gestore = "N", const QString& password = QString());
  QString marcatore() const;  // the first line of Confscr.dat
  void marcaAvvio() const;    // "X", as while the program runs
  // Fails when a text appears anywhere in the bytes of the main database file.
  void nessunaInChiaro(const QStringList& passwords) const;
};

}  // namespace logintest
