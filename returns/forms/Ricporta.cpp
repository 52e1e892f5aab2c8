#include "returns/forms/Ricporta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Entry.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "returns/forms/Comune.h"

namespace returns {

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
  auto* righe = static_cast<QHBoxLayout*>(barra->layout());
  for (QPushButton* b : {SSC_XRAY_, SSC_Volatilita_, SSC_RegAuto_}) righe->addWidget(b);
}

void Ricporta::costruisciTotali(QVBoxLayout* colonna) {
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
  lbVarTot_->hide();
  fraTotali_ = pannello("fraTotali", titoloTotali(),
                        {&lbValGlob_, &lbTotInvestitoGriglia_, &lbVarAssolutaGriglia_, &lbVarTotGriglia_});
  fraRendimentoProdotti_ = pannello("fraRendimentoProdotti", "Rendimento Globale di TUTTI i prodotti",
                                    {&lbValGlobProd_, &lbTotInvestito_, &lbVarAssoluta_, &lbREGAnnuo_});
  lbVarTot_->setParent(fraRendimentoProdotti_);
}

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
  if (!calcolo)
    for (QLabel* l : {lbVarTotGriglia_, lbVarAssoluta_, lbVarAssolutaGriglia_, lbREGAnnuo_, lbVarTot_})
      forms::setTextColour(l, kVerdeScuro);
}

void Ricporta::dopoPulisci() {
  SSC_Volatilita_->setEnabled(false);
  fraRendimentoProdotti_->setTitle("Rendimento Globale di TUTTI i prodotti");
}

Composizione Ricporta::calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) {
  Composizione c = componi(codPort, data, avanzamento);
  SSC_RegAuto_->setEnabled(c.movimenti);
  return c;
}

void Ricporta::mostraTotali(qint64 codPort, const QDate& data) {
  const TotaliComposizione t = totaliComposizione(codPort, data, composizione_);
  figura(lbREGAnnuo_, t.regAnnuo, " %");
  lbValGlobProd_->setText(text::formatMoney(t.valoreGriglia) + " €");
  lbValGlob_->setText(text::formatMoney(t.valoreMercato) + " €");
  abilitaRisultati(true);
  lbTotInvestito_->setText(text::formatMoney(t.investito) + " €");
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

QString Ricporta::lineaVolatilita() const { return lbInfo_->text(); }

std::array<QString, 4> Ricporta::totaliStampa() const {
  return {lbREGAnnuo_->text(), lbVarTot_->text(), lbTotInvestito_->text(), lbValGlob_->text()};
}

}  // namespace returns
