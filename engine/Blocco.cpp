#include "engine/Blocco.h"

#include <algorithm>

#include "engine/Comune.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace engine {
namespace {

BloccoValori* vivo = nullptr;  // the block in use
SerieValori* serieViva = nullptr;  // the series in use

}  // namespace

BloccoValori::BloccoValori(std::vector<qint64> chiavi, const QDate& data)
    : chiavi_(detail::ordinatiUnici(std::move(chiavi))), data_(text::toIso(data)) {}

BloccoValori::~BloccoValori() {
  if (vivo == this) vivo = nullptr;
}

BloccoValori::Uso::Uso(BloccoValori& b) : prima_(vivo) { vivo = &b; }
BloccoValori::Uso::~Uso() { vivo = prima_; }

const BloccoValori::Ultimi& BloccoValori::ultimi(const QString& connessione) {
  for (const auto& [nome, righe] : letti_)  // a few: the files a search reads, and the manual values
    if ((nome.size() == connessione.size() && nome.constData() == connessione.constData()) || nome == connessione)
      return righe;
  Ultimi righe(chiavi_.size());
  if (!chiavi_.empty()) {
    // For each key its newest row on or before the block's date, found by one indexed seek.
    // Manual values may share a date: as the newest-first read of the database, the last row
    // added of the date wins.
    const bool manuali = connessione.isEmpty();
    const QString tabella = manuali ? "ValoriProdPers" : "ValoriProdotti";
    QVariantList parametri;
    const QString sql = "WITH k(key) AS (VALUES " + detail::elencoChiavi(chiavi_, 0, chiavi_.size(), "(?)", parametri) +
                        ") SELECT k.key, v.data, v.valore FROM k JOIN " + tabella +
                        " v ON v.rowid = (SELECT rowid FROM " + tabella +
                        " WHERE key = k.key AND data <= ? ORDER BY data DESC" + (manuali ? ", rowid DESC" : "") +
                        " LIMIT 1)";
    parametri << data_;
    db::Connection(manuali ? QString(shell::cnDbBrixo) : connessione)
        .forEachValues(sql, parametri, [&](const QVariantList& r) {
          const auto posto = std::lower_bound(chiavi_.begin(), chiavi_.end(), r[0].toLongLong());
          if (posto != chiavi_.end() && *posto == r[0].toLongLong())
            righe[static_cast<size_t>(posto - chiavi_.begin())] = detail::ValoreDelFile{r[1].toString(), r[2].toDouble()};
          return true;
        });
  }
  return letti_.emplace_back(connessione, std::move(righe)).second;
}

bool BloccoValori::ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                                std::optional<detail::ValoreDelFile>* riga) {
  if (!vivo) return false;
  if (!detail::stessoTesto(hi, vivo->altoVisto_)) {  // the searches of a valuation pass one text of the date
    if (hi != vivo->data_) return false;
    vivo->altoVisto_ = hi;
  }
  const auto posto = std::lower_bound(vivo->chiavi_.begin(), vivo->chiavi_.end(), key);
  if (posto == vivo->chiavi_.end() || *posto != key) return false;
  const std::optional<detail::ValoreDelFile>& v =
      vivo->ultimi(connessione)[static_cast<size_t>(posto - vivo->chiavi_.begin())];
  riga->reset();
  if (v && v->data >= lo) *riga = *v;
  return true;
}

SerieValori::SerieValori(qint64 key, const QDate& fine)
    : key_(key), fine_(text::toIso(fine).toUtf8()), prima_(serieViva) {
  serieViva = this;
}

SerieValori::~SerieValori() { serieViva = prima_; }

bool SerieValori::ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                               std::optional<detail::ValoreDelFile>* riga) {
  SerieValori* s = serieViva;
  if (!s || key != s->key_) return false;
  // The bounds' bytes, made again only when their texts change: each date asks two files with
  // the same bounds, every date with the same lower one.
  const auto byte = [](Limite& l, const QString& testo) -> const QByteArray& {
    if (!l.fatto || l.testo != testo) l = {testo, testo.toUtf8(), true};
    return l.bytes;
  };
  const QByteArray& basso = byte(s->basso_, lo);
  const QByteArray& alto = byte(s->alto_, hi);
  if (alto > s->fine_) return false;
  auto it = s->letti_.find(connessione);
  if (it == s->letti_.end()) {
    // Every value of the product from the lower date to the last one, in the database's order.
    const bool manuali = connessione.isEmpty();
    Letti letti{basso, {}};
    db::Connection(manuali ? QString(shell::cnDbBrixo) : connessione)
        .forEachView(manuali ? "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data <= ? "
                               "ORDER BY data, rowid"
                             : "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? "
                               "ORDER BY data",
                     {key, lo, QString::fromUtf8(s->fine_)}, [&](const db::RowView& r) {
                       letti.righe.push_back({r.utf8(0).toByteArray(), r.number(1)});
                       return true;
                     });
    it = s->letti_.emplace(connessione, std::move(letti)).first;
  }
  if (basso < it->second.da) return false;
  const std::vector<Riga>& righe = it->second.righe;
  const auto dopo = std::partition_point(righe.begin(), righe.end(), [&](const Riga& r) { return r.data <= alto; });
  riga->reset();
  if (dopo != righe.begin() && std::prev(dopo)->data >= basso)
    *riga = detail::ValoreDelFile{QString::fromUtf8(std::prev(dopo)->data), std::prev(dopo)->valore};
  return true;
}

}  // namespace engine
