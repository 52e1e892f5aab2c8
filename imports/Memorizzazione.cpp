/*
 * Stores a statement's movements in two steps. preparaMemorizzazione decides: it puts the grid in
 * statement order, pairs the agreement rows, finds the action of the others and returns a Piano
 * with either a refusal or the rows to write. memorizza carries that Piano out in one transaction:
 * it deletes the period, gets the portfolio, appends what is not there yet and has the units
 * recalculated. The descriptions met for the first time go to another database after the commit,
 * so a failure there does not undo the movements.
 */
#include "imports/Memorizzazione.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/State.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace imports {
namespace {

constexpr const char* kTitoloPCT = "PRONTI CONTRO TERMINE EUR";

db::Connection principale() { return db::Connection(shell::cnDbBrixo); }

QString cella(const RigaGriglia& r, int c) { return c < r.celle.size() ? r.celle.at(c) : QString(); }
double numeroCella(const RigaGriglia& r, int c) { return text::parseNumber(cella(r, c)); }
qint64 chiave(const RigaGriglia& r) { return static_cast<qint64>(text::val(cella(r, mov::kKeyProd))); }

QString riga(const RigaGriglia& r) { return "riga " + QString::number(r.rigaFile) + " del tracciato: "; }

// The rows in statement order ("Sort").
std::vector<const RigaGriglia*> inOrdine(const std::vector<RigaGriglia>& righe) {
  // The sort number is read once for each row instead of at each comparison. The pointers refer to
  // the caller's rows, which must stay in place while the result is used.
  std::vector<std::pair<double, const RigaGriglia*>> chiavi;
  chiavi.reserve(righe.size());
  for (const RigaGriglia& r : righe) chiavi.emplace_back(text::val(cella(r, mov::kSort)), &r);
  std::stable_sort(chiavi.begin(), chiavi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const RigaGriglia*> out;
  out.reserve(chiavi.size());
  for (const auto& c : chiavi) out.push_back(c.second);
  return out;
}

QString messaggioAzione0(const RigaGriglia& r) {
  return "Per il prodotto \"" + cella(r, mov::kDenominazione) + "\" in data " + cella(r, mov::kData) +
         ", il tipo movimento \"" + cella(r, mov::kTipo) + "\" non ha un'azione definita!";
}

// The agreements: a row of the agreement title not excluded and the row after it.
void preparaPCT(const std::vector<const RigaGriglia*>& righe, Piano& p, const DatiMemorizzazione& d) {
  for (size_t r = 0; r < righe.size(); ++r) {
    const RigaGriglia& primo = *righe[r];
    if (cella(primo, mov::kDenominazione).compare(kTitoloPCT, Qt::CaseInsensitive) != 0 ||
        escluso(cella(primo, mov::kEscl)))
      continue;
    // The second row must follow the first directly in statement order. It is consumed with it
    // (++r), so it does not open a pair of its own.
    if (r + 1 >= righe.size() ||
        cella(*righe[r + 1], mov::kDenominazione).compare(kTitoloPCT, Qt::CaseInsensitive) != 0) {
      p.rifiuto = riga(primo) + "il pronti contro termine non ha la sua seconda riga.";
      return;
    }
    const RigaGriglia& secondo = *righe[++r];
    // The type of the first row alone tells which of the two is the purchase; the type of the
    // second is not read.
    const QString tipo = cella(primo, mov::kTipo);
    const RigaGriglia* acquisto = nullptr;
    const RigaGriglia* rimborso = nullptr;
    if (tipo.contains("Acquisto", Qt::CaseInsensitive)) {
      acquisto = &primo;
      rimborso = &secondo;
    }
    if (tipo.contains("Vendita", Qt::CaseInsensitive)) {  // prevails when both are written
      acquisto = &secondo;
      rimborso = &primo;
    }
    // A pair with neither word is noted by its first line and the reading goes on, while the
    // refusals below stop the whole store.
    if (!acquisto) {
      p.pctNonMemorizzati.push_back(primo.rigaFile);
      continue;
    }
    movements::DatiPCT a;
    a.codPort = d.codPort;
    a.descr = d.titoloPort;
    a.importoAcq = numeroCella(*acquisto, mov::kLordo);
    // The redemption may carry either sign ("-10.000,00" counts as 10000). The purchase keeps its
    // own, so a negative one is refused by the check on amounts below 1.
    a.importoRimborso = std::abs(numeroCella(*rimborso, mov::kLordo));
    // Comes before the checks on the dates: a pair without an amount is noted as not stored even
    // when its dates are missing.
    if (a.importoAcq == 0 || a.importoRimborso == 0) {
      p.pctNonMemorizzati.push_back(primo.rigaFile);
      continue;
    }
    a.dataAcq = dataTracciato(cella(*acquisto, mov::kData));
    a.dataRimborso = dataTracciato(cella(*rimborso, mov::kData));
    if (!a.dataAcq.isValid() || !a.dataRimborso.isValid()) {
      p.rifiuto = riga(primo) + "il pronti contro termine non ha le date di acquisto e di rimborso.";
      return;
    }
    if (a.dataAcq == a.dataRimborso) {
      p.rifiuto = riga(primo) + "il pronti contro termine ha la stessa data di acquisto e di rimborso.";
      return;
    }
    if (a.dataRimborso < a.dataAcq) {
      p.rifiuto = riga(primo) + "la data di rimborso del pronti contro termine è minore di quella di acquisto.";
      return;
    }
    if (a.importoAcq < 1 || a.importoRimborso < 1) {
      p.rifiuto = riga(primo) + "gli importi del pronti contro termine non sono validi.";
      return;
    }
    try {
      schema::checkValues(schema::DbFile::Main, "PCT", {{"importoAcq", a.importoAcq}, {"importoRimborso", a.importoRimborso}});
    } catch (const db::Error& e) {
      // Only a value the column cannot take becomes a refusal with its line; other database errors
      // go up to the caller.
      if (!e.isRefusedValue()) throw;
      p.rifiuto = riga(primo) + e.description();
      return;
    }
    // Calculated last, when the redemption is known to be at least one day after the purchase and
    // both amounts to be at least 1.
    a.rendimento = movements::rendimentoPCT(a.importoAcq, a.importoRimborso, a.dataAcq, a.dataRimborso);
    p.pct.push_back(a);
  }
}

}  // namespace

// Lists at most ten lines: eleven of them give ten numbers and "…". Numbers of 0 or below are left
// out, and a list with no others gives an empty text, without "riga".
QString righeTracciato(const std::vector<int>& righe) {
  QStringList numeri;
  for (const int r : righe) {
    if (r <= 0) continue;
    if (numeri.size() == 10) {
      numeri << QString::fromUtf8("…");
      break;
    }
    numeri << QString::number(r);
  }
  if (numeri.isEmpty()) return {};
  return (numeri.size() == 1 ? "riga " : "righe ") + numeri.join(", ");
}

// Converti.mdb answers first; the other database is asked only when the first is closed or lacks
// the description. No value means that neither has it, which differs from a stored action 0: only
// the former makes the description a new one. Among several rows the lowest rowid decides.
std::optional<int> azioneCausale(const QString& descrizione) {
  if (db::isOpen(shell::cnConverti)) {
    const auto r = db::Connection(shell::cnConverti)
                       .first("SELECT azione FROM causali WHERE TitoloMovF = ? ORDER BY rowid LIMIT 1", {descrizione});
    if (r) return static_cast<int>(r->integer("azione"));
  }
  if (db::isOpen(shell::cnCausali)) {
    const auto r = db::Connection(shell::cnCausali)
                       .first("SELECT Azione FROM causali WHERE TitoloMovF = ? ORDER BY rowid LIMIT 1", {descrizione});
    if (r) return static_cast<int>(r->integer("Azione"));
  }
  return std::nullopt;
}

namespace {

// The values of one column among the rows to store, checked against the table by the largest
// in size: one check stands for thousands of rows, and names the row it refuses.
class ColonnaDaControllare {
 public:
  ColonnaDaControllare(const char* tabella, const char* colonna) : tabella_(tabella), colonna_(colonna) {}
  void aggiungi(double valore, const RigaGriglia& r) {
    // The first value is taken even when it is 0, as `riga_` is still null. After that only a
    // larger size replaces it: -500 and then 300 keeps -500, and equal sizes keep the earlier row.
    if (riga_ && std::fabs(valore) <= std::fabs(massimo_)) return;
    massimo_ = valore;
    riga_ = &r;
  }
  // The refusal of the column, naming the statement line; nothing when every value fits.
  std::optional<QString> rifiuto() const {
    if (!riga_) return std::nullopt;
    try {
      schema::checkValues(schema::DbFile::Main, tabella_, {{colonna_, massimo_}});
    } catch (const db::Error& e) {
      if (!e.isRefusedValue()) throw;
      return riga(*riga_) + e.description();
    }
    return std::nullopt;
  }

