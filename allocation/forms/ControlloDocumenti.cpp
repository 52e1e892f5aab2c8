/*
 * Lists portfolio holders by the state of their identity document and by whether they have an
 * investor profile, in two frames that search apart. The constructor builds the widgets first,
 * then sets up the grids, the kinds of search and the dates, since each later step uses widgets
 * made before it. A search empties its grid, asks the allocation functions for rows, turns them
 * into cell texts and fills grid and count. A sort works on the rows already in the grid and keeps
 * its direction in a property of that grid.
 */
#include "allocation/forms/ControlloDocumenti.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "allocation/ElencoProfili.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace allocation {
namespace {

// Length in days of the proposed period: a start of 10 January gives an end of 9 February.
constexpr int kGiorniPeriodo = 30;
const char* kTip = "Ricerca gli appuntamenti secondo i parametri inseriti";

// The arrows of a spinner made by forms::makeSpinner.
QToolButton* freccia(QWidget* spinner, const char* verso) {
  // The arrow is found by its object name, the spinner's name plus "_Up" or "_Down". A renamed
  // spinner part gives null here, and the connections in costruisci would then leave the arrow
  // dead.
  return spinner->findChild<QToolButton*>(spinner->objectName() + verso);
}

QString giorno(const QDate& d) { return text::formatDateVb(d, "ddd"); }

}  // namespace

// The order matters: the grids need their headings before impostaDateScadenza puts the empty row
// in them, and caricaTipiRicerca hides the date fields for the first kind before the dates are
// set.
ControlloDocumenti::ControlloDocumenti(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ControlloDocumenti");
  costruisci();

  // Load.
  resize(1100, 720);
  // Resizer stays null when schermoPiccolo is not 0, so any new use of it must test it first.
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  impostaGriglie();
  caricaTipiRicerca();
  impostaDateScadenza();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
}

// Defined here and not in the header because the unique_ptr needs the full ClsResize type to
// delete it, and the header has just a forward declaration.
ControlloDocumenti::~ControlloDocumenti() = default;

