#include "products/updates/Aggiornamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/updates/Archivi.h"
#include "products/updates/Compattazione.h"
#include "products/updates/Firma.h"
#include "shell/Databases.h"
#include "shell/MenuGenerale.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace products::updates {

namespace {

QString& fileProgrammaFissato() {
  static QString percorso;
  return percorso;
}

QString fileProgramma() {
  return fileProgrammaFissato().isEmpty() ? QCoreApplication::applicationFilePath() : fileProgrammaFissato();
}

void attesa() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QString mostrato(const QString& percorso) { return QDir::toNativeSeparators(percorso); }

// A file of the program folder under its own name (the one written).
QString nelProgramma(const QString& nome) { return QDir(shell::state().percorsoProgramma).filePath(nome); }
QString nellAggiorna(const QString& nome) { return QDir(cartellaAggiornamenti()).filePath(nome); }

// Deletes a file when it exists; a file that cannot be deleted (held by another program) is an error.
void cancella(const QString& percorso) {
  if (!shell::esisteFile(percorso)) return;
  if (!files::removeFile(percorso)) throw db::Error(75, "Impossibile cancellare il file " + mostrato(percorso));
}
void cancellaNelProgramma(const QString& nome) { cancella(shell::programFile(nome)); }

void copia(const QString& origine, const QString& destinazione) {
  if (!files::copyReplacing(origine, destinazione))
    throw db::Error(75, "Impossibile copiare il file " + mostrato(origine) + " in " + mostrato(destinazione));
}

// The archive's checked private copy (copiaVerificata), the one to unpack or hand on; on a
// refusal the reason is logged and shown, and the result is empty.
QString copiaControllata(Finestra& f, const QString& archivio) {
  try {
    return copiaVerificata(archivio);
  } catch (const db::Error& e) {
    f.registra(" - " + e.description());
    ui::setHourglass(false);
    ui::msgBox(e.description(), ui::vbExclamation);
    return QString();
  }
}

// Downloads the item's archive into the update folder with the window's display, then its
// signature, and makes its checked private copy: the copy's path, or an empty text (logged)
// when either is missing or the signature is refused.
QString scaricaVoce(Finestra& f, const QString& voce) {
  const QString locale = nellAggiorna(voce + ".rar");
  if (!f.scarica(indirizzoArchivio(voce), locale)) return QString();
  const QString errore = scaricaFirma(indirizzoArchivio(voce), locale);
  if (errore.isEmpty()) return copiaControllata(f, locale);
  f.registra(" - " + errore);
  return QString();
}

void scriviTmp(const QString& archivio) {
  if (!files::writeLines(nelProgramma("tmp.dat"), {mostrato(archivio)}))
    throw db::Error(75, "Impossibile scrivere il file " + mostrato(nelProgramma("tmp.dat")));
}

QString avviso() { return shell::programFile("Aggiorna.txt"); }

// The notice, read where a step relies on it: a missing notice is an error of the step.
shell::AvvisoAggiornamenti leggiAvvisoObbligatorio() {
  if (!shell::esisteFile(avviso())) throw db::Error(53, "Impossibile trovare il file " + mostrato(avviso()));
  return shell::leggiAvviso(avviso());
}

// The products date; one that cannot be read counts as older than any archive.
QDate dataProdotti() { return text::parseDate(shell::state().ultDataAggProdotti); }
bool piuRecenteDeiProdotti(const QDate& data) { return !dataProdotti().isValid() || data > dataProdotti(); }

// The item the notice names for a step (`campo`), when no local archive was newer: the newest
// local archive's name stands in for a missing item. Empty, and logged, when it is no newer
// than the products; a missing notice is an error of the step.
QString voceDaScaricare(Finestra& f, QString shell::AvvisoAggiornamenti::*campo, const QString& locale) {
  f.registra(" - Non esistono file di aggiornamento recenti nella cartella 'Aggiorna'!");
  QString voce = leggiAvvisoObbligatorio().*campo;
  if (voce.isEmpty()) voce = locale;
  if (voce.isEmpty() || !piuRecenteDeiProdotti(dataArchivio(voce))) {
    f.registra(" - Non esistono aggiornamenti recenti per i prodotti!");
    return QString();
  }
  return voce;
}

// A newer archive of the update folder is installed only when the user says so.
bool localeConfermato(const QString& domanda) {
  if (ui::msgBox(domanda, ui::vbYesNo | ui::vbExclamation) != ui::vbYes) return false;
  ui::setHourglass(true);
  return true;
}

// The newer archive of the update folder copied onto this workstation and checked before
// anything is replaced: its private copy, or an empty text when it is refused (said).
QString copiaDallAggiorna(Finestra& f, const QString& locale) {
  f.registra(" - Copio " + locale + "da 'Aggiorna' sul terminale...");
  return copiaControllata(f, nellAggiorna(locale));
}

bool scaricoConfermato(Finestra& f, const QString& domanda) {
  if (ui::msgBox(domanda, ui::vbYesNo) == ui::vbYes) return true;
  f.registra(" - Aggiornamento database dei Prodotti interrotto dall'utente.");
  return false;
}

// The products database's connections, closed for a replacement: reopened when anything
// fails before the recovery takes over.
class ProdottiChiusi {
 public:
  ProdottiChiusi() { shell::chiudiProdotti(); }
  ~ProdottiChiusi() {
    if (!consegnati_) riapri();
  }
  void consegna() { consegnati_ = true; }  // the step reopens them itself from here on
  static void riapri() {
    try {
      shell::apriProdotti();
    } catch (const db::Error& e) {
      ui::msgBox(QString::number(e.number()) + " " + e.description());
    }
  }

