// Velodrin benchmark: merging a daily database of product values into a
// products database that holds years of values, side by side with the bare
// time of the same indexed look-ups: the merge writes, and those look-ups are
// its floor.
//
//   velodrin_bench [products=2000] [years=10] [daily=20000] [folder]
//
// The products database gets `products` products with one value on every
// weekday of `years` years (2,000 x 10 years = about 5.2 million rows),
// written day by day as the daily merges would have, with the index on
// (key, data). The daily database holds `daily` product values for the next
// weekday, keys 1..daily. Without a folder, a temporary one is used and
// removed at the end.
#include "velodrin/velodrin.h"

#include "bench/engine/Pavimento.h"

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

// The bare look-ups: the merge's own query, once per daily row.
void passataRicerche(const Connessione &c, const QString &giorno, int righe, int *trovate)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT rowid FROM \"ValoriProdotti\" WHERE \"key\" = ? AND data = ? "
            "ORDER BY rowid LIMIT 1")))
        muori(q.lastError().text());
    int n = 0;
    for (int k = 1; k <= righe; ++k) {
        q.bindValue(0, qint64(k));
        q.bindValue(1, giorno);
        if (!q.exec())
            muori(q.lastError().text());
        if (q.next())
            ++n;
        q.finish();
    }
    *trovate = n;
}

// On a fresh connection, as the merge has. With `transazione` the look-ups
// share one read transaction, as the merge's do; without it each one is a
// statement of its own, which takes and drops the file lock every time.
double tempoRicerche(const QString &prodotti, const QString &giorno, int righe, int *trovate,
                     bool transazione = true)
{
    Connessione c(prodotti, QStringLiteral("ricerche"));
    c.esegui(QStringLiteral("PRAGMA cache_size = -65536"));
    QElapsedTimer t;
    t.start();
    if (transazione)
        c.esegui(QStringLiteral("BEGIN"));
    passataRicerche(c, giorno, righe, trovate);
    if (transazione)
        c.esegui(QStringLiteral("COMMIT"));
    return t.nsecsElapsed() / 1e6;
}

double tempoUnione(const QString &cartella, const QString &sorgente, velodrin::Resoconto *r)
{
    const QString quenta = velodrin::percorsoQuenta(cartella);
    QFile::remove(quenta);
    if (!QFile::copy(sorgente, quenta))
        muori(QStringLiteral("cannot copy the daily database"));
    velodrin::Impostazioni imp;
    imp.cartellaProgramma = cartella;
    QElapsedTimer t;
    t.start();
    const velodrin::EsitoLavoro esito = velodrin::eseguiLavoro(imp);
    const double ms = t.nsecsElapsed() / 1e6;
    if (esito.unione.esito != velodrin::EsitoUnione::Unito || !esito.quentaCancellato)
        muori(QStringLiteral("the merge did not go through"));
    *r = esito.unione;
    return ms;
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
    if (prodotti <= 0 || anni <= 0 || righe <= 0)
        muori(QStringLiteral("usage: velodrin_bench [products] [years] [daily] [folder]"));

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

    int trovate = 0;
    velodrin::Resoconto r;
    const double assenti = tempoRicerche(percorsoProdotti, giorno, righe, &trovate);
    const double nuove = tempoUnione(cartella, sorgente, &r);
    const int aggiunte = r.prodotti;
    std::vector<double> presenti, aggiornate;
    for (int i = 1; i <= 3; ++i) {
        presenti.push_back(tempoRicerche(percorsoProdotti, giorno, righe, &trovate));
        aggiornate.push_back(tempoUnione(cartella, sorgente, &r));
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double soleRicerche = tempoRicerche(percorsoProdotti, giorno, righe, &trovate, false);
    pavimento::tabella(
        QStringLiteral("Velodrin: merging a daily file of %1 values").arg(righe),
        {{QStringLiteral("merge, all rows new (%1 added)").arg(aggiunte), nuove, -1, assenti},
         {QStringLiteral("merge again, all rows updated (%1), median of 3").arg(r.prodotti),
          mediana(aggiornate), -1, mediana(presenti)},
         {QStringLiteral("reference: the look-ups, each a statement of its own"), -1, soleRicerche}},
        QStringLiteral("The merge writes: its floor is the bare indexed look-ups of the same rows "
                       "(one prepared statement), day absent for the first merge, present for the "
                       "others."));

    QFile::remove(sorgente);
    return 0;
}
