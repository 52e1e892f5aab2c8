// The save services of the movements refuse, whoever calls them, what no window would let
// through: a missing date, a number that is not finite or whose size reaches the bound of every
// amount and number of units, a repayment before its purchase, an amount that cannot be
// negative, a cash movement of a type that does not exist, a text longer than its column. Each
// refusal carries the message to show, and nothing is stored.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "movements/Cassa.h"
#include "movements/Pac.h"
#include "movements/Pct.h"
#include "movements/SalvaProdotti.h"
#include "platform/db/Db.h"
#include "tests/movements/Fixture.h"
#include "tests/support/Rifiuti.h"
#include "tests/support/ScriptedPrompter.h"

using namespace movements;

namespace {

// Infinity passes a check for "greater than zero", so a service has to test for a finite number
// separately.
constexpr double kInfinito = std::numeric_limits<double>::infinity();
// Every ordered comparison with this value is false, so a test of the form "size >= bound, refuse"
// would let it through; it needs its own case.
const double kNonNumero = std::numeric_limits<double>::quiet_NaN();

// Builds a movement for portfolio 7 and product 101, then hands it to the callback. The callback
// runs last, so its values win and each refusal can be put down to the field it changes. Fields
// not set here keep the defaults of MovimentoProdotto.
MovimentoProdotto prodotto(const std::function<void(MovimentoProdotto&)>& cambia) {
  MovimentoProdotto m;
  m.codPort = 7;
  m.codProd = 101;
  m.datope = {2024, 3, 1};
  m.importo = 100;
  m.quote = 10;
  cambia(m);
  return m;
}

// The values are positional, so their order must follow the fields of MovimentoCassa. The amount
// of -50 is money going out, which matters for the case of a charge paid in.
MovimentoCassa cassa(const std::function<void(MovimentoCassa&)>& cambia) {
  MovimentoCassa m{0, 7, {2024, 3, 1}, -50, 0, "Prelievo"};
  cambia(m);
  return m;
}

// Positional as well: bought on 1 March 2024 for 10000 and repaid on 1 April for 10100. Moving the
// repayment to 29 February, a real date in 2024, therefore puts it exactly one day before the
// purchase.
DatiPCT pct(const std::function<void(DatiPCT&)>& cambia) {
  DatiPCT d{7, "Pct", {2024, 3, 1}, {2024, 4, 1}, 10000, 10100, 11.77};
  cambia(d);
  return d;
}

// Builds the expected refusal for a number beyond the bound. The value is passed as the text the
// message prints, so -1e12 is given as "-1e+12". The bound itself is refused, as the text says
// "minore di".
QString fuoriMisura(const char* valore, const char* campo) {
  return QString::fromUtf8("Il valore %1 non è ammesso nel campo '%2': in valore assoluto deve essere minore di "
                           "1.000.000.000.000.")
      .arg(valore, campo);
}

// Two instalments of 100 from 10 January 2024, with no initial payment set. A case that tests the
// amount of an initial payment must therefore also give its date, or the missing date could be
// what is refused.
PianoPac pac(const std::function<void(PianoPac&)>& cambia) {
  PianoPac p;
  p.codPort = 7;
  p.codProd = 101;
  p.descr = "Piano";
  p.dataRata = {2024, 1, 10};
  p.numra = 2;
  p.importo = 100;
  cambia(p);
  return p;
}

}  // namespace

