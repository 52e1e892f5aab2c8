#pragma once
// The windows of the imports.
namespace imports {

// Registers the statement import in its two members, `importaAltri` and `importaDaror`.
void registerForms();

}  // namespace imports
