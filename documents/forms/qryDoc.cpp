/*
 * Searches the archived documents by owner, kind, date interval and title text, and shows the rows
 * in the grid inherited from FinestraDocumenti. Each search handler packs the controls into a
 * Ricerca and sets flag, then caricaDocumenti either reads the archive or, with flag at 1, narrows
 * the rows held in righe_. An owner is chosen through a modal picker that hands its result back in
 * shared state; the label lblCodice_ then marks the choice and the hidden cnom_ holds the code
 * used for searching and filing. contaDocumenti is the count that lets a text search refine
 * instead of read.
 */
#include "documents/forms/qryDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Lookups.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace documents {
namespace {

// Indexed by the position in cbScelta_, so the order must match the items added in the
// constructor: position 2, the mandates, gives 'I'. Position 0 means every kind and has no letter;
// callers test for at least 1 before using the table.
const char kLettere[] = {'\0', 'N', 'I', 'P', 'V'};
const QString kContatore = "Doc. Allegati presenti n.ro  ";

// First day of the current month, the default lower date: on 29 December 2023 it gives 1 December
// 2023.
QDate inizioMese() {
  const QDate oggi = shell::oggi();
  return QDate(oggi.year(), oggi.month(), 1);
}

}  // namespace

// Builds the window around controls the base class already owns: the grid, the four check boxes,
// the title field and the two buttons of the insertion frame are only placed in layouts here. The
// handlers are connected before the initial state is set.
qryDoc::qryDoc(QWidget* parent) : FinestraDocumenti({}, parent) {
  setObjectName("qryDoc");
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "qryDoc");

  auto* ricerca = forms::make<QGroupBox>(this, "Frame1", "Ricerca Documenti");
  auto* r = new QGridLayout(ricerca);
  cbScelta_ = forms::make<QComboBox>(ricerca, "cbScelta");
  forms::chooseOnly(cbScelta_);
  r->addWidget(cbScelta_, 0, 0);
  txtRicercaPortNom_ = forms::make<QLineEdit>(ricerca, "txtRicercaPortNom");
  forms::selectAllOnClick(txtRicercaPortNom_);
  r->addWidget(txtRicercaPortNom_, 0, 1);
  cmdTrova_ = forms::make<QPushButton>(ricerca, "cmdTrova", "R");
  cmdPulisci_ = forms::make<QPushButton>(ricerca, "cmdPulisci", "P");
  for (QPushButton* b : {cmdTrova_, cmdPulisci_}) b->setMaximumWidth(32);
  r->addWidget(cmdTrova_, 0, 2);
  r->addWidget(cmdPulisci_, 0, 3);
  lblCodice_ = forms::make<QLabel>(ricerca, "lblCodice");
  r->addWidget(lblCodice_, 0, 4);
  auto* perData = forms::make<QGroupBox>(ricerca, "Frame2", "Ricerca per data");
  auto* d = new QHBoxLayout(perData);
  d->addWidget(new QLabel("Dal", perData));
  dtpDataDA_ = forms::makeDateBox(perData, "dtpDataDA");
  d->addWidget(dtpDataDA_);
  d->addWidget(new QLabel("Al", perData));
  dtpDataA_ = forms::makeDateBox(perData, "dtpDataA");
  d->addWidget(dtpDataA_);
  auto* avviaData = forms::make<QPushButton>(perData, "SS_RicercaData", "Avvia");
  d->addWidget(avviaData);
  r->addWidget(perData, 1, 0, 1, 2);
  auto* perStringa = forms::make<QGroupBox>(ricerca, "Frame3", "Ricerca Stringa");
  auto* t = new QHBoxLayout(perStringa);
  txtStringa_ = forms::make<QLineEdit>(perStringa, "txtStringa");
  forms::selectAllOnClick(txtStringa_);
  t->addWidget(txtStringa_, 1);
  auto* avviaStringa = forms::make<QPushButton>(perStringa, "SSRicercaStringa", "Avvia");
  t->addWidget(avviaStringa);
  r->addWidget(perStringa, 1, 2, 1, 3);
  auto* pulisci = forms::make<QPushButton>(ricerca, "SSCommand1", "Pulisci");
  r->addWidget(pulisci, 0, 5);
  auto* minimizza = forms::make<QPushButton>(ricerca, "Command1", "-");
  minimizza->setMaximumWidth(32);
  r->addWidget(minimizza, 0, 6);
  // Never shown: it keeps the full owner code, while the visible label has only the number and the
  // text box the description.
  cnom_ = forms::make<QLineEdit>(ricerca, "cnom");
  cnom_->hide();
  colonna->addWidget(ricerca);

  colonna->addWidget(Grid3_, 1);
  lblCont_ = forms::make<QLabel>(this, "lblCont");
  colonna->addWidget(lblCont_);

  fraInseri_ = forms::make<QGroupBox>(this, "fraInseri", "Inserimento Documenti");
  auto* f = new QHBoxLayout(fraInseri_);
  for (QCheckBox* c : {Check1_, Check2_, Check3_, Check4_}) f->addWidget(c);
  f->addSpacing(20);
  f->addWidget(new QLabel("Titolo", fraInseri_));
  f->addWidget(desdocu_, 1);
  f->addWidget(Cmalle_);
  f->addWidget(Cmmode_);
  colonna->addWidget(fraInseri_);

  // activated fires on a user's choice only, not on setCurrentIndex, which is why the constructor
  // calls cbScelta_Click itself after selecting the first item.
  connect(cbScelta_, qOverload<int>(&QComboBox::activated), this, &qryDoc::cbScelta_Click);
  connect(cmdTrova_, &QPushButton::clicked, this, &qryDoc::cmdTrova_Click);
  connect(cmdPulisci_, &QPushButton::clicked, this, &qryDoc::cmdPulisci_Click);
  connect(avviaData, &QPushButton::clicked, this, &qryDoc::SS_RicercaData_Click);
  connect(avviaStringa, &QPushButton::clicked, this, &qryDoc::SSRicercaStringa_Click);
  connect(pulisci, &QPushButton::clicked, this, &qryDoc::SSCommand1_Click);
  connect(minimizza, &QPushButton::clicked, this, &qryDoc::Command1_Click);

  // Load
  resize(1200, 760);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 100, true);
  flag = 0;
  gri3();
  cbScelta_->addItems({"Tutti i Documenti", "Documenti legati a Nomi", "Documenti legati a Incarichi",
                       "Documenti legati a Portafogli", "Documenti legati a Tipologie"});
  cbScelta_->setCurrentIndex(0);
  cbScelta_Click();
  dtpDataDA_->setDate(inizioMese());
  dtpDataA_->setDate(shell::oggi());
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

