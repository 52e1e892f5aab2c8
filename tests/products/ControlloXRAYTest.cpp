// The check of the values into the five XRAY files, and the weekly fill of early 2019 with its
// import.
#include "products/maintenance/ControlloXRAY.h"

#include "shell/Hooks.h"
#include "tests/products/Amministrazione.h"

namespace productstest {
namespace {

TEST(FasciaSalto, BandeDivisoreECoppiaCheDecide) {
  const struct {
    std::vector<double> valori;
    int fascia;
  } casi[] = {
      {{}, 0},
      {{100}, 0},
      {{100, 80}, 0},            // exactly 20: not listed
      {{100, 79}, 20},
      {{100, 70}, 20},           // exactly 30
      {{100, 60}, 30},           // the divisor is the newer value: 40
      {{100, 50}, 40},
      {{100, 40}, 50},           // exactly 60
      {{60, 100}, 60},           // 66,67
      {{100, 95, 50}, 40},       // an older pair decides when the newer stay within 20
      {{100, 75, 5}, 20},        // the first pair over 20 decides, a larger jump further back does not move it
      {{0, 50, 50}, 0},          // a newer value of 0 has no relative change
      {{50, 0}, 60},             // 100
  };
  for (const auto& c : casi) {
    QStringList t;
    for (double v : c.valori) t << QString::number(v);
    EXPECT_EQ(products::fasciaSalto(c.valori), c.fascia) << t.join(", ").toStdString();
  }
}

struct ControlloXRAY : AmministrazioneTest {};

TEST_F(ControlloXRAY, FileDelleBandeSulleChiaviVere) {
  cat.gestore(1, "Gestore Uno");
  for (int k : {5, 7, 8, 1000, 2000000}) prodotto(k);
  cat.valore(5, d(2019, 3, 8), 12.345);  // 12,345 after 8: 35,2 -> XRAY30
  cat.valore(5, d(2019, 3, 7), 8);
  cat.valore(7, d(2019, 3, 8), 60);      // 60 after 100 -> XRAY60
  cat.valore(7, d(2019, 3, 7), 100);
  cat.valore(8, d(2019, 3, 8), 0);       // 0 newest: passed over; the rest steady
  cat.valore(8, d(2019, 3, 7), 50);
  cat.valore(8, d(2019, 3, 6), 50);
  cat.valore(1000, d(2019, 3, 8), 10);   // a single value
  // 20 steady values and an older jump beyond them: judged on the 20 newest only.
  for (int i = 0; i < 20; ++i) cat.valore(2000000, d(2019, 3, 8).addDays(-i), 10);
  cat.valore(2000000, d(2019, 2, 1), 100);
  apri();
  prodotti().exec("UPDATE Prodotti SET categoria = 99 WHERE key = 7");  // no category row: 6 blanks
  prodotti().exec("INSERT INTO Prodotti (key, descr, isin, valuta, gestore, categoria) VALUES (3000, 'Alto', 'IT3', 'USD', 2, 1)");
  prodotti().exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (3000, '2019-03-08', 100), (3000, '2019-03-07', 75)");

  EXPECT_TRUE(products::controlloValoriXRAY(reg.pannello()));
  EXPECT_EQ(file("XRAY30.txt"), "5 - IT0000000005 - Fondo 5 - Gestore Uno - Azionari - EUR\r\n"
                                "\t08/03/2019 12,345\r\n\t07/03/2019 8\r\n\r\n");
  EXPECT_EQ(file("XRAY60.txt"), "7 - IT0000000007 - Fondo 7 - Gestore Uno -        - EUR\r\n"
                                "\t08/03/2019 60\r\n\t07/03/2019 100\r\n\r\n");
  // A key above the number of products (6) is checked too; no manager row: 8 blanks.
  EXPECT_EQ(file("XRAY20.txt"), "3000 - IT3 - Alto -          - Azionari - USD\r\n"
                                "\t08/03/2019 100\r\n\t07/03/2019 75\r\n\r\n");
  EXPECT_EQ(file("XRAY50.txt"), "");
  EXPECT_EQ(file("XRAY40.txt"), "");
  EXPECT_EQ(reg.info.size(), 6);
  EXPECT_EQ(reg.info.first(), "Avvio Controllo Valori - 1/6");
  EXPECT_EQ(reg.info.last(), "Avvio Controllo Valori - 6/6");
  EXPECT_EQ(reg.avanzamenti, (QList<int>{17, 33, 50, 67, 83, 100}));
}

TEST_F(ControlloXRAY, NienteDaSegnalareLasciaCinqueFileVuoti) {
  prodotto(1);
  cat.valore(1, d(2019, 3, 8), 10);
  cat.valore(1, d(2019, 3, 7), 10.5);
  apri();
  for (int f : {20, 30, 40, 50, 60}) {
    QFile vecchio(inst.programFile(QString("XRAY%1.txt").arg(f)));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("run precedente\r\n");
  }
  EXPECT_TRUE(products::controlloValoriXRAY(reg.pannello()));
  for (int f : {20, 30, 40, 50, 60}) EXPECT_EQ(file(QString("XRAY%1.txt").arg(f)), "") << f;
}

TEST(Venerdi2019, DicannoveVenerdiDalPiuRecente) {
  const auto& v = products::venerdi2019();
  ASSERT_EQ(v.size(), 19u);
  EXPECT_EQ(v.front(), QDate(2019, 5, 17));
  EXPECT_EQ(v.back(), QDate(2019, 1, 11));
  for (const QDate& f : v) EXPECT_EQ(f.dayOfWeek(), Qt::Friday);
}

struct Settimanali : AmministrazioneTest {
  QStringList tmp() const {
    QStringList out;
    for (const db::Row& r : prodotti().query("SELECT key, data, valore, Flag FROM ValoriProdottiTMP ORDER BY key, data"))
      out << QString("%1 %2 %3 '%4'").arg(r.integer("key")).arg(r.text("data")).arg(r.number("valore")).arg(r.text("Flag"));
    return out;
  }
};

TEST_F(Settimanali, RiempimentoDelDueMila19EImportazione) {
  cat.periodoProdotti(d(2016, 1, 1), d(2019, 6, 30));
  for (int k : {50, 51, 52, 53}) prodotto(k);
  cat.valore(50, d(2019, 5, 7), 10);  // the example: 20/05 at 12 after 07/05 at 10
  cat.valore(50, d(2019, 5, 20), 12);
  cat.valore(51, d(2019, 6, 10), 5);  // no value in the window: numStop
  cat.valore(51, d(2019, 6, 11), 5);
  cat.valore(52, d(2019, 4, 2), 7);   // no Friday between: only P and U
  cat.valore(52, d(2019, 4, 4), 9);
  cat.valore(53, d(2019, 3, 1), 1);   // nothing after 1 April: not scanned
  apri();
  prompter->expectMsgBox("Operazione completata. num stop = 2");
  EXPECT_EQ(products::verificaValoriDal2019(), 2);
  EXPECT_EQ(tmp(), (QStringList{"50 2019-05-07 10 'P'", "50 2019-05-10 10 ' '", "50 2019-05-17 11 ' '",
                                "50 2019-05-20 12 'U'", "52 2019-04-02 7 'P'", "52 2019-04-04 9 'U'"}));

  // The import takes the blank rows only, never over a value the product has.
  prodotti().exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (50, '2019-05-10', 99)");
  prodotti().exec("INSERT INTO ValoriProdottiTMP (key, data, valore, Flag) VALUES (50, '2019-05-03', 5, 'P')");
  prompter->expectMsgBox("Operazione completata");
  EXPECT_EQ(products::importaValoriTMP(), 1);
  EXPECT_EQ(prodotti().scalar("SELECT valore FROM ValoriProdotti WHERE key = 50 AND data = '2019-05-10'").toDouble(), 99);
  EXPECT_EQ(prodotti().scalar("SELECT valore FROM ValoriProdotti WHERE key = 50 AND data = '2019-05-17'").toDouble(), 11);
  EXPECT_EQ(prodotti().scalar("SELECT COUNT(*) FROM ValoriProdotti WHERE key = 50 AND data = '2019-05-03'").toInt(), 0);

  // A second fill overwrites its rows: 10/05 now has a row of its own, which ends as "U".
  prompter->expectMsgBox("Operazione completata. num stop = 2");
  products::verificaValoriDal2019();
  EXPECT_EQ(tmp().filter("2019-05-10"), QStringList{"50 2019-05-10 99 'U'"});
}

// The main menu's hidden button reaches both through the hook the products register.
TEST_F(Settimanali, IlGancioDelMenuRiempieEImporta) {
  apri();
  ASSERT_TRUE(shell::hooks().valoriSettimanali);
  prompter->expectMsgBox("Operazione completata. num stop = 0");
  prompter->expectMsgBox("Operazione completata");
  shell::hooks().valoriSettimanali();
}

TEST(VerificaValoriSettimanali, StessaDataNonScriveNiente) {
  products::RigheTMP righe;
  EXPECT_TRUE(products::verificaValoriSettimanali(1, QDate(2019, 5, 7), 10, QDate(2019, 5, 7), 10, righe));
  EXPECT_TRUE(righe.empty());
  EXPECT_FALSE(products::verificaValoriSettimanali(1, QDate(2019, 5, 7), 10, QDate(), 0, righe));
  // 19 Fridays between: the step (13 - 1) / 19 = 0,63158 (5 decimals).
  EXPECT_TRUE(products::verificaValoriSettimanali(2, QDate(2019, 5, 20), 13, QDate(2019, 1, 4), 1, righe));
  EXPECT_EQ(righe.size(), 21u);
  const products::ValoreTMP piuVecchio = righe[{2, QDate(2019, 1, 11)}];
  EXPECT_DOUBLE_EQ(piuVecchio.valore, 13 - 19 * 0.63158);
}

}  // namespace
}  // namespace productstest
