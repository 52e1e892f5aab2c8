// Database save benchmark: the two saves of a 200 MB main database beside the bare work they
// stand on, and the shared lock of the save while others work beside a bare copy of the file.
//
//   backup_bench [megabytes=200] [runs=3] [folder]
//
// It lays out the benchmarks' office (bench/engine's generator, 50 products, one year of
// values) and grows its main database with product movements, cash movements and names until
// the file holds `megabytes` MB; with a folder that already holds it, the file is reused. Then,
// each as the median of `runs` rounds after one that is not counted, each save in turns with its
// bare work (its floor: a save writes files):
//   - bare: VACUUM INTO a new file, then PRAGMA integrity_check of that file;
//   - savedb, the ordinary save: compaction into the work copy, the record-count check of every
//     table with the integrity check, compaction in place, rotation, the newest saved copy,
//     the list of saves;
//   - savedbest, the save while others work (another workstation's row on, answered Yes): the
//     copy under the shared lock, its compaction, both checks, the copies, the list of saves;
//   - the shared lock of savedbest (SQLite's online backup inside a read transaction) beside a
//     bare copy of the file, while a second workstation (brixo_scrittore, another process)
//     saves every 20 ms; its longest save is the longest it waited for the lock.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Registration.h"
#include "backup/Salvataggio.h"
#include "bench/engine/Ufficio.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::muori;

double megabyte(const QString& f) { return QFileInfo(f).size() / (1024.0 * 1024.0); }

