#pragma once
// The deadline schedule: the product movements whose operation date falls in a window of
// days, for every portfolio or one, every product or one, and one type or all. Savings-plan
// instalments, repurchase-agreement rows, coupons and dividends are stored ahead with their
// future dates, so a window from today shows what falls due next.
//
// The window holds both its days: from 10/06/2024 for 30 days runs to 10/07/2024, 31 days:
//   ultimoGiornoScadenze(10/06/2024, true, 30, any) -> 10/07/2024
//   ultimoGiornoScadenze(10/06/2024, false, any, 12/06/2024) -> 12/06/2024
// The type of a movement: "PAC" when codPAC is not 0, else "PCT" when codPCT is not 0, else
// "CED" for CedDiv 1, "DIV" for CedDiv 2, "" for the others ("Altri").
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace movements {

// The entries of the type filter, in the list's order.
enum class TipoScadenza { Tutti, Pac, Pct, Ced, Div, Altri };
const QStringList& vociTipoScadenza();  // "TUTTI", "PAC", "PCT", "CED", "DIV", "Altri"

struct FiltroScadenze {
  QDate dal, al;  // both included
  qint64 codPort = 0;  // 0: every portfolio
  qint64 codProd = 0;  // 0: every product
  TipoScadenza tipo = TipoScadenza::Tutti;
};

struct RigaScadenza {
  qint64 key = 0, codPort = 0, codProd = 0, codPac = 0, codPct = 0;
  int cedDiv = 0;
  QDate datope;
  double importo = 0, quote = 0;
  QString titolo, prodotto;
};

struct Scadenze {
  qint64 totale = 0;  // rows of the whole table, every portfolio
  std::vector<RigaScadenza> righe;  // by date, key, amount (descending), portfolio, product
};

QDate ultimoGiornoScadenze(const QDate& dal, bool numGiorni, int giorni, const QDate& al);
QString tipoScadenza(const RigaScadenza& r);
// Reads the table's total, then (when it is not empty) the movements of the filter. Every
// value is bound.
Scadenze cercaScadenze(const FiltroScadenze& f);

// The 16 columns of the schedule grid: headings, widths in twips, the texts of row n.
const QStringList& intestazioniScadenze();
const std::vector<int>& larghezzeScadenze();
QStringList testiRigaScadenza(const RigaScadenza& r, int n);

}  // namespace movements
