/*
 * Brings the main database's product copies into line with the catalogue in three stages: examine,
 * write, report. Corsa holds the state of one run: it loads the copies into memory, esamina and
 * passoCodici decide the changes against them, and scrivi applies the decisions in one
 * transaction. The complete and partial alignments differ in which products they feed to esamina
 * and in which columns they rewrite; controllaVariazioniProdotti picks between them by date. The
 * db::Stato must be taken before Corsa is constructed, or a save made between the two would go
 * unnoticed.
 */
#include "products/maintenance/Allineamento.h"

#include <QHash>
#include <QSet>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/Comune.h"
#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "platform/db/Stato.h"
#include "platform/text/Text.h"
#include "products/maintenance/Comune.h"
#include "products/maintenance/Importa.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace products {
namespace {

using namespace manutenzione;

// The compared fields first: a pass that only compares reads kConfrontate.
const QString kConfrontate = "key, isin, tipo, descr, valuta, gestore, categoria";
// Extends kConfrontate at its end, so positions 0 to 6 mean the same in both lists and
// Definizione::da can read either.
const QString kColonne = kConfrontate + ", descrGestore, descrCategoria, item0";

// A definition as stored, each field as read (Null kept).
struct Definizione {
  qint64 key = 0;
  QVariant isin, tipo, descr, valuta, gestore, categoria, descrGestore, descrCategoria, item0;

  // A row of "SELECT " + kConfrontate or kColonne, read by position.
  static Definizione da(const db::Row& r) {
    Definizione d{r.value(0).toLongLong(), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6),
                  {}, {}, {}};
    // Ten columns mean a kColonne row; with seven the last three fields stay Null.
    if (r.count() > 7) {
      d.descrGestore = r.value(7);
      d.descrCategoria = r.value(8);
      d.item0 = r.value(9);
    }
    return d;
  }
};

// The six compared fields: isin, descr, categoria, tipo, gestore, valuta (1 equal, 0 changed).
struct Confronto {
  int isin = 1, descr = 1, categoria = 1, tipo = 1, gestore = 1, valuta = 1;
  bool diverso() const { return !(isin && descr && categoria && tipo && gestore && valuta); }
};

// The comparison results become the 1 or 0 that scrivi stores in the sw columns of
// ProdottiVariati.
Confronto confronta(const Definizione& catalogo, const Definizione& copia) {
  Confronto c;
  c.isin = stessoValore(catalogo.isin, copia.isin, true);
  c.descr = stessoValore(catalogo.descr, copia.descr, true);
  c.categoria = stessoValore(catalogo.categoria, copia.categoria, false);
  c.tipo = stessoValore(catalogo.tipo, copia.tipo, false);
  c.gestore = stessoValore(catalogo.gestore, copia.gestore, false);
  c.valuta = stessoValore(catalogo.valuta, copia.valuta, true);
  return c;
}

struct Variato {
  Definizione prima;
  Confronto confronto;
};

// Serves one run: construct, examine, write, then show the texts and read the result. The
// Avanzamento is kept by address, so it must outlive the run; it is a pointer because scrivi swaps
// it for a silent one.
class Corsa {
 public:
  Corsa(const Avanzamento& a, bool completo) : a_(&a), completo_(completo) {
    dataProdotti_ = text::parseDate(shell::state().ultDataAggProdotti);
    leggiCopie();
  }

  // Compares one product of the catalogue with its copy; true when the copy was found.
  void esamina(const Definizione& catalogo, long contatore, long righe) {
    // The key must have a copy, which both examinations make sure of with haCopia before calling.
    auto it = copie_.find(catalogo.key);
    Definizione& copia = it.value();
    const Confronto c = confronta(catalogo, copia);
    if (!c.diverso()) return;
    a_->Percentuale(contatore, righe);
    // Products in use are counted and have their old definition kept; one not in use is still
    // rewritten below. The count includes a product already registered for this products date, so
    // it can exceed the rows added to ProdottiVariati.
    if (engine::prodottoUsato(QString::number(catalogo.key))) {
      ++esito_.allineati;
      // The row as stored: this run has written nothing yet, and changes it only after this.
      if (!variati_.count(catalogo.key) && !registrato(catalogo.key))
        if (const auto prima = db::Connection(shell::cnDbBrixo)
                                   .first("SELECT " + kColonne + " FROM Prodotti WHERE key = ?", {catalogo.key}))
          variati_[catalogo.key] = {Definizione::da(*prima), c};
    }
    // The copy in memory takes the new values at once. VarProdotti can list a key twice, say for
    // 10/02 and 20/02: the second examination then finds no difference, and the product is counted
    // once.
    copia.isin = catalogo.isin;
    copia.descr = catalogo.descr;
    copia.categoria = catalogo.categoria;
    copia.tipo = catalogo.tipo;
    copia.gestore = catalogo.gestore;
    copia.valuta = catalogo.valuta;
    // The complete run reads kConfrontate, so its catalogue row has no descriptions to copy; the
    // partial one reads kColonne.
    if (!completo_) {
      copia.descrCategoria = catalogo.descrCategoria;
      copia.descrGestore = catalogo.descrGestore;
    }
    riscritti_.insert(catalogo.key);
  }

