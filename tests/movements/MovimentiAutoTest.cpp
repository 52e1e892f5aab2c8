// The automatic cash movements: the management-type check of "Mov. Auto" and the dialog that
// replaces a portfolio's cash movements with one per day of its product movements.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "movements/MovimentiAuto.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/movements/Fixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace cassatest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// Message texts the tests script or compare, spelled as the code under test must show them, "\r\n"
// line breaks included. Changing a wording there means changing it here too.
const char* const kAnnullata = "Elaborazione movimenti bancari automatici annullata.";
const char* const kNessuno = "Nessun movimento prodotti finanziari presente per questo portafoglio!\r\nImpossibile elaborare!";
const char* const kConferma1 = "Saranno cancellati tutti gli eventuali movimenti esistenti.\r\n"
                               "Confermi la memorizzazione dei movimenti generati?";
const char* const kConferma2 = "Confermi effettivamente la memorizzazione dei movimenti generati?";
const char* const kPrimaDiUscire = "Prima di uscire vuoi memorizzare i movimenti elaborati?";

// Runs `azione` on the dialog once it is shown modally.
void nelDialogo(std::function<void(QWidget*)> azione) {
  QTimer::singleShot(0, [azione] {
    QWidget* d = forms::loaded("movimentiAUTO");
    ASSERT_TRUE(d);
    azione(d);
  });
}

// Flattens the preview grid to one "a|b|c|d|e" string per row. Row 0 is skipped as the heading,
// and column 5, the date as a number, is left out, so a test that cares about it reads it
// separately.
QStringList anteprima(QWidget* d) {
  auto* g = control<grid::FlexGrid>(d, "gridMovimenti");
  QStringList righe;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList c;
    for (int col = 0; col < 5; ++col) c << g->TextMatrix(r, col);
    righe << c.join('|');
  }
  return righe;
}

// The dialog opened by its opener's protocol on portfolio `cod` up to `fino`.
void apriAuto(qint64 cod, const QDate& fino, std::function<void(QWidget*)> azione) {
  QWidget* d = forms::load("movimentiAUTO");
  forms::setControlText(d, "fraPort", "Elaborazione movimenti per il portafoglio: \"Rossi Mario\"");
  forms::setControlText(d, "codPort", QString::number(cod));
  forms::setControlText(d, "lbData", fino.toString("dd/MM/yyyy"));
  nelDialogo(std::move(azione));
  forms::showModal("movimentiAUTO");
}

// Rows come in key order, so a comparison also checks the order in which they were stored. The key
// itself is not in the text: rows deleted and written again with the same content would compare
// equal.
QStringList cassa(const Ufficio& u, qint64 cod) {
  QStringList out;
  for (const db::Row& r : u.cn().query(
           "SELECT datope, importo, tipo, descri FROM Movimenti WHERE codport = ? ORDER BY keyMov", {cod}))
    out << r.text("datope") + " " + QString::number(r.number("importo")) + " " + QString::number(r.integer("tipo")) +
               " " + r.text("descri");
  return out;
}

// Data chosen so that each netting rule shows up for portfolio 7 with limit 30/06/2024: 10/03 nets
// 1000 - 400 = 600, 12/04 nets -250, 02/05 nets 300 - 300 = 0 and gives no row, 30/06 falls on the
// limit and still counts, 01/07 is past it. Portfolio 8 shares the date 10/03, so a missing
// portfolio filter would turn 600 into 670. The cash rows lie before and after the limit, to show
// that a save replaces both.
struct Prodotti : Ufficio {
  StandIn standIn;
  Prodotti() {
    portafoglio(7, "Rossi Mario");
    portafoglio(8, "Bianchi Anna");
    movimentoProdotto(7, {2024, 3, 10}, 1000);
    movimentoProdotto(7, {2024, 3, 10}, -400);
    movimentoProdotto(7, {2024, 4, 12}, -250);
    movimentoProdotto(7, {2024, 5, 2}, 300);
    movimentoProdotto(7, {2024, 5, 2}, -300);
    movimentoProdotto(7, {2024, 6, 30}, 100);
    movimentoProdotto(7, {2024, 7, 1}, 500);  // after the limit date
    movimentoProdotto(8, {2024, 3, 10}, 70);
    movimento(7, {2024, 2, 1}, -12, 4, "Spese a mano");
    movimento(7, {2024, 8, 15}, 40, 0, "Dopo il limite");
    movimento(8, {2024, 2, 1}, 99, 0, "Altro portafoglio");
  }
};

