#pragma once
// The analysis of the products held across every portfolio at a reference date (`Anaprod`):
// one row per product that some portfolio holds, with its figures from the valuation engine, the
// weights of the list, the staging rows of its print and the list handed to the MarketPro
// exchange window.
//
// A portfolio holds a product at the date by the units after its latest movement on or before
// the date (the highest `key` among movements of the same date); units that round to 0 at 4
// decimals count nothing, negative units count. A product held nowhere is not listed.
//   portfolio 1 holds 100 of product 101, portfolio 2 sold out: "Port." 1, "Quote" 100,0000
//   a unit value of 12,50 euro: "Valore Totale" 1.250,00; alone in the list its weight is 100,00
//
// A row has 25 cells (grid columns):
//   0 Nr.  1 Codice  2 Gestore  3 Denominazione prodotto  4 Cod. ISIN  5 Valu  6 Port.
//   7 Data Valore (dd/mm/yy)  8 Valore Totale  9 valoreTot  10 Quote  11 Val. Unit.  12 Peso
//   13 Var. %  14 Dal (dd/mm/yy)  15 dataNum ("1" when none)  16 valUnit  17 quote
//   18 dataValDBL ("0" when none)  19 Tipologia  20 codTipologia  21 Categoria  22 codCategoria
//   23 codTipoCLI  24 Asset Class
// Hidden twins (9, 15..18) hold plain decimal text (the full double, "," decimal, no grouping)
// and day numbers (days from 30/12/1899).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace products::analysis {

inline constexpr int kColonneAnaprod = 25;

struct EsitoAnalisi {
  enum class Fine { Completa, NessunMovimento, MancaDescrizione };
  Fine fine = Fine::Completa;
  qint64 chiaveMancante = 0;  // the product without a Prodotti row, with MancaDescrizione
  std::vector<QStringList> righe;  // the products listed, weights included
  double totale = 0;               // the total value of the rows listed
  std::vector<bool> variazioneNegativa;  // by row: "Var. %" below 0 (shown red)
};

// The run at `riferimento` over the portfolios whose present state is `stato` (0: every
// portfolio, those no longer there too), with the change over `settimane` weeks. After a
// product without a Prodotti row the run ends with the products listed before it, their
// weights over their own total. `progresso` runs after each product listed (count, total so
// far). A database failure throws db::Error.
EsitoAnalisi calcolaAnalisi(const QDate& riferimento, int stato, qint64 settimane,
                            const std::function<void(int, double)>& progresso = {});
// Column 12 of every row with a number in column 9: its share of `totale` in percent, rounded
// to 4 decimals, shown "#,##0.00"; 0 when the total is not above 0.
void aggiornaPesi(std::vector<QStringList>& righe, double totale);

// "Prodotti Finanziari trovati 2 per un valore totale di 1.250,00 euro"
QString sommarioAnalisi(int prodotti, double totale);
// "Analisi Prodotti dei portafogli \"TUTTI\"al 31/12/2012 di \"Studio\""
QString intestazioneAnalisi(const QString& stato, const QString& data, const QString& studio);

// Refills the staging table analisiProd with the rows that have a value date, in the order
// given. A cell that is no number where one is due (the empty row of an empty list) throws
// db::Error 13 and the rows before it stay staged.
void stagingAnalisi(const std::vector<QStringList>& righe, const QString& intestazione, const QString& sottotitolo,
                    const QString& pathLogo);

// The MarketPro list: engine elencoCondiviso with one entry per row (row r at index r - 1):
// column 0 the key text, column 1 the currency; rows without a key and keys from 3000000 stay
// empty; numElencoCondiviso = the number of rows. Returns the entries filled.
//   five rows, the second a personal product: entries 0, 2, 3, 4 filled, count 5, returns 4
int elencoMarketPro(const std::vector<QStringList>& righe);

}  // namespace products::analysis
