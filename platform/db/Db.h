#pragma once
// Named shared database connections over SQLite (Qt SQL), with bound parameters only.
//
//   db::Connection cn = db::open("cnDbBrixo", path);          // throws db::Error
//   cn.exec("UPDATE terminali SET accspe = 1 WHERE nuterm = ?", {id});
//   for (const db::Row& r : cn.query("SELECT * FROM chiavi")) r.text("utente");
//   db::Transaction tx(cn); ...; tx.commit();                   // rolls back unless committed
//
// Failures are thrown as db::Error carrying the engine number the program tells apart
// (3024 file not found, 3044 invalid path, 3356 held by another user, 3343 unrecognised
// format, 3078 table not found, 3022 duplicate key, 3186-3189 busy, ...).
// Values bound: QDate -> "YYYY-MM-DD", QDateTime -> "YYYY-MM-DD HH:MM:SS", bool -> -1/0.
#include <QEventLoop>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

namespace err {
inline constexpr int kDuplicateKey = 3022;        // duplicate value in a unique index or key
inline constexpr int kFileNotFound = 3024;        // could not find file
inline constexpr int kInvalidPath = 3044;         // not a valid path
inline constexpr int kTableExists = 3010;         // table already exists
inline constexpr int kTableNotFound = 3078;       // table or query not found
inline constexpr int kFieldExists = 3191;         // field defined more than once
inline constexpr int kItemNotFound = 3265;        // column not found
inline constexpr int kUnrecognisedFormat = 3343;  // not a database / damaged
inline constexpr int kHeldByOther = 3356;         // opened exclusively by another user
inline constexpr int kLockedUpdate = 3186;        // could not save: locked by another user
inline constexpr int kLockedRead = 3187;          // could not read: locked by another user
inline constexpr int kLockedSession = 3188;       // locked by another session on this machine
inline constexpr int kTableLocked = 3189;         // table exclusively locked
inline constexpr int kReadOnly = 3051;            // file read-only or in use
inline constexpr int kDiskFull = 3026;            // not enough space on the disk
inline constexpr int kGeneric = 3146;             // any other engine failure
// Values refused before they reach the file; the description is the message to show.
inline constexpr int kFieldTooSmall = 3163;       // a text longer than its column
inline constexpr int kZeroLength = 3315;          // a required text left blank
inline constexpr int kNumericOverflow = 3349;     // a number outside its column's range
inline constexpr int kValidationRule = 3317;      // a value a rule of the program refuses
// A write begun while window events run in the middle of a computation (see
// ComputationEvents); nothing was written.
inline constexpr int kComputationRunning = 3900;
}  // namespace err

class Error : public std::exception {
 public:
  Error(int number, QString description);
  int number() const { return number_; }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }
  // A value refused before it was stored (3163, 3315, 3317, 3349), or a write refused before
  // it began (3900): the description is the whole message for the user, shown as it stands.
  bool isRefusedValue() const;

 private:
  int number_;
  QString description_;
  std::string what_;
};

// A value read as text: Null -> "".
QString text(const QVariant& v);

// One row of a result: its values in the statement's column order, read by position or by
// column name (case-insensitive, as Jet compares names; the first column of the name when two
// share it). The rows of one statement share one list of its column names, so a row costs its
// values only.
class Row {
 public:
  // The column names of one statement, as the driver gives them.
  struct Columns {
    QStringList names;
    int indexOf(const QString& column) const;  // -1 when missing
  };

  Row() = default;
  Row(std::shared_ptr<const Columns> columns, QVariantList values)
      : columns_(std::move(columns)), values_(std::move(values)) {}
  QVariant value(const QString& column) const;  // throws 3265 when the column is missing
  // Null (invalid) outside the row, as for a column not found.
  QVariant value(int index) const { return index >= 0 && index < values_.size() ? values_[index] : QVariant(); }
  QString text(const QString& column) const;    // Null -> ""
  QString text(int index) const { return db::text(value(index)); }
  qint64 integer(const QString& column) const;  // Null -> 0
  double number(const QString& column) const;   // Null -> 0
  bool isNull(const QString& column) const;
  int indexOf(const QString& column) const { return columns_ ? columns_->indexOf(column) : -1; }  // -1: missing
  bool has(const QString& column) const { return indexOf(column) >= 0; }
  int count() const { return static_cast<int>(values_.size()); }
  QString name(int index) const;
  const QVariantList& values() const { return values_; }

