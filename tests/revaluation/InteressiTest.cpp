#include <gtest/gtest.h>

#include <QDate>

#include "revaluation/Interessi.h"
#include "revaluation/Tassi.h"
#include "tests/revaluation/Fixture.h"

using namespace revaluation;

namespace {

QDate g(const char* testo) { return QDate::fromString(QString::fromLatin1(testo), "dd/MM/yyyy"); }

// Legal rates, 10.000,00, no options, the index of the table that ended in May 2017.
DatiInteressi legali(const char* da, const char* a) {
  DatiInteressi d;
  d.da = g(da);
  d.a = g(a);
  d.capitale = "10.000,00";
  d.maggiorazione = "0,00";
  d.tassi = righeTassi(revaluationtest::tabellaFinoA2017().tassiLegali);
  d.meseUltimoIndice = 5;
  d.annoUltimoIndice = 2017;
  return d;
}

// Each row "Da|A|Tasso|Giorni".
QStringList periodi(const std::vector<QStringList>& righe) {
  QStringList out;
  for (const QStringList& r : righe) out << QStringList{r[kDa], r[kA], r[kTasso], r[kGiorni]}.join('|');
  return out;
}

QStringList colonna(const std::vector<QStringList>& righe, int c) {
  QStringList out;
  for (const QStringList& r : righe) out << r[c];
  return out;
}

MovimentoMonetario flusso(const char* data, const char* importo, const char* su) {
  return {g(data), QString::fromLatin1(importo), QString::fromLatin1(su)};
}

// An index on one base where every month is 100 but those a test names.
Tabelle indiciDiProva() {
  revaluationtest::consegnate();  // the messages name the months
  Tabelle t;
  for (int anno = 2004; anno <= 2011; ++anno) {
    AnnoIndici a;
    a.anno = anno;
    a.base = 1995;
    a.indice.fill(100);
    t.tabellaIndici.push_back(a);
  }
  auto mese = [&t](int anno, int m, double v) { t.tabellaIndici[anno - 2004].indice[m - 1] = v; };
  mese(2005, 7, 101);
  mese(2006, 1, 102.15);
  mese(2006, 4, 103.17);
  mese(2008, 1, 99);
  mese(2010, 7, 101);
  mese(2011, 1, 102);
  t.indiciPresunti = {{{2011, 12, 100, "100", ""}, {2012, 1, 100, "100", ""}, {2012, 2, 100, "100", ""}}};
  return t;
}

// No interest: one rate of 0 from 2000 on, so that only the revaluation moves the capital.
DatiInteressi senzaInteressi(const char* da, const char* a, ModoRivalutazione modo) {
  DatiInteressi d;
  d.da = g(da);
  d.a = g(a);
  d.capitale = "10.000,00";
  d.rivalutazione = modo;
  d.tassi = {{"01/01/2000", "31/12/2099", "0"}};
  d.meseUltimoIndice = 12;
  d.annoUltimoIndice = 2011;
  return d;
}

}  // namespace

// ---- periods --------------------------------------------------------------------------------

