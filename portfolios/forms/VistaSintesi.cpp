/*
 * Builds and drives the summary window that derived views complete with their own list, reference
 * date and print. ricPortafogli empties the view and lists the portfolios for the key in codNom_
 * and the chosen state. "Elabora" then computes the marked rows, writes the totals and the weights
 * and enables the print. Changing a mark disables the print again, because the totals no longer
 * belong to the marked rows. The totals boxes are reached by index through caselleTotali_, so
 * their order is shared by the constructor, calcolaSintesi and totaliMostrati.
 */
#include "portfolios/forms/VistaSintesi.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Navigazione.h"
#include "portfolios/Portafogli.h"
#include "portfolios/forms/GrigliaSintesi.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace portfolios {

// The caselle flag decides whether the totals are read-only line edits or sunken labels. It is
// kept in caselle_ because scriviTotale and testoTotale must cast each box back to the type
// created here.
VistaSintesi::VistaSintesi(const QString& nome, const QString& scheda, VarianteSintesi variante,
                           const std::vector<std::pair<QString, QString>>& totali, bool caselle)
    : scheda_(scheda), variante_(variante), caselle_(caselle) {
  setObjectName(nome);
  // No control box: the view is left through "Rientra" only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* colonna = new QVBoxLayout(this);
  shell::aggiungiMenuHelp(this, colonna);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  comandi_ = new QHBoxLayout(Frame1);
  codNom_ = forms::make<QLineEdit>(Frame1, "codNom");
  codNom_->setMaximumWidth(70);
  codNom_->setReadOnly(true);
  txtData_ = forms::make<QLineEdit>(Frame1, "txtData");
  txtData_->setMaximumWidth(100);
  txtData_->setReadOnly(true);
  cbStato_ = forms::make<QComboBox>(Frame1, "cbStato");
  cbStato_->installEventFilter(this);
  comandi_->addWidget(codNom_);
  comandi_->addWidget(txtData_);
  comandi_->addWidget(forms::make<QLabel>(Frame1, "SSPanel2", "Stato"));
  comandi_->addWidget(cbStato_);
  rientro_ = forms::make<QPushButton>(Frame1, "rientro", "Rientra");
  rientro_->setToolTip("Rientra alla finestra precedente");
  SSC_Elabora_ = forms::make<QPushButton>(Frame1, "SSC_Elabora", "Elabora");
  SSC_Elabora_->setToolTip("Elabora la sintesi dei portafogli");
  SSC_Stampa_ = forms::make<QPushButton>(Frame1, "SSC_Stampa", "Stampa");
  comandi_->addStretch(1);
  comandi_->addWidget(rientro_);
  comandi_->addWidget(SSC_Elabora_);
  comandi_->addWidget(SSC_Stampa_);
  colonna->addWidget(Frame1);

  fraTotali_ = forms::make<QGroupBox>(this, "fraTotali", "Totali");
  totali_ = new QGridLayout(fraTotali_);
  for (size_t i = 0; i < totali.size(); ++i) {
    const auto& [nomeCasella, didascalia] = totali[i];
    QWidget* w = nullptr;
    if (caselle) {
      auto* e = forms::make<QLineEdit>(fraTotali_, nomeCasella);
      e->setReadOnly(true);
      e->setAlignment(Qt::AlignRight);
      w = e;
    } else {
      auto* l = forms::make<QLabel>(fraTotali_, nomeCasella);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setFrameShape(QFrame::Panel);
      l->setFrameShadow(QFrame::Sunken);
      w = l;
    }
    w->setMinimumWidth(130);
    caselleTotali_.push_back(w);
    // Five totals to a column, each taking two grid columns for caption and box. Index 7 gives row
    // 2 and column 2, so its caption is in column 2 and its box in column 3.
    const int riga = static_cast<int>(i) % 5, col = static_cast<int>(i) / 5 * 2;
    totali_->addWidget(forms::make<QLabel>(fraTotali_, "lb_" + nomeCasella, didascalia), riga, col);
    totali_->addWidget(w, riga, col + 1);
  }
  colonna->addWidget(fraTotali_);

  fraDati_ = forms::make<QGroupBox>(this, "fraDati", "Sintesi dei portafogli collegati a ");
  auto* dati = new QVBoxLayout(fraDati_);
  gridPortNom_ = forms::make<grid::FlexGrid>(fraDati_, "gridPortNom");
  gridPortNom_->setMinimumSize(900, 260);
  // Mouse presses on the rows reach the viewport and not the grid itself, so the filter has to sit
  // there.
  gridPortNom_->viewport()->installEventFilter(this);
  dati->addWidget(gridPortNom_, 1);
  colonna->addWidget(fraDati_, 1);

  ProgressBar1_ = forms::make<QProgressBar>(this, "ProgressBar1");
  ProgressBar1_->setVisible(false);
  colonna->addWidget(ProgressBar1_);
  fraAttendi_ = forms::makeWaitBand(this);

  forms::exitThrough(this, [this] { rientro_Click(); });  // back to the card, as "Rientra"
  connect(rientro_, &QPushButton::clicked, this, &VistaSintesi::rientro_Click);
  connect(SSC_Elabora_, &QPushButton::clicked, this, &VistaSintesi::SSC_Elabora_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &VistaSintesi::SSC_Stampa_Click);
  connect(gridPortNom_, &grid::FlexGrid::Click, this, &VistaSintesi::gridPortNom_Click);
  resize(1250, 760);
}

