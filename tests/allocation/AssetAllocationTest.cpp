// The asset allocation view driven by its control names: the hand-over and the list, the
// selection, the entry of elements with their signs and totals, the rewrite, removal and
// re-sequencing, the save with its refusals and the figures before, the copy, the deletion,
// the notes and the guard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "allocation/State.h"
#include "allocation/forms/AssetAllocation.h"
#include "allocation/forms/AssetNote.h"
#include "app/sample/Sample.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Entry.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Kit.h"
#include "platform/grid/FlexGrid.h"
#include "portfolios/forms/Listban.h"
#include "products/search/forms/Fondi.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/MenuNavigazione.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/allocation/Proposte.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

QDate d(int y, int m, int g) { return QDate(y, m, g); }

// The portfolio picker: picks the portfolio it was given, as the real one writes it.
qint64& portafoglioScelto() {
  static qint64 c = 0;
  return c;
}
class Listban : public QDialog {
 public:
  Listban() {
    setObjectName("Listban");
    (new QVBoxLayout(this))->addWidget(forms::make<QLineEdit>(this, "Bancapar"));
  }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    shell::ShellState& s = shell::state();
    if (portafoglioScelto() != 0) {
      s.codPortScelto = QString::number(portafoglioScelto());
      shell::intestazionePortafoglio(s.codPortScelto);
    }
    QTimer::singleShot(0, this, &QDialog::accept);
  }
};

// The product picker: picks the product it was given (0: closed without a pick).
qint64& prodottoScelto() {
  static qint64 c = 0;
  return c;
}
class Fondi : public QDialog {
  Q_OBJECT
 public:
  Fondi() {
    setObjectName("Fondi");
    (new QVBoxLayout(this))->addWidget(forms::make<QLineEdit>(this, "txtRicerca"));
  }
 public slots:
  void SSC_Ricerca_Click() {}

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    if (prodottoScelto() != 0) engine::state().codProdCorrente = prodottoScelto();
    QTimer::singleShot(0, this, &QDialog::accept);
  }
};

// The note editor: stores the note it was given into the note its opener named.
QString& notaScritta() {
  static QString n;
  return n;
}
QString& didascaliaNota() {
  static QString n;
  return n;
}
class AssetNote : public QDialog {
 public:
  AssetNote() { setObjectName("AssetNote"); }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    didascaliaNota() = windowTitle();
    (shell::state().formChiamante == "TESTATA" ? allocation::state().notaTestata : allocation::state().notaElemento) =
        notaScritta();
    QTimer::singleShot(0, this, &QDialog::accept);
  }
};

struct Vista : ::testing::Test {
  testsupport::TempInstallation inst;
  db::Connection cn{shell::cnDbBrixo};
  ScriptedPrompter p;
  QWidget* f = nullptr;
  qint64 eseguita = 0, aperta = 0;

