/*
 * Builds a window with three grids of movements and hands the clicked one over to the MovProd
 * form. The constructor lays out the grids, sets their headings and runs a first search; the
 * update button empties the grids and runs it again. Columns are known by number alone, so the
 * headings, the row texts and the code that reads a clicked row must keep the same order.
 * MovProd's codeBan control is both the portfolio filter of the search and one of the controls a
 * row click fills. The product and portfolio picked also go into the shell and engine state.
 */
#include "movements/forms/MovSosp.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "engine/State.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/ClsResize.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace movements {
namespace {

QWidget* movProd() { return forms::load("MovProd"); }

// Columns 0 to 7 are common to the three lists and the extra ones start at 8. Width 1 keeps a
// column practically out of sight while its text stays readable: the codes a click needs travel
// there.
std::vector<std::pair<QString, int>> intestazioni(ListaSospesi lista) {
  std::vector<std::pair<QString, int>> h = {{"Nr.", 450},          {"codMov", 1},  {"Data", 1300},
                                            {"codprod", 1},        {"Denominazione", 5000},
                                            {"codport", 1},        {"Portafogli", 3000}, {"Importo", 1400}};
  switch (lista) {
    case ListaSospesi::ImportoZero: h.push_back({"Quote ope.", 1400}); break;
    case ListaSospesi::QuoteZero:
      h.insert(h.end(), {{"Quote ope.", 1400}, {"quoteProdVal", 1}, {"valoreProdVal", 1}});
      break;
    case ListaSospesi::QuoteNegative:
      h.insert(h.end(), {{"Quote dopo op.", 1400}, {"Quote mov.", 1}, {"Valore dopo op.", 1}});
      break;
  }
  return h;
}

// Must give one text for each heading of the same list: 9 for ImportoZero, 11 for the other two.
QStringList riga(int n, const RigaSospesa& r, ListaSospesi lista) {
  QStringList c = {QString::number(n),
                   QString::number(r.key),
                   text::toDisplay(r.datope),
                   QString::number(r.codprod),
                   shell::descrProdotto(r.codprod),
                   QString::number(r.codport),
                   shell::titoloPortafoglio(r.codport),
                   text::formatMoney(r.importo)};
  switch (lista) {
    case ListaSospesi::ImportoZero: c << text::formatUnits(r.quote); break;
    case ListaSospesi::QuoteZero:
      c << text::formatUnits(r.quote) << text::formatUnits(r.quoteDopoOp) << text::formatMoney(r.valoreDopoOp);
      break;
    case ListaSospesi::QuoteNegative:
      // The order differs from QuoteZero: here column 8 has the units after the operation and
      // column 9 those of the movement. caricaInMovProd relies on this.
      c << text::formatUnits(r.quoteDopoOp) << text::formatUnits(r.quote) << text::formatMoney(r.valoreDopoOp);
      break;
  }
  return c;
}

// Hands the new grid and label back through the reference parameters, so the constructor fills its
// member pointers in the same call that adds the box.
QGroupBox* riquadro(QWidget* parent, const QString& nome, const QString& titolo, grid::FlexGrid*& g,
                    const QString& nomeGriglia, QLabel*& etichetta, const QString& nomeEtichetta) {
  auto* f = forms::make<QGroupBox>(parent, nome, titolo);
  auto* l = new QVBoxLayout(f);
  g = forms::make<grid::FlexGrid>(f, nomeGriglia);
  etichetta = forms::make<QLabel>(f, nomeEtichetta);
  l->addWidget(g);
  l->addWidget(etichetta);
  return f;
}

}  // namespace