// Newest day first, numbered from 1. A negative net appears without its sign in the third column,
// a positive one in the fourth: -250 becomes "250,00|0,00".
const QStringList kAnteprima = {"1|30/06/2024|0,00|100,00|Versamento per acquisto titoli",
                                "2|12/04/2024|250,00|0,00|Prelievo da vendita titoli",
                                "3|10/03/2024|0,00|600,00|Versamento per acquisto titoli"};
// The same proposals as stored: one signed amount instead of two columns, type 0 for both
// directions, in the order of the preview.
const QStringList kMemorizzati = {"2024-06-30 100 0 Versamento per acquisto titoli",
                                  "2024-04-12 -250 0 Prelievo da vendita titoli",
                                  "2024-03-10 600 0 Versamento per acquisto titoli"};

}  // namespace

TEST(MovimentiAuto, PreviewAndSaveReplaceEveryCashMovementOfThePortfolio) {
  Prodotti u;
  ScriptedPrompter p;
  const QStringList prima = cassa(u, 7);
  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Brixo  Studio Prova -- CREA MOV. BANCARI AUTOMATICI");
    EXPECT_EQ(anteprima(d), kAnteprima);
    EXPECT_EQ(control<grid::FlexGrid>(d, "gridMovimenti")->TextMatrix(1, 5), "45473");  // 30/06/2024
    EXPECT_EQ(testo(d, "lbCont"), "Movimenti elaborati nr. 3");
    // No to either question leaves the table as it was.
    p.expectMsgBox(kConferma1, ui::vbNo);
    premi(d, "SSC_Inserisci");
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbNo);
    premi(d, "SSC_Inserisci");
    EXPECT_EQ(cassa(u, 7), prima);
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbYes);
    p.expectMsgBox("Memorizzazione completata!");
    premi(d, "SSC_Inserisci");
  });
  EXPECT_FALSE(forms::loaded("movimentiAUTO"));
  EXPECT_EQ(cassa(u, 7), kMemorizzati);  // hand-made and later rows replaced, newest first
  EXPECT_EQ(cassa(u, 8), QStringList{"2024-02-01 99 0 Altro portafoglio"});
}

// Leaving with proposals not yet saved asks first. No closes without touching the table; Yes does
// not shorten the save, which still asks both of its own confirmations.
TEST(MovimentiAuto, ExitOffersTheSaveAndNoLeavesAll) {
  Prodotti u;
  ScriptedPrompter p;
  const QStringList prima = cassa(u, 7);
  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    p.expectMsgBox(kPrimaDiUscire, ui::vbNo);
    premi(d, "SSC_Rientra");
  });
  EXPECT_FALSE(forms::loaded("movimentiAUTO"));
  EXPECT_EQ(cassa(u, 7), prima);

  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    p.expectMsgBox(kPrimaDiUscire, ui::vbYes);
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbYes);
    p.expectMsgBox("Memorizzazione completata!");
    premi(d, "SSC_Rientra");
  });
  EXPECT_EQ(cassa(u, 7), kMemorizzati);
}

// Another workstation corrects a sale of the portfolio while the preview is on screen: the
// proposals no longer follow from the product movements, and the save refuses them with
// nothing deleted. Made again, they are stored as a quiet run stores them.
TEST(MovimentiAuto, ProposalsThatNoLongerFollowAreRefused) {
  Prodotti u;
  ScriptedPrompter p;
  const QStringList prima = cassa(u, 7);
  // The update is prepared here but run by salva(1) inside the dialog, after the preview has been
  // computed. Run any earlier, it would already be in the preview and there would be nothing to
  // refuse.
  testsupport::SecondaPostazione altra(
      u.cn().path(), "UPDATE ProdottiMovimenti SET importo = -350 WHERE codport = 7 AND importo = -250");
  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    EXPECT_EQ(anteprima(d), kAnteprima);
    EXPECT_TRUE(altra.salva(1).tutteRiuscite());
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbYes);
    p.expectMsgBox(movements::kMovimentiAutoCambiati);
    premi(d, "SSC_Inserisci");
    EXPECT_EQ(cassa(u, 7), prima);
    // After the refusal the stale proposals can't be saved again, and the exit below is scripted
    // without the save question.
    EXPECT_FALSE(control<QPushButton>(d, "SSC_Inserisci")->isEnabled());
    premi(d, "SSC_Rientra");
  });
  // Opening the dialog again recomputes from the changed movement, so the 12/04 row now shows
  // 350,00 and the save goes through.
  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    EXPECT_EQ(anteprima(d).value(1), "2|12/04/2024|350,00|0,00|Prelievo da vendita titoli");
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbYes);
    p.expectMsgBox("Memorizzazione completata!");
    premi(d, "SSC_Inserisci");
  });
  QStringList attesi = kMemorizzati;
  attesi[1] = "2024-04-12 -350 0 Prelievo da vendita titoli";
  EXPECT_EQ(cassa(u, 7), attesi);
}

