// The save button of the product movements view: the general checks, the fund and bond
// routines with their questions, the detail dialog's answer, the one write with its
// recomputation and coupons, the manual values kept for other portfolios, and the print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "engine/State.h"
#include "engine/Movimenti.h"
#include "engine/Volatilita.h"
#include "movements/ListaProdotti.h"
#include "movements/Pct.h"
#include "movements/SalvaProdotti.h"
#include "movements/forms/MovProdDettaglio.h"
#include "movements/forms/MovProdDettaglioTLX.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/movements/Fixture.h"
#include "tests/movements/MovProdFixture.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace movprodtest;
using namespace movements;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// A stand-in for the two detail dialogs: it answers through formChiamante as it is told
// ("modifi" leaves the question unanswered, as a dialog closed by its close box does), after
// writing back into the movements view what the test gives it.
class Dettaglio : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int swDaAutomatico MEMBER swDaAutomatico)
  Q_PROPERTY(QString flag MEMBER flag)
  Q_PROPERTY(double quoteIniziali MEMBER quoteIniziali)
  Q_PROPERTY(double importoIniziale MEMBER importoIniziale)

 public:
  // One class serves both registered names, so the object name has to be the form's own name;
  // nothing else in the instance tells the two dialogs apart.
  explicit Dettaglio(const QString& nome) {
    setObjectName(nome);
    auto* l = new QVBoxLayout(this);
    auto* fr = new QGroupBox(this);
    // showEvent() reads the title of this frame through findChild() without a null check, so the
    // object name must stay as it is. The same holds for lbImportoDettaglioDescr and
    // chkMemorizzaPrz.
    fr->setObjectName("fraDettaglio");
    l->addWidget(fr);
    // What the view's preparation writes into the dialog.
    for (const char* n : {"lbImportoDettaglioDescr", "lbPrzUnitValutaDESCR", "lbPrezzoUnitarioDettaglio",
                          "lbCorsoSeccoValuta", "lbRateoCedola", "lbQuoteDettaglio", "lbCorsoSeccoDescr",
                          "txtBolliDettaglio", "txtSpeseDettaglio", "txtCommissioniDettaglio", "txtImposteDettaglio",
                          "txtCodProd", "txtData", "txtRappCambio", "txtC", "lbQuoteAcqVend", "lbImportoAcqVend",
                          "fraAcqVend", "lbImportoTotaleDettaglio", "lbImportoDettaglio"}) {
      auto* w = new QLabel(this);
      w->setObjectName(n);
      l->addWidget(w);
    }
    auto* secco = new QLineEdit(this);
    secco->setObjectName("txtCorsoSecco");
    l->addWidget(secco);
    auto* chk = new QCheckBox(this);
    chk->setObjectName("chkMemorizzaPrz");
    l->addWidget(chk);
    // The buttons exist by name and stay hidden: nobody presses them, because showEvent() gives
    // the answer and closes the dialog by itself.
    for (const char* n : {"SSC_Annulla", "SSC_Conferma"}) {
      auto* b = new QPushButton(this);
      b->setObjectName(n);
      b->hide();
      l->addWidget(b);
    }
  }
  // Takes over both form names and resets the shared answers, so nothing set by an earlier test
  // leaks into the next. The Salva constructor calls it, which means a test must set risposta() or
  // ritorno() after building its Salva, or the setting is lost.
  static void registra() {
    for (const char* n : {"MovProdDettaglio", "MovProdDettaglioTLX"})
      forms::registerForm(n, [n] { return new Dettaglio(n); });
    risposta() = "";
    ritorno() = nullptr;
    aperture() = 0;
    vista() = {};
  }
  // The script lives in function statics returned by reference, because the dialog is created by
  // the form factory and the test has no instance to configure. A test assigns through the call,
  // as in risposta() = "NO".
  static QString& risposta() {
    static QString r;
    return r;
  }
  // Runs while the dialog is opening and receives the movements view, not the dialog. It plays the
  // part of the user's input in the detail dialog by writing the results straight into the view's
  // fields.
  static std::function<void(QWidget*)>& ritorno() {
    static std::function<void(QWidget*)> f;
    return f;
  }
  // Number of times the dialog was shown since registra(). Zero after a save means the save was
  // stopped before it reached the detail step.
  static int& aperture() {
    static int n = 0;
    return n;
  }
  // What the view had set when the dialog opened: its frame caption, the manual value, ...
  static QStringList& vista() {
    // Overwritten at each opening, in this order: 0 the frame title, 1 the view's manual value, 2
    // the caption of the amount, 3 "nascosto" or "visibile" for the check box that keeps the
    // price.
    static QStringList v;
    return v;
  }
  // Storage behind the Q_PROPERTY lines above: a property set by name on the dialog lands in these
  // members instead of becoming a dynamic property.
  int swDaAutomatico = 0;
  QString flag;
  double quoteIniziali = 0, importoIniziale = 0;

 public slots:
  // Does nothing on purpose of the test: the slot can be invoked by name, and the figures in the
  // view remain those that ritorno() wrote.
  void calcolaDettagli() {}

 protected:
  // The order matters: the view is recorded first, then ritorno() may change it, then the answer
  // is given. With the hook first, vista() would hold the test's own values, such as a manual
  // value of 12,43125, instead of what the save had prepared.
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    ++aperture();
    QWidget* movProd = forms::loaded("MovProd");
    // isHidden() tells whether the box itself was hidden, whatever the state of its parents, so
    // the reading does not depend on how far the showing of the dialog has got.
    vista() = {findChild<QGroupBox*>("fraDettaglio")->title(), forms::controlText(movProd, "lbValoreProdottoMan"),
               findChild<QLabel*>("lbImportoDettaglioDescr")->text(),
               findChild<QCheckBox*>("chkMemorizzaPrz")->isHidden() ? "nascosto" : "visibile"};
    if (ritorno()) ritorno()(movProd);
    if (risposta() != "modifi") shell::state().formChiamante = risposta();
    // Queued, so the dialog closes from the event loop once it has finished showing. If it is run
    // with exec(), an accept() at this point would come before that loop exists and would not end
    // it.
    QTimer::singleShot(0, this, &QDialog::accept);
  }
};

// The movements view opened on one portfolio and product, with the test dialogs in place of the
// real ones. A movement is typed with entra(), fields are adjusted, boxes are scripted on a
// ScriptedPrompter, and salva() presses the button.
struct Salva : Ufficio {
  QWidget* f = nullptr;
  explicit Salva(int prodotto = kFondo) {
    // Comes before the view is opened, so that a detail dialog asked for from that view is already
    // the scripted one.
    Dettaglio::registra();
    f = consegna(kPort, "Rossi Mario - Dossier", prodotto);
  }
  ~Salva() {  // the real dialogs again for the tests that follow
    // This body runs before the destructor of Ufficio, so the view and its dialogs are gone before
    // the base takes down what it holds. It also leaves no scripted dialog loaded when the real
    // factories come back.
    forms::unloadAll();
    forms::registerForm("MovProdDettaglio", [] { return new movements::MovProdDettaglio; });
    forms::registerForm("MovProdDettaglioTLX", [] { return new movements::MovProdDettaglioTLX; });
  }
  // A movement typed into the edit area at the date, with the units before and the automatic
  // value computed as the "C" button does.
  void entra(const QDate& data, const QString& acquisto, const QString& vendita, const QString& quoteAcq,
             const QString& quoteVend) {
    // The date goes in before "C" because changing it does not refresh the units and the automatic
    // value by itself. A test that wants a fixed automatic value writes txtValoreProdotto after
    // this call, since "C" would replace an earlier one.
    control<QDateEdit>(f, "dtpDataOperazione")->setDate(data);
    forms::call(f, "cmdCalcolaValProd_Click");
    scrivi(f, "importoe", acquisto);
    scrivi(f, "importou", vendita);
    scrivi(f, "txtQuoteAcquistate", quoteAcq);
    scrivi(f, "txtQuoteVendute", quoteVend);
  }
  // A stored movement with the running units of its product recomputed.
  qint64 mov(int prod, const QDate& data, double importo, double quote, int cedDiv = 0, int blocco = 0) {
    // The qualified name is needed: a plain mov() would call this method again without end.
    // Purchases are positive and sales negative in both amount and units, so 1000/100 followed by
    // -1000/-100 brings the running units back to 0.
    const qint64 k = Ufficio::mov(prod, data, importo, quote, cedDiv, blocco);
    engine::ricalcolaQuoteProdotto(kPort, prod, true);
    return k;
  }
  void spunta(const QString& c, bool si = true) { control<QCheckBox>(f, c)->setChecked(si); }
  // "modifi" is both the save button and the mode: its caption reads "Inserimento" for a new row
  // and "Modifica" for a change, which is why tests write that caption to enter change mode.
  void salva() { premi(f, "modifi"); }
  // The condition holds for each row, so coupons and redemptions that a bond save generates are
  // counted too. Tests that need one product or date use conta() with their own condition.
  int righe() const { return conta("1 = 1"); }
  std::optional<db::Row> riga(qint64 key) const {
    // Empty when the row does not exist, so a test whose save could have removed it asserts the
    // result before reading it.
    return cn().first("SELECT * FROM ProdottiMovimenti WHERE key = ?", {key});
  }
  // Highest key, that is the row inserted last and not the latest by date. After a bond save that
  // regenerates coupons the last row need not be the movement typed, so those tests look it up by
  // its date.
  std::optional<db::Row> ultima() const { return cn().first("SELECT * FROM ProdottiMovimenti ORDER BY key DESC"); }
  // The edit fields that a stopped save must leave as they were.
  QStringList campi() const {
    // The key and the button caption are part of the snapshot: a refused save that fell back to
    // insert mode would be noticed even with the amounts intact.
    QStringList t;
    for (const char* c : {"importoe", "importou", "txtQuoteAcquistate", "txtQuoteVendute", "codmovi", "modifi"})
      t << testo(f, c);
    t << control<QDateEdit>(f, "dtpDataOperazione")->date().toString(Qt::ISODate);
    return t;
  }
};

