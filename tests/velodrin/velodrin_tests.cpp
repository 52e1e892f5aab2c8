// Velodrin: the daily values merge, its database access and the program as
// a whole, on SQLite files made by each test in a temporary program folder.
#include "velodrin/velodrin.h"

#include <gtest/gtest.h>

#include "tests/support/Aperture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

using namespace velodrin;

namespace {

// Checks the merge of Quenta.mdb into Prodotti.mdb at three depths: single functions such as
// leggiGiorno, the Velodrin class and eseguiLavoro inside this process, and the built program as a
// child process. The fixture gives each test its own folder and puts its path in imp_, which the
// code under test receives. Tests fill the databases through short-lived Db connections, run the
// merge, then read the result through new connections. Quenta.mdb has to be filled before each
// run, because a successful merge deletes it. Tests of failures take the rows or a hash of the
// file beforehand and expect the same afterwards.
void assicuraApplicazione()
{
    // Qt allows one application object per process, so one that already exists is used as it is.
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so
        // these are static: plain locals would be gone when this function returns.
        static int argc = 1;
        static char nome[] = "velodrin_tests";
        static char *argv[] = {nome, nullptr};
        new QCoreApplication(argc, argv); // lives until the process ends
    }
}

// A connection of the test's own, closed and removed when it goes.
class Db {
public:
    // Qt keeps connections in a table by name, and adding a name twice replaces the first
    // connection. The counter gives test-1, test-2 and so on, so two Db objects can be open on one
    // file, as the locking tests need. SQLite makes a file for a missing path, so tests check for
    // absence with QFile::exists and not through a Db.
    explicit Db(const QString &percorso)
        : nome_(QStringLiteral("test-%1").arg(++contatore_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(percorso);
        // A statement that meets another connection's lock waits up to five seconds before it
        // fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // An ASSERT cannot be used in a constructor, so a failed open is recorded and the test
        // goes on.
        EXPECT_TRUE(db.open()) << percorso.toStdString();
    }
    ~Db()
    {
        {
            // This handle has to be gone before removeDatabase, which otherwise warns that the
            // connection is still in use; hence the inner block. The false keeps Qt from opening a
            // closed connection just to close it.
            QSqlDatabase db = QSqlDatabase::database(nome_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nome_);
    }
    // Returns another handle to the same named connection, so a transaction begun through one call
    // is still open in the next.
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }

    // Stops at the first statement that fails. The ASSERT leaves this function but not the test
    // that called it, which goes on with its next line. A BEGIN stays in force after the return,
    // for as long as this Db lives or until a COMMIT or ROLLBACK.
    void esegui(const QStringList &istruzioni) const
    {
        for (const QString &sql : istruzioni) {
            QSqlQuery q(db());
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": "
                                     << q.lastError().text().toStdString();
        }
    }
    // Every row as "a|b|c", Null as "NULL".
    QStringList righe(const QString &sql) const
    {
        QStringList risultato;
        QSqlQuery q(db());
        // A query that fails yields an empty list, but it is also recorded as a failure, so a test
        // that expects no rows cannot pass because of a wrong query.
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList campi;
            // Numbers are written in their shortest form, so a stored 9.0 reads "9" and 10.5 reads
            // "10.5"; the expected rows follow that.
            for (int i = 0; i < q.record().count(); ++i)
                campi << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            risultato << campi.join(QLatin1Char('|'));
        }
        return risultato;
    }

private:
    QString nome_;
    // Shared by the whole process and never lowered, so a name is not used a second time even
    // after its connection is removed.
    static inline int contatore_ = 0;
};

