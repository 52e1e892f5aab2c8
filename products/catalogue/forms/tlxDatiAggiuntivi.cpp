/*
 * Shows a bond's delivered data beside the user's own, with the bond's figures at a given date and
 * its coupons. The key in txtCodProd_ and the date in lbDataTLX_ are the inputs, read afresh
 * whenever they are needed. aggiornaDati runs the whole chain: data into orig_ and editor_, then
 * the figures, then the coupon grid. The buttons under the two columns work on editor_, and saving
 * or deleting also recomputes the figures. Restore goes back to what ricordaTutti last recorded,
 * so the places that call it decide what can be undone.
 */
#include "products/catalogue/forms/tlxDatiAggiuntivi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Errore.h"
#include "engine/State.h"
#include "platform/db/Messaggi.h"
#include "platform/forms/Kit.h"
#include "platform/forms/Protetto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/card/Obbligazione.h"
#include "products/catalogue/forms/Comune.h"
#include "products/catalogue/forms/DatiAggiuntivi.h"
#include "shell/Finestre.h"

namespace products {
namespace {

const QString kTitoloDati = "Dati aggiuntivi per il prodotto selezionato";
// Two decimals for the bond's figures; the coupon amounts in caricaCedole take five.
QString importo(double v) { return text::formatNumber(v, "#,##0.00"); }

}  // namespace

tlxDatiAggiuntivi::tlxDatiAggiuntivi(QWidget* parent) : QWidget(parent) {
  setObjectName("tlxDatiAggiuntivi");
  setWindowTitle("Dati aggiuntivi del Prodotto selezionato");
  auto* layout = new QHBoxLayout(this);
  txtCodProd_ = forms::make<QLineEdit>(this, "txtCodProd");
  txtCodProd_->hide();

  fraInfoTLXMOT_ = forms::make<QGroupBox>(this, "fraInfoTLXMOT", kTitoloDati);
  auto* sinistra = new QVBoxLayout(fraInfoTLXMOT_);
  auto* g = new QGridLayout;
  orig_ = std::make_unique<ColonnaOriginali>(fraInfoTLXMOT_);
  editor_ = new EditorDatiAggiuntivi(fraInfoTLXMOT_, CopiaEditor::Scheda);
  g->addWidget(new QLabel("Dati originari", fraInfoTLXMOT_), 0, 1);
  g->addWidget(new QLabel("Dati  mod. utente", fraInfoTLXMOT_), 0, 2);
  const ColonnaOriginali& o = *orig_;
  const std::tuple<const char*, QWidget*, QWidget*> righe[] = {
      {"Data Emis.", o.lblDataEmissione, editor_->dtpDataEmissione},
      {"Data Scad.", o.lblDataScadenza, editor_->dtpDataScadenza},
      {"Prz. Emis.", o.lblPrezzoEmissione, editor_->txtPrezzoEmissione},
      {"Prz. Rimb.", o.lblPrezzoRimborso, editor_->txtPrezzoRimborso},
      {"Tasso", o.lblTasso, editor_->txtTasso},
      {"Tipo Coupon", o.lblTipoCoupon, editor_->cbTipoCoupon},
      {"Nr.Ced./An.", o.lblNrCedole, editor_->txtNrCedole},
      {"Cedola", o.lblCedola, editor_->txtCedola}};
  // r runs on through all three blocks: the eight pairs take grid rows 1 to 8, the coupon dates 9
  // to 12 and the accrual choice 13. A pair added to the table moves the later rows down by
  // itself.
  int r = 1;
  for (const auto& [didascalia, originale, utente] : righe) {
    g->addWidget(new QLabel(didascalia, fraInfoTLXMOT_), r, 0);
    g->addWidget(originale, r, 1);
    g->addWidget(utente, r, 2);
    ++r;
  }
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(i == 0 ? "Data Ced.   (gg/mm)" : "", fraInfoTLXMOT_), r, 0);
    g->addWidget(o.lblData[i], r, 1);
    g->addWidget(editor_->txtData[i], r, 2);
    ++r;
  }
  g->addWidget(new QLabel("Calcolo Rateo", fraInfoTLXMOT_), r, 0);
  g->addWidget(o.lblCalcoloRateo, r, 1);
  g->addWidget(editor_->cbCalcoloRateo, r, 2);
  sinistra->addLayout(g);
  auto* comandi = new QHBoxLayout;
  // The returned pointer is kept for the three buttons that statoIniziale enables; the other two
  // need no field.
  const auto bottone = [&](const char* nome, const char* testo, void (tlxDatiAggiuntivi::*azione)()) {
    auto* b = forms::make<QPushButton>(fraInfoTLXMOT_, nome, testo);
    b->setAutoDefault(false);
    comandi->addWidget(b);
    forms::collega(b, &QPushButton::clicked, this, azione);
    return b;
  };
  SSC_SalvaTLXMOT_ = bottone("SSC_SalvaTLXMOT", "Salva", &tlxDatiAggiuntivi::SSC_SalvaTLXMOT_Click);
  SSC_Pulisci_ = bottone("SSC_Pulisci", "Pulisci", &tlxDatiAggiuntivi::SSC_Pulisci_Click);
  bottone("SSC_CancellaRecord", "Elimina", &tlxDatiAggiuntivi::SSC_CancellaRecord_Click);
  SSC_CopiaDati_ = bottone("SSC_CopiaDati", "Copia", &tlxDatiAggiuntivi::SSC_CopiaDati_Click);
  bottone("SSC_Ripristina", "Ripristina", &tlxDatiAggiuntivi::SSC_Ripristina_Click);
  sinistra->addLayout(comandi);
  sinistra->addStretch();
  layout->addWidget(fraInfoTLXMOT_);

  auto* destra = new QVBoxLayout;
  auto* valori = forms::make<QGroupBox>(this, "fraDataValori", QString::fromUtf8("Tutti i valori sono espressi in Euro (€)"));
  auto* v = new QGridLayout(valori);
  lbDataTLX_ = forms::make<QLabel>(valori, "lbDataTLX");
  // Each figure takes two grid columns, caption then value, so riga 1, colonna 2 lands in columns
  // 4 and 5. Slot 0, 0 is taken by the date. The label goes back through the reference l, which
  // sets the field passed in.
  const auto figura = [&](int riga, int colonna, const char* didascalia, QLabel*& l, const char* nome) {
    v->addWidget(new QLabel(didascalia, valori), riga, colonna * 2);
    l = forms::make<QLabel>(valori, nome);
    l->setMinimumWidth(60);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(l, riga, colonna * 2 + 1);
  };
  v->addWidget(new QLabel("Al", valori), 0, 0);
  v->addWidget(lbDataTLX_, 0, 1);
  figura(0, 1, "Corso Secco", lblValoreProdotto_, "lblValoreProdotto");
  figura(0, 2, "Rateo Lordo ", lblRateoLordo_, "lblRateoLordo");
  figura(1, 0, "C. Tel Quel", lblPrezzoAcquisto_, "lblPrezzoAcquisto");
  figura(1, 1, "Rateo Netto ", lblRateoNetto_, "lblRateoNetto");
  // Go by the captions here, not the field names: mostraCalcoliTLX puts prezzoAcquisto in
  // lblValEffettivo_, while lblPrezzoAcquisto_ receives telQuelLordo.
  figura(1, 2, "Prz. Scambio", lblValEffettivo_, "lblValEffettivo");
  figura(2, 0, "REG Netto", lblREGCap_, "lblREGCap");
  figura(2, 1, "R. Imm.", lblREGTLX_, "lblREGTLX");
  figura(2, 2, "R. Effet.", lblREGBase_, "lblREGBase");
  destra->addWidget(valori);
  gridCedola_ = forms::make<grid::FlexGrid>(this, "gridCedola");
  destra->addWidget(gridCedola_, 1);
  auto* SSCommand1 = forms::make<QPushButton>(this, "SSCommand1", "Rientro");
  SSCommand1->setToolTip("Chiude la finestra corrente");
  SSCommand1->setAutoDefault(false);
  connect(SSCommand1, &QPushButton::clicked, this, &tlxDatiAggiuntivi::SSCommand1_Click);
  destra->addWidget(SSCommand1, 0, Qt::AlignRight);
  layout->addLayout(destra, 1);
  resize(1000, 560);

  // Must come after all the widgets are made: it touches the buttons, the group title, the editor
  // and the coupon grid.
  statoIniziale();
  // Activation reloads just the coupons. The editor is left alone, so coming back to the window
  // does not overwrite values still being typed.
  forms::onActivated(this, [this] { forms::protetto([this] { caricaCedole(); }); });
  forms::exitThrough(this, [this] { SSCommand1_Click(); });
}