 private:
  friend class Connection;
  std::shared_ptr<const Columns> columns_;
  QVariantList values_;
};

// One row of a read as the statement gives it, for a loop that takes its values by position
// (Connection::forEachView): each value is converted only when asked, to the type asked for, so
// a read of thousands of rows makes no QVariant for its values, nor a QString for a text it
// takes as a date or as bytes. Every value comes out exactly as Row's QVariant of it would
// convert (toLongLong, toDouble, db::text): a stored integer is read as an integer straight away,
// a stored real as a real, a text as a text, and any other pairing (a text read as a number, a
// real as an integer) goes through the QVariant Row would hold.
//   cn.forEachView("SELECT keyMov, datope, descri FROM Movimenti", {}, [&](const db::RowView& v) {
//     key = v.integer(0); data = text::fromIsoUtf8(v.utf8(1)); descri = v.text(2); return true; });
// A view is valid only inside its callback, and the bytes utf8() gives only until the next call
// on the view.
class RowView {
 public:
  int count() const { return count_; }
  bool isNull(int index) const;
  qint64 integer(int index) const;  // Null -> 0
  double number(int index) const;   // Null -> 0
  QString text(int index) const;    // Null -> ""
  // A text's bytes (UTF-8) as stored, without a QString made; for any other value the UTF-8 of
  // text(index). Empty for Null.
  QByteArrayView utf8(int index) const;
  QVariant value(int index) const;  // as Row::value(index)

 private:
  friend class Connection;
  friend class SharedTexts;
  RowView(sqlite3_stmt* stmt, int count) : stmt_(stmt), count_(count) {}
  explicit RowView(const QVariantList* values) : values_(values), count_(static_cast<int>(values->size())) {}
  int type(int index) const;  // SQLite's type of the value, or 0 when read through the driver
  sqlite3_stmt* stmt_ = nullptr;        // read straight through SQLite
  const QVariantList* values_ = nullptr;  // or through the driver
  int count_ = 0;
  mutable QByteArray bytes_;  // utf8() of a value that is no text
};

// The texts of a column that repeat from row to row of one read (descriptions, codes, the names
// of a few values), each distinct text made once and shared by the rows that hold it, looked up by
// its stored bytes: no QString is made for a text met before. Past kMassimo distinct texts the
// others are made one by one. Each gives exactly what RowView::text gives.
//   db::SharedTexts descrizioni;
//   cn.forEachView(sql, {}, [&](const db::RowView& v) { riga.descri = descrizioni(v, 3); return true; });
class SharedTexts {
 public:
  QString operator()(const RowView& v, int index);

 private:
  static constexpr size_t kMassimo = 512;
  struct Chiave {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  std::unordered_map<std::string, QString, Chiave, std::equal_to<>> testi_;
};

// A light handle on a named connection; copying it copies the name only.
class Connection {
 public:
  Connection() = default;
  explicit Connection(QString name) : name_(std::move(name)) {}
  const QString& name() const { return name_; }
  QString path() const;
  bool isOpen() const;

