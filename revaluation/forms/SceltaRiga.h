#pragma once
// The question a double click on a listed row asks in the monetary windows (conventional rates,
// cash flows): change the row (its values go back to the entry fields and the row leaves the
// list), leave it, or remove it once the removal is confirmed, by a question that names the row
// as the list shows it ("il movimento in data 01/03/2011 di € -50,00").
#include <QString>

namespace revaluation {

enum class SceltaRiga { Niente, Modifica, Cancella };

// `noPredefinito`: the confirmation of the removal has No as its default button. `riga` names the
// row, never blank.
SceltaRiga chiediSceltaRiga(bool noPredefinito, const QString& riga);

}  // namespace revaluation
