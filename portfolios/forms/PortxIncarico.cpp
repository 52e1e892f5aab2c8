/*
 * Supplies the mandate variant of the shared summary view VistaSintesi: the names of the totals,
 * the grid columns, the rows, the reference date and the print. The constructor lays out the
 * controls and reads the mandate's title from the card; elenca reads it again for the key it
 * receives. titoloIncarico is what the two share, and the print takes it from there. Activation
 * leaves the list alone, which the button reloads through ricPortafogli.
 */
#include "portfolios/forms/PortxIncarico.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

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

namespace portfolios {

namespace {
const std::vector<std::pair<QString, QString>> kTotali = {
    {"txtSaldoTot", "Saldo capitale"},
    {"txtValTot", "Val. Tot. Port."},
    {"txtValProd", "Val. glob. titoli"},
    {"txtLiqDisp", "Liq. disp."},
    {"txtGuardPerd", "Guad./Perd."},
    {"txtREG", "REG (Rendimento Effettivo Globale)"},
    {"txtSaldoCapitaleMedio", "Cap. medio investito"},
    {"txtTotaleGiorni", "GG Totali"},
    {"txtVariazione", "Var%"},
    {"txtREGCap", "REG con capitalizzazione"},
};
// One width per grid column, by position from column 0, 22 in all. A width of 1 makes a column
// practically invisible but keeps its place, so the numbers of the columns after it do not shift.
const std::vector<int> kLarghezze = {400, 320, 1, 3000, 1, 1000, 310, 1300, 1, 310, 1100,
                                     1100, 1100, 1100, 1100, 600, 700, 600, 1, 600, 1300, 800};
const QString kTitoloDati = "Sintesi dei portafogli collegati a ";
}  // namespace

PortxIncarico::PortxIncarico(QWidget* parent)
    : VistaSintesi("PortxIncarico", "Incarichi", VarianteSintesi::Incarico, kTotali, true) {
  // Passing the current flags matters: setParent with the parent alone would reset them and embed
  // the view in its parent instead of keeping it a window.
  setParent(parent, windowFlags());
  auto* SSC_Aggiorna = forms::make<QPushButton>(this, "SSC_Aggiorna", "Aggiorna");
  SSC_Aggiorna->setToolTip("Aggiorna la griglia in base allo stato portafoglio selezionato");
  comandi_->insertWidget(5, SSC_Aggiorna);
  connect(SSC_Aggiorna, &QPushButton::clicked, this, &PortxIncarico::SSC_Aggiorna_Click);
  forms::onShown(this, [this] { Form_Activate(); });
  forms::onActivated(this, [this] { Form_Activate(); });

  fraAttendi_->hide();
  griglia::intesta(gridPortNom_, kLarghezze, {{8, "Data fine"}});
  griglia::pulisci(gridPortNom_);
  caricaStati();
  azzeraTotali();
  leggiIncarico();
}

// The mandate of the card: its title in the frame caption and in the print.
void PortxIncarico::leggiIncarico() {
  // Both are reset first, so that each early return below leaves a plain caption and an empty
  // title, not those of an earlier mandate.
  fraDati_->setTitle(kTitoloDati);
  titoloIncarico.clear();
  QWidget* scheda = forms::loaded("Incarichi");
  if (!scheda) return;  // not opened from the card: nothing to read
  const QString key = forms::controlText(scheda, "SSCodIncarico");
  if (key.isEmpty()) {
    ui::msgBox("Incarico non selezionato");
    return;
  }
  const qint64 chiave = static_cast<qint64>(text::val(key));
  std::optional<QString> titolo;
  try {
    titolo = portfolios::titoloIncarico(chiave);
  } catch (const db::Error& e) {
    ui::msgBox(db::saveErrorText(e));
    return;
  }
  // An empty optional means that no mandate has this key; a mandate with a blank title would pass.
  if (!titolo) {
    ui::msgBox("Incarico non selezionato o inesistente " + QString::number(chiave));
    return;
  }
  titoloIncarico = *titolo;
  fraDati_->setTitle(kTitoloDati + " \"" + titoloIncarico + "\" al " + text::toDisplay(shell::oggi()));
}

void PortxIncarico::Form_Activate() {
  forms::hide("Incarichi");
  setWindowTitle(forms::caption(forms::kNoveSpazi, "Analisi portafogli per Incarico"));
}

void PortxIncarico::SSC_Aggiorna_Click() { ricPortafogli(); }

// Rows come from portafogliIncarico for the given key and state. If the key has no mandate, title
// and caption stay as they were and the rows are still read. A db::Error is not caught here, so it
// reaches the caller.
ElencoSintesi PortxIncarico::elenca(qint64 chiave, int stato) {
  // The card may open the view again while it is loaded: the title follows the mandate listed.
  if (const auto titolo = portfolios::titoloIncarico(chiave)) {
    titoloIncarico = *titolo;
    fraDati_->setTitle(kTitoloDati + " \"" + titoloIncarico + "\" al " + text::toDisplay(shell::oggi()));
  }
  return portafogliIncarico(chiave, stato);
}

QDate PortxIncarico::dataRiferimento() const { return shell::oggi(); }

void PortxIncarico::stampaSintesi() {
  const auto righe = griglia::perStampa(gridPortNom_);
  const TotaliMostrati t = totaliMostrati();
  // The callback holds righe and t by reference, so it must run before this method returns. A
  // filled result means failure, and its second member is the text for the user.
  const auto errore = shell::stampa(
      "portXnome", [&] { scriviStampaIncarico(titoloIncarico, shell::oggi(), righe, t, txtData_->text()); });
  if (errore) ui::msgBox("Errore nella generazione della stampa!\r\n" + errore->second);
}

}  // namespace portfolios
