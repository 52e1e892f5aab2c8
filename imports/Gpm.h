#pragma once
// The store of an asset-management line ("GPM") of a statement as cash movements of the
// statement's portfolio, followed from then on through its cash and its values only
// (management type 0, "Solo Globale").
//
// The rows taken are the movements grid's rows of the marked denomination (compared without
// regard to case), in statement order, but the agreements' pseudo-product 3000000 and the
// rows whose gross amount is 0; an excluded row is taken too. Each gives a row of
// `Movimenti`: the date, the gross amount with its sign ("-1.500,00" -> -1500), the movement
// type as description.
//
// Checked first, nothing written: a row without a valid date or with a description longer
// than its column refuses the store naming its statement line; a portfolio that holds product
// data (movements, agreements, plans, allocations) cannot become "Solo Globale" (asked again
// inside the write, where another workstation's save meanwhile is seen). Then one
// transaction: the portfolio (created from the statement, or its management type set to 0),
// and only the rows the portfolio does not hold yet, counted as a whole: a repeated store
// adds nothing, while two equal rows of one statement are both kept.
#include <QString>
#include <optional>
#include <vector>

#include "imports/Memorizzazione.h"

namespace imports {

struct DatiGPM {
  qint64 codPort = 0;  // 0: no portfolio yet, the store creates it
  QString ndg, titoloPort, profilo, dataPrimoMov;
  QString denominazione;               // the marked line
  std::vector<RigaGriglia> movimenti;  // the movements grid, in any order
};

struct EsitoGPM {
  bool riuscita = false;
  QString errore;  // when not riuscita: nothing was written
  qint64 codPort = 0;
  int memorizzati = 0;  // rows appended
  int presenti = 0;     // rows the portfolio held already
  std::optional<ProfiloNonTrovato> profiloNonTrovato;  // the new portfolio's profile, no typology's
};

// The refusal of the store, before anything is written; nothing when it may go on.
std::optional<QString> controllaGPM(const DatiGPM& d);

EsitoGPM memorizzaGPM(const DatiGPM& d);

}  // namespace imports
