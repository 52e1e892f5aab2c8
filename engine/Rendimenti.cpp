/*
 * Computes money-weighted returns: it gathers dated flows, hands them to the formule functions and
 * spreads the outcome over state().RisultatiRendimento. For a product, rendimentoProdotto has
 * cercaIntervalli fill the holding intervals, then calls rendimentoProdottoPeriodo on each and
 * adds up the figures that each call leaves in the shared results. During that loop SommeSospese
 * keeps the single intervals out of the running sums, and the total goes in afterwards. Errors
 * caught by intercetta are reported through detail::avviso.
 */
#include "engine/Rendimenti.h"

#include <cmath>
#include <limits>
#include <span>

#include "engine/BloccoPortafoglio.h"
#include "engine/BloccoPortafogli.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/Movimenti.h"
#include "engine/Periodo.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace engine {
namespace {

using detail::principale;
using detail::dataRichiesta;
using detail::testoData;

// While rendimentoProdotto computes one interval of several, the running sums stay as they are.
bool g_sommeSospese = false;

// Puts back the earlier value rather than false, so guards can nest, and does so also when an
// exception leaves the scope.
class SommeSospese {
 public:
  SommeSospese() : prima_(g_sommeSospese) { g_sommeSospese = true; }
  ~SommeSospese() { g_sommeSospese = prima_; }

 private:
  bool prima_;
};

// A return of exactly 0 goes to the negative sums, together with its numbers.
void aggiungiAlleSomme(double rep, double guadagno, double numeri) {
  EngineState& s = state();
  if (rep > 0) {
    s.guadagnoPositivi += guadagno;
    s.numeriPositivi += numeri;
  } else {
    s.guadagnoNegativi += guadagno;
    s.numeriNegativi += numeri;
  }
}

// The limit is 32,767 days, a little under 90 years; a longer span throws instead of wrapping
// round to a negative count.
qint16 giorni16(qint64 giorni) {
  if (giorni > std::numeric_limits<qint16>::max() || giorni < std::numeric_limits<qint16>::min())
    throw erroreOverflow();
  return static_cast<qint16>(giorni);
}

void segnalaErrore(int numero, const QString& descrizione) {
  detail::avviso(QString::number(numero) + " " + descrizione);
}

}  // namespace

double regProdottiPortafoglio(double valoreMercato, qint64 codPort, const QString& data) {
  if (detail::occupato()) return 0;
  RisultatiRendimento& rr = state().RisultatiRendimento;
  // Cleared before the flows are read, so a portfolio without flows or a failed read shows 0 here
  // and not the figures of the previous call.
  rr.saldoCapInvestito = 0;
  rr.numeriRendimento = 0;
  double reg = 0;
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        const QDate alla = dataRichiesta(data);
        const QString iso = text::toIso(alla);
        // The flows from the rows of a valuation period, of a list of portfolios valued at the
        // date or of the portfolio's movements read for its products, else read.
        std::vector<formule::Flusso> letti;
        // The span only views the flows and owns nothing. Those read here are stored in letti,
        // declared outside the lambda so that they outlast its return.
        const auto flussi = [&]() -> std::span<const formule::Flusso> {
          if (detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(codPort, iso))
            return letti = periodo->flussiProdotti(iso);
          if (const auto lista = BloccoPortafogli::flussiProdotti(codPort, iso)) return *lista;
          if (BloccoPortafoglio* blocco = BloccoPortafoglio::inUso(); blocco && blocco->portafoglio() == codPort)
            return blocco->flussiProdotti(iso);
          return letti = detail::leggiFlussi(principale(),
                                             "SELECT datope, importo FROM ProdottiMovimenti "
                                             "WHERE codport = ? AND datope <= ? ORDER BY datope, key",
                                             {codPort, iso});
        };
        const formule::Reg r = formule::regPortafoglio(flussi(), alla, valoreMercato);
        if (r.vuoto) return;  // guadagno and guadagnoPerc keep their values
        rr.numeriRendimento = r.numeri;
        rr.saldoCapInvestito = r.saldo;
        rr.guadagno = r.guadagno;
        rr.guadagnoPerc = r.guadagnoPerc;
        reg = r.reg;
      },
      &numero, &descrizione);
  if (!ok) {
    segnalaErrore(numero, descrizione);
    return 0;
  }
  return reg;
}

