/*
 * Words the message for a full disk and tells a full-disk error from the others by its number.
 */
#include "backup/Spazio.h"

#include "platform/files/Files.h"
#include "platform/text/Text.h"

namespace backup {
namespace {

constexpr qint64 kMB = 1024 * 1024;

QString mb(qint64 n) { return text::formatNumber(static_cast<double>(n), "#,##0") + " MB"; }

}  // namespace

QString spazioInsufficiente(const QString& cartella, qint64 servono) {
  // The floor of 1 keeps a need of 0 bytes from reading "0 MB"; 1,048,577 bytes give 2.
  QString out = "Spazio insufficiente nella cartella " + cartella + ": servono " +
                mb(std::max<qint64>(1, (servono + kMB - 1) / kMB));
  if (const qint64 liberi = files::freeBytes(cartella); liberi >= 0) out += ", liberi " + mb(liberi / kMB);
  return out;
}

bool senzaSpazio(const db::Error& e) { return e.number() == db::err::kDiskFull; }

}  // namespace backup
