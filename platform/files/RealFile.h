#pragma once
// A file kept beside another, named after it with `suffix`, and one name whatever the spelling
// of the path: beside the file a symbolic link leads to (through every link of a chain), its
// folder's links resolved too. For a file not made yet, beside its name in the real folder:
//   besideRealFile("/altra/dbBrixo.mdb", "-aperto") -> "/dati/dbBrixo.mdb-aperto"
//   (where /altra/dbBrixo.mdb is a link to /dati/dbBrixo.mdb)
// Qt alone and header only: Velodrin, which links nothing of Brixo, names its companion files
// with it as Brixo does.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace files {

inline QString besideRealFile(const QString& path, const QString& suffix) {
  const QString real = QFileInfo(path).canonicalFilePath();
  const QFileInfo fi(real.isEmpty() ? path : real);
  const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
  return QDir(folder.isEmpty() ? fi.absolutePath() : folder).filePath(fi.fileName() + suffix);
}

}  // namespace files