TEST(MovimentiAuto, AZeroShownRowIsRefusedWithNothingDeleted) {
  Prodotti u;
  ScriptedPrompter p;
  // 0.004 is not zero, so the day gets a row of its own, the fourth, but at two decimals it reads
  // 0,00 and the save fails on it.
  u.movimentoProdotto(7, {2024, 6, 1}, 0.004);  // a net that shows as 0,00
  const QStringList prima = cassa(u, 7);
  apriAuto(7, {2024, 6, 30}, [&](QWidget* d) {
    EXPECT_EQ(anteprima(d).size(), 4);
    p.expectMsgBox(kConferma1, ui::vbYes);
    p.expectMsgBox(kConferma2, ui::vbYes);
    p.expectMsgBox("Errore nella generazione dei movimenti!");
    premi(d, "SSC_Inserisci");
    EXPECT_EQ(cassa(u, 7), prima);
    // Unlike the refusal of outdated proposals, this error leaves them pending, so the exit still
    // offers the save.
    p.expectMsgBox(kPrimaDiUscire, ui::vbNo);
    premi(d, "SSC_Rientra");
  });
  EXPECT_EQ(cassa(u, 7), prima);
}

TEST(MovimentiAuto, NoProductMovementsDisablesTheSave) {
  Prodotti u;
  ScriptedPrompter p;
  // Scripted before the dialog opens because the message comes from the opening itself, not from a
  // button. Portfolio 8 has its one product movement on 10/03/2024, after the limit of 31/01/2024.
  p.expectMsgBox(kNessuno);
  apriAuto(8, {2024, 1, 31}, [&](QWidget* d) {
    EXPECT_FALSE(control<QPushButton>(d, "SSC_Inserisci")->isEnabled());
    EXPECT_EQ(testo(d, "lbCont"), "Movimenti elaborati nr. 0");
    premi(d, "SSC_Rientra");  // no question
  });
  EXPECT_FALSE(forms::loaded("movimentiAUTO"));
}

TEST(MovimentiAuto, NetsPerDay) {
  // A table of days: the proposals, oldest first, of the product movements given in date order.
  using movements::nettiPerData;
  const QDate g1(2024, 1, 1), g2(2024, 1, 2);
  struct Caso {
    std::vector<std::pair<QDate, double>> movimenti;
    std::vector<double> netti;
  } casi[] = {
      {{{g1, 1000}, {g1, -400}}, {600}},
      {{{g1, -250}}, {-250}},
      {{{g1, 300}, {g1, -300}}, {}},
      {{{g1, 100}, {g2, -30}, {g2, -20}}, {100, -50}},
      {{}, {}},
  };
  // The sums are of whole numbers, so comparing doubles exactly is sound here. A day that nets to
  // zero yields no entry, and an empty input yields an empty list.
  for (const Caso& c : casi) {
    std::vector<double> netti;
    for (const auto& m : nettiPerData(c.movimenti)) netti.push_back(m.importo());
    EXPECT_EQ(netti, c.netti);
  }
}

// ---- "Mov. Auto" from the cash movements view ------------------------------------------------