void qryDoc::Form_Activate() {
  azzeraModifica();
  setWindowTitle(forms::caption(" -- DOCUMENTI: ", "Inserimento modifica e cancellazione Documentazione allegata"));
}

void qryDoc::Command1_Click() { showMinimized(); }

// The code stays in cnom_ after the choice is dropped, so it means something only while
// proprietarioScelto is true.
QString qryDoc::codiceProprietario() const { return cnom_->text(); }

bool qryDoc::proprietarioScelto() const { return !lblCodice_->text().isEmpty(); }

void qryDoc::bordo(bool piatto) {
  txtRicercaPortNom_->setFrame(!piatto);
  txtRicercaPortNom_->setReadOnly(piatto);  // typing is ignored while an owner is chosen
}

void qryDoc::svuotaGrigliaAppoggio() { righe_.clear(); }

// Clears rows, texts, owner label and counters and puts the dates back to the current month up to
// today. The kind selected in cbScelta_ is kept. With flag and contaDocumenti at 0 the next text
// search reads the archive.
void qryDoc::canceda() {
  svuotaGrigliaDocumenti();
  svuotaGrigliaAppoggio();
  testiCercati.clear();
  ricerca_ = Ricerca{};
  txtStringa_->clear();
  txtRicercaPortNom_->clear();
  desdocu_->clear();
  lblCodice_->clear();
  lblCont_->clear();
  fraInseri_->setTitle("Inserimento Documenti");
  dtpDataDA_->setDate(inizioMese());
  dtpDataA_->setDate(shell::oggi());
  flag = 0;
  contaDocumenti = 0;
}

// A change of kind drops an owner chosen under the previous one, since its code carries that
// kind's letter. Without an owner the rows stay on show when moving to a specific kind, but
// contaDocumenti goes to 0, so the next text search reads the archive rather than refining rows of
// another kind.
void qryDoc::cbScelta_Click() {
  const bool tutti = cbScelta_->currentIndex() <= 0;
  // The casts give the list a single element type; a braced list of different pointer types would
  // not compile in this loop.
  for (QWidget* w : {static_cast<QWidget*>(cmdTrova_), static_cast<QWidget*>(cmdPulisci_),
                     static_cast<QWidget*>(txtRicercaPortNom_)})
    w->setEnabled(!tutti);
  if (tutti) canceda();
  if (!lblCodice_->text().isEmpty()) canceda();
  bordo(false);
  flag = 0;
  contaDocumenti = 0;
}

