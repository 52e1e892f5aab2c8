#pragma once
// The download of a missing value pack at start: the pack check of the start-up asks for it
// (shell::hooks().scaricaPacchetto), the window "AggiornaFile" downloads the pack's archive
// into the pack folder and unpacks it into the program folder, and shell::state().erroreScarico
// tells the outcome (0 downloaded and unpacked, 1 failed).
#include <QString>
#include <array>

namespace products::updates {

// The address and the local archive of each pack 0..7, written before each download.
struct StatoPacchetti {
  std::array<QString, 8> urlPacchetti;
  std::array<QString, 8> filePacchetti;
};
StatoPacchetti& statoPacchetti();
void azzeraStatoPacchetti();

// Downloads and unpacks pack n through "AggiornaFile" (index n + 2, caption "BRIXO --
// Aggiornamento archivi: Prodotti00n.mdb") and closes the window; true when erroreScarico is 0.
bool scaricaPacchetto(int n);

}  // namespace products::updates
