#include "velodrin/velodrin.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include "platform/files/RealFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace velodrin {

bool esisteFile(const QString &percorso)
{
    if (percorso.isEmpty())
        return false;
    const QFileInfo info(percorso);
    return info.exists() && info.isFile();
}

QString passwordDatabase(const QString &cartellaProgramma)
{
    const QSettings impostazioni(QDir(cartellaProgramma).filePath(QStringLiteral("Brixo.ini")),
                                 QSettings::IniFormat);
    const QVariant valore = impostazioni.value(QStringLiteral("Database/Password"));
    // An unquoted value with commas comes back as a list: put it together again.
    if (valore.typeId() == QMetaType::QStringList)
        return valore.toStringList().join(QLatin1Char(','));
    return valore.toString();
}

QString percorsoProdotti(const QString &cartellaProgramma)
{
    return QDir(cartellaProgramma).filePath(QStringLiteral("Prodotti.mdb"));
}

QString percorsoAperto(const QString &cartellaProgramma)
{
    // Beside the file the name leads to, links followed, as Brixo names it.
    return files::besideRealFile(percorsoProdotti(cartellaProgramma), QStringLiteral("-aperto"));
}

QString percorsoQuenta(const QString &cartellaProgramma)
{
    return QDir(cartellaProgramma).filePath(QStringLiteral("Quenta.mdb"));
}

QString percorsoBlocco(const QString &cartellaProgramma)
{
    // One lock per user and per program folder: a run for another folder, or a lock left
    // by another user (which this user could not remove), never blocks this one.
    QString cartella = QFileInfo(cartellaProgramma).canonicalFilePath();
    if (cartella.isEmpty())
        cartella = QDir(cartellaProgramma).absolutePath();
    const QByteArray impronta =
        QCryptographicHash::hash(cartella.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("Velodrin-%1-%2.lock").arg(::getuid()).arg(QString::fromLatin1(impronta)));
}

std::optional<QDate> leggiGiorno(const QVariant &valore)
{
    if (valore.isNull())
        return std::nullopt;
    QDate giorno;
    if (valore.typeId() == QMetaType::QDate) {
        giorno = valore.toDate();
    } else if (valore.typeId() == QMetaType::QDateTime) {
        const QDateTime momento = valore.toDateTime();
        if (momento.time() == QTime(0, 0))
            giorno = momento.date();
    } else {
        const QString testo = valore.toString().trimmed();
        if (testo.size() == 10) {
            giorno = QDate::fromString(testo, Qt::ISODate);
        } else if (testo.size() == 19 && (testo.at(10) == u' ' || testo.at(10) == u'T')
                   && testo.mid(11) == QLatin1String("00:00:00")) {
            giorno = QDate::fromString(testo.left(10), Qt::ISODate);
        }
    }
    if (!giorno.isValid())
        return std::nullopt;
    return giorno;
}

namespace {

QString isoGiorno(const QDate &giorno)
{
    return giorno.toString(Qt::ISODate);
}

// A whole-number key: an integer, an integral double, or a decimal text.
std::optional<qint64> leggiChiave(const QVariant &valore)
{
    if (valore.isNull())
        return std::nullopt;
    switch (valore.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return valore.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong n = valore.toULongLong();
        if (n > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(n);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valore.toDouble();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 n = valore.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return n;
    }
    default:
        return std::nullopt;
    }
}

// A currency code: text that is not blank, carried as it is.
std::optional<QString> leggiCodice(const QVariant &valore)
{
    if (valore.isNull())
        return std::nullopt;
    const QString codice = valore.toString();
    if (codice.trimmed().isEmpty())
        return std::nullopt;
    return codice;
}

// A finite double: a number, or a text in the C locale.
std::optional<double> leggiValore(const QVariant &valore)
{
    if (valore.isNull())
        return std::nullopt;
    double d = 0;
    bool ok = false;
    switch (valore.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        d = QLocale::c().toDouble(valore.toString().trimmed(), &ok);
        break;
    default:
        d = valore.toDouble(&ok);
        break;
    }
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool tabellaEsiste(const QSqlDatabase &db, const QString &tabella)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")))
        return false;
    q.addBindValue(tabella);
    return q.exec() && q.next();
}

bool esegui(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

// The first row's value of one column, in table order. Empty text when
// the table has no row; no value when the read fails or the value is Null.
std::optional<QString> leggiPrimaData(const QSqlDatabase &db, const QString &tabella,
                                      const QString &colonna)
{
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid LIMIT 1")
                    .arg(colonna, tabella)))
        return std::nullopt;
    if (!q.next())
        return q.lastError().isValid() ? std::nullopt : std::optional<QString>(QString());
    const QVariant valore = q.value(0);
    if (valore.isNull())
        return std::nullopt;
    return valore.toString();
}

