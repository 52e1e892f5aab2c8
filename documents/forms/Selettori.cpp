#include "documents/forms/Selettori.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/ListeFile.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace documents {
namespace {

// The three lists under their captions, the choice beside "Perc. e doc.", the two buttons.
QLabel* disponi(QDialog* d, QVBoxLayout* colonna, forms::ListeFile* liste, const QString& didascaliaFile) {
  auto* lbprove = forms::make<QLabel>(d, "lbprove", "SCEGLI IL PERCORSO E IL DOCUMENTO");
  lbprove->setAlignment(Qt::AlignCenter);
  colonna->addWidget(lbprove);
  auto* g = new QGridLayout;
  // The drives play no part in a path on this system (the folder list reaches every folder):
  // the list stays, unseen, as in the data folder's window.
  liste->Drive1()->hide();
  g->addWidget(new QLabel("Cartelle", d), 2, 0);
  g->addWidget(liste->Dir1(), 3, 0);
  g->addWidget(new QLabel(didascaliaFile, d), 2, 1);
  g->addWidget(liste->File1(), 3, 1);
  colonna->addLayout(g, 1);
  auto* riga = new QHBoxLayout;
  riga->addWidget(new QLabel("Perc. e doc.", d));
  auto* LabPath = forms::make<QLabel>(d, "LabPath");
  LabPath->setFrameShape(QFrame::Panel);
  LabPath->setFrameShadow(QFrame::Sunken);
  riga->addWidget(LabPath, 1);
  colonna->addLayout(riga);
  auto* bottoni = new QHBoxLayout;
  auto* mem = forms::make<QPushButton>(d, "SSCommand2", "Memorizza");
  mem->setToolTip("Scegli percorso e documento");
  auto* annulla = forms::make<QPushButton>(d, "SSCommand1", "Annulla");
  annulla->setToolTip("Rientra senza scegliere");
  bottoni->addWidget(mem);
  bottoni->addStretch();
  bottoni->addWidget(annulla);
  colonna->addLayout(bottoni);
  return LabPath;
}

// Up to the last separator, that separator excluded ("/" for a file of the root); what was
// remembered before when the text has none.
QString cartellaDi(const QString& percorso, const QString& prima) {
  const qsizetype barra = percorso.lastIndexOf('/');
  if (barra < 0) return prima;
  return barra == 0 ? QString("/") : percorso.left(barra);
}

}  // namespace

Altralle::Altralle(QWidget* parent) : QDialog(parent) {
  setObjectName("Altralle");
  setWindowTitle("Ricerca documenti da collegare");
  auto* colonna = new QVBoxLayout(this);
  liste_ = new forms::ListeFile(this);
  LabPath_ = disponi(this, colonna, liste_, "Elenco File");
  Prove_ = forms::make<QLineEdit>(this, "Prove");
  Prove_->hide();
  connect(liste_, &forms::ListeFile::cartellaCambiata, LabPath_, &QLabel::setText);
  connect(liste_, &forms::ListeFile::fileCliccato, this,
          [this](const QString& nome) { LabPath_->setText(QDir(liste_->cartella()).filePath(nome)); });
  connect(findChild<QPushButton*>("SSCommand2"), &QPushButton::clicked, this, &Altralle::SSCommand2_Click);
  connect(findChild<QPushButton*>("SSCommand1"), &QPushButton::clicked, this, &Altralle::SSCommand1_Click);
  resize(640, 460);
  // Load
  ui::setHourglass(false);
  state().percorsoScelto.clear();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

// The folder the mode remembers; without one the home folder ("C:"); a remembered folder that
// cannot be reached, or a home that cannot be read, gives the drive of the program's folder,
// without a message.
void Altralle::Form_Activate() {
  if (avviato_) return;  // the lists stay where the user left them while the picker is open
  avviato_ = true;
  const shell::ShellState& s = shell::state();
  const QString modo = Prove_->text();
  const QString ricordata = modo == "D" ? s.ultimoPercorso : modo == "M" ? s.ultimoModello : QString();
  if (!ricordata.isEmpty() && liste_->vaiA(ricordata)) return;
  if (ricordata.isEmpty() && liste_->scegliUnita("C:")) return;
  const QString programma = QDir::currentPath();
  liste_->scegliUnita(liste_->unitaDi(programma));
}

void Altralle::SSCommand2_Click() {
  shell::ShellState& s = shell::state();
  const QString scelto = LabPath_->text();
  state().percorsoScelto = scelto;
  if (Prove_->text() == "D") s.ultimoPercorso = cartellaDi(scelto, s.ultimoPercorso);
  else if (Prove_->text() == "M") s.ultimoModello = cartellaDi(scelto, s.ultimoModello);
  if (s.formChiamante == "contratticheck")
    if (QWidget* contratti = forms::loaded("ContrattiCheck")) forms::setControlText(contratti, "propri", scelto);
  close();
}

void Altralle::SSCommand1_Click() {
  state().percorsoScelto.clear();
  close();
}

Copydoc::Copydoc(QWidget* parent) : QDialog(parent) {
  setObjectName("Copydoc");
  setWindowTitle("Ricerca cartella per copia");
  auto* colonna = new QVBoxLayout(this);
  auto* barra = new QMenuBar(this);
  QAction* men = barra->addAction("&Menu");
  men->setObjectName("men");
  barra->addAction("&Help")->setObjectName("hel");
  colonna->setMenuBar(barra);
  auto* riga = new QHBoxLayout;
  riga->addWidget(new QLabel("Nome doc. da copiare", this));
  Nocopy_ = forms::make<QLineEdit>(this, "Nocopy");
  riga->addWidget(Nocopy_, 1);
  colonna->addLayout(riga);
  liste_ = new forms::ListeFile(this);
  LabPath_ = disponi(this, colonna, liste_, "Files");
  connect(liste_, &forms::ListeFile::cartellaCambiata, LabPath_, &QLabel::setText);
  connect(findChild<QPushButton*>("SSCommand2"), &QPushButton::clicked, this, &Copydoc::SSCommand2_Click);
  connect(findChild<QPushButton*>("SSCommand1"), &QPushButton::clicked, this, &Copydoc::SSCommand1_Click);
  connect(men, &QAction::triggered, this, &Copydoc::men_Click);
  resize(640, 480);
  // Load
  ui::setHourglass(false);
  state().percorsoScelto.clear();
  liste_->scegliUnita("C:");
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

void Copydoc::SSCommand2_Click() {
  state().percorsoScelto = LabPath_->text();
  state().nomeFileScelto = Nocopy_->text();
  close();
}

void Copydoc::SSCommand1_Click() {
  state().percorsoScelto.clear();
  close();
}

void Copydoc::men_Click() {
  forms::show("Menugen");
  close();
}

}  // namespace documents
