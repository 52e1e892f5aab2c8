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

// A line holds 122 characters (what the report's line holds); a page 50 lines.
inline constexpr int kLarghezzaRiga = 122;
inline constexpr int kRighePagina = 50;

// The letterhead: the office's, as every print takes it: the heading lines of the prints
// (Parametri, "Intestazione stampe", shell::righeStampa), the blank ones left out, or the office's
// name when all three are blank; the date "dd/mm/yyyy" closes the first line at column 122 (on a
// line of its own after the first when that one leaves no room). Every text whole, over more
// lines where it needs them.
//   {"Studio Rossi", "Via Roma 1", ""}, "Studio", 05/03/2024
//     -> "Studio Rossi" + 100 blanks + "05/03/2024", "Via Roma 1"
QStringList intestazioneRubrica(const QStringList& righeUfficio, const QString& nomeUfficio, const QDate& oggi);
QStringList intestazioneRubrica(const QDate& oggi);  // of the office in use

// The lines of the print. Each initial (first character of the name, case counting) opens with
// its title, column headings and a blank line: after a blank line ("In continuo", `continuo`) or
// on a new page ("Salto pagina"). A name without contacts is left out, and a letter none of whose
// names is printed takes no headings and no page; one with a mobile number or an e-mail gets its
// second line. A page holds at most 50 lines: a letter's headings begin a page when they and the
// first line under them would not fit, and a page full at the 50th line goes on with the next
// page's title, headings and blank line before the next line. A closing blank line ends the list,
// where the last page has room for it. So every page holds names (the letterhead's page, of an
// empty list, the letterhead alone).
//   three names under A with a telephone only -> rows 0 letterhead, 1 title "... Lettera  A ...",
//   2 headings, 3 " ", 4-6 the names, 7 " ", all on page 0
std::vector<RigaStagruppo> righeRubrica(const QStringList& intestazione, const std::vector<VoceRubrica>& voci,
                                        bool continuo);
QString titoloLettera(const QString& lettera);
QString intestazioneColonne();
// The rows of a name: the first line's fields (profession, name, city, telephone, fax, from
// positions 1, 10, 46, 62, 93) and the second's (mobile from 62, e-mail from 93), each field whole
// in its column (8, 35, 15 and 30 characters), over as many rows as its longest field needs.
//   e-mail of 60 characters without blanks -> two rows, 30 characters each from position 93
QStringList righeNome1(const VoceRubrica& v);
QStringList righeNome2(const VoceRubrica& v);
// A text in pieces of at most `larghezza` characters, broken at the last blank that allows it
// (the blank dropped), else after `larghezza` characters: "Reggio Calabria e", 15 ->
// "Reggio Calabria", "e"; 60 letters, 30 -> two of 30.
QStringList aCapo(const QString& testo, int larghezza);

// Empties `stagruppo` and writes the rows, in one transaction.
void scriviStagruppo(const std::vector<RigaStagruppo>& righe);

}  // namespace clients::lists
