// libbrixo_senzablocchi: a data folder whose record locks do nothing, as a share mounted
// without them behaves, for the process it is preloaded into (LD_PRELOAD). Every record lock
// asked for is granted at once and none is ever seen: F_SETLK, F_SETLKW and their open file
// description forms succeed and do nothing, F_GETLK and F_OFD_GETLK always answer "no lock".
// Every other command of fcntl goes to the C library's.
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>

namespace {

using Fcntl = int (*)(int, int, ...);

int senzaBlocchi(Fcntl vero, int fd, int cmd, void* arg) {
  switch (cmd) {
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
      return 0;
    case F_GETLK:
    case F_OFD_GETLK:
      static_cast<struct flock*>(arg)->l_type = F_UNLCK;
      return 0;
    default:
      return vero(fd, cmd, arg);
  }
}

}  // namespace

extern "C" {

int fcntl(int fd, int cmd, ...) {
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  static const Fcntl vero = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl"));
  return senzaBlocchi(vero, fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...) {
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  static const Fcntl vero = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl64"));
  return senzaBlocchi(vero, fd, cmd, arg);
}

}  // extern "C"
