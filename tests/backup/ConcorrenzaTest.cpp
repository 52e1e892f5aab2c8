// Two saves of one program folder: one at a time works on its copies. The second is told that
// another is under way and stops with nothing replaced, as does a save whose work copy vanishes
// or changes under it; neither ever calls the database in use damaged.
#include <QDir>
#include <QProcess>

#include "backup/Copie.h"
#include "backup/ListaSalvataggi.h"
#include "backup/Salvataggio.h"
#include "tests/backup/Fixture.h"
#include "tests/support/SecondaPostazione.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

const char* const kAltroSalvataggio = "Un altro salvataggio è in corso nella cartella del programma ";

struct Passo {
  explicit Passo(std::function<void(const char*)> f) { backup::impostaPassoSalvataggio(std::move(f)); }
  ~Passo() { backup::impostaPassoSalvataggio(nullptr); }
};

struct DopoBlocco {
  explicit DopoBlocco(std::function<void(const QString&)> f) { files::setAfterBlock(std::move(f)); }
  ~DopoBlocco() { files::setAfterBlock(nullptr); }
};

}  // namespace

// What another save does to the copies, seen from this one: the lock of the folder's copies
// held, the work copy removed or made anew while the save checks it, the work copy made anew
// while it is copied into the save folder. Each time the save says so and stops: the saved
// copies, the other save's work copy and the database in use stay as they were.
TEST_F(Salvataggi, ASaveBesideAnotherOfTheProgramFolderStopsAndSaysSo) {
  salva();  // a first save: a newest copy and the list of saves
  const QByteArray primaCopia = contenuto(backup::copiaSalvata(0));
  const QByteArray lista = contenuto(backup::listaSalvataggi());
  const QString altra = backup::copiaLavoro() + ".altra";  // another save's compacted copy
  // Another save's work copy in place of this one's: a new file of its own, with fewer names.
  const auto rifatta = [&] {
    QFile::remove(altra);
    ASSERT_TRUE(QFile::copy(backup::copiaSalvata(0), altra));
    esegui(altra, "DELETE FROM nomi WHERE cnom > 20");
    QFile::remove(backup::copiaLavoro());
    ASSERT_TRUE(QFile::rename(altra, backup::copiaLavoro()));
  };
  const struct Caso {
    const char* nome;
    const char* passo;  // where the other save acts ("": holding the lock from the start; "blocco": during the copy)
    int azione;         // 0 holds the lock, 1 removes the work copy, 2 makes it anew
  } casi[] = {
      {"the copies locked by another save", "", 0},
      {"the work copy removed under the check", "compattata", 1},
      {"the work copy made anew under the check", "compattata", 2},
      {"the work copy made anew while it is copied", "blocco", 2},
  };
  for (const Caso& c : casi) {
    principale().exec("UPDATE Accesso SET nome = ? WHERE cod = 1", {QString(c.nome)});
    db::close(shell::cnDbBrixo);
    shelltest::writeText(backup::copiaLavoro(), "copia dell'altro salvataggio");
    const QByteArray prima = contenuto(database());
    std::unique_ptr<files::ExclusiveLock> blocco;
    if (c.azione == 0) blocco = std::make_unique<files::ExclusiveLock>(backup::bloccoSalvataggio());
    const auto agisci = [&] { c.azione == 1 ? (void)QFile::remove(backup::copiaLavoro()) : rifatta(); };
    bool fatto = false;
    const auto unaVolta = [&](bool ora) {
      if (fatto || !ora) return;
      fatto = true;
      agisci();
    };
    Passo passo([&](const char* p) { unaVolta(QByteArray(p) == c.passo); });
    DopoBlocco copia([&](const QString& scritto) {
      unaVolta(QByteArray(c.passo) == "blocco" && scritto == backup::copiaInScrittura());
    });
    ScriptedPrompter p;
    p.expectMsgBox(Contains(kAltroSalvataggio + inst().programFolder() +
                            ".\rQuesto salvataggio si è fermato: il database in uso è intero e le copie salvate sono "
                            "come prima."));
    backup::savedb();
    EXPECT_EQ(p.pending(), 0) << c.nome;
    const shell::ShellState& s = shell::state();
    EXPECT_FALSE(shell::programEnded()) << c.nome;
    EXPECT_EQ(s.riaperturaDb, 1) << c.nome;
    EXPECT_EQ(s.salvataggioEseguito, 0) << c.nome;
    EXPECT_FALSE(forms::loaded("seqsal")) << c.nome;
    if (c.azione == 0) {  // the other save's work copy and the database it compacts left alone
      EXPECT_EQ(contenuto(backup::copiaLavoro()), "copia dell'altro salvataggio") << c.nome;
      EXPECT_EQ(contenuto(database()), prima) << c.nome;
    }
    EXPECT_EQ(leggi(database(), "PRAGMA integrity_check").toString(), "ok") << c.nome;
    EXPECT_EQ(conta(database(), "nomi"), 30) << c.nome;
    EXPECT_EQ(contenuto(backup::copiaSalvata(0)), primaCopia) << c.nome;
    EXPECT_FALSE(QFileInfo::exists(backup::copiaSalvata(1))) << c.nome;
    EXPECT_FALSE(QFileInfo::exists(backup::copiaInScrittura())) << c.nome;
    EXPECT_EQ(contenuto(backup::listaSalvataggi()), lista) << c.nome;
    db::open(shell::cnDbBrixo, database());  // the caller reopens it
  }
}

