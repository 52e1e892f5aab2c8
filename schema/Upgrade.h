#pragma once
// The upgrade chains that bring an older main database to the current definitions.
// Every step works through the shared main-database connection (cnDbBrixo).

namespace schema {

// Run at every start, after the built-in tables, before the main menu.
void aggiornaStruttura();
// Run by the opening of the databases when the main database has its version row.
void aggEscludiAggQuotidiani16();

}  // namespace schema