// Detects any change of a file's bytes, even one that leaves the rows alike. A file that cannot be
// opened gives an empty array, which differs from a 32-byte SHA-256, so a file that vanished
// between two calls shows up as a change.
QByteArray impronta(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class VelodrinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because Qt's database drivers need an application object.
        assicuraApplicazione();
        // A failed ASSERT here keeps the test body from running without a folder.
        ASSERT_TRUE(cartella_.isValid());
        imp_.cartellaProgramma = cartella_.path();
        // Keeps the tests that hold a lock short: a run that finds Prodotti.mdb taken waits this
        // long, in milliseconds, before it gives up.
        imp_.attesaOccupatoMs = 300;
    }

    // Built from cartella_, not from imp_.cartellaProgramma, so a test that points imp_ at another
    // folder has to build its paths itself.
    QString prodotti() const { return percorsoProdotti(cartella_.path()); }
    QString quenta() const { return percorsoQuenta(cartella_.path()); }

    // Prodotti.mdb with the tables the merge writes, and UltDataAgg's row.
    void creaProdotti(const QString &ultimoGiorno = QStringLiteral("2024-03-04"),
                      const QString &dataInizio = QStringLiteral("2024-01-01"))
    {
        Db p(prodotti());
        // No table has a unique key, so the database would accept a second row for the same key
        // and day: adding or updating is the merge's own decision. Currency codes are declared
        // NOCASE, so "usd" equals "USD" in comparisons.
        p.esegui({
            "CREATE TABLE ValoriProdotti (key INTEGER, data TEXT, valore REAL)",
            "CREATE INDEX ValoriProdotti_key_data ON ValoriProdotti (key, data)",
            "CREATE TABLE ValoriValute (valuta TEXT COLLATE NOCASE, data TEXT, valore REAL)",
            "CREATE TABLE ValoriIndici (key INTEGER, data TEXT, valore REAL)",
            "CREATE TABLE UltDataAgg (data TEXT, DataInizio TEXT)",
            "CREATE TABLE AggDay (data TEXT)",
        });
        // A null text leaves UltDataAgg without rows; any other text is written as it stands, so a
        // test can also record something that is no date, such as "mai".
        if (!ultimoGiorno.isNull()) {
            p.esegui({QStringLiteral("INSERT INTO UltDataAgg VALUES ('%1', '%2')")
                          .arg(ultimoGiorno, dataInizio)});
        }
    }

    // Quenta.mdb with its four tables; the day row only when a day is given.
    void creaQuenta(const QString &giorno, bool conIndici = true)
    {
        Db q(quenta());
        q.esegui({
            "CREATE TABLE UltDataAggDay (data TEXT)",
            "CREATE TABLE ValoriProdottiDay (key INTEGER, data TEXT, valore REAL)",
            "CREATE TABLE ValoriValuteDay (valuta TEXT COLLATE NOCASE, data TEXT, valore REAL)",
        });
        // Without this table the daily file is still a valid one: the merge treats it as having no
        // index values.
        if (conIndici)
            q.esegui({"CREATE TABLE ValoriIndiciDay (key INTEGER, data TEXT, valore REAL)"});
        if (!giorno.isNull())
            q.esegui({QStringLiteral("INSERT INTO UltDataAggDay VALUES ('%1')").arg(giorno)});
    }

    // The temporary Db lives to the end of this statement, so its connection is closed and holds
    // no lock when the next line of the test runs.
    void inProdotti(const QStringList &istruzioni) { Db(prodotti()).esegui(istruzioni); }
    void inQuenta(const QStringList &istruzioni) { Db(quenta()).esegui(istruzioni); }
    QStringList daProdotti(const QString &sql) { return Db(prodotti()).righe(sql); }

    // Every row of every table of Prodotti.mdb, in table order.
    QStringList contenutoProdotti()
    {
        // Headings such as "[AggDay]" separate the tables, so a row that moved from one to another
        // would show. It reads all five tables and records a failure if one is missing; a test
        // that drops a table compares hashes instead.
        QStringList tutto;
        Db p(prodotti());
        for (const char *t : {"ValoriProdotti", "ValoriValute", "ValoriIndici", "UltDataAgg", "AggDay"}) {
            tutto << QStringLiteral("[%1]").arg(t);
            tutto << p.righe(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t));
        }
        return tutto;
    }

    // A typical day: one product updated, one added, and the same for a
    // currency and an index.
    void giornoTipico()
    {
        // After the merge ValoriProdotti has three rows: product 7 of 4 March goes from 10.0 to
        // 10.5, its row of 1 March stays at 9.0, and product 8 is new. USD and index 100 are
        // updated, CHF and index 101 added.
        creaProdotti();
        inProdotti({
            "INSERT INTO ValoriProdotti VALUES (7, '2024-03-04', 10.0)",
            "INSERT INTO ValoriProdotti VALUES (7, '2024-03-01', 9.0)",
            "INSERT INTO ValoriValute VALUES ('USD', '2024-03-05', 1.05)",
            "INSERT INTO ValoriIndici VALUES (100, '2024-03-05', 5000.0)",
        });
        creaQuenta(QStringLiteral("2024-03-05"));
        inQuenta({
            "INSERT INTO ValoriProdottiDay VALUES (7, '2024-03-04', 10.5)",
            "INSERT INTO ValoriProdottiDay VALUES (8, '2024-03-05', 3.0)",
            "INSERT INTO ValoriValuteDay VALUES ('USD', '2024-03-05', 1.08)",
            "INSERT INTO ValoriValuteDay VALUES ('CHF', '2024-03-05', 0.95)",
            "INSERT INTO ValoriIndiciDay VALUES (100, '2024-03-05', 5100.5)",
            "INSERT INTO ValoriIndiciDay VALUES (101, '2024-03-05', 720.25)",
        });
    }

    // Deleted with its contents when the fixture goes. GoogleTest makes a new fixture for each
    // test, so no database passes from one test to the next.
    QTemporaryDir cartella_;
    Impostazioni imp_;
};

// ---------------------------------------------------------------- files

