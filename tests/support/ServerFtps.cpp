/*
 * Runs a local FTP server as a Python child process, with its certificate, key, log-in and home
 * folder prepared before the start. The port the script announces is the sign of success: it stays
 * 0 when the certificate or the start fails, so avviato() is to be checked before indirizzo() is
 * used. The destructor kills the server.
 */
#include "tests/support/ServerFtps.h"

#include <QDir>

#include "platform/settings/Settings.h"
#include "tests/support/ServerHttps.h"

namespace testsupport {

ServerFtps::ServerFtps(const QStringList& cartelle, Modo modo) {
  const QString cert = dir_.filePath("cert.pem"), chiave = dir_.filePath("chiave.pem");
  if (!certificatoLocale(cert, chiave)) return;
  const QString home = dir_.filePath("home");
  QDir().mkpath(home);
  // mkpath() makes the parents too: "brixo/UPLOAD" gives both folders under the home.
  for (const QString& c : cartelle) QDir().mkpath(QDir(home).filePath(c));
  porta_ = avviaServerPython(processo_, "ServerFtps.py",
                             {home, cert, chiave, utente(), password(),
                              modo == Modo::Tls ? "tls" : modo == Modo::Lento ? "lento" : modo == Modo::Tronca ? "tronca" : "chiaro"});
}

ServerFtps::~ServerFtps() {
  if (processo_.state() != QProcess::NotRunning) {
    processo_.kill();
    processo_.waitForFinished(5000);
  }
}

QString ServerFtps::indirizzo() const { return QString("ftp://localhost:%1").arg(porta_); }
QString ServerFtps::certificato() const { return dir_.filePath("cert.pem"); }
QString ServerFtps::file(const QString& relativo) const { return QDir(dir_.filePath("home")).filePath(relativo); }

void ServerFtps::impostaComeSitoInvio(const QString& nomeSito) const {
  settings::setText(settings::kInvioFtp.name, indirizzo());
  settings::setText(settings::kInvioUtente.name, utente());
  settings::setText(settings::kInvioPassword.name, password());
  settings::setText(settings::kInvioNomeSito.name, nomeSito);
  settings::setText(settings::kInvioCA.name, certificato());
}

}  // namespace testsupport
