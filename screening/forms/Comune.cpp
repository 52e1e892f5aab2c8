#include "screening/forms/Comune.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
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

void riempiGriglia(grid::FlexGrid* g, std::vector<QStringList> righe, std::span<const ColonnaColorata> colorate) {
  if (righe.empty()) {
    pulisciGriglia(g);
    return;
  }
  const int n = static_cast<int>(righe.size());
  g->fill(std::move(righe));
  for (int r = 1; r <= n; ++r)
    for (const ColonnaColorata& c : colorate)
      g->setCellForeColor(r, c.colonna, coloreSegno(text::parseNumber(g->TextMatrix(r, c.gemella))));
}

Avanzamento avanzamento(QWidget* finestra, std::function<void(int, int)> conteggio) {
  Avanzamento a;
  a.eventi = [vivo = QPointer<QWidget>(finestra)] {
    db::processEventsHoldingWrites();  // "Stop" goes through, a save elsewhere waits
    if (!vivo) throw FinestraChiusa{};
  };
  a.conteggio = std::move(conteggio);
  return a;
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
