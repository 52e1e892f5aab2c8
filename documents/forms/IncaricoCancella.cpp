/*
 * Deletes one mandate after showing how many records hang on it. The key arrives as text in a
 * hidden field and is read again by each step, first for the counts and then for the deletion. The
 * deletion goes through a state check, two confirmations and the cascade, and each refusal or
 * database error leaves the window open with a message. Only a completed cascade closes it.
 */
#include "documents/forms/IncaricoCancella.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/CancellaIncarico.h"
#include "mandates/Incarichi.h"
#include "mandates/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace documents {

IncaricoCancella::IncaricoCancella(QWidget* parent) : QDialog(parent) {
  setObjectName("IncaricoCancella");
  setWindowTitle("Cancella Incarico");
  auto* colonna = new QVBoxLayout(this);
  lblAvviso_ = forms::make<QLabel>(this, "lblAvviso");
  lblAvviso_->setWordWrap(true);
  colonna->addWidget(lblAvviso_);
  auto* Frame1 = forms::make<QGroupBox>(this, "Frame1");
  auto* f = new QVBoxLayout(Frame1);
  flxRecord_ = forms::make<grid::FlexGrid>(Frame1, "flxRecord");
  f->addWidget(flxRecord_);
  colonna->addWidget(Frame1, 1);
  // The field is hidden because it only carries the key, which the caller must write before the
  // window is shown.
  txtcodinca_ = forms::make<QLineEdit>(this, "txtcodinca");
  txtcodinca_->hide();
  auto* bottoni = new QHBoxLayout;
  auto* cancella = forms::make<QPushButton>(this, "SSC_Cancella", "Elimina");
  cancella->setToolTip("Avvia l'eliminazione del Incarico");
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Annulla");
  bottoni->addStretch();
  bottoni->addWidget(cancella);
  bottoni->addWidget(rientra);
  colonna->addLayout(bottoni);
  connect(cancella, &QPushButton::clicked, this, &IncaricoCancella::SSC_Cancella_Click);
  connect(rientra, &QPushButton::clicked, this, &IncaricoCancella::SSC_Rientra_Click);

  // Load
  resize(460, 300);
  gridRecord();
  forms::svuotaGriglia(flxRecord_);
  forms::onShown(this, [this] { Form_Activate(); });
  // The counts are taken again whenever the window becomes active, not only when it first shows,
  // so they follow changes made elsewhere in the meantime.
  forms::onActivated(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { SSC_Rientra_Click(); });
}

qint64 IncaricoCancella::chiave() const { return static_cast<qint64>(text::val(txtcodinca_->text())); }

void IncaricoCancella::gridRecord() {
  flxRecord_->setHeadings({{"Nr.", 400}, {"Descrizione", 2500}, {"Record", 650}});
  flxRecord_->setRow(0);
}

void IncaricoCancella::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Cancellazione Incarico"));
  contaRecordIncarico();
}

void IncaricoCancella::contaRecordIncarico() {
  std::array<qint64, 4> conti{};
  try {
    // The prefix is needed, because the member of the same name hides the function that does the
    // counting. On a database error the grid keeps what it showed before.
    conti = documents::contaRecordIncarico(chiave());
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // The names must stay in the order in which the counts are returned, since the two arrays are
  // matched by index. Counts of 3, 0, 2 and 1 give a third row reading 3, Documenti, 2.
  const char* const nomi[4] = {"Attività", "Agenda", "Documenti", "Portafogli"};
  std::vector<QStringList> righe;
  for (int i = 0; i < 4; ++i) righe.push_back({QString::number(i + 1), QString::fromUtf8(nomi[i]), QString::number(conti[i])});
  flxRecord_->fill(std::move(righe));
}

void IncaricoCancella::SSC_Cancella_Click() {
  const qint64 key = chiave();
  try {
    // State 2 is the closed one. Testing it first spares the user two questions about a mandate
    // that cannot be deleted.
    if (mandates::statoIncarico(key) != 2) {
      ui::msgBox("E' possibile cancellare solo un Incarico chiuso/archiviato!", ui::vbInformation);
      return;
    }
    const QString titolo = mandates::titoloIncarico(key).value_or(QString());
    // A mandate without a title is named by its code.
    const QString codice = " con codice " + QString::number(key) + "?";
    // Both questions need a Yes, and the first refusal leaves with nothing deleted. For key 42
    // without a title the first one reads "Vuoi cancellare l'Incarico con codice 42?".
    for (const QString domanda : {"Vuoi cancellare l'Incarico", "Sei proprio sicuro di voler cancellare l'Incarico"})
      if (!ui::confermaCancellazione(
              {.prima = domanda + " \"", .nome = titolo, .dopo = "\"?", .senzaNome = domanda + codice}))
        return;
    const EsitoCancellazioneIncarico esito = cancellaIncarico(key);
    // The cascade reports the state again, because it may have changed while the questions were
    // open. Linked portfolios also stop it, and the user has to detach or delete them first.
    switch (esito.stato) {
      case EsitoCancellazioneIncarico::NonChiuso:
        ui::msgBox("E' possibile cancellare solo un Incarico chiuso/archiviato!", ui::vbInformation);
        return;
      case EsitoCancellazioneIncarico::ConPortafogli:
        ui::msgBox("Esistono uno o più portafogli legati all'Incarico \"" + titolo +
                       "\".\r\nElimina il collegamento a questo Incarico oppure cancellali singolarmente.",
                   ui::vbInformation);
        return;
      case EsitoCancellazioneIncarico::Cancellato:
        break;
    }
    // Files that could not be removed do not undo the deletion: they are listed in a warning, and
    // the method goes on to report completion.
    if (!esito.fileRimasti.isEmpty())
      ui::msgBox("Impossibile eliminare i documenti archiviati:\r\n" + esito.fileRimasti.join("\r\n"),
                 ui::vbExclamation);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  ui::msgBox("Operazione completata", ui::vbInformation);
  close();
}

void IncaricoCancella::SSC_Rientra_Click() { close(); }

}  // namespace documents