  bool haCopia(qint64 key) const { return copie_.contains(key); }

  // The descr of each code row of the main database's copy, where there is one.
  void passoCodici(const QString& tabella, const QString& etichetta) {
    const db::Connection principale(shell::cnDbBrixo), prodotti(shell::cnProdotti);
    if (!principale.tableExists(tabella)) return;
    QSet<qint64> presenti;
    for (const db::Row& r : principale.query("SELECT key FROM " + db::quoteId(tabella))) presenti.insert(r.integer("key"));
    const auto righe = prodotti.query("SELECT key, descr FROM " + db::quoteId(tabella) + " ORDER BY key");
    const long n = static_cast<long>(righe.size());
    long trovate = 0, posizione = 0;
    for (const db::Row& r : righe) {
      ++posizione;
      // A code missing from the main copy is left out, not inserted. A matching one is queued even
      // when its descr is already the same.
      if (presenti.contains(r.integer("key"))) {
        ++trovate;
        codici_.push_back({tabella, r.integer("key"), r.value("descr")});
      }
      // The complete run shows the rows found, the partial one the rows passed. With 10 rows of
      // which 4 exist in the main copy, the last figure is 4/10 in the first case and 10/10 in the
      // second.
      const long contatore = completo_ ? trovate : posizione;
      if (!etichetta.isEmpty()) a_->Info(etichetta + QString::number(contatore) + "/" + QString::number(n));
      a_->Percentuale(contatore, n);
    }
  }

