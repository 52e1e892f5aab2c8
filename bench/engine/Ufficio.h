#pragma once
// The office of the benchmarks: an installation laid out with the program's own set-up code
// whose products database and eight value packs hold one value per product on every weekday
// of `anni` years up to 2023 (packs 000..007 one year each, the oldest eight; Prodotti.mdb the
// rest), a few manual values, and portfolio 1 with 200 positions. 20,000 products over 10
// years are about 52 million rows (about 4 GB on disk, generated in about 3 minutes).
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "bench/engine/Pavimento.h"
#include "platform/ui/Ui.h"

namespace benchufficio {

using pavimento::muori;
// Runs a statement on the named connection, or ends the program.
void esegui(const QString& connessione, const QString& sql, const QVariantList& parametri = {});
// The median time in milliseconds of `runs` runs of `fn`, after one run that is not counted.
double mediana(int runs, const std::function<void()>& fn);
// The same, with `prepara` run before each run of `fn` and not timed.
double mediana(int runs, const std::function<void()>& prepara, const std::function<void()>& fn);
// Answers Yes (or OK) to every question, for benchmarks that go through a window's questions.
class SempreSi : public ui::Prompter {
 public:
  int msgBox(const QString&, int, const QString&) override { return ui::vbYes; }
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* accepted) override {
    if (accepted) *accepted = false;
    return QString();
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};
// Lays out the office in `programma` (program folder) and `dati` (data folder).
void genera(const QString& programma, const QString& dati, int prodotti, int anni);
// Opens the main database, the products database and the packs with their periods, as the
// start-up does.
void apri(const QString& programma, const QString& dati);

// The reads of the office's values, for the floors of the benchmarks (bench/engine/Pavimento.h):
// the file of values whose period holds a date (a pack, else the products database; the
// periods as apri() read them);
QString fileDeiValori(const QDate& d);
// a product's value at a date: its newest value on or before the date in that file, and its
// newest manual value on or before it;
void letturaValore(pavimento::Lettura& l, qint64 key, const QDate& d);
// a product's values over a period, each read once: from every file whose period meets it, in
// date order, then its manual values of the period;
void letturaValori(pavimento::Lettura& l, qint64 key, const QDate& da, const QDate& a);
// a portfolio's products valued at a date: its movements up to the date with their products'
// asset class, newest first per product, then the value of each product held at the date.
void letturaValutazione(pavimento::Lettura& l, qint64 codPort, const QDate& d);
// the rows a portfolio's TWRR on the value of its products stands on, each read once over the
// period up to `fine`: its cash movements, its recorded values, its product movements with their
// asset class, and each position's values from every file of the period it was held in, with its
// manual values;
void letturaTwrr(pavimento::Lettura& l, qint64 codPort, const QDate& fine);
// a portfolio's composition at a date: its positions, and for each product its catalogue row,
// its user data (asset class, TER), its movements in the portfolio and its value.
void letturaComposizione(pavimento::Lettura& l, qint64 codPort, const QDate& d);
// the statements "Componi" runs on a portfolio at a date (returns::componi and its totals): its
// positions, the catalogue rows of their products at once with the description of each code,
// their values at the date a file at once, the portfolio's movements by product, its products'
// user data and automatic TER at once with the description of each asset class; then the
// totals' valuation (its positions, their values a file at once), the first movement, the cash
// and the check of the suspended movements (the REG's flows come from the movements read by
// product);
void letturaComponi(pavimento::Lettura& l, qint64 codPort, const QDate& d);
// the statements "Elabora" of the performance view runs (returns::analizzaPerformance and its
// totals): those of "Componi", but for the totals' valuation, whose products held are valued
// one by one.
void letturaPerformance(pavimento::Lettura& l, qint64 codPort, const QDate& d);

// A benchmark's arguments `[products] [years] [runs] [folder]`.
struct Argomenti {
  int prodotti, anni, runs;
};
// Reads the arguments (products at least `prodottiMinimi`, `runs` when none given; `uso` is the
// usage line shown on a wrong one), lays out the office in the folder when it holds none (in
// `temporanea` without a folder) and opens it.
Argomenti apriDaArgomenti(const QStringList& a, int prodottiMinimi, int runs, const QString& uso,
                          const QString& temporanea);

}  // namespace benchufficio
