#include "platform/db/Db.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <sqlite3.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/db/OpenLock.h"
#include "platform/files/Files.h"

namespace db {
namespace {

int g_busyTimeout = 5000;

// The page cache of each connection, in KiB: room for a whole main or products database of a
// large office (SQLite's own 2 MB made a long read fetch the same pages from the file again and
// again). SQLite takes it only as pages are read, so a small file costs no more than before.
constexpr int kPageCacheKiB = 64 * 1024;

quint64 g_openSerial = 0;

struct State {
  QString path;
  quint64 serial = 0;
  int txDepth = 0;
  bool inScope = false;  // a ReadScope holds this connection
  bool reading = false;  // the scope's read transaction is open
  QElapsedTimer readingSince;  // when the scope's read transaction began
  int active = 0;              // statements begun and not yet finished
  bool abandoned = false;      // the write transaction was rolled back under its Transaction
  bool announced = false;      // holds the file's open lock (OpenOptions::announceOpen)
  std::map<QString, std::unique_ptr<QSqlQuery>> cache;  // prepared statements by text
  // Statements run by position straight through SQLite (Connection::execByPosition), by text;
  // finalized before the connection closes.
  std::map<QString, sqlite3_stmt*> raw;
  void finalizeRaw() {
    for (auto& r : raw) sqlite3_finalize(r.second);
    raw.clear();
  }
  // Those not running now (a read's loop may be running one), to keep them few.
  void finalizeIdleRaw() {
    for (auto i = raw.begin(); i != raw.end();) {
      if (sqlite3_stmt_busy(i->second)) {
        ++i;
      } else {
        sqlite3_finalize(i->second);
        i = raw.erase(i);
      }
    }
  }
  sqlite3* handle = nullptr;   // the driver's own connection, for the idle-read watch
};

// The watch of idle reads (below) ends a scope's read transaction from a thread of its own. It
// and the program's thread take this lock around everything they both touch: the list of
// connections, and of each its read transaction, its running statements and its handle. The
// program's thread holds it for the whole start and end of a statement, so the watch only ever
// runs a statement on a connection that nothing else is using then.
std::recursive_mutex g_lock;
using Guard = std::lock_guard<std::recursive_mutex>;

QHash<QString, State*>& states() {
  static QHash<QString, State*> s;
  return s;
}

// Bumped whenever a connection opens or closes.
std::atomic<quint64> g_statesChanged = 0;

// The state of a connection by its name. The last name asked in this thread is kept until a
// connection opens or closes: the rows of one read, and the searches of one computation, ask
// about the same file again and again.
State* stateOf(const QString& name) {
  struct Ultimo {
    QString name;
    State* st = nullptr;
    quint64 changed = ~quint64(0);
  };
  thread_local Ultimo u;
  const quint64 changed = g_statesChanged.load(std::memory_order_acquire);
  if (u.changed == changed && name.size() == u.name.size() &&
      (name.constData() == u.name.constData() || name == u.name))
    return u.st;
  State* st = states().value(name, nullptr);
  u = {name, st, changed};
  return st;
}

// Connections whose read transaction of a scope is open.
std::atomic<int> g_reading = 0;
// Connections held by a scope.
int g_inScope = 0;
// Between suspendReadScopes() and resumeReadScopes() (they nest) no scope begins a transaction.
int g_suspended = 0;

// Writes held while window events run in the middle of a computation: the ComputationEvents
// alive, and whether events were let run under the scopes alive by other means.
int g_computationEvents = 0;
std::atomic<int> g_liveScopes = 0;
bool g_eventsUnderScope = false;

// The row loops (forEach) running on this thread, and the rule they keep: a callback that lets
// events run, prompts, or runs this long is a fault of the program (see Connection::forEach).
thread_local int t_rowLoops = 0;
thread_local bool t_rowLoopEventsTold = false;
constexpr qint64 kLongRowCallbackMs = 1000;

void rowLoopFault(const char* what) {
  qCritical("Brixo: %s durante la lettura di righe di una query (il comando la tiene aperta)", what);
  Q_ASSERT_X(false, "db::Connection::forEach", what);
}

void checkNoRowLoop(const char* what) {
  if (t_rowLoops > 0) rowLoopFault(what);
}

// An event that only an event loop dispatches: a timer, a queued call, the window system's own.
bool fromEventLoop(const QEvent* e) {
  return e->spontaneous() || e->type() == QEvent::Timer || e->type() == QEvent::ZeroTimerEvent ||
         e->type() == QEvent::MetaCall;
}

// Watches, while a ReadScope lives, for events that only an event loop dispatches: seeing one
// means that events run in the middle of the computation.
class EventsUnderScope : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!fromEventLoop(e)) return false;
    if (t_rowLoops > 0 && !t_rowLoopEventsTold) {
      t_rowLoopEventsTold = true;  // once for each row loop, not for every event
      rowLoopFault("eventi della finestra");
    }
    if (g_computationEvents == 0 && !g_eventsUnderScope) g_eventsUnderScope = true;
    return false;
  }
};

EventsUnderScope* eventsWatch() {
  static EventsUnderScope* w = new EventsUnderScope;
  return w;
}

// A statement that begins or ends a scope's read transaction, run outside the statement cache.
bool runRaw(const QString& name, const char* sql) {
  if (!QSqlDatabase::contains(name)) return false;
  QSqlDatabase d = QSqlDatabase::database(name, false);
  if (!d.isOpen()) return false;
  QSqlQuery q(d);
  const bool ok = q.exec(QString::fromLatin1(sql));
  q.finish();
  return ok;
}

// When the oldest read transaction of a scope began (QElapsedTimer's reference, ms), or 0:
// never later than the start of any read open now (a read ended since leaves it earlier), so
// that a statement sees at a glance that no read has grown old yet.
std::atomic<qint64> g_oldestReadMs = 0;

void beginRead(const QString& name, State* st) {
  if (st->reading || st->txDepth > 0) return;
  if (!runRaw(name, "BEGIN")) return;
  st->reading = true;
  st->readingSince.start();
  if (g_oldestReadMs == 0) g_oldestReadMs = st->readingSince.msecsSinceReference();
  ++g_reading;
}

void endRead(const QString& name, State* st) noexcept {
  if (!st->reading) return;
  st->reading = false;
  --g_reading;
  // A read transaction has nothing to keep; should COMMIT fail, ROLLBACK drops the lock.
  if (!runRaw(name, "COMMIT")) runRaw(name, "ROLLBACK");
}

