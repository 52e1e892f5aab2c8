// The navigation menu: every hand-over between the nine portfolio views, the plain entries,
// and where the copies of the menu differ.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>

#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/MenuNavigazione.h"
#include "shell/State.h"
#include "tests/shell_menu/StandIn.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

using standin::Vista;

QString voceDi(const QString& destinazione) {
  for (const char* v : {"mnuInsModPortafogli", "mnuCalcoloReg", "mnuMovimenti", "mnuComposizione", "mnuAcqVendProd",
                        "mnuAnalisiPerformance", "mnuInsPac", "mnuScadenze", "mnuAsset"})
    if (shell::MenuNavigazione::destinazione(v) == destinazione) return v;
  return QString();
}

struct Navigazione : ::testing::Test {
  testsupport::TempInstallation inst;
  std::unique_ptr<standin::Registrate> viste;

  void SetUp() override {
    standin::chiamate().clear();
    inst.openDatabases();
    db::Connection(shell::cnDbBrixo)
        .exec("INSERT INTO Portafogli (codPort, titoloPort, datapertura, tipoGestione, tipologia, consuTitolare) "
              "VALUES (12, 'Portafoglio Dodici', '2010-03-15', 2, 1, 0)");
    QStringList nomi = standin::vistePortafoglio() + standin::altreViste();
    nomi << "Rendieffe" << "listaCompleanni";
    viste = std::make_unique<standin::Registrate>(nomi);
  }
  void TearDown() override {
    forms::unloadAll();
    viste.reset();
  }

  // Opens a view as the source, with a portfolio (or "0") and, where it has one, a product.
  Vista* sorgente(const QString& nome, const QString& codice) {
    auto* v = qobject_cast<Vista*>(forms::show(nome));
    // Each box the view has: a name the view lacks is an error of the seam.
    const std::pair<QString, QString> caselle[] = {{Vista::boxCodice(nome), codice},
                                                   {Vista::boxTitolo(nome), "Portafoglio Dodici"},
                                                   {"lbl_codProdotto", "345"},
                                                   {"txtFondo", "Fondo Tre"}};
    for (const auto& [casella, testo] : caselle)
      if (forms::findControl(v, casella)) forms::setControlText(v, casella, testo);
    return v;
  }
  static bool conBordo(QWidget* w, const QString& controllo) {
    auto* e = w->findChild<QLineEdit*>(controllo);
    return e && e->hasFrame();
  }
};

TEST_F(Navigazione, HandOverBetweenEveryPairOfPortfolioViews) {
  shell::ShellState& s = shell::state();
  const QStringList pv = standin::vistePortafoglio();
  const QSet<QString> semplici = {"pac", "Scadenziario", "AssetAllocation"};
  for (const QString& src : pv) {
    for (const QString& dst : pv) {
      if (src == dst) continue;
      SCOPED_TRACE((src + " -> " + dst).toStdString());
      forms::unloadAll();
      standin::chiamate().clear();
      s.flagNavigazione = 0;
      s.valoreRitorno = "05/06/2007";  // the opening date the source's own load left
      s.codPortScelto.clear();
      Vista* v = sorgente(src, "12");
      v->menu()->esegui(voceDi(dst));

      EXPECT_FALSE(forms::loaded(src)) << "the source closes";
      QWidget* t = forms::loaded(dst);
      ASSERT_TRUE(t);
      EXPECT_TRUE(t->isVisible());
      EXPECT_EQ(forms::controlText(t, Vista::boxCodice(dst)), "12");
      if (dst == "Portafo")
        EXPECT_EQ(forms::controlText(t, "txtTitolo"), src == "movBan" ? "Portafoglio Dodici" : "");
      else
        EXPECT_EQ(forms::controlText(t, Vista::boxTitolo(dst)), "Portafoglio Dodici");

      // The load member, with the flag set and before or after showing.
      const QString membro = dst == "Deptito"        ? "Command2_Click"
                             : dst == "Scadenziario" ? "mettiMov"
                             : dst == "Portafo"      ? "RicercaCod"
                             : dst == "pac"          ? ""
                                                     : "Command5_Click";
      if (membro.isEmpty()) {
        EXPECT_TRUE(standin::chiamate().empty());
      } else {
        ASSERT_EQ(standin::chiamate().size(), 1u);
        const standin::Chiamata& c = standin::chiamate().front();
        EXPECT_EQ(c.vista, dst);
        EXPECT_EQ(c.membro, membro);
        EXPECT_EQ(c.flag, dst == "Portafo" ? 0 : 1);
        EXPECT_EQ(c.codice, "12");
        const bool prima = dst == "Scadenziario" || dst == "AssetAllocation" || src == "Portafo";
        EXPECT_EQ(c.visibile, !prima);
      }
      EXPECT_EQ(s.flagNavigazione, dst == "Portafo" ? 0 : 1);

      // The title box drawn without a border.
      if (dst != "Portafo") {
        bool senzaBordo = semplici.contains(dst) || semplici.contains(src);
        if (dst == "Ricporta") senzaBordo = senzaBordo || src == "AnalisiPerformance";
        if (dst == "AnalisiPerformance") senzaBordo = senzaBordo || src == "Ricporta";
        EXPECT_EQ(conBordo(t, Vista::boxTitolo(dst)), !senzaBordo);
      } else {
        EXPECT_TRUE(conBordo(t, "txtTitolo"));
      }

      // The further boxes.
      if (dst == "MovProd") {
        const bool rilegge = src == "Ricporta" || src == "AnalisiPerformance" || src == "Portafo";
        const QString apertura = rilegge ? "15/03/2010" : "05/06/2007";
        EXPECT_EQ(forms::controlText(t, "dtap"), apertura);
        EXPECT_EQ(forms::controlText(t, "dtpDataDA"), apertura);
      }
      if (dst == "pac") {
        EXPECT_EQ(forms::controlText(t, "lbl_codProdotto"), src == "MovProd" ? "345" : "0");
      }
      if (dst == "Scadenziario") {
        EXPECT_EQ(forms::controlText(t, "dtpDataDA"), "15/03/2010");
        const bool prodotto = src == "MovProd" || src == "pac";
        EXPECT_EQ(forms::controlText(t, "codProdo"), prodotto ? "345" : "0");
        EXPECT_EQ(forms::controlText(t, "txtFondo"), prodotto ? "Fondo Tre" : "");
        EXPECT_EQ(conBordo(t, "txtFondo"), !prodotto);
      }
      if (src == "Portafo") {
        EXPECT_EQ(s.codPortScelto, "12");
        EXPECT_EQ(s.titoloPortScelto, "Portafoglio Dodici");
        EXPECT_EQ(s.valoreRitorno, "15/03/2010");
      }
    }
  }
}

