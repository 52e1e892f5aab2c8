#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "clients/Comuni.h"
#include "clients/State.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/clients/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace clients;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const char* const kSiglaInesistente = "Sigla provincia inesistente !!\rRicerca nell'elenco dei comuni";

QString codiceInserito(const QString& nome) {
  return db::Connection(shell::cnDbBrixo).scalar("SELECT codcomu FROM comuni WHERE descomu = ?", {nome}).toString();
}

}  // namespace

TEST(Comuni, NewDatabaseHoldsTheDeliveredMunicipalities) {
  clientstest::Ufficio u;
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM comuni").toInt(), 7904);
  const auto roma = u.cn().first("SELECT * FROM comuni WHERE codcomu = 'H501'");
  ASSERT_TRUE(roma);
  EXPECT_EQ(roma->text("descomu"), "Roma");
  EXPECT_EQ(roma->text("codprov"), "RM");
  EXPECT_EQ(roma->text("codcomx"), "H501");
  EXPECT_EQ(roma->text("codista"), "058091");
  EXPECT_EQ(roma->text("codregi"), "12");
}

TEST(Comuni, BuiltInMonthsAndProvinces) {
  clientstest::Ufficio u;  // the start-up hook has run
  const ClientsState& s = state();
  EXPECT_EQ(s.nomiMesi[0], "Gennaio");
  EXPECT_EQ(s.nomiMesi[11], "Dicembre");
  EXPECT_EQ(s.nomiMesi[12], "");
  EXPECT_EQ(s.tabellaProvince[0][0], "AG");
  EXPECT_EQ(s.tabellaProvince[0][1], "A089");
  EXPECT_EQ(s.tabellaProvince[102][0], "RN");
  EXPECT_EQ(s.tabellaProvince[103][0], "");
  EXPECT_EQ(s.tabellaProvince[119][0], "99");
  EXPECT_EQ(s.tabellaProvince[119][1], "0000");
  EXPECT_EQ(s.tabellaProvince[120][0], "");
}

TEST(Comuni, LookupsByNameAndByProvince) {
  clientstest::Ufficio u;
  ClientsState& s = state();

  datiComune("  roma ");
  EXPECT_EQ(s.codComuneTrovato, "H501");
  EXPECT_EQ(s.provComuneTrovato, "RM");
  EXPECT_EQ(s.descrComuneTrovato, "");
  EXPECT_EQ(codiceCatastale("  roma "), "");  // not trimmed
  EXPECT_EQ(codiceCatastale("ROMA"), "H501");
  datiComune("Atlantide");
  EXPECT_EQ(s.codComuneTrovato, "");

  for (const char* sigla : {"rm", "RM"}) {
    s.codComuneTrovato.clear();
    cercaCapoluogoProvincia(sigla);
    EXPECT_EQ(s.codComuneTrovato, "H501");
    EXPECT_EQ(s.descrComuneTrovato, "Roma");
  }
  cercaCapoluogoProvincia("RN");
  EXPECT_EQ(s.descrComuneTrovato, "Rimini");

  {
    ScriptedPrompter p;
    p.expectMsgBox(kSiglaInesistente).expectMsgBox(kSiglaInesistente);
    cercaCapoluogoProvincia("99");
    cercaCapoluogoProvincia("XY");
    EXPECT_EQ(s.descrComuneTrovato, "Rimini");  // left as it was
  }
  {
    u.cn().exec("DELETE FROM comuni WHERE codcomu = 'A089'");
    s.descrComuneTrovato.clear();
    s.codComuneTrovato.clear();
    ScriptedPrompter p;
    p.expectMsgBox("Nessun comune trovato");
    cercaCapoluogoProvincia("AG");
    EXPECT_EQ(s.codComuneTrovato, "");
  }
}

TEST(Comuni, NewNumericCodeIsTheHighestNumberPlusOne) {
  clientstest::Ufficio u;
  EXPECT_EQ(nuovoCodiceComune(), 1);  // delivered cadastral codes never count
  EXPECT_EQ(testoCodiceComune(inserisciComune({QString(), "PRIMO", "RM", "", "12", "000000", "0000"})), "0001");
  u.cn().exec("INSERT INTO comuni (codcomu, descomu) VALUES ('0123', 'CENTOVENTITRE')");
  EXPECT_EQ(nuovoCodiceComune(), 124);
  // Past 9999 the rule still finds the highest code instead of giving a duplicate.
  u.cn().exec("INSERT INTO comuni (codcomu, descomu) VALUES ('9999', 'ULTIMO'), ('10000', 'OLTRE')");
  EXPECT_EQ(testoCodiceComune(inserisciComune({QString(), "DOPO", "RM", "", "12", "000000", "0000"})), "10001");
}

