#pragma once
// What the two screening windows share: the events a search lets run, the report of a query
// that could not be read, the colour of a signed value and the hand-over of a product to the
// personal list being edited.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "screening/Fondi.h"

#include <QStringList>
#include <span>
#include <vector>

class QWidget;
namespace grid {
class FlexGrid;
}

namespace screening {

// Thrown out of a search when its window was closed by another window while the search let
// window events run; the window's handler returns at once.
struct FinestraChiusa {};

// Dark green for 0 or more, red below 0.
QColor coloreSegno(double valore);

// The grid at rest: the heading and one row, emptied.
void pulisciGriglia(grid::FlexGrid* g);
// The rows handed to the grid at once (the grid at rest when there are none), then the cells of
// each coloured column drawn by the sign of its plain twin.
void riempiGriglia(grid::FlexGrid* g, std::vector<QStringList> righe, std::span<const ColonnaColorata> colorate);
// The same for rows given with their numbers: a coloured column's sign is read from the numbers
// of its twin when the list gives them (a twin that is no number counts as 0).
void riempiGriglia(grid::FlexGrid* g, grid::Elenco elenco, std::span<const ColonnaColorata> colorate);

// The progress of a search in `finestra`: `a`, handed to the search, keeps the figures counted
// after each record and, before a record at the pace of window events (db::eventsDue), shows
// the latest through `conteggio` and lets the events run ("Stop" heard, the count painted);
// `ultimo` shows the last figures once the search is over, whatever the pace showed (nothing
// when none were counted).
struct Progresso {
  Avanzamento a;
  std::function<void()> ultimo;
};
Progresso avanzamento(QWidget* finestra, std::function<void(int, int)> conteggio);

// Runs a search; a database failure comes back as its message ("Errore " + number + " - " +
// description), any other outcome as none.
std::optional<QString> eseguiRicerca(const std::function<void()>& ricerca);

// Puts the product into the list `ListePersonali` is editing, by its header's protocol: false,
// with "Prodotto selezionato già esistente in Lista Personale", when the list holds it already.
// After an add the current product is 0 and the list is marked as changed.
bool aggiungiAListaPersonale(qint64 key);

}  // namespace screening
