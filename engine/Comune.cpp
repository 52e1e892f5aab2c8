/*
 * Reads the dates and keys that arrive as text, and keeps a long computation apart from the window
 * events it lets run. Two counters steer the second part: g_occupato is above zero while events
 * run or a message box is open, so rifiutaSeOccupato can refuse an operation, and g_differiti
 * while a write is under way, so messages queue and events wait. lasciaEventi and avviso suspend
 * the read scopes before a handler or the user can hold them up, and resume them afterwards. The
 * date readers share dataDaTesto and differ in what an empty or unreadable text gives: an invalid
 * date or Errore 13.
 */
#include "engine/Comune.h"

#include <QCoreApplication>
#include <limits>
#include <vector>

#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace engine {

Errore::Errore(int numero, QString descrizione)
    : numero_(numero),
      descrizione_(std::move(descrizione)),
      what_((QString::number(numero) + " " + descrizione_).toStdString()) {}

Errore erroreTipo() { return Errore(err::kTipo, "Tipo non corrispondente"); }
Errore erroreFuoriIntervallo() { return Errore(err::kFuoriIntervallo, "Indice non compreso nell'intervallo"); }
Errore erroreOverflow() { return Errore(err::kOverflow, "Overflow"); }
Errore erroreNull() { return Errore(err::kNull, "Utilizzo non valido di Null"); }
Errore erroreDivisione() { return Errore(err::kDivisionePerZero, "Divisione per zero"); }

