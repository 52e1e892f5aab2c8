#pragma once
// Savings plans (table `pac`): a plan commits one portfolio to buy one product in equal
// instalments, one every f months from the first date, optionally preceded by an initial
// payment. Storing a plan writes its row and, in the same transaction, one product movement
// (`ProdottiMovimenti`) for the initial payment and one per instalment, each with `codpac` =
// the plan's `cod`. The movements carry an amount and no units: the movements form records the
// units when the instalment is carried out.
//
// Instalment i falls (i - 1) x f months after the first date, each computed from the first
// date, a day that the month lacks moved back to the month's last day:
//   dateRatePac(31/01/2024, 4, 1) -> 31/01/2024, 29/02/2024, 31/03/2024, 30/04/2024
//   dateRatePac(30/11/2023, 3, 3) -> 30/11/2023, 29/02/2024, 30/05/2024
//   dateRatePac(10/05/2024, 3, 0) -> three times 10/05/2024
//
// Keys and codes are 64-bit everywhere; the number of instalments and the offset of the last
// one, (n - 1) x f months, stay within 32,767 (the checks refuse a plan beyond it).
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace movements {

inline constexpr qint64 kLimiteRatePac = 32767;

struct PianoPac {
  qint64 codPort = 0;
  qint64 codProd = 0;
  QString descr;
  QDate dataRata;        // first instalment
  qint64 numra = 1;      // number of instalments
  qint64 freq = 1;       // months between two instalments
  double importo = 0;    // each instalment, euro
  double importoPrerata = 0;  // initial payment; 0 for none
  QDate dataPrerata;     // stored only with an initial payment above 0
};

// The outcome of the checks of an entry: the message of the first that fails with its icon
// (ui:: style) and the box that takes the focus afterwards ("" for none). `domanda` marks the
// question on a missing initial payment: the entry goes on when the user answers Yes, and the
// checks then run again with senzaPrerata true.
struct ControlloPac {
  QString messaggio;
  int stile = 0;
  QString fuoco;
  bool domanda = false;
  bool ok() const { return messaggio.isEmpty(); }
};

// The checks of "Inserisci", in their order. `soloGlobale`: the portfolio's management type
// is 0; `titolo`: the portfolio's title as the view shows it.
ControlloPac controllaPac(const PianoPac& p, bool soloGlobale, const QString& titolo, bool senzaPrerata);

std::vector<QDate> dateRatePac(const QDate& prima, qint64 numra, qint64 freq);

// The result of a generation: the plan's new key, or the instalment date already taken by a
// cash movement of the portfolio or a movement of the same product in the portfolio (then
// nothing was written, cod 0).
struct SviluppoPac {
  qint64 cod = 0;
  QDate dataOccupata;
  bool ok() const { return cod != 0; }
};
// Checks every instalment date and writes the plan with its movements in one transaction,
// begun before the check, with the product's running units recomputed: a movement of the plan
// has no units of its own, so it carries the units held before it and their value. A
// database failure throws db::Error and writes nothing; the checks of controllaPac (as if a
// missing initial payment had been accepted: a plan without a date, with a negative
// amount...), a text too long for its column and an amount whose size reaches
// schema::kLimiteValori are refused before (db::Error::isRefusedValue).
SviluppoPac sviluppaPac(const PianoPac& p);

// ---- the list of plans -------------------------------------------------------------------

// "TUTTI" lists the plans; "In scadenza" the plans with an instalment still to be carried out
// (a movement of the plan without units) dated within [da, a]; "Acquistati" the plans with an
// instalment carried out (a movement of the plan with units) dated within [da, a]. A portfolio
// or a product of 0 does not restrict.
enum class SceltaPac { Tutti, InScadenza, Acquistati };

struct RigaPac {
  qint64 cod = 0, codPort = 0, codProd = 0;
  QString descr;
  QDate dataRata;
  qint64 numra = 0, freq = 0;
  double importo = 0, importoPrerata = 0;
  QDate dataPrerata;  // invalid when none
  QString titolo, prodotto, gestore;
};
std::vector<RigaPac> elencoPac(qint64 codPort, qint64 codProd, SceltaPac scelta = SceltaPac::Tutti,
                               const QDate& da = {}, const QDate& a = {});

// The 17 columns of the plan grid: headings, widths in twips, and the texts of a row n.
const QStringList& intestazioniPac();
const std::vector<int>& larghezzePac();
QStringList testiRigaPac(const RigaPac& r, int n);

// ---- the movements of one plan ------------------------------------------------------------

struct MovimentoPac {
  qint64 key = 0;
  QDate datope;
  double importo = 0, valoreDopoOp = 0, quoteDopoOp = 0;
};
// The plan's movements in the portfolio, ordered by date and key; a product of 0 lists them
// for any product.
std::vector<MovimentoPac> movimentiPac(qint64 codPac, qint64 codPort, qint64 codProd);
const QStringList& intestazioniMovimentiPac();
const std::vector<int>& larghezzeMovimentiPac();
QStringList testiMovimentoPac(const MovimentoPac& m, int n);

// Deletes the plan's row and all its movements in one transaction, and in the same transaction
// recomputes the running units of the product in the portfolio from the rows left (and a
// bond's coupons): instalments carried out took units that later rows counted on. When a
// holding would then turn negative the deletion is refused and nothing changes: the engine's
// warning ("Le quote dopo il movim. ... sono negative!") comes after the rollback. Negative
// holdings are allowed only where a movement left was stored as a short sale.
//
// Example: an instalment of 10 units carried out in January, a purchase of 5 in February and a
// sale of 2 in March, stored with 10, 15 and 13 units after: deleting the plan leaves 5 and 3.
// With a sale of 12 instead (stored 10, 15, 3) the rows left would give 5 and -7: refused.
//
// True when deleted; false when nothing was deleted (keys of 0, refused before; a negative
// holding). A failure throws db::Error and deletes nothing.
bool eliminaPac(qint64 codPac, qint64 codPort, qint64 codProd);
// Deletes the plan's movements dated on or after `dal`, in one transaction with the same
// recomputation; the plan's row stays as stored. Returns the movements deleted; -1 when
// nothing was deleted (keys of 0, or a negative holding as above).
int eliminaPacDallaData(qint64 codPac, qint64 codPort, qint64 codProd, const QDate& dal);

}  // namespace movements