// A scope's read transaction older than this is ended as soon as no statement of its
// connection is running, and the next read begins a new one: another workstation's save
// waits for it about this long, never for the whole computation.
constexpr qint64 kRenewReadMs = 250;
// A read transaction that no statement has renewed for this long, while its computation runs on
// without reading (a stretch of pure computing, a wait with or without events), is ended by the
// idle-read watch, which looks every kWatchMs: another workstation's save waits on a paused
// computation a second and a quarter at most, well within its own busy wait.
constexpr qint64 kIdleReadMs = 1000;
constexpr int kWatchMs = 250;

bool readIsOld(const State* st) {
  return st->reading && st->active == 0 && st->readingSince.elapsed() >= kRenewReadMs;
}

// Ends the old read transactions of every connection, whichever one the computation is
// reading now: a computation that read the main database once and then reads only the
// products holds nothing on the main database for long.
void renewOldReads() noexcept {
  if (g_reading == 0) return;
  QElapsedTimer now;
  now.start();
  if (g_oldestReadMs != 0 && now.msecsSinceReference() - g_oldestReadMs < kRenewReadMs) return;
  qint64 oldest = 0;
  for (auto it = states().begin(); it != states().end(); ++it) {
    State* st = it.value();
    if (readIsOld(st)) endRead(it.key(), st);
    if (!st->reading) continue;
    const qint64 since = st->readingSince.msecsSinceReference();
    if (oldest == 0 || since < oldest) oldest = since;
  }
  g_oldestReadMs = oldest;
}

