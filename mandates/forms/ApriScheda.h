#pragma once
// The mandate card opened on one mandate, found by its key (not by its title, which another
// mandate may hold too): the key written into `SSCodIncarico` and `txtRicercaGenerale`,
// `ricercaGenerale(6)`, `selezionaRiga(1)`, the card shown modeless. False when the card
// cannot be loaded.
#include <QString>

namespace mandates {

bool apriSchedaIncarico(const QString& key);

}  // namespace mandates
