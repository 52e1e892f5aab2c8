#pragma once
// The row pop-up of the appointments and activities lists (registered as
// "AgendaAttivitaPOPUP"): a small window of actions on one record, which the list writes into
// boxes below the visible area before showing it modeless (apriRigaPopup). Its actions: change
// the record in its entry dialog, open the name's card, open the mandate's card by its key,
// open the agenda sheet of the mandate or of the name, print the client sheet, exit.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace agenda {

// One record as a list hands it to the pop-up (texts as the list's grid holds them).
struct RecordPopup {
  bool attivita = false;  // an activity ("Attivita"), else an appointment ("Agenda")
  QString key, data, ora, descr;
  QString sf;  // activities only
  QString codAttivita, tipoAtt, incontro, consulente;
  qint64 codIncarico = 0, codNome = 0;
};
// Writes the record into the pop-up (loaded when it is not) with its captions and the sheet
// button's rule, and shows it modeless, under the hourglass.
void apriRigaPopup(const RecordPopup& r);

class AgendaAttivitaPOPUP : public QWidget {
  Q_OBJECT
 public:
  explicit AgendaAttivitaPOPUP(QWidget* parent = nullptr);

 public slots:
  void cmdModificaAttivitaAgenda_Click();
  void cmdAnagraficaNome_Click();
  void cmdAnagraficaIncarico_Click();
  void cmdSchedaAgendaAttivita_Click();
  void cmdSchedaNome_Click();
  void cmdEsci_Click();

 private:
  QString box(const char* nome) const;
  qint64 numero(const char* nome) const;
  void incaricoNelDialogo(QWidget* dialogo) const;
  void chiudi();
};

}  // namespace agenda
