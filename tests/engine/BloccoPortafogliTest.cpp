// Many portfolios valued at one date from one read of their movements, and the REG of a portfolio
// from its movements read by product: every figure is the one each portfolio gets reading its own
// rows, on an office generated at random.
#include <QDate>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Blocco.h"
#include "engine/BloccoPortafoglio.h"
#include "engine/BloccoPortafogli.h"
#include "engine/Portafoglio.h"
#include "engine/Rendimenti.h"
#include "tests/engine/Fixture.h"

using namespace enginetest;
using engine::state;
using testsupport::Contains;

namespace {

constexpr int kPortafogli = 80;
constexpr int kProdotti = 12;

// Products 1..12 with a value on the first weekday of every month of the packs and the products
// database (product 12 with none: its value after the movement), manual values (two of one date
// for product 7), asset classes (a Null for product 2, two rows for product 3, none for most).
// Portfolios 1..80 buying and selling a few products each at random from 2013 to mid-2017 (some
// after the valuation dates or on them, some on one day, some sold out), every tenth with no
// movement; and four movements whose date is no date or none: an empty text (portfolio 77), a
// day that is not one (78), a blob (79) and a Null (80).
struct MoltiPortafogli : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    for (int k = 1; k <= kProdotti; ++k) {
      cat.prodotto({k, QString("Fondo %1").arg(k), QString("IT%1").arg(k, 10, 10, QChar('0'))});
      if (k == kProdotti) continue;
      for (QDate g = d(2008 + k % 5, 1, 2); g <= d(2016, 12, 30); g = g.addMonths(1)) cat.valore(k, g, 5.0 + k + g.month() * 0.25);
    }
    cat.scrivi();
    apri();
    const db::Connection cn = principale();
    cn.exec("INSERT INTO InfoProdotti (key, TER, codTipoCLI) VALUES (1, 0, 3), (2, 0, NULL), (3, 0, 4), (3, 0, 5), "
            "(5, 0, 2), (6, 0, 3)");
    cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (4, '2016-03-01', 20), (7, '2014-01-10', 30), "
            "(7, '2014-01-10', 31)");
    std::mt19937 caso(110);
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    for (int p = 1; p <= kPortafogli; ++p) {
      if (p % 10 == 0) continue;
      for (int n = tra(1, 6); n > 0; --n) {
        const int prodotto = tra(1, kProdotti);
        QDate g = d(2013, 1, 1).addDays(tra(0, 1500));
        double quote = 0;
        for (int m = tra(1, 5); m > 0; --m) {
          const double q = quote == 0 || tra(0, 2) > 0 ? tra(1, 50) * 10.0 : tra(0, 1) ? -quote : -tra(1, 4) * quote / 5;
          quote += q;
          cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {p, prodotto, g, q * (8 + tra(0, 40) / 10.0), q, quote, quote * 9});
          g = g.addDays(tra(0, 3) == 0 ? 0 : tra(1, 250));
        }
      }
    }
    for (const char* giorno : {"2014-03-15", "2016-06-30"})  // on the valuation dates
      cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
              "VALUES (5, 2, ?, 800, 80, 80, 720), (6, 2, ?, 300, 30, 30, 270)",
              {giorno, giorno});
    const char* senzaData[] = {"''", "'2016-02-30'", "CAST('2015-01-05' AS BLOB)", "NULL"};
    for (int i = 0; i < 4; ++i)
      cn.exec(QString("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, "
                      "valoreDopoOp) VALUES (?, 1, %1, 500, 50, 50, 450)")
                  .arg(senzaData[i]),
              {77 + i});
  }

  // The portfolios of a list: all but 33, which is valued from its own rows.
  static std::vector<qint64> elenco() {
    std::vector<qint64> out;
    for (int p = 1; p <= kPortafogli; ++p)
      if (p != 33) out.push_back(p);
    return out;
  }

  // What the valuation and the REG of every portfolio at the date give, row by row: each by
  // itself, or with the list's blocks in use, or from its movements read by product.
  std::vector<std::string> figure(const QString& data, engine::BloccoPortafogli* lista = nullptr,
                                  engine::BloccoValori* valori = nullptr, bool perProdotto = false) {
    std::vector<std::string> out;
    engine::EngineState& s = state();
    for (int p = 1; p <= kPortafogli; ++p) {
      std::optional<engine::BloccoPortafoglio> movimenti;
      if (perProdotto) movimenti.emplace(p);
      std::optional<engine::BloccoPortafogli::Uso> usoLista;
      std::optional<engine::BloccoValori::Uso> usoValori;
      std::optional<engine::BloccoPortafoglio::Uso> usoMovimenti;
      if (lista) usoLista.emplace(*lista);
      if (valori) usoValori.emplace(*valori);
      if (movimenti) usoMovimenti.emplace(*movimenti);
      s.numRigheMatrice = -1;
      const double v = engine::valoreProdottiPortafoglio(p, data);
      QString riga = QString("%1: %2 |").arg(p).arg(v, 0, 'g', 17);
      for (int i = 1; i <= s.numRigheMatrice; ++i)
        riga += QString(" %1=%2").arg(s.matrice[i][1].toLongLong()).arg(s.matrice[i][2].toDouble(), 0, 'g', 17);
      engine::RisultatiRendimento& rr = s.RisultatiRendimento;
      rr.guadagno = rr.guadagnoPerc = -1;
      const double reg = engine::regProdottiPortafoglio(v, p, data);
      riga += QString(" | %1 %2 %3 %4 %5")
                  .arg(reg, 0, 'g', 17)
                  .arg(rr.saldoCapInvestito, 0, 'g', 17)
                  .arg(rr.numeriRendimento, 0, 'g', 17)
                  .arg(rr.guadagno, 0, 'g', 17)
                  .arg(rr.guadagnoPerc, 0, 'g', 17);
      out.push_back(riga.toStdString());
    }
    return out;
  }

  // The REG of the portfolios with a flow whose text is no date (an empty one, and a day that is
  // not one when it is before the date) fails with Errore 94, whichever way it reads.
  void attendiErrori(const QString& data) {
    prompter->expectMsgBox(Contains("94 "));
    if (data == "30/06/2016") prompter->expectMsgBox(Contains("94 "));
  }
};

}  // namespace