// A statement prepared on a connection's own handle, finalized when it goes.
class Istruzione {
public:
    Istruzione(sqlite3 *db, const QString &sql)
    {
        if (db && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s_);
            s_ = nullptr;
        }
    }
    ~Istruzione() { sqlite3_finalize(s_); }
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;
    sqlite3_stmt *operator*() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }

private:
    sqlite3_stmt *s_ = nullptr;
};

// The SQLite connection under an open Qt connection; null when there is none.
sqlite3 *maniglia(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(h.constData());
}

// A column's value as the Qt driver gives it (text read as UTF-16), for the readers above.
QVariant valoreColonna(sqlite3_stmt *s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)),
                          sqlite3_column_bytes(s, i));
    default: {
        const void *testo = sqlite3_column_text16(s, i);
        return QString(static_cast<const QChar *>(testo),
                       sqlite3_column_bytes16(s, i) / qsizetype(sizeof(QChar)));
    }
    }
}

// The day of the daily rows, read once for each spelling: the rows of a daily file carry the
// same text one after the other.
class GiornoLetto {
public:
    // The day of column i of the current row, and its ISO text (UTF-8) for the binding: that
    // text stays as it is until a row of another day is read.
    const std::optional<QDate> &leggi(sqlite3_stmt *s, int i)
    {
        const int tipo = sqlite3_column_type(s, i);
        if (tipo != SQLITE_TEXT) {
            valido_ = false;
            aggiorna(leggiGiorno(valoreColonna(s, i)));
            return giorno_;
        }
        // The stored text, the same for the same spelling, tells whether the day is the last one
        // read; a new spelling is read as the driver hands it over.
        const char *testo = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        const int byte = sqlite3_column_bytes(s, i);
        if (valido_ && testo_.size() == byte && std::memcmp(testo_.constData(), testo, byte) == 0)
            return giorno_;
        testo_ = QByteArray(testo, byte);
        valido_ = true;
        aggiorna(leggiGiorno(valoreColonna(s, i)));
        return giorno_;
    }
    const QByteArray &iso() const { return iso_; }

private:
    void aggiorna(const std::optional<QDate> &giorno)
    {
        giorno_ = giorno;
        iso_ = giorno ? isoGiorno(*giorno).toUtf8() : QByteArray();
    }
    bool valido_ = false;
    QByteArray testo_;
    std::optional<QDate> giorno_;
    QByteArray iso_;
};

// A value read as leggiValore reads it: stored numbers straight, anything else as the driver
// would hand it over.
std::optional<double> leggiValoreColonna(sqlite3_stmt *s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, i);
        if (!std::isfinite(d))
            return std::nullopt;
        return d;
    }
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(s, i));
    default:
        return leggiValore(valoreColonna(s, i));
    }
}

// One daily table and the products-database table it is merged into.
struct TabellaValori {
    const char *giornaliera;  // in Quenta.mdb
    const char *destinazione; // in Prodotti.mdb
    const char *chiave;       // key column, same name on both sides
    bool chiaveTesto;         // currency code (text) or long-integer key
    bool guardiaInizio;       // skip rows not later than DataInizio
};

