/*
 * Turns the grid's text rows into chart points and axis bounds, and words the chart's caption and
 * point labels. The functions keep no state: what the chart needs travels in the returned
 * DatiGrafico, its errors included.
 */
#include "products/card/Grafico.h"

#include "platform/text/Text.h"

namespace products {

DatiGrafico popolaGrafico(const std::vector<std::pair<QString, QString>>& righe) {
  DatiGrafico g;
  g.punti.reserve(righe.size());
  for (auto it = righe.rbegin(); it != righe.rend(); ++it) {
    PuntoGrafico p{it->first, 0};
    const QString valore = text::trim(it->second);
    if (!valore.isEmpty()) {
      bool ok = false;
      p.valore = text::parseNumber(valore, &ok);
      if (!ok)
        g.errori << "Errore in PopolaGrafico() - Impossibile aggiornare i dati\r\nErrore n. 13 Tipo non corrispondente";
    }
    // The two tests are independent because one value can set both bounds: a single 0,3 becomes
    // the maximum, being above 0, and the minimum, being below 1.000.000.
    if (p.valore > g.massimo) g.massimo = p.valore;
    if (p.valore < g.minimo) g.minimo = p.valore;
    g.punti.push_back(p);
  }
  return g;
}

QString didascaliaGrafico(bool perNumero, const QString& numeroValori, const QDate& dal, const QDate& al,
                          bool valutaEstera) {
  QString t = perNumero ? "Ultimi " + numeroValori + " valori"
                        : "Valori da " + text::toDisplay(dal) + " a " + text::toDisplay(al);
  if (valutaEstera) t += " - Grafico su valuta convertita in EUR";
  return t;
}

QString etichettaPunto(const PuntoGrafico& p) {
  return "In data " + p.data + "  valore: " + text::formatNumber(p.valore, "#,##0.0000");
}

}  // namespace products
