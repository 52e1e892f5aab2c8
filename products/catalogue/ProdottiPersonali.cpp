/*
 * Reads, inserts, changes and deletes the rows of `Prodotti` from key 3000000 up, together with
 * their asset class and bond data. Insert and change take the same path: the values are checked, a
 * write transaction opens, the ISIN is looked up, the asset class is written through the engine,
 * then the product row, then the bond data, and the commit comes last. Failures inside them travel
 * as exceptions to one wrapper that turns them into an `EsitoProdotto`. Deletion stands outside
 * that wrapper, so its database errors reach the caller.
 */
#include "products/catalogue/ProdottiPersonali.h"

#include "engine/Errore.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/db/Messaggi.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

// A text the editor stores: trimmed, one space when empty.
QString testoMaiNull(const QString& s) {
  // An ISIN of blanks and an empty one both end as a single space, so the column is never Null or
  // "".
  const QString t = text::trim(s);
  return t.isEmpty() ? QString(" ") : t;
}

// A failure the editor explains to the user: what went wrong and what to do.
struct Spiegazione {
  int numero;
  QString testo;
};

// The asset class taken from a list with no item selected.
Spiegazione nessunaClasse() {
  return {381, QString::fromUtf8("Non ci sono asset class da assegnare al prodotto: inserirne almeno una in Tabelle "
                                 "Generali, \"Elenco Asset Class\", poi memorizzare di nuovo il prodotto.")};
}

void controllaValori(const DatiProdottoPersonale& p) {
  // Texts are checked trimmed, as they are stored. Nothing is returned, so a refusal can only
  // arrive as an exception, which is why callers run this inside `protetto` and before opening the
  // transaction.
  schema::checkValues(schema::DbFile::Main, "Prodotti",
                      {{"isin", text::trim(p.isin)}, {"descr", text::trim(p.descr)}, {"valuta", text::trim(p.valuta)},
                       {"tipo", p.tipo}, {"gestore", p.gestore}, {"categoria", p.categoria}});
}

// The asset class written through the engine's writer, inside the caller's transaction.
void scriviClasse(qint64 key, qint64 classe) {
  // The writer reports failure by its return value; throwing here makes the caller leave before
  // its commit, so no product is stored without its class.
  if (!engine::scriviInfoProdotto(key, classe, 1))
    throw Spiegazione{db::err::kGeneric,
                      QString::fromUtf8("Il prodotto non è stato memorizzato: non è stato possibile scriverne "
                                        "l'asset class. Riprovare; se l'errore si ripete, verificare che "
                                        "l'archivio dei dati sia raggiungibile.")};
}

EsitoProdotto errore(int numero, const QString& descrizione, const QString& messaggio) {
  EsitoProdotto e;
  e.tipo = EsitoProdotto::Errore;
  e.numero = numero;
  e.descrizione = descrizione;
  e.messaggio = messaggio;
  return e;
}

// Runs a store, turning its failure into the outcome the editor reports.
template <class Fn>
EsitoProdotto protetto(Fn&& fn) {
  // The locals of `fn`, the transaction among them, are destroyed before a handler runs, so the
  // message is built with the transaction already gone. Exceptions of other types pass through.
  try {
    return fn();
  } catch (const Spiegazione& s) {
    return errore(s.numero, s.testo, db::explainedErrorText(s.testo, s.numero));
  } catch (const db::Error& e) {
    return errore(e.number(), e.description(), db::saveErrorText(e));
  } catch (const engine::Errore& e) {
    return errore(e.numero(), e.descrizione(), "errore n. " + QString::number(e.numero()) + " " + e.descrizione());
  }
}

}  // namespace

