#pragma once
// The shared state of the monetary functions: the tables loaded at start-up (read-only from
// then on), and the conventional rates and cash flows the user enters, which live for the
// whole run, survive the closing of the windows and are never stored. resetState() gives each test a clean start.
#include <vector>

#include "revaluation/Movimenti.h"
#include "revaluation/Tabelle.h"
#include "revaluation/Tassi.h"

namespace revaluation {

struct RevaluationState {
  Tabelle tabelle;
  std::vector<TassoConvenzionale> tassiConvenzionali;
  std::vector<MovimentoMonetario> movimentiMonetari;  // the cash flows of the interest computation
};

RevaluationState& state();
void resetState();

// The start-up step: loads the delivered tables into state().tabelle, with the month names of
// the captions (loaded before it).
void caricaTabelleRivalutazione();

}  // namespace revaluation