  void SetUp() override {
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2024, 1, 1), d(2024, 12, 31));
    cat.prodotto({101, "Fondo Azionario", "IT0000000101"});
    cat.prodotto({102, "Fondo Monetario", "IT0000000102"});
    cat.prodotto({103, "Zero Coupon 2030", "IT0000000103", "EUR", 13});
    cat.valore(101, d(2024, 1, 10), 10);
    cat.valore(101, d(2024, 6, 28), 12.3456);
    cat.valore(102, d(2024, 6, 28), 10);
    cat.valore(103, d(2024, 6, 28), 99.5);
    cat.scrivi();
    {
      sample::Ufficio uff(inst.dataFolder());
      uff.portafoglio({7, "Rossi Mario", 1, 2, d(2024, 1, 1)});
      uff.portafoglio({8, "Bianchi Anna", 1, 1, d(2024, 1, 1)});
      uff.portafoglio({9, "Verdi Luca", 1, 0, d(2024, 1, 1)});  // Solo Globale
      sample::Obbligazione zc;
      zc.key = 103;
      zc.numCedole = 0;
      zc.data1 = "0301";
      zc.dataEmissione = d(2020, 3, 1);
      zc.dataScadenza = d(2030, 3, 1);
      uff.obbligazione(zc);
      uff.movimento(sample::movimento(7, 101, d(2024, 1, 10), 2000, 200, 200, 2000));
      eseguita = uff.proposta({7, d(2024, 2, 1), "Eseguita", 0, "", 0});
      uff.elementoAsset(eseguita, 7, 101);
      sample::Movimento m = sample::movimento(7, 102, d(2024, 2, 5), 100, 10, 10, 100);
      m.keyTestata = static_cast<int>(eseguita);
      uff.movimento(m);
      aperta = uff.proposta({7, d(2024, 3, 1), "Aperta", 250, "nota vecchia", 0});
    }
    inst.openDatabases();
    cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, quote, importo, flagAcqVend) "
            "VALUES (?, 7, 10, 101, -20, -250, 1)",
            {aperta});
    shell::state().nomeUfficio = "Studio Prova";
    forms::registerForm("Listban", [] { return new Listban; });
    forms::registerForm("Fondi", [] { return new Fondi; });
    forms::registerForm("AssetNote", [] { return new AssetNote; });
    portafoglioScelto() = 0;
    prodottoScelto() = 0;
    notaScritta().clear();
    f = forms::show("AssetAllocation");
    QApplication::processEvents();
  }
  void TearDown() override {
    forms::unloadAll();
    forms::registerForm("Listban", [] { return new portfolios::Listban; });
    forms::registerForm("Fondi", [] { return new products::Fondi; });
    forms::registerForm("AssetNote", [] { return new allocation::AssetNote; });
  }

  QString testo(const QString& c) const { return forms::controlText(f, c); }
  void scrivi(const QString& c, const QString& t) const { forms::setControlText(f, c, t); }
  void premi(const QString& b) const { control<QPushButton>(f, b)->click(); }
  bool attivo(const QString& b) const { return control<QPushButton>(f, b)->isEnabled(); }
  grid::FlexGrid* testate() const { return control<grid::FlexGrid>(f, "flxTestata"); }
  grid::FlexGrid* elementi() const { return control<grid::FlexGrid>(f, "flxElementi"); }
  QString cella(grid::FlexGrid* g, int r, int c) const { return g->TextMatrix(r, c); }
  QString riga(int r) const {
    QStringList s;
    for (int c : {0, 1, 3, 8, 9, 13}) s << cella(elementi(), r, c);
    return s.join('|');
  }
  QColor coloreCella(int r, int c) const {
    grid::FlexGrid* g = elementi();
    return g->CellForeColor(r, c);
  }
  QColor colore(const QString& c) const { return forms::textColour(control<QWidget>(f, c)); }

  void consegna(qint64 cod, const QString& titolo) {
    shell::state().flagNavigazione = 1;
    shell::state().codPortScelto = QString::number(cod);
    shell::state().titoloPortScelto = titolo;
    scrivi("codporta", QString::number(cod));
    scrivi("txtPortafoglio", titolo);
    forms::call(f, "Command5_Click");
  }
  // A product picked with the picker, then the direction, the mode and the figures typed.
  void elemento(qint64 prodotto, const QString& direzione, const QString& modo, const QString& quote,
                const QString& importo) {
    prodottoScelto() = prodotto;
    premi("cmdTrovaFondi");
    auto* tv = control<QComboBox>(f, "cbTipoValori");
    tv->setCurrentIndex(tv->findText(direzione));
    forms::call(f, "cbTipoValori_Click");
    auto* qe = control<QComboBox>(f, "cbQuoteEuro");
    qe->setCurrentIndex(qe->findText(modo));
    scrivi("txtQuote", quote);
    scrivi("txtImporto", importo);
    premi("SSC_AggGriglia");
  }
  void nuovaProposta(const QString& descrizione) {
    consegna(7, "Rossi Mario");
    control<QDateEdit>(f, "dtpDataProposta")->setDate(d(2024, 6, 28));
    scrivi("txtDescrizione", descrizione);
  }
};

}  // namespace

