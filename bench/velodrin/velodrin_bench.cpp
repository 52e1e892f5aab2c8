// Velodrin benchmark: merging a daily database of product values into a
// products database that holds years of values, side by side with its floor:
// the same statements through SQLite's C interface, values only.
//
//   velodrin_bench [products=2000] [years=10] [daily=20000] [folder] [runs=3]
//
// The products database gets `products` products with one value on every
// weekday of `years` years (2,000 x 10 years = about 5.2 million rows),
// written day by day as the daily merges would have, with the index on
// (key, data). The daily database holds `daily` product values for the next
// weekday, keys 1..daily. Without a folder, a temporary one is used and
// removed at the end.
//
// The merge and its floor take turns (`runs` rounds after one not counted).
// For the first line each way starts from a copy of the products database as
// generated, put on disk before the timer starts, so every row is added; for
// the second they run on the merged file, so every row is found and updated.
#include "velodrin/velodrin.h"

#include "bench/engine/Pavimento.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

[[noreturn]] void muori(const QString &messaggio)
{
    std::fprintf(stderr, "velodrin_bench: %s\n", qPrintable(messaggio));
    std::exit(1);
}

class Connessione {
public:
    explicit Connessione(const QString &percorso, const QString &nome)
        : nome_(nome)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(percorso);
        if (!db.open())
            muori(QStringLiteral("cannot open %1").arg(percorso));
    }
    ~Connessione()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(nome_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nome_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }
    void esegui(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            muori(sql + QStringLiteral(": ") + q.lastError().text());
    }
    QVariant valore(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next())
            muori(sql + QStringLiteral(": ") + q.lastError().text());
        return q.value(0);
    }

private:
    QString nome_;
};

// Products database: values on weekdays, day by day, then the index.
QString generaProdotti(const QString &percorso, int prodotti, int anni)
{
    Connessione c(percorso, QStringLiteral("genera-prodotti"));
    c.esegui(QStringLiteral("PRAGMA journal_mode = OFF"));
    c.esegui(QStringLiteral("PRAGMA synchronous = OFF"));
    c.esegui(QStringLiteral("CREATE TABLE ValoriProdotti (key INTEGER, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral(
        "CREATE TABLE ValoriValute (valuta TEXT COLLATE NOCASE, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral("CREATE TABLE ValoriIndici (key INTEGER, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral("CREATE TABLE UltDataAgg (data TEXT, DataInizio TEXT)"));
    c.esegui(QStringLiteral("CREATE TABLE AggDay (data TEXT)"));
    c.esegui(QStringLiteral("BEGIN"));
    c.esegui(QStringLiteral(
                 "INSERT INTO AggDay (data) "
                 "WITH RECURSIVE giorni(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM giorni "
                 "  WHERE n < %1) "
                 "SELECT date('2014-01-06', '+' || n || ' days') FROM giorni "
                 "WHERE strftime('%w', '2014-01-06', '+' || n || ' days') NOT IN ('0', '6')")
                 .arg(anni * 365 + anni / 4 - 1));
    c.esegui(QStringLiteral(
                 "INSERT INTO ValoriProdotti (key, data, valore) "
                 "WITH RECURSIVE chiavi(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM chiavi "
                 "  WHERE k < %1) "
                 "SELECT k, AggDay.data, 10 + (abs(random()) % 100000) / 100.0 "
                 "FROM AggDay, chiavi ORDER BY AggDay.rowid, k")
                 .arg(prodotti));
    c.esegui(QStringLiteral("CREATE INDEX ValoriProdotti_key_data ON ValoriProdotti (key, data)"));
    c.esegui(QStringLiteral("INSERT INTO UltDataAgg SELECT max(data), min(data) FROM AggDay"));
    c.esegui(QStringLiteral("COMMIT"));
    c.esegui(QStringLiteral("PRAGMA journal_mode = DELETE"));
    return c.valore(QStringLiteral("SELECT max(data) FROM AggDay")).toString();
}

// The generation writes without syncing; put it on disk before any timing,
// so that the merge's own sync does not pay for it.
void suDisco(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadWrite) || ::fsync(f.handle()) != 0)
        muori(QStringLiteral("cannot sync %1").arg(percorso));
}

