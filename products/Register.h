#pragma once

namespace products {
// Registers the windows of the products: the product card and the list of the category
// averages; the picker, the pick lists, the personal lists with their analysis, and the web
// links of a product; the personal products with their manual values, the movements' bond
// data editor, and the manual values, TER and asset class of any product; the update window
// and the pack download window, with the start-up's download of a missing value pack.
void registerForms();
}  // namespace products