constexpr TabellaValori kProdotti{"ValoriProdottiDay", "ValoriProdotti", "key", false, true};
constexpr TabellaValori kValute{"ValoriValuteDay", "ValoriValute", "valuta", true, false};
constexpr TabellaValori kIndici{"ValoriIndiciDay", "ValoriIndici", "key", false, false};

// Merges one daily table row by row: each row updates the first target row
// of the same key and day, or is added. False when a read or a write
// fails. A daily table that does not exist counts as empty. The rows go
// through SQLite's own interface on the connections' handles, with the
// three statements prepared once.
bool unisciTabella(const QSqlDatabase &cnQuenta, const QSqlDatabase &cnProdotti,
                   const TabellaValori &t, const std::optional<QDate> &inizio,
                   int &scritte, Resoconto &r)
{
    const QString giornaliera = QLatin1String(t.giornaliera);
    const QString destinazione = QLatin1String(t.destinazione);
    const QString chiave = QLatin1String(t.chiave);
    if (!tabellaEsiste(cnQuenta, giornaliera))
        return true;

    sqlite3 *const dbQuenta = maniglia(cnQuenta);
    sqlite3 *const dbProdotti = maniglia(cnProdotti);
    const Istruzione giorno(dbQuenta,
                            QStringLiteral("SELECT \"%1\", data, valore FROM \"%2\" ORDER BY rowid")
                                .arg(chiave, giornaliera));
    const Istruzione trova(dbProdotti,
                           QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? AND data = ? "
                                          "ORDER BY rowid LIMIT 1")
                               .arg(destinazione, chiave));
    const Istruzione aggiorna(
        dbProdotti, QStringLiteral("UPDATE \"%1\" SET valore = ? WHERE rowid = ?").arg(destinazione));
    const Istruzione aggiungi(dbProdotti, QStringLiteral("INSERT INTO \"%1\" (\"%2\", data, valore) "
                                                         "VALUES (?, ?, ?)")
                                              .arg(destinazione, chiave));
    if (!giorno || !trova || !aggiorna || !aggiungi)
        return false;

    GiornoLetto giorni;
    for (;;) {
        const int passo = sqlite3_step(*giorno);
        if (passo == SQLITE_DONE)
            return true;
        if (passo != SQLITE_ROW)
            return false; // a read error part way (a damaged table)

        std::optional<qint64> numero;
        std::optional<QString> testo;
        if (t.chiaveTesto)
            testo = leggiCodice(valoreColonna(*giorno, 0));
        else if (sqlite3_column_type(*giorno, 0) == SQLITE_INTEGER)
            numero = sqlite3_column_int64(*giorno, 0);
        else
            numero = leggiChiave(valoreColonna(*giorno, 0));
        const std::optional<QDate> &data = giorni.leggi(*giorno, 1);
        const auto valore = leggiValoreColonna(*giorno, 2);
        if ((!numero && !testo) || !data || !valore) {
            ++r.scartate;
            continue;
        }
        if (t.guardiaInizio && inizio && *data <= *inizio) {
            ++r.primaDiInizio;
            continue;
        }
        // The key is bound as the driver binds it: a number as a 64-bit integer, a code as
        // its UTF-16 text.
        const auto legaChiave = [&](sqlite3_stmt *s, int i) {
            return numero ? sqlite3_bind_int64(s, i, *numero)
                          : sqlite3_bind_text16(s, i, testo->utf16(), int(testo->size() * 2),
                                                SQLITE_TRANSIENT);
        };
        // Bound where it stands: every parameter is bound again before each step, so a
        // statement never runs on the text of an earlier day.
        const QByteArray &dataIso = giorni.iso();

        sqlite3_reset(*trova);
        if (legaChiave(*trova, 1) != SQLITE_OK
            || sqlite3_bind_text(*trova, 2, dataIso.constData(), int(dataIso.size()),
                                 SQLITE_STATIC) != SQLITE_OK)
            return false;
        const int cerca = sqlite3_step(*trova);
        if (cerca != SQLITE_ROW && cerca != SQLITE_DONE)
            return false;
        const bool trovata = cerca == SQLITE_ROW;
        const sqlite3_int64 rowid = trovata ? sqlite3_column_int64(*trova, 0) : 0;
        sqlite3_reset(*trova);

        // A row found keeps its key and day (they are equal to the daily
        // row's; a currency code keeps its stored spelling) and takes the
        // new value.
        sqlite3_stmt *const scrivi = trovata ? *aggiorna : *aggiungi;
        sqlite3_reset(scrivi);
        const bool legate = trovata
            ? sqlite3_bind_double(scrivi, 1, *valore) == SQLITE_OK
                && sqlite3_bind_int64(scrivi, 2, rowid) == SQLITE_OK
            : legaChiave(scrivi, 1) == SQLITE_OK
                && sqlite3_bind_text(scrivi, 2, dataIso.constData(), int(dataIso.size()),
                                     SQLITE_STATIC) == SQLITE_OK
                && sqlite3_bind_double(scrivi, 3, *valore) == SQLITE_OK;
        if (!legate || sqlite3_step(scrivi) != SQLITE_DONE)
            return false;
        sqlite3_reset(scrivi);
        ++scritte;
    }
}