// Product movements, cash movements and names, in transactions of 20,000 rows, until the
// main database holds `mb` megabytes.
void cresci(const QString& file, int mb) {
  const QString cn = shell::cnDbBrixo;
  int giro = 0;
  while (megabyte(file) < mb) {
    esegui(cn, "BEGIN");
    for (int i = 0; i < 20000; ++i) {
      const int n = giro * 20000 + i;
      const QDate d = QDate(2014, 1, 2).addDays(n % 3650);
      esegui(cn,
             "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, "
             "Bolli, Spese) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {n % 500 + 10, n % 50 + 1, d, 100 + n % 5000, 10 + n % 7, n % 300, (n % 300) * 10.5, 1.2, 0.5});
      if (i % 4 == 0)
        esegui(cn, "INSERT INTO Movimenti (codport, datope, importo, descri) VALUES (?, ?, ?, ?)",
               {n % 500 + 10, d, 50 + n % 900, QString("Versamento n. %1 sul conto del portafoglio").arg(n)});
      if (i % 40 == 0)
        esegui(cn, "INSERT INTO nomi (cnom, cog, nom, indi, citta) VALUES (?, ?, ?, ?, ?)",
               {n + 1000, QString("Cognome%1").arg(n), "Nome", "Via Roma 1", "Milano"});
    }
    esegui(cn, "COMMIT");
    ++giro;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  const int mb = argc > 1 ? std::atoi(argv[1]) : 200;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  if (mb < 1 || runs < 1) muori("uso: backup_bench [megabyte=200] [ripetizioni=3] [cartella]");
  QTemporaryDir temp;
  const QString cartella = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path();
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  const QString database = QDir(dati).filePath("dbBrixo.mdb");
  const bool nuovo = !QFileInfo::exists(database);
  if (nuovo) {
    std::printf("Generazione dell'ufficio in %s\n", qPrintable(cartella));
    benchufficio::genera(programma, dati, 50, 1);
  }
  QDir::setCurrent(programma);
  shell::ShellState& s = shell::state();
  s.percorsoProgramma = programma + "/";
  settings::setFile(QDir(programma).filePath("Brixo.ini"));
  shell::leggiConfig();
  benchufficio::apri(programma, dati);
  if (megabyte(database) < mb) {
    QElapsedTimer t;
    t.start();
    cresci(database, mb);
    std::printf("Database principale portato a %.0f MB in %.0f s\n", megabyte(database), t.elapsed() / 1000.0);
  }
  app::registerAll();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  s.codTerminale = "BENCH00001";
  s.descrTerminale = "Banco di prova";
  const db::Connection principale(shell::cnDbBrixo);
  principale.exec("DELETE FROM terminali WHERE nuterm <> ?", {s.codTerminale});
  std::printf("Database principale: %.0f MB, %lld righe di ProdottiMovimenti\n", megabyte(database),
              principale.scalar("SELECT COUNT(*) FROM ProdottiMovimenti").toLongLong());

  // The bare work: a compaction into a new file and the check of its pages.
  const QString nudo = QDir(programma).filePath("DbBrixo/nudo.mdb");
  const pavimento::Modo base{[&] {
                               db::Connection cn = db::open("nudo", database, {.readOnly = true});
                               cn.exec("VACUUM INTO ?", {nudo});
                               db::close("nudo");
                               cn = db::open("nudo", nudo, {.readOnly = true});
                               if (cn.scalar("PRAGMA integrity_check").toString() != "ok")
                                 muori("copia nuda danneggiata");
                               db::close("nudo");
                             },
                             [&] { QFile::remove(nudo); }};
  const auto salva = [&] {
    backup::savedb();
    if (s.salvataggioEseguito != 1) muori("salvataggio non eseguito");
    forms::unload("seqsal");
  };
  const auto ordinario = pavimento::aTurni(runs, {salva, base});
  principale.exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('ALTRO', 'Altro', 1)");
  const auto inEsecuzione = pavimento::aTurni(runs, {salva, base});
  principale.exec("DELETE FROM terminali WHERE nuterm = 'ALTRO'");
  QFile::remove(nudo);

  // The shared lock beside a bare copy, a second workstation saving meanwhile.
  const QString copia = QDir(programma).filePath("DbBrixo/blocco.mdb");
  QTemporaryDir arresto;
  QProcess altra;
  altra.setProgram(QString::fromUtf8(BRIXO_SCRITTORE));
  altra.setArguments({database, "10000", "20", "0", QDir(arresto.path()).filePath("ferma"),
                      "UPDATE Accesso SET nome = nome || ''"});
  altra.start();
  if (!altra.waitForStarted() || !altra.waitForReadyRead(10000)) muori("brixo_scrittore non parte");
  const auto blocco = pavimento::aTurni(runs, {[&] { backup::copiaConBloccoCondiviso(database, copia); },
                                               [&] {
                                                 if (!files::copyReplacing(database, copia, true))
                                                   muori("copia non riuscita");
                                               }});
  files::writeLines(QDir(arresto.path()).filePath("ferma"), {"ferma"});
  altra.waitForFinished(30000);
  qint64 attesaMassima = 0;
  int salvate = 0, fallite = 0;
  for (const QByteArray& r : altra.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parti = r.trimmed().split(' ');
    if (parti.value(0) == "ok") {
      ++salvate;
      attesaMassima = std::max(attesaMassima, parti.value(1).toLongLong());
    } else if (parti.value(0) == "errore") {
      ++fallite;
    }
  }
  QFile::remove(copia);

  pavimento::tabella(
      QString("Database save of a %1 MB main database; median of %2 runs").arg(megabyte(database), 0, 'f', 0).arg(runs),
      {{"savedb (the ordinary save)", ordinario[0], -1, ordinario[1]},
       {"savedbest (others at work, answered Yes)", inEsecuzione[0], -1, inEsecuzione[1]},
       {"shared lock: the copy inside a read transaction", blocco[0], -1, blocco[1]}},
      "A save writes files: the saves' floor is VACUUM INTO a new file and the integrity check of that "
      "file; the shared lock's is a plain copy of the file.");
  std::printf("\nSeconda postazione durante le copie: %d salvataggi riusciti, %d falliti, il più lungo %lld ms\n",
              salvate, fallite, attesaMassima);
  return 0;
}
