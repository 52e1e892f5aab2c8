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

// RisultatiRendimento: the results of the last REG (regProdottiPortafoglio sets only the first
// four) or REP of a product.
struct RisultatiRendimento {
  double saldoCapInvestito = 0;  // invested capital at the end date: the sum of `importo`
  double numeriRendimento = 0;   // interest numbers, the denominator of REG and REP
  double guadagno = 0;           // market value - saldoCapInvestito
  double guadagnoPerc = 0;       // guadagno x 100 / saldoCapInvestito ("Var. %")
  qint16 giorni = 0;             // days of the period
  double capitaleMedio = 0;      // numeriRendimento / giorni, 2 decimals
  double oneriTot = 0;           // charges of the movements of the period
  double saldoNettoOneri = 0;    // the capital net of charges
  double guadagnoNettoOneri = 0; // market value - saldoNettoOneri
  std::array<double, 2> rnp{};   // [0] the RNP return, [1] its numbers (rnpNumeri)
};

// A holding interval of a product: start and end "dd/mm/yyyy"; an open interval has no end.
struct Intervallo {
  QString inizio, fine;
};

// PrezziMedi: the average prices of a product in a portfolio over a period.
struct PrezziMedi {
  double prezzoMedioAcquisto = 0;  // purchase amounts / units bought ("Prz. Med. Acq.")
  double prezzoMedioVendita = 0;   // sale amounts / units sold ("Prz. Med.Vend.")
  double prezzoMedioQuote = 0;     // all amounts / units held ("Prz. Med. Quote")
  double prezzoMedioCarico = 0;    // weighted cost of the purchases ("Prz. Med. Car.")
  double quoteAcquistate = 0;
  double quoteVendute = 0;
  double quoteDetenute = 0;
  double saldoVenditeAcquisti = 0;  // fixed income: sales - purchases at market prices
};

struct EngineState {
  // ---- set by the product windows, read by the engine (the main menu clears both) ----------
  int stopRicerca = 0;            // -1: the product picker's Stop; the value search clears it
  qint64 codProdCorrente = 0;     // the product the current view works on
  int segnalaValoriMancanti = 0;  // 1: report every value that cannot be determined
  // Keys allowed by the type, manager and category pickers (empty: none / absent).
  std::vector<qint64> elencoTipiScelti, elencoGestoriScelti, elencoCategorieScelte;

  // ---- value search ------------------------------------------------------------------
  // Rows 1..numValoriTrovati, newest first, as many as the search found (row 0 unused; row 1
  // is there, empty, when nothing was found).
  std::vector<ValoreTrovato> valoriTrovati = std::vector<ValoreTrovato>(2);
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
  // matrice2 also serves as a one-dimensional list (the portfolio filter of serieValoriQuote):
  // entry i is matrice2[i][0], i from 1.
  std::vector<std::vector<QVariant>> matrice, matrice2;
  int numRigheMatrice = 0;

  // ---- money-weighted returns (REG, REP) --------------------------------------------------
  engine::RisultatiRendimento RisultatiRendimento;
  // Running sums over the products of a portfolio: never reset by the engine; the views that
  // total them set them to 0 before a run.
  double guadagnoPositivi = 0, guadagnoNegativi = 0, numeriPositivi = 0, numeriNegativi = 0;
  std::vector<Intervallo> intervalli;  // rows 0..numIntervalli
  long numIntervalli = 0;              // the number of the last interval
  QString dataInizioPrimoIntervallo, dataInizioUltimoIntervallo;

  // ---- invested capital of the cash account --------------------------------------------------
  // Carried from call to call of calcolaNumeriPeriodo; callers clear them before a run.
  double saldoCapitale = 0, numeriCapitale = 0, numeriCapitaleNegativo = 0;
  long giorniPeriodo = 0;
  double capitaleMedioPeriodo = 0;
  QString dataSaldoIniziale;
  double saldoIniziale = 0;
  double rendimentoAnnuo = 0, rendimentoAnnuoComposto = 0;  // percent

  // ---- TWRR -------------------------------------------------------------------------------
  // Rows 0..numRigheTWRR, columns 0..7: date, balance, flow, value, factor, chained factor,
  // period %, annualised TWRR %.
  std::vector<std::array<QVariant, 8>> tabellaTWRR;
  int numRigheTWRR = 0;
  double twrrFinale = 0;

  // ---- volatility and risk class -----------------------------------------------------------
  double volatilitaAnnua = 0, mediaValoriSerie = 0, varianzaRendimenti = 0;
  // Rows 1..numProdComposizione: column 1 the product key, column 2 the units.
  std::vector<std::vector<QVariant>> composizioneAnalisi;
  long numProdComposizione = 0;
  QString dataInizioComposizione, dataFineComposizione;
  double volatilitaComposizione = 0, variazAnnuaComposizione = 0;
  double devStdMaxClasse = 0, devStdMinClasse = 0;

  // ---- average prices --------------------------------------------------------------------------
  engine::PrezziMedi PrezziMedi;

  // ---- chart series of a product (in matrice, rows 1..numRigheSerie) ---------------------------
  int numRigheSerie = 0;
  double valoreMinSerie = 0, quoteMaxSerie = 0, fattoreValoriSerie = 0, fattoreQuoteSerie = 0, minimoAsseSerie = 0;

  // ---- reference lookups ---------------------------------------------------------------------
  double valoreEuroIndice = 0;
};

EngineState& state();
void resetState();  // everything, for tests
// The main menu's reset: the results, the current product and the stop request; the tables
// loaded at start and the pickers' choices stay.
void azzeraRisultati();

// The list handed to the MarketPro exchange window from the rows of a product list: elencoCondiviso
// gets one entry per row (row i at index i), column 0 the key text of column `colChiave` and
// column 1 the currency of column `colValuta`; a row without a key, or with a key from 3000000
// on (not in the maker's catalogue), leaves its entry empty. Returns the entries filled; the
// count numElencoCondiviso is the caller's.
//   five rows, the second a personal product: entries 0, 2, 3, 4 filled, returns 4
int elencoEsportazione(const std::vector<QStringList>& righe, int colChiave, int colValuta);

}  // namespace engine
