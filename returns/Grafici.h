#pragma once
// The data of the global return charts, oldest first, from the rows of the value table
// (newest first, figures as shown): the value chart (global value and invested capital), the
// gain chart and the REG chart (each with a zero line as second series), with the scale of
// the value axis, and the captions a click on a point writes.
//
//   Rows 31/03 (value 10,100.00, capital 10,000.00) and 01/03 (10,000.00, 10,000.00):
//   points 01/03 then 31/03; scale 0 .. 10,100.
//   Gains -50 and -20: scale -50 .. 1 (every gain 0 or below).
#include <QString>
#include <vector>

namespace returns {

struct PuntoGrafico {
  QString data;
  double serie1 = 0, serie2 = 0;
};

struct Grafico {
  std::vector<PuntoGrafico> punti;  // oldest first
  double minimo = 0, massimo = 0;   // the value axis
};

struct RigaGrafico {
  QString data;
  double valore = 0, capitale = 0, guadagno = 0, reg = 0;
};

Grafico graficoValori(const std::vector<RigaGrafico>& righe);
Grafico graficoGuadagno(const std::vector<RigaGrafico>& righe);
Grafico graficoREG(const std::vector<RigaGrafico>& righe);

// "In data: 31/03/2024 Valore totale: 10.100,0000 Saldo nominale: 10.000,0000"
QString didascaliaValori(const Grafico& g, int punto);
// "In data: 31/03/2024 guadagno: 100,00"
QString didascaliaGuadagno(const Grafico& g, int punto);
// "In data: 31/03/2024 REG: 11,77"
QString didascaliaREG(const Grafico& g, int punto);

}  // namespace returns
