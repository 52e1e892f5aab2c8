#pragma once
// The sends of database files to the upload site: the file is copied into the send folder (the
// program folder's "Aggiorna"; under the file's shared lock and checked, copiaFile: a copy that
// fails is shown and ends the send), packed into a zip archive (deflate level 9, one entry under the
// file's bare name), the copy deleted, the archive uploaded by FTP over TLS into the site's
// folders <site name>/UPLOAD, and the site's unpacking service called with the archive's name
// (an https GET of <web base> + "WS/estrai.asmx/estraiArchivio?zipFileName=" + the name,
// percent-encoded). The archive stays where it was made.
//
//   send          source                    copy                      archive / remote name
//   products      <program>/Prodotti.mdb    Aggiorna/Prodotti.mdb     Aggiorna/Prodotti.zip
//   database      the database in use       Aggiorna/<id>.mdb         Aggiorna/<id>.zip
//   causal codes  <data>/CAUSALI.mdb        none (packed in place)    <data>/<id>-CAUSALI.zip
// (<id> = the installation identifier; UFFICIO3 sends UFFICIO3.zip and UFFICIO3-CAUSALI.zip.)
//
// Outcomes, as the user sees them: a missing archive "Il file da trasferire non esiste!", a
// transfer that did not complete (no TLS offered, login refused, connection lost...) "Non riesco
// a collegarmi al sito per il trasferimento dati!" (both exclamation, always shown); success
// only when the upload completed and the service answered 2xx: "Operazione di invio database
// completata" (information); any other failure "Errore n. <n> nell'invio database al sito
// <site> " CR LF <description>. A setting without value stops the send before anything is
// done, naming it. The database send shows the completion and the error only with
// mostraMessaggi. shell::state().invioInCorso is -1 from the start of a send to its end,
// reset on every way out; the window is closed at the end whatever the outcome.
//
// Entry points for the windows (InvioProdottiXXX, InvioDB) and the services form:
//   inviaProdotti(finestra); inviaDatabase(finestra, true); inviaCausali(finestra);
#include <QString>
#include <QStringList>

#include "platform/net/Net.h"

namespace products::updates {

// What a send asks of the window that carries it.
class FinestraInvio {
 public:
  virtual ~FinestraInvio() = default;
  virtual void registra(const QString& testo) = 0;  // txtLOG: the time of day, the text, CR LF
  virtual void mostraBarra(bool si) = 0;           // the progress bar shown or hidden
  virtual void barra(int valore, int massimo) = 0;  // its value and maximum
  virtual void inPrimoPiano() = 0;                 // the main menu shown, this window on top of it
  virtual void ridisegna() = 0;                    // pending events (without user input), repaint
  virtual void chiudi() = 0;
};

enum class TipoInvio { Prodotti, Database, Causali };

struct FileInvio {
  QString sorgente;
  QString copia;  // empty: packed where it lies
  QString archivio;
  QString nomeVoce;  // the entry inside the archive
  QString nomeRemoto;
};
FileInvio fileInvio(TipoInvio tipo);

// The upload site from the settings; `mancanti` gets the names of the settings without value
// ("[Invio] Password"...), the installation identifier included when `conCodice`.
struct SitoInvio {
  net::SitoFtp ftp;
  QString nomeSito, indirizzoWeb;
};
SitoInvio sitoInvio(bool conCodice, QStringList* mancanti);

enum class EsitoInvio {
  Completato,
  FileMancante,    // trasferisciFTP 2
  NonCollegato,    // trasferisciFTP 1
  Errore,          // packing, unpacking service, settings
  NienteDaInviare, // the causal-codes database is missing
};

// The upload of one file into <site name>/<cartella>: 0 sent, 1 not sent (any failure: the
// description in *errore), 2 the local file missing. The window's bar runs to 50000, follows
// the bytes sent up to 49999 and shows full once the transfer has finished.
int trasferisciFTP(const SitoInvio& sito, const QString& locale, const QString& nomeRemoto, const QString& cartella,
                   FinestraInvio& f, QString* errore = nullptr);

EsitoInvio inviaProdotti(FinestraInvio& f);
EsitoInvio inviaDatabase(FinestraInvio& f, bool mostraMessaggi);
EsitoInvio inviaCausali(FinestraInvio& f);

// The bare upload of one file to the maker's file site ([SitoFile] settings) into <site
// folder>/<destinazione> under `nomefilevero`. Returns 0; any failure (a setting without value
// included) throws db::Error with its description, for the caller to show.
int avviaInvioFile(const QString& filelocale, const QString& nomefilevero, const QString& destinazione);

}  // namespace products::updates
