/*
 * Computes a portfolio's capital figures for a period, the annual return on a capital and the list
 * of its cash movements. Inputs and results travel through the shared EngineState, while the
 * arithmetic is left to `formule`. Successive calls to calcolaNumeriPeriodo build on the balance
 * and numbers the previous one left there, so periods must be run in order. While the engine is
 * busy every function returns with the state untouched.
 */
#include "engine/Capitale.h"

#include "engine/Comune.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/Periodo.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace engine {
namespace {

using detail::principale;
}  // namespace

void calcolaNumeriPeriodo(const QString& codPort, const QString& dataInizio, const QString& dataFine) {
  if (detail::occupato()) return;
  EngineState& s = state();
  const qint64 port = detail::chiave(codPort);
  const QDate da = detail::dataRichiesta(dataInizio), a = detail::dataRichiesta(dataFine);
  // Cleared before the read, so a failing query does not leave the previous period's average
  // behind.
  s.capitaleMedioPeriodo = 0;
  s.giorniPeriodo = static_cast<long>(da.daysTo(a));
  const QString isoDa = text::toIso(da), isoA = text::toIso(a);
  // Without a period object the same flows come from the query, with both end dates included.
  detail::PeriodoPortafoglio* periodo = detail::PeriodoPortafoglio::di(port, isoA);
  const auto movimenti =
      periodo ? periodo->flussiCapitale(isoDa, isoA)
              : detail::leggiFlussi(principale(),
                                    "SELECT datope, importo FROM Movimenti WHERE codport = ? "
                                    "AND datope >= ? AND datope <= ? AND tipo = 0 ORDER BY datope, keyMov",
                                    {port, isoDa, isoA});
  // The formula works on a copy and the state is updated only after it returns, so an exception
  // leaves the carried balance and numbers as they were.
  formule::Capitale c;
  c.saldo = s.saldoCapitale;
  c.numeri = s.numeriCapitale;
  c.numeriNegativi = s.numeriCapitaleNegativo;
  c.dataSaldoIniziale = detail::leggiData(s.dataSaldoIniziale);
  c.saldoIniziale = s.saldoIniziale;
  formule::numeriPeriodo(c, movimenti, da, a);
  s.saldoCapitale = c.saldo;
  s.numeriCapitale = c.numeri;
  s.numeriCapitaleNegativo = c.numeriNegativi;
  s.giorniPeriodo = c.giorni;
  s.capitaleMedioPeriodo = c.capitaleMedio;
  s.dataSaldoIniziale = detail::testoData(c.dataSaldoIniziale);
  s.saldoIniziale = c.saldoIniziale;
}

void calcolaRendimentoAnnuo(double capitale, long giorni, double guadagno) {
  if (detail::occupato()) return;
  const formule::RendimentoAnnuo r = formule::rendimentoAnnuo(capitale, giorni, guadagno);
  state().rendimentoAnnuo = r.semplice;
  state().rendimentoAnnuoComposto = r.composto;
}

void movimentiContoPeriodo(qint64 codPort, const QString& dataInizio, const QString& dataFine) {
  if (detail::occupato()) return;
  EngineState& s = state();
  s.matrice.clear();
  const auto movimenti = detail::leggiFlussi(principale(),
                                             "SELECT datope, importo FROM Movimenti WHERE codport = ? "
                                             "AND datope >= ? AND datope <= ? AND tipo = 0 ORDER BY datope, keyMov",
                                             {codPort, text::toIso(detail::dataRichiesta(dataInizio)),
                                              text::toIso(detail::dataRichiesta(dataFine))});
  if (movimenti.empty()) return;
  // Row 0 and column 0 stay blank because readers count from 1: two movements give three rows,
  // with rows 1 and 2 filled.
  s.matrice.assign(movimenti.size() + 1, std::vector<QVariant>(3));
  for (size_t i = 0; i < movimenti.size(); ++i) {
    s.matrice[i + 1][1] = detail::testoData(movimenti[i].data);
    s.matrice[i + 1][2] = movimenti[i].importo;
  }
}

}  // namespace engine
