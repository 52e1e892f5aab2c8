// The savings plans view: the checks of "Inserisci", the generation of the instalments with
// its date check in one transaction, the hand-over to the plan's movements, the list of plans
// with its searches, sort, double click and messages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <set>

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "app/sample/Sample.h"
#include "movements/Pac.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/movements/PacFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace pactest;
using testsupport::ScriptedPrompter;

namespace {

const char* const kSenzaPrerata = "Non hai inserito nessun importo della prerata!\r\nVuoi memorizzare?";

struct Piani : Ufficio {
  Piani() {
    for (qint64 c = 1; c <= 20; ++c) portafoglio(c, QString("Portafoglio %1").arg(c));
    portafoglio(30, "Solo globale", 0);
    prodotto(101, "Fondo Europa");
    prodotto(102, "Fondo America");
  }
  qint64 ultimoPac(qint64 port) const { return cn().scalar("SELECT MAX(cod) FROM pac WHERE codport = ?", {port}).toLongLong(); }
};

QWidget* apriPac() { return forms::show("pac"); }

// Presses "Inserisci" for an entry without initial payment, answering Yes, and returns the
// plan's key (0 when nothing was stored).
qint64 inserisci(Piani& u, QWidget* f, const Entrata& e) {
  ScriptedPrompter p;
  AlModale modifica("pacModifi");
  p.expectMsgBox(kSenzaPrerata, ui::vbYes);
  p.expectMsgBox("Inserimento completato");
  compila(f, e);
  premi(f, "modifi");
  EXPECT_EQ(modifica.viste(), 1);
  return u.ultimoPac(e.port);
}

}  // namespace

TEST(Pac, InstalmentDatesFromTheFirstDate) {
  Piani u;
  QWidget* f = apriPac();
  const struct {
    QDate prima;
    const char *nr, *freq;
    QStringList attese;
  } casi[] = {
      {{2024, 1, 31}, "4", "1", {"31/01/2024", "29/02/2024", "31/03/2024", "30/04/2024"}},
      {{2023, 1, 31}, "4", "1", {"31/01/2023", "28/02/2023", "31/03/2023", "30/04/2023"}},
      {{2023, 11, 30}, "3", "3", {"30/11/2023", "29/02/2024", "30/05/2024"}},
      {{2022, 11, 30}, "3", "3", {"30/11/2022", "28/02/2023", "30/05/2023"}},
      {{2024, 5, 10}, "1", "0", {"10/05/2024"}},
      {{2024, 5, 10}, "1", "1", {"10/05/2024"}},
      {{2024, 5, 10}, "3", "0", {"10/05/2024", "10/05/2024", "10/05/2024"}},
  };
  qint64 port = 1;
  for (const auto& c : casi) {
    SCOPED_TRACE((text::toDisplay(c.prima) + " x" + c.nr + " ogni " + c.freq).toStdString());
    Entrata e;
    e.port = port++;
    e.prima = c.prima;
    e.nr = c.nr;
    e.freq = c.freq;
    e.importo = "1.234,56";
    const qint64 cod = inserisci(u, f, e);
    ASSERT_NE(cod, 0);
    EXPECT_EQ(u.datePac(cod), c.attese);
    const auto r = u.cn().first("SELECT * FROM pac WHERE cod = ?", {cod});
    EXPECT_EQ(r->integer("numra"), text::val(c.nr));
    EXPECT_EQ(r->integer("codProd"), 101);
    EXPECT_DOUBLE_EQ(r->number("importo"), 1234.56);
    EXPECT_DOUBLE_EQ(r->number("importoPrerata"), 0);
    EXPECT_TRUE(r->isNull("dataPrerata"));
    // Each row: the amount, no units of its own, and (nothing held before it) its own amount as
    // its value and no units after it.
    for (const db::Row& m : u.cn().query("SELECT * FROM ProdottiMovimenti WHERE codpac = ? ORDER BY key", {cod})) {
      EXPECT_DOUBLE_EQ(m.number("importo"), 1234.56);
      EXPECT_DOUBLE_EQ(m.number("quote"), 0);
      EXPECT_DOUBLE_EQ(m.number("quoteDopoOp"), 0);
      EXPECT_DOUBLE_EQ(m.number("valoreDopoOp"), 1234.56);
      EXPECT_EQ(m.integer("codport"), e.port);
    }
    // The entry is reset once the plan's movements are closed.
    EXPECT_EQ(forms::controlText(f, "codPort"), "0");
    EXPECT_EQ(forms::controlText(f, "txtDescrizione"), "");
    EXPECT_EQ(forms::controlText(f, "txtNrRate"), "1");
  }
}

