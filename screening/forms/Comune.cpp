#include "screening/forms/Comune.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <memory>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace screening {

QColor coloreSegno(double valore) { return valore >= 0 ? QColor(0, 64, 0) : QColor(255, 0, 0); }

void pulisciGriglia(grid::FlexGrid* g) {
  g->setRows(2);
  g->setRow(1);
  if (!g->TextMatrix(1, 0).isEmpty())
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
}

namespace {

// Draws each coloured column by the sign of its twin: `segno(riga, i)` for the rows below the
// heading and the i-th coloured column. The model's signals are held while the cells take their
// colours and the views are told once at the end (the grid was just filled: a notice a cell
// would cost more than the colours).
template <typename Segno>
void colora(grid::FlexGrid* g, int n, std::span<const ColonnaColorata> colorate, Segno segno) {
  for (size_t i = 0; i < colorate.size(); ++i)
    g->setColumnForeColors(colorate[i].colonna, 1, n, [&](int r) { return coloreSegno(segno(r, i)); });
}

}  // namespace

void riempiGriglia(grid::FlexGrid* g, std::vector<QStringList> righe, std::span<const ColonnaColorata> colorate) {
  if (righe.empty()) {
    pulisciGriglia(g);
    return;
  }
  const int n = static_cast<int>(righe.size());
  g->fill(std::move(righe));
  colora(g, n, colorate, [&](int r, size_t i) { return text::parseNumber(g->TextMatrix(r, colorate[i].gemella)); });
}

void riempiGriglia(grid::FlexGrid* g, grid::Elenco elenco, std::span<const ColonnaColorata> colorate) {
  if (elenco.righe.empty()) {
    pulisciGriglia(g);
    return;
  }
  const int n = static_cast<int>(elenco.righe.size());
  // The twins' numbers, kept before the list goes into the grid.
  std::vector<std::vector<double>> gemelle;
  for (const ColonnaColorata& c : colorate) {
    const bool date = c.gemella < static_cast<int>(elenco.numeri.size()) && elenco.numeri[c.gemella].size() == size_t(n);
    gemelle.push_back(date ? elenco.numeri[c.gemella] : std::vector<double>());
  }
  g->fillWithNumbers(std::move(elenco));
  colora(g, n, colorate, [&](int r, size_t i) {
    if (gemelle[i].empty()) return text::parseNumber(g->TextMatrix(r, colorate[i].gemella));
    const double v = gemelle[i][r - 1];
    return std::isnan(v) ? 0.0 : v;
  });
}

Progresso avanzamento(QWidget* finestra, std::function<void(int, int)> conteggio) {
  auto contati = std::make_shared<std::optional<std::pair<int, int>>>();
  const auto mostra = [contati, conteggio = std::move(conteggio)] {
    if (*contati) conteggio((*contati)->first, (*contati)->second);
  };
  Progresso p;
  p.a.eventi = [vivo = QPointer<QWidget>(finestra), mostra] {
    if (!db::progressAtPace(mostra)) return;  // "Stop" goes through, a save elsewhere waits
    if (!vivo) throw FinestraChiusa{};
  };
  p.a.conteggio = [contati](int listati, int totale) { *contati = {listati, totale}; };
  p.ultimo = mostra;
  return p;
}

std::optional<QString> eseguiRicerca(const std::function<void()>& ricerca) {
  try {
    ricerca();
  } catch (const db::Error& e) {
    return QString("Errore %1 - %2").arg(e.number()).arg(e.description());
  }
  return std::nullopt;
}

bool aggiungiAListaPersonale(qint64 key) {
  QWidget* lp = forms::loaded("ListePersonali");
  if (!lp) return false;
  if (!forms::call(lp, "controllaDetail", {key, QString("P")}).toBool()) {
    ui::msgBox(QString::fromUtf8("Prodotto selezionato già esistente in Lista Personale"), ui::vbCritical);
    return false;
  }
  forms::setControlText(lp, "codListaDetail", QString::number(key));
  forms::call(lp, "accodaProdotto", {key});
  engine::state().codProdCorrente = 0;
  forms::setVariable(lp, "fModifica", true);
  return true;
}

}  // namespace screening