QString giornoFeriale(const QDate &dopo)
{
    QDate g = dopo.addDays(1);
    while (g.dayOfWeek() > 5)
        g = g.addDays(1);
    return g.toString(Qt::ISODate);
}

void generaQuenta(const QString &percorso, const QString &giorno, int righe)
{
    Connessione c(percorso, QStringLiteral("genera-quenta"));
    c.esegui(QStringLiteral("CREATE TABLE UltDataAggDay (data TEXT)"));
    c.esegui(QStringLiteral("CREATE TABLE ValoriProdottiDay (key INTEGER, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral(
        "CREATE TABLE ValoriValuteDay (valuta TEXT COLLATE NOCASE, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral("CREATE TABLE ValoriIndiciDay (key INTEGER, data TEXT, valore REAL)"));
    c.esegui(QStringLiteral("INSERT INTO UltDataAggDay VALUES ('%1')").arg(giorno));
    c.esegui(QStringLiteral(
                 "INSERT INTO ValoriProdottiDay (key, data, valore) "
                 "WITH RECURSIVE chiavi(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM chiavi "
                 "  WHERE k < %1) "
                 "SELECT k, '%2', 10 + (abs(random()) % 100000) / 100.0 FROM chiavi")
                 .arg(righe)
                 .arg(giorno));
}

// For reference: the merge's look-up of each daily row through Qt, each one a
// statement of its own on a fresh connection, which takes and drops the file
// lock every time (the merge runs in one transaction).
double tempoRicerche(const QString &prodotti, const QString &giorno, int righe)
{
    Connessione c(prodotti, QStringLiteral("ricerche"));
    c.esegui(QStringLiteral("PRAGMA cache_size = -65536"));
    QElapsedTimer t;
    t.start();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT rowid FROM \"ValoriProdotti\" WHERE \"key\" = ? AND data = ? "
            "ORDER BY rowid LIMIT 1")))
        muori(q.lastError().text());
    for (int k = 1; k <= righe; ++k) {
        q.bindValue(0, qint64(k));
        q.bindValue(1, giorno);
        if (!q.exec())
            muori(q.lastError().text());
        q.next();
        q.finish();
    }
    return t.nsecsElapsed() / 1e6;
}

// The merge's statements through SQLite's C interface, values only: both
// files opened (with the merge's probe), the day read, one write transaction,
// for each daily table its rows read and each one looked up and updated or
// added, the day recorded in AggDay and UltDataAgg, the commit, and the daily
// file removed. Nothing is checked or parsed: each value goes back as it was
// read. Returns the rows written.
class Sqlite {
public:
    Sqlite(const QString &percorso, int modo)
    {
        if (sqlite3_open_v2(QFile::encodeName(percorso).constData(), &h_, modo, nullptr) != SQLITE_OK)
            muori(QStringLiteral("cannot open %1").arg(percorso));
        sqlite3_busy_timeout(h_, 30000);
    }
    ~Sqlite() { close(); }
    void close()
    {
        for (sqlite3_stmt *s : istruzioni_)
            sqlite3_finalize(s);
        istruzioni_.clear();
        if (h_)
            sqlite3_close(h_);
        h_ = nullptr;
    }
    void esegui(const char *sql)
    {
        if (sqlite3_exec(h_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            muori(QStringLiteral("%1: %2").arg(QLatin1String(sql), QString::fromUtf8(sqlite3_errmsg(h_))));
    }
    sqlite3_stmt *prepara(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &s, nullptr) != SQLITE_OK)
            muori(QStringLiteral("%1: %2").arg(QLatin1String(sql), QString::fromUtf8(sqlite3_errmsg(h_))));
        istruzioni_.push_back(s);
        return s;
    }
    // One step: true on a row, false when done.
    bool passo(sqlite3_stmt *s)
    {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            muori(QString::fromUtf8(sqlite3_errmsg(h_)));
        return rc == SQLITE_ROW;
    }

private:
    sqlite3 *h_ = nullptr;
    std::vector<sqlite3_stmt *> istruzioni_;
};

