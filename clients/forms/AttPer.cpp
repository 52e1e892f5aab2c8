#include "clients/forms/AttPer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "clients/AttivitaPersonali.h"
#include "clients/Messaggi.h"
#include "clients/forms/Didascalia.h"
#include "clients/forms/SequenzaGriglia.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Program.h"

namespace clients {

namespace {
enum Colonna { kSeq = 0, kCodice = 1, kDescrizione = 2 };
}

AttPer::AttPer(QWidget* parent) : QDialog(parent) {
  setObjectName("AttPer");
  setWindowTitle("Attività Personali");
  auto* layout = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  QAction* men = menu->addAction("&MENU");
  men->setObjectName("men");
  QAction* help = menu->addAction("&Help");
  help->setObjectName("help");
  connect(men, &QAction::triggered, this, &AttPer::men_Click);
  connect(help, &QAction::triggered, this, &AttPer::help_Click);
  layout->setMenuBar(menu);

  Grid1_ = new grid::FlexGrid(this);
  Grid1_->setObjectName("Grid1");
  Grid1_->setCols(3);
  Grid1_->setRows(2);
  layout->addWidget(Grid1_, 1);

  nure_ = new QLabel(" ", this);
  nure_->setObjectName("nure");
  layout->addWidget(nure_);

  auto* dati = new QGroupBox(this);
  auto* g = new QGridLayout(dati);
  auto* etichetta = new QLabel("Descrizione", dati);
  etichetta->setObjectName("SSPanel13");
  g->addWidget(etichetta, 0, 0);
  descr_ = new QLineEdit(dati);
  descr_->setObjectName("descr");
  descr_->setMaxLength(26);
  forms::selectAllOnClick(descr_);
  g->addWidget(descr_, 0, 1);
  codBanca_ = new QLineEdit(dati);
  codBanca_->setObjectName("codBanca");
  codBanca_->setMaximumWidth(60);
  g->addWidget(codBanca_, 0, 2);
  auto* Frame3 = new QGroupBox(dati);
  Frame3->setObjectName("Frame3");
  auto* modi = new QHBoxLayout(Frame3);
  inmod1_ = new QRadioButton("Inserimento", Frame3);
  inmod1_->setObjectName("inmod_1");
  inmod2_ = new QRadioButton("Modifica", Frame3);
  inmod2_->setObjectName("inmod_2");
  modi->addWidget(inmod1_);
  modi->addWidget(inmod2_);
  g->addWidget(Frame3, 1, 0, 1, 3);
  layout->addWidget(dati);

  auto* bottoni = new QHBoxLayout;
  ric_ = new QPushButton("Lista/Rin.", this);
  ric_->setObjectName("ric");
  modifi_ = new QPushButton("Memorizza", this);
  modifi_->setObjectName("modifi");
  SSCommand1_ = new QPushButton("Rientro", this);
  SSCommand1_->setObjectName("SSCommand1");
  for (QPushButton* b : {ric_, modifi_, SSCommand1_}) b->setAutoDefault(false);
  bottoni->addWidget(ric_);
  bottoni->addWidget(modifi_);
  bottoni->addStretch();
  bottoni->addWidget(SSCommand1_);
  layout->addLayout(bottoni);

  connect(ric_, &QPushButton::clicked, this, &AttPer::ric_Click);
  connect(modifi_, &QPushButton::clicked, this, &AttPer::modifi_Click);
  connect(SSCommand1_, &QPushButton::clicked, this, &AttPer::SSCommand1_Click);
  connect(inmod1_, &QRadioButton::clicked, this, [this] { inmod_Click(1); });
  connect(inmod2_, &QRadioButton::clicked, this, [this] { inmod_Click(2); });
  connect(Grid1_, &grid::FlexGrid::Click, this, &AttPer::Grid1_Click);
  connect(Grid1_, &grid::FlexGrid::DblClick, this, &AttPer::Grid1_DblClick);
  sequenza_ = new SequenzaGriglia(Grid1_, kCodice, "Attper", "cod", true, this);
  sequenza_->collega([this](int k) { Grid1_KeyPress(k); }, [this] { Grid1_LostFocus(); });
  resize(480, 480);

  // Load
  const char* titoli[] = {"Sequ.", "cod", "Descrizione"};
  const int larghezze[] = {600, 1, 3500};
  for (int c = 0; c < 3; ++c) {
    Grid1_->setTextMatrix(0, c, titoli[c]);
    Grid1_->setColWidth(c, larghezze[c]);
  }
  impostaModo(1);
  caricaAttivitaPersonali();
}

void AttPer::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void AttPer::Form_Activate() {
  sequenza_->annulla();
  setWindowTitle(didascalia(kNoveSpazi, "Att. Personali"));
}

void AttPer::impostaModo(int index) {
  (index == 1 ? inmod1_ : inmod2_)->setChecked(true);
  inmod_Click(index);
}

void AttPer::inmod_Click(int index) {
  forms::setCaptionRed(inmod1_, index != 1);
  forms::setCaptionRed(inmod2_, index == 1);
  pulisciCampi();
}

void AttPer::pulisciCampi() {
  codBanca_->clear();
  descr_->clear();
}

void AttPer::caricaAttivitaPersonali() {
  pulisciCampi();
  Grid1_->setRows(2);
  if (!Grid1_->TextMatrix(1, kSeq).isEmpty())
    for (int c = 0; c < 3; ++c) Grid1_->setTextMatrix(1, c, QString());
  righeCaricate_ = 0;
  std::vector<AttivitaPersonale> elenco;
  try {
    elenco = clients::caricaAttivitaPersonali();
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e, true));
    return;
  }
  if (elenco.empty()) return;
  const int n = static_cast<int>(elenco.size());
  Grid1_->setRows(n + 1);
  for (int i = 0; i < n; ++i) {
    Grid1_->setTextMatrix(i + 1, kSeq, QString::number((i + 1) * 10));
    Grid1_->setTextMatrix(i + 1, kCodice, QString::number(elenco[i].cod));
    Grid1_->setTextMatrix(i + 1, kDescrizione, elenco[i].descr);
  }
  righeCaricate_ = n;
  nure_->setText("Record in tabella n.ro  " + QString::number(n));
  Grid1_->setRow(1);
  Grid1_->setTopRow(1);
}

