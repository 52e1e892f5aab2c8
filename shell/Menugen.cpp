/*
 * Runs the load behind the main menu window: version check, office name and notice of updates,
 * with prompts along the way. caricaMenugen compares the version row of the main database with the
 * program's version, hands an older database to versionePrecedente and a matching one to
 * stessaVersione, and ends the program for a newer one. The label `passo` travels by reference
 * through these steps, so the catch at the end reports the step that was running. endProgram
 * returns to its caller, so a path that ends the program must also return at once, leaving `esito`
 * at Interrotto.
 */
#include "shell/Menugen.h"

#include <QDir>
#include <stdexcept>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Upgrade.h"
#include "shell/Databases.h"
#include "shell/Office.h"
#include "shell/Parametri.h"
#include "shell/Preview.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace shell {
namespace {

void riapriDbconfig() { db::open(cnDbconfig, programFile("Dbconfig.mdb")); }

// Shared by the catch blocks of caricaMenugen and passoCaricamento. Number and description are
// joined without a separator: the error 13 raised in stessaVersione shows as "13Tipo non
// corrispondente".
void segnalaErrore(const QString& passo, const db::Error& e) {
  ui::setHourglass(false);
  ui::msgBox(passo);
  if (e.number() == db::err::kFileNotFound) {
    try {
      riapriDbconfig();
    } catch (const db::Error&) {
      // The configuration database stays closed: its readers report it.
    }
  } else {
    ui::msgBox(QString::number(e.number()) + e.description());
  }
}

// The updater was offered and the program ends: on Yes the updater starts first.
void fineConAggiornatore(bool avvia) {
  // The result is ignored: when the updater is missing or does not start, the user sees its
  // message and the program still ends.
  if (avvia) avviaAggiornatore();
  segnaChiusura();
  endProgram();
}

// Same version: the dates. False when the program ends.
bool stessaVersione(const db::Connection& cn, QString dataDb, CaricamentoMenugen& c, QString& passo) {
  riapriDbconfig();
  dataDb = dataDbConSecolo(dataDb);
  // Written back into the result, so the window and the later aggiornaVersioneConfig get the date
  // with its century.
  c.davers = dataProgrammaConSecolo(c.davers);
  const QDate dDb = text::parseDate(dataDb), dProg = text::parseDate(c.davers);
  // Raised as db::Error so that caricaMenugen reports it under the current label; an invalid date
  // must not reach the comparisons below.
  if (!dDb.isValid() || !dProg.isValid()) throw db::Error(13, "Tipo non corrispondente");
  if (dDb > dProg) {
    const int r = ui::msgBox(QString("Caricato un BRIXO con versione non aggiornata ") + versioneProgramma + " del " +
                                 c.davers + "\r\nVuoi aggiornare ?",
                             ui::vbYesNo | ui::vbQuestion);
    // On No the load goes on and the row keeps its later date.
    if (r == ui::vbYes) {
      fineConAggiornatore(true);
      return false;
    }
  } else if (dDb < dProg) {
    // An older date in the database is overwritten with the program's; equal dates write nothing.
    passo = "aggiorna data tabella versione";
    cn.exec("UPDATE Versione SET data = ? WHERE cod = 1", {c.davers});
  }
  return true;
}

// An older database: brought up to the program's version, after which the program ends.
void versionePrecedente(const db::Connection& cn, const QString& versioneDb, QString& passo) {
  ShellState& s = state();
  // Tested before the upgrade, so a saved copy that is too old is not upgraded here: the program
  // ends instead.
  if (s.suDbSalvato == 1) {
    ui::msgBox("Versione del Dbase salvato non utilizzabile: inferiore a quella richiesta dal programma\r\n"
               "Alla ripartenza troverai il dbase effettivo ");
    // The next start goes back to the real data folder. Config.dat is replaced only by a
    // complete copy, so a missing Configcp.dat leaves the installation as it was.
    const QString copia = programFile("Configcp.dat");
    if (!files::fileExists(copia)) throw db::Error(53, "File non trovato");
    if (!files::copyReplacing(copia, QDir(s.percorsoProgramma).filePath("Config.dat")))
      throw db::Error(75, "Errore di accesso al percorso o al file");
    chiudiProgramma(false);
    endProgram();
    return;
  }
  if (!aggiornabile(versioneDb)) {
    ui::msgBox("Aggiorni la Versione " + versioneDb + " con la Versione " + versioneProgramma +
               ". Devi eseguire gli aggiornamenti intermedi");
    chiudiProgramma(false);
    endProgram();
    return;
  }
  passo = "Call aggiorna15_16";
  if (!schema::aggiorna15_16(s.codTerminale)) {
    // Declined, or refused while others work: an end of the user's choosing, nothing changed.
    segnaChiusura();
    endProgram();
    return;
  }
  // Reached only after the upgrade has returned true; if it throws, the statement below has not
  // run.
  passo = "cambia versione e data";
  cn.exec("UPDATE Versione SET data = ?, versione = ? WHERE cod = 1", {dataVersioneProgramma, versioneProgramma});
  ui::msgBox("Per completare l'aggiornamento devi riavviare BRIXO", ui::vbInformation);
  segnaChiusura();
  endProgram();
}

}  // namespace