// Drops the owner only: the rows on show and their count remain.
void qryDoc::cmdPulisci_Click() {
  txtRicercaPortNom_->clear();
  lblCodice_->clear();
  bordo(false);
}

// Each case follows the same order: empty the shared result, load the picker, pass it the typed
// text, show it modally, read the result. Emptying first matters, because a picker closed without
// a choice would otherwise appear to return the previous one.
void qryDoc::cmdTrova_Click() {
  const int tipo = cbScelta_->currentIndex();
  if (tipo < 1 || tipo > 4) return;
  shell::ShellState& s = shell::state();
  const QString testo = txtRicercaPortNom_->text();
  QString numero, descrizione;
  switch (tipo) {
    case 1: {
      s.codNomeScelto.clear();
      s.nomeScelto.clear();
      QWidget* p = forms::load("ListNom");
      if (!p) return;
      forms::setControlText(p, "codnome", testo);
      forms::showModal("ListNom");
      numero = s.codNomeScelto;
      descrizione = s.nomeScelto;
      break;
    }
    case 2: {
      mandates::state().keyIncaricoCorrente = 0;
      QWidget* p = forms::load("ListInca");
      if (!p) return;
      forms::setControlText(p, "txtIncarico", testo);
      // This picker's search is started by name before it is shown, so that it opens on the text
      // just passed.
      forms::call(p, "SSC_RicercaCod_Click");
      forms::showModal("ListInca");
      const qint64 chiave = mandates::state().keyIncaricoCorrente;
      // The mandate comes back as a numeric key, with 0 for no choice; its title has to be loaded
      // into the shared state before it can be read.
      if (chiave >= 1) {
        mandates::leggiIncarico(chiave);
        numero = QString::number(chiave);
        descrizione = mandates::state().titoloIncaricoCorrente;
      }
      break;
    }
    case 3: {
      s.codPortScelto.clear();
      s.titoloPortScelto.clear();
      QWidget* p = forms::load("Listban");
      if (!p) return;
      forms::setControlText(p, "Bancapar", testo);
      forms::showModal("Listban");
      numero = s.codPortScelto;
      descrizione = s.titoloPortScelto;
      break;
    }
    case 4: {
      s.codTipoDocScelto.clear();
      s.descrTipoDocScelto.clear();
      QWidget* p = forms::load("ListTipoDoc");
      if (!p) return;
      forms::setControlText(p, "codTipoDoc", testo);
      forms::showModal("ListTipoDoc");
      numero = s.codTipoDocScelto;
      descrizione = s.descrTipoDocScelto;
      break;
    }
  }
  if (!numero.isEmpty()) {
    lblCodice_->setText(numero);
    txtRicercaPortNom_->setText(descrizione);
    // The namespace is spelled out because the member function of the same name would hide the
    // free one, which takes the kind's letter and the number.
    cnom_->setText(documents::codiceProprietario(QChar(kLettere[tipo]), static_cast<qint64>(text::val(numero))));
    bordo(true);
    // Runs last, as the search reads the label, the description and cnom_ set just above.
    SS_RicercaData_Click();
  } else {
    cmdPulisci_Click();
    txtRicercaPortNom_->setFocus();
  }
  if (!txtRicercaPortNom_->text().isEmpty())
    fraInseri_->setTitle("Inserimento Documenti per: " + txtRicercaPortNom_->text());
}

void qryDoc::SS_RicercaData_Click() {
  const QDate da = dtpDataDA_->date(), a = dtpDataA_->date();
  // Equal dates pass, giving a one-day interval; only an upper date before the lower one is
  // refused.
  if (da.daysTo(a) < 0) {
    ui::msgBox("Intervallo di date non corretto!", ui::vbExclamation);
    return;
  }
  const int tipo = cbScelta_->currentIndex();
  Ricerca r;
  r.conDate = true;
  r.da = da;
  r.a = a;
  if (tipo >= 1 && tipo <= 4) {
    // A chosen owner restricts the search to its code; with no owner, the kind's letter takes in
    // the documents of every owner of that kind.
    if (!lblCodice_->text().isEmpty() && !txtRicercaPortNom_->text().isEmpty()) r.cnom = cnom_->text();
    else if (lblCodice_->text().isEmpty()) r.lettera = QChar(kLettere[tipo]);
  }
  r.testo = txtStringa_->text();
  ricerca_ = r;
  // A date search starts afresh from the archive, even with rows on show.
  flag = 0;
  caricaDocumenti();
}