TEST_F(VelodrinTest, EsisteFileTellsFilesFromFoldersAndMissingPaths)
{
    QFile f(cartella_.filePath("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Asserted, because if the folder were not there the check on "cartella" below would only
    // repeat the one for a missing path.
    ASSERT_TRUE(QDir(cartella_.path()).mkdir("cartella"));
    EXPECT_TRUE(esisteFile(cartella_.filePath("a.txt")));
    EXPECT_FALSE(esisteFile(cartella_.filePath("cartella")));
    EXPECT_FALSE(esisteFile(cartella_.filePath("manca.txt")));
    EXPECT_FALSE(esisteFile(QString()));
}

TEST_F(VelodrinTest, PasswordComesFromBrixoIniAndIsEmptyByDefault)
{
    // Read before the file is written, so this is the answer without a Brixo.ini. A null and an
    // empty QString compare equal.
    EXPECT_EQ(passwordDatabase(cartella_.path()), QString());
    QFile ini(cartella_.filePath("Brixo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The comma matters: in an INI file QSettings reads an unquoted comma as a list separator, and
    // the password has to come back in one piece.
    ini.write("[Database]\nPassword=seg,reta\n");
    ini.close();
    EXPECT_EQ(passwordDatabase(cartella_.path()), QStringLiteral("seg,reta"));
}

TEST_F(VelodrinTest, PathsAreInTheProgramFolder)
{
    EXPECT_EQ(percorsoProdotti("/x/prog"), QStringLiteral("/x/prog/Prodotti.mdb"));
    EXPECT_EQ(percorsoQuenta("/x/prog"), QStringLiteral("/x/prog/Quenta.mdb"));
    // One lock per program folder and user.
    EXPECT_NE(percorsoBlocco(QStringLiteral("/x/prog")), percorsoBlocco(QStringLiteral("/x/altro")));
    // A trailing slash names the same folder. If it gave another lock, two runs in one folder
    // could go on at the same time.
    EXPECT_EQ(percorsoBlocco(QStringLiteral("/x/prog")), percorsoBlocco(QStringLiteral("/x/prog/")));
    // With the user's id in the name, two users who share a temporary folder do not meet on one
    // lock file.
    EXPECT_TRUE(QFileInfo(percorsoBlocco(QStringLiteral("/x/prog")))
                    .fileName()
                    .startsWith(QStringLiteral("Velodrin-%1-").arg(::getuid())));
}

// ------------------------------------------------------- database access

TEST_F(VelodrinTest, OpeningAMissingFileFailsAndCreatesNothing)
{
    // SQLite by itself would create an empty database for a missing path, so both the answers and
    // the absence of files are checked.
    Velodrin v(imp_);
    EXPECT_FALSE(v.apriDbProdotti());
    EXPECT_FALSE(v.apriDbQuenta());
    EXPECT_FALSE(QFile::exists(prodotti()));
    EXPECT_FALSE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, AFolderNamedProdottiCountsAsMissing)
{
    ASSERT_TRUE(QDir(cartella_.path()).mkdir("Prodotti.mdb"));
    Velodrin v(imp_);
    EXPECT_FALSE(v.apriDbProdotti());
}

TEST_F(VelodrinTest, AFileThatIsNotADatabaseDoesNotOpen)
{
    QFile f(prodotti());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // SQLite does not read a file's header when it opens it, but at the first access. The answer
    // is false only if apriDbProdotti goes on to read something.
    f.write(QByteArray(4096, 'x'));
    f.close();
    Velodrin v(imp_);
    EXPECT_FALSE(v.apriDbProdotti());
}

TEST_F(VelodrinTest, BothDatabasesOpenAndClose)
{
    QFile ini(cartella_.filePath("Brixo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Database]\nPassword=segreta\n"); // handed over; SQLite has no password
    ini.close();
    creaProdotti();
    creaQuenta(QStringLiteral("2024-03-05"));
    Velodrin v(imp_);
    EXPECT_TRUE(v.apriDbProdotti());
    EXPECT_TRUE(v.apriDbQuenta());
    v.chiudiDbProdotti();
    v.chiudiDbQuenta();
    v.chiudiDbQuenta(); // closing what is closed does nothing
    // Closing leaves the object usable: the same Velodrin can open the file again.
    EXPECT_TRUE(v.apriDbProdotti());
}

// Brixo never replaces Prodotti.mdb while Velodrin has it open, and Velodrin never opens it
// while Brixo is replacing it.
TEST_F(VelodrinTest, ProdottiIsAnnouncedOpenAndNeverOpenedDuringAReplacement)
{
    creaProdotti();
    const QString prodotti = percorsoProdotti(imp_.cartellaProgramma);
    // Both sides have to name the same companion file, or the announcement would be made where
    // nobody looks.
    EXPECT_EQ(percorsoAperto(imp_.cartellaProgramma), testsupport::fileAperto(prodotti));
    {
        Velodrin v(imp_);
        ASSERT_TRUE(v.apriDbProdotti());
        EXPECT_TRUE(testsupport::apertoDaQualcuno(prodotti));
        // A temporary that tries to begin a replacement and gives up whatever it took at the end
        // of the line. It must fail here, since v has the file open.
        EXPECT_FALSE(testsupport::SostituzioneAltrui(prodotti).held());
        v.chiudiDbProdotti();
        EXPECT_FALSE(testsupport::apertoDaQualcuno(prodotti));
        // Opened again so that the destructor has something to close.
        ASSERT_TRUE(v.apriDbProdotti());
    } // the end of the run closes it
    EXPECT_FALSE(testsupport::apertoDaQualcuno(prodotti));

    // Lives to the end of the test, so the run below meets a replacement in progress from start to
    // finish.
    testsupport::SostituzioneAltrui sostituzione(prodotti);
    ASSERT_TRUE(sostituzione.held());
    creaQuenta(QStringLiteral("2024-03-05"));
    const EsitoLavoro esito = eseguiLavoro(imp_); // after its busy wait
    EXPECT_EQ(esito.unione.esito, EsitoUnione::ProdottiNonAperto);
    EXPECT_TRUE(esisteFile(percorsoQuenta(imp_.cartellaProgramma))); // kept for the next run
}

// Prodotti.mdb reached through symbolic links (the program folder's name leads, through a link
// in another folder, to the file in a third): Velodrin announces it open, and waits for a
// replacement, on the companion beside the file itself, the one Brixo looks at.
TEST_F(VelodrinTest, ProdottiReachedThroughLinksIsAnnouncedBesideTheRealFile)
{
    creaProdotti();
    QTemporaryDir dati, altra;
    ASSERT_TRUE(dati.isValid() && altra.isValid());
    // The temporary folder may itself be reached through a link, so its canonical path is taken:
    // the comparison below is one of plain text.
    const QString vero = QDir(QFileInfo(dati.path()).canonicalFilePath()).filePath("Prodotti.mdb");
    const QString tramite = QDir(altra.path()).filePath("Prodotti.mdb");
    ASSERT_TRUE(QFile::rename(prodotti(), vero));
    ASSERT_TRUE(QFile::link(vero, tramite));
    // Two links in a row: prodotti() leads to tramite and that to vero. Following just one would
    // end at tramite and put the companion in the wrong folder.
    ASSERT_TRUE(QFile::link(tramite, prodotti()));
    EXPECT_EQ(percorsoAperto(imp_.cartellaProgramma), testsupport::fileAperto(vero));
    {
        Velodrin v(imp_);
        ASSERT_TRUE(v.apriDbProdotti());
        EXPECT_TRUE(testsupport::apertoDaQualcuno(vero));
    }
    EXPECT_FALSE(testsupport::apertoDaQualcuno(vero));

    testsupport::SostituzioneAltrui sostituzione(vero);
    ASSERT_TRUE(sostituzione.held());
    creaQuenta(QStringLiteral("2024-03-05"));
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::ProdottiNonAperto);
    EXPECT_TRUE(esisteFile(percorsoQuenta(imp_.cartellaProgramma))); // kept for the next run
    EXPECT_TRUE(QFileInfo(prodotti()).isSymLink());                    // the links stay as they were
}

TEST_F(VelodrinTest, DateReadersTakeTheFirstRowAndTellEmptyFromFailure)
{
    // The row added next has the later day but the earlier DataInizio, 2023-06-30. Getting
    // 2024-01-01 therefore shows that the first row is read, not the smallest start.
    creaProdotti(QStringLiteral("2024-03-04"), QStringLiteral("2024-01-01"));
    inProdotti({"INSERT INTO UltDataAgg VALUES ('2024-03-09', '2023-06-30')"});
    creaQuenta(QString()); // UltDataAggDay without rows
    Velodrin v(imp_);
    ASSERT_TRUE(v.apriDbProdotti());
    ASSERT_TRUE(v.apriDbQuenta());
    // An optional that holds an empty text: the table could be read but has no row. std::nullopt
    // stands for a reading that failed.
    EXPECT_EQ(v.leggiDataQuenta(), std::optional<QString>(QString()));
    EXPECT_EQ(v.leggiDataInizio(), std::optional<QString>(QStringLiteral("2024-01-01")));
    // Closed while the test changes the table through its own connection, and opened again to read
    // the new content.
    v.chiudiDbProdotti();

    inProdotti({"DELETE FROM UltDataAgg", "INSERT INTO UltDataAgg VALUES ('2024-03-04', NULL)"});
    ASSERT_TRUE(v.apriDbProdotti());
    EXPECT_EQ(v.leggiDataInizio(), std::nullopt); // a Null is a failure, not an empty text
    v.chiudiDbProdotti();

    inProdotti({"DROP TABLE UltDataAgg"});
    ASSERT_TRUE(v.apriDbProdotti());
    EXPECT_EQ(v.leggiDataInizio(), std::nullopt);
}

TEST_F(VelodrinTest, DaysAreIsoDates)
{
    EXPECT_EQ(leggiGiorno(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
    // A time of midnight adds nothing to the day and is accepted, while 10:30 is refused instead
    // of being cut off.
    EXPECT_EQ(leggiGiorno(QStringLiteral("2024-03-05 00:00:00")), QDate(2024, 3, 5));
    EXPECT_EQ(leggiGiorno(QStringLiteral("2024-03-05 10:30:00")), std::nullopt);
    EXPECT_EQ(leggiGiorno(QStringLiteral("05/03/2024")), std::nullopt);
    // Has the right shape but is no day of the calendar, so checking the pattern would not be
    // enough.
    EXPECT_EQ(leggiGiorno(QStringLiteral("2024-02-30")), std::nullopt);
    EXPECT_EQ(leggiGiorno(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(leggiGiorno(QVariant()), std::nullopt);
    EXPECT_EQ(leggiGiorno(QDate(2024, 3, 5)), QDate(2024, 3, 5));
}

// ------------------------------------------------------------ the merge

TEST_F(VelodrinTest, DailyValuesAreAddedOrUpdatedAndTheDayRecorded)
{
    giornoTipico();
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(esito.unione.giorno, QStringLiteral("2024-03-05"));
    // Counts rows updated and rows added together: here one of each, for products, currencies and
    // indices alike.
    EXPECT_EQ(esito.unione.prodotti, 2);
    EXPECT_EQ(esito.unione.valute, 2);
    EXPECT_EQ(esito.unione.indici, 2);
    EXPECT_TRUE(esito.quentaCancellato);
    EXPECT_FALSE(QFile::exists(quenta()));

    // The rowid order shows that product 7 was changed in its old row, still the first, and
    // product 8 appended at the end.
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriProdotti ORDER BY rowid"),
              QStringList({"7|2024-03-04|10.5", "7|2024-03-01|9", "8|2024-03-05|3"}));
    EXPECT_EQ(daProdotti("SELECT valuta, data, valore FROM ValoriValute ORDER BY rowid"),
              QStringList({"USD|2024-03-05|1.08", "CHF|2024-03-05|0.95"}));
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriIndici ORDER BY rowid"),
              QStringList({"100|2024-03-05|5100.5", "101|2024-03-05|720.25"}));
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay"), QStringList({"2024-03-05"}));
    // The recorded day moves from 4 to 5 March, while DataInizio keeps its value.
    EXPECT_EQ(daProdotti("SELECT data, DataInizio FROM UltDataAgg"),
              QStringList({"2024-03-05|2024-01-01"}));
    // SQLite keeps the WAL mode inside the file, so "delete" on a new connection shows that the
    // merge did not leave the database in that mode.
    EXPECT_EQ(daProdotti("PRAGMA journal_mode"), QStringList({"delete"}));
}

TEST_F(VelodrinTest, ProductRowsOnOrBeforeDataInizioAreSkippedOthersAreNot)
{
    // DataInizio is 10 January. The product row of that same day is skipped and the one of 11
    // January goes in, so the limit itself is excluded. The currency of 1 January and the index of
    // 2 January are older still and are merged all the same.
    creaProdotti(QStringLiteral("2024-01-09"), QStringLiteral("2024-01-10"));
    creaQuenta(QStringLiteral("2024-01-11"));
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (1, '2024-01-10', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (2, '2024-01-11', 2.0)",
        "INSERT INTO ValoriValuteDay VALUES ('USD', '2024-01-01', 1.1)",
        "INSERT INTO ValoriIndiciDay VALUES (100, '2024-01-02', 50.0)",
    });
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(esito.unione.primaDiInizio, 1);
    EXPECT_EQ(daProdotti("SELECT key, data FROM ValoriProdotti"), QStringList({"2|2024-01-11"}));
    EXPECT_EQ(daProdotti("SELECT valuta, data FROM ValoriValute"), QStringList({"USD|2024-01-01"}));
    EXPECT_EQ(daProdotti("SELECT key, data FROM ValoriIndici"), QStringList({"100|2024-01-02"}));
}

TEST_F(VelodrinTest, UltDataAggWithoutRowsStaysEmptyAndSkipsNoProduct)
{
    // No row means no DataInizio, so even a value of 1990 is merged. The merge records the day in
    // AggDay but adds no row to UltDataAgg.
    creaProdotti(QString());
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '1990-01-01', 1.0)"});
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(daProdotti("SELECT key, data FROM ValoriProdotti"), QStringList({"1|1990-01-01"}));
    EXPECT_TRUE(daProdotti("SELECT * FROM UltDataAgg").isEmpty());
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay"), QStringList({"2024-03-05"}));
    EXPECT_FALSE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, TheLaterOfTwoDailyRowsForTheSameKeyAndDayWins)
{
    creaProdotti();
    creaQuenta(QStringLiteral("2024-03-05"));
    // The second row must find the one just merged: the result is a single row with 2, not two
    // rows and not the value 1.
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (5, '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (5, '2024-03-05', 2.0)",
    });
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriProdotti"),
              QStringList({"5|2024-03-05|2"}));
}

TEST_F(VelodrinTest, OnlyTheFirstOfDuplicateTargetRowsIsUpdated)
{
    creaProdotti();
    inProdotti({
        "INSERT INTO ValoriProdotti VALUES (5, '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdotti VALUES (5, '2024-03-05', 1.5)",
    });
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (5, '2024-03-05', 9.0)"});
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Unito);
    // The duplicates are not tidied up: the first becomes 9, the second keeps 1.5.
    EXPECT_EQ(daProdotti("SELECT valore FROM ValoriProdotti ORDER BY rowid"),
              QStringList({"9", "1.5"}));
}

TEST_F(VelodrinTest, CurrencyCodesMatchWithoutRegardToCase)
{
    creaProdotti();
    inProdotti({"INSERT INTO ValoriValute VALUES ('USD', '2024-03-05', 1.0)"});
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriValuteDay VALUES ('usd', '2024-03-05', 1.2)"});
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Unito);
    // The row keeps the spelling it had, "USD"; only its value changes, from 1.0 to 1.2.
    EXPECT_EQ(daProdotti("SELECT valuta, data, valore FROM ValoriValute"),
              QStringList({"USD|2024-03-05|1.2"}));
}

