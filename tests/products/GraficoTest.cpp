// The chart of the card from the grid's texts: points oldest first and the value axis.
#include <gtest/gtest.h>

#include "products/card/Grafico.h"

using namespace products;

namespace {

TEST(Grafico, PointsRunOldestFirstAndTheAxisHasHalfAUnitBelow) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<QString, QString>> righe;  // grid rows, newest first
    double minimoAsse, massimoAsse;
    QStringList date;  // of the points, oldest first
  };
  // The expected minimum is the lowest value, or 1.000.000 if that is smaller, less 0,5: 0,2 gives
  // -0,3, but 1.500.000 gives 999999,5. The maximum stays at 0 when the values are all below zero.
  const Caso casi[] = {
      {"a blank row", {{"", ""}}, -0.5, 0, {""}},
      {"0,2 to 0,4", {{"03/01/12", "0,4000"}, {"02/01/12", "0,3000"}, {"01/01/12", "0,2000"}}, -0.3, 0.4,
       {"01/01/12", "02/01/12", "03/01/12"}},
      {"above a million", {{"02/01/12", "2.000.000,0000"}, {"01/01/12", "1.500.000,0000"}}, 999999.5, 2000000,
       {"01/01/12", "02/01/12"}},
      {"below zero", {{"02/01/12", "-1,0000"}, {"01/01/12", "-3,0000"}}, -3.5, 0, {"01/01/12", "02/01/12"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const DatiGrafico g = popolaGrafico(c.righe);
    EXPECT_DOUBLE_EQ(g.minimoAsse(), c.minimoAsse);
    EXPECT_DOUBLE_EQ(g.massimo, c.massimoAsse);
    QStringList date;
    for (const PuntoGrafico& p : g.punti) date << p.data;
    EXPECT_EQ(date, c.date);
    EXPECT_TRUE(g.errori.isEmpty());
  }
  // A text that is not a number gives one error without stopping the run: its point stays in the
  // list with value 0 and the newer row is still read. The bad row is the oldest, hence punti[0].
  const DatiGrafico g = popolaGrafico({{"02/01/12", "12,5000"}, {"01/01/12", "1,2,3"}});
  ASSERT_EQ(g.errori.size(), 1);
  EXPECT_EQ(g.errori[0], "Errore in PopolaGrafico() - Impossibile aggiornare i dati\r\nErrore n. 13 Tipo non corrispondente");
  EXPECT_EQ(g.punti[0].valore, 0);
  EXPECT_EQ(g.punti[1].valore, 12.5);
  EXPECT_EQ(etichettaPunto(g.punti[1]), "In data 02/01/12  valore: 12,5000");
}

TEST(Grafico, Caption) {
  EXPECT_EQ(didascaliaGrafico(true, "007", {}, {}, false), "Ultimi 007 valori");
  // With the first argument false the count "50" is left out and the dates are used; the last
  // argument adds the currency suffix.
  EXPECT_EQ(didascaliaGrafico(false, "50", QDate(2014, 3, 1), QDate(2016, 3, 1), true),
            "Valori da 01/03/2014 a 01/03/2016 - Grafico su valuta convertita in EUR");
}

}  // namespace
