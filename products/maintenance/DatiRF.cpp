/*
 * Examines the bond data behind fixed-income products, marks the products still live, and keeps
 * InfoTLXMOT in step with Prodotti. Several results travel through shared state rather than return
 * values: the list of incomplete products, the fixed-income flag and the number of values found,
 * so each must be read right after the call that sets it. The functions that write first read and
 * decide, then apply everything in one transaction. allineaInfoTLX updates rows that have a
 * product, while controllaInfoTLX deals with those that have none.
 */
#include "products/maintenance/DatiRF.h"

#include <QSet>

#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Comune.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {

using namespace manutenzione;

bool datiTLXCompleti(qint64 key, const QString& connessione) {
  const auto r = db::Connection(connessione).first("SELECT tipocoupon, tasso, cedola FROM InfoTLXMOT WHERE key = ?", {key});
  if (!r) return false;
  const qint64 tipo = r->integer("tipocoupon");
  if (tipo == 0 || tipo == 1) return false;
  if (tipo == 3) return true;
  return r->number("tasso") != 0 && r->number("cedola") != 0;
}

bool controllaProdottiRF(int modo, qint64 chiave, const std::function<void()>& eventi) {
  auto& elenco = engine::state().elencoCondiviso;
  // Cleared before any early return, so a call with mode 2 and key 0 leaves an empty list and not
  // the previous one.
  elenco.clear();
  engine::state().numElencoCondiviso = 0;
  const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);

  std::vector<qint64> candidati;
  if (modo == 0) {
    // UNION drops duplicates, so a product found in both movements and proposals is examined and
    // listed once.
    for (const db::Row& r : principale.query(
             "SELECT codprod AS k FROM ProdottiMovimenti WHERE codprod < ? UNION "
             "SELECT codProd FROM AssetElementi WHERE codProd < ? ORDER BY 1",
             {kPrimaChiavePersonale, kPrimaChiavePersonale}))
      candidati.push_back(r.integer("k"));
  } else if (modo == 1) {
    for (const db::Row& r : prodotti.query("SELECT key FROM Prodotti WHERE flagTLXMOT = 1 ORDER BY key"))
      candidati.push_back(r.integer("key"));
  } else {
    if (chiave == 0) return false;
    if (principale.first("SELECT 1 FROM Prodotti WHERE key = ?", {chiave}) ||
        prodotti.first("SELECT 1 FROM Prodotti WHERE key = ?", {chiave}))
      candidati.push_back(chiave);
  }

  for (qint64 k : candidati) {
    if (eventi) eventi();
    // Called for its side effect: it sets flagRedditoFisso for this product, which the next line
    // reads. Another lookup placed between the two could change the flag.
    shell::tipoProdotto(k);
    if (shell::state().flagRedditoFisso <= 0) continue;
    // The conditional covers the whole "or": mode 1 ignores the user's own data, while the other
    // modes ask the products database only when the main one is not complete.
    const bool completo = modo == 1 ? datiTLXCompleti(k, shell::cnProdotti)
                                    : datiTLXCompleti(k, shell::cnDbBrixo) || datiTLXCompleti(k, shell::cnProdotti);
    if (!completo) elenco.push_back({QVariant(k), QVariant()});
  }
  engine::state().numElencoCondiviso = static_cast<int>(elenco.size());
  return !elenco.empty();
}

bool prodottoVivo(qint64 key) {
  const QDate oggi = shell::oggi();
  const QDate ultimo = text::parseDate(shell::dataUltValoreProdotto(key));
  // With today at 31/03/2019 the limit is 01/03/2019, so a last value of 02/03/2019 is the oldest
  // that passes. A product without a readable last date is not live, whatever its maturity.
  if (!ultimo.isValid() || ultimo <= oggi.addDays(-30)) return false;
  const QString scadenza = shell::dataScadenzaTLX(key);
  return scadenza.isEmpty() || text::parseDate(scadenza) > oggi;
}

int marcaProdotti(const std::vector<qint64>& chiavi) {
  // The live products are settled before the transaction opens, so the lookups of dates do not run
  // while the tables are being changed.
  std::vector<qint64> vivi;
  for (qint64 k : chiavi)
    if (k > 0 && prodottoVivo(k)) vivi.push_back(k);

  const db::Connection prodotti(shell::cnProdotti);
  db::Transaction tx(prodotti);
  for (const char* t : {"Prodotti", "InfoTlxMot"}) {
    const QString tabella(t);
    // Dropping the column discards the marks of an earlier run, so a product no longer live cannot
    // keep its 1. The update to 0 then covers the rows that the new column leaves Null.
    if (prodotti.columnExists(tabella, "marcatura")) schema::dropColumns(prodotti, tabella, {"marcatura"});
    schema::addColumn(prodotti, tabella, {"marcatura", schema::Type::Long});
    prodotti.exec("UPDATE " + db::quoteId(tabella) + " SET marcatura = 0 WHERE marcatura IS NULL");
  }
  for (qint64 k : vivi) {
    prodotti.exec("UPDATE Prodotti SET marcatura = 1 WHERE key = ?", {k});
    // Touches no row when the product has no bond data; the product still counts in the result,
    // which counts products and not rows.
    prodotti.exec("UPDATE InfoTlxMot SET marcatura = 1 WHERE key = ?", {k});
  }
  tx.commit();
  return static_cast<int>(vivi.size());
}

