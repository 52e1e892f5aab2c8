// Velodrin: the daily values merge program.
//
// Brixo unpacks a daily archive (Quenta.mdb) into its program folder and
// starts Velodrin there, hidden and without arguments. Velodrin merges the
// day's product values, currency rates and index values into the products
// database Prodotti.mdb, records the day in AggDay and UltDataAgg, deletes
// Quenta.mdb and ends. It shows nothing, logs nothing and returns no result.
//
// Both files are SQLite 3 databases (the .mdb names are kept). Dates are
// TEXT in ISO form YYYY-MM-DD.
//
// Worked example. Prodotti.mdb holds ValoriProdotti (7, 2024-03-04, 10.0)
// and UltDataAgg (data 2024-03-04, DataInizio 2024-01-01); Quenta.mdb holds
// UltDataAggDay 2024-03-05 and ValoriProdottiDay rows (7, 2024-03-04, 10.5)
// and (8, 2024-03-05, 3.0). After a run ValoriProdotti holds
// (7, 2024-03-04, 10.5) (updated in place, no second row) and
// (8, 2024-03-05, 3.0) (added); AggDay holds 2024-03-05; UltDataAgg.data is
// 2024-03-05; Quenta.mdb is gone. Had Quenta.mdb been for 2024-03-01, the
// values would be merged the same way and AggDay would gain 2024-03-01, but
// UltDataAgg.data would stay 2024-03-04: the recorded day never goes back.
//
// The whole merge is one transaction on Prodotti.mdb. When anything fails,
// or there is nothing to merge, Prodotti.mdb is left exactly as it was and
// Quenta.mdb stays for the next run.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace velodrin {

// True when the path names an existing file (not a folder). Never throws.
bool esisteFile(const QString &percorso);

// The database password of the installation: key Password of section
// Database in Brixo.ini in the program folder; empty when not set. It is
// handed to the database driver and nowhere else.
QString passwordDatabase(const QString &cartellaProgramma);

QString percorsoProdotti(const QString &cartellaProgramma);  // <folder>/Prodotti.mdb
QString percorsoQuenta(const QString &cartellaProgramma);    // <folder>/Quenta.mdb
// The companion of Prodotti.mdb on which every program that has it open holds a shared lock,
// so that Brixo never replaces it under them: <folder>/Prodotti.mdb-aperto, beside the file
// the name leads to when it is a symbolic link.
QString percorsoAperto(const QString &cartellaProgramma);

// The flag that refuses a second instance for the same program folder and
// user: Velodrin-<user id>-<digest of the folder>.lock in the system's
// temporary folder.
QString percorsoBlocco(const QString &cartellaProgramma);

// A day read from a database value: "YYYY-MM-DD" (or the same day at
// "00:00:00"), or a QDate. Anything else, Null included, is no day.
std::optional<QDate> leggiGiorno(const QVariant &valore);

struct Impostazioni {
    QString cartellaProgramma;    // the program folder, holding both files
    int attesaOccupatoMs = 30000; // busy timeout on each database
};

enum class EsitoUnione {
    Unito,             // committed: values and day recorded
    ProdottiNonAperto, // Prodotti.mdb missing, not a database, or locked
    QuentaNonAperto,   // Quenta.mdb missing or not a database
    GiornoNonValido,   // UltDataAggDay empty, unreadable or not a day
    NienteDaUnire,     // a valid day, but no daily row to write
    Fallito            // a read or write failed: rolled back
};

struct Resoconto {
    EsitoUnione esito = EsitoUnione::Fallito;
    QString giorno;                 // the day of the daily set, ISO
    int prodotti = 0;               // rows written per target table
    int valute = 0;
    int indici = 0;
    int scartate = 0;               // daily rows with a Null or unreadable field
    int primaDiInizio = 0;          // product rows not later than DataInizio
    bool giornoAggiunto = false;    // AggDay gained the day
    bool dataAggiornata = false;    // UltDataAgg.data moved to the day
};

// One run's access to the two databases and the merge itself.
class Velodrin {
public:
    explicit Velodrin(Impostazioni impostazioni);
    ~Velodrin();
    Velodrin(const Velodrin &) = delete;
    Velodrin &operator=(const Velodrin &) = delete;

    // Open a database file that already exists (never creating it), with
    // a probe statement; false when it is missing, a folder, not a
    // database, or held locked beyond the busy timeout. Quenta.mdb is
    // opened read-only. Prodotti.mdb is announced open (percorsoAperto)
    // from before its open to its close; false too while Brixo is
    // replacing it beyond the busy timeout.
    bool apriDbProdotti();
    bool apriDbQuenta();
    void chiudiDbProdotti();
    void chiudiDbQuenta();

    // The first row's date of UltDataAggDay.data / UltDataAgg.DataInizio,
    // as stored. Empty text when the table has no row; no value when the
    // read fails (missing table or column, or a Null value).
    std::optional<QString> leggiDataQuenta();
    std::optional<QString> leggiDataInizio();

    // The merge: opens both files, writes every daily row in one
    // transaction and closes them again. Never throws.
    Resoconto aggiornaValoriGiornalieri();

    const Impostazioni &impostazioni() const { return imp_; }

private:
    bool apri(QSqlDatabase &db, const QString &nome, const QString &percorso, bool solaLettura);
    bool annunciaApertura();
    void ritiraAnnuncio();
    void chiudi(QSqlDatabase &db, const QString &nome);
    Resoconto unisci(const QDate &giorno);

    Impostazioni imp_;
    QString nomeProdotti_;
    QString nomeQuenta_;
    QSqlDatabase cnProdotti_;
    QSqlDatabase cnQuenta_;
    int fdAperto_ = -1; // the companion of Prodotti.mdb, locked shared while it is open
};

struct EsitoLavoro {
    Resoconto unione;
    bool quentaCancellato = false;
};

// The job of one run: the merge, then Quenta.mdb deleted only when the
// merge committed.
EsitoLavoro eseguiLavoro(const Impostazioni &impostazioni);

enum class EsitoAvvio { Eseguito, SecondaIstanza };

// The start: refuse a second instance (through the lock file; empty: the
// one of the program folder), touching none of the files, else run the job.
// The lock is released when the job ends.
EsitoAvvio avvia(const Impostazioni &impostazioni, const QString &fileBlocco = QString(),
                 EsitoLavoro *esito = nullptr);

} // namespace velodrin
