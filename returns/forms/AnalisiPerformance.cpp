/*
 * Fills in the parts that VistaProdotti leaves to its derived views: the column list, the totals
 * panel, the computation and the texts for the print. The rows come from analizzaPerformance and
 * the totals from totaliPerformance, which works on the composizione_ kept by the view. The totals
 * exist as texts in labels and read-only boxes, and the print takes them back from there, so what
 * is printed is what the panel shows.
 */
#include "returns/forms/AnalisiPerformance.h"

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

// costruisci runs here and not in the base constructor because virtual calls reach this class's
// overrides only once the base part is complete. The colours come after it, since the labels they
// are set on are created by costruisciTotali.
AnalisiPerformance::AnalisiPerformance() : VistaProdotti("AnalisiPerformance", "10") {
  setWindowTitle("AnalisiPerformance");
  costruisci();
  SSC_Grafico_->hide();
  forms::setTextColour(lbValPos_, kVerdeScuro);
  forms::setTextColour(lbTotContributoPos_, kVerdeScuro);
  forms::setTextColour(lbValNeg_, kRosso);
  forms::setTextColour(lbTotContributoNeg_, kRosso);
}

void AnalisiPerformance::costruisciTotali(QVBoxLayout* colonna) {
  fraTotali_ = forms::make<QGroupBox>(this, "fraTotali", "Calcolo Rendimenti Globali");
  auto* riga = new QHBoxLayout(fraTotali_);
  auto etichetta = [](QWidget* f, const QString& nome, const QString& testo) {
    auto* v = forms::make<QLabel>(f, nome, testo);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return v;
  };
  // Builds one of the two twin groups and hands its three labels back through the pointer
  // arguments. `prefisso` also decides the object names: "Guad" gives lbNrTotGuad, lbValPos and
  // lbTotContributoPos, and the other value in use, "Perd", gives lbNrTotPerd, lbValNeg and
  // lbTotContributoNeg.
  auto gruppo = [&](const QString& nome, const QString& titolo, QLabel** nr, QLabel** tot, QLabel** contributo,
                    const QString& prefisso) {
    auto* f = forms::make<QGroupBox>(fraTotali_, nome, titolo);
    auto* l = new QHBoxLayout(f);
    l->addWidget(new QLabel("Nr.", f));
    *nr = etichetta(f, "lbNrTot" + prefisso, "0");
    l->addWidget(*nr);
    l->addWidget(new QLabel("Tot.", f));
    *tot = etichetta(f, prefisso == "Guad" ? "lbValPos" : "lbValNeg", "0,00");
    l->addWidget(*tot, 1);
    l->addWidget(new QLabel("Contributo", f));
    *contributo = etichetta(f, prefisso == "Guad" ? "lbTotContributoPos" : "lbTotContributoNeg", "0,00");
    l->addWidget(*contributo, 1);
    riga->addWidget(f, 1);
  };
  gruppo("Frame4", "Prodotti con Guadagno", &lbNrTotGuad_, &lbValPos_, &lbTotContributoPos_, "Guad");
  gruppo("Frame5", "Prodotti con Perdita", &lbNrTotPerd_, &lbValNeg_, &lbTotContributoNeg_, "Perd");
  auto* f6 = forms::make<QGroupBox>(fraTotali_, "Frame6");
  auto* g = new QGridLayout(f6);
  auto casella = [&](const QString& nome) {
    auto* e = forms::make<QLineEdit>(f6, nome, "0,00");
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
  };
  txtValGlob_ = casella("txtValGlob");
  txtVarAssoluta_ = casella("txtVarAssoluta");
  txtVarTot_ = casella("txtVarTot");
  txtTotInvestito_ = casella("txtTotInvestito");
  txtREGAnnuo_ = casella("txtREGAnnuo");
  g->addWidget(new QLabel("Val. Tot. Prodotti", f6), 0, 0);
  g->addWidget(txtValGlob_, 0, 1);
  g->addWidget(new QLabel("Variazione", f6), 0, 2);
  g->addWidget(txtVarAssoluta_, 0, 3);
  g->addWidget(txtVarTot_, 0, 4);
  g->addWidget(new QLabel("Tot. Inv. Prodotti", f6), 1, 0);
  g->addWidget(txtTotInvestito_, 1, 1);
  g->addWidget(new QLabel("R.E.G. (base anno)", f6), 1, 2);
  g->addWidget(txtREGAnnuo_, 1, 3);
  riga->addWidget(f6, 2);
  colonna->addWidget(fraTotali_);
}

