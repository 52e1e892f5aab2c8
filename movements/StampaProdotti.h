#pragma once
// The print of the product movements as the view `MovProd` lists them: the staging table
// `movprod` of the report database, read by the reports "MovProd" (totals of the fees only)
// and "MovProdONERI" (the fees of every movement). Every staged row carries the heading, the
// portfolio and the same totals of the view.
//
// Headings (P is `per "Fondo Azionario Europa"` with a product loaded in insert mode, else ""):
//   Ultimi 10 on 31/03/2024        -> Acquisti e Vendite Ultimi 10 movimenti P al 31/03/2024
//   Prossimi 10 from 01/04/2024    -> Acquisti e Vendite Prossimi 10 movimenti P dal 01/04/2024
//   TUTTI, 25 listed               -> Acquisti e Vendite TUTTI 25 movimenti P
//   by date, rows 05/01/24..20/03/24 (newest first) -> Acquisti e Vendite da 05/01/24 a 20/03/24 P
//   by date, all rows of 20/03/24  -> Acquisti e Vendite al 20/03/24 P
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace movements {

enum class SceltaStampa { Ultimi, Prossimi, Tutti, Data };
// `prima` and `ultima`: the dates of the first and the last list row, as listed.
QString intestazioneStampaProdotti(SceltaStampa scelta, const QString& numero, const QDate& riferimento,
                                   const QString& prima, const QString& ultima, const QString& prodotto);

struct TotaliStampaProdotti {
  int nudare = 0, nuavere = 0, nusa = 0;
  double dare = 0, avere = 0, saldo = 0;
  double totBolli = 0, totImposte = 0, totSpese = 0, totCommissioni = 0, totaleOneri = 0;
};

// Empties `movprod` and writes one row per list row (the 28 texts of the grid, in list order),
// all in one transaction of the report database. The units of a row without a flag in the "S"
// column are its own: a repurchase agreement's nominal / 100 (negative on the repayment), any
// other row its units after minus the units held before it. Throws db::Error (or the engine's
// error) and the table is then as it was.
void scriviStampaProdotti(const QString& intestazione, const QString& portafoglio, qint64 codPort,
                          const std::vector<QStringList>& righe, const TotaliStampaProdotti& totali,
                          const QString& pathLogo);

}  // namespace movements
