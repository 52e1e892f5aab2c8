#pragma once
// The import of what is new in the products database into the main database:
//   1. the currency of each main-database product that has none, from the first catalogue
//      product whose trimmed maker's code equals its trimmed one;
//   2. the catalogue products above the highest catalogue key (below 3000000) of the main
//      database, through engine::inserisciProdotto (a key below that bound that the main
//      database lacks is never added);
//   3. the rows of the catalogue's managers, categories and types above the highest key of the
//      main database's copy of each table; a main database without the copy skips its table.
// Everything is read and decided first, then written in one transaction (decided again inside it
// when another workstation saved meanwhile, on what the write holds); the messages follow
// the commit: "Aggiornata la valuta di N record" when currencies were filled, and the summary
// "Importati: ..." when a product or a code row was added.
//
// Result: true when a product, manager, category or type was added (filled currencies alone
// do not count); false otherwise, and after an error, which is shown as
// "Errore n. <number> - <description>" with nothing written. A Null in a catalogue column
// handed to the insert (all but `escluso`) or in the maker's code of a product without
// currency is such an error (94).
//   main: highest catalogue key 120, no copies of the code tables; catalogue 100..130
//   -> products 121..130 added, result true, "- 10 Prodotti finanziari"
namespace products {

struct EsitoImportazione {
  int valute = 0, prodotti = 0, gestori = 0, categorie = 0, tipologie = 0;
};

bool importaProdottiNuovi(EsitoImportazione* esito = nullptr);

}  // namespace products
