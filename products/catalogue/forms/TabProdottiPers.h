#pragma once
// The personal products editor: the user's own products with their type, manager, category,
// currency, asset class and fixed-income mark, the bond data of a fixed-income product in the
// frame fraDatiAggiuntivi (the bond data editor), and their manual values (TabValProdPers).
//
// Opened from the general tables hub (formChiamante "TabelleGen", not modal; "Rientro" shows
// the hub again) or by an import (formChiamante "ImportaAltri"): the import writes the ISIN
// into `txtISIN` and the title into `descr`, shows the window modally; row clicks are then
// ignored, and the first stored save sets formChiamante to "memorizzatoPersonale" and closes
// the window. Every stored save hands the product back in codProdScelto, descrProdScelto,
// isinProdScelto and valutaProdScelto.
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace products {

class EditorDatiAggiuntivi;
struct EsitoProdotto;
struct CampiDatiAggiuntivi;

class TabProdottiPers : public QWidget {
  Q_OBJECT
  // The refusal mark: 0 the last insert or change was stored, 1 it was refused.
  Q_PROPERTY(int flag READ flag)
 public:
  explicit TabProdottiPers(QWidget* parent = nullptr);
  ~TabProdottiPers() override;
  int flag() const { return flag_; }
  EditorDatiAggiuntivi* editor() const { return editor_; }

 public slots:
  void Form_Activate();
  void caricaProdottiPersonali();
  void inmod_Click();
  void chkTLX_Click();
  void Grid1_Click();
  void Grid1_DblClick();
  void cmdRicTipo_Click();
  void cmdRicGestore_Click();
  void cmdRicCategoria_Click();
  void cmdPulisciTipo_Click();
  void cmdPulisciGestore_Click();
  void cmdPulisciCategoria_Click();
  void modifi_Click();
  void SSC_ValPers_Click();
  void SSC_VediDatiAggiuntivi_Click();
  void SSC_MemorizzaTLX_Click();
  void SSCommand3_Click();
  void SSCommand1_Click();

 private:
  struct Scelta {
    QLineEdit* codice;
    QLineEdit* testo;
  };
  void intestaGriglia();
  void pulisciCampi();
  void pulisciGriglia();
  void caricaValuteETipologie();
  void modoInserimento();
  void mostraVediDati();
  void abilitaComandi(bool si);
  void apriElenco(const QString& elenco, const QString& casella, Scelta& s, QString& codScelto, QString& descrScelto);
  void pulisciScelta(Scelta& s, QString& codScelto, QString& descrScelto);
  static void bordo(const Scelta& s);
  bool confermaCodici();
  bool confermaExRedditoFisso(const QString& testo);
  // Stores the product as the fields show it (insert or change, with or without bond data);
  // false when refused or failed, the reason shown.
  bool memorizzaProdotto(const CampiDatiAggiuntivi* bond, bool cancellaBond);
  bool esito(const EsitoProdotto& e);
  void restituisci();
  void dopoMemorizzazione();
  void apriValori(bool conIsin, bool conData);
  bool inserimento() const;

  int flag_ = 0;
  QLineEdit *txtCod_, *txtISIN_, *descr_, *txtFlagRedFisso_, *txtRicordaData_;
  QComboBox *cbValute_, *cbTipologiaCLI_;
  Scelta tipo_{}, gestore_{}, categoria_{};
  QCheckBox* chkTLX_;
  QRadioButton *inmod0_, *inmod1_;
  grid::FlexGrid* Grid1_;
  QLabel* nure_;
  QPushButton *modifi_, *SSC_ValPers_, *SSC_VediDatiAggiuntivi_;
  QGroupBox* fraDatiAggiuntivi_;
  EditorDatiAggiuntivi* editor_;
};

}  // namespace products