// Titles paired with column widths, in grid order. A width of 1 leaves a column practically unseen
// but still in its place, so the columns after it keep their index; several such columns have no
// title.
std::vector<std::pair<QString, int>> AnalisiPerformance::intestazioni() const {
  return {{"Nr.", 400},          {"Codice", 1},         {"Gestore", 3500},     {"Denominazione prodotto", 4500},
          {"Cod. ISIN", 1500},   {"Valu.", 600},        {"Al", 1300},          {"Quote", 1500},
          {"Valore", 1200},      {"Contrib.", 800},     {"", 1},               {"", 1},
          {"", 1},               {"", 1},               {"dal", 1300},         {"", 1},
          {"Giorni", 700},       {"Cap.Medio", 1200},   {"CTV Invest.", 1},    {"", 1},
          {"Guad./Perd.", 1200}, {"REP", 800},          {"CED/DIV", 1},        {"codTipologia", 1},
          {"Tipologia", 2500},   {"codCategoria", 1},   {"Categoria", 2500},   {"Val.Unit.", 1},
          {"PMC", 1},            {"codTipoCLI", 1},     {"Asset Class", 3500}, {"TER", 1},
          {"Importo TER", 1}};
}

// With `calcolo` true the two product counts keep their last numbers, and mostraTotali overwrites
// them later; with false they go back to "0" too. Colours are left as they are.
void AnalisiPerformance::azzeraTotali(bool calcolo) {
  for (QLabel* l : {lbValPos_, lbTotContributoPos_, lbValNeg_, lbTotContributoNeg_}) l->setText("0,00");
  for (QLineEdit* e : {txtValGlob_, txtVarAssoluta_, txtVarTot_, txtTotInvestito_, txtREGAnnuo_}) e->setText("0,00");
  if (!calcolo) {
    lbNrTotGuad_->setText("0");
    lbNrTotPerd_->setText("0");
  }
}

Composizione AnalisiPerformance::calcola(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) {
  return analizzaPerformance(codPort, data, avanzamento);
}

void AnalisiPerformance::mostraTotali(qint64 codPort, const QDate& data) {
  forms::setTextColour(lbTotContributoNeg_, kRosso);
  // The totals are computed before the grid rows are written, because the contributions that
  // scriviRighe shows come out of this call.
  const TotaliPerformance t = totaliPerformance(codPort, data, composizione_);
  scriviRighe();  // the contributions
  txtTotInvestito_->setText(text::formatMoney(t.investito) + " €");
  fraTotali_->setTitle("Rendimento Globale dei Prodotti dal " + t.primaData + " al " + text::toDisplay(data) +
                       " giorni: " + QString::number(t.giorni));
  lbNrTotGuad_->setText(QString::number(t.nrGuadagno));
  lbTotContributoPos_->setText(text::formatMoney(t.contributoPositivi) + " %");
  lbNrTotPerd_->setText(QString::number(t.nrPerdita));
  lbTotContributoNeg_->setText(text::formatMoney(t.contributoNegativi) + " %");
  lbValPos_->setText(text::formatMoney(t.guadagniPositivi) + " €");
  lbValNeg_->setText(text::formatMoney(t.guadagniNegativi) + " €");
  scriviFigura(txtREGAnnuo_, t.regAnnuo, " %");
  txtValGlob_->setText(text::formatMoney(t.valoreMercato) + " €");
  abilitaRisultati(true);
  scriviFigura(txtVarAssoluta_, t.variazione, " €");
  // Without invested capital there is nothing to take a percentage of: the box gets a plain
  // "0,00", without the sign, and its colour is set by hand because scriviFigura is bypassed.
  // Otherwise an earlier red would remain.
  if (t.investito > 0) {
    scriviFigura(txtVarTot_, t.variazionePerc, " %");
  } else {
    txtVarTot_->setText("0,00");
    forms::setTextColour(txtVarTot_, kVerdeScuro);
  }
}

// The order is fixed: annual REG, percentage variation, invested total, market value. The texts
// carry their " %" or " €" suffix, so a reader that needs a number has to strip it.
std::array<QString, 4> AnalisiPerformance::totaliStampa() const {
  return {txtREGAnnuo_->text(), txtVarTot_->text(), txtTotInvestito_->text(), txtValGlob_->text()};
}

}  // namespace returns
