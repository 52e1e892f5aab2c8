#pragma once
// The movements' bond data editor ("Dati aggiuntivi del Prodotto selezionato"): the maker's
// bond data of a fixed-income product (read only) beside the user's own (the bond data
// editor: copy, clear, restore, save, delete), the bond's figures at the movement's date in
// euro, and its coupon history, oldest period first.
//
// The product movements form opens it for the product and the date of the movement being
// entered: it sets the window title (ISIN - "description"), writes the key into `txtCodProd`
// and the date (dd/mm/yyyy) into `lbDataTLX`, calls aggiornaDati, and shows the window (not
// modal); each showing lists the coupons. Another product loaded into an open window starts
// from blank data, never from the previous product's.
#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace products {

class ColonnaOriginali;
class EditorDatiAggiuntivi;

class tlxDatiAggiuntivi : public QWidget {
  Q_OBJECT
  // 1 after a refused validation, 0 otherwise.
  Q_PROPERTY(int datiNonValidi READ datiNonValidi)
 public:
  explicit tlxDatiAggiuntivi(QWidget* parent = nullptr);
  ~tlxDatiAggiuntivi() override;
  int datiNonValidi() const { return datiNonValidi_; }

 public slots:
  void aggiornaDati();
  void caricaDatiTLX();
  void mostraCalcoliTLX();
  void caricaCedole();
  void SSC_SalvaTLXMOT_Click();
  void SSC_Pulisci_Click();
  void SSC_CancellaRecord_Click();
  void SSC_CopiaDati_Click();
  void SSC_Ripristina_Click();
  void SSCommand1_Click();

 private:
  void statoIniziale();
  qint64 chiave() const;

  int datiNonValidi_ = 0;
  QLineEdit* txtCodProd_;
  QLabel* lbDataTLX_;
  QGroupBox* fraInfoTLXMOT_;
  std::unique_ptr<ColonnaOriginali> orig_;
  EditorDatiAggiuntivi* editor_;
  QPushButton *SSC_CopiaDati_, *SSC_SalvaTLXMOT_, *SSC_Pulisci_;
  QLabel *lblValoreProdotto_, *lblRateoLordo_, *lblPrezzoAcquisto_, *lblRateoNetto_, *lblValEffettivo_, *lblREGCap_,
      *lblREGTLX_, *lblREGBase_;
  grid::FlexGrid* gridCedola_;
};

}  // namespace products
