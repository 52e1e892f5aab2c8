/*
 * Searches mandates by a range of title initials, opening dates, consultant, type, status and
 * object, and lists the matches. ric_Click gathers the controls into a FiltriInquiry, where a
 * criterion left unset does not restrict the search, and passes it to ricercaIncarichi, which
 * fills the grid and the count below it. In the grid a click on the "N" column shows the mandate's
 * note and a double click can open its card. The choice lists are filled once, at the end of the
 * constructor.
 */
#include "mandates/forms/InquInca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mandates/RicercaIncarichi.h"
#include "mandates/forms/ApriScheda.h"
#include "mandates/Voci.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"

namespace mandates {
namespace {
// Positions in the heading list of the constructor, counted from 0: "key" 1, "Titolo" 3, "N" 6,
// "note" 7. They must move along with any column added before them.
enum Colonna { kKey = 1, kTitolo = 3, kN = 6, kNota = 7 };
const char* const kSelezionati = "Incarichi selezionati n.ro  ";

// Turns a list's selection into a filter: index 0 and index -1 (no entries) give no value, and
// from index 1 on the key stored with the entry is returned. The 0 stored with "TUTTI" is thus
// never used as a key.
std::optional<qint64> scelta(const QComboBox* c) {
  if (c->currentIndex() <= 0) return std::nullopt;  // "TUTTI", or a list left empty
  return c->currentData().toLongLong();
}
}  // namespace

InquInca::InquInca(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("InquInca");
  auto* colonna = new QVBoxLayout(this);
  auto* filtri = new QHBoxLayout;
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Intervallo di titolo e data apertura");
  auto* intervallo = new QGridLayout(Frame1);
  txtInizialeDA_ = forms::make<QLineEdit>(Frame1, "txtInizialeDA");
  txtInizialeA_ = forms::make<QLineEdit>(Frame1, "txtInizialeA");
  chkTutteDate_ = forms::make<QCheckBox>(Frame1, "chkTutteDate", "Tutte le date (Sì/No)");
  dtp_dataDA_ = forms::makeDateBox(Frame1, "dtp_dataDA");
  dtp_dataA_ = forms::makeDateBox(Frame1, "dtp_dataA");
  // Both boxes start on the same day, so the user has to set at least one of them to get a wider
  // range.
  for (QDateEdit* d : {dtp_dataDA_, dtp_dataA_}) d->setDate(QDate(2010, 7, 1));
  lblDa_ = forms::make<QLabel>(Frame1, "lblDa", "da");
  lblA_ = forms::make<QLabel>(Frame1, "lblA", "a");
  intervallo->addWidget(new QLabel("Iniz. partenza", Frame1), 0, 0);
  intervallo->addWidget(txtInizialeDA_, 0, 1);
  intervallo->addWidget(new QLabel("Iniz. arrivo", Frame1), 0, 2);
  intervallo->addWidget(txtInizialeA_, 0, 3);
  intervallo->addWidget(chkTutteDate_, 1, 0, 1, 4);
  intervallo->addWidget(lblDa_, 2, 0);
  intervallo->addWidget(dtp_dataDA_, 2, 1);
  intervallo->addWidget(lblA_, 2, 2);
  intervallo->addWidget(dtp_dataA_, 2, 3);
  filtri->addWidget(Frame1);
  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2", "Altri criteri di ricerca");
  auto* altri = new QGridLayout(Frame2);
  // The third field is the address of the member pointer, so the loop below stores each new combo
  // box in the member itself.
  const struct {
    const char* etichetta;
    const char* nome;
    QComboBox** lista;
  } liste[] = {{"Cons. Titolare", "cbConsTitolare", &cbConsTitolare_},
               {"Tipo Incarico", "cbTipoIncarico", &cbTipoIncarico_},
               {"Stato Incarico", "cbStatoIncarico", &cbStatoIncarico_},
               {"Oggetto", "cbOggetto", &cbOggetto_}};
  int n = 0;
  for (const auto& l : liste) {
    *l.lista = forms::make<QComboBox>(Frame2, l.nome);
    forms::chooseOnly(*l.lista);
    // Two lists per row, each taking a caption column and a list column: for n = 3 the row is 1,
    // the caption goes in column 2 and the list in column 3.
    altri->addWidget(new QLabel(l.etichetta, Frame2), n / 2, (n % 2) * 2);
    altri->addWidget(*l.lista, n / 2, (n % 2) * 2 + 1);
    ++n;
  }
  altri->setColumnStretch(1, 1);
  altri->setColumnStretch(3, 1);
  filtri->addWidget(Frame2, 1);
  auto* ric = forms::make<QPushButton>(this, "ric", "Ricerca");
  ric->setToolTip("Seleziona le pratiche secondo i criteri dati");
  ric->setAutoDefault(false);
  filtri->addWidget(ric);
  colonna->addLayout(filtri);

  fraNote_ = forms::make<QGroupBox>(this, "fraNote");
  auto* note = new QHBoxLayout(fraNote_);
  txtDescrizioneOggetto_ = forms::make<QPlainTextEdit>(fraNote_, "txtDescrizioneOggetto");
  txtDescrizioneOggetto_->setReadOnly(true);
  txtDescrizioneOggetto_->setMaximumHeight(90);
  auto* cmdNascondiNote = forms::make<QPushButton>(fraNote_, "cmdNascondiNote", "X");
  cmdNascondiNote->setToolTip("Nascondi le note dell'Incarico");
  cmdNascondiNote->setMaximumWidth(30);
  note->addWidget(txtDescrizioneOggetto_, 1);
  note->addWidget(cmdNascondiNote, 0, Qt::AlignTop);
  colonna->addWidget(fraNote_);
  gridIncarichi_ = forms::make<grid::FlexGrid>(this, "gridIncarichi");
  colonna->addWidget(gridIncarichi_, 1);
  nure_ = forms::make<QLabel>(this, "nure");
  colonna->addWidget(nure_);

  connect(ric, &QPushButton::clicked, this, &InquInca::ric_Click);
  connect(chkTutteDate_, &QCheckBox::clicked, this, &InquInca::chkTutteDate_Click);
  connect(cmdNascondiNote, &QPushButton::clicked, this, &InquInca::cmdNascondiNote_Click);
  connect(gridIncarichi_, &grid::FlexGrid::Click, this, &InquInca::gridIncarichi_Click);
  connect(gridIncarichi_, &grid::FlexGrid::DblClick, this, &InquInca::gridIncarichi_DblClick);
  // The initials are put in capitals when the user leaves the box, not at each key.
  for (QLineEdit* b : {txtInizialeDA_, txtInizialeA_})
    forms::whenLeft(b, [b] { b->setText(b->text().toUpper()); });
  menu_ = shell::MenuNavigazione::applica(this, "InquInca");
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Load.
  if (shell::state().schermoPiccolo == 0) {
    resize_ = std::make_unique<shell::ClsResize>();
    resize_->setSourceForm(this);
    resize_->SizeFormToScreen(100, true);
  }
  chkTutteDate_->setChecked(true);
  // Called by hand because setChecked does not emit clicked; without it the date boxes would stay
  // visible while the check box says that all dates are wanted.
  chkTutteDate_Click();
  fraNote_->hide();
  gridIncarichi_->setFixedCols(1);
  // The columns of width 1 keep keys and the note text in the row without showing them;
  // gridIncarichi_Click and gridIncarichi_DblClick read them from there.
  gridIncarichi_->setHeadings({{"Nr.", 500},          {"key", 1},           {"Codice", 900},     {"Titolo", 3000},
                               {"Oggetto", 4500},     {"codOggetto", 1},    {"N", 300},          {"note", 1},
                               {"Tipo", 1500},        {"codTipo", 1},       {"Data Aper.", 1300}, {"Cons. Titolare", 2000},
                               {"Inc.MIN", 600},      {"Inc.MAX", 650},     {"Stato", 1500},     {"Data Stato", 1300},
                               {"codconsu", 1},       {"codStato", 1},      {"codOggetto2", 1},  {"codOggetto3", 1},
                               {"codOggetto4", 1},    {"codOggetto5", 1},   {"codOggetto6", 1},  {"codOggetto7", 1},
                               {"codOggetto8", 1}});
  forms::svuotaGriglia(gridIncarichi_);
  riempiComboInquiry();
}

// Defined here, where ClsResize is a complete type, which the unique_ptr needs in order to delete
// it.
InquInca::~InquInca() = default;

void InquInca::riempiComboInquiry() {
  VociScheda v;
  try {
    // If the read fails, v keeps its empty lists: the combo boxes end up without entries, scelta
    // returns no value for them, and a search is still possible on initials and dates.
    v = vociScheda();
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
  }
  // The pairs point into v, which therefore has to outlive the loop.
  const std::pair<QComboBox*, const std::vector<Voce>*> liste[] = {
      {cbStatoIncarico_, &v.stati}, {cbConsTitolare_, &v.consulenti}, {cbTipoIncarico_, &v.tipi}, {cbOggetto_, &v.oggetti}};
  for (const auto& [lista, voci] : liste) {
    lista->clear();
    // An empty list does not even get "TUTTI", so its current index stays -1.
    if (voci->empty()) continue;
    lista->addItem("TUTTI", 0);
    for (const Voce& x : *voci) lista->addItem(x.testo, x.dato);
    lista->setCurrentIndex(0);
  }
}

void InquInca::Form_Activate() { setWindowTitle(forms::caption(" -- INCARICHI: ", "Inquiry Incarichi")); }

void InquInca::chkTutteDate_Click() {
  // The date range is shown only while the box is unticked, the same condition under which
  // ric_Click uses it.
  const bool date = !chkTutteDate_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{dtp_dataDA_, dtp_dataA_, lblDa_, lblA_}) w->setVisible(date);
}

