// The value search across the value databases, the value of a product at a date and currencies.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <random>
#include <string>

#include "engine/Blocco.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "shell/MenuGenerale.h"
#include "tests/engine/Fixture.h"
#include "tests/support/Widgets.h"

using namespace enginetest;
using engine::state;

namespace {

// Product 1 has a value on the 15th of every month from 2008 to 2016: year + month / 100.
void mensili(sample::Catalogo& cat, int key, int daAnno, int aAnno) {
  for (int y = daAnno; y <= aAnno; ++y)
    for (int m = 1; m <= 12; ++m) cat.valore(key, d(y, m, 15), y + m / 100.0);
}

struct Ricerca : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({1, "Fondo Mensile", "IT0000000001"});
    mensili(cat, 1, 2008, 2016);
    // Product 2: values in 2016 (products database) and 2013 (pack 005) only.
    cat.prodotto({2, "Fondo Lacunoso", "IT0000000002"});
    mensili(cat, 2, 2016, 2016);
    mensili(cat, 2, 2013, 2013);
    cat.scrivi();
    apri();
  }
};

}  // namespace

TEST_F(Ricerca, AllValuesOfEveryBaseNewestFirst) {
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  const auto rows = trovati();
  ASSERT_EQ(rows.size(), 108u);
  EXPECT_EQ(rows.front(), "15/12/2016=2016.12");
  EXPECT_EQ(rows[12], "15/12/2015=2015.12");  // pack 007 follows the products database
  EXPECT_EQ(rows.back(), "15/01/2008=2008.01");
  for (int i = 2; i <= state().numValoriTrovati; ++i)
    EXPECT_LT(state().valoriTrovati[i].data, state().valoriTrovati[i - 1].data);
}

TEST_F(Ricerca, RangeStaysWithinTheDatesAskedFor) {
  ASSERT_TRUE(engine::cercavaloritutti("1", "30/06/2012", "01/03/2011", 0, 0));
  std::vector<QString> attesi;
  for (int m = 6; m >= 1; --m)
    attesi.push_back(QString("15/%1/2012=%2").arg(m, 2, 10, QChar('0')).arg(2012 + m / 100.0));
  for (int m = 12; m >= 3; --m)
    attesi.push_back(QString("15/%1/2011=%2").arg(m, 2, 10, QChar('0')).arg(2011 + m / 100.0));
  // The older packs, without values in the range, leave their rows of value 0.
  attesi.insert(attesi.end(), {"14/03/2011=0", "13/03/2011=0", "12/03/2011=0"});
  EXPECT_EQ(trovati(), attesi);
}

TEST_F(Ricerca, PacksWithoutValuesLeaveZeroRows) {
  ASSERT_TRUE(engine::cercavaloritutti("2", "", "", 0, 0));
  const auto rows = trovati();
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[11], "15/01/2016=2016.01");
  EXPECT_EQ(rows[12], "14/01/2016=0");  // pack 007
  EXPECT_EQ(rows[13], "13/01/2016=0");  // pack 006
  EXPECT_EQ(rows[14], "15/12/2013=2013.12");
  EXPECT_EQ(rows[25], "15/01/2013=2013.01");
  const std::vector<QString> coda(rows.begin() + 26, rows.end());
  EXPECT_EQ(coda,
            (std::vector<QString>{"14/01/2013=0", "13/01/2013=0", "12/01/2013=0", "11/01/2013=0", "10/01/2013=0"}));
}

