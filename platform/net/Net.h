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
// length all received), so a failed transfer leaves the destination as it was.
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

}  // namespace net