double rendimentoProdottoPeriodo(double valoreMercato, qint64 codPort, qint64 codProd, const QString& dataInizio,
                                 const QString& dataFine) {
  if (detail::occupato()) return 0;
  EngineState& s = state();
  RisultatiRendimento& rr = s.RisultatiRendimento;
  rr.saldoCapInvestito = 0;
  rr.numeriRendimento = 0;
  rr.rnp[1] = 0;
  rr.saldoNettoOneri = 0;
  double rep = 0;
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        const QDate da = dataRichiesta(dataInizio), a = dataRichiesta(dataFine);
        std::vector<formule::Flusso> movimenti;
        const detail::MovimentiProdotto righe = detail::movimentiProdotto(codPort, codProd);
        for (const detail::MovimentoProdotto* m : detail::movimentiTra(*righe, text::toIso(da), text::toIso(a))) {
          formule::Flusso f;
          f.data = detail::dataRiga(m->datope);
          f.importo = m->importo.toDouble();
          f.oneri = m->oneri;
          movimenti.push_back(f);
        }
        const formule::Rep r = formule::repProdotto(movimenti, a, valoreMercato);
        if (r.vuoto) return;  // the running sums are not touched
        rr.numeriRendimento = r.numeri;
        // rnp[1] holds the interest numbers behind the return net of charges and rnp[0] that
        // return itself; rendimentoProdotto needs the numbers to combine several intervals.
        rr.rnp[1] = r.rnpNumeri;
        rr.saldoCapInvestito = r.saldo;
        rr.saldoNettoOneri = r.saldoNetto;
        rr.guadagno = r.guadagno;
        rr.guadagnoPerc = r.guadagnoPerc;
        rr.guadagnoNettoOneri = r.guadagnoNetto;
        rr.rnp[0] = r.rnp;
        rep = r.rep;
        if (!g_sommeSospese) aggiungiAlleSomme(rep, rr.guadagno, rr.numeriRendimento);
        rr.giorni = giorni16(da.daysTo(a));
        rr.oneriTot = r.oneri;
        // The numbers are capital times days, so dividing by the days gives the average capital:
        // 2,918,000 over 365 days is 7,994.52. A period that starts and ends on the same day is
        // skipped, which avoids a division by zero.
        if (rr.giorni > 0) rr.capitaleMedio = text::roundHalfEven(rr.numeriRendimento / rr.giorni, 2);
      },
      &numero, &descrizione);
  if (!ok) {
    segnalaErrore(numero, descrizione);
    return 0;
  }
  return rep;
}