// Ends the read transactions that have stood idle too long, from the watch's thread, through the
// driver's handle: only those of a connection with no statement running, and only when the
// program's thread is not in the middle of starting or ending one (it renews them itself then).
void endIdleReads() noexcept {
  std::unique_lock<std::recursive_mutex> lock(g_lock, std::try_to_lock);
  if (!lock.owns_lock() || g_reading == 0) return;
  for (State* st : states()) {
    if (!st->reading || st->active != 0 || !st->handle || st->readingSince.elapsed() < kIdleReadMs) continue;
    st->reading = false;
    --g_reading;
    if (sqlite3_exec(st->handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      sqlite3_exec(st->handle, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

// The thread of the idle-read watch: it looks every kWatchMs while a ReadScope lives and sleeps
// otherwise; it ends with the program.
class IdleReadWatch {
 public:
  void wake() {
    {
      std::lock_guard<std::mutex> l(m_);
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    cv_.notify_all();
  }
  ~IdleReadWatch() {
    {
      std::lock_guard<std::mutex> l(m_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> l(m_);
    while (!stop_) {
      if (g_liveScopes == 0) {
        cv_.wait(l);
        continue;
      }
      cv_.wait_for(l, std::chrono::milliseconds(kWatchMs));
      if (stop_) break;
      l.unlock();
      endIdleReads();
      l.lock();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::thread thread_;
};

IdleReadWatch& idleReadWatch() {
  states();  // made first, so that it outlives the watch at the program's end
  static IdleReadWatch w;
  return w;
}

bool isSelect(const QString& sql) {
  int i = 0;
  while (i < sql.size() && sql[i].isSpace()) ++i;
  return sql.mid(i, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

QString describe(int number, const QString& detail) {
  switch (number) {
    case err::kFileNotFound: return QString("Impossibile trovare il file '%1'.").arg(detail);
    case err::kInvalidPath:
      return QString("'%1' non è un percorso valido. Verificare che il nome del percorso sia stato digitato "
                     "correttamente e di essere connessi al server su cui si trova il file.").arg(detail);
    case err::kHeldByOther:
      return "Tentativo di aprire un database già aperto in modo esclusivo da un altro utente. "
             "Riprovare quando il database sarà disponibile.";
    case err::kUnrecognisedFormat: return QString("Formato di database non riconosciuto: '%1'.").arg(detail);
    case err::kTableNotFound:
      return QString("Impossibile trovare la tabella o la query di input '%1'.").arg(detail);
    case err::kDuplicateKey:
      return "Le modifiche richieste alla tabella non sono riuscite perché avrebbero creato valori duplicati "
             "nell'indice, nella chiave primaria o nella relazione.";
    case err::kLockedUpdate: return "Impossibile salvare: il database è attualmente bloccato da un altro utente.";
    case err::kLockedRead: return "Impossibile leggere: il database è attualmente bloccato da un altro utente.";
    case err::kLockedSession: return "La tabella è bloccata da un'altra sessione su questo computer.";
    case err::kReadOnly:
      return QString("Impossibile aggiornare '%1': il file è di sola lettura o già in uso.").arg(detail);
    case err::kFieldExists: return QString("Il campo '%1' è già definito.").arg(detail);
    case err::kTableExists: return QString("La tabella '%1' esiste già.").arg(detail);
    case err::kItemNotFound:
      return QString("Elemento '%1' non trovato nell'insieme corrispondente al nome richiesto.").arg(detail);
    default: return detail;
  }
}

QString afterColon(const QString& msg, const QString& marker) {
  const int i = msg.indexOf(marker);
  if (i < 0) return QString();
  return msg.mid(i + marker.size()).section(' ', 0, 0).trimmed();
}

// Maps a failure of the SQLite driver to the engine number the program tells apart.
Error toError(const QSqlError& e, bool writing, const QString& where) {
  const int native = e.nativeErrorCode().toInt();
  const int primary = native & 0xff;
  const QString msg = e.databaseText();
  if (msg.contains("no such table")) return Error(err::kTableNotFound, describe(err::kTableNotFound, afterColon(msg, "no such table: ")));
  if (msg.contains("no such column")) return Error(err::kItemNotFound, describe(err::kItemNotFound, afterColon(msg, "no such column: ")));
  if (msg.contains("duplicate column name")) return Error(err::kFieldExists, describe(err::kFieldExists, afterColon(msg, "duplicate column name: ")));
  if (msg.contains("already exists") && msg.startsWith("table"))
    return Error(err::kTableExists, describe(err::kTableExists, msg.section(' ', 1, 1)));
  switch (primary) {
    case 5:  // SQLITE_BUSY
      return Error(writing ? err::kLockedUpdate : err::kLockedRead, describe(writing ? err::kLockedUpdate : err::kLockedRead, {}));
    case 6:  // SQLITE_LOCKED
      return Error(err::kLockedSession, describe(err::kLockedSession, {}));
    case 8:  // SQLITE_READONLY
      return Error(err::kReadOnly, describe(err::kReadOnly, where));
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
      return Error(err::kUnrecognisedFormat, describe(err::kUnrecognisedFormat, where));
    case 13:  // SQLITE_FULL
      return Error(err::kDiskFull, "Spazio su disco insufficiente" + (where.isEmpty() ? QString() : " per " + where));
    case 14:  // SQLITE_CANTOPEN
      return Error(err::kFileNotFound, describe(err::kFileNotFound, where));
    case 19:  // SQLITE_CONSTRAINT
      if (native == 2067 || native == 1555 || msg.contains("UNIQUE"))
        return Error(err::kDuplicateKey, describe(err::kDuplicateKey, {}));
      break;
    default: break;
  }
  if (msg.contains("UNIQUE constraint failed")) return Error(err::kDuplicateKey, describe(err::kDuplicateKey, {}));
  if (msg.contains("locked")) return Error(err::kLockedUpdate, describe(err::kLockedUpdate, {}));
  return Error(err::kGeneric, msg.isEmpty() ? e.text() : msg);
}

QVariant toBound(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant();
    case QMetaType::QDateTime:
      return v.toDateTime().isValid() ? QVariant(v.toDateTime().toString("yyyy-MM-dd HH:mm:ss")) : QVariant();
    case QMetaType::Bool: return v.toBool() ? -1 : 0;
    default: return v;
  }
}

// The statement's first word: the text up to its first blank, leading and trailing white
// space left out ("  select\tx from t" gives "select\tx"). Read on every statement, so no copy.
QStringView firstWord(const QString& sql) {
  const QStringView v = QStringView(sql).trimmed();
  const qsizetype blank = v.indexOf(u' ');
  return blank < 0 ? v : v.first(blank);
}

bool wordIs(QStringView word, const char* keyword) {
  return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool wordIsOneOf(QStringView word, std::initializer_list<const char*> keywords) {
  for (const char* k : keywords)
    if (wordIs(word, k)) return true;
  return false;
}

bool looksLikeWrite(const QString& sql) { return !wordIsOneOf(firstWord(sql), {"SELECT", "PRAGMA", "WITH"}); }

// A statement that may change the shape of a table (a rollback may undo such a change): the
// statements prepared before it may read the old columns and are prepared again.
bool changesSchema(const QString& sql) { return wordIsOneOf(firstWord(sql), {"ALTER", "DROP", "CREATE", "ROLLBACK"}); }

// A statement that changes rows or tables (not one that begins or ends a transaction).
bool changesData(const QString& sql) {
  return looksLikeWrite(sql) &&
         !wordIsOneOf(firstWord(sql), {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"});
}

QSqlDatabase database(const QString& name) {
  if (!QSqlDatabase::contains(name)) throw Error(err::kGeneric, QString("Connessione '%1' non aperta.").arg(name));
  QSqlDatabase d = QSqlDatabase::database(name, false);
  if (!d.isOpen()) throw Error(err::kGeneric, QString("Connessione '%1' non aperta.").arg(name));
  return d;
}

Error abandonedError() {
  return Error(err::kGeneric,
               "Le modifiche non sono state salvate: la transazione è stata annullata perché un messaggio è stato "
               "mostrato mentre era aperta.");
}

// Runs a statement on a cached prepared query; the caller reads it, then it is finished.
// What every statement does before it runs, under the layer's lock: the refusals (an abandoned
// transaction, a write while writes are held), the read transaction of a scope begun, renewed or
// ended, and the prepared statements dropped after a change of a table's shape.
State* beforeStatement(const QString& name, const QString& sql) {
  State* st = stateOf(name);
  if (!st) throw Error(err::kGeneric, QString("Connessione '%1' non aperta.").arg(name));
  if (st->abandoned) throw abandonedError();
  if (st->txDepth == 0 && writesHeld() && changesData(sql)) throw computationRunningError();
  // A connection held by a scope: its first query begins the read transaction, and anything
  // but a query (a write, a Transaction) ends it first, since a scope never holds a write.
  // A read transaction grown old is renewed, so that other writers get their turn.
  renewOldReads();
  if (st->inScope) {
    if (!isSelect(sql)) {
      endRead(name, st);
    } else if (g_suspended == 0) {
      beginRead(name, st);
    }
  }
  if (changesSchema(sql)) {  // none of the statements left is running now
    for (auto i = st->cache.begin(); i != st->cache.end();)
      i = (i->second && i->second->isActive()) ? std::next(i) : st->cache.erase(i);
  }
  return st;
}

class Statement {
 public:
  // The lock is held from the start of the statement to its first row, and again from its end
  // until its query is gone (its members go before the lock they follow).
  Statement(const QString& name, const QString& sql, const QVariantList& params, bool cached)
      : lock_(g_lock), name_(name), sql_(sql) {
    State* st = beforeStatement(name, sql);
    QSqlDatabase d = database(name);
    if (cached) {
      if (st->cache.size() > 256) {  // keep the cache small; none of these is running now
        for (auto i = st->cache.begin(); i != st->cache.end();)
          i = (i->second && i->second->isActive()) ? std::next(i) : st->cache.erase(i);
      }
      auto it = st->cache.find(sql);
      if (it == st->cache.end() || !it->second || it->second->isActive()) {
        auto q = std::make_unique<QSqlQuery>(d);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) throw toError(q->lastError(), looksLikeWrite(sql), st->path);
        if (it == st->cache.end()) it = st->cache.emplace(sql, std::move(q)).first;
        else if (!it->second) it->second = std::move(q);
        else {  // the cached one is busy (nested use): use a private one
          own_ = std::move(q);
        }
      }
      q_ = own_ ? own_.get() : it->second.get();
    } else {
      own_ = std::make_unique<QSqlQuery>(d);
      own_->setForwardOnly(true);
      if (!own_->prepare(sql)) throw toError(own_->lastError(), looksLikeWrite(sql), st->path);
      q_ = own_.get();
    }
    for (int i = 0; i < params.size(); ++i) q_->bindValue(i, toBound(params[i]));
    if (!q_->exec()) {
      const QSqlError e = q_->lastError();
      q_->finish();
      throw toError(e, looksLikeWrite(sql), st->path);
    }
    serial_ = st->serial;
    ++st->active;
    lock_.unlock();
  }
  ~Statement() {
    lock_.lock();
    if (q_) q_->finish();
    State* st = stateOf(name_);
    if (!st || st->serial != serial_) return;  // closed meanwhile
    --st->active;
    renewOldReads();
  }
  QSqlQuery& q() { return *q_; }
  // The names of the statement's columns, for all the rows it gives.
  std::shared_ptr<const Row::Columns> columns() {
    auto c = std::make_shared<Row::Columns>();
    const QSqlRecord rec = q_->record();
    c->names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) c->names << rec.fieldName(i);
    return c;
  }
  // The current row's `n` values, by position.
  QVariantList values(int n) {
    QVariantList v;
    readInto(v, n);
    return v;
  }
  void readInto(QVariantList& v, int n) {
    v.resize(n);
    QVariant* d = v.data();
    for (int i = 0; i < n; ++i) d[i] = q_->value(i);
  }
  // The next row; false at the end. A row that cannot be read (a damaged page, a lock)
  // throws: a read never ends early without saying so.
  bool next() {
    if (q_->next()) return true;
    const QSqlError e = q_->lastError();
    if (e.isValid()) {
      const State* st = stateOf(name_);
      throw toError(e, false, st ? st->path : QString());
    }
    return false;
  }

 private:
  std::unique_lock<std::recursive_mutex> lock_;
  QString name_;
  quint64 serial_ = 0;
  QString sql_;
  std::unique_ptr<QSqlQuery> own_;
  QSqlQuery* q_ = nullptr;
};

}  // namespace

Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_((QString::number(number) + " " + description_).toStdString()) {}

bool Error::isRefusedValue() const {
  return number_ == err::kFieldTooSmall || number_ == err::kZeroLength || number_ == err::kNumericOverflow ||
         number_ == err::kValidationRule || number_ == err::kComputationRunning;
}

void refuse(const QString& message) { throw Error(err::kValidationRule, message); }

Error computationRunningError() {
  return Error(err::kComputationRunning, "Calcolo in corso: riprovare al termine");
}

ComputationEvents::ComputationEvents() {
  checkNoRowLoop("eventi della finestra");
  ++g_computationEvents;
}
ComputationEvents::~ComputationEvents() { --g_computationEvents; }

bool writesHeld() { return g_computationEvents > 0 || g_eventsUnderScope; }

// User input is let in on purpose (the window stays alive and can be moved or cancelled), but
// every save reached meanwhile is refused by writesHeld() before it writes ("Calcolo in corso"),
// and what the user typed stays in its window.
void processEventsHoldingWrites(QEventLoop::ProcessEventsFlags flags) {
  ComputationEvents held;
  QCoreApplication::processEvents(flags);
}

namespace {

// The clock of the pace: set again each time the main thread's event dispatcher wakes to
// handle events (its awake signal: the event loop's own turns, and every processEvents call).
// The coarse monotonic clock is read without asking the hardware (a loop asks it at every row);
// its grain (a few milliseconds) is added to the pace, so that events run kEventsIntervalMs ms
// apart at least.
qint64 coarseNowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

qint64 paceMs() {
  static const qint64 pace = [] {
    timespec grain{};
    clock_getres(CLOCK_MONOTONIC_COARSE, &grain);
    return kEventsIntervalMs + (static_cast<qint64>(grain.tv_nsec) + 999999) / 1000000;
  }();
  return pace;
}

// The work's clock: started each time the event loop runs events of its own (not those a work
// lets run, inside a ComputationEvents), or at the work's first question when the loop has waited
// for events since (it says it is about to block before it waits, and nothing once it wakes: the
// event that woke it comes first). Read precisely once a pace at most.
struct EventsClock {
  qint64 lastEventsMs = 0;
  QPointer<QAbstractEventDispatcher> watched;
  QElapsedTimer work;
  bool workFresh = false;  // the loop has waited since: the work starts at its first question
  // (an invalid `work`: a work counted as one that has lasted)
};

EventsClock& eventsClock() {
  static EventsClock clock;
  return clock;
}

qint64 g_progressDelayMs = kProgressDelayMs;

std::vector<WhenWorkLasts*>& whatLasts() {
  static std::vector<WhenWorkLasts*> waiting;
  return waiting;
}

// Watches the main thread's event dispatcher, from the first question on; false when it did
// not yet (the clocks just started).
bool watchEvents(EventsClock& c, qint64 now) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || c.watched == dispatcher) return true;
  c.watched = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [] {
    EventsClock& k = eventsClock();
    k.lastEventsMs = coarseNowMs();
    if (g_computationEvents > 0) return;
    k.work.start();
    k.workFresh = false;
  });
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
    if (g_computationEvents == 0) eventsClock().workFresh = true;
  });
  c.lastEventsMs = now;
  c.work.start();
  return false;
}

bool onMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

qint64 progressDelayMs() { return g_progressDelayMs; }
void setProgressDelayMs(qint64 ms) { g_progressDelayMs = ms < 0 ? kProgressDelayMs : ms; }

void countWorkAsLasting() {
  if (!onMainThread()) return;
  EventsClock& c = eventsClock();
  watchEvents(c, coarseNowMs());
  c.workFresh = false;
  c.work.invalidate();  // read as started long ago
}

// A window that holds its progress ready does so as its work begins: the work is timed from here
// at the latest.
WhenWorkLasts::WhenWorkLasts(std::function<void()> show) : show_(std::move(show)) {
  whatLasts().push_back(this);
  if (!onMainThread()) return;
  EventsClock& c = eventsClock();
  if (watchEvents(c, coarseNowMs()) && c.workFresh) {
    c.workFresh = false;
    c.work.start();
  }
}

WhenWorkLasts::~WhenWorkLasts() { std::erase(whatLasts(), this); }

void showWhatLasts() {
  std::vector<WhenWorkLasts*>& waiting = whatLasts();
  for (size_t i = 0; i < waiting.size(); ++i) {
    WhenWorkLasts* w = waiting[i];
    if (w->shown_) continue;
    w->shown_ = true;
    if (w->show_) w->show_();
  }
}

bool eventsDue() {
  if (!onMainThread()) return false;
  EventsClock& c = eventsClock();
  const qint64 now = coarseNowMs();
  if (!watchEvents(c, now)) return false;
  if (c.workFresh) {
    c.workFresh = false;
    c.work.start();
    c.lastEventsMs = now;
    return false;
  }
  if (now - c.lastEventsMs < paceMs()) return false;
  c.lastEventsMs = now;  // set here too, in case a dispatcher says nothing when it wakes
  if (c.work.isValid() && c.work.elapsed() < g_progressDelayMs) return false;
  showWhatLasts();
  return true;
}

void processEventsAtPace(QEventLoop::ProcessEventsFlags flags) {
  if (eventsDue()) processEventsHoldingWrites(flags);
}

// ---- Row ----------------------------------------------------------------------
int Row::Columns::indexOf(const QString& column) const {
  // Names of a different length never match, even without regard to case: most are passed by
  // at their length alone.
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names[i].size() == column.size() && names[i].compare(column, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  return -1;
}

QVariant Row::value(const QString& column) const {
  const int i = indexOf(column);
  if (i < 0) throw Error(err::kItemNotFound, describe(err::kItemNotFound, column));
  return values_[i];
}

QString Row::name(int index) const {
  return columns_ && index >= 0 && index < columns_->names.size() ? columns_->names[index] : QString();
}

QString text(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString: return *static_cast<const QString*>(v.constData());  // a null one is null
    case QMetaType::LongLong: {
      // Codes and counts repeat from row to row: the small ones are made once and shared.
      static const std::vector<QString> piccoli = [] {
        std::vector<QString> n(1024);
        for (int i = 0; i < 1024; ++i) n[i] = QString::number(i);
        return n;
      }();
      const qint64 k = *static_cast<const qlonglong*>(v.constData());
      return k >= 0 && k < 1024 ? piccoli[k] : QString::number(k);
    }
    default: return v.isNull() ? QString() : v.toString();
  }
}

QString Row::text(const QString& column) const { return db::text(value(column)); }
qint64 Row::integer(const QString& column) const { return value(column).toLongLong(); }
double Row::number(const QString& column) const { return value(column).toDouble(); }
bool Row::isNull(const QString& column) const { return value(column).isNull(); }

// ---- Connection ---------------------------------------------------------------
QString Connection::path() const {
  const State* st = stateOf(name_);
  return st ? st->path : QString();
}
bool Connection::isOpen() const { return db::isOpen(name_); }

int Connection::exec(const QString& sql, const QVariantList& params) const {
  Statement s(name_, sql, params, true);
  return s.q().numRowsAffected();
}

namespace {

// A value bound as the driver binds it (QSQLiteResult::exec), once it is in its stored form.
int bindByPosition(sqlite3_stmt* stmt, int i, const QVariant& v) {
  const QVariant b = toBound(v);
  switch (b.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(stmt, i);
    case QMetaType::QString: {
      const QString& t = *static_cast<const QString*>(b.constData());
      if (t.isNull()) return sqlite3_bind_null(stmt, i);
      return sqlite3_bind_text16(stmt, i, t.utf16(), static_cast<int>(t.size() * 2), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
      const QByteArray& a = *static_cast<const QByteArray*>(b.constData());
      if (a.isNull()) return sqlite3_bind_null(stmt, i);
      return sqlite3_bind_blob(stmt, i, a.constData(), static_cast<int>(a.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int: return sqlite3_bind_int(stmt, i, b.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, i, b.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(stmt, i, b.toDouble());
    case QMetaType::QTime: {
      if (!b.toTime().isValid()) return sqlite3_bind_null(stmt, i);
      const QString t = b.toTime().toString(u"hh:mm:ss.zzz");
      return sqlite3_bind_text16(stmt, i, t.utf16(), static_cast<int>(t.size() * 2), SQLITE_TRANSIENT);
    }
    default: {
      if (b.isNull()) return sqlite3_bind_null(stmt, i);
      const QString t = b.toString();
      return sqlite3_bind_text16(stmt, i, t.utf16(), static_cast<int>(t.size() * 2), SQLITE_TRANSIENT);
    }
  }
}

// SQLite's failure on a handle, as the driver reports it.
QSqlError rawError(sqlite3* handle, int code) {
  return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle)), QSqlError::StatementError,
                   QString::number(code));
}

// A new statement on the connection's own handle; one SQLite refuses throws as the driver's
// error would.
sqlite3_stmt* prepareRaw(const State* st, const QString& sql) {
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare16_v2(st->handle, sql.utf16(), static_cast<int>(sql.size() * 2), &s, nullptr);
  if (rc == SQLITE_OK) return s;
  const QSqlError e = rawError(st->handle, rc);
  sqlite3_finalize(s);
  throw toError(e, looksLikeWrite(sql), st->path);
}

// Every value bound by its place: a count of values other than the statement's throws; else
// the code of the first value SQLite refuses, or SQLITE_OK.
int bindAll(sqlite3_stmt* stmt, const QVariantList& params) {
  if (sqlite3_bind_parameter_count(stmt) != params.size())
    throw Error(err::kGeneric, QString("Numero di valori errato per l'istruzione: %1 invece di %2.")
                                   .arg(params.size())
                                   .arg(sqlite3_bind_parameter_count(stmt)));
  for (int i = 0; i < params.size(); ++i)
    if (const int rc = bindByPosition(stmt, i + 1, params[i]); rc != SQLITE_OK) return rc;
  return SQLITE_OK;
}

// The value of column `i` of a statement's current row, made as the driver makes it.
QVariant rawValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
      const char* b = static_cast<const char*>(sqlite3_column_blob(stmt, i));
      return QVariant(QByteArray(b, sqlite3_column_bytes(stmt, i)));
    }
    default: {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(stmt, i)));
    }
  }
}

// A read run straight through SQLite on the driver's handle, its values made as the driver
// makes them (an integer as qint64, a real as double, a blob as QByteArray, a null as a null
// QString, a text as QString) and its column names as the driver gives them, but each text
// decoded once from SQLite's own UTF-8: the driver asks SQLite for UTF-16, which SQLite makes
// in a buffer of its own for every text before the driver copies it again.
// Like Statement, it runs its first step under the layer's lock, and its end.
class RawRead {
 public:
  RawRead(const QString& name, const QString& sql, const QVariantList& params) : lock_(g_lock), name_(name) {
    State* st = beforeStatement(name, sql);
    if (!st->handle) return;  // read through the driver
    database(name);           // refuses a connection that is not open
    if (st->raw.size() > 64) st->finalizeIdleRaw();
    sqlite3_stmt*& cached = st->raw[sql];
    if (cached && sqlite3_stmt_busy(cached)) {  // running in a read around this one
      own_ = true;
    } else if (cached) {
      stmt_ = cached;
    }
    if (!stmt_) {
      try {
        stmt_ = prepareRaw(st, sql);
      } catch (...) {
        if (!cached) st->raw.erase(sql);
        throw;
      }
      if (!own_) cached = stmt_;
    }
    path_ = st->path;
    writing_ = looksLikeWrite(sql);
    int bound = SQLITE_OK;
    try {
      bound = bindAll(stmt_, params);
    } catch (...) {
      finish();
      throw;
    }
    if (bound != SQLITE_OK) throw failed(st->handle, bound);
    pending_ = sqlite3_step(stmt_);
    if (pending_ != SQLITE_ROW && pending_ != SQLITE_DONE) throw failed(st->handle, pending_);
    handle_ = st->handle;
    serial_ = st->serial;
    ++st->active;
    lock_.unlock();
  }
  ~RawRead() {
    if (!lock_.owns_lock()) lock_.lock();
    State* st = stateOf(name_);
    if (!handle_ || !st || st->serial != serial_) return;  // not begun, or closed meanwhile
    finish();
    --st->active;
    renewOldReads();
  }
  RawRead(const RawRead&) = delete;
  RawRead& operator=(const RawRead&) = delete;

  bool raw() const { return handle_ != nullptr; }
  // The names of the statement's columns, for all the rows it gives.
  std::shared_ptr<const Row::Columns> columns() const {
    auto c = std::make_shared<Row::Columns>();
    const int n = sqlite3_column_count(stmt_);
    c->names.reserve(n);
    for (int i = 0; i < n; ++i) c->names << QString::fromUtf8(sqlite3_column_name(stmt_, i)).remove(u'"');
    return c;
  }
  // The next row; false at the end. A row that cannot be read throws: a read never ends early
  // without saying so.
  bool next() {
    const State* st = stateOf(name_);
    if (!st || st->serial != serial_) throw Error(err::kGeneric, QString("Connessione '%1' non aperta.").arg(name_));
    int rc = pending_;
    if (rc < 0) rc = sqlite3_step(stmt_);
    pending_ = -1;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw failed(handle_, rc);
  }
  void readInto(QVariantList& v, int n) const {
    v.resize(n);
    QVariant* d = v.data();
    for (int i = 0; i < n; ++i) d[i] = rawValue(stmt_, i);
  }
  sqlite3_stmt* statement() const { return stmt_; }
  QVariantList values(int n) const {
    QVariantList v;
    readInto(v, n);
    return v;
  }

 private:
  // The statement made ready for its next run (a private one finalized).
  void finish() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (own_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
  Error failed(sqlite3* handle, int rc) {
    const QSqlError e = rawError(handle, rc);
    if (lock_.owns_lock()) finish();
    return toError(e, writing_, path_);
  }

  std::unique_lock<std::recursive_mutex> lock_;
  QString name_;
  QString path_;
  bool writing_ = false;
  quint64 serial_ = 0;
  sqlite3* handle_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool own_ = false;
  int pending_ = -1;  // the first step's result, not yet handed out
};

}  // namespace

int Connection::execByPosition(const QString& sql, const QVariantList& params) const {
  const Guard guard(g_lock);  // held to the statement's end: it runs whole here
  State* st = beforeStatement(name_, sql);
  if (!st->handle) return exec(sql, params);
  if (st->raw.size() > 64) st->finalizeIdleRaw();
  sqlite3_stmt*& stmt = st->raw[sql];
  if (!stmt) {
    try {
      stmt = prepareRaw(st, sql);
    } catch (...) {
      st->raw.erase(sql);
      throw;
    }
  }
  const auto failed = [&](int rc) {
    const QSqlError e = rawError(st->handle, rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return toError(e, looksLikeWrite(sql), st->path);
  };
  if (const int bound = bindAll(stmt, params); bound != SQLITE_OK) throw failed(bound);
  int rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) throw failed(rc);
  const int changed = sqlite3_changes(st->handle);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return changed;
}

std::vector<Row> Connection::query(const QString& sql, const QVariantList& params) const {
  const auto all = [](auto& s) {
    std::vector<Row> rows;
    std::shared_ptr<const Row::Columns> columns;
    while (s.next()) {
      if (!columns) columns = s.columns();
      rows.emplace_back(columns, s.values(static_cast<int>(columns->names.size())));
    }
    return rows;
  };
  {
    RawRead r(name_, sql, params);
    if (r.raw()) return all(r);
  }
  Statement s(name_, sql, params, true);
  return all(s);
}

std::optional<Row> Connection::first(const QString& sql, const QVariantList& params) const {
  {
    RawRead r(name_, sql, params);
    if (r.raw()) {
      if (!r.next()) return std::nullopt;
      std::shared_ptr<const Row::Columns> columns = r.columns();
      const int n = static_cast<int>(columns->names.size());
      return Row(std::move(columns), r.values(n));
    }
  }
  Statement s(name_, sql, params, true);
  if (!s.next()) return std::nullopt;
  std::shared_ptr<const Row::Columns> columns = s.columns();
  const int n = static_cast<int>(columns->names.size());
  return Row(std::move(columns), s.values(n));
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) const {
  Statement s(name_, sql, params, true);
  if (s.next()) return s.q().value(0);
  return QVariant();
}

namespace {
struct RowLoop {
  RowLoop() { ++t_rowLoops; }
  ~RowLoop() {
    if (--t_rowLoops == 0) t_rowLoopEventsTold = false;
  }
};
}  // namespace

namespace {
// Runs `one()` for every row of `s` while it returns true, under the rules of a row loop: a
// callback that runs a second or more is a fault of the program. Each row's callback is timed
// on the coarse clock, as the pace of events is: it is read without asking the hardware, and
// its grain of a few milliseconds is nothing beside the second watched for.
template <class S, class F>
void rowLoop(S& s, F one) {
  const RowLoop inLoop;
  while (s.next()) {
    const qint64 inizio = coarseNowMs();
    const bool more = one();
    if (coarseNowMs() - inizio >= kLongRowCallbackMs) rowLoopFault("un'elaborazione di un secondo o più");
    if (!more) break;
  }
}
}  // namespace

void Connection::forEach(const QString& sql, const QVariantList& params,
                         const std::function<bool(const Row&)>& fn) const {
  // One row for every row of the result, its values written over: a callback that keeps the row
  // keeps its own copy (the next row's values then go into a new list).
  const auto loop = [&fn](auto& s) {
    Row row;
    rowLoop(s, [&] {
      if (!row.columns_) row = Row(s.columns(), {});
      s.readInto(row.values_, static_cast<int>(row.columns_->names.size()));
      return fn(row);
    });
  };
  {
    RawRead r(name_, sql, params);
    if (r.raw()) return loop(r);
  }
  Statement s(name_, sql, params, true);
  loop(s);
}

void Connection::forEachView(const QString& sql, const QVariantList& params,
                             const std::function<bool(const RowView&)>& fn) const {
  {
    RawRead r(name_, sql, params);
    if (r.raw()) {
      const RowView view(r.statement(), sqlite3_column_count(r.statement()));
      return rowLoop(r, [&] { return fn(view); });
    }
  }
  Statement s(name_, sql, params, true);
  QVariantList values;
  int n = -1;
  rowLoop(s, [&] {
    if (n < 0) n = static_cast<int>(s.columns()->names.size());
    s.readInto(values, n);
    return fn(RowView(&values));
  });
}

// ---- RowView ------------------------------------------------------------------
int RowView::type(int index) const { return stmt_ ? sqlite3_column_type(stmt_, index) : 0; }

QVariant RowView::value(int index) const {
  if (index < 0 || index >= count_) return QVariant();
  return stmt_ ? rawValue(stmt_, index) : (*values_)[index];
}

bool RowView::isNull(int index) const {
  if (index < 0 || index >= count_) return true;
  return stmt_ ? sqlite3_column_type(stmt_, index) == SQLITE_NULL : (*values_)[index].isNull();
}

qint64 RowView::integer(int index) const {
  if (index >= 0 && index < count_ && type(index) == SQLITE_INTEGER) return sqlite3_column_int64(stmt_, index);
  return value(index).toLongLong();
}

double RowView::number(int index) const {
  if (index >= 0 && index < count_) {
    const int t = type(index);
    if (t == SQLITE_FLOAT) return sqlite3_column_double(stmt_, index);
    if (t == SQLITE_INTEGER) return static_cast<double>(sqlite3_column_int64(stmt_, index));
  }
  return value(index).toDouble();
}

QString RowView::text(int index) const {
  if (index >= 0 && index < count_ && type(index) == SQLITE_TEXT) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QString::fromUtf8(t, sqlite3_column_bytes(stmt_, index));
  }
  return db::text(value(index));
}

QString SharedTexts::operator()(const RowView& v, int index) {
  if (v.type(index) != SQLITE_TEXT) return v.text(index);
  const QByteArrayView b = v.utf8(index);
  const std::string_view chiave(b.data(), static_cast<size_t>(b.size()));
  const auto it = testi_.find(chiave);
  if (it != testi_.end()) return it->second;
  QString t = QString::fromUtf8(b);
  if (testi_.size() < kMassimo) testi_.emplace(std::string(chiave), t);
  return t;
}

QByteArrayView RowView::utf8(int index) const {
  if (index >= 0 && index < count_ && type(index) == SQLITE_TEXT) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QByteArrayView(t, sqlite3_column_bytes(stmt_, index));
  }
  bytes_ = text(index).toUtf8();
  return bytes_;
}

void Connection::forEachValues(const QString& sql, const QVariantList& params,
                               const std::function<bool(const QVariantList&)>& fn) const {
  forEach(sql, params, [&](const Row& r) { return fn(r.values_); });
}

qint64 Connection::lastInsertId() const { return scalar("SELECT last_insert_rowid()").toLongLong(); }

int Connection::insert(const QString& table, const QVariantMap& values) const {
  QStringList colonne, segni;
  QVariantList valori;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    colonne << quoteId(it.key());
    segni << "?";
    valori << it.value();
  }
  return exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteId(table), colonne.join(", "), segni.join(", ")), valori);
}

