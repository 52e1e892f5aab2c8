#pragma once
// The deletion of a portfolio in state 3 (a copy or simulation) with every record that hangs
// on it. Activities, appointments and documents block it: the user removes them first in their
// own views. The rest goes with the portfolio, in one transaction: product movements,
// agreements, plans, cash movements, portfolio values, proposals with their elements, holders
// and the portfolio row; then every copy whose source no longer exists loses its link
// (flagCopia 0). A failure deletes nothing.
//
//   contaCollegati(12)  -> {2, 0, 1, 5, 0, 8, 0, 1, 0}: two activities, a document "P00012", ...
//   (a document "P00112" belongs to portfolio 112, not 12)
#include <QString>
#include <array>

namespace portfolios {

// The rows of the nine tables, in the deletion window's order: Attivita, Agenda, Documenti
// (the three that block), Movimenti, Deptito, ProdottiMovimenti, PCT, pac, Asset.
struct Collegati {
  static constexpr int kBloccanti = 3;
  static const std::array<const char*, 9> descrizioni;
  std::array<qint64, 9> righe{};
  qint64 bloccanti() const { return righe[0] + righe[1] + righe[2]; }
};

// Counts the records of portfolio `codPort`. Throws db::Error.
Collegati contaCollegati(qint64 codPort);

// Deletes portfolio `codPort` with its records, and clears the links of the copies left
// without a source, in one transaction. Throws db::Error (nothing deleted).
void cancellaPortafoglio(qint64 codPort);

}  // namespace portfolios
