#pragma once
// The floor under a benchmark's work, and the timing of its ways in turns.
//
// A benchmark states once the reads its work stands on, as a Lettura: statements with
// positional parameters, each run ("passo") on a named connection, in order. From it come two
// ways of doing those same reads on the same connections:
//   - nuda(), the bare read: through Qt's driver, each value taken by position
//     (QSqlQuery::value(i)), no record built: the reads as a program written straight on Qt SQL
//     does them;
//   - pavimento(), the floor: through SQLite's C interface on the connection's own handle
//     (sqlite3_prepare_v2, bind, step, each column taken by its stored type, nothing of Qt
//     built): what the reads cost at the least.
// Both prepare each statement once per read, run the passi in the order given, and hold one
// read transaction per file for the whole read (as a db::ReadScope does), unless the file is
// already inside a transaction. Neither may run inside a db::ReadScope: its watch thread works
// on the same handles.
//
//   pavimento::Lettura l;
//   l.passo(shell::cnDbBrixo, "SELECT codprod FROM ProdottiMovimenti WHERE codport = ?", {2});
//   for (qint64 k : chiavi)
//     l.passo(shell::cnProdotti, "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data <= ? "
//             "ORDER BY data DESC LIMIT 1", {k, data});
//   const auto t = pavimento::aTurni(runs, {[&] { valuta(); }, [&] { l.nuda(); }, [&] { l.pavimento(); }});
//   pavimento::tabella("Portfolio value", {{"the valuation", t[0], t[1], t[2]}});
//
// Every benchmark prints its figures with tabella(), in one shape that bench/run-all.sh reads.
// A window is timed as its user sees it with bench/engine/Vista.h.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pavimento {

// Prints the message after the program's name and ends the program.
[[noreturn]] void muori(const QString& messaggio);

class Lettura {
 public:
  Lettura() = default;
  // A read of one statement run once.
  Lettura(const QString& connessione, const QString& sql, const QVariantList& parametri = {}) {
    passo(connessione, sql, parametri);
  }
  // One run of `sql` on the named connection with `parametri` (a date is bound as its ISO
  // text, a bool as -1/0, as the program's database layer binds them), reading at most
  // `righeMassime` rows (every row when negative). A statement met again is the same prepared
  // statement. The statement is checked here: one that does not prepare ends the program.
  Lettura& passo(const QString& connessione, const QString& sql, const QVariantList& parametri = {},
                 int righeMassime = -1);
  // The bare read and the floor; each returns the rows read.
  qint64 nuda() const;
  qint64 pavimento() const;
  size_t passi() const { return passi_.size(); }

 private:
  struct Istruzione {
    QString connessione, sql;
    std::string sqlUtf8;
    int colonne = 0;
  };
  // A bound value with no Qt type in it, for the floor.
  struct Valore {
    enum Tipo { Nullo, Intero, Reale, Testo } tipo = Nullo;
    qint64 intero = 0;
    double reale = 0;
    std::string testo;
  };
  struct Passo {
    int istruzione;
    QVariantList qt;
    std::vector<Valore> c;
    int righeMassime;
  };
  std::vector<Istruzione> istruzioni_;
  std::vector<QString> connessioni_;
  std::vector<Passo> passi_;
};

// Every row of `sql` on the named connection as its values in column order (through Qt, not
// timed): for a benchmark that draws the parameters of later statements from an earlier one.
std::vector<QVariantList> righe(const QString& connessione, const QString& sql, const QVariantList& parametri = {});

// One way of a comparison: what is timed, and what is done before each run and not timed.
struct Modo {
  std::function<void()> fare, prepara;
  template <class F>
    requires std::invocable<F&>
  Modo(F f) : fare(std::move(f)) {}
  template <class F, class P>
    requires std::invocable<F&> && std::invocable<P&>
  Modo(F f, P p) : fare(std::move(f)), prepara(std::move(p)) {}
};
// The median in milliseconds of each way over `runs` rounds, after one round that is not
// counted; in each round every way runs once, the way that goes first changing from round to
// round, so that a swing of the machine's load weighs on all of them alike. Before each way
// (after its `prepara`) the events pending are run until idle, not timed (bench/engine/Vista.h).
std::vector<double> aTurni(int runs, const std::vector<Modo>& modi);
// The same with the two ways of `l` after `modi`: the medians of `modi` in their order, then the
// bare read's and the floor's.
std::vector<double> aTurni(int runs, std::vector<Modo> modi, const Lettura& l);

// One line of a table: the program's time (a service, or a window's handler called without the
// window shown), the time of a window as seen (bench/engine/Vista.h: shown, clicked, its events
// and paint until idle), the bare read's and the floor's; a figure below 0 is none. A window's
// line has its figure as seen and none of the program's: rigaVista(). A window's line may also
// have beside it its least (what the window cannot go below: the floor of its reads, plus the
// texts it shows drawn from their glyph runs, plus, for a window its user opens, the window opened
// with no rows: Vista.h), with those last two parts of it, an idiomatic Qt peer's time as seen on
// the same rows (bench/pari) and the paints of its grid after each click (the most after any one
// of them).
struct Riga {
  QString nome;
  double brixo;
  double nuda = -1;
  double pavimento = -1;
  double visto = -1;
  double minimo = -1;
  double pari = -1;
  int dipinti = -1;
  double glifi = -1;  // the least's drawing: the texts on show drawn from their glyph runs
  double vuota = -1;  // the least's opening: the window opened with no rows
};
inline Riga rigaVista(const QString& nome, double visto, double nuda = -1, double pavimento = -1) {
  return {nome, -1, nuda, pavimento, visto};
}
// Prints a table of lines under its title: the four times in milliseconds and the ratios of the
// program, of the window as seen and of the bare read to the floor; `nota`, when given, follows
// it (what the floor is, where the work is not a read). When a line of the table has them, the
// least and the window as seen to it ("least ms", "as seen ÷ least"), the least's parts beyond the
// floor ("least's glyphs ms", "least's empty ms"), the peer and the window as
// seen to it ("peer ms", "Brixo ÷ peer") and the grid's paints a click ("paints/click") follow, in
// columns of their own. The line names of one program are all different.
void tabella(const QString& titolo, const std::vector<Riga>& righe, const QString& nota = {});

}  // namespace pavimento
