#include "platform/net/Net.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <mutex>

#include "platform/files/Files.h"

namespace net {

namespace {

constexpr qint64 kAvanzamentoMs = 50;
// The system's certificate authorities, one file each, beside an extra authority file.
constexpr const char* kCartellaCA = "/etc/ssl/certs";

void inizializzaCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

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
  bool rifiutata = false;
  CURL* handle = nullptr;
  std::unique_ptr<QSaveFile> file;
  bool fileNuovo = false;  // the destination was made (private) for this transfer
  QString erroreFile;
  QElapsedTimer ultimoAvanzamento;

  void segnala(Fase f) { emit owner->fase(static_cast<int>(f)); }
  void esegui();
};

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
    default: return QString("Errore di trasferimento (%1)").arg(QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codice))));
  }
}

namespace {

curl_socket_t apriSocket(void* ud, curlsocktype, struct curl_sockaddr* a) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  if (!l->trovato) {
    l->trovato = true;
    l->segnala(Fase::IndirizzoTrovato);
    l->segnala(Fase::Connessione);
  }
  return ::socket(a->family, a->socktype, a->protocol);
}

int primaDellaRichiesta(void* ud, char*, char*, int, int) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  l->connesso = true;
  l->segnala(Fase::Connesso);
  l->segnala(Fase::RichiestaDati);
  return CURL_PREREQFUNC_OK;
}

size_t intestazione(char* dati, size_t size, size_t n, void* ud) {
  auto* l = static_cast<Scarico::Lavoro*>(ud);
  const size_t len = size * n;
  const QByteArray riga = QByteArray(dati, static_cast<qsizetype>(len)).trimmed();
  if (riga.startsWith("HTTP/")) {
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
  l->file = std::make_unique<QSaveFile>(l->destinazione);
  if (!l->file->open(QIODevice::WriteOnly)) {
    l->erroreFile = l->file->errorString();
    l->file.reset();
    return 0;
  }
  emit l->owner->intestazioniRicevute(h.lunghezza, h.stato);
  l->ultimoAvanzamento.start();
  return len;
}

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
  if (l->ultimoAvanzamento.elapsed() >= kAvanzamentoMs || r.ricevuti >= r.intestazioni.lunghezza) {
    l->ultimoAvanzamento.restart();
    emit l->owner->avanzamento(r.ricevuti, r.intestazioni.lunghezza);
  }
  return len;
}

int progresso(void* ud, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Scarico::Lavoro*>(ud)->annulla ? 1 : 0;
}

}  // namespace

void Scarico::Lavoro::esegui() {
  segnala(Fase::CercoIndirizzo);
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
  for (const auto& [nome, valore] : richiesta.intestazioni) righe = curl_slist_append(righe, (nome + ": " + valore).constData());
  const QByteArray indirizzo = url.toEncoded();
  const QByteArray fileCA = QFile::encodeName(richiesta.fileCA);

  curl_easy_setopt(h, CURLOPT_URL, indirizzo.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!fileCA.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_CAINFO, fileCA.constData());
    if (QFileInfo(kCartellaCA).isDir()) curl_easy_setopt(h, CURLOPT_CAPATH, kCartellaCA);
  }
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Brixo");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, righe);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(richiesta.attesaConnessioneSec));
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(richiesta.attesaSilenzioSec));
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, apriSocket);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, this);
  curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, primaDellaRichiesta);
  curl_easy_setopt(h, CURLOPT_PREREQDATA, this);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progresso);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, scrivi);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, intestazione);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
  handle = h;

  const CURLcode rc = curl_easy_perform(h);
  curl_easy_cleanup(h);
  handle = nullptr;
  curl_slist_free_all(righe);
  if (connesso) {
    segnala(Fase::Disconnessione);
    segnala(Fase::Disconnesso);
  }

  auto errore = [this](Risposta::Esito esito, int codice, const QString& descrizione) {
    risposta.esito = esito;
    risposta.codice = codice;
    risposta.descrizione = descrizione;
    if (file) file->cancelWriting();
    file.reset();
    if (fileNuovo) QFile::remove(destinazione);
  };
  if (annulla) return errore(Risposta::Esito::Annullata, CURLE_ABORTED_BY_CALLBACK, descrizioneErrore(CURLE_ABORTED_BY_CALLBACK));
  if (rifiutata) return errore(Risposta::Esito::Rifiutata, 0, QString());
  if (!erroreFile.isEmpty())
    return errore(Risposta::Esito::Errore, CURLE_WRITE_ERROR,
                  descrizioneErrore(CURLE_WRITE_ERROR) + " " + QDir::toNativeSeparators(destinazione) + ": " + erroreFile);
  if (rc != CURLE_OK) {
    QString d = descrizioneErrore(rc);
    if (rc == CURLE_PARTIAL_FILE)
      d += QString(" (ricevuti %1 byte di %2)").arg(risposta.ricevuti).arg(risposta.intestazioni.lunghezza);
    return errore(connesso ? Risposta::Esito::Errore : Risposta::Esito::ErroreConnessione, rc, d);
  }
  if (!file || risposta.ricevuti != risposta.intestazioni.lunghezza)
    return errore(Risposta::Esito::Errore, CURLE_PARTIAL_FILE, descrizioneErrore(CURLE_PARTIAL_FILE));
  if (!file->commit()) {
    const QString motivo = file->errorString();
    file.reset();
    return errore(Risposta::Esito::Errore, CURLE_WRITE_ERROR,
                  descrizioneErrore(CURLE_WRITE_ERROR) + " " + QDir::toNativeSeparators(destinazione) + ": " + motivo);
  }
  file.reset();
  risposta.esito = Risposta::Esito::Completa;
  emit owner->avanzamento(risposta.ricevuti, risposta.intestazioni.lunghezza);
  segnala(Fase::Completato);
}

Scarico::Scarico(QObject* parent) : QObject(parent) {}

Scarico::~Scarico() {
  annulla();
  if (thread_.joinable()) thread_.join();
}

void Scarico::avvia(const Richiesta& richiesta, const QString& destinazione, Accetta accetta) {
  inizializzaCurl();
  if (thread_.joinable()) {
    annulla();
    thread_.join();
  }
  lavoro_ = std::make_shared<Lavoro>();
  lavoro_->owner = this;
  lavoro_->richiesta = richiesta;
  lavoro_->destinazione = destinazione;
  lavoro_->accetta = accetta ? std::move(accetta) : Accetta(accettaFile);
  thread_ = std::thread([l = lavoro_] {
    l->esegui();
    l->finito = true;
    emit l->owner->finito();
  });
}

Risposta Scarico::attendi() {
  if (!lavoro_) return {};
  if (!lavoro_->finito) {
    QEventLoop loop;
    connect(this, &Scarico::finito, &loop, &QEventLoop::quit);
    if (!lavoro_->finito) loop.exec();
  }
  if (thread_.joinable()) thread_.join();
  // Signals still queued from the transfer's thread reach their receivers before this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  return lavoro_->risposta;
}

void Scarico::annulla() {
  if (lavoro_) lavoro_->annulla = true;
}

bool Scarico::inCorso() const { return lavoro_ && !lavoro_->finito; }

}  // namespace net