TEST_F(Ricerca, ManualValuesReplaceAndJoinTheAutomaticOnes) {
  const db::Connection cn = principale();
  for (const auto& [data, valore] :
       std::vector<std::pair<QDate, double>>{{d(2012, 6, 15), 99}, {d(2012, 6, 20), 98}, {d(2017, 1, 10), 97}})
    cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (1, ?, ?)", {data, valore});
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  const auto rows = trovati();
  ASSERT_EQ(rows.size(), 110u);
  EXPECT_EQ(rows.front(), "10/01/2017=97");  // after the products date: still listed
  const auto luglio = std::find(rows.begin(), rows.end(), "15/07/2012=2012.07");
  ASSERT_NE(luglio, rows.end());
  EXPECT_EQ(*(luglio + 1), "20/06/2012=98");
  EXPECT_EQ(*(luglio + 2), "15/06/2012=99");
  EXPECT_EQ(*(luglio + 3), "15/05/2012=2012.05");

  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 1));  // without the manual values
  EXPECT_EQ(state().numValoriTrovati, 108);
}

// Ten years of daily values, spread over the packs and the products database, with a manual
// value among them: every row comes back, as the product-return view and the charts need.
TEST_F(Ricerca, TenYearsOfDailyValuesComeBackWhole) {
  sample::Catalogo cat = catalogo();
  cat.periodoProdotti(d(2016, 1, 1), d(2017, 12, 31));
  cat.prodotto({3, "Fondo Giornaliero", "IT0000000003"});
  int giorni = 0;
  for (QDate g = d(2008, 1, 1); g <= d(2017, 12, 31); g = g.addDays(1), ++giorni) cat.valore(3, g, 1.5);
  cat.scrivi();
  principale().exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (3, ?, 2.5)", {d(2012, 6, 15)});
  shell::state().ultDataAggProdotti = "31/12/2017";  // the products database's new period, as read at opening

  ASSERT_TRUE(engine::cercavaloritutti("3", "", "", 0, 0));  // no message
  ASSERT_EQ(state().numValoriTrovati, giorni);  // 3,653
  EXPECT_EQ(state().valoriTrovati[1].data, d(2017, 12, 31));
  EXPECT_EQ(state().valoriTrovati[static_cast<size_t>(giorni)].data, d(2008, 1, 1));
  const auto manuale = std::find_if(state().valoriTrovati.begin() + 1, state().valoriTrovati.end(),
                                    [](const engine::ValoreTrovato& v) { return v.data == QDate(2012, 6, 15); });
  ASSERT_NE(manuale, state().valoriTrovati.end());
  EXPECT_EQ(manuale->valore, 2.5);

  // A shorter search after the long one leaves no row of it behind.
  ASSERT_TRUE(engine::cercavaloritutti("3", "", "30/12/2017", 0, 0));
  EXPECT_EQ(trovati(), (std::vector<QString>{"31/12/2017=1.5", "30/12/2017=1.5"}));
  EXPECT_TRUE(state().valoriTrovati.size() <= 3 || state().valoriTrovati[3].vuota());
}

// The searches of one computation share one pace of window events: hundreds of them, each
// reading a hundred rows, let events run about once every 20 ms between them all, not once
// each (a TWRR makes thousands).
TEST_F(Ricerca, ManySearchesOfOneComputationLetEventsRunAtOnePace) {
  int turni = 0;
  QObject conta;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &conta, [&] { ++turni; });
  QCoreApplication::processEvents();  // as the click that starts the computation
  turni = 0;
  QElapsedTimer t;
  t.start();
  constexpr int kRicerche = 300;
  for (int i = 0; i < kRicerche; ++i) ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  const qint64 ms = t.elapsed();
  EXPECT_LE(turni, ms / db::kEventsIntervalMs + 1) << kRicerche << " ricerche in " << ms << " ms";
}

TEST_F(Ricerca, ADateThatIsNotADateFailsWithTheMessage) {
  prompter->expectMsgBox("Errore in Generale::cercavaloritutti.\r\n13 - Tipo non corrispondente");
  EXPECT_FALSE(engine::cercavaloritutti("1", "31/02/2012", "", 0, 0));
  prompter->expectMsgBox(testsupport::Contains("13 - Tipo non corrispondente"));
  EXPECT_FALSE(engine::cercavaloritutti("uno", "", "", 0, 0));
}

