/*
 * Answers look-ups about the products one portfolio moved from memory while a block is in use, and
 * otherwise from the database through the same row conversion. An Uso points the file-wide `vivo`
 * at a block, and the functions in `detail` consult that pointer on every call. Inside the block,
 * the movements are read first, because the list of moved products that comes out of them drives
 * the InfoProdotti and catalogue reads. Each read happens on first need and its result stays for
 * the block's life.
 */
#include "engine/BloccoPortafoglio.h"

#include <algorithm>
#include <utility>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "platform/db/Db.h"

namespace engine {
namespace {

// Not owned. Each Uso keeps the previous value and puts it back, so uses can nest but must end in
// the reverse order of their opening.
BloccoPortafoglio* vivo = nullptr;  // the block in use

// The columns of a movement the look-ups take, after the product's key.
const QString kColonne =
    "SELECT codprod, datope, importo, quote, quoteDopoOp, codpac, Bolli, Imposte, Spese, Commissioni, key "
    "FROM ProdottiMovimenti ";

// The indices follow the column order of kColonne, so the two change together. r[0], the product's
// key, is left to the caller that groups by it.
detail::MovimentoProdotto movimento(const QVariantList& r) {
  detail::MovimentoProdotto m;
  m.datope = r[1];
  m.importo = r[2];
  m.quote = r[3];
  m.quoteDopoOp = r[4];
  m.codpac = r[5];
  for (int c = 6; c < 10; ++c) m.oneri += r[c].toDouble();
  m.key = r[10].toLongLong();
  m.nulla = m.datope.isNull();
  m.blob = m.datope.typeId() == QMetaType::QByteArray;
  // A Null leaves `data` empty, so `nulla` has to be tested before `data` is compared.
  if (!m.nulla) m.data = m.blob ? m.datope.toByteArray() : db::text(m.datope).toUtf8();
  return m;
}

// The first InfoProdotti row of each key.
QHash<qint64, detail::InfoProdotto> leggiInfo(const std::vector<qint64>& chiavi) {
  QHash<qint64, detail::InfoProdotto> out;
  detail::perChiavi(chiavi, [&](const QString& elenco, const QVariantList& parametri) {
    detail::principale().forEachValues(
        "SELECT key, codTipoCLI, TER FROM InfoProdotti WHERE key IN (" + elenco + ") ORDER BY rowid", parametri,
        [&](const QVariantList& r) {
          const qint64 k = r[0].toLongLong();
          // Rows come in rowid order, so the first one met for a key stays; a plain insert would
          // let a later duplicate replace it. A key without a row is simply absent from the
          // result.
          if (!out.contains(k)) out.insert(k, {r[1], r[2]});
          return true;
        });
  });
  return out;
}

// The TER of the first catalogue row of each key.
QHash<qint64, QVariant> leggiTer(const std::vector<qint64>& chiavi) {
  QHash<qint64, QVariant> out;
  detail::perChiavi(chiavi, [&](const QString& elenco, const QVariantList& parametri) {
    detail::prodotti().forEachValues("SELECT key, TER FROM Prodotti WHERE key IN (" + elenco + ") ORDER BY rowid",
                                     parametri, [&](const QVariantList& r) {
                                       const qint64 k = r[0].toLongLong();
                                       // A row whose TER is Null is still inserted, which keeps it
                                       // distinct from a product with no row at all.
                                       if (!out.contains(k)) out.insert(k, r[1]);
                                       return true;
                                     });
  });
  return out;
}

}  // namespace

BloccoPortafoglio::BloccoPortafoglio(qint64 codPort) : codPort_(codPort) {}

BloccoPortafoglio::~BloccoPortafoglio() {
  // A block destroyed while in use must not stay reachable through the pointer.
  if (vivo == this) vivo = nullptr;
}

BloccoPortafoglio::Uso::Uso(BloccoPortafoglio& b) : prima_(vivo) { vivo = &b; }
BloccoPortafoglio::Uso::~Uso() { vivo = prima_; }

BloccoPortafoglio* BloccoPortafoglio::inUso() { return vivo; }

void BloccoPortafoglio::leggiMovimenti() {
  if (letti_) return;
  std::vector<detail::MovimentoProdotto>* righe = nullptr;
  std::vector<std::shared_ptr<std::vector<detail::MovimentoProdotto>>> prodotti;
  qint64 ultimo = 0;
  // Ordering by codprod first keeps each product's rows together, so a change of key is enough to
  // open a new list. Rows for products 5, 5, 8 give chiavi_ {5, 8} and lists of two and one
  // movements.
  detail::principale().forEachValues(kColonne + "WHERE codport = ? ORDER BY codprod, datope, key", {codPort_},
                                     [&](const QVariantList& r) {
                                       const qint64 k = r[0].toLongLong();
                                       // The test on `righe` covers the first row, whose key could
                                       // equal the initial 0 of `ultimo`.
                                       if (!righe || k != ultimo) {
                                         prodotti.push_back(std::make_shared<std::vector<detail::MovimentoProdotto>>());
                                         righe = prodotti.back().get();
                                         chiavi_.push_back(k);
                                         ultimo = k;
                                       }
                                       righe->push_back(movimento(r));
                                       return true;
                                     });
  for (size_t i = 0; i < chiavi_.size(); ++i) movimenti_.insert(chiavi_[i], prodotti[i]);
  letti_ = true;
}

detail::MovimentiProdotto BloccoPortafoglio::movimenti(qint64 codProd) {
  // One shared empty list stands for a product never moved, so callers can dereference the result
  // without a null test.
  static const detail::MovimentiProdotto nessuno = std::make_shared<const std::vector<detail::MovimentoProdotto>>();
  leggiMovimenti();
  return movimenti_.value(codProd, nessuno);
}

bool BloccoPortafoglio::contiene(qint64 codProd) {
  leggiMovimenti();
  return movimenti_.contains(codProd);
}

const QHash<qint64, detail::InfoProdotto>& BloccoPortafoglio::info() {
  leggiMovimenti();
  // The optional tells "not read yet" from "read and empty", so a portfolio whose products have no
  // row is not queried again.
  if (!info_) info_ = leggiInfo(chiavi_);
  return *info_;
}

const QHash<qint64, QVariant>& BloccoPortafoglio::terCatalogo() {
  leggiMovimenti();
  if (!ter_) ter_ = leggiTer(chiavi_);
  return *ter_;
}

std::span<const formule::Flusso> BloccoPortafoglio::flussiProdotti(const QString& iso) {
  leggiMovimenti();
  if (!flussi_) {
    // Every movement with a text for its date (a Null or a blob is never up to a date), in
    // (date, key) order as the database orders them: texts by their bytes.
    std::vector<const detail::MovimentoProdotto*> righe;
    for (const detail::MovimentiProdotto& movimenti : std::as_const(movimenti_))
      for (const detail::MovimentoProdotto& m : *movimenti)
        if (!m.nulla && !m.blob) righe.push_back(&m);
    // The hash yields products in no useful order, so the merged rows need a full sort; the key
    // settles equal dates.
    std::sort(righe.begin(), righe.end(), [](const detail::MovimentoProdotto* a, const detail::MovimentoProdotto* b) {
      return a->data != b->data ? a->data < b->data : a->key < b->key;
    });
    Flussi f;
    // The total number of rows means "no such row": n below can never exceed it, so the test
    // before the return cannot fire.
    f.primoSenzaData = righe.size();
    for (const detail::MovimentoProdotto* m : righe) {
      const QDate giorno = detail::dataIso(m->datope.toString());
      // f.righe.size() is the index the current row is about to take, and only the first bad date
      // is recorded. If the third of five rows is bad the value is 2: a question covering two rows
      // is answered, one covering three throws.
      if (!giorno.isValid() && f.primoSenzaData == righe.size()) f.primoSenzaData = f.righe.size();
      f.date.push_back(m->data);
      f.righe.push_back({giorno, m->importo.toDouble(), 0});
    }
    flussi_ = std::move(f);
  }
  const QByteArray a = iso.toUtf8();
  // Counts the dates not after the requested one. For 2023-01-10, 2023-02-01, 2023-02-01 and
  // 2023-03-05, asking 2023-02-01 gives 3. The count also applies to `righe`, because both vectors
  // grow together.
  const size_t n = static_cast<size_t>(
      std::upper_bound(flussi_->date.begin(), flussi_->date.end(), a) - flussi_->date.begin());
  if (flussi_->primoSenzaData < n) throw erroreNull();  // as the read of the flows meets it
  return std::span<const formule::Flusso>(flussi_->righe).first(n);
}

namespace detail {

// The block answers only for its own portfolio, and then even a product without movements costs no
// query.
MovimentiProdotto movimentiProdotto(qint64 codPort, qint64 codProd) {
  if (BloccoPortafoglio* b = BloccoPortafoglio::inUso(); b && b->portafoglio() == codPort) return b->movimenti(codProd);
  auto righe = std::make_shared<std::vector<MovimentoProdotto>>();
  principale().forEachValues(kColonne + "WHERE codport = ? AND codprod = ? ORDER BY datope, key", {codPort, codProd},
                             [&](const QVariantList& r) {
                               righe->push_back(movimento(r));
                               return true;
                             });
  return righe;
}

// The pointers lead into `m`, so the caller must keep that list alive and unchanged while using
// them.
std::vector<const MovimentoProdotto*> movimentiTra(const std::vector<MovimentoProdotto>& m, const QString& isoDa,
                                                   const QString& isoA) {
  const QByteArray da = isoDa.toUtf8(), a = isoA.toUtf8();
  std::vector<const MovimentoProdotto*> out;
  for (const MovimentoProdotto& r : m) {
    if (r.nulla) continue;
    // A blob sorts after every text; texts compare by their bytes.
    const bool dopoDa = r.blob || r.data >= da;
    const bool primaDiA = !r.blob && r.data <= a;
    if (dopoDa && primaDiA) out.push_back(&r);
  }
  return out;
}

std::optional<InfoProdotto> infoProdotto(qint64 key) {
  BloccoPortafoglio* b = BloccoPortafoglio::inUso();
  // `uno` is filled only when the block does not cover the key, and `righe` then refers to
  // whichever map applies without copying the block's. The portfolio need not match, since these
  // rows are looked up by product key alone.
  const QHash<qint64, InfoProdotto> uno = b && b->contiene(key) ? QHash<qint64, InfoProdotto>() : leggiInfo({key});
  const QHash<qint64, InfoProdotto>& righe = b && b->contiene(key) ? b->info() : uno;
  const auto it = righe.constFind(key);
  if (it == righe.cend()) return std::nullopt;
  return it.value();
}

// An empty optional means no catalogue row; a filled one may still hold a Null TER.
std::optional<QVariant> terCatalogo(qint64 key) {
  BloccoPortafoglio* b = BloccoPortafoglio::inUso();
  const QHash<qint64, QVariant> uno = b && b->contiene(key) ? QHash<qint64, QVariant>() : leggiTer({key});
  const QHash<qint64, QVariant>& righe = b && b->contiene(key) ? b->terCatalogo() : uno;
  const auto it = righe.constFind(key);
  if (it == righe.cend()) return std::nullopt;
  return it.value();
}

// Never queries: an empty answer tells the caller to find the description itself and hand it to
// ricordaClasse.
std::optional<QString> descrizioneClasse(qint64 cod) {
  BloccoPortafoglio* b = BloccoPortafoglio::inUso();
  if (!b) return std::nullopt;
  const auto it = b->classi().constFind(cod);
  if (it == b->classi().cend()) return std::nullopt;
  return it.value();
}

// Without a block in use the description is dropped, and a repeated code replaces the earlier one.
void ricordaClasse(qint64 cod, const QString& descrizione) {
  if (BloccoPortafoglio* b = BloccoPortafoglio::inUso()) b->classi().insert(cod, descrizione);
}

}  // namespace detail
}  // namespace engine
