/*
 * Lets the user compose, change and delete personal indices, with every edit held in the detail
 * grid until it is stored. Picking a row of the left grid loads that index into the name box and
 * the right grid; from then on the right grid is the working copy, changed by adding, removing and
 * typing weights. Hidden line edits carry the codes of the current index, element and portfolio,
 * and an index code of 0 means a new index. Storing checks the name, the elements and the weights,
 * writes them, then returns the form to insertion and reads the list again.
 */
#include "products/indices/forms/IndiciPersonali.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/indices/Indici.h"
#include "products/indices/Personali.h"
#include "shell/Lookups.h"
#include "engine/Riferimenti.h"
#include "shell/Finestre.h"
#include "shell/State.h"

namespace products::indices {

// Builds the two columns, wires the signals, then does the loading work at the end. That order
// matters: impostaInserimento and the two grid clearers write to the buttons, labels, wait band
// and grids, so all of these must exist by then.
IndiciPersonali::IndiciPersonali(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("IndiciPersonali");
  auto* colonne = new QHBoxLayout(this);

  auto* sinistra = new QVBoxLayout;
  gridIndiciMaster_ = forms::make<grid::FlexGrid>(this, "gridIndiciMaster");
  lbContIndiciPers_ = forms::make<QLabel>(this, "lbContIndiciPers");
  sinistra->addWidget(gridIndiciMaster_, 1);
  sinistra->addWidget(lbContIndiciPers_);
  fraInfo_ = forms::make<QGroupBox>(this, "fraInfo");
  auto* info = new QGridLayout(fraInfo_);
  info->addWidget(forms::make<QLabel>(fraInfo_, "Label2", "Denominazione"), 0, 0);
  txtDenominazione_ = forms::make<QLineEdit>(fraInfo_, "txtDenominazione");
  txtDenominazione_->setMaxLength(60);
  info->addWidget(txtDenominazione_, 0, 1, 1, 3);
  auto* cmdPulisci = forms::make<QPushButton>(fraInfo_, "cmdPulisci", "P");
  info->addWidget(cmdPulisci, 0, 4);
  SSC_InseriModifi_ = forms::make<QPushButton>(fraInfo_, "SSC_InseriModifi", "Inserimento");
  SSC_InseriModifi_->setToolTip("Memorizza");
  SSC_Seleziona_ = forms::make<QPushButton>(fraInfo_, "SSC_Seleziona", "Seleziona");
  SSC_Seleziona_->setToolTip("Seleziona l'indice e rientra");
  auto* SSC_Esci = forms::make<QPushButton>(fraInfo_, "SSC_Esci", "Rientra");
  SSC_Esci->setToolTip("Rientra al form precedente");
  info->addWidget(SSC_InseriModifi_, 1, 1);
  info->addWidget(SSC_Seleziona_, 1, 2);
  info->addWidget(SSC_Esci, 1, 3);
  // These three fields are the form's memory rather than input boxes: the methods read and write
  // the codes as text. The two index codes start at "0", meaning nothing chosen, and codPort stays
  // blank until preparaModifica fills it.
  codIndiceMaster_ = forms::make<QLineEdit>(fraInfo_, "codIndiceMaster", "0");
  codIndiceDetail_ = forms::make<QLineEdit>(fraInfo_, "codIndiceDetail", "0");
  codPort_ = forms::make<QLineEdit>(fraInfo_, "codPort");
  for (QLineEdit* e : {codIndiceMaster_, codIndiceDetail_, codPort_}) e->hide();
  sinistra->addWidget(fraInfo_);
  colonne->addLayout(sinistra, 2);

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);
  gridIndiciDetail_ = forms::make<grid::FlexGrid>(Frame1, "gridIndiciDetail");
  lbContIndiciDetail_ = forms::make<QLabel>(Frame1, "lbContIndiciDetail");
  auto* bottoni = new QHBoxLayout;
  auto* SSC_AggGrigliaProdotto = forms::make<QPushButton>(Frame1, "SSC_AggGrigliaProdotto", "Aggiungi in Griglia Prodotto");
  auto* SSC_AggGrigliaIndice = forms::make<QPushButton>(Frame1, "SSC_AggGrigliaIndice", "Aggiungi in Griglia Indice");
  bottoni->addWidget(SSC_AggGrigliaProdotto);
  bottoni->addWidget(SSC_AggGrigliaIndice);
  f1->addWidget(gridIndiciDetail_, 1);
  f1->addWidget(lbContIndiciDetail_);
  f1->addLayout(bottoni);
  colonne->addWidget(Frame1, 3);
  fraAttendi_ = forms::makeWaitBand(this);
  resize(1150, 560);

