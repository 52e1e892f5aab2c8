#pragma once
// The investor profiles of the main database (table Profili): one row per client and
// compilation date, addressed by its key. Only the profile form writes them.
//
// Rules every written row obeys:
//   - at most one profile per client (codNom) and compilation date (dataComp): the check and
//     the write run in one write transaction, so two workstations saving the same client and
//     date leave one row and the second is told EsisteGia;
//   - firmato is 1 exactly when dataFirma is a date (stored 1899-01-01 otherwise);
//   - note is stored trimmed ("" when there is none).
// Database failures reach the caller as db::Error; a failed write leaves the table as it was.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "allocation/Questionario.h"

namespace allocation {

struct Profilo {
  qint64 key = 0;
  qint64 codNom = 0;
  QDate dataComp;
  QDate dataFirma;  // invalid: not signed
  int codTipologia = 0;  // 0 "Non definito"
  QString note;
  Risposte risposte = risposteVuote();

  bool firmato() const { return dataFirma.isValid(); }
};

// The row of that key; nothing when there is none. A stored Informazioni other than 0 or 1
// reads as -1 (no answer).
std::optional<Profilo> leggiProfilo(qint64 key);

enum class EsitoProfilo {
  Scritto,    // stored
  EsisteGia,  // the client already has another profile at that compilation date: nothing written
  Mancante,   // the row to change no longer exists: nothing written
};

// A new row; its key is given by the database (returned through *key when asked).
EsitoProfilo inserisciProfilo(const Profilo& p, qint64* key = nullptr);
// Rewrites every column of row `key` with `p`. The clash with another profile of the client is
// checked only when the compilation date differs from the date the profile was opened with.
EsitoProfilo modificaProfilo(qint64 key, const Profilo& p, const QDate& dataApertura);
// Un-signs row `key` (dataFirma 1899-01-01, firmato 0); false when there is no such row.
bool annullaFirmaProfilo(qint64 key);
// Deletes row `key`; false when there was none.
bool eliminaProfilo(qint64 key);

// The adequacy levels of the profile form: "Non definito" (code 0) first, then the rows of
// Tipologie by seque.
struct LivelloAdeguatezza {
  int codice = 0;
  QString descr;
};
std::vector<LivelloAdeguatezza> livelliAdeguatezza();

}  // namespace allocation
