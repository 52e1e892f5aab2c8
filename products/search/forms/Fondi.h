#pragma once
// The product picker. Most forms open it modally to choose a product, naming themselves in
// formChiamante; the general-tables hub opens it modeless to browse. A caller may run a search
// before showing it:
//
//   QWidget* f = forms::load("Fondi");
//   forms::setControlText(f, "txtRicerca", "IT0001");          // optionally optFind_1 and fTrova
//   forms::call(f, "SSC_Ricerca_Click");
//   shell::state().formChiamante = "pac";
//   forms::showModal("Fondi");
//   // engine::state().codProdCorrente: the key picked (unchanged when nothing was picked);
//   // codProdScelto, isinProdScelto, descrProdScelto, valutaProdScelto; flagRedditoFisso
//
// A click on a result row picks the product or opens the product card, by formChiamante and by
// column: from "ListePersonali" every column picks; from "pac", "MovProd", "AssetAllocation",
// "IndiciPersonali" and "ScambioProdotti" the date and ISIN columns do nothing and the others
// pick; from "TabelleGen" the date and ISIN columns open the card and the others do nothing;
// from any other caller the date and ISIN columns open the card and the others pick. Over a
// modal picker the card opens modally.
#include <QDialog>
#include <memory>
#include <vector>

#include "products/search/Ricerca.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
}

namespace products {

class Fondi : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool fTrova MEMBER fTrova)
 public:
  explicit Fondi(QWidget* parent = nullptr);
  ~Fondi() override;

  bool fTrova = false;
  std::unique_ptr<shell::ClsResize> Resizer;
  int fGriglia() const { return fGriglia_; }
  const QString& descrRicerca() const { return descrRicerca_; }

 public slots:
  void clearFondi();
  void clearFondiTMP();
  void SSC_Ricerca_Click();
  // The search a caller starts on the description of the product it holds: "In descr.
  // prodotti" selected, the text in txtRicerca, then SSC_Ricerca_Click.
  void cercaDescrizione(const QString& descrizione);
  void mettidati();
  void canceda();
  void gridValori();
  void Form_Activate();
  void gridFondi_Click();
  void cmdRicTipo_Click();
  void cmdRicGestore_Click();
  void cmdRicCategoria_Click();
  void cmdPulisciTipo_Click();
  void cmdPulisciGestore_Click();
  void cmdPulisciCategoria_Click();
  void chkSelTipoTUTTI_Click();
  void cbScelta_Click();
  void optScelta_Click();
  void SSC_Stop_Click();
  void SS_Pulisci_Click();
  void SS_Rientra_Click();
  void SSC_Chiudi_Click();
  void Command2_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Filtro {
    QLineEdit* testo;
    QLineEdit* codice;
    QPushButton* ricerca;
    QPushButton* pulisci;
    QCheckBox* tutti;
  };
  Filtro creaFiltro(QWidget* parent, const QString& nome, const QString& etichetta, int indice);
  void apriElenco(const QString& elenco, Filtro& f, QString& codScelto, QString& descrScelto);
  void pulisciFiltro(Filtro& f, QString& codScelto, QString& descrScelto);
  void bordo(Filtro& f);
  Criteri criteri() const;
  void fineRicerca();
  void contatore(int n);
  void scriviRiga(int riga, const QString* celle);
  void elencoDatabase(const Criteri& c, const Interrogazione& q);
  void filtroGriglia(const Criteri& c);
  void cercaProdottiUtilizzati(const Criteri& c);
  void apriScheda(qint64 key, const QString& descr);
  void scegli(int riga);

  QGroupBox* Frame1_;
  QLineEdit* txtRicerca_;
  QRadioButton *optFind1_, *optFind2_;
  QComboBox* cbScelta_;
  QRadioButton *optScelta0_, *optScelta1_;
  QLineEdit* txtNrUltimi_;
  QLabel* lbdescData_;
  QDateEdit* dtpDataInVita_;
  Filtro tipo_, gestore_, categoria_;
  QPushButton *SSC_Ricerca_, *SSC_Stop_, *SS_Pulisci_, *SS_Rientra_, *Command2_;
  grid::FlexGrid* gridFondi_;
  QLabel *lblFondiCont_, *lblFondo_;
  QFrame* fraAttendi_;
  QGroupBox* fraValori_;
  grid::FlexGrid* flxValori_;
  QPushButton* SSC_Chiudi_;

  int fGriglia_ = 0;
  QString descrRicerca_;
  int numProdottiTrovati_ = 0;
  bool stopRichiesto_ = false;  // kept until the listing ends: the value search clears the shared flag
  // The copy of the rows listed (the old hidden grid gridFondiTMP): the source of the filter
  // within the grid.
  std::vector<RigaElencata> copia_;
};

}  // namespace products
