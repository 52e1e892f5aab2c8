#pragma once
// The comparison of a portfolio with a personal index (window analisiIndici): the portfolio's
// headline figures over an analysis period, the simulation of its cash flows on each component
// of a personal index, the flows net of inflation and of a risk-free investment in Treasury
// bills. The figures are returns::indici's (returns/AnalisiIndici.h); this window reads its
// controls, calls them and writes the results.
//
// Opened by Deptito (see its SSC_AnalisiINDICI_Click): it writes the portfolio and its figures
// into the controls of the same names (txtCodPort, txtDataFine, txtValoreFinale, dtpDataDA,
// txtDataPrimoMov, dtpDataA, codIndiceMaster, ...), calls aggiornaCalcoli, avviaRivalu(-1, 0)
// and avviaFreeRisk(-1), and for a tied index caricaIndicePersonale(key) and calcoli; then shows
// it. The personal-index editor hands an index over through riceviIndice(righe, key, nome): each
// row the texts of columns 0 to 6 of the composition grid (number, key, keyMaster, description,
// currency, type, weight).
//
// Under the inflation figures lbMeseISTAT names the month of the index they were revalued to;
// under the Treasury-bill figures lbBOTMancante names the spans without a yield, and the figures
// stay empty.
//
// aggiornaCalcoli answers whether the period passed its checks: "Aggiorna" recomputes the
// composition only then. An error of the composition is reported and leaves the grid as it was.
#include <QWidget>
#include <vector>

#include "returns/AnalisiIndici.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace returns {

class analisiIndici : public QWidget {
  Q_OBJECT
 public:
  explicit analisiIndici(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void calcoli();
  void avviaRivalu(int fonte, double capitale);
  void avviaFreeRisk(int fonte);
  void cancedaDetail();
  bool aggiornaCalcoli();
  void caricaIndicePersonale(qint64 keyMaster);
  void riceviIndice(const QVariantList& righe, qint64 key, const QString& nome);
  void SSC_SelIndiciPersonali_Click();
  void SSC_MemIndiciPersonali_Click();
  void SSC_Aggiorna_Click();
  void SS_Rientro_Click();
  void dtpDataA_LostFocus();
  void dtpDataDA_LostFocus();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QLabel* etichetta(QWidget* parent, const QString& nome, const QString& testo = QString());
  QDate primoMovimento() const;
  int giorni() const;
  double mostrato(QLabel* l) const;
  std::vector<indici::Flusso> flussi(int fonte) const;
  void scriviTestata(const indici::Testata& t, const QDate& A);

  QLineEdit *txtCodPort_, *txtDataPrimoMov_, *txtDataFine_, *txtGiorni_, *codIndiceMaster_, *txtindicePers_,
      *txtValoreFinale_;
  QLabel *lbPortafoglio_, *lbValGlobMercDescr_, *lbValGlobMerc_, *lbLiquidita_, *lbValComplProd_,
      *lbSaldoCapInvDescr_, *lbSaldoCapInv_, *lbGuadVirtualeDescr_, *lbGuadVirtuale_, *lbCapInvMedioPer_, *lbMWRR_;
  QLabel *lbCapitaleRivalutato_, *lbRisultatoNetto_, *lbREGNetto_, *lbRivalutazioneISTAT_, *lbInflazioneMedia_;
  QLabel *lbTotInteressi_, *lbBOTRisultato_, *lbRisultatoNettoBOT_, *lbRendMedioBOT_, *lbREGNettoBOT_;
  QLabel *lbMeseISTAT_, *lbBOTMancante_;
  QLabel *lbTotValoreDescrIndicePers_, *lbTotValoreIndicePers_, *lbTotGuadagnoDescrIndicePers_,
      *lbTotGuadagnoIndicePers_, *lbTotCapInvestitoIndicePers_, *lbTotMWRRIndicePers_;
  QGroupBox *fraInfo_, *fraIndicePers_;
  QRadioButton* optScegli_[2];
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QPushButton* SSC_Aggiorna_;
  QFrame* fraAttendi_;
  grid::FlexGrid *gridIndiciDetail_, *gridTMP_, *gridFreeRISK_;
  std::vector<indici::Flusso> movimentiPeriodo_;
};

}  // namespace returns
