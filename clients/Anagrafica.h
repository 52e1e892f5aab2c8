#pragma once
// The routines the two client cards share (the full card `Nomins` and the compact card
// `NominsMin`, which other views open as a name picker): storing a new name and rewriting a
// stored one, with their checks, questions and messages. A card hands over what it holds and
// its Gemello, the table of what sets it apart from its twin; the routine answers with the
// outcome, and the card then arranges its controls.
//
//   if (auto codice = memorizzaNome(code, dati, datiAggiuntivi, kNominsMin)) code->setText(...);
//
// Every write runs in one transaction after the questions have been answered: a failure
// leaves the database as it was and shows its message; a busy database (3186 to 3189) reads
//   "Data base occupato da altro utente: operazione non eseguibile. errore n. 3186"
// and any other failure "Errore nr. <number> <description>".
#include <QString>
#include <optional>

#include "clients/DatiAggiuntivi.h"
#include "clients/Nomi.h"

namespace clients {

struct Gemello {
  // Insertion
  int iconaControlli = 0;   // the messages of the checks before the duplicates
  QString inserito;         // the final message: this, the code and `dopoCodice`
  QString dopoCodice;
  int iconaInserito = 0;
  int iconaOccupato = 0;    // a busy database on a save
  // Modification
  QString mancaNome;              // the question when no name is loaded
  QString nonEsisteDaModificare;  // the row is gone
  QString modificaEseguita;       // shown after a rewrite; "" for none
  // Loading: the name's own profession must exist; otherwise only the professions table
  // must not be empty.
  bool professioneDelNome = false;
  // Clearing: the birth date goes back to today only for a person (otherwise for both);
  // the current name is forgotten and the additional-data window closed (otherwise the
  // profession's click runs, and the window is emptied and kept).
  bool dataOggiSoloPersone = false;
  bool chiudeAggiunt = false;
  // Loading the additional data: the identity document too.
  bool documento = false;
  // The search by string on a registry without names shows the count "Nomi trovati n.ro  0".
  bool conteggioSenzaNomi = false;
};
extern const Gemello kNomins;
extern const Gemello kNominsMin;

// Stores the card's name as a new name: the checks in order ("Non si può inserire un nome che
// ha un codice" while `code` shows a code, "Professione obbligatoria", "Manca nome o Ditta"),
// the questions on a name with the same tax code or VAT number and with the same name
// (anything but Yes ends it), then the rows with the additional data in one transaction, and
// the final message. Returns the new code, also left in codNomeCorrente; nothing when refused
// or failed.
std::optional<qint64> memorizzaNome(const QString& code, const DatiScheda& d, const DatiAggiuntivi& agg,
                                    const Gemello& g);

enum class EsitoModifica {
  Eseguita,
  PassaAdInserimento,  // no name loaded, and the user wants to insert what he typed
  NonPassa,            // no name loaded, and he does not
  Rifiutata,           // the name was not loaded whole: its row is left alone
  NonEsiste,           // the row is gone
  Errore,
};
// Rewrites the stored name whose code the card shows with what it holds (no checks, as the
// card holds it). `caricatoIntero` is false after a load stopped at the profession: the save
// is then refused with the load's message, so that the empty controls never overwrite the row.
EsitoModifica modificaNome(const QString& code, bool caricatoIntero, const DatiScheda& d, const Gemello& g);

// The message of a load stopped at the profession (and of a save refused after it).
inline const char* const kProfessioneErrata = "Professione errata o mancante";

}  // namespace clients
