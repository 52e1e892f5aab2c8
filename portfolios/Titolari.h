#pragma once
// The holders of a portfolio as the holders grid of the portfolio card holds them: one row of
// texts per holder, the descriptions beside the codes. A holder deleted on the card stays in
// its place as an annulled row ("A N N U L L A T O", every other text empty) until the grid is
// filled again, and is left out when the card is saved.
//
// The card's check before a save, controlloDati, works on these rows and names the first
// refusal. Shares are added in millionths of a percent, so that typed shares add up exactly:
//   {"14,71", "49,84", "35,45"}  -> accepted (100)
//   {"60", "50", "30"}           -> "Errore nelle percentuali. Somma = 110% \r\nSi prega ricontrollare."
// Dates are the grid's dd/mm/yyyy texts (platform/text), never the system's format.
#include <QDate>
#include <QString>
#include <vector>

#include "portfolios/Portafogli.h"

namespace portfolios {

inline const QString kAnnullato = QStringLiteral("A N N U L L A T O");

// The texts of grid columns 1 to 9.
struct RigaTitolare {
  QString nome, perc, qualifica, parentela, datini, datfin, codnome, codqualifica, codparentela;
  bool annullata() const { return nome == kAnnullato; }
};

// The holders of portfolio `codPort`, by ascending client code: the name ("cog nom" trimmed,
// "" without its row), the share as the card shows it ("12,5"), the descriptions of the
// qualification and kinship ("" without their rows), the dates dd/mm/yyyy ("" when Null).
std::vector<RigaTitolare> titolariPortafoglio(qint64 codPort);

// Outcome of the check: accepted, or the message to show (with its icon) and the row.
struct EsitoControllo {
  bool accettato = true;
  QString messaggio;
  int stile = 0;      // ui icon of the message
  bool titolo = false;  // the title is missing: the focus goes to it
};

// Runs the card's checks in their order and stops at the first refusal: the title (not
// trimmed: blanks pass), the single holder (a grid with exactly one live row gets share 100,
// "Intestatario" with code 1, no kinship and `apertura` as start date, whatever it held:
// `righe` is changed then), at least one holder, the running sum of the shares (over 100 is
// refused), a qualification for every live row, exactly one account holder (qualification 1),
// a valid start date for every live row. A share that is not a number is refused as a typing
// error. Annulled rows are skipped, but a share typed into one still counts.
EsitoControllo controlloDati(const QString& titolo, std::vector<RigaTitolare>& righe, const QString& apertura);

// The holders to store: one per row with a client code. Share and dates are read from the
// texts (an empty kinship is 0, an empty end date none). Throws db::Error 13 "Tipo non
// corrispondente" for a text that is not a number or a date (an end date typed wrong).
std::vector<Titolare> titolariDaRighe(const std::vector<RigaTitolare>& righe);

}  // namespace portfolios
