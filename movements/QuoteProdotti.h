#pragma once
// What the movements view `MovProd` shows around the movement being entered: the units held
// before the operation, the balance of the product movements at a date, and the checks of
// the operation date and of the kind boxes that run before a save.
//
// Units before (the rows of the product in the portfolio on or before the operation date,
// newest first by datope then key): in insert mode the running units of the first row; in
// change mode that first row is the movement itself and the second one counts. Example: 100
// units bought on the 10th, then 40 sold on the 10th and stored after: in insert mode on the
// 10th the units before are 60.
// Units before a stored movement: its own quoteDopoOp - quote (25 bought, 125 after: 100).
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace movements {

double quotePrimaOperazione(qint64 codPort, qint64 codProd, const QDate& data, bool modifica);
// None when the movement does not exist.
std::optional<double> quotePrimaMovimento(qint64 key);
// "#,##0.0000", "0,0000" for 0.
QString testoQuote(double quote);

// The sum of importo of the portfolio's rows (of one product when codProd is not 0) dated on
// or before `al`; none when the portfolio (or product) has no row at all.
std::optional<double> saldoProdotti(qint64 codPort, qint64 codProd, const QDate& al);

struct DatiControllo {
  QDate dataOperazione;  // invalid when the box does not hold a date
  QDate apertura;        // opening date of the portfolio; invalid when none
  bool ced = false, div = false, shortSale = false;
  double quoteVendute = 0, importoVendite = 0;
};
struct EsitoControllo {
  int flagErrore = 0;
  // The messages to show, in order, each with its box style.
  std::vector<std::pair<QString, int>> messaggi;
};
EsitoControllo controllaDataOperazione(const DatiControllo& d);

}  // namespace movements
