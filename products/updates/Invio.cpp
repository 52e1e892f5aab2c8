/*
 * Sends a database file to the upload site as one blocking sequence, whose steps are driven by the
 * internal function invia. The public entry points differ only in the kind of send and in whether
 * messages are shown. Settings and paths are worked out first, then the file is copied and packed,
 * and the archive goes to trasferisciFTP; the site's service is called only after a complete
 * upload. Progress, log lines and repainting go through the window passed in, which must outlive
 * the call. The bare upload to the other site, at the end, shares only the settings reader and the
 * FTP call, and reports failure by exception.
 */
#include "products/updates/Invio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/archive/Zip.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "products/updates/Compattazione.h"
#include "shell/Cartelle.h"
#include "shell/State.h"

namespace products::updates {

namespace {

constexpr int kMassimoBarra = 50000;
const char* const kCartellaRemota = "UPLOAD";
const char* const kServizio = "WS/estrai.asmx/estraiArchivio";

// invioInCorso is -1 for the whole send, whatever the way out.
class InvioInCorso {
 public:
  InvioInCorso() { shell::state().invioInCorso = -1; }
  ~InvioInCorso() { shell::state().invioInCorso = 0; }
  InvioInCorso(const InvioInCorso&) = delete;
  InvioInCorso& operator=(const InvioInCorso&) = delete;
};

// Closes the window at the end of the send, whatever the way out.
class ChiudiFinestra {
 public:
  explicit ChiudiFinestra(FinestraInvio& f) : f_(f) {}
  ~ChiudiFinestra() { f_.chiudi(); }
  ChiudiFinestra(const ChiudiFinestra&) = delete;
  ChiudiFinestra& operator=(const ChiudiFinestra&) = delete;

