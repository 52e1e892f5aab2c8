#pragma once
// The sample office a new installation starts with (brixo-setup without --vuota), as an
// advisor would find it after a few months of work: the catalogue with its values, its market
// indices and the period statistics of its products; the portfolios with their account holders
// and movements; the names of the registry beside its reserved row 99999; the mandates; the
// headings of its prints (the office's name as the set-up stored it, its address, its advisor).
// The program's own services store what they exist for (the holders, the statistics); the
// program's connections must be closed when it is called, and are closed again after it.
//
//   shell::preparaInstallazione(inst);
//   sample::preparaUfficioEsempio(inst.cartellaProgramma, inst.cartellaDati);
#include <QString>

namespace sample {

void preparaUfficioEsempio(const QString& programFolder, const QString& dataFolder);

}  // namespace sample
