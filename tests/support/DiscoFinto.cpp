// libbrixo_discofinto: a folder that behaves as a small disk of its own, and a record of the
// renames and folder syncs, for the process it is preloaded into (LD_PRELOAD). Read from the
// environment at every call, so that a test sets and clears them as it goes:
//   BRIXO_DISCO_CARTELLA  the folder (absolute, its links resolved) the small disk holds;
//   BRIXO_DISCO_CAPIENZA  its size in bytes: the regular files under the folder may fill it
//                         and no more. A write that would grow a file past it writes what fits
//                         (a short write) and then fails with ENOSPC, as a full disk does;
//                         statvfs of a path under the folder tells what is left;
//   BRIXO_DISCO_NEGATO    "1": opening a file under the folder to write it, or to make it,
//                         fails with EACCES, as a folder without the right to write does even
//                         for root;
//   BRIXO_DISCO_REGISTRO  a file, outside the folder, that gets a line for every rename
//                         anywhere, "rename <from> <to>", and for every fsync or fdatasync of a
//                         folder, "sync <folder>", each path absolute, its folder's links
//                         resolved, in the order they happen.
// Everything else goes to the C library's own calls.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

template <typename F>
F vera(const char* nome) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

using Write = ssize_t (*)(int, const void*, size_t);
using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
using Open = int (*)(const char*, int, ...);
using Openat = int (*)(int, const char*, int, ...);
using Rename = int (*)(const char*, const char*);
using Renameat = int (*)(int, const char*, int, const char*);
using Renameat2 = int (*)(int, const char*, int, const char*, unsigned);
using Sync = int (*)(int);
using Statvfs = int (*)(const char*, struct statvfs*);

const char* cartella() {
  const char* c = std::getenv("BRIXO_DISCO_CARTELLA");
  return c && *c ? c : nullptr;
}

long long capienza() {
  const char* c = std::getenv("BRIXO_DISCO_CAPIENZA");
  return c && *c ? std::atoll(c) : -1;
}

bool dentro(const std::string& percorso) {
  const char* c = cartella();
  if (!c) return false;
  const size_t n = std::strlen(c);
  return percorso.compare(0, n, c) == 0 && (percorso.size() == n || percorso[n] == '/');
}

std::string diFd(int fd) {
  char link[64], buf[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// The absolute path of a name, relative to `dirfd` (or the current folder), its folder's links
// resolved (the name itself may not exist yet).
std::string assoluto(int dirfd, const char* nome) {
  std::string p = nome ? nome : "";
  if (p.empty() || p[0] != '/') {
    std::string base;
    if (dirfd == AT_FDCWD) {
      char buf[PATH_MAX];
      if (::getcwd(buf, sizeof buf)) base = buf;
    } else {
      base = diFd(dirfd);
    }
    p = base + "/" + p;
  }
  const size_t barra = p.rfind('/');
  const std::string su = barra == 0 ? "/" : p.substr(0, barra), ultimo = p.substr(barra + 1);
  char buf[PATH_MAX];
  if (::realpath(su.c_str(), buf)) return std::string(buf) + (std::strcmp(buf, "/") == 0 ? "" : "/") + ultimo;
  return p;
}

void registra(const std::string& riga) {
  const char* r = std::getenv("BRIXO_DISCO_REGISTRO");
  if (!r || !*r) return;
  static const Open apri = vera<Open>("open");
  static const Write scrivi = vera<Write>("write");
  const int fd = apri(r, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string l = riga + "\n";
  scrivi(fd, l.data(), l.size());
  ::close(fd);
}

// The bytes the regular files under `percorso` hold, each file once whatever its names.
void occupati(const std::string& percorso, std::vector<ino_t>& visti, long long& totale, int profondita) {
  DIR* d = ::opendir(percorso.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st {};
    if (::fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode) && profondita < 8) occupati(percorso + "/" + e->d_name, visti, totale, profondita + 1);
    if (!S_ISREG(st.st_mode)) continue;
    bool gia = false;
    for (ino_t i : visti) gia = gia || i == st.st_ino;
    if (gia) continue;
    visti.push_back(st.st_ino);
    totale += st.st_size;
  }
  ::closedir(d);
}

long long liberi() {
  std::vector<ino_t> visti;
  long long totale = 0;
  occupati(cartella(), visti, totale, 0);
  const long long l = capienza() - totale;
  return l > 0 ? l : 0;
}

// How much of a write of `n` bytes at `dove` (-1: where the file stands) fits on the small disk:
// n when the file is elsewhere or no size is set.
ssize_t spazio(int fd, size_t n, off_t dove) {
  if (!cartella() || capienza() < 0 || !dentro(diFd(fd))) return static_cast<ssize_t>(n);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return static_cast<ssize_t>(n);
  if (dove < 0) dove = (::fcntl(fd, F_GETFL) & O_APPEND) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
  const long long entra = static_cast<long long>(st.st_size) - dove + liberi();
  if (entra <= 0) return 0;
  return entra < static_cast<long long>(n) ? static_cast<ssize_t>(entra) : static_cast<ssize_t>(n);
}

// A write of `n` bytes at `dove` made through `scrivi` with what fits; ENOSPC when nothing does.
template <typename Scrivi>
ssize_t nelDisco(int fd, size_t n, off_t dove, Scrivi scrivi) {
  const ssize_t entra = spazio(fd, n, dove);
  if (entra == 0 && n > 0) {
    errno = ENOSPC;
    return -1;
  }
  return scrivi(static_cast<size_t>(entra));
}

bool negato(int dirfd, const char* nome, int flags) {
  const char* n = std::getenv("BRIXO_DISCO_NEGATO");
  if (!n || std::strcmp(n, "1") != 0) return false;
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) == 0) return false;
  return dentro(assoluto(dirfd, nome));
}

