#pragma once
// The window of the REG of a period of the value table: the portfolio at both ends, the gain,
// the mean capital and the two returns of the period, and their print (report "DeptitoPeriodi").
// The global return view fills it with mostra(); it stays loaded until the view unloads it.
#include <QWidget>

#include "returns/RegValori.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace returns {

class DeptitoREGPeriodo : public QWidget {
  Q_OBJECT
 public:
  explicit DeptitoREGPeriodo(QWidget* parent = nullptr);
  void mostra(qint64 codPort, const PeriodoGlobale& p);

 public slots:
  void Form_Activate();
  void SSC_Nascondi_Click();
  void SSC_Stampa_Click();

 private:
  PeriodoGlobale periodo_;
  QLabel *lbInfo_, *lbValoreTotaleDA_, *lbValoreProdottiDA_, *lbLiquiditaDA_, *lbcapInvestitoDA_, *lbGuadPerdDA_,
      *lbDeltaDA_;
  QLabel *lbValoreTotaleA_, *lbValoreProdottiA_, *lbLiquiditaA_, *lbcapInvestitoA_, *lbGuadPerdA_, *lbDeltaA_;
  QLabel *lbGuadagnoPeriodo_, *lbCapMedioInvestito_, *lbTotperi_, *lbTotcapi_;
  QGroupBox *fraSituazionePortDA_, *fraSituazionePortA_, *fraElabora_;
  QLineEdit *txtCodPort_, *txtDataDA_, *txtDataA_;
  QFrame* fraAttendi_;
};

}  // namespace returns