TEST(Pac, ChecksRefuseBeforeAnythingIsWritten) {
  Piani u;
  QWidget* f = apriPac();
  const QString frequenza = "Valore della frequenza delle rate di pagamento errato! Si prega di controllare i dati immessi";
  const QString troppe =
      "Numero di rate o frequenza troppo elevati!\r\nLe rate non possono superare 32.767 e l'ultima deve cadere entro "
      "32.767 mesi dalla prima.";
  auto conPrerata = [](Entrata e, const QDate& d) {
    e.prerata = "50,00";
    e.dataPre = d;
    return e;
  };
  Entrata base;
  base.prima = QDate(2024, 3, 10);
  auto con = [&](auto modifica) {
    Entrata e = base;
    modifica(e);
    return e;
  };
  const struct {
    const char* caso;
    Entrata e;
    QString messaggio;
    bool domanda;  // the question on a missing initial payment comes first, answered Yes
  } casi[] = {
      {"nessun portafoglio", con([](Entrata& e) { e.port = 0; }), "Nessun Portafogli selezionato!", false},
      {"solo globale", con([](Entrata& e) { e.port = 30; }),
       "Il portafoglio \"Portafoglio 30\" è a gestione Globale! Non è possibile inserire PAC!\r\nCambiare tipo di gestione "
       "da Globale a Totale/Prodotti.",
       false},
      {"nessun prodotto", con([](Entrata& e) { e.prod = 0; }), "Nessun Prodotto selezionato!", false},
      {"pronti contro termine", con([](Entrata& e) { e.prod = 3000000; }),
       "Impossibile stabilire Piani di Accumulo con Pronti ControTermine!", false},
      {"nessuna descrizione", con([](Entrata& e) { e.descr = "  "; }), "Nessuna descrizione!", false},
      {"importo zero", con([](Entrata& e) { e.importo = "0,00"; }), "Nessun importo della prima rata inserito!", false},
      {"prerata dopo", conPrerata(base, {2024, 3, 11}),
       "La data 1a rata è minore di quella della prerata!\r\nMemorizzazione non possibile", false},
      {"prerata stesso giorno", conPrerata(base, {2024, 3, 10}),
       "Data prerata e data 1a rata coincidono!\r\nMemorizzazione non possibile", false},
      {"una rata ogni 2 mesi", con([](Entrata& e) { e.freq = "2"; }), frequenza, true},
      {"zero rate", con([](Entrata& e) { e.nr = "0"; }), "Il numero delle rate deve essere almeno 1!", true},
      {"oltre 32.767 mesi", con([](Entrata& e) { e.nr = "3"; e.freq = "16384"; }), troppe, true},
      {"oltre 32.767 rate", con([](Entrata& e) { e.nr = "32768"; e.freq = "0"; }), troppe, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ScriptedPrompter p;
    if (c.domanda) p.expectMsgBox(kSenzaPrerata, ui::vbYes);
    p.expectMsgBox(c.messaggio);
    compila(f, c.e);
    premi(f, "modifi");
    EXPECT_EQ(u.conta("pac"), 0);
    EXPECT_EQ(u.conta("ProdottiMovimenti"), 0);
    EXPECT_EQ(forms::controlText(f, "txtDescrizione"), c.e.descr);  // the entry stays as it was
  }
  // Exactly 32,767 months from the first is accepted; No to the missing initial payment stores nothing.
  {
    ScriptedPrompter p;
    p.expectMsgBox(kSenzaPrerata, ui::vbNo);
    compila(f, base);
    premi(f, "modifi");
    EXPECT_EQ(u.conta("pac"), 0);
  }
  Entrata limite = base;
  limite.nr = "2";
  limite.freq = "32767";
  const qint64 cod = inserisci(u, f, limite);
  EXPECT_EQ(u.datePac(cod), (QStringList{"10/03/2024", "10/10/4754"}));
}

TEST(Pac, InitialPaymentRowAndItsDate) {
  Piani u;
  QWidget* f = apriPac();
  // The day before the first instalment: accepted, its own row first.
  Entrata e;
  e.prima = QDate(2024, 4, 1);
  e.nr = "2";
  e.prerata = "1.000,00";
  e.dataPre = QDate(2024, 3, 31);
  // A movement on the initial-payment date is not looked at.
  u.movimentoCassa(7, e.dataPre);
  {
    ScriptedPrompter p;
    AlModale modifica("pacModifi", [](QWidget* m) {
      grid::FlexGrid* g = griglia(m, "flxGridMovProd");
      EXPECT_EQ(g->Rows(), 4);
      EXPECT_EQ(riga(g, 1, {0, 3, 4, 5, 6, 7}), "1|31/03/2024|0,00|1.000,00|1.000,00|0,0000");
      EXPECT_EQ(riga(g, 3, {0, 3, 5}), "3|01/05/2024|100,00");
      EXPECT_EQ(forms::controlText(m, "lblContMovProd"), "Mov. in archivio per \"Fondo Europa\" nr. 3");
      EXPECT_EQ(forms::controlText(m, "txtImportoPrerata"), "1.000,00");
      EXPECT_EQ(forms::controlText(m, "txtDataPrerata"), "31/03/2024");
      EXPECT_EQ(forms::controlText(m, "txtData"), "01/04/2024");
    });
    p.expectMsgBox("Inserimento completato");
    compila(f, e);
    premi(f, "modifi");
    EXPECT_EQ(modifica.viste(), 1);
  }
  const qint64 cod = u.ultimoPac(7);
  EXPECT_EQ(u.datePac(cod), (QStringList{"31/03/2024", "01/04/2024", "01/05/2024"}));
  const auto r = u.cn().first("SELECT importoPrerata, dataPrerata FROM pac WHERE cod = ?", {cod});
  EXPECT_DOUBLE_EQ(r->number("importoPrerata"), 1000);
  EXPECT_EQ(r->text("dataPrerata"), "2024-03-31");
  EXPECT_EQ(forms::variable(f, "codPacMemorizzato").toLongLong(), 0);  // reset with the entry
}

// A plan of a product the portfolio holds: its instalments add no units until they are carried
// out, so each keeps the 100 units held before it and their value (10,00 each), as after any
// saved movement; the product is never seen sold out meanwhile.
TEST(Pac, AnInstalmentCarriesTheUnitsHeldBeforeIt) {
  Piani u;
  db::Connection(shell::cnProdotti).exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (101, '2024-01-02', 10)");
  const qint64 acquisto = u.movimentoProdotto(7, 101, {2024, 1, 2}, 1000, 100);
  u.cn().exec("UPDATE ProdottiMovimenti SET quoteDopoOp = 100, valoreDopoOp = 1000 WHERE key = ?", {acquisto});
  QWidget* f = apriPac();
  Entrata e;
  e.prima = QDate(2024, 2, 5);
  e.nr = "3";
  const qint64 cod = inserisci(u, f, e);
  const auto righe = u.cn().query("SELECT quote, quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti WHERE codpac = ?", {cod});
  ASSERT_EQ(righe.size(), 3u);
  for (const db::Row& r : righe) {
    EXPECT_DOUBLE_EQ(r.number("quote"), 0);
    EXPECT_DOUBLE_EQ(r.number("quoteDopoOp"), 100);
    EXPECT_DOUBLE_EQ(r.number("valoreDopoOp"), 1000);
  }
}

// A plan of a product not held: its instalments keep their amounts and no units through every
// later recomputation of the product's units (a movement saved after them runs one), until an
// instalment is carried out: 20 units bought with the first (200,00 at 10,00), which the later
// instalments then carry, worth 200,00.
TEST(Pac, AnInstalmentOfAProductNotHeldKeepsItsAmountUntilCarriedOut) {
  Piani u;
  db::Connection(shell::cnProdotti).exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (101, '2024-01-02', 10)");
  QWidget* f = apriPac();
  Entrata e;
  e.prima = QDate(2024, 2, 5);
  e.nr = "3";
  e.importo = "200,00";
  const qint64 cod = inserisci(u, f, e);
  const auto figure = [&] {
    QStringList out;
    for (const db::Row& r : u.cn().query(
             "SELECT quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti WHERE codpac = ? ORDER BY datope, key", {cod}))
      out << text::formatUnits(r.number("quoteDopoOp")) + " " + text::formatMoney(r.number("valoreDopoOp"));
    return out.join(" | ");
  };
  EXPECT_EQ(figure(), "0,0000 200,00 | 0,0000 200,00 | 0,0000 200,00");
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(7, 101, false));
  EXPECT_EQ(figure(), "0,0000 200,00 | 0,0000 200,00 | 0,0000 200,00");
  u.cn().exec("UPDATE ProdottiMovimenti SET quote = 20 WHERE codpac = ? AND datope = '2024-02-05'", {cod});
  ASSERT_TRUE(engine::ricalcolaQuoteProdotto(7, 101, false));
  EXPECT_EQ(figure(), "20,0000 200,00 | 20,0000 200,00 | 20,0000 200,00");
}

