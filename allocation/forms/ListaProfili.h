#pragma once
// The profile list of a client ("Lista Profili"): every investor profile of the client in
// `codNome`, newest compilation date first, read again at each activation of the window. The
// client card's "Profili" writes the client code and shows it; it is the road to the profile
// form `Profili` (reached by name): a click on a row opens that profile, "Nuovo Profilo" an
// empty one; each of the three exits closes the list.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace allocation {

class ListaProfili : public QWidget {
  Q_OBJECT
 public:
  explicit ListaProfili(QWidget* parent = nullptr);

 public slots:
  void gri1();
  void mettiProfili();
  void Grid1_Click();
  void SSC_Inserisci_Click();
  void cmannu_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  QLineEdit* codNome_;
  grid::FlexGrid* Grid1_;
  QLabel* lblCont_;
  bool attivazioneDopoShow_ = false;  // the list was just shown and read
  bool inMessaggio_ = false;       // a message of the list is open
  bool tornaDaMessaggio_ = false;  // the list lost the focus to its own message
};

}  // namespace allocation
