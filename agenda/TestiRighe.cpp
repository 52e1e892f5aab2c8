/*
 * Cuts dates, times and notes into the short texts of the list rows, taking the stored form apart
 * by position and falling back to a parser for other forms.
 */
#include "agenda/TestiRighe.h"

#include <array>

#include "agenda/Appuntamenti.h"
#include "platform/text/Text.h"

namespace agenda {
namespace {

QString dueCifre(int n) { return n < 10 ? QString('0') + QChar('0' + n) : QString::number(n); }

}  // namespace

QDate dataDa(QByteArrayView stored) {
  // Only the length and the two dashes are checked here. A part that is not a number reads as 0,
  // which QDate turns into an invalid date.
  if (stored.size() < 10 || stored[4] != '-' || stored[7] != '-')
    return QDate::fromString(QString::fromUtf8(stored).left(10), Qt::ISODate);
  return QDate(stored.first(4).toInt(), stored.sliced(5, 2).toInt(), stored.sliced(8, 2).toInt());
}

// From a table of the seven names, made once.
QString giorno(const QDate& d) {
  // 1 January 2024 was a Monday, so nomi[0] is Monday, in step with dayOfWeek() - 1.
  static const std::array<QString, 7> nomi = [] {
    std::array<QString, 7> n;
    const QDate lunedi(2024, 1, 1);
    for (int i = 0; i < 7; ++i) n[i] = text::formatDateVb(lunedi.addDays(i), "ddd");
    return n;
  }();
  return d.isValid() ? nomi[d.dayOfWeek() - 1] : QString();
}

QString dataBreve(const QDate& d) {
  // The remainder keeps two digits: 2005 gives 5, written "05".
  return d.isValid() ? dueCifre(d.day()) + '/' + dueCifre(d.month()) + '/' + dueCifre(d.year() % 100) : QString();
}

QString dataLunga(const QDate& d) {
  if (!d.isValid()) return QString();
  const int anno = d.year();
  if (anno >= 1000 && anno <= 9999) return text::toDisplay(d);  // four digits: written in one piece
  return dueCifre(d.day()) + '/' + dueCifre(d.month()) + '/' + QString::number(anno);
}

QString oraBreve(const QString& stored) {
  // "09:15:00" is cut to "09:15" without a check of its digits; other lengths go through oraDa.
  if (stored.size() == 8 && stored[2] == ':') return stored.left(5);
  const QTime o = oraDa(stored);
  return o.isValid() ? o.toString("HH:mm") : QString();
}

QString nota(const QString& stored) {
  return text::trim(stored).isEmpty() ? QString() : QStringLiteral("*");
}

}  // namespace agenda