  for (QPushButton* b : {cmdPulisci, SSC_InseriModifi_, SSC_Seleziona_, SSC_Esci, SSC_AggGrigliaProdotto,
                         SSC_AggGrigliaIndice})
    b->setAutoDefault(false);
  forms::collega(gridIndiciMaster_, &grid::FlexGrid::Click, this, &IndiciPersonali::gridIndiciMaster_Click);
  forms::collega(gridIndiciMaster_, &grid::FlexGrid::DblClick, this, &IndiciPersonali::gridIndiciMaster_DblClick);
  forms::collega(gridIndiciDetail_, &grid::FlexGrid::Click, this, &IndiciPersonali::gridIndiciDetail_Click);
  forms::collega(gridIndiciDetail_, &grid::FlexGrid::DblClick, this, &IndiciPersonali::gridIndiciDetail_DblClick);
  forms::collega(SSC_AggGrigliaProdotto, &QPushButton::clicked, this, &IndiciPersonali::SSC_AggGrigliaProdotto_Click);
  forms::collega(SSC_AggGrigliaIndice, &QPushButton::clicked, this, &IndiciPersonali::SSC_AggGrigliaIndice_Click);
  forms::collega(SSC_InseriModifi_, &QPushButton::clicked, this, &IndiciPersonali::SSC_InseriModifi_Click);
  forms::collega(cmdPulisci, &QPushButton::clicked, this, &IndiciPersonali::cmdPulisci_Click);
  forms::collega(SSC_Seleziona_, &QPushButton::clicked, this, &IndiciPersonali::SSC_Seleziona_Click);
  connect(SSC_Esci, &QPushButton::clicked, this, &IndiciPersonali::SSC_Esci_Click);
  // The grid's key presses pass through eventFilter first, which is how weights can be typed
  // straight into a cell.
  gridIndiciDetail_->installEventFilter(this);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Esci_Click(); });

  // Load
  gridIndiciMaster_->setHeadings({{"Nr.", 400}, {"key", 1}, {"Denominazione", 4000}});
  // Both grids keep their codes in columns of width 1, so the code travels with its row without
  // taking up room. The methods below find it in column 1, and changing the column order here
  // means changing those numbers too.
  gridIndiciMaster_->setFixedCols(1);
  gridIndiciDetail_->setHeadings(
      {{"Nr.", 400}, {"key", 1}, {"keyMaster", 1}, {"Descrizione", 4000}, {"Tipo", 500}, {"Perc.", 1000}});
  gridIndiciDetail_->setFixedCols(1);
  gridIndiciDetail_->setColAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
  pulisciGrigliaMaster();
  pulisciGrigliaDetail();
  impostaInserimento();
  shell::eseguiProtetto([this] { ricercaIndiciPersMaster(); });
}

void IndiciPersonali::Form_Activate() {
  const QString& c = shell::state().formChiamante;
  // The prefix tells the user which window opened this one; any other caller gets the plain title.
  const QString prefisso = c == "TabelleGen" ? "TABELLE GENERALI: " : c == "GestioneGlobale" ? "GESTIONE GLOBALE: " : "";
  setWindowTitle(forms::caption(" -- ", prefisso + "Inserimento modifica e cancellazione Indici PERSONALI"));
}

// Gives the code of the index being changed, or 0 while a new one is being composed. The hidden
// field is the single place it is kept, so changing that text switches the form between storing
// anew and updating.
qint64 IndiciPersonali::chiaveMaster() const { return static_cast<qint64>(text::val(codIndiceMaster_->text())); }

// Puts the form in the state for a new index. It does not touch the detail grid, so callers that
// want an empty composition also call pulisciGrigliaDetail, directly or through
// ricercaIndiciPersMaster.
void IndiciPersonali::impostaInserimento() {
  SSC_InseriModifi_->setText("Inserimento");
  fraInfo_->setTitle("Inserimento Indice Personale");
  txtDenominazione_->clear();
  codIndiceMaster_->setText("0");
  codIndiceDetail_->setText("0");
  SSC_Seleziona_->setEnabled(false);
  fraAttendi_->hide();
}

