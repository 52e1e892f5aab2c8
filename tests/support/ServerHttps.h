#pragma once
// A local HTTPS server for the tests of downloads (tests/support/ServerHttps.py, run by
// Debian's python3), with a certificate made for it by openssl: it serves the files of a
// folder at https://localhost:<port>/..., and can answer wrongly on request (see the script:
// "404", "senza-lunghezza", "corto", "lento" as the first folder of the path).
//
//   testsupport::ServerHttps server(cartella);
//   server.impostaComeSitoAggiornamenti();          // the settings of the update site
//   ... downloads from server.indirizzo() ...
//   EXPECT_TRUE(server.richieste().contains("GET /Download/Brixo/X.rar Range=bytes=0-"));
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// What the local servers share: a certificate for localhost made by openssl (its own authority),
// and the start of a server script under Debian's python3, which prints "PORTA <n>" once it
// listens; the port, or 0 when it did not start within 30 s.
bool certificatoLocale(const QString& certificato, const QString& chiave);
int avviaServerPython(QProcess& processo, const QString& script, const QStringList& argomenti);

class ServerHttps {
 public:
  explicit ServerHttps(const QString& cartella);
  ~ServerHttps();
  ServerHttps(const ServerHttps&) = delete;
  ServerHttps& operator=(const ServerHttps&) = delete;

  bool avviato() const { return porta_ > 0; }
  // "https://localhost:<port>", followed by "/" + modo when given.
  QString indirizzo(const QString& modo = QString()) const;
  QString certificato() const;  // the certificate to trust (it is its own authority)
  QStringList richieste() const;
  // Writes the update site's settings (base address and authority) for this server.
  void impostaComeSitoAggiornamenti(const QString& modo = QString()) const;
  // Ends the server at once (killed), in the middle of whatever it is sending: a site that
  // stops answering.
  void ferma();

 private:
  QTemporaryDir dir_;
  QProcess processo_;
  int porta_ = 0;
};

}  // namespace testsupport
