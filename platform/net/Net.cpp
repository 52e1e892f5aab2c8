/*
 * Downloads files over https, uploads files by FTP under TLS and calls https services through
 * libcurl, each on a thread of its own. A download keeps its state in one Lavoro, which curl's
 * callbacks share: socket, request, headers, then body. The headers decide whether the body is
 * taken and open the temporary file; a body of the announced length is then renamed into place.
 * Uploads and service calls go through suFiloProprio, which runs the caller's events and watches
 * for the end with a timer. The outcome is read after the thread has been joined.
 */
#include "platform/net/Net.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/socket.h>

#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "platform/files/Files.h"

namespace net {

namespace {

constexpr qint64 kAvanzamentoMs = 50;
// Every this many bytes written, a download's file is sent on its way to the disk.
constexpr qint64 kAnticipoDisco = 8 << 20;
// The system's certificate authorities, one file each, beside an extra authority file.
constexpr const char* kCartellaCA = "/etc/ssl/certs";

// curl's global setup must be complete before a handle is made; call_once also makes a second
// thread arriving meanwhile wait for it.
void inizializzaCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sends the bytes of a file being written on their way to the disk while the writing goes on,
// on a thread of its own: the sync before the rename then finds little left to write, and the
// writing thread does not pay for the disk's work. Stops, without a last send, when destroyed;
// the file's descriptor must stay open until then.
//
//   AnticipoDisco a(file.handle());   ...   a.scritti(scrittiFinora);   // after every write
class AnticipoDisco {
 public:
  explicit AnticipoDisco(int fd) : fd_(fd), thread_([this] { lavora(); }) {}
  // The flag changes under the mutex, or the thread could test it, find it false and go to sleep
  // just after the notify, and the join would then never return.
  ~AnticipoDisco() {
    {
      std::lock_guard lk(m_);
      fine_ = true;
    }
    cv_.notify_one();
    thread_.join();
  }
  AnticipoDisco(const AnticipoDisco&) = delete;
  AnticipoDisco& operator=(const AnticipoDisco&) = delete;

  // The first `scritti` bytes of the file are written; called by the writing thread.
  void scritti(qint64 scritti) {
    // Most writes stop here without touching the mutex: with pieces of 16 KiB the first 511 return
    // and the 512th, at 8388608 bytes, is reported.
    if (scritti - segnalati_ < kAnticipoDisco) return;
    segnalati_ = scritti;
    {
      std::lock_guard lk(m_);
      scritti_ = scritti;
    }
    cv_.notify_one();
  }

 private:
  void lavora() {
    // End of the range already sent, known to this thread alone. Reports that arrive during a send
    // merge into one: after sending up to 8 MiB, reports of 16 and then 24 MiB lead to a single
    // call for the 16 MiB from offset 8 MiB.
    qint64 inviati = 0;
    std::unique_lock lk(m_);
    for (;;) {
      cv_.wait(lk, [&] { return fine_ || scritti_ > inviati; });
      if (fine_) return;
      const qint64 fino = scritti_;
      // The system call may block on a busy disk; with the mutex held, the writing thread would
      // block with it in scritti().
      lk.unlock();
      // Only starts the writing out; a failure of the disk is the final sync's to report.
      ::sync_file_range(fd_, inviati, fino - inviati, SYNC_FILE_RANGE_WRITE);
      inviati = fino;
      lk.lock();
    }
  }

  const int fd_;
  qint64 segnalati_ = 0;  // the writing thread's own
  std::mutex m_;
  std::condition_variable cv_;
  // Guarded by m_, as is fine_.
  qint64 scritti_ = 0;
  bool fine_ = false;
  // Declared last because members are built in this order: the thread uses the mutex, the
  // condition and the flags as soon as it starts.
  std::thread thread_;
};

}  // namespace

// Held by both the Scarico and its thread's function. While the transfer runs, the two atomics are
// what the threads exchange; `risposta` belongs to the transfer's thread until it is joined.
// `owner` is a bare pointer, valid because the Scarico's destructor waits for the thread.
struct Scarico::Lavoro {
  Scarico* owner = nullptr;
  Richiesta richiesta;
  QString destinazione;
  Accetta accetta;
  std::atomic<bool> annulla{false};
  std::atomic<bool> finito{false};
  Risposta risposta;

