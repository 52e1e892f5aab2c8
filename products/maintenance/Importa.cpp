/*
 * Brings new catalogue rows from the products database into the main one and fills in missing
 * currencies. decidi only reads and returns a Decisione holding everything to be written;
 * importaProdottiNuovi applies it in one transaction. Because the reading comes before the
 * transaction, a db::Stato taken first tells whether the shared files changed in between, in which
 * case the decision is made again. New rows are recognised by key alone: those above the highest
 * key already held.
 */
#include "products/maintenance/Importa.h"

#include <QHash>
#include <vector>

#include "engine/Comune.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/db/Stato.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"

namespace products {
namespace {

using namespace manutenzione;

struct Valuta {
  qint64 key = 0;
  QVariant valuta;
};

// The description stays a QVariant, so a Null in the catalogue is written as Null.
struct Codice {
  qint64 key = 0;
  QVariant descr;
};

// Rows of a catalogue code table above the highest key of the main database's copy; none when
// the main database has no copy.
std::vector<Codice> codiciNuovi(const QString& tabella) {
  const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);
  std::vector<Codice> out;
  if (!principale.tableExists(tabella)) return out;
  // The maximum of an empty table is Null and converts to 0, so an empty copy receives every row
  // with a key above 0.
  const qint64 massimo = principale.scalar("SELECT MAX(key) FROM " + db::quoteId(tabella)).toLongLong();
  for (const db::Row& r :
       prodotti.query("SELECT key, descr FROM " + db::quoteId(tabella) + " WHERE key > ? ORDER BY key", {massimo}))
    out.push_back({r.integer("key"), r.value("descr")});
  return out;
}

struct Prodotto {
  qint64 key = 0, gestore = 0, categoria = 0, flagElab = 0, flagTLXMOT = 0;
  QString item0, isin, tipo, descr, valuta, descrGestore, descrCategoria, escluso;
};

// A Null stops the whole import with an error naming the column, where a plain read would let it
// through as a value. intero does the same for numbers.
QString testo(const db::Row& r, const QString& colonna) {
  if (r.isNull(colonna)) erroreNull(colonna);
  return r.text(colonna);
}
qint64 intero(const db::Row& r, const QString& colonna) {
  if (r.isNull(colonna)) erroreNull(colonna);
  return r.integer(colonna);
}

// Holds all the writes of a run in memory, so a stale decision can be thrown away and replaced
// whole.
struct Decisione {
  std::vector<Valuta> valute;
  std::vector<Prodotto> prodotti;
  std::vector<Codice> gestori, categorie, tipologie;
};

Decisione decidi() {
  const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);
  Decisione d;

  // 1. Currencies: the catalogue's codes read once, the first row of each trimmed code kept.
  const auto senzaValuta =
      principale.query("SELECT key, item0 FROM Prodotti WHERE valuta IS NULL OR TRIM(valuta) = '' ORDER BY key");
  if (!senzaValuta.empty()) {
    QHash<QString, QVariant> valutaDi;
    prodotti.forEach("SELECT item0, valuta FROM Prodotti ORDER BY key", {}, [&](const db::Row& r) {
      const QString codice = text::trim(r.text("item0")).toLower();
      // Rows arrive by ascending key and the first one stays, so the lowest key decides when a
      // code is repeated. Codes are compared trimmed and in lower case: " Ab1" and "AB1 " are the
      // same code.
      if (!valutaDi.contains(codice)) valutaDi.insert(codice, r.value("valuta"));
      return true;
    });
    for (const db::Row& r : senzaValuta) {
      const auto it = valutaDi.constFind(text::trim(testo(r, "item0")).toLower());
      // A copy whose code the catalogue does not have is left without a currency and is not
      // counted.
      if (it != valutaDi.constEnd()) d.valute.push_back({r.integer("key"), it.value()});
    }
  }

