#pragma once
// Running units and values of the product movements of a portfolio, and the small questions
// about a portfolio's movements that many views ask.
//
// Each movement carries the units held right after it (`quoteDopoOp`, 4 decimals, rounded at
// every step: three purchases of 0.33333 give 0.3333, 0.6666, 0.9999) and their value
// (`valoreDopoOp`). Rows are taken by `datope`, then `key`.
//
// Repurchase agreements are movements of the pseudo-product 3000000; their units are nominal
// amounts / 100 rounded to whole units: purchases of 10,050 and 20,000 give 100 and 300, and
// repaying the first (whatever its repayment amount) takes off its purchase amount: 20,000 and 200.
//
// Dates are texts "dd/mm/yyyy"; units come back as "#,##0.0000" texts, "0,0000" for none.
#include <QDate>
#include <QString>
#include <vector>

namespace engine {

// Recomputes `quoteDopoOp` and `valoreDopoOp` of every movement of the product in the portfolio
// (a bond's row on its maturity date redeems all units held). When a holding would go below 0
// and that is not allowed, it warns, writes nothing and returns false. Sets dataInizioRicalcolo.
// The rows are read inside the write that rewrites them (a savepoint of the caller's save, or
// a transaction of its own): the running units stand on the rows as committed, never on rows
// another workstation changed in between; its messages come once that write has ended.
// Both recomputations, entered from an event while the engine is busy, throw db::Error
// kComputationRunning rather than leave their caller's rows unrecomputed.
// An instalment of a savings plan not yet carried out (a row of the plan, `codpac` not 0, without
// units of its own) that finds no units held keeps the figures the plan gave it: its amount as
// `valoreDopoOp` (4 decimals) and 0 units, so that it is a position paid in and not one sold out;
// where units are held it carries them and their value, as any movement.
//   100 units held at 10,00, then an instalment of 200: 100 units, 1.000,00.
//   Nothing held, then two instalments of 200: 0 units and 200,00 after each.
bool ricalcolaQuoteProdotto(qint64 codPort, qint64 codProd, bool consentiNegative);
// Whether a movement is such an instalment still waiting for its units (`codpac`, `quote` of its
// row): it ends no holding interval (cercaIntervalli) and closes no position.
inline bool rataPacInAttesa(qint64 codpac, double quote) { return codpac != 0 && quote == 0; }
void ricalcolaQuotePCT(qint64 codPort);

QString descrizioneMovimento(qint64 key);  // "dd/mm/yyyy di € 1.234,56"
QString quotePrimaDelMovimento(qint64 codProd, const QString& data, qint64 codPort);
QString quotePCT(qint64 keyPCT, double segno);
bool esisteMovimento(qint64 codPort, qint64 codProd, const QString& data);  // any date when blank
int contaMovimentiProdotto(qint64 codPort, qint64 codProd);
QString dataUltimoMovimentoProdotto(qint64 codPort, qint64 codProd);
double valUnitMovimento(qint64 key);
double rateoMovimento(qint64 key);
bool esistonoMovimentiSospesi(qint64 codPort, const QString& data);
bool esistonoPosizioni(qint64 codPort, const QString& data);
QString dataPrimoMovimentoPortafoglio(qint64 codPort);
QString dataPrimoMovimentoProdotto(qint64 codPort, qint64 codProd);
double prezzoPrimoAcquisto(qint64 codPort, qint64 codProd);
QString dataPrimoMovimentoTestata(const QString& keyTestata);    // "01/01/1899" when none
QString dataPrimoMovimentoElemento(const QString& keyElemento);  // "01/01/1899" when none
// The portfolios (in the given state, 0 for any) that hold the product at the date, into
// elencoCondiviso: column 0 the portfolio code, column 1 the units, in ascending portfolio order.
// A portfolio is listed when its latest movement up to the date (by date, then key) leaves units;
// its units are those that movement leaves (the day's last by key: what is held at the day's end):
//   on 01/03 a purchase leaving 100 units, then one leaving 150: 150 at any date from 01/03;
//   the same with a sale leaving 0 after them: not listed.
bool detentoriProdotto(qint64 codProd, const QString& data, int stato);

// The holders of one product at several dates, from one read of its movements: for each date
// (list i for date[i]) the portfolios and units that detentoriProdotto(codProd, date, stato)
// lists, in the same order. elencoCondiviso is left alone. All lists are empty while the engine
// is busy; a date that is no date throws Errore 13.
struct Detentore {
  qint64 codPort;
  double quote;
};
std::vector<std::vector<Detentore>> detentoriProdottoAlleDate(qint64 codProd, const std::vector<QDate>& date,
                                                             int stato);

}  // namespace engine