 private:
  FinestraInvio& f_;
};

// Returns the trimmed setting, so one made only of spaces counts as missing. A key named A/B is
// listed as "[A] B": the text before the first slash is the section, all the rest the entry. With
// a null list the empty value is returned without being noted.
QString valore(const settings::Key& k, QStringList* mancanti) {
  const QString v = settings::text(k).trimmed();
  if (v.isEmpty() && mancanti) {
    const QString nome = QString::fromLatin1(k.name);
    mancanti->append("[" + nome.section('/', 0, 0) + "] " + nome.section('/', 1));
  }
  return v;
}

QString cartellaInvio() { return shell::percorsoCartella(shell::Cartella::Pacchetti); }

void erroreInvio(const SitoInvio& sito, int numero, const QString& descrizione) {
  ui::msgBox("Errore n. " + QString::number(numero) + " nell'invio database al sito " + sito.nomeSito + " \r\n" +
                 descrizione,
             ui::vbOKOnly);
}

EsitoInvio invia(TipoInvio tipo, FinestraInvio& f, bool mostraMessaggi) {
  // The two guards are destroyed in reverse order: the window is closed first, and only then does
  // invioInCorso go back to 0. Both act on every return below, so no branch has to close the
  // window itself.
  InvioInCorso inCorso;
  ChiudiFinestra chiudi(f);
  f.ridisegna();
  f.inPrimoPiano();
  QStringList mancanti;
  // Checked before fileInvio, because the database and causal-codes sends build their file names
  // from the installation identifier: an empty one would give ".zip" and "-CAUSALI.zip". The
  // products send has fixed names and does not ask for it.
  const SitoInvio sito = sitoInvio(tipo != TipoInvio::Prodotti, &mancanti);
  if (!mancanti.isEmpty()) {
    ui::msgBox("Invio non possibile: mancano le impostazioni " + mancanti.join(", ") + " in " +
                   QDir::toNativeSeparators(settings::file()) + ".",
               ui::vbExclamation);
    return EsitoInvio::Errore;
  }
  const FileInvio fi = fileInvio(tipo);
  // A missing causal-codes database is a normal outcome, returned without a message for the caller
  // to interpret.
  if (tipo == TipoInvio::Causali && !QFileInfo(fi.sorgente).isFile()) return EsitoInvio::NienteDaInviare;
  const bool causali = tipo == TipoInvio::Causali;
  if (!causali) {
    files::makePrivateFolder(cartellaInvio());
    f.registra(tipo == TipoInvio::Prodotti ? " - Inizio copia database Prodotti.mdb in uso" : " - Inizio copia database in uso");
    if (!copiaFile(fi.sorgente, fi.copia)) return EsitoInvio::Errore;
    f.ridisegna();
  } else {
    f.ridisegna();
  }
  f.registra(tipo == TipoInvio::Prodotti ? " - Inizio compressione database Prodotti.mdb" : " - Inizio compressione database in uso");
  f.mostraBarra(true);
  // The bar takes its maximum with every call, so packing can count in percent here and the
  // transfer later on its own scale.
  f.barra(0, 100);
  const archivi::Esito zip = archivi::comprimi(fi.archivio, {{causali ? fi.sorgente : fi.copia, fi.nomeVoce}},
                                               {.avanzamento = [&f](int p) { f.barra(p, 100); }});
  f.mostraBarra(false);
  f.ridisegna();
  if (!causali) {
    f.registra(" - Inizio cancellazione database copiato");
    // Removed before the packing result is looked at, so a failed packing does not leave the full
    // copy behind either.
    if (QFileInfo::exists(fi.copia)) QFile::remove(fi.copia);
    f.ridisegna();
  }
  if (!zip.ok) {
    if (mostraMessaggi) erroreInvio(sito, 75, zip.errore);
    return EsitoInvio::Errore;
  }
  f.registra(" - Inizio invio database zippato al sito " + sito.nomeSito);
  f.mostraBarra(true);
  QString errore;
  const int r = trasferisciFTP(sito, fi.archivio, fi.nomeRemoto, kCartellaRemota, f, &errore);
  if (r == 2) {
    f.mostraBarra(false);
    ui::msgBox("Il file da trasferire non esiste!", ui::vbExclamation);
    return EsitoInvio::FileMancante;
  }
  if (r == 1) {
    f.mostraBarra(false);
    // The actual reason goes to the window's log only; the message box that follows has a fixed
    // text.
    f.registra(" - " + errore);
    ui::msgBox("Non riesco a collegarmi al sito per il trasferimento dati!", ui::vbExclamation);
    return EsitoInvio::NonCollegato;
  }
  f.mostraBarra(false);
  f.ridisegna();
  f.mostraBarra(true);
  // The service is given the remote name, not the local path, and the connection uses the same CA
  // file setting as the upload.
  const net::EsitoTrasferimento servizio =
      net::chiamaServizio(sito.indirizzoWeb, kServizio, "zipFileName", fi.nomeRemoto, sito.ftp.fileCA);
  f.mostraBarra(false);
  if (!servizio.ok) {
    f.registra(" - " + servizio.descrizione);
    // An HTTP status, when there is one, is the number shown: an answer of 500 gives "Errore n.
    // 500". Without a status the transfer's own code takes its place.
    if (mostraMessaggi) erroreInvio(sito, servizio.stato > 0 ? static_cast<int>(servizio.stato) : servizio.codice, servizio.descrizione);
    return EsitoInvio::Errore;
  }
  if (mostraMessaggi) ui::msgBox("Operazione di invio database completata", ui::vbInformation);
  return EsitoInvio::Completato;
}

}  // namespace

FileInvio fileInvio(TipoInvio tipo) {
  const QDir invio(cartellaInvio());
  // Trimmed exactly as sitoInvio trims it, so the identifier checked there is the one used in
  // these names.
  const QString id = settings::text(settings::kCodiceInstallazione).trimmed();
  FileInvio fi;
  switch (tipo) {
    case TipoInvio::Prodotti:
      fi.sorgente = QDir(shell::state().percorsoProgramma).filePath("Prodotti.mdb");
      fi.copia = invio.filePath("Prodotti.mdb");
      fi.archivio = invio.filePath("Prodotti.zip");
      fi.nomeVoce = "Prodotti.mdb";
      fi.nomeRemoto = "Prodotti.zip";
      break;
    case TipoInvio::Database:
      fi.sorgente = shell::state().percorsoDbInUso;
      fi.copia = invio.filePath(id + ".mdb");
      fi.archivio = invio.filePath(id + ".zip");
      fi.nomeVoce = id + ".mdb";
      fi.nomeRemoto = id + ".zip";
      break;
    case TipoInvio::Causali:
      fi.sorgente = QDir(shell::state().percorsoDati).filePath("CAUSALI.mdb");
      fi.archivio = QDir(shell::state().percorsoDati).filePath(id + "-CAUSALI.zip");
      fi.nomeVoce = "CAUSALI.mdb";
      fi.nomeRemoto = id + "-CAUSALI.zip";
      break;
  }
  return fi;
}

SitoInvio sitoInvio(bool conCodice, QStringList* mancanti) {
  SitoInvio s;
  s.ftp.indirizzo = valore(settings::kInvioFtp, mancanti);
  s.ftp.utente = valore(settings::kInvioUtente, mancanti);
  // Read without trimming, since spaces can belong to a password; hence the missing entry is added
  // here by hand instead of through valore.
  s.ftp.password = settings::text(settings::kInvioPassword);
  if (s.ftp.password.isEmpty() && mancanti) mancanti->append("[Invio] Password");
  s.nomeSito = valore(settings::kInvioNomeSito, mancanti);
  s.indirizzoWeb = valore(settings::kInvioIndirizzoWeb, mancanti);
  // Optional: an empty value is passed on and not listed as missing.
  s.ftp.fileCA = settings::text(settings::kInvioCA).trimmed();
  if (conCodice) {
    // The identifier names local files and remote ones: a plain name only.
    const QString id = valore(settings::kCodiceInstallazione, mancanti);
    // A refused identifier is added to the same list as the missing settings, which is what stops
    // the send: "sede/1" and ".sede" are both refused, "UFFICIO3" passes. An empty one has already
    // been listed by valore and is not listed twice.
    if (!id.isEmpty() && mancanti &&
        (id.contains('/') || id.contains('\\') || id == "." || id == ".." || id.startsWith('.')))
      mancanti->append("[Installazione] Codice (un nome semplice, senza barre)");
  }
  return s;
}

int trasferisciFTP(const SitoInvio& sito, const QString& locale, const QString& nomeRemoto, const QString& cartella,
                   FinestraInvio& f, QString* errore) {
  // Tested before any contact with the site; *errore is left untouched in this case.
  if (!QFileInfo(locale).isFile()) return 2;
  f.barra(0, kMassimoBarra);
  const net::EsitoTrasferimento e =
      net::caricaFtp(sito.ftp, {sito.nomeSito, cartella}, nomeRemoto, locale, [&f](qint64 inviati, qint64 totale) {
        // Multiplied before dividing, in 64 bits, to keep the fraction: 3,000,000 bytes of
        // 4,000,000 give 37500. An unknown or zero total keeps the bar at 0 and avoids a division
        // by zero.
        const qint64 v = totale > 0 ? inviati * kMassimoBarra / totale : 0;
        f.barra(static_cast<int>(std::min<qint64>(v, kMassimoBarra - 1)), kMassimoBarra);
      });
  if (!e.ok) {
    if (errore) *errore = e.descrizione;
    return 1;
  }
  f.barra(kMassimoBarra, kMassimoBarra);
  return 0;
}

EsitoInvio inviaProdotti(FinestraInvio& f) { return invia(TipoInvio::Prodotti, f, true); }
EsitoInvio inviaDatabase(FinestraInvio& f, bool mostraMessaggi) { return invia(TipoInvio::Database, f, mostraMessaggi); }
EsitoInvio inviaCausali(FinestraInvio& f) { return invia(TipoInvio::Causali, f, true); }

int avviaInvioFile(const QString& filelocale, const QString& nomefilevero, const QString& destinazione) {
  QStringList mancanti;
  net::SitoFtp sito;
  sito.indirizzo = valore(settings::kSitoFileFtp, &mancanti);
  sito.utente = valore(settings::kSitoFileUtente, &mancanti);
  sito.password = settings::text(settings::kSitoFilePassword);
  if (sito.password.isEmpty()) mancanti << "[SitoFile] Password";
  const QString cartellaSito = valore(settings::kSitoFileCartella, &mancanti);
  sito.fileCA = settings::text(settings::kSitoFileCA).trimmed();
  // All the settings are read before this test, so one exception names every missing one, and
  // nothing has been sent yet.
  if (!mancanti.isEmpty())
    throw db::Error(db::err::kGeneric, "Invio non possibile: mancano le impostazioni " + mancanti.join(", "));
  const net::EsitoTrasferimento e = net::caricaFtp(sito, {cartellaSito, destinazione}, nomefilevero, filelocale, {});
  if (!e.ok) throw db::Error(e.codice, e.descrizione);
  return 0;
}

}  // namespace products::updates