TEST_F(VelodrinTest, RowsWithNullOrUnreadableFieldsAreSkipped)
{
    creaProdotti();
    creaQuenta(QStringLiteral("2024-03-05"));
    // SQLite keeps what it cannot convert to the column's type: 'abc' and 4.5 stay a text and a
    // fraction in an INTEGER column, 'molto' a text in a REAL one. All three therefore reach the
    // merge as written.
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (NULL, '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (2, NULL, 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (3, '2024-03-05', NULL)",
        "INSERT INTO ValoriProdottiDay VALUES ('abc', '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (4.5, '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (5, '05/03/2024', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (6, '2024-03-05', 'molto')",
        "INSERT INTO ValoriProdottiDay VALUES (7, '2024-03-05', 7.0)",
        "INSERT INTO ValoriValuteDay VALUES (NULL, '2024-03-05', 1.0)",
        "INSERT INTO ValoriValuteDay VALUES ('  ', '2024-03-05', 1.0)",
    });
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    // Seven product rows and two currency rows, the blank code included. Product 7 alone is
    // merged.
    EXPECT_EQ(esito.unione.scartate, 9);
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriProdotti"),
              QStringList({"7|2024-03-05|7"}));
    EXPECT_TRUE(daProdotti("SELECT * FROM ValoriValute").isEmpty());
}