// Chosen between the seeded movements: later than the January purchases and earlier than the June
// one, so a row stored at this date has units before it and, in the back-dated test, a row after
// it to recompute.
const QDate kMarzo(2024, 3, 1);

}  // namespace

// ---- the general checks ---------------------------------------------------------------------------

TEST(MovProdSalva, GeneralChecksRefuseBeforeAnything) {
  // The four texts follow the order of entra(): amount bought, amount sold, units bought, units
  // sold.
  struct Caso {
    const char *acq, *vend, *qa, *qv;
    QString messaggio;
  } casi[] = {
      {"0,00", "0,00", "5,0000", "3,0000", "Non possono essere presenti contemporaneamente Quote Vendute e Acquistate"},
      {"0,00", "0,00", "0,0000", "150,0000", "Le quote vendute sono > Quote prima op."},
      {"100,00", "50,00", "10,0000", "0,0000", "Non possono essere presenti contemporaneamente un importo DARE e AVERE"},
      {"0,00", "0,00", "0,0000", "0,0000", "Non hai inserito nessun dato significativo.\r\nMemorizzazione non possibile"},
      {"abc", "0,00", "1,0000", "0,0000", "Il campo \"Importo Acquisti\" non contiene un numero valido!\r\n"
                                          "Memorizzazione non possibile"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio.toStdString());
    Salva u;
    // With 100 units held, the 150 sold in the second case exceed them while the 3 sold in the
    // first do not. The first refusal can therefore come only from having both quantities filled
    // in.
    u.mov(kFondo, {2024, 1, 10}, 1000, 100);
    ScriptedPrompter p;
    u.entra(kMarzo, c.acq, c.vend, c.qa, c.qv);
    // Taken after entra(), because "C" and the typing change the fields themselves; what is
    // compared is the effect of the save alone.
    const QStringList prima = u.campi();
    // Boxes are scripted before the click, since the save asks them while salva() is still
    // running. pending() at 0 afterwards proves that the message did come up.
    p.expectMsgBox(c.messaggio);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(u.righe(), 1);
    EXPECT_EQ(u.campi(), prima);
    EXPECT_EQ(Dettaglio::aperture(), 0);
  }
}

// Refused for the portfolio or product it lacks, the movement stays as typed, its date too, for
// the user to pick what is missing and save again.
TEST(MovProdSalva, NoPortfolioOrProductKeepsTheMovementTyped) {
  Salva u;
  shell::impostaOggi({2025, 3, 14});  // a cleared movement would start at today
  ScriptedPrompter p;
  forms::call(u.f, "cmdPulisci_Click");
  // The product is taken from the engine's state and the portfolio from the codeBan field, so the
  // test removes them separately.
  engine::state().codProdCorrente = 0;
  u.entra(kMarzo, "100,00", "0,00", "1,0000", "0,0000");
  const QStringList prima = u.campi();
  p.expectMsgBox("Nessun Prodotto selezionato!");
  u.salva();
  EXPECT_EQ(u.campi(), prima);
  // The product is still missing here, yet the expected message is the one about the portfolio:
  // with both absent, the portfolio is checked first.
  scrivi(u.f, "codeBan", "0");
  p.expectMsgBox("Nessun Portafoglio selezionato!");
  u.salva();
  EXPECT_EQ(u.campi(), prima);
  EXPECT_EQ(u.righe(), 0);
}

// ---- the fund routine -------------------------------------------------------------------------------

TEST(MovProdSalva, ManualValueAgainstAutomaticTen) {
  struct Caso {
    const char* manuale;
    const char* domanda;  // nullptr: no question
  } casi[] = {{"9,00000", nullptr},
              {"11,00000", nullptr},
              {"8,99000", "Valore indicato 8,99 sensibilmente INFERIORE a quello automatico 10,00!\r\nVuoi confermarlo?"},
              {"11,01000", "Valore indicato 11,01 sensibilmente SUPERIORE a quello automatico 10,00!\r\nVuoi confermarlo?"},
              {"-1,00000", "Valore negativo non accettato!"}};
  // The automatic value is 10, and a manual one passes without a question within ten per cent,
  // ends included: 9,00 and 11,00 pass, 8,99 and 11,01 are questioned. A negative value is refused
  // outright, whatever the distance.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.manuale);
    Salva u;
    ScriptedPrompter p;
    // Units without an amount keep the comparison between amount and unit value out of the way;
    // the price to pay is the warning about a suspended movement, expected further down.
    u.entra(kMarzo, "0,00", "0,00", "10,0000", "0,0000");
    scrivi(u.f, "txtValoreProdotto", "10,00000");
    scrivi(u.f, "lbValoreProdottoMan", c.manuale);
    if (c.domanda) {
      // A question answered No, or the refusal: nothing stored, the dialog never shown.
      p.expectMsgBox(c.domanda, ui::vbNo);
      u.salva();
      EXPECT_EQ(u.righe(), 0);
      EXPECT_EQ(Dettaglio::aperture(), 0);
      continue;
    }
    // A value inside the band still brings two boxes: the warning for the zero amount, then the
    // offer to keep the manual value for other portfolios. The No to the offer does not stop the
    // movement from being stored.
    p.expectMsgBox(Contains("sospeso per importo (I)"));
    p.expectMsgBox(Contains("Hai inserito il nuovo valore prodotto manuale"), ui::vbNo);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(u.righe(), 1);
  }
}

// A purchase dated back without pressing "C": the units before and the automatic value on the
// form are still today's (150 units, 14,00), and the save judges the movement by those of its
// own date (100 units, 12,3456): the right price draws no question and the units follow the day.
TEST(MovProdSalva, ABackDatedPurchaseIsJudgedByTheFiguresOfItsDate) {
  Salva u;
  db::Connection(shell::cnProdotti)
      .exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (?, '2024-06-03', 14)", {kFondo});
  // 100 units in January and 50 in June make the 150 shown for today, while only the first 100
  // precede 1 March.
  u.mov(kFondo, {2024, 1, 10}, 1234.56, 100);
  const qint64 giugno = u.mov(kFondo, {2024, 6, 10}, 700, 50);
  ScriptedPrompter p;
  forms::call(u.f, "cmdCalcolaValProd_Click");
  ASSERT_EQ(testo(u.f, "txtQuotePrimaOp"), "150,0000");
  ASSERT_EQ(testo(u.f, "txtValoreProdotto"), "14,0000");
  control<QDateEdit>(u.f, "dtpDataOperazione")->setDate(kMarzo);
  EXPECT_EQ(testo(u.f, "txtValoreProdotto"), "14,0000");  // until "C" or the save
  scrivi(u.f, "importoe", "1.234,56");
  scrivi(u.f, "txtQuoteAcquistate", "100,0000");
  scrivi(u.f, "lbValoreProdottoMan", "12,34560");
  // This offer is the one box expected. At 1.234,56 for 100 units the price is 12,3456, equal to
  // the value of 1 March. Judged against 14,00 it would fall below 12,60, ten per cent less, and
  // bring the question about a lower value.
  p.expectMsgBox(Contains("Hai inserito il nuovo valore prodotto manuale 12,34560."), ui::vbNo);
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  const auto r = u.cn().first("SELECT * FROM ProdottiMovimenti WHERE datope = '2024-03-01'");
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->number("quote"), 100);
  // 100 units before the date plus the 100 bought. The June row is then carried forward from 200
  // to 250, which shows that the recomputation goes past the row just stored.
  EXPECT_DOUBLE_EQ(r->number("quoteDopoOp"), 200);
  EXPECT_DOUBLE_EQ(u.riga(giugno)->number("quoteDopoOp"), 250);
}