QAtomicInt contatoreConnessioni;

} // namespace

Velodrin::Velodrin(Impostazioni impostazioni)
    : imp_(std::move(impostazioni))
{
    const int n = contatoreConnessioni.fetchAndAddRelaxed(1);
    nomeProdotti_ = QStringLiteral("velodrin-prodotti-%1").arg(n);
    nomeQuenta_ = QStringLiteral("velodrin-quenta-%1").arg(n);
}

Velodrin::~Velodrin()
{
    chiudiDbProdotti();
    chiudiDbQuenta();
}

bool Velodrin::apri(QSqlDatabase &db, const QString &nome, const QString &percorso,
                    bool solaLettura)
{
    chiudi(db, nome);
    if (!esisteFile(percorso))
        return false;

    // A file: URI with mode=rw / mode=ro lets SQLite refuse to create the
    // file should it vanish between the test above and the open.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath());
    uri.setQuery(solaLettura ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));

    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    if (!db.isValid()) {
        chiudi(db, nome);
        return false;
    }
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    QString opzioni = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                          .arg(qMax(0, imp_.attesaOccupatoMs));
    if (solaLettura)
        opzioni += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(opzioni);
    // Stock SQLite has no password: the setting is handed over, but it
    // cannot protect the file.
    db.setPassword(passwordDatabase(imp_.cartellaProgramma));

    // SQLite tells a file that is not a database only at the first
    // statement, hence the probe.
    if (!db.open() || !esegui(db, QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        chiudi(db, nome);
        return false;
    }
    return true;
}

void Velodrin::chiudi(QSqlDatabase &db, const QString &nome)
{
    if (db.isValid() && db.isOpen())
        db.close();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(nome))
        QSqlDatabase::removeDatabase(nome);
}

