#pragma once
// The analysis of a personal list of bonds at a reference date R (`AnaListePersonali`): one
// row per fixed-income product of the list, maturing on or after R + 10 days (or without a
// valid maturity), with the bond figures at R and the change of the clean price over the
// last N weeks:
//   C = (P - V) x 100 / V, 5 decimals; P the clean price at R, V the value at R - 7N days;
//   P = 101, V = 100 give 1,00 (dark green), P = 99 gives -1,00 (red), P or V = 0 gives 0,00.
#include <QColor>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace products {

inline constexpr int kColonneAnalisi = 29;
inline const QColor kVerdeScuro(0, 64, 0);
inline const QColor kRosso(255, 0, 0);

struct RigaAnalisi {
  std::array<QString, kColonneAnalisi> celle;  // 0 is the row number
  bool conDati = false;                       // the bond computation succeeded (columns 6..28)
  QColor coloreVariazione;                    // of column 16
};

// C of the header, 0 when either value is 0.
double variazionePrezzo(double prezzo, double precedente);

// The rows of list `lista` (every list when none), in the order written; `progresso` runs after
// each product with the rows so far.
std::vector<RigaAnalisi> analizzaReddFisso(std::optional<qint64> lista, const QDate& riferimento, int settimane,
                                           const std::function<void(int)>& progresso = {});

// The staging rows of the print, written in one transaction: grid rows without a product key
// (column 1) are left out, empty numeric cells are staged as 0.
struct Stampa {
  QString intestazione, sottotitolo, pathLogo;
};
// The subtitle: "Lista personale: " + name + " Al: " + date + " - Variazione prod. calcolata su ultime: " + weeks.
QString sottotitoloAnalisi(const QString& lista, const QString& data, const QString& settimane);
void scriviStampa(const std::vector<std::array<QString, kColonneAnalisi>>& righe, const Stampa& s);

}  // namespace products
