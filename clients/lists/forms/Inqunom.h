#pragma once
// The names inquiry `Inqunom` (navigation menu "NOMI" > "Inquiry"): the names that one of four
// searches finds ("Codice", "Iniziale", "Iniziali", "Nel nome") and the filters let through,
// in `grid2` (layout in clients/lists/Inquiry.h). A click in column 1 ("E") of a name row marks
// the name to leave out of the labels, or takes the mark away; "Escludi Nominativi" marks or
// clears every row after a question. A double click past column 2 opens the name's card
// `Nomins` and closes the inquiry, as every entry of its navigation menu does. "Etichette"
// prints the labels of the names listed and not marked (Staeti); "Stampa" does nothing.
#include <QWidget>
#include <memory>

#include "clients/lists/Inquiry.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace shell {
class ClsResize;
class MenuNavigazione;
}  // namespace shell

namespace clients {

class Inqunom : public QWidget {
  Q_OBJECT
 public:
  explicit Inqunom(QWidget* parent = nullptr);
  ~Inqunom() override;

 public slots:
  void resiintab();
  void Staeti();
  void puliinnomi();
  void pulieti();
  void profeintab();
  void actiintab();

  void Form_Activate();
  void intcod_Click();
  void intnom_Click();
  void inizi_Click();
  void strino_Click();
  void selresi_Click();
  void selpro_Click();
  void selacti_Click();
  void cbFiltro_Click();
  void optSeleziona_Click(int index);
  void grid2_Click();
  void grid2_DblClick();
  void SSCommand1_Click();  // "Etichette"
  void SSCommand7_Click();  // "Stampa": no action
  void Command1_Click();    // "-"

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void costruisci();
  void impostaGriglia();
  void pulisciGriglia();
  void segnaEsclusioni(bool chiedi);
  void riempiComboFiltri();
  void cerca(lists::RicercaInquiry ricerca);
  lists::FiltriInquiry filtri() const;

  std::unique_ptr<shell::ClsResize> Resizer;
  shell::MenuNavigazione* menu_ = nullptr;
  QLineEdit *listint_, *estr3_;
  QComboBox *resi_, *mest_, *acti_, *cbClassificazione_, *cbClienti_, *cbFiltro_, *cbCondizioni_;
  QCheckBox *selresi_, *selpro_, *selacti_;
  QRadioButton* optSeleziona_[2];
  grid::FlexGrid* grid2_;
  QLabel* notex_;
  QProgressBar* indica_;
};

}  // namespace clients