// Defined here because the header only declares ColonnaOriginali, and unique_ptr needs the
// complete type to destroy it.
tlxDatiAggiuntivi::~tlxDatiAggiuntivi() = default;

qint64 tlxDatiAggiuntivi::chiave() const { return static_cast<qint64>(text::val(txtCodProd_->text())); }

// Blank state for a window with no product yet. The fields are cleared before ricordaTutti, so a
// restore made before any load finds blank values.
void tlxDatiAggiuntivi::statoIniziale() {
  datiNonValidi_ = 0;
  orig_->azzera();
  forms::protetto([this] { editor_->caricaTabelleCedola(); });
  editor_->azzeraCampi();
  editor_->ricordaTutti();
  for (QPushButton* b : {SSC_CopiaDati_, SSC_SalvaTLXMOT_, SSC_Pulisci_}) b->setEnabled(true);
  fraInfoTLXMOT_->setTitle(kTitoloDati);
  fraInfoTLXMOT_->show();
  // The key column is given width 1, against 500 or more for the others, so it carries the key
  // without taking up room.
  gridCedola_->setHeadings({{"Nr.", 500}, {"key", 1}, {"Data Inizio", 1300}, {"Data Fine", 1300}, {"Cedola", 1200}});
  svuotaGriglia(gridCedola_);
}

