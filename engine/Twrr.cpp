#include "engine/Twrr.h"

#include "engine/Comune.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/Periodo.h"
#include "engine/Portafoglio.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace engine {

bool calcolaTabellaTWRR(qint64 codPort, const QString& data) {
  if (detail::occupato()) return false;
  detail::LettureComputo letture;
  EngineState& s = state();
  s.tabellaTWRR.clear();
  s.twrrFinale = 0;
  s.numRigheTWRR = 0;
  std::vector<formule::RigaTwrr> righe;
  // The returns of the rows that got them, as far as they got.
  const auto scriviRendimenti = [&] {
    for (size_t i = 1; i < righe.size(); ++i) {
      const formule::RigaTwrr& r = righe[i];
      if (!r.calcolata) break;
      auto& riga = s.tabellaTWRR[i];
      riga[4] = r.fattore;
      riga[5] = r.progressivo;
      riga[6] = r.periodo;
      riga[7] = r.twrr;
    }
  };
  int numero = 0;
  QString descrizione;
  bool esito = false;
  detail::intercetta(
      [&] {
        const QDate alla = detail::dataRichiesta(data);
        // Every valuation below lies within the period up to the reference date: each reads
        // the rows of the period, read once, in place of the files.
        detail::PeriodoPortafoglio periodo(codPort, text::toIso(alla));
        const auto movimenti = periodo.flussiCassa();
        if (movimenti.empty()) return;
        s.tabellaTWRR.assign(movimenti.size() + 1, {});
        righe = formule::righeTwrr(movimenti, alla);
        const size_t ultima = righe.size() - 1;
        std::vector<QString> valutazioni{text::toIso(alla)};
        for (size_t i = 1; i < ultima; ++i) valutazioni.push_back(text::toIso(righe[i].data));
        periodo.valutazioniAlle(std::move(valutazioni));
        for (size_t i = 0; i <= ultima; ++i) {
          auto& riga = s.tabellaTWRR[i];
          riga[0] = detail::testoData(righe[i].data);
          riga[1] = righe[i].saldo;
          riga[2] = righe[i].flusso;
        }
        // Row 0 is worth the money paid in by its date; the others what the portfolio is worth.
        // The last row lies at the reference date, which is valued once.
        righe[0].valore = righe[0].saldo;
        s.tabellaTWRR[0][3] = righe[0].valore;
        for (size_t i = 1; i < ultima; ++i) {
          righe[i].valore =
              text::roundHalfEven(valorePortafoglioAllaData(codPort, detail::testoData(righe[i].data)), 2);
          s.tabellaTWRR[i][3] = righe[i].valore;
        }
        righe[ultima].valore = text::roundHalfEven(valorePortafoglioAllaData(codPort, data), 2);
        s.tabellaTWRR[ultima][0] = data;
        s.tabellaTWRR[ultima][3] = righe[ultima].valore;
        formule::rendimentiTwrr(righe);
        scriviRendimenti();
        s.numRigheTWRR = static_cast<int>(ultima);
        s.twrrFinale = ultima > 0 ? righe[ultima].twrr : 0;
        esito = true;
      },
      &numero, &descrizione);
  if (!esito) scriviRendimenti();
  return esito;
}

}  // namespace engine