TEST_F(MoltiPortafogli, ValuedInAListOrFromTheirProductsMovementsAsEachByItself) {
  for (const QString data : {"30/06/2016", "15/03/2014"}) {
    SCOPED_TRACE(data.toStdString());
    const QDate giorno = text::parseDate(data);
    attendiErrori(data);
    const std::vector<std::string> daSolo = figure(data);
    int valutati = 0;
    for (const std::string& r : daSolo) valutati += r.find(": 0 |") == std::string::npos;
    EXPECT_GT(valutati, kPortafogli / 2);  // most hold something at the date
    // The list at the date, and at another date (whose blocks answer nothing at this one).
    for (const QDate& alla : {giorno, giorno.addDays(1)}) {
      engine::BloccoPortafogli lista(elenco(), alla);
      engine::BloccoValori valori(lista.prodotti(), alla);
      attendiErrori(data);
      EXPECT_EQ(figure(data, &lista, &valori), daSolo) << alla.toString(Qt::ISODate).toStdString();
    }
    attendiErrori(data);
    EXPECT_EQ(figure(data, nullptr, nullptr, true), daSolo);
  }
}

// A read of the list that fails is told by the valuation that made it, and every other question
// reads its own rows: the same errors and figures as each by itself.
TEST_F(MoltiPortafogli, AFailingReadOfTheListIsToldAsEachReadTellsIt) {
  principale().exec("DROP TABLE InfoProdotti");
  const QString data = "30/06/2016";
  const auto errori = [&] {
    for (int p = 1; p <= kPortafogli; ++p) {
      prompter->expectMsgBox(Contains("InfoProdotti"));  // the valuation's read of the asset classes
      if (p == 77 || p == 78) prompter->expectMsgBox(Contains("94 "));
    }
  };
  errori();
  const std::vector<std::string> daSolo = figure(data);
  engine::BloccoPortafogli lista(elenco(), text::parseDate(data));
  errori();
  EXPECT_EQ(figure(data, &lista), daSolo);
}
