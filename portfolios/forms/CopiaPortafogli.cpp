/*
 * Asks for the title of the new portfolio and runs copiaPortafoglio on the source code kept in a
 * hidden box. Both boxes are read only when the copy is started, so the opener can fill them after
 * building the dialog. The outcome decides what happens to the dialog: what another try may cure
 * leaves it open, the rest closes it.
 */
#include "portfolios/forms/CopiaPortafogli.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/Copia.h"

namespace portfolios {

CopiaPortafogli::CopiaPortafogli(QWidget* parent) : QDialog(parent) {
  setObjectName("copiaPortafogli");
  setWindowTitle("Copia Portafogli");
  auto* colonna = new QVBoxLayout(this);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f1 = new QVBoxLayout(Frame1);
  f1->addWidget(forms::make<QLabel>(Frame1, "lblAvviso"));
  auto* riga = new QHBoxLayout;
  riga->addWidget(forms::make<QLabel>(Frame1, "Label2", "Titolo"));
  txtTitolo_ = forms::make<QLineEdit>(Frame1, "txtTitolo");
  // The limit holds for setText too: a proposed title longer than 50 characters is cut to its
  // first 50.
  txtTitolo_->setMaxLength(50);
  txtTitolo_->setMinimumWidth(360);
  forms::selectAllOnClick(txtTitolo_);
  riga->addWidget(txtTitolo_, 1);
  f1->addLayout(riga);
  colonna->addWidget(Frame1);
  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2");
  auto* f2 = new QVBoxLayout(Frame2);
  f2->addWidget(forms::make<QLabel>(Frame2, "lblAvviso2"));
  colonna->addWidget(Frame2);
  txtcodport_ = forms::make<QLineEdit>(this, "txtcodport");
  // Holds data only: it is in no layout and the user does not see it.
  txtcodport_->hide();

  auto* bottoni = new QHBoxLayout;
  auto* copia = forms::make<QPushButton>(this, "SSC_CopiaPort", "Avvia Copia");
  copia->setToolTip("Avvia copia del Portafoglio");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  rientra->setToolTip("Rientra senza scegliere");
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the title box would
  // then start the copy.
  for (QPushButton* b : {copia, rientra}) b->setAutoDefault(false);
  bottoni->addWidget(copia);
  bottoni->addStretch(1);
  bottoni->addWidget(rientra);
  colonna->addLayout(bottoni);
  fraAttendi_ = forms::makeWaitBand(this);
  // Relies on the band having a label named "lbAttendi"; renaming it there would leave a null
  // pointer here.
  fraAttendi_->findChild<QLabel*>("lbAttendi")->setText("Attendere prego...");

  connect(copia, &QPushButton::clicked, this, &CopiaPortafogli::SSC_CopiaPort_Click);
  connect(rientra, &QPushButton::clicked, this, &CopiaPortafogli::SSC_Rientra_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });
}

void CopiaPortafogli::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, "Copia Portafogli")); }

void CopiaPortafogli::SSC_CopiaPort_Click() {
  const QString titolo = txtTitolo_->text();
  const qint64 sorgente = static_cast<qint64>(text::val(text::trim(txtcodport_->text())));
  fraAttendi_->show();
  // Declared outside the try block because the switch below needs it.
  EsitoCopia esito;
  try {
    esito = copiaPortafoglio(sorgente, titolo);
  } catch (const db::Error& e) {
    fraAttendi_->hide();
    // A refused value is explained by its own description; other errors get the "Copia non
    // eseguita" heading. The dialog stays open with the title as typed.
    ui::msgBox(e.isRefusedValue() ? e.description() : "Copia non eseguita.\n" + db::saveErrorText(e), ui::vbCritical);
    return;
  }
  fraAttendi_->hide();
  switch (esito.esito) {
    case EsitoCopia::TitoloVuoto:
      ui::msgBox("Titolo obbligatorio", ui::vbExclamation);
      return;
    case EsitoCopia::TitoloEsistente:
      ui::msgBox("Esiste già un portafoglio con Titolo: \"" + titolo + "\"!\nModifica il Titolo.", ui::vbInformation);
      return;
    case EsitoCopia::SorgenteMancante:
      ui::msgBox("Il Portafoglio da copiare non esiste più: copia non eseguita.", ui::vbExclamation);
      // No other title can help when the source is gone, so the dialog closes, unlike in the two
      // cases above.
      close();
      return;
    case EsitoCopia::Copiato:
      break;
  }
  ui::msgBox("Operazione di copia Portafoglio completata", ui::vbInformation);
  close();
}

void CopiaPortafogli::SSC_Rientra_Click() { close(); }

}  // namespace portfolios
