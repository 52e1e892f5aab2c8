// The list of the cash movements: reading with the search conditions, order, last N or date
// range, running balance, totals and the balance at a date, driven through the view.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

#include "engine/Portafoglio.h"
#include "movements/ListaCassa.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Lookups.h"
#include "shell/State.h"
#include "tests/support/SorgenteRighe.h"
#include "tests/movements/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace cassatest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const char* const kTutti = "Non hai selezionato nessun portafoglio. Vuoi vedere tutti i movimenti di tutti i portafogli?";

// Portfolio 7 "Rossi Mario" (In Vita) and 8 "Bianchi Anna" (Estinto), balance date 31/03/2024.
struct Elenco : Ufficio {
  StandIn standIn;
  Elenco() {
    portafoglio(7, "Rossi Mario", 1);
    portafoglio(8, "Bianchi Anna", 2);
    movimento(7, {2024, 1, 10}, 1000, 0, "Versamento");
    movimento(7, {2024, 1, 10}, -10, 1, "Bolli");
    movimento(7, {2024, 2, 15}, 4, 2, "Rimborso imposte");
    movimento(7, {2024, 3, 5}, -200, 0, "Prelievo");
    movimento(7, {2024, 3, 20}, 0, 3, "Zero");
    movimento(7, {2024, 4, 2}, -50, 0, "Dopo il saldo");
    movimento(8, {2024, 3, 1}, 500, 0, "Apertura");
  }
};

struct Caso {
  const char* nome;
  qint64 cod;            // 0: every portfolio
  const char* tipo;      // cbTipoRicerca
  const char* ordine;    // Tipordi
  bool data;             // "Data" from 01/03/2024 to 31/03/2024, else "Ultimi"
  const char* numero;
  const char* stato;     // cbStatoRicerca, for every portfolio
  QStringList righe;     // riga(): date|out|in|description|running balance
  // nudare Nuavere nusa lbNrOneri | dare avere lbTotOneri | Saldo | ssaldo2
  const char* conteggi;
  const char* importi;
  const char* saldo;
  const char* saldoAl;
};

