// The copy of a portfolio: through the card's button and the dialog, and the rows it writes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/forms/Forms.h"
#include "portfolios/Copia.h"
#include "shell/Oggi.h"
#include "tests/portfolios/Supporto.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using portfoliotest::quandoAperta;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const char* kCompletata = "Operazione di copia Portafoglio completata";

struct Copia : ::testing::Test {
  portfoliotest::Ufficio u;
  db::Connection cn = u.cn();
  Copia() {
    u.nome(2, "Bianchi", "Anna");
    u.pf.scheda({12, "Rossi Dossier"});
    u.pf.titolare({12, 1, 60, 1, 0, QDate(2015, 1, 2), QDate(2020, 1, 1)});
    u.pf.titolare({12, 2, 40, 2, 1, QDate(2015, 1, 2)});
    u.portafoglio({57, "Altro"});
    cn.exec("UPDATE Portafogli SET paese = NULL, cineur = 'IT', cin = '', NDG = 'N1' WHERE codPort = 12");
    cn.insert("Deptito", {{"codport", 12}, {"datadep", "2016-01-01"}, {"valore", 1000.0}});
    cn.insert("Movimenti", {{"codport", 12}, {"datope", "2016-01-02"}, {"importo", 500.0}, {"descri", "Versamento"}, {"tipo", 3}});
    // A plan with three instalments, an agreement with its purchase and repayment rows, and a
    // movement of a proposal with running figures on a half of the fourth decimal.
    cn.insert("pac", {{"cod", 4}, {"codport", 12}, {"descr", "PAC"}, {"codProd", 100}, {"numra", 3}, {"freq", 1}, {"importo", 50.0}});
    for (int i = 1; i <= 3; ++i)
      movimento(20 + i, QString("2016-0%1-05").arg(i), 100, 50, 4, 0);
    cn.insert("PCT", {{"key", 9}, {"codPort", 12}, {"descr", "Pronti"}, {"dataAcq", "2016-02-01"}, {"importoAcq", 1000.0},
                      {"dataRimborso", "2016-05-01"}, {"importoRimborso", 1010.0}, {"rendimento", 1.0},
                      {"codMovAcquisto", 31}, {"codMovRimborso", 32}});
    movimento(31, "2016-02-01", 3000000, 1000, 0, 9);
    movimento(32, "2016-05-01", 3000000, -1010, 0, 9);
    movimento(40, "2016-06-01", 200, 10, 0, 0, 0.03125, 0.09375);
    movimento(35, "2016-06-01", 200, 10, 0, 0, 1.03125, 2.0);  // same day, lower key
    cn.exec("UPDATE ProdottiMovimenti SET keyTestata = 5, keyElemento = 6, scoperto = 1, rateoCed = 0.5 WHERE key = 40");
  }
  void movimento(qint64 key, const QString& data, qint64 prodotto, double importo, qint64 pac, qint64 pct,
                 double valore = 0, double quote = 0) {
    cn.insert("ProdottiMovimenti", {{"key", key}, {"codport", 12}, {"codprod", prodotto}, {"datope", data},
                                    {"importo", importo}, {"codpac", pac}, {"codPCT", pct},
                                    {"valoreDopoOp", valore}, {"quoteDopoOp", quote}});
  }
  qint64 conta(const QString& sql, const QVariantList& p = {}) const { return cn.scalar(sql, p).toLongLong(); }
  // Every row of the source, to compare before and after.
  QStringList sorgente() const {
    QStringList out;
    for (const char* t : {"Portafogli WHERE codPort = 12", "portNom WHERE codPort = 12", "Deptito WHERE codport = 12",
                          "Movimenti WHERE codport = 12", "ProdottiMovimenti WHERE codport = 12",
                          "pac WHERE codport = 12", "PCT WHERE codPort = 12"})
      for (const db::Row& r : cn.query(QString("SELECT * FROM ") + t + " ORDER BY 1, 2")) {
        QStringList v;
        for (int i = 0; i < r.count(); ++i) v << r.value(i).toString();
        out << v.join("|");
      }
    return out;
  }
  // The card showing portfolio 12, its copy button pressed; `dialogo` runs in the dialog.
  QWidget* dallaCarta(std::function<void(QWidget*)> dialogo) {
    QWidget* c = portfoliotest::carta();
    forms::setControlText(c, "SSCodPort", "12");
    forms::call(c, "RicercaCod");
    quandoAperta("copiaPortafogli", dialogo);
    control<QAbstractButton>(c, "SSC_CopiaPorta")->click();
    return c;
  }
};

}  // namespace