TEST(Pac, ATakenInstalmentDateWritesNothing) {
  Piani u;
  QWidget* f = apriPac();
  Entrata e;
  e.prima = QDate(2024, 1, 15);
  e.nr = "4";
  // A cash movement of the portfolio on the third date, or the same product's movement there.
  const std::vector<std::function<void()>> occupanti = {
      [&] { u.movimentoCassa(7, {2024, 3, 15}, -5); },
      [&] { u.movimentoProdotto(7, 101, {2024, 3, 15}); },
  };
  for (const auto& occupa : occupanti) {
    u.cn().exec("DELETE FROM Movimenti");
    u.cn().exec("DELETE FROM ProdottiMovimenti");
    occupa();
    const int prima = u.conta("ProdottiMovimenti");
    ScriptedPrompter p;
    p.expectMsgBox(kSenzaPrerata, ui::vbYes);
    p.expectMsgBox("Impossibile sviluppare PAC esiste già un movimento alla data 15/03/2024");
    p.expectMsgBox("Memorizzazione non possibile!");
    compila(f, e);
    premi(f, "modifi");
    EXPECT_EQ(u.conta("pac"), 0);
    EXPECT_EQ(u.conta("ProdottiMovimenti"), prima);
    EXPECT_EQ(forms::controlText(f, "txtNrRate"), "4");  // the entry stays for a new try
  }
  // Another product in the same portfolio, the same product in another portfolio: free.
  u.cn().exec("DELETE FROM ProdottiMovimenti");
  u.movimentoProdotto(7, 102, {2024, 3, 15});
  u.movimentoProdotto(8, 101, {2024, 3, 15});
  const qint64 cod = inserisci(u, f, e);
  EXPECT_EQ(u.datePac(cod).size(), 4);
}

