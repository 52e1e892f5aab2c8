#pragma once
// The automatic weekly REG of a portfolio's products: for a reference date, one row for each of
// the last N Fridays and for each day of a daily update (AggDay) up to that date, with the
// products' value (valoreProdottiPortafoglio), the capital invested in them and the REG from
// the first product movement (regProdottiPortafoglio), newest first and cut to N rows.
//
//   Reference date Wednesday 17/04/2024, N 15: the Fridays 12/04, 05/04, ... while the products
//   are worth something; a Friday worth 0 ends them and the count becomes the passes made
//   (values on 3 Fridays only: 3 rows and the count 4). Then the update days on or before
//   17/04 with a value, newest first (a Friday that is also an update day listed once), the
//   rows sorted and cut to the count.
//
// Only as many update days are valued as can stay after the cut: the newest N with a value.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace returns {

struct RigaAuto {
  QDate data;
  double valore = 0, capitale = 0, numeri = 0, guadagno = 0, reg = 0, variazione = 0;
  bool sel = false;
};

struct EsitoRegAuto {
  std::vector<RigaAuto> righe;  // newest first, cut
  int settimane = 0;            // the weeks count after the run
  // A failure that ended the run early (the rows built so far stay): number and description.
  std::optional<std::pair<int, QString>> errore;
};

// Shows "Analisi REG non possibile perchè non esistono valori!" when the products are worth
// nothing on the first Friday.
EsitoRegAuto regAutomatico(qint64 codPort, const QDate& datarif, int settimane);

// The period between two marked rows of the automatic REG, from the figures as shown.
struct PeriodoAuto {
  QDate da, a;
  qint64 giorni = 0;
  double capitale1 = 0, guadagno1 = 0, capitale2 = 0, guadagno2 = 0;
  double variazione = 0;  // g x 100 / end capital; 0 when the end capital is 0
  double reg = 0, regConCapitale = 0, capitaleMedio = 0, guadagno = 0;
  bool capitaleNullo = false;
};
PeriodoAuto periodoAuto(const RigaAuto& inizio, const RigaAuto& fine);

}  // namespace returns
