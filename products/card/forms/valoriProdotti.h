#pragma once
// The product card: one product's values over a chosen span with their conversion to euro,
// the change between two of them, the chart, the dividends or the bond panel, the period
// changes of the product and of its category, the volatility and the TER; the latest quote
// through the quote program, the web links and the product sheet.
//
// The views of other subsystems open it by name, always the same way:
//   QWidget* w = forms::load("valoriProdotti");
//   if (forms::call(w, "cercaValori", {key, descrizione}).toBool()) {
//     forms::call(w, "Variazione10");
//     forms::call(w, "generaGrafico");
//     forms::show("valoriProdotti");   // the activation fills the panels
//   } else {
//     ui::msgBox("Non esistono valori per il prodotto selezionato!", ui::vbExclamation);
//   }
// An open card is reloaded with the search mode, dates and number of values it shows.
#include <QWidget>
#include <memory>
#include <vector>

#include "products/card/Grafico.h"
#include "products/card/Valori.h"

class QComboBox;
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
}

namespace products {

class PannelloObbligazione;

class valoriProdotti : public QWidget {
  Q_OBJECT
 public:
  explicit valoriProdotti(QWidget* parent = nullptr);
  ~valoriProdotti() override;

  // Loads the product and lists its values; false for the repurchase agreement (3000000), a
  // failed search, or no value other than 0.
  Q_INVOKABLE bool cercaValori(qint64 key, const QString& descrizione);

  const QString& valutaCorrente() const { return valutaCorrente_; }
  bool valutaEstera() const { return valutaEstera_; }
  const DatiGrafico& datiGrafico() const { return datiGrafico_; }
  PannelloObbligazione* pannello() const { return pannello_; }

 public slots:
  void Variazione10();
  void generaGrafico();
  void SSC_Variazione_Click();
  void SSC_AvviaRic_Click();
  void SSC_Chiudi_Click();
  void Command2_Click();
  void SSC_CopiaISIN_Click();
  void SSC_AggiornaProd_Click();
  void SSC_Quotazioni_Click();
  void SSC_SchedaProdotto_Click();
  void cbScelta_Click();
  void txtNumValori_Validate();
  void flxValori_Click();
  void Form_Activate();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* creaIntestazione();
  QGroupBox* creaRicerca();
  QWidget* creaValori();
  QWidget* creaVariazioni();
  QGroupBox* creaDividendi();
  QWidget* creaGrafico();
  void impostaGrigliaValori();
  void azzeraGrigliaValori();
  void impostaGrigliaDividendi();
  void azzeraGrigliaDividendi();
  void elencaRighe(const std::vector<RigaValore>& righe);
  void elencaValori();
  void caricaDividendi();
  void mostraVolatilitaTER();
  void mostraVariazioniProdotto();
  void mostraMedieCategoria();
  void VediDatiChart(const QString& didascalia);
  void MSChart1_Click(const chart::Parte& parte);
  void attesa(bool visibile);
  qint64 chiave() const;
  bool perNumero() const;
  int numeroValori() const;
  QString didascaliaElenco() const;
  struct Marcature;
  Marcature marcature() const;
  void scriviVariazione(QLineEdit* campo, QLabel* etichetta, const Marcature& m);
  void azzeraVariazioneUtente();

  std::unique_ptr<shell::ClsResize> Resizer;
  QString valutaCorrente_;
  bool valutaEstera_ = false;
  qint64 chiaveCaricata_ = 0;  // the product whose panels the card shows
  std::vector<RigaValore> righe_;  // the rows listed, newest first
  DatiGrafico datiGrafico_;
  PannelloObbligazione* pannello_;

  QGroupBox* fraDati_;
  QLabel *lblDatiProdotto_, *lbSnPDescr_, *lbSnP_, *lbLottoMinimo_, *lbTER_, *lbRiepilogo_;
  QGroupBox* fraInfo_;
  QComboBox* cbScelta_;
  QFrame *fraNumero_, *fraDate_;
  QLineEdit* txtNumValori_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QPushButton* SSC_SchedaProdotto_;
  QGroupBox* fraValori_;
  grid::FlexGrid* flxValori_;
  QLineEdit *txtVariazione_, *txtVariazione10_;
  QLabel *lblDescrizione_, *lblVariazAutomatica_;
  QLabel* lblVar_[5];
  QLabel* lblMVar_[5];
  QGroupBox* fraDividendi_;
  grid::FlexGrid* flxDividendi_;
  QGroupBox* Frame2_;
  chart::Chart* MSChart1_;
  QLabel* lblInfo_;
  QFrame* fraAttendi_;
  QLineEdit *txtCodProd_, *txtIsin_, *txtTitolo_;
};

}  // namespace products
