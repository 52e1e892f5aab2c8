#pragma once
// The names of the name picker ListNom, found by a piece of text, in the order cog, nom, dana,
// prof; the reserved row 99999 takes part.
//   - text of 3 or more characters once trimmed: the names whose trim(cog + " " + nom) holds the
//     trimmed text, without regard to case ("ros" finds ROSSI and GROSSI, "i m" ROSSI MARIO);
//   - shorter: the names whose first n characters of cog equal the text as typed (n its length,
//     blanks included; without regard to case): "RO" finds ROSSI, "" every name with a surname,
//     " ab" compares " ab" with the first three characters.
// A row (5 texts): 0 running number, 1 cnom, 2 trim(cog) + " " + trim(nom), 3 dana "dd/mm/yyyy"
// ("" when none), 4 the profession's description ("" when prof holds nothing).
// A failing read throws db::Error.
#include <QString>
#include <QStringList>
#include <vector>

namespace clients::lists {

struct EsitoListaNomi {
  std::vector<QStringList> righe;
  bool breve = false;  // the search was by the first characters of the surname
};
EsitoListaNomi cercaListaNomi(const QString& testo);

// The message of a short search that found nothing: "Non esistono nomi con iniziale ' " + the
// text as typed + " '".
QString messaggioNessunaIniziale(const QString& testo);

}  // namespace clients::lists
