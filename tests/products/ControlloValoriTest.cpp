// The administrator's check of the daily values: the key scan with its pause, resume and stop,
// the recording of the products to correct, the examination by ISIN, the print; the rule of
// the variations.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "engine/Riferimenti.h"
#include "platform/db/Db.h"
#include "products/values/Controllo.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

using productstest::d;
using testsupport::control;

namespace {

struct ControlloValori : productstest::ProdottiTest {
  // Keys 1..7 of the standard periods (packs 2008..2015, Prodotti.mdb from 2016):
  //   1 a calm fund; 2 a share (type 1) and 5 an index fund (type 9), both with a jump;
  //   3 a fund of more than 1,000 values whose values jump from 10 to 1000 on 01/01/2016;
  //   4 a single value; 6 a fund with a jump from 20 to 2000 on 01/03/2016; 7 a dollar fund.
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.valuta("USD", "Dollaro USA");
    cat.cambio("USD", d(2016, 1, 4), 1.25);
    cat.tipologia(1, "Azioni");
    cat.tipologia(7, "Fondi");
    cat.tipologia(9, "Fondi Index");
    cat.gestore(1, "Gestore Uno");
    cat.categoria(1, "Azionari");
    cat.prodotto({1, "Fondo Calmo", "IT0000000001", "EUR", 7});
    cat.serie(1, d(2015, 6, 1), d(2016, 6, 30), 10, 0.05);
    cat.prodotto({2, "Azione Salto", "IT0000000002", "EUR", 1});
    cat.salto(2, d(2016, 1, 4), d(2016, 2, 1), d(2016, 2, 12), 5);
    cat.prodotto({3, "Fondo Cento", "IT0000000003", "EUR", 7});
    cat.salto(3, d(2013, 1, 1), d(2016, 1, 1), d(2017, 6, 30), 10);
    cat.prodotto({4, "Fondo Unico", "IT0000000004", "EUR", 7});
    cat.valore(4, d(2016, 5, 2), 8);
    cat.prodotto({5, "Fondo Nove", "IT0000000005", "EUR", 9});
    cat.salto(5, d(2016, 1, 4), d(2016, 2, 1), d(2016, 2, 12), 5);
    cat.prodotto({6, "Fondo Sei", "IT0000000006", "EUR", 7});
    cat.salto(6, d(2016, 2, 1), d(2016, 3, 1), d(2016, 3, 10), 20);
    cat.prodotto({7, "Fondo Dollari", "IT0000000007", "USD", 7});
    cat.salto(7, d(2016, 1, 4), d(2016, 2, 1), d(2016, 2, 12), 5);
    cat.item0(6, "M006");
    cat.scrivi();
    apri();
  }
  static QWidget* finestra() { return forms::loaded("controlloVariazioneProd"); }
  static grid::FlexGrid* griglia() { return control<grid::FlexGrid>(finestra(), "gridProd"); }
  static QString t(const char* nome) { return forms::controlText(finestra(), nome); }
  static bool abilitato(const char* nome) { return testsupport::controlNamed(finestra(), nome)->isEnabled(); }
  static void esegui(const char* membro) { forms::call(finestra(), membro); }
  // Starts a key scan from `key`.
  void avviaDa(const QString& key, bool completata = false) {
    prompter->expectInput("Cominciare dalla key?", key);
    if (completata) prompter->expectMsgBox("Operazione completata");  // way 1
    esegui("SSC_Avvia_Click");
  }
  void esaminaIsin(const QString& isin) {
    control<QRadioButton>(finestra(), "optScelta_0")->setChecked(true);
    esegui("optScelta_Click");
    prompter->expectInput("Inserire codice ISIN", isin);
    esegui("SSC_Avvia_Click");
  }
  // Rows of the grid whose Var% is not empty, as "date=var".
  static QStringList segnalate() {
    QStringList out;
    for (int r = 1; r < griglia()->Rows(); ++r)
      if (!griglia()->TextMatrix(r, 5).isEmpty()) out << griglia()->TextMatrix(r, 2) + "=" + griglia()->TextMatrix(r, 5);
    return out;
  }
  QStringList daCorreggere() const {
    QStringList out;
    for (const db::Row& r : prodotti().query("SELECT * FROM ProdottiDaCorreggere ORDER BY key"))
      out << QStringList{r.text("key"), r.text("item0"), r.text("isin"), r.text("descr"), r.text("valuta"),
                         r.text("descrTipo"), r.text("descrGestore"), r.text("descrCategoria"), r.text("variaz")}
                 .join("|");
    return out;
  }
};