// The widget pointers have no initial value in the header, so nothing may touch them before this
// has run.
void ControlloDocumenti::costruisci() {
  auto* colonna = new QVBoxLayout(this);
  menu_ = shell::MenuNavigazione::applica(this, "ControlloDocumenti");

  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Scadenze Documenti di riconoscimento");
  auto* f1 = new QVBoxLayout(Frame1);
  auto* riga1 = new QHBoxLayout;
  riga1->addWidget(new QLabel("Tipo ric.", Frame1));
  cbTipoRic_ = forms::make<QComboBox>(Frame1, "cbTipoRic");
  forms::chooseOnly(cbTipoRic_);
  riga1->addWidget(cbTipoRic_);
  lblDaAl_ = forms::make<QLabel>(Frame1, "lblDaAl", "Da");
  dtpDataDA_ = forms::makeDateBox(Frame1, "dtpDataDA");
  UpDown1_ = forms::makeSpinner(Frame1, "UpDown1");
  gioda_ = forms::make<QLabel>(Frame1, "gioda");
  lblA_ = forms::make<QLabel>(Frame1, "lblA", "a");
  dtpDataA_ = forms::makeDateBox(Frame1, "dtpDataA");
  UpDown2_ = forms::makeSpinner(Frame1, "UpDown2");
  gioa_ = forms::make<QLabel>(Frame1, "gioa");
  // The casts give the braced list one element type, without which the loop does not compile; the
  // order of the list is the order on the row.
  for (QWidget* w : {static_cast<QWidget*>(lblDaAl_), static_cast<QWidget*>(dtpDataDA_), UpDown1_,
                     static_cast<QWidget*>(gioda_), static_cast<QWidget*>(lblA_), static_cast<QWidget*>(dtpDataA_),
                     UpDown2_, static_cast<QWidget*>(gioa_)})
    riga1->addWidget(w);
  riga1->addStretch(1);
  auto* SSC_RicercaDoc = forms::make<QPushButton>(Frame1, "SSC_RicercaDoc", "Ricerca");
  SSC_RicercaDoc->setToolTip(kTip);
  riga1->addWidget(SSC_RicercaDoc);
  f1->addLayout(riga1);
  flxDocumenti_ = forms::make<grid::FlexGrid>(Frame1, "flxDocumenti");
  // Sorting here waits for a double click on the heading, while the profile grid below sorts on
  // the single click of its header signal.
  flxDocumenti_->setHeadingDblClick(true);
  f1->addWidget(flxDocumenti_, 1);
  lblContDoc_ = forms::make<QLabel>(Frame1, "lblContDoc");
  f1->addWidget(lblContDoc_);
  colonna->addWidget(Frame1, 1);

  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2", "Controllo presenza Profili");
  auto* f2 = new QVBoxLayout(Frame2);
  auto* riga2 = new QHBoxLayout;
  riga2->addWidget(new QLabel("Tipo ric.", Frame2));
  cbTipoRic2_ = forms::make<QComboBox>(Frame2, "cbTipoRic2");
  forms::chooseOnly(cbTipoRic2_);
  riga2->addWidget(cbTipoRic2_);
  riga2->addStretch(1);
  auto* SSC_RicercaProf = forms::make<QPushButton>(Frame2, "SSC_RicercaProf", "Ricerca");
  SSC_RicercaProf->setToolTip(kTip);
  riga2->addWidget(SSC_RicercaProf);
  f2->addLayout(riga2);
  flxProfili_ = forms::make<grid::FlexGrid>(Frame2, "flxProfili");
  f2->addWidget(flxProfili_, 1);
  lblContProf_ = forms::make<QLabel>(Frame2, "lblContProf");
  f2->addWidget(lblContProf_);
  colonna->addWidget(Frame2, 1);

  // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
  // why caricaTipiRicerca calls the handler itself.
  connect(cbTipoRic_, qOverload<int>(&QComboBox::activated), this, &ControlloDocumenti::cbTipoRic_Click);
  // The weekday labels hang on dateChanged, so the arrows need to change just the date and the
  // label follows.
  connect(dtpDataDA_, &QDateEdit::dateChanged, this, &ControlloDocumenti::dtpDataDA_Change);
  connect(dtpDataA_, &QDateEdit::dateChanged, this, &ControlloDocumenti::dtpDataA_Change);
  connect(freccia(UpDown1_, "_Up"), &QToolButton::clicked, this, &ControlloDocumenti::UpDown1_UpClick);
  connect(freccia(UpDown1_, "_Down"), &QToolButton::clicked, this, &ControlloDocumenti::UpDown1_DownClick);
  connect(freccia(UpDown2_, "_Up"), &QToolButton::clicked, this, &ControlloDocumenti::UpDown2_UpClick);
  connect(freccia(UpDown2_, "_Down"), &QToolButton::clicked, this, &ControlloDocumenti::UpDown2_DownClick);
  forms::collega(SSC_RicercaDoc, &QPushButton::clicked, this, &ControlloDocumenti::SSC_RicercaDoc_Click);
  forms::collega(SSC_RicercaProf, &QPushButton::clicked, this, &ControlloDocumenti::SSC_RicercaProf_Click);
  connect(flxDocumenti_, &grid::FlexGrid::DblClick, this, &ControlloDocumenti::flxDocumenti_DblClick);
  connect(flxProfili_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &ControlloDocumenti::flxProfili_HeadingClick);
}

void ControlloDocumenti::Form_Activate() {
  setWindowTitle(forms::caption(" -- NOMI: ", "Controllo Documenti nominativi"));
}

// Two rows are the heading and one empty row. Columns of width 1 are there for the code, not for
// the eye: the holder's code in column 2 and the day numbers in column 5, and 6 for the profiles.
// The sort handlers use these positions, so a moved column must be moved there too.
void ControlloDocumenti::impostaGriglie() {
  flxDocumenti_->setRows(2);
  flxDocumenti_->setHeadings(
      {{"Nr.", 400}, {"Dat.Sca", 1300}, {"codNome", 1}, {"Nome", 3500}, {"Descrizione", 5500}, {"D1", 1}});
  flxProfili_->setRows(2);
  flxProfili_->setHeadings({{"Nr.", 400}, {"Data Comp.", 1300}, {"codnome", 1}, {"Nome", 3500}, {"Data Firma", 1300},
                            {"D1", 1}, {"D2", 1}});
}