TEST_F(Copia, FromTheCardTheCopyTakesTheNextCodeAndTheCardShowsTheSourceAgain) {
  shell::impostaOggi(QDate(2024, 6, 3));
  ScriptedPrompter p;
  p.expectMsgBox(kCompletata);
  const QStringList prima = sorgente();
  QWidget* c = dallaCarta([](QWidget* d) {
    EXPECT_EQ(forms::controlText(d, "txtTitolo"), "Rossi Dossier Copia");
    EXPECT_EQ(forms::controlText(d, "txtcodport"), "12");
    EXPECT_TRUE(forms::controlText(d, "lblAvviso").startsWith("Sarà generata una copia del Portafoglio\r\n\r\n\"Rossi Dossier\""));
    EXPECT_TRUE(forms::controlText(d, "lblAvviso2").endsWith("- Le proposte di Asset Allocation collegate "));
    control<QAbstractButton>(d, "SSC_CopiaPort")->click();
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(portfoliotest::chiusa("copiaPortafogli"));
  EXPECT_EQ(forms::controlText(c, "SSCodPort"), "12");
  EXPECT_EQ(forms::controlText(c, "txtTitolo"), "Rossi Dossier");

  // 57 was the highest code: the copy is 58, a copy of 12 in state 3, today.
  const auto r = cn.first("SELECT * FROM Portafogli WHERE codPort = 58");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text("titoloPort"), "Rossi Dossier Copia");
  EXPECT_EQ(r->integer("stato"), 3);
  EXPECT_EQ(r->integer("flagCopia"), 12);
  EXPECT_EQ(r->text("dataStato"), "2024-06-03");
  EXPECT_EQ(r->text("paese"), " ");
  EXPECT_EQ(r->text("cineur"), "IT");
  EXPECT_EQ(r->text("cin"), " ");
  EXPECT_EQ(r->text("NDG"), "N1");
  EXPECT_EQ(r->integer("keyIncarico"), 0);
  EXPECT_EQ(sorgente(), prima);  // the source unchanged

  // Holders: the end date only where the source had one.
  const auto titolari = cn.query("SELECT * FROM portNom WHERE codPort = 58 ORDER BY cnom");
  ASSERT_EQ(titolari.size(), 2u);
  EXPECT_EQ(titolari[0].text("datfin"), "2020-01-01");
  EXPECT_TRUE(titolari[1].isNull("datfin"));
  EXPECT_EQ(titolari[1].integer("parentela"), 1);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Deptito WHERE codport = 58 AND valore = 1000"), 1);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Movimenti WHERE codport = 58 AND tipo = 0 AND descri = 'Versamento'"), 1);
}

