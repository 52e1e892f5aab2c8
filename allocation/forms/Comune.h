#pragma once
// What the two composition windows of the asset allocation (`visualizzaComposizione` and
// `AssetNuovaComp`) do the same way: writing their rows into the grid, the heading sort on the
// hidden plain twins, and the hand-off of the grid to the variance analysis `analisiVarianza`.
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "returns/Composizione.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace allocation {

inline const QColor kVerdeScuro(0, 64, 0), kRossoScuro(64, 0, 0), kRosso(255, 0, 0);

// Writes the rows (cells and sign colours) into the grid below its heading; no row leaves the
// grid with its one empty row.
void scriviCelle(grid::FlexGrid* g, const std::vector<QStringList>& righe,
                 const std::vector<std::vector<returns::Colore>>& colori);
template <size_t N>
void scriviRighe(grid::FlexGrid* g, const std::vector<std::array<QString, N>>& celle,
                 const std::vector<std::array<returns::Colore, N>>& colori) {
  std::vector<QStringList> righe;
  std::vector<std::vector<returns::Colore>> c;
  for (const auto& r : celle) righe.emplace_back(r.begin(), r.end());
  for (const auto& r : colori) c.emplace_back(r.begin(), r.end());
  scriviCelle(g, righe, c);
}
// The line under the command row: profile, state and the information label `nomeInfo`.
struct Etichette {
  QLabel *tipoGestione, *stato, *info;
};
Etichette rigaEtichette(QWidget* frame, QVBoxLayout* colonna, const QString& nomeInfo);
// "Profilo: " + the profile of the portfolio loaded last, "Stato: " + the state of `codPort`.
void scriviProfiloStato(const Etichette& e, qint64 codPort);
// The product grid `gridprodo` with its headings and one empty row, sorted from its heading.
grid::FlexGrid* grigliaProdotti(QWidget* frame, const std::vector<std::pair<QString, int>>& intestazioni);
// The warning of suspended movements up to the date, after a composition.
inline const char* kSospesi = "ATTENZIONE!!! Trovato uno o più movimenti sospesi per uno o più prodotti!";
inline const char* kDoveSospesi = "Per vedere quali vai in Acq. e Vend. -> Mov. Sosp.";
// The grid emptied to its heading and one empty row.
void svuota(grid::FlexGrid* g);
// A double click on the heading of `col`: date, units, value, first date and variation sort on
// their plain twins (10, 11, 12, 15, 19); `tag` keeps the direction; column 0 renumbered.
void ordina(grid::FlexGrid* g, int col, QString& tag);
// The product rows 1..Rows-1 as they stand.
std::vector<QStringList> righe(const grid::FlexGrid* g);
// Hands the grid to a fresh `analisiVarianza`: composizioneAnalisi from keys and units, the
// reference date, the caption, the portfolio, the default period, the rows (0..20, 21 into 22,
// 23..26, the unit value of `colonnaUnitario` into 29), the weights; then shows it.
void passaAVarianza(grid::FlexGrid* g, int colonnaUnitario, const QString& portafoglio, const QString& codPort,
                    const QString& data);

}  // namespace allocation
