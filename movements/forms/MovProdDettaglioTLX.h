#pragma once
// The bond movement detail ("Dettagli movimento Acquisto/Vendita"): the split of the fund
// detail per 100 of nominal value, with clean price and accrued coupon, the figures in the
// product's currency, the automatic figures of the operation date and the bond calculator.
// MovProd fills it, calls calcolaDettagli and shows it (view or confirmation mode).
#include "movements/forms/MovProdDettaglio.h"

namespace movements {

class MovProdDettaglioTLX : public DettaglioMovimento {
  Q_OBJECT
  Q_PROPERTY(int swDaAutomatico READ swDaAutomatico WRITE setSwDaAutomatico)
 public:
  explicit MovProdDettaglioTLX(QWidget* parent = nullptr);
  static VariabiliDettaglio& variabili();
  int swDaAutomatico() const { return v_.swDaAutomatico; }
  void setSwDaAutomatico(int sw) { v_.swDaAutomatico = sw; }

 public slots:
  void Form_Activate();
  void calcolaDettagli();
  void aggiornaCambio() override;
  void SSC_Calcola_Click() override;
  void SSC_Copia_Click();

 protected:
  void riportaDettagli() override;

 private:
  void datiAutomatici();

  QLabel *lbRateoCedola_, *lbCorsoSeccoValuta_, *lbRateoCedolaValuta_, *lbRappCambioAUTO_;
  QLabel *lbPrezzoUnitarioDettaglioAUTO_, *lbCorsoSeccoAUTO_, *lbRateoCedolaAUTO_, *lbCorsoSeccoValutaAUTO_;
  QLabel *lbRateoCedolaValutaAUTO_, *lbPrzUnitValutaAUTO_;
  QLineEdit *txtCorsoSecco_, *txtC_, *txtCorsoSeccoMAN_, *txtRateoCedolaMAN_;
};

}  // namespace movements