void AttPer::modifi_Click() {
  // A description of blanks only would be stored empty: it counts as missing.
  if (text::trim(descr_->text()).isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  if (inmod1_->isChecked()) inserisciAttivitaPersonale();
  else modificaAttivitaPersonale();
  impostaModo(1);
}

void AttPer::inserisciAttivitaPersonale() {
  try {
    clients::inserisciAttivitaPersonale(descr_->text());
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreInserimento(e));
    return;
  }
  ui::msgBox("Inserito nuovo record");
  caricaAttivitaPersonali();
  pulisciCampi();
}

void AttPer::modificaAttivitaPersonale() {
  const int codice = static_cast<int>(text::val(codBanca_->text()));
  try {
    if (!esisteAttivitaPersonale(codice)) {
      ui::msgBox("Non esiste il record da modificare");
      return;
    }
    clients::modificaAttivitaPersonale(codice, descr_->text());
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
    return;
  }
  ui::msgBox("Eseguita modifica");
  pulisciCampi();
  caricaAttivitaPersonali();
}

void AttPer::ric_Click() { caricaAttivitaPersonali(); }

void AttPer::SSCommand1_Click() { close(); }

void AttPer::men_Click() {
  // The main menu is not shown beside a modal editor: the editor closes first.
  close();
  forms::show("Menugen");
}

void AttPer::help_Click() { shell::apriHelp(); }

void AttPer::Grid1_Click() {
  if (Grid1_->Col() == kSeq) return;
  const int r = Grid1_->Row();
  if (r < 1 || Grid1_->TextMatrix(r, kCodice).isEmpty()) {
    codBanca_->clear();
    pulisciCampi();
    return;
  }
  pulisciCampi();
  if (inmod1_->isChecked()) impostaModo(2);
  codBanca_->setText(Grid1_->TextMatrix(r, kCodice));
  descr_->setText(Grid1_->TextMatrix(r, kDescrizione));
}

void AttPer::Grid1_DblClick() {
  const int r = Grid1_->MouseRow();
  if (r < 1 || r >= Grid1_->Rows()) return;
  Grid1_->setRow(r);
  if (righeCaricate_ == 1) {
    ui::msgBox("Deve essere presente almeno un'attività personale!\r\nCancellazione annullata!", ui::vbExclamation);
    return;
  }
  // An empty list row carries no activity: there is nothing to delete.
  const QString codiceTesto = Grid1_->TextMatrix(r, kCodice);
  if (codiceTesto.isEmpty()) return;
  if (ui::msgBox("Vuoi veramente cancellare: " + Grid1_->TextMatrix(r, kDescrizione) + "?", ui::vbYesNo) != ui::vbYes)
    return;
  const int codice = static_cast<int>(text::val(codiceTesto));
  try {
    const UsoAttivita uso = usoAttivitaPersonale(codice);
    if (uso.nomi == 0)
      cancellaAttivitaPersonale(codice);
    else if (uso.nomi == 1)
      ui::msgBox("Cancellazione non possibile! Attività personale presente per il nominativo: " + uso.cog + " " + uso.nom,
                 ui::vbExclamation);
    else
      ui::msgBox("Cancellazione non possibile. Attività personale presente in più nominativi memorizzati!",
                 ui::vbExclamation);
  } catch (const db::Error& e) {
    ui::msgBox(messaggioErroreSalvataggio(e));
  }
  caricaAttivitaPersonali();
  impostaModo(1);
}

void AttPer::Grid1_KeyPress(int keyAscii) { sequenza_->tasto(keyAscii); }

void AttPer::Grid1_LostFocus() { sequenza_->uscita(); }

}  // namespace clients
