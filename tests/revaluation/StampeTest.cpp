/*
 * Drives the revaluation window through its controls and checks what its print button leaves
 * behind: the rows in Pranou, the report text in the preview, or a message box. The interest tests
 * calculate first, print, then read the table back through a separate connection and compare whole
 * rows. The revaluation tests type amounts straight into the result fields, so they cover the
 * header built from those texts and not the calculation. Where the window is used, the databases
 * are opened before anything is printed or read back.
 */
#include <gtest/gtest.h>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/report/Report.h"
#include "revaluation/Stampe.h"
#include "shell/Databases.h"
#include "shell/Preview.h"
#include "tests/revaluation/Fixture.h"

using revaluationtest::Finestra;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

// The rows of Pranou in their order, one a line, each "Nuri|Pratica|...|tiriva" (a missing text
// is empty).
std::string pranou() {
  QStringList out;
  db::Connection cn(shell::cnRapp2000);
  // The callers compare the whole string, so the order must be fixed by Nuri; the loop below reads
  // by position and its 11 must match the columns selected here.
  for (const db::Row& r : cn.query("SELECT Nuri, Pratica, Titolo, Data, Ultudi, Oggetto, Tipo, Sede, progre, rivalu, "
                                   "tiriva FROM Pranou ORDER BY Nuri")) {
    QStringList celle;
    for (int c = 0; c < 11; ++c) celle << r.value(c).toString();
    out << celle.join('|');
  }
  return out.join('\n').toStdString();
}

// The report the preview shows now, as text.
QString anteprima(const char* nome) {
  const auto doc = shell::preparaReport(nome);
  return doc ? report::toText(*doc) : QString();
}

// Leaves the choices of rate, revaluation and capitalisation as the window has them, which the
// first print shows as legal rates, no revaluation and no yearly capitalisation.
void calcola(const Finestra& w, const char* da, const char* a, const char* capitale) {
  w.scrivi("intda", da);
  w.scrivi("inta", a);
  w.scrivi("Capiinte", capitale);
  w.clic("SSCommand1");
}

}  // namespace

TEST(Stampainte, CopiesTheGridAndItsHeaderToTheReport) {
  Finestra w;
  w.inst.openDatabases();
  calcola(w, "10/06/2010", "20/02/2012", "10.000,00");
  w.clic("sta");
  ASSERT_TRUE(forms::loaded("Viewer"));
  // The first period leaves out its starting day (204 days from 10/06 to 31/12), the later ones
  // count both ends (51 days from 01/01 to 20/02). Leap year 2012 is still divided by 365: 10.000
  // x 2,5% x 51 / 365 = 34,93. The ninth column is the running total, 55,89 + 150,00 + 34,93 =
  // 240,82, and a row with only its number closes the copy.
  EXPECT_EQ(pranou(),
            "0|10/06/2010|31/12/2010|10.000,00|1|204|55,89||55,89||\n"
            "1|01/01/2011|31/12/2011|10.000,00|1,5|365|150,00||205,89||\n"
            "2|01/01/2012|20/02/2012|10.000,00|2,5|51|34,93||240,82||\n"
            "3||||||||||");
  const QString testo = anteprima("Rptinte");
  for (const char* pezzo : {"Calcolo interessi", "Dal : 10/06/2010", "al : 20/02/2012", "Rivalutazione :  senza",
                            "Tipo interessi: legali", "Capit. annuale interessi : no", "Capitale iniz. :  10.000,00",
                            "Rivalutazione:  0,00", "Capitale finale rival.:  10.000,00", "Interessi:  240,82",
                            "Capit.  riv. + interessi:  10.240,82", "Da  A  Capitale  Tasso  Giorni  Interessi"})
    EXPECT_TRUE(testo.contains(pezzo)) << pezzo << "\n" << testo.toStdString();
  // indexOf gives -1 for a missing line, so the chain of comparisons below fails both for an
  // absent row and for rows out of order.
  const qsizetype primo = testo.indexOf("10/06/2010  31/12/2010  10.000,00  1  204  55,89  55,89\n");
  const qsizetype secondo = testo.indexOf("01/01/2011  31/12/2011  10.000,00  1,5  365  150,00  205,89\n");
  const qsizetype terzo = testo.indexOf("01/01/2012  20/02/2012  10.000,00  2,5  51  34,93  240,82\n");
  EXPECT_TRUE(primo > 0 && primo < secondo && secondo < terzo) << testo.toStdString();

  // With the B.C.E. rates the kind of interest keeps the report's own "Int"; the choice empties
  // the grid, so only the closing row is written.
  w.clic("lepe_4");
  w.clic("secon_2");
  w.clic("Capi_2");
  w.clic("sta");
  // The four rows of the first print are gone: each print replaces the content of Pranou instead
  // of adding to it.
  EXPECT_EQ(pranou(), "0||||||||||");
  const QString vuoto = anteprima("Rptinte");
  EXPECT_TRUE(vuoto.contains("  Int\n")) << vuoto.toStdString();
  EXPECT_TRUE(vuoto.contains("rivalut. anno x anno")) << vuoto.toStdString();
  EXPECT_TRUE(vuoto.contains("Capit. annuale interessi : si")) << vuoto.toStdString();
}

