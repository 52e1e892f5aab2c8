#pragma once
// The composition of a portfolio after a proposal. The proposal view fills it: it writes
// `codporta`, `lbPortafoglio`, `datarif` (and, for a verification, `lbDataProposta`), calls
// avviaVerificaComposizione (the composition at that date), then applicaProposta with its
// elements; a refusal shows its message and unloads the window. The save reads the figures
// before the proposal back with valoriPrima. From here the user opens the asset-class charts,
// the constant-composition volatility of the portfolio as recorded, and the variance analysis.
#include <QWidget>
#include <memory>
#include <vector>

#include "allocation/Composizione.h"
#include "allocation/Verifica.h"
#include "allocation/forms/Comune.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace allocation {

class AssetNuovaComp : public QWidget {
  Q_OBJECT
  Q_PROPERTY(double valoreTotaleComposizione READ valoreTotaleComposizione)
 public:
  AssetNuovaComp();
  ~AssetNuovaComp() override;

  double valoreTotaleComposizione() const { return comp_.valoreTotale; }
  const NuovaComposizione& composizione() const { return comp_; }
  // Applies the elements at the date of `datarif`. A refusal shows its message (exclamation)
  // and unloads the window: false, and the caller neither shows nor saves.
  bool applicaProposta(const std::vector<ElementoProposta>& elementi);
  ValoriPrima valoriPrima(qint64 codProd) const { return allocation::valoriPrima(comp_, codProd); }

 public slots:
  void Form_Activate();
  void avviaVerificaComposizione();
  void calcolaValoreTotale();
  void calcolaPesi();
  void cmdLegenda_Click();
  void SSC_Rientra_Click();
  void gridprodo_DblClick();
  void SSC_AssetClass_Click();
  void SSC_AnalisiVarianza_Click();
  void SSC_Volatilita_Click();

 private:
  QDate data() const;
  void mostra();  // the grid and the count line from the rows

  NuovaComposizione comp_;
  std::unique_ptr<shell::ClsResize> Resizer;
  QGroupBox* fraLegenda_;
  QPushButton* cmdLegenda_;
  QLineEdit *datarif_, *codporta_;
  QLabel *lbDataProposta_, *lbPortafoglio_, *lblCont_;
  Etichette etichette_;
  QFrame* fraAttendi_;
  grid::FlexGrid* gridprodo_;
  QString tag_;
};

}  // namespace allocation
