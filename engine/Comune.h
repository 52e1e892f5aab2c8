#pragma once
// Helpers shared by the engine's operations: the dates and keys that callers pass as text,
// the trap of a failing operation, and the guard that keeps the engine from being entered
// again while it lets window events run.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/db/Db.h"

namespace db {
class Connection;
}

namespace engine::detail {

db::Connection principale();  // the main database (cnDbBrixo)
db::Connection prodotti();    // the products database (cnProdotti)
// A date the caller passes as text, as the ISO text a query binds; throws Errore 13 when
// it is not a date.
QString isoRichiesta(const QString& data);

// A date passed as text ("dd/mm/yyyy", also ISO "yyyy-mm-dd"): empty text is no date (an
// invalid QDate); any other text that is not a date throws Errore 13.
QDate leggiData(const QString& testo);
bool eData(const QString& testo);   // a valid date, without throwing
QString testoData(const QDate& d);  // "dd/mm/yyyy", "" for no date
QDate dataIso(const QString& iso);  // a stored ISO date; invalid when empty
// The same from the stored text's UTF-8 bytes (db::RowView::utf8), with no QString made for a
// plain "YYYY-MM-DD": dataIsoUtf8(b) == dataIso(QString::fromUtf8(b)).
QDate dataIsoUtf8(QByteArrayView iso);
// Equal texts; one held twice (a copy not changed since) is known so without reading it.
[[gnu::always_inline]] inline bool stessoTesto(const QString& a, const QString& b) {
  return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}
// The last text read as a date and the date it gave (or the last date written as a text, and
// the text): a loop over the positions of a list asks about the same few dates, each read once.
// A text that is no date throws as the reading does, and nothing is kept.
//   static thread_local detail::DataRicordata movimento(detail::dataIso);
//   movimento("2023-12-29");  // read
//   movimento("2023-12-29");  // the date kept
template <class Da, class A>
class Ricordato {
 public:
  explicit Ricordato(A (*fai)(const Da&)) : fai_(fai) {}
  const A& operator()(const Da& chiesto) {
    if (!fatto_ || !uguali(chiesto, chiesto_)) {
      risposta_ = fai_(chiesto);
      chiesto_ = chiesto;
      fatto_ = true;
    }
    return risposta_;
  }

 private:
  static bool uguali(const QString& a, const QString& b) { return stessoTesto(a, b); }
  static bool uguali(const QDate& a, const QDate& b) { return a == b; }
  A (*fai_)(const Da&);
  Da chiesto_{};
  A risposta_{};
  bool fatto_ = false;
};
using DataRicordata = Ricordato<QString, QDate>;
using TestoRicordato = Ricordato<QDate, QString>;
// A key passed as text: blanks and an empty text give 0; a number is truncated to a whole
// number; anything else throws Errore 13.
qint64 chiave(const QString& testo);
// Calendar days from a to b as the bond computations count them: throws Errore 6 past the
// range of a 16-bit signed integer, Errore 13 when either date is missing.
int giorni16(const QDate& a, const QDate& b);

// Runs `fn`, turning a database or engine failure into its number and description.
// Returns true when `fn` ended normally.
bool intercetta(const std::function<void()>& fn, int* numero, QString* descrizione);
// The same for a lambda, passed by reference: nothing is allocated for a body run thousands of
// times (a value search for each position of a list).
template <class F>
  requires(!std::is_same_v<F, std::function<void()>>)
bool intercetta(const F& fn, int* numero, QString* descrizione) {
  return intercetta(std::function<void()>(std::cref(fn)), numero, descrizione);
}

// Lets pending window events run. Meanwhile the engine counts as busy: an operation entered
// from one of those events is refused (occupato()) and leaves every result as it was, and a
// write begun by one of them is refused before anything is written (db::ComputationEvents).
void lasciaEventi();
// lasciaEventi at the program's one pace of window events (db::eventsDue): for a loop over many
// rows or dates, and for every search it calls, so that a computation runs events once every
// 20 ms or so however many searches it makes.
inline void lasciaEventiAlPasso() {
  if (db::eventsDue()) lasciaEventi();
}
bool occupato();
// An operation that writes, entered while the engine is busy: it never skips its work in
// silence while its caller's rows are committed; it throws db::Error kComputationRunning
// ("Calcolo in corso: riprovare al termine") and the caller's transaction rolls back.
void rifiutaSeOccupato();
void azzeraOccupato();
// A message box shown by the engine; the engine is busy while it is open, and the read
// transactions of the running computation are ended before it waits on the user.
int avviso(const QString& testo, int stile = 0, const QString& titolo = QString());

// While one lives, the engine's messages wait, and window events are not let run: they
// come, in order, once it ends. An operation that writes in a transaction declares one
// before the transaction, so that nothing waits on the user while the transaction holds the
// main database, and its messages come once the transaction has ended. Each waiting message
// counts as answered OK.
class AvvisiDopoLaScrittura {
 public:
  AvvisiDopoLaScrittura();
  ~AvvisiDopoLaScrittura();
  AvvisiDopoLaScrittura(const AvvisiDopoLaScrittura&) = delete;
  AvvisiDopoLaScrittura& operator=(const AvvisiDopoLaScrittura&) = delete;
};

// For the length of one computation that reads many rows (a portfolio valuation, a TWRR
// table), read transactions on the main database, the products database and the value packs
// (db::ReadScope): their reads skip taking and dropping the file's lock each time. Each is
// renewed every quarter of a second or so, so that another workstation's save into the shared
// main database waits about that long, never for the whole computation. Window events let run
// meanwhile end the transactions before the first event is handled, and they begin again
// afterwards. A computation inside another (each row of a list valued in one state) reads in
// the state of the outer one, which holds the same files: it begins no scope of its own.
class LettureComputo {
 public:
  LettureComputo();
  ~LettureComputo();
  LettureComputo(const LettureComputo&) = delete;
  LettureComputo& operator=(const LettureComputo&) = delete;

 private:
  std::optional<db::ReadScope> scope_;
};
// The files of such a computation that other programs save into while this one has them open:
// the main database (the other workstations) and the products database (the daily values'
// merge). The value packs are only ever replaced whole, never while open. A figure that is
// stored is read from one state of these (db::Stato, db::LettureInUnoStato).
const QStringList& fileCondivisi();

// The placeholders of a read by a list of keys: `posto` ("?" for IN, "(?)" for VALUES) once for
// each of the n keys from chiavi[da], comma-separated, as many as the next power of two of n (so
// that a few statement texts serve every read); the keys are appended to `parametri`, and Null
// for each place beyond them, which matches no row.
QString elencoChiavi(const std::vector<qint64>& chiavi, size_t da, size_t n, const QString& posto,
                     QVariantList& parametri);
// The values sorted, each once: the keys of a block, the dates of a valuation.
template <class T>
std::vector<T> ordinatiUnici(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}
// A read by a list of keys, at most 256 a statement: `fn` gets each statement's list of
// placeholders for IN (elencoChiavi) and its parameters, to which it may add its own.
template <class F>
void perChiavi(const std::vector<qint64>& chiavi, F fn) {
  constexpr size_t kMassimo = 256;
  for (size_t i = 0; i < chiavi.size(); i += kMassimo) {
    QVariantList parametri;
    const QString elenco = elencoChiavi(chiavi, i, std::min(kMassimo, chiavi.size() - i), "?", parametri);
    fn(elenco, parametri);
  }
}

}  // namespace engine::detail