TEST(Periodi, RowsSplitWhereTheRateChanges) {
  const Periodi uno = creagriglia(legali("15/03/2004", "15/03/2004"));
  ASSERT_TRUE(uno.messaggio.isEmpty()) << uno.messaggio.toStdString();
  EXPECT_EQ(periodi(uno.righe), QStringList{"15/03/2004|15/03/2004|2,5|0"});

  DatiInteressi d = legali("10/06/2010", "20/02/2012");
  const QStringList attese = {"10/06/2010|31/12/2010|1|204", "01/01/2011|31/12/2011|1,5|365",
                              "01/01/2012|20/02/2012|2,5|51"};
  Periodi p = creagriglia(d);
  EXPECT_EQ(periodi(p.righe), attese);
  EXPECT_EQ(p.anni, (std::vector<QStringList>{{"10/06/2010", "31-12-2099"}}));

  // Yearly capitalisation: the year ends fall on the rate changes, no empty or double row.
  d.capitalizza = true;
  p = creagriglia(d);
  EXPECT_EQ(periodi(p.righe), attese);
  EXPECT_EQ(p.anni, (std::vector<QStringList>{
                        {"10/06/2010", "31-12-2010"}, {"1-1-2011", "31-12-2011"}, {"1-1-2012", "20/02/2012"}}));
  d.capitalizza = false;
  d.rivalutazione = ModoRivalutazione::AnnoXAnno;
  EXPECT_EQ(creagriglia(d).anni.size(), 3u);

  // The surcharge is added to every rate; one that is not a number adds nothing.
  d = legali("10/06/2010", "20/02/2012");
  d.maggiorazione = "2,5";
  EXPECT_EQ(colonna(creagriglia(d).righe, kTasso), (QStringList{"3,5", "4", "5"}));
  d.maggiorazione = "abc";
  EXPECT_EQ(colonna(creagriglia(d).righe, kTasso), (QStringList{"1", "1,5", "2,5"}));

  // Yearly segments cut a period that the rate table does not.
  d = legali("01/07/2012", "30/06/2013");
  EXPECT_EQ(periodi(creagriglia(d).righe), QStringList{"01/07/2012|30/06/2013|2,5|364"});
  d.capitalizza = true;
  EXPECT_EQ(periodi(creagriglia(d).righe),
            (QStringList{"01/07/2012|31/12/2012|2,5|183", "01/01/2013|30/06/2013|2,5|181"}));
}

TEST(Periodi, ACashFlowOpensTheRowOfItsDate) {
  DatiInteressi d = legali("10/06/2010", "20/02/2012");
  d.movimenti = {flusso("01/07/2011", "1500,00", "C"), flusso("01/03/2013", "-10,00", "I")};
  d.conMovimenti = true;
  Periodi p = creagriglia(d);
  ASSERT_TRUE(p.messaggio.isEmpty());
  EXPECT_EQ(periodi(p.righe), (QStringList{"10/06/2010|31/12/2010|1|204", "01/01/2011|30/06/2011|1,5|181",
                                           "01/07/2011|31/12/2011|1,5|184", "01/01/2012|20/02/2012|2,5|51"}));
  EXPECT_EQ(colonna(p.righe, kMovimento), (QStringList{"", "", "1500,00", ""}));
  EXPECT_EQ(colonna(p.righe, kTipo), (QStringList{"", "", "C", ""}));

  // Not ticked: the same flows cut nothing and show nowhere.
  d.conMovimenti = false;
  p = creagriglia(d);
  EXPECT_EQ(p.righe.size(), 3u);
  EXPECT_EQ(colonna(p.righe, kMovimento), (QStringList{"", "", ""}));
}