// The order of the items is a contract: cercaDocumenti casts the index of the first list to
// RicercaDocumenti, and SSC_RicercaProf_Click takes index 1 of the second as "with a profile".
void ControlloDocumenti::caricaTipiRicerca() {
  cbTipoRic_->addItems({"Nomi senza documento", "Nomi con documento scaduto", "Nomi con prossima scadenza"});
  cbTipoRic_->setCurrentIndex(0);
  cbTipoRic_Click();
  cbTipoRic2_->addItems({"Nomi senza alcun profilo", "Nomi con almeno un profilo"});
  cbTipoRic2_->setCurrentIndex(0);
}

// The end date is derived from the start, so the start is set first. The change handlers are also
// called by hand, because setDate gives no signal when the date is the one already held and the
// weekday label would stay blank.
void ControlloDocumenti::impostaDateScadenza() {
  flxDocumenti_->fill({QStringList()});
  flxProfili_->fill({QStringList()});
  dtpDataDA_->setDate(shell::oggi());
  dtpDataDA_Change();
  dtpDataA_->setDate(dtpDataDA_->date().addDays(kGiorniPeriodo));
  dtpDataA_Change();
}

// ---- the kind and the period ------------------------------------------------------------------

void ControlloDocumenti::cbTipoRic_Click() {
  // Kind 0 needs no date, kind 1 one date ("al", expired at that date), kind 2 both ("dal ... a").
  // The first group of widgets therefore shows for 1 and 2, the second for 2 alone.
  const int tipo = cbTipoRic_->currentIndex();
  for (QWidget* w : {static_cast<QWidget*>(lblDaAl_), static_cast<QWidget*>(dtpDataDA_), UpDown1_,
                     static_cast<QWidget*>(gioda_)})
    w->setVisible(tipo != 0);
  for (QWidget* w : {static_cast<QWidget*>(lblA_), static_cast<QWidget*>(dtpDataA_), UpDown2_,
                     static_cast<QWidget*>(gioa_)})
    w->setVisible(tipo == 2);
  if (tipo == 0) return;
  lblDaAl_->setText(tipo == 1 ? "al" : "dal");
  // Choosing a kind with dates sets the end again to 30 days after the start, so an end picked by
  // hand before is lost.
  dtpDataA_->setDate(dtpDataDA_->date().addDays(kGiorniPeriodo));
  dtpDataA_Change();
}

// A change of the start leaves the end where it is; it refreshes the weekday beside it and no
// more.
void ControlloDocumenti::dtpDataDA_Change() { gioda_->setText(giorno(dtpDataDA_->date())); }
void ControlloDocumenti::dtpDataA_Change() { gioa_->setText(giorno(dtpDataA_->date())); }
// Stepping goes through QDate, so month and year ends need no care: one day down from 1 January is
// 31 December of the year before.
void ControlloDocumenti::UpDown1_DownClick() { dtpDataDA_->setDate(dtpDataDA_->date().addDays(-1)); }
void ControlloDocumenti::UpDown1_UpClick() { dtpDataDA_->setDate(dtpDataDA_->date().addDays(1)); }
void ControlloDocumenti::UpDown2_DownClick() { dtpDataA_->setDate(dtpDataA_->date().addDays(-1)); }
void ControlloDocumenti::UpDown2_UpClick() { dtpDataA_->setDate(dtpDataA_->date().addDays(1)); }

// ---- the searches -----------------------------------------------------------------------------

void ControlloDocumenti::SSC_RicercaDoc_Click() {
  // Emptied before the search because cercaDocumenti returns early when it lists nothing, and the
  // rows of the search before would otherwise stay.
  flxDocumenti_->fill({QStringList()});
  cercaDocumenti();
}

