// The corrections of the value check: deleting a value, the single correction with its trace,
// the preview and the application of an action on a marked period, across files whose
// periods overlap.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>

#include "products/values/Correzioni.h"
#include "shell/Oggi.h"
#include "tests/products/Fixture.h"

using productstest::d;
using testsupport::Contains;
using testsupport::control;

namespace {

// Packs 000, 001, 002 hold 2013, 2014, 2015, pack 005 holds 2010; Prodotti.mdb starts on
// 01/12/2015, so December 2015 is in both Prodotti.mdb and Prodotti002.mdb.
//   Product 1: weekdays 02/11/2015 .. 29/02/2016, 0,1 (stored a factor 100 too small) up to
//   14/01/2016, then 10; the December values in both files. 15/06/2010 in pack 005 only.
//   Product 2: a euro fund of 12,3456 with a jump to 1234,56 on 01/02/2016.
struct CorrezioniValori : productstest::ProdottiTest {
  void SetUp() override {
    sample::Catalogo cat(inst.programFolder());
    cat.periodoPacchetto(0, d(2013, 1, 1), d(2013, 12, 31));
    cat.periodoPacchetto(1, d(2014, 1, 1), d(2014, 12, 31));
    cat.periodoPacchetto(2, d(2015, 1, 1), d(2015, 12, 31));
    cat.periodoPacchetto(5, d(2010, 1, 1), d(2010, 12, 31));
    cat.periodoProdotti(d(2015, 12, 1), shell::oggi());
    cat.valuta("USD", "Dollaro USA");
    cat.tipologia(7, "Fondi");
    cat.prodotto({1, "Fondo Centesimi", "IT0000000001", "EUR", 7});
    for (QDate g = d(2015, 11, 2); g <= d(2016, 2, 29); g = g.addDays(1)) {
      if (g.dayOfWeek() > 5) continue;
      const double v = g < d(2016, 1, 15) ? 0.1 : 10;
      if (g <= d(2015, 12, 31)) cat.valoreNelFile(2, 1, g, v);
      if (g >= d(2015, 12, 1)) cat.valoreNelFile(-1, 1, g, v);
    }
    cat.valoreNelFile(5, 1, d(2010, 6, 15), 7);
    cat.prodotto({2, "Fondo Decimali", "IT0000000002", "EUR", 7});
    cat.salto(2, d(2016, 1, 4), d(2016, 2, 1), d(2016, 2, 12), 12.3456);
    cat.scrivi();
    apri();
    forms::show("controlloVariazioneProd");
  }
  static QWidget* finestra() { return forms::loaded("controlloVariazioneProd"); }
  static grid::FlexGrid* griglia() { return control<grid::FlexGrid>(finestra(), "gridProd"); }
  static QString t(const char* nome) { return forms::controlText(finestra(), nome); }
  static void esegui(const char* membro) { forms::call(finestra(), membro); }
  void esamina(const QString& key) {
    prompter->expectInput("Cominciare dalla key?", key);
    esegui("SSC_Avvia_Click");
  }
  static int riga(const QString& data) {
    for (int r = 1; r < griglia()->Rows(); ++r)
      if (griglia()->TextMatrix(r, 2) == data) return r;
    ADD_FAILURE() << data.toStdString();
    return 0;
  }
  static void segna(int r) { testsupport::clickCell(griglia(), r, 1); }
  static QStringList valModificati() {
    QStringList out;
    for (int r = 1; r < griglia()->Rows(); ++r)
      if (!griglia()->TextMatrix(r, 7).isEmpty()) out << QString::number(r) + "=" + griglia()->TextMatrix(r, 7);
    return out;
  }
  // The value of key 1 (or `key`) at a date in a file (-1 Prodotti.mdb, else the pack); -1 when none.
  static double valore(int file, const QDate& g, int key = 1) {
    const db::Connection cn(file < 0 ? QString(shell::cnProdotti) : shell::cnPacchetto(file));
    const auto r = cn.first("SELECT valore FROM ValoriProdotti WHERE key = ? AND data = ?", {key, g});
    return r ? r->value(0).toDouble() : -1;
  }
  QStringList traccia() const {
    QStringList out;
    for (const db::Row& r : prodotti().query("SELECT * FROM ValoriProdottiCorr ORDER BY key, data"))
      out << r.text("key") + "|" + r.text("data") + "|" + r.text("valoreErr") + "|" + r.text("valoreCorr");
    return out;
  }
};

TEST(AzioniPeriodo, TheNewValueOfEachAction) {
  struct Caso {
    int azione;
    double v, r;
    std::optional<double> atteso;
  };
  const std::vector<Caso> casi = {
      {0, 1.5, 1, 15},         {1, 0.1234, 1, 12.34},     {2, 0.0123, 1, 12.3},
      {3, 12.3456, 1, 1.2346}, {4, 1.25, 1, 0.0125},
      {3, 1.2345, 1, 0.1234},  {3, 1.2355, 1, 0.1236},  // a tie goes to the even digit
      {5, 12.5, 1, 12.5},      {5, 10, 1.25, 12.5},       {6, 12.5, 1.25, 10},
      {6, 12.5, 0, std::nullopt}, {-1, 12.5, 1, std::nullopt},
  };
  for (const Caso& c : casi) {
    const std::optional<double> v = products::nuovoValore(c.azione, c.v, c.r);
    ASSERT_EQ(v.has_value(), c.atteso.has_value()) << c.azione << " " << c.v;
    if (v) {
      EXPECT_NEAR(*v, *c.atteso, 1e-9) << c.azione << " " << c.v;
    }
  }
}

TEST(SegniPeriodo, TheRulesOfTheMarks) {
  using S = products::Segni;
  struct Caso {
    std::vector<bool> segni;
    S::Esito esito;
    int prima, seconda;
  };
  const std::vector<Caso> casi = {
      {{false, false, true, false, false, false, true, false}, S::Periodo, 3, 7},
      {{true}, S::NonChiuso, 1, 0},
      {{false}, S::Intervallo, 0, 0},
      {{false, true, false}, S::Intervallo, 2, 0},
      {{true, true, false, true}, S::Troppi, 1, 2},
  };
  for (const Caso& c : casi) {
    const S s = products::leggiSegni(c.segni);
    EXPECT_EQ(s.esito, c.esito);
    EXPECT_EQ(s.prima, c.prima);
    EXPECT_EQ(s.seconda, c.seconda);
  }
}

TEST_F(CorrezioniValori, ThePreviewWritesValModOnTheMarkedPeriodOnly) {
  esamina("2");
  ASSERT_EQ(t("lbCod"), "2");
  forms::setControlText(finestra(), "cbAzione", "Dividi valori periodo per 10");
  segna(7);
  segna(3);  // 7 and 3: the same period as 3 and 7
  esegui("SSC_VediModifiche_Click");
  EXPECT_EQ(valModificati(), (QStringList{"3=123,4560", "4=123,4560", "5=123,4560", "6=123,4560", "7=123,4560"}));
  // "Dividi ... per 10" on the shown 12,3456 of the older rows: 1,2346.
  segna(3);
  segna(7);
  const int vecchia = riga("29/01/2016");
  segna(vecchia);
  segna(vecchia + 1);
  esegui("SSC_VediModifiche_Click");
  EXPECT_EQ(griglia()->TextMatrix(vecchia + 1, 7), "1,2346");
  EXPECT_EQ(griglia()->TextMatrix(3, 7), "123,4560");  // outside the period: as it was

  // One mark, then three marks: refused; the three are cleared.
  segna(vecchia);
  prompter->expectMsgBox("Devi selezionare un intervallo di data!");
  esegui("SSC_VediModifiche_Click");
  EXPECT_EQ(prompter->lastStyle(), ui::vbInformation);
  segna(1);
  segna(2);
  prompter->expectMsgBox(QString::fromUtf8("Sono selezionate più di due date!"));
  esegui("SSC_VediModifiche_Click");
  for (int r = 1; r < griglia()->Rows(); ++r) EXPECT_TRUE(griglia()->TextMatrix(r, 1).isEmpty()) << r;

  // "Converte valori moltiplicando" of a euro product: rate 1, values as shown.
  forms::setControlText(finestra(), "cbAzione", "Converte valori moltiplicando");
  segna(1);
  segna(2);
  esegui("SSC_VediModifiche_Click");
  EXPECT_EQ(griglia()->TextMatrix(1, 7), griglia()->TextMatrix(1, 4));
}

TEST_F(CorrezioniValori, APeriodActionWritesEveryFileThatHoldsTheDates) {
  esamina("1");
  ASSERT_EQ(t("lbCod"), "1");
  EXPECT_EQ(griglia()->TextMatrix(riga("14/01/2016"), 5), "99,0");
  // The older values, from 14/01/2016 down to 02/11/2015: across the first date of
  // Prodotti.mdb, with December in both Prodotti.mdb and Prodotti002.mdb.
  forms::setControlText(finestra(), "cbAzione", "Molt. valori periodo per 100");
  segna(riga("14/01/2016"));
  segna(riga("02/11/2015"));
  // A refused run writes nothing and reports no completion.
  segna(riga("04/01/2016"));
  prompter->expectMsgBox("Vuoi effettivamente applicare la scelta \"Molt. valori periodo per 100\"\nal periodo selezionato?",
                         ui::vbYes);
  prompter->expectMsgBox(QString::fromUtf8("Sono selezionate più di due date!"));
  esegui("SSC_MemorizzaPeriodo_Click");
  EXPECT_EQ(valore(-1, d(2016, 1, 14)), 0.1);
  // Answered No: nothing.
  segna(riga("14/01/2016"));
  segna(riga("02/11/2015"));
  prompter->expectMsgBox(Contains("Vuoi effettivamente applicare"), ui::vbNo);
  esegui("SSC_MemorizzaPeriodo_Click");
  EXPECT_EQ(valore(-1, d(2016, 1, 14)), 0.1);
  EXPECT_EQ(prompter->lastStyle(), ui::vbYesNo | ui::vbDefaultButton2);

  prompter->expectMsgBox(Contains("Vuoi effettivamente applicare"), ui::vbYes);
  prompter->expectMsgBox("Operazione completata!!");
  esegui("SSC_MemorizzaPeriodo_Click");
  EXPECT_DOUBLE_EQ(valore(-1, d(2016, 1, 14)), 10);
  EXPECT_DOUBLE_EQ(valore(-1, d(2015, 12, 1)), 10);
  EXPECT_DOUBLE_EQ(valore(2, d(2015, 12, 1)), 10);   // the older copy of the overlap too
  EXPECT_DOUBLE_EQ(valore(2, d(2015, 12, 31)), 10);
  EXPECT_DOUBLE_EQ(valore(2, d(2015, 11, 2)), 10);
  EXPECT_EQ(valore(-1, d(2015, 11, 2)), -1);  // no row there: none added
  EXPECT_EQ(valore(-1, d(2016, 1, 15)), 10);  // outside the period
  EXPECT_EQ(valore(5, d(2010, 6, 15)), 7);
  // Examined again: nothing left to flag.
  EXPECT_EQ(griglia()->Rows(), 2);
  EXPECT_EQ(t("lbCont"), "Attendere prego...");
}

TEST_F(CorrezioniValori, TheSingleCorrectionWritesEveryFileAndKeepsTheLastTrace) {
  esamina("1");
  auto* valoreBox = control<QLineEdit>(finestra(), "txtValore");
  const int r = riga("01/12/2015");
  testsupport::clickCell(griglia(), r, 4);
  EXPECT_EQ(t("lblData"), "01/12/2015");
  EXPECT_EQ(valoreBox->text(), "0,1000");

  // Refusals: an empty value, the value as it was (0,10 over 0,1000).
  valoreBox->clear();
  prompter->expectMsgBox("Inserire un valore!");
  esegui("SSC_Memorizza_Click");
  EXPECT_EQ(prompter->lastStyle(), ui::vbExclamation);
  valoreBox->setText("0,10");
  prompter->expectMsgBox(QString::fromUtf8("Il valore non è stato modificato! Memorizzazione negata."));
  esegui("SSC_Memorizza_Click");
  EXPECT_TRUE(traccia().isEmpty());

  // Typed with a point, which the box turns into a comma.
  valoreBox->clear();
  testsupport::typeInto(valoreBox, "9.5");
  EXPECT_EQ(valoreBox->text(), "9,5");
  esegui("SSC_Memorizza_Click");
  EXPECT_EQ(valore(-1, d(2015, 12, 1)), 9.5);
  EXPECT_EQ(valore(2, d(2015, 12, 1)), 9.5);
  EXPECT_TRUE(t("lblData").isEmpty());
  EXPECT_TRUE(valoreBox->text().isEmpty());
  EXPECT_EQ(traccia(), QStringList{"1|2015-12-01|0,1000|9,5"});

  // The same date again: one trace row, the second correction's texts.
  testsupport::clickCell(griglia(), riga("01/12/2015"), 4);
  valoreBox->setText("10");
  esegui("SSC_Memorizza_Click");
  EXPECT_EQ(valore(2, d(2015, 12, 1)), 10);
  EXPECT_EQ(traccia(), QStringList{"1|2015-12-01|9,5000|10"});

  // A date held only by Prodotti005.mdb (never written): the trace alone.
  testsupport::clickCell(griglia(), 1, 4);
  forms::setControlText(finestra(), "lblData", "15/06/2010");
  valoreBox->setText("8");
  esegui("SSC_Memorizza_Click");
  EXPECT_EQ(valore(5, d(2010, 6, 15)), 7);
  EXPECT_EQ(traccia(), (QStringList{"1|2010-06-15|10,0000|8", "1|2015-12-01|9,5000|10"}));
}

TEST_F(CorrezioniValori, DeletingAValueTouchesOnlyTheProductsDatabase) {
  esamina("1");
  // The heading asks nothing.
  auto* testata = griglia()->horizontalHeader();
  QTest::mouseDClick(testata->viewport(), Qt::LeftButton, {}, QPoint(testata->sectionViewportPosition(2) + 5, 5));
  const int r = riga("01/12/2015");
  prompter->expectMsgBox("Vuoi veramente cancellare il valore 0,1000 alla data 01/12/2015?", ui::vbNo);
  testsupport::doubleClickCell(griglia(), r, 2);
  EXPECT_EQ(valore(-1, d(2015, 12, 1)), 0.1);
  prompter->expectMsgBox("Vuoi veramente cancellare il valore 0,1000 alla data 01/12/2015?", ui::vbYes);
  testsupport::doubleClickCell(griglia(), r, 2);
  EXPECT_EQ(valore(-1, d(2015, 12, 1)), -1);
  EXPECT_EQ(valore(2, d(2015, 12, 1)), 0.1);  // the pack keeps its copy, which the list now shows
  EXPECT_EQ(griglia()->TextMatrix(riga("01/12/2015"), 4), "0,1000");
  // A value that lives only in a pack stays.
  prompter->expectMsgBox(Contains("alla data 30/11/2015?"), ui::vbYes);
  testsupport::doubleClickCell(griglia(), riga("30/11/2015"), 2);
  EXPECT_EQ(valore(2, d(2015, 11, 30)), 0.1);
}

}  // namespace
