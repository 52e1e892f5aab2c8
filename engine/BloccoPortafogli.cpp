#include "engine/BloccoPortafogli.h"

#include <algorithm>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"

namespace engine {
namespace {

BloccoPortafogli* vivo = nullptr;  // the block in use

}  // namespace

BloccoPortafogli::BloccoPortafogli(std::vector<qint64> portafogli, const QDate& data)
    : portafogli_(std::move(portafogli)), data_(text::toIso(data)) {
  std::sort(portafogli_.begin(), portafogli_.end());
  portafogli_.erase(std::unique(portafogli_.begin(), portafogli_.end()), portafogli_.end());
}

BloccoPortafogli::~BloccoPortafogli() {
  if (vivo == this) vivo = nullptr;
}

BloccoPortafogli::Uso::Uso(BloccoPortafogli& b) : prima_(vivo) { vivo = &b; }
BloccoPortafogli::Uso::~Uso() { vivo = prima_; }

const std::vector<qint64>& BloccoPortafogli::prodotti() {
  if (lettura_ == Lettura::DaFare) leggi();
  return prodotti_;
}

void BloccoPortafogli::leggi() {
  // Read whole or not at all: a read that fails leaves the block to the database.
  lettura_ = Lettura::Fallita;
  std::unordered_map<qint64, Portafoglio> letti;
  std::vector<qint64> prodotti;
  db::SharedTexts date;
  // Each portfolio's movements in (date, key) order: its flows as they come, and for each product
  // the last one met, found by its place among the portfolio's positions.
  Portafoglio* p = nullptr;
  qint64 corrente = 0;
  std::unordered_map<qint64, size_t> posti;
  const auto chiudi = [&] {
    if (!p) return;
    std::sort(p->ultimi.begin(), p->ultimi.end(),
              [](const detail::MovimentoPosizione& a, const detail::MovimentoPosizione& b) { return a.codprod < b.codprod; });
    for (const detail::MovimentoPosizione& m : p->ultimi) prodotti.push_back(m.codprod);
  };
  detail::perChiavi(portafogli_, [&](const QString& elenco, QVariantList& parametri) {
    parametri << data_;
    // The columns by their places: codport, codprod, datope, quoteDopoOp, valoreDopoOp, importo.
    detail::principale().forEachView(
        "SELECT codport, codprod, datope, quoteDopoOp, valoreDopoOp, importo FROM ProdottiMovimenti "
        "WHERE codport IN (" + elenco + ") AND datope <= ? ORDER BY codport, datope, key",
        parametri, [&](const db::RowView& r) {
          const qint64 cod = r.integer(0);
          if (!p || cod != corrente) {
            chiudi();
            p = &letti[cod];
            corrente = cod;
            posti.clear();
          }
          const QDate giorno = detail::dataIsoUtf8(r.utf8(2));
          if (giorno.isValid())
            p->flussi.push_back({giorno, r.number(5), 0});
          else
            p->senzaData = true;
          detail::MovimentoPosizione m{r.integer(1), date(r, 2), r.number(3), r.number(4), 1};
          const auto [posto, nuovo] = posti.try_emplace(m.codprod, p->ultimi.size());
          if (nuovo)
            p->ultimi.push_back(std::move(m));
          else
            p->ultimi[posto->second] = std::move(m);
          return true;
        });
  });
  chiudi();
  std::sort(prodotti.begin(), prodotti.end());
  prodotti.erase(std::unique(prodotti.begin(), prodotti.end()), prodotti.end());

  // The asset class of each product moved: its first InfoProdotti row's.
  std::unordered_map<qint64, qint64> classi;
  detail::perChiavi(prodotti, [&](const QString& elenco, QVariantList& parametri) {
    detail::principale().forEachView("SELECT key, codTipoCLI FROM InfoProdotti WHERE key IN (" + elenco +
                                         ") ORDER BY rowid",
                                     parametri, [&](const db::RowView& r) {
                                       classi.try_emplace(r.integer(0), r.isNull(1) ? 1 : r.integer(1));
                                       return true;
                                     });
  });
  for (auto& [cod, portafoglio] : letti)
    for (detail::MovimentoPosizione& m : portafoglio.ultimi)
      if (const auto it = classi.find(m.codprod); it != classi.end()) m.classe = it->second;

  letti_ = std::move(letti);
  prodotti_ = std::move(prodotti);
  lettura_ = Lettura::Fatta;
}

const BloccoPortafogli::Portafoglio* BloccoPortafogli::di(qint64 codPort, const QString& iso) {
  BloccoPortafogli* b = vivo;
  if (!b || iso != b->data_ || !std::binary_search(b->portafogli_.begin(), b->portafogli_.end(), codPort))
    return nullptr;
  if (b->lettura_ == Lettura::DaFare) b->leggi();
  if (b->lettura_ != Lettura::Fatta) return nullptr;
  static const Portafoglio nessuno;  // a portfolio without a movement up to the date
  const auto it = b->letti_.find(codPort);
  return it == b->letti_.end() ? &nessuno : &it->second;
}

const std::vector<detail::MovimentoPosizione>* BloccoPortafogli::ultimiMovimenti(qint64 codPort, const QString& iso) {
  const Portafoglio* p = di(codPort, iso);
  return p ? &p->ultimi : nullptr;
}

const std::vector<formule::Flusso>* BloccoPortafogli::flussiProdotti(qint64 codPort, const QString& iso) {
  const Portafoglio* p = di(codPort, iso);
  if (p && p->senzaData) throw erroreNull();
  return p ? &p->flussi : nullptr;
}

}  // namespace engine
