#pragma once
// The prints of the composition and performance views: the staging table `ricporta` (one row per
// product row of the view's grid, in the grid's order) and the legend page `ricPortaLegenda`.
//
// A cell is read back as the number it shows ("1.234,56" -> 1234.56; empty: 0), so a row prints
// the rounding of the grid. The performance grid keeps its own figures in four of the columns
// read: "Al" goes to `Data`, "Contrib." to `rend`, "Giorni" to `peso`, "Cap.Medio" to
// `variazionePerc`; its `numeri` is the variation over the contribution, without 36500.
//
//   Period 01/01/2024 - 31/12/2024 (365 days), REG 4,00 %, value 10.400,00 €, invested 10.000,00 €:
//   variation 400, average invested capital 400 x 36500 / (365 x 4) = 10,000, variation on it 4.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "returns/Composizione.h"

namespace returns {

struct DatiStampaComposizione {
  qint64 codPort = 0;
  QString titolo, apertura;  // the portfolio title and its opening date as shown
  QDate dataRif;
  QString sommario;          // the product-count line of the computation
  // The totals as the panels show them: "4,00 %", "12,50 %", "10.000,00 €", "10.400,00 €".
  QString regAnnuo, variazionePerc, investito, valore;
  QString volaCalcolata;     // the volatility line; empty in the performance view
  bool performance = false;
  std::vector<std::array<QString, kColonneComposizione>> righe;
};

// The report of a print kind: 0 "Ricporta" (the grid's order), 1 "RicportaTipoCLI", 2
// "RicportaCategoria", 3 "RicportaTipologia".
QString reportComposizione(int tipoStampa);
// The hidden code column a print kind sorts on first: 29 asset class, 25 category, 23 typology.
int colonnaCodice(int tipoStampa);

// Replaces every row of `ricporta` in one transaction. Throws db::Error.
void scriviRicporta(const DatiStampaComposizione& d);
// Replaces the row of `ricPortaLegenda`. Throws db::Error.
void scriviLegenda();

}  // namespace returns