TEST_F(Vista, HandOverListsTheProposalsAndSelectionLoadsOne) {
  EXPECT_EQ(f->windowTitle(),
            "BRIXO -- Studio Prova -- ASSET ALLOCATION: Inserimento modifica e cancellazione Asset Allocation");
  EXPECT_EQ(testo("numero"), "30");
  EXPECT_FALSE(control<QWidget>(f, "dtpDataDA")->isVisible());
  EXPECT_TRUE(forms::captionRed(control<QRadioButton>(f, "sele_2")));
  consegna(7, "Rossi Mario");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 2");
  EXPECT_EQ(cella(testate(), 1, 3), "Aperta");
  EXPECT_EQ(cella(testate(), 1, 4), "*");
  EXPECT_EQ(cella(testate(), 1, 8), " ");
  EXPECT_EQ(cella(testate(), 2, 8), "05/02/2024");
  EXPECT_EQ(cella(testate(), 1, 9), "250,00");
  EXPECT_TRUE(testo("lblInfoConsu").startsWith("Aperto il: 01/01/2024 - "));
  EXPECT_FALSE(control<QLineEdit>(f, "txtPortafoglio")->hasFrame());
  EXPECT_EQ(shell::state().flagNavigazione, 0);

  // The executed proposal: read-only, but it can be copied and printed.
  testsupport::clickCell(testate(), 2, 3);
  EXPECT_EQ(testo("txtDescrizione"), "Eseguita");
  EXPECT_EQ(testo("SSC_Memorizza"), "Modifica");
  for (const char* b : {"SSC_Memorizza", "SSC_AggGriglia", "SSC_ListaRin", "SSC_PulisciElementi", "SSC_Verifica"})
    EXPECT_FALSE(attivo(b)) << b;
  EXPECT_TRUE(attivo("SSC_CopiaAsset"));
  EXPECT_TRUE(attivo("SSC_Stampa"));
  testsupport::clickCell(testate(), 1, 3);
  EXPECT_TRUE(attivo("SSC_Memorizza"));
  EXPECT_EQ(riga(1), "1|10|101|-20,0000|-250,00|1");
  EXPECT_EQ(elementi()->Rows(), 2);
  EXPECT_EQ(allocation::state().notaTestata, "nota vecchia");
  EXPECT_EQ(testo("lbTotVendite"), "250,00");
  EXPECT_EQ(testo("lbTotLiquidita"), "250,00");

  // "Ultimi" with the filter "Eseguiti"; a search text with a double quote in "Data".
  auto* filtro = control<QComboBox>(f, "cbtipoAsset");
  filtro->setCurrentIndex(1);
  premi("SSC_Ricerca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 1");
  EXPECT_EQ(cella(testate(), 1, 3), "Eseguita");
  filtro->setCurrentIndex(0);
  control<QRadioButton>(f, "sele_2")->click();
  control<QDateEdit>(f, "dtpDataDA")->setDate(d(2024, 1, 1));
  scrivi("txtRicercaDescrizione", "\"Aperta");
  premi("SSC_Ricerca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 0");
  scrivi("txtRicercaDescrizione", "pert");
  premi("SSC_Ricerca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 1");

  // A "Solo Globale" portfolio is warned about and still listed.
  p.expectMsgBox("Il portafoglio \"Verdi Luca\" è a gestione Globale!\r\nNon è possibile caricare 'Asset "
                 "Allocation'!\r\nCambiare tipo di gestione da Globale a Totale/Prodotti.");
  consegna(9, "Verdi Luca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 0");
}

