// Files that hold secrets or client data are their owner's alone whatever the umask; a
// folder an office shares through its group keeps the group's rights, never others'.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/settings/Settings.h"
#include "schema/Schema.h"
#include "shell/Installation.h"
#include "shell/Log.h"
#include "shell/Startup.h"
#include "tests/shell/Helpers.h"
#include "tests/support/Installation.h"

namespace {

// The umask of a desktop session, for the length of a test.
class Umask {
 public:
  explicit Umask(mode_t m) : old_(::umask(m)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

int modo(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

struct Atteso {
  QString path;
  int modo;
};

void controlla(const std::vector<Atteso>& attesi) {
  for (const Atteso& a : attesi)
    EXPECT_EQ(modo(a.path), a.modo) << a.path.toStdString() << ": " << QString::number(modo(a.path), 8).toStdString();
}

}  // namespace

TEST(Permessi, TheSetUpAndLaterWritesCreateOwnerOnlyFilesAndFolders) {
  Umask u(022);
  QTemporaryDir dir;
  const QDir radice(dir.path());
  shell::Installazione inst;
  inst.cartellaProgramma = radice.filePath("ufficio/programma");
  inst.cartellaDati = radice.filePath("ufficio/dati");
  shell::preparaInstallazione(inst);
  const QDir prog(inst.cartellaProgramma), dati(inst.cartellaDati);
  controlla({{radice.filePath("ufficio"), 0700},
             {prog.path(), 0700},
             {prog.filePath("Temp"), 0700},
             {prog.filePath("salvo"), 0700},
             {dati.path(), 0700},
             {dati.filePath("Documenti"), 0700},
             {prog.filePath("Brixo.ini"), 0600},
             {prog.filePath("Config.dat"), 0600},
             {prog.filePath("Prodotti.mdb"), 0600},
             {prog.filePath("Prodotti003.mdb"), 0600},
             {prog.filePath("rapBrixo.mdb"), 0600},
             {dati.filePath("dbBrixo.mdb"), 0600}});

  // Later writes: a settings file, a database and its journal, a copy, a log.
  settings::setFile(prog.filePath("Altro.ini"));
  EXPECT_TRUE(settings::setText("Database/Password", "segreta"));
  const QString nuovo = dati.filePath("nuovo.mdb");
  schema::createDatabase(schema::DbFile::Main, nuovo);
  {
    db::Connection cn = db::open("permessi", nuovo);
    db::Transaction tx(cn);
    cn.exec("UPDATE Accesso SET nome = 'x'");
    EXPECT_EQ(modo(nuovo + "-journal"), 0600);
    tx.commit();
    db::close("permessi");
  }
  EXPECT_TRUE(files::copyReplacing(nuovo, dati.filePath("copia.mdb")));
  shell::registraEvento("prova");
  controlla({{prog.filePath("Altro.ini"), 0600},
             {nuovo, 0600},
             {dati.filePath("copia.mdb"), 0600},
             {prog.filePath("Brixo.log"), 0600}});

  // A folder shared by an office's group (2770): the group keeps its rights, never others;
  // the settings stay the owner's alone even there.
  const QString condivisa = radice.filePath("condivisa");
  ASSERT_TRUE(QDir().mkdir(condivisa));
  ASSERT_EQ(::chmod(QFile::encodeName(condivisa).constData(), 02770), 0);
  schema::createDatabase(schema::DbFile::Main, QDir(condivisa).filePath("dbBrixo.mdb"));
  EXPECT_TRUE(files::makePrivateFolder(QDir(condivisa).filePath("Documenti/2024")));
  settings::setFile(QDir(condivisa).filePath("Brixo.ini"));
  settings::setText("Accesso/CodiceRecupero", "12345678");
  controlla({{QDir(condivisa).filePath("dbBrixo.mdb"), 0660},
             {QDir(condivisa).filePath("Documenti"), 02770},
             {QDir(condivisa).filePath("Documenti/2024"), 02770},
             {QDir(condivisa).filePath("Brixo.ini"), 0600}});
}

// A start that finds the settings readable by others takes their rights away and says so in
// the log of events, once.
TEST(Permessi, AStartTightensSettingsOthersCanRead) {
  Umask u(022);
  testsupport::TempInstallation inst;
  const QString ini = inst.programFile("Brixo.ini");
  ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0644), 0);
  shell::proteggiImpostazioni();
  EXPECT_EQ(modo(ini), 0600);
  shell::proteggiImpostazioni();
  const QString log = shelltest::readAll(shell::fileEventi());
  EXPECT_EQ(log.count("Brixo.ini era accessibile ad altri utenti (permessi 644): ora è del solo proprietario (600)"), 1)
      << log.toStdString();
  EXPECT_EQ(modo(shell::fileEventi()), 0600);
}

// The folder where update archives are checked: this account's alone even inside a folder an
// office shares, closed again when found open, refused when it is no folder of ours.
TEST(Permessi, AnOwnerOnlyFolderIsStrictlyPrivateOrRefused) {
  Umask u(022);
  QTemporaryDir dir;
  const QDir radice(dir.path());
  ASSERT_TRUE(radice.mkdir("gruppo"));
  ASSERT_EQ(::chmod(QFile::encodeName(radice.filePath("gruppo")).constData(), S_ISGID | 0770), 0);
  EXPECT_TRUE(files::makeOwnerOnlyFolder(radice.filePath("gruppo/nuova/privata")));
  controlla({{radice.filePath("gruppo/nuova"), 02770}, {radice.filePath("gruppo/nuova/privata"), 0700}});

  ASSERT_TRUE(radice.mkdir("aperta"));
  ASSERT_EQ(::chmod(QFile::encodeName(radice.filePath("aperta")).constData(), 0755), 0);
  ASSERT_TRUE(QFile::link(radice.filePath("aperta"), radice.filePath("collegamento")));
  EXPECT_FALSE(files::makeOwnerOnlyFolder(radice.filePath("collegamento")));
  controlla({{radice.filePath("aperta"), 0755}});  // the link's target is left alone
  EXPECT_TRUE(files::makeOwnerOnlyFolder(radice.filePath("aperta")));
  controlla({{radice.filePath("aperta"), 0700}});

  shelltest::writeText(radice.filePath("file"), "x");
  EXPECT_FALSE(files::makeOwnerOnlyFolder(radice.filePath("file")));
}

// A file replaced by a copy is, at every moment of the copy, the old file or nothing yet, never
// an empty or half-written file under its name: a program killed then leaves it whole. The new
// file is private from the start, keeps an old file's rights, and a link in the target's place
// leads the copy to the file it names.
TEST(Permessi, AFileReplacedIsTheOldOrTheWholeNewOneAtEveryMoment) {
  Umask u(022);
  QTemporaryDir dir;
  const QDir radice(dir.path());
  const QString sorgente = radice.filePath("sorgente");
  const QByteArray nuovo = QByteArray(3 << 20, 'n');  // three blocks
  shelltest::writeText(sorgente, nuovo);
  struct Caso {
    const char* nome;
    QByteArray vecchio;  // "": no old file
    int modoVecchio;
    bool soloProprietario;
    int modoAtteso;
  } casi[] = {{"new file", "", 0, false, 0600},
              {"over an old file", "vecchio", 0640, false, 0640},
              {"over an old file, private", "vecchio", 0644, true, 0600}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString destinazione = radice.filePath("destinazione");
    QFile::remove(destinazione);
    if (!c.vecchio.isEmpty()) {
      shelltest::writeText(destinazione, c.vecchio);
      ASSERT_EQ(::chmod(QFile::encodeName(destinazione).constData(), c.modoVecchio), 0);
    }
    int blocchi = 0;
    files::setAfterBlock([&](const QString& scritto) {
      ++blocchi;
      EXPECT_NE(scritto, destinazione);
      EXPECT_EQ(modo(scritto) & ~c.modoAtteso, 0) << "the file being written is open to more than the copy will be";
      if (c.vecchio.isEmpty()) EXPECT_FALSE(QFileInfo::exists(destinazione));
      else EXPECT_EQ(shelltest::readAll(destinazione).toUtf8(), c.vecchio);
    });
    EXPECT_TRUE(files::copyReplacing(sorgente, destinazione, c.soloProprietario));
    files::setAfterBlock({});
    EXPECT_EQ(blocchi, 3);
    EXPECT_EQ(modo(destinazione), c.modoAtteso);
    QFile f(destinazione);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), nuovo);
    EXPECT_EQ(radice.entryList(QDir::Files | QDir::Hidden), QStringList({"destinazione", "sorgente"}));
  }
  // Through a link: the file it leads to is replaced, the link stays.
  ASSERT_TRUE(QFile::link(radice.filePath("destinazione"), radice.filePath("collegamento")));
  shelltest::writeText(sorgente, "dal collegamento");
  EXPECT_TRUE(files::copyReplacing(sorgente, radice.filePath("collegamento")));
  EXPECT_TRUE(QFileInfo(radice.filePath("collegamento")).isSymLink());
  EXPECT_EQ(shelltest::readAll(radice.filePath("destinazione")), "dal collegamento");
}
