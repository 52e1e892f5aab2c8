#pragma once
// Settings of the installation that do not live in the databases: the database password,
// upload credentials, addresses of the maker's sites, the login's recovery factors...
// They are read from "Brixo.ini" (INI format) in the program folder; every key has a default
// here, so a missing file or key gives the delivered value (secrets have none: each
// installation writes its own). Nothing here is ever logged. A settings file the program
// creates is its owner's alone (0600), whatever the umask.
//
//   QString pwd = settings::text(settings::kDatabasePassword);
#include <QString>
#include <QVariant>
#include <functional>

class QSettings;

namespace settings {

struct Key {
  const char* name;          // "Section/Name"
  const char* defaultValue;
};

inline constexpr Key kDatabasePassword{"Database/Password", ""};
inline constexpr Key kBusyTimeoutMs{"Database/BusyTimeoutMs", "5000"};
inline constexpr Key kMakerSite{"Sito/Indirizzo", "https://www.brixo.it"};
inline constexpr Key kMakerDownloadPage{"Sito/PaginaScarico", "https://www.brixo.it/download"};
inline constexpr Key kMakerUpdatePage{"Sito/PaginaAggiornamenti", "https://www.brixo.it/aggiornamenti"};
inline constexpr Key kFacebookPage{"Sito/PaginaFacebook", "https://www.facebook.com/brixo"};
inline constexpr Key kTwitterPage{"Sito/PaginaTwitter", "https://twitter.com/brixo"};
// The update site: its base address (https, no final "/"), given by the deployment, and a
// certificate authority file trusted beside the system's (a private site).
inline constexpr Key kUpdateSite{"Aggiornamenti/Indirizzo", ""};
inline constexpr Key kUpdateSiteCA{"Aggiornamenti/CertificatoCA", ""};
// The maker's public key (base64) that the update archives' signatures are checked against.
inline constexpr Key kUpdateSignKey{"Aggiornamenti/ChiaveFirma", ""};

// The upload site, where the products database and the database in use are sent: its FTP
// address ("ftp://host[:port]"; TLS is always required), user and password, the site name
// (the first remote folder of every send), the web base address of its unpacking service
// (https, ending with "/") and a certificate authority trusted beside the system's. The maker's
// file site of the one-file upload: FTP address, user, password, site folder and authority.
// The installation identifier names the uploaded copies of the database in use.
inline constexpr Key kInvioFtp{"Invio/IndirizzoFTP", ""};
inline constexpr Key kInvioUtente{"Invio/Utente", ""};
inline constexpr Key kInvioPassword{"Invio/Password", ""};
inline constexpr Key kInvioNomeSito{"Invio/NomeSito", ""};
inline constexpr Key kInvioIndirizzoWeb{"Invio/IndirizzoWeb", ""};
inline constexpr Key kInvioCA{"Invio/CertificatoCA", ""};
inline constexpr Key kSitoFileFtp{"SitoFile/IndirizzoFTP", ""};
inline constexpr Key kSitoFileUtente{"SitoFile/Utente", ""};
inline constexpr Key kSitoFilePassword{"SitoFile/Password", ""};
inline constexpr Key kSitoFileCartella{"SitoFile/Cartella", ""};
inline constexpr Key kSitoFileCA{"SitoFile/CertificatoCA", ""};
inline constexpr Key kCodiceInstallazione{"Installazione/Codice", ""};

// The settings file: <program folder>/Brixo.ini unless set otherwise (tests).
void setFile(const QString& iniPath);
QString file();

QString text(const Key& key);
// A whole number; the key's default when the file holds something else.
int integer(const Key& key);
QString text(const QString& name, const QString& defaultValue);
bool contains(const QString& name);  // the file sets the key (an empty value included)
// Every write below rewrites the file under the settings lock (Blocco), so that writes of
// programs side by side follow one another and each keeps what the others wrote; and a lock
// file of Qt's own (QSettings' "<file>.lock", which a program killed while it writes leaves
// behind and Qt would wait 30 seconds for) is cleared first, since under that lock no other
// program of ours is writing. None waits on a lock a dead process left.
// Writes one value; false when the file cannot be written (or the lock not taken in 10 s).
bool setText(const QString& name, const QString& value);
// Writes several values in one rewrite of the file; false when it cannot be written.
bool setTexts(const QList<QPair<QString, QString>>& values);
// Writes into the file at iniPath each value whose key the file does not set yet (a key set
// to an empty value stays as it is), under the lock of that file. False when the file cannot
// be written.
bool setMissing(const QString& iniPath, const QList<QPair<QString, QString>>& values);
// Rewrites any INI file as the writes above rewrite the settings file: under the lock of that
// file (the settings lock itself when it is the settings file), its abandoned Qt lock cleared
// first. `scrivi` sets or removes values, and returns false to leave the file as it is (what it
// looked for is not there). False when the lock is not taken in 10 s, when `scrivi` returned
// false, or when the file cannot be written. A file the rewrite creates is its owner's alone.
//   settings::rewrite(registro, [](QSettings& s) { s.setValue("Software/BRIXO/x", "1"); return true; });
bool rewrite(const QString& iniPath, const std::function<bool(QSettings&)>& scrivi);

// An exclusive hold on the settings file, across processes, while it lives: for a value that is
// read, checked and rewritten in one step (a one-time code taken and emptied, a count raised), so
// that of two programs doing it at once the second reads what the first wrote. Every write of
// this file takes it too. It is an flock on the companion file "<settings file>-blocco" (created
// private), since each write replaces the settings file by a new one, and the system gives it
// back when the process ends, however it ends. A hold taken inside another of the same thread
// shares it. Never hold it while a prompt waits on the user.
//   settings::Blocco blocco;
//   if (!blocco.preso()) return false;  // another program held it for the whole wait
//   if (settings::text(kCodice) == atteso) settings::setText(kCodice.name, "");
class Blocco {
 public:
  explicit Blocco(int attesaMs = 10000);
  ~Blocco();
  Blocco(const Blocco&) = delete;
  Blocco& operator=(const Blocco&) = delete;
  bool preso() const { return preso_; }

 private:
  bool preso_ = false;
};

}  // namespace settings