TEST_F(Navigazione, WithoutACurrentPortfolioTheTargetOpensEmpty) {
  shell::ShellState& s = shell::state();
  const QStringList pv = standin::vistePortafoglio();
  for (const QString& src : pv) {
    for (const QString& dst : pv) {
      if (src == dst) continue;
      SCOPED_TRACE((src + " -> " + dst).toStdString());
      forms::unloadAll();
      standin::chiamate().clear();
      s.flagNavigazione = 1;  // left by an earlier hand-over: kept
      sorgente(src, src == "Portafo" ? "" : "0")->menu()->esegui(voceDi(dst));
      EXPECT_FALSE(forms::loaded(src));
      QWidget* t = forms::loaded(dst);
      ASSERT_TRUE(t);
      EXPECT_TRUE(t->isVisible());
      EXPECT_EQ(forms::controlText(t, Vista::boxCodice(dst)), dst == "Portafo" ? "" : "0");
      EXPECT_TRUE(standin::chiamate().empty());
      EXPECT_EQ(s.flagNavigazione, 1);
    }
  }
  // Test N: an empty code box has no portfolio; test T hands it over as it stands.
  forms::unloadAll();
  sorgente("MovProd", "")->menu()->esegui("mnuScadenze");
  EXPECT_TRUE(standin::chiamate().empty());
  sorgente("MovProd", "")->menu()->esegui("mnuCalcoloReg");
  ASSERT_EQ(standin::chiamate().size(), 1u);
  EXPECT_EQ(standin::chiamate().front().codice, "");
}

TEST_F(Navigazione, PlainEntriesShowTheTargetAndCloseTheView) {
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 0;
  auto* v = qobject_cast<Vista*>(forms::show("Nomins"));
  v->menu()->esegui("mnuCalcoloReg");  // a view without a portfolio hands nothing over
  EXPECT_FALSE(forms::loaded("Nomins"));
  ASSERT_TRUE(forms::loaded("Deptito"));
  EXPECT_EQ(forms::controlText(forms::loaded("Deptito"), "codeban"), "0");
  EXPECT_TRUE(standin::chiamate().empty());
  EXPECT_EQ(s.flagNavigazione, 0);

  // From a portfolio view to a view without a portfolio.
  sorgente("Ricporta", "12")->menu()->esegui("mnuCompleanni");
  EXPECT_TRUE(forms::loaded("listaCompleanni"));
  EXPECT_FALSE(forms::loaded("Ricporta"));

  // A target no subsystem has registered yet: a message and nothing else.
  forms::unregisterForm("Rivalu");
  testsupport::ScriptedPrompter p;
  p.expectMsgBox(forms::unavailableMessage("Rivalu"));
  s.flagNavigazione = 0;
  sorgente("MovProd", "12")->menu()->esegui("mnuFunzMon");
  EXPECT_TRUE(forms::loaded("MovProd"));
  EXPECT_EQ(s.flagNavigazione, 0);
}

