#pragma once
// The activity dialog: enters (lblCodKey empty), changes or deletes (lblCodKey = the key) one
// activity, or makes one from an appointment (keyAgenda = the appointment's key, which the store
// deletes with the activity's insert in one transaction). Callers write its controls and
// variables, optionally register (formChiamante, then InizializzaForm) for the refresh at
// closing, call visualizzaOrari and show it; agenda/Richiami.h holds the refresh tables and
// agenda/AttivitaSvolte.h the rules and the store.
#include "agenda/forms/DialogoGiorno.h"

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

class AttivitaIns : public DialogoGiorno {
  Q_OBJECT
  Q_PROPERTY(qint64 keyAgenda MEMBER keyAgenda)
  Q_PROPERTY(qint64 id2 MEMBER id2)
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
 public:
  explicit AttivitaIns(QWidget* parent = nullptr);

  qint64 keyAgenda = 0, id2 = 0, id3 = 0, id4 = 0;

 public slots:
  void calcolaDurata();
  void gridAgendaAppu();
  void visualizzaOrari() override;
  void riempiCombo();
  void cbTipoAttivita_Click();
  void canceda();
  // What the dialog does each time it becomes active (also called by a sender that shows the
  // dialog before filling it).
  void Form_Activate();
  void SSC_Memorizza_Click();
  void SSC_Cancella_Click();
  void dtpOraDA_LostFocus();
  void dtpOraA_LostFocus();
  void txtAnticipazioni_LostFocus();
  void txtSpese_LostFocus();

 protected:
  void done(int r) override;

 private:
  void orario(bool caricaRiga);
  void regolaFine(const char* messaggio);
  static void importoLasciato(QLineEdit* box);

  QTimeEdit *dtpOraDA_, *dtpOraA_;
  QLabel* lbDurata_;
  QLineEdit *txtAnticipazioni_, *txtSpese_;
  QRadioButton *optSi_, *optNo_;
  grid::FlexGrid* flxGridAtt_;
  bool chiuso_ = false;
};

}  // namespace agenda
