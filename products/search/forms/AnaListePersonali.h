#pragma once
// The analysis of a personal list: on the fixed-income tab one row per bond of the chosen list
// with its figures at the reference date and the change of its clean price over the last N
// weeks, sorted by a double click on a heading and printed ("anaListePersonaliTLX"); the
// funds-and-shares tab answers that its function is not implemented yet. Reached from the
// navigation menu of the views.
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace products {

class AnaListePersonali : public QWidget {
  Q_OBJECT
 public:
  explicit AnaListePersonali(QWidget* parent = nullptr);
  ~AnaListePersonali() override;
  shell::MenuNavigazione* menu() const { return menu_; }
  int tipoCorrente() const { return tipoCorrente_; }

 public slots:
  void Form_Activate();
  void SSCommand1_Click();
  void SSC_Stampa_Click();
  void cmdVediEuribor_Click();
  void Command1_Click();
  void SSTab1_Click(int tabLasciato);
  void gridListaPersReddFisso_Click();
  void ordina(int colonna);  // a double click on a heading

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void impostaGrigliaReddFisso();
  void caricaListePersonali(int tipoLista);
  void svuotaGriglia(grid::FlexGrid* g);
  void analizzaReddFisso();
  void rinumeraRighe();
  void stampaGriglia();

  QComboBox* cbListePersonali_;
  QDateEdit* dtpDataRif_;
  QLineEdit* txtNumero_;
  QPushButton *SSCommand1_, *SSC_Stampa_, *cmdVediEuribor_, *Command1_;
  QTabWidget* SSTab1_;
  grid::FlexGrid *gridListaPersFondiAzioni_, *gridListaPersReddFisso_;
  QLabel *lbInfoFondiAzioni_, *lbInfoReddFisso_;
  QFrame* fraAttendi_;
  shell::MenuNavigazione* menu_ = nullptr;
  int tipoCorrente_ = 1;
  int tabCorrente_ = 1;
  QString tagOrdine_ = "0";
  std::unique_ptr<shell::ClsResize> Resizer;
};

}  // namespace products