TEST_F(Ricerca, StopEndsWithAnEmptyResult) {
  state().stopRicerca = -1;
  EXPECT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  EXPECT_EQ(state().numValoriTrovati, 0);
  EXPECT_EQ(state().stopRicerca, 0);

  // The Stop button's click, delivered between two rows.
  QTimer::singleShot(0, [] { state().stopRicerca = -1; });
  testsupport::paceDue();
  EXPECT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  EXPECT_EQ(state().numValoriTrovati, 0);
  EXPECT_TRUE(state().valoriTrovati[1].vuota());
  EXPECT_EQ(state().stopRicerca, 0);
}

TEST_F(Ricerca, AfterTheMainMenusResetNoProductOrStopOfAnEarlierViewRemains) {
  sample::Catalogo cat = catalogo();
  cat.prodotto({4, "Obbligazione Quattro", "IT0000000004", "EUR", 13});
  cat.scrivi();
  // The view left for the main menu worked on the bond, and a stop request was never used up.
  state().codProdCorrente = 4;
  ASSERT_TRUE(engine::valoreProdottoAllaData(1, "15/06/2016"));
  EXPECT_EQ(shell::state().flagRedditoFisso, 1);  // the value typed the view's product
  state().stopRicerca = -1;

  shell::azzeraVarGlobali();  // the main menu loads
  ASSERT_TRUE(engine::valoreProdottoAllaData(1, "15/06/2016"));
  EXPECT_EQ(state().valoreEuro, 2016.06);
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  EXPECT_EQ(state().numValoriTrovati, 108);
}

TEST_F(Ricerca, AnEventDuringTheSearchCannotEnterTheEngine) {
  bool interno = true;
  QTimer::singleShot(0, [&] { interno = engine::valoreProdottoAllaData(2, "15/06/2016"); });
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  EXPECT_FALSE(interno);
  EXPECT_EQ(state().numValoriTrovati, 108);
  EXPECT_EQ(trovati().front(), "15/12/2016=2016.12");
}

TEST_F(Ricerca, APackThatIsNotOpenIsLeftOut) {
  db::close(shell::cnPacchetto(3));
  shell::state().pacchettoAperto[3] = 0;
  shell::state().dataInizioPacchetto[3].clear();
  shell::state().ultDataAggPacchetto[3].clear();
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));  // no message
  const auto rows = trovati();
  EXPECT_EQ(rows.size(), 96u);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const QString& r) { return r.contains("/2011="); }), 0);

  ASSERT_TRUE(engine::valoreProdottoAllaData(1, "15/06/2011"));
  EXPECT_EQ(state().dataValore, "15/12/2010");

  // Without pack 000 the search starts at the oldest pack that opened.
  db::close(shell::cnPacchetto(0));
  shell::state().pacchettoAperto[0] = 0;
  shell::state().dataInizioPacchetto[0].clear();
  ASSERT_TRUE(engine::cercavaloritutti("1", "", "", 0, 0));
  EXPECT_EQ(state().numValoriTrovati, 84);
  EXPECT_EQ(trovati().back(), "15/01/2009=2009.01");
}

