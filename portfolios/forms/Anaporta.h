#pragma once
// The portfolios that hold a product (`Anaporta`), opened by the product pop-ups with
// "Vedi tutti i portafogli collegati". The opener writes, after loading it:
//   codprod (product key), valProdo (unit value), txtCodStato (state filter, 0 every state),
//   dataRif (reference date, dd/mm/yyyy), prodsel ("Prodotto: "ISIN - manager - descr""),
//   the caption and fraDati ("Situazione al " + date), then shows it.
// Every activation lists the portfolios and charts the product's unit value and the units held
// by all of them over the 16 months up to the date; a double click on a portfolio charts it
// alone; a click on a point of the chart reads its date, value and units back. The return from
// one of its own message boxes is no new activation. "Tutti i port." lists and charts again; a
// right click on a selected portfolio opens "Vai a" with the number "6" (it closes no view).
#include <QWidget>
#include <memory>

#include "portfolios/Detentori.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace chart {
class Chart;
struct Parte;
}  // namespace chart
namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace portfolios {

class Anaporta : public QWidget {
  Q_OBJECT
 public:
  explicit Anaporta(QWidget* parent = nullptr);
  ~Anaporta() override;
  // The chart as last drawn (what the read-out uses).
  const GraficoDetenzione& grafico() const { return grafico_; }

 public slots:
  void Form_Activate();
  void clearprodo();
  void analizzaTuttiPortafogli();
  void SSC_VediTUTTI_Click();
  void SSC_Rientra_Click();
  void griporta_Click();
  void griporta_DblClick();
  void griporta_MouseDown(int button);
  void MSChart1_Click(const chart::Parte& parte);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void costruisci();
  void impostaGrigliaPortafogli();
  // The list; the movements it read go to `movimenti` for the chart drawn next.
  bool elencaPortafogliProdotto(engine::MovimentiLetti* movimenti);
  bool disegna(qint64 codPort, const QString& nota, const engine::MovimentiLetti* movimenti = nullptr);
  void VediDatiChart(const QString& titolo, const QString& nota);
  void apriVaiA();
  QDate riferimento() const;
  double valoreUnitario() const;

  std::unique_ptr<shell::ClsResize> Resizer;
  QFrame* fraAttendi_;
  QGroupBox *fraDati_, *fraData_;
  QLabel *lblInfoValore_, *lblInfoQuote_, *prodsel_;
  QLineEdit *codprod_, *txtCodStato_, *dataRif_;
  QLineEdit *totporta_, *totquote_, *valProdo_, *totvalo_;
  grid::FlexGrid* griporta_;
  QWidget* Frame2_;
  chart::Chart* MSChart1_;
  GraficoDetenzione grafico_;
  QString codiceScelto_, titoloScelto_;
  bool ricalcolando_ = false, versoModale_ = false;
  bool attivatoAlMostra_ = false;  // listed as it was shown: the activation the showing brings is not another
};

}  // namespace portfolios