// A flow on Data da (or before) would make the first row end before it starts: refused before
// any row, with the flow's date; one after Data a is simply never reached.
TEST(Periodi, RefusalsAndTheOpenEnd) {
  const QString fuori = "Data del movimento esterna ai limiti delle date da-a per calcolo interessi";
  struct Caso {
    const char* nome;
    const char *da, *a, *flusso;
    QString messaggio;
  } casi[] = {
      {"flow on Data da", "10/06/2010", "20/02/2012", "10/06/2010", fuori + "\r10/06/2010"},
      {"flow before Data da", "10/06/2010", "20/02/2012", "01/01/2010", fuori + "\r01/01/2010"},
      {"flow after Data a", "10/06/2010", "20/02/2012", "21/02/2012", ""},
      {"start before the table", "01/01/1940", "20/02/2012", "", "Data inizio non compresa in tabella interessi"},
  };
  for (const Caso& c : casi) {
    DatiInteressi d = legali(c.da, c.a);
    d.conMovimenti = true;
    if (*c.flusso) d.movimenti = {flusso(c.flusso, "100,00", "C")};
    EXPECT_EQ(creagriglia(d).messaggio, c.messaggio) << c.nome;
  }

  // Prime rates end on 31/12/2004: a later Data a is outside the table.
  DatiInteressi d = legali("01/01/2004", "01/01/2005");
  d.tassi = righeTassi(revaluationtest::tabellaFinoA2017().primeRate);
  EXPECT_EQ(creagriglia(d).messaggio, "Data fine non compresa in tabella interessi");

  // The Treasury-bill yields end with their last month, 14/12/2012: a day after it refuses, as
  // a month without a yield does.
  d.tassi = righeTassi(revaluationtest::tabellaFinoA2017().rendimentiBOT);
  d.da = g("01/12/2012");
  d.a = g("14/12/2012");
  Periodi p = creagriglia(d);
  ASSERT_TRUE(p.messaggio.isEmpty()) << p.messaggio.toStdString();
  EXPECT_EQ(periodi(p.righe), QStringList{"01/12/2012|14/12/2012|1,762|13"});
  d.a = g("15/12/2012");
  EXPECT_EQ(creagriglia(d).messaggio, "Data fine non compresa in tabella interessi");
  d.da = g("01/05/2000");
  d.a = g("01/05/2001");
  EXPECT_EQ(creagriglia(d).messaggio, "Tasso non disponibile in tabella interessi dal 14/04/2000 al 13/09/2012");
}

// Two conventional rates with one first day: the upper one ends the day before it begins and
// is passed over, the lower one is in force.
TEST(Periodi, ARatePeriodEndingBeforeItStartsIsPassedOver) {
  DatiInteressi d = legali("01/03/2011", "31/12/2011");
  d.tassi = {{"01/01/2011", "30/06/2011", "3,00"}, {"01/07/2011", "30/06/2011", "4,00"},
             {"01/07/2011", "31/12/2099", "5,00"}};
  EXPECT_EQ(periodi(creagriglia(d).righe), (QStringList{"01/03/2011|30/06/2011|3|121", "01/07/2011|31/12/2011|5|184"}));
  d.da = g("01/07/2011");
  EXPECT_EQ(periodi(creagriglia(d).righe), QStringList{"01/07/2011|31/12/2011|5|183"});
}

// ---- computation ----------------------------------------------------------------------------

TEST(Interessi, LegalRatesWithAndWithoutCapitalisation) {
  const Tabelle t = revaluationtest::tabellaFinoA2017();
  DatiInteressi d = legali("10/06/2010", "20/02/2012");
  EsitoInteressi e = calcolaInteressi(t, d);
  ASSERT_TRUE(e.eseguito()) << e.messaggio.toStdString();
  EXPECT_EQ(colonna(e.righe, kCapitale), (QStringList{"10.000,00", "10.000,00", "10.000,00"}));
  EXPECT_EQ(colonna(e.righe, kInteressi), (QStringList{"55,89", "150,00", "34,93"}));
  EXPECT_EQ(colonna(e.righe, kProgressivo), (QStringList{"55,89", "205,89", "240,82"}));
  EXPECT_EQ(colonna(e.righe, kRivalutazione), (QStringList{"", "", ""}));
  EXPECT_EQ(e.capitale, "10.000,00");
  EXPECT_EQ(e.rivalutazione, "0,00");
  EXPECT_EQ(e.solinte, "240,82");
  EXPECT_EQ(e.rivinti, "10.000,00");
  EXPECT_EQ(e.inte, "10.240,82");

  d.capitalizza = true;
  e = calcolaInteressi(t, d);
  ASSERT_TRUE(e.eseguito());
  EXPECT_EQ(colonna(e.righe, kCapitale), (QStringList{"10.000,00", "10.055,89", "10.206,73"}));
  EXPECT_EQ(colonna(e.righe, kInteressi), (QStringList{"55,89", "150,84", "35,65"}));
  EXPECT_EQ(e.solinte, "35,65");
  EXPECT_EQ(e.rivinti, "10.206,73");
  EXPECT_EQ(e.inte, "10.242,38");

  // A capital typed without grouping is reformatted in the field.
  d.capitale = "1234,5";
  EXPECT_EQ(calcolaInteressi(t, d).capitale, "1.234,50");
}

