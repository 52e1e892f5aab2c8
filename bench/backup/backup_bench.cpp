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
//   - the copies of the database in use, while a second workstation (brixo_scrittore, another
//     process) saves every 20 ms; its longest save is the longest it waited for the lock:
//       the save's copy (backup::copiaConBloccoCondiviso: SQLite's online backup inside a read
//       transaction, not checked: the save checks the copy after compacting it), its bare work
//       (the same backup through SQLite's C interface with SQLite's own settings) and its floor
//       (a plain copy of the file's bytes, read and written in blocks of 1 MiB, synced once);
//       the checked copy of the zip archive, of "Invio DB" and of the compaction
//       (db::copyConsistent, PRAGMA quick_check of the copy), the same bare backup followed by
//       the same check, and the plain copy followed by the same check.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "app/Registration.h"
#include "backup/Salvataggio.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Copy.h"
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
// main database holds `mb` megabytes. A file kept from an earlier run (smaller once its saves
// compacted it) grows on from the rows it holds, its names' codes after those already there.
void cresci(const QString& file, int mb) {
  const QString cn = shell::cnDbBrixo;
  int giro = static_cast<int>((db::Connection(cn).scalar("SELECT COUNT(*) FROM ProdottiMovimenti").toLongLong() + 19999) / 20000);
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

// The floor of a copy: the file's bytes read and written in blocks of 1 MiB into a new file,
// synced to the disk once at the end.
void copiaNuda(const QString& da, const QString& a) {
  const int in = ::open(QFile::encodeName(da).constData(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(QFile::encodeName(a).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (in < 0 || out < 0) muori("copia non riuscita");
  std::vector<char> blocco(1 << 20);
  for (;;) {
    const ssize_t n = ::read(in, blocco.data(), blocco.size());
    if (n < 0) muori("lettura non riuscita");
    if (n == 0) break;
    for (ssize_t scritti = 0; scritti < n;) {
      const ssize_t w = ::write(out, blocco.data() + scritti, n - scritti);
      if (w <= 0) muori("scrittura non riuscita");
      scritti += w;
    }
  }
  if (::fsync(out) != 0) muori("sincronizzazione non riuscita");
  ::close(in);
  ::close(out);
}

sqlite3* apriNudo(const QString& file, int modo) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(file).constData(), &h, modo, nullptr) != SQLITE_OK) muori("apertura non riuscita");
  sqlite3_busy_timeout(h, 10000);
  return h;
}

void eseguiNudo(sqlite3* h, const char* sql) {
  if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK) muori(QString("%1: %2").arg(sql, sqlite3_errmsg(h)));
}

// The bare work of the copy: SQLite's online backup through its C interface, every page at
// once inside a read transaction of the source, SQLite's own settings on both files.
void backupNudo(const QString& da, const QString& a) {
  QFile::remove(a);
  sqlite3* src = apriNudo(da, SQLITE_OPEN_READWRITE);
  eseguiNudo(src, "BEGIN");
  eseguiNudo(src, "SELECT count(*) FROM sqlite_master");
  sqlite3* dst = apriNudo(a, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
  if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE || sqlite3_backup_finish(b) != SQLITE_OK)
    muori("backup nudo non riuscito");
  eseguiNudo(src, "COMMIT");
  sqlite3_close(dst);
  sqlite3_close(src);
}

// The check of a copy as the program makes it, through SQLite's C interface.
void quickCheckNudo(const QString& file) {
  sqlite3* h = apriNudo(file, SQLITE_OPEN_READONLY);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW ||
      qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
    muori("copia danneggiata: " + file);
  sqlite3_finalize(st);
  sqlite3_close(h);
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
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
  // The save as its user sees it (bench/engine/Vista.h): its progress panel shown, painted, idle.
  const auto salva = [&] {
    pavimento::gesto([] { backup::savedb(); });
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
  const auto togli = [&] { QFile::remove(copia); };
  const auto blocco = pavimento::aTurni(
      runs, {{[&] { backup::copiaConBloccoCondiviso(database, copia); }, togli},
             {[&] { backupNudo(database, copia); }, togli},
             {[&] { copiaNuda(database, copia); }, togli},
             {[&] { db::copyConsistent(database, copia); }, togli},
             {[&] {
                backupNudo(database, copia);
                quickCheckNudo(copia);
              },
              togli},
             {[&] {
                copiaNuda(database, copia);
                quickCheckNudo(copia);
              },
              togli}});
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
      {pavimento::rigaVista("savedb (the ordinary save)", ordinario[0], -1, ordinario[1]),
       pavimento::rigaVista("savedbest (others at work, answered Yes)", inEsecuzione[0], -1, inEsecuzione[1]),
       {"the save's shared-lock copy (online backup in a read transaction)", blocco[0], blocco[1], blocco[2]},
       {"the checked copy of the zip and of Invio DB (the same, then quick_check)", blocco[3], blocco[4], blocco[5]}},
      "A save writes files: the saves' floor is VACUUM INTO a new file and the integrity check of that "
      "file. The copies' bare work is SQLite's online backup through its C interface with SQLite's own "
      "settings (then the same quick_check); their floor a plain copy of the file's bytes in blocks of "
      "1 MiB, synced once (then the same quick_check).");
  std::printf("\nSeconda postazione durante le copie: %d salvataggi riusciti, %d falliti, il più lungo %lld ms\n",
              salvate, fallite, attesaMassima);
  return 0;
}