// Brixo replaces Prodotti.mdb whole at times (its compaction) and first makes sure that no
// program has it open: each program that opens it holds a shared record lock on the whole of
// the companion file Prodotti.mdb-aperto for as long as it has it open (on the companion, not
// on the database: closing any descriptor of a file drops every record lock the process holds
// on it, SQLite's own included). Taken before the database opens; while a replacement holds
// the companion exclusively, Velodrin waits as on a busy file, then gives up. Where the
// companion cannot be made, or the file system keeps no record locks, there is nothing to tell.
bool Velodrin::annunciaApertura()
{
    ritiraAnnuncio();
    if (!esisteFile(percorsoProdotti(imp_.cartellaProgramma)))
        return true; // nothing to open, nothing to tell
    const QByteArray nome = QFile::encodeName(percorsoAperto(imp_.cartellaProgramma));
    int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct flock condiviso {};
    condiviso.l_type = F_RDLCK;
    condiviso.l_whence = SEEK_SET;
    QElapsedTimer attesa;
    attesa.start();
    while (::fcntl(fd, F_SETLK, &condiviso) != 0 && (errno == EAGAIN || errno == EACCES)) {
        if (attesa.elapsed() >= imp_.attesaOccupatoMs) {
            ::close(fd);
            return false;
        }
        QThread::msleep(25);
    }
    fdAperto_ = fd;
    return true;
}

void Velodrin::ritiraAnnuncio()
{
    if (fdAperto_ >= 0)
        ::close(fdAperto_); // the lock goes with the descriptor
    fdAperto_ = -1;
}

bool Velodrin::apriDbProdotti()
{
    if (!annunciaApertura())
        return false;
    if (!apri(cnProdotti_, nomeProdotti_, percorsoProdotti(imp_.cartellaProgramma), false)) {
        ritiraAnnuncio();
        return false;
    }
    // Keep the whole transaction's pages in memory, so that the file is
    // locked against Brixo's readers only for the commit itself.
    esegui(cnProdotti_, QStringLiteral("PRAGMA cache_size = -65536"));
    return true;
}

bool Velodrin::apriDbQuenta()
{
    return apri(cnQuenta_, nomeQuenta_, percorsoQuenta(imp_.cartellaProgramma), true);
}

void Velodrin::chiudiDbProdotti()
{
    chiudi(cnProdotti_, nomeProdotti_);
    ritiraAnnuncio();
}

void Velodrin::chiudiDbQuenta()
{
    chiudi(cnQuenta_, nomeQuenta_);
}

std::optional<QString> Velodrin::leggiDataQuenta()
{
    return leggiPrimaData(cnQuenta_, QStringLiteral("UltDataAggDay"), QStringLiteral("data"));
}

std::optional<QString> Velodrin::leggiDataInizio()
{
    return leggiPrimaData(cnProdotti_, QStringLiteral("UltDataAgg"), QStringLiteral("DataInizio"));
}

Resoconto Velodrin::aggiornaValoriGiornalieri()
{
    Resoconto r;
    if (!apriDbProdotti()) {
        r.esito = EsitoUnione::ProdottiNonAperto;
        return r;
    }
    if (!apriDbQuenta()) {
        chiudiDbProdotti();
        r.esito = EsitoUnione::QuentaNonAperto;
        return r;
    }
    const auto giorno = leggiGiorno(leggiDataQuenta().value_or(QString()));
    if (!giorno) {
        chiudiDbQuenta();
        chiudiDbProdotti();
        r.esito = EsitoUnione::GiornoNonValido;
        return r;
    }

    // One write transaction for the whole merge: taken at once, so that a
    // Brixo writer cannot slip in between, and rolled back on any failure.
    if (!esegui(cnProdotti_, QStringLiteral("BEGIN IMMEDIATE"))) {
        chiudiDbQuenta();
        chiudiDbProdotti();
        r.esito = EsitoUnione::Fallito;
        r.giorno = isoGiorno(*giorno);
        return r;
    }
    r = unisci(*giorno);
    const bool conferma = r.esito == EsitoUnione::Unito
        && esegui(cnProdotti_, QStringLiteral("COMMIT"));
    if (!conferma) {
        esegui(cnProdotti_, QStringLiteral("ROLLBACK"));
        if (r.esito == EsitoUnione::Unito)
            r.esito = EsitoUnione::Fallito;
    }
    chiudiDbProdotti();
    chiudiDbQuenta();
    return r;
}

