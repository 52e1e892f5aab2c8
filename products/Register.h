#pragma once

namespace products {
// Registers the windows of the product values: the product card and the list of the category
// averages.
void registerForms();
}  // namespace products