// The dates are checked inside the write that stores the plan. Another workstation saves a
// movement of the product on the third instalment date, its write held open until the plan's
// write waits on it: the plan finds the date taken and writes nothing (checked before its
// write, it stored four instalments beside the other's movement).
TEST(Pac, ADateTakenByAnotherWorkstationMeanwhileWritesNothing) {
  Piani u;
  QWidget* f = apriPac();
  Entrata e;
  e.prima = QDate(2024, 1, 15);
  e.nr = "4";
  compila(f, e);
  testsupport::SecondaPostazione altra(u.cn().path(),
                                       "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, valUnit, "
                                       "cedDiv, blocco) VALUES (7, 101, '2024-03-15', 100, 1, 0, 0, 0)");
  testsupport::attesaDiPostazione();
  ScriptedPrompter p;
  AlModale modifica("pacModifi");  // a plan stored would open its movements
  p.expectMsgBox(kSenzaPrerata, ui::vbYes);
  p.expectMsgBox("Impossibile sviluppare PAC esiste già un movimento alla data 15/03/2024");
  p.expectMsgBox("Memorizzazione non possibile!");
  altra.tieni(400);
  premi(f, "modifi");
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(modifica.viste(), 0);
  EXPECT_EQ(u.conta("pac"), 0);
  EXPECT_EQ(u.conta("ProdottiMovimenti"), 1);  // the other workstation's movement alone
}