TEST(Comuni, PickerListsFromTheTextAndHandsBackTheRowClicked) {
  clientstest::Ufficio u;
  ClientsState& s = state();
  s.codComuneScelto = "PRIMA";
  QWidget* f = forms::load("Riccomu");
  forms::setControlText(f, "listanom", "SAN");
  QTimer::singleShot(0, [&] {
    auto* g = control<grid::FlexGrid>(forms::loaded("Riccomu"), "MSHFlexGrid1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(0, 0), "Città");
    EXPECT_EQ(g->TextMatrix(1, 0), "San Bartolomeo al Mare");  // from "SAN" ...
    EXPECT_EQ(g->TextMatrix(g->Rows() - 1, 0), "Suzzara");      // ... up to "SZZZ"
    EXPECT_EQ(g->Rows(), 1006);
    EXPECT_EQ(g->item(1, 0)->background().color(), QColor(192, 192, 192));  // the second data row
    int savona = -1;
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 0) == "Savona") savona = r;
    ASSERT_GT(savona, 0);
    testsupport::clickCell(g, savona, 0);
  });
  forms::showModal("Riccomu");
  EXPECT_EQ(forms::loaded("Riccomu"), nullptr);
  EXPECT_EQ(s.descrComuneScelto, "Savona");
  EXPECT_EQ(s.provComuneScelto, "SV");
  EXPECT_EQ(s.capComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");

  // "Annulla" after a choice: the name is emptied, the rest stays.
  f = forms::load("Riccomu");
  forms::setControlText(f, "listanom", "");
  QTimer::singleShot(0, [&] {
    auto* g = control<grid::FlexGrid>(forms::loaded("Riccomu"), "MSHFlexGrid1");
    EXPECT_EQ(forms::controlText(forms::loaded("Riccomu"), "listanom"), "A");
    EXPECT_EQ(g->Rows() - 1, 438);  // every name from A to AZZZ
    control<QPushButton>(forms::loaded("Riccomu"), "pernom")->click();
  });
  forms::showModal("Riccomu");
  EXPECT_EQ(s.descrComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");
  EXPECT_EQ(s.provComuneScelto, "SV");
}

TEST(Comuni, PickerWithNothingFoundClosesWithAnEmptyChoice) {
  clientstest::Ufficio u;
  ClientsState& s = state();
  s.descrComuneScelto = "Savona";
  s.provComuneScelto = "SV";
  s.codComuneScelto = "I480";
  ScriptedPrompter p;
  p.expectMsgBox("Nessun comune trovato");
  forms::setControlText(forms::load("Riccomu"), "listanom", "ZZZ");
  forms::showModal("Riccomu");
  EXPECT_EQ(s.descrComuneScelto, "");
  EXPECT_EQ(s.provComuneScelto, "");
  EXPECT_EQ(s.codComuneScelto, "I480");
}

TEST(Comuni, QuickInsertStoresTheNextCodeAndThePickerListsItFirst) {
  clientstest::Ufficio u;
  u.cn().exec("INSERT INTO comuni (codcomu, descomu, codprov, codregi) VALUES ('0123', 'ZZZ VECCHIO', 'XX', '')");
  ClientsState& s = state();
  ScriptedPrompter p;
  p.expectMsgBox("Inserito nuovo comune");
  forms::setControlText(forms::load("Riccomu"), "listanom", "SAV");
  QTimer::singleShot(0, [&] {
    QWidget* picker = forms::loaded("Riccomu");
    // "Inserisci": the quick insert, modal over the picker.
    QTimer::singleShot(0, [&] {
      QWidget* q = forms::loaded("Comins");
      ASSERT_TRUE(q);
      EXPECT_EQ(forms::controlText(q, "codista"), "000000");
      EXPECT_EQ(forms::controlText(q, "Codcomux"), "0000");
      auto* citta = control<QLineEdit>(q, "citta");
      testsupport::typeInto(citta, "savoia nuova ");  // typed small letters become capitals
      EXPECT_EQ(citta->text(), "SAVOIA NUOVA ");
      forms::setControlText(q, "prov", "SV");
      forms::setControlText(q, "cap", "17100");
      forms::setControlText(q, "Codcomux", "Z999");
      control<QPushButton>(q, "modifi")->click();
    });
    control<QPushButton>(picker, "SSCommand2")->click();
    // Back in the picker: its box holds the new name, which comes first in the new list.
    auto* g = control<grid::FlexGrid>(picker, "MSHFlexGrid1");
    EXPECT_EQ(forms::controlText(picker, "listanom"), "SAVOIA NUOVA");
    EXPECT_EQ(g->TextMatrix(1, 0), "SAVOIA NUOVA");
    testsupport::clickCell(g, 1, 0);
  });
  forms::showModal("Riccomu");
  EXPECT_EQ(shell::state().valoreRitorno, "0000");
  EXPECT_EQ(s.descrComuneScelto, "SAVOIA NUOVA");
  EXPECT_EQ(s.codComuneScelto, "0124");
  EXPECT_EQ(s.capComuneScelto, "17100");
  const auto r = u.cn().first("SELECT * FROM comuni WHERE codcomu = '0124'");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("codcomx"), "Z999");
  EXPECT_EQ(r->text("codregi"), "7");  // Savona's region "07", as a whole number
}

TEST(Comuni, QuickInsertCancelledOrForAProvinceWithoutRows) {
  clientstest::Ufficio u;
  // "Annulla": nothing stored, the list unchanged.
  forms::setControlText(forms::load("Riccomu"), "listanom", "ROMA");
  QTimer::singleShot(0, [&] {
    QWidget* picker = forms::loaded("Riccomu");
    QTimer::singleShot(0, [] { control<QPushButton>(forms::loaded("Comins"), "Cmprat")->click(); });
    control<QPushButton>(picker, "SSCommand2")->click();
    EXPECT_EQ(shell::state().valoreRitorno, "8888");
    EXPECT_EQ(control<grid::FlexGrid>(picker, "MSHFlexGrid1")->TextMatrix(1, 0), "Roma");
    control<QPushButton>(picker, "pernom")->click();
  });
  forms::showModal("Riccomu");
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM comuni").toInt(), 7904);

  // A province with no municipality yet gives region 0; no field is checked.
  ScriptedPrompter p;
  p.expectMsgBox("Inserito nuovo comune");
  QWidget* q = forms::show("Comins");
  forms::setControlText(q, "citta", "ALTROVE");
  forms::setControlText(q, "prov", "QQ");
  forms::call(q, "modifi_Click");
  EXPECT_EQ(u.cn().scalar("SELECT codregi FROM comuni WHERE codcomu = '0001'").toString(), "0");
  EXPECT_EQ(codiceInserito("ALTROVE"), "0001");
}
