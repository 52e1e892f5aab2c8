/*
 * Helpers shared by the composition windows: they build the product grid and the row of labels,
 * fill, empty and sort the grid, and hand its rows to the variance window. They keep no state of
 * their own; the sort tag belongs to the caller. Row 0 is the heading throughout, so data starts
 * at row 1.
 */
#include "allocation/forms/Comune.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "shell/Lookups.h"
#include "shell/State.h"
#include "platform/grid/FlexGrid.h"
#include "returns/AnalisiComposizione.h"

namespace allocation {

// An empty list leaves one blank row under the heading. Colours are applied after the fill:
// Nessuno leaves the cell as it is, Verde gives dark green and any other value red. The colour
// list may be shorter than the rows.
void scriviCelle(grid::FlexGrid* g, const std::vector<QStringList>& righe,
                 const std::vector<std::vector<returns::Colore>>& colori) {
  if (righe.empty()) {
    svuota(g);
    return;
  }
  g->fill(righe);
  for (size_t i = 0; i < colori.size(); ++i)
    for (size_t c = 0; c < colori[i].size(); ++c)
      if (colori[i][c] != returns::Colore::Nessuno)
        g->setCellForeColor(static_cast<int>(i) + 1, static_cast<int>(c),
                            colori[i][c] == returns::Colore::Verde ? kVerdeScuro : kRosso);
}

Etichette rigaEtichette(QWidget* frame, QVBoxLayout* colonna, const QString& nomeInfo) {
  auto* riga = new QHBoxLayout;
  Etichette e{forms::make<QLabel>(frame, "lblTipoGestione"), forms::make<QLabel>(frame, "lblStato"),
              forms::make<QLabel>(frame, nomeInfo)};
  riga->addWidget(e.tipoGestione);
  riga->addWidget(e.stato);
  riga->addWidget(e.info, 1);
  colonna->addLayout(riga);
  return e;
}

// The profile text comes from shared state whatever codPort is, so the current portfolio there
// must be the same one; only the status is looked up by code.
void scriviProfiloStato(const Etichette& e, qint64 codPort) {
  e.tipoGestione->setText("Profilo: " + shell::state().descrTipologiaPortCorrente);
  e.stato->setText("Stato: " + shell::descrStatoPortafoglio(shell::statoPortafoglio(codPort), 1));
}

grid::FlexGrid* grigliaProdotti(QWidget* frame, const std::vector<std::pair<QString, int>>& intestazioni) {
  auto* g = forms::make<grid::FlexGrid>(frame, "gridprodo");
  g->setHeadings(intestazioni);
  g->setRows(2);
  g->setHeadingDblClick(true);
  return g;
}

// The row that stays is reset cell by cell, colours included, so that no mark of a former product
// remains on it.
void svuota(grid::FlexGrid* g) {
  g->setRows(2);
  for (int c = 0; c < g->Cols(); ++c) {
    g->setTextMatrix(1, c, QString());
    g->setCellForeColor(1, c, Qt::black);
    g->setCellBackColor(1, c, Qt::white);
  }
}

// Some columns are sorted by the content of another one: a double click on column 8 sorts by
// column 12, while column 3 sorts by itself.
void ordina(grid::FlexGrid* g, int col, QString& tag) {
  int chiave = col;
  switch (col) {
    case 6: chiave = 10; break;
    case 7: chiave = 11; break;
    case 8: chiave = 12; break;
    case 14: chiave = 15; break;
    case 20: chiave = 19; break;
    default: break;
  }
  g->setRedraw(false);
  g->sortByHeading(chiave, tag);
  g->setRedraw(true);
}

std::vector<QStringList> righe(const grid::FlexGrid* g) {
  std::vector<QStringList> out;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList celle;
    for (int c = 0; c < g->Cols(); ++c) celle << g->TextMatrix(r, c);
    out.push_back(celle);
  }
  return out;
}

// Order matters: the old window is unloaded first, the date is written before impostaDate, and the
// weights are recalculated once the rows are in.
void passaAVarianza(grid::FlexGrid* g, int colonnaUnitario, const QString& portafoglio, const QString& codPort,
                    const QString& data) {
  forms::unload("analisiVarianza");
  const std::vector<QStringList> r = righe(g);
  returns::composizioneDaGriglia(r);
  QWidget* v = forms::load("analisiVarianza");
  // Leaving here is still before redraw is switched off, so the source grid goes on painting.
  if (!v) return;
  g->setRedraw(false);
  forms::setControlText(v, "lbDataRif", data);
  v->setWindowTitle(QString::fromUtf8("Analisi volatilità per: \"") + portafoglio + "\"");
  forms::setControlText(v, "codPort", codPort);
  forms::call(v, "impostaDate");
  if (auto* dest = qobject_cast<grid::FlexGrid*>(forms::findControl(v, "gridprodo"))) {
    dest->setRows(g->Rows());
    for (size_t i = 0; i < r.size(); ++i) {
      const int riga = static_cast<int>(i) + 1;
      // Columns 0 to 26 keep their place except 21 and 22: source 21 goes to 22, and source 22 is
      // not copied. The unit value lands in 29, from column 31 when the new composition calls.
      for (int c = 0; c <= 26; ++c)
        if (c != 21 && c != 22) dest->setTextMatrix(riga, c, r[i].value(c));
      dest->setTextMatrix(riga, 22, r[i].value(21));
      dest->setTextMatrix(riga, 29, r[i].value(colonnaUnitario));
    }
  }
  forms::call(v, "ricalcolaPesi");
  g->setRedraw(true);
  forms::show("analisiVarianza");
}

}  // namespace allocation
