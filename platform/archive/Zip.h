#pragma once
// Writing zip archives, through libzip (libarchive cannot give an archive or its entries a
// comment, which the backups of the data folder carry).
//
// The archive is written under a temporary name in its folder and renamed over `archivio` only
// once complete, so a failure leaves an older archive of that name as it was. It is its owner's
// alone (it holds client data). Entries are compressed with deflate at the level asked (9, the
// smallest, unless said otherwise); `avanzamento` hears the percentage written, 0 to 100, on the
// calling thread.
//
//   archivi::comprimi(cartella + "/Prodotti.zip", {{cartella + "/Prodotti.mdb", "Prodotti.mdb"}},
//                     {.avanzamento = [&](int p) { barra->setValue(p); }});
//   archivi::comprimi(zip, {{db, "dbBrixo.mdb", "Zipdb"}}, {.commento = "Zipdb"});  // with comments
#include <QString>
#include <functional>
#include <vector>

#include "platform/archive/Archive.h"

namespace archivi {

struct VoceZip {
  QString file;      // the file to pack
  QString nome;      // the entry's name inside the archive (a bare name, or with "/" folders)
  QString commento;  // the entry's comment; empty: none
};

struct OpzioniZip {
  QString commento;  // the archive's comment; empty: none
  int livello = 9;   // deflate level, 1 (fastest) to 9 (smallest)
  std::function<void(int percentuale)> avanzamento;
};

// Packs the files into a new archive (any older one replaced). `estratti` of the outcome lists
// the entries' names. Fails (nothing replaced) when a file cannot be read or the archive cannot
// be written; an entry name that is empty, absolute or holds ".." is refused.
Esito comprimi(const QString& archivio, const std::vector<VoceZip>& voci, const OpzioniZip& opzioni = {});

}  // namespace archivi
