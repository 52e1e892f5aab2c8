#pragma once
// The header of the current portfolio and the links of a name, read from the main database.
//
// intestazionePortafoglio("12") empties the header (titoloPortScelto keeps its value) and,
// when portfolio 12 exists, fills it from its row:
//   titoloPortScelto            titoloPort as stored
//   tipoGestionePortCorrente    "0", "1", "2" (or any other value as text)
//   descrGestionePortCorrente   "Solo Globale", "Solo Prodotti", "Totale"; "" for another value
//   codTipologiaPortCorrente    the typology's code, 0 when Tipologie has no row
//   descrTipologiaPortCorrente  its description, "Non definito" without the row
//   consulentePortCorrente      consuTitolare as text
//   nomeConsulentePortCorrente  the adviser's name, "Nessuna scelta" for adviser 0
//   valoreRitorno               the opening date, dd/mm/yyyy
// A column left empty (Null) reads as none, as the engine reads it: no title, adviser 0,
// management type 0, typology 0 ("Non definito"). Failures (a code that is not a number, a
// database error) pass to the caller as db::Error; the header then holds what was written
// before the failure.
#include <QString>

namespace shell {

void intestazionePortafoglio(const QString& codPort);
// The signature of the adviser of the client's (first) portfolio; reloads the header for that
// portfolio. "" for a client without portfolios, and the header is left alone.
QString firmaConsulenteNome(qint64 cnom);
// True when the name is linked to appointments, activities, documents, profiles, mandates or
// portfolios; collegamentiTrovati then holds one line per linked kind, each ended by CR LF.
bool collegamentiNome(qint64 cnom);
// True when a portfolio already has that title (compared literally).
bool esisteTitoloPortafoglio(const QString& titolo);

}  // namespace shell
