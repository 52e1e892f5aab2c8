#pragma once
// The appointment dialog: enters (lblCodKey empty), changes or deletes (lblCodKey = the key) one
// appointment, shows the day's timetable and hands an appointment over to the activity dialog.
// Callers write its controls and variables, optionally register (formChiamante, then
// InizializzaForm) for the refresh at closing, call visualizzaOrari and show it (see
// agenda/Richiami.h for the refresh). The store and the reads are agenda/Appuntamenti.h's.
#include <QDialog>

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

class AgendaInsAppu : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 id2 MEMBER id2)
  Q_PROPERTY(qint64 id3 MEMBER id3)
  Q_PROPERTY(qint64 id4 MEMBER id4)
 public:
  explicit AgendaInsAppu(QWidget* parent = nullptr);

  qint64 id2 = 0, id3 = 0, id4 = 0;
  QString formChiamanteSalvato;

 public slots:
  void gridAgendaAppu();
  void visualizzaOrari();
  void riempiCombo();
  void canceda();
  void InizializzaForm();
  void cbTipoAttivita_Click();
  void SSC_Memorizza_Click();
  void SS_Rientra_Click();
  void SSC_Cancella_Click();
  void SSC_InsAtt_Click();
  void UpDown1_UpClick();
  void UpDown1_DownClick();

 protected:
  void done(int r) override;

 private:
  void Form_Activate();
  void orario(bool caricaRiga);
  void aggiornaGiorno();
  void dtpData_Change();

  PannelloScelte* scelte_;
  QDateEdit* dtpData_;
  QTimeEdit* dtpOra_;
  QLabel *gio_, *lblCodKey_, *lblCont_;
  QLineEdit* txtDescrizione_;
  QPlainTextEdit* txtNote_;
  grid::FlexGrid* flxGridAppu_;
  bool rigaCaricata_ = false;  // the stored row is loaded into the fields once per opening
  bool chiuso_ = false;
  bool inCambio_ = false;
};

}  // namespace agenda