TEST_F(Vista, ElementsTheirSignsTotalsRewriteRemovalAndSequence) {
  nuovaProposta("Ribilanciamento");
  // A sale of 100 units of a fund at 12,3456; the pick of a product sets "Acquisti", "per Euro".
  elemento(101, "Vendite", "per Quote", "100", "0");
  EXPECT_EQ(riga(1), "1|10|101|-100,0000|-1.234,56|1");
  EXPECT_EQ(coloreCella(1, 9), QColor(255, 0, 0));
  EXPECT_EQ(testo("txtcodProd"), "0");
  // A bond bought by units: 10.000 x 0,995.
  elemento(103, "Acquisti", "per Quote", "10000", "0");
  EXPECT_EQ(riga(2), "2|20|103|10.000,0000|9.950,00|1");
  EXPECT_EQ(coloreCella(2, 9), QColor(0, 64, 0));
  // The same product again is refused.
  p.expectMsgBox("Non è possibile inserire un prodotto più volte!");
  elemento(101, "Acquisti", "per Euro", "0", "50");
  EXPECT_EQ(elementi()->Rows(), 3);
  // Zero figures are refused by mode, and the entry is kept.
  p.expectMsgBox("Importo pari a zero!");
  elemento(102, "Acquisti", "per Euro", "0", "0");
  EXPECT_EQ(testo("txtcodProd"), "102");
  scrivi("txtImporto", "1000");
  premi("SSC_AggGriglia");
  EXPECT_EQ(riga(3), "3|30|102|0,0000|1.000,00|0");

  // Rewrite the fund's sale as 1.500 euro: purchases 10.950, sales 1.500.
  testsupport::clickCell(elementi(), 1, 5);
  EXPECT_EQ(testo("SSC_AggGriglia"), "Modifica in Griglia");
  EXPECT_EQ(testo("cbTipoValori"), "Vendite");
  EXPECT_EQ(testo("txtQuote"), "100,0000");
  EXPECT_FALSE(attivo("SSC_CopiaAsset"));
  auto* qe = control<QComboBox>(f, "cbQuoteEuro");
  qe->setCurrentIndex(0);
  scrivi("txtImporto", "1500");
  premi("SSC_AggGriglia");
  EXPECT_EQ(riga(1), "1|10|101|0,0000|-1.500,00|0");
  EXPECT_EQ(testo("lbTotAcquisti"), "10.950,00");
  EXPECT_EQ(testo("lbTotVendite"), "1.500,00");
  EXPECT_EQ(testo("lbTotLiquidita"), "9.450,00");
  EXPECT_EQ(colore("lbTotLiquidita"), QColor(255, 0, 0));

  // Removing the bond leaves purchases 1.000 and sales 1.500: 500 of cash, in green.
  p.expectMsgBox("Vuoi veramente cancellare il prodotto\"Zero Coupon 2030\" ?", ui::vbYes);
  testsupport::doubleClickCell(elementi(), 2, 5);
  EXPECT_EQ(riga(1), "1|10|101|0,0000|-1.500,00|0");
  EXPECT_EQ(riga(2), "2|20|102|0,0000|1.000,00|0");
  EXPECT_EQ(elementi()->Rows(), 3);
  EXPECT_EQ(testo("lbTotLiquidita"), "500,00");
  EXPECT_EQ(colore("lbTotLiquidita"), QColor(0, 64, 0));
  EXPECT_EQ(testo("txtLiquidita"), "500,00");

  // Purchases 1.000 and sales 1.000: 0,00 in red.
  testsupport::clickCell(elementi(), 1, 5);
  scrivi("txtImporto", "1000");
  premi("SSC_AggGriglia");
  EXPECT_EQ(testo("lbTotLiquidita"), "0,00");
  EXPECT_EQ(colore("lbTotLiquidita"), QColor(255, 0, 0));

  // "Seq.": the first row moved between the second and the third with 25.
  elemento(103, "Acquisti", "per Euro", "0", "100");
  testsupport::clickCell(elementi(), 1, 5);
  testsupport::typeInto(elementi(), "\\25");
  EXPECT_EQ(cella(elementi(), 1, 1), "25");
  premi("SSC_ListaRin");
  EXPECT_EQ(cella(elementi(), 1, 3), "102");
  EXPECT_EQ(cella(elementi(), 2, 3), "101");
  EXPECT_EQ(cella(elementi(), 3, 3), "103");
  EXPECT_EQ(cella(elementi(), 3, 1), "30");
  // The element loaded before the re-sort is still the one rewritten.
  scrivi("txtImporto", "700");
  premi("SSC_AggGriglia");
  EXPECT_EQ(riga(2), "2|20|101|0,0000|-700,00|0");
  EXPECT_EQ(riga(1), "1|10|102|0,0000|1.000,00|0");
}

