#include "backup/forms/Ultsal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "backup/ListaSalvataggi.h"
#include "backup/forms/Avvisi.h"
#include "backup/forms/ElencoCopie.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace backup {

Ultsal::Ultsal(QWidget* parent) : QDialog(parent) {
  setObjectName("Ultsal");
  auto* layout = new QVBoxLayout(this);
  parte_ = forms::make<QLabel>(this, "parte", " ");
  parte_->setStyleSheet("color: #000080; font-weight: bold;");
  layout->addWidget(parte_);
  layout->addWidget(forms::make<QLabel>(this, "lbTuttiTerminali", "Ultimo database salvato su tutti i terminali"));
  gridTerminali_ = forms::make<grid::FlexGrid>(this, "gridTerminali");
  gridTerminali_->setHeadings({{"Nr.", 400},
                               {"Nome postaz.", 1600},
                               {"Giorno salv.", 1000},
                               {"Ora salv.", 800},
                               {"Vers.prog", 600},
                               {"Data prog.", 1000},
                               {"Tipo salv.", 1000}});
  layout->addWidget(gridTerminali_, 2);
  nure_ = forms::make<QLabel>(this, "nure", " ");
  layout->addWidget(nure_);
  layout->addWidget(forms::make<QLabel>(this, "lbTuttiDB", "Elenco database salvati su questo terminale"));
  lstDB_ = creaElencoCopie(this, "lstDB");
  layout->addWidget(lstDB_, 1);
  auto* come = forms::make<QLabel>(this, "lbComeRipristinare", kComeRipristinare);
  come->setWordWrap(true);
  layout->addWidget(come);
  auto* bottoni = new QHBoxLayout;
  auto* rientro = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  bottoni->addStretch();
  bottoni->addWidget(rientro);
  layout->addLayout(bottoni);
  Timer1_ = creaTimer1(this, [this] { Timer1_Timer(); });
  connect(rientro, &QPushButton::clicked, this, &Ultsal::SSCommand1_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  resize(900, 620);

  stesso();
  riempiGriglia();
  Timer1_->start();
}

void Ultsal::stesso() { mostraCopie(lstDB_, elencoCopie()); }

void Ultsal::riempiGriglia() {
  ElencoSalvataggi elenco;
  try {
    elenco = elencoSalvataggi(listaSalvataggi());
  } catch (const db::Error& e) {
    ui::msgBox("Impossibile leggere la lista dei salvataggi: " + QString::number(e.number()) + " " + e.description(),
               ui::vbExclamation);
    return;
  }
  gridTerminali_->fill(elenco.righe);
  if (!elenco.trovato) return;
  if (elenco.pieno) ui::msgBox("Caricato il max consentito dalla griglia");
  nure_->setText("Terminali in elenco n.ro  " + QString::number(elenco.righe.size()));
  if (!elenco.righe.empty()) {
    gridTerminali_->setTopRow(1);
    gridTerminali_->setRow(1);
  }
}

void Ultsal::Form_Activate() {
  const shell::ShellState& s = shell::state();
  setWindowTitle("BRIXO  -- " + s.nomeUfficio + QString(9, ' ') + "Lista Dbase di salvataggio");
  parte_->setText("Stai operando dal terminale " + s.descrTerminale);
}

void Ultsal::SSCommand1_Click() { close(); }

void Ultsal::Timer1_Timer() { parte_->setVisible(!parte_->isVisible()); }

}  // namespace backup