// Puts the form in the state for changing a stored index. The elements are read from the archive
// again, so unsaved edits in the detail grid are replaced. This is where Seleziona becomes
// available; impostaInserimento turns it off again.
void IndiciPersonali::impostaModifica(qint64 key, const QString& nome) {
  codIndiceMaster_->setText(QString::number(key));
  txtDenominazione_->setText(nome);
  ricercaIndiciPersDetail(key);
  SSC_InseriModifi_->setText("Modifica ");
  fraInfo_->setTitle("Modifica \"" + nome + "\"");
  SSC_Seleziona_->setEnabled(true);
}

// A key of 0 or less leaves the form ready for a new index, while the portfolio code is kept
// either way. That code is used later, when an index is deleted, to warn about its tie to the
// portfolio.
void IndiciPersonali::preparaModifica(qint64 key, const QString& nome, qint64 codPort) {
  if (key > 0) impostaModifica(key, nome);
  codPort_->setText(QString::number(codPort));
}

void IndiciPersonali::pulisciGrigliaMaster() {
  forms::svuotaGriglia(gridIndiciMaster_);
  lbContIndiciPers_->setText("Nessun Indice personale presenti in archivio");
}

// Resets the counter together with the grid, because aggiungiElemento works out the next free row
// from numElementi. Emptying the grid without this would put the next element too far down.
void IndiciPersonali::pulisciGrigliaDetail() {
  forms::svuotaGriglia(gridIndiciDetail_);
  lbContIndiciDetail_->setText("Nessun strumento finanziario trovato");
  numElementi = 0;
}

// Also empties the detail grid, so after a store or a deletion no elements of the previous index
// stay on screen. With no stored index it returns before touching the left grid, so a caller that
// may have removed the last one must empty that grid first.
void IndiciPersonali::ricercaIndiciPersMaster() {
  pulisciGrigliaDetail();
  const std::vector<IndicePersonale> v = indiciPersonali();
  if (v.empty()) return;
  std::vector<QStringList> righe;
  for (size_t i = 0; i < v.size(); ++i) righe.push_back({QString::number(i + 1), QString::number(v[i].key), v[i].denominazione});
  gridIndiciMaster_->fill(std::move(righe));
  lbContIndiciPers_->setText("Presenti in archivio nr. " + QString::number(v.size()) + " indici personali");
}

// A key of 0 returns before the grid is emptied, so the elements already shown stay. Otherwise the
// old rows go even if the index turns out to have no elements.
void IndiciPersonali::ricercaIndiciPersDetail(qint64 key) {
  if (key == 0) return;
  pulisciGrigliaDetail();
  const std::vector<Elemento> v = elementiIndice(key);
  if (!v.empty()) {
    std::vector<QStringList> righe;
    for (size_t i = 0; i < v.size(); ++i)
      righe.push_back({QString::number(i + 1), QString::number(v[i].key), QString::number(v[i].keyMaster), v[i].descr,
                       v[i].tipo, v[i].perc});
    gridIndiciDetail_->fill(std::move(righe));
    lbContIndiciDetail_->setText("Composto da nr. " + QString::number(v.size()) + " strumenti finanziari");
  }
  // Set after the fill because pulisciGrigliaDetail has just put it back to 0. With three elements
  // it becomes 3, and the next addition goes to row 4.
  numElementi = static_cast<int>(v.size());
}

void IndiciPersonali::gridIndiciMaster_Click() {
  const int r = gridIndiciMaster_->MouseRow();
  // Row 0 holds the headings, and a click can also fall outside the rows. A row without a code,
  // such as a blank one, is turned away by the key test that follows.
  if (r < 1 || r >= gridIndiciMaster_->Rows()) return;
  const qint64 key = static_cast<qint64>(text::val(gridIndiciMaster_->TextMatrix(r, 1)));
  if (key == 0) return;
  impostaModifica(key, text::trim(gridIndiciMaster_->TextMatrix(r, 2)));
}

// A double click on a stored index deletes it after a confirmation. The question mentions the
// portfolio when the one in codPort is tied to this very index, since that tie goes as well.
void IndiciPersonali::gridIndiciMaster_DblClick() {
  const int r = gridIndiciMaster_->MouseRow();
  if (r < 1 || r >= gridIndiciMaster_->Rows()) return;
  const qint64 key = static_cast<qint64>(text::val(gridIndiciMaster_->TextMatrix(r, 1)));
  if (key == 0) return;
  codIndiceMaster_->setText(QString::number(key));
  QString collegamento;
  const qint64 port = static_cast<qint64>(text::val(codPort_->text()));
  if (port > 0 && engine::indicePersPortafoglio(port) == key)
    collegamento = "\r\n(Ricorda che verranno anche cancellato il collegamento con il portafoglio \"" +
                   shell::titoloPortafoglio(port) + "\")";
  // An index without a name is named by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare l'indice personale \"",
                                  .nome = txtDenominazione_->text(),
                                  .dopo = "\"?" + collegamento,
                                  .senzaNome = "Vuoi veramente cancellare l'indice personale con codice " +
                                               QString::number(key) + "?" + collegamento,
                                  .stile = ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation}))
    return;
  cancellaIndice(key);
  // The left grid is emptied here because ricercaIndiciPersMaster leaves it alone when the archive
  // holds no index. Without this step, deleting the last index would leave its row on screen.
  pulisciGrigliaMaster();
  pulisciGrigliaDetail();
  impostaInserimento();
  ricercaIndiciPersMaster();
}

