#pragma once
// Built-in rate tables and the coupon indices, loaded once at start and fixed for the run:
// the monthly 2-month EURIBOR, two monthly inflation series, the names of the coupon
// calculation types and of the reference indices, the current coupon indices of the products
// database (`IndiciCedole`), and the value-pack periods.
//
//   valoreIndiceEuribor(2)    -> 0.136  (the newest tabEuribor2m entry, 01/08/2012)
//   valoreIndiceInflazione(6) -> 2.6    (the newest euro-area entry, 201209)
//   descrTipoIndice(7)        -> ""     while valoreIndiceEurirs(7) is the 10-year Eurirs
#include <QString>

namespace engine {

// The start-up steps (shell hooks).
void caricaPeriodiPacchetti();
void caricaTabelle();  // the four steps below; a failure is reported and start-up goes on
void caricaTassiEURIBOR();
void caricaTabelleBrixo();
void caricaTassiInflazione();
void caricaIndiciCedole();  // reports "Impossibile caricare gli indici delle cedole!" itself

// The value of a reference index (codes 0..7 of a bond's `tipoIndice`).
double valoreIndiceEuribor(int indice);     // 1..4: 1 month, 2 months (built-in), 3 months, 6 months
double valoreIndiceEurirs(int indice);      // 7: Eurirs 10 years
double valoreIndiceInflazione(int indice);  // 5 Italy, 6 euro area
QString descrTipoCalcCedola(int tipo);      // "" outside 0..2
QString descrTipoIndice(int indice);        // "" for 7 and outside 0..7

}  // namespace engine