namespace {

// One portfolio with the given management type (0 Solo Globale, 1 Solo Prodotti, 2 Totale) and, on
// request, a single product movement.
struct Gestione : Ufficio {
  StandIn standIn;
  explicit Gestione(int tipo, bool prodotti) {
    portafoglio(7, "Rossi Mario", 1, tipo);
    if (prodotti) movimentoProdotto(7, {2024, 3, 10}, 1000);
  }
  // Reads the database on every call, so it sees a type changed through the view.
  int tipo() const { return cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 7").toInt(); }
};

}  // namespace

TEST(MovimentiAuto, WithoutAPortfolioNothingStarts) {
  Gestione u(2, false);
  ScriptedPrompter p;
  QWidget* f = apriMovBan();
  p.expectMsgBox("Nessun portafoglio selezionato");
  premi(f, "SSC_GeneraMov");
  // The whole flag is compared, not just tested for non-zero: with the usual VB values
  // vbExclamation is 48, and a style with 16 or 32 alone would also give a non-zero result.
  EXPECT_EQ(p.lastStyle() & ui::vbExclamation, ui::vbExclamation);
}

// Types 0 and 2 go straight to the dialog; type 1 must first be changed. Totale is offered first,
// and Solo Globale follows a No just when the portfolio has no product movements. With movements,
// that No cancels the run and the type stays 1.
TEST(MovimentiAuto, ManagementTypeBeforeTheGeneration) {
  const char* const q1 = "Il portafoglio \"Rossi Mario\" è a gestione solo prodotti!\r\nVuoi cambiare direttamente lo "
                         "stato di gestione di questo portafoglio in Totale di modo da poter continuare a generare i "
                         "movimenti bancari automatici?";
  const char* const qTotale = "Vuoi cambiare lo stato di gestione di questo portafoglio da Solo prodotti a Totale?";
  const char* const qGlobale = "Vuoi cambiare lo stato di gestione di questo portafoglio da Solo prodotti a Solo Globale?";
  struct Caso {
    const char* nome;
    int tipo;
    bool prodotti;
    std::vector<std::pair<const char*, int>> domande;  // the questions asked with their answers
    bool annullata;
    int tipoDopo;
    const char* gestione;  // the header after the dialog closed
  } casi[] = {
      {"Totale", 2, true, {}, false, 2, "Totale"},
      {"Solo Globale", 0, false, {}, false, 0, "Solo Globale"},
      {"Solo Prodotti, No", 1, true, {{q1, ui::vbNo}}, true, 1, ""},
      {"Solo Prodotti, Si Si", 1, true, {{q1, ui::vbYes}, {qTotale, ui::vbYes}}, false, 2, "Totale"},
      {"Solo Prodotti senza dati, Si No Si", 1, false, {{q1, ui::vbYes}, {qTotale, ui::vbNo}, {qGlobale, ui::vbYes}},
       false, 0, "Solo Globale"},
      {"Solo Prodotti senza dati, Si No No", 1, false, {{q1, ui::vbYes}, {qTotale, ui::vbNo}, {qGlobale, ui::vbNo}},
       true, 1, ""},
      {"Solo Prodotti con dati, Si No", 1, true, {{q1, ui::vbYes}, {qTotale, ui::vbNo}}, true, 1, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new database and prompter for each case, so a type changed by one case can't reach the
    // next.
    Gestione u(c.tipo, c.prodotti);
    ScriptedPrompter p;
    QWidget* f = consegnaPortafoglio(7, "Rossi Mario");
    control<QDateEdit>(f, "dtpDataSaldo")->setDate({2024, 6, 30});
    for (const auto& [domanda, risposta] : c.domande) p.expectMsgBox(domanda, risposta);
    bool aperto = false;
    if (c.annullata) {
      p.expectMsgBox(kAnnullata);
    } else {
      // Without product movements the dialog opens with its notice and closes without a question.
      // With them, the movement of 10/03/2024 gives a proposal, so the exit asks about saving.
      if (!c.prodotti) p.expectMsgBox(kNessuno);
      // Queued before the button is pressed, since that press blocks until the dialog closes. The
      // cancelled cases queue nothing: no dialog would be there, and the ASSERT in nelDialogo
      // would fail.
      nelDialogo([&](QWidget* d) {
        aperto = true;
        EXPECT_EQ(testo(d, "lbData"), "30/06/2024");
        EXPECT_EQ(testo(d, "codPort"), "7");
        EXPECT_EQ(control<QGroupBox>(d, "fraPort")->title(),
                  "Elaborazione movimenti per il portafoglio: \"Rossi Mario\"");
        if (c.prodotti) p.expectMsgBox(kPrimaDiUscire, ui::vbNo);
        premi(d, "SSC_Rientra");
      });
    }
    premi(f, "SSC_GeneraMov");
    // `aperto` is set inside the dialog's action, so it proves that the dialog really opened, or
    // that a cancelled run never reached it.
    EXPECT_EQ(aperto, !c.annullata);
    EXPECT_EQ(u.tipo(), c.tipoDopo);
    if (!c.annullata) {
      EXPECT_EQ(testo(f, "lblGestione"), c.gestione);
    }
  }
}
