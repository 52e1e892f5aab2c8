#include "schema/Upgrade.h"

namespace schema {

void aggiornaStruttura() {}

void aggEscludiAggQuotidiani16() {}

bool aggiorna15_16(const QString& /*codTerminaleCorrente*/) { return true; }

}  // namespace schema
