#pragma once
// Sample data for a new installation and for tests: products of the maker's catalogue with
// daily values spread over the products database and the value packs by period.
//
//   sample::Catalogo cat(programFolder);
//   cat.periodoPacchetto(0, {2010,1,1}, {2010,12,31});     // Prodotti000.mdb holds 2010
//   cat.prodotto({101, "Fondo Azionario Europa", "IT0000000101", "EUR", 1});
//   cat.serie(101, {2010,1,1}, {2012,12,31}, 10.0, 0.05);  // weekday values, +0.05% a day
//   cat.scrivi();   // values before/after the pack periods go to Prodotti.mdb
#include <QDate>
#include <QMap>
#include <QString>
#include <tuple>
#include <vector>

namespace sample {

struct Prodotto {
  int key = 0;
  QString descr;
  QString isin;
  QString valuta = "EUR";
  int tipo = 1;
  int categoria = 1;
  int gestore = 1;
  int flagTlxMot = 0;
};

class Catalogo {
 public:
  explicit Catalogo(QString programFolder);
  void periodoPacchetto(int n, const QDate& from, const QDate& to);
  void prodotto(const Prodotto& p);
  void valore(int key, const QDate& day, double value);
  // One value per weekday from `from` to `to`, starting at `first` and changing by
  // `dailyChangePct` percent a day (a small wave keeps it from being a straight line).
  void serie(int key, const QDate& from, const QDate& to, double first, double dailyChangePct);
  // Writes the products into Prodotti.mdb and every value into the file of its period;
  // each file's UltDataAgg row gets its period (Prodotti.mdb: its first and last value).
  void scrivi();

 private:
  struct Periodo {
    QDate from, to;
  };
  QString folder_;
  QMap<int, Periodo> packs_;
  std::vector<Prodotto> products_;
  std::vector<std::tuple<int, QDate, double>> values_;
};

// Fills a new installation with a small office: a catalogue of funds, shares and bonds
// with ten years of values. Later parts of the program add clients and portfolios here.
void riempiUfficioEsempio(const QString& programFolder, const QString& dataFolder);

}  // namespace sample
