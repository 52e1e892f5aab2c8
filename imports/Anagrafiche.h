#pragma once
// The store of the persons read from a client page: each one a client of `nomi`, found again
// by its fiscal code or new, and a holder (`portNom`) of the portfolio of the page's NDG.
//
// The window decides the portfolio first (its questions and the picker), then hands over the
// decision; memorizzaAnagrafiche checks every row, then writes in one transaction of the main
// database: the new portfolio (when asked), the clients, the links. A refusal or a failure
// leaves every table as it was.
//
// A client is the first row of `nomi` with the row's fiscal code. A row without fiscal code
// is never matched by its blank code: it is the holder of the portfolio (or a person this store
// has already created) with the same surname, first names and birth date, compared without
// regard to case (no birth date matches no birth date), the lowest code when several are; else
// a new client. So a page stored twice into its portfolio adds no client and no link the second
// time. A new client takes nuovoCodiceNome's code (the reserved
// 99999 left out), read inside the transaction, so two new rows take consecutive codes, and
// gets the page's texts as they stand with the fixed values: classification 1, municipality
// codes "0", "N", activity 0, blanks for the deed, tax state, fax and the alternative address.
// Its profession is the one whose description is the page's "Professione", compared without
// regard to case or to blanks around and between its words (the lowest code when several
// are); an empty cell, or a text no profession has, gives shell::kProfessioneNonTrovata, as
// the client card stores a profession it does not find, and the texts not found are named in
// the outcome. A client found keeps its code and every field the page leaves empty; only what
// the page gives is rewritten, and none of the fixed values, nor the profession.
//   "ROSSI MARIO", "CF0001", birth "01/02/1960" -> cog ROSSI, nom MARIO, dana 1960-02-01
//   "Professione: insegnante", professioni (7, "Insegnante") -> prof 7
//   "Professione: ASTRONAUTA", no such profession -> prof 1, professioniNonTrovate {"ASTRONAUTA"}
// A link is added unless the portfolio has it: qualification 1 ("Intestatario") for the
// grid's first row, 2 for the others, share 0, from 01/01/2000, no end. Rows marked "E" in
// the column "E" are left out.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "imports/Portafoglio.h"

namespace imports {

struct DatiAnagrafiche {
  QString ndg, descrizione, profilo;  // the three labels
  std::vector<QStringList> righe;     // the persons grid, from row 1 (imports::nomi)
};

// What the window decided.
struct PortafoglioAnagrafiche {
  qint64 codPort = 0;        // an existing portfolio; 0: a new one is created
  QString titoloNuovo;       // the new portfolio's title
  bool collega = true;       // false: only the new portfolio is stored, without holders
};

struct EsitoAnagrafiche {
  bool riuscita = false;
  QString errore;  // when not riuscita: nothing was written
  qint64 codPort = 0;
  int nuovi = 0, riscritti = 0, collegati = 0;
  // The page's professions that no profession has, as the page writes them (trimmed), once
  // each in the order met, of the new clients only; and the description of the profession
  // those clients got ("" when it has no row).
  QStringList professioniNonTrovate;
  QString professioneAssegnata;
  std::optional<ProfiloNonTrovato> profiloNonTrovato;  // the new portfolio's profile, no typology's
};

// The first client with that fiscal code; 0 when none or for a blank code.
qint64 nominativoDaCodFis(const QString& codfis);
// The holders of a portfolio.
int contaNominativiPortafoglio(qint64 codPort);

// The refusal of the first row that cannot be stored ("riga 2: ..."), checked before anything
// is written; nothing when every row can be.
std::optional<QString> controllaAnagrafiche(const DatiAnagrafiche& d);

EsitoAnagrafiche memorizzaAnagrafiche(const DatiAnagrafiche& d, const PortafoglioAnagrafiche& p);

}  // namespace imports
