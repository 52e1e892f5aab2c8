#pragma once
// The bond panel of the product card (frame fraInfoTLXMOT): the maker's bond data beside the
// user's (the bond data editor), the figures at a date and a clean price, the coupon history,
// and the coupon-calculation settings of an indexed bond in the frame fraCalcCED, which lies
// over the card. The card builds it and calls it at every activation for a fixed-income product.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "products/card/Obbligazione.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace products {

class ColonnaOriginali;
class EditorDatiAggiuntivi;

class PannelloObbligazione : public QObject {
  Q_OBJECT
 public:
  // `scheda` is the card; `chiave` reads the loaded product's key.
  PannelloObbligazione(QWidget* scheda, std::function<qint64()> chiave);
  ~PannelloObbligazione() override;

  QGroupBox* fraInfoTLXMOT() const { return fraInfoTLXMOT_; }
  QGroupBox* fraCalcCED() const { return fraCalcCED_; }
  EditorDatiAggiuntivi* editor() const { return editor_; }
  QPushButton* SSC_CopiaDati() const { return SSC_CopiaDati_; }
  QPushButton* SSC_SalvaTLXMOT() const { return SSC_SalvaTLXMOT_; }
  QPushButton* SSC_Pulisci() const { return SSC_Pulisci_; }

  // The state the card gives the panel when it loads, and again when another product is loaded:
  // blank maker's data, the user fields' opening texts, no coupons, the settings at rest.
  void statoIniziale();
  // The refusal flag of the validations (cleared at each activation of the card).
  int rifiuto() const { return rifiuto_; }
  void azzeraRifiuto() { rifiuto_ = 0; }

 public slots:
  void caricaDatiTLX();
  void ricalcolaObbligazione();
  void caricaCedole();
  void SSC_CalcCed_Click();
  void SSC_CopiaDati_Click();
  void SSC_Pulisci_Click();
  void SSC_Ripristina_Click();
  void SSC_CancellaRecord_Click();
  void cmdCalcolaCSecco_Click();
  void SSC_SalvaTLXMOT_Click();
  // The coupon-calculation settings.
  void SSC_SalvaTipoCed_Click();
  void SSC_PulisciTipoCed_Click();
  void SSC_EliminaTipoCed_Click();
  void SSC_CopiaTipoCed_Click();
  void SSC_RipristiTipoCed_Click();
  void SSC_Rientra_Click();
  void cbIndiciUte_Click();

 private:
  void creaPannello(QWidget* scheda);
  void creaCalcoloCedola(QWidget* scheda);
  void intestaGrigliaCedole();
  void svuotaGrigliaCedole();
  void dateSenzaRigaUtente();
  void mostraCalcoloOriginale(const DatiTlx& d);
  void mostraCalcoloUtente(const DatiTlx& d);
  void coloraCalcCed();
  ImpostazioniCedola impostazioniUtente() const;
  bool utenteARiposo() const;
  void lasciaNumeroCalcolo(QLineEdit* campo);
  // The coupon-calculation settings shown on the card are written after a stored save of the
  // bond data (checked, unless they are at rest).
  void salvaImpostazioniDopoDati(qint64 key);

  std::function<qint64()> chiave_;
  int rifiuto_ = 0;
  QGroupBox* fraInfoTLXMOT_;
  QGroupBox* fraCalcCED_;
  EditorDatiAggiuntivi* editor_;
  std::unique_ptr<ColonnaOriginali> orig_;  // the maker's column
  QPushButton *SSC_CopiaDati_, *SSC_Pulisci_, *SSC_Ripristina_, *SSC_CancellaRecord_, *SSC_SalvaTLXMOT_, *SSC_CalcCed_;
  // The figures.
  QDateEdit* dptDataTLX_;
  QLineEdit* txtCorsoSecco_;
  QLabel *lblRateoLordo_, *lblPrezzoAcquisto_, *lblRateoNetto_, *lblValEffettivo_, *lbTRES_, *lbTRImm_, *lbTRIst_,
      *lbDuration_;
  grid::FlexGrid* gridCedola_;
  // The coupon-calculation settings: the maker's (codes kept beside the names) and the user's.
  QLabel *lbTipoCalcoloCedOrig_, *lbIndiciOrig_, *lbValIndiceOrig_, *lbSpreadOrig_, *lbFloorOrig_, *lbCAPOrig_,
      *lbMoltipOrig_;
  std::optional<int> tipoOrig_, indiceOrig_;
  QComboBox *cbTipoCalcoloCedUte_, *cbIndiciUte_;
  QLabel* lbValIndiceUte_;
  QLineEdit *txtSpreadUte_, *txtFloorUte_, *txtCAPUte_, *txtMoltipUte_;
  int tipoRicordato_ = 0, indiceRicordato_ = 0;
  QString spreadRicordato_, floorRicordato_, capRicordato_;
};

}  // namespace products
