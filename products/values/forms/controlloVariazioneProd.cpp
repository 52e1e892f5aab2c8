/*
 * Drives the value check: it examines product keys one after another, or a single product found by
 * ISIN, and lets the user correct what it finds. `ciclo` calls `analizzaProdotto` until
 * `stopAnalisi_` is set; a flagged product either fills the grid and halts the scan or is recorded
 * while the scan goes on. `lbNumProd_` holds the next key to examine and `lbCod_` the product the
 * corrections act on, so these labels are working state. `inCorso_` guards against re-entry, since
 * events are processed during the scan. After a correction `riesamina` reads the product again.
 */
#include "products/values/forms/controlloVariazioneProd.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/values/Controllo.h"
#include "products/values/Correzioni.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"
#include "shell/Preview.h"
#include "shell/State.h"

Q_LOGGING_CATEGORY(lcControllo, "brixo.products.controllo")

namespace products {
namespace {

constexpr int kColonne = 8;
enum Colonna { cNr, cSel, cData, cValuta, cValore, cVar, cCambio, cValMod };

// Reads a label or box as a whole number, rounding halves away from zero (2.5 gives 3). Empty text
// gives 0, which the click handlers treat as no key.
qint64 numero(const QString& testo) { return static_cast<qint64>(std::llround(text::val(text::trim(testo)))); }

}  // namespace

controlloVariazioneProd::controlloVariazioneProd(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("controlloVariazioneProd");
  setWindowTitle("controlloVariazioneProd");
  auto* esterna = new QVBoxLayout(this);
  Frame1_ = forms::make<QGroupBox>(this, "Frame1");
  esterna->addWidget(Frame1_);
  auto* colonna = new QVBoxLayout(Frame1_);
  const auto bottone = [](QWidget* padre, const char* nome, const QString& testo) {
    auto* b = forms::make<QPushButton>(padre, nome, testo);
    b->setAutoDefault(false);
    return b;
  };
  const auto etichetta = [](QWidget* padre, const char* nome, const QString& testo = QString()) {
    return forms::make<QLabel>(padre, nome, testo);
  };

  // Scan settings, and start, stop, resume.
  auto* alto = new QHBoxLayout;
  Frame4_ = forms::make<QGroupBox>(Frame1_, "Frame4");
  auto* f4 = new QGridLayout(Frame4_);
  cbValute_ = forms::make<QComboBox>(Frame4_, "cbValute");
  cbTipo_ = forms::make<QComboBox>(Frame4_, "cbTipo");
  txtNumeroValori_ = forms::makeNumberBox(Frame4_, "txtNumeroValori", forms::Cifre::Decimali);
  cbVariazione_ = forms::make<QComboBox>(Frame4_, "cbVariazione");
  f4->addWidget(etichetta(Frame4_, "Label5", "Valuta"), 0, 0);
  f4->addWidget(cbValute_, 0, 1);
  f4->addWidget(etichetta(Frame4_, "Label6", "Tipo"), 1, 0);
  f4->addWidget(cbTipo_, 1, 1);
  f4->addWidget(etichetta(Frame4_, "Label2", "Nr. ultimi valori da controllare"), 0, 2);
  f4->addWidget(txtNumeroValori_, 0, 3);
  f4->addWidget(etichetta(Frame4_, "Label1", "Variazione da controllare >"), 1, 2);
  f4->addWidget(cbVariazione_, 1, 3);
  forms::chooseOnly(cbVariazione_);
  alto->addWidget(Frame4_, 3);

  Frame2_ = forms::make<QGroupBox>(Frame1_, "Frame2");
  auto* f2 = new QGridLayout(Frame2_);
  f2->addWidget(etichetta(Frame2_, "Label11", "Ricerca per"), 0, 0);
  optScelta_[0] = forms::make<QRadioButton>(Frame2_, "optScelta_0", "ISIN");
  optScelta_[1] = forms::make<QRadioButton>(Frame2_, "optScelta_1", "Key");
  f2->addWidget(optScelta_[0], 0, 1);
  f2->addWidget(optScelta_[1], 0, 2);
  cbTipoElaborazione_ = forms::make<QComboBox>(Frame2_, "cbTipoElaborazione");
  f2->addWidget(cbTipoElaborazione_, 1, 0, 1, 3);
  SSC_Avvia_ = bottone(Frame2_, "SSC_Avvia", "Avvia");
  SSC_Stop_ = bottone(Frame2_, "SSC_Stop", "Stop");
  SSC_Riprendi_ = bottone(Frame2_, "SSC_Riprendi", "Riprendi");
  f2->addWidget(SSC_Avvia_, 2, 0);
  f2->addWidget(SSC_Stop_, 2, 1);
  f2->addWidget(SSC_Riprendi_, 2, 2);
  alto->addWidget(Frame2_, 2);
  colonna->addLayout(alto);

  // The product examined and the scan position.
  auto* dati = new QGridLayout;
  lbCont_ = etichetta(Frame1_, "lbCont");
  lbCont_->setMinimumWidth(500);
  dati->addWidget(lbCont_, 0, 0, 1, 8);
  lbCod_ = etichetta(Frame1_, "lbCod");
  lbNumProd_ = etichetta(Frame1_, "lbNumProd");
  lbISIN_ = etichetta(Frame1_, "lbISIN");
  lbDescr_ = etichetta(Frame1_, "lbDescr");
  dati->addWidget(etichetta(Frame1_, "Label7", "codKey"), 1, 0);
  dati->addWidget(lbCod_, 1, 1);
  dati->addWidget(etichetta(Frame1_, "Label8", "cod Progr."), 1, 2);
  dati->addWidget(lbNumProd_, 1, 3);
  // The upper limit of the scan can be edited: `analizzaProdotto` reads it again at each key.
  txtNumProdMax_ = forms::make<QLineEdit>(Frame1_, "txtNumProdMax");
  txtNumProdMax_->setMaximumWidth(100);
  dati->addWidget(txtNumProdMax_, 1, 4);
  dati->addWidget(etichetta(Frame1_, "Label9", "ISIN"), 2, 0);
  dati->addWidget(lbISIN_, 2, 1);
  cmdPulisciData_ = bottone(Frame1_, "cmdPulisciData", "Mem");
  cmdPulisciData_->setToolTip("Copia in memoria il codice ISIN");
  dati->addWidget(cmdPulisciData_, 2, 2);
  dati->addWidget(etichetta(Frame1_, "Label10", "descr."), 2, 3);
  dati->addWidget(lbDescr_, 2, 4, 1, 4);
  SSC_Quotazioni_ = bottone(Frame1_, "SSC_Quotazioni", "Quotaz. WEB");
  SSC_Quotazioni_->setToolTip("Ricerca quotazione sui principali siti web");
  SSC_Stampa_ = bottone(Frame1_, "SSC_Stampa", "Stampa");
  SSC_Rientra_ = bottone(Frame1_, "SSC_Rientra", "Rientra");
  dati->addWidget(SSC_Quotazioni_, 1, 5);
  dati->addWidget(SSC_Stampa_, 1, 6);
  dati->addWidget(SSC_Rientra_, 1, 7);
  dati->setColumnStretch(4, 1);
  colonna->addLayout(dati);

  // The values, and beside them the corrections.
  auto* centro = new QHBoxLayout;
  gridProd_ = forms::make<grid::FlexGrid>(Frame1_, "gridProd");
  centro->addWidget(gridProd_, 3);
  auto* destra = new QVBoxLayout;
  Frame3_ = forms::make<QGroupBox>(Frame1_, "Frame3", "Variazione singola");
  auto* f3 = new QGridLayout(Frame3_);
  lblData_ = etichetta(Frame3_, "lblData");
  txtValore_ = forms::makeNumberBox(Frame3_, "txtValore", forms::Cifre::Decimali);
  SSC_Memorizza_ = bottone(Frame3_, "SSC_Memorizza", "Memorizza");
  f3->addWidget(etichetta(Frame3_, "Label3", "Data"), 0, 0);
  f3->addWidget(lblData_, 0, 1);
  f3->addWidget(etichetta(Frame3_, "Label4", "Valore"), 1, 0);
  f3->addWidget(txtValore_, 1, 1);
  f3->addWidget(SSC_Memorizza_, 2, 0, 1, 2);
  destra->addWidget(Frame3_);
  Frame5_ = forms::make<QGroupBox>(Frame1_, "Frame5", "Variazione periodo selezionato");
  auto* f5 = new QVBoxLayout(Frame5_);
  cbAzione_ = forms::make<QComboBox>(Frame5_, "cbAzione");
  forms::chooseOnly(cbAzione_);
  SSC_VediModifiche_ = bottone(Frame5_, "SSC_VediModifiche", "Vedi Modifiche");
  SSC_MemorizzaPeriodo_ = bottone(Frame5_, "SSC_MemorizzaPeriodo", "Memorizza Periodo");
  f5->addWidget(cbAzione_);
  f5->addWidget(SSC_VediModifiche_);
  f5->addWidget(SSC_MemorizzaPeriodo_);
  destra->addWidget(Frame5_);
  destra->addStretch(1);
  centro->addLayout(destra, 1);
  colonna->addLayout(centro, 1);
  esterna->setStretch(0, 1);
  ProgressBar1_ = forms::make<QProgressBar>(Frame1_, "ProgressBar1");
  ProgressBar1_->setRange(0, 1);
  ProgressBar1_->setValue(0);
  colonna->addWidget(ProgressBar1_);

  connect(SSC_Avvia_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Avvia_Click);
  connect(SSC_Stop_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Stop_Click);
  connect(SSC_Riprendi_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Riprendi_Click);
  for (QRadioButton* o : optScelta_) connect(o, &QRadioButton::clicked, this, &controlloVariazioneProd::optScelta_Click);
  connect(gridProd_, &grid::FlexGrid::Click, this, &controlloVariazioneProd::gridProd_Click);
  connect(gridProd_, &grid::FlexGrid::DblClick, this, &controlloVariazioneProd::gridProd_DblClick);
  connect(SSC_Quotazioni_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Quotazioni_Click);
  connect(SSC_Stampa_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Stampa_Click);
  connect(SSC_VediModifiche_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_VediModifiche_Click);
  connect(SSC_Memorizza_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Memorizza_Click);
  connect(SSC_MemorizzaPeriodo_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_MemorizzaPeriodo_Click);
  connect(cmdPulisciData_, &QPushButton::clicked, this, &controlloVariazioneProd::cmdPulisciData_Click);
  // Queued: it closes the window that holds the button.
  connect(SSC_Rientra_, &QPushButton::clicked, this, &controlloVariazioneProd::SSC_Rientra_Click, Qt::QueuedConnection);
  resize(1250, 720);

  // Opening.
  impostaGriglia();
  pulisciGriglia();
  // An empty limit box reads as 0, so if the last key could not be loaded, a scan from a positive
  // key stops after that key.
  shell::eseguiProtetto([this] {
    caricaListe();
    txtNumProdMax_->setText(QString::number(engine::ultimaChiaveProdotto()));
  });
  pulisciVariazioneSingola();
  stopAnalisi_ = false;
  SSC_Riprendi_->setEnabled(false);
  SSC_Stop_->setEnabled(false);
  // QRadioButton emits `clicked` for user actions, not for `setChecked`, so `optScelta_Click` does
  // not run here and `modoRicerca_` is set by hand below.
  optScelta_[1]->setChecked(true);
  txtNumeroValori_->setText("900");
  modoRicerca_ = "KEY";
}

void controlloVariazioneProd::impostaGriglia() {
  gridProd_->setFixedCols(0);
  gridProd_->setCols(kColonne);
  const char* titoli[kColonne] = {"Nr.", "Sel.", "Data", "Valuta", "Valore", "Var%", "\xe2\x82\xac/Val.", "Val.Mod."};
  const int larghezze[kColonne] = {500, 300, 1300, 600, 1200, 1000, 1200, 1200};
  for (int c = 0; c < kColonne; ++c) {
    gridProd_->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
    gridProd_->setColWidth(c, larghezze[c]);
  }
  for (int c : {cValore, cVar, cCambio, cValMod}) gridProd_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void controlloVariazioneProd::caricaListe() {
  const QStringList valute = vociValute();
  cbValute_->clear();
  cbValute_->addItems(valute);
  // Each list depends on the one before: without currencies or types the thresholds, actions and
  // processing modes stay unfilled.
  if (valute.isEmpty()) return;
  const QStringList tipi = vociTipi();
  cbTipo_->clear();
  cbTipo_->addItems(tipi);
  if (tipi.isEmpty()) return;
  cbVariazione_->clear();
  // A combo box filled from empty selects its first item, so the threshold starts at 60; in the
  // same way currency and type start at "TUTTE".
  cbVariazione_->addItems({"60", "50", "40", "30", "20"});
  cbAzione_->clear();
  cbAzione_->addItems(azioniPeriodo());
  cbAzione_->setCurrentIndex(cbAzione_->count() - 1);  // each item added became the selected one
  cbTipoElaborazione_->clear();
  // The code tests the index, not the text: 0 shows each flagged product in the grid, 1 records it
  // in ProdottiDaCorreggere.
  cbTipoElaborazione_->addItems({"Modifica i valori prodotto per prodotto", "Aggiorna tabella ProdottiDaCorreggere"});
}

void controlloVariazioneProd::pulisciGriglia() {
  gridProd_->setRows(2);
  // Both cells are tested because a click can put an "X" on the blank row, which has no number.
  if (gridProd_->TextMatrix(1, cNr).isEmpty() && gridProd_->TextMatrix(1, cSel).isEmpty()) return;
  for (int c = 0; c < kColonne; ++c) gridProd_->setTextMatrix(1, c, QString());
}

// `valoreCliccato_` is not reset here; the emptied `lblData_` is what makes `SSC_Memorizza_Click`
// refuse until a row is clicked again.
void controlloVariazioneProd::pulisciVariazioneSingola() {
  lblData_->clear();
  txtValore_->clear();
}

void controlloVariazioneProd::DownloadProgress(const QString& perc) {
  ProgressBar1_->setValue(static_cast<int>(text::val(perc)));
}

qint64 controlloVariazioneProd::chiaveCorrente() const { return numero(lbCod_->text()); }

// Resume comes back only if a stop has made it available; enabling the start alone does not offer
// it.
void controlloVariazioneProd::abilitaAvvio(bool si) {
  SSC_Avvia_->setEnabled(si);
  SSC_Riprendi_->setEnabled(si && riprendiAbilitato_);
}

void controlloVariazioneProd::optScelta_Click() { modoRicerca_ = optScelta_[0]->isChecked() ? "ISIN" : "KEY"; }

void controlloVariazioneProd::SSC_Avvia_Click() {
  // A click processed during a scan must not start a second one on the same labels and grid.
  if (inCorso_) return;
  if (modoRicerca_ == "ISIN") {
    const QString isin = ui::inputBox("Inserire codice ISIN", QString(), QString());
    qint64 key = 0;
    shell::eseguiProtetto([&] { key = engine::prodottoDaIsin(isin); });
    if (key == 0) return;
    lbNumProd_->setText(QString::number(key));
    stopAnalisi_ = false;
    SSC_Stop_->setEnabled(false);
    pulisciGriglia();
    gridProd_->setRedraw(false);
    // This branch examines one product without `ciclo`, so it raises and lowers the flag itself to
    // hold off closing and a second start.
    inCorso_ = true;
    analizzaProdotto(0);
    inCorso_ = false;
    gridProd_->setRedraw(true);
    // A flagged product may just have made resuming available; an ISIN search has no scan to
    // continue, so it is withdrawn before the buttons are refreshed.
    riprendiAbilitato_ = false;
    abilitaAvvio(true);
    repaint();
    return;
  }
  const QString risposta = ui::inputBox("Cominciare dalla key?", QString(), "1");
  const qint64 key = numero(risposta);
  if (key == 0) return;
  lbNumProd_->setText(QString::number(key));
  stopAnalisi_ = false;
  SSC_Stop_->setEnabled(true);
  pulisciGriglia();
  db::processEventsAtPace();
  gridProd_->setRedraw(false);
  ciclo();
  gridProd_->setRedraw(true);
  repaint();
  if (cbTipoElaborazione_->currentIndex() == 1) ui::msgBox("Operazione completata");
}

// Runs until `stopAnalisi_` is set by "Stop", by closing or leaving the window, by a product put
// in the grid or by the range check. Start and resume are disabled meanwhile, and the callers must
// have cleared the flag first or nothing is examined.
void controlloVariazioneProd::ciclo() {
  inCorso_ = true;
  abilitaAvvio(false);
  while (!stopAnalisi_) {
    db::processEventsAtPace();  // where "Stop" is heard
    // Checked again because the events just processed may include the stop; otherwise one more key
    // would be examined.
    if (stopAnalisi_) break;
    analizzaProdotto(0);
  }
  inCorso_ = false;
  abilitaAvvio(true);
}

void controlloVariazioneProd::SSC_Stop_Click() {
  stopAnalisi_ = true;
  riprendiAbilitato_ = true;
  // During a scan the button stays disabled, and `ciclo` enables it at its end from
  // `riprendiAbilitato_`.
  SSC_Riprendi_->setEnabled(!inCorso_);
}

// Continues from `lbNumProd_`, already moved on by `analizzaProdotto`: after a stop on flagged key
// 120, within the limit, it starts at 121.
void controlloVariazioneProd::SSC_Riprendi_Click() {
  if (inCorso_) return;
  stopAnalisi_ = false;
  SSC_Stop_->setEnabled(true);
  pulisciVariazioneSingola();
  pulisciGriglia();
  gridProd_->setRedraw(false);
  ciclo();
  gridProd_->setRedraw(true);
  repaint();
}

// Examines one key and acts on the result. With `modo` 0 the key comes from `lbNumProd_`, which
// then advances; with another value it comes from `lbCod_` and the scan position stays, so a
// re-examination after a correction does not lose the place.
void controlloVariazioneProd::analizzaProdotto(int modo) {
  const int u = cbTipoElaborazione_->currentIndex();
  lbCont_->setText("Attendere prego...");
  ImpostazioniControllo imp;
  const qint64 n = numero(txtNumeroValori_->text());
  imp.numeroValori = n > 0 ? static_cast<int>(n) : 900;  // an empty window reads as the default
  imp.soglia = static_cast<int>(numero(cbVariazione_->currentText()));
  imp.perIsin = modoRicerca_ == "ISIN";
  imp.valuta = cbValute_->currentText();
  imp.tipo = cbTipo_->currentText();
  const qint64 key = modo == 0 ? numero(lbNumProd_->text()) : chiaveCorrente();

  const EsameProdotto esame = esaminaProdotto(key, imp);
  if (esame.esito == EsameProdotto::Errore) {
    // Logged and passed over, so that one unreadable product does not hold the scan.
    qCWarning(lcControllo).noquote() << "Valori del prodotto" << key << "non letti:" << esame.errore;
  } else if (esame.esito != EsameProdotto::Saltato) {
    // Set for any product whose values were read, flagged or not; a skipped or unreadable key
    // leaves the previous one.
    lbCod_->setText(QString::number(key));
  }
  if (esame.esito == EsameProdotto::Segnalato) {
    const int conta = static_cast<int>(esame.righe.size());
    SchedaControllo scheda;
    shell::eseguiProtetto([&] { scheda = schedaControllo(key); });
    lbISIN_->setText(scheda.isin);
    lbDescr_->setText(scheda.descr);
    lbCont_->setText(scheda.riga(conta));
    if (u == 0) {
      // QProgressBar shows a busy indicator for a range of 0 to 0, hence the floor of 1.
      ProgressBar1_->setMaximum(std::max(conta, 1));
      for (int b = 1; b <= conta; ++b) {
        const RigaControllo& r = esame.righe[b - 1];
        forms::paintAtPace(ProgressBar1_, [&] { DownloadProgress(QString::number(b)); });
        // Row 0 is the heading, so value b needs b + 1 rows and sits at index b - 1 of `righe`.
        gridProd_->setRows(b + 1);
        gridProd_->setTextMatrix(b, cNr, QString::number(b));
        gridProd_->setTextMatrix(b, cData, text::toDisplay(r.data));
        gridProd_->setTextMatrix(b, cValuta, scheda.valuta);
        gridProd_->setTextMatrix(b, cValore, text::formatNumber(r.valore, "#,##0.0000"));
        // An unflagged row stays blank; a fall to zero appears as -100 with one decimal.
        gridProd_->setTextMatrix(b, cVar, r.variazione ? text::formatNumber(*r.variazione, "#,##0.0") : QString());
        // Called for its side effect: the converted amount is discarded and the next line takes
        // the rate it leaves in `cambioUsato`, so the two must stay together.
        shell::eseguiProtetto([&] { engine::convertiInEuro(scheda.valuta, r.valore, text::toDisplay(r.data)); });
        gridProd_->setTextMatrix(b, cCambio, text::formatNumber(engine::state().cambioUsato, "#,##0.0000"));
      }
      stopAnalisi_ = true;
      riprendiAbilitato_ = true;
      // Inside a scan `ciclo` enables the button when it ends; on a re-examination no scan is
      // running and it is enabled here.
      SSC_Riprendi_->setEnabled(!inCorso_);
      SSC_Stop_->setEnabled(false);
    } else {
      shell::eseguiProtetto([&] { registraDaCorreggere(key, scheda, imp.soglia); });
    }
  }
  // The range check.
  if (numero(txtNumProdMax_->text()) < numero(lbNumProd_->text()))
    stopAnalisi_ = true;
  else if (modo == 0)
    lbNumProd_->setText(QString::number(key + 1));
}

// Reads the product again from the database after a change. In a key search a product with no
// flagged pair left leaves the grid empty, as rows are written only for a flagged one.
void controlloVariazioneProd::riesamina() {
  pulisciGriglia();
  gridProd_->setRedraw(false);
  analizzaProdotto(-1);
  gridProd_->setRedraw(true);
  repaint();
}

void controlloVariazioneProd::gridProd_Click() {
  const int r = gridProd_->MouseRow(), c = gridProd_->MouseCol();
  if (r < 1) return;
  gridProd_->setRow(r);
  gridProd_->setCol(c);
  // A click on "Sel." toggles the mark and leaves the single correction untouched.
  if (c == cSel) {
    gridProd_->setTextMatrix(r, cSel, gridProd_->TextMatrix(r, cSel) == "X" ? QString() : QString("X"));
    return;
  }
  lblData_->setText(gridProd_->TextMatrix(r, cData));
  // The text as shown is kept: it is later compared with the typed value and stored in the trace
  // as the old one.
  valoreCliccato_ = gridProd_->TextMatrix(r, cValore);
  txtValore_->setText(valoreCliccato_);
  txtValore_->setProperty("Tag", valoreCliccato_);
}

void controlloVariazioneProd::gridProd_DblClick() {
  const int r = gridProd_->MouseRow();
  // A row without a number is the blank one of an empty grid, with nothing to delete.
  if (r < 1 || gridProd_->TextMatrix(r, cNr).isEmpty()) return;
  const QString valore = gridProd_->TextMatrix(r, cValore), data = gridProd_->TextMatrix(r, cData);
  if (ui::msgBox("Vuoi veramente cancellare il valore " + valore + " alla data " + data + "?",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  shell::eseguiProtetto([&] { cancellaValore(chiaveCorrente(), text::parseDate(data)); });
  riesamina();
}

void controlloVariazioneProd::SSC_Memorizza_Click() {
  const qint64 key = chiaveCorrente();
  if (key == 0) return;
  const QString digitato = txtValore_->text();
  bool numeroOk = false;
  const double nuovo = text::parseNumber(digitato, &numeroOk);
  if (text::trim(digitato).isEmpty() || !numeroOk) {
    ui::msgBox("Inserire un valore!", ui::vbExclamation);
    return;
  }
  const QDate data = text::parseDate(lblData_->text());
  if (!data.isValid() || valoreCliccato_.isEmpty()) return;  // no row chosen: nothing to store
  // Numbers are compared, not texts, so typing 12,50 over 12,5000 counts as unchanged.
  if (nuovo == text::parseNumber(valoreCliccato_)) {
    ui::msgBox(QString::fromUtf8("Il valore non è stato modificato! Memorizzazione negata."), ui::vbExclamation);
    return;
  }
  shell::eseguiProtetto([&] { correggiValore(key, data, nuovo, valoreCliccato_, digitato); });
  pulisciVariazioneSingola();
  riesamina();
}

bool controlloVariazioneProd::periodoValido() {
  std::vector<bool> segnati;
  for (int r = 1; r < gridProd_->Rows(); ++r) segnati.push_back(gridProd_->TextMatrix(r, cSel) == "X");
  const Segni s = leggiSegni(segnati);
  switch (s.esito) {
    case Segni::Periodo: return true;
    case Segni::NonChiuso: ui::msgBox("Periodo non chiuso!", ui::vbExclamation); return false;
    case Segni::Intervallo: ui::msgBox("Devi selezionare un intervallo di data!", ui::vbInformation); return false;
    case Segni::Troppi:
      ui::msgBox(QString::fromUtf8("Sono selezionate più di due date!"), ui::vbInformation);
      // Only this refusal clears the marks; after the others the user can add to what is marked.
      for (int r = 1; r < gridProd_->Rows(); ++r) gridProd_->setTextMatrix(r, cSel, QString());
      return false;
  }
  return false;
}

namespace {

// The rows of the period: from the first mark down to the second.
std::pair<int, int> righePeriodo(grid::FlexGrid* g) {
  // Expects exactly two marks, so `periodoValido` must have accepted them first: a third would
  // move `seconda` to it. 0 can stand for not found because data rows start at 1.
  int prima = 0, seconda = 0;
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, cSel) == "X") (prima == 0 ? prima : seconda) = r;
  return {prima, seconda};
}

}  // namespace

// A preview: results go to the "Val.Mod." column and nothing is stored. Multiplying by 10 turns
// 1,2345 into 12,3450.
void controlloVariazioneProd::SSC_VediModifiche_Click() {
  if (!periodoValido()) return;
  const auto [prima, seconda] = righePeriodo(gridProd_);
  for (int r = prima; r <= seconda; ++r) {
    const std::optional<double> v = nuovoValore(cbAzione_->currentIndex(), text::parseNumber(gridProd_->TextMatrix(r, cValore)),
                                                text::parseNumber(gridProd_->TextMatrix(r, cCambio)));
    // Without a result, as when dividing by a rate of 0, the cell keeps its previous text.
    if (v) gridProd_->setTextMatrix(r, cValMod, text::formatNumber(*v, "#,##0.0000"));
  }
}

void controlloVariazioneProd::SSC_MemorizzaPeriodo_Click() {
  if (ui::msgBox("Vuoi effettivamente applicare la scelta \"" + cbAzione_->currentText() + "\"\nal periodo selezionato?",
                 ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes)
    return;
  const qint64 key = chiaveCorrente();
  if (key == 0) ui::msgBox("Codice prod = 0!");
  if (!periodoValido()) return;  // refused: nothing written, nothing completed
  const auto [prima, seconda] = righePeriodo(gridProd_);
  std::vector<NuovoValore> valori;
  // Values are computed again from "Valore" and the rate rather than read from the preview, so a
  // preview is not required and its four-decimal formatting does not enter the stored figures.
  for (int r = prima; r <= seconda; ++r) {
    const std::optional<double> v = nuovoValore(cbAzione_->currentIndex(), text::parseNumber(gridProd_->TextMatrix(r, cValore)),
                                                text::parseNumber(gridProd_->TextMatrix(r, cCambio)));
    const QDate data = text::parseDate(gridProd_->TextMatrix(r, cData));
    // Rows without a result or a readable date are left out, and their stored values do not
    // change.
    if (v && data.isValid()) valori.push_back({data, *v});
  }
  bool scritto = false;
  shell::eseguiProtetto([&] {
    applicaValoriPeriodo(key, valori);
    // Reached only if no exception was thrown, so the completion message cannot follow a failed
    // write.
    scritto = true;
  });
  if (scritto) ui::msgBox("Operazione completata!!");
  // Runs even after a failure, because files committed before it may have changed.
  riesamina();
}

void controlloVariazioneProd::SSC_Quotazioni_Click() {
  const qint64 key = chiaveCorrente();
  if (key == 0) return;
  QWidget* w = forms::load("ListaWEB");
  if (!w) return;
  // The window is filled while loaded but not yet shown, so it opens with its data in place.
  forms::setControlText(w, "fraDati", lbCont_->text());
  forms::setControlText(w, "txtIsin", lbISIN_->text());
  forms::call(w, "riempiListWEB", {key});
  forms::showModal("ListaWEB");
}

void controlloVariazioneProd::SSC_Stampa_Click() {
  const qint64 key = chiaveCorrente();
  if (key == 0) {
    ui::msgBox("Nessun prodotto analizzato");
    return;
  }
  std::vector<RigaStampaVariazioni> righe;
  // The print takes the rows as displayed, not the database; the blank row of an empty grid is
  // dropped by `scriviStampaVariazioni`.
  for (int r = 1; r < gridProd_->Rows(); ++r)
    righe.push_back({gridProd_->TextMatrix(r, cData), gridProd_->TextMatrix(r, cValore), gridProd_->TextMatrix(r, cVar)});
  try {
    scriviStampaVariazioni(lbCont_->text(), shell::valutaProdotto(key), righe);
    shell::state().nomeReport = "variazioniPeriodi";
    shell::mostraViewer();
  } catch (const std::exception&) {
    ui::msgBox(shell::erroreStampa);
  }
}

void controlloVariazioneProd::cmdPulisciData_Click() {
  QClipboard* appunti = QApplication::clipboard();
  appunti->clear();
  appunti->setText(lbISIN_->text());
}

void controlloVariazioneProd::closeEvent(QCloseEvent* e) {
  // A running scan is inside a click handler of this window: it ends first.
  if (inCorso_) {
    // The close is refused, not postponed: the scan stops at the key in progress and the window
    // must be closed again.
    stopAnalisi_ = true;
    e->ignore();
    return;
  }
  e->accept();
}

void controlloVariazioneProd::SSC_Rientra_Click() {
  if (inCorso_) {  // the scan ends at the key in progress, then the window goes
    stopAnalisi_ = true;
    // Queued again rather than waited for: this handler runs inside the scan's event processing
    // and must return before `ciclo` can see the flag and clear `inCorso_`.
    QMetaObject::invokeMethod(this, &controlloVariazioneProd::SSC_Rientra_Click, Qt::QueuedConnection);
    return;
  }
  // Without the panel (not in this version) the check stays open rather than leave no window.
  if (forms::show("Amministratore")) forms::unload("controlloVariazioneProd");
}

}  // namespace products
