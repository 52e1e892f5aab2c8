#pragma once
// "INDICI CEDOLE": the reference rates of the indexed bond coupons as the valuation engine
// loaded them at start (four Euribor, six Eurirs, the latest Italian and euro-area inflation),
// read-only and kept above the other windows. Shown modeless by the views that offer it; each
// unloads it in its own unload.
//   3.25 shows 3,25, 2.5 shows 2,5, -0.35 shows -0,35; inflation 3.2 shows 3,20, month 201209 set-12
#include <QWidget>

namespace products::analysis {

class IndiciCedole : public QWidget {
  Q_OBJECT
 public:
  explicit IndiciCedole(QWidget* parent = nullptr);
  // "set-12" from "201209"; "" when the text is no month.
  static QString meseAnnoInflazione(const QString& yyyymm);
  // A rate as the system writes a number: no grouping, only the decimals it has.
  static QString tasso(double valore);
};

}  // namespace products::analysis