TEST_F(Vista, SaveRefusalsInsertWithFiguresBeforeUpdateAndCopy) {
  p.expectMsgBox("Non hai selezionato nessun Portafoglio!");
  premi("SSC_Memorizza");
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 1);
  consegna(7, "Rossi Mario");
  scrivi("txtDescrizione", "   ");
  p.expectMsgBox("Non hai inserito nessuna descrizione!");
  premi("SSC_Memorizza");
  scrivi("txtDescrizione", "Prova");
  p.expectMsgBox("Non hai inserito nessun Prodotto in griglia!");
  premi("SSC_Memorizza");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Asset").toInt(), 2);

  // A new proposal: a sale of the fund held and a purchase; the proposal needs cash.
  nuovaProposta("Ribilanciamento");
  elemento(101, "Vendite", "per Quote", "100", "0");
  elemento(102, "Acquisti", "per Euro", "0", "5000");
  notaScritta() = "nota della testata";
  premi("cmdNoteTestata");
  EXPECT_EQ(didascaliaNota(), "Inserimento/cancellazione note della Testata per \"Rossi Mario\"");
  p.expectMsgBox("Memorizzazione completata.");
  premi("SSC_Memorizza");
  const qint64 key = cn.scalar("SELECT max(key) FROM Asset").toLongLong();
  auto h = cn.first("SELECT * FROM Asset WHERE key = ?", {key});
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->number("liquidita"), -3765.44);
  EXPECT_EQ(h->text("note"), "nota della testata");
  EXPECT_EQ(h->text("dataProposta"), "2024-06-28");
  auto righe = cn.query("SELECT * FROM AssetElementi WHERE keyTestata = ? ORDER BY nProg", {key});
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_DOUBLE_EQ(righe[0].number("importo"), -1234.56);
  EXPECT_DOUBLE_EQ(righe[0].number("valorePrec"), 2469.12);  // 200 units at 12,3456
  EXPECT_DOUBLE_EQ(righe[0].number("CTVPrec"), 2000);
  EXPECT_DOUBLE_EQ(righe[1].number("valorePrec"), 100);  // the 10 units of the executed proposal
  // The view is reset and lists every portfolio.
  EXPECT_EQ(testo("codporta"), "0");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 3");
  EXPECT_EQ(elementi()->Rows(), 2);

  // Selected and saved again: same key, new element keys, one element fewer.
  testsupport::clickCell(testate(), 1, 3);
  EXPECT_EQ(testo("txtLiquidita"), "-3.765,44");
  const qint64 primo = righe[0].integer("key");
  p.expectMsgBox("Vuoi veramente cancellare il prodotto\"Fondo Monetario\" ?", ui::vbYes);
  testsupport::doubleClickCell(elementi(), 2, 5);
  p.expectMsgBox("Memorizzazione completata.");
  premi("SSC_Memorizza");
  righe = cn.query("SELECT * FROM AssetElementi WHERE keyTestata = ?", {key});
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_GT(righe[0].integer("key"), primo);
  EXPECT_DOUBLE_EQ(cn.scalar("SELECT liquidita FROM Asset WHERE key = ?", {key}).toDouble(), 1234.56);

  // Copy to another portfolio: a new proposal, the copied one unchanged.
  testsupport::clickCell(testate(), 1, 3);
  p.expectMsgBox("Selezionare un nuovo portafoglio per la copia.");
  premi("SSC_CopiaAsset");
  EXPECT_EQ(testo("codporta"), "0");
  EXPECT_FALSE(attivo("SSC_CopiaAsset"));
  EXPECT_EQ(testo("SSC_Memorizza"), "Inserimento");
  // Verified against the new portfolio: a sale of a product it does not hold is refused.
  portafoglioScelto() = 8;
  premi("Command5");
  EXPECT_EQ(testo("codporta"), "8");
  p.expectMsgBox(testsupport::Contains("non si può vendere perchè non presente nel portafoglio attuale!"));
  premi("SSC_Memorizza");
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 1);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Asset WHERE codPort = 8").toInt(), 0);
  portafoglioScelto() = 7;
  premi("Command5");
  p.expectMsgBox("Memorizzazione completata.");
  premi("SSC_Memorizza");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Asset WHERE codPort = 7").toInt(), 4);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM AssetElementi WHERE keyTestata = ?", {key}).toInt(), 1);

}

