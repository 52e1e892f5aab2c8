#pragma once
// Product reference lookups and the writers of the user's own product data.
//
// Lookups read one row (the first the database returns) and give an empty text, 0, False or the
// stated value when there is none. The user data of a product in `InfoProdotti` read as manual TER
// -1 (none) and asset class 1 ("Non definito") without a row, and a row that would hold only
// these defaults is deleted.
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

namespace engine {

bool prodottoUsato(const QString& key);  // in a product movement or an allocation proposal
bool esisteProdotto(qint64 key);          // the main database's Prodotti has the key
bool inElencoTipi(qint64 key);
bool inElencoGestori(qint64 key);
bool inElencoCategorie(qint64 key);
QString chiaveDaItem0(qint64 item0);
QString item0DaChiave(const QString& key);
QString item0DaValuta(const QString& valuta);
QString descrMacroTipologia(qint64 cod);
qint64 macroDiTipologia(qint64 cod);     // -1 without a row
qint64 tipoClienteProdotto(qint64 key);  // 1 without a row
QString descrTipologiaUtente(qint64 cod);
QVariant terProdotto(qint64 key, int fonte);  // fonte 1 automatic, 0 manual; "Non definito" when none
qint64 ultimaChiaveProdotto();
// The key of the catalogue product (products database) with that ISIN, bound as a value; 0
// for none or an empty text. One product: its key, valued or not. Several: the one with the
// most distinct values of the last year (contaValoriRipetuti), the first read of equal
// counts; a count of 0 never wins, so with no values at all the result is 0.
//   three products with 50, 50 and 20 distinct values -> the first of the two with 50
qint64 prodottoDaIsin(const QString& isin);

// The values of a product from the same day a year ago to today, manual ones included, at
// most the 1,000 newest. Below 47 values every value counts as distinct; from 47 on, a value
// whose decimal text equals one met earlier (newest first) is a repeat.
struct ValoriRipetuti {
  bool ripetuti = false;  // some value repeats
  int distinti = 0;       // values found less repeats (all of them below 47)
  int ripetizioni = 0;
};
ValoriRipetuti contaValoriRipetuti(qint64 key);
qint64 ultimaChiaveIndicePers();
QString descrIndice(qint64 key);  // "!!!Errore!!!" without a row
QString valutaIndice(qint64 key);
qint64 indicePersPortafoglio(qint64 codPort);
QString nomeIndicePers(qint64 key);
bool prodottoEscluso(qint64 key);
void valoreIndiceEUR(qint64 key, const QString& data);  // sets state().valoreEuroIndice
// What valoreIndiceEUR gives at each of `date` (any order, repeats allowed), from one read of the
// index's values up to the latest date and of its currency: for 3,653 dates of a ten-year
// comparison, one ordered read of some 2,600 rows in place of 7,306 look-ups. Throws as
// valoreIndiceEUR does for a date that is not valid; nothing set in state().
//   valoriIndiceEUR(20, {QDate(2023, 12, 29), QDate(2014, 1, 1)})
//   == {valoreIndiceEUR(20, "29/12/2023"), valoreIndiceEUR(20, "01/01/2014")}
std::vector<double> valoriIndiceEUR(qint64 key, const std::vector<QDate>& date);

bool inserisciProdotto(qint64 key, const QString& item0, const QString& isin, const QString& tipo, const QString& descr,
                       const QString& valuta, qint64 gestore, const QString& descrGestore, qint64 categoria,
                       const QString& descrCategoria, qint64 flagElab, qint64 flagTLXMOT, const QString& escluso);
bool scriviInfoProdotto(qint64 key, const QVariant& valore, int campo);  // campo 0 TER, 1 user asset class
void pulisciInfoProdotto(qint64 key);
// Moves every use of a product key to another in one transaction: true when it committed; on a
// failure every table stays as it was and false is returned.
bool sostituisciChiaveProdotto(qint64 vecchia, qint64 nuova);
// The one move of a product key's uses, for every path that moves a key (the swap above, the
// catalogue upkeep), on the main database through `cn` inside the caller's write transaction:
// savings plans, product movements, the product elements of personal indices, allocation
// elements, personal lists and the user's bond data. The product's own row, its manual values
// and its TER and asset class stay where they are; nothing is recomputed. Throws db::Error: a
// key whose bond data cannot move (`nuova` has its own, see datiObbligazionariInEntrambi) fails
// with 3022 and the caller's transaction undoes the rest.
void spostaUsiProdotto(const db::Connection& cn, qint64 vecchia, qint64 nuova);
// Both keys carry the user's bond data (one row per key at most): their uses cannot be merged.
bool datiObbligazionariInEntrambi(const db::Connection& cn, qint64 a, qint64 b);
bool azzeraKeyIndiceMasterInPortafogli(qint64 codPort);

}  // namespace engine