MovSosp::MovSosp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("MovSosp");
  auto* l = new QVBoxLayout(this);
  l->addWidget(riquadro(this, "fraMov", "Movimenti con importo nullo", flxImporti_, "flxImporti", lblContMov_,
                        "lblContMov"));
  l->addWidget(riquadro(this, "Frame1", "Movimenti con quote nulle", flxQuote_, "flxQuote", lblContVal_,
                        "lblContVal"));
  l->addWidget(riquadro(this, "Frame3", "Movimenti con quote dopo operazione negative", flxQuoteNeg_, "flxQuoteNeg",
                        lblContNeg_, "lblContNeg"));
  auto* basso = new QHBoxLayout;
  auto* Frame2 = forms::make<QGroupBox>(this, "Frame2", "Data Ricerca");
  auto* fl = new QHBoxLayout(Frame2);
  dtpDataRicerca_ = forms::makeDateBox(Frame2, "dtpDataRicerca");
  auto* aggiorna = forms::make<QPushButton>(Frame2, "SSC_Aggiorna", "Aggiorna");
  aggiorna->setToolTip("Aggiorna la ricerca alla data impostata");
  fl->addWidget(dtpDataRicerca_);
  fl->addWidget(aggiorna);
  auto* rientra = forms::make<QPushButton>(this, "SSC_Rientra", "Rientra");
  rientra->setToolTip("Chiude la griglia degli ultimi valori");
  basso->addWidget(Frame2);
  basso->addStretch();
  basso->addWidget(rientra);
  l->addLayout(basso);
  connect(aggiorna, &QPushButton::clicked, this, &MovSosp::SSC_Aggiorna_Click);
  connect(rientra, &QPushButton::clicked, this, &MovSosp::SSC_Rientra_Click);
  connect(flxImporti_, &grid::FlexGrid::Click, this, &MovSosp::flxImporti_Click);
  connect(flxQuote_, &grid::FlexGrid::Click, this, &MovSosp::flxQuote_Click);
  connect(flxQuoteNeg_, &grid::FlexGrid::Click, this, &MovSosp::flxQuoteNeg_Click);
  forms::onShown(this, [this] { Form_Activate(); });

  // Load
  resize(1100, 760);
  if (shell::state().schermoPiccolo == 0) {
    Resizer = std::make_unique<shell::ClsResize>();
    Resizer->setSourceForm(this);
    Resizer->SizeFormToScreen(100, true);
  }
  // The date has to be set before the first search, because cerca reads it from this control.
  dtpDataRicerca_->setDate(shell::oggi());
  titoli(flxImporti_, ListaSospesi::ImportoZero);
  titoli(flxQuote_, ListaSospesi::QuoteZero);
  titoli(flxQuoteNeg_, ListaSospesi::QuoteNegative);
  // Runs last, once the headings have fixed the number of columns that the search writes into.
  SSC_Aggiorna_Click();
}

// Defined here, where ClsResize is a complete type; the header just forward declares it, and the
// unique_ptr could not delete it there.
MovSosp::~MovSosp() = default;

void MovSosp::Form_Activate() { setWindowTitle("BRIXO  - Controllo movimenti sospesi"); }

void MovSosp::titoli(grid::FlexGrid* g, ListaSospesi lista) {
  const auto h = intestazioni(lista);
  g->setCols(static_cast<int>(h.size()));
  // One heading row plus one blank data row, the same empty state that clear restores.
  g->setRows(2);
  g->setFixedRows(1);
  g->setHeadings(h);
}

// Cutting down to two rows drops the results after the first; that one is then blanked in place.
// An empty column 0 means there is nothing to blank, since riga puts the row number there.
void MovSosp::clear(grid::FlexGrid* g) {
  g->setRows(2);
  if (g->TextMatrix(1, 0).isEmpty()) return;
  for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, "");
}

// Expects a grid already emptied by clear: with no result the loop writes nothing, and old rows
// would stay.
void MovSosp::cerca(grid::FlexGrid* g, QLabel* etichetta, ListaSospesi lista) {
  // The portfolio of MovProd, read as a whole number: "0" (or none) lists every portfolio.
  const qint64 codPort = static_cast<qint64>(text::val(forms::controlText(movProd(), "codeBan")));
  const ElencoSospesi e = leggiSospesi(lista, codPort, dtpDataRicerca_->date());
  int n = 0;
  for (const RigaSospesa& r : e.righe) {
    ++n;
    // Row 0 is the heading, so result n needs n + 1 rows. The first result reuses the blank row;
    // three results end with 4 rows.
    g->setRows(n + 1);
    const QStringList c = riga(n, r, lista);
    for (int i = 0; i < c.size(); ++i) g->setTextMatrix(n, i, c[i]);
  }
  etichetta->setText(etichettaSospesi(lista, e.righeLette, n));
}

void MovSosp::SSC_Aggiorna_Click() {
  clear(flxImporti_);
  clear(flxQuote_);
  clear(flxQuoteNeg_);
  cerca(flxImporti_, lblContMov_, ListaSospesi::ImportoZero);
  cerca(flxQuote_, lblContVal_, ListaSospesi::QuoteZero);
  cerca(flxQuoteNeg_, lblContNeg_, ListaSospesi::QuoteNegative);
}

void MovSosp::SSC_Rientra_Click() { forms::unload("MovSosp"); }

