/*
 * Turns rate tables into rows of three texts for the grid and keeps the conventional rates in
 * order of first day. finiPeriodi relies on that order, so new periods must enter through
 * inserisciTasso.
 */
#include "revaluation/Tassi.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace revaluation {

std::vector<QStringList> righeTassi(const std::vector<PeriodoTasso>& tabella) {
  std::vector<QStringList> out;
  out.reserve(tabella.size());
  for (const PeriodoTasso& p : tabella) out.push_back({text::toDisplay(p.da), text::toDisplay(p.a), p.testoTasso});
  return out;
}

int inserisciTasso(std::vector<TassoConvenzionale>& lista, const QDate& da, double tasso) {
  // Stops at the first period starting on or after `da`: with periods from 01/01/2011 and
  // 01/01/2013, one from 01/01/2012 gets position 1. When none is found, the new period goes to
  // the end.
  const auto dove =
      std::find_if(lista.begin(), lista.end(), [&](const TassoConvenzionale& t) { return t.da >= da; });
  const auto it = lista.insert(dove, {da, text::formatNumber(tasso, "###,##0.00")});
  return static_cast<int>(it - lista.begin());
}

void rimuoviTasso(std::vector<TassoConvenzionale>& lista, int posizione) {
  if (posizione >= 0 && posizione < int(lista.size())) lista.erase(lista.begin() + posizione);
}

std::vector<QDate> finiPeriodi(const std::vector<TassoConvenzionale>& lista) {
  std::vector<QDate> out;
  for (size_t i = 0; i < lista.size(); ++i)
    out.push_back(i + 1 < lista.size() ? lista[i + 1].da.addDays(-1) : kFineAperta);
  return out;
}

std::vector<QStringList> righeTassi(const std::vector<TassoConvenzionale>& lista) {
  std::vector<QStringList> out;
  for (const TassoConvenzionale& t : lista) out.push_back({text::toDisplay(t.da), QString(), t.tasso});
  return out;
}

}  // namespace revaluation
