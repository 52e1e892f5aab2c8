#pragma once
// The screening of bonds ("VERIFICA CALCOLO REDDITO FISSO"): the bonds of the products database
// with their yields at a chosen date, by filters or by a piece of their description
// (screening/RedditoFisso.h), in a 56-column grid sorted on the plain twins of its formatted
// columns, printed through the preview ("verificaCalcolaTLX"). A click opens the product card
// in browse mode, or puts the bond into the personal list being edited in list mode
// (`txtFlagForm` "ListePersonali", written by the opener).
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace screening {

class verificaCalcolaTLX : public QWidget {
  Q_OBJECT
 public:
  explicit verificaCalcolaTLX(QWidget* parent = nullptr);
  ~verificaCalcolaTLX() override;

  bool fermaRicerca = false;
  bool ricercaInCorso() const { return inCorso_; }

 public slots:
  void Form_Activate();
  void SSC_Avvia_Click();
  void SSC_Stop_Click();
  void SSC_Stampa_Click();
  void SSC_Rientra_Click();
  void flxVerifica_Click();
  void flxVerifica_DblClick();
  void cmdVediEuribor_Click();
  void Command2_Click();
  void cbTipoCoupon_Click();
  void ricercaPerFiltri();
  void ricercaPerDescrizione(const QString& testo);
  void stampaGriglia();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void caricaCombo();
  void impostaGriglia();
  void pulisciGriglia();
  void numeraRighe();
  void ricerca(const QString& testo);

  QComboBox *cbTipologia_, *cbTipoCoupon_, *cbNrCedole_, *cbValute_, *cbTassoRif_;
  QLineEdit *txtRicercaDescr_, *txtFlagForm_, *txtLottoMinimo_, *txtTresDa_, *txtTresA_, *txtTassoRif_;
  QDateEdit *dtpDataTLX_, *dtpMeseAnnoDA_, *dtpMeseAnnoA_;
  QPushButton *SSC_Avvia_, *SSC_Rientra_, *SSC_Stop_, *SSC_Stampa_, *cmdVediEuribor_, *Command2_;
  QCheckBox *chkSeleziona_0_, *chkSeleziona_1_;
  QLabel* lblCont_;
  QFrame* fraAttendi_;
  grid::FlexGrid* flxVerifica_;
  QString tag_;
  bool inCorso_ = false;
  bool chiudiAllaFine_ = false;
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace screening
