/*
 * Fills in the composition view of one portfolio on top of VistaProdotti, which supplies the
 * shared fields, the grid and composizione_. The overrides build the buttons and the two totals
 * panels, compute the composition with componi and write its totals into labels. Those labels also
 * serve as storage, because the print figures are read back from their text. Volatility is worked
 * out by the engine and shown in lbInfo_, while the other two analyses load a window by name and
 * hand the portfolio over to it.
 */
#include "returns/forms/Ricporta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Portafoglio.h"
#include "engine/State.h"
#include "engine/Volatilita.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Protetto.h"
#include "platform/ui/Ui.h"
#include "returns/AnalisiComposizione.h"
#include "shell/State.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "returns/forms/Comune.h"

namespace returns {

// costruisci() has to run before the two setEnabled calls, because the button pointers are null
// until aggiungiComandi has created the buttons. Volatility stays off until mostraTotali has shown
// a result.
Ricporta::Ricporta() : VistaProdotti("Ricporta", "3") {
  setWindowTitle("Rendimento Prodotti");
  costruisci();
  SSC_Volatilita_->setEnabled(false);
  SSC_RegAuto_->setEnabled(false);  // until a computation finds movements
}

void Ricporta::aggiungiComandi(QWidget* barra) {
  SSC_XRAY_ = forms::make<QPushButton>(barra, "SSC_XRAY", "MarketPro");
  SSC_XRAY_->setToolTip("Componi i prodotti");
  SSC_Volatilita_ = forms::make<QPushButton>(barra, "SSC_Volatilita", "Calcola Volatilità");
  SSC_RegAuto_ = forms::make<QPushButton>(barra, "SSC_RegAuto", "Analisi REG");
  SSC_RegAuto_->setToolTip("Analisi automatica REG portafoglio");
  // The cast is unchecked, so barra must already carry a QHBoxLayout when it is passed in.
  auto* righe = static_cast<QHBoxLayout*>(barra->layout());
  for (QPushButton* b : {SSC_XRAY_, SSC_Volatilita_, SSC_RegAuto_}) righe->addWidget(b);
  forms::collega(SSC_XRAY_, &QPushButton::clicked, this, &Ricporta::SSC_XRAY_Click);
  forms::collega(SSC_Volatilita_, &QPushButton::clicked, this, &Ricporta::SSC_Volatilita_Click);
  forms::collega(SSC_RegAuto_, &QPushButton::clicked, this, &Ricporta::SSC_RegAuto_Click);
}

// ---- analyses of the portfolio ---------------------------------------------------------------

void Ricporta::SSC_Volatilita_Click() {
  const QDate data = dtpDataRif_->date();
  // The cash of this portfolio at the date shown, not what another view left in liquidita.
  double liquidita = 0;
  // saldoLiquidita leaves the balance in the shared engine state, so it is read only straight
  // after a call that returned true. For the other management types, or when the call fails, the
  // cash stays 0 and no question is asked.
  if (cbTipoGestione_->currentIndex() == 2 && engine::saldoLiquidita(codporta_->text(), text::toDisplay(data)))
    liquidita = engine::state().liquidita;
  double contanti = 0;
  // Only a positive balance is offered, and No is the default button. With 1500 and Yes, contanti
  // becomes 1500; with No, or with a balance of -200, it stays 0 and the calculation runs on the
  // products alone.
  if (liquidita > 0 &&
      ui::msgBox(QString::fromUtf8("Vuoi considerare nel calcolo della volatilità anche la liquidità presente di euro ") +
                     text::formatMoney(liquidita) + "?",
                 ui::vbYesNo | ui::vbDefaultButton2) == ui::vbYes)
    contanti = liquidita;
  forms::Avanzamento avanzamento({fraAttendi_});
  const bool ok = engine::volatilitaComposizioneCostante(codice(), text::toDisplay(data),
                                                         shell::state().ultDataAggProdotti, contanti);
  avanzamento.fine();
  // The engine returns only success or failure; the dates, the annual change and the volatility
  // come back through its shared state, and are used here only on success.
  const engine::EngineState& s = engine::state();
  if (ok)
    lbInfo_->setText("A composizione costante dal " + s.dataInizioComposizione + " al " + s.dataFineComposizione +
                     " -- REG: " + text::formatMoney(s.variazAnnuaComposizione) + QString::fromUtf8("  Volatilità ") +
                     text::formatMoney(s.volatilitaComposizione));
  else
    lbInfo_->setText("Impossibile eseguire Analisi portafoglio a quote costanti");
}

void Ricporta::SSC_RegAuto_Click() {
  if (codporta_->text() == "0") {
    ui::msgBox("Nessun portafoglio selezionato!", ui::vbExclamation);
    return;
  }
  forms::Avanzamento avanzamento({fraAttendi_});
  // The fields are written before mettiREG is called, so that it finds the portfolio and date of
  // this view. If the window can't be loaded, the wait panel is still closed and nothing is shown.
  QWidget* r = forms::load("REG_Auto");
  if (r) {
    forms::setControlText(r, "Bancapar", Bancapar_->text());
    forms::setControlText(r, "dtap", dtap_->text());
    forms::setControlText(r, "codporta", codporta_->text());
    forms::setControlText(r, "datarif", text::toDisplay(dtpDataRif_->date()));
    forms::call(r, "mettiREG");
  }
  avanzamento.fine();
  if (r) forms::show("REG_Auto");
}

void Ricporta::SSC_XRAY_Click() {
  if (codporta_->text() == "0") {
    ui::msgBox("Nessun portafoglio selezionato!", ui::vbExclamation);
    return;
  }
  const std::vector<QStringList> righe = righeGriglia();
  if (elencoEsportazione(righe) == 0) {
    ui::msgBox("Non esistono prodotti valorizzabili con MarketPro", ui::vbInformation);
    return;
  }
  // Loading comes before any change of state: on failure this view stays visible and formChiamante
  // keeps its value. The view hides itself only once the export window exists.
  QWidget* x = forms::load("importaXRAY");
  if (!x) return;
  shell::state().formChiamante = "ricporta";
  engine::state().numElencoCondiviso = static_cast<int>(righe.size());
  hide();
  x->setWindowTitle("Esportazione composizione portafoglio \"" + Bancapar_->text() + "\" (BrixoPortafoglio.lpe)");
  forms::show("importaXRAY");
}

void Ricporta::costruisciTotali(QVBoxLayout* colonna) {
  // Takes the addresses of the label members and reads them at once, so each label must be created
  // before its panel. Captions are matched by position and there are four, so valori may hold no
  // more than four entries. Adding a label to the layout also moves it from the view to the group
  // box.
  auto pannello = [&](const QString& nome, const QString& titolo, std::vector<QLabel**> valori) {
    auto* f = forms::make<QGroupBox>(this, nome, titolo);
    auto* l = new QHBoxLayout(f);
    const char* didascalie[] = {"Val. Tot. Prodotti", "Tot. Inv. Prodotti", "Variazione", "R.E.G. (base anno)"};
    for (size_t i = 0; i < valori.size(); ++i) {
      l->addWidget(new QLabel(QString::fromUtf8(didascalie[i]), f));
      l->addWidget(*valori[i], 1);
    }
    colonna->addWidget(f);
    return f;
  };
  auto valore = [&](const QString& nome) {
    auto* v = forms::make<QLabel>(this, nome, "0,00");
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return v;
  };
  lbValGlob_ = valore("lbValGlob");
  lbTotInvestitoGriglia_ = valore("lbTotInvestitoGriglia");
  lbVarAssolutaGriglia_ = valore("lbVarAssolutaGriglia");
  lbVarTotGriglia_ = valore("lbVarTotGriglia");
  lbValGlobProd_ = valore("lbValGlobProd");
  lbTotInvestito_ = valore("lbTotInvestito");
  lbVarAssoluta_ = valore("lbVarAssoluta");
  lbREGAnnuo_ = valore("lbREGAnnuo");
  lbVarTot_ = valore("lbVarTot");
  // This percentage is in no layout and stays hidden; it is kept because totaliStampa reads its
  // text.
  lbVarTot_->hide();
  fraTotali_ = pannello("fraTotali", titoloTotali(),
                        {&lbValGlob_, &lbTotInvestitoGriglia_, &lbVarAssolutaGriglia_, &lbVarTotGriglia_});
  fraRendimentoProdotti_ = pannello("fraRendimentoProdotti", "Rendimento Globale di TUTTI i prodotti",
                                    {&lbValGlobProd_, &lbTotInvestito_, &lbVarAssoluta_, &lbREGAnnuo_});
  lbVarTot_->setParent(fraRendimentoProdotti_);
}

// An entry's position is its column index, counted from 0, so blank and repeated headings must
// keep their place: "Peso" is at 16 and "Importo TER" at 32. Inserting one shifts all those after
// it.
std::vector<std::pair<QString, int>> Ricporta::intestazioni() const {
  return {{"Nr.", 400},          {"Codice", 1},       {"Gestore", 3500},    {"Denominazione prodotto", 4500},
          {"Cod. ISIN", 1500},   {"Valu.", 600},      {"Data Valore", 1300}, {"Quote", 1500},
          {"Valore", 1200},      {"Rend.", 640},      {"", 1},               {"", 1},
          {"", 1},               {"", 1},             {"dal", 1300},         {"", 1},
          {"Peso", 650},         {"Var. %", 640},     {"CTV Invest.", 1200}, {"", 1},
          {"Variazione", 1500},  {"campovuoto", 1},   {"campovuoto", 1},     {"codTipologia", 1},
          {"Tipologia", 2500},   {"codCategoria", 1}, {"Categoria", 2500},   {"Val.Unit.", 1000},
          {"PMC", 1000},         {"codTipoCLI", 1},   {"Asset Class", 4000}, {"TER", 1000},
          {"Importo TER", 1300}};
}

void Ricporta::azzeraTotali(bool calcolo) {
  for (QLabel* l : {lbValGlob_, lbTotInvestitoGriglia_, lbVarAssolutaGriglia_, lbVarTotGriglia_, lbValGlobProd_,
                    lbTotInvestito_, lbVarAssoluta_, lbVarTot_, lbREGAnnuo_})
    l->setText("0,00");
  // These are the five labels that mostraTotali writes through figura. When a calculation is
  // starting their colours are left alone, otherwise they return to dark green.
  if (!calcolo)
    for (QLabel* l : {lbVarTotGriglia_, lbVarAssoluta_, lbVarAssolutaGriglia_, lbREGAnnuo_, lbVarTot_})
      forms::setTextColour(l, kVerdeScuro);
}

void Ricporta::dopoPulisci() {
  SSC_Volatilita_->setEnabled(false);
  // Drops the start date, end date and day count that mostraTotali added to the title.
  fraRendimentoProdotti_->setTitle("Rendimento Globale di TUTTI i prodotti");
}

Composizione Ricporta::calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) {
  Composizione c = componi(codPort, data, avanzamento);
  // The automatic REG needs movements, so its button follows each computation, going off again
  // when the new composition has none.
  SSC_RegAuto_->setEnabled(c.movimenti);
  return c;
}