void InquInca::ric_Click() {
  FiltriInquiry f;
  // The pair that comes back is written into the boxes again, so the user sees the range really
  // searched.
  std::tie(f.inizialeDa, f.inizialeA) = inizialiInquiry(txtInizialeDA_->text(), txtInizialeA_->text());
  txtInizialeDA_->setText(f.inizialeDa);
  txtInizialeA_->setText(f.inizialeA);
  f.consulente = scelta(cbConsTitolare_);
  f.tipo = scelta(cbTipoIncarico_);
  f.stato = scelta(cbStatoIncarico_);
  f.oggetto = scelta(cbOggetto_);
  // With the box ticked f.date stays unset, whatever the hidden date boxes contain.
  if (!chkTutteDate_->isChecked()) f.date = {{dtp_dataDA_->date(), dtp_dataA_->date()}};
  ricercaIncarichi(f);
}

void InquInca::ricercaIncarichi(const FiltriInquiry& filtri) {
  std::vector<QStringList> righe;
  try {
    // The guard lives only inside the try block, so it is gone before the error message appears,
    // also when the search throws.
    ui::HourglassGuard clessidra;
    righe = mandates::ricercaInquiry(filtri);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e), ui::vbCritical);
    // After an error the previous rows and their count stay together on the window; only a search
    // that succeeds replaces them.
    return;
  }
  if (righe.empty()) {
    ui::msgBox("Nessun record trovato", ui::vbExclamation);
    // The count is reset together with the grid, so the two always agree.
    forms::svuotaGriglia(gridIncarichi_);
    nure_->setText(kSelezionati + QString("0"));
    return;
  }
  // Counted before the move, after which the size of righe can no longer be relied on.
  const int n = static_cast<int>(righe.size());
  gridIncarichi_->fill(std::move(righe));
  nure_->setText(kSelezionati + QString::number(n));
}