// The caller must have set the key and the date first. caricaDatiTLX has to run before
// caricaCedole because it empties the coupon grid.
void tlxDatiAggiuntivi::aggiornaDati() {
  caricaDatiTLX();
  mostraCalcoliTLX();
  // The coupons of the product now loaded, also when the window is active already.
  shell::eseguiProtetto([this] { caricaCedole(); });
}

void tlxDatiAggiuntivi::caricaDatiTLX() {
  const qint64 key = chiave();
  // Another product starts from blank data: none of the previous one's stays on screen.
  orig_->azzera();
  editor_->azzeraCampi();
  fraInfoTLXMOT_->setTitle(kTitoloDati);
  svuotaGriglia(gridCedola_);
  const auto mostraErrore = [](int numero, const QString& descrizione) {
    ui::msgBox(QString::number(numero) + " " + descrizione);
  };
  try {
    bool consegnati = false;
    // Delivered data is looked up just for keys below primaChiavePersonale. A product from that
    // key up keeps the standard title, and Copy is disabled as there is nothing to copy.
    if (key < engine::primaChiavePersonale) {
      if (const auto riga = datiTlxConsegnati(key)) {
        orig_->mostra(*riga);
        consegnati = true;
      } else {
        fraInfoTLXMOT_->setTitle("Nessun Dato aggiuntivo per il prodotto selezionato");
      }
    }
    SSC_CopiaDati_->setEnabled(consegnati);
    if (const auto utente = datiTlxUtente(key)) {
      editor_->mostraRiga(*utente);
    } else {
      // With no row of the user's, the two dates start from the delivered ones on the labels, with
      // 1 January 2000 as the fallback. This relies on orig_ having been cleared above: a personal
      // product never fills it, and would otherwise take over the previous product's dates.
      const QDate inizio2000(2000, 1, 1);
      editor_->dtpDataEmissione->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataEmissione, inizio2000));
      editor_->dtpDataScadenza->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataScadenza, inizio2000));
    }
    fraInfoTLXMOT_->show();
    // Recorded after either branch, so Restore returns to the values as loaded for this product.
    editor_->ricordaTutti();
  } catch (const engine::Errore& e) {
    // The error is shown and not thrown again, so aggiornaDati still goes on to the figures and
    // the coupons.
    mostraErrore(e.numero(), e.descrizione());
  } catch (const db::Error& e) {
    mostraErrore(e.number(), e.description());
  }
}