TEST(MovProdSalva, PurchaseAndSaleAgainstUnitValue) {
  {
    // 10 units for 99,99 at 10: the question, and 9,99900 as the manual value in the dialog.
    Salva u;
    ScriptedPrompter p;
    u.entra(kMarzo, "99,99", "0,00", "10,0000", "0,0000");
    // Replaces the value computed by "C", so 10 units are worth exactly 100,00 and the amount
    // typed falls short by one cent.
    scrivi(u.f, "txtValoreProdotto", "10,00000");
    p.expectMsgBox("Attenzione! L'importo indicato di 99,99 € è inferiore alle quote acquistate (10,0000) per il "
                   "valore unitario di 10,0000 €. Se confermi sarà memorizzato un valore unitario di 9,9990 € ",
                   ui::vbYes);
    p.expectMsgBox(Contains("Hai inserito il nuovo valore prodotto manuale 9,99900."), ui::vbNo);
    u.salva();
    // Recorded while the dialog was opening, so the save had already put the derived price, 99,99
    // / 10 = 9,999, into the view before showing the detail.
    EXPECT_EQ(Dettaglio::vista().value(1), "9,99900");
    EXPECT_EQ(u.righe(), 1);
  }
  const QString critico = "Attenzione! L'importo indicato di 49,99 € è molto inferiore alle quote vendute (10,0000) "
                          "per il valore unitario di 10,0000 €. Cioè al valore totale di 100,00 € ";
  // The limit for a sale is half the value: 10 units at 10,00 are worth 100,00, so 49,99 is
  // refused and 50,00, exactly half, is stored without a message.
  for (const char* vendita : {"49,99", "50,00"}) {
    SCOPED_TRACE(vendita);
    Salva u;
    u.mov(kFondo, {2024, 1, 10}, 1000, 100);
    ScriptedPrompter p;
    u.entra(kMarzo, "0,00", vendita, "0,0000", "10,0000");
    scrivi(u.f, "txtValoreProdotto", "10,00000");
    if (QString(vendita) == "49,99") p.expectMsgBox(critico);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    if (QString(vendita) == "49,99") {
      // The mask 0x70 keeps the bits of the message box style that choose the icon and drops those
      // for the buttons.
      EXPECT_EQ(p.lastStyle() & 0x70, ui::vbCritical);
      EXPECT_EQ(u.righe(), 1);
    } else {
      EXPECT_EQ(u.righe(), 2);
      // 100 units held less the 10 sold. The sale is typed as a positive amount and stored as a
      // negative one.
      EXPECT_DOUBLE_EQ(u.ultima()->number("quoteDopoOp"), 90);
      EXPECT_DOUBLE_EQ(u.ultima()->number("importo"), -50);
    }
  }
}

// Once a purchase is stored the entry is cleared, and the balance beside "Saldo al" shows the
// fund's balance with it (it was left at 0,00).
TEST(MovProdSalva, TheBalanceIsShownAfterAPurchaseIsStored) {
  Salva u;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  // The price works out at 1.234,56 / 100 = 12,3456, the automatic value of this date, so no box
  // is scripted and an unexpected question would show up as a failure.
  u.entra(kMarzo, "1.234,56", "0,00", "100,0000", "0,0000");
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  ASSERT_EQ(u.righe(), 2);
  EXPECT_EQ(testo(u.f, "importoe"), "0,00");  // the entry cleared
  // 1.000,00 from January plus the 1.234,56 just stored.
  EXPECT_EQ(testo(u.f, "ssaldo2"), "2.234,56€");
}

TEST(MovProdSalva, SuspendedMovementsAreStoredAfterTheWarning) {
  Salva u;
  ScriptedPrompter p;
  // First half: 10 units and no amount, marked (I). The second half is the opposite, an amount
  // without units, marked (Q). Each is a warning and not a question: the row is stored after it.
  u.entra(kMarzo, "0,00", "0,00", "10,0000", "0,0000");
  p.expectMsgBox("Importi Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per "
                 "importo (I)!");
  u.salva();
  EXPECT_EQ(p.lastStyle() & 0x70, ui::vbExclamation);
  EXPECT_DOUBLE_EQ(u.ultima()->number("importo"), 0);
  EXPECT_DOUBLE_EQ(u.ultima()->number("quote"), 10);

  u.entra(kMarzo, "500,00", "0,00", "0,0000", "0,0000");
  p.expectMsgBox("Quote Vendite e Acquisti uguali a zero!\r\nIl movimento sarà memorizzato come sospeso per quote (Q)!");
  u.salva();
  EXPECT_DOUBLE_EQ(u.ultima()->number("importo"), 500);
  EXPECT_DOUBLE_EQ(u.ultima()->number("quote"), 0);
  EXPECT_EQ(u.righe(), 2);
  // Caption and key together say that the view is in insert mode again; a key left behind would
  // point to the row just written.
  EXPECT_EQ(testo(u.f, "modifi"), "Inserimento");
  EXPECT_EQ(testo(u.f, "codmovi"), "0");
}

TEST(MovProdSalva, OversellingWithAndWithoutShort) {
  Salva u;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  // 1.800,00 for 150 units is 12,00 each, equal to the value set below, so the price raises no
  // question and the quantity is the one obstacle: 100 held less 150 sold.
  u.entra(kMarzo, "0,00", "1.800,00", "0,0000", "150,0000");
  scrivi(u.f, "txtValoreProdotto", "12,00000");
  p.expectMsgBox("Non è possibile vendere questa quantità di quote!\r\n(Flag su Short se si vuole vendere allo "
                 "scoperto)");
  u.salva();
  // The units after the operation are worked out and shown even though the sale is refused, so the
  // user sees by how much it goes below zero.
  EXPECT_EQ(testo(u.f, "txtQuoteDopoOp"), "-50,0000");
  EXPECT_EQ(u.righe(), 1);

  // Nothing is typed again: the refused save left the entries in place, and the flag alone turns
  // the same sale into an accepted one, stored with scoperto at 1.
  u.spunta("chkShort");
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  ASSERT_EQ(u.righe(), 2);
  EXPECT_DOUBLE_EQ(u.ultima()->number("quoteDopoOp"), -50);
  EXPECT_EQ(u.ultima()->integer("scoperto"), 1);
}

TEST(MovProdSalva, DividendRows) {
  Salva u;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  u.entra(kMarzo, "30,00", "0,00", "0,0000", "0,0000");
  // chkCedDiv_1 is the dividend flag and is stored as cedDiv 2; chkCedDiv_0, used in the bond
  // tests, is the coupon flag and is stored as 1.
  u.spunta("chkCedDiv_1");
  p.expectMsgBox("Operazione di acquisto non possibile con il flag Ced/Div selezionato! ");
  u.salva();
  EXPECT_EQ(u.righe(), 1);

  // A dividend is entered on the sale side: 30,00 typed there becomes -30 in the table, and the
  // purchase side is refused as above.
  u.entra(kMarzo, "0,00", "30,00", "0,0000", "0,0000");
  u.spunta("chkCedDiv_1");
  const QString prima = testo(u.f, "txtValIniz");
  u.salva();  // no suspended warning for a dividend
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(Dettaglio::vista().value(2), "Imp. Dividendo");
  EXPECT_EQ(Dettaglio::vista().value(3), "nascosto");
  const auto r = u.ultima();
  EXPECT_EQ(r->integer("cedDiv"), 2);
  EXPECT_DOUBLE_EQ(r->number("importo"), -30);
  // Carried over from the purchase: a dividend moves money and leaves the units as they were.
  EXPECT_DOUBLE_EQ(r->number("quoteDopoOp"), 100);
}

