#pragma once
// The preparation of the synonym table CONVERTI of the conversion database (Converti.mdb of the
// program folder), which the imports of bank statements read: each synonym gets the key,
// description, currency and type of the catalogue product of its ISIN.
//
// One product with the ISIN: that one. Several: the one with the most distinct values of the
// last year (engine::prodottoDaIsin, through engine::contaValoriRipetuti), the first read on
// equal counts; when every count is 0 none is chosen and the synonym gets key 0, empty
// description and currency, type 0. A synonym whose ISIN (or a blank ISIN) no catalogue
// product has keeps all its columns.
//
// Every synonym is decided first, then all are written in one transaction; the conversion
// database is closed on every way out. Ends with "operazione completata"; a failure shows
// "Errore n. <n> - <description>" and writes nothing. Returns the synonyms written, or -1 when
// the database could not be opened (apriConverti said why) or a failure stopped the run.
namespace products {

int applicaConverti();

}  // namespace products