ElencoPersonali prodottiPersonali() {
  ElencoPersonali out;
  const auto righe = principale().query(
      "SELECT key, isin, descr, valuta, tipo, gestore, categoria, flagTlxMot FROM Prodotti WHERE key >= ? ORDER BY descr",
      {engine::primaChiavePersonale});
  // Taken before the pseudo-product is skipped: with only row 3000000 in the table this is false
  // while `prodotti` stays empty.
  out.nessunaRiga = righe.empty();
  for (const db::Row& r : righe) {
    const qint64 key = r.integer("key");
    if (key == engine::codProdPCT) continue;
    RigaProdottoPersonale p;
    p.key = key;
    p.isin = r.text("isin");
    p.descr = r.text("descr");
    p.valuta = r.text("valuta");
    p.tipo = r.text("tipo");
    p.gestore = r.text("gestore");
    p.categoria = r.text("categoria");
    p.flagTlxMot = r.text("flagTlxMot");
    p.ultimoValore = engine::ultimoValorePers(key);
    // The date is a side result of the call above, left in the shared engine state; read it before
    // the next product's lookup replaces it.
    p.dataUltimoValore = engine::state().dataUltimoValorePers;
    p.codTipoCLI = engine::tipoClienteProdotto(key);
    out.prodotti.push_back(p);
  }
  return out;
}

std::vector<QString> valuteProdottiPersonali() {
  std::vector<QString> out;
  const auto righe = db::Connection(shell::cnProdotti).query("SELECT DISTINCT valuta FROM ValoriValute ORDER BY valuta");
  if (righe.empty()) return out;
  // Put first whatever its place in the alphabet: rates in USD and CHF give EUR, CHF, USD.
  out.push_back("EUR");
  for (const db::Row& r : righe) out.push_back(r.text("valuta"));
  return out;
}

std::vector<ClasseUtente> classiUtente() {
  std::vector<ClasseUtente> out;
  for (const db::Row& r : principale().query("SELECT cod, descrizione FROM TipologieUtente ORDER BY seq"))
    out.push_back({r.integer("cod"), r.text("descrizione")});
  return out;
}

qint64 prossimaChiavePersonale() {
  // Every table a deletion leaves rows in, beside the products themselves.
  const QVariant massima = principale().scalar(
      "SELECT MAX(k) FROM ("
      "SELECT MAX(key) AS k FROM Prodotti WHERE key >= ? "
      "UNION ALL SELECT MAX(key) FROM ValoriProdPers WHERE key >= ? "
      "UNION ALL SELECT MAX(key) FROM InfoProdotti WHERE key >= ? "
      "UNION ALL SELECT MAX(key) FROM infoTlxMot WHERE key >= ? "
      "UNION ALL SELECT MAX(key) FROM ListePersonaliDetail WHERE key >= ? "
      "UNION ALL SELECT MAX(key) FROM IndiciPersonaliDetail WHERE key >= ? AND tipo = 'P' "
      "UNION ALL SELECT MAX(codProd) FROM pac WHERE codProd >= ?)",
      QVariantList(7, engine::primaChiavePersonale));
  // Nothing found starts from 3000000, so the first product gets 3000001, the same as when only
  // the pseudo-product is there.
  const qint64 base = massima.isNull() ? engine::primaChiavePersonale : massima.toLongLong();
  return base + 1;
}

