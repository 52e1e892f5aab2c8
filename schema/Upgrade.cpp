#include "schema/Upgrade.h"

namespace schema {

void aggiornaStruttura() {}

void aggEscludiAggQuotidiani16() {}

}  // namespace schema
