#include "backup/Salvataggio.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

#include "backup/AlLavoro.h"
#include "backup/ControlloIndici.h"
#include "backup/ControlloRecord.h"
#include "backup/Copie.h"
#include "backup/ListaSalvataggi.h"
#include "backup/Spazio.h"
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
std::function<void(const char*)> g_passo;

void passo(const char* nome) {
  if (g_passo) g_passo(nome);
}

// The work copy vanished or changed under the save, the provisional copy too: another save of
// the program folder is at work on them.
struct AltroSalvataggio {};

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

// A failure of the save's work: the program ends, the running marker left "X". It is told as
// what it is while the database in use reads whole; else the files are in an unknown state:
// "non recuperabile".
void nonRecuperabile(const char* procedura, const db::Error& e) {
  ui::setHourglass(false);
  if (const QString m = erroreColDatabaseIntero(procedura, e, shell::state().percorsoDbBrixo); !m.isEmpty()) {
    ui::msgBox(m, ui::vbExclamation);
  } else {
    ui::msgBox(QString("Errore in %1() non recuperabile nel Dbase. Riparti dal salvataggio").arg(procedura));
    ui::msgBox(QString::number(e.number()));
  }
  termina(false);
}

// The saved copies there are, for the messages that say what stays.
QString copieConservate() {
  QStringList copie;
  for (int slot = 0; slot < 3; ++slot)
    if (QFileInfo(copiaSalvata(slot)).isFile()) copie << copiaSalvata(slot);
  return copie.isEmpty() ? QString("\rNon c'è ancora nessuna copia salvata.")
                         : "\rRestano le copie salvate:\r" + copie.join("\r");
}

// A write of the save found no room on the disk of `cartella`: the message says so, what was
// not done, that the database in use is whole and the saved copies that stay. What follows is
// the caller's.
void mancaSpazio(const QString& cartella, qint64 servono, const char* nonFatto) {
  ui::setHourglass(false);
  ui::msgBox(spazioInsufficiente(cartella, servono) + ".\r" + nonFatto + "\rIl database in uso è intero." +
                 copieConservate(),
             ui::vbExclamation);
}

const char* const kNonSalvato = "Il salvataggio non è stato fatto.";

QString cartellaDi(const QString& file) { return QFileInfo(file).absolutePath(); }
qint64 dimensione(const QString& file) { return QFileInfo(file).size(); }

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

