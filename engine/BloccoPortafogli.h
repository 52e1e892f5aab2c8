#pragma once
// The product movements that the valuations of many portfolios at one date stand on, read once
// for them all.
//
// A list that values each of its portfolios at one date (the portfolio inquiry) asks two
// questions of the files for every portfolio: the value of its products (valoreProdottiPortafoglio:
// each product's latest movement up to the date, with the product's user asset class) and their
// REG (regProdottiPortafoglio: the product movements up to the date, in (date, key) order). While
// an Uso of a BloccoPortafogli lives, those questions about its portfolios at its date are
// answered from one read of the product movements of all of them (a statement for every 256
// portfolios) and one of the asset classes of the products they moved (a statement for every 256
// products), made when first needed; the products moved are the ones a BloccoValori of the list
// is made of. Every answer is the one the database gives to the same question:
//   - a movement is up to the date when its stored date compares so in SQLite (a text not after
//     the ISO date; a Null or a blob never), and its figures are read as that question reads
//     them;
//   - a product's latest movement is its last in (date, key) order, the positions come by
//     product, and a product's asset class is the codTipoCLI of its first InfoProdotti row (1
//     without a row or for a Null);
//   - a portfolio with a flow up to the date whose text is no date has no REG: the question
//     throws Errore 94, as the read of its flows does; its value is not touched.
// A question about another portfolio or date goes to the database as before, and so does every
// question once the read has failed (the question that read it gets the failure, as its own read
// would have). Nothing is written meanwhile: the valuations hold the engine busy, and the caller
// holds an Uso around its own valuations only, so that no other question (one asked by an event
// between two rows) reads from it.
//
//   engine::BloccoPortafogli blocco({2, 3}, QDate(2023, 12, 29));
//   engine::BloccoValori valori(blocco.prodotti(), QDate(2023, 12, 29));  // the movements read
//   for (qint64 cod : {2, 3}) {
//     engine::BloccoPortafogli::Uso uso(blocco);
//     engine::BloccoValori::Uso usoValori(valori);
//     const double v = engine::valoreProdottiPortafoglio(cod, "29/12/2023");  // no read of its own
//     engine::regProdottiPortafoglio(v, cod, "29/12/2023");                    // nor here
//   }
#include <QDate>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "engine/Formule.h"
#include "engine/Periodo.h"

namespace engine {

class BloccoPortafogli {
 public:
  BloccoPortafogli(std::vector<qint64> portafogli, const QDate& data);  // reads nothing yet
  ~BloccoPortafogli();
  BloccoPortafogli(const BloccoPortafogli&) = delete;
  BloccoPortafogli& operator=(const BloccoPortafogli&) = delete;

  class Uso {
   public:
    explicit Uso(BloccoPortafogli& b);
    ~Uso();
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

   private:
    BloccoPortafogli* prima_;
  };

  // The products moved up to the date in the block's portfolios, ascending, each once. Reads the
  // movements when they are not read yet; a failing read throws db::Error.
  const std::vector<qint64>& prodotti();

  // For the valuation and the REG of portfolio `codPort` at the ISO date: the answer of the block
  // in use, or none when none answers (the caller reads the database). flussiProdotti throws
  // Errore 94 for a portfolio with a flow whose text is no date.
  static std::optional<std::span<const detail::MovimentoPosizione>> ultimiMovimenti(qint64 codPort,
                                                                                   const QString& iso);
  static std::optional<std::span<const formule::Flusso>> flussiProdotti(qint64 codPort, const QString& iso);

 private:
  // A portfolio's rows, in the block's lists: its positions by product, its flows in (date, key)
  // order.
  struct Portafoglio {
    qint64 codPort = 0;
    size_t primaPosizione = 0, posizioni = 0, primoFlusso = 0, flussi = 0;
    bool senzaData = false;  // a flow whose text is no date
  };
  // The portfolio's rows when the block in use answers for it at the date, else null.
  static const Portafoglio* di(qint64 codPort, const QString& iso);
  void leggi();

  std::vector<qint64> portafogli_;  // sorted, each once
  QString data_;                    // ISO
  QString dataVista_;               // the last date asked that was the block's
  const Portafoglio* ultimo_ = nullptr;  // the last one asked about, among letti_
  enum class Lettura { DaFare, Fatta, Fallita } lettura_ = Lettura::DaFare;
  std::vector<Portafoglio> letti_;  // the portfolios with a movement up to the date, ascending
  std::vector<detail::MovimentoPosizione> posizioni_;
  std::vector<formule::Flusso> flussi_;
  std::vector<qint64> prodotti_;
};

}  // namespace engine
