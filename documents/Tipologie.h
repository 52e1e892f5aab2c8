#pragma once
// The document types (table CartelleDoc): a key from 1 to 150, a description and a sequence
// number typed in the editor. A type owns documents under the owner code "V" and its key.
//
//   nuovaChiaveTipo()                 // the lowest key from 1 to 150 without a row; 0 when all 150 are taken
//   inserisciTipo(" Fatture ")        // a new row "Fatture" under that key; false when the table is full
//   documentiDelTipo(3)               // the titles of the documents filed under type 3 (two at most)
//   cercaTipiDoc("fat")               // three letters or more: contained anywhere, any case;
//   cercaTipiDoc("F")                 // fewer: descriptions beginning with the text as typed ("F " too)
// Every value bound; failures throw db::Error.
#include <QString>
#include <QStringList>
#include <vector>

namespace documents {

inline constexpr int kTipiMassimi = 150;

struct TipoDocumento {
  qint64 chiave = 0;
  QString descrizione;  // as stored
};
// Every type, by key.
std::vector<TipoDocumento> caricaTipi();
int nuovaChiaveTipo();
bool inserisciTipo(const QString& descrizione);
bool esisteTipo(qint64 chiave);
void modificaTipo(qint64 chiave, const QString& descrizione);
QStringList documentiDelTipo(qint64 chiave);
void cancellaTipo(qint64 chiave);

struct RicercaTipi {
  enum Esito { Trovati, NessunaIniziale, NessunoTrovato } esito = Trovati;
  std::vector<TipoDocumento> tipi;  // by description
};
RicercaTipi cercaTipiDoc(const QString& testo);
// "Non esistono Tipologie documento con iniziale ' F '"
QString messaggioNessunaIniziale(const QString& testo);

}  // namespace documents
