#pragma once
// The question a double click on a listed row asks in the monetary windows (conventional rates,
// cash flows): change the row (its values go back to the entry fields and the row leaves the
// list), leave it, or remove it once the removal is confirmed.

namespace revaluation {

enum class SceltaRiga { Niente, Modifica, Cancella };

// `noPredefinito`: the confirmation of the removal has No as its default button.
SceltaRiga chiediSceltaRiga(bool noPredefinito);

}  // namespace revaluation
