/*
 * Builds the controls the agenda's windows have in common and handles clicks on their lists. The
 * builders create each control under a fixed object name, add the visible ones to the caller's
 * layout and return the pointers; other code finds controls by those names, so they are part of
 * the contract. On a list, clicRiga chooses between note and popup, and notaDellaRiga prepares the
 * key, text and caption that apriNotaModale puts into the window.
 */
#include "agenda/forms/KitAgenda.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"

namespace agenda {

RigaData rigaData(QWidget* form, QBoxLayout* riga) {
  riga->addWidget(new QLabel("Data ", form));
  RigaData r{forms::makeDateBox(form, "dtpData"), forms::make<QLabel>(form, "gio"), forms::makeSpinner(form, "UpDown1")};
  r.gio->setMinimumWidth(30);
  riga->addWidget(r.dtpData);
  riga->addWidget(r.gio);
  riga->addWidget(r.UpDown1);
  return r;
}

DescrizioneNote descrizioneENote(QWidget* parent, QBoxLayout* col) {
  col->addWidget(new QLabel("Descrizione", parent));
  auto* descr = forms::make<QLineEdit>(parent, "txtDescrizione");
  // The limit cuts text set by the program as well as typing, so a longer stored description
  // loaded here would lose its end.
  descr->setMaxLength(70);
  col->addWidget(descr);
  auto* fraNote = new QGroupBox("Note", parent);
  auto* fn = new QVBoxLayout(fraNote);
  auto* note = forms::make<QPlainTextEdit>(fraNote, "txtNote");
  // QPlainTextEdit has no maximum length of its own, hence the helper.
  forms::limitLength(note, 5000);
  fn->addWidget(note);
  col->addWidget(fraNote);
  return {descr, note};
}

OrarioGiorno orarioGiorno(QWidget* form, QBoxLayout* col, const QString& griglia, int altezza) {
  OrarioGiorno o{forms::make<QLabel>(form, "lblCodKey"), forms::make<grid::FlexGrid>(form, griglia),
                 forms::make<QLabel>(form, "lblCont")};
  o.lblCodKey->hide();
  o.griglia->setMinimumHeight(altezza);
  col->addWidget(o.griglia);
  col->addWidget(o.lblCont);
  return o;
}

// The caller must do the work of the silenced signal itself once this returns.
void spostaData(QDateEdit* box, int giorni, bool& inCambio) {
  inCambio = true;
  box->setDate(box->date().addDays(giorni));
  inCambio = false;
}

QPushButton* bottone(QWidget* form, QBoxLayout* riga, const QString& nome, const QString& testo, const QString& tip) {
  auto* b = forms::make<QPushButton>(form, nome, testo);
  b->setToolTip(tip);
  riga->addWidget(b);
  return b;
}

void apriNotaModale(const QString& finestra, const QString& key, const QString& nota, const QString& titolo) {
  QWidget* n = forms::load(finestra);
  if (!n) return;
  // The fields are written before showing because a modal window holds the caller until it closes.
  forms::setControlText(n, "lblcodKey", key);
  forms::setControlText(n, "txtNote", nota);
  forms::setControlText(n, "fraNote", titolo);
  forms::showModal(finestra);
}

void clicRiga(grid::FlexGrid* lista, int colonnaNota, const std::function<void(int)>& nota,
              const std::function<void(int)>& popup) {
  const int riga = lista->MouseRow();
  // Row 0 is the heading; an empty key marks a row without a record, as in an emptied list.
  if (riga < 1 || lista->TextMatrix(riga, 1).isEmpty()) return;
  if (lista->MouseCol() == colonnaNota) nota(riga);
  else popup(riga);
}

void notaDellaRiga(grid::FlexGrid* lista, int riga, QLabel* lblCodKey, const QString& finestra, const QString& titolo,
                   int colonnaDescr, const std::function<QString(qint64)>& notaDi) {
  lblCodKey->setText(lista->TextMatrix(riga, 1));
  // The note is read while the arguments are built, so a read that throws leaves no window open. A
  // caption comes out like: Attiv. del: 12/03/2024 09:30 "Telefonata".
  apriNotaModale(finestra, lblCodKey->text(), notaDi(lblCodKey->text().toLongLong()),
                 titolo + lista->TextMatrix(riga, 3) + " " + lista->TextMatrix(riga, 4) + " \"" +
                     lista->TextMatrix(riga, colonnaDescr) + "\"");
}

// Arrow and function keys carry no text and pass, so the list can still be moved through; Enter
// carries a carriage return and is dropped.
bool carattereDigitato(const QEvent* event) {
  return event->type() == QEvent::KeyPress && !static_cast<const QKeyEvent*>(event)->text().isEmpty();
}

}  // namespace agenda
