#pragma once
// The user-accounts window "Abilitazione utenti programma": the manager adds, renames and
// deletes accounts and gives or takes the manager flag, and sets the administrator's password
// ("Password amministratore": typed twice, masked). On leaving, when accounts exist, one of them
// must be the manager's.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace grid {
class FlexGrid;
}

namespace shell {

class Password : public QDialog {
  Q_OBJECT
 public:
  explicit Password(QWidget* parent = nullptr);
  static constexpr int kRigheGriglia = 100;  // a heading row and at most 99 accounts

 public slots:
  void Form_Activate();
  void inmod_Click();
  void Grid1_Click();
  void Grid1_DblClick();
  void modifi_Click();      // "Memorizza"
  void SSC_PasswordAmministratore_Click();
  void SSCommand1_Click();  // "Esci"
  void reject() override;   // Esc and the close box act as "Esci"

 private:
  void caricaUtenti();
  void pulisci();
  bool inInserimento() const;

  grid::FlexGrid* Grid1_;
  QRadioButton* inserimento_;
  QRadioButton* modifica_;
  QLineEdit* descri_;
  QComboBox* gest_;
  QLineEdit* coduff_;
  QLabel* nure_;
};

}  // namespace shell
