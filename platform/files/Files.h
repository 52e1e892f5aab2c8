#pragma once
// Files and folders as the program uses them. Paths are joined with QDir, never by pasting
// separators; a name that comes from outside is checked to stay inside its folder.
//
// What the program creates is its owner's alone, whatever the umask: a file 0600, a folder
// 0700 (they hold client data, the settings hold secrets). A folder that an office shares
// between several accounts through a group carries the set-group-ID bit (2770): what is
// created inside it keeps the group's rights, a file 0660 and a folder 2770. Never anything
// for others.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/files/RealFile.h"

namespace files {

bool fileExists(const QString& path);
// The path of `name` in `folder`, matching an existing entry without regard to case (as the
// old file system did: "RAPBrixo.MDB" finds "rapBrixo.mdb"); the plain join when none matches.
QString inFolder(const QString& folder, const QString& name);    // an existing regular file (not a folder)
bool folderExists(const QString& path);
QString join(const QString& folder, const QString& name);
// The path of `name` inside `folder`, or an empty text when `name` would leave the folder
// (absolute, "..", separators of either kind).
QString childPath(const QString& folder, const QString& name);
bool isInside(const QString& folder, const QString& path);
// besideRealFile(path, suffix): a file kept beside another (platform/files/RealFile.h).

// The first line of a text file without its terminator; *ok false when it cannot be read.
QString firstLine(const QString& path, bool* ok = nullptr);
// Rewrites a text file with the lines, each ended by CR LF (a new file private), as
// copyReplacing replaces a file; false with errno telling why.
bool writeLines(const QString& path, const QStringList& lines);
bool appendText(const QString& path, const QString& text);  // a new file private

// ---- private files and folders ---------------------------------------------------------
// Creates the folders of `path` that are missing, each 0700 (2770 inside a group folder).
bool makePrivateFolder(const QString& path);
// A folder that this account alone can enter, whatever the folder above it: created 0700 when
// missing (its missing parents as makePrivateFolder does), else it must be a real folder (not
// a link) owned by this account, and is set back to 0700. False otherwise. What is copied into
// it stays as checked, since no other account can replace it there.
bool makeOwnerOnlyFolder(const QString& path);
// Creates `path` empty when it is missing, 0600 (0660 inside a group folder; a file of
// secrets 0600 everywhere); an existing file is left as it is. False when it does not exist
// afterwards.
bool createPrivateFile(const QString& path, bool secrets = false);
// Takes every right of the group and of others from a file (0644 -> 0600); `*changed` tells
// whether any was taken and `*before` gives the mode found (as 0644). False when its rights
// cannot be read or set.
bool restrictToOwner(const QString& path, bool* changed = nullptr, int* before = nullptr);

// Removes a file; refuses (false) when it is a database that another connection or
// process holds locked, as a file in use cannot be replaced.
bool removeFile(const QString& path);
// Copies over an existing target through a temporary file and a rename, so that the
// target is either the old file or the complete new one: the copy is written as
// "<target>.XXXXXX" beside it (private from the moment it exists), put on the disk and only then
// renamed; a program killed meanwhile leaves that temporary file, never an empty or half-written
// target. A link in the target's place is followed: the file it leads to is replaced. An
// existing target keeps its rights and a new one is private, unless `ownerOnly` asks for the
// private rights whatever the old file had (a copy of client data over a file that others could
// read). The rename is on the disk when it returns (renameReplacing). False with errno telling
// why (ENOSPC: no room on the disk).
bool copyReplacing(const QString& source, const QString& target, bool ownerOnly = false);
// Copies `source`, a plain file, byte for byte into `target`, made private as createPrivateFile
// makes a new file (an existing target is emptied and made so; a link in its place is refused),
// and on the disk when it returns, its name in the folder too. Returns
// 0, else the system's number of the first failure (ENOSPC: no room on the disk), with
// `*reading` telling whether it was the source that failed; a target left half written is
// removed.
int copyPrivate(const QString& source, const QString& target, bool* reading = nullptr);

// ---- on the disk -------------------------------------------------------------------------
// A file renamed, created or removed is on the disk only once its folder is: until then a power
// cut may bring the old name back, or leave none.
//
// Puts the folder's own entries on the disk (fsync of the folder). 0, else the system's number
// (a file system that cannot sync a folder, EINVAL, and a folder this account may not read
// count as done).
int syncFolder(const QString& folder);
// Renames `from` over `to` in one step: an existing `to` is replaced, so that at every moment its
// name gives the old file or the new one, never none. Then the folder of `to` (and of `from`,
// when it is another) is put on the disk: after a power cut the new file is there.
//   renameReplacing("/prog/salvo/dbBrixo.mdb.nuovo", "/prog/salvo/dbBrixo.mdb") -> 0
// 0, else the system's number of the first failure: the rename's (nothing moved), or the
// folder's sync (the new file is in place, maybe not yet on the disk); `*moved` tells which.
int renameReplacing(const QString& from, const QString& to, bool* moved = nullptr);
// The room this account may still fill on the disk that holds `folder`, in bytes; -1 when it
// cannot be read.
qint64 freeBytes(const QString& folder);

// A lock of a file of its own (created private when missing, never written), held by this
// object alone until it goes: while it is held, a second one on the same file is refused, in
// another process or in this one (flock, one per open file). Taken at once or not at all.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const QString& path);
  ~ExclusiveLock();
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  bool held() const { return fd_ >= 0; }
  // Not held because another holds it (else the file could not be made or opened).
  bool heldElsewhere() const { return elsewhere_; }

 private:
  int fd_ = -1;
  bool elsewhere_ = false;
};

// Tests: runs in this process after each block (up to 1 MiB) that copyReplacing or copyPrivate
// writes, with the path of the file being written (copyReplacing's temporary file): a test stops
// or kills the program there, with the copy half done.
void setAfterBlock(std::function<void(const QString& written)> action);

}  // namespace files