TEST(Stampainte, HeaderCaptions) {
  revaluation::TestataInteressi t;
  t.da = QDate(2010, 6, 10);
  t.a = QDate(2012, 2, 20);
  const char* modi[] = {"senza ", "rivalut. anno x anno ", "rivalut. intera"};
  for (int i = 1; i <= 3; ++i) {
    t.rivalutazione = i;
    EXPECT_EQ(revaluation::didascalieInteressi(t).value("tira"), modi[i - 1]);
  }
  const char* tipi[] = {"Tipo interessi: legali", "Tipo interessi: convenz.", "Tipo interessi: TUS"};
  // Kinds 4 to 6 must leave the key out altogether, not set it to an empty text; that is what lets
  // the report keep its own caption.
  for (int i = 1; i <= 6; ++i) {
    t.tassi = i;
    const revaluation::Didascalie c = revaluation::didascalieInteressi(t);
    if (i <= 3) EXPECT_EQ(c.value("tipin"), tipi[i - 1]);
    else EXPECT_FALSE(c.contains("tipin")) << i;
  }
  EXPECT_EQ(revaluation::didascalieInteressi(t).value("da"), "Dal : 10/06/2010");
}

// A line without a first day ends the copy; a failure of the table is reported and nothing shown.
TEST(Stampainte, StopsAtTheFirstLineWithoutADayAndReportsAFailure) {
  Finestra w;
  w.inst.openDatabases();
  db::Connection cn(shell::cnRapp2000);
  // The third line has a valid day but comes after the one without, so it must not be copied; the
  // closing row takes the number 1, next after the single row written.
  revaluation::scriviPranou(cn, {{"10/06/2010", "31/12/2010", "1.000,00", "1", "204", "5,59", "", "5,59", "", ""},
                                 {"", "31/12/2011", "1.000,00"},
                                 {"01/01/2012", "20/02/2012", "1.000,00"}});
  EXPECT_EQ(pranou(), "0|10/06/2010|31/12/2010|1.000,00|1|204|5,59||5,59||\n1||||||||||");

  cn.exec("DROP TABLE Pranou");
  ScriptedPrompter& p = w.p;
  // The expected message is queued before the click, because the box is answered while the click
  // is still running.
  p.expectMsgBox(Contains("Errore nella generazione della Stampa!"));
  w.clic("sta");
  EXPECT_FALSE(forms::loaded("Viewer"));
}