void tlxDatiAggiuntivi::mostraCalcoliTLX() {
  FigureObbligazione f;
  // f lives outside the guarded call because the labels below are written from it however that
  // call ends.
  shell::eseguiProtetto([&] { f = figureObbligazione(chiave(), text::parseDate(lbDataTLX_->text()), 0); });
  lblValoreProdotto_->setText(importo(f.corsoSecco));
  lblValEffettivo_->setText(importo(f.prezzoAcquisto));
  if (!f.calcolato) {
    for (QLabel* l : {lblREGBase_, lblREGCap_, lblRateoLordo_, lblRateoNetto_, lblREGTLX_}) l->setText("0,00");
    return;
  }
  lblPrezzoAcquisto_->setText(importo(f.telQuelLordo));
  lblREGBase_->setText(importo(f.rendEffettivo));
  lblREGCap_->setText(importo(f.regNetto));
  lblRateoLordo_->setText(importo(f.rateoLordo));
  // Immediate yield: the rate over the clean price, as a percentage. A rate of 4 at a price of 80
  // gives 4 / 80 * 100 = 5. A price of zero or less gives 0 instead of a division by zero.
  lblREGTLX_->setText(importo(f.corsoSecco > 0 ? f.tasso / f.corsoSecco * 100 : 0));
  lblRateoNetto_->setText(importo(f.rateoNetto));
}

void tlxDatiAggiuntivi::caricaCedole() {
  // Emptied before the query, so a product without coupons leaves no rows of an earlier one
  // behind.
  svuotaGriglia(gridCedola_);
  const std::vector<RigaCedola> cedole = cedoleProdotto(chiave(), true);
  if (cedole.empty()) return;
  std::vector<QStringList> righe;
  // The row number is taken from righe before the row is added, so numbering starts at 1.
  for (const RigaCedola& c : cedole)
    righe.push_back({QString::number(righe.size() + 1), QString::number(c.codProd), text::toDisplay(c.inizio),
                     text::toDisplay(c.fine), text::formatNumber(c.cedola, "#,##0.00000")});
  gridCedola_->fill(righe);
}

void tlxDatiAggiuntivi::SSC_SalvaTLXMOT_Click() {
  // A cancelled save leaves datiNonValidi_ and the figures as they were. Any other outcome, a
  // refusal included, updates both.
  if (editor_->salvaConConferma(chiave(), orig_->originali()) == EditorDatiAggiuntivi::Salvataggio::Annullato) return;
  datiNonValidi_ = editor_->rifiuto();
  mostraCalcoliTLX();
}

// Changes the editor without recording the result, so Restore can still bring back the earlier
// values.
void tlxDatiAggiuntivi::SSC_Pulisci_Click() {
  const QDate inizio2000(2000, 1, 1);
  editor_->dtpDataEmissione->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataEmissione, inizio2000));
  editor_->dtpDataScadenza->setDate(ColonnaOriginali::dataOAltrimenti(orig_->lblDataScadenza, inizio2000));
  editor_->azzeraCampi();
}

void tlxDatiAggiuntivi::SSC_CancellaRecord_Click() {
  // The second button, No, is the default, so pressing Enter straight away deletes nothing.
  if (ui::msgBox("Vuoi veramente cancellare?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) != ui::vbYes) return;
  if (!cancellaDatiTlxUtente(chiave()))
    ui::msgBox("Non esistono dati aggiuntivi TLX personali da cancellare!", ui::vbExclamation);
  // Runs whether or not a row was found: after the warning too, the editor is cleared.
  SSC_Pulisci_Click();
  // Recorded after the clearing, so Restore cannot bring the deleted values back into the editor.
  editor_->ricordaTutti();
  mostraCalcoliTLX();
}

// Fills the editor and stops there; keeping the copied values takes a separate Save.
void tlxDatiAggiuntivi::SSC_CopiaDati_Click() { orig_->copiaIn(editor_); }

void tlxDatiAggiuntivi::SSC_Ripristina_Click() {
  // The recorded values go back first, then orig_ positions the editor's lists, so the second call
  // has the last word on them.
  editor_->ripristinaRicordati();
  orig_->posizionaListe(editor_);
}

void tlxDatiAggiuntivi::SSCommand1_Click() { close(); }

}  // namespace products
