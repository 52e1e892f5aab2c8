/*
 * Builds the weekly and update-day REG rows of a portfolio's products and compares two of them as
 * a period. Fridays are valued first, since they settle how many rows are kept, and that count
 * then limits the search through the update days. Each row is filled from results the engine
 * leaves in its shared state, so the engine call and the reads after it must stay together.
 */
#include "returns/RegAuto.h"

#include <algorithm>

#include "engine/Errore.h"
#include "engine/Formule.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "returns/RegValori.h"
#include "shell/Databases.h"

namespace returns {
namespace {

RigaAuto riga(qint64 codPort, const QDate& d, double valore) {
  RigaAuto r;
  r.data = d;
  r.valore = valore;
  // This call must come before the reads below: it leaves the invested capital and the numbers in
  // the engine's shared results, and rr is only a reference to them.
  r.reg = engine::regProdottiPortafoglio(valore, codPort, text::toDisplay(d));
  const engine::RisultatiRendimento& rr = engine::state().RisultatiRendimento;
  r.capitale = rr.saldoCapInvestito;
  r.numeri = rr.numeriRendimento;
  r.guadagno = valore - r.capitale;
  r.variazione = r.capitale > 0 ? r.guadagno * 100 / r.capitale : 0;
  return r;
}

// Update days on or before the date, newest first, a block at a time.
std::vector<QDate> giorniAggiornamento(const QDate& fino, const QDate& prima, int quanti) {
  std::vector<QDate> out;
  const db::Connection cn(shell::cnProdotti);
  // prima is exclusive, the oldest day already fetched; an invalid prima asks for the first block.
  const auto righe = prima.isValid()
                         ? cn.query("SELECT data FROM AggDay WHERE data <= ? AND data < ? ORDER BY data DESC LIMIT ?",
                                    {fino, prima, quanti})
                         : cn.query("SELECT data FROM AggDay WHERE data <= ? ORDER BY data DESC LIMIT ?", {fino, quanti});
  for (const db::Row& r : righe) out.push_back(text::fromIso(r.text("data")));
  return out;
}

}  // namespace

EsitoRegAuto regAutomatico(qint64 codPort, const QDate& datarif, int settimane) {
  EsitoRegAuto e;
  e.settimane = settimane;
  try {
    // Fridays.
    QDate d = engine::formule::venerdiPrecedente(datarif);
    for (int i = 1; i <= settimane; ++i) {
      const double v = engine::valoreProdottiPortafoglio(codPort, text::toDisplay(d));
      if (v == 0) {
        if (i == 1) ui::msgBox("Analisi REG non possibile perchè non esistono valori!", ui::vbExclamation);
        // The count includes the pass that found 0. When that is the first Friday it becomes 1, so
        // one update-day row can still be returned after the message.
        e.settimane = i;
        break;
      }
      e.righe.push_back(riga(codPort, d, v));
      d = d.addDays(-7);
    }
    // Update days with a value, newest first, as many as the cut can keep. A Friday that was
    // also an update day has its row already: it is listed once.
    std::vector<QDate> venerdi;
    for (const RigaAuto& r : e.righe) venerdi.push_back(r.data);
    const int servono = std::max(0, e.settimane);
    int valutati = 0;
    QDate prima;
    constexpr int blocco = 64;
    // The rows are later sorted newest first and cut, so once servono update days have a row, an
    // older one would be cut anyway. Days worth 0 do not count towards servono and, unlike a
    // Friday worth 0, do not end the search.
    while (valutati < servono) {
      const std::vector<QDate> giorni = giorniAggiornamento(datarif, prima, blocco);
      for (const QDate& g : giorni) {
        if (valutati >= servono) break;
        if (std::find(venerdi.begin(), venerdi.end(), g) != venerdi.end()) continue;
        const double v = engine::valoreProdottiPortafoglio(codPort, text::toDisplay(g));
        if (v == 0) continue;
        e.righe.push_back(riga(codPort, g, v));
        ++valutati;
      }
      // A short block means AggDay holds no older days; otherwise the next query starts before the
      // oldest day of this one.
      if (static_cast<int>(giorni.size()) < blocco) break;
      prima = giorni.back();
    }
  } catch (const db::Error& x) {
    e.errore = std::make_pair(x.number(), x.description());
  } catch (const engine::Errore& x) {
    e.errore = std::make_pair(x.numero(), x.descrizione());
  }
  std::stable_sort(e.righe.begin(), e.righe.end(), [](const RigaAuto& a, const RigaAuto& b) { return a.data > b.data; });
  // resize takes an unsigned size, so a negative count must not reach it.
  if (e.settimane >= 0 && static_cast<int>(e.righe.size()) > e.settimane) e.righe.resize(e.settimane);
  return e;
}

PeriodoAuto periodoAuto(const RigaAuto& inizio, const RigaAuto& fine) {
  PeriodoAuto p;
  p.da = inizio.data;
  p.a = fine.data;
  // inizio must be the older row: swapped rows make the days negative.
  p.giorni = inizio.data.daysTo(fine.data);
  p.capitale1 = comeMostrato(inizio.capitale);
  p.guadagno1 = comeMostrato(inizio.guadagno);
  p.capitale2 = comeMostrato(fine.capitale);
  p.guadagno2 = comeMostrato(fine.guadagno);
  const engine::formule::PeriodoReg r = engine::formule::periodoReg(
      {p.guadagno1, comeMostrato(inizio.numeri)}, {p.guadagno2, comeMostrato(fine.numeri)}, p.giorni, false);
  p.guadagno = r.guadagno;
  p.reg = r.reg;
  p.regConCapitale = r.regConCapitale;
  p.capitaleMedio = r.capitaleMedio;
  p.capitaleNullo = r.capitaleNullo;
  // The gain here is the one periodoReg returned for the period, not the end row's: 50 on an end
  // capital of 10,000 gives 0.5.
  p.variazione = p.capitale2 != 0 ? p.guadagno * 100 / p.capitale2 : 0;
  return p;
}

}  // namespace returns