TEST(Pac, AWriteFailureRollsBackThePlan) {
  Piani u;
  QWidget* f = apriPac();
  u.cn().exec("CREATE TRIGGER guasto BEFORE INSERT ON ProdottiMovimenti WHEN NEW.datope = '2024-02-15' "
              "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  Entrata e;
  e.prima = QDate(2024, 1, 15);
  e.nr = "3";
  ScriptedPrompter p;
  p.expectMsgBox(kSenzaPrerata, ui::vbYes);
  p.expectMsgBox(testsupport::Contains("disco pieno"));
  p.expectMsgBox("Memorizzazione non possibile!");
  compila(f, e);
  premi(f, "modifi");
  EXPECT_EQ(u.conta("pac"), 0);
  EXPECT_EQ(u.conta("ProdottiMovimenti"), 0);
}

TEST(Pac, CodesBeyondSixteenBitsKeepTheirLinks) {
  Piani u;
  u.portafoglio(40000, "Portafoglio 40000");
  u.prodotto(3000123, "Prodotto personale");
  u.cn().exec("INSERT INTO pac (cod, codport, codProd, descr) VALUES (70000, 1, 101, 'Piano di prima')");
  QWidget* f = apriPac();
  Entrata e;
  e.port = 40000;
  e.prod = 3000123;
  e.nr = "2";
  const qint64 cod = inserisci(u, f, e);
  EXPECT_EQ(cod, 70001);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM ProdottiMovimenti WHERE codpac = 70001 AND codport = 40000 AND "
                          "codprod = 3000123").toInt(),
            2);
  EXPECT_EQ(shell::state().codPacScelto, "70001");
}

// ---- the list of plans --------------------------------------------------------------------

namespace {

struct ConPiani : Piani {
  qint64 a = 0, b = 0, c = 0;
  ConPiani() {
    movements::PianoPac p;
    p.codPort = 7;
    p.codProd = 101;
    p.numra = 2;
    p.importo = 100;
    p.descr = "Primo";
    p.dataRata = QDate(2024, 3, 5);
    a = movements::sviluppaPac(p).cod;
    p.descr = "Secondo";
    p.dataRata = QDate(2024, 1, 20);
    p.importoPrerata = 500;
    p.dataPrerata = QDate(2024, 1, 2);
    b = movements::sviluppaPac(p).cod;
    p.codPort = 8;
    p.codProd = 102;
    p.descr = "Terzo";
    p.importoPrerata = 0;
    p.dataRata = QDate(2023, 12, 10);
    c = movements::sviluppaPac(p).cod;
  }
};

}  // namespace

TEST(PacView, SearchSortAndOpenAPlan) {
  ConPiani u;
  ScriptedPrompter p;
  QWidget* f = apriPac();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- GESTIONE PRODOTTI: Inserimento Piani di accumulo");
  grid::FlexGrid* g = griglia(f, "flxGridPAC");
  EXPECT_EQ(g->Cols(), 17);
  EXPECT_EQ(g->Rows(), 2);
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "PAC trovati nr. 3/3");
  EXPECT_EQ(riga(g, 1, {0, 2, 3, 5, 7, 8, 9, 10, 11, 14, 15, 16}),
            "1|10/12/2023|Terzo|Portafoglio 8|Fondo America|Gestore Uno|2|1|100,00||0,00| ");
  EXPECT_EQ(riga(g, 2, {2, 3, 12, 14, 15, 16}), "20/01/2024|Secondo|45311|02/01/2024|500,00|45293");
  EXPECT_EQ(g->TextMatrix(3, 3), "Primo");

  // "Data 1a" sorts by the day numbers: ascending, descending, ascending again.
  const auto date = [&] { return QStringList{g->TextMatrix(1, 2), g->TextMatrix(2, 2), g->TextMatrix(3, 2)}; };
  g->Sort(3, true);  // by description: Primo 05/03/2024, Secondo, Terzo 10/12/2023
  emit g->horizontalHeader()->sectionDoubleClicked(2);
  EXPECT_EQ(date(), (QStringList{"10/12/2023", "20/01/2024", "05/03/2024"}));
  emit g->horizontalHeader()->sectionDoubleClicked(2);
  EXPECT_EQ(date(), (QStringList{"05/03/2024", "20/01/2024", "10/12/2023"}));
  EXPECT_EQ(g->TextMatrix(1, 0), "1");
  EXPECT_EQ(g->TextMatrix(3, 0), "3");
  emit g->horizontalHeader()->sectionDoubleClicked(2);
  EXPECT_EQ(g->TextMatrix(1, 2), "10/12/2023");

  // A double click on a plan without initial payment opens its movements.
  AlModale modifica("pacModifi", [&](QWidget* m) {
    EXPECT_EQ(forms::controlText(m, "txtDescrizione"), "Terzo");
    EXPECT_EQ(forms::controlText(m, "txtImportoPrerata"), "0,00");
    EXPECT_EQ(forms::controlText(m, "fraDescrizione"), "Elimina dati Piano di accumulo per il portafogli - Portafoglio 8");
    EXPECT_EQ(forms::controlText(m, "txtcpac"), QString::number(u.c));
    EXPECT_EQ(griglia(m, "flxGridMovProd")->Rows(), 3);
  });
  testsupport::doubleClickCell(g, 1, 3);
  EXPECT_EQ(modifica.viste(), 1);
  EXPECT_EQ(forms::controlText(f, "lbl_codProdotto"), "102");
  EXPECT_EQ(g->TextMatrix(1, 3), "Terzo");  // a review without deletion leaves the list
}