// Rows of a daily file mostly carry one spelling of their day after another; each row still gets
// its own day, whatever the rows before it held.
TEST_F(VelodrinTest, EachRowTakesItsOwnDayWhateverTheRowBeforeIt)
{
    creaProdotti();
    creaQuenta(QStringLiteral("2024-03-05"));
    // Row 5 has an unreadable day and stands between rows with the same spelling, ' 2024-03-04':
    // neither may it take the day of row 4, nor may row 6 be lost after it. The leading space is
    // dropped, midnight is accepted, and the blob of row 7 is read as text, giving 2024-03-05.
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)",
        "INSERT INTO ValoriProdottiDay VALUES (2, '2024-03-05 00:00:00', 2.0)",
        "INSERT INTO ValoriProdottiDay VALUES (3, ' 2024-03-04', '3.5')",
        "INSERT INTO ValoriProdottiDay VALUES (4, ' 2024-03-04', 4)",
        "INSERT INTO ValoriProdottiDay VALUES (5, '05/03/2024', 5.0)",
        "INSERT INTO ValoriProdottiDay VALUES (6, ' 2024-03-04', 6.0)",
        "INSERT INTO ValoriProdottiDay VALUES (7, x'323032342D30332D3035', 7.0)",
        "INSERT INTO ValoriProdottiDay VALUES (8, ' 2024-03-04', 8.0)",
    });
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(esito.unione.scartate, 1);
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriProdotti ORDER BY rowid"),
              QStringList({"1|2024-03-05|1", "2|2024-03-05|2", "3|2024-03-04|3.5", "4|2024-03-04|4",
                           "6|2024-03-04|6", "7|2024-03-05|7", "8|2024-03-04|8"}));
}