TEST(Rifiuti, TheMovementServicesRefuseWhatTheyCannotStore) {
  cassatest::Ufficio u;
  testsupport::ScriptedPrompter p;
  u.portafoglio(7, "Rossi Mario");
  // This row is the target of the changes to a cash movement. Its date and amount, 15 February and
  // -300, differ from the 1 March and -50 of cassa(), so a change let through by mistake would
  // show in the snapshot even when the field under test is the type.
  const qint64 movimento = u.movimento(7, {2024, 2, 15}, -300, 0, "Prelievo");
  // Stored with the untouched values of pct(), which shows that they are accepted as they stand.
  // The key is needed for the case that changes an existing agreement.
  const qint64 accordo = inserisciPCT(pct([](DatiPCT&) {}));
  // Common ending of the agreement refusals. The change of an agreement is expected to end with
  // the same wording as an insertion.
  const QString nonPossibile = "\r\nInserimento non possibile";
  // Each row holds a label, the call to try and the message expected. Building the table runs none
  // of the calls, so leggiPCT(accordo) is read when its case is executed.
  const std::vector<testsupport::Rifiuto> casi = {
      {"product: no date", [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.datope = {}; }), false, false); },
       "Manca la data dell'operazione!\r\nMemorizzazione non possibile"},
      {"product: infinite amount",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.importo = kInfinito; }), false, false); },
       "Importo non valido"},
      {"product: charges not a number",
       [&] { salvaMovimentoProdotto(prodotto([&](auto& m) { m.bolli = kNonNumero; }), false, false); },
       "Importo non valido"},
      {"product: negative unit price",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.valUnit = -1; }), false, false); },
       "Il prezzo unitario non può essere negativo!\r\nMemorizzazione non possibile"},
      {"product: negative rate",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.rappCambio = -1.1; }), false, false); },
       "Il cambio non può essere negativo!\r\nMemorizzazione non possibile"},
      {"product: no portfolio", [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.codPort = 0; }), false, false); },
       "Nessun Portafoglio selezionato!"},
      {"product: key beyond its column",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.keyTestata = 3000000000LL; }), false, false); },
       "Il valore 3000000000 non è ammesso nel campo 'keyTestata': da -2147483648 a 2147483647."},
      {"cash: no date", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.datope = {}; })); },
       "Manca la data del movimento!\r\nMemorizzazione non possibile"},
      {"cash: infinite amount", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.importo = -kInfinito; })); },
       "Importo non valido"},
      {"cash: amount 0", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.importo = 0; })); },
       "Devi inserire un importo dare o avere"},
      {"cash: a charge paid in",
       [] {
         // Both fields have to change: with the type alone, the amount would stay at -50, an
         // outgoing one, which the expected message allows for charges.
         inserisciMovimentoCassa(cassa([](auto& m) {
           m.importo = 20;
           m.tipo = 1;
         }));
       },
       "Gli oneri possono essere definiti solamente per importi in uscita"},
      {"cash: no portfolio", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.codport = 0; })); },
       "Nessun portafoglio selezionato"},
      {"cash: description too long", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.descri = QString(71, 'a'); })); },
       "Il campo 'descri' accetta al massimo 70 caratteri: \"" + QString(71, 'a') + "\" ne ha 71."},
      {"cash: a change without date",
       [&] {
         modificaMovimentoCassa(cassa([&](auto& m) {
           m.keyMov = movimento;
           m.datope = {};
         }));
       },
       "Manca la data del movimento!\r\nMemorizzazione non possibile"},
      {"agreement: repaid before bought",
       [] { inserisciPCT(pct([](auto& d) { d.dataRimborso = {2024, 2, 29}; })); },
       "La data di rimborso è minore di quella di Acquisto!" + nonPossibile},
      {"agreement: negative purchase", [] { inserisciPCT(pct([](auto& d) { d.importoAcq = -10000; })); },
       "Controllare gli importi!" + nonPossibile},
      {"agreement: repayment below 1", [] { inserisciPCT(pct([](auto& d) { d.importoRimborso = 0.5; })); },
       "Controllare gli importi!" + nonPossibile},
      {"agreement: infinite repayment", [] { inserisciPCT(pct([](auto& d) { d.importoRimborso = kInfinito; })); },
       "Controllare gli importi!" + nonPossibile},
      {"agreement: no purchase date", [] { inserisciPCT(pct([](auto& d) { d.dataAcq = {}; })); },
       "Mancano la data di acquisto o quella di rimborso!" + nonPossibile},
      {"agreement: a change repaid before bought",
       [&] { modificaPCT(accordo, pct([](auto& d) { d.dataRimborso = {2024, 2, 1}; }), *leggiPCT(accordo)); },
       "La data di rimborso è minore di quella di Acquisto!" + nonPossibile},
      {"plan: no date", [] { sviluppaPac(pac([](auto& p) { p.dataRata = {}; })); }, "Manca la data della prima rata!"},
      {"plan: negative instalment", [] { sviluppaPac(pac([](auto& p) { p.importo = -100; })); }, "Importo non valido"},
      {"plan: negative initial payment",
       [] {
         // The date is valid, so the negative amount is the only reason left for the refusal.
         sviluppaPac(pac([](auto& p) {
           p.importoPrerata = -5;
           p.dataPrerata = {2024, 1, 2};
         }));
       },
       "Importo non valido"},
      {"plan: initial payment without date", [] { sviluppaPac(pac([](auto& p) { p.importoPrerata = 50; })); },
       "Manca la data della prerata!"},
      {"plan: description of blanks", [] { sviluppaPac(pac([](auto& p) { p.descr = "   "; })); }, "Nessuna descrizione!"},
      {"plan: no instalment", [] { sviluppaPac(pac([](auto& p) { p.numra = 0; })); },
       "Il numero delle rate deve essere almeno 1!"},
      // Amounts and units beyond the bound: two such rows would make the running units infinite.
      {"product: units of 1e308", [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.quote = 1e308; }), false, false); },
       fuoriMisura("1e+308", "quote")},
      {"product: amount of a thousand billion",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.importo = -1e12; }), false, false); },
       fuoriMisura("-1e+12", "importo")},
      {"product: charges of 1e300",
       [] { salvaMovimentoProdotto(prodotto([](auto& m) { m.commissioni = 1e300; }), false, false); },
       fuoriMisura("1e+300", "Commissioni")},
      {"cash: amount of 1e300", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.importo = -1e300; })); },
       fuoriMisura("-1e+300", "importo")},
      {"cash: type 99", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.tipo = 99; })); }, kTipoCassaNonValido},
      {"cash: type -1", [] { inserisciMovimentoCassa(cassa([](auto& m) { m.tipo = -1; })); }, kTipoCassaNonValido},
      {"cash: a change to type 6",
       [&] {
         // The check on the type must hold for changes as well as insertions, with the same
         // message.
         modificaMovimentoCassa(cassa([&](auto& m) {
           m.keyMov = movimento;
           m.tipo = 6;
         }));
       },
       kTipoCassaNonValido},
      {"plan: instalment of 1e300", [] { sviluppaPac(pac([](auto& p) { p.importo = 1e300; })); },
       fuoriMisura("1e+300", "importo")},
      {"plan: initial payment of 1e300",
       [] {
         // The expected message names importoPrerata, not importo, so it also proves which of the
         // two amounts was refused.
         sviluppaPac(pac([](auto& p) {
           p.importoPrerata = 1e300;
           p.dataPrerata = {2024, 1, 2};
         }));
       },
       fuoriMisura("1e+300", "importoPrerata")},
  };
  // Takes a snapshot as one text: the row counts of four tables plus dates and amounts, because a
  // refused change that still altered a row would leave the counts equal. In SQL, joining a NULL
  // makes the whole text NULL, and group_concat gives NULL on an empty table; the cash movement
  // and the agreement stored above prevent that.
  const auto righe = [&] {
    return u.cn()
        .scalar("SELECT (SELECT count(*) FROM ProdottiMovimenti) || '|' || (SELECT count(*) FROM Movimenti) || '|' || "
                "(SELECT group_concat(datope || importo) FROM Movimenti) || '|' || (SELECT count(*) FROM PCT) || '|' || "
                "(SELECT group_concat(dataRimborso) FROM PCT) || '|' || (SELECT count(*) FROM pac)")
        .toString();
  };
  // righe is passed as a function and not as a text, so the tables can be read again after the
  // calls.
  testsupport::tuttiRifiutati(casi, righe);
  EXPECT_EQ(p.pending(), 0);
  // Just below the bound is stored.
  EXPECT_GT(inserisciMovimentoCassa(cassa([](auto& m) { m.importo = -999999999999.99; })), 0);
  // Near 1e12 doubles lie about 0.00012 apart, so this literal becomes the last one below the
  // bound. One more 9 would round up to 1e12 and be refused.
  EXPECT_NO_THROW(salvaMovimentoProdotto(prodotto([](auto& m) { m.quote = 999999999999.9999; }), false, false));
}
