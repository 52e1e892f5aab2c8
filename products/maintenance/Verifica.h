#pragma once
// "Verifica Prodotti": brings the main database's catalogue copies (keys below 3000000) back in
// line with the products database, in two steps, each writing its report files into the
// program folder (one line per product, CR LF, Latin-1):
//
// 1. verificaProdottiScaduti, over the copies in ascending key order (none: nothing shown, no
//    file touched). A copy whose maker's code the catalogue holds under another key is only
//    reported in "ProdottiDisallineati.txt". A copy whose code the catalogue no longer holds is
//    reported in "ProdottiScaduti.txt" and
//    - when in use (movements, allocation proposals): its manual values and every use
//      (engine::spostaUsiProdotto: plans, movements, index products, proposals, personal lists,
//      bond data) move to the key that ProdottiNEW names for it (first row with oldKey above 0;
//      none: nothing moves) and the copy is deleted; the running units of every portfolio
//      whose movements joined others of the new key are computed again;
//    - otherwise it becomes a personal product under the next personal key (the highest from
//      3000000, plus 1), its manual values, TER and asset class and every use following it, and
//      the catalogue's values of the old key are copied in as manual values, a date the product
//      already holds skipped.
//    A move that would give a key a second row of the user's bond data (both keys carry one)
//    is left out: that copy stays as it is, as one without a replacement.
// 2. aggiungiProdottiNuovi: every catalogue product whose maker's code the main database lacks
//    is copied in and listed in "ProdottiNuovi.txt"; one whose key the main database already
//    uses for another code is left out and listed in "ProdottiDisallineati.txt".
//
// Each step decides everything first, then writes in one transaction, then its files (when
// another workstation saved meanwhile, it decides again inside the write, on what the write
// holds, so that no key is taken twice and no use is missed); an error
// is shown as "Errore n. <number> - <description>", what the steps before committed stays,
// and the frame's "Rientra" is enabled.
//   main: 100 "A1" used, catalogue without "A1", ProdottiNEW 100 -> 200: the movements and
//   proposals of 100 move to 200, 100 is deleted; step 2 adds 200 when the main database
//   lacks its code.
#include <QString>

#include "products/maintenance/Avanzamento.h"

namespace products {

struct EsitoVerifica {
  bool mostrato = false;  // a step had rows and showed the frame
  int scaduti = 0, disallineati = 0, riallineati = 0, personali = 0, nuovi = 0, esclusi = 0;
};

// False after an error (already shown).
bool nuovoAllineamentoProdotti(const Avanzamento& a, EsitoVerifica* esito = nullptr);
// The two steps; they throw db::Error, their own step's writes undone.
void verificaProdottiScaduti(const Avanzamento& a, EsitoVerifica& esito);
void aggiungiProdottiNuovi(const Avanzamento& a, EsitoVerifica& esito);

}  // namespace products