// "Volat." is each product's annual volatility as the product card computes it for the values up
// to the proposal date, and the save stores it. Product 104 is worth 100 and 102 on alternate
// Fridays of 2024 (52 values): weekly returns of +2 % and -1,96 %, 14,28 a year. Product 101 has
// two values only: 0,00.
TEST_F(Vista, TheVolatilityOfEachElementAtTheProposalDateIsShownAndStored) {
  alloctest::prodottoAltalena(104);
  consegna(7, "Rossi Mario");
  control<QDateEdit>(f, "dtpDataProposta")->setDate(d(2024, 12, 27));
  scrivi("txtDescrizione", "Volatilità");
  elemento(104, "Acquisti", "per Euro", "0", "1000");
  elemento(101, "Acquisti", "per Euro", "0", "500");
  EXPECT_EQ(cella(elementi(), 1, 10), "14,28");
  EXPECT_EQ(cella(elementi(), 2, 10), "0,00");
  // The same product half a year earlier: 26 values, too few for a volatility.
  control<QDateEdit>(f, "dtpDataProposta")->setDate(d(2024, 6, 28));
  forms::call(f, "calcolaTotaliProposta");
  EXPECT_EQ(cella(elementi(), 1, 10), "0,00");
  // The save stores the figures at the date it saves, whatever the grid showed last.
  control<QDateEdit>(f, "dtpDataProposta")->setDate(d(2024, 12, 27));
  p.expectMsgBox("Memorizzazione completata.");
  premi("SSC_Memorizza");
  EXPECT_DOUBLE_EQ(cn.scalar("SELECT volatilita FROM AssetElementi WHERE codProd = 104").toDouble(), 14.28);
  EXPECT_DOUBLE_EQ(
      cn.scalar("SELECT volatilita FROM AssetElementi WHERE codProd = 101 AND keyTestata <> ?", {aperta}).toDouble(), 0);
}

// The count of "Ultimi" is a 16-bit whole number: more is refused with a message, and nothing is
// listed in its place.
TEST_F(Vista, ACountAboveTheLargestIsRefused) {
  consegna(7, "Rossi Mario");
  ASSERT_EQ(testo("lblContAsset"), "Proposte trovate 2");
  scrivi("numero", "40000");
  forms::call(f, "numero_LostFocus");
  EXPECT_EQ(testo("numero"), "40000");
  p.expectMsgBox(testsupport::Contains("32.767"));
  premi("SSC_Ricerca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 0");
  EXPECT_EQ(cella(testate(), 1, 3), "");
  scrivi("numero", "32767");
  premi("SSC_Ricerca");
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 2");
}

TEST_F(Vista, SoloGlobaleSaveIsRefused) {
  p.expectMsgBox(testsupport::Contains("è a gestione Globale!"));
  consegna(9, "Verdi Luca");
  scrivi("txtDescrizione", "Prova");
  // The element goes in through the composition picker's boxes.
  scrivi("txtcodProd", "101");
  scrivi("txtImporto", "100");
  control<QComboBox>(f, "cbQuoteEuro")->setCurrentIndex(0);
  premi("SSC_AggGriglia");
  p.expectMsgBox("Il portafoglio \"Verdi Luca\" è a gestione Globale!\r\nNon è possibile memorizzare 'Asset "
                 "Allocation'\r\nCambiare tipo di gestione da Globale a Totale/Prodotti.");
  premi("SSC_Memorizza");
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 0);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Asset WHERE codPort = 9").toInt(), 0);
}