const Caso kCasi[] = {
    {"discendente, importo 0, oneri 10 out e 4 in", 7, "Tutti", "Discendente", false, "40", "",
     {"20/03/2024|||Zero|794,00", "05/03/2024|200,00|0,00|Prelievo|794,00",
      "15/02/2024|0,00|4,00|Rimborso imposte|994,00", "10/01/2024|10,00|0,00|Bolli|990,00",
      "10/01/2024|0,00|1.000,00|Versamento|1.000,00"},
     "2 2 4 3", "210,00 1.004,00 6,00", "794,00", "794,00 €"},
    {"ascendente: stesso giorno in ordine di chiave", 7, "Tutti", "Ascendente", false, "40", "",
     {"10/01/2024|0,00|1.000,00|Versamento|1.000,00", "10/01/2024|10,00|0,00|Bolli|990,00",
      "15/02/2024|0,00|4,00|Rimborso imposte|994,00", "05/03/2024|200,00|0,00|Prelievo|794,00",
      "20/03/2024|||Zero|794,00"},
     "2 2 4 3", "210,00 1.004,00 6,00", "794,00", "794,00 €"},
    {"tutti gli oneri", 7, "Tutti gli oneri", "Discendente", false, "40", "",
     {"20/03/2024|||Zero|-6,00", "15/02/2024|0,00|4,00|Rimborso imposte|-6,00",
      "10/01/2024|10,00|0,00|Bolli|-10,00"},
     "1 1 2 3", "10,00 4,00 6,00", "-6,00", "794,00 €"},
    {"un tipo", 7, "Bolli", "Discendente", false, "40", "", {"10/01/2024|10,00|0,00|Bolli|-10,00"},
     "1 0 1 1", "10,00 0,00 10,00", "-10,00", "794,00 €"},
    {"ultimi 3", 7, "Tutti", "Discendente", false, "3", "",
     {"20/03/2024|||Zero|794,00", "05/03/2024|200,00|0,00|Prelievo|794,00",
      "15/02/2024|0,00|4,00|Rimborso imposte|994,00"},
     "1 1 2 2", "200,00 4,00 4,00", "794,00", "794,00 €"},
    {"numero vuoto: tutti fino al saldo", 7, "Tutti", "Discendente", false, "", "",
     {"20/03/2024|||Zero|794,00", "05/03/2024|200,00|0,00|Prelievo|794,00",
      "15/02/2024|0,00|4,00|Rimborso imposte|994,00", "10/01/2024|10,00|0,00|Bolli|990,00",
      "10/01/2024|0,00|1.000,00|Versamento|1.000,00"},
     "2 2 4 3", "210,00 1.004,00 6,00", "794,00", "794,00 €"},
    {"marzo con il saldo precedente", 7, "Tutti", "Ascendente", true, "40", "",
     {"05/03/2024|200,00|0,00|Prelievo|794,00", "20/03/2024|||Zero|794,00"},
     "1 0 1 1", "200,00 0,00 0,00", "794,00", "794,00 €"},
    {"tutti i portafogli, tutti gli stati; il tipo non filtra", 0, "Bolli", "Ascendente", true, "40", "TUTTI",
     {"01/03/2024|0,00|500,00|Apertura|1.494,00", "05/03/2024|200,00|0,00|Prelievo|1.294,00",
      "20/03/2024|||Zero|1.294,00"},
     "1 1 2 1", "200,00 500,00 0,00", "1.294,00", "1.294,00 €"},
    {"tutti i portafogli in vita", 0, "Tutti", "Ascendente", true, "40", "In Vita",
     {"05/03/2024|200,00|0,00|Prelievo|794,00", "20/03/2024|||Zero|794,00"},
     "1 0 1 1", "200,00 0,00 0,00", "794,00", "794,00 €"},
    {"tutti i portafogli estinti", 0, "Tutti", "Discendente", false, "40", "Estinto",
     {"01/03/2024|0,00|500,00|Apertura|500,00"}, "0 1 1 0", "0,00 500,00 0,00", "500,00", "500,00 €"},
};

QString etichette(QWidget* f, std::initializer_list<const char*> nomi) {
  QStringList t;
  for (const char* n : nomi) t << testo(f, n);
  return t.join(' ');
}

}  // namespace

