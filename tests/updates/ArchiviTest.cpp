// Unpacking of the update archives: only the expected plain file is written, and an archive
// with anything else in it, or not signed by the maker under its own name, is refused whole,
// leaving the destination as it was. What is unpacked is a checked copy in a private folder.
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/text/Text.h"
#include "products/updates/Archivi.h"
#include "schema/Schema.h"
#include "shell/Oggi.h"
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
    // This is a real database, where the day of each installed pack is recorded. The Prodotti.mdb
    // written into the destination below is a different file, plain text meant only to be
    // replaced.
    schema::createDatabase(schema::DbFile::Products, dir.filePath("Prodotti.mdb"));  // the packs' days
    settings::setFile(dir.filePath("Brixo.ini"));
    settings::setText(settings::kUpdateSignKey.name, chiavePubblica());
    QDir().mkpath(destinazione());
    scrivi(QDir(destinazione()).filePath("Prodotti.mdb"), "vecchio");
  }
  // The shell state outlives the fixture, while the temporary folder it points to does not.
  // Without the reset, a later test would start with the path of a deleted folder.
  void TearDown() override { shell::resetState(); }
  // What the destination holds, hidden entries included.
  QStringList contenuto() const {
    // Hidden entries count so that a leftover under a dot name would be noticed. Sorting by name
    // lets the result be compared with a fixed list.
    return QDir(destinazione()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
};

TEST_F(Archivi, TheExpectedFileIsWrittenUnderItsOwnName) {
  // The file replaced gives its rights to the new one; a new file is the owner's alone.
  QFile::setPermissions(QDir(destinazione()).filePath("Prodotti.mdb"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
  // The entry is in capitals but the file must come out as Prodotti.mdb: names match without
  // regard to case, and the expected spelling is the one written. Using the entry's own spelling
  // would leave two files where case matters, and the listing would differ.
  scriviArchivio(archivio(), {{"PRODOTTI.MDB", "nuovo"}});
  EXPECT_EQ(scompatta(archivio(), destinazione(), Tipo::Prodotti), QStringList{"Prodotti.mdb"});
  EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
  EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "nuovo");
  EXPECT_EQ(diritti(QDir(destinazione()).filePath("Prodotti.mdb")), 0660);

  // The archive keeps its PRBX name although it now holds the daily database. The kind passed to
  // scompatta, not the archive's name, decides which entry is expected.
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
  // Each row is one archive. scriviArchivio signs it, so the refusal has to come from the entries.
  // The rows cover paths leading elsewhere with either slash or a drive letter, both sorts of
  // link, a folder, foreign names, and two entries that differ only in case and would land on the
  // same file.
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
      // Refusals over the signature carry the same number, so the text checked next is what shows
      // that the entries were the reason.
      EXPECT_EQ(e.number(), 75);
      EXPECT_TRUE(e.description().contains("contiene una voce non ammessa")) << e.description().toStdString();
    }
    EXPECT_EQ(contenuto(), QStringList{"Prodotti.mdb"});
    EXPECT_EQ(leggi(QDir(destinazione()).filePath("Prodotti.mdb")), "vecchio");
    // From the destination dir/programma, the entry "../x" resolves to dir/x, outside the folder
    // that contenuto() lists, so it needs its own check.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
  }
}

