#pragma once
// The contract document types (ContrattoTipoDoc) and their models (ContrattoDoc), as their
// editor keeps them. Window-free; failures of the database throw db::Error.
//
// Keys: a new type or model takes the lowest key from 1 to 150 without a row (over the whole
// table: models are numbered across every type); with model 3 deleted the next model is 3,
// whatever its type. With all 150 in use the insert is refused (nothing written).
// Order: a new row gets Seque 22222 (after every other); each load renumbers the listed rows
// 10, 20, 30 ... in their order, in one transaction. Types at 10, 25 and 70 load as 10, 20, 30;
// a type typed as 15 between 10 and 20 loads second.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace documents {

inline constexpr int kChiaveMassima = 150;
inline constexpr int kSequeNuova = 22222;
inline const QString kModelloNonDefinito = "NON DEFINITO";

// The type rows: number from 1, key, Seque (renumbered), Descrizione.
std::vector<QStringList> caricaTipiDocumento();
// The model rows of type `tipo`: number, TipoDoc, key, Seque (renumbered), Descrizione,
// univoco, path. None for tipo 0.
std::vector<QStringList> caricaModelliContratto(qint64 tipo);

// The lowest free key of ContrattoTipoDoc or ContrattoDoc; nothing when 1..150 are all used.
std::optional<qint64> nuovaChiave(const QString& tabella);

// A new type with its first model "NON DEFINITO" (empty path), in one transaction; the two keys,
// or nothing when no key is free.
struct NuovoTipo {
  qint64 tipo = 0, modello = 0;
};
std::optional<NuovoTipo> inserisciTipoContratto(const QString& descrizione);
std::optional<qint64> inserisciModello(qint64 tipo, const QString& descrizione, const QString& path);
// False when the row is not there.
bool modificaTipoContratto(qint64 key, const QString& descrizione);
bool modificaModello(qint64 key, const QString& descrizione, const QString& path);
bool salvaSequenza(const QString& tabella, qint64 key, qint64 seque);

// The deletion of a model shown in the list of type `tipo` holding `numDocumenti` models.
enum class Cancellabile {
  Nulla,        // the edition keeps its models, or the click was on no model: nothing shown
  TipoNonContratto,  // types above 2
  UltimoContratto,   // the last model of type 2
  Si,
};
Cancellabile valutaCancellazione(bool dorasquel, qint64 tipo, bool rigaConModello, int numDocumenti);
// Deletes model `key` unless a mandate's document was filed with it (false; documents of
// other owners do not count).
bool cancellaModello(qint64 key);

}  // namespace documents
