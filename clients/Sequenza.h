#pragma once
// The display order `seque` of the code tables (professions, personal activities, advisors),
// which the user types into the first column of their editors' lists.
#include <QString>

#include "platform/forms/TypedOrder.h"

namespace clients {

enum class EsitoSequenza {
  Memorizzata,  // stored
  NonNumerica,  // the typed order is not a number: "Sequenza non numerica", the edit stays open
  Scartata,     // the row's code is not a number or has no row: the edit is dropped
};

// Stores `testoSequenza` as `seque` of the row of `tabella` whose `colonnaCodice` is the code
// shown in the list, in its own transaction. Throws db::Error (rolled back); an order that
// does not fit the column (a 16-bit number for the professions and the activities) is a
// refused value, with its own message.
//   memorizzaSequenza("professioni", "codpro", "15", "3")  -> seque of profession 3 = 15
EsitoSequenza memorizzaSequenza(const char* tabella, const char* colonnaCodice, const QString& testoSequenza,
                                const QString& testoCodice);

// The store of the typed order for an editor's list: memorizzaSequenza on the table.
forms::TypedOrder::Store ordineDigitato(const char* tabella, const char* colonnaCodice);

}  // namespace clients