EsitoProdotto inserisciProdottoPersonale(const DatiProdottoPersonale& p, const CampiDatiAggiuntivi* bond) {
  return protetto([&] {
    controllaValori(p);
    const db::Connection cn = principale();
    db::Transaction tx(cn);
    const QString isin = text::trim(p.isin);
    // Products without an ISIN are all stored as " ", so an empty one is not searched for. The
    // search has no key limit: a product of the maker's copy with this ISIN also stops the insert.
    if (!isin.isEmpty() && cn.first("SELECT 1 FROM Prodotti WHERE isin = ? LIMIT 1", {isin})) {
      EsitoProdotto e;
      e.tipo = EsitoProdotto::IsinEsistente;
      return e;
    }
    // Must stay inside the transaction: the key is only computed here, not reserved, until the
    // rows below are written.
    const qint64 key = prossimaChiavePersonale();
    if (!p.classe) throw nessunaClasse();
    scriviClasse(key, *p.classe);
    cn.exec("INSERT INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, descrGestore, categoria, "
            "descrCategoria, flagTlxMot, flagElab) VALUES (?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ', ?, 1)",
            {key, testoMaiNull(isin), text::trim(p.descr), text::trim(p.valuta), p.tipo, p.gestore, p.categoria,
             p.flagTlxMot});
    // Comes after the key is known and before the commit, so product and bond data are stored
    // together or not at all.
    if (bond) memorizzaDatiAggiuntivi(key, *bond);
    tx.commit();
    EsitoProdotto e;
    e.key = key;
    return e;
  });
}

EsitoProdotto modificaProdottoPersonale(const DatiProdottoPersonale& p, const CampiDatiAggiuntivi* bond,
                                        bool cancellaBond) {
  return protetto([&] {
    controllaValori(p);
    const db::Connection cn = principale();
    db::Transaction tx(cn);
    const QString isin = text::trim(p.isin);
    if (!isin.isEmpty()) {
      // The product's own row is excluded, otherwise saving it with its ISIN unchanged would be
      // refused.
      if (const auto altro = cn.first("SELECT key FROM Prodotti WHERE isin = ? AND key <> ? LIMIT 1", {isin, p.key})) {
        // Only reads have run so far; the transaction is closed before the other product's
        // description is looked up.
        tx.rollback();
        EsitoProdotto e;
        e.tipo = EsitoProdotto::IsinEsistente;
        e.altro = shell::descrProdotto(altro->integer("key"));
        return e;
      }
    }
    if (!p.classe) throw nessunaClasse();
    scriviClasse(p.key, *p.classe);
    // Columns not named here, such as `item0` and the two descriptions, keep their stored values.
    const int cambiate =
        cn.exec("UPDATE Prodotti SET tipo = ?, gestore = ?, categoria = ?, isin = ?, descr = ?, valuta = ?, "
                "flagTlxMot = ? WHERE key = ?",
                {p.tipo, p.gestore, p.categoria, testoMaiNull(isin), text::trim(p.descr), text::trim(p.valuta),
                 p.flagTlxMot, p.key});
    // An UPDATE that matches no row is not a database error, so the count is tested. It must
    // precede the commit, because the asset class has already been written for this key.
    if (cambiate == 0)
      throw Spiegazione{3021, QString::fromUtf8("Il prodotto non esiste più in archivio: è stato cancellato da "
                                                "un'altra postazione. Nulla è stato memorizzato; per inserirlo di "
                                                "nuovo scegliere \"Inserimento\".")};
    // Deletion wins: with `cancellaBond` true a given `bond` is ignored. With neither, the stored
    // bond data stay.
    if (cancellaBond) cn.exec("DELETE FROM infoTlxMot WHERE key = ?", {p.key});
    else if (bond) memorizzaDatiAggiuntivi(p.key, *bond);
    tx.commit();
    EsitoProdotto e;
    e.key = p.key;
    return e;
  });
}

EsitoCancellazione cancellaProdottoPersonale(qint64 key) {
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  // Asked inside the transaction, so the answer still holds when the rows are deleted; a used
  // product returns before any write.
  if (engine::prodottoUsato(QString::number(key))) return EsitoCancellazione::Usato;
  const bool trovato = cn.exec("DELETE FROM Prodotti WHERE key = ?", {key}) > 0;
  // Runs even when the product row was not there, which clears bond data left without a product;
  // the outcome still says `NonTrovato`.
  cn.exec("DELETE FROM infoTlxMot WHERE key = ?", {key});
  tx.commit();
  return trovato ? EsitoCancellazione::Cancellato : EsitoCancellazione::NonTrovato;
}

}  // namespace products
