#include "platform/db/Copy.h"

#include <sqlite3.h>

#include <QFile>
#include <QSqlDriver>
#include <QUuid>
#include <cstdio>
#include <optional>

#include "platform/db/Db.h"

namespace db {
namespace {

QString uniqueName(const char* kind) { return QString("%1-%2").arg(kind, QUuid::createUuid().toString(QUuid::Id128)); }

// A connection of the copy's own, closed at the end of the scope.
class Own {
 public:
  Own(const QString& path, const QString& password, bool readOnly, bool create = false)
      : name_(uniqueName("copy")),
        cn_(open(name_, path, {.password = password, .readOnly = readOnly, .create = create})) {}
  ~Own() { close(name_); }
  Own(const Own&) = delete;
  Own& operator=(const Own&) = delete;
  const Connection& cn() const { return cn_; }
  // SQLite's handle under the driver. The copy's connections are never held by a read scope,
  // so nothing else steps on them meanwhile.
  sqlite3* handle() const {
    const QVariant h = QSqlDatabase::database(name_, false).driver()->handle();
    return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                 : nullptr;
  }

 private:
  QString name_;
  Connection cn_;
};

Error notWritten(const QString& target) {
  return Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + target);
}

// Every page of the source, as its read transaction sees it, into the empty destination.
void copyPages(const Own& from, const Own& to, const QString& source, const QString& target) {
  sqlite3* src = from.handle();
  sqlite3* dst = to.handle();
  if (!src || !dst) throw notWritten(target);
  sqlite3_backup* copia = sqlite3_backup_init(dst, "main", src, "main");
  if (!copia) throw notWritten(target);
  const int step = sqlite3_backup_step(copia, -1);  // all at once: one state of the source
  const int finish = sqlite3_backup_finish(copia);
  if (step == SQLITE_DONE && finish == SQLITE_OK) return;
  const int rc = step != SQLITE_DONE ? step : finish;
  if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
    throw Error(err::kUnrecognisedFormat, "La copia di " + source + " è danneggiata: " + sqlite3_errstr(rc));
  throw notWritten(target);
}

}  // namespace

void copyConsistent(const QString& source, const QString& target, const CopyOptions& options) {
  const QString provisional = target + "." + uniqueName("copia") + ".tmp";
  try {
    {
      // Not read-only: a hot journal left by a writer cut short must be played back first.
      Own reader(source, options.password, false);
      reader.cn().exec("BEGIN");
      reader.cn().scalar("SELECT COUNT(*) FROM sqlite_master");  // one state of the file, until COMMIT
      std::optional<Own> writer;
      try {
        writer.emplace(provisional, options.password, false, true);  // a new private file
        // A file nobody else sees, removed on any failure: no journal needed while it fills.
        writer->cn().scalar("PRAGMA journal_mode = OFF");
      } catch (const Error&) {
        throw notWritten(target);
      }
      copyPages(reader, *writer, source, target);
      reader.cn().exec("COMMIT");
    }
    {
      Own copy(provisional, options.password, false);
      // The copy of a file in WAL mode says so in its header: it is put back to the rollback
      // journal of the program's files, a file whole by itself with nothing left beside it.
      copy.cn().scalar("PRAGMA journal_mode = DELETE");
      if (options.check) {
        const QString esito = copy.cn().scalar("PRAGMA quick_check").toString();
        if (esito != "ok") throw Error(err::kUnrecognisedFormat, "La copia di " + source + " è danneggiata: " + esito);
      }
    }
    if (std::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(target).constData()) != 0)
      throw notWritten(target);
  } catch (...) {
    QFile::remove(provisional);
    QFile::remove(provisional + "-journal");
    throw;
  }
}

}  // namespace db
