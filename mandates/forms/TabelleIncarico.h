#pragma once
// The editors of the mandates' code tables, opened from the general-tables hub (formChiamante
// "TabelleGen": their exit shows the hub again) or modally from the mandate card (the exit only
// closes them):
//   - `TabIncaOggetto`: the objects (`Grid1`, `descr`, hidden `codIncaOggetto`, `inmod_1`/`_2`,
//     `modifi`, `ric`, `SSCommand1`, `nure`);
//   - `TabIncaricoQualificheFunzioni`: the qualifications (`gridQualifiche`, `descrQualifica`,
//     `codTipoQualificaInca`, `inmodQualifica_1`/`_2`, `modifiQualifica`, `ricQualifica`,
//     `nureQualifiche`) beside the functions (`Grid1`, `descr`, `codTipoDoc`, `inmod_1`/`_2`,
//     `modifi`, `ric`, `nure`), one exit `Rientra`.
#include "platform/forms/DescrTableEditor.h"

namespace mandates {

class TabIncaOggetto : public forms::DescrTableEditor {
  Q_OBJECT
 public:
  explicit TabIncaOggetto();
};

class TabIncaricoQualificheFunzioni : public forms::TwinTableWindow {
  Q_OBJECT
 public:
  explicit TabIncaricoQualificheFunzioni(QWidget* parent = nullptr);
};

}  // namespace mandates
