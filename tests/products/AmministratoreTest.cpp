// The administrator panel driven by its controls, the synonym preparation behind its button.
#include "products/maintenance/forms/Amministratore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>

#include "engine/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "products/maintenance/Converti.h"
#include "products/maintenance/forms/elencoProdRFNulli.h"
#include "shell/Hooks.h"
#include "tests/products/Amministrazione.h"
#include "tests/support/Widgets.h"

using testsupport::Contains;

namespace productstest {
namespace {

struct Pannello : AmministrazioneTest {
  QWidget* w = nullptr;
  const std::function<void()> tracciato = shell::hooks().preparaTracciatoMovimenti;  // the imports' own
  void apriPannello() { w = forms::show("Amministratore"); }
  void TearDown() override {
    forms::unloadAll();
    shell::hooks().preparaTracciatoMovimenti = tracciato;
    AmministrazioneTest::TearDown();
  }
  // A click, and the commands it queued (the ways out of the panel).
  void clic(const char* nome) {
    QTest::mouseClick(testsupport::controlNamed(w, nome), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QString riepilogo() const { return forms::controlText(w, "lblRiepilogo"); }
  bool spuntata(const char* nome) const { return testsupport::control<QCheckBox>(w, nome)->isChecked(); }
};

TEST_F(Pannello, AperturaCaselleESegnalazioni) {
  apri();
  apriPannello();
  EXPECT_TRUE(spuntata("chkTipoData"));
  EXPECT_TRUE(spuntata("chkSegnala"));
  EXPECT_EQ(riepilogo(), "");
  EXPECT_EQ(forms::controlText(w, "lblInfo"), "");
  EXPECT_EQ(engine::state().segnalaValoriMancanti, 0);
  testsupport::control<QCheckBox>(w, "chkSegnala")->click();
  EXPECT_EQ(engine::state().segnalaValoriMancanti, 1);
  forms::unload("Amministratore");
  EXPECT_EQ(engine::state().segnalaValoriMancanti, 0);
}

TEST_F(Pannello, ElaborazioneSenzaAllineamentoConUnProdotto) {
  prodotto(1);
  cat.valore(1, d(2019, 1, 25), 100);
  cat.valore(1, d(2019, 3, 8), 110);
  prodotto(2);  // no value: with the warnings left on, no box either
  apri();
  apriPannello();
  testsupport::control<QCheckBox>(w, "chkTipoData")->click();
  prompter->expectMsgBox(Contains("Operazione completata\r\nLetti 1 prodotti\r\nElaborati 1 prodotti\r\nData inizio = "));
  clic("SSC_InsVariazioniPeriodi");
  EXPECT_EQ(riepilogo(),
            "Preparazione campi in Prodotti\nIndividuazione Prodotti\nInserimento Variazioni periodi!\n"
            "Inserimento Variazioni periodi COMPLETATO!\nInserimento Medie Variazioni periodi per categorie!\n"
            "Inserimento Medie Variazioni periodi per categorie COMPLETATO!\nCompattamento Prodotti.MDB!\n"
            "Compattamento Prodotti.MDB COMPLETATO!\nOperazione Completata");
  EXPECT_EQ(campo(1, "VarMese").toDouble(), 10);
  EXPECT_EQ(prodotti().scalar("SELECT MVarMese FROM ProdottiCategoria WHERE key = 1").toDouble(), 10);
  EXPECT_EQ(forms::controlText(w, "lbCont"), "Nr. record letti: 1/1");
  EXPECT_TRUE(QFileInfo::exists(inst.programFile(shell::oggi().toString("yyyy-MM-dd") + "-Prodotti.mdb")));
  EXPECT_TRUE(testsupport::control<QPushButton>(w, "SSC_Rientra")->isEnabled());
}

// The statistics run with "Allinea Tipo e Data Ult. Valore" ticked brings the products' ISIN,
// type and date of last value into their bond data: the ISIN goes blank where the product has
// no last value or no ISIN, and a date of last value that is missing leaves the bond data's own.
TEST_F(Pannello, ElaborazioneAllineaIsinTipoEDataDeiDatiObbligazionari) {
  prodotto(1);  // no value: its date of last value stays missing
  prodotto(2, 1, "EUR", 11);
  prodotto(3);
  for (int k : {2, 3}) {
    cat.valore(k, d(2019, 1, 25), 100);
    cat.valore(k, d(2019, 3, 8), 110);
  }
  apri();
  prodotti().exec("UPDATE Prodotti SET isin = NULL WHERE key = 3");
  for (int k : {1, 2, 3, 4})  // 4: bond data of a product the catalogue no longer has
    prodotti().exec("INSERT INTO InfoTLXMOT (key, isin, Tipo, DataUltValore, tipocoupon) "
                    "VALUES (?, 'VECCHIO', 99, '2018-12-31', 3)",
                    {k});
  apriPannello();
  ASSERT_TRUE(spuntata("chkTipoData"));
  prompter->expectMsgBox(Contains("Operazione completata\r\nLetti 2 prodotti\r\nElaborati 2 prodotti"));
  clic("SSC_InsVariazioniPeriodi");
  QStringList righe;
  for (const db::Row& r : prodotti().query("SELECT key, isin, Tipo, DataUltValore FROM InfoTLXMOT ORDER BY key"))
    righe << QString("%1|%2|%3|%4").arg(r.integer("key")).arg(r.text("isin")).arg(r.integer("Tipo")).arg(r.text("DataUltValore"));
  EXPECT_EQ(righe, (QStringList{"1| |1|2018-12-31", "2|IT0000000002|11|2019-03-08", "3| |1|2019-03-08",
                                "4|VECCHIO|99|2018-12-31"}))
      << righe.join("  ").toStdString();
  EXPECT_TRUE(riepilogo().contains("Allineamento Isin, Tipo, DataUltValore da Prodotti a InfoTLX COMPLETATO!"));
}

// "Controlla dati aggiuntivi Prodotti InfoTLX" lists the catalogue's fixed-income products with
// incomplete bond data and offers "Marca" from the first time a run opens the list.
TEST_F(Pannello, DatiAggiuntiviIncompletiOffronoMarcaDallaPrimaApertura) {
  cat.prodotto({.key = 7, .descr = "BTP 7", .isin = "IT0000000007", .tipo = 11, .flagTlxMot = 1});
  cat.prodotto({.key = 8, .descr = "BTP 8", .isin = "IT0000000008", .tipo = 11, .flagTlxMot = 1});
  apri();
  prodotti().exec("INSERT INTO InfoTLXMOT (key, tipocoupon, tasso, cedola) VALUES (8, 2, 4.5, 2.25)");  // complete
  ASSERT_FALSE(products::elencoProdRFNulli::fMarca());  // as in a run just started
  apriPannello();
  bool marca = false;
  QStringList elenco;
  testsupport::whenShown("elencoProdRFNulli", [&](QWidget* l) {
    marca = testsupport::control<QPushButton>(l, "SSC_Marca")->isVisible();
    const auto* g = testsupport::control<grid::FlexGrid>(l, "gridRF");
    for (int r = 1; r < g->Rows(); ++r) elenco << g->TextMatrix(r, 1) + " " + g->TextMatrix(r, 2);
    QTest::mouseClick(testsupport::controlNamed(l, "cmannu"), Qt::LeftButton);
  });
  clic("SSC_CheckProdottiRF");
  EXPECT_TRUE(marca);
  EXPECT_EQ(elenco, QStringList{"7 IT0000000007"});
  EXPECT_FALSE(forms::loaded("elencoProdRFNulli"));
}

// The panel after a statistics run, kept on screen for a screenshot under Xvfb.
TEST_F(Pannello, DISABLED_Vetrina) {
  for (int k = 1; k <= 3; ++k) {
    prodotto(k);
    settimanali(k, d(2019, 3, 8), 60, 100 + k, 98);
  }
  apri();
  apriPannello();
  prompter->expectMsgBox(Contains("Operazione completata\r\nLetti 3 prodotti"));
  clic("SSC_InsVariazioniPeriodi");
  vetrina();
}

TEST_F(Pannello, ElaborazioneSenzaProdottiMostraZero) {
  apri();
  apriPannello();
  prompter->expectMsgBox(Contains("Operazione completata\r\nLetti 0 prodotti\r\nElaborati 0 prodotti\r\nData inizio = "));
  clic("SSC_InsVariazioniPeriodi");
  EXPECT_TRUE(riepilogo().contains("Allineamento Isin, Tipo, DataUltValore da Prodotti a InfoTLX COMPLETATO!"));
}

TEST_F(Pannello, RisposteNoNonCambianoNulla) {
  apri();
  apriPannello();
  prompter->expectMsgBox("Vuoi veramente avviare la procedura di scrittura valori su file testo?\r\n"
                         "L'operazione potrebbe durare alcuni minuti",
                         ui::vbNo);
  clic("SSC_ControlloValori");
  prompter->expectMsgBox("Vuoi avviare la procedura di invio database Prodotti.mdb?\r\n"
                         "L'operazione potrebbe durare alcuni minuti.",
                         ui::vbNo);
  clic("SSC_InvioProdotti");
  EXPECT_EQ(riepilogo(), "");
  EXPECT_EQ(file("XRAY20.txt"), "<assente>");
  EXPECT_EQ(forms::loaded("Amministratore"), w);
  EXPECT_FALSE(forms::loaded("InvioProdottiXXX"));
}

TEST_F(Pannello, ControlloValoriScriveIlRiepilogo) {
  apri();
  apriPannello();
  prompter->expectMsgBox(Contains("Vuoi veramente avviare"), ui::vbYes);
  clic("SSC_ControlloValori");
  EXPECT_EQ(riepilogo(), "Controllo Valori XRAY completata!\nPer controllare le anomalie ...");
  EXPECT_EQ(file("XRAY20.txt"), "");
}

TEST_F(Pannello, InvioCompattaEApreLaFinestraDiInvio) {
  apri();
  apriPannello();
  prompter->expectMsgBox(Contains("Vuoi avviare la procedura di invio database Prodotti.mdb?"), ui::vbYes);
  prompter->expectMsgBox("Inizio compattamento db Prodotti.mdb");
  prompter->expectMsgBox("Fine compattamento db Prodotti.mdb");
  // The send window starts its send by itself: this installation has no upload site.
  prompter->expectMsgBox(Contains("Invio non possibile: mancano le impostazioni [Invio] IndirizzoFTP"));
  clic("SSC_InvioProdotti");
  EXPECT_FALSE(forms::loaded("Amministratore"));
  EXPECT_TRUE(QFileInfo::exists(inst.programFile("BAKProdotti.mdb")));
  for (int i = 0; i < 200 && prompter->pending() > 0; ++i) QTest::qWait(10);
  EXPECT_EQ(prompter->pending(), 0);
  for (int i = 0; i < 200 && forms::loaded("InvioProdottiXXX"); ++i) QTest::qWait(10);
  EXPECT_FALSE(forms::loaded("InvioProdottiXXX"));
}

TEST_F(Pannello, TracciatoMovimentiPerGancio) {
  apri();
  apriPannello();
  EXPECT_TRUE(tracciato);  // the imports hand it over from their registration
  shell::hooks().preparaTracciatoMovimenti = nullptr;
  prompter->expectMsgBox("La preparazione del tracciato movimenti non è disponibile in questa versione di Brixo.");
  clic("SSC_PreparaTracMov");
  int chiamate = 0;
  shell::hooks().preparaTracciatoMovimenti = [&] { ++chiamate; };
  clic("SSC_PreparaTracMov");
  EXPECT_EQ(chiamate, 1);
}

// ---- the synonyms of CONVERTI ---------------------------------------------------------------

struct Sinonimi : Pannello {
  // The synonyms as stored: nr, isin, keyProd, TitoloBrixo, Valuta, tipoProd.
  QStringList sinonimi() const {
    const QString n = "verifica-converti";
    db::Connection cn = db::open(n, inst.programFile("Converti.mdb"));
    QStringList out;
    for (const db::Row& r : cn.query("SELECT * FROM CONVERTI ORDER BY nr"))
      out << QString("%1|%2|%3|%4|%5|%6")
                 .arg(r.integer("nr"))
                 .arg(r.text("isin"), QString::number(r.integer("keyProd")), r.text("TitoloBrixo"), r.text("Valuta"))
                 .arg(r.integer("tipoProd"));
    db::close(n);
    return out;
  }
  void sinonimo(int nr, const QString& isin) const {
    const QString n = "scrivi-converti";
    db::Connection cn = db::open(n, inst.programFile("Converti.mdb"));
    cn.exec("INSERT INTO CONVERTI (nr, Titolo, isin, keyProd, TitoloBrixo, Valuta, tipoProd) "
            "VALUES (?, 'TITOLO BANCA', ?, 77, 'vecchio', 'XXX', 9)",
            {nr, isin});
    db::close(n);
  }
  void comune(int key, const QString& isin, int valori) {
    cat.prodotto({key, "Fondo " + QString::number(key), isin, "USD", 5, 1});
    for (int i = 0; i < valori; ++i) cat.valore(key, d(2019, 3, 8).addDays(-i), 10 + i);
  }
};

TEST_F(Sinonimi, ScelteDelProdottoPerIsin) {
  comune(10, "IT10", 0);                       // the only one: chosen, valued or not
  comune(20, "IT20", 0);                       // several, none valued: nothing chosen
  comune(21, "IT20", 0);
  comune(30, "IT30", 5);                       // equal counts: the first read
  comune(31, "IT30", 5);
  comune(40, "IT40", 3);                       // a later one wins with a larger count
  comune(41, "IT40", 4);
  apri();
  for (const auto& [nr, isin] : {std::pair{1, "IT99"}, {2, "IT10"}, {3, "IT20"}, {4, "IT30"}, {5, "IT40"}, {6, ""}})
    sinonimo(nr, isin);
  apriPannello();
  prompter->expectMsgBox("operazione completata");
  clic("SSC_PreparaConverti");
  EXPECT_EQ(sinonimi(), (QStringList{"1|IT99|77|vecchio|XXX|9", "2|IT10|10|Fondo 10|USD|5", "3|IT20|0|||0",
                                     "4|IT30|30|Fondo 30|USD|5", "5|IT40|41|Fondo 41|USD|5", "6||77|vecchio|XXX|9"}));
  EXPECT_FALSE(db::Connection(shell::cnConverti).isOpen());
}

// A failure while writing is shown, writes nothing and leaves the conversion database closed.
TEST_F(Sinonimi, UnErroreNonLasciaApertoConverti) {
  comune(10, "IT10", 0);
  comune(11, "IT11", 0);
  apri();
  sinonimo(1, "IT10");
  sinonimo(2, "IT11");
  {
    db::Connection cn = db::open("blocca-converti", inst.programFile("Converti.mdb"));
    cn.exec("CREATE TRIGGER blocca BEFORE UPDATE ON CONVERTI WHEN NEW.nr = 2 BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END");
    db::close("blocca-converti");
  }
  prompter->expectMsgBox(Contains("riga bloccata"));
  EXPECT_EQ(products::applicaConverti(), -1);
  EXPECT_FALSE(db::Connection(shell::cnConverti).isOpen());
  EXPECT_EQ(sinonimi().first(), "1|IT10|77|vecchio|XXX|9");
}

TEST_F(Sinonimi, TabellaVuotaSoloIlMessaggio) {
  apri();
  prompter->expectMsgBox("operazione completata");
  EXPECT_EQ(products::applicaConverti(), 0);
  EXPECT_FALSE(db::Connection(shell::cnConverti).isOpen());
}

TEST_F(Sinonimi, ConvertiMancante) {
  apri();
  QFile::remove(inst.programFile("Converti.mdb"));
  prompter->expectMsgBox("Non esiste il database converti.mdb!");
  EXPECT_EQ(products::applicaConverti(), -1);
}

}  // namespace
}  // namespace productstest