 private:
  // The names and the row are held by pointer, not owned: the statement's rows must outlive this
  // object.
  const char* tabella_;
  const char* colonna_;
  double massimo_ = 0;
  const RigaGriglia* riga_ = nullptr;
};

}  // namespace

Piano preparaMemorizzazione(const DatiMemorizzazione& d) {
  Piano p;
  if (text::trim(d.ndg).isEmpty()) {
    p.rifiuto = "il tracciato non ha la riga del cliente (\"NDG: ... Intestazione: ...\").";
    return p;
  }
  const auto righe = inOrdine(d.movimenti);
  // The agreements come first, and a refusal among them ends the plan before the other rows are
  // looked at.
  preparaPCT(righe, p, d);
  if (p.rifiuto) return p;

  ColonnaDaControllare importi("ProdottiMovimenti", "importo"), quote("ProdottiMovimenti", "quote"),
      spese("ProdottiMovimenti", "Spese"), valori("ProdottiMovimenti", "valUnit"),
      cambi("ProdottiMovimenti", "rappCambio"), personali("ValoriProdPers", "valore");
  std::map<QString, int> azioni;  // by description, without regard to case
  // The product's kind, kept so that it is asked only once for each product.
  std::map<qint64, int> cedolaDividendo;
  qint64 precedente = 0;
  for (const RigaGriglia* r : righe) {
    if (escluso(cella(*r, mov::kEscl))) continue;
    const qint64 key = chiave(*r);
    // Goes up when the product changes from one row to the next, in statement order: keys 5, 5, 8
    // give 2. Excluded rows do not take part; agreement rows do, as they are dropped only after
    // the count.
    if (key != precedente) ++p.numProdotti;
    precedente = key;
    if (key == engine::codProdPCT) continue;
    const QDate data = dataTracciato(cella(*r, mov::kData));
    // A row without product or valid date is counted and passed over; it does not refuse the
    // store.
    if (key == 0 || !data.isValid()) {
      ++p.nonMemorizzati;
      continue;
    }
    const QString tipo = cella(*r, mov::kTipo);
    // Folded, so "Cedola" and "CEDOLA" share one search and one entry among the new descriptions,
    // in the spelling met first.
    const QString chiaveTipo = tipo.toCaseFolded();
    auto a = azioni.find(chiaveTipo);
    if (a == azioni.end()) {
      const std::optional<int> trovata = azioneCausale(tipo);
      if (!trovata) p.causaliNuove.push_back({tipo, d.titoloPort, cella(*r, mov::kDenominazione), d.ndg});
      // An unknown description is kept as action 0, so its next row finds it here and does not
      // report it as new again.
      a = azioni.emplace(chiaveTipo, trovata.value_or(0)).first;
    }
    const int azione = a->second;
    // Action 0 gives a notice for each row, but the row goes on to be stored.
    if (azione == 0) p.avvisiAzione0 << messaggioAzione0(*r);
    // Rows with action 2 or 5 are not stored, and no list or count of the plan mentions them.
    if (azione == 2 || azione == 5) continue;
    MovimentoDaScrivere m;
    m.codProd = key;
    m.data = data;
    // Action 3 stores the units without the amount, action 4 the amount without the units. With
    // 100,00 and 10 units, action 3 gives 0 and 10, action 4 gives 100 and 0.
    m.importo = azione == 3 ? 0 : numeroCella(*r, mov::kLordo);
    m.quote = azione == 4 ? 0 : numeroCella(*r, mov::kQuote);
    // Tested after the action has been applied: a row with action 3 and no units ends here even if
    // it shows an amount.
    if (m.importo == 0 && m.quote == 0) {
      p.senzaImportoNeQuote.push_back(r->rigaFile);
      continue;
    }
    m.spese = numeroCella(*r, mov::kSpese);
    m.valUnit = numeroCella(*r, mov::kValUnitEur);
    m.cambio = numeroCella(*r, mov::kCambio);
    if (m.importo == 0 || m.quote == 0) {
      auto t = cedolaDividendo.find(key);
      if (t == cedolaDividendo.end()) {
        // Called for what it leaves in the shared shell state: the flag must be read straight
        // after it, before another product is asked about.
        shell::tipoProdotto(key);
        t = cedolaDividendo.emplace(key, shell::state().flagRedditoFisso == 1 ? 1 : 2).first;
      }
      m.cedDiv = t->second;
    }
    p.movimenti.push_back(m);
    // The columns get the values as they will be stored, so an amount dropped by its action cannot
    // refuse the statement.
    importi.aggiungi(m.importo, *r);
    quote.aggiungi(m.quote, *r);
    spese.aggiungi(m.spese, *r);
    valori.aggiungi(m.valUnit, *r);
    cambi.aggiungi(m.cambio, *r);
    const double valoreOrig = numeroCella(*r, mov::kValUnitOrig);
    if (d.valoriUnitari && valoreOrig > 0) {
      // One value for each product and day: a later row of the same day replaces the earlier one.
      p.valoriPersonali[{key, data}] = valoreOrig;
      personali.aggiungi(valoreOrig, *r);
    }
  }
  for (const ColonnaDaControllare* c : {&importi, &quote, &spese, &valori, &cambi, &personali})
    if ((p.rifiuto = c->rifiuto())) return p;
  return p;
}

namespace {

// Deletes the portfolio's movements of the period (all, or those of the products listed and
// not excluded) with the agreements of any deleted leg; returns the products that lost rows.
std::set<qint64> cancellaPeriodo(const db::Connection& cn, const DatiMemorizzazione& d, bool& pctToccati) {
  const QString sql = "SELECT key, codprod, codPCT FROM ProdottiMovimenti WHERE codport = ? AND datope >= ? AND datope <= ?";
  const QVariantList parametri{d.codPort, d.da, d.a};
  std::set<qint64> prodotti;
  if (!d.cancellaTutti) {
    for (const QStringList& r : d.prodotti)
      if (!escluso(r.value(prod::kSel))) prodotti.insert(static_cast<qint64>(text::val(r.value(prod::kKeyProd))));
    // With no product chosen nothing is deleted; an empty choice does not stand for all products.
    if (prodotti.empty()) return {};
  }
  // The keys are gathered first and the rows deleted afterwards, so the table does not change
  // while it is being read.
  std::set<qint64> chiavi, accordi, toccati;
  for (const db::Row& r : cn.query(sql, parametri)) {
    const qint64 codProd = r.integer("codprod");
    if (!d.cancellaTutti && !prodotti.count(codProd)) continue;
    chiavi.insert(r.integer("key"));
    if (codProd == engine::codProdPCT) {
      pctToccati = true;
      // One leg inside the period is enough to mark the whole agreement.
      if (r.integer("codPCT") != 0) accordi.insert(r.integer("codPCT"));
    } else {
      toccati.insert(codProd);
    }
  }
  for (const qint64 k : chiavi) cn.exec("DELETE FROM ProdottiMovimenti WHERE key = ?", {k});
  // The other leg goes too, even outside the period: with a purchase on 10/03, a redemption on
  // 10/06 and a period ending 31/03, both legs and the row of `PCT` are deleted.
  for (const qint64 k : accordi) {
    cn.exec("DELETE FROM ProdottiMovimenti WHERE codPCT = ? AND codprod = ?", {k, engine::codProdPCT});
    cn.exec("DELETE FROM PCT WHERE key = ?", {k});
  }
  return toccati;
}

// What tells a statement line already stored in a portfolio: product, date, amount in cents
// and units to the five decimals the grid shows, as stored (after the line's action).
using Impronta = std::tuple<qint64, QString, qint64, qint64>;
Impronta impronta(qint64 codProd, const QDate& data, double importo, double quote) {
  return {codProd, text::toIso(data), qRound64(importo * 100), qRound64(quote * 100000)};
}

// The movements of the products that the portfolio holds (after the deletion of the period);
// agreement legs and plan instalments are no statement lines.
RighePresenti<Impronta> movimentiPresenti(const db::Connection& cn, qint64 codPort,
                                          const std::vector<MovimentoDaScrivere>& daScrivere) {
  // Only the products about to be written are read; the rest of the portfolio cannot match.
  std::set<qint64> prodotti;
  for (const MovimentoDaScrivere& m : daScrivere) prodotti.insert(m.codProd);
  RighePresenti<Impronta> presenti;
  for (const qint64 k : prodotti)
    cn.forEach("SELECT datope, importo, quote FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND "
               "codPCT = 0 AND codpac = 0",
               {codPort, k}, [&](const db::Row& r) {
                 presenti.aggiungi(impronta(k, text::fromIso(r.text("datope")), r.number("importo"), r.number("quote")));
                 return true;
               });
  return presenti;
}

// The agreements of the portfolio, by their dates and amounts in cents.
using ImprontaPCT = std::tuple<QString, qint64, QString, qint64>;
ImprontaPCT impronta(const QDate& acquisto, double importoAcq, const QDate& rimborso, double importoRimborso) {
  return {text::toIso(acquisto), qRound64(importoAcq * 100), text::toIso(rimborso), qRound64(importoRimborso * 100)};
}
RighePresenti<ImprontaPCT> accordiPresenti(const db::Connection& cn, qint64 codPort) {
  RighePresenti<ImprontaPCT> presenti;
  for (const db::Row& r : cn.query("SELECT dataAcq, importoAcq, dataRimborso, importoRimborso FROM PCT WHERE codPort = ?",
                                   {codPort}))
    presenti.aggiungi(impronta(text::fromIso(r.text("dataAcq")), r.number("importoAcq"),
                               text::fromIso(r.text("dataRimborso")), r.number("importoRimborso")));
  return presenti;
}

void registraCausali(const std::vector<CausaleNuova>& nuove) {
  // With the database closed the new descriptions are dropped without an error.
  if (nuove.empty() || !db::isOpen(shell::cnCausali)) return;
  const db::Connection cn(shell::cnCausali);
  // A transaction of its own: either all the descriptions are added or none. They carry action 0,
  // so at the next store azioneCausale finds them and they are no longer new.
  db::Transaction tx(cn);
  for (const CausaleNuova& c : nuove)
    cn.exec("INSERT INTO causali (TitoloMovF, Azione, TitoloPort, TitoloProd, NDG) VALUES (?, 0, ?, ?, ?)",
            {c.titoloMovF, c.titoloPort, c.titoloProd, c.ndg});
  tx.commit();
}

}  // namespace

void scriviValorePersonale(const db::Connection& cn, qint64 key, const QDate& data, double valore) {
  // An update that touches no row means that the day has no value yet, and only then is one
  // inserted; storing the same day again rewrites it instead of doubling it.
  if (cn.exec("UPDATE ValoriProdPers SET valore = ? WHERE key = ? AND data = ?", {valore, key, data}) == 0)
    cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)", {key, data, valore});
}