TEST(PacView, ThePlansOfAPortfolioOrAProduct) {
  ConPiani u;
  ScriptedPrompter p;
  QWidget* f = apriPac();
  grid::FlexGrid* g = griglia(f, "flxGridPAC");
  forms::setControlText(f, "codPort", "7");
  forms::setControlText(f, "txtPortafoglio", "Portafoglio 7");
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "PAC trovati nr. 2/2");
  EXPECT_EQ(riga(g, 1, {3}) + riga(g, 2, {3}), "SecondoPrimo");
  EXPECT_EQ(forms::controlText(f, "fraRicerca"), "Ricerca per - Portafoglio 7");

  // Clearing the portfolio with a product chosen lists the product's plans everywhere.
  forms::setControlText(f, "lbl_codProdotto", "102");
  forms::setControlText(f, "txtFondo", "Fondo America");
  premi(f, "cmdPulisci2");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "PAC trovati nr. 1/1");
  EXPECT_EQ(g->TextMatrix(1, 3), "Terzo");

  // "In scadenza": an instalment without units in the window; "Acquistati": one with units.
  u.cn().exec("UPDATE ProdottiMovimenti SET quote = 12.5 WHERE codpac = ? AND datope <= '2024-01-31'", {u.b});
  premi(f, "cmdPulisci");
  auto* scelta = testsupport::control<QComboBox>(f, "cbScelta");
  scelta->setCurrentIndex(1);
  forms::call(f, "cbScelta_Click");
  EXPECT_FALSE(testsupport::controlNamed(f, "fraDate")->isHidden());
  forms::setControlText(f, "dtpDataDA", "01/01/2024");
  forms::setControlText(f, "dtpDataA", "31/01/2024");
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "PAC trovati nr. 1/1");
  EXPECT_EQ(g->TextMatrix(1, 3), "Terzo");  // 10/01/2024, not yet bought
  scelta->setCurrentIndex(2);
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(g->TextMatrix(1, 3), "Secondo");
  EXPECT_EQ(g->Rows(), 2);
}

TEST(PacView, EmptyResultsAndPickerRefusals) {
  Piani u;
  QWidget* f = apriPac();
  grid::FlexGrid* g = griglia(f, "flxGridPAC");
  {
    ScriptedPrompter p;  // nothing chosen, no plan: no message
    premi(f, "SSC_Ricerca");
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(forms::controlText(f, "lblCont"), "");
  }
  ScriptedPrompter p;
  p.expectMsgBox("Nessun PAC memorizzato per \"Portafoglio 7\"");
  p.expectMsgBox("Nessun PAC memorizzato per \"Portafoglio 7 - Fondo Europa\"");
  p.expectMsgBox("Selezionare prima un portafoglio!");
  p.expectMsgBox(testsupport::Contains("\"Solo globale\" è a gestione Globale!"));
  p.expectMsgBox("Prima selezionare un prodotto!");
  forms::setControlText(f, "codPort", "7");
  forms::setControlText(f, "txtPortafoglio", "Portafoglio 7");
  premi(f, "SSC_Ricerca");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Nessun Pac memorizzato con i criteri di ricerca inseriti!");
  forms::setControlText(f, "lbl_codProdotto", "101");
  forms::setControlText(f, "txtFondo", "Fondo Europa");
  premi(f, "SSC_Ricerca");
  forms::call(f, "canceda");
  premi(f, "cmdTrovaFondi");
  forms::setControlText(f, "codPort", "30");
  forms::setControlText(f, "txtPortafoglio", "Solo globale");
  premi(f, "cmdTrovaFondi");
  premi(f, "cmdValoriProdotti");
  EXPECT_EQ(forms::loaded("Fondi"), nullptr);
}

