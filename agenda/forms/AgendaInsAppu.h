#pragma once
// The appointment dialog: enters (lblCodKey empty), changes or deletes (lblCodKey = the key) one
// appointment, shows the day's timetable and hands an appointment over to the activity dialog.
// Callers write its controls and variables, optionally register (formChiamante, then
// InizializzaForm) for the refresh at closing, call visualizzaOrari and show it (see
// agenda/Richiami.h for the refresh). The store and the reads are agenda/Appuntamenti.h's.
#include "agenda/forms/DialogoGiorno.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace grid {
class FlexGrid;
}

namespace agenda {

class PannelloScelte;

class AgendaInsAppu : public DialogoGiorno {
  Q_OBJECT
  Q_PROPERTY(qint64 id2 MEMBER id2)
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
 public:
  explicit AgendaInsAppu(QWidget* parent = nullptr);

  qint64 id2 = 0, id3 = 0, id4 = 0;

 public slots:
  void gridAgendaAppu();
  void visualizzaOrari() override;
  void riempiCombo();
  void canceda();
  void cbTipoAttivita_Click();
  void SSC_Memorizza_Click();
  void SSC_Cancella_Click();
  void SSC_InsAtt_Click();

 protected:
  void done(int r) override;

 private:
  void Form_Activate();
  void orario(bool caricaRiga);

  QTimeEdit* dtpOra_;
  grid::FlexGrid* flxGridAppu_;
  bool chiuso_ = false;
};

}  // namespace agenda