void MovSosp::flxImporti_Click() { caricaInMovProd(flxImporti_, ListaSospesi::ImportoZero); }
void MovSosp::flxQuote_Click() { caricaInMovProd(flxQuote_, ListaSospesi::QuoteZero); }
void MovSosp::flxQuoteNeg_Click() { caricaInMovProd(flxQuoteNeg_, ListaSospesi::QuoteNegative); }

// Copies the clicked row into MovProd, lets that form load the movement by its key, then closes
// this window.
void MovSosp::caricaInMovProd(grid::FlexGrid* g, ListaSospesi lista) {
  const int r = g->Row();
  if (r < 1) return;
  QWidget* mp = movProd();
  forms::call(mp, "canceda");
  const QString key = g->TextMatrix(r, 1);
  // The blank row of an empty list has no key, so a click on it ends here and the list stays open.
  if (key.isEmpty()) return;
  auto& st = shell::state();
  forms::setControlText(mp, "codmovi", key);
  st.codProdScelto = g->TextMatrix(r, 3);
  engine::state().codProdCorrente = g->TextMatrix(r, 3).toLongLong();
  forms::setControlText(mp, "lbl_codProdotto", QString::number(engine::state().codProdCorrente));
  forms::setControlText(mp, "txtFondo", g->TextMatrix(r, 4).trimmed());
  forms::removeBorder(mp, "txtFondo");
  forms::setControlText(mp, "fradati",
                        "Variazione movimento per - " + shell::descrProdotto(engine::state().codProdCorrente));
  forms::setControlText(mp, "modifi", "Modifica");
  st.codPortScelto = g->TextMatrix(r, 5);
  forms::setControlText(mp, "codeBan", st.codPortScelto);
  // The shell's return value carries the opening date to the two date controls below.
  st.valoreRitorno = shell::dataAperturaPortafoglio(st.codPortScelto.toLongLong());
  forms::setControlText(mp, "dtap", st.valoreRitorno);
  forms::setControlText(mp, "dtpDataDA", st.valoreRitorno);
  st.titoloPortScelto = g->TextMatrix(r, 6);
  forms::setControlText(mp, "txtPortafoglio", st.titoloPortScelto);
  forms::removeBorder(mp, "txtPortafoglio");
  // The units of the movement go to the bought or sold box by their sign.
  auto quoteNelLato = [&](double u, bool acquistate) {
    // The box already tells the sign, so the amount is written without it: -12.5 goes to
    // txtQuoteVendute as 12.5.
    forms::setControlText(mp, acquistate ? "txtQuoteAcquistate" : "txtQuoteVendute",
                          text::formatUnits(std::fabs(u)));
  };
  switch (lista) {
    case ListaSospesi::ImportoZero:
      forms::setControlText(mp, "txtQuoteDopoOp", text::formatUnits(text::parseNumber(g->TextMatrix(r, 8))));
      break;
    case ListaSospesi::QuoteZero:
      forms::setControlText(mp, "txtQuoteDopoOp", g->TextMatrix(r, 9));
      forms::setControlText(mp, "txtValoreDopoOp", g->TextMatrix(r, 10));
      break;
    case ListaSospesi::QuoteNegative: {
      const double u = text::parseNumber(g->TextMatrix(r, 9));
      // Zero units count as sold here, while the ImportoZero case further down puts zero on the
      // bought side.
      quoteNelLato(u, u > 0);
      forms::setControlText(mp, "txtValoreDopoOp", g->TextMatrix(r, 10));
      break;
    }
  }
  if (auto* cmannu = forms::findControl(mp, "cmannu")) cmannu->setEnabled(true);
  forms::call(mp, "Carica");
  forms::call(mp, "mettiMovProdotto");
  // For this list the units are written after Carica and mettiMovProdotto, so they replace
  // whatever those calls left in the box.
  if (lista == ListaSospesi::ImportoZero) {
    const double u = text::parseNumber(g->TextMatrix(r, 8));
    quoteNelLato(u, u >= 0);
  }
  // While this flag is not zero, the portfolio search of Scadenziario does nothing; its
  // cmdPulisci2 button sets it back to zero.
  st.flagNavigazione = 1;
  // Closed once the grid's click has ended: the grid must outlive its own mouse event.
  hide();
  // The zero timer waits for the event loop, and having this window as its context it is dropped
  // if the window is destroyed first.
  QTimer::singleShot(0, this, [] { forms::unload("MovSosp"); });
}

}  // namespace movements
