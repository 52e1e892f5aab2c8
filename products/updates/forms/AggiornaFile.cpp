#include "products/updates/forms/AggiornaFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/updates/Archivi.h"
#include "products/updates/Firma.h"
#include "products/updates/Pacchetti.h"
#include "products/updates/forms/VistaScarico.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace products {

AggiornaFile::AggiornaFile(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("AggiornaFile");
  scarico_ = std::make_unique<VistaScarico>(this);
  SSC_Esci_ = forms::make<QPushButton>(this, "SSC_Esci", "Rientra");
  SSC_Esci_->setToolTip("Rientra al menù generale");
  auto* basso = new QHBoxLayout;
  basso->addWidget(scarico_->ProgressBar1, 1);
  basso->addWidget(SSC_Esci_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(scarico_->Frame2);
  v->addLayout(basso);
  resize(520, 180);
  connect(SSC_Esci_, &QPushButton::clicked, this, &AggiornaFile::SSC_Esci_Click);
}

AggiornaFile::~AggiornaFile() = default;

bool AggiornaFile::DownloadFile(const QString& indirizzo, const QString& destinazione) {
  updates::Visore v = scarico_->visore(true);
  v.stato = [this](int fase) { Inet1_StateChanged(fase); };
  v.avanzamento = [this](int percento) { mostraAvanzamento(QString::number(percento)); };
  v.erroreConnessione = [this] {
    inCorso_ = false;
    close();
  };
  inCorso_ = true;
  const bool riuscito = updates::scaricaArchivio(indirizzo, destinazione, v);
  inCorso_ = false;
  shell::state().erroreScarico = riuscito ? 0 : 1;
  return riuscito;
}

void AggiornaFile::scarica(const QString& caption, int indice) {
  const int n = indice - 2;
  const bool pacchetto = n >= 0 && n < 8;
  const QString indirizzo = pacchetto ? updates::statoPacchetti().urlPacchetti[n] : QString();
  const QString locale = pacchetto ? updates::statoPacchetti().filePacchetti[n] : QString();
  setWindowTitle(caption);
  show();  // on screen throughout the download
  if (!DownloadFile(indirizzo, locale)) return;
  // The pack is unpacked only with the maker's signature, fetched beside it.
  const QString errore = updates::scaricaFirma(indirizzo, locale);
  if (!errore.isEmpty()) {
    shell::state().erroreScarico = 1;
    ui::msgBox(errore, ui::vbExclamation);
    close();
    return;
  }
  scompattaFile(locale);
}

void AggiornaFile::scompattaFile(const QString& archivio) {
  const QString percorso = text::trim(archivio);
  try {
    updates::scompattaPacchetto(percorso, shell::state().percorsoProgramma);
  } catch (const db::Error& e) {
    shell::state().erroreScarico = 1;
    ui::msgBox("Impossibile scompattare " + QFileInfo(percorso).fileName() + ".\r\n" + e.description(),
               ui::vbExclamation);
  }
  close();
}

void AggiornaFile::Inet1_StateChanged(int stato) {
  scarico_->stato(stato);
  scarico_->lblStato->repaint();
}

void AggiornaFile::mostraAvanzamento(const QString& perc) { scarico_->avanzamento(perc); }

void AggiornaFile::SSC_Esci_Click() {}

void AggiornaFile::closeEvent(QCloseEvent* e) {
  // Not while a download runs, but for the end of the program or the registry's unload.
  if (inCorso_ && !shell::programEnded() && forms::loaded("AggiornaFile") == this) {
    e->ignore();
    return;
  }
  e->accept();
}

}  // namespace products
