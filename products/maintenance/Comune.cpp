/*
 * Gives the upkeep runs shared helpers for comparing stored values, ordering dates, showing
 * database errors and writing report files. The report functions go through two private scrivi
 * overloads: the one taking lines joins them as Latin-1 with CRLF ends and hands the bytes to the
 * other, which writes the file under percorsoProgramma. File failures surface as db::Error 75, so
 * a caller can catch them like database errors.
 */
#include "products/maintenance/Comune.h"

#include <QFile>
#include <limits>

#include "platform/db/Db.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/State.h"

namespace products::manutenzione {

QString messaggioErrore(const db::Error& e) {
  return "Errore n. " + QString::number(e.number()) + " - " + e.description();
}

void mostraErrore(const db::Error& e) { ui::msgBox(messaggioErrore(e), ui::vbOKOnly); }

// An invalid date gets the smallest number, so it sorts before any valid one.
qint64 ordineData(const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); }

namespace {

// The text without the spaces around it (spaces only, as the stored texts are trimmed).
QStringView senzaSpazi(QStringView t) {
  qsizetype i = 0, j = t.size();
  while (i < j && t[i] == u' ') ++i;
  while (j > i && t[j - 1] == u' ') --j;
  return t.mid(i, j - i);
}

bool numero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

}  // namespace

// Null equals Null and nothing else, not even an empty text. Two whole numbers compare by value; a
// number against a text compares as text, so 12 equals "12". With taglia " Abc" equals "abc",
// without it they differ.
bool stessoValore(const QVariant& a, const QVariant& b, bool taglia) {
  const bool nullA = a.isNull(), nullB = b.isNull();
  if (nullA || nullB) return nullA && nullB;
  if (numero(a) && numero(b)) return a.toLongLong() == b.toLongLong();
  const QString ta = a.toString(), tb = b.toString();
  if (!taglia) return ta.compare(tb, Qt::CaseInsensitive) == 0;
  return senzaSpazi(ta).compare(senzaSpazi(tb), Qt::CaseInsensitive) == 0;
}

QString percorsoReport(const QString& nome) { return files::join(shell::state().percorsoProgramma, nome); }

namespace {

void scrivi(const QString& nome, const QByteArray& testo, QIODevice::OpenMode modo) {
  const QString percorso = percorsoReport(nome);
  if (!files::createPrivateFile(percorso))
    throw db::Error(75, QString("Errore di accesso al file %1.").arg(percorso));
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | modo))
    throw db::Error(75, QString("Errore di accesso al file %1.").arg(percorso));
  if (f.write(testo) != testo.size())
    throw db::Error(75, QString("Errore di accesso al file %1.").arg(percorso));
}

void scrivi(const QString& nome, const QStringList& righe, QIODevice::OpenMode modo) {
  QByteArray out;
  qsizetype lunghezza = 0;
  // One byte per character plus two for the line end: "abc" and "de" reserve 9.
  for (const QString& r : righe) lunghezza += r.size() + 2;
  out.reserve(lunghezza);
  for (const QString& r : righe) aggiungiRiga(out, r);
  scrivi(nome, out, modo);
}

}  // namespace

void aggiungiLatin1(QByteArray& testo, QStringView t) {
  // As QString::toLatin1 converts: a character beyond Latin-1 becomes '?'.
  const qsizetype da = testo.size();
  // Adds one byte per UTF-16 unit, exactly what the loop below fills; a character stored as a
  // surrogate pair therefore gives two question marks.
  testo.resize(da + t.size());
  char* out = testo.data() + da;
  for (const QChar c : t) *out++ = c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?';
}

void aggiungiRiga(QByteArray& testo, QStringView riga) {
  aggiungiLatin1(testo, riga);
  testo += "\r\n";
}

void scriviReport(const QString& nome, const QStringList& righe) { scrivi(nome, righe, QIODevice::Truncate); }
void scriviTestoReport(const QString& nome, const QByteArray& testo) { scrivi(nome, testo, QIODevice::Truncate); }
void aggiungiReport(const QString& nome, const QStringList& righe) { scrivi(nome, righe, QIODevice::Append); }

// Does not return: it always throws, naming the column that held Null.
void erroreNull(const QString& colonna) {
  throw db::Error(94, QString("Utilizzo non valido di Null (%1).").arg(colonna));
}

}  // namespace products::manutenzione
