#include "tests/support/ServerFtps.h"

#include <QDeadlineTimer>
#include <QDir>

#include "platform/settings/Settings.h"

namespace testsupport {

ServerFtps::ServerFtps(const QStringList& cartelle, Modo modo) {
  const QString cert = dir_.filePath("cert.pem"), chiave = dir_.filePath("chiave.pem");
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", chiave, "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                            "subjectAltName=DNS:localhost,IP:127.0.0.1"});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
    qWarning("openssl: %s", openssl.readAllStandardError().constData());
    return;
  }
  const QString home = dir_.filePath("home");
  for (const QString& c : cartelle) QDir().mkpath(QDir(home).filePath(c));
  QDir().mkpath(home);
  const QString script = QString::fromUtf8(BRIXO_SOURCE_DIR) + "/tests/support/ServerFtps.py";
  processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  processo_.start("/usr/bin/python3",
                  {script, home, cert, chiave, utente(), password(), modo == Modo::Tls ? "tls" : modo == Modo::Lento ? "lento" : "chiaro"});
  QDeadlineTimer scadenza(30000);
  while (!scadenza.hasExpired() && processo_.state() != QProcess::NotRunning) {
    if (!processo_.canReadLine() && !processo_.waitForReadyRead(static_cast<int>(scadenza.remainingTime()))) continue;
    const QByteArray riga = processo_.readLine().trimmed();
    if (riga.startsWith("PORTA ")) {
      porta_ = riga.mid(6).toInt();
      return;
    }
  }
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
