#include "products/Register.h"

#include "platform/forms/Forms.h"

namespace products {

void registerForms() {}

}  // namespace products
