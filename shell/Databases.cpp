#include "shell/Databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Upgrade.h"
#include "shell/Cartelle.h"
#include "shell/Config.h"
#include "shell/Hooks.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Workstation.h"
#include "shell/Oggi.h"

namespace shell {
namespace {

db::OpenOptions withPassword() { return {.password = settings::text(settings::kDatabasePassword)}; }
// The files a restore or a compaction may replace whole: other programs see them held open.
db::OpenOptions announced() { return {.password = settings::text(settings::kDatabasePassword), .announceOpen = true}; }

// A warning of the opening, said once a run under `chiave`: the databases opened again after a
// save or a repair say nothing the start said already.
void avvisaUnaVolta(const QString& chiave, const QString& testo) {
  QStringList& detti = state().avvisiDetti;
  if (detti.contains(chiave)) return;
  detti << chiave;
  ui::msgBox(testo, ui::vbExclamation);
}

// An announced open that other programs cannot see, its companion file unusable: said, naming
// what to mend (`cartella`: "cartella dei dati"); the database is used all the same, and no
// restore or compaction replaces it until the companion can be opened. Each is said once a run.
void avvisaAperturaNonSegnalata(const QString& path, const QString& cartella) {
  const QString dopo = "\rFino ad allora " + QFileInfo(path).fileName() + " non può essere sostituito (ripristino, compattazione).";
  const QString compagno = db::openLockFile(path);
  if (!db::openLockUsable(path)) {
    avvisaUnaVolta("inutilizzabile " + compagno, db::openLockMessage(path, cartella) + dopo);
    return;
  }
  if (state().avvisiDetti.contains("non visto " + compagno) || db::openLockSeen(path)) return;
  avvisaUnaVolta("non visto " + compagno, db::openLockUnseenMessage(path, cartella) + dopo);
}

QString numberAndDescription(const db::Error& e) { return QString::number(e.number()) + e.description(); }

// An end the user chose, or the program's own refusal to go on: the clean-end marker, so that
// the next start does not take it for a run cut short.
void fineRegolare() {
  try {
    segnaChiusura();
  } catch (const std::exception&) {
    // the program ends all the same; the next start notes it as an unclean end
  }
  endProgram();
}

// What apridb does when the main database cannot be opened or read.
void mainHandler(const db::Error& e, const QString& step) {
  ShellState& s = state();
  ui::setHourglass(false);
  if (e.number() == db::err::kHeldByOther) {
    ui::msgBox("Data-Base in Uso Presso Altro Utente");
    fineRegolare();
    return;
  }
  if (e.number() == db::err::kInvalidPath || e.number() == db::err::kFileNotFound) {
    const int r = ui::msgBox("Errore " + QString::number(e.number()) + " nell'apertura DataBase. Verificare Configurazione?",
                             ui::vbYesNo | ui::vbQuestion, "APERTURA DATA-BASE");
    if (r == ui::vbYes) {
      forms::showModal("Percgene");
      return;
    }
    fineRegolare();
    return;
  }
  ui::msgBox("Errore  " + QString::number(e.number()) + "  " + step);
  s.percorsoDbBrixo = QDir(s.percorsoDati).filePath("dbBrixo.mdb");
  forms::showModal("erroape");
  const int choice = forms::call(forms::loaded("erroape"), "sceltaFatta").toInt();
  forms::unload("erroape");
  if (choice == 1) {
    fineRegolare();
  } else if (choice == 4) {
    forms::showModal("Percgene");  // a changed folder ends the program there
    if (!programEnded()) fineRegolare();
  } else if (choice == 2) {
    forms::showModal("Dbsalva");
    if (!programEnded()) {
      forms::call(forms::load("erroape"), "selezionaScelta", {1});
      forms::show("erroape");
    }
  } else if (choice == 3) {
    passaADbSalvato();
  }
}

// Opens a file of the second kind (products, packs): the file's last and first dates.
void leggiDate(const db::Connection& cn, QString& last, QString& first) {
  if (auto row = cn.first("SELECT * FROM UltDataAgg")) {
    last = text::displayFromIso(row->text("data"));
    first = text::displayFromIso(row->text("dataInizio"));
  }
}

}  // namespace

QString cnPacchetto(int n) { return QString("cnProdotti%1").arg(n, 3, 10, QChar('0')); }
QString filePacchetto(int n) { return QString("Prodotti%1.mdb").arg(n, 3, 10, QChar('0')); }

QString percorsoDaConfig(const QString& cartella) {
  QString p = cartella;
  if (p.size() >= 2 && p[1] == ':' && p[0].isLetter()) p = p.mid(2);
  p.replace('\\', '/');
  return p;
}

QString radiceDati(const QString& percorsoDati) {
  const QString trimmed = QDir::cleanPath(text::trim(percorsoDati));
  const QString parent = QFileInfo(trimmed).path();
  return (trimmed.isEmpty() || parent == "/" || parent == "." || parent == trimmed) ? QString() : parent + "/";
}

QString cartellaRadice() {
  const QString& radice = state().cartellaRadiceDati;
  return radice.isEmpty() ? QDir::currentPath() : radice;
}

QString cartellaPacchetti() { return percorsoCartella(Cartella::Pacchetti); }

namespace {
// The main database of a data folder, its surrounding blanks left out.
QString dbBrixoIn(const QString& percorsoDati) { return QDir(text::trim(percorsoDati)).filePath("dbBrixo.mdb"); }
}  // namespace

QString dbBrixoConfigurato() { return dbBrixoIn(percorsoDaConfig(files::firstLine(programFile("Config.dat")).mid(2))); }

bool leggiConfig() {
  ShellState& s = state();
  bool ok = false;
  s.rigaConfig = files::firstLine(programFile("Config.dat"), &ok);
  s.unitaConfig = s.rigaConfig.left(2);
  s.cartellaConfig = s.rigaConfig.mid(2);
  s.percorsoDati = percorsoDaConfig(s.cartellaConfig);
  s.unitaDati = s.unitaConfig;
  s.cartellaRadiceDati = radiceDati(s.percorsoDati);
  s.percorsoDbBrixo = dbBrixoIn(s.percorsoDati);
  s.percorsoDbInUso = s.percorsoDbBrixo;
  s.suDbSalvato = s.percorsoDbBrixo.endsWith(nomeCartella(Cartella::Salvataggi) + "/dbBrixo.mdb", Qt::CaseInsensitive) ? 1 : 0;
  return ok;
}

namespace {

// apridb but for the session: everything it opens, reads and registers.
void apriDatabasi() {
  ShellState& s = state();
  const QString temp = percorsoCartella(Cartella::Temp);
  if (!QFileInfo(temp).isDir()) files::makePrivateFolder(temp);
  riconosciTerminale();
  const QString identifier = identificativoTerminale();
  leggiConfig();
  // A restore of the main database cut short is finished or undone before the file opens.
  if (hooks().riprendiRipristino) hooks().riprendiRipristino(s.percorsoDbBrixo);

  // Files of the program folder: without them the program cannot go on.
  try {
    db::open(cnDbconfig, programFile("Dbconfig.mdb"));
    db::open(cnRapp2000, programFile("rapp2000.mdb"));
  } catch (const db::Error& e) {
    ui::setHourglass(false);
    ui::msgBox("File Rapporti bloccato o danneggiato : il programma non può proseguire");
    ui::msgBox(numberAndDescription(e));
    try {
      segnaChiusura();
    } catch (...) {
    }
    endProgram();
    return;
  }

  QString step;
  bool found = false;
  try {
    step = "Apertura DbBrixo";
    db::Connection cn = db::open(cnDbBrixo, s.percorsoDbBrixo, announced());
    avvisaAperturaNonSegnalata(s.percorsoDbBrixo, "cartella dei dati");
    step = "Cambio Versione";
    if (cn.first("SELECT * FROM Versione WHERE cod = 1")) {
      step = "Controlla Sito.txt";
      const QString sito = programFile("Sito.txt");
      if (files::fileExists(sito)) QFile::remove(sito);
      if (!files::writeLines(sito, {"/BRIXO/AGGIORNA.TXT", "GET"}))
        throw db::Error(75, "Errore di accesso al percorso o al file");
      step = "Controllo esistenza Lumidor";
      if (!process::locate("Lumidor.exe").isEmpty()) {
        step = "Avvio Lumidor";
        process::start("Lumidor.exe");
      } else {
        avvisaUnaVolta("Lumidor", "Impossibile trovare Lumidor!\r\nNon sono possibili gli aggiornamenti automatici!\r\n"
                                  "Contattare l'assistenza tecnica");
      }
      step = "aggEscludiAggQuotidiani16";
      schema::aggEscludiAggQuotidiani16();
    }
    step = "apridb - Apriterm";
    apriterm(identifier);
    step = "apridb - controllo lista terminali";
    found = cercaTerminale(identifier);
  } catch (const db::Error& e) {
    mainHandler(e, step);
    return;
  }
  // The run goes on: the running marker says so again where a shutdown wrote "N" before the
  // databases were opened again (the repair of empty values).
  segnaInCorso();
  if (!found) {
    try {
      registraTerminale(identifier);
    } catch (const db::Error& e) {
      if (e.number() != db::err::kTableNotFound) {
        ui::setHourglass(false);
        ui::msgBox("Registrazione del terminale non riuscita: " + QString::number(e.number()) + " " + e.description(),
                   ui::vbExclamation);
        return;
      }
    }
  }
  ui::setHourglass(false);
}

}  // namespace

void apridb() {
  state().contaUtente = 0;
  apriDatabasi();
}

void riapridb() { apriDatabasi(); }

void apriProdotti() {
  ShellState& s = state();
  const QString path = programFile("Prodotti.mdb");
  if (!esisteFile(path)) {
    ui::msgBox("Non esiste il database dei prodotti!\r\nRecupero dal database di backup!", ui::vbExclamation);
    const QString backup = programFile("ProdottiOLD.mdb");
    if (!esisteFile(backup)) {
      const int r = ui::msgBox("Database di backup dei prodotti non trovato!\r\nSi deve scaricare il Database dei prodotti "
                               "dal sito\r\n" + settings::text(settings::kMakerSite) + "\r\nVuoi andare direttamente alla pagina?",
                               ui::vbYesNo);
      if (r == ui::vbYes)
        process::openDocumentOrSay(settings::text(settings::kMakerDownloadPage), "Spiacente non riesco a collegarmi",
                                   ui::vbInformation);
      segnaChiusura();
      endProgram();
      return;
    }
    if (!files::copyReplacing(backup, QDir(s.percorsoProgramma).filePath("Prodotti.mdb")))
      throw db::Error(75, "Errore di accesso al percorso o al file");
  }
  try {
    db::Connection cn = db::open(cnProdotti, programFile("Prodotti.mdb"), announced());
    avvisaAperturaNonSegnalata(cn.path(), "cartella del programma");
    leggiDate(cn, s.ultDataAggProdotti, s.dataInizioProdotti);
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
  }
}

void apriPacchettoProdotti(int n) {
  ShellState& s = state();
  s.ultDataAggPacchetto[n].clear();
  s.dataInizioPacchetto[n].clear();
  const QString file = filePacchetto(n);
  try {
    db::Connection cn = db::open(cnPacchetto(n), programFile(file), withPassword());
    leggiDate(cn, s.ultDataAggPacchetto[n], s.dataInizioPacchetto[n]);
    s.pacchettoAperto[n] = -1;
  } catch (const db::Error& e) {
    if (e.number() == db::err::kFileNotFound)
      ui::msgBox(file + " non caricato", ui::vbExclamation);
    else if (e.number() == db::err::kUnrecognisedFormat)
      ui::msgBox("Formato database '" + file.left(file.size() - 4) + "' non riconosciuto.", ui::vbExclamation);
    else
      ui::msgBox(QString::number(e.number()) + " " + e.description());
    s.pacchettoAperto[n] = 0;
  }
}

void chiudiProdotti() { db::close(cnProdotti); }
void chiudiPacchettoProdotti(int n) { db::close(cnPacchetto(n)); }

namespace {
bool apriPiccolo(const char* name, const QString& path) {
  try {
    db::open(name, path);
    return true;
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
    return false;
  }
}
}  // namespace

bool apriConverti() {
  const QString path = programFile("Converti.mdb");
  if (!esisteFile(path)) {
    ui::msgBox("Non esiste il database converti.mdb!", ui::vbExclamation);
    return false;
  }
  return apriPiccolo(cnConverti, path);
}

bool apriCausali() {
  const QString path = dataFile("CAUSALI.mdb");
  if (!esisteFile(path)) return false;
  return apriPiccolo(cnCausali, path);
}

void chiudiConverti() { db::close(cnConverti); }
void chiudiCausali() { db::close(cnCausali); }

void creaCausali() {
  const QString templ = programFile("CAUSALI-VUOTO.MDB");
  const QString target = dataFile("CAUSALI.MDB");
  if (!esisteFile(target) && esisteFile(templ)) {
    const QString newTarget = QDir(state().percorsoDati).filePath("CAUSALI.mdb");
    if (!files::copyReplacing(templ, newTarget)) return;
    QFile::remove(templ);
  }
  if (esisteFile(templ)) QFile::remove(templ);
}

}  // namespace shell
