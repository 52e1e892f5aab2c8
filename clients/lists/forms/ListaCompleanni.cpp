/*
 * Lists the names with a birthday in a chosen period, counted from a date that the user can
 * change. Choosing a period only moves the date, and the date in turn renews the weekday shown
 * beside it. The search starts from the button and reads both controls at that moment. The
 * positions in the period list are turned into lists::PeriodoCompleanni by periodo, which the date
 * calculation and the search share.
 */
#include "clients/lists/forms/ListaCompleanni.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "clients/lists/Compleanni.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Oggi.h"

namespace clients {

listaCompleanni::listaCompleanni(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("listaCompleanni");
  setWindowTitle("Lista Compleanni");
  auto* colonna = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1", "Condizioni per la ricerca dei Compleanni");
  auto* f = new QGridLayout(Frame1);
  cbLimiteGiorni_ = forms::make<QComboBox>(Frame1, "cbLimiteGiorni");
  forms::chooseOnly(cbLimiteGiorni_);
  cbLimiteGiorni_->setMinimumWidth(190);
  f->addWidget(cbLimiteGiorni_, 0, 0);
  f->addWidget(forms::make<QLabel>(Frame1, "Label1", "Da"), 0, 1);
  dtpDataDA_ = forms::makeDateBox(Frame1, "dtpDataDA");
  f->addWidget(dtpDataDA_, 0, 2);
  gioda_ = forms::make<QLabel>(Frame1, "gioda");
  f->addWidget(gioda_, 0, 3);
  auto* SSC_Ricerca = forms::make<QPushButton>(Frame1, "SSC_Ricerca", "Ricerca");
  SSC_Ricerca->setToolTip("Ricerca gli appuntamenti secondo i parametri inseriti");
  f->addWidget(SSC_Ricerca, 0, 4);
  auto* cmrie = forms::make<QPushButton>(Frame1, "cmrie", "Rientra");
  cmrie->setToolTip("Torna al quadro precedente");
  f->addWidget(cmrie, 0, 5);
  f->setColumnStretch(4, 0);
  // Column 6 holds no control; it takes up the spare width and keeps the others together on the
  // left.
  f->setColumnStretch(6, 1);
  alto->addWidget(Frame1, 1);
  auto* Command1 = forms::make<QPushButton>(this, "Command1", "-");
  Command1->setMaximumWidth(30);
  alto->addWidget(Command1, 0, Qt::AlignTop);
  for (QPushButton* b : {SSC_Ricerca, cmrie, Command1}) b->setAutoDefault(false);
  colonna->addLayout(alto);

  auto* Frame4 = forms::make<QGroupBox>(this, "Frame4", "");
  auto* f4 = new QVBoxLayout(Frame4);
  gridNomi_ = forms::make<grid::FlexGrid>(Frame4, "gridNomi");
  gridNomi_->setMinimumSize(900, 360);
  f4->addWidget(gridNomi_, 1);
  f4->addWidget(forms::make<QLabel>(Frame4, "lblCont", " "));
  colonna->addWidget(Frame4, 1);
  resize(1100, 600);

  forms::collega(SSC_Ricerca, &QPushButton::clicked, this, &listaCompleanni::SSC_Ricerca_Click);
  connect(cmrie, &QPushButton::clicked, this, &listaCompleanni::cmrie_Click);
  connect(Command1, &QPushButton::clicked, this, &listaCompleanni::Command1_Click);
  // activated answers only to the user's choice, which is why caricaPeriodi calls the handler
  // itself after setting the index.
  connect(cbLimiteGiorni_, qOverload<int>(&QComboBox::activated), this, &listaCompleanni::cbLimiteGiorni_Click);
  // The weekday beside the date follows it, typed or moved by the period.
  connect(dtpDataDA_, &QDateEdit::dateChanged, this,
          [this](const QDate& d) { gioda_->setText(text::formatDateVb(d, "ddd")); });
  forms::onShown(this, [this] { Form_Activate(); });

  // Load.
  impostaGrigliaCompleanni();
  const QDate oggi = shell::oggi();
  // Set before caricaPeriodi, whose handler passes the date in the box on to primoGiornoPeriodo.
  dtpDataDA_->setDate(oggi);
  // dateChanged is emitted only when the date really changes. If the box already stood at today,
  // the weekday would stay blank without this line.
  gioda_->setText(text::formatDateVb(oggi, "ddd"));
  caricaPeriodi();
}

void listaCompleanni::impostaGrigliaCompleanni() {
  gridNomi_->setFixedRows(1);
  gridNomi_->setFixedCols(1);
  // fill puts the rows of lists::cercaCompleanni under these headings by position, so both must
  // keep the same order. The columns of width 1 hold data without taking up visible room.
  gridNomi_->setHeadings({{"Nr.", 500},
                          {"Sel.", 1},
                          {"Nome Completo", 3500},
                          {"Cod. Fisc.", 1},
                          {"P. IVA", 1},
                          {"Professione", 2000},
                          {"Data Nasc.", 1200},
                          {"Anni", 500},
                          {"Luogo Nasc.", 3500},
                          {"Prov. Nasc", 1000},
                          {"Telefono", 2500},
                          {"Cellulare", 2500},
                          {"email", 3500},
                          {"dataSort", 1}});
  // The headings and one blank row, the same shape that a search without results leaves.
  gridNomi_->setRows(2);
}

void listaCompleanni::caricaPeriodi() {
  cbLimiteGiorni_->clear();
  // The positions are matched by number in periodo; a period added or moved here needs the same
  // change there.
  cbLimiteGiorni_->addItems({"OGGI", "Nei prossimi 7 giorni", "In questa settimana", "Nei prossimi 30 giorni"});
  cbLimiteGiorni_->setCurrentIndex(0);
  cbLimiteGiorni_Click();
}

void listaCompleanni::Form_Activate() { setWindowTitle(forms::caption(" -- NOMI: ", "Lista Compleanni")); }

namespace {
// Maps 1, 2 and 3 to their periods. Everything else, including the -1 of a list without a
// selection, counts as today.
lists::PeriodoCompleanni periodo(int indice) {
  switch (indice) {
    case 1: return lists::PeriodoCompleanni::Prossimi7;
    case 2: return lists::PeriodoCompleanni::Settimana;
    case 3: return lists::PeriodoCompleanni::Prossimi30;
    default: return lists::PeriodoCompleanni::Oggi;
  }
}
}  // namespace

void listaCompleanni::cbLimiteGiorni_Click() {
  // The new first day depends on the period, on the date now in the box and on today. Setting it
  // also updates the weekday through dateChanged.
  dtpDataDA_->setDate(
      lists::primoGiornoPeriodo(periodo(cbLimiteGiorni_->currentIndex()), dtpDataDA_->date(), shell::oggi()));
}

void listaCompleanni::SSC_Ricerca_Click() { cercaCompleanni(); }

void listaCompleanni::cercaCompleanni() {
  // The date is taken as it stands, so one typed after choosing the period is the one searched
  // from.
  std::vector<QStringList> righe = lists::cercaCompleanni(periodo(cbLimiteGiorni_->currentIndex()), dtpDataDA_->date());
  // Counted before the rows are moved into the grid.
  const int n = static_cast<int>(righe.size());
  gridNomi_->fill(std::move(righe));
  // Keeps at least one row under the headings: no names give 2 rows, one name also 2, twelve names
  // 13.
  gridNomi_->setRows(n + 1 < 2 ? 2 : n + 1);
}

void listaCompleanni::cmrie_Click() {
  // The menu comes up before this window closes, so the program is not left without a window in
  // between.
  forms::show("Menugen");
  close();
}

void listaCompleanni::Command1_Click() { showMinimized(); }

}  // namespace clients
