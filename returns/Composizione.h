#pragma once
// The composition of a portfolio at a reference date and the performance of its products: the
// rows of the two product grids (`Ricporta` and `AnalisiPerformance`) and their totals, computed
// through the valuation engine with no window. The windows write the cells as they come; the
// asset-allocation forms read the same rows.
//
// One row per product, in ascending key (catalogue, then the repurchase agreements 3000000, then
// the user's products), 33 cells of text as the grids show them:
//   0 "Nr.", 1 key, 2 manager, 3 name, 4 ISIN, 5 currency, 6 value date ("Al") "dd/mm/yy",
//   7 units "#,##0.0000", 8 value "#,##0.00", 9 REP (composition) or contribution (performance),
//   10 serial day of 6, 11 units, 12 value, 13 REP as plain numbers, 14 first movement "dd/mm/yy",
//   15 its serial day, 16 weight (composition) or days held, 17 "Var. %" or average capital,
//   18 invested capital, 19 variation as a plain number, 20 variation "#,##0.00", 21 "0"
//   (composition) or REP, 22 "0", 23..26 typology and category code and name, 27 unit value
//   (x 100 for fixed income), 28 average cost, 29..30 asset class code and name, 31 TER or
//   "Non definito", 32 TER amount.
// Plain numbers carry every digit with a decimal comma; serial days count from 30/12/1899.
//
// Worked example (composition at 31/12/2024): 100 units of a fund bought for 1,000.00 on
// 01/07/2024 and worth 10.50 on 31/12: value 1.050,00, invested 1.000,00, variation 50,00,
// REP 50 x 36500 / (183 x 1,000) = 9,97, "Var. %" 5,00.
//
// The value that enters the return, the variation and the weight is the value as shown (to the
// cent); totaleValore and the TER amount take it unrounded. The caller zeroes the engine's
// running sums (guadagnoPositivi ... numeriNegativi) before a computation: each product adds
// its gain and interest numbers to them.
//
// Only intervals opened on or before the date count: a product sold out and bought again after
// the date keeps its average-cost window and its "Al" at or before the date.
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class BloccoPortafoglio;
}

namespace returns {

inline constexpr int kColonneComposizione = 33;

enum class Colore : signed char { Nessuno, Verde, Rosso };

struct RigaComposizione {
  std::array<QString, kColonneComposizione> celle;
  std::array<Colore, kColonneComposizione> colori{};
  qint64 key = 0;
  bool chiusa = false;  // performance: the position is closed at the date
};

struct Composizione {
  std::vector<RigaComposizione> righe;
  bool movimenti = false;  // the portfolio has a product movement on or before the date
  double totaleValore = 0;
  // Composition: the sums of the invested capitals and of the variations of the rows.
  double totaleInvestitoGriglia = 0, totaleVariazioneGriglia = 0;
  int presenti = 0, chiusi = 0;  // performance: open and closed positions listed
  QString lbprod;                // the product-count line ("Prodotti 3 per € 1.234,50")
  // A failure that ended the computation: the step, " in mettiprodotti() ", a line break, the
  // error number, a blank and the description. The rows written so far stay.
  QString errore;
  // The portfolio's product movements as the computation read them: its totals take the REG's
  // flows from them rather than reading them again.
  std::shared_ptr<engine::BloccoPortafoglio> movimentiLetti;
};

// Called after every movement row read, with the result so far: the window lets its events run.
using Avanzamento = std::function<void(const Composizione&)>;

// The composition at the date (rows of the products held, with their weights).
Composizione componi(qint64 codPort, const QDate& data, const Avanzamento& avanzamento = {});
// Every product held up to the date, closed positions at 0 (without contributions: see
// totaliPerformance). "Cap.Medio" of a row held 0 days is 0.
Composizione analizzaPerformance(qint64 codPort, const QDate& data, const Avanzamento& avanzamento = {});

// A grid cell read back as the number it shows (1.234,56 -> 1234.56); empty or not a number: 0.
double numeroCella(const QString& cella);
Colore segno(double valore);  // green for 0 or more, red below

// ---- totals of the composition -------------------------------------------------------------
struct TotaliComposizione {
  double valoreGriglia = 0;   // V: the sum of the "Valore" cells
  double valoreMercato = 0;   // P: the engine's value of the products held
  double regAnnuo = 0;        // REG of all product movements with V as the value
  double investito = 0;       // I: invested capital of all product movements up to the date
  double variazionePerc = 0;  // (P - I) x 100 / I, 0 when I is 0 or less
  double regGriglia = 0;      // the grid's variations on the numbers of the products held
  double variazione = 0;      // V - I
  QString primaData;          // first product movement, "dd/mm/yyyy"
  qint64 giorni = 0;          // from primaData to the date
};
TotaliComposizione totaliComposizione(qint64 codPort, const QDate& data, const Composizione& c);

// ---- totals of the performance ---------------------------------------------------------------
struct TotaliPerformance {
  double investito = 0, numeri = 0;  // I and N of all product movements up to the date
  QString primaData;
  qint64 giorni = 0;
  int nrGuadagno = 0, nrPerdita = 0;
  double contributoPositivi = 0, contributoNegativi = 0;
  double valoreGriglia = 0, guadagniPositivi = 0, guadagniNegativi = 0;
  double valoreMercato = 0, regAnnuo = 0;
  double variazione = 0, variazionePerc = 0;  // P (as shown) - I, and on I (0 when I <= 0)
};
// Writes each row's contribution into cell 9: gain x 36500 / N to 3 decimals, half to even; 0
// when N is 0 (and then no row is counted).
TotaliPerformance totaliPerformance(qint64 codPort, const QDate& data, Composizione& c);
double contributo(double guadagno, double numeri);

// The cash line of a "Totale" portfolio, appended to the product-count line and to the copy the
// print reads. `lbprod` is "Prodotti: 0" first when nothing is held.
struct LineaLiquidita {
  double liquidita = 0, totale = 0;
  QString lbprod, infoStampa;
};
LineaLiquidita lineaLiquidita(qint64 codPort, const QDate& data, double totaleValore, const QString& lbprod,
                              const QString& infoStampa);

}  // namespace returns