TEST_F(Archivi, OnlyAnArchiveSignedByTheMakerIsUnpacked) {
  // A second archive, properly signed, lends its signature below: a genuine one, but made for
  // other bytes and another name.
  const QString altro = dir.filePath("altro.rar");
  scriviArchivio(altro, {{"Prodotti.mdb", "altro"}});
  // Each case spoils one thing in an archive that would otherwise be accepted. The lambdas capture
  // by reference and run only when the loop calls them, after the archive has been written afresh.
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
         // Bytes and signature still belong together after the renaming, so only the binding to
         // the file name can refuse this archive. The current pair is removed first because
         // QFile::rename does not overwrite an existing file.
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
    // The last cases change the key, so it is put back every round. The archive is then written
    // and signed again, and prepara must come after both or its damage would be overwritten.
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
  // The link must be in place before the first unpacking creates the folder. It leads to a real,
  // writable directory, so following it would work; finding that directory still empty afterwards
  // shows it was not followed.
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
  // Signing after the write makes the signature cover these very bytes, so the unpacking gets past
  // that check and has to fail on the content.
  firma(archivio());
  EXPECT_THROW(scompatta(archivio(), destinazione(), Tipo::Prodotti), db::Error);
  // A zip cut short: its entry cannot be read whole.
  QByteArray casuali(200000, Qt::Uninitialized);
  // 200000 bytes are 50000 whole 32-bit words, so the uninitialized buffer is filled completely.
  // The fixed seed repeats the same bytes on every run, and random data hardly compresses, so
  // cutting the archive to 60000 bytes surely loses part of the entry.
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(casuali.data()), casuali.size() / 4);
  scriviArchivio(archivio(), {{"Prodotti.mdb", casuali}});
  scrivi(archivio(), leggi(archivio()).left(60000));
  // The cut invalidated the signature made by scriviArchivio; a new one lets the test reach the
  // truncated entry.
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
  // scompattaPacchetto receives no number, only the path, so Prodotti003.rar itself sets the
  // expected entry, and a database numbered 004 inside it is refused.
  scriviArchivio(pacco, {{"Prodotti004.mdb", "altro"}});
  EXPECT_THROW(products::updates::scompattaPacchetto(pacco, destinazione()), db::Error);
  EXPECT_EQ(contenuto(), QStringList({"Prodotti.mdb", "Prodotti003.mdb"}));
}

// A pack's signature binds its day of issue: without it, or with another day, it is no
// signature of the maker.
TEST_F(Archivi, APacksSignatureBindsItsDay) {
  const QString pacco = dir.filePath("Prodotti003.rar");
  const QString firma = pacco + ".sig";
  // A pack's signature file is 64 bytes of signature followed by 8 digits of the day. The messages
  // show two stages: with 64 or 73 bytes, or month 13, the day cannot be read; 20991231 reads well
  // but is not the day that was signed, so the signature fails.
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
  // The same pack left unspoiled is accepted, so the refusals came from the changes alone. It also
  // shows that the refused 20991231 was not recorded, since 15 March 2024 would then fall before
  // the last installed day.
  scriviArchivio(pacco, {{"Prodotti003.mdb", "pacchetto"}}, QDate(2024, 3, 15));
  EXPECT_EQ(products::updates::scompattaPacchetto(pacco, destinazione()), QStringList{"Prodotti003.mdb"});
}

