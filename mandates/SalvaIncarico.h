#pragma once
// The check and the save of the mandate card: what the card holds, checked in the card's
// order, then stored with its objects and clients in one write transaction.
//
// The clients are the rows of the card's nominee list (columns 1 to 8 as texts): a row with a
// client code is a client, a row whose name is "A N N U L L A T O" was cancelled on the card
// and is neither checked nor stored, a row without a name is empty. A mandate is accepted with
// at least one client and one invoice holder (qualification 1); a single client becomes the
// invoice holder whatever qualification it had.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace mandates {

inline const QString kAnnullato = QStringLiteral("A N N U L L A T O");

struct RigaNominativo {
  QString nome, qualifica, funzione, dataInizio, dataFine, codnome, codqualifica, codfunzione;
  bool annullata() const { return nome == kAnnullato; }
};

// What the card holds when "Memorizza" is pressed.
struct SchedaIncarico {
  bool inserimento = false;
  std::optional<qint64> chiave;  // the key label; nothing when empty (no mandate loaded or saved)
  QString codice, titolo, note;  // as typed
  QDate dataApertura, dataStato;
  std::vector<qint64> oggetti;  // the keys of the objects chosen, in the list's order
  qint64 tipo = 0, stato = 0, consulente = 0;  // the item data chosen (or the stored code kept)
  bool nessunConsulente = false;  // the advisor list shows "Nessuna scelta"
  int incontriMin = 1, incontriMax = 20;
};

struct EsitoControllo {
  bool accettato = false;
  bool inserimento = false;     // Yes to "Vuoi passare ad inserimento ?": the card goes to insert mode
  bool fuocoTitolo = false;     // the title is missing
  bool inizioOggetti = false;  // the object list goes back to its first entry
};

// Runs the card's checks in their order, each refusal (or question) through ui:
//  1. modify mode without a mandate: "Incarico da modificare non selezionato \rVuoi passare ad
//     inserimento ?" (Yes: `inserimento`); refused either way;
//  2. a blank title; 3. a state date before the opening date; 4. no object, or more than 8;
//  5. a single live client made the invoice holder (`righe` changed);
//  6. per live row: a qualification and a function ("0" refused, with the name);
//  7. no client; 8. no invoice holder; 9. a live row without a valid start date;
//  10. a code whose value is 0 ("Nessun codice assegnato all'Incarico\r\nVuoi comunque
//      continuare?", No refuses);
//  then a code held by another mandate ("Codice "<c>" già esistente in tabella!Memorizzazione
//  non possibile"), in both modes; 11. "Nessuna scelta" as advisor.
// An unexpected failure (a read of the database) shows "<number> - <description>" and refuses.
EsitoControllo controlloDati(const SchedaIncarico& scheda, std::vector<RigaNominativo>& righe);

struct Salvataggio {
  enum Esito {
    Memorizzato,  // stored: `chiave` is the mandate's key (new or the same)
    Scomparso,    // modify of a mandate another workstation deleted meanwhile: nothing stored
  };
  Esito esito = Memorizzato;
  qint64 chiave = 0;
};

// Stores the mandate (a new row, or the row of `scheda.chiave` in modify mode), its objects
// (codOggetto to codOggetto8 in the list's order, the rest 0) and its clients (every row with
// a client code, the old rows of the mandate deleted first), all in one write transaction:
// texts trimmed, dates ISO, a failure changes nothing and throws db::Error (a text too long for
// its column is refused before anything is written, a code another mandate holds by then is
// refused inside the write, each with its description the message to show).
Salvataggio salvaIncarico(const SchedaIncarico& scheda, const std::vector<RigaNominativo>& righe);

}  // namespace mandates
