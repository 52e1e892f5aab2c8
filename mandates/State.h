#pragma once
// The shared variables of the mandates: the current mandate, which the mandate pickers set
// and the portfolio and client cards read, and the row of a names grid that receives a name
// being added. resetState() gives each test a clean start.
#include <QString>

namespace mandates {

struct MandatesState {
  qint64 keyIncaricoCorrente = 0;  // 0: none
  QString codiceIncaricoCorrente;  // "yyyy-nnnn"; "" for none or a code not assigned yet
  QString titoloIncaricoCorrente;
  int rigaNuovoNome = 0;
};

MandatesState& state();
void resetState();

}  // namespace mandates
