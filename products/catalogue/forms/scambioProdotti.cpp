/*
 * Lets the user pick two products and replace the first by the second wherever it is stored. Both
 * sides are a Lato, a visible description and a hidden code, so one set of private methods
 * (scegli, pulisci, scheda) serves the two groups of buttons. The picker returns its choice
 * through engine::state().codProdCorrente, which is set back to 0 after each use. Only the origin
 * has its uses counted, in the grid under it. "Avvia" works from the two hidden codes, checks
 * them, asks, and then starts the swap.
 */
#include "products/catalogue/forms/scambioProdotti.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/catalogue/Scambio.h"
#include "products/search/Scheda.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products {

namespace {
// A code of 0 stands for "no product chosen" throughout this form.
qint64 chiave(const QLineEdit* box) { return static_cast<qint64>(text::val(box->text())); }
// The frame tells the two states of the description apart: with it the box is open for a search
// text, without it the box shows a chosen product.
void bordo(QLineEdit* box, bool con) { box->setFrame(con); }
}  // namespace

scambioProdotti::scambioProdotti(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("scambioProdotti");
  setWindowTitle("scambioProdotti");
  auto* layout = new QVBoxLayout(this);
  // Builds one side and stores its two boxes in the Lato passed by reference, which must be a
  // member because the slots use it later. The layout is returned so that the origin can take the
  // grid and the count below its buttons.
  const auto lato = [&](const QString& titolo, const QString& suffisso, const QString& nomeCodice, Lato& l) {
    auto* f = new QGroupBox(titolo, this);
    auto* v = new QVBoxLayout(f);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Prodotto", f));
    l.descrizione = forms::make<QLineEdit>(f, "txtFondo" + suffisso);
    riga->addWidget(l.descrizione, 1);
    const std::pair<const char*, const char*> bottoni[] = {
        {"cmdTrovaFondi", "R"}, {"cmdPulisci", "P"}, {"cmdValoriProdotti", "V"}};
    const char* suggerimenti[] = {"Avvia Ricerca", "Pulisci il criterio per la ricerca",
                                  "Visualizza informazioni per il prodotto selezionato"};
    for (int i = 0; i < 3; ++i) {
      auto* b = forms::make<QPushButton>(f, bottoni[i].first + suffisso, bottoni[i].second);
      b->setToolTip(suggerimenti[i]);
      b->setMaximumWidth(30);
      riga->addWidget(b);
      // The slot is found by name at run time: "cmdPulisci" + "Destinazione" + "_Click" gives
      // cmdPulisciDestinazione_Click. Renaming a slot or a suffix therefore breaks the button with
      // no error from the compiler.
      const QString membro = bottoni[i].first + suffisso + "_Click";
      connect(b, &QPushButton::clicked, this, [this, membro] { forms::call(this, membro); });
    }
    v->addLayout(riga);
    l.codice = forms::make<QLineEdit>(f, nomeCodice);
    l.codice->hide();
    layout->addWidget(f);
    return v;
  };
  QVBoxLayout* o = lato("Origine", "Origine", "txtcodProdOrigine", origine_);
  flxRecord_ = forms::make<grid::FlexGrid>(this, "flxRecord");
  o->addWidget(flxRecord_, 1);
  lbCont_ = forms::make<QLabel>(this, "lbCont");
  o->addWidget(lbCont_);
  lato("Destinazione", "Destinazione", "txtcodProd", destinazione_);
  auto* bottoni = new QHBoxLayout;
  auto* avvia = forms::make<QPushButton>(this, "SSC_Avvia", "Avvia");
  auto* rientra = forms::make<QPushButton>(this, "cmdRientra", "Rientra");
  rientra->setToolTip("Rientra senza scegliere");
  bottoni->addWidget(avvia);
  bottoni->addStretch();
  bottoni->addWidget(rientra);
  layout->addLayout(bottoni);
  connect(avvia, &QPushButton::clicked, this, &scambioProdotti::SSC_Avvia_Click);
  connect(rientra, &QPushButton::clicked, this, &scambioProdotti::cmdRientra_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::exitThrough(this, [this] { cmdRientra_Click(); });
  resize(620, 480);

  // Load.
  engine::state().codProdCorrente = 0;
  for (const Lato* l : {&origine_, &destinazione_}) {
    l->codice->clear();
    l->descrizione->clear();
  }
  // The columns must exist before the cleaning, which reads a cell and loops over Cols().
  gridRecord();
  pulisciGrigliaRecord();
}

void scambioProdotti::Form_Activate() {
  setWindowTitle(forms::caption(forms::kNoveSpazi, "SERVIZI DB: Scambio Prodotti"));
}

void scambioProdotti::gridRecord() { flxRecord_->setHeadings({{"Nr.", 400}, {"Descrizione", 3500}, {"Record", 650}}); }

void scambioProdotti::pulisciGrigliaRecord() {
  lbCont_->clear();
  // Two rows are the heading and one blank line. Cutting the grid from 6 rows to 2 keeps row 1
  // with its old "Portafogli" count, so its cells are blanked one by one below.
  flxRecord_->setRows(2);
  if (!flxRecord_->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < flxRecord_->Cols(); ++c) flxRecord_->setTextMatrix(1, c, QString());
}

void scambioProdotti::contaRecordOrigine() {
  UsiProdotto u;
  // On a database error only the message appears; the grid stays as scegli() has just emptied it.
  try {
    u = contaUsi(chiave(origine_.codice));
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  const std::pair<const char*, int> righe[] = {{"Portafogli", u.portafogli},
                                               {"PAC", u.pac},
                                               {"Acquisti e Vendite", u.movimenti},
                                               {"Elemento di composizione Indici Personali", u.indici},
                                               {"Elemento di composizione Asset", u.asset}};
  // The heading plus five kinds of use. Row r takes righe[r - 1], so row 3 shows "Acquisti e
  // Vendite"; a new kind needs the array, this number and the loop limit changed together.
  flxRecord_->setRows(6);
  for (int r = 1; r <= 5; ++r) {
    flxRecord_->setTextMatrix(r, 0, QString::number(r));
    flxRecord_->setTextMatrix(r, 1, righe[r - 1].first);
    flxRecord_->setTextMatrix(r, 2, QString::number(righe[r - 1].second));
    flxRecord_->setCellForeColor(r, 1, QColor(0, 0, 192));
    flxRecord_->setCellForeColor(r, 2, Qt::red);
  }
  lbCont_->setText("Record trovati nr. " + QString::number(u.totale()));
  lbCont_->repaint();
}

// Opens the product picker for one side and takes over its choice. The picker is modal, so the
// lines after showModal run once it has closed and the shared key can be read.
void scambioProdotti::scegli(const Lato& lato, bool origine) {
  shell::ShellState& s = shell::state();
  engine::EngineState& e = engine::state();
  // Names the caller while the picker is open; it is cleared right after, since other forms choose
  // their behaviour by this field.
  s.formChiamante = "ScambioProdotti";
  const QString cerca = lato.descrizione->text();
  // Text in the box becomes the search criterion, and the search is run before the picker is
  // shown, so that it opens on the results. A product chosen earlier is searched by its
  // description in the same way.
  if (!cerca.isEmpty()) {
    QWidget* fondi = forms::load("Fondi");
    if (fondi) {
      forms::setControlText(fondi, "txtRicerca", cerca);
      forms::call(fondi, "SSC_Ricerca_Click");
    }
  }
  forms::showModal("Fondi");
  s.formChiamante.clear();
  const qint64 key = e.codProdCorrente;
  // Nothing picked: the side keeps what it had.
  if (key == 0) {
    db::processEventsAtPace();
    ui::msgBox("Non hai selezionato nessun prodotto!", ui::vbCritical);
  } else if (key == engine::codProdPCT) {
    db::processEventsAtPace();
    ui::msgBox("Impossibile selezionare un PRONTO CONTRO TERMINE!", ui::vbCritical);
    lato.descrizione->clear();
    bordo(lato.descrizione, true);
  } else {
    bordo(lato.descrizione, false);
    // The description is read again from the key, so the box shows the name of the stored product
    // and not the text typed for the search.
    lato.descrizione->setText(shell::descrProdotto(key));
    lato.codice->setText(QString::number(key));
    // The counts belong to the origin alone. The old ones go first, because a failed count would
    // leave them beside the new product.
    if (origine) {
      pulisciGrigliaRecord();
      contaRecordOrigine();
    }
  }
  // Reset on every outcome, so that the next picker closed without a choice reads 0.
  e.codProdCorrente = 0;
}

void scambioProdotti::pulisci(const Lato& lato, bool origine) {
  // Nothing chosen and nothing typed: the shared state is not touched.
  if (chiave(lato.codice) == 0 && lato.descrizione->text().trimmed().isEmpty()) return;
  shell::ShellState& s = shell::state();
  // Besides the boxes, the choice held in the shared shell and engine states is dropped.
  s.codProdScelto.clear();
  s.descrProdScelto.clear();
  engine::state().codProdCorrente = 0;
  lato.codice->setText("0");
  lato.descrizione->clear();
  bordo(lato.descrizione, true);
  if (origine) pulisciGrigliaRecord();
}

void scambioProdotti::scheda(const Lato& lato) {
  const qint64 key = chiave(lato.codice);
  // Both are needed, as the description is passed to the card together with the key.
  if (key == 0 || lato.descrizione->text().isEmpty()) {
    ui::msgBox("Prima selezionare un prodotto!", ui::vbExclamation);
    return;
  }
  mostraScheda(key, lato.descrizione->text(), false);
}

void scambioProdotti::cmdTrovaFondiOrigine_Click() { scegli(origine_, true); }
void scambioProdotti::cmdTrovaFondiDestinazione_Click() { scegli(destinazione_, false); }
void scambioProdotti::cmdPulisciOrigine_Click() { pulisci(origine_, true); }
void scambioProdotti::cmdPulisciDestinazione_Click() { pulisci(destinazione_, false); }
void scambioProdotti::cmdValoriProdottiOrigine_Click() { scheda(origine_); }
void scambioProdotti::cmdValoriProdottiDestinazione_Click() { scheda(destinazione_); }

void scambioProdotti::SSC_Avvia_Click() {
  // The hidden codes decide, not the visible text: a name typed but not picked does not count as a
  // product.
  const qint64 da = chiave(origine_.codice), a = chiave(destinazione_.codice);
  if (da == 0 || a == 0) {
    ui::msgBox("Operazione non possibile in assenza di entrambi i prodotti da scambiare", ui::vbCritical);
    return;
  }
  const auto nome = [](qint64 key) { return "\"" + shell::descrProdotto(key) + "\" (codice " + QString::number(key) + ")"; };
  try {
    // Asked before the confirmation, so the user is not made to confirm a swap that cannot run:
    // two products that both have their own bond data are turned away.
    if (verificaScambio(da, a) == EsitoVerificaScambio::DatiObbligazionariInEntrambi) {
      ui::msgBox("Entrambi i prodotti hanno dati obbligazionari personalizzati: scambio non eseguibile." +
                     QString("\r\nCancellare prima i dati obbligazionari di uno dei due prodotti."),
                 ui::vbExclamation);
      return;
    }
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // "No" is the default button, so pressing Enter by habit does not start a change that cannot be
  // undone.
  if (ui::msgBox("Vuoi sostituire il prodotto " + nome(da) + " con il prodotto " + nome(a) +
                     " in tutti i movimenti, i PAC, gli indici personali, le asset allocation, le liste personali e i "
                     "dati obbligazionari?\r\nL'operazione non è reversibile.",
                 ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes)
    return;
  if (scambiaProdotti(da, a))
    ui::msgBox("Scambio prodotti eseguito.", ui::vbInformation);
  else
    ui::msgBox("Scambio prodotti non eseguito: nessun dato è stato modificato.", ui::vbCritical);
}

void scambioProdotti::cmdRientra_Click() { close(); }

}  // namespace products