TEST(ListaCassa, SearchConditionsOrderRunningBalanceAndTotals) {
  for (const Caso& c : kCasi) {
    SCOPED_TRACE(c.nome);
    Elenco u;
    ScriptedPrompter p;
    QWidget* f = apriMovBan();
    control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
    scegli(f, "cbTipoRicerca", c.tipo);
    scegli(f, "Tipordi", c.ordine);
    control<QRadioButton>(f, c.data ? "sele_2" : "sele_1")->click();
    control<QDateEdit>(f, "dtpDataDA")->setDate({2024, 3, 1});
    control<QDateEdit>(f, "dtpDataA")->setDate({2024, 3, 31});
    scrivi(f, "numero", c.numero);
    if (c.cod != 0) {
      Listban::scegli(c.cod, "Rossi Mario");
      premi(f, "Command5");
    } else {
      scegli(f, "cbStatoRicerca", c.stato);
      p.expectMsgBox(kTutti, ui::vbYes);
      premi(f, "cmRinu");
    }
    QStringList righe;
    for (int r = 1; r < griglia(f)->Rows(); ++r) righe << riga(f, r);
    EXPECT_EQ(righe, c.righe);
    for (int r = 1; r <= c.righe.size(); ++r) EXPECT_EQ(griglia(f)->TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(etichette(f, {"nudare", "Nuavere", "nusa", "lbNrOneri"}), c.conteggi);
    EXPECT_EQ(etichette(f, {"dare", "avere", "lbTotOneri"}), c.importi);
    EXPECT_EQ(testo(f, "Saldo"), c.saldo);
    EXPECT_EQ(testo(f, "ssaldo2"), QString::fromUtf8(c.saldoAl));
  }
}

TEST(ListaCassa, EveryPortfolioTellsThePortfoliosApartAndAsksOnce) {
  Elenco u;
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
  scegli(f, "cbStatoRicerca", "TUTTI");
  scrivi(f, "numero", "3");
  p.expectMsgBox(kTutti, ui::vbYes);
  premi(f, "cmRinu");
  grid::FlexGrid* g = griglia(f);
  ASSERT_EQ(g->Rows(), 4);
  EXPECT_EQ(g->TextMatrix(1, 8), "Rossi Mario");
  EXPECT_EQ(g->TextMatrix(1, 9), "In Vita");
  EXPECT_EQ(g->TextMatrix(1, 12), "Commissioni");
  EXPECT_EQ(g->TextMatrix(3, 8), "Bianchi Anna");
  EXPECT_EQ(g->TextMatrix(3, 9), "Estinto");
  EXPECT_EQ(g->TextMatrix(3, 12), "Normale");
  EXPECT_EQ(g->TextMatrix(3, 10), "1.494,00");  // the running balance runs across the portfolios

  premi(f, "cmRinu");  // asked once
  EXPECT_EQ(g->Rows(), 4);

  // After "P" the question comes again; No leaves the list as it was.
  premi(f, "cmdPulisci");
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  scrivi(f, "numero", "2");
  p.expectMsgBox(kTutti, ui::vbNo);
  premi(f, "cmRinu");
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  EXPECT_EQ(forms::variable(f, "nessunMovimento").toInt(), 1);
}

TEST(ListaCassa, MoreThanTenThousandRowsKeepTheirOrder) {
  Ufficio u;
  StandIn standIn;
  u.portafoglio(7, "Rossi Mario");
  {
    db::Transaction tx(u.cn());
    for (int i = 0; i < 10001; ++i) u.movimento(7, {2024, 1, 10}, 1, 0, QString::number(i + 1));
    u.movimento(7, {2024, 1, 9}, 5, 0, "primo");
    tx.commit();
  }
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 3, 31});
  scrivi(f, "numero", "");
  scegli(f, "Tipordi", "Ascendente");
  Listban::scegli(7, "Rossi Mario");
  premi(f, "Command5");
  grid::FlexGrid* g = griglia(f);
  ASSERT_EQ(g->Rows(), 10003);
  EXPECT_EQ(g->TextMatrix(1, 4), "primo");
  for (int r : {2, 9999, 10000, 10001, 10002}) EXPECT_EQ(g->TextMatrix(r, 4), QString::number(r - 1));
  EXPECT_EQ(g->TextMatrix(10002, 10), "10.006,00");

  scegli(f, "Tipordi", "Discendente");
  premi(f, "cmRinu");
  ASSERT_EQ(g->Rows(), 10003);
  for (int r : {1, 2, 3, 10001}) EXPECT_EQ(g->TextMatrix(r, 4), QString::number(10002 - r));
  EXPECT_EQ(g->TextMatrix(10002, 4), "primo");
  EXPECT_EQ(testo(f, "nusa"), "10002");
}

