/*
 * Builds and runs the window for a name's additional data, moving values between its boxes and the
 * DatiAggiuntivi structures. The loads of the client cards fill it through svuota and mostra, and
 * dati() reads it back. What "Mem./Rientro" does depends on the full card: during an insertion the
 * window only hides and keeps its contents, while for a stored name it writes them under the
 * card's code. The card is looked up by name at the moment of use, so no pointer to it is kept.
 */
#include "clients/forms/Aggiunt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "clients/forms/Protetto.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Oggi.h"

namespace clients {

namespace {

// The full card, whose stored name the window belongs to.
QWidget* schedaCompleta() { return forms::loaded("Nomins"); }
QString codiceScheda() { return forms::controlText(schedaCompleta(), "code"); }
// False also when the full card is not loaded or has no such button, so the window then takes the
// path of a stored name.
bool schedaInInserimento() {
  QWidget* s = schedaCompleta();
  auto* b = s ? s->findChild<QAbstractButton*>("inmod_1") : nullptr;
  return b && b->isChecked();
}

QLineEdit* casella(QWidget* parent, const QString& name, int maxLength) {
  auto* e = forms::make<QLineEdit>(parent, name);
  e->setMaxLength(maxLength);
  return e;
}

// The picker starts on today's date and hidden; it appears when its check box is ticked or mostra
// finds a stored date.
QDateEdit* casellaData(QWidget* parent, const QString& name) {
  auto* d = forms::makeDateBox(parent, name);
  d->setDate(shell::oggi());
  d->hide();
  return d;
}

}  // namespace

Aggiunt::Aggiunt(QWidget* parent) : QDialog(parent) {
  setObjectName("Aggiunt");
  setWindowTitle("BrixoWin -- Dati aggiuntivi del nome");
  auto* layout = new QVBoxLayout(this);

  auto* alto = new QGroupBox(this);
  auto* a = new QGridLayout(alto);
  nume_ = forms::make<QLabel>(alto, "nume");
  nunome_ = forms::make<QLabel>(alto, "nunome");
  a->addWidget(nume_, 0, 0, 1, 2);
  a->addWidget(nunome_, 0, 2, 1, 2);
  a->addWidget(new QLabel("Descr. aggiuntiva nome", alto), 1, 0, 1, 2);
  a->addWidget(new QLabel("Domiciliatario", alto), 1, 2, 1, 2);
  agg_ = casella(alto, "agg", 70);
  co_ = casella(alto, "co", 70);
  a->addWidget(agg_, 2, 0, 1, 2);
  a->addWidget(co_, 2, 2, 1, 2);
  a->addWidget(new QLabel("Documento riconoscimento", alto), 3, 0, 1, 4);
  note_ = casella(alto, "note", 70);
  forms::selectAllOnClick(note_);
  a->addWidget(note_, 4, 0, 1, 4);
  chkDataEmissione_ = forms::make<QCheckBox>(alto, "chkDataEmissione", "Data di Emissione");
  chkDataEmissione_->setLayoutDirection(Qt::RightToLeft);
  dtpDataEmissione_ = casellaData(alto, "dtpDataEmissione");
  chkDataScadenza_ = forms::make<QCheckBox>(alto, "chkDataScadenza", "Data di Scadenza");
  chkDataScadenza_->setLayoutDirection(Qt::RightToLeft);
  dtpDataScadenza_ = casellaData(alto, "dtpDataScadenza");
  a->addWidget(chkDataEmissione_, 5, 0);
  a->addWidget(dtpDataEmissione_, 5, 1);
  a->addWidget(chkDataScadenza_, 5, 2);
  a->addWidget(dtpDataScadenza_, 5, 3);
  a->addWidget(new QLabel(QString::fromUtf8("Autorità Emittente"), alto), 6, 0, 1, 2);
  a->addWidget(new QLabel(QString::fromUtf8("Città di emissione"), alto), 6, 2, 1, 2);
  txtAutoritaEmittente_ = casella(alto, "txtAutoritaEmittente", 120);
  txtCittaEmissione_ = casella(alto, "txtCittaEmissione", 120);
  a->addWidget(txtAutoritaEmittente_, 7, 0, 1, 2);
  a->addWidget(txtCittaEmissione_, 7, 2, 1, 2);
  layout->addWidget(alto);

  auto* basso = new QHBoxLayout;
  auto* righe = new QGroupBox(this);
  auto* r = new QGridLayout(righe);
  r->addWidget(new QLabel("Indirizzo alternativo", righe), 0, 0);
  r->addWidget(new QLabel("Note sul nome", righe), 0, 1);
  // Start of the tab chain: from the issuing city to riga_1, nome_1, riga_2, nome_2 and so on, so
  // Tab goes across a row before going down.
  QWidget* precedente = txtCittaEmissione_;
  for (int i = 0; i < 9; ++i) {
    // Control names count from 1 while the arrays count from 0: riga_[0] is the control "riga_1".
    riga_[i] = casella(righe, QString("riga_%1").arg(i + 1), 70);
    nome_[i] = casella(righe, QString("nome_%1").arg(i + 1), 70);
    r->addWidget(riga_[i], i + 1, 0);
    r->addWidget(nome_[i], i + 1, 1);
    setTabOrder(precedente, riga_[i]);
    setTabOrder(riga_[i], nome_[i]);
    precedente = nome_[i];
  }
  // Row 10, below the titles and the nine lines, takes the spare height, which keeps the lines
  // together at the top.
  r->setRowStretch(10, 1);
  basso->addWidget(righe, 1);
  auto* bottoni = new QGroupBox(this);
  auto* b = new QVBoxLayout(bottoni);
  auto bottone = [&](const char* name, const char* caption, const char* tip) {
    auto* p = forms::make<QPushButton>(bottoni, name, caption);
    p->setToolTip(QString::fromUtf8(tip));
    // Without this, Qt could make the button the dialog's default and Enter in a text box would
    // press it.
    p->setAutoDefault(false);
    b->addWidget(p);
    return p;
  };
  crealti_ = bottone("crealti", "Crea ind. alt.", "Crea l'indirizzo alternativo partendo dai dati anagrafici");
  SSCommand1_ = bottone("SSCommand1", "Mem./Rientro", "Registra le variazioni e ritorna al form principale");
  SSCommand2_ = bottone("SSCommand2", "Annulla", "Ritorna al form principale senza far nulla");
  b->addStretch();
  basso->addWidget(bottoni);
  layout->addLayout(basso);
  resize(920, 600);

  collega(SSCommand1_, &QPushButton::clicked, this, &Aggiunt::SSCommand1_Click);
  collega(crealti_, &QPushButton::clicked, this, &Aggiunt::crealti_Click);
  collega(SSCommand2_, &QPushButton::clicked, this, &Aggiunt::SSCommand2_Click);
  // Qt emits clicked for the user's action but not for setChecked, so mostra has to set the
  // picker's visibility itself.
  collega(chkDataEmissione_, &QCheckBox::clicked, this, &Aggiunt::chkDataEmissione_Click);
  collega(chkDataScadenza_, &QCheckBox::clicked, this, &Aggiunt::chkDataScadenza_Click);
  forms::onShown(this, [this] { Form_Activate(); });
}

// The alternative address is built from the stored record, so the button needs a code on the full
// card.
void Aggiunt::Form_Activate() { crealti_->setEnabled(!codiceScheda().isEmpty()); }

// The dates are copied even when their boxes are not ticked; a reader must look at the matching
// chk flag before using one.
DatiAggiuntivi Aggiunt::dati() const {
  DatiAggiuntivi d;
  d.co = co_->text();
  d.agg = agg_->text();
  d.note = note_->text();
  d.chkDataEmissione = chkDataEmissione_->isChecked();
  d.dtpDataEmissione = dtpDataEmissione_->date();
  d.chkDataScadenza = chkDataScadenza_->isChecked();
  d.dtpDataScadenza = dtpDataScadenza_->date();
  d.txtAutoritaEmittente = txtAutoritaEmittente_->text();
  d.txtCittaEmissione = txtCittaEmissione_->text();
  for (int i = 0; i < 9; ++i) {
    d.riga[i] = riga_[i]->text();
    d.nome[i] = nome_[i]->text();
  }
  return d;
}

// Absent values do not clear anything, so data of a name shown earlier stays in the boxes unless
// svuota(true) empties the lines and notes first.
void Aggiunt::mostra(const DatiAggiuntiviSalvati& d, bool documento) {
  if (d.agg) agg_->setText(*d.agg);
  if (d.co) co_->setText(*d.co);
  if (d.note) note_->setText(*d.note);
  if (documento && d.documento) {
    txtAutoritaEmittente_->setText(d.autorita);
    txtCittaEmissione_->setText(d.cittaEmittente);
    // A missing date unticks the box and hides the picker, which keeps its former date out of
    // sight.
    const auto dataDocumento = [](const std::optional<QDate>& v, QCheckBox* box, QDateEdit* picker) {
      if (v) picker->setDate(*v);
      box->setChecked(v.has_value());
      picker->setVisible(v.has_value());
    };
    dataDocumento(d.datascad, chkDataScadenza_, dtpDataScadenza_);
    dataDocumento(d.dataEmissione, chkDataEmissione_, dtpDataEmissione_);
  }
  for (int i = 0; i < 9; ++i) {
    if (d.riga[i]) riga_[i]->setText(*d.riga[i]);
    // The nine notes are stored or absent as one group, hence a single flag, while the address
    // lines are tested one by one.
    if (d.note9) nome_[i]->setText(d.nome[i]);
  }
}

void Aggiunt::svuota(bool righe) {
  co_->clear();
  note_->clear();
  agg_->clear();
  nume_->clear();
  // With `righe` false the address and the notes on the name survive.
  if (!righe) return;
  for (int i = 0; i < 9; ++i) {
    riga_[i]->clear();
    nome_[i]->clear();
  }
}

void Aggiunt::chkDataEmissione_Click() { dtpDataEmissione_->setVisible(chkDataEmissione_->isChecked()); }
void Aggiunt::chkDataScadenza_Click() { dtpDataScadenza_->setVisible(chkDataScadenza_->isChecked()); }

// Clears the nine address lines, then fills the first four from the letter heading of the card's
// code. When there is no heading the lines stay empty; the notes in nome_ are not touched.
void Aggiunt::mettind() {
  for (QLineEdit* r : riga_) r->clear();
  const auto righe = intestazioneLettera(static_cast<qint64>(text::val(codiceScheda())));
  if (!righe) return;
  for (int i = 0; i < 4; ++i) riga_[i]->setText((*righe)[i]);
}

void Aggiunt::crealti_Click() {
  // "No" is the default button, because going on discards the address lines already typed.
  if (ui::msgBox("Sarà creato l'indirizzo alternativo partendo dai dati anagrafici\r"
                 "Eventuali dati scritti in griglia andranno perduti. Proseguo?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes)
    mettind();
}

void Aggiunt::SSCommand1_Click() {
  if (schedaInInserimento()) {
    // The name has no stored row yet. Hiding instead of closing keeps the contents for the
    // insertion, which reads them through dati().
    hide();
    return;
  }
  const QString code = codiceScheda();
  if (!code.isEmpty()) {
    const DatiAggiuntivi d = dati();
    // Tested before the save; returning here leaves the window open with its data, so the user can
    // add the expiry date.
    if (documentoSenzaScadenza(d)) {
      ui::msgBox("Nessuna data di scadenza definita per il documento di riconoscimento\r\nMemorizzazione non possibile!",
                 ui::vbInformation);
      return;
    }
    try {
      // A false result means that the code has no name to change, which is reported and not
      // treated as a database error.
      if (!memorizzaDatiAggiuntivi(static_cast<qint64>(text::val(code)), d))
        ui::msgBox("Non esiste il nome  da modificare", ui::vbOKOnly, "Ricerca per codice");
    } catch (const db::Error& e) {
      ui::msgBox(db::saveErrorText(e));
    }
  }
  close();
}

// Nothing is written; closing discards what was typed.
void Aggiunt::SSCommand2_Click() { close(); }

}  // namespace clients