  // On the transfer's thread only.
  bool trovato = false;     // the address was resolved
  bool connesso = false;    // connected (and the TLS handshake done)
  bool inviata = false;
  // Set when `accetta` says no. curl sees only a callback that failed, so this flag is what tells
  // a refusal from a real error; `erroreFile` does the same for the disk.
  bool rifiutata = false;
  CURL* handle = nullptr;
  std::unique_ptr<QSaveFile> file;
  bool fileNuovo = false;  // the destination was made (private) for this transfer
  QString erroreFile;
  QElapsedTimer ultimoAvanzamento;
  std::unique_ptr<AnticipoDisco> anticipo;  // while the body is written; before `file` closes

  void segnala(Fase f) { emit owner->fase(static_cast<int>(f)); }
  void esegui();
};

// A response without an announced length has -1 here, and esegui compares the bytes received with
// that length at the end, so such a body could never count as complete.
bool accettaFile(const Intestazioni& h) { return (h.stato == 200 || h.stato == 206) && h.lunghezza > 0; }

QString descrizioneErrore(int codice) {
  switch (codice) {
    case CURLE_UNSUPPORTED_PROTOCOL: return "Indirizzo non ammesso: si scarica soltanto con https";
    case CURLE_URL_MALFORMAT: return "Indirizzo non valido";
    case CURLE_COULDNT_RESOLVE_HOST: return "Impossibile trovare l'indirizzo del sito";
    case CURLE_COULDNT_CONNECT: return "Il sito non accetta la connessione";
    case CURLE_PARTIAL_FILE: return "Il trasferimento si è interrotto prima della fine del file";
    case CURLE_WRITE_ERROR: return "Impossibile scrivere il file scaricato";
    case CURLE_OPERATION_TIMEDOUT: return "Il sito non risponde: tempo di attesa scaduto";
    case CURLE_SSL_CONNECT_ERROR: return "Impossibile stabilire una connessione sicura con il sito";
    case CURLE_ABORTED_BY_CALLBACK: return "Trasferimento annullato";
    case CURLE_GOT_NOTHING: return "Il sito non ha dato risposta";
    case CURLE_SEND_ERROR: return "Errore nell'invio della richiesta al sito";
    case CURLE_RECV_ERROR: return "Connessione interrotta durante la ricezione";
    case CURLE_PEER_FAILED_VERIFICATION: return "Il certificato del sito non è valido o non è riconosciuto";
    case CURLE_SSL_CACERT_BADFILE: return "Impossibile leggere il file dei certificati di fiducia";
    // Codes without a text above carry libcurl's own message in the brackets.
    default: return QString("Errore di trasferimento (%1)").arg(QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codice))));
  }
}

namespace {

// curl asks for a socket once it has an address to connect to, so the first call shows that the
// name was resolved. It may ask again for another address of the same host; `trovato` keeps the
// two phases from being signalled twice.
curl_socket_t apriSocket(void* ud, curlsocktype, struct curl_sockaddr* a) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  if (!l->trovato) {
    l->trovato = true;
    l->segnala(Fase::IndirizzoTrovato);
    l->segnala(Fase::Connessione);
  }
  // A failure gives -1, which is also curl's CURL_SOCKET_BAD.
  return ::socket(a->family, a->socktype, a->protocol);
}

// curl calls this with the connection and the TLS handshake done and the request not yet sent.
// From here on a failure is reported as Errore instead of ErroreConnessione.
int primaDellaRichiesta(void* ud, char*, char*, int, int) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  l->connesso = true;
  l->segnala(Fase::Connesso);
  l->segnala(Fase::RichiestaDati);
  return CURL_PREREQFUNC_OK;
}

