/*
 * Copies and compacts the products database with SQLite's VACUUM INTO, which writes a fresh file
 * that is then renamed into place. The full run takes a dated copy, compacts, and compares the row
 * counts of the two files. Compaction keeps a strict order: shared connection closed, other
 * programs excluded, write lock taken, rows counted, new file written and checked, old file kept
 * under a BAK name, names swapped, shared connection reopened. Compaction reports its db::Error in
 * message boxes, while copiaDatabase and the counting functions throw to their caller.
 */
#include "products/updates/Compattazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/db/Copy.h"
#include "platform/db/Db.h"
#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "products/updates/Connessione.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace products::updates {

namespace {

// Lets the window repaint between long steps. User input stays queued, so a click cannot start
// another operation halfway through.
void attesa() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QString mostrato(const QString& percorso) { return QDir::toNativeSeparators(percorso); }

QString nelProgramma(const QString& nome) { return QDir(shell::state().percorsoProgramma).filePath(nome); }

qint64 conta(const db::Connection& cn, const QString& tabella) {
  const auto r = cn.first("SELECT COUNT(*) AS totValProdotti FROM " + db::quoteId(tabella));
  return r ? r->integer("totValProdotti") : 0;
}

qint64 contaNelFile(const QString& percorso, const QString& tabella) {
  Connessione c(percorso, true);
  return conta(c.cn(), tabella);
}

void rinomina(const QString& da, const QString& a) {
  bool spostato = false;
  // An error with `spostato` true is let pass: the file already bears its new name, and throwing
  // would report as failed a replacement that has taken place.
  if (const int errore = files::renameReplacing(da, a, &spostato); errore != 0 && !spostato)
    throw db::Error(75, "Impossibile rinominare " + mostrato(da) + " in " + mostrato(a) + ": " + qt_error_string(errore));
}

void cancella(const QString& percorso) {
  // A file that does not exist counts as deleted; only one that resists removal throws.
  if (QFileInfo::exists(percorso) && !QFile::remove(percorso))
    throw db::Error(75, "Impossibile cancellare il file " + mostrato(percorso));
}

// The compacted file must be whole and hold what the file holds.
void verificaCompattato(const QString& compattato, qint64 prodotti, qint64 valori) {
  Connessione c(compattato, true);
  // A sound database answers with the single row "ok"; otherwise the first row describes the
  // damage and goes into the message. No row at all is refused too.
  const auto r = c.cn().first("PRAGMA integrity_check");
  const QString esito = r ? r->value(0).toString() : QString();
  if (esito != "ok") throw db::Error(db::err::kUnrecognisedFormat, "Il database compattato è danneggiato: " + esito);
  const qint64 p = conta(c.cn(), "Prodotti"), v = conta(c.cn(), "ValoriProdotti");
  if (p != prodotti || v != valori)
    throw db::Error(db::err::kGeneric, QString("Il database compattato non ha gli stessi dati: %1 prodotti invece di %2, "
                                               "%3 valori invece di %4")
                                           .arg(p)
                                           .arg(prodotti)
                                           .arg(v)
                                           .arg(valori));
}

// The file as it was, kept beside the compacted one: a second name of the same file, which the
// rename then leaves to the old content alone; a copy where the disk has no second names.
void conservaOriginale(const QString& percorso, const QString& copia) {
  // A hard link cannot be created over an existing name, so the BAK file of the previous
  // compaction has to go first. Only one generation is kept.
  cancella(copia);
  std::error_code ec;
  std::filesystem::create_hard_link(QFile::encodeName(percorso).constData(), QFile::encodeName(copia).constData(), ec);
  if (ec) copiaDatabase(percorso, copia);
}

}  // namespace

bool copiaFile(const QString& origine, const QString& destinazione) {
  const QFileInfo fi(origine);
  if (!fi.isFile() || fi.isHidden()) {
    ui::msgBox("\"" + mostrato(origine) + "\" Non è possibile copiare il file.");
    return false;
  }
  try {
    db::copyConsistent(origine, destinazione, {.password = settings::text(settings::kDatabasePassword)});
  } catch (const db::Error& e) {
    ui::msgBox("\"" + mostrato(origine) + "\" Non è possibile copiare il file.\r\n" + QString::number(e.number()) +
               " - " + e.description());
    return false;
  }
  return true;
}

void copiaDatabase(const QString& origine, const QString& destinazione) {
  // The copy grows under a unique name beside the destination, which is replaced only once the
  // copy is complete. An error removes the partial file and leaves an earlier destination as it
  // was.
  const QString provvisorio = destinazione + "." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp";
  try {
    Connessione c(origine, true);
    files::createPrivateFile(provvisorio);  // VACUUM INTO fills an empty file, keeping its rights
    c.cn().exec("VACUUM INTO ?", {provvisorio});
    rinomina(provvisorio, destinazione);
  } catch (...) {
    QFile::remove(provvisorio);
    throw;
  }
}

qint64 contaProdotti(const QString& percorso) { return contaNelFile(percorso, "Prodotti"); }
qint64 contaValoriProdotti(const QString& percorso) { return contaNelFile(percorso, "ValoriProdotti"); }