void qryDoc::SSRicercaStringa_Click() {
  // The clamp keeps the index inside the five messages below, which follow the order of the
  // combo's items; no selection, -1, becomes 0.
  const int tipo = qBound(0, cbScelta_->currentIndex(), 4);
  if (txtStringa_->text().isEmpty() && lblCodice_->text().isEmpty()) {
    static const char* const messaggi[] = {"Indicare una stringa di ricerca",
                                           "Indicare un Nome oppure una stringa di ricerca",
                                           "Indicare un Incarico oppure una stringa di ricerca",
                                           "Indicare un Portafoglio oppure una stringa di ricerca",
                                           "Indicare un Documento oppure una stringa di ricerca"};
    ui::msgBox(messaggi[tipo], ui::vbInformation);
    return;
  }
  Ricerca r;
  if (tipo >= 1) {
    if (!lblCodice_->text().isEmpty() && !txtRicercaPortNom_->text().isEmpty()) r.cnom = cnom_->text();
    else if (lblCodice_->text().isEmpty()) r.lettera = QChar(kLettere[tipo]);
  }
  r.testo = txtStringa_->text();
  ricerca_ = r;
  // With rows on show the text narrows them in memory, and the Ricerca just stored is not run.
  if (contaDocumenti > 0) flag = 1;
  caricaDocumenti();
}

void qryDoc::SSCommand1_Click() { canceda(); }

void qryDoc::caricaDocumenti() {
  if (flag == 1) {
    // Refinement: the rows on show that hold the text, renumbered.
    std::vector<QStringList> tenute;
    for (int i : righeCheContengono(righe_, txtStringa_->text())) {
      // Moving leaves emptied lists behind in righe_, which is replaced as a whole after the loop.
      // The number is taken after the push, so it starts at 1: if the third and seventh rows are
      // kept, they become 1 and 2.
      tenute.push_back(std::move(righe_[i]));
      tenute.back()[kNr] = grid::testoNumero(static_cast<int>(tenute.size()));
    }
    righe_ = std::move(tenute);
    contaDocumenti = static_cast<int>(righe_.size());
    // The grid gets a copy, because righe_ must survive for the next refinement.
    riempiGriglia(std::vector<QStringList>(righe_));
    // Successive texts are chained for the counter: "casa" followed by "2023" reads "casa + 2023".
    testiCercati = testiCercati.isEmpty() ? txtStringa_->text() : testiCercati + " + " + txtStringa_->text();
    lblCont_->setText(kContatore + QString::number(contaDocumenti) + " per \"" + testiCercati + "\"");
    return;
  }
  svuotaGrigliaDocumenti();
  // Zeroed before the read, so that after an error or an empty result the next text search goes to
  // the archive again.
  contaDocumenti = 0;
  QStringList dateInvalide;
  std::vector<QStringList> righe;
  try {
    righe = righeCerca(ricerca_, shell::oggi(), dateInvalide);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  if (righe.empty()) {
    ui::msgBox("Nessun documento trovato!", ui::vbInformation);
    return;
  }
  contaDocumenti = static_cast<int>(righe.size());
  righe_ = righe;
  riempiGriglia(std::move(righe));
  testiCercati = txtStringa_->text();
  lblCont_->setText(kContatore + QString::number(contaDocumenti));
  mostraDateInvalide(dateInvalide);
}

// A click on the kNomeDoc column tells which owner the document belongs to; a click on another
// column opens the document.
void qryDoc::clickColonna(int riga, int colonna) {
  if (colonna != kNomeDoc) {
    apridoc();
    return;
  }
  const QString cella = Grid3_->TextMatrix(riga, kNomeDoc);
  const QString lettera = cella.left(1).toUpper();
  // The cell starts with the kind's letter, and up to five characters after it are read as the
  // owner's number: "P12345" gives 'P' and 12345. A letter outside the four known ones, or an
  // empty cell, shows nothing.
  const qint64 numero = static_cast<qint64>(text::val(cella.mid(1, 5)));
  if (lettera == "N") ui::msgBox("Documento collegato al nominativo: " + shell::cognomeNome(numero));
  else if (lettera == "P") ui::msgBox("Documento collegato al portafogli: " + shell::titoloPortafoglio(numero));
  else if (lettera == "V")
    ui::msgBox("Documento collegato al tipo: " + shell::descrCartellaDoc(static_cast<int>(numero)));
  else if (lettera == "I") {
    mandates::leggiIncarico(numero);
    ui::msgBox("Documento collegato all'incarico:" + mandates::state().titoloIncaricoCorrente);
  }
}

}  // namespace documents
