#pragma once
// The phone book: the names with their profession and contacts, found by the first letter of the
// surname, by a range of initials or by a text in a contact; and its print, lines of fixed
// columns written into the staging table `stagruppo` (report "Car08n").
//
// The searches (the texts are bound parameters; `cog` is compared as stored, without regard to
// case, between two bounds, both included):
//   Lettera   cog between L and L + "zzz"                  ("a" under A; "AZZZB" is not)
//   Iniziali  cog between Da and A + "ZZZ" ("" -> "A" and "ZZZ"), texts as typed
//   Stringa   the text anywhere in tel, fax, cellulare or email, a plain match ("50%" finds
//             "50%" only), the reserved row taking part; at least 4 characters
// Lettera and Iniziali leave out the reserved row 99999 and, with `soloConContatti`, the names
// whose four contacts are all missing or blank (a skipped name takes no number). Iniziali lists
// at most 4,999 names. Every list is ordered by trim(cog) + " " + trim(nom), without regard
// to case.
//
// A row (8 texts): 0 running number, 1 Profrid as stored (" " without a profession or with an
// empty title), 2 trim(cog) + " " + nom, 3 trim(citta), 4-7 tel, fax, cellulare, email trimmed
// (" " when missing or empty; a value of blanks gives "").
//
// A failing read throws db::Error: never a shorter list.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace clients::lists {

inline constexpr int kMassimoRubrica = 4999;

enum class RicercaRubrica { Lettera, Iniziali, Stringa };

struct EsitoRubrica {
  // Nothing returned by the query (before the contacts filter): the search's message to show.
  QString messaggio;
  std::vector<QStringList> righe;
  bool massimo = false;  // Iniziali stopped at 4,999 names: "Raggiunto il massimo della griglia"
};

// `a`: the letter, the first initials or the text; `b`: the last initials (Iniziali only).
// Stringa with fewer than 4 characters gives the message "Almeno 4 caratteri !" and no query.
EsitoRubrica cercaRubrica(RicercaRubrica ricerca, const QString& a, const QString& b, bool soloConContatti);

// ---- the print ----------------------------------------------------------------------------------------
// A listed name, as the grid shows it (columns 1 to 7).
struct VoceRubrica {
  QString prof, nome, citta, tel, fax, cellulare, email;
};
struct RigaStagruppo {
  QString rigo;
  int nugru = 0;  // page, from 0
  int nuri = 0;   // row, from 0
};

// The letterhead: trim(cog) (+ "  " + nom when nom is not empty) cut to 59 and padded to 60,
// 24 blanks, citta, ",  " and the date "dd/mm/yyyy": 97 characters plus the city.
QString intestazioneRubrica(const QString& cog, const QString& nom, const QString& citta, const QDate& oggi);
// The letterhead of the name with the lowest code (blanks and the date when there is none).
QString intestazioneRubrica(const QDate& oggi);

// The lines of the print. Each initial (first character of the name, case counting) opens with
// its title, column headings and a blank line: after a blank line ("In continuo", `continuo`) or
// on a new page ("Salto pagina"). A name without contacts is left out; one with a mobile number
// or an e-mail gets a second line. After 50 lines a page ends and the next repeats the title,
// headings and blank line. A closing blank line ends the list.
//   three names under A with a telephone only -> rows 0 letterhead, 1 title "... Lettera  A ...",
//   2 headings, 3 " ", 4-6 the names, 7 " ", all on page 0
std::vector<RigaStagruppo> righeRubrica(const QString& intestazione, const std::vector<VoceRubrica>& voci,
                                        bool continuo);
QString titoloLettera(const QString& lettera);
QString intestazioneColonne();
QString rigaNome1(const VoceRubrica& v);
QString rigaNome2(const VoceRubrica& v);

// Empties `stagruppo` and writes the rows, in one transaction.
void scriviStagruppo(const std::vector<RigaStagruppo>& righe);

}  // namespace clients::lists