void compattaProdotti(const QString& percorso) {
  // The program's own connection must be closed too: left open across the rename, it would go on
  // reading and writing the old file.
  shell::chiudiProdotti();
  const QString nome = QFileInfo(percorso).fileName();
  // For Prodotti.mdb these are ~TMPProdotti.mdb and BAKProdotti.mdb. The work name is fixed, so a
  // leftover of an interrupted run is deleted before starting.
  const QString temporaneo = nelProgramma("~TMP" + nome);
  const QString copia = nelProgramma("BAK" + nome);
  QString errore;
  try {
    attesa();
    cancella(temporaneo);
    // No other program may hold the file open, even idle: it would go on with the old file.
    const db::ReplaceLock sostituzione(percorso);
    // The two particular causes are tested before the general one, so that the user reads the
    // precise reason.
    if (sostituzione.companionUnusable())
      throw db::Error(db::err::kHeldByOther, db::openLockMessage(percorso, "cartella del programma"));
    if (sostituzione.locksUnseen())
      throw db::Error(db::err::kHeldByOther, db::openLockUnseenMessage(percorso, "cartella del programma"));
    if (!sostituzione.held())
      throw db::Error(db::err::kHeldByOther, "Il database è aperto da un altro programma (BRIXO o Velodrin). "
                                             "Riprovare quando sarà chiuso.");
    // The file's write lock, held until the compacted file has taken its place.
    Connessione blocco(percorso);
    std::optional<db::Transaction> scrittura;
    try {
      scrittura.emplace(blocco.cn());
    } catch (const db::Error& e) {
      // Only the lock errors of this range become the advice to try again later; any other error
      // keeps its own number and text.
      if (e.number() >= db::err::kLockedUpdate && e.number() <= db::err::kTableLocked)
        throw db::Error(db::err::kHeldByOther, "Il database è in uso da un altro programma che lo sta modificando. "
                                               "Riprovare quando il database sarà disponibile.");
      throw;
    }
    // Counted with the write transaction open, so no other writer can change the numbers before
    // the compacted file is compared with them.
    const qint64 prodotti = conta(blocco.cn(), "Prodotti"), valori = conta(blocco.cn(), "ValoriProdotti");
    {
      // A second connection is needed because SQLite refuses VACUUM on a connection with an open
      // transaction, and `blocco` has one.
      Connessione lettura(percorso, true);
      files::createPrivateFile(temporaneo);
      lettura.cn().exec("VACUUM INTO ?", {temporaneo});
    }
    // The work file was created private. Without the old file's permissions, other users of the
    // database could lose access to it after the rename.
    QFile::setPermissions(temporaneo, QFile::permissions(percorso));
    attesa();
    verificaCompattato(temporaneo, prodotti, valori);
    attesa();
    // Must precede the rename, after which `percorso` names the compacted file. If the old file
    // cannot be kept, the error stops the swap.
    conservaOriginale(percorso, copia);
    rinomina(temporaneo, percorso);
  } catch (const db::Error& e) {
    errore = QString::number(e.number()) + " - " + e.description();
  }
  try {
    // After a successful rename there is nothing left under this name; after a failure this
    // removes the partial file.
    cancella(temporaneo);
  } catch (const db::Error&) {
    // Deleted before the next compaction.
  }
  if (!errore.isEmpty()) ui::msgBox("Compattazione db Prodotti.mdb non riuscita.\r\n" + errore);
  try {
    // Reached after success and failure alike, since the connection was closed at the start. The
    // locks ended with the first try block, so they no longer stand in the way.
    shell::apriProdotti();
  } catch (const db::Error& e) {
    ui::msgBox(QString::number(e.number()) + " " + e.description());
  }
}

void salvaECompattaProdotti() {
  const QString file = nelProgramma("Prodotti.mdb");
  // One copy a day, such as 2023-04-15-Prodotti.mdb: a second run on the same day replaces the
  // first copy. If the copy fails, compaction is not attempted.
  const QString datata = nelProgramma(shell::oggi().toString("yyyy-MM-dd") + "-Prodotti.mdb");
  try {
    copiaDatabase(shell::programFile("Prodotti.mdb"), datata);
    compattaProdotti(shell::programFile("Prodotti.mdb"));
    // compattaProdotti shows its own db::Error and returns normally, so the comparison also runs
    // after a failed compaction. A product added by another program between copy and compaction
    // shows up here as well, for example 1201 against 1200.
    const qint64 nrProd = contaProdotti(file), nrValProd = contaValoriProdotti(file);
    const qint64 nrProdBAK = contaProdotti(datata), nrValProdBAK = contaValoriProdotti(datata);
    if (nrProd != nrProdBAK)
      ui::msgBox("Attenzione!\r\nnr di prodotti non congruente!\r\nnrProd = " + QString::number(nrProd) +
                 "\r\nnrProdBAK = " + QString::number(nrProdBAK));
    if (nrValProd != nrValProdBAK)
      ui::msgBox("Attenzione!\r\nnr di valori prodotti non congruente!\r\nnrValProd = " + QString::number(nrValProd) +
                 "\r\nnrValProdBAK = " + QString::number(nrValProdBAK));
  } catch (const db::Error& e) {
    ui::msgBox("Copia e controllo del database dei prodotti non riusciti.\r\n" + QString::number(e.number()) + " - " +
               e.description());
  }
}

}  // namespace products::updates
