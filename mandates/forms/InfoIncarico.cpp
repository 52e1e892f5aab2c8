/*
 * Shows one mandate read-only with its clients and hands a clicked client back through the shared
 * shell state. The data arrives in two steps that use different keys: caricaDati reads the mandate
 * named by keyIncaricoCorrente in MandatesState, while Form_Activate lists the clients of the key
 * written in the hidden SSCodIncarico label. A caller therefore has to set both to the same
 * mandate before showing the window. The note appears as a one-label preview, with the full text
 * in a frame that can be opened and closed.
 */
#include "mandates/forms/InfoIncarico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "mandates/RicercaIncarichi.h"
#include "mandates/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace mandates {

InfoIncarico::InfoIncarico(QWidget* parent) : QDialog(parent) {
  setObjectName("infoIncarico");
  auto* colonna = new QVBoxLayout(this);
  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* dati = new QGridLayout(fraInfo_);
  SSCodIncarico_ = forms::make<QLabel>(fraInfo_, "SSCodIncarico");
  // Hidden: it only carries the key from the caller to Form_Activate.
  SSCodIncarico_->hide();
  // Each entry puts its caption at (riga, colonna) and its value in the next column, spanning
  // larghezza columns. "Titolo" has its caption in column 2 and its value in columns 3 to 5, which
  // leaves column 6 free for "Data Ap.". The grid is 8 columns wide, and a new entry must not
  // overlap its neighbours.
  const struct {
    const char* etichetta;
    const char* nome;
    int riga, colonna, larghezza;
  } campi[] = {{"Codice", "lbCodice", 0, 0, 1},
               {"Titolo", "lbTitolo", 0, 2, 3},
               {"Data Ap.", "lbDataApertura", 0, 6, 1},
               {"Oggetto", "lbOggetto", 1, 0, 3},
               {"Tipo", "lbTipo", 1, 4, 1},
               {"Cons. Tit.", "lbConsTitolare", 2, 0, 3},
               {"Incontri anno MIN", "lbIncontriMIN", 2, 4, 1},
               {"Incontri anno MAX", "lbIncontriMAX", 2, 6, 1},
               {"Descr. oggetto", "lbAnteprimaDescr", 3, 0, 3}};
  for (const auto& c : campi) {
    dati->addWidget(new QLabel(c.etichetta, fraInfo_), c.riga, c.colonna);
    auto* l = forms::make<QLabel>(fraInfo_, c.nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    dati->addWidget(l, c.riga, c.colonna + 1, 1, c.larghezza);
  }
  auto* cmdVediNote = forms::make<QPushButton>(fraInfo_, "cmdVediNote", "V");
  cmdVediNote->setToolTip("Per vedere/inserire la descrizione dell'oggetto per intero");
  cmdVediNote->setMaximumWidth(30);
  dati->addWidget(cmdVediNote, 3, 4);
  auto* Frame1 = forms::make<QGroupBox>(fraInfo_, "Frame1", "Stato");
  auto* stato = new QHBoxLayout(Frame1);
  auto* lbStato = forms::make<QLabel>(Frame1, "lbStato");
  auto* lbDataStato = forms::make<QLabel>(Frame1, "lbDataStato");
  for (QLabel* l : {lbStato, lbDataStato}) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  stato->addWidget(lbStato, 1);
  stato->addWidget(new QLabel("Data", Frame1));
  stato->addWidget(lbDataStato);
  dati->addWidget(Frame1, 3, 5, 1, 3);
  // Column 3 takes the spare width because the wide values (title, object, consultant, preview)
  // all cover it.
  dati->setColumnStretch(3, 1);

  fraNote_ = forms::make<QGroupBox>(fraInfo_, "fraNote");
  auto* note = new QHBoxLayout(fraNote_);
  txtDescrizioneOggetto_ = forms::make<QPlainTextEdit>(fraNote_, "txtDescrizioneOggetto");
  txtDescrizioneOggetto_->setReadOnly(true);
  txtDescrizioneOggetto_->setMaximumHeight(90);
  auto* cmdNascondiNote = forms::make<QPushButton>(fraNote_, "cmdNascondiNote", "X");
  cmdNascondiNote->setToolTip("Ritorna all'anteprima descrizione dell'oggetto");
  cmdNascondiNote->setMaximumWidth(30);
  note->addWidget(txtDescrizioneOggetto_, 1);
  note->addWidget(cmdNascondiNote, 0, Qt::AlignTop);
  dati->addWidget(fraNote_, 4, 0, 1, 8);

  gridNomi_ = forms::make<grid::FlexGrid>(fraInfo_, "gridNomi");
  dati->addWidget(gridNomi_, 5, 0, 1, 8);
  dati->setRowStretch(5, 1);
  lblNomiCont_ = forms::make<QLabel>(fraInfo_, "lblNomiCont");
  dati->addWidget(lblNomiCont_, 6, 0, 1, 8);
  colonna->addWidget(fraInfo_, 1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  auto* cmannu = forms::make<QPushButton>(this, "cmannu", "Rientra");
  cmannu->setToolTip("Rientra senza scegliere");
  piede->addWidget(cmannu);
  colonna->addLayout(piede);
  // Keeps Enter from pressing one of these buttons, which a QDialog would otherwise make
  // auto-default.
  for (QPushButton* b : {cmdVediNote, cmdNascondiNote, cmannu}) b->setAutoDefault(false);
  resize(980, 560);

  connect(cmdVediNote, &QPushButton::clicked, this, &InfoIncarico::cmdVediNote_Click);
  connect(cmdNascondiNote, &QPushButton::clicked, this, &InfoIncarico::cmdNascondiNote_Click);
  connect(cmannu, &QPushButton::clicked, this, &InfoIncarico::cmannu_Click);
  connect(gridNomi_, &grid::FlexGrid::Click, this, &InfoIncarico::gridNomi_Click);
  // Tied to showing rather than to construction, since the caller writes SSCodIncarico only after
  // the window has been loaded.
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmannu_Click(); });

  // Load.
  gridNomi_->setFixedCols(1);
  // The last three columns, of width 1, hold codes kept out of sight; gridNomi_Click reads
  // "codnome" from column 6.
  gridNomi_->setHeadings({{"Nr.", 500},
                          {"Nome", 3000},
                          {"Qualifica", 1500},
                          {"Funzione", 1500},
                          {"Data inizio", 1300},
                          {"Data fine", 1000},
                          {"codnome", 1},
                          {"codqualifica", 1},
                          {"codfunzione", 1}});
  forms::svuotaGriglia(gridNomi_);
  // Runs once the labels exist, because caricaDati looks them up by name. It uses the key current
  // at load time, so a caller that sets another key calls it again.
  caricaDati();
  fraNote_->hide();
}

