#pragma once
// The texts of the agenda's list rows, made from the stored values without a format parser:
// the lists write thousands of them at each search. Stored dates are ISO ("2022-05-16"), times
// "HH:MM:SS" (or, from an older store, a date and time).
//   giorno(QDate(2022, 5, 16)) == "lun", dataBreve(...) == "16/05/22", dataLunga(...) == "16/05/2022"
//   dataDa("2022-05-16") == QDate(2022, 5, 16), oraBreve("09:15:00") == "09:15"
//   nota("  ") == "", nota("da richiamare") == "*"
#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace agenda {

QDate dataDa(QByteArrayView stored);   // its UTF-8 bytes; invalid for a text that is no date
QString giorno(const QDate& d);        // the abbreviated weekday ("ddd"); "" for an invalid date
QString dataBreve(const QDate& d);     // "dd/mm/yy"; "" for an invalid date
QString dataLunga(const QDate& d);     // "dd/mm/yyyy"; "" for an invalid date
QString oraBreve(const QString& stored);  // "hh:mm"; "" for a text that is no time
QString nota(const QString& stored);     // "*" where the note holds more than blanks

}  // namespace agenda
