#pragma once
// What the two entry dialogs of one day (an appointment: AgendaInsAppu; an activity:
// AttivitaIns) share: the date row with its weekday and spinner, the choices panel, the
// description and the note, the day's timetable with its summary and the hidden key of the row
// being changed. A date typed or moved by a day shows that day's timetable (visualizzaOrari,
// each dialog's own).
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace agenda {

class PannelloScelte;
struct RigaData;

class DialogoGiorno : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

  QString formChiamanteSalvato;

 public slots:
  void InizializzaForm();  // the caller to refresh when the dialog closes
  void UpDown1_UpClick();
  void UpDown1_DownClick();
  void SS_Rientra_Click();

 protected:
  virtual void visualizzaOrari() = 0;
  // Takes the date row's controls and wires them: the spinner's arrows and a typed date.
  void collegaData(const RigaData& data);
  void aggiornaGiorno();
  void dtpData_Change();
  // Before a store: the question on a row without a name or a mandate ("Attività con Nome ma
  // senza Incarico!"...), then the description it needs (`manca`, its message). False: the
  // store stops there.
  bool nomeIncaricoEDescrizione(const QString& cosa, const QString& manca);
  // The stored row's name, description, note and place put back into the fields; the row is
  // then loaded for this opening.
  void mettiNomeENote(qint64 codNome, const QString& nome, const QString& descrizione, const QString& nota,
                      qint64 luogo);

  PannelloScelte* scelte_ = nullptr;
  QDateEdit* dtpData_ = nullptr;
  QLabel *gio_ = nullptr, *lblCodKey_ = nullptr, *lblCont_ = nullptr;
  QLineEdit* txtDescrizione_ = nullptr;
  QPlainTextEdit* txtNote_ = nullptr;
  bool rigaCaricata_ = false;  // the stored row is loaded into the fields once per opening
  bool inCambio_ = false;      // the program moves the date: no change event
};

}  // namespace agenda