TEST(MovProdSalva, ChangeModeWithoutKeyAndMissingRow) {
  Salva u;
  const qint64 k = u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  u.entra(kMarzo, "500,00", "0,00", "40,0000", "0,0000");
  // Change mode without a row: the caption says "Modifica" while the key is 0, a combination the
  // save must stop before it touches the table.
  scrivi(u.f, "modifi", "Modifica");
  scrivi(u.f, "codmovi", "0");
  p.expectMsgBox(" Errore! Manca record da variare");
  u.salva();
  EXPECT_EQ(u.righe(), 1);

  // The row was deleted meanwhile from another workstation: nothing written, the entries stay.
  scrivi(u.f, "codmovi", QString::number(k));
  u.cn().exec("DELETE FROM ProdottiMovimenti WHERE key = ?", {k});
  p.expectMsgBox("Modifica non possibile!");
  u.salva();
  // Still no row: a change whose target has gone must not turn into an insertion. The caption also
  // stays on "Modifica", so the user can see what was being attempted.
  EXPECT_EQ(u.righe(), 0);
  EXPECT_EQ(testo(u.f, "modifi"), "Modifica");
  EXPECT_EQ(testo(u.f, "importoe"), "500,00");
}

TEST(MovProdSalva, ChangeKeepsKeyPortfolioAndLinks) {
  Salva u;
  // Written through the sample type because mov() has no parameters for the two links. They are
  // given different values so that an exchange between them would be noticed.
  sample::Movimento m;
  m.codPort = kPort;
  m.codProd = kFondo;
  m.datope = {2024, 1, 10};
  m.importo = 1000;
  m.quote = 100;
  m.keyTestata = 7;
  m.keyElemento = 8;
  const qint64 k = u.uff->movimento(m);
  ScriptedPrompter p;
  // 1.200,00 for 100 units gives the 12,00 set as the automatic value, so the change goes through
  // without a question. The date moves too, to check that the row is rewritten under the same key.
  u.entra({2024, 1, 12}, "1.200,00", "0,00", "100,0000", "0,0000");
  scrivi(u.f, "txtValoreProdotto", "12,00000");
  scrivi(u.f, "modifi", "Modifica");
  scrivi(u.f, "codmovi", QString::number(k));
  // An empty accrued amount must reach the table as 0 and not as an error or a null.
  scrivi(u.f, "txtRateoCed", "");
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  const auto r = u.riga(k);
  ASSERT_TRUE(r);
  EXPECT_EQ(u.righe(), 1);
  EXPECT_EQ(r->text("datope"), "2024-01-12");
  EXPECT_DOUBLE_EQ(r->number("importo"), 1200);
  EXPECT_EQ(r->integer("keyTestata"), 7);
  EXPECT_EQ(r->integer("keyElemento"), 8);
  EXPECT_DOUBLE_EQ(r->number("rateoCed"), 0);
  // No manual value was typed, and the automatic 12,00 is not copied into the row: valUnit stays
  // at 0.
  EXPECT_DOUBLE_EQ(r->number("valUnit"), 0);
  EXPECT_EQ(testo(u.f, "modifi"), "Inserimento");
}

TEST(MovProdSalva, InsertStoresTheRowAsTyped) {
  Salva u;
  ScriptedPrompter p;
  // 1.000,00 for 80 units is 12,50, the automatic value set below, so the check on the amount asks
  // nothing.
  u.entra(kMarzo, "1.000,00", "0,00", "80,0000", "0,0000");
  scrivi(u.f, "txtValoreProdotto", "12,50000");
  // Plays what the user would enter in the detail dialog. The row must contain these figures, so
  // the save has to read the view again after the dialog and not use values gathered before it.
  Dettaglio::ritorno() = [](QWidget* v) {
    scrivi(v, "txtbolli", "2");
    scrivi(v, "txtcommissioni", "5,5");
    scrivi(v, "txtCambio", "1");
    scrivi(v, "lbValoreProdottoMan", "12,43125");
    scrivi(v, "txtflagMemPrz", "1");
  };
  u.salva();  // a manual value that came from the dialog alone is not offered for other portfolios
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(Dettaglio::vista().value(0), "01/03/2024 - Fondo Azionario...");
  const auto r = u.ultima();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->integer("codport"), kPort);
  EXPECT_EQ(r->integer("codprod"), kFondo);
  EXPECT_DOUBLE_EQ(r->number("importo"), 1000);
  EXPECT_DOUBLE_EQ(r->number("quote"), 80);
  EXPECT_DOUBLE_EQ(r->number("valUnit"), 12.43125);
  EXPECT_DOUBLE_EQ(r->number("Bolli"), 2);
  EXPECT_DOUBLE_EQ(r->number("Commissioni"), 5.5);
  EXPECT_DOUBLE_EQ(r->number("rappCambio"), 1);
  EXPECT_EQ(r->integer("keyTestata"), 0);
  EXPECT_EQ(r->integer("cedDiv"), 0);
  // The recomputation ran in the same write: units and value after at the stored unit price.
  EXPECT_DOUBLE_EQ(r->number("quoteDopoOp"), 80);
  // 80 units at 12,43125 make 994,50, not the 1.000,00 paid: the value after the operation follows
  // the stored unit price.
  EXPECT_NEAR(r->number("valoreDopoOp"), 80 * 12.43125, 1e-9);
  // Back to insert mode, the list refreshed.
  EXPECT_EQ(testo(u.f, "codmovi"), "0");
  EXPECT_EQ(testo(u.f, "txtnumrig"), "1");
}

TEST(MovProdSalva, NegativeValueQuestionOnAShortDividend) {
  Salva u;
  ScriptedPrompter p;
  // A short position of 100 units from the start, which is what makes a negative value plausible
  // for the dividend that follows.
  u.mov(kFondo, {2024, 1, 10}, -1000, -100);
  u.entra(kMarzo, "0,00", "20,00", "0,0000", "0,0000");
  // Written after entra(), so that the computation behind "C" cannot replace the negative amount
  // the question depends on.
  scrivi(u.f, "txtValIniz", "-1.234,56");
  u.spunta("chkCedDiv_1");
  u.spunta("chkShort");
  const QString domanda = "L'importo calcolato è negativo!\r\nVuoi veramente salvarlo?";
  p.expectMsgBox(domanda, ui::vbNo);
  const QStringList prima = u.campi();
  u.salva();
  EXPECT_EQ(u.righe(), 1);
  EXPECT_EQ(u.campi(), prima);  // a declined store ends the save: the entries stay
  EXPECT_EQ(u.f->property("flagErrore").toInt(), 1);

  // The same entries are saved again with the other answer, which works because the declined save
  // changed none of them.
  p.expectMsgBox(domanda, ui::vbYes);
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(u.righe(), 2);
  EXPECT_EQ(u.ultima()->integer("cedDiv"), 2);
}

// ---- one write: the store, the running units and the coupons --------------------------------------