// The body of the merge, inside the transaction. Any result other than
// Unito is rolled back by the caller.
Resoconto Velodrin::unisci(const QDate &giorno)
{
    Resoconto r;
    r.giorno = isoGiorno(giorno);
    r.esito = EsitoUnione::Fallito;

    // A DataInizio that cannot be read, or is no day, skips no row.
    const auto inizio = leggiGiorno(leggiDataInizio().value_or(QString()));

    if (!unisciTabella(cnQuenta_, cnProdotti_, kProdotti, inizio, r.prodotti, r)
        || !unisciTabella(cnQuenta_, cnProdotti_, kValute, inizio, r.valute, r)
        || !unisciTabella(cnQuenta_, cnProdotti_, kIndici, inizio, r.indici, r))
        return r;

    if (r.prodotti + r.valute + r.indici == 0) {
        r.esito = EsitoUnione::NienteDaUnire;
        return r;
    }

    // AggDay: the day once.
    {
        QSqlQuery q(cnProdotti_);
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT 1 FROM AggDay WHERE data = ? LIMIT 1")))
            return r;
        q.addBindValue(r.giorno);
        if (!q.exec())
            return r;
        const bool presente = q.next();
        if (!presente && q.lastError().isValid())
            return r;
        q.finish();
        if (!presente) {
            QSqlQuery aggiungi(cnProdotti_);
            if (!aggiungi.prepare(QStringLiteral("INSERT INTO AggDay (data) VALUES (?)")))
                return r;
            aggiungi.addBindValue(r.giorno);
            if (!aggiungi.exec())
                return r;
            r.giornoAggiunto = true;
        }
    }

    // UltDataAgg: its first row's data moves forward to the day, never back.
    // A table without rows stays without rows.
    {
        QSqlQuery q(cnProdotti_);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT rowid, data FROM UltDataAgg ORDER BY rowid LIMIT 1")))
            return r;
        const bool riga = q.next();
        if (!riga && q.lastError().isValid())
            return r;
        const QVariant rowid = riga ? q.value(0) : QVariant();
        const auto registrata = riga ? leggiGiorno(q.value(1)) : std::nullopt;
        q.finish();
        if (riga && (!registrata || *registrata < giorno)) {
            QSqlQuery aggiorna(cnProdotti_);
            if (!aggiorna.prepare(QStringLiteral("UPDATE UltDataAgg SET data = ? WHERE rowid = ?")))
                return r;
            aggiorna.addBindValue(r.giorno);
            aggiorna.addBindValue(rowid);
            if (!aggiorna.exec())
                return r;
            r.dataAggiornata = true;
        }
    }

    r.esito = EsitoUnione::Unito;
    return r;
}

EsitoLavoro eseguiLavoro(const Impostazioni &impostazioni)
{
    EsitoLavoro esito;
    {
        Velodrin velodrin(impostazioni);
        esito.unione = velodrin.aggiornaValoriGiornalieri();
    }
    // Only a committed merge gives Quenta.mdb up; otherwise it stays for the
    // next run. A failed delete is left as it is: merging the same day again
    // gives the same rows.
    const QString quenta = percorsoQuenta(impostazioni.cartellaProgramma);
    if (esito.unione.esito == EsitoUnione::Unito && esisteFile(quenta))
        esito.quentaCancellato = QFile::remove(quenta);
    return esito;
}

EsitoAvvio avvia(const Impostazioni &impostazioni, const QString &fileBlocco, EsitoLavoro *esito)
{
    QLockFile blocco(fileBlocco.isEmpty() ? percorsoBlocco(impostazioni.cartellaProgramma) : fileBlocco);
    // A run may last longer than any fixed age: the lock counts as stale
    // only when the process that took it is gone.
    blocco.setStaleLockTime(0);
    if (!blocco.tryLock(0))
        return EsitoAvvio::SecondaIstanza;
    EsitoLavoro e = eseguiLavoro(impostazioni);
    if (esito)
        *esito = e;
    return EsitoAvvio::Eseguito;
}

} // namespace velodrin
