#pragma once
// Archives, through libarchive: RAR (4 and 5), zip and the other formats libarchive
// recognises by their content, whatever the file's name.
//
// Unpacking takes only what the caller expects: each entry must be a plain file with a
// plain name (no folder, no absolute name, no "..", no link) that the caller accepts, or
// the whole archive is refused and nothing is written into the destination.
//
//   const archivi::Esito e = archivi::estrai(rar, cartella, [](const QString& voce) {
//     return voce.compare("Quenta.mdb", Qt::CaseInsensitive) == 0 ? QString("Quenta.mdb") : QString();
//   });
//   if (!e.ok) ui::msgBox(e.errore);
#include <QString>
#include <QStringList>
#include <functional>

namespace archivi {

// Given an entry's name, the name under which it is written, or an empty text to refuse it.
using NomeAmmesso = std::function<QString(const QString& voce)>;

struct Esito {
  bool ok = false;
  QString errore;        // in Italian, when not ok
  QStringList estratti;  // the names written into the destination, in the archive's order
};

// Unpacks `archivio` into `destinazione`. The files are written into a temporary folder inside
// the destination and moved in by rename once the whole archive has been read, each replacing
// its namesake; on any failure (an entry refused, a damaged archive, a full disk) the
// destination is left as it was. An archive with no entries unpacks to nothing.
Esito estrai(const QString& archivio, const QString& destinazione, const NomeAmmesso& nome);

}  // namespace archivi