double rendimentoProdotto(double valoreMercato, qint64 codPort, qint64 codProd, const QString& data) {
  if (detail::occupato()) return 0;
  detail::LettureComputo letture;
  cercaIntervalli(codPort, codProd);
  EngineState& s = state();
  RisultatiRendimento& rr = s.RisultatiRendimento;
  if (s.dataInizioPrimoIntervallo.isEmpty()) {
    // No movement: as a period without movements.
    rr.saldoCapInvestito = 0;
    rr.numeriRendimento = 0;
    rr.rnp[1] = 0;
    rr.saldoNettoOneri = 0;
    return 0;
  }
  // Only the intervals opened on or before the date count: a holding bought again after it
  // has no part in the return at the date.
  const QDate alla = dataRichiesta(data);
  long ultimo = 0;
  // numIntervalli is the index of the last interval, not their count, and index 0 is the starting
  // assumption. With intervals opened on 10/01/2020, 05/03/2021 and 20/06/2022 it is 2, and the
  // date 31/12/2021 gives ultimo 1.
  for (long k = 1; k <= s.numIntervalli; ++k)
    if (dataRichiesta(s.intervalli[static_cast<size_t>(k)].inizio) <= alla) ultimo = k;
  // A single interval needs no adding up. The period function is not suspended here, so it updates
  // the running sums itself.
  if (ultimo == 0)
    return rendimentoProdottoPeriodo(valoreMercato, codPort, codProd, s.dataInizioPrimoIntervallo, data);

  // A copy, so that the references taken in the loop do not depend on shared state while other
  // functions run.
  const std::vector<Intervallo> intervalli = s.intervalli;
  double numeri = 0, guadagno = 0, rnpNumeri = 0, guadagnoNetto = 0, oneri = 0;
  qint64 giorni = 0;
  for (long k = 0; k <= ultimo; ++k) {
    const Intervallo& i = intervalli[static_cast<size_t>(k)];
    // The last interval counted ends at the requested date, because its own end may lie after it.
    const QString fine = k == ultimo ? data : i.fine;
    {
      SommeSospese sospese;
      rendimentoProdottoPeriodo(k == ultimo ? valoreMercato : 0, codPort, codProd, i.inizio, fine);
    }
    numeri += rr.numeriRendimento;
    guadagno += rr.guadagno;
    rnpNumeri += rr.rnp[1];
    guadagnoNetto += rr.guadagnoNettoOneri;
    oneri += rr.oneriTot;
    // Adds the length of the intervals alone: holdings of 100 and 50 days make 150, however long
    // the product was out of the portfolio between them.
    giorni += dataRichiesta(i.inizio).daysTo(dataRichiesta(fine));
  }
  // The results still hold the last interval's figures, and the totals now replace them.
  // saldoCapInvestito is left alone on purpose of the percentage below, which needs the last
  // balance.
  rr.numeriRendimento = numeri;
  rr.guadagno = guadagno;
  rr.rnp[1] = rnpNumeri;
  rr.guadagnoNettoOneri = guadagnoNetto;
  rr.oneriTot = oneri;
  // The return comes from the summed gains and numbers, not from an average of the intervals'
  // returns: gains of 100 and 50 on numbers of 1,000,000 and 500,000 give 150 x 36500 / 1,500,000
  // = 3.65.
  const double rep = formule::rendimentoSuNumeri(guadagno, numeri);
  // Over the balance of the last interval.
  rr.guadagnoPerc = rr.saldoCapInvestito != 0 ? guadagno * 100 / rr.saldoCapInvestito : 0;
  if (rr.saldoCapInvestito < 0) rr.guadagnoPerc = std::abs(rr.guadagnoPerc);
  rr.rnp[0] = formule::rendimentoSuNumeri(guadagnoNetto, rnpNumeri);
  aggiungiAlleSomme(rep, guadagno, numeri);
  rr.giorni = giorni16(giorni);
  if (giorni > 0) rr.capitaleMedio = text::roundHalfEven(numeri / static_cast<double>(giorni), 2);
  return rep;
}

void cercaIntervalli(qint64 codPort, qint64 codProd) {
  if (detail::occupato()) return;
  EngineState& s = state();
  // Emptied first, so after an error no interval of another product remains; rendimentoProdotto
  // takes the empty first date as a product without movements.
  s.intervalli.clear();
  s.numIntervalli = 0;
  s.dataInizioPrimoIntervallo.clear();
  s.dataInizioUltimoIntervallo.clear();
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        std::vector<formule::MovimentoDetenzione> movimenti;
        const detail::MovimentiProdotto righe = detail::movimentiProdotto(codPort, codProd);
        // Goes through all the product's movements with no date limit; rendimentoProdotto is the
        // one that drops the intervals opened after its date.
        for (const detail::MovimentoProdotto& m : *righe)
          movimenti.push_back({detail::dataRiga(m.datope), m.quoteDopoOp.toDouble(),
                               rataPacInAttesa(m.codpac.toLongLong(), m.quote.toDouble())});
        const formule::Intervalli i = formule::intervalliDetenzione(movimenti);
        for (const auto& [inizio, fine] : i.elenco) s.intervalli.push_back({testoData(inizio), testoData(fine)});
        s.numIntervalli = i.ultimo;
        s.dataInizioPrimoIntervallo = testoData(i.inizioPrimo);
        s.dataInizioUltimoIntervallo = testoData(i.inizioUltimo);
      },
      &numero, &descrizione);
  if (!ok)
    detail::avviso("Errore in cercaIntervalli\r\n" + QString::number(numero) + " - " + descrizione);
}

}  // namespace engine