void altroSalvataggio() {
  ui::setHourglass(false);
  ui::msgBox(messaggioAltroSalvataggio(), ui::vbExclamation);
  fermaSenzaSalvare();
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
  passo("scritta");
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
// held elsewhere (permission denied) lets the save go on without it; any other ends the program,
// no room on the save folder's disk said as such.
bool erroreConservazione(const db::Error& e) {
  if (e.number() == kPermessoNegato) {
    ui::msgBox("Altri utenti lavorano col Dbase. Impossibile salvare");
    chiudiAvanzamento();
    return true;
  }
  ui::setHourglass(false);
  if (senzaSpazio(e)) mancaSpazio(cartellaDi(copiaSalvata(0)), dimensione(copiaLavoro()), kNonSalvato);
  else ui::msgBox("Errore nel salvataggio dbBrixo " + QString::number(e.number()));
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

// The newest copy written under its provisional name from the work copy `lavoro` and read back
// whole; a provisional copy a save cut short left there is removed first. Throws db::Error, or
// AltroSalvataggio when the work copy changed meanwhile, the provisional copy removed.
void scriviCopiaNuova(const Impronta& lavoro, QStringList& tolti) {
  const QString provvisoria = copiaInScrittura();
  if (QFileInfo::exists(provvisoria)) {
    rimuovi(provvisoria);
    tolti << togli(provvisoria, "lasciato da un salvataggio interrotto");
  }
  if (improntaDi(copiaLavoro()) != lavoro) throw AltroSalvataggio{};
  bool lettura = false;
  if (const int errore = files::copyPrivate(copiaLavoro(), provvisoria, &lettura); errore != 0)
    throw erroreFile(lettura ? copiaLavoro() : provvisoria, errore);
  if (improntaDi(copiaLavoro()) != lavoro) {
    QFile::remove(provvisoria);
    throw AltroSalvataggio{};
  }
  if (statoCopia(provvisoria) != StatoCopia::Intera) {
    QFile::remove(provvisoria);
    throw db::Error(db::err::kUnrecognisedFormat, "La copia " + provvisoria + " non si rilegge intera");
  }
}

// The newest copy, written and read back, then the rotation, and the copy renamed into its
// place, on the disk; the version it holds. False when the save stopped or the program ended.
bool conservaCopia(const Impronta& lavoro, RigaSalvataggio& riga, QStringList& tolti) {
  shell::ShellState& s = shell::state();
  const QString nuova = copiaSalvata(0), provvisoria = copiaInScrittura();
  try {
    scriviCopiaNuova(lavoro, tolti);
  } catch (const db::Error& e) {
    return erroreConservazione(e);
  } catch (const AltroSalvataggio&) {
    altroSalvataggio();
    return false;
  }
  if (!ruota(tolti)) {
    QFile::remove(provvisoria);
    return false;
  }
  try {
    bool spostata = false;
    if (const int errore = files::renameReplacing(provvisoria, nuova, &spostata); errore != 0) {
      if (!spostata && errore == ENOENT) throw AltroSalvataggio{};
      if (!spostata) QFile::remove(provvisoria);
      throw erroreFile(nuova, errore);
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
  } catch (const AltroSalvataggio&) {
    altroSalvataggio();
    return false;
  }
  return true;
}

const char* const kNonInLista = "La copia è salvata, ma la lista dei salvataggi non è stata aggiornata.";

// The newest saved copy and the rotation, the main database opened again and, once the newest
// copy is in place and whole, the workstation's row of the list of saves.
void conserva(const Impronta& lavoro, const char* tipoSalvataggio) {
  shell::ShellState& s = shell::state();
  RigaSalvataggio riga{s.codTerminale, s.descrTerminale, {}, {}, {}, tipoSalvataggio};
  QStringList tolti;
  const bool continua = conservaCopia(lavoro, riga, tolti);
  if (!tolti.isEmpty()) s.notaSalvataggio = "\rTolti dalla cartella dei salvataggi: " + tolti.join("; ");
  if (!continua) return;
  try {
    db::open(shell::cnDbBrixo, s.percorsoDbBrixo,
             {.password = settings::text(settings::kDatabasePassword), .announceOpen = true});
  } catch (const db::Error& e) {
    if (!erroreConservazione(e)) return;
  }
  ui::setHourglass(false);
  // A save whose copy was not written records nothing.
  if (s.salvataggioEseguito != 1) return;

  const QString lista = listaSalvataggi();
  try {
    crea_dblista();
  } catch (const db::Error& e) {
    if (senzaSpazio(e)) {
      mancaSpazio(cartellaDi(lista), 0, kNonInLista);
      termina(false);
      return;
    }
    if (e.number() != schema::kDatabaseExists) {
      ui::msgBox(QString::number(e.number()));
      termina(false);
      return;
    }
  }
  try {
    riga.quando = shell::istante();
    scriviRigaSalvataggio(lista, riga);
  } catch (const db::Error& e) {
    if (e.number() == db::err::kTableNotFound) return;
    // A list that cannot grow is no damaged list: nothing of it is dropped.
    if (senzaSpazio(e)) {
      mancaSpazio(cartellaDi(lista), dimensione(lista), kNonInLista);
      chiudiAvanzamento();
      return;
    }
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

QString erroreColDatabaseIntero(const char* procedura, const db::Error& e, const QString& database,
                                const QString& nonFatto) {
  if (statoCopia(database) != StatoCopia::Intera) return {};
  QString descrizione = e.description().trimmed();
  while (descrizione.endsWith('.')) descrizione.chop(1);
  return QString("Errore %1 in %2(): %3.\r%4\rIl database in uso è intero (letto in ogni pagina): nessun dato è perso.")
             .arg(e.number())
             .arg(procedura, descrizione, nonFatto) +
         copieConservate();
}

StatoCopia statoCopia(const QString& file) {
  if (QFileInfo(file).size() == 0) return StatoCopia::Rotta;
  try {
    // SQLite refuses at once a file shorter than the pages its header counts; the check reads
    // every other page.
    Connessione c("rilettura", file, true);
    c.cn().scalar("SELECT COUNT(*) FROM sqlite_master");
    if (c.cn().scalar("PRAGMA integrity_check").toString() != "ok") return StatoCopia::Rotta;
  } catch (const db::Error& e) {
    // A copy another program holds is not known to be broken.
    return e.number() == db::err::kUnrecognisedFormat ? StatoCopia::Rotta : StatoCopia::Occupata;
  }
  return StatoCopia::Intera;
}

bool copiaRecenteASe(QString* errore) {
  const QString nuova = copiaSalvata(0);
  if (!stessoFile(nuova, copiaSalvata(1)) && !stessoFile(nuova, copiaSalvata(2))) return true;
  const QDateTime ora = QFileInfo(nuova).lastModified();
  if (!files::copyReplacing(nuova, nuova, true)) {
    if (errore) *errore = erroreFile(nuova, errno).description();
    return false;
  }
  QFile f(nuova);
  if (f.open(QIODevice::ReadWrite)) f.setFileTime(ora, QFileDevice::FileModificationTime);
  return true;
}

QStringList ruotaCopie() {
  const QString nuova = copiaSalvata(0), uno = copiaSalvata(1), due = copiaSalvata(2);
  const QString secondo = secondoNomeInRotazione();
  QStringList tolti;
  // The second name of the newest copy that a rotation cut short left; anything else there is
  // named as it goes.
  if (QFileInfo::exists(secondo)) {
    const bool delPiuRecente = stessoFile(secondo, nuova);
    if (!QFile::remove(secondo)) throw ErroreRotazione{1, erroreFile(secondo)};
    if (!delPiuRecente) tolti << togli(secondo, "lasciato da un salvataggio interrotto");
  }
  // No copy that is no whole database goes into a slot, nor stays where a whole one could go.
  // The newest one that cannot be removed stays where it is, for the new copy to be renamed over.
  bool daRuotare = QFileInfo(nuova).isFile();
  for (int slot = 0; slot < 3; ++slot) {
    const QString f = copiaSalvata(slot);
    if (!QFileInfo(f).isFile() || statoCopia(f) != StatoCopia::Rotta) continue;
    const bool vuoto = QFileInfo(f).size() == 0;
    if (slot == 0) daRuotare = false;
    if (!QFile::remove(f)) {
      if (slot == 0) continue;
      throw ErroreRotazione{slot, erroreFile(f)};
    }
    tolti << togli(f, vuoto ? "vuoto" : "danneggiato");
  }
  // A rotation cut short after the slot took the newest copy: it is there already.
  if (!daRuotare || stessoFile(nuova, uno) || stessoFile(nuova, due)) return tolti;
  // The slot takes the newest copy in one rename over it. The newest copy keeps its own name
  // meanwhile, through a second name of it, until the new copy replaces it; where the file
  // system has no second names, it moves.
  const auto sposta = [&](int slot, const QString& verso) {
    const bool collegata = ::link(QFile::encodeName(nuova).constData(), QFile::encodeName(secondo).constData()) == 0;
    if (collegata) passo("collegata");
    if (const int errore = files::renameReplacing(collegata ? secondo : nuova, verso); errore != 0) {
      if (collegata) QFile::remove(secondo);
      throw ErroreRotazione{slot, erroreFile(verso, errore)};
    }
    passo("ruotata");
    return tolti;
  };
  if (!QFileInfo::exists(uno)) return sposta(1, uno);
  if (!QFileInfo::exists(due)) return sposta(2, due);
  if (QFileInfo(uno).lastModified() > QFileInfo(due).lastModified()) return sposta(2, due);
  return sposta(1, uno);
}

void impostaDopoCompattamento(std::function<void(const QString&)> azione) { g_dopoCompattamento = std::move(azione); }
void impostaPassoSalvataggio(std::function<void(const char* passo)> azione) { g_passo = std::move(azione); }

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
  // One save at a time works on the program folder's copies, from here to its end.
  const files::ExclusiveLock blocco(bloccoSalvataggio());
  if (blocco.heldElsewhere()) {
    altroSalvataggio();
    return;
  }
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
    if (fileOccupato(e)) {
      altriUtenti();
    } else if (senzaSpazio(e)) {
      mancaSpazio(cartellaDi(copiaLavoro()), dimensione(s.percorsoDbBrixo), kNonSalvato);
      termina(false);
    } else if (QFileInfo::exists(copiaLavoro())) {
      altroSalvataggio();  // a work copy made since this save removed its own: not this save's
    } else {
      nonRecuperabile("savedb", e);
    }
    return;
  }
  if (g_dopoCompattamento) g_dopoCompattamento(copiaLavoro());
  const Impronta lavoro = improntaDi(copiaLavoro());
  passo("compattata");

  segna(3);
  switch (rip_copia(lavoro)) {
    case Verdetto::Terminato: return;
    case Verdetto::NonControllato:
    case Verdetto::AltroSalvataggio: fermaSenzaSalvare(); return;
    case Verdetto::Perdita: perditaRecord(); return;
    case Verdetto::Superato: break;
  }

  segna(4);
  ui::setHourglass(true);
  try {
    compattaInPosto(s.percorsoDbBrixo);
  } catch (const db::Error& e) {
    if (fileOccupato(e)) {
      altriUtenti();
    } else if (senzaSpazio(e)) {
      mancaSpazio(cartellaDi(s.percorsoDbBrixo), dimensione(s.percorsoDbBrixo), kNonSalvato);
      termina(false);
    } else {
      nonRecuperabile("savedb", e);
    }
    return;
  }
  conserva(lavoro, kFineLavoro);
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
  Impronta lavoro;
  // Every copy of this save lies in the work copies' folder, none larger than the database.
  const auto fallita = [&](const db::Error& e) {
    rimetti();
    if (senzaSpazio(e)) {
      mancaSpazio(cartellaDi(copiaLavoro()), dimensione(inUso), kNonSalvato);
      termina(false);
      return;
    }
    if (lavoro.presente && improntaDi(copiaLavoro()) != lavoro) return altroSalvataggio();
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
    if (!senzaSpazio(e) && QFileInfo::exists(copiaLavoro())) {
      rimetti();
      altroSalvataggio();
      return;
    }
    fallita(e);
    return;
  }
  if (g_dopoCompattamento) g_dopoCompattamento(copiaLavoro());
  lavoro = improntaDi(copiaLavoro());
  passo("compattata");

  segna(3);
  const Verdetto conteggi = rip_copia(lavoro);
  if (conteggi != Verdetto::Superato) rimetti();
  switch (conteggi) {
    case Verdetto::Terminato: return;
    case Verdetto::NonControllato:
    case Verdetto::AltroSalvataggio: fermaSenzaSalvare(); return;
    case Verdetto::Perdita: perditaRecord(); return;
    case Verdetto::Superato: break;
  }
  try {
    const Verdetto indici = contrindi();
    if (indici != Verdetto::Superato) rimetti();
    if (indici == Verdetto::Terminato) return;
    if (improntaDi(copiaLavoro()) != lavoro) {
      rimetti();
      altroSalvataggio();
      return;
    }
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
  conserva(lavoro, kInEsecuzione);
}

}  // namespace backup