// A flow on 21/02/2012, after the rate table gives 0 %: what the flow leaves in the progressive
// interest and the capital shows unchanged by the row's own interest.
TEST(Interessi, CashFlowsOnTheInterestAndOnTheCapital) {
  const Tabelle t = revaluationtest::tabellaFinoA2017();
  struct Caso {
    const char *importo, *su;
    const char *progressivo, *capitale, *base;
  } casi[] = {
      {"-100,00", "I", "140,82", "10.000,00", ""},   // taken from the interest
      {"-300,00", "I", "0,00", "9.940,82", "-59,18"},  // the interest runs out, the rest from the capital
      {"1000,00", "I", "240,82", "11.000,00", "1.000,00"},  // a deposit goes to the capital
      {"-100,00", "C", "240,82", "9.900,00", "-100,00"},
      {"abc", "C", "240,82", "10.000,00", ""},         // a pasted text that is not a number
  };
  for (const Caso& c : casi) {
    DatiInteressi d = legali("10/06/2010", "31/12/2012");
    d.tassi = {{"01/01/2010", "31/12/2010", "1"}, {"01/01/2011", "31/12/2011", "1,5"},
               {"01/01/2012", "20/02/2012", "2,5"}, {"21/02/2012", "31/12/2099", "0"}};
    d.conMovimenti = true;
    d.movimenti = {flusso("21/02/2012", c.importo, c.su)};
    const EsitoInteressi e = calcolaInteressi(t, d);
    ASSERT_TRUE(e.eseguito()) << e.messaggio.toStdString();
    ASSERT_EQ(e.righe.size(), 4u) << c.importo;
    const QStringList& r = e.righe[3];
    EXPECT_EQ(r[kMovimento], c.importo);
    EXPECT_EQ(r[kProgressivo], c.progressivo) << c.importo << c.su;
    EXPECT_EQ(r[kCapitale], c.capitale) << c.importo << c.su;
    EXPECT_EQ(r[kBase], c.base) << c.importo << c.su;
    EXPECT_EQ(e.solinte, c.progressivo);
    EXPECT_EQ(e.rivinti, c.capitale);
  }
}

TEST(Interessi, Refusals) {
  const Tabelle t = revaluationtest::tabellaFinoA2017();
  struct Caso {
    const char* nome;
    const char *da, *a;
    ModoRivalutazione modo;
    QString messaggio;
  } casi[] = {
      {"1946 with revaluation", "31/12/1946", "31/12/1950", ModoRivalutazione::AnnoXAnno,
       "Se richiedi la rivalutazione ' Data da ' non può essere inferiore a 1-1-1947"},
      {"1946 without", "31/12/1946", "31/12/1950", ModoRivalutazione::Senza, ""},
      {"after the presumed months", "01/01/2017", "01/08/2017", ModoRivalutazione::Intera,
       "Se richiedi la rivalutazione ' Data a ' non può essere superiore a 31/07/2017"},
      {"before the first rate", "01/01/1942", "31/12/1950", ModoRivalutazione::Senza,
       "Prima data in griglia interessi superiore a data partenza calcolo interessi o mancante"},
      {"after the last rate", "01/01/2017", "01/01/2100", ModoRivalutazione::Senza,
       "Data fine non compresa in tabella interessi"},
      // The last day of the last presumed month passes the limit, but the last year-by-year row
      // is revalued to the month after it, which has no index: stopped, nothing computed with 0.
      {"year by year to the limit", "01/01/2017", "31/07/2017", ModoRivalutazione::AnnoXAnno,
       "Agosto 2017 non è data valida\rCalcolo non significativo"},
      {"year by year to the day before", "01/01/2017", "30/07/2017", ModoRivalutazione::AnnoXAnno, ""},
      // The start never takes a presumed index.
      {"whole from a presumed month", "15/06/2017", "31/07/2017", ModoRivalutazione::Intera,
       "Giugno 2017 non è data valida\rCalcolo non significativo"},
  };
  for (const Caso& c : casi) {
    DatiInteressi d = legali(c.da, c.a);
    d.rivalutazione = c.modo;
    const EsitoInteressi e = calcolaInteressi(t, d);
    EXPECT_EQ(e.messaggio, c.messaggio) << c.nome;
    if (!e.eseguito()) {
      EXPECT_TRUE(e.righe.empty()) << c.nome;
    }
  }
  DatiInteressi d = legali("10/06/2010", "20/02/2012");
  d.capitale = "abc";
  EXPECT_EQ(calcolaInteressi(t, d).messaggio, "Capitale iniziale non valido!");
  d.capitale = "10.000,00";
  d.tassi.clear();
  EXPECT_EQ(calcolaInteressi(t, d).messaggio,
            "Prima data in griglia interessi superiore a data partenza calcolo interessi o mancante");

  EXPECT_EQ(limiteRivalutazione(5, 2017), QDate(2017, 7, 31));
  EXPECT_EQ(limiteRivalutazione(12, 2023), QDate(2024, 2, 28));  // February is always 28 days
  EXPECT_EQ(limiteRivalutazione(11, 2026), QDate(2027, 1, 31));
}

