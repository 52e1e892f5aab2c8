// A save on a disk with no room, or into a folder where nothing can be written, and what a
// power cut could undo: each run again in a process where a folder is a small disk of its own
// and every rename and folder sync is recorded (tests/support/DiscoFinto.h).
#include <QDir>

#include "backup/Copie.h"
#include "backup/ListaSalvataggi.h"
#include "backup/Salvataggio.h"
#include "tests/backup/Fixture.h"
#include "tests/support/DiscoFinto.h"
#include "tests/support/Presenze.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::DiscoFinto;
using testsupport::ScriptedPrompter;

namespace {

constexpr qint64 kMB = 1 << 20;

struct Passo {
  explicit Passo(std::function<void(const char*)> f) { backup::impostaPassoSalvataggio(std::move(f)); }
  ~Passo() { backup::impostaPassoSalvataggio(nullptr); }
};

// The bytes the files directly in a folder hold, but `tranne`.
qint64 occupati(const QString& cartella, const QString& tranne = {}) {
  qint64 n = 0;
  for (const QFileInfo& f : QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden))
    if (f.absoluteFilePath() != QFileInfo(tranne).absoluteFilePath()) n += f.size();
  return n;
}

// Every file of the folders, byte for byte.
QMap<QString, QByteArray> fotografia(const QStringList& cartelle) {
  QMap<QString, QByteArray> out;
  for (const QString& c : cartelle)
    for (const QFileInfo& f : QDir(c).entryInfoList(QDir::Files | QDir::Hidden)) {
      QFile file(f.absoluteFilePath());
      if (file.open(QIODevice::ReadOnly)) out[f.absoluteFilePath()] = file.readAll();
    }
  return out;
}

}  // namespace

// Where the save's write finds no room, and what it was writing: the message names the folder,
// the room needed and the room left, what was not done, that the database in use is whole and
// the saved copies that stay; what follows is what follows any failure of that step.
struct SenzaSpazio {
  const char* nome;
  const char* cartella;  // "salvo", "DbBrixo", "dati" (the main database's) or "lista" (the list of saves')
  bool dalPrincipio;     // the disk full from the start, else once the newest copy is written
  const char* nonFatto;
  const char* servono;   // the file whose size the write needed: "lavoro", "database", "lista"
  bool termina;          // the program ends after the message
  const char* marcatore;  // the running marker afterwards ("X": left as the start wrote it)
  bool altriAlLavoro = false;  // another workstation at work: the save copies the file (answered Yes)
};

void PrintTo(const SenzaSpazio& c, std::ostream* os) { *os << c.nome; }

class Spazio : public Salvataggi, public ::testing::WithParamInterface<SenzaSpazio> {};

