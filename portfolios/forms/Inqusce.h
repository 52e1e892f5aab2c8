#pragma once
// The portfolio inquiry `inqusce` (navigation menu "PORTAFOGLI" > "Inquiry"): the portfolios
// that pass the initials, the opening dates, the codes of four lists and the "Mostra" choice,
// with their last global value, last cash movement, products' value and REG at the valuation
// date ("Lista portafogli"); and the "Totale" portfolios with capital, charges and cash
// ("Lista portafogli gestione TOTALE (con liquidità)"). "Ricerca " searches the tab on show.
//
// The conditions of the four lists are taken when the focus leaves each list (a search uses
// them as last taken). A click on a listed portfolio hands it over (codPortScelto,
// titoloPortScelto, valoreRitorno) and opens "Vai a" with the number "6", which closes no view:
// the inquiry stays behind the view the popup opens. A click on a heading sorts on the
// column's hidden key, again on the same column descending. Every menu entry but its own shows
// the view it names and closes the inquiry.
#include <QWidget>
#include <memory>
#include <optional>

#include "portfolios/Inquiry.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace portfolios {

class Inqusce : public QWidget {
  Q_OBJECT
 public:
  explicit Inqusce(QWidget* parent = nullptr);
  ~Inqusce() override;

 public slots:
  void Griport();
  void GriportLiq();
  void partenza();
  void pulisciLista();
  void pulisciListaLiq();
  void azzeraTotaliLiq();
  void Form_Activate();
  void ric_Click();
  void SSTab1_Click();
  void tuttap_Click();
  void sele_Click(int index);
  void Command1_Click();
  void cbStato_LostFocus();
  void cbConsTitolare_LostFocus();
  void cbBanche_LostFocus();
  void cbTipologie_LostFocus();
  void gridListaPort_Click();
  void gridListaPort_HeaderClick(int col);
  // The right button on the list or on the form's background.
  void gridListaPort_MouseDown(int button);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void costruisci();
  void caricaFiltri();
  CriteriInquiry criteri() const;
  void cercaPortafogliInquiry();
  void cercaPortafogliTotale();
  void calcolaTotaliLiquidita();
  void mostraVaiA();

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  QLineEdit* codPort_;
  QComboBox *cbMostra_, *cbStato_, *cbConsTitolare_, *cbBanche_, *cbTipologie_;
  QDateEdit *dtpDataValorizzazione_, *dtpDataDA_, *dtpDataA_;
  QLineEdit *listnopa_, *listnoar_;
  QCheckBox* tuttap_;
  QLabel *lbDadescr_, *lbAdescr_;
  QRadioButton *sele1_, *sele2_;
  QProgressBar* indica_;
  QTabWidget* SSTab1_;
  QWidget *fraListaPort_, *fraListaPortLiq_;
  QGroupBox* fraTotali_;
  grid::FlexGrid *gridListaPort_, *gridListaPortLiq_;
  QLabel *lblPortCont_, *lblPortContLiq_;
  QLabel *lbTotCapInvestito_, *lbTotOneri_, *lbTotDisponibile_, *lbTotInvProdotti_, *lbTotLiquidita_;
  // The conditions of the four lists, as last taken.
  std::optional<qint64> condStato_, condConsulente_, condBanca_, condTipologia_;
  QString numTotalePortafogli_;
};

}  // namespace portfolios
