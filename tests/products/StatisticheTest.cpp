// The period statistics of the catalogue, against figures worked by hand.
#include "products/maintenance/Statistiche.h"

#include <QTimer>

#include "engine/State.h"
#include "tests/products/Amministrazione.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using testsupport::Contains;

namespace productstest {
namespace {

using products::EsitoVariazioni;

struct Statistiche : AmministrazioneTest {
  EsitoVariazioni esegui() {
    products::aggiungiFlagProdValorizzati();
    EXPECT_TRUE(products::marcaProdottiValorizzati(reg.pannello()));
    return products::variazioniProdotti(reg.pannello());
  }
  // GGUltValore, gg of the five periods, and the five variations of a product.
  static QList<QVariant> periodi(qint64 key) {
    QList<QVariant> out;
    for (const char* c : {"GGUltValore", "ggmese", "ggTrim", "ggSem", "ggAnno", "gg18Mesi"}) out << campo(key, c).toInt();
    for (const char* c : {"VarMese", "VarTrim", "VarSem", "VarAnno", "Var18Mesi"}) out << campo(key, c).toDouble();
    return out;
  }
};

TEST_F(Statistiche, PeriodiValoriEScartiCalcolatiAMano) {
  for (int k = 1; k <= 9; ++k) prodotto(k);
  // 1: every period its own start value; two years before its oldest value (the year's one).
  cat.valore(1, d(2018, 3, 8), 125);
  cat.valore(1, d(2018, 9, 7), 100);
  cat.valore(1, d(2018, 12, 7), 88);
  cat.valore(1, d(2019, 1, 25), 100);
  cat.valore(1, d(2019, 3, 8), 110);
  cat.valore(2, d(2019, 2, 18), 50);  // 41 days before today: logged, old figures kept
  cat.valore(3, d(2019, 1, 25), 40);  // 40 days: processed
  cat.valore(3, d(2019, 2, 19), 50);
  cat.valore(4, d(2019, 1, 30), 0);   // the oldest value, 0 with its date: variations 0, spans kept
  cat.valore(4, d(2019, 3, 8), 50);
  cat.valore(5, d(2018, 12, 1), 0);   // the newest value at a start is 0: no date, skipped
  cat.valore(5, d(2019, 3, 8), 50);
  settimanali(6, d(2019, 3, 8), 47, 110, 100);  // 47 values in the year: volatility
  settimanali(7, d(2019, 3, 8), 46, 110, 100);  // 46: none
  cat.valore(8, d(2018, 12, 1), 30);  // not valued (before 27/01/2019)
  cat.valore(9, d(2019, 1, 27), 20);  // valued on the window's first day; 63 days old
  apri();
  shell::state().ultDataAggProdotti = "08/03/2019";
  prodotti().exec("UPDATE Prodotti SET VarMese = 7, ggmese = 3 WHERE key IN (2, 5, 8)");

  const EsitoVariazioni e = esegui();
  EXPECT_TRUE(e.ok);
  EXPECT_EQ(e.letti, 8);
  EXPECT_EQ(e.elaborati, 5);
  EXPECT_EQ(reg.massimo, 9);
  EXPECT_EQ(reg.conteggi.value(reg.conteggi.size() - 1), "Nr. record letti: 8/8");
  EXPECT_EQ(reg.info.value(reg.info.size() - 1), "Nr. record elaborati per Variazioni Periodi - 5/8");

  for (int k = 1; k <= 9; ++k) EXPECT_EQ(campo(k, "flagProdValorizzati").toInt(), k == 8 ? 0 : 1) << k;
  EXPECT_EQ(periodi(1), (QList<QVariant>{0, 42, 91, 182, 365, 365, 10.0, 25.0, 10.0, -12.0, -12.0}));
  EXPECT_EQ(campo(1, "ultimoValore").toDouble(), 110);
  EXPECT_EQ(campo(1, "DataUltValore").toString(), "2019-03-08");
  EXPECT_EQ(campo(1, "volatilita").toDouble(), 0);
  EXPECT_EQ(periodi(3), (QList<QVariant>{17, 25, 25, 25, 25, 25, 25.0, 25.0, 25.0, 25.0, 25.0}));
  EXPECT_EQ(periodi(4), (QList<QVariant>{0, 37, 37, 37, 37, 37, 0.0, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(campo(6, "volatilita").toDouble(), 68.83);
  EXPECT_EQ(campo(6, "varianza").toDouble(), 91.12);
  EXPECT_EQ(campo(7, "volatilita").toDouble(), 0);
  EXPECT_EQ(campo(7, "varianza").toDouble(), 0);
  EXPECT_EQ(campo(7, "ggAnno").toInt(), 315);  // from its oldest value, 27/04/2018
  for (int k : {2, 5, 8}) {
    EXPECT_EQ(campo(k, "VarMese").toDouble(), 7) << k;
    EXPECT_EQ(campo(k, "ggmese").toInt(), 3) << k;
  }
  EXPECT_EQ(file("LOGVariazioneERR.txt"),
            "KeyProd = 2 Fondo 2 xGiorni 41 <= kNrGiorniUltimaValorizzazione 40\r\n"
            "KeyProd = 5 Fondo 5 DATAVALORE = ''\r\n"
            "KeyProd = 9 Fondo 9 xGiorni 63 <= kNrGiorniUltimaValorizzazione 40\r\n");

  // A second run appends to the log.
  esegui();
  EXPECT_EQ(file("LOGVariazioneERR.txt").count("KeyProd = 2 "), 2);
}

// Velodrin moved the products date ahead of today since the start: the spans are stored, the
// variations and the volatility are 0.
TEST_F(Statistiche, DataProdottiAvantiOltreQuarantaGiorni) {
  prodotto(1);
  cat.periodoProdotti(d(2016, 1, 1), d(2019, 5, 15));
  cat.valore(1, d(2019, 1, 10), 40);
  cat.valore(1, d(2019, 3, 20), 50);
  apri();
  prodotti().exec("UPDATE Prodotti SET flagProdValorizzati = 1, volatilita = 9");
  const EsitoVariazioni e = products::variazioniProdotti(reg.pannello());
  EXPECT_EQ(e.elaborati, 1);
  EXPECT_EQ(periodi(1), (QList<QVariant>{56, 0, 69, 69, 69, 69, 0.0, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(campo(1, "volatilita").toDouble(), 0);
}

TEST_F(Statistiche, NessunProdottoValorizzato) {
  apri();
  const EsitoVariazioni e = products::variazioniProdotti(reg.pannello());
  EXPECT_TRUE(e.ok);
  EXPECT_EQ(e.letti, 0);
  EXPECT_EQ(e.elaborati, 0);
  EXPECT_EQ(file("LOGVariazioneERR.txt"), "<assente>");
}

TEST_F(Statistiche, MedieSuiValorizzatiConVariazioneDiversaDaZero) {
  cat.categoria(2, "Obbligazionari");
  cat.categoria(3, "Vuota", {3, 3, 3, 3, 3});
  for (int k = 1; k <= 4; ++k) prodotto(k, 1);
  prodotto(5, 2);
  apri();
  const db::Connection cn = prodotti();
  auto scrivi = [&](int key, int flag, double mese, double anno) {
    cn.exec("UPDATE Prodotti SET flagProdValorizzati = ?, VarMese = ?, VarTrim = 1.5, VarSem = 0, VarAnno = ?, "
            "Var18Mesi = 0 WHERE key = ?",
            {flag, mese, anno, key});
  };
  scrivi(1, 1, 4, 1.005);
  scrivi(2, 1, 0, 2);
  scrivi(3, 1, 6, 0);
  scrivi(4, 0, 100, 100);  // not valued: its old figures count nowhere
  scrivi(5, 0, 9, 9);      // a category with no valued product
  EXPECT_TRUE(products::medieCategorie(reg.pannello()));
  auto medie = [&](int cat) {
    const auto r = cn.first("SELECT * FROM ProdottiCategoria WHERE key = ?", {cat});
    return QList<double>{r->number("MVarMese"), r->number("MVarTrim"), r->number("MVarSem"), r->number("MVarAnno"),
                         r->number("MVar18Mesi")};
  };
  // (1,005 + 2) / 2 = 1,5025 -> 1,50 (half to even)
  EXPECT_EQ(medie(1), (QList<double>{5, 1.5, 0, 1.5, 0}));
  EXPECT_EQ(medie(2), (QList<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(medie(3), (QList<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(reg.info.last(), "Avvio inserimento Medie Variazioni Periodi per Categorie - 3/3");
  EXPECT_EQ(reg.avanzamenti, (QList<int>{33, 67, 100}));
}

TEST_F(Statistiche, ColonnaDelFlagPresenteOAggiunta) {
  prodotto(1);
  apri();
  prodotti().exec("UPDATE Prodotti SET flagProdValorizzati = 1");
  products::aggiungiFlagProdValorizzati();
  EXPECT_EQ(campo(1, "flagProdValorizzati").toInt(), 0);
  prodotti().exec("ALTER TABLE Prodotti DROP COLUMN flagProdValorizzati");
  products::aggiungiFlagProdValorizzati();
  EXPECT_EQ(campo(1, "flagProdValorizzati").toInt(), 0);
}

// A failure while the run writes is shown, and the run writes nothing: the rows of the products
// before the failing one are rolled back with it.
TEST_F(Statistiche, UnErroreInScritturaEMostratoENonScriveNiente) {
  for (int k : {1, 2}) {
    prodotto(k);
    cat.valore(k, d(2019, 1, 25), 100);
    cat.valore(k, d(2019, 3, 8), 110);
  }
  apri();
  prodotti().exec("UPDATE Prodotti SET flagProdValorizzati = 1, VarMese = 7");
  prodotti().exec("CREATE TRIGGER blocca BEFORE UPDATE OF VarMese ON Prodotti WHEN NEW.key = 2 "
                  "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END");
  prompter->expectMsgBox(Contains("riga bloccata"));
  const EsitoVariazioni e = products::variazioniProdotti(reg.pannello());
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.elaborati, 0);
  EXPECT_EQ(campo(1, "VarMese").toDouble(), 7);

  prodotti().exec("DROP TRIGGER blocca");
  prodotti().exec("CREATE TRIGGER blocca BEFORE UPDATE OF flagProdValorizzati ON Prodotti WHEN NEW.flagProdValorizzati = 1 "
                  "AND NEW.key = 2 BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END");
  products::aggiungiFlagProdValorizzati();
  prompter->expectMsgBox(Contains("riga bloccata"));
  EXPECT_FALSE(products::marcaProdottiValorizzati(reg.pannello()));
  EXPECT_EQ(campo(1, "flagProdValorizzati").toInt(), 0);
}

TEST(FormattaNumero, Secondi) {
  const std::pair<long, const char*> casi[] = {{0, "0:00.00"}, {59, "0:00.59"}, {3600, "1:00.00"}, {3725, "1:02.05"},
                                               {363599, "100:59.59"}};
  for (const auto& [s, t] : casi) EXPECT_EQ(products::formattaNumero(s), t) << s;
}

TEST(IniziPeriodi, PassiDiCalendarioAllaFineDelMese) {
  const auto i = products::iniziPeriodi(QDate(2019, 5, 31));
  EXPECT_EQ(i[0], QDate(2019, 4, 19));
  EXPECT_EQ(i[1], QDate(2019, 2, 28));
  EXPECT_EQ(i[2], QDate(2018, 11, 30));
  EXPECT_EQ(products::iniziPeriodi(QDate(2020, 2, 29))[3], QDate(2019, 2, 28));
  EXPECT_EQ(products::variazionePerc(110, 100), 10);
  EXPECT_EQ(products::variazionePerc(50, 0), 0);
}

// Another workstation saves the personal values of the products (all of them doubled: every
// variation, span and volatility stays as it was) while the run reads the first product, after
// that product's latest value and before its period starts. Each product's figures still come
// from one state, as a quiet run gives them; mixed, the first product's month would read
// (110 - 200) / 200.
TEST_F(Statistiche, OgniProdottoLettoInUnoStatoMentreUnAltraPostazioneSalva) {
  for (int k = 1; k <= 3; ++k) prodotto(k);
  apri();
  const db::Connection principale(shell::cnDbBrixo);
  for (int k = 1; k <= 3; ++k)
    for (int i = 0; i < 60; ++i)
      principale.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)",
                      {k, d(2019, 3, 8).addDays(-7 * i), i % 2 == 0 ? 110 : 100});
  prodotti().exec("UPDATE Prodotti SET flagProdValorizzati = 1");
  const auto cifre = [](qint64 k) {
    QList<QVariant> c = periodi(k);
    c << campo(k, "volatilita") << campo(k, "varianza") << campo(k, "DataUltValore");
    return c;
  };
  ASSERT_EQ(products::variazioniProdotti(reg.pannello()).elaborati, 3);
  std::map<int, QList<QVariant>> quieta;
  for (int k = 1; k <= 3; ++k) quieta[k] = cifre(k);
  EXPECT_EQ(quieta[1][7].toDouble(), 10);  // the quarter: 110 against 100 on 07/12/2018
  EXPECT_GT(quieta[1][11].toDouble(), 0);   // a volatility

  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, "UPDATE ValoriProdPers SET valore = valore * 2");
  bool armato = false, salvato = false;
  products::AvanzamentoPannello p = reg.pannello();
  p.eventi = [&] {  // before the first product: due at the first events the engine lets run in it
    if (std::exchange(armato, true)) return;
    QTimer::singleShot(0, [&] { salvato = altra.salva(1).tutteRiuscite(); });
    testsupport::paceDue();
  };
  ASSERT_EQ(products::variazioniProdotti(p).elaborati, 3);
  EXPECT_TRUE(salvato);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(cifre(k), quieta[k]) << k;
    EXPECT_EQ(campo(k, "ultimoValore").toDouble(), 220) << k;
  }
}

}  // namespace
}  // namespace productstest