TEST_F(Navigazione, MenuEntriesAndTheirCopies) {
  auto* v = qobject_cast<Vista*>(forms::show("MovProd"));
  shell::MenuNavigazione* m = v->menu();
  EXPECT_EQ(m->voce("menu")->text(), "&MENU");
  EXPECT_EQ(m->voce("mnuAttivita")->text(), "Attività svolte");
  EXPECT_FALSE(m->voce("mnuAcqVendProd")->isEnabled());  // its own entry
  EXPECT_FALSE(m->voce("mnuNonPortNomi")->isVisible());
  EXPECT_FALSE(m->voce("mnuNonPortNomi")->isEnabled());
  EXPECT_FALSE(m->voce("help")->isVisible());
  EXPECT_TRUE(m->voce("mnuInsAutoDiv"));
  int voci = 0;
  for (QAction* a : m->barra()->findChildren<QAction*>())
    if (!a->objectName().isEmpty() && a->objectName() != "MenuNavigazioneBarra") ++voci;
  EXPECT_EQ(voci, 35);

  // The five views whose own entry stays available do nothing with it.
  auto* nomins = qobject_cast<Vista*>(forms::show("Nomins"));
  EXPECT_TRUE(nomins->menu()->voce("mnuInsModNomi")->isEnabled());
  nomins->menu()->esegui("mnuInsModNomi");
  EXPECT_TRUE(forms::loaded("Nomins"));

  EXPECT_FALSE(qobject_cast<Vista*>(forms::show("AnaListePersonali"))->menu()->voce("mnuInsAutoDiv"));
  EXPECT_FALSE(qobject_cast<Vista*>(forms::show("Rubrica"))->menu()->voce("mnuControlloDocumenti"));

  // Entries without a command.
  const std::pair<const char*, const char*> senza[] = {{"AnaListePersonali", "mnuRubrica"},
                                                      {"AnaListePersonali", "mnuMovimenti"},
                                                      {"AnaListePersonali", "mnuInsPac"},
                                                      {"ControlloDocumenti", "mnuScadenze"},
                                                      {"dividendiElabora", "mnuAgenda"}};
  for (const auto& [vista, voce] : senza) {
    forms::unloadAll();
    qobject_cast<Vista*>(forms::show(vista))->menu()->esegui(voce);
    EXPECT_TRUE(forms::loaded(vista)) << vista << " " << voce;
    EXPECT_FALSE(forms::loaded(shell::MenuNavigazione::destinazione(voce))) << voce;
  }
}

TEST_F(Navigazione, StepsOfSingleViews) {
  // Composition: fourteen entries close the product-return view first, the others leave it.
  forms::show("Rendieffe");
  sorgente("Ricporta", "12")->menu()->esegui("mnuCompleanni");
  EXPECT_TRUE(forms::loaded("Rendieffe"));
  sorgente("AnalisiPerformance", "12")->menu()->esegui("mnuRubrica");
  EXPECT_FALSE(forms::loaded("Rendieffe"));

  // Product movements: "Calcolo REG" first closes the composition view.
  forms::unloadAll();
  forms::show("Ricporta");
  sorgente("MovProd", "12")->menu()->esegui("mnuCalcoloReg");
  EXPECT_FALSE(forms::loaded("Ricporta"));
  EXPECT_TRUE(forms::loaded("Deptito"));

  // Asset allocation: its leave check can stop an entry; "Compleanni" runs without it.
  forms::unloadAll();
  Vista* asset = sorgente("AssetAllocation", "12");
  int controlli = 0;
  asset->menu()->setControlloUscita([&controlli] {
    ++controlli;
    return false;
  });
  shell::state().flagNavigazione = 0;
  asset->menu()->esegui("mnuCalcoloReg");
  EXPECT_TRUE(forms::loaded("AssetAllocation"));
  EXPECT_FALSE(forms::loaded("Deptito"));
  EXPECT_EQ(shell::state().flagNavigazione, 0);
  asset->menu()->esegui("mnuCompleanni");
  EXPECT_FALSE(forms::loaded("AssetAllocation"));
  EXPECT_EQ(controlli, 1);

  // The portfolio card's check before "&MENU".
  forms::unloadAll();
  Vista* card = sorgente("Portafo", "12");
  bool chiesto = false;
  card->menu()->setControlloUscita([&chiesto] { return chiesto = true; });
  card->menu()->esegui("mnuInquiryPort");
  EXPECT_FALSE(chiesto);

  // In the document archive the title "ANALISI PRODOTTI" opens the analysis.
  forms::unloadAll();
  qobject_cast<Vista*>(forms::show("qryDoc"))->menu()->esegui("mnuAnProd");
  EXPECT_TRUE(forms::loaded("Anaprod"));
  EXPECT_FALSE(forms::loaded("qryDoc"));
}

TEST_F(Navigazione, ClickedEntriesRunFromTheEventLoop) {
  Vista* v = sorgente("movBan", "12");
  v->menu()->voce("mnuInsModPortafogli")->trigger();
  EXPECT_TRUE(forms::loaded("movBan"));  // not yet: the entry runs once the click is over
  QCoreApplication::processEvents();
  EXPECT_FALSE(forms::loaded("movBan"));
  ASSERT_TRUE(forms::loaded("Portafo"));
  EXPECT_EQ(forms::controlText(forms::loaded("Portafo"), "txtTitolo"), "Portafoglio Dodici");
}

}  // namespace