TEST_F(Vista, DeletionNotesAndTheGuard) {
  consegna(7, "Rossi Mario");
  // Executed: refused.
  p.expectMsgBox("Impossibile cancellare questo Asset perché già eseguito.");
  testsupport::doubleClickCell(testate(), 2, 3);
  // The question defaults to No; No deletes nothing.
  p.expectMsgBox("Vuoi veramente cancellare l'asset?\"Aperta\"", ui::vbNo);
  testsupport::doubleClickCell(testate(), 1, 3);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Asset").toInt(), 2);

  // The note of the list row.
  notaScritta() = "";
  testsupport::doubleClickCell(testate(), 1, 4);
  EXPECT_EQ(didascaliaNota(), "Inserimento / cancellazione note per \"Rossi Mario\"");
  EXPECT_EQ(cella(testate(), 1, 4), "");

  // The guard: an element loaded for modification keeps the user in the view.
  testsupport::clickCell(testate(), 1, 3);
  testsupport::clickCell(elementi(), 1, 5);
  p.expectMsgBox("Un prodotto in modifica deve essere inserito in griglia o pulito!");
  forms::call(f, "controllaModificheInCorso");
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 1);
  // The element's note from the note button: "*" in the grid, the entry reset.
  notaScritta() = "da vendere";
  premi("cmdNoteElemento");
  EXPECT_EQ(cella(elementi(), 1, 7), "*");
  EXPECT_EQ(cella(elementi(), 1, 12), "da vendere");
  EXPECT_EQ(testo("txtcodProd"), "0");
  // In modify mode the guard offers the save, which stops on an emptied description.
  scrivi("txtDescrizione", "");
  p.expectMsgBox("Stai modificando i dati della testata dell'Asset! Vuoi salvare la proposta?", ui::vbYes);
  p.expectMsgBox("Non hai inserito nessuna descrizione!");
  forms::call(f, "controllaModificheInCorso");
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 1);

  // Deleted on Yes; the list is read again.
  p.expectMsgBox("Vuoi veramente cancellare l'asset?\"Aperta\"", ui::vbYes);
  p.expectMsgBox("Cancellazione completata.");
  testsupport::doubleClickCell(testate(), 1, 3);
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM AssetElementi WHERE keyTestata = ?", {aperta}).toInt(), 0);
  EXPECT_EQ(testo("lblContAsset"), "Proposte trovate 1");
  EXPECT_EQ(testo("SSC_Memorizza"), "Inserimento");
}

// A selected proposal left as it was loaded is left without a question; a change of what the
// save stores asks. No acceptance date shows blank. Leaving closes the new composition.
TEST_F(Vista, TheGuardAsksOnlyWhenTheSelectedProposalChanged) {
  consegna(7, "Rossi Mario");
  testsupport::clickCell(testate(), 1, 3);
  EXPECT_EQ(testo("txtDataAccettazione"), "");
  forms::call(f, "controllaModificheInCorso");  // no question
  EXPECT_EQ(forms::variable(f, "controlloFallito").toInt(), 0);
  scrivi("txtDescrizione", "Cambiata");
  scrivi("txtDescrizione", "Aperta ");
  forms::call(f, "controllaModificheInCorso");  // typed back as it was: still none
  // An element of the proposal removed: asked.
  p.expectMsgBox("Vuoi veramente cancellare il prodotto\"Fondo Azionario\" ?", ui::vbYes);
  testsupport::doubleClickCell(elementi(), 1, 5);
  p.expectMsgBox("Stai modificando i dati della testata dell'Asset! Vuoi salvare la proposta?", ui::vbNo);
  forms::call(f, "controllaModificheInCorso");
  EXPECT_EQ(p.pending(), 0);

  testsupport::clickCell(testate(), 1, 3);  // loaded again, as stored
  premi("SSC_Verifica");
  ASSERT_TRUE(forms::loaded("AssetNuovaComp"));
  f->findChild<shell::MenuNavigazione*>()->esegui("mnuInquiryPort");  // no question
  EXPECT_FALSE(forms::loaded("AssetAllocation"));
  EXPECT_FALSE(forms::loaded("AssetNuovaComp"));
}