TEST(MovProdSalva, StoppedSavesLeaveTablesAndEntries) {
  // A back-dated sale turning a later row negative; a failing recomputation; a closed dialog;
  // a cancelled dialog.
  for (int caso = 0; caso < 4; ++caso) {
    SCOPED_TRACE(caso);
    Salva u;
    u.mov(kFondo, {2024, 1, 10}, 1000, 100);
    // The position is 100 until 10 February and 0 afterwards. Selling 50 on 20 January is fine on
    // that day, but it takes the February row to -50, so the refusal can come only from looking at
    // later rows.
    u.mov(kFondo, {2024, 2, 10}, -1000, -100);
    const auto prima = u.cn().query("SELECT * FROM ProdottiMovimenti ORDER BY key");
    ScriptedPrompter p;
    u.entra({2024, 1, 20}, "0,00", "600,00", "0,0000", "50,0000");
    scrivi(u.f, "txtValoreProdotto", "12,00000");
    if (caso == 0) {
      p.expectMsgBox(Contains("sono negative!"));
    } else if (caso == 1) {
      // The trigger makes any update of the running units fail. The new row is inserted by then or
      // in the same write, so finding the table unchanged proves that storing and recomputing
      // stand or fall together.
      u.cn().exec("CREATE TRIGGER rifiuta BEFORE UPDATE OF quoteDopoOp ON ProdottiMovimenti "
                  "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
      p.expectMsgBox(Contains("rifiutato"));
      // Short sales are allowed here so that the negative February row is not what stops the save:
      // the failure has to be the one raised by the trigger.
      u.spunta("chkShort");
    } else {
      // Case 2 leaves the dialog's question unanswered, as its close box does; case 3 answers
      // "NO". Both must end the save without writing.
      Dettaglio::risposta() = caso == 2 ? "modifi" : "NO";
    }
    const QStringList campi = u.campi();
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(u.campi(), campi);
    const auto dopo = u.cn().query("SELECT * FROM ProdottiMovimenti ORDER BY key");
    ASSERT_EQ(dopo.size(), prima.size());
    // The running units are compared as well as the keys: a rollback that removed the new row but
    // left recomputed figures on the others would fail here.
    for (size_t k = 0; k < dopo.size(); ++k) {
      EXPECT_EQ(dopo[k].integer("key"), prima[k].integer("key"));
      EXPECT_DOUBLE_EQ(dopo[k].number("quoteDopoOp"), prima[k].number("quoteDopoOp"));
    }
  }
}

TEST(MovProdSalva, ServiceRollsBackOnNegativeUnits) {
  Salva u;
  ScriptedPrompter p;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  u.mov(kFondo, {2024, 2, 10}, -1000, -100);
  // Calls the service directly, without the view, to show that the refusal and the rollback belong
  // to it and do not depend on checks made by the form.
  MovimentoProdotto m;
  m.codPort = kPort;
  m.codProd = kFondo;
  m.datope = {2024, 1, 20};
  m.importo = -100;
  m.quote = -10;
  p.expectMsgBox(Contains("Le quote dopo il movim."));
  EXPECT_EQ(salvaMovimentoProdotto(m, false, false).esito, EsitoSalvataggio::Rifiutato);
  EXPECT_EQ(u.righe(), 2);
  // The second argument lets the units go below zero. The same movement is then stored without a
  // box, and the February row becomes 100 - 10 - 100 = -10.
  EXPECT_EQ(salvaMovimentoProdotto(m, true, false).esito, EsitoSalvataggio::Salvato);
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE datope = '2024-02-10'").toDouble(),
                   -10);
}

// ---- manual values kept for other portfolios ----------------------------------------------------

// A click that saves, let in while a valuation runs its wait loop, is refused before anything
// is written; the entries stay, and the same save once the valuation is over stores the row
// with its running units. An agreement likewise: before, its rows were committed while the
// busy engine skipped their running values (10.000 stored where 15.000 was true).
TEST(MovProdSalva, ASaveLetInDuringAValuationIsRefusedBeforeItWrites) {
  Salva u;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  movements::inserisciPCT({kPort, "primo", {2024, 1, 1}, {2024, 6, 1}, 10000, 10100, 0});
  ScriptedPrompter p;
  const char* rifiuto = "Calcolo in corso: riprovare al termine";
  // The valuation's wait loop dispatches the click.
  const auto duranteUnaValutazione = [&](std::function<void()> clic) {
    // The click is queued and not called, so it runs when the valuation dispatches events, that is
    // from inside it. A direct call would save before the valuation starts and test nothing.
    QTimer::singleShot(0, u.f, std::move(clic));
    testsupport::paceDue();
    engine::volatilitaComposizioneCostante(kPort, "31/03/2024", "31/03/2024", 0);
  };

  u.entra(kMarzo, "500,00", "0,00", "40,0000", "0,0000");
  scrivi(u.f, "txtValoreProdotto", "12,50000");
  const QStringList prima = u.campi();
  p.expectMsgBox(rifiuto);
  duranteUnaValutazione([&] { u.salva(); });
  // Checked before the second save: the message has been consumed, so the click did run during the
  // valuation and not afterwards.
  EXPECT_EQ(p.pending(), 0);
  // Limited to the fund, because the agreement seeded above has rows of its own in the same table.
  EXPECT_EQ(u.conta("codprod = ?", {kFondo}), 1);
  EXPECT_EQ(u.campi(), prima);
  u.salva();
  EXPECT_EQ(u.conta("codprod = ?", {kFondo}), 2);
  EXPECT_DOUBLE_EQ(u.ultima()->number("quoteDopoOp"), 140);

  // The agreement frame: refused, what was typed stays; then stored with its running values.
  engine::state().codProdCorrente = engine::codProdPCT;
  shell::state().flagNavigazione = 1;
  forms::call(u.f, "cmdTrovaFondi_Click");
  ASSERT_TRUE(visibile(u.f, "fraPCT"));
  scrivi(u.f, "txtDescrizione", "secondo");
  scrivi(u.f, "dptDataAcq", "01/02/2024");
  scrivi(u.f, "dtpDataRimborso", "01/07/2024");
  scrivi(u.f, "txtImportoAcq", "5.000,00");
  scrivi(u.f, "txtImportoRimborso", "5.050,00");
  p.expectMsgBox(rifiuto);
  duranteUnaValutazione([&] { premi(u.f, "SSC_modifi"); });
  EXPECT_EQ(p.pending(), 0);
  // Each agreement is stored as two rows, purchase and repayment: 2 for the first one alone, 4
  // once the second is accepted.
  EXPECT_EQ(u.conta("codprod = 3000000"), 2);
  EXPECT_EQ(testo(u.f, "txtImportoAcq"), "5.000,00");
  p.expectMsgBox("Inserimento PcT completato");
  premi(u.f, "SSC_modifi");
  EXPECT_EQ(u.conta("codprod = 3000000"), 4);
  // On 1 February the first agreement, 10.000, is still open until June and the second adds 5.000.
  // Without the recomputation the first would be missing from or left alone in this figure.
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valoreDopoOp FROM ProdottiMovimenti WHERE codprod = 3000000 "
                                 "AND datope = '2024-02-01'").toDouble(),
                   15000);
}

// The same save let in while the view reloads its lists (the portfolio's, the product's) as a
// work that lasts: the events the view lets run at the pace hold writes, and nothing is stored.
TEST(MovProdSalva, ASaveLetInWhileTheListsLoadIsRefusedBeforeItWrites) {
  Salva u;
  u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  for (const char* lista : {"Command5_Click", "cmdTrovaFondi_Click"}) {
    SCOPED_TRACE(lista);
    u.entra(kMarzo, "500,00", "0,00", "40,0000", "0,0000");
    scrivi(u.f, "txtValoreProdotto", "12,50000");
    shell::state().flagNavigazione = 1;
    shell::state().codProdScelto = QString::number(kFondo);
    engine::state().codProdCorrente = kFondo;
    p.expectMsgBox("Calcolo in corso: riprovare al termine");
    // Queued as in the valuation test, so the save starts from within the list handler called
    // below. The consumed message right after that call shows that it ran there.
    QTimer::singleShot(0, u.f, [&] { u.salva(); });
    testsupport::paceDue();
    forms::call(u.f, lista);
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(u.conta("codprod = ?", {kFondo}), 1);
  }
}

// Two workstations on one row: while this one has the movement loaded, another stores 2000/200
// on it. This one's save of its stale copy is refused with nothing written and what was typed
// kept (before, it put back 1000/100 silently); loaded again, the change goes through, and a
// second change of its own stored row needs no reload.
TEST(MovProdSalva, AStaleCopyNeverOverwritesAnotherWorkstationsChange) {
  Salva u;
  const qint64 k = u.mov(kFondo, {2024, 1, 10}, 1000, 100);
  ScriptedPrompter p;
  forms::call(u.f, "mettiMovProdotto");
  // The movement is loaded by clicking its row instead of writing key and caption by hand as other
  // tests do: the view has to read the row itself to own a copy that can become stale.
  testsupport::clickCell(griglia(u.f), 1, movements::kColData);
  ASSERT_EQ(testo(u.f, "codmovi"), QString::number(k));
  // The update goes straight to the data file, so the view is not told of it and still shows
  // 1000/100.
  cassatest::altraPostazione(u.inst.dataFile("dbBrixo.mdb"),
                             "UPDATE ProdottiMovimenti SET importo = 2000, quote = 200 WHERE key = ?", {k});
  // 1.320,00 for 110 units is 12,00, the value set below: no price question, so the refusal for
  // the changed row is the one box that can appear.
  scrivi(u.f, "importoe", "1.320,00");
  scrivi(u.f, "txtQuoteAcquistate", "110,0000");
  scrivi(u.f, "txtValoreProdotto", "12,00000");
  const QStringList digitati = u.campi();
  p.expectMsgBox(movements::kCambiatoAltrove);
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_DOUBLE_EQ(u.riga(k)->number("importo"), 2000);
  EXPECT_DOUBLE_EQ(u.riga(k)->number("quote"), 200);
  EXPECT_EQ(u.campi(), digitati);

  // The same click reads the row again and shows the other workstation's 2.000,00. From here the
  // copy is current, and 2.640,00 for 220 units, again 12,00 each, is accepted.
  testsupport::clickCell(griglia(u.f), 1, movements::kColData);
  EXPECT_EQ(testo(u.f, "importoe"), "2.000,00");
  scrivi(u.f, "importoe", "2.640,00");
  scrivi(u.f, "txtQuoteAcquistate", "220,0000");
  scrivi(u.f, "txtValoreProdotto", "12,00000");
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_DOUBLE_EQ(u.riga(k)->number("importo"), 2640);
  EXPECT_DOUBLE_EQ(u.riga(k)->number("quoteDopoOp"), 220);
}

