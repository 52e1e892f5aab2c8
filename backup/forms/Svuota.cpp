#include "backup/forms/Svuota.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "backup/Svuotamento.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/ui/Ui.h"
#include "shell/Log.h"
#include "shell/Program.h"
#include "shell/State.h"

namespace backup {

Svuota::Svuota(QWidget* parent) : QWidget(parent) {
  setObjectName("Svuota");
  setWindowTitle("Creazione file vuoto di partenza");
  auto* layout = new QVBoxLayout(this);
  auto* avvio = new QHBoxLayout;
  auto* via = forms::make<QPushButton>(this, "via", "Avvia");
  connect(via, &QPushButton::clicked, this, &Svuota::via_Click);
  avvio->addWidget(via);
  avvio->addWidget(forms::make<QLabel>(this, "Label1", "Avvia Svuotamento"));
  avvio->addStretch();
  layout->addLayout(avvio);

  auto* fra = forms::make<QGroupBox>(this, "fraSceltatb", "Selezionare le tabelle da azzerare");
  auto* fl = new QVBoxLayout(fra);
  const char* didascalie[] = {"Attività Personali", "Tabella banche", "Tabella Prodotti", "Allegati in cartella"};
  for (int i = 0; i < 4; ++i) {
    CheckTabelle_[i] = forms::make<QCheckBox>(fra, QString("CheckTabelle_%1").arg(i), QString::fromUtf8(didascalie[i]));
    connect(CheckTabelle_[i], &QCheckBox::toggled, this, [this, i] { CheckTabelle_Click(i); });
    fl->addWidget(CheckTabelle_[i]);
  }
  auto* tutti = forms::make<QGroupBox>(fra, "fraSeleziona_tutti", QString());
  auto* tl = new QHBoxLayout(tutti);
  auto* sel = forms::make<QRadioButton>(tutti, "opt_SelTutti", "Seleziona &Tutti");
  auto* desel = forms::make<QRadioButton>(tutti, "opt_deselTutti", "Deseleziona &Tutti");
  connect(sel, &QRadioButton::clicked, this, &Svuota::opt_SelTutti_Click);
  connect(desel, &QRadioButton::clicked, this, &Svuota::opt_deselTutti_Click);
  tl->addWidget(sel);
  tl->addWidget(desel);
  fl->addWidget(tutti);
  layout->addWidget(fra);
  filco_ = forms::make<QLabel>(this, "filco", QString());
  filco_->setMinimumWidth(420);
  layout->addWidget(filco_);
}

void Svuota::CheckTabelle_Click(int) {
  if (CheckTabelle_[2]->isChecked())
    ui::msgBox("Attenzione, verranno CANCELLATI i prodotti finanziari\r\n"
               "ed i Gestori CARICATI DALL'UTENTE e NON quelli del sistema!");
}

void Svuota::impostaTutte(bool spunta) {
  for (QCheckBox* c : CheckTabelle_) c->setChecked(spunta);
}
void Svuota::opt_SelTutti_Click() { impostaTutte(true); }
void Svuota::opt_deselTutti_Click() { impostaTutte(false); }

void Svuota::via_Click() {
  const shell::ShellState& s = shell::state();
  if (ui::msgBox("Stai per svuotare il dbase " + s.percorsoDbBrixo + "\n\rI dati contenuti andranno persi. Procedo ?",
                 ui::vbYesNo) != ui::vbYes) {
    close();
    return;
  }
  SceltaSvuotamento scelta;
  scelta.attivitaPersonali = CheckTabelle_[0]->isChecked();
  scelta.banche = CheckTabelle_[1]->isChecked();
  scelta.prodotti = CheckTabelle_[2]->isChecked();
  scelta.allegati = CheckTabelle_[3]->isChecked();
  const auto avviso = [this](const QString& testo) {
    filco_->setText(testo);
    forms::paintNow(this);
  };
  const EsitoSvuotamento esito = svuotaDatabase(scelta, avviso);
  if (!esito.ok) {
    shell::registraEvento("Svuotamento di " + s.percorsoDbBrixo + " non riuscito: il database è rimasto com'era");
    filco_->clear();
    ui::msgBox("Svuotamento non eseguito: il database è rimasto com'era.\r\nCodice Errore: " +
                   QString::number(esito.errore.number()) + "\r\n" + esito.errore.description(),
               ui::vbCritical);
    return;
  }
  shell::registraEvento("Svuotamento di " + s.percorsoDbBrixo + " eseguito" +
                        (scelta.allegati ? ", allegati compresi" : QString()));
  if (!esito.fileRimasti.isEmpty())
    ui::msgBox("Non è stato possibile cancellare questi allegati: " + esito.fileRimasti.join(", "), ui::vbExclamation);
  if (ui::msgBox("Vuoi svuotare anche la tabella liste personali?", ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes) {
    const EsitoSvuotamento liste = svuotaListePersonali(avviso);
    shell::registraEvento(liste.ok ? "Svuotamento delle liste personali eseguito"
                                   : "Svuotamento delle liste personali non riuscito");
    if (!liste.ok)
      ui::msgBox("Liste personali non svuotate.\r\nCodice Errore: " + QString::number(liste.errore.number()) + "\r\n" +
                     liste.errore.description(),
                 ui::vbExclamation);
  }
  ui::msgBox("Svuotamento eseguito", ui::vbInformation);
  forms::unload("Menugen");
  forms::show("Menugen");
  ui::msgBox("Chiudo BRIXO. Si prega di riavviarlo.", ui::vbInformation);
  shell::segnaChiusura();
  shell::endProgram();
}

}  // namespace backup