TEST_F(Ricerca, NewestValueAgainstTheManualOnes) {
  sample::Catalogo cat = catalogo();
  cat.prodotto({4, "Fondo 2013", "IT0000000004"});
  cat.valore(4, d(2013, 12, 15), 50);
  cat.prodotto({5, "Fondo solo manuale", "IT0000000005"});
  cat.scrivi();
  const db::Connection cn = principale();
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (4, ?, 60)", {d(2014, 1, 10)});
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (5, ?, 7), (5, ?, 8)", {d(2012, 2, 1), d(2012, 3, 1)});

  // Pack 006 has nothing and leaves a zero row dated 30/06/2014: the manual value is compared
  // with the newest real value, 15/12/2013.
  ASSERT_TRUE(engine::valoreProdottoAllaData(4, "30/06/2014"));
  EXPECT_EQ(state().dataValore, "10/01/2014");
  EXPECT_DOUBLE_EQ(state().valoreEuro, 60);

  cn.exec("UPDATE ValoriProdPers SET data = ?, valore = 55 WHERE key = 4", {d(2013, 12, 15)});  // a tie
  ASSERT_TRUE(engine::valoreProdottoAllaData(4, "30/06/2014"));
  EXPECT_EQ(state().dataValore, "15/12/2013");
  EXPECT_DOUBLE_EQ(state().valoreEuro, 55);

  ASSERT_TRUE(engine::valoreProdottoAllaData(5, "30/06/2014"));  // manual values only
  EXPECT_EQ(state().dataValore, "01/03/2012");
  EXPECT_DOUBLE_EQ(state().valoreEuro, 8);

  ASSERT_TRUE(engine::valoreProdottoAllaData(4, "30/06/2013", "01/01/2013"));  // nothing in the window
  EXPECT_EQ(state().dataValore, "");
  EXPECT_DOUBLE_EQ(state().valoreEuro, 0);
}

TEST_F(Ricerca, ManualValuesOfAKey) {
  const db::Connection cn = principale();
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (3000001, ?, 10), (3000001, ?, 11)",
          {d(2012, 2, 1), d(2012, 3, 1)});
  engine::caricaValoriPers("3000001");
  EXPECT_EQ(trovati(), (std::vector<QString>{"01/03/2012=11", "01/02/2012=10"}));
  EXPECT_DOUBLE_EQ(engine::ultimoValorePers(3000001), 11);
  EXPECT_EQ(state().dataUltimoValorePers, "01/03/2012");
  EXPECT_DOUBLE_EQ(engine::ultimoValorePers(3000009), 0);
  EXPECT_EQ(state().dataUltimoValorePers, "");
}

namespace {

struct Valute : EngineTest {
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({104, "Fondo Azionario America", "LU0000000104", "USD"});
    cat.valore(104, d(2016, 3, 13), 12.5);
    cat.prodotto({6, "Fondo Nuovo", "IT0000000006"});
    cat.valore(6, d(2016, 3, 15), 30);
    cat.prodotto({7, "Fondo Sette", "IT7"});
    cat.valuta("USD", "Dollaro USA", "2");
    cat.cambio("USD", d(2016, 3, 10), 1.20);
    cat.cambio("USD", d(2016, 3, 16), 1.30);
    cat.scrivi();
    apri();
  }
};

}  // namespace

TEST_F(Valute, NearestRateEarlierOnATie) {
  const struct {
    const char* data;
    double cambio;
  } casi[] = {{"13/03/2016", 1.20},   // 3 days before, 3 after
              {"15/03/2016", 1.30},   // 5 before, 1 after
              {"09/03/2016", 1.20},   // only a later rate
              {"20/03/2016", 1.30}};  // only an earlier rate
  for (const auto& c : casi) {
    SCOPED_TRACE(c.data);
    EXPECT_DOUBLE_EQ(engine::convertiInEuro("USD", 120, c.data), text::roundHalfEven(120 / c.cambio, 6));
    EXPECT_DOUBLE_EQ(state().cambioUsato, c.cambio);
    EXPECT_DOUBLE_EQ(engine::convertiDaEuro("USD", 100, c.data), 100 * c.cambio);
  }
  EXPECT_DOUBLE_EQ(engine::cambioValuta("USD", "13/03/2016"), 1.20);
  EXPECT_DOUBLE_EQ(engine::cambioValuta("USD", "09/03/2016"), 0);
  EXPECT_DOUBLE_EQ(engine::cambioValuta("EUR", "13/03/2016"), 0);
}

