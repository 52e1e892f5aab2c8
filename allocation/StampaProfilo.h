#pragma once
// The print of an investor profile as the profile form shows it: one row of the staging table
// Profili of the report database (cnRapp2000; the main database's table of the same name is
// another file), laid out by the report "Profili" (cryProfili.rpt).
//
// The answer of a group is its ticked box with the lowest index. Product rows print the
// knowledge and the experience in words, with two blanks before the hyphen:
//   row 1, knowledge box 2 and experience box 1 ->
//     "Conoscenza: Media  - operazioni ult. 5 anni: 1-3"
//   row 15, duration box 3 -> "... Durata: > 6" (the count words, not the form's headings)
// When the client refused to give the information (box 0 "Sì" of Informazioni not ticked)
// every answer prints "Nessuna risposta" and the conclusion says no profile can be set.
#include <QString>
#include <QVariantMap>
#include <array>

#include "allocation/Questionario.h"

namespace allocation {

// What the form shows: the boxes of every group and the texts around them.
struct SchermoProfilo {
  std::array<std::array<bool, 4>, kNumGruppi> caselle{};  // [group][box] ticked
  QString nome;             // lblNome
  QString codiceFiscale;    // codfis of the client
  QString dataFirma;        // the signature date picker as text (dd/mm/yyyy)
  QString firmaConsulente;  // the advisor's signature
  QString livello;          // the text of the adequacy level shown
  QString note;             // the notes box as typed
  QString pathLogo;         // the logo of the prints
};

// The 33 columns of the staging row, by column name.
QVariantMap colonneStampaProfilo(const SchermoProfilo& s);
// The column names in the order of the staging table.
const QStringList& colonneTabellaStampaProfilo();

// Empties the staging table and writes the row, in one transaction of the report database.
// Throws db::Error; the table is then as it was.
void scriviStampaProfilo(const QVariantMap& colonne);

}  // namespace allocation
