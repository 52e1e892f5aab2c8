#include "clients/forms/Professi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/Messaggi.h"
#include "clients/Professioni.h"
#include "clients/forms/Didascalia.h"
#include "clients/forms/SequenzaGriglia.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace clients {

namespace {
enum Colonna { kSeq = 0, kCodice = 1, kIntera = 2, kRidotta = 3, kTipo = 4 };
}

Professi::Professi(QWidget* parent) : QDialog(parent) {
  setObjectName("Professi");
  setWindowTitle("Tabella professioni");
  auto* layout = new QVBoxLayout(this);

  Grid1_ = new grid::FlexGrid(this);
  Grid1_->setObjectName("Grid1");
  Grid1_->setCols(5);
  Grid1_->setRows(2);
  layout->addWidget(Grid1_, 1);

  nure_ = new QLabel(" ", this);
  nure_->setObjectName("nure");
  layout->addWidget(nure_);

  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  g->addWidget(new QLabel("Descr. intera", dati), 0, 0);
  desint_ = new QLineEdit(dati);
  desint_->setObjectName("desint");
  desint_->setMaxLength(16);
  g->addWidget(desint_, 0, 1);
  g->addWidget(new QLabel("Descr. ridotta", dati), 1, 0);
  desrid_ = new QLineEdit(dati);
  desrid_->setObjectName("desrid");
  desrid_->setMaxLength(8);
  g->addWidget(desrid_, 1, 1);
  g->addWidget(new QLabel("Nome/Ditta", dati), 2, 0);
  Nd_ = new QComboBox(dati);
  Nd_->setObjectName("Nd");
  Nd_->addItems({"N", "D"});
  forms::chooseOnly(Nd_);
  g->addWidget(Nd_, 2, 1, Qt::AlignLeft);
  codstu_ = new QLineEdit(dati);
  codstu_->setObjectName("codstu");
  codstu_->setMaximumWidth(60);
  g->addWidget(codstu_, 0, 2);
  inmod1_ = new QRadioButton("Inserimento", dati);
  inmod1_->setObjectName("inmod_1");
  inmod2_ = new QRadioButton("Modifica", dati);
  inmod2_->setObjectName("inmod_2");
  g->addWidget(inmod1_, 1, 2);
  g->addWidget(inmod2_, 2, 2);
  layout->addWidget(dati);

  auto* bottoni = new QHBoxLayout;
  ric_ = new QPushButton("Lista/Rin.", this);
  ric_->setObjectName("ric");
  ric_->setToolTip("Elenco delle professioni");
  modifi_ = new QPushButton("Memorizza", this);
  modifi_->setObjectName("modifi");
  modifi_->setToolTip("Accetta i nuovi valori");
  SSCommand1_ = new QPushButton("Rientro", this);
  SSCommand1_->setObjectName("SSCommand1");
  for (QPushButton* b : {ric_, modifi_, SSCommand1_}) b->setAutoDefault(false);
  bottoni->addWidget(ric_);
  bottoni->addWidget(modifi_);
  bottoni->addStretch();
  bottoni->addWidget(SSCommand1_);
  layout->addLayout(bottoni);

  connect(ric_, &QPushButton::clicked, this, &Professi::ric_Click);
  connect(modifi_, &QPushButton::clicked, this, &Professi::modifi_Click);
  connect(SSCommand1_, &QPushButton::clicked, this, &Professi::SSCommand1_Click);
  connect(inmod1_, &QRadioButton::clicked, this, [this] { inmod_Click(1); });
  connect(inmod2_, &QRadioButton::clicked, this, [this] { inmod_Click(2); });
  connect(Grid1_, &grid::FlexGrid::Click, this, &Professi::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &Professi::Grid1_DblClick);
  sequenza_ = new SequenzaGriglia(Grid1_, kCodice, "professioni", "codpro", false, this);
  sequenza_->collega([this](int k) { Grid1_KeyPress(k); }, [this] { Grid1_LostFocus(); });
  resize(620, 520);

  // Load
  Nd_->setCurrentIndex(0);
  const char* titoli[] = {"Seq", "codProf", "Des. intera", "Des. ridotta", "N/D"};
  const int larghezze[] = {600, 1, 2000, 2000, 200};
  for (int c = 0; c < 5; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
  impostaModo(1);
  caricaProfessioni();
}

void Professi::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void Professi::Form_Activate() {
  setWindowTitle(didascalia(" - ", "INS. PROFESSIONI"));
  sequenza_->annulla();
}

bool Professi::inInserimento() const { return inmod1_->isChecked(); }

void Professi::impostaModo(int index) {
  (index == 1 ? inmod1_ : inmod2_)->setChecked(true);
  inmod_Click(index);
}

void Professi::inmod_Click(int index) {
  pulisciCampi();
  forms::setCaptionRed(inmod1_, index != 1);
  forms::setCaptionRed(inmod2_, index == 1);
}

void Professi::pulisciCampi() {
  desint_->clear();
  desrid_->clear();
  Nd_->setCurrentIndex(0);
}

void Professi::caricaProfessioni() {
  pulisciCampi();
  for (int r = 1; r < Grid1_->Rows() && !Grid1_->TextMatrix(r, kSeq).isEmpty(); ++r)
    for (int c = 0; c < 5; ++c) Grid1_->setTextMatrix(r, c, QString());
  ElencoProfessioni elenco;
  try {
    elenco = clients::caricaProfessioni();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
    return;
  }
  if (elenco.righe.empty()) return;
  const int n = static_cast<int>(elenco.righe.size());
  Grid1_->setRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const Professione& p = elenco.righe[i];
    Grid1_->setTextMatrix(i + 1, kSeq, QString::number((i + 1) * 10));
    Grid1_->setTextMatrix(i + 1, kCodice, QString::number(p.codpro));
    Grid1_->setTextMatrix(i + 1, kIntera, p.prof);
    Grid1_->setTextMatrix(i + 1, kRidotta, p.profrid);
    Grid1_->setTextMatrix(i + 1, kTipo, p.dino);
  }
  if (elenco.troncato) ui::msgBox("Caricato il max consentito dalla griglia");
  nure_->setText("Professioni  in tabella n.ro  " + QString::number(n));
  Grid1_->setTopRow(1);
  Grid1_->setRow(1);
}

