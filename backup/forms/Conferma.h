#pragma once
// The restore's last question, which Dbsalva and "Scambio" share: what the restore would take
// and do is asked (No the default); "Sì" makes the replacement. When the database in use changed
// after the question (another workstation saved while it waited: DatabaseCambiato), nothing is
// replaced: the proposal is made again and the question asked again, saying so, with what the
// database holds now. So nothing is ever replaced that the question did not show.
#include <QString>
#include <functional>
#include <optional>

#include "backup/Ripristino.h"

namespace backup {

// `domanda` gives the question's text for a proposal, `stile` its buttons and icon. A refused
// proposal, the first or one made again, gives its refusal without a question; std::nullopt when
// the answer is No.
std::optional<Sostituzione> confermaSostituzione(Proposta proposta,
                                                 const std::function<QString(const Proposta&)>& domanda, int stile);

}  // namespace backup
