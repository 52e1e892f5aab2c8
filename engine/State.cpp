/*
 * Keeps the one EngineState that all engine operations share and hands it out by reference. The
 * state is cleared in two ways: resetState drops everything, while azzeraRisultati carries the
 * start-up tables and the pickers' choices over into a fresh state. The export list is also built
 * here, in the shared elencoCondiviso, for the next operation to read.
 */
#include "engine/State.h"

#include "engine/Comune.h"
#include "platform/text/Text.h"

namespace engine {
namespace {
EngineState g_state;
}

EngineState& state() { return g_state; }

void resetState() {
  g_state = EngineState{};
  detail::azzeraOccupato();
}

// Works by exclusion: a default state is built, the fields to keep are carried into it, and it
// then replaces the old one. A field added to EngineState is therefore cleared here unless it gets
// its own line below, which a table loaded only at start needs.
void azzeraRisultati() {
  EngineState fresh;
  EngineState& s = g_state;
  // What was loaded at start, and the choices of the pickers, stay; the current product and
  // the stop request start again from 0.
  fresh.segnalaValoriMancanti = s.segnalaValoriMancanti;
  // Moving is enough because the old state is overwritten as a whole at the end.
  fresh.elencoTipiScelti = std::move(s.elencoTipiScelti);
  fresh.elencoGestoriScelti = std::move(s.elencoGestoriScelti);
  fresh.elencoCategorieScelte = std::move(s.elencoCategorieScelte);
  fresh.dataEuribor1m = s.dataEuribor1m;
  fresh.dataEuribor3m = s.dataEuribor3m;
  fresh.dataEuribor6m = s.dataEuribor6m;
  fresh.dataEuribor12m = s.dataEuribor12m;
  fresh.dataEurirs5a = s.dataEurirs5a;
  fresh.dataEurirs10a = s.dataEurirs10a;
  fresh.dataEurirs15a = s.dataEurirs15a;
  fresh.dataEurirs20a = s.dataEurirs20a;
  fresh.dataEurirs25a = s.dataEurirs25a;
  fresh.dataEurirs30a = s.dataEurirs30a;
  fresh.valEuribor1m = s.valEuribor1m;
  fresh.valEuribor3m = s.valEuribor3m;
  fresh.valEuribor6m = s.valEuribor6m;
  fresh.valEuribor12m = s.valEuribor12m;
  fresh.valEurirs5a = s.valEurirs5a;
  fresh.valEurirs10a = s.valEurirs10a;
  fresh.valEurirs15a = s.valEurirs15a;
  fresh.valEurirs20a = s.valEurirs20a;
  fresh.valEurirs25a = s.valEurirs25a;
  fresh.valEurirs30a = s.valEurirs30a;
  fresh.tabEuribor2m = std::move(s.tabEuribor2m);
  fresh.tabInflazioneITA = std::move(s.tabInflazioneITA);
  fresh.tabInflazioneEUR = std::move(s.tabInflazioneEUR);
  fresh.nomiTipoCalcCedola = s.nomiTipoCalcCedola;
  fresh.nomiTipoIndice = s.nomiTipoIndice;
  fresh.periodiPacchetti = std::move(s.periodiPacchetti);
  s = std::move(fresh);
}

int elencoEsportazione(const std::vector<QStringList>& righe, int colChiave, int colValuta) {
  EngineState& s = state();
  s.elencoCondiviso.assign(righe.size(), {});
  int esportati = 0;
  for (size_t i = 0; i < righe.size(); ++i) {
    const QStringList& r = righe[i];
    const QString key = text::trim(colChiave < r.size() ? r[colChiave] : QString());
    // The key is compared as a number: 2999999 is exported, 3000000 is not. A skipped row keeps
    // the empty pair set by assign, so entry i still belongs to row i.
    if (key.isEmpty() || text::val(key) >= static_cast<double>(primaChiavePersonale)) continue;
    s.elencoCondiviso[i] = {key, colValuta < r.size() ? r[colValuta] : QString()};
    ++esportati;
  }
  return esportati;
}

}  // namespace engine