// Binds column `da` of `riga` to parameter `a` of `s`, as stored.
void legaColonna(sqlite3_stmt *s, int a, sqlite3_stmt *riga, int da)
{
    switch (sqlite3_column_type(riga, da)) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(s, a, sqlite3_column_int64(riga, da));
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(s, a, sqlite3_column_double(riga, da));
        break;
    case SQLITE_NULL:
        sqlite3_bind_null(s, a);
        break;
    default:
        sqlite3_bind_text(s, a, reinterpret_cast<const char *>(sqlite3_column_text(riga, da)),
                          sqlite3_column_bytes(riga, da), SQLITE_TRANSIENT);
        break;
    }
}

int pavimentoUnione(const QString &cartella)
{
    const QString quenta = velodrin::percorsoQuenta(cartella);
    Sqlite p(velodrin::percorsoProdotti(cartella), SQLITE_OPEN_READWRITE);
    p.esegui("SELECT count(*) FROM sqlite_master");
    p.esegui("PRAGMA cache_size = -65536");
    Sqlite q(quenta, SQLITE_OPEN_READONLY);
    q.esegui("SELECT count(*) FROM sqlite_master");
    sqlite3_stmt *giorno = q.prepara("SELECT data FROM UltDataAggDay ORDER BY rowid LIMIT 1");
    if (!q.passo(giorno))
        muori(QStringLiteral("no day"));
    const std::string giornoTesto = reinterpret_cast<const char *>(sqlite3_column_text(giorno, 0));
    sqlite3_reset(giorno);
    p.esegui("BEGIN IMMEDIATE");
    sqlite3_stmt *inizio = p.prepara("SELECT DataInizio FROM UltDataAgg ORDER BY rowid LIMIT 1");
    p.passo(inizio);
    sqlite3_reset(inizio);

    struct Tabella {
        const char *esiste, *righe, *trova, *aggiorna, *aggiungi;
    };
    const Tabella tabelle[] = {
        {"ValoriProdottiDay", "SELECT \"key\", data, valore FROM \"ValoriProdottiDay\" ORDER BY rowid",
         "SELECT rowid FROM \"ValoriProdotti\" WHERE \"key\" = ? AND data = ? ORDER BY rowid LIMIT 1",
         "UPDATE \"ValoriProdotti\" SET valore = ? WHERE rowid = ?",
         "INSERT INTO \"ValoriProdotti\" (\"key\", data, valore) VALUES (?, ?, ?)"},
        {"ValoriValuteDay", "SELECT \"valuta\", data, valore FROM \"ValoriValuteDay\" ORDER BY rowid",
         "SELECT rowid FROM \"ValoriValute\" WHERE \"valuta\" = ? AND data = ? ORDER BY rowid LIMIT 1",
         "UPDATE \"ValoriValute\" SET valore = ? WHERE rowid = ?",
         "INSERT INTO \"ValoriValute\" (\"valuta\", data, valore) VALUES (?, ?, ?)"},
        {"ValoriIndiciDay", "SELECT \"key\", data, valore FROM \"ValoriIndiciDay\" ORDER BY rowid",
         "SELECT rowid FROM \"ValoriIndici\" WHERE \"key\" = ? AND data = ? ORDER BY rowid LIMIT 1",
         "UPDATE \"ValoriIndici\" SET valore = ? WHERE rowid = ?",
         "INSERT INTO \"ValoriIndici\" (\"key\", data, valore) VALUES (?, ?, ?)"},
    };
    sqlite3_stmt *esiste =
        q.prepara("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    int scritte = 0;
    for (const Tabella &t : tabelle) {
        sqlite3_bind_text(esiste, 1, t.esiste, -1, SQLITE_STATIC);
        const bool presenteTabella = q.passo(esiste);
        sqlite3_reset(esiste);
        if (!presenteTabella)
            continue;
        sqlite3_stmt *righe = q.prepara(t.righe);
        sqlite3_stmt *trova = p.prepara(t.trova);
        sqlite3_stmt *aggiorna = p.prepara(t.aggiorna);
        sqlite3_stmt *aggiungi = p.prepara(t.aggiungi);
        while (q.passo(righe)) {
            legaColonna(trova, 1, righe, 0);
            legaColonna(trova, 2, righe, 1);
            const bool trovata = p.passo(trova);
            const sqlite3_int64 rowid = trovata ? sqlite3_column_int64(trova, 0) : 0;
            sqlite3_reset(trova);
            if (trovata) {
                legaColonna(aggiorna, 1, righe, 2);
                sqlite3_bind_int64(aggiorna, 2, rowid);
                p.passo(aggiorna);
                sqlite3_reset(aggiorna);
            } else {
                legaColonna(aggiungi, 1, righe, 0);
                legaColonna(aggiungi, 2, righe, 1);
                legaColonna(aggiungi, 3, righe, 2);
                p.passo(aggiungi);
                sqlite3_reset(aggiungi);
            }
            ++scritte;
        }
    }

    sqlite3_stmt *aggDay = p.prepara("SELECT 1 FROM AggDay WHERE data = ? LIMIT 1");
    sqlite3_bind_text(aggDay, 1, giornoTesto.c_str(), int(giornoTesto.size()), SQLITE_STATIC);
    const bool presente = p.passo(aggDay);
    sqlite3_reset(aggDay);
    if (!presente) {
        sqlite3_stmt *aggiungi = p.prepara("INSERT INTO AggDay (data) VALUES (?)");
        sqlite3_bind_text(aggiungi, 1, giornoTesto.c_str(), int(giornoTesto.size()), SQLITE_STATIC);
        p.passo(aggiungi);
        sqlite3_reset(aggiungi);
    }
    sqlite3_stmt *ultima = p.prepara("SELECT rowid, data FROM UltDataAgg ORDER BY rowid LIMIT 1");
    if (p.passo(ultima)) {
        const sqlite3_int64 rowid = sqlite3_column_int64(ultima, 0);
        const bool avanti = giornoTesto > reinterpret_cast<const char *>(sqlite3_column_text(ultima, 1));
        sqlite3_reset(ultima);
        if (avanti) {
            sqlite3_stmt *aggiorna = p.prepara("UPDATE UltDataAgg SET data = ? WHERE rowid = ?");
            sqlite3_bind_text(aggiorna, 1, giornoTesto.c_str(), int(giornoTesto.size()), SQLITE_STATIC);
            sqlite3_bind_int64(aggiorna, 2, rowid);
            p.passo(aggiorna);
            sqlite3_reset(aggiorna);
        }
    }
    sqlite3_reset(ultima);
    p.esegui("COMMIT");
    q.close();
    p.close();
    if (!QFile::remove(quenta))
        muori(QStringLiteral("cannot remove the daily database"));
    return scritte;
}

// The daily database put in place again, not timed.
void mettiQuenta(const QString &cartella, const QString &sorgente)
{
    const QString quenta = velodrin::percorsoQuenta(cartella);
    QFile::remove(quenta);
    if (!QFile::copy(sorgente, quenta))
        muori(QStringLiteral("cannot copy the daily database"));
}

// The products database as generated put back, and on disk, not timed.
void mettiProdotti(const QString &cartella, const QString &generato)
{
    const QString prodotti = velodrin::percorsoProdotti(cartella);
    QFile::remove(prodotti);
    if (!QFile::copy(generato, prodotti))
        muori(QStringLiteral("cannot copy the products database"));
    suDisco(prodotti);
}

// The whole job of a run, as Brixo starts it.
velodrin::Resoconto unisci(const QString &cartella)
{
    velodrin::Impostazioni imp;
    imp.cartellaProgramma = cartella;
    const velodrin::EsitoLavoro esito = velodrin::eseguiLavoro(imp);
    if (esito.unione.esito != velodrin::EsitoUnione::Unito || !esito.quentaCancellato)
        muori(QStringLiteral("the merge did not go through"));
    return esito.unione;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int prodotti = a.size() > 1 ? a.at(1).toInt() : 2000;
    const int anni = a.size() > 2 ? a.at(2).toInt() : 10;
    const int righe = a.size() > 3 ? a.at(3).toInt() : 20000;
    std::unique_ptr<QTemporaryDir> temporanea;
    QString cartella;
    if (a.size() > 4) {
        cartella = a.at(4);
        QDir().mkpath(cartella);
    } else {
        temporanea = std::make_unique<QTemporaryDir>();
        cartella = temporanea->path();
    }
    const int corse = a.size() > 5 ? a.at(5).toInt() : 3;
    if (prodotti <= 0 || anni <= 0 || righe <= 0 || corse <= 0)
        muori(QStringLiteral("usage: velodrin_bench [products] [years] [daily] [folder] [runs]"));

    const QString percorsoProdotti = velodrin::percorsoProdotti(cartella);
    const QString sorgente = QDir(cartella).filePath(QStringLiteral("Quenta.sorgente"));
    QFile::remove(percorsoProdotti);
    QFile::remove(sorgente);

    QElapsedTimer t;
    t.start();
    const QString ultimo = generaProdotti(percorsoProdotti, prodotti, anni);
    const double msGenera = t.nsecsElapsed() / 1e6;
    const QString giorno = giornoFeriale(QDate::fromString(ultimo, Qt::ISODate));
    generaQuenta(sorgente, giorno, righe);
    suDisco(percorsoProdotti);
    suDisco(sorgente);
    qint64 righeProdotti = 0;
    {
        Connessione c(percorsoProdotti, QStringLiteral("conta"));
        righeProdotti = c.valore(QStringLiteral("SELECT count(*) FROM ValoriProdotti")).toLongLong();
    }

    std::printf("products database: %d products x %d years of weekdays = %lld rows, %.1f MB, "
                "generated in %.1f s\n",
                prodotti, anni, righeProdotti,
                QFileInfo(percorsoProdotti).size() / 1048576.0, msGenera / 1000.0);
    std::printf("daily database: %d product values for %s\n", righe, qPrintable(giorno));

    const QString generato = QDir(cartella).filePath(QStringLiteral("Prodotti.generato"));
    QFile::remove(generato);
    if (!QFile::copy(percorsoProdotti, generato))
        muori(QStringLiteral("cannot copy the products database"));
    suDisco(generato);

    // All rows new: each way on the file as generated.
    velodrin::Resoconto r;
    int alPavimento = 0;
    const auto daCapo = [&] {
        mettiProdotti(cartella, generato);
        mettiQuenta(cartella, sorgente);
    };
    const std::vector<double> nuove = pavimento::aTurni(
        corse, {pavimento::Modo([&] { r = unisci(cartella); }, daCapo),
                pavimento::Modo([&] { alPavimento = pavimentoUnione(cartella); }, daCapo)});
    const int aggiunte = r.prodotti;
    if (aggiunte != righe || alPavimento != righe)
        muori(QStringLiteral("the merge and its floor wrote %1 and %2 rows of %3")
                  .arg(aggiunte).arg(alPavimento).arg(righe));

    // All rows found: the same daily file on the merged one.
    const auto quentaDaCapo = [&] { mettiQuenta(cartella, sorgente); };
    const std::vector<double> aggiornate = pavimento::aTurni(
        corse, {pavimento::Modo([&] { r = unisci(cartella); }, quentaDaCapo),
                pavimento::Modo([&] { alPavimento = pavimentoUnione(cartella); }, quentaDaCapo)});
    if (r.prodotti != righe || alPavimento != righe)
        muori(QStringLiteral("the merge and its floor updated %1 and %2 rows of %3")
                  .arg(r.prodotti).arg(alPavimento).arg(righe));

    const double soleRicerche = tempoRicerche(percorsoProdotti, giorno, righe);
    pavimento::tabella(
        QStringLiteral("Velodrin: merging a daily file of %1 values").arg(righe),
        {{QStringLiteral("merge, all rows new (%1 added)").arg(aggiunte),
          nuove[0], -1, nuove[1]},
         {QStringLiteral("merge again, all rows updated (%1)").arg(r.prodotti),
          aggiornate[0], -1, aggiornate[1]},
         {QStringLiteral("reference: the look-ups, each a statement of its own"), -1, soleRicerche}},
        QStringLiteral("The merge writes: its floor is the same statements through SQLite's C "
                       "interface, values only (both files opened, the daily rows read, each one "
                       "looked up and added or updated, the day recorded, the commit, the daily "
                       "file removed), the two taken in turns."));

    QFile::remove(generato);
    QFile::remove(sorgente);
    return 0;
}