TEST(VariazioniValori, TheRuleOfTheVariationsAndOfTheFlags) {
  struct Caso {
    std::vector<double> valori;  // newest first
    int soglia;
    bool tutte;
    std::vector<QString> attese;  // Var% of each row, "" when not flagged
  };
  const std::vector<Caso> casi = {
      {{100, 40}, 60, false, {"", ""}},                // exactly 60,0: not flagged
      {{100, 39.9}, 60, false, {"", "60,1"}},          // just above
      {{100, 10}, 60, false, {"", "90,0"}},            // relative to the newer value
      {{10, 100}, 60, false, {"", "900,0"}},
      {{0, 100, 100}, 20, false, {"", "-100,0", ""}},  // a fall to zero, whatever the threshold
      {{0, 0, 5}, 20, false, {"", "", "-100,0"}},      // 0 after 0 is no change
      {{0, 100}, 20, true, {"", "-100,0"}},           // by ISIN too
      {{5, 5, 4}, 20, true, {"", "0,0", "20,0"}},      // by ISIN every pair, also 0,0
      {{5, 5, 4}, 20, false, {"", "", ""}},            // 20,0 is not above 20
      {{7}, 20, true, {""}},                           // a single value: no pair
  };
  for (const Caso& c : casi) {
    std::vector<products::RigaControllo> righe;
    for (double v : c.valori) righe.push_back({QDate(2016, 1, 4), v, std::nullopt});
    const bool segnato = products::segnaVariazioni(righe, c.soglia, c.tutte);
    std::vector<QString> viste;
    for (const auto& r : righe) viste.push_back(r.variazione ? text::formatNumber(*r.variazione, "#,##0.0") : QString());
    EXPECT_EQ(viste, c.attese) << c.valori.front() << "/" << c.soglia;
    EXPECT_EQ(segnato, std::any_of(c.attese.begin(), c.attese.end(), [](const QString& s) { return !s.isEmpty(); }));
  }
}

