#pragma once
// The variance analysis of a fixed composition: the caller writes `lbDataRif`, the title and
// `codPort`, calls impostaDate, copies its product rows into `gridprodo` (returns/
// AnalisiComposizione::rigaVarianza) and calls ricalcolaPesi, then shows the window.
// "Elab. portafoglio" checks the period, rebuilds the shared composition from the grid and
// builds the value series (returns/SerieVarianza) into `gridVarianza`, the line chart and the
// three figures; "Volatilità Prod." the volatility and variance of each product; the user edits
// only the "Quote" column. While a series runs the commands are off.
#include <QDate>
#include <QVariant>
#include <QWidget>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QFrame;

namespace chart {
class Chart;
}
namespace grid {
class FlexGrid;
}

namespace returns {

class analisiVarianza : public QWidget {
  Q_OBJECT
 public:
  analisiVarianza();

 public slots:
  QVariant caricaDati(const QString& dataA, const QString& dataDA);
  QVariant caricaDatiVELOCE(const QString& dataA, const QString& dataDA);
  void DownloadProgress(const QString& valore);
  void controllaDate();
  void impostaDate();
  void ricalcolaPesi();
  void SSC_Elabora_Click();
  void SSC_CalcolaVarianzeProd_Click();
  void SSC_AggiornaComp_Click();
  void SSC_Rientra_Click();
  void gridprodo_DblClick();
  void formattaQuote();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void impostaGriglia();
  void pulisciGriglia();
  void pulisciGrigliaVarianza();
  void PopolaGrafico();
  void VediDatiChart();
  void grafico_Click(int punto);
  bool quoteValide(int riga, bool segnalaVuote);
  void inCorso(bool on);
  void mostraPunti(const std::vector<std::pair<QDate, double>>& punti);

  QLabel *lbDataRif_ = nullptr, *lbMedia_ = nullptr, *lbScarto_ = nullptr, *lbREGMWRR_ = nullptr, *lblInfo_ = nullptr;
  QDateEdit *dtpDataDA_ = nullptr, *dtpDataA_ = nullptr;
  QLineEdit* codPort_ = nullptr;
  QWidget* Frame1_ = nullptr;
  QGroupBox *fraInfo_ = nullptr, *Frame2_ = nullptr;
  grid::FlexGrid *gridprodo_ = nullptr, *gridVarianza_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  chart::Chart* MSChart1_ = nullptr;
  QFrame* fraAttendi_ = nullptr;
  int dateNonValide = 0;
  double valoreMassimo = 0, valoreMinimo = 1000000;
  int numPuntiGrafico = 0;
  bool inCorso_ = false;
};

}  // namespace returns
