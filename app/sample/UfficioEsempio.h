#pragma once
// The sample office a new installation starts with (brixo-setup without --vuota), as an
// advisor would find it after a few months of work: the catalogue with its values, the
// portfolios and their movements, the names of the registry, the mandates.
//
//   shell::preparaInstallazione(inst);
//   sample::preparaUfficioEsempio(inst.cartellaProgramma, inst.cartellaDati);
#include <QString>

namespace sample {

void preparaUfficioEsempio(const QString& programFolder, const QString& dataFolder);

}  // namespace sample
