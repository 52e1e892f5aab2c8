#include "shell/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cmath>

#include "platform/db/Db.h"
#include "platform/db/Presence.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "schema/Upgrade.h"
#include "shell/Accounts.h"
#include "shell/Cartelle.h"
#include "shell/Config.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/Log.h"
#include "shell/Login.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"
#include "shell/Updates.h"
#include "shell/Workstation.h"
#include "shell/Oggi.h"

namespace shell {
namespace {

void run(const std::function<void()>& step) {
  if (step) step();
}

// The splash and the main menu painted, and the menu's clock let tick, while the start-up goes on:
// a click on the menu waits for the start-up's end, when what the menu opens is loaded.
void pending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// A Brixo of this workstation at work now on the main database that Config.dat names, as its
// presence shows it (shell/Workstation.h). One whose presence cannot be told counts, as the
// marker alone did; with no Temp folder or no database, no run of this workstation is at work.
bool brixoDiQuestoTerminaleAperto() {
  const QString terminale = identificativoTerminale();
  const QString database = dbBrixoConfigurato();
  if (terminale.isEmpty() || !QFileInfo(database).isFile()) return false;
  return db::presenceOf(database, terminale) != db::Presence::Absent;
}

// The running marker: "X" while a run is in progress. Left "X", the run before ended without
// its shutdown: while it is still at work the user is asked whether to open another; a run that
// is gone (a crash, a kill, the machine switched off) is only noted in the log. Returns false
// when the user chose not to go on.
bool marcaturaAvvio() {
  const QString path = programFile("Confscr.dat");
  const bool interrotta = files::firstLine(path).compare("X", Qt::CaseInsensitive) == 0;
  const bool aperto = interrotta && brixoDiQuestoTerminaleAperto();
  QFile f(path);
  const bool open = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  if (aperto) {
    ui::setHourglass(false);
    const int r = ui::msgBox("Forse esiste un BRIXO già aperto. Vuoi aprire lo stesso?",
                             ui::vbYesNo | ui::vbDefaultButton2);
    ui::setHourglass(true);
    if (r == ui::vbNo) return false;
  } else if (interrotta) {
    registraEvento("La sessione precedente non si è chiusa regolarmente (Confscr.dat era rimasto \"X\"): "
                   "nessun BRIXO di questa postazione è aperto, avvio normale");
  }
  if (open) f.write("X\r\n");
  return true;
}

}  // namespace

void proteggiImpostazioni() {
  const QString ini = settings::file();
  bool ristretto = false;
  int prima = 0;
  if (!QFileInfo::exists(ini)) return;
  const bool ok = files::restrictToOwner(ini, &ristretto, &prima);
  const QString permessi = QString::number(prima, 8).rightJustified(3, '0');
  if (ristretto)
    registraEvento(QString("%1 era accessibile ad altri utenti (permessi %2): ora è del solo proprietario (600)")
                       .arg(QFileInfo(ini).fileName(), permessi));
  else if (!ok && (prima & 077) != 0)
    registraEvento(QString("%1 è accessibile ad altri utenti (permessi %2) e non è stato possibile restringerlo")
                       .arg(QFileInfo(ini).fileName(), permessi));
}

void copiaRapporti() {
  const QString target = QDir(state().percorsoProgramma).filePath("rapp2000.mdb");
  const QString source = programFile("rapBrixo.mdb");
  const QString existing = programFile("rapp2000.mdb");
  auto fallito = [] { ui::msgBox("Non ho copiato RAPBrixo.MDB in RAPP2000.MDB"); };
  if (esisteFile(existing) && !files::removeFile(existing)) fallito();
  const QString now = programFile("rapp2000.mdb");
  if (!esisteFile(source) || (esisteFile(now) && db::fileIsLocked(now)) || !files::copyReplacing(source, target))
    fallito();
  if (esisteFile(programFile("rapp2000.mdb"))) return;
  ui::msgBox("Manca file Rapporti : il programma non può proseguire");
  try {
    segnaChiusura();
  } catch (...) {
  }
  endProgram();
}

void Main() {
  ShellState& s = state();
  s.schermoPiccolo = controllaRisoluzione(1024, 768) == -1 ? -1 : 0;
  if (!takeInstanceLock(QDir::currentPath())) {
    ui::msgBox("Brixo già in esecuzione!");
    endProgram();
    return;
  }
  s.invioInCorso = 0;
  s.aggiornamentoInCorso = 0;
  s.percorsoProgramma = QDir::currentPath() + "/";
  process::setProgramFolder(s.percorsoProgramma);
  settings::setFile(QDir(s.percorsoProgramma).filePath("Brixo.ini"));
  // Every line of the log names the workstation, those written before the databases open too.
  riconosciTerminale();
  proteggiImpostazioni();
  db::setBusyTimeout(settings::integer(settings::kBusyTimeoutMs));
  // An installation without its recovery values gets its own (the recovery stays off when
  // they cannot be written). A recovery code an earlier version kept in clear is no longer
  // honoured: it goes, and support draws a new one.
  preparaRecupero(settings::file());
  if (scartaCodiceInChiaro())
    registraEvento("Codice di recupero in chiaro eliminato da Brixo.ini: impostarne uno nuovo con "
                   "brixo-setup --codice-recupero");

  if (!esisteFile(programFile("Config.dat"))) {
    ui::msgBox("'CONFIG.DAT' non trovato in " + s.percorsoProgramma + "\r\nSi prega contattare l'assistenza tecnica.",
               ui::vbExclamation);
    endProgram();
    return;
  }
  if (!esisteFile(programFile("Confscr.dat"))) {
    ui::msgBox("'CONF.DAT' non trovato in " + s.percorsoProgramma + "\r\nSi prega contattare l'assistenza tecnica.",
               ui::vbExclamation);
    endProgram();
    return;
  }
  sostituisciLumidor(s.percorsoProgramma);
  if (esisteFile(programFile("Aggiorna.txt"))) QFile::remove(programFile("Aggiorna.txt"));
  if (esisteFile(programFile("Aggiorna"))) QFile::remove(programFile("Aggiorna"));

  forms::paintNow(forms::show("Carica"));
  auto closeSplash = [] { forms::unload("Carica"); };

  copiaRapporti();
  if (programEnded()) return closeSplash();
  s.orarioAvvio = std::lround(QTime(0, 0).msecsTo(shell::adesso()) / 1000.0);
  ui::setHourglass(true);

  if (!marcaturaAvvio()) {
    closeSplash();
    ui::setHourglass(false);
    endProgram();
    return;
  }

  try {
    if (esisteFile(programFile("xyz.xyz"))) {
      QFile::remove(programFile("xyz.xyz"));
      closeSplash();
      ui::setHourglass(false);
      passaADbSalvato();
      return;
    }
    s.erroreScarico = 0;
    s.pacchettoAperto.fill(0);
    verificaPacchettiProdotti();
    apridb();
    if (programEnded()) return closeSplash();
    if (!db::isOpen(cnDbBrixo)) {  // the configuration was left unchanged, or no choice was made
      closeSplash();
      ui::setHourglass(false);
      segnaChiusura();
      endProgram();
      return;
    }
    apriProdotti();
    if (programEnded()) return closeSplash();
    for (int n = 0; n < 8; ++n) apriPacchettoProdotti(n);

    const QString loghi = percorsoCartella(Cartella::Loghi);
    creaCausali();
    if (!QFileInfo(loghi).isDir()) files::makePrivateFolder(loghi);
    closeSplash();

    ui::setHourglass(false);
    login();
    if (programEnded()) return;
    ui::setHourglass(true);

    run(hooks().caricaMesiProvince);
    run(hooks().caricaTabelleRivalutazione);
    run(hooks().caricaElencoTabelle);
    run(hooks().caricaPeriodiPacchetti);
    run(hooks().caricaTabelle);

    pending();
    cancellaPacchettiGiornalieri();
    schema::aggiornaStruttura({apriCausali, apriConverti, chiudiCausali, chiudiConverti});
    pending();

    forms::show("Menugen");
    if (programEnded()) return;
    pending();
    ui::setHourglass(true);
    run(hooks().caricaConsulenti);
    caricaUffici();
    caricaOpzioniStampa();
    s.attesaChiusa = 0;
    ui::setHourglass(false);
  } catch (const db::Error& e) {
    closeSplash();
    ui::setHourglass(false);
    ui::msgBox(QString::number(e.number()) + e.description());
    endProgram();
  } catch (const std::exception& e) {
    closeSplash();
    ui::setHourglass(false);
    ui::msgBox(QString::fromUtf8(e.what()));
    endProgram();
  }
}

}  // namespace shell