 private:
  bool consegnati_ = false;
};

// The products database's connections closed for a replacement and the last backup deleted;
// the connections are reopened when the deletion fails, else the step reopens them itself.
void chiudiProdotti(Finestra& f) {
  f.registra(" - Chiudo connessione database dei Prodotti...");
  ProdottiChiusi chiusi;
  cancellaNelProgramma("ProdottiOLD.mdb");
  cancellaNelProgramma("ProdottiOLD");
  chiusi.consegna();
}

// The products database as it is, kept as ProdottiOLD.mdb for the recovery.
void conservaProdotti(Finestra& f, const QString& cosa) {
  f.registra(" - Controllo e rinomino " + cosa + "...");
  if (shell::esisteFile(shell::programFile("Prodotti.mdb")))
    copiaDatabase(shell::programFile("Prodotti.mdb"), nelProgramma("ProdottiOLD.mdb"));
}

// The new products database is opened for a check before the program takes it.
void verificaProdotti(const QString& percorso) {
  const QString nome = "verifica-prodotti-aggiornati";
  try {
    db::Connection cn = db::open(nome, percorso, {.readOnly = true});
    cn.scalar("SELECT count(*) FROM UltDataAgg");
  } catch (...) {
    db::close(nome);
    throw;
  }
  db::close(nome);
}

}  // namespace

QString consegnaProgramma(const QString& archivio) {
  cancellaNelProgramma("tmp.dat");
  const QString copia = copiaVerificata(archivio);
  scriviTmp(copia);
  return copia;
}

QString messaggioRecupero() {
  return "Si è verificato un errore nell'aggiornamento di Brixo. Prova ad eseguire la funzione \"Servizi-->Svuota "
         "Aggiorna\"\r\nSe il problema persiste contattare l'assistenza tecnica";
}

void impostaFileProgramma(const QString& path) { fileProgrammaFissato() = path; }

void importaValoriDay() {
  if (process::locate("Velodrin").isEmpty()) return;
  process::start("Velodrin", {}, true, nullptr, shell::state().percorsoProgramma);
}

Esito Aggiornamento::esegui() {
  Esito e = aggiornaDatabaseProdotti();
  if (e != Esito::Prosegue) return e;
  e = aggiornaProgramma();
  if (e != Esito::Prosegue) return e;
  if (shell::state().flagEscludiAggQuot == "N") e = aggiornaProdottiQuotidiani();
  return e;
}

// ---- products database ---------------------------------------------------------------------------