TEST_F(ControlloValori, TheKeyScanPausesAtTheFirstJumpAndResumesToTheRangeEnd) {
  ASSERT_TRUE(forms::show("controlloVariazioneProd"));
  EXPECT_EQ(finestra()->windowTitle(), "controlloVariazioneProd");
  EXPECT_EQ(t("txtNumeroValori"), "900");
  EXPECT_EQ(t("cbVariazione"), "60");
  EXPECT_EQ(t("cbAzione"), "Converte valori dividendo");
  EXPECT_EQ(t("cbTipoElaborazione"), "Modifica i valori prodotto per prodotto");
  EXPECT_EQ(t("txtNumProdMax"), "7");
  EXPECT_TRUE(control<QRadioButton>(finestra(), "optScelta_1")->isChecked());
  EXPECT_FALSE(abilitato("SSC_Stop"));
  EXPECT_FALSE(abilitato("SSC_Riprendi"));
  auto* valute = control<QComboBox>(finestra(), "cbValute");
  ASSERT_EQ(valute->count(), 3);
  EXPECT_EQ(valute->itemText(1), "EUR (Euro)");
  EXPECT_EQ(valute->itemText(2), "USD  (Dollaro USA)");
  EXPECT_EQ(control<QComboBox>(finestra(), "cbTipo")->itemText(3), "Fondi Index");

  // Keys 1 (calm) and 2 (a share) passed over; 3 listed: 899 of its more than 1,000 values.
  avviaDa("1");
  EXPECT_EQ(t("lbCod"), "3");
  EXPECT_EQ(t("lbNumProd"), "4");
  EXPECT_EQ(t("lbISIN"), "IT0000000003");
  EXPECT_EQ(t("lbDescr"), "Fondo Cento");
  EXPECT_EQ(t("lbCont"), "IT0000000003 - Fondo Cento - Gestore Uno - Fondi Nr. 899");
  ASSERT_EQ(griglia()->Rows(), 900);
  EXPECT_EQ(griglia()->TextMatrix(1, 0), "1");
  EXPECT_EQ(griglia()->TextMatrix(1, 2), "30/06/2017");
  EXPECT_EQ(griglia()->TextMatrix(1, 3), "EUR");
  EXPECT_EQ(griglia()->TextMatrix(1, 4), "1.000,0000");
  EXPECT_EQ(griglia()->TextMatrix(1, 6), "1,0000");
  EXPECT_EQ(griglia()->TextMatrix(899, 0), "899");
  EXPECT_EQ(segnalate(), QStringList{"31/12/2015=99,0"});  // 1000 -> 10, on the older value
  EXPECT_FALSE(abilitato("SSC_Stop"));
  EXPECT_TRUE(abilitato("SSC_Riprendi"));
  EXPECT_TRUE(abilitato("SSC_Avvia"));

  // Resume: 4 (one value) and 5 (type 9) passed over, 6 listed.
  esegui("SSC_Riprendi_Click");
  EXPECT_EQ(t("lbCod"), "6");
  EXPECT_EQ(segnalate(), QStringList{"29/02/2016=99,0"});
  EXPECT_EQ(t("lbNumProd"), "7");
  // Resume again: 7 (its jump of 99,0 is listed too), then the key after the last ends it.
  esegui("SSC_Riprendi_Click");
  EXPECT_EQ(t("lbCod"), "7");
  EXPECT_EQ(griglia()->TextMatrix(1, 3), "USD");
  EXPECT_EQ(griglia()->TextMatrix(1, 6), "1,2500");
  esegui("SSC_Riprendi_Click");
  EXPECT_EQ(t("lbNumProd"), "8");
  EXPECT_EQ(t("lbCont"), "Attendere prego...");
  EXPECT_EQ(griglia()->Rows(), 2);
  EXPECT_TRUE(griglia()->TextMatrix(1, 0).isEmpty());
  EXPECT_TRUE(abilitato("SSC_Riprendi"));  // never disabled by the scan itself

  // A scan from key 0 (or a cancelled box) does nothing.
  prompter->expectInput("Cominciare dalla key?", "", false);
  esegui("SSC_Avvia_Click");
  EXPECT_EQ(t("lbNumProd"), "8");
}

TEST_F(ControlloValori, TheCurrencyAndTypeFiltersOfTheKeyScan) {
  forms::show("controlloVariazioneProd");
  forms::setControlText(finestra(), "cbValute", "USD  (Dollaro USA)");
  avviaDa("1");
  EXPECT_EQ(t("lbCod"), "7");
  forms::setControlText(finestra(), "cbValute", "TUTTE");
  forms::setControlText(finestra(), "cbTipo", "Azioni");  // type 1: never examined by a key scan
  avviaDa("1");
  EXPECT_EQ(t("lbNumProd"), "8");
  EXPECT_EQ(griglia()->Rows(), 2);
}

TEST_F(ControlloValori, WayOneRecordsEveryProductOnceAndKeepsTheFirstThreshold) {
  prodotti().exec("INSERT INTO ProdottiDaCorreggere (key, descr, variaz) VALUES (3, 'Registrato prima', '50>')");
  forms::show("controlloVariazioneProd");
  forms::setControlText(finestra(), "cbTipoElaborazione", "Aggiorna tabella ProdottiDaCorreggere");
  avviaDa("1", true);
  EXPECT_EQ(prompter->lastStyle(), ui::vbOKOnly);
  EXPECT_EQ(daCorreggere(),
            (QStringList{"3|||Registrato prima|||||50>", "6|M006|IT0000000006|Fondo Sei|EUR|Fondi|Gestore Uno|Azionari|60>",
                         "7||IT0000000007|Fondo Dollari|USD|Fondi|Gestore Uno|Azionari|60>"}));
  EXPECT_EQ(griglia()->Rows(), 2);  // the grid is not touched
  EXPECT_TRUE(griglia()->TextMatrix(1, 0).isEmpty());
  EXPECT_EQ(t("lbNumProd"), "8");
}

