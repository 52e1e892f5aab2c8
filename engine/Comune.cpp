#include "engine/Comune.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <limits>

#include "engine/Errore.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

namespace engine {

Errore::Errore(int numero, QString descrizione)
    : numero_(numero), descrizione_(std::move(descrizione)),
      what_((QString::number(numero) + " " + descrizione_).toStdString()) {}

Errore erroreTipo() { return Errore(err::kTipo, "Tipo non corrispondente"); }
Errore erroreFuoriIntervallo() { return Errore(err::kFuoriIntervallo, "Indice non compreso nell'intervallo"); }
Errore erroreOverflow() { return Errore(err::kOverflow, "Overflow"); }
Errore erroreNull() { return Errore(err::kNull, "Utilizzo non valido di Null"); }
Errore erroreDivisione() { return Errore(err::kDivisionePerZero, "Divisione per zero"); }

namespace detail {
namespace {
int g_occupato = 0;

class Occupato {
 public:
  Occupato() { ++g_occupato; }
  ~Occupato() { --g_occupato; }
};

QDate dataDaTesto(const QString& testo) {
  static const QRegularExpression iso("^\\d{4}-\\d{2}-\\d{2}");
  const QString t = testo.trimmed();
  if (iso.match(t).hasMatch()) return text::fromIso(t);
  return text::parseDate(t);
}
}  // namespace

QDate leggiData(const QString& testo) {
  if (testo.trimmed().isEmpty()) return QDate();
  const QDate d = dataDaTesto(testo);
  if (!d.isValid()) throw erroreTipo();
  return d;
}

bool eData(const QString& testo) { return !testo.trimmed().isEmpty() && dataDaTesto(testo).isValid(); }

QString testoData(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }

QDate dataIso(const QString& iso) { return iso.isEmpty() ? QDate() : text::fromIso(iso); }

qint64 chiave(const QString& testo) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const qint64 intero = t.toLongLong(&ok);
  if (ok) return intero;
  const double numero = text::parseNumber(t, &ok);
  if (!ok) throw erroreTipo();
  return static_cast<qint64>(numero);
}

int giorni16(const QDate& a, const QDate& b) {
  if (!a.isValid() || !b.isValid()) throw erroreTipo();
  const qint64 d = a.daysTo(b);
  if (d > std::numeric_limits<qint16>::max() || d < std::numeric_limits<qint16>::min()) throw erroreOverflow();
  return static_cast<int>(d);
}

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

void lasciaEventi() {
  Occupato o;
  QCoreApplication::processEvents();
}

bool occupato() { return g_occupato > 0; }
void azzeraOccupato() { g_occupato = 0; }

int avviso(const QString& testo, int stile, const QString& titolo) {
  Occupato o;
  return ui::msgBox(testo, stile, titolo);
}

}  // namespace detail
}  // namespace engine
