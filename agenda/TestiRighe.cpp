#include "agenda/TestiRighe.h"

#include <array>

#include "agenda/Appuntamenti.h"
#include "platform/text/Text.h"

namespace agenda {
namespace {

QString dueCifre(int n) { return n < 10 ? QString('0') + QChar('0' + n) : QString::number(n); }

}  // namespace

QDate dataDa(const QVariant& stored) {
  const QString t = stored.toString();
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return QDate::fromString(t.left(10), Qt::ISODate);
  return QDate(QStringView(t).left(4).toInt(), QStringView(t).mid(5, 2).toInt(), QStringView(t).mid(8, 2).toInt());
}

// From a table of the seven names, made once.
QString giorno(const QDate& d) {
  static const std::array<QString, 7> nomi = [] {
    std::array<QString, 7> n;
    const QDate lunedi(2024, 1, 1);
    for (int i = 0; i < 7; ++i) n[i] = text::formatDateVb(lunedi.addDays(i), "ddd");
    return n;
  }();
  return d.isValid() ? nomi[d.dayOfWeek() - 1] : QString();
}

QString dataBreve(const QDate& d) {
  return d.isValid() ? dueCifre(d.day()) + '/' + dueCifre(d.month()) + '/' + dueCifre(d.year() % 100) : QString();
}

QString dataLunga(const QDate& d) {
  if (!d.isValid()) return QString();
  const int anno = d.year();
  if (anno >= 1000 && anno <= 9999) return text::toDisplay(d);  // four digits: written in one piece
  return dueCifre(d.day()) + '/' + dueCifre(d.month()) + '/' + QString::number(anno);
}

QString oraBreve(const QVariant& stored) {
  const QString t = stored.toString();
  if (t.size() == 8 && t[2] == ':') return t.left(5);
  const QTime o = oraDa(t);
  return o.isValid() ? o.toString("HH:mm") : QString();
}

QString nota(const QVariant& stored) {
  return text::trim(stored.toString()).isEmpty() ? QString() : QStringLiteral("*");
}

}  // namespace agenda