// Reads composizione_, so that must already hold the result for the same portfolio and date.
void Ricporta::mostraTotali(qint64 codPort, const QDate& data) {
  const TotaliComposizione t = totaliComposizione(codPort, data, composizione_);
  figura(lbREGAnnuo_, t.regAnnuo, " %");
  lbValGlobProd_->setText(text::formatMoney(t.valoreGriglia) + " €");
  lbValGlob_->setText(text::formatMoney(t.valoreMercato) + " €");
  abilitaRisultati(true);
  lbTotInvestito_->setText(text::formatMoney(t.investito) + " €");
  // With nothing invested, or a negative amount, the percentage is replaced by a plain 0,00, and
  // the colour is reset so that none remains from an earlier result.
  if (t.investito > 0) {
    figura(lbVarTot_, t.variazionePerc, " %");
  } else {
    lbVarTot_->setText("0,00");
    forms::setTextColour(lbVarTot_, kVerdeScuro);
  }
  figura(lbVarTotGriglia_, t.regGriglia, " %");
  figura(lbVarAssoluta_, t.variazione, " €");
  figura(lbVarAssolutaGriglia_, composizione_.totaleVariazioneGriglia, " €");
  lbTotInvestitoGriglia_->setText(text::formatMoney(composizione_.totaleInvestitoGriglia) + " €");
  fraRendimentoProdotti_->setTitle("Rendimento Globale di TUTTI i prodotti dal " + t.primaData + " al " +
                                   text::toDisplay(data) + " giorni: " + QString::number(t.giorni));
  SSC_Volatilita_->setEnabled(true);
  fraTotali_->setTitle(titoloTotali() + " al " + text::toDisplay(data));
}

// Returns whatever lbInfo_ holds at that moment, including the sentence written when the
// volatility could not be computed.
QString Ricporta::lineaVolatilita() const { return lbInfo_->text(); }

// Callers receive the figures by position: annual REG, percentage change, invested amount, market
// value. They are display texts with their unit signs, not numbers, and read 0,00 after
// azzeraTotali.
std::array<QString, 4> Ricporta::totaliStampa() const {
  return {lbREGAnnuo_->text(), lbVarTot_->text(), lbTotInvestito_->text(), lbValGlob_->text()};
}

}  // namespace returns
