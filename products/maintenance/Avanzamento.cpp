/*
 * Turns counts into a rounded percentage for the caller's step, skipping empty runs, and supplies
 * one shared Avanzamento with no steps set.
 */
#include "products/maintenance/Avanzamento.h"

#include <cmath>

namespace products {

void Avanzamento::Percentuale(long contatore, long righe) const {
  if (!percentuale || righe <= 0) return;
  percentuale(QString::number(std::lround(static_cast<double>(contatore) * 100.0 / static_cast<double>(righe))));
}

const Avanzamento& senzaAvanzamento() {
  static const Avanzamento nessuno{};
  return nessuno;
}

}  // namespace products
