#pragma once
// The upgrade chains that bring an older main database to the current definitions.
// Every step works through the shared main-database connection (cnDbBrixo).
#include <QString>

namespace schema {

// Run at every start, after the built-in tables, before the main menu.
void aggiornaStruttura();
// Run by the opening of the databases when the main database has its version row.
void aggEscludiAggQuotidiani16();
// The version upgrade from 01.5 to 01.6, asked for by the main menu. Returns false when the
// user cancelled it (or it could not run): the caller then ends the program.
bool aggiorna15_16(const QString& codTerminaleCorrente);

}  // namespace schema
