/*
 * Folds a product's movements between two dates one by one into a running formule::Prezzi and
 * copies it to state().PrezziMedi after each, so that an error part way keeps the prices of the
 * movements already counted. For fixed income the recorded amount gives way to a market amount,
 * and a last step rescales the prices. The product's kind comes from a flag in shared shell state,
 * so it is asked again after valuations.
 */
#include "engine/PrezziMedi.h"

#include "engine/BloccoPortafoglio.h"
#include "engine/Comune.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace engine {
namespace {

// The lookup is called for its side effect: it sets the flag that is read right after it.
bool redditoFisso(qint64 codProd) {
  shell::tipoProdotto(codProd);
  return shell::state().flagRedditoFisso == 1;
}

void scrivi(const formule::Prezzi& p) {
  PrezziMedi& r = state().PrezziMedi;
  r.prezzoMedioAcquisto = p.acquisto;
  r.prezzoMedioVendita = p.vendita;
  r.prezzoMedioQuote = p.quote;
  r.prezzoMedioCarico = p.carico;
  r.quoteAcquistate = p.quoteAcquistate;
  r.quoteVendute = p.quoteVendute;
  r.quoteDetenute = p.quoteDetenute;
}

}  // namespace

void calcolaPrezziMedi(qint64 codPort, qint64 codProd, const QString& dataInizio, const QString& dataFine) {
  if (detail::occupato()) return;
  detail::LettureComputo letture;
  EngineState& s = state();
  // Cleared before the end date is checked, so the early return cannot leave the previous
  // product's prices.
  s.PrezziMedi = PrezziMedi{};
  const bool fisso = redditoFisso(codProd);
  if (!fisso && dataFine.trimmed().isEmpty()) {
    detail::avviso("Non è possibile calcolare i Prezzi Medi per il prodotto - " + shell::isinProdotto(codProd) +
                   " - \"" + shell::descrProdotto(codProd) + "\"\r\nControllare i valori del prodotto.");
    return;
  }
  int numero = 0;
  QString descrizione;
  detail::intercetta(
      [&] {
        const QString da = text::toIso(detail::dataRichiesta(dataInizio));
        const QString a = text::toIso(detail::dataRichiesta(dataFine));
        const detail::MovimentiProdotto movimenti = detail::movimentiProdotto(codPort, codProd);
        formule::Prezzi p;
        for (const detail::MovimentoProdotto* r : detail::movimentiTra(*movimenti, da, a)) {
          const double quote = r->quote.toDouble();
          double importo = r->importo.toDouble();
          if (fisso) {  // the market amount at the movement's date
            valoreProdottoAllaData(codProd, detail::testoData(detail::dataRiga(r->datope)), QString());
            redditoFisso(codProd);
            // A value of 98.50 and 2,000 of nominal give 1,970.00; the sign of the units carries
            // over to the amount.
            importo = s.valoreEuro * quote / 100;
          }
          formule::aggiungiPrezzo(p, {importo, quote}, !fisso);
          scrivi(p);
        }
        if (!fisso) return;
        s.PrezziMedi.saldoVenditeAcquisti = text::roundHalfEven(p.totaleVendite - p.totaleAcquisti, 2);
        if (redditoFisso(codProd)) {  // in percent of the nominal
          PrezziMedi& m = s.PrezziMedi;
          // Amount over nominal is a fraction: 1,970 / 2,000 = 0.985 becomes 98.5.
          m.prezzoMedioAcquisto = text::roundHalfEven(m.prezzoMedioAcquisto * 100, 4);
          m.prezzoMedioVendita = text::roundHalfEven(m.prezzoMedioVendita * 100, 4);
          m.prezzoMedioQuote = text::roundHalfEven(m.prezzoMedioQuote * 100, 4);
          m.prezzoMedioCarico = text::roundHalfEven(m.prezzoMedioCarico * 100, 4);
        }
      },
      &numero, &descrizione);
}

}  // namespace engine
