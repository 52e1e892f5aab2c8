/*
 * Lets the user choose the data folder and stores it in Config.dat. The constructor splits the
 * file's first line into drive characters and folder, and shares them through the program's state.
 * From then on cartella_ holds the current choice, set by the folder list or by scegliCartella.
 * SSCommand2_Click writes it back behind the unchanged drive characters and ends the program if
 * the folder differs from the one found at opening.
 */
#include "shell/forms/Percgene.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/forms/ListeFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Config.h"
#include "shell/Databases.h"
#include "shell/Program.h"
#include "shell/Shutdown.h"
#include "shell/State.h"

namespace shell {

Percgene::Percgene(QWidget* parent) : QDialog(parent) {
  setObjectName("Percgene");
  setWindowTitle("Brixo  -- Configurazione Rete");
  auto* layout = new QVBoxLayout(this);
  aggiungiMenuHelp(this, layout);

  auto* panel = forms::make<QLabel>(this, "SSPanel1", "DEFINIZIONE DELL'UNITA' E PERCORSO ARCHIVI DATI");
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  layout->addWidget(panel);

  // The drive of Config.dat plays no part in a path on this system: it is kept as written and
  // not shown.
  auto* grid = new QGridLayout;
  auto* unita = new QLabel("Unità", this);
  grid->addWidget(unita, 0, 0);
  liste_ = new forms::ListeFile(this, {"*.mdb"});
  Drive1_ = liste_->Drive1();
  grid->addWidget(Drive1_, 0, 1);
  unita->hide();
  Drive1_->hide();
  Labca_ = forms::make<QLabel>(this, "Labca", "Cartella");
  grid->addWidget(Labca_, 1, 0, Qt::AlignTop);
  Dir1_ = liste_->Dir1();
  grid->addWidget(Dir1_, 1, 1);
  File1_ = liste_->File1();
  grid->addWidget(File1_, 1, 2);
  layout->addLayout(grid);

  auto* options = new QHBoxLayout;
  standard_ = forms::make<QRadioButton>(this, "inmod_1", "Standard");
  personalizzato_ = forms::make<QRadioButton>(this, "inmod_2", "Personalizzato");
  options->addWidget(standard_);
  options->addWidget(personalizzato_);
  options->addStretch();
  layout->addLayout(options);

  auto* current = new QGridLayout;
  auto* unitaAttuale = new QLabel("Unità attuale", this);
  current->addWidget(unitaAttuale, 0, 0);
  LabDrive_ = forms::make<QLabel>(this, "LabDrive");
  current->addWidget(LabDrive_, 0, 1);
  unitaAttuale->hide();
  LabDrive_->hide();
  current->addWidget(new QLabel("Percorso attuale", this), 1, 0);
  LabPath_ = forms::make<QLabel>(this, "LabPath");
  current->addWidget(LabPath_, 1, 1);
  layout->addLayout(current);

  auto* buttons = new QHBoxLayout;
  auto* mem = forms::make<QPushButton>(this, "SSCommand2", "Mem. percorso");
  auto* rientra = forms::make<QPushButton>(this, "SSCommand1", "Rientra");
  buttons->addWidget(mem);
  buttons->addStretch();
  buttons->addWidget(rientra);
  layout->addLayout(buttons);

  connect(mem, &QPushButton::clicked, this, &Percgene::SSCommand2_Click);
  connect(rientra, &QPushButton::clicked, this, &Percgene::SSCommand1_Click);
  connect(standard_, &QRadioButton::clicked, this, &Percgene::inmod_Click);
  connect(personalizzato_, &QRadioButton::clicked, this, &Percgene::inmod_Click);
  // SSCommand2_Click saves cartella_ and not the list's selection, so each move in the list has to
  // be recorded here.
  connect(liste_, &forms::ListeFile::cartellaCambiata, this, [this](const QString& c) {
    cartella_ = c;
    Dir1_Change();
  });

  // Load: the configuration as Config.dat has it.
  ui::setHourglass(false);
  ShellState& s = state();
  s.rigaConfig = files::firstLine(programFile("Config.dat"));
  // The first two characters are the drive and the rest is the folder: "C:\Dati" gives "C:" and
  // "\Dati". An empty line gives two empty strings.
  s.unitaConfig = s.rigaConfig.left(2);
  s.cartellaConfig = s.rigaConfig.mid(2);
  // Shown as written: letter case tells folders apart on this system.
  LabDrive_->setText(s.unitaConfig);
  LabPath_->setText(s.cartellaConfig);
  // The drive characters play no part in the path here: they are written back as they were.
  unitaConfig_ = s.unitaConfig.size() < 2 ? QString(kUnitaConfigNuova) : s.unitaConfig;
  scegliCartella(percorsoDaConfig(s.cartellaConfig));
  // The baseline for SSCommand2_Click is the text as the file had it, taken once at opening, and
  // not the path scegliCartella has tidied.
  cartellaIniziale_ = LabPath_->text();
  // setChecked does not emit clicked, so the slot is called by hand to bring the lists in line
  // with the option.
  personalizzato_->setChecked(true);
  inmod_Click();
  resize(720, 460);
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

// With a home of "/home/u" this is "/home/u/Brixowin/dbBrixo". The folder may not exist yet;
// SSCommand2_Click has it made before moving there.
QString Percgene::cartellaStandard() { return QDir(QDir::homePath()).filePath("Brixowin/dbBrixo"); }

QString Percgene::cartellaScelta() const { return cartella_; }

void Percgene::scegliCartella(const QString& folder) {
  if (!QDir(folder).exists()) return;  // a folder that no longer exists leaves the list where it is
  // The path is stored tidied, so "/dati/../archivio/" becomes "/archivio". Setting it here makes
  // the choice hold whether or not the list signals the move.
  cartella_ = QDir::cleanPath(folder);
  liste_->vaiA(cartella_);
}

void Percgene::Drive1_Change() { Dir1_Change(); }

// The lists follow each other by themselves (forms::ListeFile): only the folder is kept here.
void Percgene::Dir1_Change() {}

// Choosing "Standard" only hides the lists, since its folder is fixed; cartella_ stays as it was
// until SSCommand2_Click moves it.
void Percgene::inmod_Click() {
  const bool custom = personalizzato_->isChecked();
  Dir1_->setVisible(custom);
  File1_->setVisible(custom);
  Labca_->setVisible(custom);
  if (custom) {
    personalizzato_->setStyleSheet(QString());
    standard_->setStyleSheet("color: red;");
  }
}

void Percgene::SSCommand1_Click() {
  // Opened modally, the window just returns to whoever opened it; otherwise the menu has to be
  // shown before it closes.
  if (!isModal()) forms::show("Menugen");
  close();
}

void Percgene::SSCommand2_Click() {
  ShellState& s = state();
  // The folder is made first because scegliCartella ignores one that does not exist: cartella_
  // would keep the previous folder, and that would be written.
  if (standard_->isChecked()) {
    files::makePrivateFolder(cartellaStandard());
    scegliCartella(cartellaStandard());
  }
  // Drive and folder are joined with nothing between them, "C:" and "/dati" giving "C:/dati",
  // which the constructor splits again after the second character. The shared state and the labels
  // change only once the write has succeeded.
  if (!scriviConfig(unitaConfig_.left(2) + cartella_)) {
    ui::msgBox(messaggioConfigNonScritto("Config.dat"), ui::vbCritical);
    return;
  }
  s.unitaScritta = unitaConfig_.left(2);
  s.rigaConfig = cartella_;
  s.unitaConfig = unitaConfig_;
  s.cartellaConfig = cartella_;
  LabDrive_->setText(s.unitaConfig);
  LabPath_->setText(s.cartellaConfig);
  // The comparison is with the folder found at opening and respects letter case. If they are equal
  // the window stays open and work goes on.
  if (text::trim(LabPath_->text()) == text::trim(cartellaIniziale_)) {
    ui::msgBox("Non hai cambiato la Configurazione iniziale!\rContinui a lavorare sullo stesso database",
               ui::vbExclamation);
    return;
  }
  ui::msgBox("Hai cambiato la Configurazione !\rSe vuoi rendere operativo il nuovo percorso dati devi ripartire",
             ui::vbExclamation);
  // A new path takes effect only at the next start, so the program ends here and does not carry on
  // with the old data.
  terminaProgramma();
}

}  // namespace shell
