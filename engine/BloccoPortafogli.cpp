#include "engine/BloccoPortafogli.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"

namespace engine {
namespace {

BloccoPortafogli* vivo = nullptr;  // the block in use

}  // namespace

BloccoPortafogli::BloccoPortafogli(std::vector<qint64> portafogli, const QDate& data)
    : portafogli_(detail::ordinatiUnici(std::move(portafogli))), data_(text::toIso(data)) {}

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
  std::vector<Portafoglio> letti;
  std::vector<detail::MovimentoPosizione> posizioni;
  std::vector<formule::Flusso> flussi;
  std::vector<qint64> prodotti;
  db::SharedTexts date;
  QByteArray ultimaData;  // the date of the row before, its text and its day
  QString testoData;
  QDate giorno = detail::dataIsoUtf8(ultimaData);
  // Each portfolio's movements come in (date, key) order: its flows as they come, and for each
  // product the last one met, found among the portfolio's positions (by a look-up of its place
  // once they are many).
  Portafoglio* p = nullptr;
  constexpr size_t kPochi = 16;
  std::unordered_map<qint64, size_t> posti;
  const auto posto = [&](qint64 prodotto) -> size_t {
    if (p->posizioni < kPochi) {
      for (size_t i = p->primaPosizione; i < posizioni.size(); ++i)
        if (posizioni[i].codprod == prodotto) return i;
    } else {
      if (posti.empty())
        for (size_t i = p->primaPosizione; i < posizioni.size(); ++i) posti.emplace(posizioni[i].codprod, i);
      if (const auto it = posti.find(prodotto); it != posti.end()) return it->second;
      posti.emplace(prodotto, posizioni.size());
    }
    posizioni.emplace_back();
    ++p->posizioni;
    return posizioni.size() - 1;
  };
  const auto chiudi = [&] {
    if (!p) return;
    const auto inizio = posizioni.begin() + static_cast<std::ptrdiff_t>(p->primaPosizione);
    std::sort(inizio, posizioni.end(), [](const detail::MovimentoPosizione& a, const detail::MovimentoPosizione& b) {
      return a.codprod < b.codprod;
    });
    for (auto it = inizio; it != posizioni.end(); ++it) prodotti.push_back(it->codprod);
    p->flussi = flussi.size() - p->primoFlusso;
    if (!posti.empty()) posti.clear();
  };
  detail::perChiavi(portafogli_, [&](const QString& elenco, QVariantList& parametri) {
    parametri << data_;
    // The columns by their places: codport, codprod, datope, quoteDopoOp, valoreDopoOp, importo.
    detail::principale().forEachView(
        "SELECT codport, codprod, datope, quoteDopoOp, valoreDopoOp, importo FROM ProdottiMovimenti "
        "WHERE codport IN (" + elenco + ") AND datope <= ? ORDER BY codport, datope, key",
        parametri, [&](const db::RowView& r) {
          const qint64 cod = r.integer(0);
          if (!p || cod != p->codPort) {
            chiudi();
            p = &letti.emplace_back(Portafoglio{cod, posizioni.size(), 0, flussi.size(), 0, false});
          }
          const QByteArrayView data = r.utf8(2);
          if (data != ultimaData) {
            ultimaData = data.toByteArray();
            testoData = date(r, 2);
            giorno = detail::dataIsoUtf8(data);
          }
          if (giorno.isValid())
            flussi.push_back({giorno, r.number(5), 0});
          else
            p->senzaData = true;
          const qint64 prodotto = r.integer(1);
          posizioni[posto(prodotto)] = {prodotto, testoData, r.number(3), r.number(4), 1};
          return true;
        });
  });
  chiudi();
  prodotti = detail::ordinatiUnici(std::move(prodotti));
  // The statements run in the order of the portfolios, their rows by portfolio.
  std::sort(letti.begin(), letti.end(), [](const Portafoglio& a, const Portafoglio& b) { return a.codPort < b.codPort; });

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
  for (detail::MovimentoPosizione& m : posizioni)
    if (const auto it = classi.find(m.codprod); it != classi.end()) m.classe = it->second;

  letti_ = std::move(letti);
  posizioni_ = std::move(posizioni);
  flussi_ = std::move(flussi);
  prodotti_ = std::move(prodotti);
  lettura_ = Lettura::Fatta;
}

const BloccoPortafogli::Portafoglio* BloccoPortafogli::di(qint64 codPort, const QString& iso) {
  BloccoPortafogli* b = vivo;
  if (!b) return nullptr;
  if (!detail::stessoTesto(iso, b->dataVista_)) {  // a valuation and its REG pass one text of the date
    if (iso != b->data_) return nullptr;
    b->dataVista_ = iso;
  }
  // The value and the REG of a portfolio ask one after the other.
  if (b->lettura_ == Lettura::Fatta && b->ultimo_ && b->ultimo_->codPort == codPort) return b->ultimo_;
  if (!std::binary_search(b->portafogli_.begin(), b->portafogli_.end(), codPort)) return nullptr;
  if (b->lettura_ == Lettura::DaFare) b->leggi();
  if (b->lettura_ != Lettura::Fatta) return nullptr;
  static const Portafoglio nessuno;  // a portfolio without a movement up to the date
  const auto it = std::lower_bound(b->letti_.begin(), b->letti_.end(), codPort,
                                   [](const Portafoglio& p, qint64 c) { return p.codPort < c; });
  if (it == b->letti_.end() || it->codPort != codPort) return &nessuno;
  b->ultimo_ = &*it;
  return b->ultimo_;
}

std::optional<std::span<const detail::MovimentoPosizione>> BloccoPortafogli::ultimiMovimenti(qint64 codPort,
                                                                                            const QString& iso) {
  const Portafoglio* p = di(codPort, iso);
  if (!p) return std::nullopt;
  return std::span<const detail::MovimentoPosizione>(vivo->posizioni_).subspan(p->primaPosizione, p->posizioni);
}

std::optional<std::span<const formule::Flusso>> BloccoPortafogli::flussiProdotti(qint64 codPort, const QString& iso) {
  const Portafoglio* p = di(codPort, iso);
  if (!p) return std::nullopt;
  if (p->senzaData) throw erroreNull();
  return std::span<const formule::Flusso>(vivo->flussi_).subspan(p->primoFlusso, p->flussi);
}

}  // namespace engine