  // Every read ends with all its rows or throws: a row that cannot be read (a damaged page,
  // a lock) throws the mapped db::Error, never a shorter result.
  int exec(const QString& sql, const QVariantList& params = {}) const;  // rows affected
  // The same for a write of many values (db::insertRows): its values bound by position
  // straight through SQLite, the statement prepared once for all the calls with its text. Qt
  // would give each "?" a name and SQLite then look every name up, which a statement of a
  // thousand values pays a thousand times over.
  int execByPosition(const QString& sql, const QVariantList& params) const;
  std::vector<Row> query(const QString& sql, const QVariantList& params = {}) const;
  std::optional<Row> first(const QString& sql, const QVariantList& params = {}) const;
  QVariant scalar(const QString& sql, const QVariantList& params = {}) const;  // Null when no row
  // Streams the rows; the callback returns false to stop early. Until the loop ends its
  // statement stays running: the file's shared lock is held, and a scope's read transaction
  // too, which the idle-read watch leaves alone. So a callback takes one row and returns: it
  // never lets window events run, shows a prompt or waits, and runs well under a second (work
  // longer than that gathers the rows first and runs after the loop); another workstation's
  // save would otherwise wait on it and fail after its busy wait. A callback that lets events
  // run or prompts (through the layer's or the prompts' own entry points, or an event loop seen
  // under a scope), or that runs a second or more, is a fault of the program: it is logged, and
  // asserted in a debug build.
  void forEach(const QString& sql, const QVariantList& params, const std::function<bool(const Row&)>& fn) const;
  // The same, each row handed as its values in the statement's column order (Row::values()),
  // for a read that takes them by position only.
  //   cn.forEachValues("SELECT data, valore FROM ValoriProdotti WHERE key = ?", {k},
  //                    [&](const QVariantList& v) { date << v[0].toString(); return true; });
  void forEachValues(const QString& sql, const QVariantList& params,
                     const std::function<bool(const QVariantList&)>& fn) const;
  // The same, each row handed as a view of its values (RowView): for a read of many rows that
  // takes each value by position and type, with nothing made for a value beyond what is asked.
  void forEachView(const QString& sql, const QVariantList& params,
                   const std::function<bool(const RowView&)>& fn) const;
  qint64 lastInsertId() const;
  // One row from column -> value, and the rows of `where` set to column -> value (the values
  // bound, then `whereParams`); the table and column names come from the program, never from
  // outside input.
  //   cn.insert("nomi", {{"cnom", 7}, {"cog", "Rossi"}});
  //   cn.update("nomi", {{"tel", "06 1"}}, "cnom = ?", {7});
  int insert(const QString& table, const QVariantMap& values) const;
  int update(const QString& table, const QVariantMap& values, const QString& where,
             const QVariantList& whereParams = {}) const;

  bool tableExists(const QString& table) const;                         // ignores case
  bool columnExists(const QString& table, const QString& column) const;  // ignores case
  QStringList tables() const;                                           // user tables, as stored
  QStringList columns(const QString& table) const;
  // The driver's connection, for a raw QSqlQuery. Refused (db::Error, and an assertion in a
  // debug build) while a ReadScope holds the connection: the scope's idle-read watch may end
  // the read transaction from its own thread, which is safe only for the layer's statements,
  // whose running it knows of (SQLite's handles are opened without a mutex of their own). A
  // QSqlDatabase taken before a scope is not used inside it either.
  QSqlDatabase sql() const;