TEST_F(ControlloValori, StopDuringWayOneFinishesTheKeyInProgress) {
  forms::show("controlloVariazioneProd");
  forms::setControlText(finestra(), "cbTipoElaborazione", "Aggiorna tabella ProdottiDaCorreggere");
  // "Stop" is clicked while key 6 is examined: it is heard at the next pass of the loop. (The
  // start lets events run once before the loop, and a pass before its key, when the pace of
  // events is due: the scan is made one that lasts, and each step below makes the pace due for
  // the next pass.)
  QWidget* w = finestra();
  const auto dopo = [w](std::function<void()> f) {
    QMetaObject::invokeMethod(w, [f] { f(); testsupport::paceDue(); }, Qt::QueuedConnection);
  };
  dopo([dopo, w] { dopo([w] { QMetaObject::invokeMethod(w, "SSC_Stop_Click", Qt::QueuedConnection); }); });
  testsupport::paceDue();
  avviaDa("6", true);
  EXPECT_EQ(daCorreggere().size(), 1);
  EXPECT_TRUE(daCorreggere().value(0).startsWith("6|"));
  EXPECT_EQ(t("lbNumProd"), "7");
  EXPECT_TRUE(abilitato("SSC_Riprendi"));
  // "Riprendi" goes on from 7 and shows no closing message.
  esegui("SSC_Riprendi_Click");
  EXPECT_EQ(daCorreggere().size(), 2);
}