int Connection::update(const QString& table, const QVariantMap& values, const QString& where,
                       const QVariantList& whereParams) const {
  QStringList assegnazioni;
  QVariantList valori;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    assegnazioni << quoteId(it.key()) + " = ?";
    valori << it.value();
  }
  return exec(QString("UPDATE %1 SET %2 WHERE %3").arg(quoteId(table), assegnazioni.join(", "), where),
              valori + whereParams);
}

bool Connection::tableExists(const QString& table) const {
  return scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
             .toInt() > 0;
}

bool Connection::columnExists(const QString& table, const QString& column) const {
  for (const QString& c : columns(table))
    if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList Connection::tables() const {
  QStringList out;
  for (const Row& r : query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                            "ESCAPE '!' ORDER BY rowid"))
    out << r.text("name");
  return out;
}

QStringList Connection::columns(const QString& table) const {
  QStringList out;
  for (const Row& r : query("SELECT name FROM pragma_table_info(?)", {table})) out << r.text("name");
  return out;
}

QSqlDatabase Connection::sql() const {
  const State* st = stateOf(name_);
  if (st && st->inScope) {
    Q_ASSERT_X(false, "db::Connection::sql", "a raw query on a connection held by a ReadScope");
    throw Error(err::kGeneric,
                QString("Interrogazione diretta della connessione '%1' durante un calcolo che la legge.").arg(name_));
  }
  return database(name_);
}

