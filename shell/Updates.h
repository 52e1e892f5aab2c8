#pragma once
// The start-up's file steps of the product data maintenance: the download helper's new
// copy, the value packs, and leftover daily archives.
#include <QString>

namespace shell {

// When "Lumidor.NEW" waits in the program folder, it takes the place of the download
// helper (a helper this program started is stopped first). Errors are ignored.
void sostituisciLumidor(const QString& cartellaProgramma);
// Creates the pack folder "Aggiorna" of the program folder, deletes leftover pack archives
// there and, for each value pack missing from the program folder, offers its download
// (hooks().scaricaPacchetto, which leaves its outcome in erroreScarico): a refused pack is
// flagged closed, a downloaded one open; a failed download of pack 0 goes on with pack 1, of
// any later pack ends the check.
void verificaPacchettiProdotti();
// Deletes every "PRQN*.rar" of the program folder; a file that cannot be deleted is left.
void cancellaPacchettiGiornalieri();

}  // namespace shell