TEST(MovProdSalva, ManualValueKeptInTheProductsCurrency) {
  {
    Salva u;
    ScriptedPrompter p;
    // 1.250,00 for 100 units agrees with the manual 12,50, which is within ten per cent of the
    // automatic 12,00. The offer to keep the value is therefore the first and last box.
    u.entra(kMarzo, "1.250,00", "0,00", "100,0000", "0,0000");
    scrivi(u.f, "txtValoreProdotto", "12,00000");
    scrivi(u.f, "lbValoreProdottoMan", "12,50000");
    p.expectMsgBox("Hai inserito il nuovo valore prodotto manuale 12,50000.\r\nVuoi memorizzarlo per poterlo "
                   "utilizzare per altri portafogli?",
                   ui::vbYes);
    u.salva();
    // Kept under the product and the date of the movement, not the day of the save.
    EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valore FROM ValoriProdPers WHERE key = ? AND data = '2024-03-01'",
                                   {kFondo}).toDouble(),
                     12.5);
  }
  for (int risposta : {ui::vbYes, ui::vbNo}) {
    Salva u(kFondoDollari);
    ScriptedPrompter p;
    u.entra(kMarzo, "1.600,00", "0,00", "100,0000", "0,0000");
    scrivi(u.f, "txtValoreProdotto", "16,00000");
    scrivi(u.f, "lbValoreProdottoMan", "16,00000");
    // The price in dollars and the exchange rate arrive from the dialog: 20 / 1,25 = 16 euro, the
    // manual value typed before.
    Dettaglio::ritorno() = [](QWidget* v) {
      scrivi(v, "txtPrzUnitValuta", "20");
      scrivi(v, "txtCambio", "1,25");
    };
    // A Yes to the first question is not enough for a product in another currency: a second one
    // shows the converted value, and its answer decides whether 20 dollars are kept.
    p.expectMsgBox(Contains("Hai inserito il nuovo valore prodotto manuale 16,00000."), ui::vbYes);
    p.expectMsgBox("Hai inserito il valore EUR 16,00\r\nsarà memorizzato il valore USD 20\r\ncon il cambio pari a "
                   "1,25\r\nVuoi memorizzarlo per poterlo utilizzare per altri portafogli?",
                   risposta);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    const QVariant v = u.cn().scalar("SELECT valore FROM ValoriProdPers WHERE key = ?", {kFondoDollari});
    // A scalar without a row gives an invalid QVariant, which tells a value that was not stored
    // from one stored as 0.
    if (risposta == ui::vbYes) EXPECT_DOUBLE_EQ(v.toDouble(), 20);
    else EXPECT_FALSE(v.isValid());
  }
}

// ---- the bond routine -------------------------------------------------------------------------------

namespace {

// The same view opened on a bond. Quantities are nominal amounts, so the unit value is close to 1,
// while prices in the fields are per hundred: 101,50 corresponds to 1,015.
struct SalvaBond : Salva {
  SalvaBond(int prodotto = kObbligazione) : Salva(prodotto) {}
  // For bonds the automatic value is taken from the engine's state and not from a field. Tests set
  // it after entra(), since the computation run there could replace it.
  void valoreAutomatico(double v) { engine::state().CalcoloObbligazione.valoreUnitario = v; }
  int cedole() const { return conta("cedDiv = 1"); }
};

}  // namespace

TEST(MovProdSalvaBond, FirstPurchaseRegeneratesCouponsAndKeepsTheCleanPrice) {
  SalvaBond u;
  ScriptedPrompter p;
  // 10.150,00 for a nominal of 10.000 is 1,015, the automatic value set below, so neither the
  // amount nor the manual price brings a question.
  u.entra({2020, 3, 2}, "10.150,00", "0,00", "10.000,0000", "0,0000");
  u.valoreAutomatico(1.015);
  scrivi(u.f, "lbValoreProdottoMan", "101,50000");  // 1,015 against 1,015: no question
  Dettaglio::ritorno() = [](QWidget* v) { scrivi(v, "txtCorsoSeccoDett", "99,25"); };
  u.salva();  // no regeneration question: the bond had no movement
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(Dettaglio::vista().value(0), "02/03/2020 - BTP 4% 2035...");
  // The coupons from the first on or after the purchase to maturity, with the redemption.
  const auto cedole = u.cn().query(
      "SELECT datope, importo, quote, blocco FROM ProdottiMovimenti WHERE cedDiv = 1 ORDER BY datope");
  // One coupon a year on 15 June, from 2020 to 2035 with both ends included, makes 16.
  ASSERT_EQ(cedole.size(), 16u);  // 15/06/2020 .. 15/06/2035
  EXPECT_EQ(cedole.front().text("datope"), "2020-06-15");
  EXPECT_DOUBLE_EQ(cedole.front().number("quote"), 0);
  EXPECT_EQ(cedole.back().text("datope"), "2035-06-15");
  // The redemption is part of the last coupon row, which takes the whole nominal of 10.000 out of
  // the position; the earlier coupons move no units.
  EXPECT_DOUBLE_EQ(cedole.back().number("quote"), -10000);
  // The clean price in euro, kept without a question.
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valore FROM ValoriProdPers WHERE key = ? AND data = '2020-03-02'",
                                 {kObbligazione}).toDouble(),
                   99.25);

  // A second purchase asks about the regeneration: No stores nothing; Yes regenerates, and a
  // locked coupon of the user's stays as it is.
  const qint64 bloccata = u.mov(kObbligazione, {2021, 6, 15}, -999, 0, 1, 1);
  const int righe = u.righe();
  // Without this the hook of the first purchase would write 99,25 again over the zero set in the
  // loop.
  Dettaglio::ritorno() = nullptr;
  const QString domanda = "Tutte le cedole già presenti saranno ricalcolate, ECCETTO le bloccate.\r\nContinuare?";
  for (int risposta : {ui::vbNo, ui::vbYes}) {
    u.entra({2020, 9, 1}, "5.000,00", "0,00", "5.000,0000", "0,0000");
    // A clean price of 0 leaves nothing to keep as a personal value, so the question about the
    // coupons is the one expected.
    scrivi(u.f, "txtCorsoSeccoDett", "0");
    p.expectMsgBox(domanda, risposta);
    u.salva();
  }
  EXPECT_EQ(p.pending(), 0);
  // One row after both rounds: the No stored nothing, and the Yes stored the purchase once.
  EXPECT_EQ(u.conta("datope = '2020-09-01'"), 1);
  EXPECT_GE(u.righe(), righe);
  const auto b = u.riga(bloccata);
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->number("importo"), -999);
  EXPECT_EQ(b->integer("blocco"), 1);
  // The redemption follows the nominal held after both purchases, 10.000 + 5.000.
  EXPECT_DOUBLE_EQ(
      u.cn().scalar("SELECT quote FROM ProdottiMovimenti WHERE cedDiv = 1 AND datope = '2035-06-15'").toDouble(),
      -15000);
}