// The rates of a span read at once convert every date as the look-ups of each date do: before
// the first rate, between two (the earlier on a tie), on a rate of 0, after the last, a currency
// written in other letters, one without rates, the euro; spans that begin or end between rates
// or hold none, and dates outside the span.
TEST_F(Valute, RatesOfASpanConvertAsEachLookUp) {
  const db::Connection prodotti(shell::cnProdotti);
  prodotti.exec("INSERT INTO ValoriValute (valuta, data, valore) VALUES ('USD', '2016-03-22', 0), "
                "('USD', '2016-03-25', 1.25), ('GBP', '2016-03-14', 0.8)");
  const std::pair<QDate, QDate> spans[] = {{d(2016, 3, 1), d(2016, 3, 31)}, {d(2016, 3, 12), d(2016, 3, 23)},
                                           {d(2016, 3, 11), d(2016, 3, 11)}, {d(2016, 4, 1), d(2016, 4, 30)},
                                           {d(2016, 2, 1), d(2016, 2, 29)}};
  for (const QString valuta : {"USD", "usd", "GBP", "CHF", "EUR"}) {
    for (const auto& [dal, al] : spans) {
      const engine::CambiPeriodo cambi(valuta, dal, al);
      for (QDate g = d(2016, 2, 27); g <= d(2016, 4, 2); g = g.addDays(1)) {
        for (double importo : {120.0, 0.0}) {
          SCOPED_TRACE((valuta + " " + text::toDisplay(dal) + "-" + text::toDisplay(al) + " " + text::toDisplay(g))
                           .toStdString());
          const double attesa = engine::convertiInEuro(valuta, importo, text::toDisplay(g));
          const double cambioAtteso = state().cambioUsato;
          state().cambioUsato = -1;
          EXPECT_EQ(cambi.convertiInEuro(importo, g), attesa);
          EXPECT_EQ(state().cambioUsato, cambioAtteso);
        }
      }
      EXPECT_EQ(cambi.convertiInEuro(120, QDate()), 120);
    }
  }
  EXPECT_DOUBLE_EQ(engine::CambiPeriodo("USD", d(2016, 3, 1), d(2016, 3, 31)).convertiInEuro(120, d(2016, 3, 21)), 0);
  EXPECT_DOUBLE_EQ(engine::CambiPeriodo("USD", d(2016, 3, 1), d(2016, 3, 31)).convertiInEuro(120, d(2016, 3, 24)), 96);
}

TEST_F(Valute, EuroAndUnknownCurrenciesConvertUnchanged) {
  EXPECT_DOUBLE_EQ(engine::convertiInEuro("eUr", 10.1234567, "13/03/2016"), 10.123457);
  EXPECT_DOUBLE_EQ(state().cambioUsato, 1);
  EXPECT_DOUBLE_EQ(engine::convertiInEuro("CHF", 50, "13/03/2016"), 50);
  EXPECT_DOUBLE_EQ(state().cambioUsato, 1);
  EXPECT_DOUBLE_EQ(engine::convertiDaEuro("CHF", 50, "13/03/2016"), 50);
  EXPECT_DOUBLE_EQ(engine::convertiInEuro("USD", 0, "13/03/2016"), 0);
  EXPECT_DOUBLE_EQ(state().cambioUsato, 0);
  EXPECT_DOUBLE_EQ(engine::convertiInEuro("USD", 120, ""), 120);
  EXPECT_DOUBLE_EQ(state().cambioUsato, 0);
  EXPECT_THROW(engine::convertiDaEuro("USD", 100, ""), engine::Errore);

  EXPECT_TRUE(engine::valutaValida(" eur "));
  EXPECT_TRUE(engine::valutaValida("USD"));
  EXPECT_FALSE(engine::valutaValida(" USD"));  // looked up as given
  EXPECT_FALSE(engine::valutaValida("XYZ"));
}

TEST_F(Valute, ValueOfAProductInAnotherCurrency) {
  ASSERT_TRUE(engine::valoreProdottoAllaData(104, "13/03/2016"));
  EXPECT_EQ(state().valutaValorizzazione, "USD");
  EXPECT_DOUBLE_EQ(state().valoreValuta, 12.5);
  EXPECT_DOUBLE_EQ(state().valoreEuro, 10.4167);  // 12.5 / 1.20, 4 decimals
  EXPECT_DOUBLE_EQ(state().cambioValore, 1.2);
  EXPECT_EQ(state().dataValore, "13/03/2016");
}

