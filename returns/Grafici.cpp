/*
 * Turns value-table rows, which arrive newest first, into chart points in time order with the
 * range of the value axis, and builds the caption for a clicked point. The builders walk the rows
 * backwards; the captions read only the finished Grafico, so they show the figures held in its
 * points.
 */
#include "returns/Grafici.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace returns {
namespace {

double due(double v) { return text::roundHalfAwayFromZero(v, 2); }

// One series against its zero line; the scale from the lowest to the highest value, 0 always
// inside, each end rounded to two decimals.
Grafico conZero(const std::vector<RigaGrafico>& righe, double RigaGrafico::*campo) {
  Grafico g;
  for (auto r = righe.rbegin(); r != righe.rend(); ++r) {
    const double v = (*r).*campo;
    g.punti.push_back({r->data, due(v), 0});
    g.minimo = std::min(g.minimo, v);
    g.massimo = std::max(g.massimo, v);
  }
  g.minimo = due(g.minimo);
  g.massimo = due(g.massimo);
  return g;
}

// n counts from 1, so point 1 is punti[0]; 0, a negative n or one past the end gives null, which
// the captions turn into an empty string.
const PuntoGrafico* punto(const Grafico& g, int n) {
  return n >= 1 && n <= static_cast<int>(g.punti.size()) ? &g.punti[n - 1] : nullptr;
}

}  // namespace

Grafico graficoValori(const std::vector<RigaGrafico>& righe) {
  Grafico g;
  for (auto r = righe.rbegin(); r != righe.rend(); ++r) {
    g.punti.push_back({r->data, r->valore, r->capitale});
    g.minimo = std::min({g.minimo, r->valore, r->capitale});
    g.massimo = std::max({g.massimo, r->valore, r->capitale});
  }
  return g;
}

Grafico graficoGuadagno(const std::vector<RigaGrafico>& righe) {
  Grafico g = conZero(righe, &RigaGrafico::guadagno);
  // The test follows the rounding, so a best gain of 0.004 has already become 0 and gets a top of
  // 1.
  if (!(g.massimo > 0)) g.massimo = 1;
  return g;
}

Grafico graficoREG(const std::vector<RigaGrafico>& righe) {
  Grafico g = conZero(righe, &RigaGrafico::reg);
  // minimo is at most 0 and massimo at least 0, so they are equal only when both are 0; REG values
  // of -2 and -1 keep the scale -2 .. 0.
  if (g.minimo == g.massimo) g.massimo = g.minimo + 1;  // every REG 0: an axis from 0 to 1
  return g;
}

QString didascaliaValori(const Grafico& g, int n) {
  const PuntoGrafico* p = punto(g, n);
  if (!p) return QString();
  return "In data: " + p->data + " Valore totale: " + text::formatUnits(p->serie1) +
         " Saldo nominale: " + text::formatUnits(p->serie2);
}

QString didascaliaGuadagno(const Grafico& g, int n) {
  const PuntoGrafico* p = punto(g, n);
  return p ? "In data: " + p->data + " guadagno: " + text::formatMoney(p->serie1) : QString();
}

QString didascaliaREG(const Grafico& g, int n) {
  const PuntoGrafico* p = punto(g, n);
  return p ? "In data: " + p->data + " REG: " + text::formatMoney(p->serie1) : QString();
}

}  // namespace returns
