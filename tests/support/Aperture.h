#pragma once
// The open-instance lock of a database (platform/db/OpenLock.h) seen and taken as another
// program would, from the test's own process: an open file description lock conflicts with
// every record lock on the file, this process's own included, where two record locks of one
// process never do. Header only, for the tests of Velodrin too.
//
// The descriptors stay open to the end of the test program: closing any descriptor of the
// file would drop every record lock this process holds on it (the very locks under test).
//
//   EXPECT_TRUE(testsupport::apertoDaQualcuno(percorsoDbBrixo));   // some program holds it open
//   { testsupport::SostituzioneAltrui s(percorsoDbBrixo); ... }    // another program replacing it
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QString>

namespace testsupport {

inline QString fileAperto(const QString& database) { return database + "-aperto"; }

namespace detail {
// One descriptor per companion file, never closed.
inline int descrittore(const QString& database) {
  static QHash<QString, int> aperti;
  const QString file = fileAperto(database);
  auto it = aperti.find(file);
  if (it != aperti.end()) return *it;
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) aperti.insert(file, fd);
  return fd;
}
inline bool blocca(int fd, short tipo, int comando) {
  struct flock l {};
  l.l_type = tipo;
  l.l_whence = SEEK_SET;
  return fd >= 0 && ::fcntl(fd, comando, &l) == 0;
}
}  // namespace detail

// Whether any program (this one included) holds the database announced open.
inline bool apertoDaQualcuno(const QString& database) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  const int fd = detail::descrittore(database);
  return fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

// The exclusive lock of a replacement held by "another program" for the length of the scope;
// held() false when some program has the database open.
class SostituzioneAltrui {
 public:
  explicit SostituzioneAltrui(const QString& database)
      : fd_(detail::descrittore(database)), held_(detail::blocca(fd_, F_WRLCK, F_OFD_SETLK)) {}
  ~SostituzioneAltrui() {
    if (held_) detail::blocca(fd_, F_UNLCK, F_OFD_SETLK);
  }
  SostituzioneAltrui(const SostituzioneAltrui&) = delete;
  SostituzioneAltrui& operator=(const SostituzioneAltrui&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_;
};

}  // namespace testsupport
