/*
 * Keeps a list of cash flows in date order as they are entered and turns it into grid rows.
 * Amounts stay text, so one formatter serves both the stored form and the displayed one.
 */
#include "revaluation/Movimenti.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace revaluation {
namespace {

QString formato(const QString& testo, const char* pattern) {
  bool ok = false;
  const double v = text::parseNumber(testo, &ok);
  return ok ? text::formatNumber(v, pattern) : testo;
}

}  // namespace

QString testoImportoMovimento(const QString& digitato) { return formato(digitato, "0.00"); }

int inserisciMovimento(std::vector<MovimentoMonetario>& lista, const QDate& data, const QString& importo,
                       const QString& su) {
  // The search stops at the first flow of the same or a later date; with none it yields end() and
  // the flow is appended. This relies on the list being in date order already, which holds as long
  // as flows enter through here.
  const auto dove =
      std::find_if(lista.begin(), lista.end(), [&](const MovimentoMonetario& m) { return m.data >= data; });
  const auto it = lista.insert(dove, {data, testoImportoMovimento(importo), su.left(1)});
  return static_cast<int>(it - lista.begin());
}

void rimuoviMovimento(std::vector<MovimentoMonetario>& lista, int posizione) {
  if (posizione >= 0 && posizione < int(lista.size())) lista.erase(lista.begin() + posizione);
}

std::vector<QStringList> righeMovimenti(const std::vector<MovimentoMonetario>& lista) {
  std::vector<QStringList> out;
  out.reserve(lista.size());
  for (const MovimentoMonetario& m : lista) out.push_back({text::toDisplay(m.data), formato(m.importo, "###,##0.00"), m.su});
  return out;
}

}  // namespace revaluation
