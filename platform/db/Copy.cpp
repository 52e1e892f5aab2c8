#include "platform/db/Copy.h"

#include <QFile>
#include <QUuid>
#include <cstdio>

#include "platform/db/Db.h"
#include "platform/files/Files.h"

namespace db {
namespace {

QString uniqueName(const char* kind) { return QString("%1-%2").arg(kind, QUuid::createUuid().toString(QUuid::Id128)); }

// A connection of the copy's own, closed at the end of the scope.
class Own {
 public:
  Own(const QString& path, const QString& password, bool readOnly)
      : name_(uniqueName("copy")), cn_(open(name_, path, {.password = password, .readOnly = readOnly})) {}
  ~Own() { close(name_); }
  Own(const Own&) = delete;
  Own& operator=(const Own&) = delete;
  const Connection& cn() const { return cn_; }

 private:
  QString name_;
  Connection cn_;
};

}  // namespace

void copyConsistent(const QString& source, const QString& target, const CopyOptions& options) {
  const QString provisional = target + "." + uniqueName("copia") + ".tmp";
  try {
    bool copied = false;
    {
      // Not read-only: a hot journal left by a writer cut short must be played back first.
      Own reader(source, options.password, false);
      reader.cn().exec("BEGIN");
      reader.cn().scalar("SELECT COUNT(*) FROM sqlite_master");  // the shared lock, until COMMIT
      copied = files::copyReplacing(source, provisional, true);
      reader.cn().exec("COMMIT");
    }
    if (!copied) throw Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + target);
    if (options.check) {
      Own copy(provisional, options.password, true);
      const QString esito = copy.cn().scalar("PRAGMA quick_check").toString();
      if (esito != "ok") throw Error(err::kUnrecognisedFormat, "La copia di " + source + " è danneggiata: " + esito);
    }
    if (std::rename(QFile::encodeName(provisional).constData(), QFile::encodeName(target).constData()) != 0)
      throw Error(kCopyNotWritten, "Errore di accesso al percorso o al file " + target);
  } catch (...) {
    QFile::remove(provisional);
    throw;
  }
}

}  // namespace db