// curl passes one header line at a time, and the blank line that closes the block too. A return
// value other than `len` makes it stop the transfer, which is how a refusal or a file that does
// not open ends it.
size_t intestazione(char* dati, size_t size, size_t n, void* ud) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  const size_t len = size * n;
  // Trimming takes off the line ending, so the closing blank line becomes empty.
  const QByteArray riga = QByteArray(dati, static_cast<qsizetype>(len)).trimmed();
  if (riga.startsWith("HTTP/")) {
    // An interim answer brings a status line of its own before the final one; the flag lets the
    // request be signalled as sent just once.
    if (!l->inviata) {
      l->inviata = true;
      l->segnala(Fase::RichiestaInviata);
    }
    l->segnala(Fase::RicevoRisposta);
    l->risposta.intestazioni.rigaStato = riga;
    return len;
  }
  if (!riga.isEmpty()) return len;
  // The end of a block of headers; an interim answer (1xx) is followed by the real one.
  long stato = 0;
  curl_easy_getinfo(l->handle, CURLINFO_RESPONSE_CODE, &stato);
  if (stato >= 100 && stato < 200) return len;
  curl_off_t lunghezza = -1;
  curl_easy_getinfo(l->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &lunghezza);
  Intestazioni& h = l->risposta.intestazioni;
  h.stato = stato;
  h.lunghezza = lunghezza;
  l->segnala(Fase::RispostaRicevuta);
  if (!l->accetta(h)) {
    l->rifiutata = true;
    return 0;
  }
  // A destination made empty and private first keeps its rights through the rename.
  l->fileNuovo = !QFileInfo::exists(l->destinazione) && files::createPrivateFile(l->destinazione);
  // The helper thread uses the descriptor of the file it was given, so it must end before `file`
  // is replaced.
  l->anticipo.reset();
  l->file = std::make_unique<QSaveFile>(l->destinazione);
  // Each piece of the body goes straight to the file, with no copy into a buffer on the way.
  if (!l->file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    l->erroreFile = l->file->errorString();
    l->file.reset();
    return 0;
  }
  try {
    // The descriptor exists only after open() has succeeded, so this cannot come earlier.
    l->anticipo = std::make_unique<AnticipoDisco>(l->file->handle());
  } catch (const std::system_error&) {
    // No thread to spare: the sync before the rename writes everything.
  }
  emit l->owner->intestazioniRicevute(h.lunghezza, h.stato);
  l->ultimoAvanzamento.start();
  return len;
}

// Returning less than `len` makes curl give up with a write error; esegui then finds the true
// cause in `annulla` or `erroreFile`.
size_t scrivi(char* dati, size_t size, size_t n, void* ud) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  const size_t len = size * n;
  if (l->annulla || !l->file) return 0;
  if (l->file->write(dati, static_cast<qint64>(len)) != static_cast<qint64>(len)) {
    l->erroreFile = l->file->errorString();
    return 0;
  }
  Risposta& r = l->risposta;
  r.ricevuti += static_cast<qint64>(len);
  if (l->anticipo) l->anticipo->scritti(r.ricevuti);
  // The piece that reaches the announced length is signalled however soon it follows the one
  // before, so a receiver sees the full count and not a value up to 50 ms old.
  if (l->ultimoAvanzamento.elapsed() >= kAvanzamentoMs || r.ricevuti >= r.intestazioni.lunghezza) {
    l->ultimoAvanzamento.restart();
    emit l->owner->avanzamento(r.ricevuti, r.intestazioni.lunghezza);
  }
  return len;
}

// curl calls this also while no data arrives, so a cancel takes effect during a silent wait, when
// scrivi is not called. A result other than 0 ends the transfer.
int progresso(void* ud, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Scarico::Lavoro*>(ud)->annulla ? 1 : 0;
}

}  // namespace