TEST(MovProdSalvaBond, SalesOfTheNominalHeldAndCoupons) {
  SalvaBond u;
  u.mov(kObbligazione, {2020, 3, 2}, 10000, 10000);
  ScriptedPrompter p;
  // 0,0001 more than held is refused, short sales or not.
  u.entra({2021, 3, 1}, "0,00", "10.000,00", "0,0000", "10.000,0001");
  u.spunta("chkShort");
  u.valoreAutomatico(1);
  p.expectMsgBox("Non è possibile vendere questa quantità di quote!");
  u.salva();
  EXPECT_EQ(u.righe(), 1);

  // A coupon entered as a purchase is refused; as a sale it asks about "Blocca".
  u.spunta("chkShort", false);
  // A coupon is typed as an amount without units; the flag is what keeps it from being treated as
  // a suspended movement.
  u.entra({2020, 6, 15}, "350,00", "0,00", "0,0000", "0,0000");
  u.spunta("chkCedDiv_0");
  p.expectMsgBox("Operazione di acquisto non possibile con il flag Ced/Div selezionato! ");
  u.salva();
  u.entra({2020, 6, 15}, "0,00", "350,00", "0,0000", "0,0000");
  u.spunta("chkCedDiv_0");
  const QString blocca =
      "E' consigliabile bloccare le cedole modificate per evitare il loro ricalcolo automatico.\r\nContinuare?";
  p.expectMsgBox(blocca, ui::vbNo);
  u.salva();
  EXPECT_EQ(u.righe(), 1);
  // vista() is filled when the dialog opens, so the detail was shown with the coupon caption even
  // though the save then ended with a No.
  EXPECT_EQ(Dettaglio::vista().value(2), "Imp. Cedola");
  u.spunta("chkBlocca");
  u.salva();  // locked: no question, and no regeneration
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(u.righe(), 2);
  EXPECT_EQ(u.ultima()->integer("blocco"), 1);
  EXPECT_DOUBLE_EQ(u.ultima()->number("importo"), -350);

  // Selling exactly the nominal held.
  u.entra({2021, 3, 1}, "0,00", "10.100,00", "0,0000", "10.000,0000");
  u.valoreAutomatico(1);
  // No clean price to keep, so the regeneration question is the one box for this sale.
  scrivi(u.f, "txtCorsoSeccoDett", "0");
  p.expectMsgBox(Contains("Tutte le cedole già presenti"), ui::vbYes);
  // The checks run while the dialog is open: the view must already show 0 units and 0 value at
  // that point, not just after the row is stored.
  Dettaglio::ritorno() = [](QWidget* v) {
    EXPECT_EQ(testo(v, "txtQuoteDopoOp"), "0,0000");
    EXPECT_EQ(testo(v, "txtValoreDopoOp"), "0,0000");
  };
  u.salva();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT quoteDopoOp FROM ProdottiMovimenti WHERE datope = '2021-03-01'").toDouble(),
                   0);
}

TEST(MovProdSalvaBond, CleanPriceInAnotherCurrency) {
  for (int risposta : {ui::vbYes, ui::vbNo}) {
    SalvaBond u(kObbligazioneCHF);
    ScriptedPrompter p;
    // 8.000,00 for a nominal of 10.000 is 0,80 euro per unit, the automatic value set below.
    u.entra({2020, 3, 2}, "8.000,00", "0,00", "10.000,0000", "0,0000");
    u.valoreAutomatico(0.8);
    Dettaglio::ritorno() = [](QWidget* v) { scrivi(v, "txtCorsoSeccoDett", "99,25"); };
    // 99,25 euro become 99,25 / 0,8 = 124,0625 francs. The question shows two decimals, while the
    // table receives the full figure.
    p.expectMsgBox("Hai inserito il valore EUR 99,25\r\nsarà memorizzato il valore CHF 124,06\r\nVuoi memorizzarlo "
                   "per poterlo utilizzare successivamente?",
                   risposta);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    // More than one row whatever the answer: the question concerns the price to keep, and the
    // purchase with its coupons is stored in both cases.
    EXPECT_EQ(u.conta("codprod = ?", {kObbligazioneCHF}) > 1, true);
    const QVariant v = u.cn().scalar("SELECT valore FROM ValoriProdPers WHERE key = ?", {kObbligazioneCHF});
    if (risposta == ui::vbYes) EXPECT_DOUBLE_EQ(v.toDouble(), 124.0625);
    else EXPECT_FALSE(v.isValid());
  }
}

TEST(MovProdSalvaBond, ManualPriceSetToZeroRemovesThePersonalValue) {
  for (int risposta : {ui::vbYes, ui::vbNo}) {
    SalvaBond u;
    const qint64 k = u.mov(kObbligazione, {2020, 3, 2}, 10000, 10000);
    // The personal value already on file for this bond and date, which the save may delete.
    u.uff->valoreManuale(kObbligazione, {2020, 3, 2}, 99.25);
    ScriptedPrompter p;
    u.entra({2020, 3, 2}, "10.000,00", "0,00", "10.000,0000", "0,0000");
    scrivi(u.f, "modifi", "Modifica");
    scrivi(u.f, "codmovi", QString::number(k));
    // The Tag property holds the manual price from before the user's change. It is set by hand
    // because the movement is not loaded from the list; against it, the 0 written below counts as
    // a price that was removed.
    u.f->findChild<QLabel*>("lbValoreProdottoMan")->setProperty("Tag", "101,50000");
    scrivi(u.f, "lbValoreProdottoMan", "0,00000");
    scrivi(u.f, "txtCorsoSeccoDett", "0");
    u.valoreAutomatico(1);
    p.expectMsgBox("Hai modificato un valore manuale pari a zero.\r\nNon potrai utilizzarlo per altri portafogli! "
                   "Vuoi procedere alla sua cancellazione?",
                   risposta);
    // Expected with either answer: keeping the personal value does not interrupt the change of the
    // movement.
    p.expectMsgBox(Contains("Tutte le cedole già presenti"), ui::vbYes);
    u.salva();
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM ValoriProdPers WHERE key = ?", {kObbligazione}).toInt(),
              risposta == ui::vbYes ? 0 : 1);
  }
}

// ---- the print ------------------------------------------------------------------------------------

namespace {

// Text of the prepared report, or an empty string when no document could be made, so a missing
// report fails the checks on its contents instead of crashing.
QString stampato(const QString& nome) {
  const auto doc = shell::preparaReport(nome);
  return doc ? report::toText(*doc) : QString();
}
db::Connection rapporti() { return db::Connection(shell::cnRapp2000); }
// Printing takes two presses: the first opens the frame with the print options, the second starts
// the print with the option chosen there.
void stampa(QWidget* f) {
  premi(f, "SS_Stampa");
  premi(f, "cmdAvviaStampa");
}

}  // namespace

