#include "backup/forms/Zipdb.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/ArchivioZip.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Cartelle.h"
#include "shell/State.h"

namespace backup {

Zipdb::Zipdb(QWidget* parent) : QWidget(parent) {
  setObjectName("Zipdb");
  setWindowTitle("Creazione archivio compresso e invio per E mail");
  auto* layout = new QVBoxLayout(this);
  fraPercorso_ = forms::make<QGroupBox>(this, "fraPercorso", "Percorso Database compresso");
  auto* fl = new QVBoxLayout(fraPercorso_);
  fl->addWidget(new QLabel("Nome archivio compresso", fraPercorso_));
  auto* riga = new QHBoxLayout;
  txtNomeFile_ = forms::make<QLineEdit>(fraPercorso_, "txtNomeFile");
  txtNomeFile_->setToolTip("Percorso in cui sarà scritto il file compattato");
  forms::whenLeft(txtNomeFile_, [this] { txtNomeFile_LostFocus(); });
  auto* apri = forms::make<QPushButton>(fraPercorso_, "cmdApriArchivio", "...");
  apri->setToolTip("Seleziona il percorso di scritture del salvataggio");
  connect(apri, &QPushButton::clicked, this, &Zipdb::cmdApriArchivio_Click);
  riga->addWidget(txtNomeFile_, 1);
  riga->addWidget(apri);
  fl->addLayout(riga);
  layout->addWidget(fraPercorso_);
  layout->addWidget(new QLabel("Lista archivi compressi nella cartella selezionata", this));
  LstFiles_ = forms::make<grid::FlexGrid>(this, "LstFiles");
  LstFiles_->setHeadings({{"Nome", 1500}, {"Data", 1000}, {"Ora", 1000}, {"Dimensioni", 1000}});
  LstFiles_->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(LstFiles_, 1);
  ProgressBar1_ = forms::make<QProgressBar>(this, "ProgressBar1");
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->hide();
  layout->addWidget(ProgressBar1_);
  auto* bottoni = new QHBoxLayout;
  auto* elabora = forms::make<QPushButton>(this, "cmdElabora", "Crea archivio");
  elabora->setToolTip("Crea il file compresso");
  cmdEMail_ = forms::make<QPushButton>(this, "cmdEMail", "Invia per E mail");
  cmdEMail_->setToolTip("Invia e-mail con archivio compresso allegato");
  cmdEMail_->setEnabled(false);
  auto* rientra = forms::make<QPushButton>(this, "SSCommand1", "Rientra");
  rientra->setToolTip("Torna al quadro precedente");
  connect(elabora, &QPushButton::clicked, this, &Zipdb::cmdElabora_Click);
  connect(cmdEMail_, &QPushButton::clicked, this, &Zipdb::cmdEMail_Click);
  connect(rientra, &QPushButton::clicked, this, &Zipdb::SSCommand1_Click);
  bottoni->addWidget(elabora);
  bottoni->addWidget(cmdEMail_);
  bottoni->addStretch();
  bottoni->addWidget(rientra);
  layout->addLayout(bottoni);
  resize(640, 420);

  const shell::ShellState& s = shell::state();
  txtNomeFile_->setText(QDir(shell::percorsoCartella(shell::Cartella::Pacchetti)).filePath("zipbrixo.zip"));
  impostaPercorsoArchivio();
  fraPercorso_->setTitle("Percorso completo archivio BRIXO: \"" + s.percorsoDbBrixo + "\"");
}

void Zipdb::impostaPercorsoArchivio() {
  const QString percorso = txtNomeFile_->text();
  unitaArchivio_ = percorso.left(2);
  cartellaArchivio_ = cartellaArchivio(percorso, cartellaArchivio_);
  caricaElencoArchivi(cartellaArchivio_);
}

void Zipdb::caricaElencoArchivi(const QString& cartella) { LstFiles_->fill(righeArchivi(cartella)); }

void Zipdb::txtNomeFile_LostFocus() {
  const QString cartella = cartellaArchivio(txtNomeFile_->text(), cartellaArchivio_);
  if (!QDir(cartella).exists()) {
    QApplication::beep();
    ui::msgBox("Cartella inesistente!!", ui::vbExclamation);
    txtNomeFile_->setFocus();
    return;
  }
  cartellaArchivio_ = cartella;
  unitaArchivio_ = txtNomeFile_->text().left(2);
}

void Zipdb::cmdApriArchivio_Click() {
  const QString scelto = ui::chooseSaveFile("Salva archivio", txtNomeFile_->text(),
                                            {{"Archivi compattati", {"*.zip"}}});
  if (!scelto.isEmpty()) txtNomeFile_->setText(scelto);
}

void Zipdb::cmdElabora_Click() {
  impostaPercorsoArchivio();
  if (txtNomeFile_->text().trimmed().isEmpty()) return;
  if (!QDir(cartellaArchivio_).exists()) {
    QApplication::beep();
    ui::msgBox("Cartella inesistente!!", ui::vbExclamation);
    return;
  }
  const QString archivio = conEstensione(txtNomeFile_->text());
  txtNomeFile_->setText(archivio);
  if (QFile::exists(archivio)) {
    QApplication::beep();
    if (ui::msgBox("Archivio esistente!!\r\nSarà cancellato e sostituito dal nuovo!!\r\nConfermi?",
                   ui::vbYesNo | ui::vbQuestion) != ui::vbYes) {
      ui::msgBox("Operazione annullata!!", ui::vbExclamation);
      return;
    }
    if (!QFile::remove(archivio)) {
      ui::msgBox("Impossibile cancellare l'archivio " + archivio + "\r\nSalvataggio non riuscito!!", ui::vbExclamation);
      return;
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    caricaElencoArchivi(cartellaArchivio_);
    ui::msgBox("Cancellazione eseguita!", ui::vbExclamation);
  }
  ProgressBar1_->setValue(0);
  ProgressBar1_->show();
  QString errore;
  {
    ui::HourglassGuard clessidra;
    errore = creaArchivio(archivio, cartellaArchivio_, shell::state().percorsoDbBrixo,
                          [this](int p) { ProgressBar1_->setValue(p); });
  }
  if (!errore.isEmpty()) {
    ui::msgBox(errore);
    ui::msgBox("Salvataggio non riuscito!!");
    return;
  }
  ProgressBar1_->hide();
  caricaElencoArchivi(cartellaArchivio_);
  ui::msgBox("Copia degli archivi creata in " + cartellaArchivio_, ui::vbInformation);
  cmdEMail_->setEnabled(true);
}

void Zipdb::cmdEMail_Click() {
  const QString archivio = txtNomeFile_->text();
  if (!QFile::exists(archivio)) {
    ui::msgBox("Archivio compresso non generato!!", ui::vbExclamation);
    return;
  }
  if (!inviaPosta(archivio, shell::state().nomeUfficio)) ui::msgBox(messaggioModuloMancante(), ui::vbExclamation);
}

void Zipdb::SSCommand1_Click() { close(); }

}  // namespace backup
