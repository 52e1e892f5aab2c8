/*
 * Keeps a one-day entry dialog's date, weekday and timetable in step, and holds the checks and
 * field loading both dialogs need. A typed date and a spinner step both end in dtpData_Change,
 * which rewrites the weekday and then calls the derived dialog's visualizzaOrari. collegaData has
 * to run first, since dtpData_ and gio_ are null until then; the derived dialog must likewise set
 * the other control pointers before the methods that use them.
 */
#include "agenda/forms/DialogoGiorno.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "agenda/forms/KitAgenda.h"
#include "agenda/forms/PannelloScelte.h"
#include "platform/forms/Protetto.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace agenda {

void DialogoGiorno::InizializzaForm() { formChiamanteSalvato = shell::state().formChiamante; }

void DialogoGiorno::collegaData(const RigaData& data) {
  dtpData_ = data.dtpData;
  gio_ = data.gio;
  forms::collega(data.UpDown1->findChild<QToolButton*>("UpDown1_Up"), &QToolButton::clicked, this,
                 &DialogoGiorno::UpDown1_UpClick);
  forms::collega(data.UpDown1->findChild<QToolButton*>("UpDown1_Down"), &QToolButton::clicked, this,
                 &DialogoGiorno::UpDown1_DownClick);
  // setDate also raises this signal, so without the flag a spinner step would load the timetable
  // twice: once here and once from the spinner's handler.
  connect(dtpData_, &QDateEdit::userDateChanged, this, [this] {
    if (!inCambio_) forms::protetto([this] { dtpData_Change(); });
  });
}

void DialogoGiorno::aggiornaGiorno() { gio_->setText(text::formatDateVb(dtpData_->date(), "ddd")); }

void DialogoGiorno::dtpData_Change() {
  aggiornaGiorno();
  visualizzaOrari();
}

void DialogoGiorno::UpDown1_UpClick() {
  spostaData(dtpData_, 1, inCambio_);
  dtpData_Change();
}

void DialogoGiorno::UpDown1_DownClick() {
  spostaData(dtpData_, -1, inCambio_);
  dtpData_Change();
}

void DialogoGiorno::SS_Rientra_Click() { close(); }

bool DialogoGiorno::nomeIncaricoEDescrizione(const QString& cosa, const QString& manca) {
  const qint64 nome = scelte_->codNome();
  const qint64 incarico = scelte_->keyIncarico();
  QString domanda;
  if (nome != 0 && incarico == 0) domanda = cosa + " con Nome ma senza Incarico!";
  else if (nome == 0 && incarico != 0) domanda = cosa + " con Incarico ma senza Nome!";
  else if (nome == 0 && incarico == 0) domanda = cosa + " senza Nome né Incarico!";
  // The default button is No, so a stray Enter does not store an incomplete row. Name 12 with
  // mandate 0 asks the "senza Incarico" question; with both non-zero nothing is asked.
  if (!domanda.isEmpty() && ui::msgBox(domanda + "\nVuoi memorizzare?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
    return false;
  if (txtDescrizione_->text().isEmpty()) {
    ui::msgBox(manca, ui::vbExclamation);
    txtDescrizione_->setFocus();
    return false;
  }
  return true;
}

void DialogoGiorno::mettiNomeENote(qint64 codNome, const QString& nome, const QString& descrizione,
                                   const QString& nota, qint64 luogo) {
  scelte_->lblCodNome->setText(QString::number(codNome));
  scelte_->lbNome->setText(nome);
  txtDescrizione_->setText(descrizione);
  txtNote_->setPlainText(nota);
  scelte_->selezionaLuogo(luogo);
  rigaCaricata_ = true;
}

}  // namespace agenda
