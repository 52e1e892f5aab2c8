#pragma once
// The valuation engine's shared variables. Engine operations leave their results here; the
// caller calls, then reads them at once, since the next operation that uses the same variables
// overwrites them (accumulating sums are reset by the views that total them).
//
//   engine::valoreProdottoAllaData(101, "16/12/2019", "");
//   double v = engine::state().valoreEuro;        // 4 decimals, 0 when none
//   QString d = engine::state().dataValore;       // "dd/mm/yyyy", "" when none
//
// Every test starts from resetState(); the main menu's load clears the results with
// azzeraRisultati() and keeps the tables loaded at start.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

namespace engine {

// The repurchase-agreement pseudo-product.
inline constexpr qint64 codProdPCT = 3000000;
// Keys from here on are products defined by the user, valued by their manual values.
inline constexpr qint64 primaChiavePersonale = 3000000;
// Capacity of the value search's result table.
inline constexpr int maxValoriTrovati = 1000;

// One row of valoriTrovati: a date, the value in the product's own currency, and a third
// number that the search always leaves 0. An empty row has no date.
struct ValoreTrovato {
  QDate data;
  double valore = 0;
  qint64 extra = 0;
  bool vuota() const { return !data.isValid(); }
};

// CalcoloObbligazione: the bond record filled by datiObbligazione. Amounts are per 100 of
// nominal; dates are "dd/mm/yyyy" texts, coupon days "mmdd" and "dd/mm".
struct CalcoloObbligazione {
  QString dataEmissione, dataScadenza;
  int numCedole = 0;
  double cedola = 0, cedolaNetta = 0, tasso = 0;
  int tipoCoupon = 0, calcoloRateo = 0;
  double prezzoEmissione = 0, prezzoRimborso = 0, rendEffettivo = 0;
  int tipoCalcCed = 0, tipoIndice = 0;
  double spread = 0, floor = 0, cap = 0, moltip = 0;
  QString meseGiornoCedola1, meseGiornoCedola2, meseGiornoCedola3, meseGiornoCedola4;
  QString dataCedola1, dataCedola2, dataCedola3, dataCedola4;
  QString dataUltimaCedola, dataProssimaCedola, dataCedolaCorrente;
  double rateoLordo = 0, rateoNetto = 0, rateoLordoEuro = 0, rateoNettoEuro = 0;
  double corsoTelQuelLordo = 0, corsoTelQuelNetto = 0;
  double valoreUnitario = 0;  // euro value of one unit of nominal: (net accrued + clean price) / 100
  double regLordo = 0, regNetto = 0, tresLordo = 0, tresNetto = 0;
  double duration = 0;
  QString durationTesto;
  double durata = 0;
  QString durataTesto;
  double trNom = 0, trImm = 0, trIst = 0;
  QString rendAnnuoTotale = "0";
};

// An entry of the built-in monthly 2-month EURIBOR table.
struct TassoMensile {
  QString data;  // first day of the month, "dd/mm/yyyy"
  double tasso = 0;
};
// An entry of the built-in inflation tables.
struct InflazioneMensile {
  int mese = 0;  // yyyymm
  double tasso = 0;
};
struct PeriodoPacchetto {
  QString nome, da, a;
};

struct EngineState {
  // ---- set by the product windows, read by the engine ---------------------------
  int stopRicerca = 0;            // -1: the product picker's Stop; the value search clears it
  qint64 codProdCorrente = 0;     // the product the current view works on
  int segnalaValoriMancanti = 0;  // 1: report every value that cannot be determined
  // Keys allowed by the type, manager and category pickers (empty: none / absent).
  std::vector<qint64> elencoTipiScelti, elencoGestoriScelti, elencoCategorieScelte;

  // ---- value search ------------------------------------------------------------------
  std::array<ValoreTrovato, maxValoriTrovati + 1> valoriTrovati{};  // rows 1..numValoriTrovati, newest first
  int numValoriTrovati = 0;
  QString dataUltimoValorePers;

  // ---- value at a date and currencies ----------------------------------------------
  double valoreEuro = 0;    // 4 decimals
  double valoreValuta = 0;  // in the product's currency, as stored
  double cambioValore = 0;  // valoreValuta / valoreEuro, 4 decimals
  QString dataValore;       // "dd/mm/yyyy", "" when none
  QString valutaValorizzazione;
  double valoreExtra = 0;
  double cambioUsato = 0;  // rate of the last convertiInEuro

  // ---- running units -------------------------------------------------------------------
  QString dataInizioRicalcolo;
  // Shared two-column list handed from one operation to the next: rows 0..numElencoCondiviso-1.
  std::vector<std::array<QVariant, 2>> elencoCondiviso;
  int numElencoCondiviso = 0;

  // ---- bonds -----------------------------------------------------------------------------
  engine::CalcoloObbligazione CalcoloObbligazione;
  double aliquota = 0;  // tax rate on bond income, percent

  // ---- built-in tables and coupon indices (loaded once at start) -------------------------
  QString dataEuribor1m, dataEuribor3m, dataEuribor6m, dataEuribor12m;
  QString dataEurirs5a, dataEurirs10a, dataEurirs15a, dataEurirs20a, dataEurirs25a, dataEurirs30a;
  double valEuribor1m = 0, valEuribor3m = 0, valEuribor6m = 0, valEuribor12m = 0;
  double valEurirs5a = 0, valEurirs10a = 0, valEurirs15a = 0, valEurirs20a = 0, valEurirs25a = 0, valEurirs30a = 0;
  std::vector<TassoMensile> tabEuribor2m;
  std::vector<InflazioneMensile> tabInflazioneITA, tabInflazioneEUR;
  QStringList nomiTipoCalcCedola, nomiTipoIndice;
  std::vector<PeriodoPacchetto> periodiPacchetti;

  // ---- portfolio values -------------------------------------------------------------------
  double liquidita = 0;
  // Work tables, row first; the operation that fills one resizes it and sets its row count.
  std::vector<std::vector<QVariant>> matrice, matrice2;
  int numRigheMatrice = 0;

  // ---- reference lookups ---------------------------------------------------------------------
  double valoreEuroIndice = 0;
};

EngineState& state();
void resetState();       // everything, for tests
void azzeraRisultati();  // the result variables only; the tables loaded at start stay

}  // namespace engine
