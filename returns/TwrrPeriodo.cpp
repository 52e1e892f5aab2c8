/*
 * Chains the growth factors between two marked rows and scales the gain to 365 days.
 */
#include "returns/TwrrPeriodo.h"

#include "platform/text/Text.h"

namespace returns {

std::optional<TwrrPeriodo> twrrPeriodo(const std::vector<RigaTwrrVista>& righe) {
  int marcate = 0;
  for (const RigaTwrrVista& r : righe) marcate += r.sel ? 1 : 0;
  if (marcate != 2) return std::nullopt;
  TwrrPeriodo t;
  double p = 1;
  bool dentro = false;
  for (const RigaTwrrVista& r : righe) {
    // Tested before the multiplication, so the earlier marked row closes the period without its
    // own factor entering the product.
    if (r.sel && dentro) {
      t.da = r.data;
      break;
    }
    if (r.sel) {
      dentro = true;
      t.a = r.data;
    }
    if (dentro) p *= text::roundHalfAwayFromZero(r.fattore, 4);
  }
  const qint64 giorni = t.da.daysTo(t.a);
  t.twrr = giorni > 0 ? text::roundHalfAwayFromZero((p - 1) * 100 * 365 / static_cast<double>(giorni), 2) : 0;
  return t;
}

}  // namespace returns