// Runs the whole transfer on its own thread and leaves the outcome in `risposta`. The address is
// checked before curl is involved, so those two failures have no handle or file to release.
void Scarico::Lavoro::esegui() {
  segnala(Fase::CercoIndirizzo);
  // StrictMode rejects a malformed address, where the tolerant mode would try to correct it.
  const QUrl url(richiesta.url, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) {
    risposta.esito = Risposta::Esito::Errore;
    risposta.codice = CURLE_URL_MALFORMAT;
    risposta.descrizione = descrizioneErrore(CURLE_URL_MALFORMAT) + ": " + richiesta.url;
    return;
  }
  if (url.scheme().compare("https", Qt::CaseInsensitive) != 0) {
    risposta.esito = Risposta::Esito::Errore;
    risposta.codice = CURLE_UNSUPPORTED_PROTOCOL;
    risposta.descrizione = descrizioneErrore(CURLE_UNSUPPORTED_PROTOCOL) + ": " + richiesta.url;
    return;
  }

  CURL* h = curl_easy_init();
  curl_slist* righe = nullptr;
  // curl_slist_append copies the text, so the joined temporary may go. The list itself is not
  // copied by the handle and must last until the transfer is over.
  for (const auto& [nome, valore] : richiesta.intestazioni) righe = curl_slist_append(righe, (nome + ": " + valore).constData());
  const QByteArray indirizzo = url.toEncoded();
  const QByteArray fileCA = QFile::encodeName(richiesta.fileCA);

  curl_easy_setopt(h, CURLOPT_URL, indirizzo.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // Without this curl may use signals for its timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!fileCA.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_CAINFO, fileCA.constData());
    // CAINFO takes the place of curl's default authority file; naming the folder too keeps the
    // system's authorities accepted beside the caller's.
    if (QFileInfo(kCartellaCA).isDir()) curl_easy_setopt(h, CURLOPT_CAPATH, kCartellaCA);
  }
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Brixo");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, righe);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(richiesta.attesaConnessioneSec));
  // Less than 1 byte per second for `attesaSilenzioSec` seconds ends the transfer as timed out.
  // The total time has no limit, so a long download that keeps moving is not cut.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(richiesta.attesaSilenzioSec));
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, apriSocket);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, this);
  curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, primaDellaRichiesta);
  curl_easy_setopt(h, CURLOPT_PREREQDATA, this);
  // Progress calls are off by default, and without them progresso would not run.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progresso);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, scrivi);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, intestazione);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
  // intestazione needs the handle to ask for the status and the length while the transfer runs.
  handle = h;

  const CURLcode rc = curl_easy_perform(h);
  curl_easy_cleanup(h);
  handle = nullptr;
  curl_slist_free_all(righe);
  // Joined before the file is committed or cancelled below, since either closes the descriptor
  // that thread uses.
  anticipo.reset();
  if (connesso) {
    segnala(Fase::Disconnessione);
    segnala(Fase::Disconnesso);
  }

  // Drops the temporary file, then the destination too if it was created for this transfer. `file`
  // is null when it was never opened or has already been released.
  auto errore = [this](Risposta::Esito esito, int codice, const QString& descrizione) {
    risposta.esito = esito;
    risposta.codice = codice;
    risposta.descrizione = descrizione;
    if (file) file->cancelWriting();
    file.reset();
    if (fileNuovo) QFile::remove(destinazione);
  };
  // The order of these tests matters. A cancel, a refusal and a file error each make curl return
  // an error code as well, so the causes noted by the callbacks are looked at before `rc`: a
  // refusal, for example, would otherwise be reported as a failure to write.
  if (annulla) return errore(Risposta::Esito::Annullata, CURLE_ABORTED_BY_CALLBACK, descrizioneErrore(CURLE_ABORTED_BY_CALLBACK));
  if (rifiutata) return errore(Risposta::Esito::Rifiutata, 0, QString());
  if (!erroreFile.isEmpty())
    return errore(Risposta::Esito::Errore, CURLE_WRITE_ERROR,
                  descrizioneErrore(CURLE_WRITE_ERROR) + " " + QDir::toNativeSeparators(destinazione) + ": " + erroreFile);
  if (rc != CURLE_OK) {
    QString d = descrizioneErrore(rc);
    if (rc == CURLE_PARTIAL_FILE)
      d += QString(" (ricevuti %1 byte di %2)").arg(risposta.ricevuti).arg(risposta.intestazioni.lunghezza);
    // A name not found, a refused connection or a certificate not accepted all come before
    // primaDellaRichiesta, so `connesso` is still false for them.
    return errore(connesso ? Risposta::Esito::Errore : Risposta::Esito::ErroreConnessione, rc, d);
  }
  // A caller's own Accetta may let through a response of unannounced length. Its -1 never equals
  // the bytes received, so that body is discarded here even though curl reported no error.
  if (!file || risposta.ricevuti != risposta.intestazioni.lunghezza)
    return errore(Risposta::Esito::Errore, CURLE_PARTIAL_FILE, descrizioneErrore(CURLE_PARTIAL_FILE));
  if (!file->commit()) {
    // Copied first: the text belongs to the file object released on the next line.
    const QString motivo = file->errorString();
    file.reset();
    return errore(Risposta::Esito::Errore, CURLE_WRITE_ERROR,
                  descrizioneErrore(CURLE_WRITE_ERROR) + " " + QDir::toNativeSeparators(destinazione) + ": " + motivo);
  }
  file.reset();
  // The download took its name by a rename: on the disk before it is told complete.
  if (const int e = files::syncFolder(QFileInfo(destinazione).absolutePath()); e != 0)
    return errore(Risposta::Esito::Errore, CURLE_WRITE_ERROR,
                  descrizioneErrore(CURLE_WRITE_ERROR) + " " + QDir::toNativeSeparators(destinazione) + ": " +
                      qt_error_string(e));
  risposta.esito = Risposta::Esito::Completa;
  emit owner->avanzamento(risposta.ricevuti, risposta.intestazioni.lunghezza);
  segnala(Fase::Completato);
}

