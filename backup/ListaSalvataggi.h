#pragma once
// The list of saves: dblista.mdb in the data folder, shared by every workstation, holds one
// row of `Termsalv` per workstation describing its latest save; and what the form Ultsal
// shows of it beside this workstation's own copies.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "backup/Copie.h"

namespace backup {

// Creates dblista.mdb with its empty table Termsalv. Throws db::Error 3204 when the file
// already exists (nothing is changed), any other db::Error when the creation fails.
void crea_dblista();

// This workstation's latest save, as the save writes it.
struct RigaSalvataggio {
  QString nuterm;   // codTerminale: looked up by it, written only when the row is added
  QString descr;    // descrTerminale
  QDateTime quando;  // giorno and Ora
  QString verprog;  // versione and data of row 1 of Versione in the saved copy ("" when missing)
  QString dtprog;
  QString tiposal;  // "Fine lav." or "In esecuz."
};
inline const char* const kFineLavoro = "Fine lav.";
inline const char* const kInEsecuzione = "In esecuz.";
// Rewrites the workstation's row (the first, should there be more), or adds it, in one
// transaction. Throws db::Error (3078 when the file has no Termsalv).
void scriviRigaSalvataggio(const QString& lista, const RigaSalvataggio& r);

// The grid of Ultsal: the saves of every workstation, the most recent first (by day, then
// time), at most kMassimoTerminali rows of seven texts: ordinal, name, day ("16/12/2019"),
// time "17.05", version, version date, kind; an empty value of the last five shows as " ".
inline constexpr int kMassimoTerminali = 299;
struct ElencoSalvataggi {
  std::vector<QStringList> righe;
  bool pieno = false;      // the grid's limit was reached: "Caricato il max consentito dalla griglia"
  bool trovato = false;    // the list of saves exists and holds Termsalv
};
// A list that does not exist yet (no save made with this data folder) or has no Termsalv is
// empty, and not found. A list that cannot be read to its end throws db::Error.
ElencoSalvataggi elencoSalvataggi(const QString& lista);

// The copies of the main database on this workstation as Ultsal lists them: path, modified,
// size, ordered on the text of their modification time.
std::vector<QStringList> elencoCopie();

}  // namespace backup