// Decides where typed digits will go. The current column is set to the code column first and moved
// to 5 when the click fell on the weight, so digitaPercentuale accepts keys after a click on
// "Perc." and beeps after a click elsewhere in the row.
void IndiciPersonali::gridIndiciDetail_Click() {
  const int r = gridIndiciDetail_->MouseRow();
  if (r < 1 || r >= gridIndiciDetail_->Rows()) return;
  const int colonna = gridIndiciDetail_->MouseCol();
  gridIndiciDetail_->setRow(r);
  gridIndiciDetail_->setCol(1);
  codIndiceDetail_->setText(QString::number(static_cast<qint64>(text::val(gridIndiciDetail_->TextMatrix(r, 1)))));
  if (colonna == 5) gridIndiciDetail_->setCol(5);
}

// Counts the rows that carry a code, since a blank row may be present and must not pass for an
// element.
int IndiciPersonali::righeElementi() const {
  int n = 0;
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r)
    if (!text::trim(gridIndiciDetail_->TextMatrix(r, 1)).isEmpty()) ++n;
  return n;
}

void IndiciPersonali::gridIndiciDetail_DblClick() {
  const int r = gridIndiciDetail_->MouseRow();
  if (r < 1 || r >= gridIndiciDetail_->Rows()) return;
  const qint64 key = static_cast<qint64>(text::val(gridIndiciDetail_->TextMatrix(r, 1)));
  if (key == 0) return;
  codIndiceDetail_->setText(QString::number(key));
  // The last element cannot be removed, because an index must keep at least one;
  // controllaIndicePers enforces the same rule when storing.
  if (righeElementi() == 1) {
    ui::msgBox("Ci deve essere almeno un elemento associato!", ui::vbExclamation);
    return;
  }
  // The element double-clicked is named by its description, or by its code.
  if (!ui::confermaCancellazione({.prima = "Vuoi veramente cancellare l'elemento \"",
                                  .nome = text::trim(gridIndiciDetail_->TextMatrix(r, 3)),
                                  .dopo = "\" dall'indice personale?",
                                  .senzaNome = "Vuoi veramente cancellare l'elemento con codice " +
                                               QString::number(key) + " dall'indice personale?",
                                  .stile = ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation}))
    return;
  // The element leaves the grid only: the index changes when it is stored.
  gridIndiciDetail_->RemoveItem(r);
  // Closes the gap in the "Nr." column, then takes the counter from the grid less its heading row.
  // Both must follow the removal, or the next addition would get a wrong number and row.
  gridIndiciDetail_->renumber();
  numElementi = gridIndiciDetail_->Rows() - 1;
}

void IndiciPersonali::SSC_AggGrigliaProdotto_Click() { aggiungiElemento("P"); }
void IndiciPersonali::SSC_AggGrigliaIndice_Click() { aggiungiElemento("I"); }