Scarico::Scarico(QObject* parent) : QObject(parent) {}

// The thread emits signals through this object, so it must be over before the object goes.
// Cancelling first keeps the wait short.
Scarico::~Scarico() {
  annulla();
  if (thread_.joinable()) thread_.join();
}

void Scarico::avvia(const Richiesta& richiesta, const QString& destinazione, Accetta accetta) {
  inizializzaCurl();
  // A thread that has finished its work is still joinable, and assigning over a joinable
  // std::thread terminates the program. One still at work is cancelled, so a second call replaces
  // the first transfer.
  if (thread_.joinable()) {
    annulla();
    thread_.join();
  }
  // A new Lavoro for each transfer starts with its flags and counts clear.
  lavoro_ = std::make_shared<Lavoro>();
  lavoro_->owner = this;
  lavoro_->richiesta = richiesta;
  lavoro_->destinazione = destinazione;
  // An empty function is replaced by the default test: calling it would throw on the transfer's
  // thread.
  lavoro_->accetta = accetta ? std::move(accetta) : Accetta(accettaFile);
  thread_ = std::thread([l = lavoro_] {
    l->esegui();
    // Set before the signal: attendi relies on this order to miss neither of the two.
    l->finito = true;
    emit l->owner->finito();
  });
}

Risposta Scarico::attendi() {
  // With no transfer ever started the default Risposta comes back, whose outcome is Errore.
  if (!lavoro_) return {};
  if (!lavoro_->finito) {
    QEventLoop loop;
    // Connected before the flag is looked at again. If the transfer ends before that second look,
    // the loop is not entered; if it ends after, the signal is queued to the loop and makes it
    // quit. Connecting later could leave the loop waiting for a signal already gone.
    connect(this, &Scarico::finito, &loop, &QEventLoop::quit);
    if (!lavoro_->finito) loop.exec();
  }
  // After the join no other thread writes `risposta`, so it can be copied without a lock.
  if (thread_.joinable()) thread_.join();
  // Signals still queued from the transfer's thread reach their receivers before this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  return lavoro_->risposta;
}

// Raises the flag and returns at once; the transfer ends when progresso or scrivi next sees it.
// Before the first avvia it does nothing.
void Scarico::annulla() {
  if (lavoro_) lavoro_->annulla = true;
}

bool Scarico::inCorso() const { return lavoro_ && !lavoro_->finito; }

// ---- FTP upload and web-service call -----------------------------------------------------