  // Writes what was decided. The decisions stand on the copies, the uses and the changes
  // kept as the write finds them: when another workstation saved since `letto` was taken
  // (before the copies were read), everything is decided again inside the write by `esame`
  // (the examination of this run, without progress), on what the transaction holds.
  template <typename Esame>
  void scrivi(const db::Stato& letto, Esame&& esame) {
    const db::Connection principale(shell::cnDbBrixo);
    db::Transaction tx(principale);
    if (!letto.invariato()) {
      // This silences the progress sent from within Corsa. The examination functions report
      // through their own argument, for which the esame lambdas pass senzaAvanzamento as well.
      const Avanzamento* mostrato = a_;
      a_ = &senzaAvanzamento();
      // The first decisions have to go: otherwise allineati would count the same products twice,
      // and keys that no longer differ would still be rewritten.
      variati_.clear();
      riscritti_.clear();
      codici_.clear();
      esito_ = {};
      leggiCopie();
      esame();
      a_ = mostrato;
    }
    // The values are bound by position, so the column order here must match the list p below, with
    // key last.
    const QString aggiorna = completo_
        ? "UPDATE Prodotti SET isin = ?, descr = ?, categoria = ?, tipo = ?, gestore = ?, valuta = ? WHERE key = ?"
        : "UPDATE Prodotti SET isin = ?, descr = ?, categoria = ?, tipo = ?, gestore = ?, valuta = ?, "
          "descrCategoria = ?, descrGestore = ? WHERE key = ?";
    for (qint64 key : riscritti_) {
      // By now this copy holds the catalogue's values, put there by esamina.
      const Definizione& d = copie_[key];
      QVariantList p{d.isin, d.descr, d.categoria, d.tipo, d.gestore, d.valuta};
      if (!completo_) p << d.descrCategoria << d.descrGestore;
      p << key;
      principale.exec(aggiorna, p);
    }
    for (const auto& [key, v] : variati_) {
      const Definizione& d = v.prima;
      const Confronto& c = v.confronto;
      principale.exec(
          "INSERT INTO ProdottiVariati (DataVariazione, key, item0, isin, tipo, descr, valuta, gestore, descrGestore, "
          "categoria, descrCategoria, swIsin, swDescr, swcategoria, SwTipo, SwGestore, swValuta) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {dataProdotti_, key, d.item0, d.isin, d.tipo, d.descr, d.valuta, d.gestore, d.descrGestore, d.categoria,
           d.descrCategoria, c.isin, c.descr, c.categoria, c.tipo, c.gestore, c.valuta});
    }
    // Stamped even when no product differed. An invalid date is stored as Null.
    principale.exec("UPDATE Versione SET DataAggProd = ? WHERE cod = 1",
                    {dataProdotti_.isValid() ? QVariant(dataProdotti_) : QVariant()});
    for (const Codice& c : codici_)
      principale.exec("UPDATE " + db::quoteId(c.tabella) + " SET descr = ? WHERE key = ?", {c.descr, c.key});
    tx.commit();
    // Set after the commit, so eseguito stays false if a statement above throws.
    esito_.riscritti = static_cast<int>(riscritti_.size());
    esito_.eseguito = true;
    esito_.completo = completo_;
  }

  // The complete run shows the summary even for 0 products, while the partial one then says
  // "Operazione completata".
  void testiFinali() {
    const QString riepilogo =
        "Sono stati allineati: " + QString::number(esito_.allineati) +
        " Prodotti\r\nPer visualizzare quali variazioni sono state apportate ai prodotti UTILIZZATI andare in "
        "'Tabelle Generali' e cliccare sul pulsante 'Prodotti Variati'\r\n";
    if (completo_) {
      a_->Info("Allineamento definizioni COMPLETO terminato");
      a_->Riepilogo(riepilogo);
    } else {
      a_->Info("Allineamento definizioni completato");
      a_->Riepilogo(esito_.allineati == 0 ? QString("Operazione completata") : riepilogo);
    }
    a_->Fine();
  }

  const EsitoAllineamento& esito() const { return esito_; }

 private:
  struct Codice {
    QString tabella;
    qint64 key;
    QVariant descr;
  };

  // Starts from an empty hash, so it serves both the constructor and the second decision in
  // scrivi. The count just sizes the hash in advance.
  void leggiCopie() {
    const db::Connection principale(shell::cnDbBrixo);
    copie_.clear();
    copie_.reserve(principale.scalar("SELECT COUNT(*) FROM Prodotti").toInt());
    principale.forEach("SELECT " + kConfrontate + " FROM Prodotti", {}, [this](const db::Row& r) {
      copie_.emplace(r.value(0).toLongLong(), Definizione::da(r));
      return true;
    });
  }

  // Without this test, aligning again for the same products date would add a second row for the
  // product.
  bool registrato(qint64 key) const {
    return db::Connection(shell::cnDbBrixo)
        .first("SELECT 1 FROM ProdottiVariati WHERE key = ? AND DataVariazione = ?", {key, dataProdotti_})
        .has_value();
  }

  const Avanzamento* a_;
  bool completo_;
  QDate dataProdotti_;
  QHash<qint64, Definizione> copie_;
  // The map and the set are ordered, so scrivi goes through the products by ascending key.
  std::map<qint64, Variato> variati_;
  std::set<qint64> riscritti_;
  std::vector<Codice> codici_;
  EsitoAllineamento esito_;
};

void passiCodici(Corsa& corsa) {
  corsa.passoCodici("ProdottiCategoria", "Allineamento definizione Categorie - ");
  corsa.passoCodici("ProdottiTipologia", "Allineamento definizione Tipologia - ");
  // The empty label suppresses the Info text for this table; the percentage still moves.
  corsa.passoCodici("ProdottiGestori", QString());
}

// The whole catalogue against the copies.
void esaminaCompleto(Corsa& corsa, const Avanzamento& a) {
  const db::Connection prodotti(shell::cnProdotti);
  const long n = prodotti.scalar("SELECT COUNT(*) FROM Prodotti").toLongLong();
  long trovati = 0;
  prodotti.forEach("SELECT " + kConfrontate + " FROM Prodotti ORDER BY key", {}, [&](const db::Row& r) {
    a.Eventi();
    // Products without a copy are skipped but still count in n: 2 copies among 5 products end at
    // 2/5.
    if (!corsa.haCopia(r.value(0).toLongLong())) return true;
    ++trovati;
    corsa.esamina(Definizione::da(r), trovati, n);
    // Testing a.info first spares building a text for each product when no step would receive it.
    if (a.info) a.Info("Allineamento definizione Prodotti - " + QString::number(trovati) + "/" + QString::number(n));
    return true;
  });
  passiCodici(corsa);
}

