#pragma once
// Small readers that forms of many subsystems share: one client's record (leggiNominativo,
// with the classification lookup), the number of portfolios a client holds, and the number of
// days of a month. They read the main database and write no row; the readers that fill shared
// variables of mandates::state() clear them first. Failures throw db::Error.
//
//   leggiNominativo(7);        // cogNominativo "Rossi", danaNominativo "12/04/1961", ...
//   giorniDelMese({2024, 2, 10})   // -> 29; February 2023 and 1900 -> 28
#include <QDate>
#include <QString>
#include <optional>

#include "mandates/State.h"

namespace mandates {

// A client's record as the name-record variables hold it: texts as stored (not trimmed), the
// birth date dd/mm/yyyy, the profession code as text ("0" for none). A column without a value
// leaves its variable empty (0 for the classification, "0" for the profession).
struct Nominativo {
  qint64 cnom = 0;
  QString nom, cog, sesso, indi, cap, citta, codfis, iva, dana;
  qint64 tipoClass = 0;
  QString descrTipoClass, prov, tel, cellulare, fax;
  QString prof = "0";
  QString descrProf, email;
};

// Empties the name-record variables, then, when `nomi` has the client, fills them from its row
// and returns it: the classification's and the profession's descriptions beside their codes
// (the description of classification 0 for a client without one; "" for a profession that is
// not a number or has no row).
std::optional<Nominativo> leggiNominativo(qint64 cnom);

// The trimmed description of a client classification (TipiClassificazione); "" without its row.
QString descrClassificazione(qint64 key);

// The portfolios the client holds (portNom rows), also left in numPortafogliNominativo; 0 for
// none.
qint64 contaPortafogliNominativo(qint64 cnom);

// The days of the date's month: 30 for April, June, September and November, 29 or 28 for
// February as the Gregorian calendar has it, 31 for the others; 0 for an invalid date.
int giorniDelMese(const QDate& data);

}  // namespace mandates
