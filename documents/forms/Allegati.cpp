/*
 * Shows the documents filed under one owner code in the grid inherited from FinestraDocumenti. The
 * constructor arranges the base's controls together with its own, then ties showing, activation
 * and a changed cnom_ to Form_Activate, which reloads the list through caricaAllegati. The code in
 * cnom_ is the only key: the loader reads it directly and the base gets it through
 * codiceProprietario.
 */
#include "documents/forms/Allegati.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/Archivio.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/ClsResize.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace documents {

Allegati::Allegati(QWidget* parent)
    : FinestraDocumenti({.intestazioneEstensione = "Estensione",
                         .larghezzaPercorso = 4200,
                         .aperturaConAvviso = false,
                         .scriveCandes = false},
                        parent) {
  setObjectName("Allegati");
  auto* colonna = new QVBoxLayout(this);
  auto* barra = new QMenuBar(this);
  barra->addAction("&Help")->setObjectName("hel");
  colonna->setMenuBar(barra);

  auto* sopra = new QGroupBox(this);
  auto* s = new QVBoxLayout(sopra);
  auto* riga1 = new QHBoxLayout;
  nunome_ = forms::make<QLabel>(sopra, "nunome");
  propri_ = forms::make<QLabel>(sopra, "propri");
  QFont grassetto = propri_->font();
  grassetto.setBold(true);
  propri_->setFont(grassetto);
  auto* rientra = forms::make<QPushButton>(sopra, "SSCommand1", "Rientra");
  rientra->setToolTip("Torna al quadro principale");
  riga1->addWidget(nunome_);
  riga1->addWidget(propri_, 1);
  riga1->addWidget(rientra);
  s->addLayout(riga1);
  auto* riga2 = new QHBoxLayout;
  cnom_ = forms::make<QLineEdit>(sopra, "cnom");
  cnom_->setReadOnly(true);
  cnom_->setMaximumWidth(90);
  riga2->addWidget(cnom_);
  riga2->addWidget(new QLabel("Titolo ", sopra));
  // The title field, the two buttons, the check boxes and the grid are not created here: they come
  // from the base class, and this window only gives them a place.
  riga2->addWidget(desdocu_, 1);
  riga2->addWidget(Cmalle_);
  riga2->addWidget(Cmmode_);
  s->addLayout(riga2);
  auto* riga3 = new QHBoxLayout;
  for (QCheckBox* c : {Check1_, Check4_, Check2_, Check3_}) riga3->addWidget(c);
  riga3->addStretch();
  s->addLayout(riga3);
  colonna->addWidget(sopra);
  auto* sotto = new QGroupBox(this);
  auto* g = new QVBoxLayout(sotto);
  g->addWidget(Grid3_);
  colonna->addWidget(sotto, 1);
  connect(rientra, &QPushButton::clicked, this, &Allegati::SSCommand1_Click);
  // A card that writes another owner into the open window lists that owner's documents, even
  // when the window is the active one already.
  connect(cnom_, &QLineEdit::textChanged, this, [this] {
    // A code written while the window is still hidden loads nothing; the hooks set below do it
    // once the window is shown.
    if (isVisible()) Form_Activate();
  });

  // Load
  resize(1000, 600);
  if (shell::state().schermoPiccolo == 0) forms::sizeToWorkArea(this, 80, true);
  gri3();
  svuotaGrigliaDocumenti();
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

void Allegati::Form_Activate() {
  setWindowTitle(forms::caption(" -- ", "INS. ALLEGATI"));
  azzeraModifica();
  caricaAllegati();
}

void Allegati::SSCommand1_Click() { close(); }

QString Allegati::codiceProprietario() const { return cnom_->text(); }

// Row and column are ignored: whichever click the base passes on here opens the document.
void Allegati::clickColonna(int /*riga*/, int /*colonna*/) { apridoc(); }

void Allegati::caricaAllegati() {
  QStringList dateInvalide;
  std::vector<QStringList> righe;
  bool troppi = false;
  try {
    // Besides the rows, the call fills two results by reference: the dates it could not read and
    // whether the limit was passed.
    righe = righeProprietario(cnom_->text(), kMaxAllegati, shell::oggi(), dateInvalide, troppi);
  } catch (const db::Error& e) {
    // The grid is emptied so that the previous owner's documents do not stay listed under the new
    // code.
    svuotaGrigliaDocumenti();
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  riempiGriglia(std::move(righe));
  // Both notices come after the grid is filled, so the user reads them with the list already in
  // place.
  mostraDateInvalide(dateInvalide);
  if (troppi) ui::msgBox("Caricato il max consentito dalla griglia");
}

}  // namespace documents
