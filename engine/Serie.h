#pragma once
// The chart series of a product: its euro value at every value date of a period and the units
// held at each date, both scaled for two lines on one axis from minimoAsseSerie (0) to 100.
//
// matrice rows 1..numRigheSerie, oldest first: column 1 the date ("dd/mm/yyyy"), 2 the value in
// euro, 3 the units held by then ("#,##0.0000"), 4 the scaled value
// (value - valoreMinSerie) x fattoreValoriSerie, from 0 to about 95, 5 the scaled units
// units x fattoreQuoteSerie, at most 90. A value is read back as column 4 / fattoreValoriSerie
// + valoreMinSerie.
//   Values 10, 12, 11 and units 0, 100, 100: fattoreValoriSerie = 100 / (2 x 1.05) = 47.619,
//   column 4 = 0, 95.24, 47.62; fattoreQuoteSerie = 90 / 100, column 5 = 0, 90, 90.
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace engine {

// A product's movements as a caller has already read them for its own list: every movement of
// product `codProd` dated on or before `fino` (the stored date compared as `datope <= ?`
// compares it), of any portfolio, in any order.
struct MovimentiLetti {
  struct Riga {
    qint64 codport = 0, key = 0;
    QString datope;  // as stored
    double quote = 0;
  };
  qint64 codProd = 0;
  QDate fino;
  std::vector<Riga> righe;
};

// codPort empty: the units of the portfolios listed in matrice2 (entries 1.., matrice2[i][0]).
// `stato` is accepted and has no effect. False when the value search fails, after "Il prodotto
// selezionato non ha valori nel periodo" when the period has no value, and after reporting any
// other error (its number and description).
bool serieValoriQuote(const QString& key, const QString& daData, const QString& aData, const QString& codPort,
                      const QVariant& stato = QVariant());
// The same series, its units counted from the movements `letti` holds (when they are the
// product's) and from those dated after letti.fino, read from the file: the figures are those
// of the series that reads every movement.
bool serieValoriQuote(const QString& key, const QString& daData, const QString& aData, const QString& codPort,
                      const MovimentiLetti* letti);

}  // namespace engine
