// Unpacking of the update archives: only the expected plain file is written, and an archive
// with anything else in it, or not signed by the maker under its own name, is refused whole,
// leaving the destination as it was. What is unpacked is a checked copy in a private folder.
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>

#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "products/updates/Archivi.h"
#include "schema/Schema.h"
#include "shell/State.h"
#include "tests/updates/Fixture.h"

namespace {

using namespace updatestest;
using products::updates::Tipo;
using products::updates::scompatta;

struct Archivi : ::testing::Test {
  QTemporaryDir dir;
  QString destinazione() const { return dir.filePath("programma"); }
  QString archivio() const { return dir.filePath("PRBX230415.rar"); }
  void SetUp() override {
    shell::state().percorsoProgramma = dir.path();  // the private folder of the checked copies
    schema::createDatabase(schema::DbFile::Products, dir.filePath("Prodotti.mdb"));  // the packs' days
    settings::setFile(dir.filePath("Brixo.ini"));
    settings::setText(settings::kUpdateSignKey.name, chiavePubblica());
    QDir().mkpath(destinazione());
    scrivi(QDir(destinazione()).filePath("Prodotti.mdb"), "vecchio");
  }
  void TearDown() override { shell::resetState(); }
  // What the destination holds, hidden entries included.
  QStringList contenuto() const {
    return QDir(destinazione()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
};

TEST_F(Archivi, TheExpectedFileIsWrittenUnderItsOwnName) {
  // The file replaced gives its rights to the new one; a new file is the owner's alone.
  QFile::setPermissions(QDir(destinazione()).filePath("Prodotti.mdb"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
  scriviArchivio(archivio(), {{"PRODOTTI.MDB", "nuovo"}});
  EXPECT_EQ(scompatta(archivio(), destinazione(), Tipo::Prodotti), QStringList{"Prodotti.mdb"});
  EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
  EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "nuovo");
  EXPECT_EQ(diritti(QDir(destinazione()).filePath("Prodotti.mdb")), 0660);

  scriviArchivio(archivio(), {{"Quenta.mdb", "giornaliero"}});
  EXPECT_EQ(scompatta(archivio(), destinazione(), Tipo::Giornaliero), QStringList{"Quenta.mdb"});
  EXPECT_EQ(leggi(QDir(destinazione()).filePath("Quenta.mdb")), "giornaliero");
  EXPECT_EQ(diritti(QDir(destinazione()).filePath("Quenta.mdb")), 0600);
  // The checked copy that was unpacked is gone; its folder is this account's alone.
  const QString privata = products::updates::cartellaVerificati();
  EXPECT_EQ(privata, dir.filePath("Verificati"));
  EXPECT_EQ(diritti(privata), 0700);
  EXPECT_TRUE(QDir(privata).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(archivio()));
}

TEST_F(Archivi, AnythingElseRefusesTheWholeArchive) {
  using T = Voce::Tipo;
  const std::vector<std::vector<Voce>> casi = {
      {{"../Prodotti.mdb", "x"}},
      {{"/tmp/Prodotti.mdb", "x"}},
      {{"sotto/Prodotti.mdb", "x"}},
      {{"..\\Prodotti.mdb", "x"}},
      {{"C:Prodotti.mdb", "x"}},
      {{"Prodotti.mdb", {}, T::Collegamento, "/etc/passwd"}},
      {{"altro.mdb", "x"}, {"Prodotti.mdb", {}, T::CollegamentoFisico, "altro.mdb"}},
      {{"Prodotti.mdb/", {}, T::Cartella}},
      {{"leggimi.txt", "x"}},
      {{"Quenta.mdb", "x"}},                       // another kind's database
      {{"Prodotti.mdb", "nuovo"}, {"../x", "x"}},  // a good entry first: not written either
      {{"Prodotti.mdb", "uno"}, {"prodotti.mdb", "due"}},
  };
  for (const auto& voci : casi) {
    SCOPED_TRACE(voci.back().nome.toStdString());
    scriviArchivio(archivio(), voci);
    try {
      scompatta(archivio(), destinazione(), Tipo::Prodotti);
      ADD_FAILURE() << "archivio accettato";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_TRUE(e.description().contains("contiene una voce non ammessa")) << e.description().toStdString();
    }
    EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
    EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "vecchio");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
  }
}

TEST_F(Archivi, OnlyAnArchiveSignedByTheMakerIsUnpacked) {
  const QString altro = dir.filePath("altro.rar");
  scriviArchivio(altro, {{"Prodotti.mdb", "altro"}});
  const struct {
    const char* caso;
    std::function<void()> prepara;
    const char* motivo;
  } casi[] = {
      {"no signature", [&] { QFile::remove(archivio() + ".sig"); }, "manca la sua firma PRBX230415.rar.sig"},
      {"changed after signing", [&] { scrivi(archivio(), leggi(archivio()) + "x"); }, "non porta la firma"},
      {"another archive's signature", [&] { scrivi(archivio() + ".sig", leggi(altro + ".sig")); }, "non porta la firma"},
      {"an older archive renamed, its signature too",
       [&] {
         const QString vecchio = dir.filePath("PRBX190301.rar");
         scriviArchivio(vecchio, {{"Prodotti.mdb", "del 2019"}});
         QFile::remove(archivio());
         QFile::remove(archivio() + ".sig");
         QFile::rename(vecchio, archivio());
         QFile::rename(vecchio + ".sig", archivio() + ".sig");
       },
       "non porta la firma del produttore per questo nome (è danneggiato, è stato rinominato"},
      {"signature cut short", [&] { scrivi(archivio() + ".sig", leggi(archivio() + ".sig").left(63)); }, "non porta la firma"},
      {"no key set", [] { settings::setText(settings::kUpdateSignKey.name, ""); }, "manca la chiave di verifica"},
      {"a key that is not one", [] { settings::setText(settings::kUpdateSignKey.name, "abc"); }, "manca la chiave di verifica"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    settings::setText(settings::kUpdateSignKey.name, chiavePubblica());
    scriviArchivio(archivio(), {{"Prodotti.mdb", "nuovo"}});
    c.prepara();
    try {
      scompatta(archivio(), destinazione(), Tipo::Prodotti);
      ADD_FAILURE() << "archivio accettato";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_TRUE(e.description().contains(c.motivo)) << e.description().toStdString();
    }
    EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "vecchio");
    EXPECT_TRUE(QDir(products::updates::cartellaVerificati()).isEmpty());  // no refused copy left
  }
}

TEST_F(Archivi, APrivateFolderThatIsNoFolderOfOursRefusesTheArchive) {
  scriviArchivio(archivio(), {{"Prodotti.mdb", "nuovo"}});
  QTemporaryDir altrove;
  ASSERT_TRUE(QFile::link(altrove.path(), products::updates::cartellaVerificati()));
  try {
    scompatta(archivio(), destinazione(), Tipo::Prodotti);
    ADD_FAILURE() << "archivio accettato";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains("impossibile preparare la cartella privata")) << e.description().toStdString();
  }
  EXPECT_TRUE(QDir(altrove.path()).isEmpty());
  EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "vecchio");
}

TEST_F(Archivi, AProgramArchiveIsNeverUnpacked) {
  scriviArchivio(archivio(), {{"Brixo", "programma"}});
  EXPECT_THROW(scompatta(archivio(), destinazione(), Tipo::Programma), db::Error);
  EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
}

TEST_F(Archivi, ADamagedOrMissingArchiveWritesNothing) {
  scrivi(archivio(), dati(5000));
  firma(archivio());
  EXPECT_THROW(scompatta(archivio(), destinazione(), Tipo::Prodotti), db::Error);
  // A zip cut short: its entry cannot be read whole.
  QByteArray casuali(200000, Qt::Uninitialized);
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(casuali.data()), casuali.size() / 4);
  scriviArchivio(archivio(), {{"Prodotti.mdb", casuali}});
  scrivi(archivio(), leggi(archivio()).left(60000));
  firma(archivio());
  EXPECT_THROW(scompatta(archivio(), destinazione(), Tipo::Prodotti), db::Error);
  EXPECT_THROW(scompatta(dir.filePath("manca.rar"), destinazione(), Tipo::Prodotti), db::Error);
  EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
  EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "vecchio");
}