// Swallows the keys that carry text, and Delete, on the state box; arrow keys have no text and
// still move through the list. A right press on the grid is handled here and then passed on, so
// the grid still receives it.
bool VistaSintesi::eventFilter(QObject* watched, QEvent* e) {
  if (watched == cbStato_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Delete || !k->text().isEmpty()) return true;  // chosen from the list only
  }
  if (watched == gridPortNom_->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) gridPortNom_MouseDown(gridPortNom_->rowAt(m->position().toPoint().y()));
  }
  return QWidget::eventFilter(watched, e);
}

// Fills the state filter with signals blocked, so that filling it does not look like a choice by
// the user. "TUTTI" comes last with the value 0, while the first state read is the one
// preselected. If no state could be read the box stays empty, without "TUTTI".
void VistaSintesi::caricaStati() {
  const QSignalBlocker blocco(cbStato_);
  cbStato_->clear();
  try {
    for (const Voce& v : vociScheda().stati) cbStato_->addItem(v.testo, v.dato);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  if (cbStato_->count() == 0) return;
  cbStato_->addItem("TUTTI", 0);
  cbStato_->setCurrentIndex(0);
}

void VistaSintesi::abilitaComandi(bool attivi) { SSC_Stampa_->setEnabled(attivi); }

// The index must lie within caselleTotali_, as it is not checked. The value serves only for the
// colour and is ignored unless colorato is set.
void VistaSintesi::scriviTotale(int indice, const QString& testo, bool colorato, double valore) {
  QWidget* w = caselleTotali_[indice];
  if (caselle_) static_cast<QLineEdit*>(w)->setText(testo);
  else static_cast<QLabel*>(w)->setText(testo);
  if (colorato) griglia::colora(w, valore);
}

QString VistaSintesi::testoTotale(int indice) const {
  QWidget* w = caselleTotali_[indice];
  return caselle_ ? static_cast<QLineEdit*>(w)->text() : static_cast<QLabel*>(w)->text();
}

void VistaSintesi::azzeraTotali() {
  abilitaComandi(false);
  fraTotali_->setTitle("Totali");
  for (int i = 0; i < static_cast<int>(caselleTotali_.size()); ++i) scriviTotale(i, "0,00", i == 4 || i == 5, 0);
}

// The initialiser follows the fields of TotaliMostrati and not the order of the boxes: index 5,
// the REG, comes ninth, after the variation at index 8. Adding or moving a total means changing
// both orders together.
TotaliMostrati VistaSintesi::totaliMostrati() const {
  return {testoTotale(0), testoTotale(1), testoTotale(2), testoTotale(3), testoTotale(4),
          testoTotale(6), testoTotale(7), testoTotale(8), testoTotale(5), testoTotale(9)};
}

// The grid and the totals are emptied before the read, so a failed read leaves an empty view and
// not the rows of the previous key. The key must be in codNom_ before the call.
void VistaSintesi::ricPortafogli() {
  griglia::pulisci(gridPortNom_);
  azzeraTotali();
  // With nothing selected the state is 0, the same value that "TUTTI" carries.
  const int stato = cbStato_->currentIndex() >= 0 ? cbStato_->currentData().toInt() : 0;
  ElencoSintesi e;
  try {
    e = elenca(static_cast<qint64>(text::val(codNom_->text())), stato);
  } catch (const db::Error& err) {
    ui::msgBox(db::saveErrorText(err));
    return;
  }
  griglia::scriviElenco(gridPortNom_, e);
  // Without an earliest date the box keeps the text it had.
  if (!e.dataMinima.isEmpty()) txtData_->setText(e.dataMinima);
}

void VistaSintesi::DownloadProgress(const QString& perc) { ProgressBar1_->setValue(static_cast<int>(text::val(perc))); }

void VistaSintesi::SSC_Elabora_Click() {
  const std::vector<int> segnate = griglia::righeSegnate(gridPortNom_);
  if (segnate.empty()) {
    ui::msgBox("Non hai selezionato nessun portafoglio da elaborare.", ui::vbInformation);
    return;
  }
  // Row 0 is the header, so Rows() - 1 is the number of listed portfolios. With 6 rows and 3
  // marked, 3 is less than 5 and the user is asked, "No" being the default button.
  if (static_cast<int>(segnate.size()) < gridPortNom_->Rows() - 1) {
    if (ui::msgBox("Hai escluso dall'elaborazione alcuni portafogli. Vuoi proseguire?",
                   ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo)
      return;
    fraTotali_->setTitle("Totali dei portafogli selezionati");
  }
  gridPortNom_->setRedraw(false);
  // Old results go only after the confirmation, so answering "No" leaves the previous computation
  // on screen.
  griglia::pulisciRisultati(gridPortNom_);
  calcolaSintesi();
  gridPortNom_->setRedraw(true);
}

// Writes the ten totals by their fixed index, with the weights following because they need the
// total value. When calcolaSegnate gives no result, nothing is written and the print is not
// enabled.
void VistaSintesi::calcolaSintesi() {
  const std::optional<Sintesi> calcolata =
      griglia::calcolaSegnate(gridPortNom_, dataRiferimento(), variante_, ProgressBar1_, fraAttendi_);
  if (!calcolata) return;
  const Sintesi& s = *calcolata;
  const TotaliSintesi& t = s.totali;
  const QString euro = " €", perc = " %";
  scriviTotale(0, text::formatMoney(t.capitale) + euro);
  scriviTotale(1, text::formatMoney(t.valore) + euro);
  scriviTotale(2, text::formatMoney(t.prodotti) + euro);
  // The signed cash: a negative balance is money owed, not money held.
  scriviTotale(3, text::formatMoney(t.liquidita) + euro, true, t.liquidita);
  scriviTotale(4, text::formatMoney(t.guadagno) + euro, true, t.guadagno);
  scriviTotale(5, text::formatMoney(t.reg) + perc, true, t.reg);
  scriviTotale(6, text::formatMoney(t.capitaleMedio) + euro);
  scriviTotale(7, text::formatNumber(t.giorniMax, "#,##0"));
  scriviTotale(8, text::formatMoney(t.variazione) + perc, true, t.variazione);
  scriviTotale(9, text::formatMoney(t.regCapitalizzato) + perc, true, t.regCapitalizzato);
  griglia::scriviPesi(gridPortNom_, t.valore);
  // Called once the totals are in their boxes, so an override can read them back through
  // testoTotale or totaliMostrati.
  dopoCalcolo(s);
  gridPortNom_->setRedraw(true);
  abilitaComandi(true);
  fraAttendi_->hide();
}

// Asks in either case, with a different question when some rows are unmarked, and "No" is the
// default.
void VistaSintesi::SSC_Stampa_Click() {
  const int segnate = static_cast<int>(griglia::righeSegnate(gridPortNom_).size());
  const QString domanda = segnate == gridPortNom_->Rows() - 1
                              ? "Vuoi stampare la sintesi di tutti i portafogli in griglia?"
                              : "Hai escluso dalla stampa alcuni portafogli. Vuoi proseguire?";
  if (ui::msgBox(domanda, ui::vbYesNo | ui::vbDefaultButton2) == ui::vbNo) return;
  fraAttendi_->show();
  // The print runs before control returns to the event loop, so the wait band has to be painted
  // now to be seen.
  forms::paintNow(this);
  stampaSintesi();
  fraAttendi_->hide();
}

// The card appears before the view goes. The unload has to stay the last call, since the view may
// not be used after it.
void VistaSintesi::rientro_Click() {
  forms::show(scheda_);
  forms::unload(objectName());
}

void VistaSintesi::hel_Click() { shell::apriHelp(); }

void VistaSintesi::gridPortNom_Click() {
  if (griglia::cambiaSegno(gridPortNom_)) abilitaComandi(false);
}

// Ignores the header, positions outside the rows and rows without a code in column 2. The chosen
// code and title are put in the shared state before the pop-up opens, so that what is opened from
// it can find them.
void VistaSintesi::gridPortNom_MouseDown(int riga) {
  if (riga < 1 || riga >= gridPortNom_->Rows()) return;
  const QString codice = gridPortNom_->TextMatrix(riga, 2);
  if (codice.isEmpty()) return;
  gridPortNom_->setRow(riga);
  shell::state().codPortScelto = codice;
  shell::state().titoloPortScelto = gridPortNom_->TextMatrix(riga, 3);
  mostraVaiA("6", codice);
}

}  // namespace portfolios
