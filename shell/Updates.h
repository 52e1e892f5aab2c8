#pragma once
// The start-up's file steps of the product data maintenance: the download helper's new
// copy, the value packs, and leftover daily archives.
#include <QString>

namespace shell {

// When "Lumidor.NEW" waits in the program folder, it takes the place of the download
// helper (a helper this program started is stopped first). Errors are ignored.
void sostituisciLumidor(const QString& cartellaProgramma);
// Creates the folder "Aggiorna", deletes leftover pack archives there and, for each value
// pack missing from the program folder, offers its download.
void verificaPacchettiProdotti();
// Deletes every "PRQN*.rar" of the program folder; a file that cannot be deleted is left.
void cancellaPacchettiGiornalieri();

}  // namespace shell
