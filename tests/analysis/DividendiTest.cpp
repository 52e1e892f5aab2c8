// The dividend list: which holders a dividend reaches and with what figures, the outcome near
// the payment date, the store in one transaction, and the print of the list as shown.
#include "products/analysis/Dividendi.h"
#include "tests/analysis/Fixture.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/SorgenteRighe.h"
#include "platform/grid/Elenco.h"

using namespace analisitest;

namespace {

struct Dividendi : AnalisiTest {
  // Every case of the table on its own product (keys 101..), held by portfolio 1 unless said;
  // 117 pays three dividends in 2013.
  void SetUp() override {
    AnalisiTest::SetUp();
    sample::Catalogo cat = catalogo();
    for (int k = 101; k <= 117; ++k) {
      sample::Prodotto p{k, "Titolo " + QString::number(k), "IT0000000" + QString::number(k)};
      if (k == 104) p.tipo = 25;
      cat.prodotto(p);
      cat.valore(k, d(2011, 1, 3), 10.0);
    }
    cat.valuta("USD", "Dollaro USA");
    cat.valuta("GBP", "Sterlina");
    cat.cambio("USD", d(2012, 6, 5), 1.25);   // 10 days before the payment
    cat.cambio("USD", d(2012, 6, 20), 1.60);  // 5 days after: the nearer
    cat.cambio("GBP", d(2012, 6, 10), 1.25);  // 5 days either side: the earlier
    cat.cambio("GBP", d(2012, 6, 20), 1.60);
    const QDate pag(2012, 6, 15);
    cat.dividendo(101, pag, 0.5);
    cat.dividendo(102, d(2011, 12, 31), 0.5);
    cat.dividendo(103, d(2012, 1, 1), 0.5);
    for (int k : {104, 105, 106, 107, 108, 109, 110, 111}) cat.dividendo(k, pag, 0.5);
    cat.dividendo(112, pag, 1.0, "USD");
    cat.dividendo(113, pag, 1.0, "GBP");
    cat.dividendo(114, pag, 1.0);
    cat.dividendo(115, pag, 1.0);  // held by portfolio 4, closed today
    cat.dividendo(116, pag, 12.3456);
    for (const QDate& g : {d(2013, 3, 1), d(2013, 9, 2), d(2013, 6, 3)}) cat.dividendo(117, g, 0.5);
    cat.scrivi();
    sample::Ufficio& u = ufficio();
    u.portafoglio({1, "Uno"});
    u.portafoglio({2, "Due"});
    u.portafoglio({3, "Tre"});
    u.portafoglio({4, "Quattro", 2});
    for (int k = 101; k <= 113; ++k)
      if (k != 110 && k != 111) movimento(1, k, d(2011, 1, 10), 100);
    movimento(1, 105, d(2012, 6, 10), 100, 2);  // 5 days before: "no"
    movimento(1, 106, d(2012, 6, 9), 100, 2);   // 6 days before: "SI"
    movimento(1, 107, d(2012, 7, 5), 100, 2);   // 20 days after: "no"
    movimento(1, 108, d(2012, 7, 6), 100, 2);   // 21 days after: "SI"
    movimento(1, 109, pag, 100, 1);             // a coupon on the date does not count
    movimento(1, 110, d(2012, 1, 10), 100);
    movimento(1, 110, d(2012, 3, 1), 0);        // sold out before the payment
    movimento(1, 111, pag, 100);                // bought on the payment date
    for (int port : {3, 1, 2}) movimento(port, 114, d(2011, 1, 10), 10 * port);
    movimento(4, 115, d(2011, 1, 10), 100);
    movimento(1, 116, d(2011, 1, 10), 100);
    movimento(1, 117, d(2013, 1, 10), 100);
    movimento(3, 117, d(2013, 1, 10), 10);
    movimento(3, 117, d(2013, 3, 4), 10, 2);    // a dividend movement 3 days after the first
    movimento(2, 117, d(2013, 5, 1), 30);
    movimento(1, 117, d(2013, 6, 3), 40);       // sold in part on the second payment date
    movimento(1, 117, d(2013, 8, 1), 0);        // sold out before the third
    apri();
  }