// ---- open / close ---------------------------------------------------------------
Connection open(const QString& name, const QString& path, const OpenOptions& options) {
  close(name);
  const QFileInfo fi(path);
  if (!options.create) {
    if (!fi.absoluteDir().exists()) throw Error(err::kInvalidPath, describe(err::kInvalidPath, fi.absolutePath()));
    if (!fi.exists() || fi.isDir()) throw Error(err::kFileNotFound, describe(err::kFileNotFound, path));
  }
  // A new file is its owner's alone whatever the umask (SQLite gives its journal the same
  // rights): it is made empty and private before SQLite opens it.
  if (options.create && !fi.exists() && !files::createPrivateFile(path))
    throw Error(err::kInvalidPath, describe(err::kInvalidPath, fi.absolutePath()));
  // Announced before SQLite opens the file: a replacement under way is waited for, never
  // joined on the file it is about to replace.
  if (options.announceOpen && !holdOpen(path, g_busyTimeout))
    throw Error(err::kHeldByOther, describe(err::kHeldByOther, path));
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    QString opts = QString("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeout);
    if (options.create) {
      d.setDatabaseName(path);
    } else {
      // An existing file only: should it vanish after the check above, SQLite must not
      // create an empty database in its place.
      QUrl uri = QUrl::fromLocalFile(fi.absoluteFilePath());
      uri.setQuery(options.readOnly ? "mode=ro" : "mode=rw");
      d.setDatabaseName(uri.toString(QUrl::FullyEncoded));
      opts += ";QSQLITE_OPEN_URI";
    }
    if (options.readOnly) opts += ";QSQLITE_OPEN_READONLY";
    d.setConnectOptions(opts);
    if (!d.open()) {
      const QSqlError e = d.lastError();
      d = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      if (options.announceOpen) releaseOpen(path);
      throw toError(e, false, path);
    }
  }
  auto* st = new State;
  st->path = path;
  st->announced = options.announceOpen;
  st->serial = ++g_openSerial;
  {
    const QVariant h = QSqlDatabase::database(name, false).driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) st->handle = *static_cast<sqlite3* const*>(h.constData());
  }
  {
    const Guard guard(g_lock);
    states().insert(name, st);
    ++g_statesChanged;
  }
  try {
    // SQLite reads the file only at the first statement: probe it now.
    Connection cn(name);
    cn.scalar("SELECT count(*) FROM sqlite_master");
    if (!options.readOnly) cn.exec("PRAGMA foreign_keys = OFF");
    cn.exec(QString("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
  } catch (const Error& e) {
    close(name);
    if (e.number() == err::kLockedRead || e.number() == err::kLockedUpdate)
      throw Error(err::kHeldByOther, describe(err::kHeldByOther, path));
    if (e.number() == err::kGeneric || e.number() == err::kUnrecognisedFormat)
      throw Error(err::kUnrecognisedFormat, describe(err::kUnrecognisedFormat, path));
    throw;
  }
  return Connection(name);
}

void close(const QString& name) noexcept {
  const Guard guard(g_lock);
  QString announced;  // the file whose open lock the connection holds, released once closed
  State* taken = states().take(name);
  ++g_statesChanged;
  if (State* st = taken) {
    if (st->reading) --g_reading;  // closing rolls it back
    if (st->inScope) --g_inScope;
    if (st->announced) announced = st->path;
    st->cache.clear();
    st->finalizeRaw();
    delete st;
  }
  if (QSqlDatabase::contains(name)) {
    {
      QSqlDatabase d = QSqlDatabase::database(name, false);
      if (d.isOpen()) d.close();
    }
    QSqlDatabase::removeDatabase(name);
  }
  if (!announced.isEmpty()) releaseOpen(announced);
}

void closeAll() noexcept {
  for (const QString& n : states().keys()) close(n);
}

bool isOpen(const QString& name) {
  if (!stateOf(name) || !QSqlDatabase::contains(name)) return false;
  return QSqlDatabase::database(name, false).isOpen();
}

Connection get(const QString& name) { return Connection(name); }

quint64 openSerial(const QString& name) {
  const State* st = stateOf(name);
  return st ? st->serial : 0;
}

QStringList openNames() {
  QStringList out;
  for (auto it = states().cbegin(); it != states().cend(); ++it)
    if (isOpen(it.key())) out << it.key();
  out.sort();
  return out;
}

void setBusyTimeout(int milliseconds) { g_busyTimeout = milliseconds; }
int busyTimeout() { return g_busyTimeout; }

bool fileIsLocked(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  const QString name = "lockprobe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
  bool locked = false;
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    d.setDatabaseName(path);
    d.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    if (d.open()) {
      QSqlQuery q(d);
      if (!q.exec("BEGIN EXCLUSIVE")) {
        const int primary = q.lastError().nativeErrorCode().toInt() & 0xff;
        locked = primary == 5 || primary == 6;
      } else {
        q.exec("ROLLBACK");
      }
      q.finish();
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return locked;
}

// ---- ReadScope ------------------------------------------------------------------
ReadScope::ReadScope(const QStringList& names) {
  const Guard guard(g_lock);
  if (g_liveScopes++ == 0) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(eventsWatch());
    idleReadWatch().wake();
  }
  for (const QString& name : names) {
    State* st = stateOf(name);
    if (!st || st->inScope) continue;  // closed, or held by an enclosing scope
    st->inScope = true;
    ++g_inScope;
    held_.push_back({name, st->serial});
  }
}

ReadScope::~ReadScope() {
  const Guard guard(g_lock);
  for (const Held& h : held_) {
    State* st = stateOf(h.name);
    if (!st || st->serial != h.serial) continue;  // closed (and maybe reopened) meanwhile
    endRead(h.name, st);
    st->inScope = false;
    --g_inScope;
  }
  if (--g_liveScopes == 0) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(eventsWatch());
    g_eventsUnderScope = false;
  }
}

