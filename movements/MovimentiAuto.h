#pragma once
// The automatic cash movements of a portfolio: the net amount of each day's product movements
// (`ProdottiMovimenti`, purchases positive, sales negative) becomes one cash movement of type 0,
// a deposit "Versamento per acquisto titoli" when the day's purchases exceed its sales, a
// withdrawal "Prelievo da vendita titoli" when its sales exceed its purchases. Saved, they
// replace every cash movement of the portfolio.
//
// Worked example (limit date 30/06/2024):
//   10/03/2024 purchase 1.000,00, sale 400,00  -> 10/03 Versamento 600,00   (stored +600)
//   12/04/2024 sale 250,00                     -> 12/04 Prelievo 250,00     (stored -250)
//   02/05/2024 purchase 300,00, sale 300,00    -> nothing for that day
//   01/07/2024 purchase 500,00                 -> after the limit date: left out
// elaboraMovimentiAuto gives 12/04 then 10/03 (newest first).
#include <QDate>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace movements {

struct MovimentoAuto {
  QDate datope;
  double netto = 0;  // the day's net rounded to 4 decimals: above 0 a deposit, below 0 a withdrawal

  bool versamento() const { return netto > 0; }
  QString descrizione() const;  // "Versamento per acquisto titoli" / "Prelievo da vendita titoli"
  double importoMostrato() const;  // the absolute net as the preview shows it ("#,##0.00")
  double importo() const;  // what is stored: the shown amount, signed
};

// One proposal per date from the product movements given in date order (date, importo): the
// dates whose net is not exactly 0, oldest first.
std::vector<MovimentoAuto> nettiPerData(const std::vector<std::pair<QDate, double>>& movimenti);

// The proposals of the portfolio from its product movements dated up to and including
// `fino`, newest first. `letti` is told the number of proposals made so far after each
// product movement read. Throws db::Error.
std::vector<MovimentoAuto> elaboraMovimentiAuto(qint64 codPort, const QDate& fino,
                                                const std::function<void(int proposte)>& letti = {});

enum class EsitoMovimentiAuto {
  Memorizzati,   // every cash movement of the portfolio replaced by the proposals
  ImportoNullo,  // a proposal shows 0,00 (a net below half a cent): nothing was deleted or written
};
// The refusal of proposals that no longer follow from the portfolio's product movements.
inline constexpr const char* kMovimentiAutoCambiati =
    "I movimenti dei prodotti del portafoglio sono cambiati dopo l'elaborazione: elaborare di nuovo i movimenti "
    "automatici prima di memorizzarli.";

// Replaces every cash movement of the portfolio, of any date and type, with the proposals, in
// their order, in one transaction. Every proposal is checked before anything is deleted. Throws
// db::Error, and Movimenti is then as it was. The proposals stand on the product movements as
// the write finds them: made again inside it from the movements up to `fino`, they must be the
// ones given; when another workstation saved a product movement of the portfolio since they
// were made, nothing is written: db::refuse(kMovimentiAutoCambiati).
EsitoMovimentiAuto memorizzaMovimentiAuto(qint64 codPort, const QDate& fino,
                                          const std::vector<MovimentoAuto>& proposte);

// Before the generation, for a portfolio of management type 1 "Solo Prodotti": asks to change
// it to 2 "Totale" or, refused, to 0 "Solo Globale" (not asked while the portfolio has product
// data: `datiProdotti` answers), and writes the type chosen. Types 0 and 2 go on without a
// question. True when the generation may go on; false after a refusal or a failed change, each
// with its message shown.
bool preparaGestioneMovimentiAuto(qint64 codPort, const QString& titolo, int tipoGestione,
                                  const std::function<bool(qint64 codPort)>& datiProdotti);

}  // namespace movements
