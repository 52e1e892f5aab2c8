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

}  // namespace mandates
