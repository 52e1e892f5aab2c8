#include "portfolios/forms/TabPortafogliQualificheParentele.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/Sequenza.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace portfolios {

namespace {
const QString kTitolo = "Tabelle Qualifiche e Parentele Nominativi Portafoglio";

EditorCodiciTitolari::Testi testiQualifiche() {
  return {"Qualifiche", "Tabella Qualifiche Nominativi Portafoglio", "gridQualifiche", "nureQualifiche",
          "descrQualifica", "codTipoQualificaPort", "inmodQualifica", "ricQualifica", "modifiQualifica",
          "Inserito nuovo record su tabella Qualifiche", "Eseguita modifica su tabella Qualifiche",
          "Deve essere presente almeno una Qualifica!", "Vuoi veramente cancellare la qualifica: ",
          "Esistono uno o più record nominativi del Portafoglio che utilizzano la Qualifica "};
}
EditorCodiciTitolari::Testi testiParentele() {
  return {"Parentele", "Tabella Parentele Nominativi Portafoglio", "Grid1", "nure", "descr", "codTipoDoc", "inmod",
          "ric", "modifi", "Inserito nuovo record in tabella Parentele", "Eseguita modifica su tabella Parentele",
          "Deve essere presente almeno una Parentela!", "Vuoi veramente cancellare la parentela: ",
          "Esistono uno o più record nominativi del Portafoglio che utilizzano la Parentela "};
}
}  // namespace

EditorCodiciTitolari::EditorCodiciTitolari(CodiciTitolari tabella, const Testi& testi, QWidget* parent)
    : CodeTableEditor({.name = testi.nome,
                       .caption = {forms::kNoveSpazi, kTitolo},
                       .columns = {{"Sequ.", 600}, {"Nr.", 500}, {"Descrizione", 3500}},
                       .readRows = [tabella](bool& troncato) {
                         troncato = false;
                         return tabella.elenco();
                       },
                       .storeOrder = shell::ordineDigitato({tabella.tabella(), tabella.colonna()}),
                       .countText = "Record in tabella n.ro  ",
                       // Escape in a list closes the whole window, as its "Rientro" does.
                       .leave = [parent] { parent->close(); }},
                      parent, Qt::Widget),
      tabella_(tabella),
      testi_(testi) {
  // A part of the window, not a dialog of its own.
  setWindowFlags(Qt::Widget);
  show();
  // The qualification side names its controls apart from the kinship side's.
  Grid1_->setObjectName(testi.griglia);
  nure_->setObjectName(testi.conteggio);
  inmod1_->setObjectName(testi.modo + "_1");
  inmod2_->setObjectName(testi.modo + "_2");
  ric_->setObjectName(testi.lista);
  modifi_->setObjectName(testi.salva);
  SSCommand1_->setObjectName(testi.nome + "Uscita");
  SSCommand1_->hide();  // the window's own "Rientro" closes both

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* cornice = forms::make<QGroupBox>(this, testi.nome + "Cornice", testi.cornice);
  auto* interno = new QVBoxLayout(cornice);
  interno->addWidget(Grid1_, 1);
  interno->addWidget(nure_);
  auto* riga = new QHBoxLayout;
  descr_ = forms::make<QLineEdit>(cornice, testi.descrizione);
  descr_->setMaxLength(35);
  forms::selectAllOnClick(descr_);
  codice_ = forms::make<QLineEdit>(cornice, testi.codice);
  codice_->setReadOnly(true);
  codice_->setMaximumWidth(50);
  riga->addWidget(new QLabel("Descrizione", cornice));
  riga->addWidget(descr_, 1);
  riga->addWidget(codice_);
  interno->addLayout(riga);
  auto* modi = new QHBoxLayout;
  modi->addWidget(inmod1_);
  modi->addWidget(inmod2_);
  modi->addStretch(1);
  modi->addWidget(ric_);
  modi->addWidget(modifi_);
  interno->addLayout(modi);
  layout->addWidget(cornice);

  impostaModo(1);
  loadList();
}

void EditorCodiciTitolari::clearEntry() {
  codice_->clear();
  descr_->clear();
}

void EditorCodiciTitolari::rowClicked(int r) {
  if (Grid1_->Col() == 0) return;
  const QString codice = r >= 1 ? Grid1_->TextMatrix(r, 1) : QString();
  if (codice.isEmpty()) {
    clearEntry();
    return;
  }
  clearEntry();
  if (inInserimento()) impostaModo(2);
  codice_->setText(codice);
  descr_->setText(Grid1_->TextMatrix(r, 2));
}

void EditorCodiciTitolari::deleteRow(int r) {
  if (rowsShown() <= 1) {
    ui::msgBox(testi_.unico + "\nCancellazione annullata!", ui::vbExclamation);
    return;
  }
  const QString descrizione = Grid1_->TextMatrix(r, 2);
  const int codice = Grid1_->TextMatrix(r, 1).toInt();
  if (ui::msgBox(testi_.domanda + descrizione + "?", ui::vbYesNo | ui::vbDefaultButton2) != ui::vbYes) return;
  try {
    if (tabella_.inUso(codice)) {
      ui::msgBox(testi_.inUso + "\"" + descrizione + "\"!!!\nCancellazione non possibile!", ui::vbInformation);
      return;
    }
    tabella_.cancella(codice);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  loadList();
}

void EditorCodiciTitolari::store(bool inserimento) {
  if (descr_->text().isEmpty()) {
    ui::msgBox("Manca la descrizione");
    return;
  }
  const QString descrizione = descr_->text();
  if (inserimento) {
    storeNew([&] { tabella_.inserisci(descrizione); }, testi_.inserito);
  } else {
    const int codice = static_cast<int>(text::val(codice_->text()));
    storeChange([&] { return tabella_.esiste(codice); }, [&] { tabella_.modifica(codice, descrizione); },
                "Non esiste il record da modificare", testi_.modificato);
  }
  impostaModo(1);
}

TabPortafogliQualificheParentele::TabPortafogliQualificheParentele(QWidget* parent) : QDialog(parent) {
  setObjectName("TabPortafogliQualificheParentele");
  setWindowTitle(kTitolo);
  auto* colonna = new QVBoxLayout(this);
  auto* editori = new QHBoxLayout;
  editori->addWidget(new EditorCodiciTitolari(CodiciTitolari::qualifiche(), testiQualifiche(), this));
  editori->addWidget(new EditorCodiciTitolari(CodiciTitolari::parentele(), testiParentele(), this));
  colonna->addLayout(editori, 1);
  auto* piede = new QHBoxLayout;
  piede->addStretch(1);
  auto* rientra = forms::make<QPushButton>(this, "Rientra", "Rientro");
  rientra->setAutoDefault(false);
  piede->addWidget(rientra);
  colonna->addLayout(piede);
  resize(900, 520);
  connect(rientra, &QPushButton::clicked, this, &TabPortafogliQualificheParentele::Rientra_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { Rientra_Click(); });
}

void TabPortafogliQualificheParentele::Form_Activate() { setWindowTitle(forms::caption(forms::kNoveSpazi, kTitolo)); }

void TabPortafogliQualificheParentele::Rientra_Click() { close(); }

}  // namespace portfolios
