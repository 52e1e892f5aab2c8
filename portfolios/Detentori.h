#pragma once
// The portfolios that hold a product at a date, and the chart of its unit value and of the
// units held, without the window.
//
// Each portfolio counts by its latest movement of the product up to the date (on one date, the
// highest key): units after it 0 means the holding is closed and the portfolio is not listed;
// negative units are listed. With a state filter above 0 a portfolio in another state (or
// without its row) is left out.
//   Unit value 12,50; portfolio 7 holds 100 units, portfolio 9 sold out, portfolio 4 holds
//   -10: rows 4 (-125,00) and 7 (1.250,00), totals 2 portfolios, 90,0000 units, 1.125,00.
//
// The chart keeps, with the points drawn, the scale they were drawn with, and reads a clicked
// point back from them: value = scaled / fattoreValori + valoreMin (valoreMin when the factor
// is 0), units = scaled / fattoreQuote.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/Serie.h"

namespace portfolios {

struct Detentore {
  qint64 codPort = 0;
  QString titolo, oggetto;
  QDate datope;
  double quote = 0, valore = 0;
};

struct ElencoDetentori {
  enum Esito { Elencati, NessunMovimento, MancaPortafoglio } esito = Elencati;
  std::vector<Detentore> righe;  // with MancaPortafoglio, the rows before the missing one
  qint64 codMancante = 0;
  double totQuote = 0, totValore = 0;  // totValore of the rows listed
  // Every movement read, for the chart of the same activation: those up to the date, and up to
  // today when that is later (none when the list stopped at a missing portfolio).
  engine::MovimentiLetti movimenti;
};
// Reads the movements and the portfolios in one bound query; a failing read throws db::Error.
ElencoDetentori elencaDetentori(qint64 codProd, const QDate& dataRif, int stato, double valoreUnitario);

// The product's description as the movements view takes it: what follows the manager in
// "Prodotto: "ISIN - manager - description"", without the closing quote.
QString descrizioneDaProdsel(const QString& prodsel);

// ---- the chart -------------------------------------------------------------------------------------
struct GraficoDetenzione {
  QStringList date;                            // point p is date[p - 1]
  std::vector<double> valoriScalati, quoteScalate;
  double valoreMin = 0, fattoreValori = 0, fattoreQuote = 0, minimo = 0;
  int punti() const { return static_cast<int>(date.size()); }
};
// The series of engine::serieValoriQuote from 16 months before `dataRif` to it: for one
// portfolio, or (codPort 0) for the portfolios listed, whose codes fill matrice2; its units from
// the movements `letti` the list has just read, when given. Nothing when the engine could not
// build it (it said why).
std::optional<GraficoDetenzione> serieDetenzione(qint64 codProd, const QDate& dataRif, qint64 codPort,
                                                 const QStringList& portafogliElencati,
                                                 const engine::MovimentiLetti* letti = nullptr);

// The read-out of point p: nothing for the frame's caption beyond the points, else
// "In data: " + the date; the value and the units as "#,##0.0000" ("0,0000" beyond the points).
struct LetturaPunto {
  std::optional<QString> cornice;
  QString valore, quote;
};
LetturaPunto letturaPunto(const GraficoDetenzione& g, int p);

}  // namespace portfolios
