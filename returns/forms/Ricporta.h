#pragma once
// The composition view: what one portfolio holds at a reference date ("Componi"), with the totals
// of the products held (`fraTotali`) and of all the products ever held (`fraRendimentoProdotti`),
// and the cash line of a "Totale" portfolio. Reached by name from the main menu, the navigation
// menu and the "Vai a" pop-up (number 3). The analysis buttons (`SSC_XRAY`, `SSC_Volatilita`,
// `SSC_RegAuto`, `SSC_Grafico`, `SSC_AnalisiVarianza`) take the composition to the volatility at
// constant units, the automatic REG `REG_Auto`, the exchange window `importaXRAY`, the charts and
// the variance analysis. The volatility offers the cash of a "Totale" portfolio at the date shown.
#include "returns/forms/VistaProdotti.h"

namespace returns {

class Ricporta : public VistaProdotti {
  Q_OBJECT
 public:
  Ricporta();

 public slots:
  void SSC_Volatilita_Click();
  void SSC_RegAuto_Click();
  void SSC_XRAY_Click();

 protected:
  void aggiungiComandi(QWidget* barra) override;
  void costruisciTotali(QVBoxLayout* colonna) override;
  std::vector<std::pair<QString, int>> intestazioni() const override;
  QString titoloAttivazione() const override { return "Composizione di un Portafoglio"; }
  QString titoloTotali() const override { return "Rendimento Globale dei prodotti nel portafoglio"; }
  void azzeraTotali(bool calcolo) override;
  Composizione calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) override;
  void mostraTotali(qint64 codPort, const QDate& data) override;
  void dopoPulisci() override;
  QString lineaVolatilita() const override;
  bool performance() const override { return false; }
  std::array<QString, 4> totaliStampa() const override;

 private:
  QPushButton *SSC_XRAY_ = nullptr, *SSC_Volatilita_ = nullptr, *SSC_RegAuto_ = nullptr;
  QGroupBox* fraRendimentoProdotti_ = nullptr;
  QLabel *lbValGlob_ = nullptr, *lbTotInvestitoGriglia_ = nullptr, *lbVarAssolutaGriglia_ = nullptr,
         *lbVarTotGriglia_ = nullptr, *lbValGlobProd_ = nullptr, *lbTotInvestito_ = nullptr, *lbVarAssoluta_ = nullptr,
         *lbREGAnnuo_ = nullptr, *lbVarTot_ = nullptr;
};

}  // namespace returns
