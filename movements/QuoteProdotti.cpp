/*
 * Reads the stored rows of ProdottiMovimenti and judges an entry before it is saved, without
 * writing anything. The two functions for the units before rely on the stored running values, one
 * starting from a date and the other from a movement's key, while saldoProdotti adds up the
 * amounts themselves. controllaDataOperazione works on its argument alone and leaves it to the
 * caller to show the messages.
 */
#include "movements/QuoteProdotti.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace movements {
namespace {
db::Connection cn() { return db::Connection(shell::cnDbBrixo); }
}  // namespace

double quotePrimaOperazione(qint64 codPort, qint64 codProd, const QDate& data, bool modifica) {
  const auto righe = cn().query(
      "SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codprod = ? AND codport = ? AND datope <= ? "
      "ORDER BY datope DESC, key DESC LIMIT 2",
      {codProd, codPort, text::toIso(data)});
  // In change mode a single row found is the movement itself, so nothing was held before it and
  // the result is 0.
  const size_t indice = modifica ? 1 : 0;
  return righe.size() > indice ? righe[indice].number("quoteDopoOp") : 0;
}

std::optional<double> quotePrimaMovimento(qint64 key) {
  const auto r = cn().first("SELECT quote, quoteDopoOp FROM ProdottiMovimenti WHERE key = ?", {key});
  if (!r) return std::nullopt;
  return text::roundHalfEven(r->number("quoteDopoOp") - r->number("quote"), 4);
}

QString testoQuote(double quote) { return quote != 0 ? text::formatUnits(quote) : QString("0,0000"); }

std::optional<double> saldoProdotti(qint64 codPort, qint64 codProd, const QDate& al) {
  // The date limits the sum but not the count: a portfolio whose rows all fall after `al` gives 0,
  // not none. The date's placeholder comes first in the text, so it is also bound first.
  QString sql = "SELECT count(*), total(CASE WHEN datope <= ? THEN importo ELSE 0 END) FROM ProdottiMovimenti "
                "WHERE codport = ?";
  QVariantList p{text::toIso(al), codPort};
  if (codProd != 0) {
    sql += " AND codprod = ?";
    p << codProd;
  }
  const auto r = cn().first(sql, p);
  if (!r || r->value(0).toLongLong() == 0) return std::nullopt;
  return r->value(1).toDouble();
}

EsitoControllo controllaDataOperazione(const DatiControllo& d) {
  EsitoControllo e;
  // An invalid date skips this test and gets the format message below. Both date errors return at
  // once, while the two checks after them can add a message each.
  if (d.dataOperazione.isValid() && d.apertura.isValid() && d.dataOperazione < d.apertura) {
    e.flagErrore = 1;
    e.messaggi.push_back({"Non è possibile movimentare con data precedente alla data di apertura del portafoglio",
                          ui::vbExclamation});
    return e;
  }
  if (!d.dataOperazione.isValid()) {
    e.flagErrore = 1;
    e.messaggi.push_back({"Data operazione non ha un formato valido", ui::vbInformation});
    return e;
  }
  if (d.ced && d.div) {
    e.flagErrore = 1;
    e.messaggi.push_back({"Selezionato contemporaneamente CED/DIV!\r\nImpossibile continuare!", ui::vbExclamation});
  }
  if (d.shortSale && d.quoteVendute == 0 && d.importoVendite == 0) {
    e.flagErrore = 1;
    e.messaggi.push_back({"Definita vendita allo scoperto senza nessun importo di vendita!\r\nImpossibile continuare!",
                          ui::vbExclamation});
  }
  return e;
}

}  // namespace movements
