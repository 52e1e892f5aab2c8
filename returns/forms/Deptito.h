#pragma once
// The global return view of a portfolio: the value table `Deptito` (the global values the user
// records at dates: insert, change, delete), the REG per value date ("Elabora MWRR") with its
// weekly and daily automatic rows and the summary, and the doors to the period REG
// (DeptitoREGPeriodo), the TWRR (calcolaTWRR), the charts (graficoGuadagnoREG), the print and
// the index analysis (analisiIndici, reached by name).
//
// Other windows hand a portfolio over by name: flagNavigazione 1, its code into `codeban`, its
// title into `Bancapar`, then Command2_Click (the "Vai a" popup leaves them in
// codPortNavigazione / titoloPortNavigazione for Form_Activate instead).
//
// The rows of the grid are kept as values (righe()); the figures the view shows with two
// decimals enter the period, the print and the charts with those two decimals.
#include <QWidget>
#include <memory>
#include <vector>

#include "returns/Grafici.h"
#include "returns/RegValori.h"
#include "returns/forms/Comune.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chart {
class Chart;
struct Parte;
}  // namespace chart
namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace returns {

class Deptito : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool elaborazioneEseguita READ elaborazioneEseguita)
 public:
  explicit Deptito(QWidget* parent = nullptr);
  ~Deptito() override;
  bool elaborazioneEseguita() const { return elaborazioneEseguita_; }
  const std::vector<RigaValore>& righe() const { return righe_; }
  qint64 codice() const;
  int tipoGestione() const;

 public slots:
  // The public interface, in its order.
  void canceda();
  void Command2_Click();
  void gri2();
  void Carica();
  void calcolaPeriodo();
  void clearElabora();
  void azztot();
  void generaGrafico();

  void Form_Activate();
  void cmdPulisci_Click();
  void Command1_Click();
  void modifi_Click();
  void cmannu_Click();
  void grid2_Click();
  void grid2_DblClick();
  void SS_Movimenti_Click();
  void valore_LostFocus();
  void txtNumero_LostFocus();
  void Cmela_Click();
  void SSC_elaboraPeriodo_Click();
  void SSC_elaboraTWRR_Click();
  void SSC_grafico2_Click();
  void SSC_AnalisiINDICI_Click();
  void SSC_Stampa_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void costruisci();
  void caricaValori();
  void svuotaGrigliaValori();
  void mostraRighe();
  void intestazione();
  void modoInserimento();
  void mettiRiepilogo();
  void vaiA(QMouseEvent* event);
  void MSChart1_Click(const chart::Parte& parte);
  double twrrPerStampa();
  std::vector<RigaGrafico> righeGrafico() const;

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  std::vector<RigaValore> righe_;  // the grid's data rows, in its order
  QString dataUltimoValore_, dataApertura_;
  bool elaborazioneEseguita_ = false;
  Grafico grafico_;

  QLineEdit *codeban_, *Bancapar_, *coddepo_, *txtCodGestione_, *data1mov_, *txtNumero_, *valore_;
  QLineEdit *txtDataSaldoIniziale_, *txtSaldoIniziale_, *txtDataPrimoMov_, *txtDataUltMov_, *txtGiorni_, *da_, *a_;
  QLabel *aperto_, *lblGestione_, *lblProfilo_, *lblConsulente_, *lbMWRR_;
  QLabel *lbSaldoCapInvDescr_, *lbSaldoCapInv_, *lbCapInvMedioPer_, *lbValGlobMercDescr_, *lbValGlobMerc_;
  QLabel *lbValComplProd_, *lbLiquidita_, *lbGuadVirtualeDescr_, *lbGuadVirtuale_, *lbVarzSaldoCapInv_, *lbVarzCapInvMed_;
  QDateEdit *dtpDataDeposito_, *dtpDataElab_;
  QPushButton *modifi_, *cmannu_, *SSC_elaboraPeriodo_, *SSC_elaboraTWRR_, *SSC_grafico2_;
  QGroupBox *fraDati_, *fraRiepilogo_, *fraRendimento_, *Frame2_;
  QFrame* fraAttendi_;
  grid::FlexGrid* grid2_;
  chart::Chart* MSChart1_;
  GriglieGrafico griglie_;  // the chart's grid-line pens as loaded
};

}  // namespace returns
