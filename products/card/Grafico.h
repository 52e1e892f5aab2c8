#pragma once
// The value chart of the product card, drawn from what the value grid shows and nothing else.
//
// popolaGrafico takes the grid's data rows newest first (date text, value text) and gives the
// points oldest first with the bounds of the value axis: the smallest value less an absolute
// 0,5 up to the largest, the two starting from 1.000.000 and 0. So
//   values 0,2 0,3 0,4          -> points 0,4 0,3 0,2 reversed, axis -0,3 .. 0,4
//   one blank row               -> one point of value 0, axis -0,5 .. 0
//   every value above 1.000.000 -> minimum 999.999,5; every value below 0 -> maximum 0
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace products {

struct PuntoGrafico {
  QString data;  // the grid's date text, unchanged
  double valore = 0;
};

struct DatiGrafico {
  std::vector<PuntoGrafico> punti;  // oldest first
  double minimo = 1000000;           // smallest plotted value
  double massimo = 0;                // largest plotted value
  QStringList errori;                // one message per value text that is no number (entered as 0)
  double minimoAsse() const { return minimo - 0.5; }
};

DatiGrafico popolaGrafico(const std::vector<std::pair<QString, QString>>& righe);

// The chart's caption: "Ultimi <n as typed> valori" in number mode, "Valori da <dal> a <al>"
// otherwise, and " - Grafico su valuta convertita in EUR" for a foreign currency.
QString didascaliaGrafico(bool perNumero, const QString& numeroValori, const QDate& dal, const QDate& al,
                          bool valutaEstera);

// The label of a clicked point: "In data 15/03/12  valore: 1.234,5000".
QString etichettaPunto(const PuntoGrafico& p);

}  // namespace products
