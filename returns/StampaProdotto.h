#pragma once
// The print of a product's return (reports "Rendieffe" and, for fixed income, "RendieffeTLX"):
// one row of the staging table `rendieffe` per movement row of the view (value rows and
// repurchase-agreement rows are not printed), newest first, each with the figures of the whole
// span from the oldest row (row n) to the newest (row 1).
//
// The span is closed when row 1 leaves 0 units: it is then the sale of the last units, and the
// gain is its proceeds less the capital of row 2; otherwise the gain is the value of row 1 less
// its capital.
//   Bought 1,000.00 on 01/01/2024, worth 1,100.00 on 31/12/2024 (open): "Capitale investito il"
//   01/01/2024, "Guadagno virtuale al", gain 100.00, 10.00 %. A gain of 0 reads "Perdita".
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "returns/RendimentoProdotto.h"

namespace returns {

// What the view shows beside the grid, as its labels read.
struct QuadroStampa {
  double guadCorsoSecco = 0, pma = 0, pmv = 0, pmq = 0, pmc = 0, prezzoAttuale = 0, quoteDisponibili = 0;
  QDate dataElaborazione;
  QString titoloPortafoglio, descrizioneProdotto;
  bool redditoFisso = false;
};

// The figures of the whole span.
struct Arco {
  bool chiuso = false;
  QString dataInizio, dataFine;
  qint64 giorni = 0;
  double capIniziale = 0, saldoCapInvestito = 0, guadagno = 0, guadagnoPerc = 0;
  double capitaleMedio = 0, capitaleMedioNetto = 0, valoreMercato = 0, variazione = 0;
  double sommaImporto = 0, sommaQuote = 0, oneriTot = 0;
};
Arco arcoStampa(const std::vector<RigaProdotto>& righe);

// The rows of `rendieffe`: `valoreAllaData` gives the product's euro value on or before a date,
// `descrizione` the kind of a movement ("Acquisto quote" ...).
std::vector<QVariantMap> righeStampaProdotto(const std::vector<RigaProdotto>& righe, const QuadroStampa& q,
                                             const std::function<double(const QDate&)>& valoreAllaData,
                                             const std::function<QString(qint64)>& descrizione);
// Empties `rendieffe` and writes the rows, in one transaction. Throws db::Error.
void scriviStampaProdotto(const std::vector<QVariantMap>& righe);

}  // namespace returns