void allineaInfoTLX(const AvanzamentoPannello& p) {
  const db::Connection prodotti(shell::cnProdotti);
  const auto righe = prodotti.query("SELECT key FROM InfoTLXMOT ORDER BY key");
  if (righe.empty()) return;
  const int n = static_cast<int>(righe.size());
  p.Massimo(n);
  struct Scrittura {
    qint64 key;
    QVariant isin, tipo, dataUlt;
  };
  std::vector<Scrittura> scritture;
  int i = 0;
  for (const db::Row& r : righe) {
    p.Eventi();
    // A bond row whose key has no product gets no entry here and stays unchanged.
    const qint64 k = r.integer("key");
    // A product with no last value, or no ISIN, leaves its bond data a blank ISIN.
    if (const auto prod = prodotti.first("SELECT isin, tipo, DataUltValore FROM Prodotti WHERE key = ?", {k}))
      scritture.push_back({k,
                           prod->isNull("isin") || prod->isNull("DataUltValore") ? QVariant(" ") : prod->value("isin"),
                           prod->value("tipo"), prod->value("DataUltValore")});
    ++i;
    p.Info("Avvio allin. Tipo, DataUltValore, isin Prodotti->InfoTLX - " + QString::number(i) + "/" + QString::number(n));
    p.Avanza(i);
  }
  db::Transaction tx(prodotti);
  for (const Scrittura& s : scritture) {
    // Two statements, because a Null date must leave the column out: passing it on would erase the
    // date that the row already has.
    if (s.dataUlt.isNull())
      prodotti.exec("UPDATE InfoTLXMOT SET isin = ?, Tipo = ? WHERE key = ?", {s.isin, s.tipo, s.key});
    else
      prodotti.exec("UPDATE InfoTLXMOT SET isin = ?, Tipo = ?, DataUltValore = ? WHERE key = ?",
                    {s.isin, s.tipo, s.dataUlt, s.key});
  }
  tx.commit();
}

int controllaInfoTLX(const AvanzamentoPannello& p) {
  const db::Connection prodotti(shell::cnProdotti);
  const auto righe = prodotti.query("SELECT key FROM InfoTLXMOT ORDER BY key");
  if (righe.empty()) return 0;
  const int n = static_cast<int>(righe.size());
  p.Massimo(n);
  std::vector<qint64> daCancellare;
  int orfani = 0, i = 0;
  for (const db::Row& r : righe) {
    p.Eventi();
    const qint64 k = r.integer("key");
    if (!prodotti.first("SELECT 1 FROM Prodotti WHERE key = ?", {k})) {
      // The search leaves its count in numValoriTrovati, read just below. When it fails, this key
      // and the following ones are not judged, so none of them is deleted.
      if (!engine::cercavaloritutti(QString::number(k), QString(), QString(), 0, 0)) break;
      const int valori = engine::state().numValoriTrovati;
      bool resta = false;
      if (valori > 0) {
        ui::msgBox("key = " + QString::number(k) + " non è presente in anagrafica ma ha " + QString::number(valori) +
                       " valori presenti nei db Prodotti!\nPer cio non verrà cancellato dalla tabella infoTLXMOT",
                   ui::vbInformation);
        resta = true;
      }
      // Asked even when values were found, so one orphan can raise both messages.
      if (engine::esisteProdotto(k)) {
        ui::msgBox("key = " + QString::number(k) +
                       " non è presente in anagrafica ma è presente in dbBrixo!\nPer cui non verrà cancellato dalla "
                       "tabella infoTLXMOT",
                   ui::vbInformation);
        resta = true;
      }
      if (!resta) daCancellare.push_back(k);
      // Counts orphans that are kept as well: with three orphans, one of them still having values,
      // the function returns 3 and deletes 2 rows.
      ++orfani;
    }
    ++i;
    p.Info("Controllo Allineamento Prodotti - InfoTLX mancano " + QString::number(orfani) + "/" + QString::number(n));
    p.Avanza(i);
  }
  // Opened only after the loop, so no transaction is held while a message waits for the user.
  db::Transaction tx(prodotti);
  for (qint64 k : daCancellare) prodotti.exec("DELETE FROM InfoTLXMOT WHERE key = ?", {k});
  tx.commit();
  return orfani;
}

}  // namespace products
