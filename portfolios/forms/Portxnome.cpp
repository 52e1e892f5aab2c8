/*
 * Supplies the client variant of the shared summary view, with a date box that sets the reference
 * date. The constructor adds its own controls to those of the base and takes the client's name
 * from the card. When a computation ends, dopoCalcolo keeps its total capital and asset classes.
 * The chart and the period view are filled from these, from the grid and from the totals on
 * screen, without computing again.
 */
#include "portfolios/forms/Portxnome.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Messaggi.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "portfolios/StampaSintesi.h"
#include "portfolios/forms/GrigliaSintesi.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace portfolios {

namespace {
const std::vector<std::pair<QString, QString>> kTotali = {
    {"lbSaldoTot", "Saldo cap."},
    {"lbValTot", "Val. Tot. Port."},
    {"lbValProd", "Val. glob. titoli"},
    {"lbLiqDisp", "Liq."},
    {"lbGuadPerd", "Guadagno"},
    {"lbREG", "REG (Rendimento Effettivo Globale)"},
    {"lbSaldoCapitaleMedio", "Cap. medio investito"},
    {"lbTotaleGiorni", "GG Totali"},
    {"lbVariazione", "Var%"},
    {"lbREGCap", "REG con capitalizzazione"},
};
// Widths by column position, from column 0. The columns of width 1 are practically invisible, yet
// their texts are handed to the period view with the others.
const std::vector<int> kLarghezze = {400, 320, 1, 4500, 600, 1000, 310, 1300, 1, 310, 1100,
                                     1100, 1100, 1100, 1100, 600, 700, 600, 1, 600, 1300, 800};
}  // namespace

Portxnome::Portxnome(QWidget* parent) : VistaSintesi("Portxnome", "Nomins", VarianteSintesi::AllaData, kTotali, false) {
  setParent(parent, windowFlags());
  // The lookup goes by object name, which contains the key lbGuadPerd of kTotali, so the two must
  // change together. After the renaming the label answers only to lbDelta.
  lbDelta_ = findChild<QLabel*>("lb_lbGuadPerd");
  lbDelta_->setObjectName("lbDelta");
  dtpDataA_ = forms::makeDateBox(this, "dtpDataA");
  SSC_GraficoTipoUte_ = forms::make<QPushButton>(this, "SSC_GraficoTipoUte", "Analisi Asset Class");
  SSC_ElabPeriodo_ = forms::make<QPushButton>(this, "SSC_ElabPeriodo", "Elabora x periodo");
  comandi_->insertWidget(4, forms::make<QLabel>(this, "lbAl", "Al"));
  comandi_->insertWidget(5, dtpDataA_);
  comandi_->addWidget(SSC_GraficoTipoUte_);
  comandi_->addWidget(SSC_ElabPeriodo_);
  txtNome_ = forms::make<QLineEdit>(fraDati_, "txtNome");
  txtNome_->setReadOnly(true);
  // The cast is unchecked and holds as long as the base gives this frame a QVBoxLayout. Position 0
  // puts the name above the rest of the frame.
  static_cast<QVBoxLayout*>(fraDati_->layout())->insertWidget(0, txtNome_);

  connect(SSC_GraficoTipoUte_, &QPushButton::clicked, this, &Portxnome::SSC_GraficoTipoUte_Click);
  connect(SSC_ElabPeriodo_, &QPushButton::clicked, this, &Portxnome::SSC_ElabPeriodo_Click);
  connect(gridPortNom_, &grid::FlexGrid::DblClick, this, &Portxnome::gridPortNom_DblClick);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  // Load.
  fraAttendi_->hide();
  griglia::intesta(gridPortNom_, kLarghezze);
  griglia::pulisci(gridPortNom_);
  caricaStati();
  // Connected only after caricaStati, so that filling the combo does not fire cbStato_Click.
  connect(cbStato_, &QComboBox::currentIndexChanged, this, &Portxnome::cbStato_Click);
  dtpDataA_->setDate(shell::oggi());
  // Runs this class's override, which writes to lbDelta_; the label must therefore have been found
  // by now.
  azzeraTotali();
  const std::optional<QString> nome = griglia::clienteDellaScheda();
  if (!nome) return;
  nomeCliente = *nome;
  // Appends to the caption already there, so it suits a single run at construction; dopoCalcolo
  // rebuilds the whole caption instead.
  fraDati_->setTitle(fraDati_->title() + " \"" + nomeCliente + "\" al " + text::toDisplay(dtpDataA_->date()));
  txtNome_->setText(nomeCliente);
}