TEST_F(VelodrinTest, AMissingDailyIndexTableCountsAsEmpty)
{
    creaProdotti();
    // Only the daily table may be missing. The table of the same values in Prodotti.mdb is
    // required, and without it the merge fails.
    creaQuenta(QStringLiteral("2024-03-05"), /*conIndici=*/false);
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)",
        "INSERT INTO ValoriValuteDay VALUES ('USD', '2024-03-05', 1.1)",
    });
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_EQ(daProdotti("SELECT count(*) FROM ValoriProdotti"), QStringList({"1"}));
    EXPECT_EQ(daProdotti("SELECT count(*) FROM ValoriValute"), QStringList({"1"}));
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay"), QStringList({"2024-03-05"}));
    EXPECT_FALSE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, AggDayAlreadyHoldingTheDayIsLeftAsItIs)
{
    creaProdotti();
    inProdotti({"INSERT INTO AggDay VALUES ('2024-03-05')"});
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    // The day was there already, so nothing is added to AggDay and it still has one row; the merge
    // counts as done all the same.
    EXPECT_FALSE(esito.unione.giornoAggiunto);
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay"), QStringList({"2024-03-05"}));
}

TEST_F(VelodrinTest, AnOlderDayUpdatesValuesButDoesNotMoveTheDateBack)
{
    // The recorded day is 10 March and the file's is 5 March. Values are corrected and 5 March
    // enters AggDay, but UltDataAgg stays at 10 March, and the daily file is deleted as after any
    // merge that succeeds.
    creaProdotti(QStringLiteral("2024-03-10"));
    inProdotti({
        "INSERT INTO ValoriProdotti VALUES (7, '2024-03-05', 10.0)",
        "INSERT INTO AggDay VALUES ('2024-03-10')",
    });
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({
        "INSERT INTO ValoriProdottiDay VALUES (7, '2024-03-05', 10.25)",
        "INSERT INTO ValoriProdottiDay VALUES (8, '2024-03-05', 4.0)",
    });
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_FALSE(esito.unione.dataAggiornata);
    EXPECT_EQ(daProdotti("SELECT key, valore FROM ValoriProdotti ORDER BY rowid"),
              QStringList({"7|10.25", "8|4"}));
    EXPECT_EQ(daProdotti("SELECT data FROM UltDataAgg"), QStringList({"2024-03-10"}));
    // Sorted by day, because 5 March was inserted after 10 March.
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay ORDER BY data"),
              QStringList({"2024-03-05", "2024-03-10"}));
    EXPECT_FALSE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, AnUnreadableRecordedDateIsReplacedByTheDay)
{
    creaProdotti(QStringLiteral("mai"));
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    // "mai" cannot be compared with a day, so it does not count as later and gives way to 5 March.
    EXPECT_TRUE(eseguiLavoro(imp_).unione.dataAggiornata);
    EXPECT_EQ(daProdotti("SELECT data FROM UltDataAgg"), QStringList({"2024-03-05"}));
}