void Professi::modifi_Click() {
  if (desint_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inInserimento()) inserisciProfessione();
  else modificaProfessione();
}

void Professi::inserisciProfessione() {
  try {
    clients::inserisciProfessione(desint_->text(), desrid_->text(), Nd_->currentText());
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreInserimento(e));
    return;
  }
  ui::msgBox("Inserita nuova professione");
  caricaProfessioni();
  pulisciCampi();
}

void Professi::modificaProfessione() {
  if (codstu_->text().isEmpty()) {
    ui::msgBox("Manca professione da modificare");
    return;
  }
  const int codice = static_cast<int>(text::val(codstu_->text()));
  try {
    if (!esisteProfessione(codice)) {
      ui::msgBox("Non esiste la professione da modificare");
      return;
    }
    clients::modificaProfessione(codice, desint_->text(), desrid_->text(), Nd_->currentText());
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
    return;
  }
  ui::msgBox("eseguita modifica");
  pulisciCampi();
  caricaProfessioni();
}

void Professi::ric_Click() { caricaProfessioni(); }

void Professi::SSCommand1_Click() {
  if (shell::state().formChiamante == "TabelleGen") forms::show("TabelleGen");
  shell::state().formChiamante.clear();
  close();
}

void Professi::Grid1_Click() {
  if (Grid1_->Col() == kSeq) return;
  impostaModo(2);
  const int r = Grid1_->Row();
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) {
    codstu_->clear();
    pulisciCampi();
    return;
  }
  pulisciCampi();
  codstu_->setText(Grid1_->TextMatrix(r, kCodice));
  desint_->setText(Grid1_->TextMatrix(r, kIntera));
  desrid_->setText(Grid1_->TextMatrix(r, kRidotta));
  const int i = Nd_->findText(Grid1_->TextMatrix(r, kTipo));
  if (i >= 0) Nd_->setCurrentIndex(i);
}

void Professi::Grid1_DblClick() {
  const int r = Grid1_->Row();
  if (r < 1 || Grid1_->TextMatrix(r, kSeq).isEmpty()) return;
  if (Grid1_->Rows() == 2) {
    ui::msgBox("Deve essere presente in archivio almento una professione!\r\nCancellazione non possibile",
               ui::vbExclamation);
    return;
  }
  if (ui::msgBox("Vuoi veramente cancellare: " + Grid1_->TextMatrix(r, kRidotta) + "?", ui::vbYesNo) != ui::vbYes)
    return;
  const int codice = static_cast<int>(text::val(Grid1_->TextMatrix(r, kCodice)));
  try {
    if (professioneInUso(codice)) {
      ui::msgBox("Impossibile cancellare!\r\nTipo di professione presente nell'anagrafica dei nomi!", ui::vbExclamation);
      return;
    }
    cancellaProfessione(codice);
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
    return;
  }
  ui::msgBox("Record cancellato", ui::vbInformation);
  pulisciCampi();
  caricaProfessioni();
}

void Professi::Grid1_KeyPress(int keyAscii) { sequenza_->tasto(keyAscii); }

void Professi::Grid1_LostFocus() { sequenza_->uscita(); }

}  // namespace clients
