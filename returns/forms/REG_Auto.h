#pragma once
// The automatic weekly REG of a portfolio's products (opened by the composition view's
// "Analisi REG", which fills `codporta`, `datarif`, `Bancapar` and `dtap` and calls mettiREG):
// the grid of the last weeks, the REG of the period between two marked rows, and the prints of
// the grid ("REGAuto") and of the period ("REGAutoPeriodi").
#include <QWidget>
#include <vector>

#include "returns/RegAuto.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace returns {

class REG_Auto : public QWidget {
  Q_OBJECT
 public:
  explicit REG_Auto(QWidget* parent = nullptr);
  const std::vector<RigaAuto>& righe() const { return righe_; }

 public slots:
  void mettiREG();
  void gridREG();

  void Form_Activate();
  void Cmela_Click();
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSC_Stampa_Click();
  void SSC_StampaRiepilogo_Click();
  void flxREG_Click();
  void txtNumero_LostFocus();

 private:
  void pulisciGrigliaREG();
  void mostraRighe();
  bool elaboraPeriodoREG();
  void azzeraRiepilogoPeriodo();
  void azzeraTotaliPeriodo();
  int marcate() const;
  void stampaGrigliaREG();

  std::vector<RigaAuto> righe_;
  PeriodoAuto periodo_;  // the figures of the period panel
  QLineEdit *codporta_, *datarif_, *txtNumero_, *da_, *a_, *totperi_, *Totcapi_, *txtVariazione_;
  QLabel *Bancapar_, *dtap_, *lbInfo_;
  QLabel *lbValoreTotaleDA_, *lbcapInvestitoDA_, *lbGuadPerdDA_, *lbDeltaDA_;
  QLabel *lbValoreTotaleA_, *lbcapInvestitoA_, *lbGuadPerdA_, *lbDeltaA_;
  QLabel *lbGuadagnoPeriodo_, *lbCapMedioInvestito_, *lbTotperi_, *lbTotcapi_;
  QGroupBox *fraSituazionePortDA_, *fraSituazionePortA_, *fraElabora_;
  QPushButton *SSC_Stampa_, *SSC_StampaRiepilogo_;
  QFrame* fraAttendi_;
  grid::FlexGrid* flxREG_;
};

}  // namespace returns
