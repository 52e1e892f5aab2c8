#pragma once
// The activity dialog: enters (lblCodKey empty), changes or deletes (lblCodKey = the key) one
// activity, or makes one from an appointment (keyAgenda = the appointment's key, which the store
// deletes with the activity's insert in one transaction). Callers write its controls and
// variables, optionally register (formChiamante, then InizializzaForm) for the refresh at
// closing, call visualizzaOrari and show it; agenda/Richiami.h holds the refresh tables and
// agenda/AttivitaSvolte.h the rules and the store.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;

namespace grid {
class FlexGrid;
}

namespace agenda {

class PannelloScelte;

class AttivitaIns : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 keyAgenda MEMBER keyAgenda)
  Q_PROPERTY(qint64 id2 MEMBER id2)
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
 public:
  explicit AttivitaIns(QWidget* parent = nullptr);

  qint64 keyAgenda = 0, id2 = 0, id3 = 0, id4 = 0;
  QString formChiamanteSalvato;

 public slots:
  void calcolaDurata();
  void gridAgendaAppu();
  void visualizzaOrari();
  void riempiCombo();
  void cbTipoAttivita_Click();
  void canceda();
  void InizializzaForm();
  // What the dialog does each time it becomes active (also called by a sender that shows the
  // dialog before filling it).
  void Form_Activate();
  void SSC_Memorizza_Click();
  void SSC_Cancella_Click();
  void SS_Rientra_Click();
  void UpDown1_UpClick();
  void UpDown1_DownClick();
  void dtpOraDA_LostFocus();
  void dtpOraA_LostFocus();
  void txtAnticipazioni_LostFocus();
  void txtSpese_LostFocus();

 protected:
  void done(int r) override;

 private:
  void orario(bool caricaRiga);
  void aggiornaGiorno();
  void dtpData_Change();
  void regolaFine(const char* messaggio);
  static void importoLasciato(QLineEdit* box);

  PannelloScelte* scelte_;
  QDateEdit* dtpData_;
  QTimeEdit *dtpOraDA_, *dtpOraA_;
  QLabel *gio_, *lbDurata_, *lblCodKey_, *lblCont_;
  QLineEdit *txtDescrizione_, *txtAnticipazioni_, *txtSpese_;
  QPlainTextEdit* txtNote_;
  QRadioButton *optSi_, *optNo_;
  grid::FlexGrid* flxGridAtt_;
  bool rigaCaricata_ = false;  // the stored row is loaded into the fields once per opening
  bool chiuso_ = false;
  bool inCambio_ = false;
};

}  // namespace agenda
