#pragma once
// The windows of the imports.
namespace imports {

// Registers the statement import in its two members, `importaAltri` and `importaDaror`, the
// client records import `importaAnagrafiche`, the exchange window `importaXRAY`, and hands the
// collection of movement descriptions to shell::hooks().
void registerForms();

}  // namespace imports