// The day of a pack's signature, by its grammar: eight ASCII digits AAAAMMGG naming a day of
// the calendar (year 0001 on). Worked out here apart from the reader.
std::optional<QDate> giornoBenFormato(const QByteArray& t) {
  // The digits are checked before any conversion because toInt also accepts signs and spaces: "+5"
  // would pass as month 5.
  if (t.size() != 8 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  const int anno = t.left(4).toInt(), mese = t.mid(4, 2).toInt(), giorno = t.mid(6, 2).toInt();
  static constexpr int kGiorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be in range before it is used as an index into kGiorni.
  if (anno < 1 || mese < 1 || mese > 12) return {};
  // By this rule 1900 is not a leap year while 2000 and 2024 are, so 20240229 is allowed 28 + 1
  // days and 20230229 is refused.
  const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
  if (giorno < 1 || giorno > kGiorni[mese - 1] + (mese == 2 && bisestile ? 1 : 0)) return {};
  return QDate(anno, mese, giorno);
}

// Days of every shape, the maker's signature over each: a pack is taken exactly when its day is
// well formed, not after tomorrow and not before the day installed last, and then that very
// day is recorded; any other pack is refused, leaving the pack and the record as they were.
TEST_F(Archivi, EveryDayOfASignatureIsReadExactlyOrRefused) {
  const QDate oggi(2024, 5, 10);
  shell::impostaOggi(oggi);
  const QString pacco = dir.filePath("Prodotti003.rar");
  const QString installato = QDir(destinazione()).filePath("Prodotti003.mdb");
  // Returns the day recorded for pack 3, or an invalid date while the table does not exist yet,
  // which equals soglia before any pack is taken. The inner block ends the Connection before its
  // name is closed.
  const auto registrato = [&] {
    QDate d;
    {
      const db::Connection cn = db::open("giorni", dir.filePath("Prodotti.mdb"), {.readOnly = true});
      if (cn.tableExists("GiorniPacchetti"))
        d = text::fromIso(cn.scalar("SELECT giorno FROM GiorniPacchetti WHERE pacchetto = 3").toString());
    }
    db::close("giorni");
    return d;
  };
  // The fixed seed gives the same 200 rounds on every run, so a failure can be repeated and the
  // totals checked at the end are stable.
  QRandomGenerator caso(20240510);
  const auto cifre = [&](int n) {
    QByteArray t;
    for (int i = 0; i < n; ++i) t += static_cast<char>('0' + caso.bounded(10));
    return t;
  };
  // The length is given because a NUL sits among the bytes; read as a C string, the list would
  // stop after seven characters. The 13 also counts the literal's closing NUL.
  const QByteArray estranei(" -/+.aZ\x00\xa0\xc2\xef\x7f", 13);
  // The test's own copy of the recorded day, kept apart from the database and compared with it
  // after every round. Invalid means that no floor applies.
  QDate soglia;
  int presi = 0, rifiutati = 0;
  for (int i = 0; i < 200; ++i) {
    // The floor only rises: once a pack dated 11 May is taken, no other day can pass, as 11 May is
    // also the latest allowed. Clearing the record every 40 rounds keeps acceptances coming.
    if (i % 40 == 0 && soglia.isValid()) {  // the record lost with its products database: no floor again
      const db::Connection cn = db::open("giorni", dir.filePath("Prodotti.mdb"));
      cn.exec("DELETE FROM GiorniPacchetti");
      db::close("giorni");
      soglia = QDate();
    }
    QByteArray t;
    switch (caso.bounded(6)) {
      case 0:
      case 1: {  // mostly from the floor to a few days ahead
        // With no floor the range starts 60 days back, and bounded(66) reaches 5 days after today.
        // With a floor it starts 3 days below it, so both limits are crossed from either side.
        const QDate da = soglia.isValid() ? soglia.addDays(-3) : oggi.addDays(-60);
        t = da.addDays(caso.bounded(static_cast<int>(da.daysTo(oggi)) + 6)).toString("yyyyMMdd").toLatin1();
        break;
      }
      case 2: t = QDate(1900, 1, 1).addDays(caso.bounded(73000)).toString("yyyyMMdd").toLatin1(); break;
      // Months run from 00 to 19 and days from 00 to 39: always eight digits, often no date.
      case 3: t = cifre(4) + QByteArray::number(caso.bounded(20)).rightJustified(2, '0') +
                  QByteArray::number(caso.bounded(40)).rightJustified(2, '0'); break;
      case 4: {
        const char* speciali[] = {"00000101", "19000229", "20000229", "20230229", "20240229", "20240431", "20241301"};
        t = speciali[caso.bounded(7)];
        break;
      }
      default: {
        // The starting day is well formed and no later than tomorrow. One foreign byte in place of
        // a digit, one inserted (9 bytes) or one digit removed (7 bytes) then always makes it
        // malformed.
        t = oggi.addDays(caso.bounded(-30, 2)).toString("yyyyMMdd").toLatin1();
        const int dove = caso.bounded(t.size());
        switch (caso.bounded(3)) {
          case 0: t[dove] = estranei[caso.bounded(estranei.size())]; break;
          case 1: t.insert(dove, estranei[caso.bounded(estranei.size())]); break;
          default: t.remove(dove, 1);
        }
      }
    }
    SCOPED_TRACE(t.toHex().toStdString());
    // The text differs each round, so the installed file shows which round wrote it.
    const QByteArray contenuto = "edizione " + QByteArray::number(i);
    const QByteArray prima = leggi(installato);
    scriviArchivio(pacco, {{"Prodotti003.mdb", contenuto}});
    // This replaces the signature just made by scriviArchivio with one over t, even when t is
    // malformed, so the day itself is the only ground for refusal.
    updatestest::firma(pacco, t);
    const std::optional<QDate> giorno = giornoBenFormato(t);
    // With today at 10 May and a floor of 8 May, the 8th and the 11th are taken, the 7th and the
    // 12th refused.
    const bool atteso = giorno && *giorno <= oggi.addDays(1) && !(soglia.isValid() && *giorno < soglia);
    bool preso = true;
    try {
      products::updates::scompattaPacchetto(pacco, destinazione());
    } catch (const db::Error& e) {
      preso = false;
      EXPECT_EQ(e.number(), 75);
    }
    // Stopping here on a mismatch protects the next lines: when preso equals atteso and is true,
    // giorno holds a value and can be read.
    ASSERT_EQ(preso, atteso);
    if (preso) {
      soglia = *giorno;
      ++presi;
    } else {
      ++rifiutati;
    }
    EXPECT_EQ(registrato(), soglia);
    EXPECT_EQ(leggi(installato), preso ? contenuto : prima);
  }
  // These totals guard the mix of cases: if nearly all rounds ended the same way, the comparisons
  // above would prove little.
  EXPECT_GT(presi, 20);
  EXPECT_GT(rifiutati, 100);
  shell::impostaOggi(QDate());
}

TEST(CartelleAggiornamento, TheUpdateFolderFollowsTheDataRoot) {
  shell::state().cartellaRadiceDati = "/studio/";
  EXPECT_EQ(products::updates::cartellaAggiornamenti(), "/studio/Aggiorna");
  shell::state().cartellaRadiceDati.clear();  // a data folder right under the root
  EXPECT_EQ(products::updates::cartellaAggiornamenti(), QDir::current().filePath("Aggiorna"));
  // There is no fixture here to restore the shared state, so the test does it itself.
  shell::resetState();
}

struct ArchiviLocali : Aggiornamenti {};

TEST_F(ArchiviLocali, TheNewestArchiveOfEachKind) {
  using products::updates::archivioLocalePiuRecente;
  apri();
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Prodotti), "");
  // The files hold only "x", so the choice rests on names alone. The "b" archive is written before
  // the "a" one, so creation order does not give the answer, and the later prbx230501.rar and
  // PRBX230601.zip must be passed over for their case and extension.
  for (const char* f : {"PRBX230415b.rar", "PRBX230415a.rar", "PRBX230301.rar", "prbx230501.rar", "PRBX230601.zip",
                        "BX01230601.rar", "BX02230415.rar", "PRQN230416.rar", "PRQN230415.rar"})
    scrivi(cartellaAggiornamenti(f), "x");
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Prodotti), "PRBX230415a.rar");  // equal dates: the first by name
  // The last six digits decide: 230601 wins over 230415 although BX02 sorts after BX01.
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Programma), "BX01230601.rar");
  EXPECT_EQ(archivioLocalePiuRecente(Tipo::Giornaliero), "PRQN230416.rar");
  EXPECT_EQ(products::updates::indirizzoArchivio("PRBX230415"), server->indirizzo() + "/Download/Brixo/PRBX230415.rar");
  // The pack number is padded to three digits, 7 becoming 007.
  EXPECT_EQ(products::updates::indirizzoPacchetto(7), server->indirizzo() + "/Download/Brixo/Prodotti/Prodotti007.rar");
  // Written last because a PRBX name with letters in place of the date is not skipped: it makes
  // the search for that kind throw.
  scrivi(cartellaAggiornamenti("PRBXabcdef.rar"), "x");
  EXPECT_THROW(archivioLocalePiuRecente(Tipo::Prodotti), db::Error);
}

}  // namespace
