#pragma once
// The state of database files as a computation read them, checked where its result is written.
//
// A ReadScope saves locks and gives no snapshot: its read transactions are renewed every quarter
// of a second, so a computation whose reads span longer may read part of its figures before
// another workstation's save and part after it. A figure that is only shown may do so; a figure
// that is stored must stand on one state of the files it was read from. Two ways to make sure:
//   - read it inside the Transaction that writes it: no other connection commits to that file
//     meanwhile (for short reads, and for reads done again when the state moved);
//   - read it outside, with the state of the files taken before the first read, and check it
//     inside the write Transaction: unchanged, no other connection committed to any of the
//     files from before the reads to the write, so every read saw the one state the write now
//     holds; moved, read again inside the transaction (or refuse with a message).
//
// The state of a file is SQLite's data_version as the program's own connection sees it, which
// moves exactly when another connection (of this process or another) has committed to the file,
// never for the connection's own writes, together with the connection's open serial (a file
// closed or opened again since counts as moved). Taking or checking it is one small SELECT per
// open connection named; a closed connection counts as a file of no state (unchanged while it
// stays closed).
//
// Worked example: the dividends of a period are listed (a search of some seconds that the user
// then looks at), and the rows are stored later.
//   db::Stato letto(file);                      // before the search's first read
//   ...search, list, the user decides...        // another workstation saves meanwhile
//   db::Transaction tx(principale);
//   if (!letto.invariato()) ...search again inside tx and compare, or refuse...
//   ...insert...; tx.commit();
// With no other save, the check costs one statement per file and the search runs once.
//
// For short units of reads whose results are stored together (one product's statistics among
// thousands), LettureInUnoStato runs each unit again until it read one state; see below.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {

class Stato {
 public:
  // No state taken: never unchanged, so that a caller who was given none reads again.
  Stato() = default;
  // The state of the named connections now. Throws db::Error when a file cannot be read.
  explicit Stato(const QStringList& connessioni);

  // No other connection has committed to any of the files since this state was taken, and
  // none was closed or opened again. Throws db::Error when a file cannot be read.
  bool invariato() const;
  bool operator==(const Stato& altro) const;
  bool vuoto() const { return !preso_; }
  const QStringList& connessioni() const { return connessioni_; }

 private:
  struct File {
    quint64 serial = 0;    // 0: closed
    qint64 versione = 0;   // data_version
    bool operator==(const File&) const = default;
  };
  QStringList connessioni_;
  std::vector<File> file_;
  bool preso_ = false;
};

// The message of a computation that could not read one state of its files.
inline constexpr const char* kStatoCambiato =
    "I dati sono stati modificati da un'altra postazione durante il calcolo: ripetere l'operazione.";

// Runs short units of reads so that each reads one state of the files: the state is taken
// before a unit (the one taken after the previous unit, when nothing moved since) and again
// after it, and the unit runs again when another connection committed in between. A unit
// returns its figures and does nothing that must happen once (no write, no prompt, no line of a
// report): it may run more than once. After `tentativi` runs that each saw a save,
// db::refuse(kStatoCambiato).
//
//   db::LettureInUnoStato unoStato({"cnDbBrixo", "cnProdotti"});
//   for (qint64 k : chiavi) risultati.push_back(unoStato([&] { return statistica(k); }));
//
// Each unit costs one SELECT per open file named; a unit of one product's dozens of value reads
// barely notices it.
class LettureInUnoStato {
 public:
  explicit LettureInUnoStato(QStringList connessioni, int tentativi = 5);

  template <typename Letture>
  auto operator()(Letture&& letture) -> decltype(letture()) {
    for (int volta = 1;; ++volta) {
      auto risultato = letture();
      if (confermato()) return risultato;
      if (volta >= tentativi_) rifiuta();
    }
  }
  int ripetute() const { return ripetute_; }  // units run again, over this object's life

 private:
  bool confermato();  // the state after the unit is the one before it (and becomes the next "before")
  [[noreturn]] static void rifiuta();
  QStringList connessioni_;
  int tentativi_;
  Stato prima_;
  int ripetute_ = 0;
};

}  // namespace db