// findChild gives null for an unknown name and the callers use the result directly, so the names
// passed here must match those given to the labels in the constructor.
QLabel* InfoIncarico::valore(const char* nome) { return findChild<QLabel*>(nome); }

void InfoIncarico::caricaDati() {
  MandatesState& m = state();
  try {
    // Has to come first: the type, consultant and status codes looked up below are taken from the
    // shared state after this read.
    leggiIncarico(m.keyIncaricoCorrente);
    valore("lbOggetto")->setText(oggettiIncarico(m.keyIncaricoCorrente));
    valore("lbTipo")->setText(shell::descrTipoIncarico(static_cast<int>(m.tipoIncaricoCorrente)));
    valore("lbConsTitolare")->setText(shell::datiConsulente(static_cast<int>(m.codConsulenteIncaricoCorrente), 0));
    valore("lbStato")->setText(shell::descrStatoIncarico(static_cast<int>(m.codStatoIncaricoCorrente)));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // These values come straight from the shared state and are written after a database error too,
  // when the lookups above may have been cut short.
  valore("lbCodice")->setText(m.codiceIncaricoCorrente);
  valore("lbTitolo")->setText(m.titoloIncaricoCorrente);
  valore("lbDataApertura")->setText(m.dataAperturaIncaricoCorrente);
  valore("lbIncontriMIN")->setText(QString::number(m.incontriAnnoMinIncaricoCorrente));
  valore("lbIncontriMAX")->setText(QString::number(m.incontriAnnoMaxIncaricoCorrente));
  valore("lbDataStato")->setText(m.dataStatoIncaricoCorrente);
  txtDescrizioneOggetto_->setPlainText(m.noteOggettoIncaricoCorrente);
  valore("lbAnteprimaDescr")->setText(anteprimaNota(m.noteOggettoIncaricoCorrente));
}

void InfoIncarico::Form_Activate() {
  NominativiConConteggio nomi;
  try {
    // An empty label converts to 0, so the clients of mandate 0 are then looked for. On an error
    // the rows and the count already shown stay.
    nomi = nominativiConConteggio(text::trim(SSCodIncarico_->text()).toLongLong());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  forms::svuotaGriglia(gridNomi_);
  lblNomiCont_->setText(nomi.conteggio);
  // The rows are moved into the grid, so nomi.righe must not be used after this. With no clients
  // the grid stays emptied and only the count text changes.
  if (!nomi.righe.empty()) gridNomi_->fill(std::move(nomi.righe));
}

void InfoIncarico::gridNomi_Click() {
  const int r = gridNomi_->MouseRow();
  // Clicks on the heading (row 0) or outside the rows pick nothing and leave the window open.
  if (r < 1 || r >= gridNomi_->Rows()) return;
  shell::ShellState& s = shell::state();
  // Written before the close, so the names are in place when a modal caller resumes. Column 6 is
  // the client code, column 1 the name.
  s.codNomeScelto = gridNomi_->TextMatrix(r, 6);
  s.nomeScelto = gridNomi_->TextMatrix(r, 1);
  close();
}

void InfoIncarico::cmdVediNote_Click() { fraNote_->show(); }

void InfoIncarico::cmdNascondiNote_Click() {
  // The preview is rebuilt from the full text; as the box is read-only, it comes out the same as
  // the one set by caricaDati.
  valore("lbAnteprimaDescr")->setText(anteprimaNota(txtDescrizioneOggetto_->toPlainText()));
  fraNote_->hide();
}

void InfoIncarico::cmannu_Click() { close(); }

}  // namespace mandates
