#pragma once
// The list of the product movements (`ProdottiMovimenti`) of one portfolio, of one product or
// of all of them, as the movements view `MovProd` shows it in its grid of 28 columns.
//
// The reading takes the rows newest first (datope, key, importo descending) and keeps:
//   Ultimi N    the N latest rows dated on or before the reference date;
//   Prossimi N  the N latest rows dated on or after it (not the N nearest to it);
//   Tutti       every row (a product must be current);
//   Data        the rows between the two dates, both included.
// The type filter (TUTTI, CED, DIV, CED+DIV, ALTRI) is applied while reading, so N counts
// listed rows only. A row with importo < 0 is a sale (coupons and dividends too); any other
// row, importo 0 included, is a purchase.
//
// Worked example: a fund bought for 1.000,00 on 10/01/2024 (100 units), sold for 400,00 on
// 10/02/2024 (-40 units), a dividend of 5,00 on 01/03/2024 (cedDiv 2, importo -5):
// Ultimi 30 at 31/03/2024 lists the dividend ("D"), the sale, the purchase; 2 sales of 405,00,
// 1 purchase of 1.000,00, balance 595,00. With the filter DIV only the dividend.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/grid/Elenco.h"

namespace movements {

enum class SelezioneProdotti { Ultimi, Prossimi, Tutti, Data };
enum class FiltroCedDiv { Tutti, Ced, Div, CedDiv, Altri };

struct CondizioniProdotti {
  qint64 codPort = 0;
  qint64 codProd = 0;  // 0: every product of the portfolio
  SelezioneProdotti selezione = SelezioneProdotti::Ultimi;
  QDate riferimento;   // Ultimi, Prossimi
  QDate da, a;         // Data
  qint64 n = 30;       // Ultimi, Prossimi
  FiltroCedDiv filtro = FiltroCedDiv::Tutti;
};

// One stored movement as the list reads it.
struct RigaProdotto {
  qint64 key = 0;
  qint64 codprod = 0;
  QDate datope;
  double importo = 0, quote = 0, quoteDopoOp = 0, valoreDopoOp = 0;
  qint64 codPCT = 0;
  int cedDiv = 0;
  int blocco = 0;
  double bolli = 0, spese = 0, commissioni = 0, imposte = 0, rappCambio = 0;
  QString rateoCed;  // as stored; "" for a Null of an older row
  QString scoperto;  // as stored; "" for a Null of an older row
};

struct TotaliProdotti {
  int nrVendite = 0, nrAcquisti = 0;
  double vendite = 0, acquisti = 0;
  double bolli = 0, spese = 0, commissioni = 0, imposte = 0;
  double oneri() const { return bolli + spese + commissioni + imposte; }
  double saldo() const { return acquisti - vendite; }
};

struct ElencoProdotti {
  bool righeLette = false;  // the query found rows (even when none was listed)
  std::vector<RigaProdotto> righe;
  TotaliProdotti totali;
};

// Reads and cuts the list; a database failure passes to the caller as db::Error.
ElencoProdotti leggiMovimentiProdotti(const CondizioniProdotti& c);

// The columns of the grid, their captions and widths in twips (1: hidden, readable).
enum ColonnaProdotti {
  kColNr = 0, kColData = 1, kColVendite = 2, kColAcquisti = 3, kColDenominazione = 4, kColValuta = 5,
  kColQuote = 6, kColValoreDopo = 7, kColKeyMov = 8, kColQuoteDopo = 10, kColIsin = 11, kColCodProd = 12,
  kColStato = 13, kColKeyPCT = 14, kColCedDiv = 15, kColBlocco = 16, kColDblData = 17, kColBolli = 18,
  kColSpese = 19, kColComm = 20, kColImposte = 21, kColCambio = 22, kColDataOrd = 23, kColKeyOrd = 24,
  kColRateo = 25, kColCodShort = 26, kColShort = 27, kNumColonneProdotti = 28
};
const QStringList& intestazioniProdotti();
const std::vector<int>& larghezzeProdotti();

// The state mark: "Q" waiting for its units, "I" for its amount, "C" coupon, "D" dividend.
QString segnoStato(const RigaProdotto& r);
// The 28 cell texts of each row, numbered from 1. The product lookups are made once per
// product of the list.
std::vector<QStringList> testiMovimentiProdotti(const std::vector<RigaProdotto>& righe);
// The same texts with the numbers of the columns the date heading sorts on (kColKeyOrd, the
// key, and kColDataOrd, the day's number), for the grid (grid::FlexGrid::fillWithNumbers).
grid::Elenco elencoMovimentiProdotti(const std::vector<RigaProdotto>& righe);
// The same rows as a grid's source (grid::FlexGrid::fillLazily), their texts made when the grid
// needs them, with the numbers of those two columns in `numeri`. The products' lookups are made here.
std::shared_ptr<const grid::RigheDaScrivere> righeMovimentiProdotti(std::vector<RigaProdotto> righe,
                                                                     std::vector<std::vector<double>>& numeri);

// "dd/mm/yyyy" from day, month and two-digit year (above 50: 19xx, else 20xx); none when the
// text is not a date: (5, 3, 24) -> "05/03/2024", (31, 2, 51) -> none.
std::optional<QString> creadata(const QString& giorno, const QString& mese, const QString& anno);

}  // namespace movements
