/*
 * Supplies the paths of the database copies and the file operations done on them. The path
 * functions feed the listing, sorting and recognition of copies; fingerprints from stat tell
 * whether a name still leads to the same file. Connessione ties a named database connection to a
 * scope. The helpers that remove, copy or create files report failure by throwing what erroreFile
 * builds, so callers handle file and database failures as one type.
 */
#include "backup/Copie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "platform/db/Messaggi.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "shell/Cartelle.h"
#include "shell/State.h"

namespace backup {
namespace {

QString nelProgramma(shell::Cartella cartella, const QString& nome) {
  return files::inFolder(shell::percorsoCartella(cartella), nome);
}

}  // namespace

QString copiaLavoro() { return nelProgramma(shell::Cartella::CopieLavoro, "NonServe.mdb"); }
QString copiaTemporanea() { return nelProgramma(shell::Cartella::CopieLavoro, "dbxxxx.mdb"); }

QString copiaSalvata(int slot) {
  return nelProgramma(shell::Cartella::Salvataggi, slot == 0 ? QString("dbBrixo.mdb") : QString("dbBrixo%1.mdb").arg(slot));
}

QString copiaInScrittura() { return nelProgramma(shell::Cartella::Salvataggi, "dbBrixo.mdb.nuovo"); }
QString secondoNomeInRotazione() { return nelProgramma(shell::Cartella::Salvataggi, "dbBrixo.mdb.ruota"); }
QString bloccoSalvataggio() { return nelProgramma(shell::Cartella::CopieLavoro, "salvataggio.blocco"); }

QString listaSalvataggi() { return QDir(text::trim(shell::state().percorsoDati)).filePath("dblista.mdb"); }
QString databaseDati() { return QDir(shell::state().percorsoDati).filePath("dbBrixo.mdb"); }

std::vector<CopiaPresente> copiePresenti(bool conCopiaLavoro) {
  std::vector<CopiaPresente> out;
  QStringList percorsi{copiaSalvata(0), copiaSalvata(1), copiaSalvata(2)};
  if (conCopiaLavoro) percorsi << copiaLavoro();
  for (const QString& p : percorsi) {
    const QFileInfo fi(p);
    // The size and time are a snapshot; the file may change or go before the caller uses the
    // entry.
    if (fi.exists() && fi.isFile()) out.push_back({p, fi.lastModified(), fi.size()});
  }
  return out;
}

QStringList testiCopia(const CopiaPresente& c) {
  return {c.percorso, text::generalDate(c.modificata), QString::number(c.dimensione)};
}

bool copiaDiLavoro(const QString& percorso) {
  const QString scelto = QFileInfo(percorso).canonicalFilePath();
  // The canonical path of a missing file is empty. Without this test a missing choice would equal
  // a missing work copy and be taken for it.
  if (scelto.isEmpty()) return false;
  for (const QString& lavoro : {copiaLavoro(), copiaTemporanea()})
    if (QFileInfo(lavoro).canonicalFilePath() == scelto) return true;
  return false;
}

std::vector<QStringList> righeCopie(bool conCopiaLavoro) {
  std::vector<QStringList> out;
  for (const CopiaPresente& c : copiePresenti(conCopiaLavoro)) out.push_back(testiCopia(c));
  return out;
}

void ordinaRighe(std::vector<QStringList>& righe, int colonna, bool crescente) {
  std::stable_sort(righe.begin(), righe.end(), [&](const QStringList& a, const QStringList& b) {
    // Descending order swaps the operands rather than negating the result: a negated "less than"
    // would be true for equal texts, which breaks the strict ordering std::stable_sort requires.
    return crescente ? a.value(colonna) < b.value(colonna) : b.value(colonna) < a.value(colonna);
  });
}

Impronta improntaDi(const QString& percorso) {
  struct stat st {};
  // Any failure of stat, not just a missing file, gives the absent fingerprint. Two absent ones
  // compare equal, so a caller must test presente as well as equality, as rip_copia does.
  if (::stat(QFile::encodeName(percorso).constData(), &st) != 0) return {};
  // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005, so two writes
  // within the same second can still differ.
  return {true, static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
          static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool stessoFile(const QString& a, const QString& b) {
  const Impronta x = improntaDi(a), y = improntaDi(b);
  // Device and inode together identify a file. Without the presente tests, two missing files would
  // match on their zeros.
  return x.presente && y.presente && x.dispositivo == y.dispositivo && x.nodo == y.nodo;
}

QString messaggioAltroSalvataggio() {
  return "Un altro salvataggio è in corso nella cartella del programma " + QDir::cleanPath(shell::state().percorsoProgramma) +
         ".\rQuesto salvataggio si è fermato: il database in uso è intero e le copie salvate sono come prima."
         "\rSalvare di nuovo quando l'altro sarà finito.";
}

Connessione::Connessione(const QString& nome, const QString& percorso, bool soloLettura)
    : cn_(db::open("backup-" + nome, percorso,
                   {.password = settings::text(settings::kDatabasePassword), .readOnly = soloLettura})) {}

// The connection is closed by its name, and copying is disabled in the class so that two objects
// never close the same one.
Connessione::~Connessione() { db::close(cn_.name()); }

db::Error erroreFile(const QString& percorso, int sistema) {
  // A sistema of 0, or a number not listed in these two tests, falls through to the inspection of
  // the file and its folder.
  if (sistema == ENOSPC || sistema == EDQUOT)
    return db::Error(db::err::kDiskFull, "Spazio su disco insufficiente per " + percorso);
  if (sistema == EACCES || sistema == EPERM || sistema == EROFS)
    return db::Error(kPermessoNegato, "Permesso negato: " + percorso);
  const QFileInfo fi(percorso);
  // Must come before the write test: a missing folder is not writable either, and would be
  // reported as 70 instead of 76.
  if (!fi.absoluteDir().exists())
    return db::Error(kPercorsoMancante, "Impossibile trovare il percorso " + fi.absolutePath());
  const QFileInfo cartella(fi.absolutePath());
  if ((fi.exists() && !fi.isWritable()) || !cartella.isWritable())
    return db::Error(kPermessoNegato, "Permesso negato: " + percorso);
  return db::Error(kErroreAccesso, "Errore di accesso al percorso o al file " + percorso);
}

void rimuovi(const QString& percorso) {
  // A file that is already absent counts as success, so callers need not look first.
  if (!QFileInfo::exists(percorso)) return;
  if (!QFile::remove(percorso)) throw erroreFile(percorso);
}

void copiaPrivata(const QString& origine, const QString& destinazione) {
  // errno is read directly after the failed copy; another call placed between them could overwrite
  // the reason.
  if (!files::copyReplacing(origine, destinazione, true)) throw erroreFile(destinazione, errno);
}

void creaVuotoPrivato(const QString& percorso) {
  // An existing file is never emptied: the first test stops before the creation. When that file
  // and its folder are both writable, erroreFile ends at 75.
  if (QFileInfo::exists(percorso) || !files::createPrivateFile(percorso)) throw erroreFile(percorso);
}

bool fileOccupato(const db::Error& e) { return e.number() == db::err::kHeldByOther || db::isBusy(e); }

}  // namespace backup