TEST(Starivalu, HeaderInTheCurrenciesChosen) {
  Finestra w;
  w.inst.openDatabases();
  w.scrivi("annoda", "1993");
  w.clic("opsta_2");
  // The capital carries the currency sign of the cava choice, the revaluation and the revalued
  // capital that of riri. The interest is brought back to a full revaluation: 118,05 on 1.000,00
  // is 11,805%, and at 50% revalued that makes 23,61. With mixed currencies the capital is
  // converted first: 1.000,00 euro are 1.936.270 lire, so 193.627 is 10%.
  struct Caso {
    const char* nome;
    const char *cava, *riri, *capitale, *percentuale, *rivalutazione, *rivalutato;
    QStringList pezzi;
  } casi[] = {
      {"euro", "cava_1", "riri_1", "1.000,00", "50", "118,05", "1.118,05",
       {"Calcolo rivalutazione", "Data inizio :  Gennaio 1993", "Data fine :  Maggio 2017", "Da euro a euro",
        "Capitale iniziale : €  1.000,00", "% Rival.:  50,00", "Rivalutazione : €  118,05",
        "Capitale rivalutato : €  1.118,05", "Interesse % :  23,61"}},
      // 1.000.000 lire are 516,4569 euro: 100 / 516,4569 x 100 = 19,36.
      {"lire to euro", "cava_2", "riri_1", "1.000.000", "100", "100,00", "616,46",
       {"Da lire a euro", "Capitale iniziale : £  1.000.000", "Rivalutazione : €  100,00", "Interesse % :  19,36"}},
      {"euro to lire", "cava_1", "riri_2", "1.000,00", "100", "193.627", "2.129.897",
       {"Da euro a lire", "Capitale iniziale : €  1.000,00", "Rivalutazione : £  193.627",
        "Capitale rivalutato : £  2.129.897", "Interesse % :  10"}},
  };
  for (const Caso& c : casi) {
    w.clic(c.cava);
    w.clic(c.riri);
    w.scrivi("Capitale", c.capitale);
    w.scrivi("pcriv", c.percentuale);
    w.scrivi("Soloriv", c.rivalutazione);
    w.scrivi("rivaluta", c.rivalutato);
    w.clic("sta");
    ASSERT_TRUE(forms::loaded("Viewer")) << c.nome;
    const QString testo = anteprima("Rptriva");
    for (const QString& pezzo : c.pezzi) EXPECT_TRUE(testo.contains(pezzo)) << c.nome << "\n" << testo.toStdString();
  }
}

// The revaluation print shows its header only, and leaves Pranou as the interest print left it.
TEST(Starivalu, RefusalsAndPranouUntouched) {
  Finestra w;
  w.inst.openDatabases();
  calcola(w, "10/06/2010", "20/02/2012", "10.000,00");
  w.clic("sta");
  const std::string righe = pranou();
  ASSERT_EQ(QString::fromStdString(righe).count('\n'), 3);
  // The interest print opened the viewer; unless it is closed here, the checks below that a
  // refused print shows nothing would fail.
  forms::unload("Viewer");

  ScriptedPrompter& p = w.p;
  w.clic("opsta_2");
  w.scrivi("annoda", "2000");
  // Zero and unreadable capital give different messages, while a zero and an unreadable percentage
  // share one. In the first row the revaluation is zero too, yet the capital is the one reported.
  struct Caso {
    const char *capitale, *percentuale, *rivalutazione, *messaggio;
  } casi[] = {
      {"0,00", "100", "0,00", "Capitale iniziale = 0 "},
      {"abc", "100", "0,00", "Capitale iniziale non valido!"},
      {"1.000,00", "0", "10,00", "% Rivalutazione non valida!"},
      {"1.000,00", "x", "10,00", "% Rivalutazione non valida!"},
      {"1.000,00", "100", "y", "Eseguire prima la rivalutazione!"},
  };
  for (const Caso& c : casi) {
    w.scrivi("Capitale", c.capitale);
    w.scrivi("pcriv", c.percentuale);
    w.scrivi("Soloriv", c.rivalutazione);
    p.expectMsgBox(c.messaggio);
    w.clic("sta");
    EXPECT_FALSE(forms::loaded("Viewer")) << c.messaggio;
  }
  // All three fields are written again, since the last refused case left an unreadable revaluation
  // behind.
  w.scrivi("Capitale", "1.000,00");
  w.scrivi("pcriv", "100");
  w.scrivi("Soloriv", "10,00");
  w.clic("sta");
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(pranou(), righe);
  // That date opens the first interest row, still present in Pranou, so finding it here would mean
  // the revaluation report prints those rows.
  EXPECT_FALSE(anteprima("Rptriva").contains("10/06/2010"));
}
