#pragma once
// The birthdays list `listaCompleanni` (navigation menu "NOMI" > "Compleanni"): the names whose
// next birthday falls in the period chosen in `cbLimiteGiorni` from the date of `dtpDataDA`
// (rules in clients/lists/Compleanni.h), listed in `gridNomi` by "Ricerca" (`SSC_Ricerca`).
// Choosing a period sets the date ("OGGI": today; "In questa settimana": its Monday) and does
// not search. "Rientra" (`cmrie`) shows the main menu and closes the list.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;

namespace grid {
class FlexGrid;
}

namespace clients {

class listaCompleanni : public QWidget {
  Q_OBJECT
 public:
  explicit listaCompleanni(QWidget* parent = nullptr);

 public slots:
  void Form_Activate();
  void cbLimiteGiorni_Click();
  void SSC_Ricerca_Click();
  void cmrie_Click();
  void Command1_Click();

 private:
  void impostaGrigliaCompleanni();
  void caricaPeriodi();
  void cercaCompleanni();

  QComboBox* cbLimiteGiorni_;
  QDateEdit* dtpDataDA_;
  QLabel* gioda_;
  grid::FlexGrid* gridNomi_;
};

}  // namespace clients
