#pragma once
// The rows that a run of valuations of one portfolio over a period stands on, each read once.
//
// A TWRR table on the value of the products values the portfolio at every cash date: some 500
// valuations, each of which would read the portfolio's movements, probe Deptito, read each
// position's value at its date from the file that holds it and add up the cash. While a
// PeriodoPortafoglio lives, those reads come from rows it read once over the whole period
// (up to its last date), and each valuation walks them:
//   - Deptito: the recorded values of the portfolio, the first row of each date;
//   - the product movements with their user asset class, per product in (datope, key) order;
//   - the running totals of the cash movements and of the product movements, added in the
//     order the database adds them up (date, then row), from the second valuation on, or from
//     the rows of the cash flows and of the movements already read;
//   - the automatic values of a product in one file, and its manual values, from the earliest
//     date a valuation asks for to the end of the period: read the first time a valuation asks
//     for them, and the older part read when a valuation asks for an earlier date; when the dates
//     of the valuations are told (valutazioniAlle), a product's newest value of a file at each of
//     those dates is sought instead, one indexed seek a date;
//   - the flows of the REG: the ordinary cash movements (tipo 0) of a span, as
//     calcolaNumeriPeriodo reads them, and the product movements up to a date, as
//     regProdottiPortafoglio reads them, both in (date, key) order, read the first time asked.
// Every answer is the one the database gives to the same question; a question outside the
// period (another portfolio, a later date, a value before the first movement) goes to the
// database as before. Nothing is written meanwhile: the computation holds the engine busy.
// A period begun while another lives stands in for it until it ends.
//
//   {
//     detail::PeriodoPortafoglio periodo(2, "2023-12-29");
//     for (...) valorePortafoglioAllaData(2, date);   // reads from the period's rows
//   }                                                  // back to the files
#include <QHash>
#include <QString>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Formule.h"

namespace engine::detail {

// The latest movement of a product on or before a date, as the valuation reads it.
struct MovimentoPosizione {
  qint64 codprod = 0;
  QString datope;  // ISO, as stored
  double quoteDopoOp = 0;
  double valoreDopoOp = 0;
  qint64 classe = 1;  // the user asset class, 1 without a row
};

// A stored value: its ISO date as stored and the value.
struct ValoreDelFile {
  QString data;
  double valore = 0;
};

class PeriodoPortafoglio {
 public:
  // isoFine: the last date asked for (ISO). Reads nothing yet.
  PeriodoPortafoglio(qint64 codPort, QString isoFine);
  ~PeriodoPortafoglio();
  PeriodoPortafoglio(const PeriodoPortafoglio&) = delete;
  PeriodoPortafoglio& operator=(const PeriodoPortafoglio&) = delete;

  // The living period of the portfolio when it covers the ISO date, else null.
  static PeriodoPortafoglio* di(qint64 codPort, const QString& iso);

  // The dates (ISO) the valuations of the period will be at, ascending.
  void valutazioniAlle(std::vector<QString> date);

  // The first Deptito value of the date, none when the date has no row.
  std::optional<double> valoreRegistrato(const QString& iso);
  // Each product's latest movement on or before the date (closed positions too), by product.
  std::vector<MovimentoPosizione> ultimiMovimenti(const QString& iso);
  // The cash movements of the period (up to its last date, in date order) as the flows of a
  // TWRR table: their running total comes from the same rows.
  std::vector<formule::Flusso> flussiCassa();
  double totaleCassa(const QString& iso);     // total(importo) of Movimenti up to the date
  double totaleProdotti(const QString& iso);  // total(importo) of ProdottiMovimenti up to the date
  // The ordinary cash movements (Movimenti of tipo 0) with da <= datope <= a, and the product
  // movements with datope <= a, in (date, key) order; Errore 94 when one of them holds no date.
  std::vector<formule::Flusso> flussiCapitale(const QString& da, const QString& a);
  std::vector<formule::Flusso> flussiProdotti(const QString& a);

  // The newest value of product `key` with lo <= data <= hi, from ValoriProdotti of the
  // connection or, with connessione empty, from the manual values (ValoriProdPers). False when
  // no period is living or the range lies outside it: the caller asks the file. *riga gets
  // nothing when the range holds no value.
  static bool ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                           std::optional<ValoreDelFile>* riga);

 private:
  void leggiMovimenti();
  // The values of the file from `lo` on (at least), read as far back as asked so far.
  const std::vector<ValoreDelFile>& valori(const QString& connessione, qint64 key, const QString& lo);
  // The place of a date among date_, none when no valuation is at it.
  std::optional<size_t> postoValutazione(const QString& iso);
  // The newest value of the product in the file (ValoriProdotti) from inizio_ to each date of
  // date_, by the date's place.
  const std::vector<std::optional<ValoreDelFile>>& valoriAlleDate(const QString& connessione, qint64 key);

  qint64 codPort_;
  QString fine_;
  QString inizio_;  // the first product movement: every valuation's earliest date of a value
  bool movimentiLetti_ = false;
  std::optional<QHash<QString, double>> registrati_;
  std::map<qint64, std::vector<MovimentoPosizione>> movimenti_;
  // The date ultimiMovimenti last answered, and for each product (in movimenti_'s order) the
  // place of its first movement after that date.
  QString ultimaData_;
  std::vector<size_t> posti_;
  // Running totals: (date, total of the rows up to and including it), one per row.
  struct Totali {
    int chiesti = 0;
    std::optional<std::vector<std::pair<QString, double>>> righe;
  };
  double totale(Totali& t, const QString& tabella, const QString& iso);
  Totali cassa_, prodotti_;
  struct ValoriLetti {
    QString da;  // the earliest date read: the rows from it to the end of the period
    std::vector<ValoreDelFile> righe;
  };
  std::map<std::pair<QString, qint64>, ValoriLetti> valori_;
  // A series of flows: each row's ISO date as stored with its flow (the date read, invalid
  // when the text is none).
  struct Flussi {
    std::vector<QString> date;
    std::vector<formule::Flusso> righe;
    // The rows with da <= date <= a.
    std::vector<formule::Flusso> tra(const QString& da, const QString& a) const;
  };
  Flussi leggiFlussi(const QString& sql) const;
  std::optional<Flussi> capitale_, flussiProdotti_;
  PeriodoPortafoglio* precedente_;
  std::vector<QString> date_;
  // The date asked last and its place (the positions of a valuation all ask at its date).
  struct PostoData {
    QString data;
    std::optional<size_t> posto;
  };
  std::optional<PostoData> postoChiesto_;
  std::vector<std::pair<QString, std::unordered_map<qint64, std::vector<std::optional<ValoreDelFile>>>>> alleDate_;
};

}  // namespace engine::detail