TEST_F(Copia, PlansAgreementsAndRunningFiguresOfTheCopy) {
  ScriptedPrompter p;
  ASSERT_EQ(portfolios::copiaPortafoglio(12, "Simulazione").codPort, 58);
  // The new plan and agreement: their instalments and rows re-keyed, the source's untouched.
  const qint64 piano = conta("SELECT cod FROM pac WHERE codport = 58");
  const qint64 accordo = conta("SELECT key FROM PCT WHERE codPort = 58");
  EXPECT_NE(piano, 4);
  EXPECT_NE(accordo, 9);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 58 AND codpac = ?", {piano}), 3);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 12 AND codpac = 4"), 3);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 58 AND codPCT = ?", {accordo}), 2);
  // The copied agreement names the copied purchase and repayment rows.
  const auto pct = cn.first("SELECT * FROM PCT WHERE codPort = 58");
  EXPECT_EQ(conta("SELECT importo FROM ProdottiMovimenti WHERE key = ? AND codport = 58", {pct->integer("codMovAcquisto")}), 1000);
  EXPECT_EQ(conta("SELECT importo FROM ProdottiMovimenti WHERE key = ? AND codport = 58", {pct->integer("codMovRimborso")}), -1010);
  // Stored in ascending source key: 35 before 40 on the same day. No proposal link, the
  // table's defaults for scoperto and rateoCed, running figures to 4 decimals, halves to even.
  const auto giorno = cn.query("SELECT * FROM ProdottiMovimenti WHERE codport = 58 AND datope = '2016-06-01' ORDER BY key");
  ASSERT_EQ(giorno.size(), 2u);
  EXPECT_DOUBLE_EQ(giorno[0].number("valoreDopoOp"), 1.0312);
  EXPECT_DOUBLE_EQ(giorno[1].number("valoreDopoOp"), 0.0312);
  EXPECT_DOUBLE_EQ(giorno[1].number("quoteDopoOp"), 0.0938);
  EXPECT_EQ(giorno[1].integer("keyTestata"), 0);
  EXPECT_EQ(giorno[1].integer("keyElemento"), 0);
  EXPECT_EQ(giorno[1].integer("scoperto"), 0);
  EXPECT_EQ(giorno[1].number("rateoCed"), 0);
  EXPECT_EQ(conta("SELECT keyTestata FROM ProdottiMovimenti WHERE key = 40"), 5);
  // A plan without an instalment date stays without one.
  EXPECT_TRUE(cn.first("SELECT datarata FROM pac WHERE codport = 58")->isNull("datarata"));

  // A copy of the copy: state 3, flagCopia the copy's code.
  ASSERT_EQ(portfolios::copiaPortafoglio(58, "Simulazione 2").codPort, 59);
  EXPECT_EQ(conta("SELECT flagCopia FROM Portafogli WHERE codPort = 59"), 58);
  EXPECT_EQ(conta("SELECT stato FROM Portafogli WHERE codPort = 59"), 3);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codport = 59"), 7);
}

TEST_F(Copia, RefusalsAndFailuresStoreNothing) {
  ScriptedPrompter p;
  const qint64 portafogli = conta("SELECT COUNT(*) FROM Portafogli");
  // A title in use and an empty title keep the dialog open; Rientra closes it.
  p.expectMsgBox("Esiste già un portafoglio con Titolo: \"Altro\"!\nModifica il Titolo.")
      .expectMsgBox("Titolo obbligatorio");
  dallaCarta([](QWidget* d) {
    forms::setControlText(d, "txtTitolo", "Altro");
    control<QAbstractButton>(d, "SSC_CopiaPort")->click();
    forms::setControlText(d, "txtTitolo", "   ");
    control<QAbstractButton>(d, "SSC_CopiaPort")->click();
    EXPECT_TRUE(d->isVisible());
    control<QAbstractButton>(d, "SSC_Rientra")->click();
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Portafogli"), portafogli);

  // A source gone meanwhile stores nothing.
  EXPECT_EQ(portfolios::copiaPortafoglio(77, "Nessuno").esito, portfolios::EsitoCopia::SorgenteMancante);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Portafogli"), portafogli);

  // A write failing midway (the agreements) leaves no partial copy, and is reported.
  cn.exec("CREATE TRIGGER guasto BEFORE INSERT ON PCT BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  p.expectMsgBox(Contains("Copia non eseguita."));
  dallaCarta([](QWidget* d) {
    control<QAbstractButton>(d, "SSC_CopiaPort")->click();
    control<QAbstractButton>(d, "SSC_Rientra")->click();
  });
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Portafogli"), portafogli);
  for (const char* t : {"portNom", "Deptito", "Movimenti", "ProdottiMovimenti", "pac"})
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1 WHERE codport = 58").arg(t)), 0) << t;
}