namespace detail {
namespace {
// A depth, not a flag: a message box opened from an event handler nests, and the engine stays busy
// until the outermost Occupato ends.
int g_occupato = 0;

// Messages held back while a write is under way (AvvisiDopoLaScrittura).
struct Avviso {
  QString testo;
  int stile;
  QString titolo;
};
int g_differiti = 0;
std::vector<Avviso>& avvisiInAttesa() {
  static std::vector<Avviso> a;
  return a;
}

class Occupato {
 public:
  Occupato() { ++g_occupato; }
  ~Occupato() { --g_occupato; }
};

// A character's code, from a text or from its UTF-8 bytes.
int codice(QChar c) { return c.unicode(); }
// Through unsigned char, so that a UTF-8 byte above 127 gives a positive code and not a negative
// one where char is signed.
int codice(char c) { return static_cast<unsigned char>(c); }

// The number written by the n digits from `da` of a text (QStringView) or of its UTF-8 bytes
// (QByteArrayView); -1 when one is no digit.
template <class Vista>
int cifre(Vista t, int da, int n) {
  // The caller has already checked the length: nothing here stops a read past the end of the view.
  int v = 0;
  for (int i = da; i < da + n; ++i) {
    const int c = codice(t[i]);
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The two forms dates travel in ("dd/mm/yyyy" between operations, "yyyy-mm-dd" as stored),
// read at once; anything else as a typed date.
QDate dataDaTesto(const QString& testo) {
  const QStringView t = QStringView(testo).trimmed();
  if (t.size() == 10 && t[2] == '/' && t[5] == '/') {
    const int g = cifre(t, 0, 2), m = cifre(t, 3, 2), a = cifre(t, 6, 4);
    if (g >= 0 && m >= 0 && a >= 0) return QDate(a, m, g);
  }
  if (t.size() >= 10 && t[4] == '-' && t[7] == '-') {
    const int a = cifre(t, 0, 4), m = cifre(t, 5, 2), g = cifre(t, 8, 2);
    // A stored time is accepted and dropped: "2023-12-29 10:30:00" gives 29/12/2023, while
    // "2023-12-291" gives no date.
    if (g >= 0 && m >= 0 && a >= 0 && (t.size() == 10 || t[10] == ' ' || t[10] == 'T')) return QDate(a, m, g);
    return QDate();
  }
  return text::parseDate(t.toString());
}
}  // namespace

QDate leggiData(const QString& testo) {
  if (QStringView(testo).trimmed().isEmpty()) return QDate();
  const QDate d = dataDaTesto(testo);
  if (!d.isValid()) throw erroreTipo();
  return d;
}

bool eData(const QString& testo) { return !QStringView(testo).trimmed().isEmpty() && dataDaTesto(testo).isValid(); }

QString testoData(const QDate& d) {
  if (!d.isValid()) return QString();
  int a = 0, m = 0, g = 0;
  d.getDate(&a, &m, &g);
  // Written digit by digit, with no format string to parse; the year keeps its last four digits.
  const QChar testo[10] = {QChar('0' + g / 10),        QChar('0' + g % 10),       '/',
                           QChar('0' + m / 10),        QChar('0' + m % 10),       '/',
                           QChar('0' + a / 1000 % 10), QChar('0' + a / 100 % 10), QChar('0' + a / 10 % 10),
                           QChar('0' + a % 10)};
  return QString(testo, 10);
}

// Never raises Errore 13 itself: a text that cannot be read comes back as an invalid date, unlike
// in leggiData.
QDate dataIso(const QString& iso) { return iso.isEmpty() ? QDate() : dataDaTesto(iso); }

QDate dataIsoUtf8(QByteArrayView iso) {
  if (iso.size() == 10 && iso[4] == '-' && iso[7] == '-') {
    const int a = cifre(iso, 0, 4), m = cifre(iso, 5, 2), g = cifre(iso, 8, 2);
    if (a >= 0 && m >= 0 && g >= 0) return QDate(a, m, g);
  }
  return dataIso(QString::fromUtf8(iso));
}

qint64 chiave(const QString& testo) {
  const QStringView t = QStringView(testo).trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  // Whole numbers are read as integers first, since a double holds them exactly only up to 2^53;
  // other numbers go through parseNumber and lose their decimals toward zero.
  const qint64 intero = t.toLongLong(&ok);
  if (ok) return intero;
  const double numero = text::parseNumber(t.toString(), &ok);
  if (!ok) throw erroreTipo();
  return static_cast<qint64>(numero);
}

int giorni16(const QDate& a, const QDate& b) {
  if (!a.isValid() || !b.isValid()) throw erroreTipo();
  const qint64 d = a.daysTo(b);
  // The limits are -32768 and 32767 days, a little under 90 years.
  if (d > std::numeric_limits<qint16>::max() || d < std::numeric_limits<qint16>::min()) throw erroreOverflow();
  return static_cast<int>(d);
}

// On success the two outputs are left as they were, so the caller reads them only after false.
// What is neither a db::Error, an Errore nor a std::exception passes through.
bool intercetta(const std::function<void()>& fn, int* numero, QString* descrizione) {
  try {
    fn();
    return true;
  } catch (const db::Error& e) {
    *numero = e.number();
    *descrizione = e.description();
  } catch (const Errore& e) {
    *numero = e.numero();
    *descrizione = e.descrizione();
  } catch (const std::exception& e) {
    *numero = db::err::kGeneric;
    *descrizione = QString::fromUtf8(e.what());
  }
  return false;
}

namespace {
// Ends the read transactions of the running computation before the first window event is
// handled: a handler may write, show a prompt or open a dialog.
class PrimoEvento : public QObject {
 public:
  bool scattato = false;
  bool eventFilter(QObject*, QEvent*) override {
    if (!scattato) {
      scattato = true;
      db::suspendReadScopes();
    }
    // False lets the event go on to its receiver; the filter only watches.
    return false;
  }
};

QStringList fileLetture() {
  QStringList nomi{shell::cnDbBrixo, shell::cnProdotti};
  for (int n = 0; n < 8; ++n) nomi << shell::cnPacchetto(n);
  return nomi;
}
}  // namespace

QString elencoChiavi(const std::vector<qint64>& chiavi, size_t da, size_t n, const QString& posto,
                     QVariantList& parametri) {
  // Rounded up to a power of two: 5 keys give 8 places, the last three bound to Null.
  size_t posti = 1;
  while (posti < n) posti *= 2;
  QString elenco;
  elenco.reserve(static_cast<qsizetype>(posti * (posto.size() + 1)));
  parametri.reserve(parametri.size() + static_cast<qsizetype>(posti));
  for (size_t j = 0; j < posti; ++j) {
    if (j > 0) elenco += ',';
    elenco += posto;
    parametri << (j < n ? QVariant(chiavi[da + j]) : QVariant());
  }
  return elenco;
}

const QStringList& fileCondivisi() {
  static const QStringList nomi{shell::cnDbBrixo, shell::cnProdotti};
  return nomi;
}

namespace {
// One count for each thread, so that a computation in one thread does not keep another from
// opening its own scope.
thread_local int g_computiAperti = 0;  // LettureComputo alive in this thread
}  // namespace

LettureComputo::LettureComputo() {
  static const QStringList nomi = fileLetture();
  // Only the outermost object opens the files; for an inner one scope_ stays empty and its
  // destructor closes nothing.
  if (g_computiAperti == 0) scope_.emplace(nomi);
  ++g_computiAperti;
}

LettureComputo::~LettureComputo() {
  scope_.reset();
  --g_computiAperti;
}

AvvisiDopoLaScrittura::AvvisiDopoLaScrittura() { ++g_differiti; }

AvvisiDopoLaScrittura::~AvvisiDopoLaScrittura() {
  if (--g_differiti > 0) return;
  std::vector<Avviso> avvisi;
  // The queue is emptied before the first box opens: events handled during a box may queue
  // messages again, and would otherwise change the vector being walked.
  avvisi.swap(avvisiInAttesa());
  for (const Avviso& a : avvisi) avviso(a.testo, a.stile, a.titolo);
}

void lasciaEventi() {
  if (g_differiti > 0) return;
  db::renewReadScopes();
  Occupato o;
  db::ComputationEvents eventi;  // a save begun by one of these events is refused before it writes
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  if (!db::readScopesHeld()) {
    QCoreApplication::processEvents();
    return;
  }
  // The scopes are given up only if an event really arrives, so a call with nothing pending costs
  // no reopening. The flag also pairs each resume with the suspend made by the filter.
  PrimoEvento filtro;
  app->installEventFilter(&filtro);
  QCoreApplication::processEvents();
  app->removeEventFilter(&filtro);
  if (filtro.scattato) db::resumeReadScopes();
}

bool occupato() { return g_occupato > 0; }

void rifiutaSeOccupato() {
  if (occupato()) throw db::computationRunningError();
}
void azzeraOccupato() { g_occupato = 0; }

int avviso(const QString& testo, int stile, const QString& titolo) {
  if (g_differiti > 0) {
    avvisiInAttesa().push_back({testo, stile, titolo});
    // Returned before the user has seen anything, so a question whose answer matters must not be
    // asked while messages are held back.
    return ui::vbOK;
  }
  Occupato o;
  db::ComputationEvents eventi;
  db::suspendReadScopes();
  const int risposta = ui::msgBox(testo, stile, titolo);
  db::resumeReadScopes();
  return risposta;
}

// The names made once: an engine computation asks for them at every read.
db::Connection principale() {
  static const db::Connection c(shell::cnDbBrixo);
  return c;
}
db::Connection prodotti() {
  static const db::Connection c(shell::cnProdotti);
  return c;
}

QString isoRichiesta(const QString& data) {
  const QDate d = leggiData(data);
  // leggiData lets an empty text through as no date; here a date is required, so that too is
  // Errore 13.
  if (!d.isValid()) throw erroreTipo();
  return text::toIso(d);
}

}  // namespace detail
}  // namespace engine