 private:
  QString name_;
};

struct OpenOptions {
  QString password = {};  // the installation's database password; SQLite files carry none
  bool readOnly = false;
  bool create = false;    // create the file when it is missing (new installation, tests)
  // Tell other programs that this one holds the file open, for as long as the connection is
  // open (see OpenLock.h): for a file another program may replace whole.
  bool announceOpen = false;
};

// Opens (or reopens) the named connection on a file. The file must exist unless
// options.create (a file created is private: 0600, see files::createPrivateFile), and is
// then opened without the right to create it; a probe statement runs at once, so a damaged
// file fails here.
Connection open(const QString& name, const QString& path, const OpenOptions& options = {});
void close(const QString& name) noexcept;  // harmless when not open
void closeAll() noexcept;
bool isOpen(const QString& name);
Connection get(const QString& name);  // the handle, open or not
QStringList openNames();
// A number that changes every time the named connection is opened (0 while it is not open):
// what a reader caches from a file that only changes by being replaced stays valid while
// this number stays the same.
quint64 openSerial(const QString& name);

void setBusyTimeout(int milliseconds);  // wait on a busy file before giving up (default 5000)
int busyTimeout();

// True when another connection or process holds a lock on the database file,
// so that it cannot be replaced now.
bool fileIsLocked(const QString& path);

// A scope saves locks and gives no snapshot: it holds a read transaction on each of the named
// connections while one computation reads, so that its reads share one shared lock of each file
// instead of taking and dropping it (and checking the file for a hot journal) at every
// statement, but that transaction is ended and begun again as told below, so two reads of one
// scope may see two states of the file. A value read from a value pack costs about a third as
// much inside a scope. The transaction of a connection begins with its first SELECT in the
// scope and ends with the scope. A scope never holds a write and never outlives its computation:
//   - it leaves alone a connection that is closed or held by an enclosing scope, and begins
//     nothing inside a Transaction;
//   - any statement but a SELECT on a held connection (a write, a Transaction) first ends
//     the read transaction, so the write commits as it would without the scope;
//   - suspendReadScopes() ends every read transaction at once and none begins again until
//     the matching resumeReadScopes(): around a prompt that waits on the user, and around
//     window events dispatched in the middle of a computation;
//   - a read transaction lasts a quarter of a second at most, give or take the statement
//     running then: once older, it ends as soon as no statement of its connection is
//     running and any statement of any connection begins or ends (or renewReadScopes() is
//     called), and the next read begins a new one. A computation that read the main
//     database once and then reads only the products holds nothing on the main database
//     for long: another workstation's save waits that long for a computation, never for its
//     whole length;
//   - a computation that pauses with no statement at all (computing, or waiting with its
//     events running) renews nothing itself: a watch thread, awake while a scope lives, ends
//     every read transaction left idle for a second with no statement of its connection
//     running, so another workstation's save waits on a pause a second and a quarter at most.
//     It goes through the driver's own handle under the layer's lock, so Connection::sql() is
//     refused while a scope holds the connection.
//
//   { db::ReadScope letture({"cnDbBrixo", "cnProdotti"}); ...many reads... }  // lock dropped
class ReadScope {
 public:
  explicit ReadScope(const QStringList& names);
  ~ReadScope();
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  struct Held {
    QString name;
    quint64 serial;
  };
  std::vector<Held> held_;
};
// Ends every read transaction of a scope that has grown old; for a computation that goes on
// for a while without reading (statements renew them themselves).
void renewReadScopes() noexcept;
bool readScopesHeld();  // some connection is held by a scope now
bool readScopesOpen();  // some read transaction of a scope is open now
void suspendReadScopes() noexcept;
void resumeReadScopes() noexcept;

// A value the program's rules refuse, with the message to show (kValidationRule): thrown by a
// service before it writes anything.
[[noreturn]] void refuse(const QString& message);

// While window events run in the middle of a computation (its wait loop, a progress report, a
// message it shows), no write may begin: a save started by a click then would store rows the
// computation reads half-way, or meet an engine that is busy after its row was written. A
// write begun meanwhile (an outermost Transaction, or a statement that writes outside any
// transaction) throws kComputationRunning, "Calcolo in corso: riprovare al termine", before
// anything is written; the window shows it and keeps what the user typed. Writes inside a
// transaction begun before are that transaction's own and go on.
//
// A computation's wait loop holds one around the events it lets run. Events let run while a
// ReadScope is held by any other means (a window's progress report calling processEvents) are
// noticed by the scope itself: from the first timer, queued call or window-system event it
// sees, writes are held until the outermost scope ends.
class ComputationEvents {
 public:
  ComputationEvents();
  ~ComputationEvents();
  ComputationEvents(const ComputationEvents&) = delete;
  ComputationEvents& operator=(const ComputationEvents&) = delete;
};
bool writesHeld();
Error computationRunningError();
// Lets pending window events run in the middle of a computation (its wait band painted, its
// progress shown, "Stop" heard) with writes held, as a ComputationEvents around them: a save a
// click starts meanwhile is refused before it writes, and the window keeps what was typed.
// `flags` as QCoreApplication::processEvents takes them (ExcludeUserInputEvents: painted only).
void processEventsHoldingWrites(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// The one pace of window events in the middle of a computation, for the whole program: a loop
// over many rows or items, and every search or valuation it calls, lets events run (and shows
// its progress) only when eventsDue(), at most every kEventsIntervalMs ms. The pace counts from
// the last time events ran on the main thread by any means (the event loop's own turn that
// dispatched the click included), so the thousands of value searches of one TWRR run events
// about once every 20 ms between them all, and none before the work has lasted (below): a
// computation shorter than kProgressDelayMs runs none. A Stop clicked is still heard within a
// fifth of a second, and nothing spends its time asking the window system for events it has
// none of, or laying out and painting a progress text per row.
//
//   for (const Riga& r : righe) {
//     ...the row's work...
//     db::progressAtPace([&] { lbCont->setText("Righe nr. " + QString::number(++n)); });
//   }
//   lbCont->setText("Righe nr. " + QString::number(n));   // the last figure, whatever the pace showed
// Off the main thread it is never due; nor before the work has lasted (below).
inline constexpr qint64 kEventsIntervalMs = 20;
bool eventsDue();
// Progress is for work that lasts. A work is what the program does from the event that starts it
// (a click, a timer, a window opened) until it gives the event loop back. eventsDue() stays false
// until the work has lasted kProgressDelayMs, on a monotonic elapsed timer: a work shorter than
// that runs no events between its rows, shows no progress, and its window paints once, with its
// results. From then on events run at the pace, and the progress a window holds ready for work
// that lasts (WhenWorkLasts: its wait band, bar or counter) is shown at the first of them. The
// work is timed from the last events the event loop ran (the processEvents that handed over the
// gesture), or, where the loop has waited for events since (a click that came while it waited),
// from the first time the work asks the pace.
inline constexpr qint64 kProgressDelayMs = 200;
// The least length of a work whose progress is shown: kProgressDelayMs, or the length a test sets
// for the works it runs (a long one makes every work short, whatever the machine's load); a
// length below 0 gives kProgressDelayMs again.
qint64 progressDelayMs();
void setProgressDelayMs(qint64 ms);
// The work running now counts as one that has lasted, until the event loop runs events again: a
// test's way to have a work of a few milliseconds show its progress and run its events at the
// pace (testsupport::paceDue).
void countWorkAsLasting();
// What a window shows of a work once it has lasted: `show` runs at the first turn of the pace
// past kProgressDelayMs while this lives (before that turn's events run), once; never for a
// shorter work. forms::Avanzamento shows a window's progress controls through it.
class WhenWorkLasts {
 public:
  explicit WhenWorkLasts(std::function<void()> show);
  ~WhenWorkLasts();
  WhenWorkLasts(const WhenWorkLasts&) = delete;
  WhenWorkLasts& operator=(const WhenWorkLasts&) = delete;
  bool shown() const { return shown_; }

 private:
  friend void showWhatLasts();
  std::function<void()> show_;
  bool shown_ = false;
};
// processEventsHoldingWrites(flags) when eventsDue(): the event run of a loop with no progress
// of its own to show.
void processEventsAtPace(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
// The progress of a loop at the pace: when eventsDue(), `show` sets what the window shows of it
// (a counter's text, a bar's value), and the events run, painting it; otherwise nothing is done,
// not even the text made. True when it ran.
template <class F>
bool progressAtPace(F&& show, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
  if (!eventsDue()) return false;
  show();
  processEventsHoldingWrites(flags);
  return true;
}

// BEGIN IMMEDIATE at the outer level, savepoints inside; rolls back on destruction
// unless committed.
class Transaction {
 public:
  explicit Transaction(Connection cn);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();  // throws db::Error when the transaction was abandoned meanwhile
  void rollback();

 private:
  bool closeAbandoned();
  Connection cn_;
  int level_ = 0;
  bool done_ = false;
};

// The connections that hold a write transaction (a Transaction not yet ended) now.
QStringList writeTransactions();
// Rolls back every open write transaction at once, releasing the file for other writers.
// Until each Transaction guard ends, the statements of its connection fail, and its commit()
// throws db::Error: a write abandoned halfway is reported, never half stored. The prompts do
// this when asked to wait on the user while a write transaction is open.
void abandonWriteTransactions() noexcept;

// Quotes an identifier for SQL text ("name"); identifiers never come from outside input.
QString quoteId(const QString& identifier);

// The search of a text anywhere in a column, without regard to case. SQLite folds the case of
// ASCII letters only, so for a text of ASCII characters this gives the condition that lets the
// database pick the rows that may hold it (" AND instr(lower(col), lower(?)) > 0", the text
// appended to `params`); for any other text it gives "" and every row is read. Either way the
// caller keeps only the rows whose value holds the text as Qt folds case (containsText).
//   sql += db::containsCondition("p.titoloPort", "ROS", params);   // finds "Rossi", "rosso"
QString containsCondition(const QString& column, const QString& text, QVariantList& params);
bool containsText(const QString& value, const QString& text);

}  // namespace db
