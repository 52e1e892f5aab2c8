#pragma once
// Finding portfolios: the three searches of the portfolio card, its load by code, and the
// search of the portfolio picker Listban. They only read.
//
// A state filter of nothing means every state ("TUTTI"). Texts are compared without regard to
// case; a prefix is compared on the first n characters of the title, n the length of the text
// with its blanks, the text bound as a value (never pasted into the SQL):
//   ricercaIniziale("RO", {}) lists "Rossi Mario", "rocca"; not " Rossi" nor "Bianchi e Rossi".
//   ricercaStringa("ROS", {}, Campo::Titolo) lists all four of them.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace portfolios {

// A row of the card's portfolio list, columns 0 to 16 as the list shows them: number, code,
// title, object, bank, CAB, account, seat, NDG, typology, advisor, opening date, state, state
// date, and the codes of typology, advisor and state. Dates dd/mm/yyyy; a missing object,
// seat or date shows a single blank, a missing description an empty cell. A row of a search that
// lists columns 0 to 13 only holds those: the grid shows the others empty. The rows go to the
// card's grid as they are.
using RigaPortafoglio = QStringList;

enum class Campo { Titolo, Oggetto };

// The initial search: the titles that begin with `testo` (every portfolio of the state when
// it is blank), by title, columns 0 to 16.
std::vector<RigaPortafoglio> ricercaIniziale(const QString& testo, std::optional<qint64> stato);
// The title or subject search: `testo` anywhere in the title (or the subject), by title,
// columns 0 to 13. The title search shows the opening date as state date when there is none.
// The text is taken as it is (the card refuses a text under three characters, or with a
// leading blank, before it searches).
std::vector<RigaPortafoglio> ricercaStringa(const QString& testo, std::optional<qint64> stato, Campo campo);
// The card's load by code: the row of the portfolio as the subject search writes it, numbered 1.
std::optional<RigaPortafoglio> rigaPortafoglio(qint64 codPort);

// ---- the portfolio picker --------------------------------------------------------------------

// A row of the picker: title trimmed, opening date (dd/mm/yyyy, "" for none), code, the state's
// letter, management type ("0", "1", "2") with its letter ("G", "P", "T"), typology code.
struct RigaListban {
  QString titolo, datapertura, codPort, stato, codGestione, gestione, codTipologia;
};

struct RicercaListban {
  enum Esito {
    Trovati,          // rows to list
    Nessuno,          // "Nessun portafogli trovato!": none in the state, or none holds the text
    NessunaIniziale,  // "Non esistono portafogli con iniziale ' " + Bancapar + " '"
  };
  Esito esito = Nessuno;
  std::vector<RigaListban> righe;
  // The picker's two boxes after the search: the search box, when the user typed in it, is
  // copied to the hand-over box; otherwise the hand-over box comes back into the search box
  // (the caller's text the first time, the previous search after the user emptied the box).
  // When no portfolio is in the state, the boxes are left as they were.
  QString Bancapar, txtPortafoglio;
};

// The picker's search within a state (nothing: every state code of 0 or more). With three or
// more characters, trimmed, the titles that hold the trimmed text anywhere; with fewer, the
// titles that begin with the untrimmed text (an empty text lists the whole state).
RicercaListban cercaListban(std::optional<qint64> stato, const QString& Bancapar, const QString& txtPortafoglio);

// Whether a stored NDG is the bank customer identifier `cercato`. An NDG that begins with a
// digit is a number: blanks and leading zeros do not count, and the digits up to the first
// other character are compared ("00123", " 123" and "123 A" are all 123). Any other NDG
// matches the same text only, trimmed and without regard to case. An empty NDG matches none.
bool ndgCorrisponde(const QString& memorizzato, const QString& cercato);
// The codes of the portfolios of that NDG in state `stato` (0 or less: any state), in the
// order of their codes.
std::vector<qint64> portafogliPerNDG(const QString& ndg, qint64 stato);

// The picker by bank customer identifier: the portfolios of `ndgCorrisponde`, in state
// `stato` (0 or less: any state), by title.
std::vector<RigaListban> cercaPerNDG(const QString& ndg, qint64 stato);

}  // namespace portfolios
