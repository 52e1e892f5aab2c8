#pragma once
// Transfers over the network, through libcurl.
//
// Only https addresses are accepted, and the site's certificate is always checked: against
// the system's certificate authorities and, when the caller names one, an extra authority
// file (a private site; the tests' local server). Redirections are not followed.
//
// A download runs on a thread of its own: the calling thread keeps its window painted and
// hears the phases and the progress as signals while it waits.
//
//   net::Scarico s;
//   connect(&s, &net::Scarico::avanzamento, ...);
//   s.avvia({url, {{"Range", "bytes=0-"}}}, destinazione, net::accettaFile);
//   const net::Risposta r = s.attendi();   // events of the calling thread run meanwhile
//   if (r.esito == net::Risposta::Esito::Completa) ...
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace net {

// The phases of a request, numbered as the old transfer control numbered its states.
enum class Fase : int {
  CercoIndirizzo = 1,
  IndirizzoTrovato = 2,
  Connessione = 3,
  Connesso = 4,
  RichiestaDati = 5,
  RichiestaInviata = 6,
  RicevoRisposta = 7,
  RispostaRicevuta = 8,
  Disconnessione = 9,
  Disconnesso = 10,
  Errore = 11,
  Completato = 12,
};

struct Richiesta {
  QString url;
  QList<QPair<QByteArray, QByteArray>> intestazioni;  // extra request headers: name, value
  QString fileCA;                                     // extra authority file; empty: the system's only
  int attesaConnessioneSec = 30;                      // longest wait for the connection
  int attesaSilenzioSec = 60;                         // the transfer fails after this long without data
};

// The response's headers, as far as a caller decides on them whether to take the body.
struct Intestazioni {
  long stato = 0;          // HTTP status (200, 206, 404...)
  QByteArray rigaStato;    // "HTTP/1.1 404 Not Found"
  qint64 lunghezza = -1;   // "Content-Length"; -1 when the response announces none
};

struct Risposta {
  enum class Esito {
    Completa,           // the whole body is in the destination
    Rifiutata,          // the headers were refused (see `intestazioni`): nothing written
    ErroreConnessione,  // no connection with the site (address, refusal, certificate, timeout)
    Errore,             // the transfer or the file failed after the connection: nothing written
    Annullata,          // annulla() stopped it: nothing written
  };
  Esito esito = Esito::Errore;
  Intestazioni intestazioni;
  qint64 ricevuti = 0;
  int codice = 0;       // the error's number (libcurl's), 0 when none
  QString descrizione;  // the error in Italian
};

// Takes a body only from 200 or 206 with an announced length above 0: what a download of a
// whole file needs.
bool accettaFile(const Intestazioni& h);

// One GET whose body goes into a file. The body is written under a temporary name in the
// destination's folder and renamed over the destination only once complete (the announced
// length all received), so a failed transfer leaves the destination as it was. The file is
// synced to the disk before the rename; its writing out starts while the body still comes, so
// that sync finds little left to do.
class Scarico : public QObject {
  Q_OBJECT
 public:
  // Decides on the headers whether to take the body; runs on the transfer's thread.
  using Accetta = std::function<bool(const Intestazioni&)>;

  explicit Scarico(QObject* parent = nullptr);
  ~Scarico() override;  // stops a transfer still running and waits for its thread

  void avvia(const Richiesta& richiesta, const QString& destinazione, Accetta accetta = accettaFile);
  // Waits for the end, letting the calling thread's events run.
  Risposta attendi();
  void annulla();
  bool inCorso() const;

 // The transfer's own state, shared with its thread (internal).
  struct Lavoro;

 signals:
  void fase(int fase);                       // a net::Fase
  void intestazioniRicevute(qint64 lunghezza, long stato);  // headers accepted: the body follows
  void avanzamento(qint64 ricevuti, qint64 lunghezza);     // at most every 50 ms, and at the end
  void finito();

 private:
  std::shared_ptr<Lavoro> lavoro_;
  std::thread thread_;
};

// The Italian description of an error number of the transfer.
QString descrizioneErrore(int codice);

// ---- FTP upload and web-service call ----------------------------------------------------
// Both run on a thread of their own while the calling thread waits with its events running
// (the send windows stay painted and the user can work in other windows), and both report
// the outcome plainly: a failure is never taken for success.

// A site reached by FTP. The address is "ftp://host[:port]" (or "ftps://" for implicit TLS);
// TLS is required on the control and data channels whatever the scheme (AUTH TLS, PROT P),
// and the certificate is checked as for https. A server that does not offer TLS is refused
// before the user name and password are sent. The password is never logged.
struct SitoFtp {
  QString indirizzo;
  QString utente;
  QString password;
  QString fileCA;  // extra authority file; empty: the system's only
  int attesaConnessioneSec = 30;
  int attesaSilenzioSec = 60;
};

struct EsitoTrasferimento {
  bool ok = false;
  int codice = 0;       // libcurl's error number, 0 when none
  long stato = 0;       // the last FTP or HTTP answer's code (226, 530, 200, 404...)
  QString descrizione;  // the error in Italian
  QByteArray corpo;     // the web service's answer (chiamaServizio)
};

// Stores the local file `locale` as `nomeRemoto` inside the remote folders `cartelle`, one
// after the other from the login folder ({"SITO", "UPLOAD"}: CWD SITO, CWD UPLOAD, STOR).
// `avanzamento(inviati, totale)` runs on the calling thread, at most every 50 ms and at the
// end. A local file that cannot be read fails before connecting.
//   caricaFtp(sito, {"brixo", "UPLOAD"}, "Prodotti.zip", "/prog/Aggiorna/Prodotti.zip", {})
EsitoTrasferimento caricaFtp(const SitoFtp& sito, const QStringList& cartelle, const QString& nomeRemoto,
                             const QString& locale, const std::function<void(qint64, qint64)>& avanzamento);

// A GET of a web service: `base` (https, ending with "/" or not) + `percorso` + "?" + `parametro`
// + "=" + `valore`, the value percent-encoded ("A B&C" travels as "A%20B%26C"). Succeeds only
// with an HTTP 2xx answer within `attesaSec` seconds in all; the body is in `corpo`.
EsitoTrasferimento chiamaServizio(const QString& base, const QString& percorso, const QString& parametro,
                                  const QString& valore, const QString& fileCA, int attesaSec = 60);
// The address chiamaServizio calls, as it goes on the wire.
QString indirizzoServizio(const QString& base, const QString& percorso, const QString& parametro, const QString& valore);

}  // namespace net