  QWidget* w = nullptr;
  grid::FlexGrid* g() const { return testsupport::control<grid::FlexGrid>(w, "gridRecordDiv"); }
  void cerca(const QDate& da, const QDate& a, const QString& esegui = "TUTTI", bool ritenuta = true,
             const QString& stato = "TUTTI") {
    if (!w) w = forms::show("dividendiElabora");
    forms::setControlText(w, "dtpDataDA", text::toDisplay(da));
    forms::setControlText(w, "dtpDataA", text::toDisplay(a));
    forms::setControlText(w, "cbEsegui", esegui);
    forms::setControlText(w, "cbStatoPort", stato);
    testsupport::control<QRadioButton>(w, ritenuta ? "optRitenuta_0" : "optRitenuta_1")->setChecked(true);
    clic(w, "SSC_AvviaAnteprima");
  }
  int rigaDi(int prod, int port) const {
    for (int r = 1; r < g()->Rows(); ++r)
      if (g()->TextMatrix(r, 1) == QString::number(prod) && g()->TextMatrix(r, 4) == QString::number(port)) return r;
    return -1;
  }
};

TEST_F(Dividendi, EachHolderGetsItsFiguresAndOutcome) {
  cerca(d(2011, 1, 1), d(2012, 12, 31));
  struct Caso {
    int prod, port;
    QStringList atteso;  // Eseg., Quote, Cambio, Lordo, Imposta, Netto
  };
  const std::vector<Caso> casi = {
      {101, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},  // 20% in 2012
      {102, 1, {"SI", "100,00000", "1,00000", "50,00", "6,25", "43,75"}},   // 31/12/2011: 12.5%
      {103, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},  // 01/01/2012: 20%
      {104, 1, {"SI", "100,00000", "1,00000", "50,00", "6,25", "43,75"}},   // type 25: always 12.5%
      {105, 1, {"no", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {106, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {107, 1, {"no", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {108, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {109, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {111, 1, {"SI", "100,00000", "1,00000", "50,00", "10,00", "40,00"}},
      {112, 1, {"SI", "100,00000", "1,60000", "62,50", "12,50", "50,00"}},  // the nearer rate
      {113, 1, {"SI", "100,00000", "1,25000", "80,00", "16,00", "64,00"}},  // a tie: the earlier
  };
  for (const Caso& c : casi) {
    const int r = rigaDi(c.prod, c.port);
    ASSERT_GT(r, 0) << c.prod;
    EXPECT_EQ(riga(g(), r, {9, 10, 13, 14, 15, 8}), c.atteso) << c.prod;
  }
  EXPECT_EQ(rigaDi(110, 1), -1);  // sold out before the payment
  // Three holders in ascending portfolio code; products in ascending key; Nr. 1..n.
  const int r114 = rigaDi(114, 1);
  EXPECT_EQ(rigaDi(114, 2), r114 + 1);
  EXPECT_EQ(rigaDi(114, 3), r114 + 2);
  EXPECT_EQ(g()->TextMatrix(r114 + 2, 10), "30,00000");
  QStringList chiavi = colonna(g(), 1);
  QStringList ordinate = chiavi;
  std::stable_sort(ordinate.begin(), ordinate.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
  EXPECT_EQ(chiavi, ordinate);
  EXPECT_EQ(colonna(g(), 0).last(), QString::number(g()->Rows() - 1));
  EXPECT_EQ(testo(w, "lbCont"), "Dividendi da inserire nr. " + QString::number(g()->Rows() - 1));
  // A whole row in the columns' order, and the currency's cells of a dollar dividend.
  EXPECT_EQ(riga(g(), rigaDi(101, 1), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
            (QStringList{"1", "101", "IT0000000101", "Titolo 101", "1", "Uno", "In Vita", "15/06/2012", "40,00", "SI",
                         "100,00000", "0,50", "EUR", "1,00000", "50,00", "10,00", "41075"}));
  EXPECT_EQ(riga(g(), rigaDi(112, 1), {11, 12, 13}), (QStringList{"1,00", "USD", "1,60000"}));
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_AvviaMemorizza")->isEnabled());
}

// Holders of as many units get the same figures, each holder of other units its own, with the
// tax option on and off.
TEST_F(Dividendi, HoldersOfAsManyUnitsShareTheirFigures) {
  movimento(2, 116, d(2011, 1, 10), 100);
  movimento(3, 116, d(2011, 1, 10), 40);
  for (bool ritenuta : {true, false}) {
    cerca(d(2012, 6, 15), d(2012, 6, 15), "TUTTI", ritenuta);
    for (int port : {1, 2, 3}) {
      const double quote = port == 3 ? 40 : 100;
      const double lordo = 12.3456 * quote;
      const double imposta = ritenuta ? lordo - lordo * (100 - 20) / 100 : 0;
      const int r = rigaDi(116, port);
      ASSERT_GT(r, 0) << port;
      EXPECT_EQ(riga(g(), r, {10, 14, 15, 8}),
                (QStringList{text::formatNumber(quote, "#,##0.00000"), text::formatMoney(lordo),
                             text::formatMoney(imposta), text::formatMoney(lordo - imposta)}))
          << port << ritenuta;
    }
    EXPECT_EQ(g()->TextMatrix(rigaDi(116, 2), 14), "1.234,56");
  }
}

// The list goes into the window's grid as a source whose rows are made when shown: every row and
// every cell made alone are those of the list's texts, and the columns it bounds hold no longer
// figures (the rows of the whole table, dollars, pounds and the closed portfolio among them).
TEST_F(Dividendi, TheListAsTheGridsSourceGivesItsRowsExactly) {
  movimento(2, 116, d(2011, 1, 10), 100);
  movimento(3, 116, d(2011, 1, 10), 40);
  products::analysis::FiltroDividendi f;
  f.da = d(2011, 1, 1);
  f.a = d(2013, 12, 31);
  products::analysis::ElencoDividendi elenco;
  products::analysis::cercaDividendi(f, elenco);
  ASSERT_GT(elenco.size(), 10u);
  std::vector<QStringList> attese;
  elenco.testi(attese);
  const auto sorgente = products::analysis::righeDividendi(products::analysis::ElencoDividendi(elenco));
  EXPECT_TRUE(testsupport::sorgenteComeRighe(*sorgente, attese, products::analysis::kColonneDividendi));
}

// Several dividends of one product: each reaches the holders on its own date, later dates first.
TEST_F(Dividendi, EachDividendOfAProductReachesItsOwnDatesHolders) {
  cerca(d(2013, 1, 1), d(2013, 12, 31));
  QStringList righe;
  for (int r = 1; r < g()->Rows(); ++r) righe << riga(g(), r, {0, 1, 4, 7, 10, 9}).join(' ');
  EXPECT_EQ(righe, (QStringList{"1 117 2 02/09/2013 30,00000 SI", "2 117 3 02/09/2013 10,00000 SI",
                                "3 117 1 03/06/2013 40,00000 SI", "4 117 2 03/06/2013 30,00000 SI",
                                "5 117 3 03/06/2013 10,00000 SI", "6 117 1 01/03/2013 100,00000 SI",
                                "7 117 3 01/03/2013 10,00000 no"}));
}

TEST_F(Dividendi, FiltersOfOutcomeTaxStateAndRange) {
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Già esistenti");
  EXPECT_EQ(colonna(g(), 1), (QStringList{"105", "107"}));
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Da eseguire", false);
  EXPECT_FALSE(colonna(g(), 9).contains("no"));
  const int r = rigaDi(101, 1);
  EXPECT_EQ(riga(g(), r, {14, 15, 8}), (QStringList{"50,00", "0,00", "50,00"}));
  // The present state of the portfolio, whatever it was on the payment date.
  cerca(d(2012, 6, 15), d(2012, 6, 15), "TUTTI", true, "Estinto");
  EXPECT_EQ(colonna(g(), 4), (QStringList{"4"}));
  // The range includes both ends; "Da" after "A" finds nothing.
  cerca(d(2011, 12, 31), d(2012, 1, 1));
  EXPECT_EQ(colonna(g(), 1), (QStringList{"102", "103"}));
  prompter->expectMsgBox("Nessun dividendo trovato secondo i parametri inseriti");
  cerca(d(2012, 6, 16), d(2012, 6, 14));
  EXPECT_EQ(g()->Rows(), 2);
  EXPECT_EQ(g()->TextMatrix(1, 0), "");
  EXPECT_FALSE(testsupport::control<QPushButton>(w, "SSC_AvviaMemorizza")->isEnabled());
}

TEST_F(Dividendi, StoreWritesTheListedFiguresOnceInOneTransaction) {
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Da eseguire", false);
  const int daScrivere = g()->Rows() - 1;
  EXPECT_EQ(g()->TextMatrix(rigaDi(116, 1), 8), "1.234,56");
  // Another workstation stores the dividend of 101 meanwhile: that row is skipped.
  movimento(1, 101, d(2012, 6, 15), 100, 2);
  prompter->expectMsgBox("Vuoi veramente memorizzare i dividendi mostrati in tabella?", ui::vbYes);
  prompter->expectMsgBox("Memorizzazione completata");
  clic(w, "SSC_AvviaMemorizza");
  const db::Connection cn = principale();
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM ProdottiMovimenti WHERE cedDiv = 2 AND datope = '2012-06-15'").toInt(),
            daScrivere);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM ProdottiMovimenti WHERE codprod = 101 AND cedDiv = 2").toInt(), 1);
  const db::Row m = *cn.first("SELECT * FROM ProdottiMovimenti WHERE codprod = 116 AND cedDiv = 2");
  EXPECT_DOUBLE_EQ(m.value("importo").toDouble(), -1234.56);
  EXPECT_DOUBLE_EQ(m.value("quoteDopoOp").toDouble(), 100);
  EXPECT_DOUBLE_EQ(m.value("quote").toDouble(), 0);
  EXPECT_DOUBLE_EQ(m.value("imposte").toDouble(), 0);
  EXPECT_DOUBLE_EQ(m.value("valoreDopoOp").toDouble(), 1000);  // 10,00 a unit
  EXPECT_EQ(m.value("codPort").toInt(), 1);
  EXPECT_EQ(g()->Rows(), 2);
  EXPECT_EQ(g()->TextMatrix(1, 0), "");
  EXPECT_FALSE(testsupport::control<QPushButton>(w, "SSC_AvviaMemorizza")->isEnabled());
  // The same search now finds them stored.
  prompter->expectMsgBox("Nessun dividendo trovato secondo i parametri inseriti");
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Da eseguire", false);
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Già esistenti", false);
  EXPECT_EQ(colonna(g(), 9).count("no"), g()->Rows() - 1);
}

TEST_F(Dividendi, AFailureHalfwayStoresNothingAndKeepsTheList) {
  cerca(d(2012, 6, 15), d(2012, 6, 15), "Da eseguire");
  const int righe = g()->Rows();
  principale().exec(
      "CREATE TRIGGER rifiuta AFTER INSERT ON ProdottiMovimenti WHEN NEW.codprod = 106 "
      "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
  prompter->expectMsgBox("Vuoi veramente memorizzare i dividendi mostrati in tabella?", ui::vbYes);
  prompter->expectMsgBox(testsupport::Contains("rifiutato"));
  clic(w, "SSC_AvviaMemorizza");
  EXPECT_EQ(principale().scalar("SELECT count(*) FROM ProdottiMovimenti WHERE datope = '2012-06-15' AND cedDiv = 2").toInt(),
            0);
  EXPECT_EQ(g()->Rows(), righe);
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_AvviaMemorizza")->isEnabled());
}

TEST_F(Dividendi, PrintStagesTheRowsAsShownInTheirOrder) {
  cerca(d(2012, 6, 15), d(2012, 6, 15));
  // Sorted by "Descrizione" twice: Z to A.
  intestazione(g(), 3);
  intestazione(g(), 3);
  EXPECT_EQ(g()->TextMatrix(1, 3), "Titolo 116");
  EXPECT_EQ(g()->TextMatrix(1, 0), "1");
  forms::setControlText(w, "dtpDataDA", "01/01/2012");
  forms::setControlText(w, "dtpDataA", "31/12/2012");
  clic(w, "SSC_Stampa");
  EXPECT_EQ(shell::state().nomeReport, "dividendiElabora");
  EXPECT_TRUE(forms::loaded("Viewer"));
  const db::Connection r = rapp();
  EXPECT_EQ(r.scalar("SELECT count(*) FROM dividendiElabora").toInt(), g()->Rows() - 1);
  EXPECT_EQ(r.scalar("SELECT myDescrizione FROM dividendiElabora WHERE nr = 1").toString(), "Titolo 116");
  EXPECT_EQ(r.scalar("SELECT group_concat(myEseg, ',') FROM (SELECT myEseg FROM dividendiElabora WHERE myCodprod "
                     "IN (105, 106, 107) ORDER BY nr)")
                .toString(),
            "no,SI,no");  // 107, 106, 105 in the order shown
  EXPECT_DOUBLE_EQ(r.scalar("SELECT myImportoNettoEUR FROM dividendiElabora WHERE myCodprod = 116").toDouble(),
                   987.65);
  EXPECT_EQ(r.scalar("SELECT DISTINCT intestazione FROM dividendiElabora").toString(),
            "Lista dividendi da 01/01/2012 al 31/12/2012");
  forms::unload("Viewer");
  // "Data div." sorts by the day number.
  cerca(d(2011, 1, 1), d(2012, 12, 31));
  intestazione(g(), 7);
  EXPECT_EQ(g()->TextMatrix(1, 7), "31/12/2011");
  EXPECT_EQ(g()->TextMatrix(2, 7), "01/01/2012");
}

TEST_F(Dividendi, PrintOfAnEmptyListFailsAndOpensNoPreview) {
  w = forms::show("dividendiElabora");
  prompter->expectMsgBox(testsupport::Contains("Errore nella generazione della Stampa!"));
  clic(w, "SSC_Stampa");
  EXPECT_FALSE(forms::loaded("Viewer"));
  EXPECT_EQ(rapp().scalar("SELECT count(*) FROM dividendiElabora").toInt(), 0);
}

// Portfolio 1 holds 100 units of 201 and none of 202, both paying 1,00 a unit on 15/06/2012;
// another workstation corrects the portfolio in one save, as a switch: 202 in place of 201,
// or back. In either state one row of 100,00 is due; a list that read 201 before the save and
// 202 after it holds two (or none).
struct DividendiAltraPostazione : AnalisiTest {
  static constexpr const char* kScambio =
      "UPDATE ProdottiMovimenti SET quoteDopoOp = 100 - quoteDopoOp WHERE codport = 1 AND codprod IN (201, 202)";
  products::analysis::FiltroDividendi filtro;
  void SetUp() override {
    AnalisiTest::SetUp();
    sample::Catalogo cat = catalogo();
    for (int k : {201, 202}) {
      cat.prodotto({k, "Titolo " + QString::number(k), "IT0000000" + QString::number(k)});
      cat.valore(k, d(2011, 1, 3), 10.0);
      cat.dividendo(k, d(2012, 6, 15), 1.0);
    }
    cat.scrivi();
    ufficio().portafoglio({1, "Uno"});
    movimento(1, 201, d(2011, 1, 10), 100);
    movimento(1, 202, d(2011, 1, 10), 0);
    apri();
    filtro.da = filtro.a = d(2012, 6, 15);
    filtro.ritenuta = false;
  }
  // The search, with `dopoUnaRiga` run once right after the first row is listed.
  products::analysis::RicercaDividendi cerca(std::vector<QStringList>& righe,
                                             const std::function<void()>& dopoUnaRiga = {}) {
    products::analysis::RicercaDividendi r{filtro, {}};
    bool fatto = false;
    products::analysis::cercaDividendi(filtro, righe, [&](int n) {
      if (n == 1 && !fatto && dopoUnaRiga) {
        fatto = true;
        dopoUnaRiga();
      }
    }, &r.letto);
    return r;
  }
  QStringList memorizzati() const {
    QStringList out;
    for (const db::Row& r : principale().query(
             "SELECT codprod, importo, quoteDopoOp FROM ProdottiMovimenti WHERE cedDiv = 2 ORDER BY codprod"))
      out << r.text("codprod") + " " + QString::number(r.number("importo")) + " " +
                 QString::number(r.number("quoteDopoOp"));
    return out;
  }
};

TEST_F(DividendiAltraPostazione, AListThatNoLongerStandsIsRefusedAndAQuietOneStored) {
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo, kScambio);
  const auto rifiuto = [&](const std::vector<QStringList>& righe, const products::analysis::RicercaDividendi& r) {
    try {
      products::analysis::memorizzaDividendi(righe, r);
    } catch (const db::Error& e) {
      return e.description();
    }
    return QString();
  };
  // The other workstation saves between the two products of one search (the read of the main
  // database renewed there, as every quarter of a second): the list mixes the two states.
  std::vector<QStringList> misto;
  const auto ricerca = cerca(misto, [&] {
    db::suspendReadScopes();
    EXPECT_TRUE(altra.salva(1).tutteRiuscite());
    db::resumeReadScopes();
  });
  ASSERT_EQ(misto.size(), 2u);  // a figure only shown may mix; stored it would be 200,00
  EXPECT_EQ(rifiuto(misto, ricerca), products::analysis::kDividendiCambiati);
  EXPECT_TRUE(memorizzati().isEmpty());

  // A quiet list, then a save before the store: the list no longer holds either.
  std::vector<QStringList> prima;
  const auto quieta = cerca(prima);
  ASSERT_EQ(prima.size(), 1u);
  EXPECT_EQ(prima[0][1], "202");
  ASSERT_TRUE(altra.salva(1).tutteRiuscite());
  EXPECT_EQ(rifiuto(prima, quieta), products::analysis::kDividendiCambiati);
  EXPECT_TRUE(memorizzati().isEmpty());

  // A save elsewhere in the database moves the state too: the search runs again inside the
  // write, finds the list as it stands, and it is stored as a quiet run stores it.
  std::vector<QStringList> righe;
  const auto r = cerca(righe);
  ASSERT_EQ(righe.size(), 1u);
  testsupport::SecondaPostazione altrove(shell::state().percorsoDbBrixo,
                                        "UPDATE Portafogli SET titoloPort = titoloPort");
  ASSERT_TRUE(altrove.salva(1).tutteRiuscite());
  EXPECT_FALSE(r.letto.invariato());
  EXPECT_EQ(products::analysis::memorizzaDividendi(righe, r), 1);
  EXPECT_EQ(memorizzati(), QStringList{"201 -100 100"});
}

// The value after the dividend (100 units at the day's value) is a stored figure too. Another
// workstation enters a value of 12,50 for 201 on the payment day: its save is held open while
// the store reads the values and commits once the store's write waits on it. The store then
// finds the state moved and stores 1.250,00, the value of the state it writes into (before,
// it stored the 1.000,00 it had read).
TEST_F(DividendiAltraPostazione, TheValueAfterTheDividendIsTheOneOfTheStateItIsStoredInto) {
  std::vector<QStringList> righe;
  const auto r = cerca(righe);
  ASSERT_EQ(righe.size(), 1u);
  testsupport::SecondaPostazione altra(shell::state().percorsoDbBrixo,
                                       "INSERT INTO ValoriProdPers (key, data, valore) VALUES (201, '2012-06-15', 12.5)");
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  EXPECT_EQ(products::analysis::memorizzaDividendi(righe, r), 1);
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_DOUBLE_EQ(principale().scalar("SELECT valoreDopoOp FROM ProdottiMovimenti WHERE cedDiv = 2").toDouble(), 1250);
}

}  // namespace
