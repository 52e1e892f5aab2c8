#pragma once
// The grid `gridPortNom` the portfolio summaries share: 22 columns (the period summary adds a
// 23rd), row 0 the headings, column 0 fixed, one row per listed portfolio.
//
//   0 "Nr."  1 "Sel." ("X": computed)  2 "Codice"  3 "Portafoglio"  4 "Perc.%"  5 "Qualifica"
//   6 "St."  7 "Data ap."  8 "Data chius."/"Data fine"  9 "Gs." (G, P, T)
//   10 capital  11 total value  12 products  13 cash (11-13 a blank when not above 0)
//   14 gain  15 Var.%  16 REG  17 weight  18 capital-days (plain text)  19 days
//   20 average capital  21 compounded REG (14, 15, 16 and 21 green from 0, red below)
#include <QColor>
#include <QDate>
#include <QString>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "portfolios/Sintesi.h"
#include "portfolios/StampaSintesi.h"

class QProgressBar;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace portfolios::griglia {

inline const QColor kVerde(0, 0x40, 0);  // &H4000
inline const QColor kRosso(0xFF, 0, 0);  // &HFF
inline QColor colore(double v) { return v < 0 ? kRosso : kVerde; }
// The text of a label or box drawn in colore(v).
void colora(QWidget* w, double v);
void colora(QWidget* w, const QColor& c);

// The headings of a summary grid: `larghezze` the 22 (or 23) widths in twips, `intestazioni`
// the texts that differ from the client summary's ({col, text}).
void intesta(grid::FlexGrid* g, const std::vector<int>& larghezze,
             const std::vector<std::pair<int, QString>>& intestazioni = {});
// Back to the heading row and one empty row.
void pulisci(grid::FlexGrid* g);
// Columns 0 to 9 of the listed portfolios, all marked.
void scriviElenco(grid::FlexGrid* g, const ElencoSintesi& e);
// Empties columns 10 to `ultima` of every row.
void pulisciRisultati(grid::FlexGrid* g, int ultima = 21);
// The marked rows: their numbers and their portfolios (code, opening date, letter).
std::vector<int> righeSegnate(grid::FlexGrid* g);
PortafoglioSintesi portafoglio(grid::FlexGrid* g, int riga);
// Columns 10 to 21 of a computed row.
void scriviRisultato(grid::FlexGrid* g, int riga, const RigaSintesi& r);
// Column 17 of every row: column 11 as shown over the total value.
void scriviPesi(grid::FlexGrid* g, double valoreTotale);
// A click on column 1 of a data row toggles its mark; true when it did.
bool cambiaSegno(grid::FlexGrid* g);
// The client of the client card `Nomins` (its label `code`), with the messages of a card that
// holds none ("Nome non selezionato") or an unknown one; nullopt then, silently when the card is
// not loaded.
std::optional<QString> clienteDellaScheda();
// Computes the marked rows at `data`, each row's figures written as soon as they are computed,
// the progress bar at each row's number with window events let run, `attendi` shown meanwhile.
// A failure is shown ("Errore nr. ...", information icon) with `attendi` hidden and the grid
// drawn again, the rows done kept: nullopt then. On success the progress bar is hidden.
std::optional<Sintesi> calcolaSegnate(grid::FlexGrid* g, const QDate& data, VarianteSintesi variante,
                                      QProgressBar* barra, QWidget* attendi);
// "Errore nr. " with the number and the description of a failure of a computation.
QString erroreNr(const std::exception& e);
// The marked rows as the prints take them, the total value from column `colValore`.
std::vector<PortafoglioStampato> perStampa(grid::FlexGrid* g, int colValore = 11);

}  // namespace portfolios::griglia
