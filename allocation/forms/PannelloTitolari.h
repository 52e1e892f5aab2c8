#pragma once
// The holders panel of the asset-allocation view (frame "fraInfoAggiuntive"): the holders of
// the portfolio with qualification, kinship and period, each with his three newest investor
// profiles; a click on a profile opens it, read-only and modal, in the profile form `Profili`
// (reached by name, as "AssetProfili"). The proposal print takes the holders from it.
//
// The view places it, hidden, and calls:
//   panel->cmdInfoAgg_Click(codPort, txtPortafoglio);   // "Nominativi"
//   panel->azzera();                                     // the view's full reset
//   panel->mettiNomi(codPort);                           // the print's refill
#include <QGroupBox>
#include <vector>

#include "allocation/StampaAsset.h"

class QLabel;

namespace grid {
class FlexGrid;
}

namespace allocation {

class PannelloTitolari : public QGroupBox {
  Q_OBJECT
 public:
  explicit PannelloTitolari(QWidget* parent = nullptr);

  void impostaGrigliaNomi();
  void svuotaGrigliaNomi();
  // Fills the grid and its caption for portfolio `codPort`: one row per holder in ascending
  // code, or the caption "Non ci sono nomi memorizzati per il portafogli selezionato!".
  void mettiNomi(qint64 codPort);
  // "Nominativi": refills and shows the panel; without a portfolio (0) warns and puts the focus
  // on `txtPortafoglio`.
  void cmdInfoAgg_Click(qint64 codPort, QWidget* txtPortafoglio);
  // The view's full reset: grid and caption emptied, panel hidden.
  void azzera();
  // The holders listed, as the proposal print names them.
  std::vector<NominativoStampa> nominativi() const;

 public slots:
  void gridNomi_Click();
  void SSC_Nascondi_Click();

 private:
  grid::FlexGrid* gridNomi_;
  QLabel* lblNomiCont_;
};

}  // namespace allocation