// The plan's refusal is not looked at here: the caller must pass a plan without one, prepared from
// the same `d`.
EsitoMemorizzazione memorizza(const DatiMemorizzazione& d, const Piano& p) {
  EsitoMemorizzazione esito;
  {
    engine::detail::AvvisiDopoLaScrittura avvisi;  // the engine's messages come after the commit
    const db::Connection cn = principale();
    try {
      db::Transaction tx(cn);
      std::set<qint64> toccati;
      // The agreements need recalculating when the plan brings some or when the deletion removes a
      // leg; cancellaPeriodo only ever sets this to true.
      bool pctToccati = !p.pct.empty();
      // Must come before the stored rows are read for comparison, otherwise the lines of the
      // period would count as already present and be skipped.
      if (d.codPort > 0) toccati = cancellaPeriodo(cn, d, pctToccati);

      const PortafoglioImportato portafoglio =
          portafoglioTracciato(d.ndg, d.titoloPort, d.profilo, d.dataPrimoMov, 2, d.codPort);
      // From here on this code is the one to use: `d.codPort` is 0 for a portfolio just created.
      const qint64 codPort = portafoglio.codPort;

      // What the deletion left of an earlier store (lines outside the period) is not stored again.
      RighePresenti<Impronta> presenti;
      RighePresenti<ImprontaPCT> accordi;
      // A new portfolio holds nothing, so both sets stay empty and every line of the plan is
      // written, equal ones included.
      if (d.codPort > 0) {
        presenti = movimentiPresenti(cn, codPort, p.movimenti);
        accordi = accordiPresenti(cn, codPort);
      }
      for (const MovimentoDaScrivere& m : p.movimenti) {
        if (presenti.prendi(impronta(m.codProd, m.data, m.importo, m.quote))) {
          ++esito.giaPresenti;
          continue;
        }
        cn.exec("INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, codpac, codPCT, quote, cedDiv, "
                "keyTestata, keyElemento, valUnit, blocco, quoteDopoOp, valoreDopoOp, Bolli, Imposte, Commissioni, "
                "Spese, rappCambio) VALUES (?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, 0, 0, 0, 0, 0, 0, ?, ?)",
                {m.data, codPort, m.codProd, m.importo, m.quote, m.cedDiv, m.valUnit, m.spese, m.cambio});
        // A product whose lines were all present is not marked here; one that lost rows in the
        // deletion is in the set already.
        toccati.insert(m.codProd);
      }
      for (const auto& [chiave, valore] : p.valoriPersonali)
        scriviValorePersonale(cn, chiave.first, chiave.second, valore);
      // Taken by copy because the plan is const and its agreements carry the code known at
      // preparation, which is 0 for a new portfolio.
      for (movements::DatiPCT a : p.pct) {
        if (accordi.prendi(impronta(a.dataAcq, a.importoAcq, a.dataRimborso, a.importoRimborso))) {
          esito.giaPresenti += 2;  // its two movements
          continue;
        }
        a.codPort = codPort;
        movements::inserisciPCT(a);
      }
      // Runs after all the insertions, once for each product. The rows go in with `quoteDopoOp` 0,
      // so the search for negative units makes sense only after the recalculation; a product found
      // there is named in the outcome and does not stop the store.
      for (const qint64 k : toccati) {
        engine::ricalcolaQuoteProdotto(codPort, k, true);
        if (cn.first("SELECT 1 FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND quoteDopoOp < 0 LIMIT 1",
                     {codPort, k}))
          esito.prodottiNegativi << shell::descrProdotto(k);
      }
      // The agreements' product is not among `toccati`, as both the preparation and the deletion
      // keep it apart, so it has its own recalculation.
      if (pctToccati) engine::ricalcolaQuotePCT(codPort);
      tx.commit();
      esito.codPort = codPort;
      esito.profiloNonTrovato = portafoglio.profiloNonTrovato;
      esito.riuscita = true;
    } catch (const db::Error& e) {
      esito.errore = e.description();
      // Clears what the loops had gathered before the failure; `codPort` and `riuscita` are set
      // only after the commit and need no reset.
      esito.prodottiNegativi.clear();
      esito.giaPresenti = 0;
      return esito;
    }
  }
  // Reached only after a successful commit: an error here goes to its own field, and `riuscita`
  // stays true.
  try {
    registraCausali(p.causaliNuove);
  } catch (const db::Error& e) {
    esito.erroreCausali = e.description();
  }
  return esito;
}

}  // namespace imports
