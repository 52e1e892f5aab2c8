#pragma once
// The contract documents of a mandate: the mandatory models still to file, the documents filed
// for them, the filing of a model's document and its removal, with the mandate's two state
// steps. Window-free; failures of the database throw db::Error.
//
// A contract document is a Documenti row of the mandate (keyIncarico) with the model's key in
// keyDocContratto (0: an ordinary attachment, never listed here); its owner code is "I" and the
// mandate key in five digits. Numbers run per mandate: with documents 00001..00003 of mandate
// 12 (contract or not) the next filing is I00012A00004.
//
// State steps (codStato 1 "In vita", 4 "PreContratto"):
//   - a filing that leaves every mandatory model with a document moves a mandate in state 4 to
//     state 1 with the next code of its opening year (first of 2019: "2019-0001") and today's
//     dataStato, in the filing's own write transaction; states 1, 2 and 3 are left alone;
//   - a removal that makes a complete set incomplete moves the mandate to state 4 without code,
//     whatever its state; the removal of a model's second document, or of a document of kinds
//     3 and 4, leaves the set complete and the mandate as it is.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "documents/Archivio.h"

namespace documents {

// The owner code of a mandate's documents: "I00012"; a key of six digits or more in full.
QString codiceIncarico(qint64 keyIncarico);

// The rows of the model list (seven cells: number from 1, TipoDoc, key, Seque, Descrizione,
// univoco, path) and whether the mandate is complete. `tutti` false: only the mandatory models
// without a filed document; true: every mandatory model.
struct ModelliIncarico {
  std::vector<QStringList> righe;
  bool completo = false;
};
ModelliIncarico modelliObbligatori(qint64 keyIncarico, bool tutti);

// The contract documents of a mandate by number, at most `limite` + 1 read.
std::vector<Documento> documentiContratto(qint64 keyIncarico, int limite);

// The first document filed for model `keyModello` of the mandate.
std::optional<Documento> documentoModello(qint64 keyModello, qint64 keyIncarico);

// Filing of a model's document.
struct ArchiviazioneContratto {
  qint64 keyIncarico = 0;
  qint64 keyModello = 0;
  QString titolo;
  QString sorgente;
  QDate oggi;
  QString sostituito;  // number of the model's document being replaced; "" a new document
};
struct EsitoContratto {
  EsitoArchiviazione archiviazione;
  QString codiceAssegnato;  // the mandate's new code when the filing completed its set
};
// Copies the file, writes the row and (when the set becomes complete and the mandate is in
// state 4) the mandate's code and state 1, all or nothing. A nuovoCodiceIncarico refusal (no
// code left in the year) or a code another mandate holds is a db::Error and stores nothing.
EsitoContratto archiviaContratto(const ArchiviazioneContratto& a);

// Whether deleting document (cnom, prodoc) would make the mandate's complete set incomplete.
bool rimozioneDeclassa(qint64 keyIncarico, const QString& cnom, const QString& prodoc);
// Removal: the stored file first (one that is there and cannot be removed stops everything:
// riuscita false, nothing changed; a missing one is told in `messaggio`), then in one write
// transaction the row and, when `declassa`, the mandate's move to state 4 without code.
EsitoCancellazione cancellaContratto(qint64 keyIncarico, const QString& cnom, const QString& prodoc,
                                     const QString& exten, bool declassa, const QDate& oggi);

}  // namespace documents
