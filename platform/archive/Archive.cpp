/*
 * Unpacks a flat archive through libarchive in two passes. The first writes each entry to a
 * temporary folder inside the destination, after the caller's function has accepted its name and
 * chosen the one to store it under. A single entry that is refused or unreadable ends the work
 * before any destination file is touched. The second pass runs only once the whole archive has
 * been read, and renames the files into place.
 */
#include "platform/archive/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/files/Files.h"

namespace archivi {

namespace {

// Ties the libarchive handle to the scope, so every early return in estrai frees it.
struct Lettore {
  struct archive* a = archive_read_new();
  ~Lettore() { archive_read_free(a); }
};

// libarchive may have no message to give and return null, hence the fallback text.
QString testoErrore(struct archive* a) {
  const char* s = archive_error_string(a);
  return s ? QString::fromUtf8(s) : QString("errore di lettura");
}

// The UTF-8 name is null when it can't be converted; the local encoding is tried next. An empty
// result is then refused by nomeSemplice.
QString nomeVoce(struct archive_entry* e) {
  if (const char* u = archive_entry_pathname_utf8(e)) return QString::fromUtf8(u);
  if (const char* p = archive_entry_pathname(e)) return QString::fromLocal8Bit(p);
  return QString();
}

// A name that stays where it is put: no folder of either kind, not absolute, no drive.
bool nomeSemplice(const QString& n) {
  // For example "sub/a.txt" fails on the slash and "C:a.txt" on the colon at index 1.
  return !n.isEmpty() && !n.contains('/') && !n.contains('\\') && n != "." && n != ".." &&
         !(n.size() >= 2 && n[1] == ':');
}

// The list of extracted names stays empty in a failed result.
Esito fallito(const QString& errore) {
  Esito e;
  e.errore = errore;
  return e;
}

}  // namespace

Esito estrai(const QString& archivio, const QString& destinazione, const NomeAmmesso& nome) {
  const QString mostrato = QDir::toNativeSeparators(archivio);
  if (!QFileInfo(archivio).isFile()) return fallito("Impossibile trovare l'archivio " + mostrato);
  if (!QFileInfo(destinazione).isDir())
    return fallito("Impossibile trovare la cartella " + QDir::toNativeSeparators(destinazione));

  Lettore r;
  archive_read_support_filter_all(r.a);
  archive_read_support_format_all(r.a);
  const QByteArray percorso = QFile::encodeName(archivio);
  if (archive_read_open_filename(r.a, percorso.constData(), 1 << 16) != ARCHIVE_OK)
    return fallito("Impossibile leggere l'archivio " + mostrato + ": " + testoErrore(r.a));

  // Being inside the destination keeps the later renames on one file system; the folder and
  // whatever is left in it are removed on every return.
  QTemporaryDir temp(QDir(destinazione).filePath(".estrazione-XXXXXX"));
  if (!temp.isValid()) return fallito("Impossibile scrivere nella cartella " + QDir::toNativeSeparators(destinazione));

  Esito esito;
  QSet<QString> scritti;
  for (;;) {
    struct archive_entry* voce = nullptr;
    const int rc = archive_read_next_header(r.a, &voce);
    if (rc == ARCHIVE_EOF) break;
    // Warnings are let through; only codes below ARCHIVE_WARN stop the reading.
    if (rc < ARCHIVE_WARN) return fallito("Impossibile leggere l'archivio " + mostrato + ": " + testoErrore(r.a));
    const QString n = nomeVoce(voce);
    // A hard link can be reported as a regular file, so links are asked about separately.
    const bool file = archive_entry_filetype(voce) == AE_IFREG && !archive_entry_hardlink(voce) &&
                      !archive_entry_symlink(voce);
    const QString destinato = file && nomeSemplice(n) ? nome(n) : QString();
    // The name returned by the caller is checked again like the archive's own. Duplicates are
    // compared in lower case: after "A.txt", an "a.txt" is refused, as both would be one file
    // where case is ignored.
    if (destinato.isEmpty() || !nomeSemplice(destinato) || scritti.contains(destinato.toLower()))
      return fallito("L'archivio " + mostrato + " contiene una voce non ammessa: \"" + n + "\"");
    scritti.insert(destinato.toLower());

    QFile out(QDir(temp.path()).filePath(destinato));
    if (!out.open(QIODevice::WriteOnly))
      return fallito("Impossibile scrivere il file " + destinato + ": " + out.errorString());
    for (;;) {
      const void* blocco = nullptr;
      size_t dimensione = 0;
      la_int64_t posizione = 0;
      const int d = archive_read_data_block(r.a, &blocco, &dimensione, &posizione);
      if (d == ARCHIVE_EOF) break;
      if (d < ARCHIVE_WARN)
        return fallito("Impossibile scompattare " + n + " dall'archivio " + mostrato + ": " + testoErrore(r.a));
      // Blocks of a sparse file may skip ahead, so the position is followed rather than assumed.
      if (out.pos() != posizione && !out.seek(posizione))
        return fallito("Impossibile scrivere il file " + destinato + ": " + out.errorString());
      if (out.write(static_cast<const char*>(blocco), static_cast<qint64>(dimensione)) != static_cast<qint64>(dimensione))
        return fallito("Impossibile scrivere il file " + destinato + ": " + out.errorString());
    }
    // Writes are buffered, so a full disk may show only here.
    if (!out.flush()) return fallito("Impossibile scrivere il file " + destinato + ": " + out.errorString());
    out.close();
    esito.estratti << destinato;
  }

  // Everything is read: the files move in, each by one rename.
  for (const QString& n : esito.estratti) {
    // Each takes the rights of the file it replaces, or those of a new file of the folder.
    const QString finale = QDir(destinazione).filePath(n), estratto = QDir(temp.path()).filePath(n);
    // Creates a placeholder when the target is missing, so the next line has a file to read the
    // rights from.
    const bool nuovo = !QFileInfo::exists(finale) && files::createPrivateFile(finale);
    QFile::setPermissions(estratto, QFile::permissions(finale));
    bool spostato = false;
    const int errore = files::renameReplacing(estratto, finale, &spostato);
    // Removes only a placeholder made here and not yet replaced; a file that was already there, or
    // one already moved in, is kept.
    if (errore != 0 && nuovo && !spostato) QFile::remove(finale);
    if (errore != 0)
      return fallito("Impossibile scrivere il file " + QDir::toNativeSeparators(QDir(destinazione).filePath(n)) + ": " +
                     qt_error_string(errore));
  }
  esito.ok = true;
  return esito;
}

}  // namespace archivi