// Opens the picker for a product ("P") or an index ("I") and appends the choice to the grid with a
// weight of "0". The picker hands its result back through shared state, where 0 means nothing was
// chosen, so that state is cleared both before opening and after use.
void IndiciPersonali::aggiungiElemento(const QString& tipo) {
  codIndiceDetail_->setText("0");
  const bool prodotto = tipo == "P";
  // A pick left from an earlier opening never counts.
  if (prodotto) engine::state().codProdCorrente = 0;
  else state().keyIndiceScelto = 0;
  QString& chiamante = shell::state().formChiamante;
  // A copy, not a reference: chiamante refers to the shared value itself, which the next line
  // overwrites. The name is put back after the picker closes because Form_Activate and
  // SSC_Esci_Click depend on it to know who opened this window.
  const QString prima = chiamante;
  chiamante = "IndiciPersonali";
  forms::showModal(prodotto ? "Fondi" : "visualizzaIndici");
  shell::state().formChiamante = prima;
  // Handles what is pending, such as repaints after the picker closes, while holding back clicks
  // and keys so that no other action on the form starts halfway through the addition.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const qint64 key = prodotto ? engine::state().codProdCorrente : state().keyIndiceScelto;
  if (key == 0) {
    ui::msgBox(prodotto ? "Non hai selezionato nessun prodotto!" : "Non hai selezionato nessun Indice!", ui::vbCritical);
    return;
  }
  if (controllaElementoGriglia(key, tipo)) {
    ui::msgBox(prodotto ? "Prodotto già presente in griglia!" : "Indice già presente in griglia!", ui::vbCritical);
    return;
  }
  codIndiceDetail_->setText(QString::number(key));
  // The grid needs one row more than there are elements, for the headings. With 2 elements the
  // counter becomes 3, the grid gets 4 rows, and the new element goes in row 3. Column 2 is not
  // written, as the element does not come from a stored index.
  ++numElementi;
  gridIndiciDetail_->setRows(numElementi + 1);
  const int r = numElementi;
  gridIndiciDetail_->setTextMatrix(r, 0, QString::number(r));
  gridIndiciDetail_->setTextMatrix(r, 1, QString::number(key));
  gridIndiciDetail_->setTextMatrix(r, 3, descrizioneElemento(key, tipo));
  gridIndiciDetail_->setTextMatrix(r, 4, tipo);
  gridIndiciDetail_->setTextMatrix(r, 5, "0");
  if (prodotto) engine::state().codProdCorrente = 0;
  else state().keyIndiceScelto = 0;
}

// Code and type must both match, because products and indices are numbered separately here: code
// 12 may appear once as "P" and once as "I", but not twice with the same type.
bool IndiciPersonali::controllaElementoGriglia(qint64 key, const QString& tipo) const {
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r) {
    const qint64 k = static_cast<qint64>(text::val(gridIndiciDetail_->TextMatrix(r, 1)));
    if (k > 0 && k == key && gridIndiciDetail_->TextMatrix(r, 4) == tipo) return true;
  }
  return false;
}