void Aggiornamento::installaProdotti(const QString& archivio) {
  if (scompatta(archivio, shell::state().percorsoProgramma, Tipo::Prodotti).isEmpty())
    throw db::Error(75, "L'archivio " + QFileInfo(archivio).fileName() + " non contiene Prodotti.mdb");
  verificaProdotti(nelProgramma("Prodotti.mdb"));
}

void Aggiornamento::fineProdotti() {
  shell::dataUltimoAggiornamento();
  f_.mostraDataProdotti();
  ui::setHourglass(false);
}

Esito Aggiornamento::recuperoProdotti(const QString& errore) {
  f_.registra(errore);
  try {
    const QString prodotti = shell::programFile("Prodotti.mdb");
    const QString vecchio = shell::programFile("ProdottiOLD.mdb");
    if (shell::esisteFile(prodotti) && shell::esisteFile(vecchio)) {
      cancella(prodotti);
      copia(vecchio, nelProgramma("Prodotti.mdb"));
    }
  } catch (const db::Error& e) {
    f_.registra(" - Errore " + QString::number(e.number()) + ": " + e.description());
  }
  f_.registra(" - Ho ripristinato il vecchio database!", false);
  try {
    cancellaNelProgramma("Aggiorna.txt");
    cancellaNelProgramma("Aggiorna");
  } catch (const db::Error&) {
    // The notice is read again at the next start: nothing more to do here.
  }
  ProdottiChiusi::riapri();
  if (shell::programEnded()) return Esito::ProgrammaTerminato;
  ui::setHourglass(false);
  f_.chiudi();
  ui::msgBox(messaggioRecupero());
  return Esito::Interrotto;
}

Esito Aggiornamento::aggiornaDatabaseProdotti() {
  f_.bloccaMenu();
  f_.registra(" - Ricerca aggiornamenti dei Prodotti nella cartella 'Aggiorna'...");
  attesa();
  const QString locale = archivioLocalePiuRecente(Tipo::Prodotti);
  auto errore = [](const db::Error& e) { return " - Errore " + QString::number(e.number()) + ": " + e.description(); };

  if (!locale.isEmpty() && piuRecenteDeiProdotti(dataArchivio(locale))) {
    if (localeConfermato("E' disponibile un nuovo database dei Prodotti Finanziari \r\nnella cartella Aggiorna! \r\n"
                         "Vuoi procedere all'aggiornamento?")) {
      const QString copiato = copiaDallAggiorna(f_, locale);
      if (copiato.isEmpty()) {
        fineProdotti();
        return Esito::Prosegue;
      }
      chiudiProdotti(f_);
      try {
        conservaProdotti(f_, locale);
        f_.registra(" - Cancello Prodotti.mdb...");
        cancellaNelProgramma("Prodotti.mdb");
        cancellaNelProgramma("Prodotti");
        f_.registra(" - Scompatto " + locale + "...");
        installaProdotti(copiato);
        f_.registra(" - Cancello " + locale + "...");
        rimuoviCopiaVerificata(copiato);
        f_.registra(" - Riapro la connessione prodotti...");
        shell::apriProdotti();
        f_.registra(" - Scarico database prodotti riuscito!");
        f_.sbloccaMenu();
      } catch (const db::Error& e) {
        return recuperoProdotti(errore(e));
      }
    }
    fineProdotti();
    return Esito::Prosegue;
  }

  const QString voce = voceDaScaricare(f_, &shell::AvvisoAggiornamenti::rigaProdotti, locale);
  if (voce.isEmpty()) {
    fineProdotti();
    return Esito::Prosegue;
  }
  if (!scaricoConfermato(f_, "E' disponibile un nuovo database dei Prodotti Finanziari!\r\nVuoi procedere allo scarico ?"))
    return Esito::Prosegue;

  chiudiProdotti(f_);
  try {
    conservaProdotti(f_, "database Prodotti");
    f_.registra(" - Attendere prego sto scaricando " + voce + ".rar" + "...");
    attesa();
    const QString copiato = scaricaVoce(f_, voce);
    const bool riuscito = !copiato.isEmpty();
    if (riuscito) {
      f_.registra(" - Cancello prodotti.mdb...");
      cancellaNelProgramma("Prodotti.mdb");
      cancellaNelProgramma("Prodotti");
      f_.registra(" - Scompatto " + voce + ".rar" + "...");
      installaProdotti(copiato);
      f_.registra(" - Cancello " + voce + ".rar" + "...");
      rimuoviCopiaVerificata(copiato);
    } else if (shell::esisteFile(shell::programFile("ProdottiOLD.mdb"))) {
      cancellaNelProgramma("Prodotti.mdb");
      copia(shell::programFile("ProdottiOLD.mdb"), nelProgramma("Prodotti.mdb"));
    }
    f_.registra(" - Riapro la connessione prodotti...");
    shell::apriProdotti();
    if (riuscito) f_.registra(" - Scarico database prodotti riuscito!");
    f_.sbloccaMenu();
  } catch (const db::Error& e) {
    return recuperoProdotti(errore(e));
  }
  if (shell::programEnded()) return Esito::ProgrammaTerminato;
  fineProdotti();
  return Esito::Prosegue;
}

