/*
 * Finds the product movements due in a range of days and turns them into texts for a grid. The
 * search builds one query from the filter, adds the portfolio title and product description to
 * each row, and returns the rows with the size of the whole table. The row texts are made
 * separately, from a found row and its number, without going back to the database.
 */
#include "movements/ScadenziarioRicerca.h"

#include <QHash>
#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace movements {

// The positions must follow the order of TipoScadenza, so that a list index and an enumerator mean
// the same type.
const QStringList& vociTipoScadenza() {
  static const QStringList v = {"TUTTI", "PAC", "PCT", "CED", "DIV", "Altri"};
  return v;
}

// With `numGiorni` the date `al` is ignored, and 0 days gives a window of the single day `dal`.
QDate ultimoGiornoScadenze(const QDate& dal, bool numGiorni, int giorni, const QDate& al) {
  return numGiorni ? dal.addDays(giorni) : al;
}

// The order of the tests matters when several codes are set. The filters of cercaScadenze are
// stricter and want the other codes at 0: a row with codpac 5 and CedDiv 1 reads "PAC" here, but
// is listed under Tutti only.
QString tipoScadenza(const RigaScadenza& r) {
  if (r.codPac != 0) return "PAC";
  if (r.codPct != 0) return "PCT";
  if (r.cedDiv == 1) return "CED";
  if (r.cedDiv == 2) return "DIV";
  return QString();
}

Scadenze cercaScadenze(const FiltroScadenze& f) {
  const db::Connection cn(shell::cnDbBrixo);
  Scadenze esito;
  // Counted without the filter, so the caller can tell an empty table from a search that found
  // nothing.
  esito.totale = cn.scalar("SELECT COUNT(*) FROM ProdottiMovimenti").toLongLong();
  if (esito.totale == 0) return esito;

  QString sql = "SELECT key, codport, codprod, codpac, codPCT, CedDiv, datope, importo, quote FROM ProdottiMovimenti "
                "WHERE datope BETWEEN ? AND ?";
  // The values are bound by position, so each condition added below must append its value in the
  // same step. The type conditions hold constants and bind nothing.
  QVariantList valori{f.dal, f.al};
  if (f.codPort != 0) {
    sql += " AND codport = ?";
    valori << f.codPort;
  }
  if (f.codProd != 0) {
    sql += " AND codprod = ?";
    valori << f.codProd;
  }
  switch (f.tipo) {
    case TipoScadenza::Tutti: break;
    case TipoScadenza::Pac: sql += " AND codPCT = 0 AND codpac <> 0 AND CedDiv = 0"; break;
    case TipoScadenza::Pct: sql += " AND codPCT <> 0 AND codpac = 0 AND CedDiv = 0"; break;
    case TipoScadenza::Ced: sql += " AND codPCT = 0 AND codpac = 0 AND CedDiv = 1"; break;
    case TipoScadenza::Div: sql += " AND codPCT = 0 AND codpac = 0 AND CedDiv = 2"; break;
    case TipoScadenza::Altri: sql += " AND codPCT = 0 AND codpac = 0 AND CedDiv = 0"; break;
  }
  sql += " ORDER BY datope ASC, key ASC, importo DESC, codport ASC, codprod ASC";

  // Each title and description is looked up once per code: 200 rows of 3 products ask for 3
  // descriptions. Testing with contains() also remembers an empty answer.
  QHash<qint64, QString> titoli, prodotti;
  for (const db::Row& r : cn.query(sql, valori)) {
    RigaScadenza s;
    s.key = r.integer("key");
    s.codPort = r.integer("codport");
    s.codProd = r.integer("codprod");
    s.codPac = r.integer("codpac");
    s.codPct = r.integer("codPCT");
    s.cedDiv = static_cast<int>(r.integer("CedDiv"));
    s.datope = text::fromIso(r.text("datope"));
    s.importo = r.number("importo");
    s.quote = r.number("quote");
    if (!titoli.contains(s.codPort)) titoli.insert(s.codPort, shell::titoloPortafoglio(s.codPort));
    if (!prodotti.contains(s.codProd)) prodotti.insert(s.codProd, shell::descrProdotto(s.codProd));
    s.titolo = titoli.value(s.codPort);
    s.prodotto = prodotti.value(s.codProd);
    esito.righe.push_back(std::move(s));
  }
  return esito;
}

// Headings, widths and row texts are matched by position; a column added or moved here must change
// in larghezzeScadenze and testiRigaScadenza too.
const QStringList& intestazioniScadenze() {
  static const QStringList h = {"Nr.",     "Gior.",   "Data",     "Vend/Rimb.", "Acquisti", "T.Mov.", "Quote Mov.", "codPort",
                                "Portafoglio", "codProd", "Prodotto", "numGG",      "D1",       "vend",   "acq",        "quote"};
  return h;
}

// The columns 1 twip wide are too narrow to see: they carry the codes and plain numbers alongside
// the visible texts.
const std::vector<int>& larghezzeScadenze() {
  static const std::vector<int> w = {500, 500, 1300, 1200, 1200, 600, 1200, 1, 3800, 1, 3800, 1, 1, 1, 1, 1};
  return w;
}

// The sign picks the column: -250 gives 250,00 under "Vend/Rimb." and 0,00 under "Acquisti", then
// 250 and 0 as plain numbers in "vend" and "acq". An amount of 0 shows zero in both.
QStringList testiRigaScadenza(const RigaScadenza& r, int n) {
  const bool vendita = r.importo < 0;
  return {QString::number(n),
          text::formatDateVb(r.datope, "ddd"),
          text::formatDateVb(r.datope, "dd/mm/yy"),
          vendita ? text::formatMoney(std::fabs(r.importo)) : text::formatMoney(0),
          vendita ? text::formatMoney(0) : text::formatMoney(r.importo),
          tipoScadenza(r),
          text::formatUnits(r.quote),
          QString::number(r.codPort),
          r.titolo,
          QString::number(r.codProd),
          r.prodotto,
          QString::number(r.datope.dayOfWeek()),  // Monday 1 .. Sunday 7
          QString::number(text::dateNumber(r.datope)),
          vendita ? text::numberToText(std::fabs(r.importo)) : QString("0"),
          vendita ? QString("0") : text::numberToText(r.importo),
          text::numberToText(r.quote)};
}

}  // namespace movements