void Portxnome::Form_Activate() {
  forms::hide("Nomins");
  setWindowTitle(forms::caption(" -- ", "ANALISI PORTAFOGLI PER NOMINATIVO"));
}

// A change of state reloads the list at once, but only when a client code is present; before the
// card writes it there is nothing to list.
void Portxnome::cbStato_Click() {
  if (!codNom_->text().isEmpty()) ricPortafogli();
}

ElencoSintesi Portxnome::elenca(qint64 chiave, int stato) { return portafogliCliente(chiave, stato); }

QDate Portxnome::dataRiferimento() const { return dtpDataA_->date(); }

void Portxnome::abilitaComandi(bool attivi) {
  VistaSintesi::abilitaComandi(attivi);
  SSC_GraficoTipoUte_->setEnabled(attivi);
  SSC_ElabPeriodo_->setEnabled(attivi);
}

// The caption goes back to "Guadagno" because the previous computation may have left "Perdita"
// there.
void Portxnome::azzeraTotali() {
  VistaSintesi::azzeraTotali();
  lbDelta_->setText("Guadagno");
  totaleSaldoCapitale = 0;
}

// Only a result below zero changes the caption: -0.01 gives "Perdita", while 0 and 0.01 give
// "Guadagno". The classes are copied, since the chart may be asked for long after the computation.
void Portxnome::dopoCalcolo(const Sintesi& s) {
  fraDati_->setTitle("Sintesi dei portafogli collegati a \"" + nomeCliente + "\" al " + text::toDisplay(dataRiferimento()));
  lbDelta_->setText(s.totali.guadagno < 0 ? "Perdita" : "Guadagno");
  totaleSaldoCapitale = s.totali.capitale;
  classi_ = s.classi;
}

void Portxnome::stampaSintesi() {
  const auto righe = griglia::perStampa(gridPortNom_);
  const TotaliMostrati t = totaliMostrati();
  const auto errore = shell::stampa("portXnome", [&] {
    scriviStampaCliente(nomeCliente, righe, t, txtData_->text(), text::toDisplay(dtpDataA_->date()),
                        shell::state().percorsoLogo);
  });
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

// The chart window is loaded, filled and only then shown. It is reached by name, so each class
// travels as a plain pair of code and value.
void Portxnome::SSC_GraficoTipoUte_Click() {
  QWidget* g = forms::load("GraficoTipoUtente");
  if (!g) return;
  QVariantList classi;
  for (const ClasseAsset& c : classi_) classi.push_back(QVariantList{c.codice, c.valore});
  // The explicit QVariant keeps the whole list as one argument of the call.
  forms::call(g, "impostaAssetClass", {QVariant(classi)});
  forms::setControlText(g, "txtNome", "Per i portafogli di " + txtNome_->text());
  forms::setControlText(g, "txtData", text::toDisplay(dtpDataA_->date()));
  forms::show("GraficoTipoUtente");
}

void Portxnome::gridPortNom_DblClick() {
  const int r = gridPortNom_->Row();
  // Row 0 holds the headings. A double click on row 5 acts like a press on row 5, through the same
  // handler.
  if (r >= 1) gridPortNom_MouseDown(r);
}

void Portxnome::SSC_ElabPeriodo_Click() {
  apriSintesiPeriodo();
  // Hidden and not unloaded, so the grid and the totals of this view stay in memory.
  hide();
}

void Portxnome::apriSintesiPeriodo() {
  QWidget* p = forms::load("portXnomePeriodi");
  if (!p) return;
  QVariantList righe;
  for (int r = 1; r < gridPortNom_->Rows(); ++r) {
    // Column 1 carries the mark, and a blank one leaves the row out. With rows 1 to 4 and marks on
    // 1 and 3, righe gets two entries, each with the texts of all columns in grid order.
    if (text::trim(gridPortNom_->TextMatrix(r, 1)).isEmpty()) continue;
    QStringList celle;
    for (int c = 0; c < gridPortNom_->Cols(); ++c) celle << gridPortNom_->TextMatrix(r, c);
    righe.push_back(celle);
  }
  // Arguments go by position, so this order, with total 6 before total 4, must match the receiving
  // method. The totals travel as the texts shown, the capital as an unformatted number.
  forms::call(p, "riceviSintesi",
              {righe, text::toDisplay(dtpDataA_->date()), txtNome_->text(), testoTotale(1), testoTotale(2), testoTotale(3),
               testoTotale(6), testoTotale(4), totaleSaldoCapitale});
  forms::show("portXnomePeriodi");
}

}  // namespace portfolios