TEST(MovProdStampa, TenMovementsWithTheirTotals) {
  Ufficio u;
  shell::impostaOggi({2025, 3, 14});
  for (int g = 1; g <= 10; ++g) {
    sample::Movimento m;
    m.codPort = kPort;
    m.codProd = kFondo;
    m.datope = {2024, 1, g};
    // Odd days buy 10 units for 100 times the day, even days sell 4 for 50. Purchases add up to
    // 100 * (1+3+5+7+9) = 2500 and sales to 5 * 50 = 250, hence the balance of 2250. The units
    // stay above zero throughout.
    m.importo = g % 2 ? 100.0 * g : -50;
    m.quote = g % 2 ? 10 : -4;
    m.bolli = 1;
    m.commissioni = 2.5;
    u.uff->movimento(m);
  }
  engine::ricalcolaQuoteProdotto(kPort, kFondo, true);
  ScriptedPrompter p;
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier", kFondo);
  EXPECT_FALSE(visibile(f, "fraOptStampa"));
  premi(f, "SS_Stampa");
  EXPECT_TRUE(visibile(f, "fraOptStampa"));
  EXPECT_EQ(control<QGroupBox>(f, "fraOptStampa")->title(), "Scegliere tipo di stampa");
  // A second press leaves the frame open: the button is not a toggle, and cmdEsciStampa is what
  // closes it.
  premi(f, "SS_Stampa");
  EXPECT_TRUE(visibile(f, "fraOptStampa"));
  premi(f, "cmdEsciStampa");
  EXPECT_FALSE(visibile(f, "fraOptStampa"));
  EXPECT_FALSE(forms::loaded("Viewer"));

  stampa(f);
  EXPECT_FALSE(visibile(f, "fraOptStampa"));
  EXPECT_TRUE(forms::loaded("Viewer"));
  EXPECT_EQ(shell::state().nomeReport, "MovProdONERI");
  const QString intestazione = "Acquisti e Vendite Ultimi 10 movimenti per \"Fondo Azionario Europa\" al 14/03/2025";
  const auto righe = rapporti().query("SELECT * FROM movprod");
  ASSERT_EQ(righe.size(), 10u);
  EXPECT_EQ(righe.front().text("dataope"), "10/01/24");  // list order, newest first
  EXPECT_DOUBLE_EQ(righe.front().number("impvend"), 50);
  EXPECT_DOUBLE_EQ(righe.front().number("quote"), -4);
  EXPECT_DOUBLE_EQ(righe.back().number("impacq"), 100);
  EXPECT_DOUBLE_EQ(righe.back().number("quote"), 10);
  EXPECT_DOUBLE_EQ(righe.back().number("quoteDopoOp"), 10);
  // Heading, logo path and totals are repeated on each row of the print table, so each row has to
  // be right. Charges are 10 * 1 in stamps and 10 * 2,5 in commissions, 35 together.
  for (const db::Row& r : righe) {
    EXPECT_EQ(r.text("intestazione"), intestazione);
    EXPECT_EQ(r.text("portafoglio"), "Portafoglio: \"Rossi Mario - Dossier\"");
    EXPECT_EQ(r.text("pathLogo"), shell::state().percorsoLogo);
    EXPECT_EQ(r.integer("nuavere"), 5);
    EXPECT_EQ(r.integer("nudare"), 5);
    EXPECT_EQ(r.integer("nusa"), 10);
    EXPECT_DOUBLE_EQ(r.number("avere"), 2500);
    EXPECT_DOUBLE_EQ(r.number("dare"), 250);
    EXPECT_DOUBLE_EQ(r.number("saldo"), 2250);
    EXPECT_DOUBLE_EQ(r.number("totBolli"), 10);
    EXPECT_DOUBLE_EQ(r.number("totCommissioni"), 25);
    EXPECT_DOUBLE_EQ(r.number("totaleOneri"), 35);
  }
  const QString t = stampato("MovProdONERI");
  EXPECT_TRUE(t.contains(intestazione)) << t.toStdString();
  EXPECT_TRUE(t.contains("10/01/24")) << t.toStdString();
  EXPECT_TRUE(stampato("MovProd").contains("Totale Oneri"));
  // Closed so that the viewer of this print is not still loaded when the following ones run.
  forms::unload("Viewer");

  // "Per Numero" with every movement, then one day by date, then a movement loaded for change.
  control<QComboBox>(f, "cbScelta")->setCurrentIndex(2);
  forms::call(f, "cbScelta_Click");
  forms::call(f, "SSC_Aggiorna_Click");
  // The option selects the other layout: the report name changes from MovProdONERI to MovProd.
  control<QRadioButton>(f, "optStampa_1")->setChecked(true);
  stampa(f);
  EXPECT_EQ(shell::state().nomeReport, "MovProd");
  EXPECT_EQ(rapporti().scalar("SELECT intestazione FROM movprod").toString(),
            "Acquisti e Vendite TUTTI 10 movimenti per \"Fondo Azionario Europa\"");
  control<QRadioButton>(f, "sele_2")->click();
  control<QDateEdit>(f, "dtpDataDA")->setDate({2024, 1, 4});
  control<QDateEdit>(f, "dtpDataA")->setDate({2024, 1, 4});
  // The list is loaded again before printing because the heading and the rows describe the list on
  // screen, not just the dates typed above it.
  forms::call(f, "mettiMovProdotto");
  stampa(f);
  // With both ends on the same day the heading names one date; the wider range below gives "da"
  // and "a".
  EXPECT_EQ(rapporti().scalar("SELECT intestazione FROM movprod").toString(),
            "Acquisti e Vendite al 04/01/24 per \"Fondo Azionario Europa\"");
  control<QDateEdit>(f, "dtpDataDA")->setDate({2024, 1, 1});
  forms::call(f, "mettiMovProdotto");
  // With the view in change mode the heading leaves the product's name out.
  scrivi(f, "modifi", "Modifica");
  stampa(f);
  EXPECT_EQ(rapporti().scalar("SELECT intestazione FROM movprod").toString(),
            "Acquisti e Vendite da 01/01/24 a 04/01/24 ");
}

TEST(MovProdStampa, CouponsAgreementsAndAnEmptyList) {
  Ufficio u;
  u.mov(kObbligazione, {2024, 1, 10}, 10000, 10000);
  u.mov(kObbligazione, {2024, 6, 15}, -350, 0, 1);
  engine::ricalcolaQuoteProdotto(kPort, kObbligazione, false);
  // An agreement bought in February and repaid in March: it adds two rows, which with the bond's
  // purchase and coupon make four.
  DatiPCT d;
  d.codPort = kPort;
  d.descr = "Pct";
  d.dataAcq = {2024, 2, 1};
  d.importoAcq = 10000;
  d.dataRimborso = {2024, 3, 1};
  d.importoRimborso = 10050;
  movements::inserisciPCT(d);
  ScriptedPrompter p;
  // Opened without a product, so the list spans the whole portfolio: the bond and the agreement
  // are printed together and the heading names no product.
  QWidget* f = consegna(kPort, "Rossi Mario - Dossier");
  control<QComboBox>(f, "cbScelta")->setCurrentIndex(0);
  control<QDateEdit>(f, "dtpDataAL")->setDate({2024, 12, 31});
  forms::call(f, "mettiMovProdotto");
  stampa(f);
  const auto righe = rapporti().query("SELECT dataope, impvend, impacq, quote, s FROM movprod");
  ASSERT_EQ(righe.size(), 4u);
  // Newest first: the June coupon marked "C", the March repayment, the February agreement, the
  // January bond.
  EXPECT_EQ(righe[0].text("s"), "C");
  EXPECT_DOUBLE_EQ(righe[0].number("impvend"), 350);
  EXPECT_DOUBLE_EQ(righe[0].number("quote"), 0);
  EXPECT_DOUBLE_EQ(righe[1].number("quote"), -100);  // the repayment of the agreement
  EXPECT_DOUBLE_EQ(righe[2].number("quote"), 100);
  EXPECT_DOUBLE_EQ(righe[3].number("quote"), 10000);
  EXPECT_EQ(rapporti().scalar("SELECT intestazione FROM movprod").toString(),
            "Acquisti e Vendite Ultimi 4 movimenti  al 31/12/2024");
  forms::unload("Viewer");

  // An empty list: a message and no preview.
  forms::call(f, "cmdPulisci2_Click");
  // The options frame still opens on an empty list; the refusal comes when the print is started.
  premi(f, "SS_Stampa");
  p.expectMsgBox("Non ci sono movimenti da stampare!");
  premi(f, "cmdAvviaStampa");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(forms::loaded("Viewer"));
}

// Left on screen for a look by eye under a virtual display:
//   BRIXO_SCHERMATA=MovProd|MovProdONERI screenshot out.png 20 build/tests/movements/test_movprod --gtest_filter='MovProdSalvaSchermate.*'
TEST(MovProdSalvaSchermate, BondPurchaseAndItsPrint) {
  const QString quale = qEnvironmentVariable("BRIXO_SCHERMATA");
  // An ordinary run has no such variable and skips the test, which would otherwise hold the window
  // for thirty seconds.
  if (quale.isEmpty()) GTEST_SKIP() << "BRIXO_SCHERMATA not set";
  SalvaBond u;
  ScriptedPrompter p;
  u.entra({2020, 3, 2}, "10.150,00", "0,00", "10.000,0000", "0,0000");
  u.valoreAutomatico(1.015);
  Dettaglio::ritorno() = [](QWidget* v) {
    scrivi(v, "txtbolli", "2");
    scrivi(v, "txtcommissioni", "12,5");
  };
  u.salva();
  // The choice that lists every movement, so the coupons generated by the purchase are on screen
  // as well.
  control<QComboBox>(u.f, "cbScelta")->setCurrentIndex(2);
  forms::call(u.f, "cbScelta_Click");
  forms::call(u.f, "mettiMovProdotto");
  u.f->showMaximized();
  if (quale == "MovProdONERI") stampa(u.f);
  // Keeps events running for thirty seconds so that the window is painted and can be captured
  // before the fixture unloads it.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

#include "MovProdSalvaTest.moc"
