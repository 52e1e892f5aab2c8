/*
 * Builds an installation on disk in a fixed order: folders first, then settings files, databases
 * and copied material. What a user may have changed (settings, databases) is made only when
 * absent, so running it again over a working installation keeps the data, while documents and
 * report definitions are replaced by the copies of this run. Failures to make folders, settings
 * files or documents surface as exceptions, and the steps already done stay on disk for the next
 * run to build on.
 */
#include "shell/Installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "schema/Schema.h"
#include "shell/Accounts.h"
#include "shell/Cartelle.h"
#include "shell/Config.h"
#include "shell/Databases.h"

namespace shell {
namespace {

// Every folder of an installation is its owner's alone (or its office group's).
void mkdir(const QString& path) {
  if (!files::makePrivateFolder(path)) throw std::runtime_error(("Impossibile creare la cartella " + path).toStdString());
}

// The existence test comes first so that a database already holding data is not created over.
void database(schema::DbFile file, const QString& path) {
  if (!QFileInfo::exists(path)) schema::createDatabase(file, path);
}

// Writes a one-line file the first time only: a Config.dat already pointing to another data folder
// keeps its line.
void write(const QString& path, const QString& line) {
  if (QFileInfo::exists(path)) return;
  if (!files::writeLines(path, {line})) throw std::runtime_error(("Impossibile scrivere " + path).toStdString());
}

// Copies just the files lying directly in the folder, without descending into subfolders. An empty
// or absent source folder means there is nothing to copy and is no error.
void copyReports(const QString& from, const QString& to) {
  if (from.isEmpty() || !QDir(from).exists()) return;
  QDirIterator it(from, QDir::Files);
  while (it.hasNext()) {
    const QString f = it.next();
    const QString target = QDir(to).filePath(QFileInfo(f).fileName());
    files::copyReplacing(f, target);
  }
}

}  // namespace

// Fills in the paths fixed when the program was built; nomeUfficio keeps its default and velodrin
// stays empty unless the caller sets them.
Installazione installazioneBrixo(const QString& cartellaProgramma, const QString& cartellaDati) {
  Installazione inst;
  inst.cartellaProgramma = cartellaProgramma;
  inst.cartellaDati = cartellaDati;
  inst.cartellaReport = QString::fromUtf8(BRIXO_REPORT_INSTALLATI);
  const QDir documenti(QString::fromUtf8(BRIXO_DOCUMENTI_INSTALLATI));
  for (const QString& nome : documenti.entryList({"*.txt"}, QDir::Files, QDir::Name))
    inst.documenti << documenti.filePath(nome);
  return inst;
}

void preparaInstallazione(const Installazione& inst) {
  const QDir prog(inst.cartellaProgramma);
  const QDir dati(inst.cartellaDati);
  mkdir(prog.path());
  mkdir(dati.path());
  // Every folder the windows propose or look in, as they name it: beside the update folder and
  // the logos' folder, which lie beside the data folder.
  const Sedi sedi = sediInstallazione(prog.path(), dati.path());
  for (Cartella c : cartelleInstallazione()) mkdir(percorsoCartella(c, sedi));

  // The path is made absolute and cleaned, so the line does not depend on the folder the set-up
  // was started from.
  write(prog.filePath("Config.dat"), kUnitaConfigNuova + QDir::cleanPath(dati.absolutePath()));
  write(prog.filePath("Confscr.dat"), "N");
  // This installation's own recovery values, shared with technical support.
  if (!preparaRecupero(prog.filePath("Brixo.ini")))
    throw std::runtime_error(("Impossibile scrivere " + prog.filePath("Brixo.ini")).toStdString());

  database(schema::DbFile::ReportTemplate, prog.filePath("rapBrixo.mdb"));
  database(schema::DbFile::Config, prog.filePath("Dbconfig.mdb"));
  database(schema::DbFile::Products, prog.filePath("Prodotti.mdb"));
  // The number is padded to three digits: n = 0 gives Prodotti000.mdb and n = 7 gives
  // Prodotti007.mdb.
  for (int n = 0; n < 8; ++n)
    database(schema::DbFile::ValuePack, prog.filePath(QString("Prodotti%1.mdb").arg(n, 3, 10, QChar('0'))));
  database(schema::DbFile::Converter, prog.filePath("Converti.mdb"));
  if (!QFileInfo::exists(dati.filePath("CAUSALI.mdb")))
    database(schema::DbFile::CausalCodes, prog.filePath("CAUSALI-VUOTO.MDB"));
  // Must be read before the next step creates the file; afterwards the test would find it in every
  // case and the office name would not be written.
  const bool newMain = !QFileInfo::exists(dati.filePath("dbBrixo.mdb"));
  database(schema::DbFile::Main, dati.filePath("dbBrixo.mdb"));
  // The office name goes into row 1 of Accesso of a database made just now; an existing database
  // keeps the name it has.
  if (newMain && !inst.nomeUfficio.isEmpty()) {
    const QString name = "install-main";
    db::Connection cn = db::open(name, dati.filePath("dbBrixo.mdb"));
    cn.exec("UPDATE Accesso SET nome = ? WHERE cod = 1", {inst.nomeUfficio});
    db::close(name);
  }
  if (!inst.velodrin.isEmpty() && QFileInfo(inst.velodrin).isFile()) {
    const QString target = prog.filePath("Velodrin");
    // The execute bits are added to the permissions the copy already has, so that the program can
    // be started.
    if (files::copyReplacing(inst.velodrin, target))
      QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  }
  for (const QString& documento : inst.documenti)
    if (!files::copyReplacing(documento, prog.filePath(QFileInfo(documento).fileName())))
      throw std::runtime_error(("Impossibile copiare " + documento + " in " + prog.path()).toStdString());
  for (Cartella c : {Cartella::ReportBrixo, Cartella::ReportDq})
    copyReports(QDir(inst.cartellaReport).filePath(nomeCartella(c)), percorsoCartella(c, sedi));
}

}  // namespace shell
