#pragma once
// The mandatory contract documents of a mandate and the owner codes of the archive.
//
// The mandatory models are the ContrattoDoc rows of kind (TipoDoc) 1, pre-contract, and 2,
// contract: every pre-contract model before every contract model, each kind by Seque. A
// mandate's documents are complete when each of them has at least one Documenti row filed for
// the mandate with that model (keyIncarico and keyDocContratto). Kinds 3 and 4 never count,
// several documents of one model count once, and without any mandatory model the documents
// are never complete. With the ten delivered mandatory models and documents filed for nine:
//   numDocObbligatori 10, docObbligatoriCompilati 9, docObbligatoriCompleti false.
//
// An owner code is a letter, "N" name, "P" portfolio, "I" mandate or "V" document folder type
// (case ignored), followed by the owner's key in at least five digits:
//   "I00012" -> mandate 12; "n00045" -> name 45; "X00012" -> no owner.
//
// Each routine reads the main database and writes no row; it also leaves its results in the
// shared variables of mandates::state(), which it clears first. Failures throw db::Error.
#include <QString>
#include <optional>
#include <vector>

#include "mandates/State.h"

namespace mandates {

struct DocumentiObbligatori {
  std::vector<DocObbligatorio> docObbligatori;  // in model order
  int numDocObbligatori = 0;
  int docObbligatoriCompilati = 0;   // models with at least one document filed
  qint64 ultimoDocObbligatorio = 0;  // numDocObbligatori - 1; 0 without models
  bool docObbligatoriCompleti = false;
};
// Checks the mandatory documents of mandate `keyIncarico`.
DocumentiObbligatori controllaDocumentiObbligatori(qint64 keyIncarico);

// One contract-document model, its texts trimmed.
struct ModelloContratto {
  qint64 key = 0, seque = 0;
  int tipoDoc = 0;
  QString descrizione;
  int univoco = 0;
  QString path;
};
// The model `key`; nothing (and the model variables empty) without its row.
std::optional<ModelloContratto> leggiDocContratto(qint64 key);

struct ProprietarioDocumento {
  qint64 keyNome = 0, keyPort = 0, keyIncarico = 0, keyTipo = 0;
};
// Decodes an owner code into keyNomeDocumento, keyPortDocumento, keyIncaricoCorrente and
// keyTipoDocumento: every one 0 but the owner's. A code whose part after the letter is not a
// whole number (an empty code, a letter alone) leaves all four at 0 and throws db::Error 13
// "Tipo non corrispondente" to the filing form.
ProprietarioDocumento decodificaCodiceDocumento(const QString& codice);

}  // namespace mandates