// Takes the key presses that carry text and stops them from reaching the grid. Arrow keys carry
// none, so they fall through and still move the selection.
bool IndiciPersonali::eventFilter(QObject* watched, QEvent* e) {
  if (watched == gridIndiciDetail_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Moving through the grid stays the grid's; what types goes to the weight.
    if (!k->text().isEmpty()) {
      digitaPercentuale(k);
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

// Edits the weight as text, one key at a time, always at its end. Backspace drops the last
// character, a backslash empties the cell, a point or comma adds a comma, and other characters are
// ignored. A new element starts at "0", so typing 1 2 . 5 gives "012,5"; the text as a whole is
// judged by controllaPesi when the index is stored.
void IndiciPersonali::digitaPercentuale(QKeyEvent* k) {
  if (gridIndiciDetail_->Col() != 5) {
    QApplication::beep();
    return;
  }
  const int r = gridIndiciDetail_->Row();
  if (r < 1 || gridIndiciDetail_->TextMatrix(r, 1).isEmpty()) {
    ui::msgBox("Inserire prima l'elemento!");
    return;
  }
  QString t = gridIndiciDetail_->TextMatrix(r, 5);
  const QString c = k->text();
  if (k->key() == Qt::Key_Backspace) {
    if (!t.isEmpty()) t.chop(1);
  } else if (c == "\\") {
    t.clear();
  } else if (c == "." || c == ",") {
    t += ",";
  } else if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') {
    t += c;
  } else {
    return;
  }
  gridIndiciDetail_->setTextMatrix(r, 5, t);
}

// Checks the name, then the presence of elements, then the weights, and stops at the first of the
// two former that is missing. The weights come back in pesi, in the order of the rows that have a
// code; the caller may use them when the result is true.
bool IndiciPersonali::controllaIndicePers(std::vector<double>& pesi) {
  if (text::trim(txtDenominazione_->text()).isEmpty()) {
    ui::msgBox("Nessuna Denominazione indice inserita!", ui::vbCritical);
    txtDenominazione_->setFocus();
    return false;
  }
  std::vector<int> righe;
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r)
    if (!text::trim(gridIndiciDetail_->TextMatrix(r, 1)).isEmpty()) righe.push_back(r);
  if (righe.empty()) {
    ui::msgBox("Ci deve essere almeno un elemento associato!", ui::vbCritical);
    return false;
  }
  std::vector<QString> perc;
  for (int r : righe) perc.push_back(gridIndiciDetail_->TextMatrix(r, 5));
  const ControlloPesi c = controllaPesi(perc);
  // Writes the texts back after the check, so the user sees the weights as controllaPesi left
  // them. perc[i] belongs to grid row righe[i], which need not be row i + 1 when a blank row is
  // skipped.
  for (size_t i = 0; i < righe.size(); ++i) gridIndiciDetail_->setTextMatrix(righe[i], 5, perc[i]);
  // Messages are shown whether or not the weights are accepted; the result alone decides if
  // storing goes on.
  for (const QString& m : c.messaggi) ui::msgBox(m, ui::vbCritical);
  pesi = c.valori;
  return c.accettato;
}

void IndiciPersonali::SSC_InseriModifi_Click() {
  std::vector<double> pesi;
  if (!controllaIndicePers(pesi)) return;
  std::vector<ElementoDaSalvare> elementi;
  // Counts the rows with a code, not the grid rows. The loop must skip the same rows as
  // controllaIndicePers, or each weight would slip to another element.
  size_t i = 0;
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r) {
    if (text::trim(gridIndiciDetail_->TextMatrix(r, 1)).isEmpty()) continue;
    elementi.push_back({static_cast<qint64>(text::val(gridIndiciDetail_->TextMatrix(r, 1))),
                        text::trim(gridIndiciDetail_->TextMatrix(r, 4)), pesi[i++]});
  }
  qint64 key = chiaveMaster();
  const QString nome = text::trim(txtDenominazione_->text());
  // The index may have been deleted since it was loaded. Saying yes sets the key to 0, so the
  // composition is stored as a new index; saying no leaves the form and its grid untouched.
  if (key > 0 && !esisteIndice(key)) {
    if (ui::msgBox("L'indice personale \"" + nome + "\" non è più in archivio.\r\nVuoi memorizzarlo come nuovo indice?",
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion) == ui::vbNo)
      return;
    key = 0;
  }
  // A result of 0 means nothing was stored. Returning here keeps the composition on screen, while
  // a success clears the form and reads the list again.
  if (memorizzaIndice(key, nome, elementi) == 0) {
    ui::msgBox("L'indice personale \"" + nome + "\" non è più in archivio: nulla è stato memorizzato.", ui::vbCritical);
    return;
  }
  ui::msgBox("Memorizzazione completata!", ui::vbInformation);
  impostaInserimento();
  ricercaIndiciPersMaster();
}

void IndiciPersonali::cmdPulisci_Click() {
  impostaInserimento();
  pulisciGrigliaDetail();
}

// Sends the rows as they stand in the grid, with unsaved edits included, and closes. If the
// comparison view cannot be loaded, the form stays open with its contents.
void IndiciPersonali::SSC_Seleziona_Click() {
  QWidget* vista = forms::load("analisiIndici");
  if (!vista) return;
  forms::Avanzamento avanzamento({fraAttendi_});
  QVariantList righe;
  for (int r = 1; r < gridIndiciDetail_->Rows(); ++r) {
    if (text::trim(gridIndiciDetail_->TextMatrix(r, 1)).isEmpty()) continue;
    const qint64 key = static_cast<qint64>(text::val(gridIndiciDetail_->TextMatrix(r, 1)));
    const QString tipo = text::trim(gridIndiciDetail_->TextMatrix(r, 4));
    // The order of the texts is the contract with riceviIndice: number, key, keyMaster,
    // description, currency, type, weight. The currency is not in the grid and is looked up for
    // each element; keyMaster is blank for elements added in this session.
    righe.push_back(QStringList{gridIndiciDetail_->TextMatrix(r, 0), QString::number(key),
                                gridIndiciDetail_->TextMatrix(r, 2), gridIndiciDetail_->TextMatrix(r, 3),
                                valutaElemento(key, tipo), tipo, gridIndiciDetail_->TextMatrix(r, 5)});
  }
  forms::call(vista, "riceviIndice", {righe, chiaveMaster(), text::trim(txtDenominazione_->text())});
  avanzamento.fine();
  close();
}

// Returns to the window named by formChiamante; with any other name the form just closes.
void IndiciPersonali::SSC_Esci_Click() {
  const QString& c = shell::state().formChiamante;
  if (c == "GestioneGlobale") forms::show("analisiIndici");
  else if (c == "TabelleGen") forms::show("TabelleGen");
  close();
}

}  // namespace products::indices
