// The birthdays list: the next birthday of a name from a date, the periods, and the window.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>

#include "clients/lists/Compleanni.h"
#include "shell/Oggi.h"
#include "tests/client_lists/Fixture.h"

namespace listetest {
namespace {

using clients::lists::PeriodoCompleanni;

TEST(Compleanni, TheNextBirthdayAndThePeriods) {
  const QDate mercoledi(2024, 5, 15);
  struct Caso {
    QDate nascita, da, atteso;
  } casi[] = {
      {QDate(1970, 5, 15), mercoledi, QDate(2024, 5, 15)},
      {QDate(1980, 1, 2), QDate(2023, 12, 28), QDate(2024, 1, 2)},  // over the end of the year
      {QDate(1980, 2, 29), QDate(2023, 2, 20), QDate(2023, 2, 28)},  // a common year
      {QDate(1980, 2, 29), QDate(2024, 2, 20), QDate(2024, 2, 29)},
      {QDate(1980, 5, 14), mercoledi, QDate(2025, 5, 14)},  // passed: next year
  };
  for (const Caso& c : casi) EXPECT_EQ(clients::lists::prossimoCompleanno(c.nascita, c.da), c.atteso) << c.da.toString().toStdString();
  EXPECT_EQ(clients::lists::primoGiornoPeriodo(PeriodoCompleanni::Settimana, mercoledi, mercoledi), QDate(2024, 5, 13));
  EXPECT_EQ(clients::lists::primoGiornoPeriodo(PeriodoCompleanni::Settimana, QDate(2024, 5, 13), mercoledi), QDate(2024, 5, 13));
  EXPECT_EQ(clients::lists::primoGiornoPeriodo(PeriodoCompleanni::Oggi, QDate(2024, 1, 1), mercoledi), mercoledi);
  EXPECT_EQ(clients::lists::ultimoGiornoPeriodo(PeriodoCompleanni::Prossimi7, mercoledi), QDate(2024, 5, 22));
  EXPECT_EQ(clients::lists::ultimoGiornoPeriodo(PeriodoCompleanni::Prossimi30, mercoledi), QDate(2024, 6, 14));
}

class Lista : public Liste {
 protected:
  Lista() {
    shell::impostaOggi(QDate(2024, 5, 15));  // a Wednesday
    auto nato = [this](qint64 cnom, const QString& cog, const QDate& d) {
      nome(cnom, cog, "X", [d](sample::Nome& n) {
        n.dana = d;
        n.luna = "Roma";
      });
    };
    nato(1, "Oggi", QDate(1970, 5, 15));
    nato(2, "Lunedi", QDate(1990, 5, 13));
    nato(3, "Lunedi Dopo", QDate(1991, 5, 20));
    nato(4, "Sette", QDate(1985, 5, 22));
    nato(5, "Otto", QDate(1985, 5, 23));
    nato(6, "Gennaio", QDate(1980, 1, 2));
    nato(7, "Marzo90", QDate(1990, 3, 5));
    nato(8, "Marzo50", QDate(1950, 3, 10));
    nome(9, "Senza", "Data");
    f = forms::show("listaCompleanni");
  }
  QStringList cerca(int periodo, const QDate& da = {}) {
    auto* cb = testsupport::control<QComboBox>(f, "cbLimiteGiorni");
    cb->setCurrentIndex(periodo);
    forms::call(f, "cbLimiteGiorni_Click");
    if (da.isValid()) testsupport::control<QDateEdit>(f, "dtpDataDA")->setDate(da);
    premi(f, "SSC_Ricerca");
    return colonna(griglia(f, "gridNomi"), 2);
  }
  QWidget* f = nullptr;
};

TEST_F(Lista, PeriodsFromTheDateShown) {
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- NOMI: Lista Compleanni");
  EXPECT_EQ(forms::controlText(f, "gioda"), "mer");
  EXPECT_EQ(cerca(0), QStringList{"Oggi X"});
  auto* g = griglia(f, "gridNomi");
  // "Nr." over the fixed column of the row numbers, as the list shows it.
  EXPECT_EQ(g->TextMatrix(0, 0), "Nr.");
  EXPECT_TRUE(testsupport::cornerShowsText(g));
  EXPECT_EQ(g->TextMatrix(1, 7), "54");
  EXPECT_EQ(g->TextMatrix(1, 6), "15/05/1970");
  EXPECT_EQ(g->TextMatrix(1, 13), "20240515");
  // The week: from Monday 13 to Monday 20, both included; the weekday follows the date.
  EXPECT_EQ(cerca(2), (QStringList{"Lunedi X", "Oggi X", "Lunedi Dopo X"}));
  EXPECT_EQ(testsupport::control<QDateEdit>(f, "dtpDataDA")->date(), QDate(2024, 5, 13));
  EXPECT_EQ(forms::controlText(f, "gioda"), "lun");
  auto* da = testsupport::control<QDateEdit>(f, "dtpDataDA");
  QApplication::setActiveWindow(f);
  da->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(da, "18052024");
  QTest::keyClick(da, Qt::Key_Return);
  EXPECT_EQ(forms::controlText(f, "gioda"), "sab");
  // Seven days from the 15th: the 22nd is in, the 23rd out.
  EXPECT_EQ(cerca(1, QDate(2024, 5, 15)), (QStringList{"Oggi X", "Lunedi Dopo X", "Sette X"}));
  // From 28 December: January of the next year, with the age reached then.
  EXPECT_EQ(cerca(1, QDate(2024, 12, 28)), QStringList{"Gennaio X"});
  EXPECT_EQ(g->TextMatrix(1, 7), "45");
  EXPECT_EQ(g->TextMatrix(1, 13), "20250102");
  // Ordered by the birthday: born 5 March 1990 before 10 March 1950.
  EXPECT_EQ(cerca(3, QDate(2024, 3, 1)), (QStringList{"Marzo90 X", "Marzo50 X"}));
  EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2"}));
  // A search that finds nothing empties the list.
  EXPECT_EQ(cerca(0, QDate(2024, 8, 1)), QStringList{""});
  EXPECT_EQ(g->Rows(), 2);
}

TEST_F(Lista, RientraShowsTheMainMenu) {
  premi(f, "cmrie");
  EXPECT_TRUE(forms::loaded("Menugen"));
  EXPECT_TRUE(chiusa("listaCompleanni"));
}

}  // namespace
}  // namespace listetest