// Only db::Error becomes false; other exceptions pass through to the caller.
bool passoCaricamento(const QString& passo, const std::function<void()>& azione) {
  try {
    azione();
    return true;
  } catch (const db::Error& e) {
    segnalaErrore(passo, e);
    return false;
  }
}

void aggiornaVersioneConfig(const QString& versi, const QString& daversi) {
  // A missing row is only told to the user: caricaMenugen carries on with the load afterwards.
  if (!aggconfig(versi, daversi)) ui::msgBox("Non esiste il file versioni su dbconfig", ui::vbOKOnly, "Menu");
}

bool avviaAggiornatore() {
  // Looked up first so that a missing updater gets its own message; `errore` covers a start that
  // fails.
  if (process::locate("BrixoAgg").isEmpty()) {
    ui::msgBox("Manca programma BrixoAgg");
    return false;
  }
  QString errore;
  if (process::start("BrixoAgg", {}, false, &errore)) return true;
  ui::msgBox(errore, ui::vbExclamation);
  return false;
}

CaricamentoMenugen caricaMenugen() {
  ShellState& s = state();
  CaricamentoMenugen c;
  c.davers = dataVersioneProgramma;

  // From here to the try below no db::Error is caught: a failure to read the version row reaches
  // the caller.
  db::Connection cn(cnDbBrixo);
  auto versione = cn.first("SELECT * FROM Versione WHERE cod = 1");
  if (!versione) {
    ui::msgBox("Non esiste il file versioni", ui::vbOKOnly, "Menu");
    return c;
  }
  const QString dataDb = versione->text("data");
  const QString versioneDb = versione->text("versione");

  // leggiFlagEdizione may set flagContrattiPDF to 0 in the database; the print parameters read
  // after it bring that value into the state. It also fills flagEscludiAggQuot, which valutaAvviso
  // needs below.
  leggiFlagEdizione();
  leggiParametriStampa();

  const EsitoVersione esito = confrontaVersione(versioneDb);
  if (esito == EsitoVersione::DbPiuNuovo) {
    const int r = ui::msgBox(QString("Caricato BRIXO con versione ") + versioneProgramma +
                                 " inferiore a quella richiesta dal Dbase " + versioneDb +
                                 "\r\nVuoi lanciare la procedura di aggiornamento ? ",
                             ui::vbYesNo | ui::vbQuestion);
    // The program ends on either answer; Yes only adds the start of the updater.
    fineConAggiornatore(r == ui::vbYes);
    return c;
  }

  QString passo = "routine aggiornamento versione";
  try {
    if (esito == EsitoVersione::DbPrecedente) {
      versionePrecedente(cn, versioneDb, passo);
      return c;
    }
    if (!stessaVersione(cn, dataDb, c, passo)) return c;

    passo = "aggiorna dbconfig";
    // mid(1) drops the first character of the version constant before it is passed on.
    aggiornaVersioneConfig(QString(versioneProgramma).mid(1), c.davers);
    cercaggnew();

    auto accesso = cn.first("SELECT * FROM Accesso WHERE cod = 1");
    // Without the office row the load stops as Interrotto, with ufficioLetto still false.
    if (!accesso) return c;
    s.nomeUfficio = text::trim(accesso->text("nome"));
    c.ufficioLetto = true;

    passo = "controlla File Critici";
    rimuoviCartellaRPT();

    // With a saved copy in use the notice file is not looked at.
    if (s.suDbSalvato != 0) {
      c.esito = CaricamentoMenugen::Esito::DbSalvato;
      return c;
    }

    const QString avviso = programFile("Aggiorna.txt");
    if (esisteFile(avviso)) {
      c.avviso = leggiAvviso(avviso);
      // Only an exact "N" makes the last argument true: leggiFlagEdizione leaves the flag empty
      // when its column is missing, which gives false.
      const EsitoAvviso e = valutaAvviso(c.avviso, text::parseDate(s.ultDataAggProdotti), text::parseDate(c.davers),
                                         s.flagEscludiAggQuot == "N");
      if (e == EsitoAvviso::Fine) return c;
      // The question appears only for Offerta, since && stops at a false left side. A No leaves
      // offertaAccettata false and the load still proceeds.
      c.offertaAccettata =
          e == EsitoAvviso::Offerta &&
          ui::msgBox("Sono disponibili nuovi aggiornamenti per il programma!\r\nVuoi procedere all'aggiornamento?",
                     ui::vbYesNo | ui::vbQuestion) == ui::vbYes;
    }
    // Set last, so a db::Error in a step above leaves Interrotto in the result.
    c.esito = CaricamentoMenugen::Esito::Prosegue;
  } catch (const db::Error& e) {
    segnalaErrore(passo, e);
  }
  return c;
}

}  // namespace shell