// ---- program ----------------------------------------------------------------------------------------

Esito Aggiornamento::avviaProgrammaAggiornamento() {
  const QString cartella = cartellaAggiornamenti();
  if (!QFileInfo(cartella).isDir()) {
    ui::msgBox("Manca la cartella standard " + mostrato(cartella), ui::vbExclamation);
    return Esito::Prosegue;
  }
  if (QDir(cartella).entryList({"BX*.rar"}, QDir::Files).isEmpty()) {
    ui::msgBox("Nella cartella " + mostrato(cartella) + " manca il programma scaricato", ui::vbExclamation);
    return Esito::Prosegue;
  }
  cancellaNelProgramma("Brixo_OLD");
  const QString vecchio = nelProgramma("Brixo_OLD");
  copia(fileProgramma(), vecchio);
  QFile::setPermissions(vecchio, QFile::permissions(fileProgramma()));
  if (!process::start("AggBX")) {
    ui::msgBox("Manca programma AggBX");
    return Esito::Prosegue;
  }
  try {
    shell::segnaChiusura();
  } catch (const std::exception&) {
    // The updater runs already: the program ends all the same.
  }
  shell::endProgram();
  return Esito::ProgrammaTerminato;
}

Esito Aggiornamento::aggiornaProgramma() {
  struct Puntatore {
    ~Puntatore() { ui::setHourglass(false); }
  } puntatore;
  f_.bloccaMenu();
  const QDate dataProgramma = text::parseDate(shell::dataProgrammaConSecolo(shell::dataVersioneProgramma));
  cancellaNelProgramma("tmp.dat");
  ui::setHourglass(true);
  f_.registra(" - Ricerco aggiornamenti di Brixo nella cartella 'Aggiorna'...");
  attesa();
  const QString locale = archivioLocalePiuRecente(Tipo::Programma);
  if (!locale.isEmpty() && dataArchivio(locale) > dataProgramma) {
    // An archive the program did not download itself: it runs only signed, and when the user
    // says so. The updater gets the checked private copy.
    const QString copia = copiaControllata(f_, nellAggiorna(locale));
    if (copia.isEmpty()) return Esito::Prosegue;
    ui::setHourglass(false);
    const int r = ui::msgBox("Nella cartella Aggiorna c'è il programma " + locale +
                                 ", che non è stato scaricato da Brixo.\r\n"
                                 "Vuoi installarlo? Rispondi Sì soltanto se ne conosci la provenienza.",
                             ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    if (r != ui::vbYes) {
      rimuoviCopiaVerificata(copia);
      f_.registra(" - Aggiornamento del programma interrotto dall'utente.");
      return Esito::Prosegue;
    }
    ui::setHourglass(true);
    f_.registra(" - Sto avviando Programma di aggiornamento...");
    scriviTmp(copia);
    return avviaProgrammaAggiornamento();
  }
  if (!shell::esisteFile(avviso())) return Esito::Prosegue;
  const QString voce = shell::voceProgrammaPiuRecente(shell::leggiAvviso(avviso()));
  if (voce.isEmpty() || dataProgramma >= dataArchivio(voce)) {
    f_.registra(" - Non esistono aggiornamenti sul sito");
    return Esito::Prosegue;
  }
  f_.registra(" - Attendere prego sto scaricando " + voce + ".rar" + "...");
  attesa();
  const QString copia = scaricaVoce(f_, voce);
  if (copia.isEmpty()) {
    f_.registra(" - L'archivio è corrotto oppure non trovato sul sito");
    return Esito::Prosegue;
  }
  f_.registra(" - Ho scaricato " + voce + " in " + mostrato(nellAggiorna(voce + ".rar")));
  f_.registra(" - Avvio Programma di aggiornamento...");
  scriviTmp(copia);
  return avviaProgrammaAggiornamento();
}

// ---- daily values ----------------------------------------------------------------------------------

void Aggiornamento::installaGiornaliero(const QString& archivio) {
  scompatta(archivio, shell::state().percorsoProgramma, Tipo::Giornaliero);
  rimuoviCopiaVerificata(archivio);
}

Esito Aggiornamento::aggiornaProdottiQuotidiani() {
  try {
    f_.registra(" - Ricerca aggiornamenti dei Prodotti quotidiani nella cartella 'Aggiorna'...");
    attesa();
    const QString locale = archivioLocalePiuRecente(Tipo::Giornaliero);
    if (!locale.isEmpty() && piuRecenteDeiProdotti(dataArchivio(locale))) {
      if (localeConfermato("E' disponibile un nuovo database dei Prodotti Finanziari quotidiani\r\n"
                           "nella cartella Aggiorna! \r\nVuoi procedere all'aggiornamento?")) {
        const QString copiato = copiaDallAggiorna(f_, locale);
        if (copiato.isEmpty()) return Esito::Prosegue;
        f_.registra(" - Scompatto " + locale + "...");
        installaGiornaliero(copiato);
        f_.registra(" - Importo " + locale + "in Prodotti.MDB...");
        cancellaNelProgramma("Aggiorna.txt");
        f_.sbloccaMenu();
        attesa();
        f_.minimizza();
        importaValoriDay();
      }
      ui::setHourglass(false);
      return Esito::Prosegue;
    }

    const QString voce = voceDaScaricare(f_, &shell::AvvisoAggiornamenti::rigaGiornaliera, locale);
    if (voce.isEmpty()) {
      ui::setHourglass(false);
      return Esito::Prosegue;
    }
    if (!scaricoConfermato(f_, "E' disponibile un nuovo database dei Prodotti Finanziari quotidiani!\r\n"
                               "Vuoi procedere allo scarico ?"))
      return Esito::Prosegue;
    f_.registra(" - Attendere prego sto scaricando " + voce + ".rar" + "...");
    attesa();
    const QString copiato = scaricaVoce(f_, voce);
    if (!copiato.isEmpty()) {
      f_.registra(" - Scompatto " + voce + ".rar" + "...");
      installaGiornaliero(copiato);
      f_.registra(" - Importo " + voce + " in Prodotti.MDB...");
      cancellaNelProgramma("Aggiorna.txt");
      f_.sbloccaMenu();
      f_.minimizza();
      importaValoriDay();
      f_.registra(" - Scarico database prodotti quotidiani riuscito!");
    } else {
      ui::msgBox("Errore nello scarico prodotti quotidiani");
    }
    ui::setHourglass(false);
    return Esito::Prosegue;
  } catch (const db::Error& e) {
    f_.registra(" - Errore " + QString::number(e.number()) + ": " + e.description());
    for (const char* nome : {"Aggiorna.txt", "Aggiorna", "Quenta.mdb"}) {
      try {
        cancellaNelProgramma(nome);
      } catch (const db::Error&) {
        // Left for the next run: the recovery goes on.
      }
    }
    ui::setHourglass(false);
    f_.chiudi();
    ui::msgBox(messaggioRecupero());
    return Esito::Interrotto;
  }
}

}  // namespace products::updates