TEST_F(Archivi, APackArchiveTakesOnlyItsOwnDatabase) {
  const QString pacco = dir.filePath("Prodotti003.rar");
  scriviArchivio(pacco, {{"Prodotti003.mdb", "pacchetto"}});
  EXPECT_EQ(products::updates::scompattaPacchetto(pacco, destinazione()), QStringList{"Prodotti003.mdb"});
  scriviArchivio(pacco, {{"Prodotti004.mdb", "altro"}});
  EXPECT_THROW(products::updates::scompattaPacchetto(pacco, destinazione()), db::Error);
  EXPECT_EQ(contenuto(), QStringList({"Prodotti.mdb", "Prodotti003.mdb"}));
}

// A pack's signature binds its day of issue: without it, or with another day, it is no
// signature of the maker.
TEST_F(Archivi, APacksSignatureBindsItsDay) {
  const QString pacco = dir.filePath("Prodotti003.rar");
  const QString firma = pacco + ".sig";
  const struct {
    const char* caso;
    std::function<void()> prepara;
    const char* motivo;
  } casi[] = {
      {"the signature alone, as for other archives",
       [&] { scrivi(firma, leggi(firma).left(64)); }, "la sua firma Prodotti003.rar.sig non porta il giorno del pacchetto"},
      {"a day that is no date", [&] { scrivi(firma, leggi(firma).left(64) + "20241301"); }, "non porta il giorno del pacchetto"},
      {"a later day written in", [&] { scrivi(firma, leggi(firma).left(64) + "20991231"); }, "non porta la firma del produttore"},
      {"something after the day", [&] { scrivi(firma, leggi(firma) + "0"); }, "non porta il giorno del pacchetto"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    scriviArchivio(pacco, {{"Prodotti003.mdb", "pacchetto"}}, QDate(2024, 3, 15));
    c.prepara();
    try {
      products::updates::scompattaPacchetto(pacco, destinazione());
      ADD_FAILURE() << "pacchetto accettato";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_TRUE(e.description().contains(c.motivo)) << e.description().toStdString();
    }
    EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
  }
  scriviArchivio(pacco, {{"Prodotti003.mdb", "pacchetto"}}, QDate(2024, 3, 15));
  EXPECT_EQ(products::updates::scompattaPacchetto(pacco, destinazione()), QStringList{"Prodotti003.mdb"});
}

TEST(CartelleAggiornamento, TheUpdateFolderFollowsTheDataRoot) {
  shell::state().cartellaRadiceDati = "/studio/";
  EXPECT_EQ(products::updates::cartellaAggiornamenti(), "/studio/Aggiorna");
  shell::state().cartellaRadiceDati.clear();  // a data folder right under the root
  EXPECT_EQ(products::updates::cartellaAggiornamenti(), QDir::current().filePath("Aggiorna"));
  shell::resetState();
}

struct ArchiviLocali : Aggiornamenti {};

TEST_F(ArchiviLocali, TheNewestArchiveOfEachKind) {
  using products::updates::archivioLocalePiuRecente;
  apri();
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Prodotti), "");
  for (const char* f : {"PRBX230415b.rar", "PRBX230415a.rar", "PRBX230301.rar", "prbx230501.rar", "PRBX230601.zip",
                        "BX01230601.rar", "BX02230415.rar", "PRQN230416.rar", "PRQN230415.rar"})
    scrivi(cartellaAggiornamenti(f), "x");
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Prodotti), "PRBX230415a.rar");  // equal dates: the first by name
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Programma), "BX01230601.rar");
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Giornaliero), "PRQN230416.rar");
  EXPECT_EQ(products::updates::indirizzoArchivio("PRBX230415"), server->indirizzo() + "/Download/Brixo/PRBX230415.rar");
  EXPECT_EQ(products::updates::indirizzoPacchetto(7), server->indirizzo() + "/Download/Brixo/Prodotti/Prodotti007.rar");
  scrivi(cartellaAggiornamenti("PRBXabcdef.rar"), "x");
  EXPECT_THROW(archivioLocalePiuRecente(Tipo::Prodotti), db::Error);
}

}  // namespace