// The list of every portfolio reads the portfolios' titles and states at once; each row carries
// what the look-ups of its own portfolio give: a title with blanks around it, a state without a
// description, a portfolio that is not there; a Null title is refused as by the look-up.
TEST(ListaCassa, EveryPortfolioGivesWhatItsOwnLookUpsGive) {
  Ufficio u;
  u.portafoglio(7, "  Rossi Mario ", 1);
  u.portafoglio(8, "Bianchi Anna", 2);
  u.portafoglio(9, "Verdi Carlo", 4);  // no description of state 4
  u.cn().exec("UPDATE StatoPort SET descr = ' Estinto  ' WHERE codStato = 2");
  u.movimento(7, {2024, 1, 10}, 100);
  u.movimento(8, {2024, 1, 11}, 200);
  u.movimento(9, {2024, 1, 12}, 300);
  u.movimento(12, {2024, 1, 13}, 400);  // no such portfolio
  u.movimento(7, {2024, 1, 14}, -50);
  movements::CondizioniCassa c;
  c.fino = QDate(2024, 12, 31);
  const movements::LetturaCassa l = movements::leggiMovimentiCassa(c);
  ASSERT_EQ(l.righe.size(), 5u);
  for (const movements::RigaCassa& r : l.righe) {
    SCOPED_TRACE(r.codport);
    EXPECT_EQ(r.portafoglio, shell::titoloPortafoglio(r.codport));
    EXPECT_EQ(r.statoPortafoglio, shell::descrStatoPortafoglio(shell::statoPortafoglio(r.codport), 1));
  }
  EXPECT_EQ(l.righe[0].portafoglio, "Rossi Mario");
  EXPECT_EQ(l.righe[1].statoPortafoglio, "Estinto");
  EXPECT_EQ(l.righe[2].statoPortafoglio, "");
  EXPECT_EQ(l.righe[3].portafoglio, "");

  c.stato = 2;
  const movements::LetturaCassa estinti = movements::leggiMovimentiCassa(c);
  ASSERT_EQ(estinti.righe.size(), 1u);
  EXPECT_EQ(estinti.righe[0].codport, 8);

  u.cn().exec("UPDATE Portafogli SET titoloPort = NULL WHERE codPort = 9");
  c.stato.reset();
  EXPECT_THROW(shell::titoloPortafoglio(9), db::Error);
  EXPECT_THROW(movements::leggiMovimentiCassa(c), db::Error);
}

// The balance at the date taken from the list's reading is the balance the engine adds up itself,
// to the last bit (amounts whose sum depends on the order, several on one day), whenever the
// reading read its rows; any other reading gives none. The list's texts made at once are each
// row's own texts.
TEST(ListaCassa, TheBalanceOfTheReadingIsTheEnginesOwn) {
  Ufficio u;
  u.portafoglio(7, "Rossi Mario", 1);
  u.portafoglio(8, "Bianchi Anna", 2);
  u.portafoglio(9, "Verdi Carlo", 4);  // a state without a description
  for (int i = 0; i < 40; ++i) {
    const QDate giorno = QDate(2024, 1, 1).addDays(i / 3);
    u.movimento(7 + i % 3, giorno, i % 5 == 0 ? 1e15 : i % 5 == 1 ? -1e15 : 0.1 * (i % 7) - 0.35, i % 4);
  }
  u.movimento(12, {2024, 1, 5}, 0.3);  // no such portfolio
  const QDate fino(2024, 1, 10);
  const struct Caso {
    qint64 cod;
    movements::FiltroTipo filtro;
    std::optional<int> statoLetto;
    qint64 codSaldo;
    QDate data;
    int stato;
    bool dallaLettura;
  } casi[] = {
      {0, movements::FiltroTipo::Tutti, std::nullopt, 0, fino, 0, true},
      {0, movements::FiltroTipo::Oneri, std::nullopt, 0, fino, 0, true},  // no type condition for every portfolio
      {0, movements::FiltroTipo::Tutti, 1, 0, fino, 1, true},
      {0, movements::FiltroTipo::Tutti, 2, 0, fino, 2, true},
      {0, movements::FiltroTipo::Tutti, 4, 0, fino, 4, true},
      {7, movements::FiltroTipo::Tutti, 1, 7, fino, 1, true},
      {8, movements::FiltroTipo::Tutti, 1, 8, fino, 1, true},  // not in that state: nothing
      {7, movements::FiltroTipo::Oneri, 1, 7, fino, 1, false},
      {7, movements::FiltroTipo::Tipo, 1, 7, fino, 1, false},
      {7, movements::FiltroTipo::Tutti, std::nullopt, 7, fino, 0, false},
      {0, movements::FiltroTipo::Tutti, std::nullopt, 0, fino.addDays(-1), 0, false},
      {0, movements::FiltroTipo::Tutti, 1, 0, fino, 0, false},
      {0, movements::FiltroTipo::Tutti, std::nullopt, 0, fino, 1, false},
      {0, movements::FiltroTipo::Tutti, std::nullopt, 7, fino, 0, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.cod << " " << int(c.filtro) << " " << c.statoLetto.value_or(-1) << " -> "
                                    << c.codSaldo << " " << c.data.toString().toStdString() << " " << c.stato);
    movements::CondizioniCassa letta;
    letta.codPort = c.cod;
    letta.filtro = c.filtro;
    letta.tipo = 2;
    letta.stato = c.statoLetto;
    letta.fino = fino;
    const movements::LetturaCassa l = movements::leggiMovimentiCassa(letta);
    const std::optional<double> saldo = movements::saldoDellaLettura(l, c.codSaldo, c.data, c.stato);
    ASSERT_EQ(saldo.has_value(), c.dallaLettura);
    if (saldo) {
      const double motore =
          engine::totaleMovimentiCassa(QString::number(c.codSaldo), text::toDisplay(c.data), c.stato);
      EXPECT_EQ(std::memcmp(&*saldo, &motore, sizeof motore), 0) << *saldo << " " << motore;
    }
    const std::vector<QStringList> testi = movements::testiMovimentiCassa(l.righe);
    ASSERT_EQ(testi.size(), l.righe.size());
    for (size_t i = 0; i < testi.size(); ++i) EXPECT_EQ(testi[i], movements::testiRigaCassa(l.righe[i], int(i) + 1));
  }
}

