#pragma once
// The display order of the code tables (professions, personal activities, advisors, banks,
// asset classes, qualifications ...), which the user types into the first column of their
// editors' lists.
#include <QString>

#include "platform/forms/TypedOrder.h"

namespace shell {

enum class EsitoSequenza {
  Memorizzata,  // stored
  NonNumerica,  // the typed order is not a number: "Sequenza non numerica", the edit stays open
  Scartata,     // the row's code is not a number or has no row: the edit is dropped
};

// Where a table keeps its order: its connection, its code column and its order column.
struct ColonnaSequenza {
  QString tabella;
  QString colonnaCodice;
  QString colonnaSequenza = QStringLiteral("seque");
  QString connessione = {};  // empty: the main database
};

// Stores `testoSequenza` as the order of the row whose code is the one shown in the list, in
// its own transaction. Throws db::Error (rolled back); an order that does not fit the column
// of the main database (a 16-bit number for the professions and the activities) is a refused
// value, with its own message.
//   memorizzaSequenza({"professioni", "codpro"}, "15", "3")  -> seque of profession 3 = 15
EsitoSequenza memorizzaSequenza(const ColonnaSequenza& t, const QString& testoSequenza, const QString& testoCodice);

// The store of the typed order for an editor's list: memorizzaSequenza on the table.
forms::TypedOrder::Store ordineDigitato(const ColonnaSequenza& t);

}  // namespace shell
