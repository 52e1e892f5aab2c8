#pragma once
// The Italian tax code of a person (basic form, no homocode letters):
//
//   positions 1-3  letters of the surname       ROSSI       -> RSS
//   positions 4-6  letters of the name          MARIA       -> MRA
//   positions 7-8  year of birth                1980        -> 80
//   position  9    month letter                 January     -> A   (ABCDEHLMPRST)
//   positions 10-11 day, women +40              1st, "F"    -> 41
//   positions 12-15 birthplace code (codcomx)   Roma        -> H501
//   position  16   check character                          -> Y
//
//   calcolaCodiceFiscale("ROSSI", "MARIA", "F", {1980,1,1}, "H501") -> "RSSMRA80A41H501Y"
//
// A birthplace code that no municipality carries gives four blanks in 12-15 and no check
// character (15 characters).
#include <QDate>
#include <QString>

namespace clients {

// Three letters of a surname (nome false) or a name (nome true). Only the capitals A-Z count;
// a name with four or more consonants takes the 1st, 3rd and 4th; missing letters become "X".
//   letterePersona("GIANFRANCO", true) -> "GFR";  letterePersona("GIANFRANCO", false) -> "GNF"
//   letterePersona("FO", false) -> "FOX";  letterePersona("D'ANGELO", false) -> "DNG"
QString letterePersona(const QString& testo, bool nome);
// The check character of the first 15 characters; characters other than digits and capitals
// add nothing.
QString carattereControllo(const QString& primi15);
// The code from parts already known: `luogo` is the birthplace's code as it goes into
// positions 12-15 (padded with blanks to four characters).
QString componiCodiceFiscale(const QString& cognome, const QString& nome, const QString& sesso, const QDate& nascita,
                             const QString& luogo);
// The code, with the birthplace looked up among the codes (codcomx) of `comuni`, any case.
QString calcolaCodiceFiscale(const QString& cognome, const QString& nome, const QString& sesso, const QDate& nascita,
                             const QString& codiceComune);

}  // namespace clients