void renewReadScopes() noexcept {
  const Guard guard(g_lock);
  renewOldReads();
}

bool readScopesHeld() { return g_inScope > 0; }
bool readScopesOpen() { return g_reading > 0; }

void suspendReadScopes() noexcept {
  checkNoRowLoop("un messaggio o eventi della finestra");
  const Guard guard(g_lock);
  ++g_suspended;
  if (g_reading == 0) return;
  for (auto it = states().begin(); it != states().end(); ++it) endRead(it.key(), it.value());
}

void resumeReadScopes() noexcept {
  const Guard guard(g_lock);
  if (g_suspended > 0) --g_suspended;
}

// ---- Transaction ----------------------------------------------------------------
Transaction::Transaction(Connection cn) : cn_(std::move(cn)) {
  State* st = stateOf(cn_.name());
  if (!st) throw Error(err::kGeneric, QString("Connessione '%1' non aperta.").arg(cn_.name()));
  if (st->txDepth == 0 && writesHeld()) throw computationRunningError();
  level_ = ++st->txDepth;
  try {
    if (level_ == 1) cn_.exec("BEGIN IMMEDIATE");
    else cn_.exec(QString("SAVEPOINT sp%1").arg(level_));
  } catch (...) {
    --st->txDepth;
    done_ = true;
    throw;
  }
}