namespace {

// Runs `lavoro` on a thread of its own; the calling thread's events run meanwhile, and `ogni`
// runs on it every 50 ms and once at the end.
void suFiloProprio(const std::function<void()>& lavoro, const std::function<void()>& ogni) {
  inizializzaCurl();
  std::atomic<bool> finito{false};
  // Captures by reference, which holds because this function does not return before the join
  // below.
  std::thread t([&] {
    lavoro();
    finito = true;
  });
  {
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(static_cast<int>(kAvanzamentoMs));
    // The end is noticed by looking at the flag, so the loop may run up to one interval longer
    // than the work. If the work ends between the test before exec() and the loop's start, the
    // next tick still quits it.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      if (ogni) ogni();
      if (finito) loop.quit();
    });
    timer.start();
    if (!finito) loop.exec();
  }
  t.join();
  // After the join, so this last call sees the final counts even when the work was shorter than
  // one interval.
  if (ogni) ogni();
}

// The certificate checks of every transfer: peer and host name, the system's authorities and
// the caller's extra file.
void verificaCertificato(CURL* h, const QByteArray& fileCA) {
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!fileCA.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_CAINFO, fileCA.constData());
    if (QFileInfo(kCartellaCA).isDir()) curl_easy_setopt(h, CURLOPT_CAPATH, kCartellaCA);
  }
}