TEST_P(Spazio, ASaveWithNoRoomSaysSoAndKeepsEveryCopy) {
  if (!testsupport::conDiscoFinto()) return;
  const SenzaSpazio& c = GetParam();
  // The save at a time of its own: its row of the list of saves is another.
  struct Ora {
    ~Ora() { shell::impostaAdesso(QTime()); }
  } ora;
  shell::impostaAdesso(QTime(10, 0));
  for (const char* n : {"S1", "S2"}) ASSERT_NO_FATAL_FAILURE(salva(n));
  principale().exec("UPDATE Accesso SET nome = 'S3' WHERE cod = 1");
  shell::impostaAdesso(QTime(10, 5));
  const QString salvo = QFileInfo(backup::copiaSalvata(0)).absolutePath();
  const QMap<QByteArray, QString> cartelle{{"salvo", salvo},
                                           {"DbBrixo", QFileInfo(backup::copiaLavoro()).absolutePath()},
                                           {"dati", QFileInfo(database()).absolutePath()},
                                           {"lista", QFileInfo(backup::listaSalvataggi()).absolutePath()}};
  const QString cartella = cartelle[c.cartella];
  const qint64 dimensioneDb = QFileInfo(database()).size();
  db::close(shell::cnDbBrixo);
  const QMap<QString, QByteArray> copie = fotografia({salvo});
  const QByteArray lista = contenuto(backup::listaSalvataggi());
  // A disk 16 KB larger than what stays on it (the old work copy goes at the start of the save),
  // or, once the newest copy is written, full.
  std::unique_ptr<DiscoFinto> disco;
  const auto riempi = [&] {
    const qint64 capienza = occupati(cartella, backup::copiaLavoro()) + (c.dalPrincipio ? 16 * 1024 : 0);
    disco = std::make_unique<DiscoFinto>(DiscoFinto::Opzioni{.cartella = cartella, .capienza = capienza});
  };
  if (c.dalPrincipio) riempi();
  Passo passo([&](const char* p) {
    if (!c.dalPrincipio && QByteArray(p) == "scritta") riempi();
  });
  const testsupport::PresenzaAltrui altro(database(), "999");
  if (c.altriAlLavoro) esegui(database(), "INSERT INTO terminali (nuterm, descr, accspe) VALUES ('999', 'Altro', 1)");
  ScriptedPrompter p;
  if (c.altriAlLavoro) p.expectMsgBox(Contains("Altri utenti lavorano col Dbase (Altro)."), ui::vbYes);
  p.answerTheRestWith(ui::vbNo);
  backup::savedb();
  disco.reset();
  const QString servono = QByteArray(c.servono) == "lavoro"   ? backup::copiaLavoro()
                          : QByteArray(c.servono) == "lista" ? backup::listaSalvataggi()
                                                             : database();
  const qint64 mb = ((QByteArray(c.servono) == "database" ? dimensioneDb : QFileInfo(servono).size()) + kMB - 1) / kMB;
  QStringList restano;
  for (int slot = 0; slot < 3; ++slot)
    if (QFileInfo::exists(backup::copiaSalvata(slot))) restano << backup::copiaSalvata(slot);
  ASSERT_EQ(p.log().size(), c.altriAlLavoro ? 2 : 1) << p.log().join("\n").toStdString();
  EXPECT_EQ(p.log().last().toStdString(), ("msgBox: Spazio insufficiente nella cartella " + cartella + ": servono " +
                                 QString::number(mb) + " MB, liberi 0 MB.\r" + c.nonFatto +
                                 "\rIl database in uso è intero.\rRestano le copie salvate:\r" + restano.join("\r"))
                                            .toStdString());
  EXPECT_EQ(shell::programEnded(), c.termina);
  EXPECT_EQ(marcatore(), c.marcatore);
  // The database in use whole, every earlier copy as it was, the list of saves untouched.
  EXPECT_EQ(leggi(database(), "PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(leggi(database(), "SELECT nome FROM Accesso WHERE cod = 1").toString(), "S3");
  EXPECT_EQ(contenuto(backup::listaSalvataggi()), lista);
  EXPECT_FALSE(QFileInfo::exists(backup::copiaInScrittura()));
  if (c.dalPrincipio) {
    EXPECT_EQ(fotografia({salvo}), copie);
    EXPECT_EQ(shell::state().salvataggioEseguito, 0);
  } else {
    EXPECT_EQ(shell::state().salvataggioEseguito, 1);
    EXPECT_EQ(leggi(backup::copiaSalvata(0), "SELECT nome FROM Accesso WHERE cod = 1").toString(), "S3");
    EXPECT_FALSE(forms::loaded("seqsal"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cartelle, Spazio,
    ::testing::Values(
        SenzaSpazio{"SaveFolder", "salvo", true, "Il salvataggio non è stato fatto.", "lavoro", true, "N"},
        SenzaSpazio{"WorkCopiesFolder", "DbBrixo", true, "Il salvataggio non è stato fatto.", "database", true, "X"},
        SenzaSpazio{"WorkCopiesFolderWhileOthersWork", "DbBrixo", true, "Il salvataggio non è stato fatto.", "database",
                    true, "X", true},
        SenzaSpazio{"DataFolderWhileCompactingInPlace", "dati", true, "Il salvataggio non è stato fatto.", "database",
                    true, "X"},
        SenzaSpazio{"ListOfSavesFolder", "lista", false,
                    "La copia è salvata, ma la lista dei salvataggi non è stata aggiornata.", "lista", false, "X"}),
    [](const ::testing::TestParamInfo<SenzaSpazio>& i) { return std::string(i.param.nome); });

// A save whose newest copy cannot be written (permission denied) goes on as the program says,
// and records no save: the list of saves keeps the last one that was made.
TEST_F(Salvataggi, ASaveThatFailsWritingItsCopyRecordsNoSave) {
  if (!testsupport::conDiscoFinto()) return;
  ASSERT_NO_FATAL_FAILURE(salva());
  const QString lista = backup::listaSalvataggi();
  const QString riga = "SELECT giorno || ' ' || Ora FROM Termsalv";
  const QString salvato = leggi(lista, riga).toString();
  ASSERT_TRUE(salvato.startsWith("2024-05-17 ")) << salvato.toStdString();
  const QByteArray copia = contenuto(backup::copiaSalvata(0));
  shell::impostaOggi(QDate(2024, 5, 20));
  const DiscoFinto negato({.cartella = QFileInfo(backup::copiaSalvata(0)).absolutePath(), .negato = true});
  ScriptedPrompter p;
  p.expectMsgBox("Altri utenti lavorano col Dbase. Impossibile salvare");
  backup::savedb();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(shell::programEnded());
  EXPECT_EQ(shell::state().salvataggioEseguito, 0);
  EXPECT_TRUE(db::isOpen(shell::cnDbBrixo));  // opened again, as the program goes on
  EXPECT_EQ(leggi(lista, riga).toString(), salvato);
  EXPECT_EQ(conta(lista, "Termsalv"), 1);
  EXPECT_EQ(contenuto(backup::copiaSalvata(0)), copia);
}

// A failure of the save's own work (here the compaction in place, its folder refusing writes)
// says what failed and that the database in use, read whole, is: it is never called beyond
// repair unless SQLite reads it so.
TEST_F(Salvataggi, ASaveThatFailsOnAWholeDatabaseSaysItIsWhole) {
  if (!testsupport::conDiscoFinto()) return;
  std::unique_ptr<DiscoFinto> negato;
  Passo passo([&](const char* p) {
    if (QByteArray(p) == "compattata")
      negato = std::make_unique<DiscoFinto>(DiscoFinto::Opzioni{.cartella = QFileInfo(database()).absolutePath(),
                                                                .negato = true});
  });
  ScriptedPrompter p;
  p.expectMsgBox(Contains(QString::fromUtf8("\rIl salvataggio non è stato fatto.\rIl database in uso è intero (letto "
                                            "in ogni pagina): nessun dato è perso.\rNon c'è ancora nessuna copia "
                                            "salvata.")));
  backup::savedb();
  negato.reset();
  ASSERT_EQ(p.log().size(), 1) << p.log().join("\n").toStdString();
  EXPECT_TRUE(p.log()[0].startsWith("msgBox: Errore 3051 in savedb(): ")) << p.log()[0].toStdString();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(leggi(database(), "PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(conta(database(), "nomi"), 30);
}

// Each rename that puts a copy in place, a slot of the rotation or the newest copy, is followed
// by a sync of its folder, all before the save is said done.
TEST_F(Salvataggi, EveryRenameOfASaveIsOnTheDiskBeforeItIsSaid) {
  if (!testsupport::conDiscoFinto()) return;
  ASSERT_NO_FATAL_FAILURE(salva());
  const QString registro = QDir(inst().root()).filePath("registro");
  const DiscoFinto disco({.registro = registro});
  QStringList visto;
  ScriptedPrompter p;
  forms::show("Menugen");
  p.expectMsgBox(Contains("Vuoi salvare il Dbase?"), ui::vbYes)
      .expectMsgBox(Contains("Hai salvato i tuoi dati in "))
      .then([&] { visto = disco.registro(); });
  forms::call(forms::loaded("Menugen"), "SSCommand10_Click");
  EXPECT_EQ(p.pending(), 0);
  forms::unload("Menugen");

  const QString salvo = QFileInfo(backup::copiaSalvata(0)).canonicalPath();
  QStringList rinominati;
  for (qsizetype i = 0; i < visto.size(); ++i) {
    if (!visto[i].startsWith("rename ")) continue;
    const QString verso = visto[i].section(' ', 2);
    rinominati << verso;
    const QString sync = "sync " + QFileInfo(verso).path();
    EXPECT_TRUE(visto.mid(i + 1).contains(sync)) << verso.toStdString() << " never synced:\n"
                                                 << visto.join("\n").toStdString();
  }
  EXPECT_TRUE(rinominati.contains(salvo + "/dbBrixo1.mdb")) << rinominati.join(", ").toStdString();
  EXPECT_TRUE(rinominati.contains(salvo + "/dbBrixo.mdb")) << rinominati.join(", ").toStdString();
}