namespace {

// A figure of every size a list may meet: 0 and its sign, those rounded across a power of ten,
// amounts of a few euros to a thousand billion, NaN and the infinities.
double figuraDiProva(std::mt19937& caso) {
  static const double speciali[] = {0.0, -0.0, 0.004, -0.005, 0.005, 9.995, -9.995, 999.995, 999999.995, -999999.995,
                                    99999999999.995, 1e12, -1e12, 1e15, std::nan(""), INFINITY, -INFINITY};
  if (caso() % 4 == 0) return speciali[caso() % std::size(speciali)];
  const double scala = std::pow(10.0, double(caso() % 13) - 2);
  return (double(caso() % 2000000) / 1000.0 - 1000.0) * scala;
}

}  // namespace

// The list's rows as the grid's source: every text made alone is that row's text, and every text
// of a column the source bounds (amounts, balance, days, numbers) is made of digits and ".,-/",
// no longer than the bound: the grid fits the columns without those texts on that promise.
TEST(ListaCassa, TheRowsSourceGivesTheRowsTextsAndBoundsItsFigures) {
  std::mt19937 caso(29);
  for (int giro = 0; giro < 40; ++giro) {
    auto righe = std::make_shared<std::vector<movements::RigaCassa>>();
    const int n = 1 + int(caso() % (giro % 4 == 0 ? 1200 : 30));
    for (int i = 0; i < n; ++i) {
      movements::RigaCassa r;
      r.nr = i + 1;
      r.keyMov = caso() % 100000;
      r.codport = caso() % 60;
      static const QDate date[] = {QDate(2024, 3, 1), QDate(1, 1, 1), QDate(9999, 12, 31), QDate(), QDate(-4, 5, 6),
                                   QDate(12000, 1, 1), QDate(1899, 1, 1)};
      r.datope = date[caso() % (giro % 3 == 0 ? std::size(date) : 1)] .addDays(caso() % 3);
      r.importo = figuraDiProva(caso);
      r.saldoProg = figuraDiProva(caso);
      r.descri = "Versamento";
      if (caso() % 3) r.tipo = int(caso() % 8) - 1;
      r.portafoglio = "Portafoglio";
      r.statoPortafoglio = "Attivo";
      righe->push_back(r);
    }
    const auto sorgente = movements::righeMovimentiCassa(righe);
    const std::vector<QStringList> testi = movements::testiMovimentiCassa(*righe);
    ASSERT_TRUE(testsupport::sorgenteComeRighe(*sorgente, testi, 14)) << "round " << giro;
  }
}