// A remote folder or file name: one plain name, nothing that could reach another folder or
// add a command.
bool nomeRemotoValido(const QString& n) {
  if (n.isEmpty() || n == "." || n == "..") return false;
  // A space, 0x20, is allowed: caricaFtp percent-encodes each name.
  for (const QChar c : n)
    if (c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

// `file` and `totale` are set before the thread starts; `inviati` changes while the calling thread
// reads it for the progress, hence atomic.
struct Caricamento {
  QFile file;
  std::atomic<qint64> inviati{0};
  qint64 totale = 0;
};

// A result of 0 tells curl that the file is over, so a read error must return the abort code
// instead, or it would look like a normal end.
size_t leggiLocale(char* buffer, size_t size, size_t n, void* ud) {
  auto* c = static_cast<Caricamento*>(ud);
  const qint64 letti = c->file.read(buffer, static_cast<qint64>(size * n));
  if (letti < 0) return CURL_READFUNC_ABORT;
  return static_cast<size_t>(letti);
}

// The bytes the transfer has sent so far.
int inviatiFinora(void* ud, curl_off_t, curl_off_t, curl_off_t, curl_off_t inviati) {
  static_cast<Caricamento*>(ud)->inviati = static_cast<qint64>(inviati);
  return 0;
}

// Going over 1 MiB stops the transfer as a write error, so a longer answer fails and is not
// accepted cut short. Exactly 1048576 bytes still fit.
size_t raccogli(char* dati, size_t size, size_t n, void* ud) {
  auto* corpo = static_cast<QByteArray*>(ud);
  const size_t len = size * n;
  if (corpo->size() + static_cast<qsizetype>(len) > (1 << 20)) return 0;  // an answer is small
  corpo->append(dati, static_cast<qsizetype>(len));
  return len;
}

// Runs the transfer and releases the handle, keeping the last answer's code and libcurl's.
CURLcode esegui(CURL* h, EsitoTrasferimento& esito) {
  const CURLcode rc = curl_easy_perform(h);
  long stato = 0;
  // Must come before the cleanup, which destroys the handle. The code is 0 when no answer arrived.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &stato);
  curl_easy_cleanup(h);
  esito.stato = stato;
  esito.codice = rc;
  return rc;
}

EsitoTrasferimento fallito(int codice, const QString& descrizione) {
  EsitoTrasferimento e;
  e.codice = codice;
  e.descrizione = descrizione;
  return e;
}

}  // namespace

EsitoTrasferimento caricaFtp(const SitoFtp& sito, const QStringList& cartelle, const QString& nomeRemoto,
                             const QString& locale, const std::function<void(qint64, qint64)>& avanzamento) {
  const QUrl url(sito.indirizzo.trimmed(), QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty())
    return fallito(CURLE_URL_MALFORMAT, descrizioneErrore(CURLE_URL_MALFORMAT) + ": " + sito.indirizzo);
  if (schema != "ftp" && schema != "ftps")
    return fallito(CURLE_UNSUPPORTED_PROTOCOL, "Indirizzo non ammesso: si trasferisce soltanto con ftp protetto da TLS");
  QByteArray percorso = "/";
  // Each name is checked and encoded apart, so the slashes in the path are only those added here:
  // {"brixo", "UPLOAD"} and "Listino 1.zip" give "/brixo/UPLOAD/Listino%201.zip/", and chop
  // removes the last slash, which would make the file name a folder.
  for (const QString& n : cartelle + QStringList{nomeRemoto}) {
    if (!nomeRemotoValido(n)) return fallito(CURLE_URL_MALFORMAT, "Nome di cartella o di file remoto non valido: " + n);
    percorso += QUrl::toPercentEncoding(n) + "/";
  }
  percorso.chop(1);
  // Rebuilt from scheme, host and port alone: a path or a user name written in the site's address
  // is left out. The port is -1 when the address has none.
  QByteArray indirizzo = schema.toLatin1() + "://" + QUrl::toAce(url.host());
  if (url.port() > 0) indirizzo += ":" + QByteArray::number(url.port());
  indirizzo += percorso;

  Caricamento c;
  c.file.setFileName(locale);
  if (!c.file.open(QIODevice::ReadOnly))
    return fallito(CURLE_READ_ERROR, "Impossibile leggere il file da trasferire " + QDir::toNativeSeparators(locale));
  // Measured once: it is the length told to curl, the total of the progress and the size expected
  // on the site afterwards.
  c.totale = c.file.size();

  EsitoTrasferimento esito;
  const QByteArray utente = sito.utente.toUtf8(), password = sito.password.toUtf8();
  const QByteArray fileCA = QFile::encodeName(sito.fileCA);
  // The functions below hold these locals by reference; suFiloProprio joins its thread before
  // returning, so they outlive their use.
  suFiloProprio(
      [&] {
        // The site's address, TLS on both channels and the login, for the upload and for the
        // check of what arrived.
        const auto sulSito = [&] {
          CURL* h = curl_easy_init();
          curl_easy_setopt(h, CURLOPT_URL, indirizzo.constData());
          curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
          curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
          // The control channel stays under TLS after the login too.
          curl_easy_setopt(h, CURLOPT_FTP_SSL_CCC, static_cast<long>(CURLFTPSSL_CCC_NONE));
          // TLS 1.2: over TLS 1.3 this libcurl closes the data channel of an upload while the
          // server's session ticket lies unread, the kernel resets the connection, and a server
          // still reading loses the end of the file, though it answers that all arrived.
          curl_easy_setopt(h, CURLOPT_SSLVERSION,
                           static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
          verificaCertificato(h, fileCA);
          curl_easy_setopt(h, CURLOPT_USERNAME, utente.constData());
          curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
          curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
          curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(sito.attesaConnessioneSec));
          curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
          curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(sito.attesaSilenzioSec));
          return h;
        };
        CURL* h = sulSito();
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(c.totale));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, leggiLocale);
        curl_easy_setopt(h, CURLOPT_READDATA, &c);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, inviatiFinora);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &c);
        // Releases the handle as well, so `h` must not be used after this.
        const CURLcode rc = esegui(h, esito);
        esito.ok = rc == CURLE_OK;
        if (!esito.ok) {
          switch (rc) {
            case CURLE_USE_SSL_FAILED: esito.descrizione = "Il sito non offre una connessione protetta (TLS)"; break;
            case CURLE_LOGIN_DENIED: esito.descrizione = "Utente o password del sito non accettati"; break;
            case CURLE_REMOTE_ACCESS_DENIED: esito.descrizione = "Cartella del sito non raggiungibile o accesso negato"; break;
            case CURLE_UPLOAD_FAILED: esito.descrizione = "Il sito ha rifiutato il file"; break;
            default: esito.descrizione = descrizioneErrore(rc);
          }
          // A login refused with code 530 ends in "(risposta 530)"; with no answer from the site
          // the code is 0 and nothing is added.
          if (esito.stato > 0) esito.descrizione += QString(" (risposta %1)").arg(esito.stato);
          return;
        }
        // The site's answer that all arrived is checked against the size it holds: an upload
        // cut short is a failure, never a success.
        CURL* v = sulSito();
        // Without a body curl asks the server about the file and does not transfer it. This is a
        // new handle, so it connects and logs in again.
        curl_easy_setopt(v, CURLOPT_NOBODY, 1L);
        // curl's default would print what it receives to the standard output. The plus sign turns
        // the lambda into a plain function pointer, which curl_easy_setopt, taking variable
        // arguments, needs.
        const auto scarta = +[](char*, size_t size, size_t n, void*) { return size * n; };
        curl_easy_setopt(v, CURLOPT_HEADERFUNCTION, scarta);
        curl_easy_setopt(v, CURLOPT_WRITEFUNCTION, scarta);
        const CURLcode rv = curl_easy_perform(v);
        // Stays -1 if the check fails, and curl also gives -1 for a size it does not know. As
        // `totale` is not negative, either case counts as a failed upload. With 5000 bytes sent
        // and 4096 found, the text says 4096 of 5000.
        curl_off_t ricevuti = -1;
        if (rv == CURLE_OK) curl_easy_getinfo(v, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &ricevuti);
        curl_easy_cleanup(v);
        if (ricevuti != static_cast<curl_off_t>(c.totale)) {
          esito.ok = false;
          esito.codice = CURLE_PARTIAL_FILE;
          esito.descrizione =
              ricevuti < 0 ? "Impossibile verificare sul sito la dimensione del file trasferito (" +
                                 descrizioneErrore(rv == CURLE_OK ? CURLE_PARTIAL_FILE : rv) + ")"
                           : QString("Il sito ha ricevuto il file incompleto: %1 byte su %2")
                                 .arg(static_cast<qint64>(ricevuti))
                                 .arg(c.totale);
        }
      },
      [&] {
        // Runs on the calling thread, from suFiloProprio's timer.
        if (avanzamento) avanzamento(c.inviati, c.totale);
      });
  return esito;
}