// The products the catalogue lists as changed after `dal` (all of them without a date).
void esaminaParziale(Corsa& corsa, const Avanzamento& a, const QDate& dal) {
  const db::Connection prodotti(shell::cnProdotti);
  // The bound is strict: with dal at 10/02/2019 a change of that day is left out and one of
  // 11/02/2019 is taken.
  const auto elenco = dal.isValid()
      ? prodotti.query("SELECT key FROM VarProdotti WHERE DataVar > ? ORDER BY key, DataVar", {dal})
      : prodotti.query("SELECT key FROM VarProdotti ORDER BY key, DataVar");
  const long n = static_cast<long>(elenco.size());
  long posizione = 0;
  for (const db::Row& v : elenco) {
    ++posizione;
    a.Eventi();
    a.Percentuale(posizione, n);
    const qint64 key = v.integer("key");
    if (!corsa.haCopia(key)) continue;
    const auto r = prodotti.first("SELECT " + kColonne + " FROM Prodotti WHERE key = ?", {key});
    // A listed key may be absent from the catalogue; its copy then stays as it is.
    if (!r) continue;
    corsa.esamina(Definizione::da(*r), posizione, n);
    a.Info("Allineamento parziale definizione Prodotti - " + QString::number(posizione) + "/" + QString::number(n));
  }
  passiCodici(corsa);
}

}  // namespace

EsitoAllineamento allineaProdotti(const Avanzamento& a) {
  a.Mostra();
  const db::Stato letto(engine::detail::fileCondivisi());
  Corsa corsa(a, true);
  esaminaCompleto(corsa, a);
  corsa.scrivi(letto, [&] { esaminaCompleto(corsa, senzaAvanzamento()); });
  corsa.testiFinali();
  return corsa.esito();
}

EsitoAllineamento allineaProdottiParziale(const Avanzamento& a, const QString& ultDataAllineamento) {
  a.Mostra();
  const db::Stato letto(engine::detail::fileCondivisi());
  Corsa corsa(a, false);
  const QDate dal = text::parseDate(ultDataAllineamento);
  esaminaParziale(corsa, a, dal);
  corsa.scrivi(letto, [&] { esaminaParziale(corsa, senzaAvanzamento(), dal); });
  corsa.testiFinali();
  return corsa.esito();
}

// A db::Error is shown here and not passed on. Since e is assigned when an alignment returns,
// after an error or with nothing to do the caller gets the default result, with eseguito false.
bool controllaVariazioniProdotti(const Avanzamento& a, EsitoAllineamento* esito) {
  shell::ShellState& s = shell::state();
  EsitoAllineamento e;
  bool ok = true;
  try {
    const QDate ultima = text::fromIso(
        db::Connection(shell::cnDbBrixo).scalar("SELECT DataAggProd FROM Versione WHERE cod = 1").toString());
    const QString ultDataAllineamento = ultima.isValid() ? text::toDisplay(ultima) : QString();
    // Equal dates stop here, and so do two empty ones, because ordineData gives both the same
    // number.
    if (ordineData(ultima) < ordineData(text::parseDate(s.ultDataAggProdotti))) {
      s.attesaChiusa = -1;
      importaProdottiNuovi();
      const QVariant piuVecchia =
          db::Connection(shell::cnProdotti).scalar("SELECT DataVar FROM VarProdotti ORDER BY DataVar LIMIT 1");
      a.Eventi();
      if (!piuVecchia.isNull()) {
        // With the last alignment at 10/02/2019, an oldest change of 15/02/2019 leads to the
        // complete run, and one of 10/02/2019 or earlier to the partial. An empty last date
        // precedes any valid one, so it gives the complete run.
        if (ordineData(ultima) < ordineData(text::fromIso(piuVecchia.toString())))
          e = allineaProdotti(a);
        else
          e = allineaProdottiParziale(a, ultDataAllineamento);
      }
    }
  } catch (const db::Error& err) {
    mostraErrore(err);
    a.Fine();
    ok = false;
  }
  // Reached after a db::Error too, since the catch does not rethrow.
  s.attesaChiusa = 0;
  if (esito) *esito = e;
  return ok;
}

}  // namespace products
