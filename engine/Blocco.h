#pragma once
// The newest values up to one date of a block of products, each file read once for the block.
//
// A listing that values its rows one after another at the same date (the product picker values
// each listed product at today) asks, for every row, the same question of each file the value
// search walks: the newest value of the product on or before the date, in ValoriProdotti of the
// products database or of a pack, and in the manual values (ValoriProdPers). While a
// BloccoValori lives, those questions for the products of its block are answered from one read
// of each file for the whole block, made when a row first asks that file. Every answer is the one
// the database gives to the same question: the newest row on or before the date when it is not
// older than the lower date asked, else none. Any other question (another product, another
// upper date, every value of a span) goes to the files as before.
// The block answers only while an Uso of it lives: the caller holds one around its own
// valuations and nowhere else, so that no other valuation (one started by an event between two
// rows) reads from it. The engine refuses writes while it values; a value saved between two rows
// of a block is seen from the next block on.
//
//   engine::BloccoValori blocco({101, 102, 103}, QDate(2023, 12, 29));
//   for (qint64 key : {101, 102, 103}) {
//     engine::BloccoValori::Uso uso(blocco);
//     engine::valoreProdottoAllaData(key, "29/12/2023", "");  // three values, one read per file
//   }
#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Periodo.h"

namespace engine {

class BloccoValori {
 public:
  BloccoValori(std::vector<qint64> chiavi, const QDate& data);
  ~BloccoValori();
  BloccoValori(const BloccoValori&) = delete;
  BloccoValori& operator=(const BloccoValori&) = delete;

  // The block answers the value search while this lives.
  class Uso {
   public:
    explicit Uso(BloccoValori& b);
    ~Uso();
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

   private:
    BloccoValori* prima_;
  };

  // For the value search: the newest value of `key` with lo <= data <= hi (ISO) from
  // ValoriProdotti of the connection or, with `connessione` empty, from the manual values. False
  // when no block is in use, the product is not in it or hi is not its date: the caller asks the
  // file. *riga gets nothing when the range holds no value.
  static bool ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                           std::optional<detail::ValoreDelFile>* riga);

 private:
  // The newest value of each key of the block, at its place in chiavi_ (none without one).
  using Ultimi = std::vector<std::optional<detail::ValoreDelFile>>;
  const Ultimi& ultimi(const QString& connessione);

  std::vector<qint64> chiavi_;  // sorted, each once
  QString data_;                // ISO
  QString altoVisto_;           // the last upper date asked that was the block's date
  std::vector<std::pair<QString, Ultimi>> letti_;  // by connection ("" manual), each read once
};

// The newest values of one product at many dates up to one date, each file read once.
//
// A comparison that values one product at each of thousands of flow dates asks, for every date,
// the value search's question of the file that holds it: the newest value of the product with
// lo <= data <= the date, in ValoriProdotti of a file or in the manual values. While a
// SerieValori lives, those questions for its product and dates up to its last date are answered
// from one read of each file's values of the product from the lower date asked on, made when a
// date first asks that file; every answer is the one the database gives to the same question
// (manual values sharing a date: the last row added, as the newest-first read gives it). A
// question with a lower date below the one read, another product or a later date goes to the
// files as before. Nothing is written meanwhile: the valuation holds the engine busy.
//
//   engine::SerieValori serie(101, QDate(2023, 12, 29));
//   for (const QDate& d : date) engine::valoreProdottoAllaData(101, text::toDisplay(d), "");
class SerieValori {
 public:
  SerieValori(qint64 key, const QDate& fine);
  ~SerieValori();
  SerieValori(const SerieValori&) = delete;
  SerieValori& operator=(const SerieValori&) = delete;

  // As BloccoValori::ultimoValore, for the living series.
  static bool ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                           std::optional<detail::ValoreDelFile>* riga);

 private:
  struct Riga {
    QByteArray data;  // as stored (UTF-8), compared as the database compares it
    double valore = 0;
  };
  struct Letti {
    QByteArray da;  // the lower date of the read
    std::vector<Riga> righe;
  };
  struct Limite {
    QString testo;
    QByteArray bytes;
    bool fatto = false;
  };
  qint64 key_;
  QByteArray fine_;
  Limite basso_, alto_;  // the bounds asked last
  std::map<QString, Letti> letti_;  // by connection ("" manual)
  SerieValori* prima_;
};

}  // namespace engine
