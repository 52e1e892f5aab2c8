#pragma once
// The emptying of the main database for a fresh start, without its window: the steps as
// data, run in one transaction, the document files deleted once it is committed.
//
// Steps 1 to 19 (and the two code tables the boxes choose) run in one transaction of
// cnDbBrixo: a failure anywhere rolls every step back and the database is as it was. The
// personal lists (step 20) are emptied in a transaction of their own, only when asked.
// What stays:
//   Prodotti       the rows with flagElab 0, keys up to 3000000 (3000000 is the repurchase
//                  pseudo-product) and the personal product 3000001;
//   ValoriProdPers the values of 3000001;
//   Consulenti     one row, cod 1 "Titolare", with the standard asset note;
//   Attper         the row of cod 0 (the rest only when "Attività Personali" is chosen);
//   every table no step names (Banche unless chosen, Versione, Parametri, Ufficio...).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/Db.h"

namespace backup {

struct PassoSvuotamento {
  int numero;            // 1..20 as the form lists them
  const char* membro;    // the procedure's name ("File_Prodotti")
  const char* testo;     // the caption of `filco` while it runs
  QStringList tabelle;   // in order
  QString condizione;    // WHERE of the rows that go (empty: all)
};
// The twenty steps in their order; step 20 is the personal lists.
const std::vector<PassoSvuotamento>& passiSvuotamento();

// The four boxes of the form.
struct SceltaSvuotamento {
  bool attivitaPersonali = false;  // Attper rows of cod <> 0
  bool banche = false;             // Banche
  bool prodotti = false;           // step 14
  bool allegati = false;           // the files of the document archive (step 6)
};

struct EsitoSvuotamento {
  bool ok = false;
  db::Error errore{0, QString()};  // when not ok: nothing was deleted
  QStringList fileRimasti;         // document files that could not be deleted
};

// Steps 1..19 and the chosen code tables, `avviso` told each step's text before it runs.
// Then, committed, the files of the document archive when chosen.
EsitoSvuotamento svuotaDatabase(const SceltaSvuotamento& scelta,
                                const std::function<void(const QString& testo)>& avviso = {});
// Step 20 on its own.
EsitoSvuotamento svuotaListePersonali(const std::function<void(const QString& testo)>& avviso = {});

}  // namespace backup
