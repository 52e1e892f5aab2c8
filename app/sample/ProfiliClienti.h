#pragma once
// Sample investor profiles in the main database (table Profili): the columns the lists read,
// every answer left without one (-1).
//
//   sample::profilo("cnDbBrixo", {7, QDate(2012, 5, 2)});                         // not signed
//   sample::profilo("cnDbBrixo", {7, QDate(2010, 3, 10), true, QDate(2010, 3, 12), 2});
#include <QDate>
#include <QString>

namespace sample {

struct Profilo {
  qint64 codNom = 0;
  QDate dataComp;
  bool firmato = false;
  QDate dataFirma = QDate(1899, 1, 1);  // not signed
  int codTipologia = 0;
};

// Stores the profile and returns its key.
qint64 profilo(const QString& connection, const Profilo& p);

}  // namespace sample