  // 2. Products above the highest catalogue key of the main database.
  const qint64 massimo =
      principale.scalar("SELECT MAX(key) FROM Prodotti WHERE key < ?", {kPrimaChiavePersonale}).toLongLong();
  prodotti.forEach(
      "SELECT key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, flagElab, "
      "flagTLXMOT, escluso FROM Prodotti WHERE key > ? ORDER BY key",
      {massimo}, [&](const db::Row& r) {
        Prodotto p;
        p.key = intero(r, "key");
        p.item0 = testo(r, "item0");
        p.isin = testo(r, "isin");
        p.tipo = QString::number(intero(r, "tipo"));
        p.descr = testo(r, "descr");
        p.valuta = testo(r, "valuta");
        p.gestore = intero(r, "gestore");
        p.descrGestore = testo(r, "descrGestore");
        p.categoria = intero(r, "categoria");
        p.descrCategoria = testo(r, "descrCategoria");
        p.flagElab = intero(r, "flagElab");
        p.flagTLXMOT = intero(r, "flagTLXMOT");
        // The one column read without the Null check, so a Null here does not stop the import.
        p.escluso = r.text("escluso");
        d.prodotti.push_back(std::move(p));
        return true;
      });

  // 3-5. The code tables, where the main database keeps a copy.
  d.gestori = codiciNuovi("ProdottiGestori");
  d.categorie = codiciNuovi("ProdottiCategoria");
  d.tipologie = codiciNuovi("ProdottiTipologia");
  return d;
}

void aggiungiCodici(const db::Connection& cn, const QString& tabella, const std::vector<Codice>& righe) {
  for (const Codice& c : righe)
    cn.exec("INSERT INTO " + db::quoteId(tabella) + " (key, descr) VALUES (?, ?)", {c.key, c.descr});
}

}  // namespace

// The result tells whether new rows came in, not whether the run succeeded: false also means that
// nothing was new. A caller that needs the difference gets the counts through esito, which are all
// zero after a failure.
bool importaProdottiNuovi(EsitoImportazione* esito) {
  EsitoImportazione e;
  try {
    // Taken before decidi reads, so a save made during the reading is noticed as well.
    const db::Stato letto(engine::detail::fileCondivisi());
    Decisione d = decidi();
    const db::Connection principale(shell::cnDbBrixo);
    db::Transaction tx(principale);
    // Another workstation saved meanwhile (another import, a currency filled): decided again on
    // what the write holds.
    if (!letto.invariato()) d = decidi();
    for (const Valuta& v : d.valute) principale.exec("UPDATE Prodotti SET valuta = ? WHERE key = ?", {v.valuta, v.key});
    e.valute = static_cast<int>(d.valute.size());
    // Only insertions that report success are counted, so the total shown can be lower than the
    // number of products decided.
    for (const Prodotto& p : d.prodotti)
      if (engine::inserisciProdotto(p.key, p.item0, p.isin, p.tipo, p.descr, p.valuta, p.gestore, p.descrGestore,
                                    p.categoria, p.descrCategoria, p.flagElab, p.flagTLXMOT, p.escluso))
        ++e.prodotti;
    aggiungiCodici(principale, "ProdottiGestori", d.gestori);
    aggiungiCodici(principale, "ProdottiCategoria", d.categorie);
    aggiungiCodici(principale, "ProdottiTipologia", d.tipologie);
    e.gestori = static_cast<int>(d.gestori.size());
    e.categorie = static_cast<int>(d.categorie.size());
    e.tipologie = static_cast<int>(d.tipologie.size());
    tx.commit();
  } catch (const db::Error& err) {
    if (esito) *esito = {};
    mostraErrore(err);
    return false;
  }
  // Set only after the commit, so the caller never sees counts of rows that were not saved.
  if (esito) *esito = e;

  if (e.valute > 0) ui::msgBox("Aggiornata la valuta di " + QString::number(e.valute) + " record", ui::vbInformation);
  // Currencies are left out of the sum: a run that only filled currencies shows its own message
  // and still returns false.
  if (e.prodotti + e.gestori + e.categorie + e.tipologie == 0) return false;
  ui::msgBox("Importati: \r\n- " + QString::number(e.prodotti) + " Prodotti finanziari\r\n- " +
                 QString::number(e.gestori) + " Gestori Prodotti finanziari\r\n- " + QString::number(e.categorie) +
                 " Categorie Prodotti finanziari\r\n- " + QString::number(e.tipologie) +
                 " Tipologie Prodotti finanziari\r\nOperazione completata",
             ui::vbInformation);
  return true;
}

}  // namespace products