template <typename Stat>
void ridotto(Stat* st, const std::string& percorso) {
  if (!cartella() || capienza() < 0 || !dentro(percorso) || st->f_frsize == 0) return;
  st->f_bavail = st->f_bfree = static_cast<fsblkcnt_t>(liberi() / static_cast<long long>(st->f_frsize));
}

void registraSync(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) registra("sync " + diFd(fd));
}

mode_t modo(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0; }

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
  static const Write vero = vera<Write>("write");
  return nelDisco(fd, n, -1, [&](size_t k) { return vero(fd, buf, k); });
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t dove) {
  static const Pwrite vero = vera<Pwrite>("pwrite");
  return nelDisco(fd, n, dove, [&](size_t k) { return vero(fd, buf, k, dove); });
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t dove) {
  static const Pwrite vero = vera<Pwrite>("pwrite64");
  return nelDisco(fd, n, dove, [&](size_t k) { return vero(fd, buf, k, dove); });
}

#define BRIXO_APRI(nome)                                              \
  int nome(const char* percorso, int flags, ...) {                    \
    static const Open vero = vera<Open>(#nome);                       \
    va_list ap;                                                       \
    va_start(ap, flags);                                              \
    const mode_t m = modo(flags, ap);                                 \
    va_end(ap);                                                       \
    if (negato(AT_FDCWD, percorso, flags)) {                          \
      errno = EACCES;                                                 \
      return -1;                                                      \
    }                                                                 \
    return vero(percorso, flags, m);                                  \
  }
BRIXO_APRI(open)
BRIXO_APRI(open64)

#define BRIXO_APRI_IN(nome)                                           \
  int nome(int dirfd, const char* percorso, int flags, ...) {         \
    static const Openat vero = vera<Openat>(#nome);                   \
    va_list ap;                                                       \
    va_start(ap, flags);                                              \
    const mode_t m = modo(flags, ap);                                 \
    va_end(ap);                                                       \
    if (negato(dirfd, percorso, flags)) {                             \
      errno = EACCES;                                                 \
      return -1;                                                      \
    }                                                                 \
    return vero(dirfd, percorso, flags, m);                           \
  }
BRIXO_APRI_IN(openat)
BRIXO_APRI_IN(openat64)

int rename(const char* da, const char* a) {
  static const Rename vero = vera<Rename>("rename");
  const int r = vero(da, a);
  if (r == 0) registra("rename " + assoluto(AT_FDCWD, da) + " " + assoluto(AT_FDCWD, a));
  return r;
}

int renameat(int dfd, const char* da, int afd, const char* a) {
  static const Renameat vero = vera<Renameat>("renameat");
  const int r = vero(dfd, da, afd, a);
  if (r == 0) registra("rename " + assoluto(dfd, da) + " " + assoluto(afd, a));
  return r;
}

int renameat2(int dfd, const char* da, int afd, const char* a, unsigned flags) {
  static const Renameat2 vero = vera<Renameat2>("renameat2");
  const int r = vero(dfd, da, afd, a, flags);
  if (r == 0) registra("rename " + assoluto(dfd, da) + " " + assoluto(afd, a));
  return r;
}

int fsync(int fd) {
  static const Sync vero = vera<Sync>("fsync");
  const int r = vero(fd);
  if (r == 0) registraSync(fd);
  return r;
}

int fdatasync(int fd) {
  static const Sync vero = vera<Sync>("fdatasync");
  const int r = vero(fd);
  if (r == 0) registraSync(fd);
  return r;
}

int statvfs(const char* percorso, struct statvfs* st) {
  static const Statvfs vero = vera<Statvfs>("statvfs");
  const int r = vero(percorso, st);
  if (r == 0) ridotto(st, assoluto(AT_FDCWD, percorso));
  return r;
}

int statvfs64(const char* percorso, struct statvfs64* st) {
  using Statvfs64 = int (*)(const char*, struct statvfs64*);
  static const Statvfs64 vero = vera<Statvfs64>("statvfs64");
  const int r = vero(percorso, st);
  if (r == 0) ridotto(st, assoluto(AT_FDCWD, percorso));
  return r;
}

}  // extern "C"