TEST_F(VelodrinTest, AProgramFolderWithUnusualCharactersWorks)
{
    // In an SQLite URI "#" and "?" end the path and "%" starts an escape, so a path passed on
    // without care would open another file.
    const QString strana = cartella_.filePath(QStringLiteral("Programmi Brixo #1 ?100%"));
    ASSERT_TRUE(QDir().mkpath(strana));
    // From here on prodotti() and quenta() no longer point at the folder in use, so the paths are
    // built from strana.
    imp_.cartellaProgramma = strana;
    {
        Db p(percorsoProdotti(strana));
        p.esegui({"CREATE TABLE ValoriProdotti (key INTEGER, data TEXT, valore REAL)",
                  "CREATE TABLE ValoriValute (valuta TEXT COLLATE NOCASE, data TEXT, valore REAL)",
                  "CREATE TABLE ValoriIndici (key INTEGER, data TEXT, valore REAL)",
                  "CREATE TABLE UltDataAgg (data TEXT, DataInizio TEXT)",
                  "CREATE TABLE AggDay (data TEXT)"});
        // This daily file has neither currencies nor indices: a missing ValoriValuteDay counts as
        // empty too. Both connections close at the end of the block, before the run.
        Db q(percorsoQuenta(strana));
        q.esegui({"CREATE TABLE UltDataAggDay (data TEXT)",
                  "INSERT INTO UltDataAggDay VALUES ('2024-03-05')",
                  "CREATE TABLE ValoriProdottiDay (key INTEGER, data TEXT, valore REAL)",
                  "INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    }
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_TRUE(esito.quentaCancellato);
    EXPECT_EQ(Db(percorsoProdotti(strana)).righe("SELECT key FROM ValoriProdotti"),
              QStringList({"1"}));
    // Nothing was created beside the real files.
    EXPECT_EQ(QDir(cartella_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"Programmi Brixo #1 ?100%"}));
}

// ------------------------------------- failures keep Quenta.mdb and Prodotti.mdb

TEST_F(VelodrinTest, AMissingProductsDatabaseKeepsQuenta)
{
    creaQuenta(QStringLiteral("2024-03-05"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    const QByteArray prima = impronta(quenta());
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::ProdottiNonAperto);
    EXPECT_FALSE(esito.quentaCancellato);
    EXPECT_EQ(impronta(quenta()), prima);
    // The failed run must not leave an empty Prodotti.mdb behind, which the next run would take
    // for the real one.
    EXPECT_FALSE(QFile::exists(prodotti()));
}

TEST_F(VelodrinTest, AMalformedDailyFileKeepsQuentaAndChangesNothing)
{
    creaProdotti();
    QFile f(quenta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 this is not a database at all");
    f.close();
    const QByteArray prima = impronta(prodotti());
    const EsitoLavoro esito = eseguiLavoro(imp_);
    // Prodotti.mdb opened normally here, so the result names the other database as the one that
    // did not.
    EXPECT_EQ(esito.unione.esito, EsitoUnione::QuentaNonAperto);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(impronta(prodotti()), prima);
}

TEST_F(VelodrinTest, AnExclusivelyLockedProductsDatabaseKeepsQuenta)
{
    giornoTipico();
    const QStringList prima = contenutoProdotti();
    {
        Db altro(prodotti()); // another program holding the file
        // An exclusive transaction keeps out readers as well, so the run fails at opening and
        // reports ProdottiNonAperto, not a merge that failed.
        altro.esegui({"BEGIN EXCLUSIVE"});
        const EsitoLavoro esito = eseguiLavoro(imp_);
        EXPECT_EQ(esito.unione.esito, EsitoUnione::ProdottiNonAperto);
        EXPECT_TRUE(QFile::exists(quenta()));
        // Given back before contenutoProdotti reads the file through a connection of its own.
        altro.esegui({"ROLLBACK"});
    }
    EXPECT_EQ(contenutoProdotti(), prima);
}

TEST_F(VelodrinTest, ACommitThatCannotGoThroughRollsEverythingBack)
{
    giornoTipico();
    const QStringList prima = contenutoProdotti();
    const QByteArray primaFile = impronta(prodotti());
    {
        // A reader that stays in its transaction: the merge can write, but
        // its commit never gets the file to itself.
        Db lettore(prodotti());
        // BEGIN alone takes no lock: the SELECT takes a shared one, and the transaction holds it
        // until the COMMIT. Other connections can still read and prepare changes, but not write
        // them to the file.
        lettore.esegui({"BEGIN", "SELECT count(*) FROM ValoriProdotti"});
        const EsitoLavoro esito = eseguiLavoro(imp_);
        EXPECT_EQ(esito.unione.esito, EsitoUnione::Fallito);
        EXPECT_EQ(esito.unione.prodotti, 2); // written, then undone
        EXPECT_FALSE(esito.quentaCancellato);
        lettore.esegui({"COMMIT"});
    }
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(contenutoProdotti(), prima);
    // Equal bytes, not just equal rows: the undone writes never reached the file.
    EXPECT_EQ(impronta(prodotti()), primaFile);
    // SQLite would take a journal left behind for an interrupted transaction and roll it back at
    // the next opening.
    EXPECT_FALSE(QFile::exists(prodotti() + "-journal"));

    // The next run, with the reader gone, merges the kept file.
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Unito);
    EXPECT_FALSE(QFile::exists(quenta()));
    // Product 7 has its two rows and product 8 its new one, so the failed attempt added nothing
    // twice.
    EXPECT_EQ(daProdotti("SELECT count(*) FROM ValoriProdotti"), QStringList({"3"}));
}

TEST_F(VelodrinTest, AWriteFailingPartWayLeavesNoRowBehind)
{
    giornoTipico();
    // Refuses index 101 and lets index 100 through, so the failure comes when other rows are
    // already written. ABORT undoes just the failing statement and leaves the transaction open, so
    // the rest is undone only if the merge rolls back.
    inProdotti({
        "CREATE TRIGGER rifiuta BEFORE INSERT ON ValoriIndici WHEN NEW.key = 101 "
        "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END",
    });
    const QStringList prima = contenutoProdotti();
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Fallito);
    // The products and currencies before the failing index row are undone too.
    EXPECT_EQ(contenutoProdotti(), prima);
    EXPECT_TRUE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, AMissingTargetTableFailsTheWholeMerge)
{
    giornoTipico();
    inProdotti({"DROP TABLE ValoriIndici"});
    // Taken after the DROP, so it is the state the merge finds. A hash is used because
    // contenutoProdotti would query the dropped table.
    const QByteArray prima = impronta(prodotti());
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Fallito);
    EXPECT_EQ(impronta(prodotti()), prima);
    EXPECT_TRUE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, ADamagedDailyTableFailsTheWholeMerge)
{
    giornoTipico();
    // The table exists but lacks the expected columns. That is an error, unlike a missing table,
    // which counts as empty.
    inQuenta({"DROP TABLE ValoriIndiciDay", "CREATE TABLE ValoriIndiciDay (chiave INTEGER)"});
    const QStringList prima = contenutoProdotti();
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::Fallito);
    EXPECT_EQ(contenutoProdotti(), prima);
    EXPECT_TRUE(QFile::exists(quenta()));
}

TEST_F(VelodrinTest, AnEmptyDayRowKeepsQuentaAndChangesNothing)
{
    creaProdotti();
    // The null day leaves UltDataAggDay without rows. The value added next makes sure that the
    // missing day, and not a lack of values, decides the result.
    creaQuenta(QString());
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    const QByteArray prima = impronta(prodotti());
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::GiornoNonValido);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(impronta(prodotti()), prima);
}

TEST_F(VelodrinTest, ADayThatIsNotADateKeepsQuenta)
{
    creaProdotti();
    // Stored as it stands: a day that is there but cannot be read gives the same result as no day
    // at all.
    creaQuenta(QStringLiteral("ieri"));
    inQuenta({"INSERT INTO ValoriProdottiDay VALUES (1, '2024-03-05', 1.0)"});
    EXPECT_EQ(eseguiLavoro(imp_).unione.esito, EsitoUnione::GiornoNonValido);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_TRUE(daProdotti("SELECT * FROM ValoriProdotti").isEmpty());
}

