#pragma once
// Saving a product movement of the view `MovProd`: the checks of the entries as decisions on
// plain values, and the one write that stores the row with everything that follows from it.
//
// The write is one transaction of the main database: the row is inserted (or rewritten), the
// running units and values of the product in the portfolio are recomputed and, for a bond
// unless the row is a coupon, the unlocked coupon rows are generated again. When the
// recomputation refuses (a holding would turn negative and short sales are not allowed) or the
// database fails, everything is rolled back: no row, no running unit, no coupon rewritten. The
// engine's warnings come once the transaction has ended. Missing bond data ("Errore in
// calcolaRedditoFisso()") keep the store: the user was asked about them before.
//
// Example: 100 units held since 10/01, a sale of 150 dated 05/01 without short sales would turn
// the running units of 05/01 to -150: the warning "Le quote dopo il movim. ... sono negative!"
// comes after the rollback and the table is as it was.
#include <QDate>
#include <QString>
#include <optional>

namespace movements {

// The amounts and units typed (all positive, 0 when not given).
struct ImportiMovimento {
  double acquisto = 0, vendita = 0;          // importoe, importou
  double quoteAcquistate = 0, quoteVendute = 0;
};

struct Rifiuto {
  QString testo;
  int stile = 0;  // ui box style
};

// Checks 4 to 7 of the save button, on movements given in units or amounts alone.
std::optional<Rifiuto> controlliGenerali(const ImportiMovimento& i, double quotePrima);

// A manual unit value against the automatic one: below 90 % or above 110 % asks a question.
// With an automatic value of 10: 9 and 11 pass, 8,99 is Inferiore, 11,01 Superiore; with no
// automatic value (0) every positive value is Superiore.
enum class Scostamento { Nessuno, Inferiore, Superiore };
Scostamento scostamentoValore(double valore, double automatico);

// The value and units after the operation as the form shows them ("#,##0.00", "#,##0.0000").
// A sale beyond the units held gives `oltreQuote` (refused unless short sales are allowed: a
// bond never allows them). Selling everything shows "0,0000" as the value after.
struct DopoOperazione {
  QString valore, quote;
  double quoteDopo = 0;
  bool oltreQuote = false;
};
DopoOperazione calcolaDopoOperazione(const ImportiMovimento& i, bool cedDiv, const QString& valorePrima,
                                     const QString& quotePrima, const QString& quoteDopoMostrate,
                                     bool shortAmmesso);

// The consistency of units and amounts, in order: opposite directions, a negative balance
// (unless short sales are allowed), a purchase amount on a coupon or dividend row.
std::optional<Rifiuto> controlloCoerenza(const ImportiMovimento& i, double quoteDopo, bool shortAmmesso, bool cedDiv);

// One row as the store writes it.
struct MovimentoProdotto {
  qint64 key = 0;  // 0: a new row; otherwise the row to rewrite (of that portfolio and product)
  qint64 codPort = 0, codProd = 0;
  QDate datope;
  double importo = 0, quote = 0;
  int cedDiv = 0, blocco = 0, scoperto = 0;
  qint64 keyTestata = 0, keyElemento = 0;  // written by an insert only
  double valUnit = 0, valoreDopoOp = 0, quoteDopoOp = 0;
  double bolli = 0, imposte = 0, commissioni = 0, spese = 0, rappCambio = 0, rateoCed = 0;
};

enum class EsitoSalvataggio {
  Salvato,
  Mancante,   // a change of a row that is not there (or not of that portfolio and product)
  Rifiutato,  // the recomputation refused negative units: rolled back, its warning shown
  CambiatoAltrove,  // another workstation changed the row since it was loaded: nothing written
};
struct Salvataggio {
  EsitoSalvataggio esito = EsitoSalvataggio::Mancante;
  qint64 key = 0;  // the key of the row stored (a new row's own id)
  MovimentoProdotto salvato;  // the row as stored, read inside the write (when Salvato)
};

// The message of a change refused because the row changed meanwhile.
inline constexpr const char* kCambiatoAltrove =
    "Il movimento è stato modificato da un'altra postazione: ricaricarlo prima di salvare.";

// A stored row as the save writes it (its running units and value included); nothing when
// there is no such row.
std::optional<MovimentoProdotto> leggiMovimentoProdotto(qint64 key);

// The message of an amount that is no number the row can hold (infinite, not a number).
inline constexpr const char* kImportoNonValido = "Importo non valido";

// The values a row may be stored with, whoever calls: a portfolio and a product, a date,
// finite amounts, a unit price and an exchange rate not below 0, codes within their columns,
// amounts, units, price and rate below schema::kLimiteValori in size.
// Throws db::Error (db::Error::isRefusedValue, the message as its description) before
// anything is written.
void controllaMovimentoProdotto(const MovimentoProdotto& m);

// Stores the row, recomputes the product's running units (negatives allowed when
// `consentiNegative`) and, when `rigeneraCedole`, regenerates the bond's coupons, in one
// transaction, after controllaMovimentoProdotto. A database failure rolls everything back and
// reaches the caller as db::Error.
//
// A change given `comeCaricato`, the row as the window loaded it, first compares it inside the
// write with the row as stored now: when another workstation changed what the user edits (date,
// amount, units, flags, unit price, charges, rate, accrued coupon) nothing is written and the
// outcome is CambiatoAltrove. The running units and value are left out of the comparison: any
// save of another row of the product rewrites them.
Salvataggio salvaMovimentoProdotto(const MovimentoProdotto& m, bool consentiNegative, bool rigeneraCedole,
                                   const MovimentoProdotto* comeCaricato = nullptr);

}  // namespace movements
