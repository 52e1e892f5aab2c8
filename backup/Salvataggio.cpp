#include "backup/Salvataggio.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "backup/AlLavoro.h"
#include "backup/ControlloIndici.h"
#include "backup/ControlloRecord.h"
#include "backup/Copie.h"
#include "backup/ListaSalvataggi.h"
#include "backup/State.h"
#include "platform/db/Copy.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Log.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"
#include "shell/Terminali.h"

namespace backup {
namespace {

std::function<void(const QString&)> g_dopoCompattamento;

// ---- the progress form -------------------------------------------------------------------------

void apriAvanzamento() {
  forms::show("seqsal");
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void segna(int passo) {
  if (QWidget* w = forms::loaded("seqsal")) forms::call(w, "segnaPasso", {passo, QColor(0x00, 0x40, 0x00)});
}

void chiudiAvanzamento() { forms::unload("seqsal"); }

// ---- ends ---------------------------------------------------------------------------------------

void termina(bool marcatore) {
  ui::setHourglass(false);
  if (marcatore) {
    try {
      shell::segnaChiusura();
    } catch (const std::exception&) {
    }
  }
  shell::endProgram();
}

// A failure that leaves the files in an unknown state: the running marker stays "X".
void nonRecuperabile(const char* procedura, const db::Error& e) {
  ui::setHourglass(false);
  ui::msgBox(QString("Errore in %1() non recuperabile nel Dbase. Riparti dal salvataggio").arg(procedura));
  ui::msgBox(QString::number(e.number()));
  termina(false);
}

void erroreRicercaTabelle(const db::Error& e) {
  ui::setHourglass(false);
  ui::msgBox("Errore ricerca tabelle " + QString::number(e.number()));
  termina(true);
}

void perditaRecord() {
  ui::msgBox("Nel compattamento si perdono record !!!\rDatabase danneggiato\rSi deve ripristinare un database salvato",
             ui::vbCritical);
  termina(true);
}

// The save stops with nothing replaced; the caller opens the main database again.
void fermaSenzaSalvare() {
  shell::state().riaperturaDb = 1;
  chiudiAvanzamento();
  ui::setHourglass(false);
}

void altriUtenti() {
  const shell::ShellState& s = shell::state();
  const int r = ui::msgBox(domandaAltriUtenti(shell::altriAlLavoro(s.percorsoDbBrixo, s.codTerminale)),
                           ui::vbYesNo | ui::vbDefaultButton2);
  if (r == ui::vbYes) {
    savedbest();
    ui::setHourglass(false);
    return;
  }
  fermaSenzaSalvare();
}

// ---- the steps both saves end with ---------------------------------------------------------------

// The rotation; false when it failed, the program then ended.
bool ruota(QStringList& tolti) {
  try {
    tolti += ruotaCopie();
    return true;
  } catch (const ErroreRotazione& e) {
    ui::setHourglass(false);
    ui::msgBox(QString("Errore nel salvataggio dbBrixo%1").arg(e.slot));
    termina(true);
    return false;
  }
}

// A failure while the newest copy is written, read or the main database opened again: a copy
// held elsewhere (permission denied) lets the save go on without it; any other ends the program.
bool erroreConservazione(const db::Error& e) {
  if (e.number() == kPermessoNegato) {
    ui::msgBox("Altri utenti lavorano col Dbase. Impossibile salvare");
    chiudiAvanzamento();
    return true;
  }
  ui::setHourglass(false);
  ui::msgBox("Errore nel salvataggio dbBrixo " + QString::number(e.number()));
  termina(true);
  return false;
}

// A file of the save folder removed, with why, written in the log; its line for the save's
// closing message.
QString togli(const QString& file, const char* perche) {
  const QString riga = file + " (" + perche + ")";
  shell::registraEvento("Salvataggio: tolto dalla cartella dei salvataggi " + riga);
  return riga;
}

// The newest copy written under its provisional name and read back whole; a provisional copy a
// save cut short left there is removed first. Throws db::Error, the provisional copy removed.
void scriviCopiaNuova(QStringList& tolti) {
  const QString provvisoria = copiaInScrittura();
  if (QFileInfo::exists(provvisoria)) {
    rimuovi(provvisoria);
    tolti << togli(provvisoria, "lasciato da un salvataggio interrotto");
  }
  bool lettura = false;
  if (const int errore = files::copyPrivate(copiaLavoro(), provvisoria, &lettura); errore != 0)
    throw erroreFile(lettura ? copiaLavoro() : provvisoria);
  if (!copiaIntera(provvisoria, true)) {
    QFile::remove(provvisoria);
    throw db::Error(db::err::kUnrecognisedFormat, "La copia " + provvisoria + " non si rilegge intera");
  }
}

// The newest copy, written and read back, then the rotation, and the copy renamed into its
// place; the version it holds. False when the program ended.
bool conservaCopia(RigaSalvataggio& riga, QStringList& tolti) {
  shell::ShellState& s = shell::state();
  const QString nuova = copiaSalvata(0), provvisoria = copiaInScrittura();
  try {
    scriviCopiaNuova(tolti);
  } catch (const db::Error& e) {
    return erroreConservazione(e);
  }
  if (!ruota(tolti)) {
    QFile::remove(provvisoria);
    return false;
  }
  try {
    if (std::rename(QFile::encodeName(provvisoria).constData(), QFile::encodeName(nuova).constData()) != 0) {
      QFile::remove(provvisoria);
      throw erroreFile(nuova);
    }
    s.salvataggioEseguito = 1;
    s.percorsoSalvataggio = nuova;
    Connessione v("salvata", nuova, true);
    if (const auto r = v.cn().first("SELECT versione, data FROM Versione WHERE cod = 1")) {
      riga.verprog = r->text("versione");
      riga.dtprog = r->text("data");
    }
  } catch (const db::Error& e) {
    return erroreConservazione(e);
  }
  return true;
}

// The newest saved copy and the rotation, the main database opened again and the workstation's
// row of the list of saves.
void conserva(const char* tipoSalvataggio) {
  shell::ShellState& s = shell::state();
  RigaSalvataggio riga{s.codTerminale, s.descrTerminale, {}, {}, {}, tipoSalvataggio};
  QStringList tolti;
  const bool continua = conservaCopia(riga, tolti);
  if (!tolti.isEmpty()) s.notaSalvataggio = "\rTolti dalla cartella dei salvataggi: " + tolti.join("; ");
  if (!continua) return;
  try {
    db::open(shell::cnDbBrixo, s.percorsoDbBrixo,
             {.password = settings::text(settings::kDatabasePassword), .announceOpen = true});
  } catch (const db::Error& e) {
    if (!erroreConservazione(e)) return;
  }
  ui::setHourglass(false);

  try {
    crea_dblista();
  } catch (const db::Error& e) {
    if (e.number() != schema::kDatabaseExists) {
      ui::msgBox(QString::number(e.number()));
      termina(false);
      return;
    }
  }
  const QString lista = listaSalvataggi();
  try {
    riga.quando = shell::istante();
    scriviRigaSalvataggio(lista, riga);
  } catch (const db::Error& e) {
    if (e.number() == db::err::kTableNotFound) return;
    const int r = ui::msgBox(QString::number(e.number()) + " " + e.description() +
                                 "\rTento di riparare ma perderai la lista dei salvataggi da terminale\rProseguo ?",
                             ui::vbYesNo);
    if (r != ui::vbYes) {
      chiudiAvanzamento();
      return;
    }
    if (!files::removeFile(lista))
      ui::msgBox("Impossibile cancellare la lista dei salvataggi " + lista +
                     ": è in uso o protetta. Il prossimo salvataggio la troverà ancora danneggiata.",
                 ui::vbExclamation);
  }
}

}  // namespace

// ---- the steps -------------------------------------------------------------------------------------

void compatta(const QString& sorgente, const QString& destinazione) {
  creaVuotoPrivato(destinazione);
  try {
    Connessione c("compattazione", sorgente, true);
    c.cn().exec("VACUUM INTO ?", {destinazione});
  } catch (const db::Error&) {
    QFile::remove(destinazione);
    throw;
  }
}

void compattaInPosto(const QString& file) {
  Connessione c("compattazione", file, false);
  c.cn().exec("VACUUM");
}

void copiaConBloccoCondiviso(const QString& sorgente, const QString& destinazione) {
  try {
    // The copy's counts and indexes are checked after its compaction.
    db::copyConsistent(sorgente, destinazione,
                       {.password = settings::text(settings::kDatabasePassword), .check = false});
  } catch (const db::Error& e) {
    if (e.number() == db::kCopyNotWritten) throw erroreFile(destinazione);
    throw;
  }
}

bool altriAlLavoro(const QString& file, const QString& codTerminale) {
  const shell::AltriAlLavoro altri = shell::altriAlLavoro(file, codTerminale);
  return altri.occupato || !altri.terminali.isEmpty() || db::fileIsLocked(file);
}

bool copiaIntera(const QString& file, bool ognipagina) {
  if (QFileInfo(file).size() == 0) return false;
  try {
    // SQLite refuses at once a file shorter than the pages its header counts.
    Connessione c("rilettura", file, true);
    c.cn().scalar("SELECT COUNT(*) FROM sqlite_master");
    if (ognipagina && c.cn().scalar("PRAGMA integrity_check").toString() != "ok") return false;
  } catch (const db::Error& e) {
    // A copy another program holds is not known to be broken.
    return !ognipagina && e.number() != db::err::kUnrecognisedFormat;
  }
  return true;
}

QStringList ruotaCopie() {
  const QString nuova = copiaSalvata(0), uno = copiaSalvata(1), due = copiaSalvata(2);
  QStringList tolti;
  // No copy that is no database goes into a slot, nor stays where a whole one could go. The
  // newest one that cannot be removed stays where it is, for the new copy to be renamed over.
  bool daRuotare = QFileInfo(nuova).isFile();
  for (int slot = 0; slot < 3; ++slot) {
    const QString f = copiaSalvata(slot);
    if (!QFileInfo(f).isFile() || copiaIntera(f, false)) continue;
    const bool vuoto = QFileInfo(f).size() == 0;
    if (slot == 0) daRuotare = false;
    if (!QFile::remove(f)) {
      if (slot == 0) continue;
      throw ErroreRotazione{slot, erroreFile(f)};
    }
    tolti << togli(f, vuoto ? "vuoto" : "danneggiato");
  }
  const auto sposta = [&](int slot, const QString& verso) {
    if (QFileInfo::exists(verso) && !QFile::remove(verso)) throw ErroreRotazione{slot, erroreFile(verso)};
    if (!QFile::rename(nuova, verso)) throw ErroreRotazione{slot, erroreFile(verso)};
    return tolti;
  };
  if (!daRuotare) return tolti;
  if (!QFileInfo::exists(uno)) return sposta(1, uno);
  if (!QFileInfo::exists(due)) return sposta(2, due);
  if (QFileInfo(uno).lastModified() > QFileInfo(due).lastModified()) return sposta(2, due);
  return sposta(1, uno);
}

void impostaDopoCompattamento(std::function<void(const QString&)> azione) { g_dopoCompattamento = std::move(azione); }

// ---- the two saves ----------------------------------------------------------------------------------

void savedb() {
  shell::ShellState& s = shell::state();
  s.salvataggioEseguito = 0;
  s.notaSalvataggio.clear();
  db::close(shell::cnDbBrixo);
  s.riaperturaDb = 0;
  apriAvanzamento();
  segna(1);
  ui::setHourglass(true);
  segna(2);
  try {
    rimuovi(copiaLavoro());
  } catch (const db::Error& e) {
    erroreRicercaTabelle(e);
    return;
  }
  if (altriAlLavoro(s.percorsoDbBrixo, s.codTerminale)) {
    altriUtenti();
    return;
  }
  try {
    compatta(s.percorsoDbBrixo, copiaLavoro());
  } catch (const db::Error& e) {
    if (fileOccupato(e)) altriUtenti();
    else nonRecuperabile("savedb", e);
    return;
  }
  if (g_dopoCompattamento) g_dopoCompattamento(copiaLavoro());

  segna(3);
  switch (rip_copia()) {
    case Verdetto::Terminato: return;
    case Verdetto::NonControllato: fermaSenzaSalvare(); return;
    case Verdetto::Perdita: perditaRecord(); return;
    case Verdetto::Superato: break;
  }

  segna(4);
  ui::setHourglass(true);
  try {
    compattaInPosto(s.percorsoDbBrixo);
  } catch (const db::Error& e) {
    if (fileOccupato(e)) altriUtenti();
    else nonRecuperabile("savedb", e);
    return;
  }
  conserva(kFineLavoro);
}

void savedbest() {
  shell::ShellState& s = shell::state();
  s.salvataggioEseguito = 0;
  s.riaperturaDb = 0;
  try {
    rimuovi(copiaLavoro());
  } catch (const db::Error& e) {
    erroreRicercaTabelle(e);
    return;
  }
  const QString inUso = s.percorsoDbBrixo;
  const auto rimetti = [&] { s.percorsoDbBrixo = inUso; };
  const auto fallita = [&](const db::Error& e) {
    rimetti();
    if (!fileOccupato(e)) return nonRecuperabile("savedbest", e);
    ui::setHourglass(false);
    ui::msgBox("Impossibile salvare");
    fermaSenzaSalvare();
  };
  try {
    copiaConBloccoCondiviso(inUso, copiaTemporanea());
    s.percorsoDbBrixo = copiaTemporanea();
    compatta(copiaTemporanea(), copiaLavoro());
  } catch (const db::Error& e) {
    fallita(e);
    return;
  }
  if (g_dopoCompattamento) g_dopoCompattamento(copiaLavoro());

  segna(3);
  const Verdetto conteggi = rip_copia();
  if (conteggi != Verdetto::Superato) rimetti();
  switch (conteggi) {
    case Verdetto::Terminato: return;
    case Verdetto::NonControllato: fermaSenzaSalvare(); return;
    case Verdetto::Perdita: perditaRecord(); return;
    case Verdetto::Superato: break;
  }
  try {
    const Verdetto indici = contrindi();
    if (indici != Verdetto::Superato) rimetti();
    if (indici == Verdetto::Terminato) return;
    if (indici == Verdetto::Perdita) {
      ui::msgBox("Nel compattamento si perdono gli indici nella tabella " + state().tabellaInControllo +
                     "\rDatabase danneggiato\rSi deve ripristinare un database salvato",
                 ui::vbCritical);
      termina(true);
      return;
    }
  } catch (const db::Error& e) {
    fallita(e);
    return;
  }

  segna(4);
  try {
    copiaPrivata(copiaLavoro(), copiaTemporanea());
  } catch (const db::Error& e) {
    fallita(e);
    return;
  }
  rimetti();
  conserva(kInEsecuzione);
}

}  // namespace backup
