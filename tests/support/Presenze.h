#pragma once
// The presences of workstations at work on a database (platform/db/Presence.h) seen and held as
// another program would, from the test's own process: an open file description lock conflicts
// with every record lock on the file, this process's own included, where two record locks of
// one process never do. Header only.
//
// The descriptors stay open to the end of the test program: closing any descriptor of the
// file would drop every record lock this process holds on it (the very locks under test).
//
//   testsupport::PresenzaAltrui ufficio2(percorsoDbBrixo, "2222222222");  // at work elsewhere
//   EXPECT_TRUE(testsupport::presenzaTenuta(percorsoDbBrixo, "1234567890"));  // by any program
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QString>

#include "platform/db/Presence.h"

namespace testsupport {

namespace detail {
inline int descrittorePresenze(const QString& database) {
  static QHash<QString, int> aperti;
  const QString file = db::presenceFile(database);
  auto it = aperti.find(file);
  if (it != aperti.end()) return *it;
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) aperti.insert(file, fd);
  return fd;
}
inline struct flock bytePresenza(const QString& chiave, short tipo) {
  struct flock l {};
  l.l_type = tipo;
  l.l_whence = SEEK_SET;
  l.l_start = static_cast<off_t>(chiave.toLongLong());
  l.l_len = 1;
  return l;
}
}  // namespace detail

// Whether any program, this one included, holds the presence `chiave` on the database.
inline bool presenzaTenuta(const QString& database, const QString& chiave) {
  struct flock l = detail::bytePresenza(chiave, F_WRLCK);
  const int fd = detail::descrittorePresenze(database);
  return fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

// Another program at work on the database under `chiave`, for the length of the scope.
class PresenzaAltrui {
 public:
  PresenzaAltrui(const QString& database, const QString& chiave)
      : fd_(detail::descrittorePresenze(database)), chiave_(chiave) {
    struct flock l = detail::bytePresenza(chiave_, F_RDLCK);
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &l) == 0;
  }
  ~PresenzaAltrui() {
    struct flock l = detail::bytePresenza(chiave_, F_UNLCK);
    if (held_) ::fcntl(fd_, F_OFD_SETLK, &l);
  }
  PresenzaAltrui(const PresenzaAltrui&) = delete;
  PresenzaAltrui& operator=(const PresenzaAltrui&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  QString chiave_;
  bool held_ = false;
};

}  // namespace testsupport