// A short scan lets no event in at its start, after the grid is emptied: a click posted then (a
// second "Avvia", a close) waits for the scan's end. Before, the start ran every event waiting.
TEST_F(ControlloValori, AShortScanLetsNoEventInAtItsStart) {
  forms::show("controlloVariazioneProd");
  forms::setControlText(finestra(), "cbTipoElaborazione", "Aggiorna tabella ProdottiDaCorreggere");
  db::setProgressDelayMs(3600 * 1000);  // every work a short one, however busy the machine
  QCoreApplication::processEvents();    // the window's event loop turns before the click
  bool servito = false;
  QTimer::singleShot(0, finestra(), [&] { servito = true; });
  avviaDa("6", true);
  const bool duranteLaScansione = servito;
  db::setProgressDelayMs(-1);
  EXPECT_FALSE(duranteLaScansione);
  EXPECT_EQ(daCorreggere().size(), 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(servito);
}

TEST_F(ControlloValori, TheIsinExaminationListsEveryPairOfAnyTypeWithinTheFilters) {
  forms::show("controlloVariazioneProd");
  esaminaIsin("IT0000000002");  // a share: examined by ISIN
  EXPECT_EQ(t("lbCod"), "2");
  const QStringList s = segnalate();
  ASSERT_EQ(s.size(), griglia()->Rows() - 2);  // every row but the newest
  EXPECT_EQ(s.first(), "11/02/2016=0,0");
  EXPECT_TRUE(s.contains("29/01/2016=99,0"));
  EXPECT_FALSE(abilitato("SSC_Riprendi"));
  EXPECT_FALSE(abilitato("SSC_Stop"));

  // A filter that leaves the product out lists nothing; an unknown ISIN does nothing.
  forms::setControlText(finestra(), "cbValute", "EUR (Euro)");
  esaminaIsin("IT0000000007");
  EXPECT_EQ(griglia()->Rows(), 2);
  EXPECT_EQ(t("lbCont"), "Attendere prego...");
  forms::setControlText(finestra(), "cbValute", "TUTTE");
  forms::setControlText(finestra(), "cbTipo", "Azioni");
  esaminaIsin("IT0000000003");
  EXPECT_EQ(griglia()->Rows(), 2);
  forms::setControlText(finestra(), "cbTipo", "TUTTE");
  esaminaIsin("XX0000000000");
  EXPECT_EQ(t("lbCont"), "Attendere prego...");
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(ControlloValori, TwoPrintsStageOnlyTheRowsOfTheCurrentGrid) {
  forms::show("controlloVariazioneProd");
  prompter->expectMsgBox("Nessun prodotto analizzato");
  esegui("SSC_Stampa_Click");
  avviaDa("6");
  esegui("SSC_Stampa_Click");
  EXPECT_EQ(shell::state().nomeReport, "variazioniPeriodi");
  EXPECT_TRUE(forms::loaded("Viewer"));
  const db::Connection rapp(shell::cnRapp2000);
  const int righe6 = griglia()->Rows() - 1;
  EXPECT_EQ(rapp.scalar("SELECT count(*) FROM stampaVariazionePeriodi").toInt(), righe6);
  EXPECT_EQ(rapp.scalar("SELECT descrizioneCompleta || '|' || valuta || '|' || data || '|' || valore || '|' || variazione "
                        "FROM stampaVariazionePeriodi WHERE variazione <> 0")
                .toString(),
            "IT0000000006 - Fondo Sei - Gestore Uno - Fondi Nr. " + QString::number(righe6) + "|EUR|29/02/2016|20.0|99.0");
  esaminaIsin("IT0000000004");  // one value: nothing listed
  esaminaIsin("IT0000000002");
  esegui("SSC_Stampa_Click");
  EXPECT_EQ(rapp.scalar("SELECT count(*) FROM stampaVariazionePeriodi").toInt(), griglia()->Rows() - 1);
  EXPECT_EQ(rapp.scalar("SELECT count(DISTINCT descrizioneCompleta) FROM stampaVariazionePeriodi").toInt(), 1);
  forms::unload("Viewer");
}

TEST_F(ControlloValori, RientraGoesBackToTheAdministrationPanelByName) {
  forms::show("controlloVariazioneProd");
  QTest::mouseClick(testsupport::controlNamed(finestra(), "SSC_Rientra"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::loaded("Amministratore"));
  EXPECT_FALSE(forms::loaded("controlloVariazioneProd"));
  forms::unload("Amministratore");
}

TEST_F(ControlloValori, AKeyWhoseValuesCannotBeReadIsPassedOver) {
  // The values of key 3 in pack 007 (2015) can no longer be read: the key is logged and passed
  // over, and the scan goes on to 6 instead of trying key 3 again and again.
  const db::Connection pacco(shell::cnPacchetto(7));
  pacco.exec("ALTER TABLE ValoriProdotti RENAME TO ValoriRotti");
  pacco.exec("CREATE VIEW ValoriProdotti AS SELECT key, data, "
             "CASE WHEN key = 3 THEN abs(-9223372036854775807 - 1) ELSE valore END AS valore FROM ValoriRotti");
  forms::show("controlloVariazioneProd");
  avviaDa("3");
  EXPECT_EQ(t("lbCod"), "6");
  EXPECT_EQ(t("lbNumProd"), "7");
}

TEST_F(ControlloValori, AnIsinOfSeveralProductsTakesTheOneWithMostValuesOfTheLastYear) {
  const db::Connection cn = prodotti();
  for (int key : {20, 21})
    cn.exec("INSERT INTO Prodotti (key, isin, descr, valuta, tipo, gestore, categoria) "
            "VALUES (?, 'IT0000000020', 'Doppio', 'EUR', 7, 1, 1)",
            {key});
  const QDate oggi(2027, 3, 1);
  shell::impostaOggi(oggi);
  for (int i = 1; i <= 3; ++i) cn.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (21, ?, ?)", {oggi.addDays(-i), 10 * i});
  cn.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (20, ?, 5)", {oggi.addDays(-1)});
  cn.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (20, ?, 5)", {oggi.addYears(-2)});
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000020"), 21);
  EXPECT_EQ(engine::prodottoDaIsin(" IT0000000020 "), 21);
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000001"), 1);
  EXPECT_EQ(engine::prodottoDaIsin(""), 0);
  EXPECT_EQ(engine::prodottoDaIsin("X' OR '1'='1"), 0);  // a typed text is a value, never SQL
  forms::show("controlloVariazioneProd");
  esaminaIsin("IT0000000020");
  EXPECT_EQ(t("lbCod"), "21");
  EXPECT_EQ(griglia()->Rows(), 4);
}

// Not run by ctest: the check opened by name, paused on a product, with two marks and the
// preview of an action, for a screenshot.
TEST_F(ControlloValori, DISABLED_Vetrina) {
  forms::show("controlloVariazioneProd");
  avviaDa("6");
  forms::setControlText(finestra(), "cbAzione", "Dividi valori periodo per 100");
  testsupport::clickCell(griglia(), 1, 1);
  testsupport::clickCell(griglia(), 8, 1);
  esegui("SSC_VediModifiche_Click");
  testsupport::clickCell(griglia(), 9, 4);
  vetrina();
}

}  // namespace