void ControlloDocumenti::cercaDocumenti() {
  // An index of -1, no item chosen, is read as the first kind instead of being cast to a value
  // outside the list.
  const auto tipo = static_cast<RicercaDocumenti>(std::max(0, cbTipoRic_->currentIndex()));
  // Holders without a document have no description to show, so column 4 shrinks to 1 for them and
  // gets its width back for the other kinds.
  flxDocumenti_->setColWidth(4, tipo == RicercaDocumenti::SenzaDocumento ? 1 : 5500);
  // The qualifier is needed: the method of the same name hides the free function. Both dates are
  // passed for every kind, even while their fields are hidden.
  const EsitoDocumenti esito = allocation::cercaDocumenti(tipo, dtpDataDA_->date(), dtpDataA_->date());
  // A search that lists nothing shows its count with 0.
  lblContDoc_->setText("Nomi trovati 0");
  // No candidates and no rows are two cases: the first gives a message, the second leaves the
  // empty grid with its count of 0 and says nothing.
  if (esito.candidati == 0) {
    ui::msgBox("Nessun documento trovato!", ui::vbInformation);
    return;
  }
  if (esito.righe.empty()) return;
  std::vector<QStringList> righe;
  righe.reserve(esito.righe.size());
  bool conData = false;
  for (const DocumentoTitolare& d : esito.righe) {
    // The size is read before the row is added, so the numbering starts at 1.
    righe.push_back(testiDocumento(d, static_cast<int>(righe.size()) + 1));
    // Column 5 holds the day number of the expiry date; one row with a date is enough to set the
    // width of the date column. Each row must have at least six cells for at(5) to be valid.
    conData = conData || !righe.back().at(5).isEmpty();
  }
  if (conData) flxDocumenti_->setColWidth(1, 1000);
  flxDocumenti_->fill(righe);
  lblContDoc_->setText(QString("Nomi trovati %1").arg(righe.size()));
  lblContDoc_->repaint();
}

void ControlloDocumenti::SSC_RicercaProf_Click() {
  flxProfili_->fill({QStringList()});
  cercaNomiProfilo(cbTipoRic2_->currentIndex() == 1);
}

void ControlloDocumenti::cercaNomiProfilo(bool conProfilo) {
  const EsitoProfiliTitolari esito = cercaTitolariProfilo(conProfilo);
  // arg returns a new string and leaves the pattern as it is, so the same pattern serves first for
  // 0 and later for the real count.
  const QString conteggio = conProfilo ? "Profili trovati %1" : "Nominativi trovati %1";
  lblContProf_->setText(conteggio.arg(0));
  if (esito.titolari == 0) {
    ui::msgBox("Nessun profilo trovato!", ui::vbInformation);
    return;
  }
  // Reached when holders were found but none is to be listed: the count already reads 0 and the
  // column widths stay as they were.
  if (esito.righe.empty()) return;
  std::vector<QStringList> righe;
  righe.reserve(esito.righe.size());
  for (const ProfiloTitolare& p : esito.righe) righe.push_back(testiProfiloTitolare(p, static_cast<int>(righe.size()) + 1));
  // The date columns show for holders with a profile, hide for those without.
  flxProfili_->setColWidth(1, conProfilo ? 1000 : 1);
  flxProfili_->setColWidth(4, conProfilo ? 1300 : 1);
  flxProfili_->fill(righe);
  lblContProf_->setText(conteggio.arg(righe.size()));
  lblContProf_->repaint();
}

// ---- sorting on a heading: a double click in the document grid, a click in the profile grid --

// The dates sort on their hidden day numbers; the grid's Tag holds the key last sorted upwards.
void ControlloDocumenti::ordina(grid::FlexGrid* g, int colonna, int chiave) {
  // A negative column is dropped before it can reach the grid as a sort key.
  if (colonna < 0) return;
  QString tag = g->property("Tag").toString();
  // When the column is its own key the grid does the whole sort and handles the tag. The other
  // branch is for dates, where the clicked column and the key differ.
  if (chiave == colonna) {
    g->sortByHeading(chiave, tag);
  } else {
    // For the date in column 1, key 5: the first time the tag is not "5", so the sort goes up and
    // the tag becomes "5"; the second time it goes down and the tag becomes "0"; the third goes up
    // again.
    const bool discendente = tag == QString::number(chiave);
    g->Sort(chiave, !discendente, true);
    tag = discendente ? QString("0") : QString::number(chiave);
    // The running numbers in column 0 moved with their rows and are written anew from the top.
    g->renumber();
  }
  // The tag is stored on the grid itself, so the two grids keep their directions apart.
  g->setProperty("Tag", tag);
}

void ControlloDocumenti::flxDocumenti_DblClick() {
  // Row 0 is the heading; a double click on a holder's row does nothing.
  if (flxDocumenti_->MouseRow() != 0) return;
  const int c = flxDocumenti_->MouseCol();
  ordina(flxDocumenti_, c, c == 1 ? 5 : c);
}

// The two date columns are swapped for their day numbers: 1 sorts on 5 and 4 on 6, the others on
// themselves.
void ControlloDocumenti::flxProfili_HeadingClick(int c) { ordina(flxProfili_, c, c == 1 ? 5 : c == 4 ? 6 : c); }

}  // namespace allocation
