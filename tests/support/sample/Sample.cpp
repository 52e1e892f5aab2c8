/*
 * Gathers products, dated values and pack periods in memory, then writes them to the databases in
 * a single call. The pack for a value is looked up during that write, so periods, products and
 * values may be added in any order before scrivi. riempiUfficioEsempio drives the class with a
 * fixed catalogue whose dates follow today's.
 */
#include "tests/support/sample/Sample.h"

#include <QDir>
#include <cmath>

#include "platform/db/Db.h"

namespace sample {

Catalogo::Catalogo(QString programFolder) : folder_(std::move(programFolder)) {}

void Catalogo::periodoPacchetto(int n, const QDate& from, const QDate& to) { packs_[n] = {from, to}; }
void Catalogo::prodotto(const Prodotto& p) { products_.push_back(p); }
void Catalogo::valore(int key, const QDate& day, double value) { values_.emplace_back(key, day, value); }

void Catalogo::serie(int key, const QDate& from, const QDate& to, double first, double dailyChangePct) {
  double v = first;
  int i = 0;
  for (QDate d = from; d <= to; d = d.addDays(1)) {
    if (d.dayOfWeek() >= Qt::Saturday) continue;
    // The wave stays within 0.2% and scales the stored value alone; v keeps the plain drift. For
    // key 101 and first 10.0, day 0 gives 10.0 * (1 + 0.002 * sin(101)), stored as 10.009.
    const double wave = 1.0 + 0.002 * std::sin(i / 7.0 + key);
    values_.emplace_back(key, d, std::round(v * wave * 10000.0) / 10000.0);
    v *= 1.0 + dailyChangePct / 100.0;
    ++i;
  }
}

void Catalogo::scrivi() {
  const QDir dir(folder_);
  // Both ends of a period count as inside it. Where periods overlap the lowest pack number wins,
  // and -1 stands for Prodotti.mdb.
  auto fileOf = [&](const QDate& d) -> int {
    for (auto it = packs_.cbegin(); it != packs_.cend(); ++it)
      if (d >= it.value().from && d <= it.value().to) return it.key();
    return -1;
  };
  QMap<int, QString> names;
  names[-1] = "sample-prodotti";
  db::open(names[-1], dir.filePath("Prodotti.mdb"));
  for (auto it = packs_.cbegin(); it != packs_.cend(); ++it) {
    names[it.key()] = QString("sample-pack%1").arg(it.key());
    db::open(names[it.key()], dir.filePath(QString("Prodotti%1.mdb").arg(it.key(), 3, 10, QChar('0'))));
  }
  QMap<int, QDate> first, last;
  {
    // This block ends before the closing loop, so the connection and the transactions are gone by
    // the time db::close runs.
    db::Connection prod(names[-1]);
    std::vector<std::unique_ptr<db::Transaction>> txs;
    for (const QString& n : names) txs.push_back(std::make_unique<db::Transaction>(db::Connection(n)));
    for (const Prodotto& p : products_)
      prod.exec("INSERT OR REPLACE INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, descrGestore, categoria, "
                "descrCategoria, flagTlxMot, flagElab) VALUES (?, ' ', ?, ?, ?, ?, ?, ' ', ?, ' ', ?, 0)",
                {p.key, p.isin.isEmpty() ? QString(" ") : p.isin, p.descr, p.valuta, p.tipo, p.gestore, p.categoria,
                 p.flagTlxMot});
    for (const auto& [key, day, value] : values_) {
      const int f = fileOf(day);
      db::Connection(names[f]).exec("INSERT OR REPLACE INTO ValoriProdotti (data, valore, key) VALUES (?, ?, ?)",
                                    {day, value, key});
      if (!first.contains(f) || day < first[f]) first[f] = day;
      if (!last.contains(f) || day > last[f]) last[f] = day;
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
      db::Connection cn(it.value());
      // Emptying the table first leaves a single row when scrivi runs again on the same folder.
      cn.exec("DELETE FROM UltDataAgg");
      // A pack states its declared period even if it got no value. With no value outside the
      // packs, the dates for Prodotti.mdb are null and no row is written.
      QDate from = it.key() >= 0 ? packs_[it.key()].from : first.value(-1);
      QDate to = it.key() >= 0 ? packs_[it.key()].to : last.value(-1);
      if (from.isValid() && to.isValid()) cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES (?, ?)", {to, from});
    }
    for (auto& tx : txs) tx->commit();
  }
  for (const QString& n : names) db::close(n);
}

void riempiUfficioEsempio(const QString& programFolder, const QString& /*dataFolder*/) {
  Catalogo cat(programFolder);
  const QDate today = QDate::currentDate();
  // In 2024 lastYear is 2023: packs 0 to 7 take 2015 to 2022, and Prodotti.mdb gets 2023 and 2024
  // up to today.
  const int lastYear = today.year() - 1;
  // Packs 000..007 hold one year each, the eight years before last year; Prodotti.mdb the rest.
  for (int n = 0; n < 8; ++n) cat.periodoPacchetto(n, QDate(lastYear - 8 + n, 1, 1), QDate(lastYear - 8 + n, 12, 31));
  const Prodotto products[] = {
      {101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1, 1, 1, 0},
      {102, "Fondo Obbligazionario Euro Breve Termine", "IT0000000102", "EUR", 2, 2, 1, 0},
      {103, "Fondo Bilanciato Prudente", "IT0000000103", "EUR", 3, 3, 2, 0},
      {104, "Fondo Azionario America", "LU0000000104", "USD", 1, 4, 2, 0},
      {105, "Fondo Monetario Euro", "IT0000000105", "EUR", 4, 5, 3, 0},
      {106, "Azioni Banca Esempio", "IT0000000106", "EUR", 5, 6, 4, 0},
  };
  // Both arrays run parallel to products; drifts are percent per weekday.
  const double starts[] = {10.0, 5.2, 7.5, 12.0, 5.0, 3.4};
  const double drifts[] = {0.025, 0.008, 0.015, 0.03, 0.003, 0.02};
  for (int i = 0; i < 6; ++i) {
    cat.prodotto(products[i]);
    cat.serie(products[i].key, QDate(lastYear - 8, 1, 1), today, starts[i], drifts[i]);
  }
  cat.scrivi();
}

}  // namespace sample
