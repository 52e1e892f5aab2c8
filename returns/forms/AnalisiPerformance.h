#pragma once
// The performance view: every product a portfolio has held up to the date, closed positions at
// 0, with its days, average capital, gain or loss, REP and contribution to the portfolio's REG
// ("Elabora"), counted and summed by gain and loss. Reached by name from the navigation menu and
// the "Vai a" pop-up (number 10). `SSC_Grafico` has no action here and stays hidden.
#include "returns/forms/VistaProdotti.h"

namespace returns {

class AnalisiPerformance : public VistaProdotti {
  Q_OBJECT
 public:
  AnalisiPerformance();

 protected:
  void aggiungiComandi(QWidget*) override {}
  void costruisciTotali(QVBoxLayout* colonna) override;
  std::vector<std::pair<QString, int>> intestazioni() const override;
  QString titoloAttivazione() const override { return "Contributo dei prodotti alla performance di un portafoglio"; }
  QString titoloTotali() const override { return "Rendimento Globale dei Prodotti"; }
  void azzeraTotali(bool calcolo) override;
  Composizione calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) override;
  void mostraTotali(qint64 codPort, const QDate& data) override;
  bool performance() const override { return true; }
  std::array<QString, 4> totaliStampa() const override;

 private:
  QLabel *lbNrTotGuad_ = nullptr, *lbValPos_ = nullptr, *lbTotContributoPos_ = nullptr, *lbNrTotPerd_ = nullptr,
         *lbValNeg_ = nullptr, *lbTotContributoNeg_ = nullptr;
  QLineEdit *txtValGlob_ = nullptr, *txtVarAssoluta_ = nullptr, *txtVarTot_ = nullptr, *txtTotInvestito_ = nullptr,
            *txtREGAnnuo_ = nullptr;
};

}  // namespace returns