void InquInca::gridIncarichi_Click() {
  const int r = gridIncarichi_->MouseRow(), c = gridIncarichi_->MouseCol();
  if (r < 1 || r >= gridIncarichi_->Rows()) return;
  gridIncarichi_->setRow(r);
  gridIncarichi_->setCol(c);
  // A click on another column only makes the cell current; a note already open stays as it is.
  if (c != kN) return;
  // An empty "N" cell closes the note frame and clears its text, so the note of a mandate clicked
  // earlier is not left beside this one.
  if (gridIncarichi_->TextMatrix(r, kN).isEmpty()) {
    fraNote_->hide();
    txtDescrizioneOggetto_->clear();
    return;
  }
  fraNote_->setTitle("Note inc. \"" + gridIncarichi_->TextMatrix(r, kTitolo) + "\"");
  // The text comes from the row's hidden "note" column, so no database read is needed.
  txtDescrizioneOggetto_->setPlainText(gridIncarichi_->TextMatrix(r, kNota));
  fraNote_->show();
}

void InquInca::gridIncarichi_DblClick() {
  const int r = gridIncarichi_->MouseRow();
  // The heading, the space outside the rows and rows without a key, which stand for no mandate,
  // open nothing.
  if (r < 1 || r >= gridIncarichi_->Rows() || gridIncarichi_->TextMatrix(r, kKey).isEmpty()) return;
  const QString key = gridIncarichi_->TextMatrix(r, kKey);
  if (ui::msgBox("Hai selezionato l'incarico \"" + gridIncarichi_->TextMatrix(r, kTitolo) +
                     "\".\nVuoi vedere la sua anagrafica?",
                 ui::vbYesNo) != ui::vbYes)
    return;
  // Closed rather than unloaded: the grid's double click is still being handled.
  if (apriSchedaIncarico(key)) close();
}

void InquInca::cmdNascondiNote_Click() { fraNote_->hide(); }

void InquInca::closeEvent(QCloseEvent* event) {
  // The base class decides first: the form "scepop" is unloaded only if the close is accepted, and
  // stays loaded while this window remains open.
  QWidget::closeEvent(event);
  if (event->isAccepted()) forms::unload("scepop");
}

}  // namespace mandates
