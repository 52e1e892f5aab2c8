#pragma once
// The qualifications and kinships of the holders of a portfolio, two twin editors side by
// side (forms::TwinTableWindow), opened modally from the portfolio card (its only opener) and
// back to it. Each lists its table (renumbering `seque` 10, 20, 30 ...), inserts under the
// lowest free code, changes a description, takes an order typed into the list's first column,
// and deletes a row on a double click unless a holder uses its code or it is the last row.
//
// Controls: the qualification side `gridQualifiche`, `nureQualifiche`, `descrQualifica`,
// `codTipoQualificaPort`, `inmodQualifica_1`/`_2`, `ricQualifica`, `modifiQualifica`; the
// kinship side `Grid1`, `nure`, `descr`, `codTipoDoc`, `inmod_1`/`_2`, `ric`, `modifi`; the
// exit `Rientra`.
#include "platform/forms/DescrTableEditor.h"

namespace portfolios {

class TabPortafogliQualificheParentele : public forms::TwinTableWindow {
  Q_OBJECT
 public:
  explicit TabPortafogliQualificheParentele(QWidget* parent = nullptr);
};

}  // namespace portfolios
