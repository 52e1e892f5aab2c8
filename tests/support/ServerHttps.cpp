/*
 * Makes a certificate for localhost, starts a server script and learns its port from the script's
 * output, for this HTTPS server and for the FTP one. The constructor leaves the port at 0 if
 * either step fails. The requests are read back from a log file whose path is given to the script.
 */
#include "tests/support/ServerHttps.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include "platform/settings/Settings.h"

namespace testsupport {

bool certificatoLocale(const QString& cert, const QString& chiave) {
  QProcess openssl;
  // The key is left without a passphrase (-nodes), so nothing has to be typed when it is loaded.
  // The names cover both localhost and 127.0.0.1.
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", chiave, "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                            "subjectAltName=DNS:localhost,IP:127.0.0.1"});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
    qWarning("openssl: %s", openssl.readAllStandardError().constData());
    return false;
  }
  return true;
}

int avviaServerPython(QProcess& processo, const QString& script, const QStringList& argomenti) {
  // The script's errors go straight to the test's own standard error, leaving only its standard
  // output to search for the port.
  processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  processo.start("/usr/bin/python3", QStringList{QString::fromUtf8(BRIXO_SOURCE_DIR) + "/tests/support/" + script} + argomenti);
  QDeadlineTimer scadenza(30000);
  while (!scadenza.hasExpired() && processo.state() != QProcess::NotRunning) {
    // A line already buffered is taken before waiting, because waitForReadyRead() reports only new
    // data and two lines may arrive together. After a partial line the loop tries again until the
    // deadline.
    if (!processo.canReadLine() && !processo.waitForReadyRead(static_cast<int>(scadenza.remainingTime()))) continue;
    const QByteArray riga = processo.readLine().trimmed();
    // "PORTA 40123" gives 40123, the text after its first six characters.
    if (riga.startsWith("PORTA ")) return riga.mid(6).toInt();
  }
  return 0;
}

ServerHttps::ServerHttps(const QString& cartella) {
  const QString cert = dir_.filePath("cert.pem"), chiave = dir_.filePath("chiave.pem");
  if (!certificatoLocale(cert, chiave)) return;
  porta_ = avviaServerPython(processo_, "ServerHttps.py",
                             {QDir(cartella).absolutePath(), cert, chiave, dir_.filePath("registro.txt")});
}

ServerHttps::~ServerHttps() { ferma(); }

void ServerHttps::ferma() {
  // Does nothing once the process has ended, so the destructor may follow an explicit call. The
  // port is kept, and indirizzo() still gives the address of the stopped server.
  if (processo_.state() != QProcess::NotRunning) {
    processo_.kill();
    processo_.waitForFinished(5000);
  }
}

QString ServerHttps::indirizzo(const QString& modo) const {
  return QString("https://localhost:%1").arg(porta_) + (modo.isEmpty() ? QString() : "/" + modo);
}

QString ServerHttps::certificato() const { return dir_.filePath("cert.pem"); }

QStringList ServerHttps::richieste() const {
  QFile f(dir_.filePath("registro.txt"));
  // No log file yet reads as no requests.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

void ServerHttps::impostaComeSitoAggiornamenti(const QString& modo) const {
  settings::setText(settings::kUpdateSite.name, indirizzo(modo));
  settings::setText(settings::kUpdateSiteCA.name, certificato());
}

}  // namespace testsupport