TEST_F(Vista, MenuEntriesRunTheGuardUnlessTheyAreLeftOutOfIt) {
  consegna(7, "Rossi Mario");
  testsupport::clickCell(testate(), 1, 3);
  testsupport::clickCell(elementi(), 1, 5);  // an element loaded for modification
  auto* menu = f->findChild<shell::MenuNavigazione*>();
  ASSERT_TRUE(menu);
  // A guarded entry: the warning, and the view stays as it was.
  p.expectMsgBox("Un prodotto in modifica deve essere inserito in griglia o pulito!");
  menu->esegui("mnuInsModNomi");
  EXPECT_EQ(forms::loaded("AssetAllocation"), f);
  EXPECT_FALSE(forms::loaded("Nomins"));
  EXPECT_EQ(testo("txtcodProd"), "101");
  // A header change pending: No leaves without saving.
  premi("SSC_PulisciElementi");
  scrivi("txtDescrizione", "Cambiata");
  p.expectMsgBox("Stai modificando i dati della testata dell'Asset! Vuoi salvare la proposta?", ui::vbNo);
  menu->esegui("mnuInquiryPort");
  EXPECT_FALSE(forms::loaded("AssetAllocation"));
  EXPECT_TRUE(forms::loaded("inqusce"));
  EXPECT_EQ(cn.scalar("SELECT Descrizione FROM Asset WHERE key = ?", {aperta}).toString(), "Aperta");
}

TEST_F(Vista, AnUnguardedEntryLeavesAtOnce) {
  consegna(7, "Rossi Mario");
  testsupport::clickCell(testate(), 1, 3);
  testsupport::clickCell(elementi(), 1, 5);
  // The birthdays list is not part of this program yet: a plain window stands in for it.
  forms::registerForm("listaCompleanni", [] {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName("listaCompleanni");
    return w;
  });
  f->findChild<shell::MenuNavigazione*>()->esegui("mnuCompleanni");  // no warning asked for
  EXPECT_FALSE(forms::loaded("AssetAllocation"));
  EXPECT_TRUE(forms::loaded("listaCompleanni"));
  forms::unloadAll();
  forms::unregisterForm("listaCompleanni");
}

TEST_F(Vista, ExecutionMarkAndDateBox) {
  shell::impostaOggi(QDate(2025, 3, 14));
  consegna(7, "Rossi Mario");
  auto* chk = control<QCheckBox>(f, "chkEseguito");
  auto* box = control<QLineEdit>(f, "txtDataEsecuzione");
  testsupport::typeInto(box, "12");
  EXPECT_EQ(box->text(), "");  // no typing while the mark is off
  chk->click();
  EXPECT_EQ(box->text(), "14/03/2025");
  box->clear();
  testsupport::typeInto(box, "5/3/2024");
  forms::call(f, "txtDataEsecuzione_LostFocus");
  EXPECT_EQ(box->text(), "05/03/2024");
  box->setText("");
  forms::call(f, "txtDataEsecuzione_LostFocus");
  EXPECT_EQ(box->text(), "01/01/2025");
  box->setText("31/02/x");
  p.expectMsgBox("Data della proposta errata");
  forms::call(f, "txtDataEsecuzione_LostFocus");
  EXPECT_EQ(box->text(), "14/03/2025");
  chk->click();
  EXPECT_EQ(box->text(), "");
}

// The view left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=AssetAllocation screenshot out.png 12 build/tests/allocation/test_allocation --gtest_filter='Vista.Schermata'
TEST_F(Vista, Schermata) {
  if (qEnvironmentVariable("BRIXO_SCHERMATA") != "AssetAllocation") GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  // As the main menu's "Asset Allocation" opens it: empty, then a portfolio picked with "R".
  portafoglioScelto() = 7;
  premi("Command5");
  testsupport::clickCell(testate(), 1, 3);
  elemento(102, "Acquisti", "per Euro", "0", "1500");
  f->showMaximized();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 11000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

#include "AssetAllocationTest.moc"
