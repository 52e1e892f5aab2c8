#pragma once
// The office of the benchmarks: an installation laid out with the program's own set-up code
// whose products database and eight value packs hold one value per product on every weekday
// of `anni` years up to 2023 (packs 000..007 one year each, the oldest eight; Prodotti.mdb the
// rest), a few manual values, and portfolio 1 with 200 positions. 20,000 products over 10
// years are about 52 million rows (about 4 GB on disk, generated in about 3 minutes).
#include <QString>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "platform/ui/Ui.h"

namespace benchufficio {

// Prints the message after the program's name and ends the program.
[[noreturn]] void muori(const QString& messaggio);
// Runs a statement on the named connection, or ends the program.
void esegui(const QString& connessione, const QString& sql, const QVariantList& parametri = {});
// The median time in milliseconds of `runs` runs of `fn`, after one run that is not counted.
double mediana(int runs, const std::function<void()>& fn);
// The same, with `prepara` run before each run of `fn` and not timed.
double mediana(int runs, const std::function<void()>& prepara, const std::function<void()>& fn);
// Reads every column of every row of `sql` on the main database (or on `connessione`) through
// Qt SQL, forward only, as the bare side of a comparison; returns the number of rows. `riga`, if
// given, is called with each row read and ends the reading by returning false.
int letturaNuda(const QString& sql, const QVariantList& params, const QString& connessione = QString(),
                const std::function<bool(const QSqlRecord&)>& riga = {});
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