// ---- revaluation inside the computation -----------------------------------------------------

TEST(RivalutazioneInteressi, PuoirivaCompoundsWithinAYear) {
  const Tabelle t = indiciDiProva();
  auto riga = [](const char* da, const char* a, const char* capitale) {
    QStringList r(kColonneInteressi, QString());
    r[kDa] = da;
    r[kA] = a;
    r[kCapitale] = capitale;
    return r;
  };
  // A whole year runs from January to the next January: 1,0215.
  std::vector<QStringList> righe = {riga("01/01/2005", "31/12/2005", "10.000,00")};
  EXPECT_EQ(puoiriva(t, righe, 0), "");
  EXPECT_EQ(righe[0][kBase], "10.000,00");
  EXPECT_EQ(righe[0][kRivalutazioneRiga], "215,00");
  EXPECT_EQ(righe[0][kProgRivalutazione], "215,00");

  // Two halves: the second is revalued on its capital plus the first half's revaluation.
  righe = {riga("01/01/2010", "30/06/2010", "10.000,00"), riga("01/07/2010", "31/12/2010", "10.000,00")};
  EXPECT_EQ(puoiriva(t, righe, 0), "");
  EXPECT_EQ(puoiriva(t, righe, 1), "");
  EXPECT_EQ(colonna(righe, kBase), (QStringList{"10.000,00", "10.100,00"}));
  EXPECT_EQ(colonna(righe, kRivalutazioneRiga), (QStringList{"100,00", "100,00"}));  // 10.100 x (102 / 101) - 10.100
  EXPECT_EQ(colonna(righe, kProgRivalutazione), (QStringList{"100,00", "200,00"}));

  // Deflation gives a negative revaluation; empty cells of the row before count as "0".
  righe = {riga("01/01/2006", "15/01/2006", "5,00"), riga("01/01/2007", "31/12/2007", "10.000,00")};
  EXPECT_EQ(puoiriva(t, righe, 1), "");
  EXPECT_EQ(righe[0][kRivalutazioneRiga], "0");
  EXPECT_EQ(righe[0][kProgRivalutazione], "0");
  EXPECT_EQ(righe[1][kRivalutazioneRiga], "-100,00");
  EXPECT_EQ(righe[1][kProgRivalutazione], "-100,00");

  // A month without an index: the message, and the row is not revalued by minus its base.
  righe = {riga("01/01/2011", "31/12/2011", "10.000,00")};
  EXPECT_EQ(puoiriva(t, righe, 0), "Gennaio 2012 non è data valida\rCalcolo non significativo");
  EXPECT_EQ(righe[0][kRivalutazioneRiga], "");
}

