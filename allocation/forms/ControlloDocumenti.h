#pragma once
// The identity-document and profile check ("Controllo Documenti nominativi"), a view with the
// navigation menu: the portfolio holders whose identity document is missing, expired at a date
// or expiring within a period, and those with or without an investor profile. It only reads;
// the two frames search apart, each on its own "Ricerca", and sort on a click of a heading.
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace allocation {

class ControlloDocumenti : public QWidget {
  Q_OBJECT
 public:
  explicit ControlloDocumenti(QWidget* parent = nullptr);
  ~ControlloDocumenti() override;
  shell::MenuNavigazione* menu() const { return menu_; }

 public slots:
  void Form_Activate();
  void cbTipoRic_Click();
  void dtpDataDA_Change();
  void dtpDataA_Change();
  void UpDown1_DownClick();
  void UpDown1_UpClick();
  void UpDown2_DownClick();
  void UpDown2_UpClick();
  void SSC_RicercaDoc_Click();
  void SSC_RicercaProf_Click();
  void flxDocumenti_DblClick();
  void flxProfili_HeadingClick(int col);

 private:
  void costruisci();
  void impostaGriglie();
  void caricaTipiRicerca();
  void impostaDateScadenza();
  void cercaDocumenti();
  void cercaNomiProfilo(bool conProfilo);
  void ordina(grid::FlexGrid* g, int colonna, int chiave);

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  QComboBox *cbTipoRic_, *cbTipoRic2_;
  QLabel *lblDaAl_, *gioda_, *lblA_, *gioa_, *lblContDoc_, *lblContProf_;
  QDateEdit *dtpDataDA_, *dtpDataA_;
  QWidget *UpDown1_, *UpDown2_;
  grid::FlexGrid *flxDocumenti_, *flxProfili_;
};

}  // namespace allocation
