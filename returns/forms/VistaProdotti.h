#pragma once
// What the composition view `Ricporta` and the performance view `AnalisiPerformance` share: the
// command bar with the portfolio header (loading from the picker `Listban` or from a hand-over,
// clearing, the reference date and its check, the management type), the product grid
// `gridprodo` written from the rows of returns/Composizione, the cash line of a "Totale"
// portfolio, the suspended-movements warning, the print choice `fraOptStampa`, the product row
// actions (selection, heading sort on the hidden keys, the pop-up `RicportaPOPUP`, "Acqu. e
// Vend." into `MovProd`) and the "Vai a" pop-up on a right click.
//
// A view hands itself a portfolio by name: flagNavigazione 1, code into `codporta`, title into
// `Bancapar`, then Command5_Click (the "Vai a" pop-up leaves them in codPortNavigazione /
// titoloPortNavigazione for the activation instead). Nothing is computed until the compute
// button; while it computes the command bar is disabled and window events run.
#include <QDate>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "returns/Composizione.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace returns {

class VistaProdotti : public QWidget {
  Q_OBJECT
  Q_PROPERTY(double totaleValore READ totaleValore)
 public:
  ~VistaProdotti() override;
  double totaleValore() const { return totaleValore_; }
  const Composizione& composizione() const { return composizione_; }
  qint64 codice() const;
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void Form_Activate();
  void Command5_Click();
  void SSCommand1_Click();
  void cmdPulisci_Click();
  void Command1_Click();
  void dtpDataRif_LostFocus();
  void gridprodo_Click();
  void gridprodo_DblClick();
  void SS_Movimenti_Click();
  void SS_Stampa_Click();
  void cmdAvviaStampa_Click();
  void cmdEsciStampa_Click();
  void ordinaPerCodice(int tipoStampa);
  void stampaComposizione(int tipoStampa);
  void stampaLegenda();
  void rinumeraRighe();
  void pulisciGriglia();
  // The analyses of the composition (the chart choice and the variance analysis).
  void SSC_Grafico_Click();
  void cmdAvviaAnalisi_Click();
  void cmdEsciAnalisi_Click();
  void SSC_AnalisiVarianza_Click();
  void analisiTipologiaCategoria();
  void analisiAssetClass();

 protected:
  // `vista` the registered name, `numero` its number among the portfolio views ("3", "10").
  VistaProdotti(const QString& vista, const QString& numero);
  // Builds the controls; the view adds its own buttons to `comandi` and its totals below the grid.
  void costruisci();
  virtual void aggiungiComandi(QWidget* barra) = 0;
  virtual void costruisciTotali(QVBoxLayout* colonna) = 0;
  virtual std::vector<std::pair<QString, int>> intestazioni() const = 0;
  virtual QString titoloAttivazione() const = 0;
  virtual QString titoloTotali() const = 0;
  // Writes "0,00" into the totals (clearing, and compute: `calcolo` true).
  virtual void azzeraTotali(bool calcolo) = 0;
  virtual Composizione calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) = 0;
  // The totals step, run when the portfolio has movements up to the date.
  virtual void mostraTotali(qint64 codPort, const QDate& data) = 0;
  virtual void dopoCaricamento() {}
  virtual void dopoPulisci() {}
  virtual QString lineaVolatilita() const { return QString(); }
  virtual bool performance() const = 0;
  // The totals as the print reads them: REG, variation %, invested, value.
  virtual std::array<QString, 4> totaliStampa() const = 0;

  void pulisciVista();
  void scriviRighe();
  // The product rows of the grid as they stand (rows 1..n, every column).
  std::vector<QStringList> righeGriglia() const;
  void apriPopup(int riga);
  void abilitaRisultati(bool on);
  void figura(QLabel* l, double v, const QString& suffisso);

  bool eventFilter(QObject* watched, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  QString vista_, numero_;
  shell::MenuNavigazione* menu_ = nullptr;
  std::unique_ptr<shell::ClsResize> Resizer;
  QWidget* fraComandi1_ = nullptr;
  QLineEdit *Bancapar_ = nullptr, *codporta_ = nullptr, *codprod_ = nullptr, *txtInfoStampa_ = nullptr;
  QLabel *dtap_ = nullptr, *lblStato_ = nullptr, *lblTipoGestione_ = nullptr, *lbInfo_ = nullptr, *lbprod_ = nullptr,
         *prodsel_ = nullptr, *Label14_ = nullptr;
  QDateEdit* dtpDataRif_ = nullptr;
  QComboBox* cbTipoGestione_ = nullptr;
  QPushButton *SSCommand1_ = nullptr, *SS_Stampa_ = nullptr, *SSC_Grafico_ = nullptr, *SSC_AnalisiVarianza_ = nullptr;
  QWidget* Frame3_ = nullptr;
  grid::FlexGrid* gridprodo_ = nullptr;
  QGroupBox *fraOptStampa_ = nullptr, *fraOptAnalisi_ = nullptr, *fraTotali_ = nullptr;
  QRadioButton* optStampa_[5] = {};
  QRadioButton* optAnalisi_[2] = {};
  QFrame* fraAttendi_ = nullptr;
  QString tag_ = "0";  // the grid's sort mark
  double totaleValore_ = 0;
  Composizione composizione_;
  bool inCorso_ = false;
};

}  // namespace returns
