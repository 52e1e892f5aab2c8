#pragma once
// Files and folders as the program uses them. Paths are joined with QDir, never by pasting
// separators; a name that comes from outside is checked to stay inside its folder.
#include <QString>
#include <QStringList>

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

// The first line of a text file without its terminator; *ok false when it cannot be read.
QString firstLine(const QString& path, bool* ok = nullptr);
// Rewrites a text file with the lines, each ended by CR LF.
bool writeLines(const QString& path, const QStringList& lines);
bool appendText(const QString& path, const QString& text);

// Removes a file; refuses (false) when it is a database that another connection or
// process holds locked, as a file in use cannot be replaced.
bool removeFile(const QString& path);
// Copies over an existing target through a temporary file and a rename, so that the
// target is either the old file or the complete new one. With `ownerOnly` the new file is
// readable and writable by its owner alone (a copy of client data), whatever the old one was.
bool copyReplacing(const QString& source, const QString& target, bool ownerOnly = false);

}  // namespace files