// Two workstations' programs of one program folder save at the same moment, round after round:
// each save is whole, or told that the other is under way; none is ever told that the database
// is beyond repair, and every copy is whole afterwards.
TEST_F(Salvataggi, TwoSavesOfOneProgramFolderAtOnceAreBothWholeOrToldApart) {
  {
    db::Connection cn = principale();
    db::Transaction tx(cn);
    for (int i = 0; i < 1500; ++i) cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(600, 'n')});
    tx.commit();
  }
  db::closeAll();
  int salvati = 0, detti = 0;
  for (int giro = 1; giro <= 12; ++giro) {
    QProcess salvatori[2];
    for (QProcess& s : salvatori) {
      s.start(QString::fromUtf8(BRIXO_SALVATORE), {inst().programFolder(), "insieme"});
      ASSERT_TRUE(s.waitForStarted());
    }
    for (QProcess& s : salvatori) ASSERT_TRUE(testsupport::leggiFino(s, "pronto").contains("pronto")) << giro;
    // Both started at once: each word on its way before either is waited for.
    for (QProcess& s : salvatori) s.write("via\n");
    for (QProcess& s : salvatori) ASSERT_TRUE(s.waitForBytesWritten(10000)) << giro;
    for (QProcess& s : salvatori) ASSERT_TRUE(s.waitForFinished(60000)) << giro;
    for (QProcess& s : salvatori) {
      const QString letto = QString::fromUtf8(s.readAll());
      QStringList messaggi;
      for (const QString& r : letto.split('\n'))
        if (r.startsWith("messaggio ")) messaggi << r.mid(10);
      EXPECT_FALSE(letto.contains("non recuperabile")) << giro << ": " << letto.toStdString();
      if (letto.contains("fine 1")) {
        ++salvati;
        EXPECT_EQ(messaggi, QStringList()) << giro;
      } else {
        ++detti;
        ASSERT_EQ(messaggi.size(), 1) << giro << ": " << letto.toStdString();
        EXPECT_TRUE(messaggi[0].startsWith(kAltroSalvataggio)) << giro << ": " << messaggi[0].toStdString();
        EXPECT_TRUE(letto.contains("fine 0")) << giro << ": " << letto.toStdString();
      }
    }
    EXPECT_EQ(leggi(database(), "PRAGMA integrity_check").toString(), "ok") << giro;
    EXPECT_EQ(conta(database(), "Noteport"), 1500) << giro;
    const QStringList nomi = salvate("SELECT COUNT(*) FROM nomi");
    for (const QString& c : nomi) EXPECT_TRUE(c == "30" || c == "-") << giro << ": " << c.toStdString();
    EXPECT_EQ(nomi.first(), "30") << giro;
  }
  EXPECT_GE(salvati, 12);  // at least one save a round
  EXPECT_EQ(salvati + detti, 24);
  EXPECT_EQ(conta(backup::listaSalvataggi(), "Termsalv"), 1);
}