TEST_F(Valute, BeforeTheFirstValueWhenTheSearchGathersNothing) {
  // With a product valued before its first value and nothing gathered (no pack is open), the
  // oldest value of the products database is taken, converted at the date asked for.
  for (int n = 0; n < 8; ++n) {
    db::close(shell::cnPacchetto(n));
    shell::state().pacchettoAperto[n] = 0;
  }
  ASSERT_TRUE(engine::valoreProdottoAllaData(6, "01/06/2015"));
  EXPECT_EQ(state().dataValore, "15/03/2016");
  EXPECT_DOUBLE_EQ(state().valoreEuro, 30);
  EXPECT_FALSE(engine::valoreProdottoAllaData(6, "01/06/2015", "01/01/2015"));
  EXPECT_EQ(state().dataValore, "");
}

TEST_F(Valute, PersonalProducts) {
  const db::Connection cn = principale();
  cn.exec("INSERT INTO Prodotti (key, descr, valuta, tipo) VALUES (3000001, 'Polizza', 'EUR', 1)");
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (3000001, ?, 10), (3000001, ?, 11)",
          {d(2012, 2, 1), d(2012, 3, 1)});
  ASSERT_TRUE(engine::valoreProdottoAllaData(3000001, "15/02/2012"));
  EXPECT_DOUBLE_EQ(state().valoreEuro, 10);
  ASSERT_TRUE(engine::valoreProdottoAllaData(3000001, "01/01/2012"));  // the oldest value
  EXPECT_EQ(state().dataValore, "01/02/2012");
  EXPECT_FALSE(engine::valoreProdottoAllaData(3000001, "15/01/2012", "01/01/2012"));
  EXPECT_EQ(state().dataValore, "");
  EXPECT_FALSE(engine::valoreProdottoAllaData(3000002, "15/02/2012"));  // no product row
  EXPECT_THROW(engine::valoreProdottoAllaData(3000001, ""), engine::Errore);
}

TEST_F(Valute, AMissingValueIsReportedWhenAsked) {
  EXPECT_TRUE(engine::valoreProdottoAllaData(7, "15/06/2016"));  // quietly empty
  state().segnalaValoriMancanti = 1;
  prompter->expectMsgBox(
      "Impossibile determinare un valore per il prodotto - IT7 \"Fondo Sette\" alla data 15/06/2016");
  engine::valoreProdottoAllaData(7, "15/06/2016");
  EXPECT_EQ(prompter->lastStyle(), ui::vbExclamation);

  // A short valuation lets no event in before its report: a click posted meanwhile (a save, a
  // second valuation) waits for the warning's answer. Before, the report ran every event waiting.
  db::setProgressDelayMs(3600 * 1000);  // every work a short one, however busy the machine
  bool servito = false;
  QTimer::singleShot(0, [&] { servito = true; });
  prompter->expectMsgBox(
      "Impossibile determinare un valore per il prodotto - IT7 \"Fondo Sette\" alla data 15/06/2016");
  engine::valoreProdottoAllaData(7, "15/06/2016");
  const bool primaDelResoconto = servito;
  db::setProgressDelayMs(-1);
  EXPECT_FALSE(primaDelResoconto);
  QCoreApplication::processEvents();
  EXPECT_TRUE(servito);
}

TEST_F(Ricerca, ChangeOverWeeks) {
  const double attesa = (2012.06 - 2012.05) * 100 / 2012.05;
  EXPECT_DOUBLE_EQ(engine::variazioneSettimane(1, "15/06/2012", 4), attesa);  // base 18/05/2012
  EXPECT_DOUBLE_EQ(engine::variazioneSettimane(9, "15/06/2012", 4), 0);
}

