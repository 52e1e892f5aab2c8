#pragma once
// The searches of the mandate card and the rows of its two lists.
//
// A search lists mandates by title (then key), each as the 25 texts of the card's mandate list:
//   0 number 1..n, 1 key, 2 code, 3 title, 4 objects ("first + altri"), 5 first object's key,
//   6 "*" when the trimmed note is not empty, 7 note, 8 type, 9 type key, 10 opening date,
//   11 advisor's name ("Nessuna scelta" for 0, "" for a code without row), 12 and 13 meetings
//   MIN and MAX, 14 state, 15 state date (the opening date when it has none), 16 advisor code,
//   17 state key, 18-24 the keys of objects 2 to 8.
// Dates dd/mm/yyyy, numbers as plain decimal text, descriptions trimmed; a Null shows "" (a
// Null code "0").
//
// The modes, the text trimmed and bound as a value (never pasted into the SQL), compared
// without regard to case:
//   1 the title begins with the text (its first n characters equal it; every mandate when the
//     text is empty); 2 the code is the text; 3 the title holds the text; 4 the object note
//     holds the text; 6 the key is `chiave`.
// Modes 1, 3 and 4 keep to the state `stato` when one is given (nothing: "TUTTI").
//   cercaIncarichi(ModoRicerca::InizioTitolo, "ro", {}) lists "Rossi Mario", "ROSA"; not "Bianchi e Rossi".
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mandates {

enum class ModoRicerca { InizioTitolo = 1, Codice = 2, Titolo = 3, Oggetto = 4, Chiave = 6 };

inline constexpr int kColonneIncarichi = 25;
inline constexpr int kColonneNomi = 9;

std::vector<QStringList> cercaIncarichi(ModoRicerca modo, const QString& testo, std::optional<qint64> stato,
                                        std::optional<qint64> chiave = std::nullopt);

// The message of a search that found nothing: `testo` the trimmed search text, `filtro` the
// text the state filter shows ("TUTTI" included), `chiave` the text of the key label.
QString nessunIncarico(ModoRicerca modo, const QString& testo, const QString& filtro, const QString& chiave);

// The clients of mandate `key` as the 9 texts of the card's nominee list, by client code:
// number 1..n, "cog nom" ("" when the name has no row), qualification, function, start and end
// dates (dd/mm/yyyy, "" for none), then the client code, the qualification and function keys.
std::vector<QStringList> nominativiIncarico(qint64 key);
// The same with the line under the list: "Non ci sono nomi memorizzati per l'Incarico
// selezionato!" for none, else the mandate made current and "Nominativi collegati all'Incarico
// '<title>' : n.ro <n>".
struct NominativiConConteggio {
  std::vector<QStringList> righe;
  QString conteggio;
};
NominativiConConteggio nominativiConConteggio(qint64 key);

// The preview of a mandate's note: "Nessuna nota presente" for a blank one, the trimmed note up
// to 20 characters, else its first 20 followed by "...".
QString anteprimaNota(const QString& nota);

// ---- the mandate picker ----------------------------------------------------------------------
//
// Each mandate as the 12 texts of the picker's list: 0 key, 1 code (trimmed), 2 title (trimmed),
// 3 first object's key, 4 objects ("first + altri"), 5 type key, 6 type, 7 opening date, 8 state
// key, 9 state, 10 advisor code, 11 advisor ("Nessuna scelta" for 0). By title, then key.
//
// The text is looked for in the code or in the title. Under three characters (trimmed) the
// column begins with the text exactly as typed, blanks included, bound as a value; from three
// on the column contains the trimmed text, case ignored:
//   listaIncarichi(Codice, "201", {})  finds "2018-0201";  (Codice, "20", {}) only "20.."
//   listaIncarichi(Codice, " 20", {})  -> NessunoConIniziale (no code begins with a blank)
//   listaIncarichi(Titolo, "abc", {})  finds "Studio ABC"
// An empty text lists every mandate of the state (nothing: every state).
enum class CampoLista { Codice, Titolo };
struct EsitoLista {
  enum Esito {
    Trovati,
    NessunoConIniziale,  // a text under three characters that no row begins with
    NessunoTrovato,      // no mandate in the state, or none containing the text
  };
  Esito esito = Trovati;
  std::vector<QStringList> righe;
};
inline constexpr int kColonneLista = 12;
EsitoLista listaIncarichi(CampoLista campo, const QString& testo, std::optional<qint64> stato);

// ---- the mandate inquiry -----------------------------------------------------------------------
//
// The filters of the inquiry; every value goes to the query bound. The initials are those
// `inizialiInquiry` gives; a list left on "TUTTI" is nothing; no dates: every date.
struct FiltriInquiry {
  QString inizialeDa = "A", inizialeA = "Z";
  std::optional<qint64> consulente, tipo, stato, oggetto;
  std::optional<std::pair<QDate, QDate>> date;  // both included; a first date after the second finds none
};
// The initials as the inquiry takes them: trimmed, an empty first "A" and last "Z", cut to the
// first character, in capitals ("Ro", "ta" -> "R", "T"; "", "" -> "A", "Z").
std::pair<QString, QString> inizialiInquiry(const QString& da, const QString& a);
// The mandates whose title's first character lies between the two initials (equal initials:
// is that initial), case ignored, and that meet every other filter; the object is looked for
// in all eight object columns. Rows as the card's list (above), by title then key, except
// column 15, the state date, which is "" when the mandate has none.
std::vector<QStringList> ricercaInquiry(const FiltriInquiry& filtri);

// ---- the mandates of a name ---------------------------------------------------------------------
//
// The mandates in which the client `cnom` is a nominee, by mandate key, as the 13 texts of the
// list: 0 number 1..n, 1 mandate key, 2 code, 3 title (both trimmed), 4 function key, 5 function,
// 6 qualification key, 7 qualification, 8 start date, 9 end date ("" for none), 10 state key,
// 11 state, 12 state date ("" for none). A link whose mandate row is gone keeps its key,
// function, qualification and dates, with empty code, title and state date and state 0.
inline constexpr int kColonneIncarichiNome = 13;
std::vector<QStringList> incarichiNominativo(qint64 cnom);

}  // namespace mandates
