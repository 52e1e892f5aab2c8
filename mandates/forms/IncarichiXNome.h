#pragma once
// The mandates of one client (`IncarichiXNome`), in two roles chosen by formChiamante:
//   - browsing (formChiamante empty, from the client card, shown modeless): a click on a
//     mandate, answered Yes, opens the mandate card on it (by its key); another mouse button,
//     answered Yes, lists the mandates whose title holds the clicked one on the card without
//     loading one; "Nuovo Incarico" starts a new mandate for the client on the card;
//   - picking (formChiamante exactly "Agenda", "AgendaInsAppu" or "AttivitaIns", shown
//     modally): a click hands the mandate back in keyIncaricoCorrente and
//     titoloIncaricoCorrente and closes the window; leaving without a pick gives key 0.
//
// The caller writes the client code into `codNome` and "Incarichi per: " and the name into
// `lbNominativo`, may hide `SSC_NewInca`, then calls `ricercaIncarichi` (which clears the
// current mandate) and shows the window. "Rientra" (`SSC_Rientra`) and the close box leave.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace mandates {

class IncarichiXNome : public QDialog {
  Q_OBJECT
 public:
  explicit IncarichiXNome(QWidget* parent = nullptr);

 public slots:
  void ricercaIncarichi();
  void Form_Activate();
  void gridIncarichi_Click();
  void gridIncarichi_MouseDown(int Button, int riga);
  void SSC_NewInca_Click();
  void SSC_Rientra_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool chiamanteCheSceglie() const;
  bool vuoleLaScheda(const QString& titolo, bool siPredefinito) const;

  QLineEdit* codNome_;
  QLabel* lbNominativo_;
  grid::FlexGrid* gridIncarichi_;
  QPushButton* SSC_NewInca_;
};

}  // namespace mandates
