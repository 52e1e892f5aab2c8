#pragma once
// A local FTP server for the tests of the uploads (tests/support/ServerFtps.py, pyftpdlib run
// by Debian's python3), with a certificate made for it by openssl. By default it requires TLS
// on both channels, as the upload site does; Modo::Chiaro offers none. Its user's home is a
// folder of its own, with the folders the caller asks for.
//
//   testsupport::ServerFtps ftp({"brixo/UPLOAD"});
//   ftp.impostaComeSitoInvio("brixo");   // the upload site's settings (FTP part)
//   ... QFile::exists(ftp.file("brixo/UPLOAD/Prodotti.zip")) ...
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class ServerFtps {
 public:
  // Lento: TLS, about 300 KB a second received; Tronca: TLS, every file received kept short of
  // its last 100 bytes while the transfer is answered complete.
  enum class Modo { Tls, Lento, Tronca, Chiaro };
  explicit ServerFtps(const QStringList& cartelle, Modo modo = Modo::Tls);
  ~ServerFtps();
  ServerFtps(const ServerFtps&) = delete;
  ServerFtps& operator=(const ServerFtps&) = delete;

  bool avviato() const { return porta_ > 0; }
  QString indirizzo() const;     // "ftp://localhost:<port>"
  QString certificato() const;   // the certificate to trust (its own authority)
  QString file(const QString& relativo) const;  // a path inside the user's home
  static QString utente() { return "brixo"; }
  static QString password() { return "Segreta-1"; }
  // Writes the upload site's FTP settings for this server (address, user, password, site name,
  // authority); the web base address is the caller's.
  void impostaComeSitoInvio(const QString& nomeSito) const;

 private:
  QTemporaryDir dir_;
  QProcess processo_;
  int porta_ = 0;
};

}  // namespace testsupport
