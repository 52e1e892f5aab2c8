#pragma once
// Three funds over three years, for the tests of valuations across the value files: a euro
// fund (20) from 2014, a dollar fund (21) from June 2014 with a rate every other month, and a
// fund (22) with no value from October 2014 to January 2016; weekday values rising or falling
// by a small percentage a day.
#include <QDate>

#include "app/sample/Sample.h"

namespace testsupport {

inline void treFondi(sample::Catalogo& cat) {
  const auto d = [](int y, int m, int g) { return QDate(y, m, g); };
  cat.prodotto({20, "Fondo Venti", "IT0000000020"});
  cat.prodotto({21, "Fondo Ventuno", "IT0000000021", "USD"});
  cat.prodotto({22, "Fondo Ventidue", "IT0000000022"});
  cat.valuta("USD", "Dollaro USA");
  for (int m = 1; m <= 12; m += 2) cat.cambio("USD", d(2014 + m % 3, m, 10), 1.10 + m / 100.0);
  cat.serie(20, d(2014, 1, 1), d(2016, 12, 31), 10.0, 0.03);
  cat.serie(21, d(2014, 6, 1), d(2016, 12, 31), 20.0, -0.02);
  cat.serie(22, d(2014, 1, 1), d(2014, 9, 30), 5.0, 0.05);  // nothing in 2015
  cat.serie(22, d(2016, 2, 1), d(2016, 12, 31), 5.5, 0.01);
}

}  // namespace testsupport