// Products whose values lie in the products database or only in a pack, with manual values
// newer than the automatic ones, two manual values of one date, manual values only, a newest
// value of 0, values only after a date, none at all.
void prodottiDiProva(sample::Catalogo cat, const db::Connection& cn) {
  cat.prodotto({1, "Fondo Mensile", "IT0000000001"});
  mensili(cat, 1, 2008, 2016);
  cat.prodotto({2, "Fondo Lacunoso", "IT0000000002"});
  mensili(cat, 2, 2013, 2013);
  cat.prodotto({4, "Fondo 2013", "IT0000000004"});
  cat.valore(4, d(2013, 12, 15), 50);
  cat.prodotto({5, "Fondo solo manuale", "IT0000000005"});
  cat.prodotto({8, "Fondo Doppio", "IT0000000008"});
  cat.valore(8, d(2014, 1, 2), 40);
  cat.prodotto({9, "Fondo Zero", "IT0000000009"});
  cat.valore(9, d(2014, 3, 3), 20);
  cat.valore(9, d(2014, 5, 5), 0);
  cat.valore(9, d(2016, 2, 2), 0);
  cat.scrivi();
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (4, ?, 60), (5, ?, 7), (5, ?, 8), (8, ?, 61), "
          "(8, ?, 62), (8, ?, 63)",
          {d(2014, 1, 10), d(2012, 2, 1), d(2012, 3, 1), d(2014, 1, 10), d(2014, 1, 10), d(2013, 1, 1)});
}

// The values of a block of products read once per file answer as the files do, row by row:
// values in the products database or only in a pack, a manual value newer than the automatic
// one, two manual values of one date, manual values only, a newest value of 0, values only after
// the date (the oldest one is taken), none at all, another currency, and a product outside the
// block.
TEST_F(Valute, ABlockOfProductsIsValuedAsRowByRow) {
  prodottiDiProva(catalogo(), principale());
  const db::Connection cn = principale();
  const std::vector<qint64> chiavi = {1, 2, 4, 5, 6, 7, 8, 9, 104};
  engine::BloccoValori* blocco = nullptr;
  const auto valuta = [&](const QString& data, const QString& minima) {
    std::vector<std::string> out;
    for (qint64 key : chiavi) {
      std::optional<engine::BloccoValori::Uso> uso;
      if (blocco) uso.emplace(*blocco);
      const bool esito = engine::valoreProdottoAllaData(key, data, minima);
      out.push_back(QString("%1 %2 %3 %4 %5 %6")
                        .arg(key)
                        .arg(esito)
                        .arg(state().dataValore)
                        .arg(state().valoreValuta)
                        .arg(state().valoreEuro)
                        .arg(state().cambioValore)
                        .toStdString());
    }
    return out;
  };
  // Dates in a pack's period, in the products database's, after it, before everything; and
  // with a least date that leaves out the older values.
  const std::pair<const char*, const char*> date[] = {{"30/06/2014", ""},           {"15/03/2016", ""},
                                                       {"31/12/2016", ""},           {"01/01/2008", ""},
                                                       {"30/06/2014", "05/01/2014"}, {"15/03/2016", "01/03/2016"}};
  for (const auto& [data, minima] : date) {
    const std::vector<std::string> rigaPerRiga = valuta(data, minima);
    engine::BloccoValori valori({1, 2, 4, 5, 6, 8, 9, 104}, text::parseDate(data));  // 7 stays out
    blocco = &valori;
    EXPECT_EQ(valuta(data, minima), rigaPerRiga) << data << " " << minima;
    blocco = nullptr;
  }
  // The manual values of a date: the last one added, as row by row. Out of use, the block
  // answers nothing: a value saved meanwhile is read from the file.
  engine::BloccoValori valori({8}, d(2014, 6, 30));
  {
    engine::BloccoValori::Uso uso(valori);
    ASSERT_TRUE(engine::valoreProdottoAllaData(8, "30/06/2014"));
    EXPECT_EQ(state().dataValore, "10/01/2014");
    EXPECT_DOUBLE_EQ(state().valoreEuro, 62);
  }
  cn.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (8, ?, 64)", {d(2014, 2, 1)});
  ASSERT_TRUE(engine::valoreProdottoAllaData(8, "30/06/2014"));
  EXPECT_EQ(state().dataValore, "01/02/2014");
}