TEST(PacView, AStoredPlanEmptiesTheList) {
  ConPiani u;
  QWidget* f = apriPac();
  {
    ScriptedPrompter p;
    premi(f, "SSC_Ricerca");
  }
  grid::FlexGrid* g = griglia(f, "flxGridPAC");
  EXPECT_EQ(g->Rows(), 4);
  Entrata e;
  e.prima = QDate(2025, 6, 1);
  inserisci(u, f, e);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), "");
}

// In the sample office, made today: on each product a portfolio holds, a monthly plan from today
// and a second one are generated, and nothing else of the office lies on their days. An
// instalment that meets one of a plan already stored on the product is refused on that day: the
// sample's own plan of the money-market fund falls on the 5th of each month, so the plan from
// today is refused there on the 5th, and the second plan starts on the first day after today
// whose instalments meet none of the stored ones (the plan from tomorrow would meet the one
// from today at a month's end, 31/12 and 30/12 both falling on 28/02, or the sample's on the 4th).
TEST(Pac, ThePlansOfTheSampleOfficeStartToday) {
  testsupport::TempInstallation inst;
  sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
  inst.openDatabases();
  const db::Connection cn(shell::cnDbBrixo);
  // The instalment days of the plans stored on each product of each portfolio.
  std::map<std::pair<qint64, qint64>, std::set<QDate>> rate;
  for (const db::Row& r : cn.query("SELECT codport, codProd, datarata, numra, freq FROM pac"))
    for (const QDate& d : movements::dateRatePac(text::fromIso(r.text("datarata")), r.integer("numra"), r.integer("freq")))
      rate[{r.integer("codport"), r.integer("codProd")}].insert(d);
  ASSERT_FALSE(rate.empty());
  QStringList rifiuti, attesi;
  for (const db::Row& r : cn.query("SELECT DISTINCT codport, codprod FROM ProdottiMovimenti WHERE codprod < 3000000")) {
    std::set<QDate>& prese = rate[{r.integer("codport"), r.integer("codprod")}];
    const auto incontra = [&prese](const QDate& prima) {
      for (const QDate& d : movements::dateRatePac(prima, 12, 1))
        if (prese.count(d)) return d;
      return QDate();
    };
    QDate seconda = shell::oggi().addDays(1);
    for (int i = 0; i < 2; ++i) {
      if (i == 1)
        while (incontra(seconda).isValid()) seconda = seconda.addDays(1);
      movements::PianoPac p;
      p.codPort = r.integer("codport");
      p.codProd = r.integer("codprod");
      p.descr = "Piano di prova";
      p.dataRata = i == 0 ? shell::oggi() : seconda;
      p.numra = 12;
      p.freq = 1;
      p.importo = 100;
      const auto riga = [&p](const QDate& occupata) {
        return QString("%1/%2 dal %3: %4")
            .arg(p.codPort)
            .arg(p.codProd)
            .arg(text::toDisplay(p.dataRata), text::toDisplay(occupata));
      };
      if (const QDate incontro = incontra(p.dataRata); incontro.isValid()) attesi << riga(incontro);
      const movements::SviluppoPac esito = movements::sviluppaPac(p);
      if (!esito.ok()) {
        rifiuti << riga(esito.dataOccupata);
        continue;
      }
      for (const QDate& d : movements::dateRatePac(p.dataRata, p.numra, p.freq)) prese.insert(d);
    }
  }
  EXPECT_EQ(rifiuti, attesi);
}
