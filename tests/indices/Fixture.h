#pragma once
// A small office for the market indices, the currencies and the personal indices. Today is
// Thursday 16/01/2025.
//
// Index types 1 "Azionari", 10 "Obbligazionari", 15 "Settoriali" (not offered), 24 "Materie
// prime". Indices (flag "x" unless told):
//   1 "Alfa Europa" (type 1, EUR): 80 on 01/03/2024 (lowest), 120 on 02/09/2024 (highest), 100 on
//     30/12/2024 (31/12 a holiday, no value), 110 on 01/01/2025: exactly 15 days old, listed;
//   2 "Beta USA" (type 1, USD, flag "X"): newest 31/12/2024, 16 days old, not listed;
//   3 "Gamma Settori" (type 15): 50 on 10/01/2025 only, listed by "TUTTI" only, "0,00" at the start
//     of the year;
//   4 "Delta Vuoto" (type 1): no value; 5 "Epsilon Spento" (type 1, flag ""): 70 on 10/01/2025;
//   6 "Zeta Grande" (type 24): 1.000.000 and 1.500.000; 7 "Eta Negativo" (type 24): -5 and -3;
//   8 "Theta" (type 24): 1.234,5678 on 10/01/2025, 1.300 on 13/01/2025.
// Currencies AUD (no rate), CHF (0 on 03/06/2024), USD (1,0876 on 02/12/2024, 1,05 on 10/01/2025,
// 1,12 on 13/01/2025).
// Products: 101 "Fondo Alfa" (EUR, ISIN IT0000000101) worth 10 from 02/01/2024 to 30/06/2024 and
// 12 from 01/07/2024; 102 "Fondo Beta" (USD, no ISIN), no value.
// Portfolio 1 "Rossi Mario" (Totale), opened 02/01/2024: +10.000 on 02/01/2024, +2.000 on
// 01/07/2024; 500 units of 101 bought for 5.000 on 02/01/2024, 100 for 1.200 on 01/07/2024.
// Portfolio 2 "Bianchi Anna", no movement.
#include <QDate>
#include <QString>

#include "platform/db/Db.h"
#include "tests/support/Installation.h"

namespace grid {
class FlexGrid;
}

namespace inditest {

inline QDate d(int y, int m, int g) { return QDate(y, m, g); }

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio();
  ~Ufficio();
  db::Connection cn() const;
};

grid::FlexGrid* griglia(QWidget* f, const QString& nome);
// The cells of a row joined by "|".
QString riga(QWidget* f, const QString& nome, int r, int primaColonna, int ultimaColonna);
QString testo(QWidget* f, const QString& controllo);
void premi(QWidget* f, const QString& bottone);

}  // namespace inditest
