#pragma once
// The print parameters: the row `cod` = 1 of `Parametri` (main database) and its in-memory
// copy in the shell's state (contrattiInPDF, the nine print lines, percorsoLogo).
#include <QString>
#include <array>

namespace shell {

// The nine lines in column order: intestaRiga1..3, datiConsuRiga1..4, PiedeRiga1, PiedeRiga2.
using RigheStampa = std::array<QString, 9>;
inline constexpr int kLunghezzaRiga = 120;        // each line but the last
inline constexpr int kLunghezzaUltimaRiga = 255;  // PiedeRiga2

// Clears the copy, then fills it from the row; without the row everything stays 0 or empty,
// percorsoLogo included. With the row, percorsoLogo is <data root>/Loghi/Logo.bmp.
void leggiParametriStampa();

RigheStampa righeStampa();  // the in-memory lines
// Writes the lines as given into the row and, once stored, into the in-memory copy.
// False (nothing written) when the row is missing. Throws db::Error.
bool salvaRigheStampa(const RigheStampa& righe);

}  // namespace shell