TEST(RivalutazioneInteressi, Solavapara) {
  const Tabelle t = indiciDiProva();
  struct Caso {
    const char *da, *a;
    double importo, atteso;
    const char* messaggio;
  } casi[] = {
      {"01/01/2005", "31/01/2006", 10000, 10215, ""},  // the months as they are, no shift
      {"31/01/2005", "01/01/2006", -500, -510.75, ""},
      {"01/01/2005", "01/01/2006", 0, 0, ""},
      {"01/01/2007", "01/01/2008", 1000, 990, ""},
      {"01/01/2011", "01/03/2012", 1000, 0, "Marzo 2012 non è data valida\rCalcolo non significativo"},
  };
  for (const Caso& c : casi) {
    const ImportoRivalutato r = solavapara(t, g(c.da), g(c.a), c.importo);
    EXPECT_NEAR(r.importo, c.atteso, 1e-9) << c.da << c.importo;
    EXPECT_EQ(r.messaggio, c.messaggio) << c.da;
  }
}

TEST(RivalutazioneInteressi, YearByYearCreditsEachYearOnTheFirstOfJanuary) {
  const Tabelle t = indiciDiProva();
  const EsitoInteressi e = calcolaInteressi(t, senzaInteressi("01/01/2005", "31/03/2006", ModoRivalutazione::AnnoXAnno));
  ASSERT_TRUE(e.eseguito()) << e.messaggio.toStdString();
  ASSERT_EQ(e.righe.size(), 2u);
  EXPECT_EQ(colonna(e.righe, kCapitale), (QStringList{"10.000,00", "10.215,00"}));
  EXPECT_EQ(colonna(e.righe, kBase), (QStringList{"10.000,00", "10.215,00"}));
  // 2005's 215,00 is credited on 1 January 2006 and shown on 2005's row; 2006 runs from
  // January to April (31 March is a month's last day): 10.215 x 1,009985 - 10.215 = 101,996775.
  EXPECT_EQ(colonna(e.righe, kRivalutazione), (QStringList{"215,00", "102,00"}));
  EXPECT_EQ(colonna(e.righe, kRivalutazioneRiga), (QStringList{"215,00", "102,00"}));
  EXPECT_EQ(colonna(e.righe, kProgRivalutazione), (QStringList{"0", "102,00"}));
  EXPECT_EQ(e.rivalutazione, "317,00");
  EXPECT_EQ(e.rivinti, "10.317,00");
  EXPECT_EQ(e.solinte, "0,00");
  EXPECT_EQ(e.inte, "10.317,00");
}

TEST(RivalutazioneInteressi, WholeRevaluationOfTheCapitalAndOfAFlow) {
  const Tabelle t = indiciDiProva();
  DatiInteressi d = senzaInteressi("01/01/2005", "31/01/2006", ModoRivalutazione::Intera);
  EsitoInteressi e = calcolaInteressi(t, d);
  ASSERT_TRUE(e.eseguito()) << e.messaggio.toStdString();
  EXPECT_EQ(colonna(e.righe, kCapitale), QStringList{"10.215,00"});
  EXPECT_EQ(e.rivalutazione, "215,00");
  EXPECT_EQ(e.rivinti, "10.215,00");

  // A deposit of 1.000,00 in July 2005 is revalued from July to January: x 1,011386.
  d.conMovimenti = true;
  d.movimenti = {flusso("01/07/2005", "1000,00", "C")};
  e = calcolaInteressi(t, d);
  ASSERT_TRUE(e.eseguito()) << e.messaggio.toStdString();
  EXPECT_EQ(colonna(e.righe, kCapitale), (QStringList{"10.215,00", "11.226,39"}));
  EXPECT_EQ(colonna(e.righe, kBase), (QStringList{"", "1.011,39"}));
  EXPECT_EQ(e.rivalutazione, "226,39");
  EXPECT_EQ(e.rivinti, "11.226,39");
}