QString indirizzoServizio(const QString& base, const QString& percorso, const QString& parametro, const QString& valore) {
  QString b = base.trimmed();
  if (!b.endsWith('/')) b += '/';
  // Encoded before the query is added. The parameter and the value are encoded apart, so an "&",
  // "=" or "?" inside the value cannot be read as part of the address's structure. The result is
  // plain ASCII, which is why Latin-1 loses nothing here or in chiamaServizio.
  const QByteArray radice = QUrl(b + percorso).toEncoded();
  return QString::fromLatin1(radice + "?" + QUrl::toPercentEncoding(parametro) + "=" + QUrl::toPercentEncoding(valore));
}

EsitoTrasferimento chiamaServizio(const QString& base, const QString& percorso, const QString& parametro,
                                  const QString& valore, const QString& fileCA, int attesaSec) {
  const QString testo = indirizzoServizio(base, percorso, parametro, valore);
  const QUrl url(testo, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty())
    return fallito(CURLE_URL_MALFORMAT, descrizioneErrore(CURLE_URL_MALFORMAT) + ": " + testo);
  if (url.scheme().compare("https", Qt::CaseInsensitive) != 0)
    return fallito(CURLE_UNSUPPORTED_PROTOCOL, descrizioneErrore(CURLE_UNSUPPORTED_PROTOCOL) + ": " + testo);
  const QByteArray indirizzo = testo.toLatin1();
  const QByteArray ca = QFile::encodeName(fileCA);
  EsitoTrasferimento esito;
  suFiloProprio(
      [&] {
        CURL* h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, indirizzo.constData());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        verificaCertificato(h, ca);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "Brixo");
        curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(attesaSec));
        // Connecting counts within the total time and gets at most 30 seconds of it: 60 allows 30,
        // while 10 allows 10.
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::min(attesaSec, 30)));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, raccogli);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &esito.corpo);
        const CURLcode rc = esegui(h, esito);
        // curl reports success for a 404 too, since the exchange itself worked, so the status is
        // tested as well. `codice` is then 0 and the answer's text stays in `corpo`. A redirection
        // is not followed, so a 3xx fails in the same way.
        esito.ok = rc == CURLE_OK && esito.stato >= 200 && esito.stato < 300;
        if (rc != CURLE_OK) esito.descrizione = descrizioneErrore(rc);
        else if (!esito.ok) esito.descrizione = QString("Il servizio del sito ha risposto con l'errore %1").arg(esito.stato);
      },
      {});
  return esito;
}

}  // namespace net