// The values of one product at many dates, each file read once, answer as the files do date by
// date: for each product of the block test, dates every 37 days across the packs and the
// products database, the dates of that test, with and without a least date, in and past the
// series' last date.
TEST_F(Valute, AProductAtManyDatesIsValuedAsDateByDate) {
  prodottiDiProva(catalogo(), principale());
  std::vector<std::pair<QString, QString>> date;
  for (QDate g = d(2007, 1, 1); g <= d(2017, 6, 30); g = g.addDays(37)) date.emplace_back(text::toDisplay(g), "");
  for (const char* g : {"30/06/2014", "15/03/2016", "31/12/2016", "01/01/2008", "10/01/2014"}) date.emplace_back(g, "");
  date.emplace_back("30/06/2014", "05/01/2014");
  date.emplace_back("15/03/2016", "01/03/2016");
  date.emplace_back("15/03/2016", "01/01/2000");  // a least date below the one read: from the files
  for (qint64 key : {1, 2, 4, 5, 6, 7, 8, 9, 104}) {
    const auto valuta = [&] {
      std::vector<std::string> out;
      for (const auto& [data, minima] : date) {
        const bool esito = engine::valoreProdottoAllaData(key, data, minima);
        out.push_back(QString("%1 %2 %3 %4 %5 %6 %7")
                          .arg(data, QString::number(esito), state().dataValore)
                          .arg(state().valoreValuta)
                          .arg(state().valoreEuro)
                          .arg(state().cambioValore)
                          .arg(minima)
                          .toStdString());
      }
      return out;
    };
    const std::vector<std::string> dataPerData = valuta();
    const engine::SerieValori serie(key, d(2016, 12, 31));
    EXPECT_EQ(valuta(), dataPerData) << key;
  }
}

// The dates of the stored values are read from their bytes: a seeded mix of stored ISO dates and
// spoilt ones (a character changed, cut, lengthened, padded, in the day-first form, with a time or
// with a byte outside ASCII) reads each as the text of it reads.
TEST(DateDeiValori, BytesReadAsTheirText) {
  std::mt19937 caso(20261219);
  const std::string alfabeto = "0123456789-/ T:x\xc3\xa9";
  int viste = 0;
  for (int i = 0; i < 20000; ++i) {
    const QDate d = QDate(1899, 1, 1).addDays(static_cast<qint64>(caso() % 80000));
    std::string b = (caso() % 4 == 0 ? d.toString("dd/MM/yyyy") : d.toString("yyyy-MM-dd")).toStdString();
    switch (caso() % 6) {
      case 0: break;
      case 1: b[caso() % b.size()] = alfabeto[caso() % alfabeto.size()]; break;
      case 2: b.resize(caso() % b.size()); break;
      case 3: b += caso() % 2 ? " 10:30:00" : "T1"; break;
      case 4: b = (caso() % 2 ? " " : "") + b + (caso() % 2 ? " " : ""); break;
      default: b.insert(caso() % b.size(), 1, alfabeto[caso() % alfabeto.size()]); break;
    }
    const QByteArrayView v(b.data(), static_cast<qsizetype>(b.size()));
    const QDate attesa = engine::detail::dataIso(QString::fromUtf8(v));
    ASSERT_EQ(engine::detail::dataIsoUtf8(v), attesa) << b;
    viste += attesa.isValid();
  }
  EXPECT_GT(viste, 5000);  // the mix holds dates read as well as texts refused
  EXPECT_LT(viste, 19000);
}
