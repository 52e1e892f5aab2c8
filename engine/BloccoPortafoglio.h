#pragma once
// The rows that the look-ups of many products of one portfolio stand on, each read once for the
// list.
//
// A composition asks, for each of its positions, the same questions of the files: the product's
// movements in the portfolio (its first movement, its holding intervals, the flows of each
// interval's return, the movements of its average prices) and its user data (asset class and
// manual TER in InfoProdotti, the automatic TER of the catalogue). While an Uso of a
// BloccoPortafoglio lives, those questions for the products of its portfolio are answered from
// one read of each table for all of them, made when a question first needs it:
//   - the portfolio's product movements, every column those questions take, by product in
//     (datope, key) order;
//   - the InfoProdotti rows and the catalogue's TER of every product the portfolio moved;
//   - the description of each asset class, from the first look-up of its code.
// Every answer is the one the database gives to the same question: a span of dates keeps the
// rows whose stored date compares within it as SQLite compares it, and of two rows of one key
// the first stored. A question with no block in use, or about another portfolio or product, reads
// the product's rows alone through the same code (a block of one product).
//
// The caller holds an Uso around its own look-ups and nowhere else, so that no other question
// (one asked by an event between two rows) reads from it. The engine refuses writes while it
// computes; a row saved meanwhile is seen from the next block on.
//
//   engine::BloccoPortafoglio blocco(1);
//   for (qint64 key : posizioni) {
//     engine::BloccoPortafoglio::Uso uso(blocco);
//     engine::cercaIntervalli(1, key);  // one read of the movements for every position
//   }
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Formule.h"

namespace engine {

namespace detail {

// A product movement as the look-ups take it: the values as stored.
struct MovimentoProdotto {
  QVariant datope, importo, quote, quoteDopoOp, codpac;
  double oneri = 0;  // Bolli + Imposte + Spese + Commissioni, added in that order
  qint64 key = 0;
  QByteArray data;   // the stored date's bytes, as the database compares it
  bool nulla = true, blob = false;
};
using MovimentiProdotto = std::shared_ptr<const std::vector<MovimentoProdotto>>;

// The product's movements in the portfolio, in (datope, key) order.
MovimentiProdotto movimentiProdotto(qint64 codPort, qint64 codProd);
// Those of them with isoDa <= datope <= isoA, as the database compares a stored date with ISO
// texts bound to it (Null within no span).
std::vector<const MovimentoProdotto*> movimentiTra(const std::vector<MovimentoProdotto>& m, const QString& isoDa,
                                                   const QString& isoA);

// A product's user data: its first InfoProdotti row's columns, none without a row.
struct InfoProdotto {
  QVariant codTipoCLI, ter;
};
std::optional<InfoProdotto> infoProdotto(qint64 key);
// The TER of the product's first row in the catalogue (the products database), none without a
// row.
std::optional<QVariant> terCatalogo(qint64 key);
// The description of an asset class remembered by the block in use, and what to remember.
std::optional<QString> descrizioneClasse(qint64 cod);
void ricordaClasse(qint64 cod, const QString& descrizione);

}  // namespace detail

class BloccoPortafoglio {
 public:
  explicit BloccoPortafoglio(qint64 codPort);  // reads nothing yet
  ~BloccoPortafoglio();
  BloccoPortafoglio(const BloccoPortafoglio&) = delete;
  BloccoPortafoglio& operator=(const BloccoPortafoglio&) = delete;

  class Uso {
   public:
    explicit Uso(BloccoPortafoglio& b);
    ~Uso();
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

   private:
    BloccoPortafoglio* prima_;
  };

  // The block in use, else null.
  static BloccoPortafoglio* inUso();
  qint64 portafoglio() const { return codPort_; }
  // The movements of a product of the portfolio (none for a product it never moved).
  detail::MovimentiProdotto movimenti(qint64 codProd);
  // Whether the portfolio moved the product (its user data then come from the block).
  bool contiene(qint64 codProd);
  const QHash<qint64, detail::InfoProdotto>& info();
  const QHash<qint64, QVariant>& terCatalogo();
  QHash<qint64, QString>& classi() { return classi_; }
  // The flows of the portfolio's REG: its product movements with a stored date not after the ISO
  // date, in (date, key) order, as regProdottiPortafoglio reads them (valid while the block
  // lives); Errore 94 when the text of one of them is no date.
  std::span<const formule::Flusso> flussiProdotti(const QString& iso);

 private:
  void leggiMovimenti();

  qint64 codPort_;
  bool letti_ = false;
  QHash<qint64, detail::MovimentiProdotto> movimenti_;
  std::vector<qint64> chiavi_;  // the products moved, ascending
  std::optional<QHash<qint64, detail::InfoProdotto>> info_;
  std::optional<QHash<qint64, QVariant>> ter_;
  QHash<qint64, QString> classi_;
  struct Flussi {
    std::vector<QByteArray> date;     // each flow's stored date, ascending
    std::vector<formule::Flusso> righe;
    size_t primoSenzaData = 0;        // the place of the first whose text is no date
  };
  std::optional<Flussi> flussi_;
};

}  // namespace engine