TEST_F(VelodrinTest, ADayWithNoValuesRecordsNothingAndKeepsQuenta)
{
    // The day is valid but the three daily tables have no rows. AggDay must not list a day for
    // which nothing was merged.
    creaProdotti();
    creaQuenta(QStringLiteral("2024-03-05"));
    const QByteArray prima = impronta(prodotti());
    const EsitoLavoro esito = eseguiLavoro(imp_);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::NienteDaUnire);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(impronta(prodotti()), prima);
    EXPECT_TRUE(daProdotti("SELECT * FROM AggDay").isEmpty());
}

// ------------------------------------------------------ single instance

TEST_F(VelodrinTest, ASecondInstanceIsRefusedAndTouchesNothing)
{
    giornoTipico();
    const QStringList prima = contenutoProdotti();
    const QString blocco = cartella_.filePath("Velodrin.lock");
    QLockFile primo(blocco);
    // A wait of 0 tries once and returns. The test holds this lock through the first avvia, which
    // then has to refuse.
    ASSERT_TRUE(primo.tryLock(0));

    EXPECT_EQ(avvia(imp_, blocco), EsitoAvvio::SecondaIstanza);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(contenutoProdotti(), prima);

    primo.unlock();
    // Passed by address to receive the details of the work; the call above leaves it out.
    EsitoLavoro esito;
    EXPECT_EQ(avvia(imp_, blocco, &esito), EsitoAvvio::Eseguito);
    EXPECT_EQ(esito.unione.esito, EsitoUnione::Unito);
    EXPECT_FALSE(QFile::exists(quenta()));
    EXPECT_FALSE(QFile::exists(blocco)); // released at the end
}

TEST_F(VelodrinTest, ALockLeftByAnEndedRunDoesNotBlock)
{
    giornoTipico();
    const QString blocco = cartella_.filePath("Velodrin.lock");
    QFile f(blocco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // QLockFile writes the process id on the first line and takes over a lock whose process no
    // longer runs. Without that, a run that ended abruptly would block the ones after it.
    f.write("999999999\nvelodrin\n\n"); // a process id that no process has
    f.close();
    EXPECT_EQ(avvia(imp_, blocco), EsitoAvvio::Eseguito);
    EXPECT_FALSE(QFile::exists(quenta()));
}

// ----------------------------------------------------- the whole program

class VelodrinProgramTest : public VelodrinTest {
protected:
    // Runs the built program in the program folder, with its lock in a
    // temporary folder of this test.
    int lancia()
    {
        QProcess p;
        p.setProgram(QStringLiteral(VELODRIN_EXE));
        p.setWorkingDirectory(cartella_.path());
        // Starts from the whole environment and changes one variable, so the program still finds
        // what it needs, such as its library paths. TMPDIR moves its lock into temp_.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp_.path());
        p.setProcessEnvironment(env);
        p.start();
        EXPECT_TRUE(p.waitForFinished(60000));
        // An exit code has a meaning only after a normal end, so a crash is reported here and not
        // mistaken for a result.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        uscita_ = p.readAllStandardOutput() + p.readAllStandardError();
        return p.exitCode();
    }
    // The lock file of the program's folder, in the temporary folder the program is given.
    QString bloccoDelProgramma() const
    {
        // Computed in this process, percorsoBlocco gives a path in the test's own temporary
        // folder. Just the file name is kept and joined to temp_, the folder the child gets as
        // TMPDIR.
        return temp_.filePath(QFileInfo(percorsoBlocco(cartella_.path())).fileName());
    }
    // Separate from cartella_, so the lock does not appear among the files of the program folder.
    QTemporaryDir temp_;
    // Standard output followed by standard error of the latest launch.
    QByteArray uscita_;
};

TEST_F(VelodrinProgramTest, TheProgramMergesTheDailyDatabaseOfItsFolder)
{
    giornoTipico();
    EXPECT_EQ(lancia(), 0);
    EXPECT_TRUE(uscita_.isEmpty()) << uscita_.toStdString(); // it says nothing
    EXPECT_FALSE(QFile::exists(quenta()));
    EXPECT_EQ(daProdotti("SELECT key, data, valore FROM ValoriProdotti ORDER BY rowid"),
              QStringList({"7|2024-03-04|10.5", "7|2024-03-01|9", "8|2024-03-05|3"}));
    EXPECT_EQ(daProdotti("SELECT count(*) FROM ValoriValute"), QStringList({"2"}));
    EXPECT_EQ(daProdotti("SELECT count(*) FROM ValoriIndici"), QStringList({"2"}));
    EXPECT_EQ(daProdotti("SELECT data FROM AggDay"), QStringList({"2024-03-05"}));
    EXPECT_EQ(daProdotti("SELECT data FROM UltDataAgg"), QStringList({"2024-03-05"}));
    EXPECT_FALSE(QFile::exists(bloccoDelProgramma()));
}

TEST_F(VelodrinProgramTest, TheProgramRefusesToRunTwice)
{
    giornoTipico();
    const QStringList prima = contenutoProdotti();
    QLockFile primo(bloccoDelProgramma());
    // The test itself plays the first instance. The name must match the child's exactly, or the
    // child would take a lock of its own and merge.
    ASSERT_TRUE(primo.tryLock(0));
    // A refusal also ends with 0, so the exit code does not tell it from a merge; the daily file
    // still being there does.
    EXPECT_EQ(lancia(), 0);
    EXPECT_TRUE(QFile::exists(quenta()));
    EXPECT_EQ(contenutoProdotti(), prima);
}

TEST_F(VelodrinProgramTest, TheProgramInAnEmptyFolderCreatesNothing)
{
    // With neither database in the folder the program still ends with 0 and leaves no file behind,
    // not even an empty database.
    EXPECT_EQ(lancia(), 0);
    EXPECT_TRUE(QDir(cartella_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
