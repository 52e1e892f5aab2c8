// Each way the program puts a file in place is on the disk when it returns: after the rename
// that gives the new file its name (or the creation of a new one), the folder that holds the
// name is synced. Seen through the record of the preloaded libbrixo_discofinto.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/db/Copy.h"
#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "tests/support/DiscoFinto.h"

TEST(Files, EveryFilePutInPlaceHasItsFolderSyncedAfterItsName) {
  if (!testsupport::conDiscoFinto()) return;
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("cartella"));
  const QString c = QFileInfo(dir.filePath("cartella")).canonicalFilePath();
  const QString sorgente = dir.filePath("sorgente");
  {
    QFile f(sorgente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(300000, 'x'));
  }
  const QString database = dir.filePath("sorgente.mdb");
  db::open("sorgente", database, {.create = true}).exec("CREATE TABLE t (k INTEGER PRIMARY KEY, nota TEXT)");
  db::close("sorgente");
  const QString impostazioni = settings::file();
  const struct Caso {
    const char* nome;
    QString file;  // the file put in place
    std::function<bool(const QString& file)> metti;
  } casi[] = {
      {"a text rewritten", c + "/Config.dat", [](const QString& f) { return files::writeLines(f, {"C:", "\\Brixo\\"}); }},
      {"a file copied over another", c + "/Config.dat",
       [&](const QString& f) { return files::copyReplacing(sorgente, f); }},
      {"a file copied new", c + "/privata", [&](const QString& f) { return files::copyPrivate(sorgente, f) == 0; }},
      {"a file renamed over another", c + "/privata",
       [&](const QString& f) { return QFile::copy(sorgente, f + ".nuova") && files::renameReplacing(f + ".nuova", f) == 0; }},
      {"a database copied", c + "/copia.mdb", [&](const QString& f) {
         db::copyConsistent(database, f);
         return true;
       }},
      {"the settings rewritten", c + "/Brixo.ini", [](const QString& f) {
         settings::setFile(f);
         return settings::setText("prova", "uno") && settings::setText("prova", "due");
       }},
  };
  int n = 0;
  for (const Caso& k : casi) {
    const testsupport::DiscoFinto disco({.registro = dir.filePath(QString("registro%1").arg(++n))});
    ASSERT_TRUE(k.metti(k.file)) << k.nome;
    const QStringList righe = disco.registro();
    // The last that happened to the name, then the folder's sync.
    qsizetype nome = -1;
    for (qsizetype i = 0; i < righe.size(); ++i)
      if (righe[i].startsWith("rename ") && righe[i].endsWith(" " + k.file)) nome = i;
    if (nome < 0) {
      EXPECT_EQ(QByteArray(k.nome), "a file copied new") << "no rename:\n" << righe.join("\n").toStdString();
    }
    EXPECT_TRUE(righe.mid(nome + 1).contains("sync " + c)) << k.nome << ":\n" << righe.join("\n").toStdString();
  }
  settings::setFile(impostazioni);
}