Transaction::~Transaction() {
  if (!done_) {
    try {
      rollback();
    } catch (...) {
    }
  }
}

// A transaction abandoned under its guard (abandonWriteTransactions) is over in the file;
// its guard only closes its level, and the outermost one ends the abandonment.
bool Transaction::closeAbandoned() {
  State* st = stateOf(cn_.name());
  if (!st || !st->abandoned) return false;
  done_ = true;
  st->txDepth = level_ - 1;
  if (level_ == 1) st->abandoned = false;
  return true;
}

void Transaction::commit() {
  if (done_) return;
  if (closeAbandoned()) throw abandonedError();
  if (level_ == 1) cn_.exec("COMMIT");
  else cn_.exec(QString("RELEASE sp%1").arg(level_));
  done_ = true;
  if (State* st = stateOf(cn_.name())) st->txDepth = level_ - 1;
}

void Transaction::rollback() {
  if (done_) return;
  if (closeAbandoned()) return;
  done_ = true;
  if (State* st = stateOf(cn_.name())) st->txDepth = level_ - 1;
  if (!cn_.isOpen()) return;
  if (level_ == 1) cn_.exec("ROLLBACK");
  else {
    cn_.exec(QString("ROLLBACK TO sp%1").arg(level_));
    cn_.exec(QString("RELEASE sp%1").arg(level_));
  }
}

QStringList writeTransactions() {
  QStringList out;
  for (auto it = states().cbegin(); it != states().cend(); ++it)
    if (it.value()->txDepth > 0 && !it.value()->abandoned) out << it.key();
  out.sort();
  return out;
}

void abandonWriteTransactions() noexcept {
  const Guard guard(g_lock);
  for (auto it = states().begin(); it != states().end(); ++it) {
    State* st = it.value();
    if (st->txDepth == 0 || st->abandoned) continue;
    runRaw(it.key(), "ROLLBACK");
    st->abandoned = true;
  }
}

QString quoteId(const QString& identifier) {
  QString s = identifier;
  s.replace('"', "\"\"");
  return '"' + s + '"';
}

QString containsCondition(const QString& column, const QString& text, QVariantList& params) {
  for (QChar ch : text)
    if (ch.unicode() >= 128) return QString();
  params << text;
  return " AND instr(lower(" + column + "), lower(?)) > 0";
}

bool containsText(const QString& value, const QString& text) {
  return !value.isEmpty() && value.contains(text, Qt::CaseInsensitive);
}

}  // namespace db
