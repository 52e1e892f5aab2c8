// The statement import window on a fresh office: reading, the portfolio of the NDG, the store
// of movements and agreements, identification, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/sample/Sample.h"
#include "engine/Riferimenti.h"
#include "imports/Memorizzazione.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "portfolios/Ricerche.h"
#include "schema/Upgrade.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Apritore.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// The keys of the three catalogue products every Ufficio starts with. The same numbers stand as
// literals in the CONVERTI insert below and in expected rows such as "101|2010-03-01|...", so a
// key changed here must be changed there too.
constexpr int kAlfa = 101, kBtp = 102, kBeta = 103;
// The text quotes the NDG 00123 of kCliente, so it fits statements with that customer line and an
// archive without a matching portfolio. The test on NDG 00777 matches the opening words instead.
const QString kNonEsiste = QString::fromUtf8(
    "Non esiste in archivio nessun Portafoglio \"In Vita\" con il codice NDG \"00123\"\r\nNella memorizzazione dati "
    "sarà creato automaticamente.");
// The box that precedes the picker "ListbanNDG". It quotes the NDG as the statement writes it,
// 00123, even where the archive holds '123', because the two match by value.
const QString kEsiste = QString::fromUtf8(
    "Esiste uno o più Portafogli \"In Vita\" con il codice NDG \"00123\"\r\nSi prega selezionare quello desiderato.");

// Twelve significant digits with trailing zeros dropped: 100.0 gives "100" and 1234.56 gives
// "1234.56". Binary noise after the twelfth digit is rounded away, so rows can be compared as
// text.
QString numero(double v) { return QString::number(v, 'g', 12); }

// An office ready for an import: catalogue, open databases, a fixed day and the synonyms of the
// statement's titles. It has no portfolio, no movement and no action for a description; a test
// adds those it needs through uff, cn() and azioni().
struct Ufficio {
  // Members are destroyed in reverse order, so uff goes before the installation whose data folder
  // it was given. Keep inst declared first: the constructor also builds uff from it.
  testsupport::TempInstallation inst;
  std::unique_ptr<sample::Ufficio> uff;
  // The order matters: the catalogue is written to the program folder before openDatabases(), and
  // the day is set before a test opens a window.
  Ufficio() {
    sample::Catalogo cat(inst.programFolder());
    cat.prodotto({kAlfa, "Fondo Alfa", "IT0000000101"});
    cat.valore(kAlfa, {2010, 1, 4}, 10);
    // Product and bond record describe the same BTP and carry the same 13, here and in o.tipo.
    cat.prodotto({kBtp, "BTP 4% 2035", "IT0000000102", "EUR", 13});
    cat.valore(kBtp, {2010, 1, 4}, 98.5);
    sample::Obbligazione o;
    o.key = kBtp;
    o.dataEmissione = {2005, 6, 15};
    o.dataScadenza = {2035, 6, 15};
    o.cedola = 4;
    o.tasso = 4;
    // Month first, then day: the 15 June of the issue and maturity dates above.
    o.data1 = "0615";
    o.tipo = 13;
    cat.obbligazione(o);
    // The one product in dollars. Tests that tie it to a title in EUR rely on this to raise the
    // currency warning.
    cat.prodotto({kBeta, "Fondo Beta", "IT0000000103", "USD"});
    cat.scrivi();
    inst.openDatabases();
    shell::creaCausali();
    // A fixed today, so that results do not change with the clock of the machine.
    shell::impostaOggi({2010, 6, 30});
    shell::state().nomeUfficio = "Studio Prova";
    uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
    // CONVERTI is opened for this insert and closed again; azioni() does the same around its own.
    shell::apriConverti();
    const db::Connection conv(shell::cnConverti);
    // Titolo is the text the statement has after "Prodotto: n/", and keyProd the product it leads
    // to. "BTP 2035" therefore finds product 102, whose catalogue name is "BTP 4% 2035". "FONDO
    // IGNOTO" has no row here, which is what sends it to the grid of uncertain products.
    conv.exec("INSERT INTO CONVERTI (nr, isin, keyProd, Titolo) VALUES (1, 'IT0000000101', 101, 'FONDO ALFA'), "
              "(2, 'IT0000000102', 102, 'BTP 2035'), (3, 'IT0000000103', 103, 'FONDO BETA USD')");
    shell::chiudiConverti();
  }
  // The body runs before the members are destroyed, so the windows are gone before the
  // installation they work on.
  ~Ufficio() { forms::unloadAll(); }
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  // Writes the working file that "SSC_Verifica" reads, replacing its earlier content. Lines are
  // joined by CR LF, with none after the last, and the file is flushed when f goes out of scope.
  // ASSERT_TRUE leaves just this helper on failure, not the test that called it.
  void tracciato(const QStringList& righe) const {
    QDir(inst.programFolder()).mkpath("Temp");
    QFile f(QDir(inst.programFolder()).filePath("Temp/importaAltri.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(righe.join("\r\n").toUtf8());
  }
  // Gives descriptions their action. Two tables are called causali: this one, reached through
  // cnConverti, holds the actions looked up while storing; the one on cnCausali receives the
  // descriptions found without an action. Tests on new descriptions read the second.
  void azioni(const std::vector<std::pair<QString, int>>& righe) const {
    shell::apriConverti();
    for (const auto& [t, a] : righe)
      db::Connection(shell::cnConverti).exec("INSERT INTO causali (TitoloMovF, azione) VALUES (?, ?)", {t, a});
    shell::chiudiConverti();
  }
  // The table name is joined into the text because SQL cannot bind an identifier as a parameter.
  int conta(const QString& tabella) const { return cn().scalar("SELECT count(*) FROM " + tabella).toInt(); }
  // Every row of the movements of a portfolio, "product|date|amount|units|cedDiv|units after".
  QStringList movimenti(qint64 cod) const {
    // The position of the fields matters to callers: several cut them by index with section('|',
    // ...), for example 0 to 4 to leave out the units after, or 5 to 5 to keep nothing else.
    QStringList out;
    // Within one day the key decides, so rows of equal date come out in a stable order and the
    // expected lists can be written as plain sequences.
    for (const db::Row& r : cn().query("SELECT * FROM ProdottiMovimenti WHERE codport = ? ORDER BY datope, key", {cod}))
      out << QStringList{QString::number(r.integer("codprod")), r.text("datope"), numero(r.number("importo")),
                         numero(r.number("quote")), QString::number(r.integer("cedDiv")),
                         numero(r.number("quoteDopoOp"))}
                 .join('|');
    return out;
  }
};

// Runs `azione` on the window `nome` as soon as it is shown (a modal picker).
void allApertura(const QString& nome, std::function<void(QWidget*)> azione) {
  // A click that opens a modal picker does not return until the picker closes, so the action
  // cannot be written after the click. The timer is armed before it and keeps firing inside the
  // picker's own event loop, every 5 ms, until the window is there.
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, nome, azione] {
    QWidget* w = forms::loaded(nome);
    // A form may be loaded before it is shown; acting then would come too early, so the timer
    // waits for both.
    if (!w || !w->isVisible()) return;
    // Stopped before the action runs. The action may process events or close the window, and a
    // timer still running could start it a second time.
    t->stop();
    t->deleteLater();
    azione(w);
  });
  t->start();
}

// The default is the window most tests use; "importaDaror" is the other one that reads the same
// working file.
QWidget* apri(const QString& nome = "importaAltri") { return forms::show(nome); }
grid::FlexGrid* griglia(QWidget* f, const char* nome) { return control<grid::FlexGrid>(f, nome); }
// click() runs the whole handler before returning, message boxes and pickers included. Expected
// boxes and allApertura() must therefore be set up before this call. Qt ignores click() on a
// disabled button, so pressing one has no effect.
void premi(QWidget* f, const char* bottone) { control<QPushButton>(f, bottone)->click(); }

const QString kTesta = "Movimenti del cliente";
// The period bounds what a store deletes before writing: stored movements from 01/03/2010 to
// 31/05/2010, both days included. Movements of the statement dated outside it are compared with
// those already stored instead.
const QString kPeriodo = "Da 01/03/2010 A 31/05/2010";
// The NDG and the name of a new portfolio come from this line. Without it a statement can be
// verified but not stored.
const QString kCliente = "NDG: 00123 Intestazione: ROSSI MARIO";

// Two products, a repurchase agreement between them, and an unknown title.
QStringList statement() {
  // Fourteen lines whose positions tests rely on: index 12 is the unknown title, and removing the
  // last two lines drops it with its movement. The four known movements are the purchase of FONDO
  // ALFA, the two legs of the agreement and the coupon of BTP 2035; the fifth belongs to the
  // unknown title.
  return {kTesta,
          kPeriodo,
          "NDG Intestazione Profilo di rischio",
          "00123 ROSSI MARIO Prudente",
          kCliente,
          "Prodotto: 1/FONDO ALFA",
          "01/03/2010 01/03/2010 Sottoscrizione 1.234,56 0,00 1.234,56 10,12346 121,95 1,00 121,95 EUR",
          "Prodotto: 2/PRONTI CONTRO TERMINE EUR",
          "01/03/2010 01/03/2010 PCT Acquisto 10.000,00 0 10.000,00 0 0 0 0 EUR",
          "31/05/2010 31/05/2010 PCT Rimborso -10.050,00 0 -10.050,00 0 0 0 0 EUR",
          "Prodotto: 3/BTP 2035",
          "15/04/2010 15/04/2010 Cedola 40,00 0 40,00 0 0 0 0 -",
          "Prodotto: 4/FONDO IGNOTO",
          "20/04/2010 20/04/2010 Sottoscrizione 500,00 0 500,00 5,00000 100 1,00 100 EUR"};
}

// The window verified on the statement for an NDG without portfolio.
QWidget* verificato(Ufficio& u, ScriptedPrompter& p, const QStringList& righe = statement()) {
  // The statement must be on disk and the message expected before the button is pressed. Use this
  // helper while no portfolio matches NDG 00123; otherwise the window shows kEsiste and opens the
  // picker, which needs allApertura() as well.
  u.tracciato(righe);
  QWidget* f = apri();
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  return f;
}

}  // namespace

TEST(ImportaTracciato, VerifyFillsTheGridsAndTheHeader) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- IMPORTAZIONE TRACCIATO");
  auto* mov = griglia(f, "gridImportaMov");
  auto* prod = griglia(f, "gridImportaProd");
  auto* inc = griglia(f, "gridIncerti");
  // Rows() counts the heading, so 5 means four movements. The purchase of FONDO ALFA is the first
  // in the statement but the second row here, after BTP 2035.
  EXPECT_EQ(mov->Rows(), 5);  // four movements, sorted by title
  EXPECT_EQ(mov->TextMatrix(1, 3), "BTP 2035");
  EXPECT_EQ(mov->TextMatrix(2, 3), "FONDO ALFA");
  EXPECT_EQ(mov->TextMatrix(2, 6), "1.234,56");
  // Units keep five decimals and the decimal comma, as in the statement; amounts in column 6 keep
  // two.
  EXPECT_EQ(mov->TextMatrix(2, 9), "10,12346");
  EXPECT_EQ(mov->TextMatrix(2, 15), "1");
  EXPECT_EQ(prod->Rows(), 4);
  // The heading and one title. The movement of FONDO IGNOTO is left out of the movements grid
  // until the title is identified.
  EXPECT_EQ(inc->Rows(), 2);
  EXPECT_EQ(inc->TextMatrix(1, 1), "FONDO IGNOTO");
  EXPECT_EQ(forms::controlText(f, "txtNDG"), "00123");
  EXPECT_EQ(forms::controlText(f, "txtProfilo"), "Prudente");
  EXPECT_EQ(forms::controlText(f, "txtDataPrimoMovRiga"), "01/03/2010");
  EXPECT_EQ(forms::controlText(f, "lbInfo"),
            "Portafoglio: \"ROSSI MARIO\" NGD: 00123 -- Mov. da importare  dal 01/03/2010 al 31/05/2010");
  EXPECT_EQ(forms::controlText(f, "lbInfoPortDbBrixo"), "Nessun Portafogli presente in archivio dbBrixo");
  EXPECT_EQ(control<QGroupBox>(f, "fraIncerti")->title(), "Prodotti da identificare nr: 1");
  // Three products because the unknown title is not counted; four movements because each leg of
  // the agreement counts: 1 + 2 + 1.
  EXPECT_EQ(forms::controlText(f, "lbCont"), "Prodotti da importare nr: 3 per 4 movimenti");
  EXPECT_TRUE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  EXPECT_TRUE(control<QPushButton>(f, "cmdRicercaIsinDbBrixo")->isEnabled());
}

// The example of the format's description installed beside the program: from its first line to
// the empty line after it.
QStringList esempioInstallato(const QString& file) {
  // An unreadable file gives an empty list, which the caller's check on the number of lines turns
  // into a failure.
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Split at the line feed alone. In a description saved with CR LF the first line would end in a
  // carriage return, indexOf() would not find it and the example would come back empty.
  const QStringList righe = QString::fromUtf8(f.readAll()).split('\n');
  QStringList esempio;
  // indexOf() gives -1 when the first line is missing and the loop then does not start. The size
  // check lets an example that ends with the file, with no empty line after it, be read too.
  for (qsizetype r = righe.indexOf("Estratto conto movimenti titoli"); r >= 0 && r < righe.size() && !righe[r].isEmpty(); ++r)
    esempio << righe[r];
  return esempio;
}

// The example of the format's description where a new user tries it: an installation prepared
// by brixo-setup with its sample office, the description the window's tool tips name, its
// example pasted into the statement file, then "Verifica dati" and "Memorizza mov." as the
// window offers them.
TEST(ImportaTracciato, TheFormatsExampleOnTheSampleOfficeOfANewInstallation) {
  // Built without the Ufficio fixture, whose own catalogue and archive would replace what the
  // setup program is meant to provide.
  testsupport::TempInstallation inst;
  QFile::remove(inst.dataFile("dbBrixo.mdb"));  // a new installation: brixo-setup fills the sample office
  QProcess setup;
  setup.start(QString::fromUtf8(BRIXO_SETUP), {inst.programFolder(), inst.dataFolder()});
  // The databases are opened after the setup process has ended, and a nonzero exit code stops the
  // test with the program's own error text.
  ASSERT_TRUE(setup.waitForFinished(120000));
  ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
  inst.openDatabases();
  shell::creaCausali();
  shell::state().nomeUfficio = "Studio Esempio";
  const QString descrizione = inst.programFile("FormatoTracciato.txt");
  const QStringList esempio = esempioInstallato(descrizione);
  // Pins the length of the example: an empty or shortened one stops the test here instead of
  // failing later on counts that are harder to read.
  ASSERT_EQ(esempio.size(), 17);

  QDir(inst.programFolder()).mkpath("Temp");
  QFile file(inst.programFile("Temp/importaAltri.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(esempio.join("\r\n").toUtf8());
  // Closed by hand because the object lives to the end of the test, and the window must read the
  // complete text from disk.
  file.close();
  ScriptedPrompter p;
  QWidget* f = apri();
  for (const char* b : {"SSC_Nuovo", "SSC_Verifica", "SSC_ApriDoc"})
    EXPECT_TRUE(control<QPushButton>(f, b)->toolTip().endsWith("descritto nel file " + descrizione + "."));
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  // Five movements of real products plus the two legs of the agreement give seven; the agreement
  // is the fourth product.
  EXPECT_EQ(forms::controlText(f, "lbCont"), "Prodotti da importare nr: 4 per 7 movimenti");
  EXPECT_EQ(control<QGroupBox>(f, "fraIncerti")->title(), "Prodotti da identificare nr: 0");
  EXPECT_EQ(forms::controlText(f, "txtProfilo"), "Prudente");
  // No description has an action yet: each of the five movements of real products is announced.
  const QString nuova = "Per il prodotto \"%1\" in data %2, il tipo movimento \"%3\" non ha un'azione definita!";
  // The announcements go product by product, by date within a product: the fund's row of 21/05
  // comes before the bond's of 15/04. They do not follow the title order of the movements grid,
  // where the BTP would stand first.
  p.expectMsgBox(nuova.arg("FDO AZ EUROPA CL A", "02/03/2010", "Sottoscrizione"))
      .expectMsgBox(nuova.arg("FDO AZ EUROPA CL A", "16/04/2010", "Rimborso"))
      .expectMsgBox(nuova.arg("FDO AZ EUROPA CL A", "21/05/2010", "Sottoscrizione"))
      .expectMsgBox(nuova.arg("BTP 4% DIECI ANNI", "15/04/2010", "Cedola BTP 4%"))
      .expectMsgBox(nuova.arg("FDO AZ AMERICA USD", "04/05/2010", "Sottoscrizione"))
      .expectMsgBox("Memorizzati movimenti per i 4 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  // Checked before the database is read: a box still waiting means the store stopped early, and
  // the rows below would fail for that reason.
  ASSERT_EQ(p.pending(), 0);
  const db::Connection cn(shell::cnDbBrixo);
  const auto port = cn.first("SELECT codPort, titoloPort FROM Portafogli WHERE NDG = '00123'");
  ASSERT_TRUE(port);
  EXPECT_EQ(port->text("titoloPort"), "ROSSI MARIO");
  QStringList movimenti;
  for (const db::Row& r : cn.query("SELECT codprod, datope, importo, quote FROM ProdottiMovimenti WHERE codport = ? "
                                   "ORDER BY datope, key",
                                   {port->integer("codPort")}))
    movimenti << QStringList{QString::number(r.integer("codprod")), r.text("datope"), numero(r.number("importo")),
                             numero(r.number("quote"))}
                     .join('|');
  // Descriptions without an action are stored with both amount and units. The agreement takes two
  // rows under product 3000000: 100 units in for 10000, and the same 100 out for 10050.
  EXPECT_EQ(movimenti, QStringList({"101|2010-03-02|1000|100", "107|2010-04-15|40|0", "101|2010-04-16|-520|-50",
                                    "3000000|2010-05-03|10000|100", "104|2010-05-04|1234.56|20",
                                    "101|2010-05-21|2000|190.43062", "3000000|2010-05-31|-10050|-100"}));
  // The two movements of the agreement share a single PCT row.
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM PCT WHERE codPort = ?", {port->integer("codPort")}).toInt(), 1);
}

// Reading the statement, identifying a product and storing write labels and captions: no
// frame, list or label of the window moves for it, long titles included.
TEST(ImportaTracciato, FramesKeepTheirPlaces) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}, {"Cedola", 1}});
  // The longest catalogue name is put in place before the window opens, so that a label that grew
  // with its text would show up in the comparison below.
  db::Connection(shell::cnProdotti)
      .exec("UPDATE Prodotti SET descr = 'Fondo Beta Obbligazionario Dollaro Classe Istituzionale' WHERE key = 103");
  QStringList righe = statement();
  righe.replace(righe.indexOf("Prodotto: 4/FONDO IGNOTO"), "Prodotto: 4/FONDO IGNOTO AZIONARIO EUROPA CLASSE A");
  u.tracciato(righe);
  ScriptedPrompter p;
  QWidget* f = apri();
  // Takes the geometry of fifteen widgets, measured within their parents. Comparing the vectors
  // tells whether one of them moved or changed size, whatever text it holds by then.
  const auto posti = [f] {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // a layout may ask for the next one
    std::vector<QRect> r;
    for (const char* n : {"fraIncerti", "fraIdentifica", "gridIncerti", "gridImportaProd", "gridImportaMov",
                          "fraCancellazione", "fraDateMov", "lbInfo", "lbInfoPortDbBrixo", "lbCont", "fraGestPatrimoniale",
                          "lbDenominazioneIncerto", "lbDenominazioneDBBrixo", "txtIsinIncerto", "cmdRicercaIsinDbBrixo"})
      r.push_back(control<QWidget>(f, n)->geometry());
    return r;
  };
  // The reference is taken on the open window before it has read anything; the later states are
  // compared with this one.
  const auto aperta = posti();
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  EXPECT_EQ(posti(), aperta);
  testsupport::clickCell(griglia(f, "gridIncerti"), 1, 1);  // no synonym begins like this title: no list
  control<QLineEdit>(f, "txtIsinIncerto")->setText("IT0000000103");  // a dollar fund: its currency warns
  p.expectMsgBox(Contains("Attenzione! La valuta del prodotto"));
  premi(f, "cmdRicercaIsinDbBrixo");
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneDBBrixo"), "Fondo Beta Obbligazionario Dollaro Classe Istituzionale");
  EXPECT_EQ(posti(), aperta);
  // Stored: the window is emptied and the frame of the titles loses its caption.
  p.expectMsgBox(Contains("Esistono alcuni prodotti"), ui::vbYes);
  p.expectMsgBox(Contains("Memorizzati movimenti"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // Trimmed because a caption of blanks counts as no caption here.
  EXPECT_EQ(control<QGroupBox>(f, "fraIncerti")->title().trimmed(), "");
  EXPECT_EQ(posti(), aperta);
}

// Two ways a verification fails: no working file at all, and a line that cannot be read after
// others that could.
TEST(ImportaTracciato, ReadingFailuresAndTheMissingFile) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  // Nothing has written the working file yet: the test has not called tracciato(), and opening the
  // window does not make the file.
  p.expectMsgBox("Il file di importazione non esiste!\r\nSi prega di crearlo exnovo");
  premi(f, "SSC_Verifica");
  // A failure after some rows: its line named, the rows kept, the store off.
  u.tracciato({kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA",
               "01/03/2010 01/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR", "02/03/2010 31/02/2020 x 1,00"});
  // Lines are counted from 1 over the whole file: heading, period, product, the good movement,
  // then the line with 31/02/2020, a day that does not exist. The statement has no customer line,
  // so no message on the portfolio is expected.
  p.expectMsgBox(Contains("riga 5: "));
  premi(f, "SSC_Verifica");
  // The heading and the one movement read before the failure.
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 2);
  EXPECT_EQ(griglia(f, "gridImportaMov")->TextMatrix(1, 3), "FONDO ALFA");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  EXPECT_EQ(p.pending(), 0);
}

// Follows one statement into Portafogli, ProdottiMovimenti, PCT and ValoriProdPers, with a
// portfolio that does not exist before the store.
TEST(ImportaTracciato, StoreCreatesThePortfolioAndWritesEveryTable) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}, {"Cedola", 1}});
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  // With this box ticked the unit value of the statement, 121,95, is stored in ValoriProdPers as
  // well.
  control<QCheckBox>(f, "chkMemorizzValUnit")->setChecked(true);
  // Yes goes on without FONDO IGNOTO, so the closing message counts three products.
  p.expectMsgBox(Contains("Esistono alcuni prodotti che non possono essere importati!"), ui::vbYes);
  p.expectMsgBox("Memorizzati movimenti per i 3 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);

  // Codes follow the last one used, which is 0 in an empty archive, so the first imported
  // portfolio gets 1.
  const auto port = u.cn().first("SELECT * FROM Portafogli WHERE codPort = 1");
  ASSERT_TRUE(port);
  EXPECT_EQ(port->text("NDG"), "00123");
  EXPECT_EQ(port->text("titoloPort"), "ROSSI MARIO");
  // The day of the earliest movement. Here it equals the first day of the period; the next test
  // tells the two apart.
  EXPECT_EQ(port->text("datapertura"), "2010-03-01");
  EXPECT_EQ(port->integer("tipoGestione"), 2);
  EXPECT_EQ(port->integer("stato"), 1);
  // A single blank is stored here, not an empty text.
  EXPECT_EQ(port->text("cc"), " ");
  // Units after a movement are rounded to four decimals, 10.12346 to 10.1235, while the units
  // themselves keep five. The coupon moves no units and is marked 1. The agreement gets amount /
  // 100 units, 10000 giving 100, and its second leg takes out those same 100, not 100.5, so that
  // the holding returns to 0.
  EXPECT_EQ(u.movimenti(1), QStringList({"101|2010-03-01|1234.56|10.12346|0|10.1235",
                                         "3000000|2010-03-01|10000|100|0|100",
                                         "102|2010-04-15|40|0|1|0",
                                         "3000000|2010-05-31|-10050|-100|0|0"}));
  const auto pct = u.cn().first("SELECT * FROM PCT");
  ASSERT_TRUE(pct);
  // In line with a simple yearly yield: 50 earned on 10000 over the 91 days from 1 March to 31 May
  // is 0.5%, and 0.5 * 365 / 91 = 2.0055, rounded to 2.01.
  EXPECT_DOUBLE_EQ(pct->number("rendimento"), 2.01);
  EXPECT_DOUBLE_EQ(pct->number("importoRimborso"), 10050);  // positive, as the manual entry
  EXPECT_EQ(pct->text("descr"), "ROSSI MARIO");
  EXPECT_DOUBLE_EQ(u.cn().scalar("SELECT valore FROM ValoriProdPers WHERE key = 101").toDouble(), 121.95);
  const auto mov = u.cn().first("SELECT * FROM ProdottiMovimenti WHERE codprod = 101");
  EXPECT_DOUBLE_EQ(mov->number("valUnit"), 121.95);
  EXPECT_DOUBLE_EQ(mov->number("rappCambio"), 1);
  // The window is empty again.
  EXPECT_EQ(griglia(f, "gridImportaMov")->TextMatrix(1, 3), "");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
}

// A new portfolio takes its NDG from the customer line whatever blanks stand before "NDG:", and
// opens on its earliest movement, not on a date written in a description (an emission date).
TEST(ImportaTracciato, TheNewPortfolioHasTheStatementsNdgAndFirstMovementDay) {
  Ufficio u;
  // The action is registered without the date the statement has inside the description. No box on
  // a missing action is expected, so the lookup must have left 01/01/1999 out of the text.
  u.azioni({{"Sottoscrizione emiss.", 1}});
  ScriptedPrompter p;
  QWidget* f = verificato(u, p,
                          {kTesta, kPeriodo, "   " + kCliente, "Prodotto: 1/FONDO ALFA",
                           "15/04/2010 Sottoscrizione emiss. 01/01/1999 15/04/2010 1.000,00 0 1.000,00 100,00000 10,00 "
                           "1,00 10,00 EUR"});
  p.expectMsgBox("Memorizzati movimenti per i 1 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  const auto port = u.cn().first("SELECT NDG, titoloPort, datapertura FROM Portafogli");
  ASSERT_TRUE(port);
  EXPECT_EQ(port->text("NDG"), "00123");
  EXPECT_EQ(port->text("titoloPort"), "ROSSI MARIO");
  // The movement's own day. The period begins on 1 March and the description mentions 1999;
  // neither is taken.
  EXPECT_EQ(port->text("datapertura"), "2010-04-15");
  EXPECT_EQ(u.movimenti(1), QStringList({"101|2010-04-15|1000|100|0|100"}));
}

// One movement per action code, so that the effect of a code can be read from the row of its day.
TEST(ImportaTracciato, ActionCodesAndNewDescriptions) {
  Ufficio u;
  u.azioni({{"Az1", 1}, {"Az2", 2}, {"Az3", 3}, {"Az4", 4}, {"Az5", 5}, {"Az7", 7}, {"AzMeno", -1}});
  QStringList righe = {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA"};
  const QStringList tipi = {"Az1", "Az2", "Az3", "Az4", "Az5", "Az7", "AzMeno", "Nuova", "az1", "Nuova"};
  // The index gives the day, from 01/03 to 10/03, padded to two digits and used for both dates. A
  // row missing from the stored list therefore points to its entry in tipi: day 2 is Az2, day 5 is
  // Az5.
  for (int i = 0; i < tipi.size(); ++i)
    righe << QString("%1/03/2010 %1/03/2010 %2 100,00 0 100,00 2,00000 50 1 50 EUR").arg(i + 1, 2, 10, QChar('0')).arg(tipi[i]);
  righe << "Prodotto: 2/BTP 2035" << "20/03/2010 20/03/2010 Az1 0 0 0 3,00000 0 0 0 EUR";
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, righe);
  // The day stays as %1 because "Nuova" occurs twice, on the 8th and on the 10th, and both are
  // announced: recording the description the first time does not give it an action.
  const QString nuova = "Per il prodotto \"FONDO ALFA\" in data %1, il tipo movimento \"Nuova\" non ha un'azione definita!";
  p.expectMsgBox(nuova.arg("08/03/2010"));
  p.expectMsgBox(nuova.arg("10/03/2010"));
  p.expectMsgBox("Memorizzati movimenti per i 2 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // 1 both, 2 none, 3 units only (a share: dividend), 4 amount only, 5 none, 7 and -1 as 1,
  // the new description as 1 (twice), "az1" as Az1; a bond's units-only row is a coupon.
  QStringList attesi = {"101|2010-03-01|100|2|0", "101|2010-03-03|0|2|2", "101|2010-03-04|100|0|2",
                        "101|2010-03-06|100|2|0", "101|2010-03-07|100|2|0", "101|2010-03-08|100|2|0",
                        "101|2010-03-09|100|2|0", "101|2010-03-10|100|2|0", "102|2010-03-20|0|3|1"};
  QStringList letti;
  // The units after the movement are cut off: this test is about which of amount, units and coupon
  // mark is written.
  for (const QString& r : u.movimenti(1)) letti << r.section('|', 0, 4);
  EXPECT_EQ(letti, attesi);
  const auto causale = db::Connection(shell::cnCausali).first("SELECT * FROM causali");
  ASSERT_TRUE(causale);
  EXPECT_EQ(causale->text("TitoloMovF"), "Nuova");
  // Recorded with no action even though its movements were stored as with action 1; the user still
  // has to choose one.
  EXPECT_EQ(causale->integer("Azione"), 0);
  EXPECT_EQ(causale->text("NDG"), "00123");
  EXPECT_EQ(causale->text("TitoloProd"), "FONDO ALFA");
  // Two movements with the new description leave one row, and the actions set by azioni() are not
  // counted because they are in the other database.
  EXPECT_EQ(db::Connection(shell::cnCausali).scalar("SELECT count(*) FROM causali").toInt(), 1);
}

// Here the whole statement falls within its period: the second store deletes the rows of the first
// and writes them again.
TEST(ImportaTracciato, StoringTwiceDoublesNothing) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}, {"Cedola", 1}});
  QStringList righe = statement();
  // Drops the unknown title and its movement, so that the store asks no question about it.
  righe.removeLast();
  righe.removeLast();
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, righe);
  p.expectMsgBox("Memorizzati movimenti per i 3 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  const QStringList dopoUna = u.movimenti(1);
  // The second time the portfolio exists: the picker lists it and it is picked.
  u.cn().exec("UPDATE Portafogli SET bancaIst = 7, keyIncarico = 3, tipoGestione = 1 WHERE codPort = 1");
  p.expectMsgBox(kEsiste);
  // Armed before the verification, because the picker opens during that click and holds it until a
  // row is chosen.
  allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  EXPECT_EQ(forms::controlText(f, "txtCodPort"), "1");
  EXPECT_TRUE(forms::controlText(f, "lbInfoPortDbBrixo").endsWith("Caricati movimenti dal 01/03/2010 al 31/05/2010"));
  p.expectMsgBox("Memorizzati movimenti per i 3 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.movimenti(1), dopoUna);
  // The agreement's own record is replaced along with its movements; deleting just the movements
  // would leave two.
  EXPECT_EQ(u.conta("PCT"), 1);
  EXPECT_EQ(u.conta("Portafogli"), 1);
  const auto port = u.cn().first("SELECT bancaIst, keyIncarico, tipoGestione FROM Portafogli");
  EXPECT_EQ(port->integer("bancaIst"), 7);  // only the management type changes
  EXPECT_EQ(port->integer("keyIncarico"), 3);
  EXPECT_EQ(port->integer("tipoGestione"), 2);
}

// The rows outside the period are not deleted before writing, so repeating them is avoided by
// finding them among the stored ones.
TEST(ImportaTracciato, StoringTwiceDoublesNothingWhateverItsDate) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  // Two equal purchases and an agreement after the period, one purchase within it.
  const QString fuori = "15/06/2010 15/06/2010 Sottoscrizione 100,00 0 100,00 10,00000 10 1 10 EUR";
  // The period ends on 31 May: the two equal purchases of 15 June and the agreement, from 1 to 30
  // June, are outside it, while the purchase of 2 April is inside.
  const QStringList righe = {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA", fuori, fuori,
                             "02/04/2010 02/04/2010 Sottoscrizione 50,00 0 50,00 5,00000 10 1 10 EUR",
                             "Prodotto: 2/PRONTI CONTRO TERMINE EUR",
                             "01/06/2010 01/06/2010 PCT Acquisto 10.000,00 0 10.000,00 0 0 0 0 EUR",
                             "30/06/2010 30/06/2010 PCT Rimborso -10.050,00 0 -10.050,00 0 0 0 0 EUR"};
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, righe);
  p.expectMsgBox("Memorizzati movimenti per i 2 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  const QStringList dopoUna = u.movimenti(1);
  // Units after follow the dates and not the order of the lines: the April purchase, last of its
  // product in the statement, gives 5, then the two of June give 15 and 25.
  EXPECT_EQ(dopoUna, QStringList({"101|2010-04-02|50|5|0|5", "3000000|2010-06-01|10000|100|0|100",
                                  "101|2010-06-15|100|10|0|15", "101|2010-06-15|100|10|0|25",
                                  "3000000|2010-06-30|-10050|-100|0|0"}));
  // Stored again into the portfolio: the purchase within the period is deleted and written
  // again; the rest is found stored, each row standing for one line.
  for (int volta = 0; volta < 2; ++volta) {
    // Done twice, because the second round starts from what a repeated store left and not from a
    // first one.
    p.expectMsgBox(kEsiste);
    allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
    premi(f, "SSC_Verifica");
    // Four lines found: the two purchases of June and the two legs of the agreement. The April
    // purchase is not counted, since it was deleted and written again.
    p.expectMsgBox(QString::fromUtf8("Memorizzati movimenti per i 2 prodotti selezionati.\r\nMovimenti già presenti "
                                     "nel portafoglio, non ripetuti: 4"));
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    EXPECT_EQ(u.movimenti(1), dopoUna);
    EXPECT_EQ(u.conta("PCT"), 1);
  }
  // A third equal purchase in the statement is one more row.
  QStringList tre = righe;
  // Index 5 falls between the two equal lines, under the same product heading. Two of the three
  // lines are matched to the two stored rows, so the message still says 4 and the third line is
  // written.
  tre.insert(5, fuori);
  u.tracciato(tre);
  p.expectMsgBox(kEsiste);
  allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  p.expectMsgBox(Contains("non ripetuti: 4"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM ProdottiMovimenti WHERE datope = '2010-06-15'").toInt(), 3);
}

// Three encodings of one statement: UTF-16 with its mark is read, the same bytes without it and a
// mixture of two encodings are refused. A refusal must also clear what an earlier verification had
// read.
TEST(ImportaTracciato, AStatementSavedAsUnicodeIsReadAnUnknownEncodingRefused) {
  Ufficio u;
  ScriptedPrompter p;
  const QString file = QDir(u.inst.programFolder()).filePath("Temp/importaAltri.txt");
  // Writes bytes as they are, unlike tracciato(), which encodes text in UTF-8.
  const auto scrivi = [&](const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  const QString testo = statement().join("\r\n");
  // utf16() gives the units in the byte order of the machine, two bytes each, so the result
  // matches the FF FE mark on a little-endian one.
  const QByteArray utf16(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);  // little-endian
  // Called for the Temp folder it creates; scrivi() does not create it and replaces the empty file
  // at once.
  u.tracciato({});
  scrivi("\xFF\xFE" + utf16);
  QWidget* f = apri();
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 5);
  EXPECT_EQ(forms::controlText(f, "txtNDG"), "00123");
  // Without its mark the same bytes are no text: refused, nothing read, nothing to store.
  scrivi(utf16);
  p.expectMsgBox(QString::fromUtf8("Il file \"importaAltri.txt\" non può essere letto: la sua codifica dei caratteri "
                                   "non è riconosciuta.\r\nSalvarlo come testo ANSI, UTF-8 o Unicode (UTF-16 con il "
                                   "segno iniziale BOM) e riprovare."));
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  // The five rows shown by the good reading before must be gone, or a refused file would seem to
  // have been read.
  EXPECT_EQ(griglia(f, "gridImportaMov")->TextMatrix(1, 3), "");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  // A UTF-8 statement with one line pasted from an ANSI one: refused naming the line, nothing read.
  QStringList misto = statement();
  misto.insert(10, QString::fromUtf8("Prodotto: 5/FONDO ALFA PIÙ"));
  scrivi("Movimenti del caff\xE8\r\n" + misto.mid(1).join("\r\n").toUtf8());
  p.expectMsgBox(QString::fromUtf8(
      "Il file \"importaAltri.txt\" non può essere letto: mescola due codifiche dei caratteri.\r\nriga 11: la riga ha "
      "caratteri scritti in UTF-8 (\"Ù\"), mentre la riga 1 ha il byte 0xE8, che non è UTF-8 (in ANSI \"è\").\r\n"
      "Salvarlo tutto in una sola codifica (UTF-8 o ANSI) e riprovare."));
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(griglia(f, "gridImportaMov")->TextMatrix(1, 3), "");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
}

// Calls the preparation directly, without the window, to give it a row that a column cannot hold.
TEST(ImportaTracciato, AStoreRefusesAValueItsColumnCannotHoldNamingTheLine) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  imports::DatiMemorizzazione d;
  d.ndg = "00123";
  d.titoloPort = "ROSSI MARIO";
  // The texts of one row of the movements grid in column order, amounts with the decimal comma as
  // the window holds them.
  const QStringList buona = {"1", "101", "", "FONDO ALFA", "01/03/2010", "Sottoscrizione", "1,00", "0,00", "1,00",
                             "1,00000", "1,00", "1,00", "1,00", "EUR", "", "1"};
  QStringList grande = buona;
  // Exactly the limit, which is itself refused: the value must be less than 1.000.000.000.000.
  grande[imports::mov::kQuote] = "1.000.000.000.000,00000";
  grande[imports::mov::kSort] = "2";
  // The second member of each pair is the line of the statement. The refusal names that, 9, and
  // not the place of the row in the list, 2.
  d.movimenti = {{buona, 7}, {grande, 9}};
  const imports::Piano piano = imports::preparaMemorizzazione(d);
  ASSERT_TRUE(piano.rifiuto);
  EXPECT_EQ(*piano.rifiuto, QString::fromUtf8("riga 9 del tracciato: Il valore 1e+12 non è ammesso nel campo 'quote': "
                                              "in valore assoluto deve essere minore di 1.000.000.000.000."));
}

// The choice between deleting the movements of the products to import and those of the whole
// portfolio, checked at the edges of the period.
TEST(ImportaTracciato, DeletionsByProductOrAllWithinThePeriod) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  u.uff->portafoglio({5, "Rossi Mario", 1, 2, QDate(2009, 1, 1)});
  // Stored without the leading zeros of the statement's 00123, so the portfolio is found by value.
  u.cn().exec("UPDATE Portafogli SET NDG = '123' WHERE codPort = 5");
  // ALFA on both ends of the period and outside it, BETA (not in the statement) inside.
  for (const QDate& d : {QDate(2010, 3, 1), QDate(2010, 5, 31), QDate(2010, 6, 1)})
    u.uff->movimento({5, kAlfa, d, 100, 10, 10});
  // The fund in dollars is not in the statement: whether its row survives is what separates the
  // two options.
  u.uff->movimento({5, kBeta, {2010, 4, 1}, 100, 10, 10, 0, 0, 10});
  const QStringList righe = {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA",
                             "02/04/2010 02/04/2010 Sottoscrizione 50,00 0 50,00 5,00000 10 1 10 EUR"};
  // The second round starts from the archive the first one left: BETA in April, ALFA on 2 April
  // and on 1 June. Both rows of April are then deleted, and that of ALFA is written again from the
  // statement.
  for (const bool tutti : {false, true}) {
    SCOPED_TRACE(tutti ? "TUTTI" : "Solo i Prodotti da Importare");
    ScriptedPrompter p;
    u.tracciato(righe);
    QWidget* f = apri();
    p.expectMsgBox(kEsiste);
    allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
    premi(f, "SSC_Verifica");
    // The button ending in _0 stands for all products, the one ending in _1 for those being
    // imported. It is set after the verification and read by the store.
    control<QRadioButton>(f, tutti ? "optCancellaTuttiMov_0" : "optCancellaTuttiMov_1")->setChecked(true);
    p.expectMsgBox("Memorizzati movimenti per i 1 prodotti selezionati.");
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    QStringList letti;
    // Leaves out the coupon mark and keeps the units after. The row of 1 June is not deleted, but
    // with the rows of both ends of the period gone its units after become 5 + 10 = 15.
    for (const QString& r : u.movimenti(5)) letti << r.section('|', 0, 3) + "|" + r.section('|', 5, 5);
    if (!tutti)
      EXPECT_EQ(letti, QStringList({"103|2010-04-01|100|10|10", "101|2010-04-02|50|5|5", "101|2010-06-01|100|10|15"}));
    else
      EXPECT_EQ(letti, QStringList({"101|2010-04-02|50|5|5", "101|2010-06-01|100|10|15"}));
    // Closes the window so that the next round opens a new one, with nothing left of the option
    // just chosen.
    forms::unloadAll();
  }
}

TEST(ImportaTracciato, ExclusionsAndTheQuestionsStopBeforeAnything) {
  Ufficio u;
  ScriptedPrompter p;
  // No action is registered in this office, so a store that went on would record new descriptions;
  // the last check of the test, on causali, would notice it.
  QWidget* f = verificato(u, p);
  // "Sel." toggles a product and its movements; twice leaves them empty.
  auto* prod = griglia(f, "gridImportaProd");
  auto* mov = griglia(f, "gridImportaMov");
  // Column 1 is the mark of exclusion. The "E" is copied to column 14 of the movements of that
  // product, and the store leaves out what carries it.
  testsupport::clickCell(prod, 1, 1);
  EXPECT_EQ(prod->TextMatrix(1, 1), "E");
  EXPECT_EQ(mov->TextMatrix(1, 14), "E");  // BTP 2035 first in both
  testsupport::clickCell(prod, 1, 1);
  EXPECT_EQ(mov->TextMatrix(1, 14), "");
  testsupport::clickCell(prod, 1, 2);  // another column changes nothing
  EXPECT_EQ(prod->TextMatrix(1, 1), "");
  // "Escludi tutti" ticked and cleared empties the marks set one by one as well.
  testsupport::clickCell(prod, 2, 1);
  // Two clicks, on and then off. Clearing the box does not bring back the mark set by hand just
  // before.
  control<QCheckBox>(f, "chkEscludiTutti")->click();
  control<QCheckBox>(f, "chkEscludiTutti")->click();
  EXPECT_EQ(prod->TextMatrix(2, 1), "");
  EXPECT_EQ(mov->TextMatrix(2, 14), "");
  // Unknown titles: No stores nothing.
  p.expectMsgBox(Contains("Esistono alcuni prodotti"), ui::vbNo);
  premi(f, "SSC_Memorizza");
  // Every product excluded.
  control<QCheckBox>(f, "chkEscludiTutti")->click();
  EXPECT_EQ(mov->TextMatrix(3, 14), "E");
  // With every product excluded this is the one message expected; the question on the unknown
  // titles is not put.
  p.expectMsgBox(QString::fromUtf8("Non è stato impostato nessun prodotto da importare!"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("Portafogli"), 0);
  EXPECT_EQ(u.conta("ProdottiMovimenti"), 0);
  EXPECT_EQ(db::Connection(shell::cnCausali).scalar("SELECT count(*) FROM causali").toInt(), 0);
}

// A statement is stored whole or not at all: one agreement that cannot be completed, or a missing
// customer, also keeps out the valid movements beside it.
TEST(ImportaTracciato, AgreementsThatCannotBeStoredRefuseTheWholeStore) {
  // One refusal: a name for the trace, the lines after the heading, and the text that must follow
  // "Memorizzazione interrotta!".
  struct Caso {
    const char* nome;
    QStringList righe;
    const char* parte;
  };
  const std::vector<Caso> casi = {
      {"no second leg",
       {"Prodotto: 2/PRONTI CONTRO TERMINE EUR", "01/03/2010 01/03/2010 PCT Acquisto 10.000,00 0 0 0 0 0 0 EUR",
        "Prodotto: 1/FONDO ALFA", "02/03/2010 02/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR"},
       "riga 5 del tracciato: il pronti contro termine non ha la sua seconda riga."},
      {"no customer line: no portfolio to store into",
       {"Prodotto: 1/FONDO ALFA", "02/03/2010 02/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR"},
       "il tracciato non ha la riga del cliente"},
      {"equal dates",
       {"Prodotto: 2/PRONTI CONTRO TERMINE EUR", "01/03/2010 01/03/2010 PCT Acquisto 10.000,00 0 0 0 0 0 0 EUR",
        "01/03/2010 01/03/2010 PCT Rimborso -10.050,00 0 0 0 0 0 0 EUR"},
       "riga 5 del tracciato: il pronti contro termine ha la stessa data di acquisto e di rimborso."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A new office for each case, so that the counts of 0 at the end cannot hide or inherit rows
    // of another one.
    Ufficio u;
    u.azioni({{"Sottoscrizione", 1}});
    ScriptedPrompter p;
    // Decided by the beginning of the name: a case renamed without "no customer" would get the
    // customer line back and no longer test its absence.
    const bool cliente = !QString(c.nome).startsWith("no customer");
    u.tracciato(QStringList{kTesta, kPeriodo} + (cliente ? QStringList{kCliente} : QStringList{}) + c.righe);
    QWidget* f = apri();
    // Without a customer line there is no NDG to look up, so the verification shows no box.
    if (cliente) p.expectMsgBox(kNonEsiste);
    premi(f, "SSC_Verifica");
    p.expectMsgBox(Contains("Memorizzazione interrotta!\r\n" + QString::fromUtf8(c.parte)));
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    EXPECT_EQ(u.conta("Portafogli"), 0);
    EXPECT_EQ(u.conta("PCT"), 0);
    EXPECT_EQ(u.conta("ProdottiMovimenti"), 0);
  }
}

TEST(ImportaTracciato, AFailureMidwayLeavesEveryTableAsItWas) {
  Ufficio u;
  // With the actions defined no box on new descriptions comes before the failure.
  u.azioni({{"Sottoscrizione", 1}, {"Cedola", 1}});
  // Management type 1, where a completed store leaves 2: an update not undone would be seen below.
  u.uff->portafoglio({5, "Rossi Mario", 1, 1, QDate(2009, 1, 1)});
  u.cn().exec("UPDATE Portafogli SET NDG = '123' WHERE codPort = 5");
  // Inside the period and of a product being imported, so the store would delete it: its survival
  // shows that the deletion was undone.
  u.uff->movimento({5, kAlfa, {2010, 3, 1}, 100, 10, 10});
  // In SQLite, RAISE(ABORT) undoes the failing statement alone and leaves the transaction open
  // with its earlier changes. That the tables are found as before therefore depends on the store
  // rolling back its own transaction.
  u.cn().exec("CREATE TRIGGER guasto BEFORE INSERT ON PCT BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
  const QStringList prima = u.movimenti(5);
  ScriptedPrompter p;
  u.tracciato(statement());
  QWidget* f = apri();
  p.expectMsgBox(kEsiste);
  allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  // Ticked so that the store has unit values to write too; the check that ValoriProdPers is empty
  // would otherwise prove nothing.
  control<QCheckBox>(f, "chkMemorizzValUnit")->setChecked(true);
  p.expectMsgBox(Contains("Esistono alcuni prodotti"), ui::vbYes);
  p.expectMsgBox(Contains("Memorizzazione interrotta!\r\n"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.movimenti(5), prima);
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 5").toInt(), 1);
  EXPECT_EQ(u.conta("PCT"), 0);
  EXPECT_EQ(u.conta("ValoriProdPers"), 0);
  EXPECT_TRUE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());  // still verified
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 5);
}

// The questions must be put while no write is open: SQLite lets one connection write at a time,
// and a box left on screen would keep the other workstations waiting.
TEST(ImportaTracciato, AnotherWorkstationSavesWhileTheQuestionsWait) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  // The update changes no value but still needs the write lock of the database, which is what is
  // being tried.
  testsupport::SecondaPostazione altra(u.inst.dataFile("dbBrixo.mdb"), "UPDATE Accesso SET nome = nome");
  testsupport::EsitoScritture esito;
  p.expectMsgBox(Contains("Esistono alcuni prodotti"), ui::vbYes);
  // The three saves run while this box is waiting for its answer. No action was registered, so
  // "Sottoscrizione" and then "Cedola" are announced.
  p.expectMsgBox(Contains("\"Sottoscrizione\" non ha un'azione definita!")).then([&] { esito = altra.salva(3); });
  p.expectMsgBox(Contains("\"Cedola\""));
  p.expectMsgBox("Memorizzati movimenti per i 3 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_TRUE(esito.tutteRiuscite());
}

// The lines already present are looked for inside the write that stores the statement. The
// statement's purchase of 15/06/2010 (outside its period) was stored before; stored again, it
// would be found and not repeated. Another workstation deletes that movement meanwhile, its
// write held open until the store's write waits on it: the store finds it gone and writes the
// line, so the portfolio holds the purchase once, as the statement says (looked for before the
// write, the line counted as present and the purchase was lost).
TEST(ImportaTracciato, TheLinesPresentAreThoseTheWriteFinds) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  const QStringList righe = {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA",
                             "15/06/2010 15/06/2010 Sottoscrizione 100,00 0 100,00 10,00000 10 1 10 EUR"};
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, righe);
  p.expectMsgBox("Memorizzati movimenti per i 1 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  const QStringList stored = u.movimenti(1);
  ASSERT_EQ(stored, QStringList{"101|2010-06-15|100|10|0|10"});
  p.expectMsgBox(kEsiste);
  allApertura("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  // The range of the delete is the one row stored above, by its portfolio and its day.
  testsupport::SecondaPostazione altra(u.cn().path(),
                                       "DELETE FROM ProdottiMovimenti WHERE codport = 1 AND datope = '2010-06-15'");
  testsupport::attesaDiPostazione();
  // The message has no count of movements already present: the line was written, not recognised as
  // stored.
  p.expectMsgBox("Memorizzati movimenti per i 1 prodotti selezionati.");
  // Started before the click, so that the delete is already under way when the store asks to
  // write.
  altra.tieni(400);
  premi(f, "SSC_Memorizza");
  // Waits for the other workstation to finish before the rows are read.
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.movimenti(1), stored);
}

TEST(ImportaTracciato, NegativeUnitsAreStoredAndNamed) {
  Ufficio u;
  u.azioni({{"Rimborso", 1}});
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA",
                                 "01/03/2010 01/03/2010 Rimborso -100,00 0 -100,00 -10,00000 10 1 10 EUR",
                                 "02/03/2010 02/03/2010 Rimborso -100,00 0 -100,00 -5,00000 10 1 10 EUR"});
  // Expected once although both rows end below zero, at -10 and at -15: the warning is for the
  // product.
  p.expectMsgBox(Contains("\"Fondo Alfa\" risultano negative"));
  p.expectMsgBox("Memorizzati movimenti per i 1 prodotti selezionati.");
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  QStringList dopo;
  for (const QString& r : u.movimenti(1)) dopo << r.section('|', 5, 5);
  EXPECT_EQ(dopo, QStringList({"-10", "-15"}));  // every row recomputed
}

// The first movement comes before any "Prodotto:" line, so it has no product; the second has one
// date where the format wants two and counts as without a date. The third is stored, and the
// message counts the other two.
TEST(ImportaTracciato, MovementsWithoutProductOrDateAreCounted) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, {kTesta, kPeriodo, kCliente,
                                 "01/03/2010 01/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR",
                                 "Prodotto: 1/FONDO ALFA", "01/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR",
                                 "02/03/2010 02/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR"});
  p.expectMsgBox(QString::fromUtf8(
      "Memorizzati movimenti per i 1 prodotti selezionati.\r\nMovimenti senza prodotto o senza data non memorizzati: 2"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.movimenti(1), QStringList({"101|2010-03-02|1|1|0|1"}));
}

// A movement whose amount and units are both 0, and an agreement that cannot be told, are not
// written: the closing message names their lines, so that no movement is passed over unseen.
TEST(ImportaTracciato, MovementsNotWrittenAreNamedByTheirLine) {
  Ufficio u;
  // Action 4 keeps the amount and drops the units. The line with amount 0 and 5 units is thus left
  // with nothing to write, like the one whose figures are all 0.
  u.azioni({{"Sottoscrizione", 1}, {"Solo importo", 4}});
  ScriptedPrompter p;
  QWidget* f = verificato(u, p, {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA",
                                 "01/03/2010 01/03/2010 Sottoscrizione 0 0 0 0 0 0 0 EUR",
                                 "02/03/2010 02/03/2010 Sottoscrizione 1,00 0 1,00 1,00000 1 1 1 EUR",
                                 "03/03/2010 03/03/2010 Solo importo 0 0 0 5,00000 0 0 0 EUR",
                                 "Prodotto: 2/PRONTI CONTRO TERMINE EUR",
                                 "04/03/2010 04/03/2010 PCT Giroconto 10.000,00 0 10.000,00 0 0 0 0 EUR",
                                 "31/05/2010 31/05/2010 PCT Giroconto -10.050,00 0 -10.050,00 0 0 0 0 EUR"});
  p.expectMsgBox(QString::fromUtf8(
      "Memorizzati movimenti per i 2 prodotti selezionati.\r\nMovimenti con importo e quote a zero, non memorizzati: 2 "
      "(righe 5, 7)\r\nPronti contro termine senza \"Acquisto\" o \"Vendita\", o con un importo a zero, non "
      "memorizzati: 1 (riga 9)"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.movimenti(1), QStringList({"101|2010-03-02|1|1|0|1"}));
}

TEST(PortafoglioNDG, MatchingByValueOrBySameText) {
  // Numbers match by value and other texts by their letters, without regard to case or outer
  // blanks. Portfolio 7, "1234", is there to show that a beginning in common is not enough.
  Ufficio u;
  const std::vector<std::pair<int, QString>> portafogli = {{1, "00123"}, {2, "123"}, {3, " 123"}, {4, ""},
                                                           {5, "ABC"},   {6, "abc "}, {7, "1234"}};
  for (const auto& [cod, ndg] : portafogli) {
    u.uff->portafoglio({cod, "P" + QString::number(cod)});
    u.cn().exec("UPDATE Portafogli SET NDG = ? WHERE codPort = ?", {ndg, cod});
  }
  // Same NDG but state 2: the searches below ask for state 1 and must not count it.
  u.uff->portafoglio({8, "Estinto", 2});
  u.cn().exec("UPDATE Portafogli SET NDG = '123' WHERE codPort = 8");
  struct Caso {
    QString ndg;
    int conta;
    qint64 primo;
  };
  // The three spellings of 123 find portfolios 1, 2 and 3, and the first is 1. The empty NDG does
  // not match the empty one of portfolio 4, and "0" does not match texts that are no number. With
  // no match the code is -1.
  for (const Caso& c : std::vector<Caso>{{"123", 3, 1}, {"00123", 3, 1}, {" 123", 3, 1}, {"", 0, -1}, {"abc", 2, 5},
                                         {"XYZ", 0, -1}, {"0", 0, -1}}) {
    SCOPED_TRACE(c.ndg.toStdString());
    EXPECT_EQ(imports::contaPortafogliNDG(c.ndg, 1), c.conta);
    EXPECT_EQ(imports::portafoglioDaNDG(c.ndg, 1), c.primo);
    EXPECT_EQ(static_cast<int>(portfolios::cercaPerNDG(c.ndg, 1).size()), c.conta);  // the picker lists the same
  }
}

TEST(PortafoglioNDG, CreationAndTypology) {
  Ufficio u;
  // Blanks around the profile and its case do not matter. A description that no typology has gives
  // 1 and no error, which is why the window has to name such a profile itself.
  EXPECT_EQ(imports::codTipologiaDaDescr(" dinamico "), 3);
  EXPECT_EQ(imports::codTipologiaDaDescr("Audace"), 1);
  EXPECT_EQ(imports::ultimoCodicePortafoglio(), 0);
  imports::NuovoPortafoglio n{"123", "ROSSI", QDate(2010, 3, 1), 2, 4};
  db::Transaction tx(u.cn());
  // The creation runs inside the transaction of its caller, here opened by the test.
  EXPECT_EQ(imports::creaPortafoglioImportato(n, 0), 1);
  // Moves the portfolio to the last code allowed, so that the next creation would need 32768 and
  // must fail with a db::Error.
  u.cn().exec("UPDATE Portafogli SET codPort = 32767");
  try {
    imports::creaPortafoglioImportato(n, 0);
    ADD_FAILURE() << "past 32767";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().endsWith(" nella generazione del portafoglio!"));
  }
}

TEST(IdentificazioneIsin, DistinctValuesDecide) {
  // A catalogue of its own in place of the Ufficio fixture, because the test needs products that
  // share an ISIN.
  testsupport::TempInstallation inst;
  sample::Catalogo cat(inst.programFolder());
  // Three products of one ISIN: 50, 50 and 20 distinct values in the last year; two of
  // another ISIN without values; one of a third, without values.
  for (int k : {201, 202, 203}) cat.prodotto({k, "Doppio", "IT0000000999"});
  for (int k : {301, 302}) cat.prodotto({k, "Senza valori", "IT0000000888"});
  cat.prodotto({401, "Unico", "IT0000000777"});
  // Sixty days from 4 January end on 4 March, within the year before the day set below.
  QDate d(2010, 1, 4);
  for (int i = 0; i < 60; ++i, d = d.addDays(1)) {
    // Product 201 takes 10 to 59 over fifty days, then 10 again for ten: 50 distinct values out of
    // 60. Product 202 takes 20 to 69 and then repeats 69: 50 as well. Product 203 has 20 values,
    // all different.
    cat.valore(201, d, 10 + (i < 50 ? i : 0));
    cat.valore(202, d, 20 + (i < 50 ? i : 49));
    if (i < 20) cat.valore(203, d, 30 + i);
  }
  cat.scrivi();
  inst.openDatabases();
  shell::impostaOggi({2010, 6, 30});
  EXPECT_EQ(engine::contaValoriRipetuti(201).distinti, 50);
  EXPECT_EQ(engine::contaValoriRipetuti(203).distinti, 20);
  // 201 and 202 tie at 50 distinct values and the first of them is taken; 203 loses with 20.
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000999"), 201);
  // Two candidates and no value to choose by: 0 stands for not identified, as for an ISIN that is
  // not in the catalogue.
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000888"), 0);
  // A single candidate needs no comparison, so it is taken even without values.
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000777"), 401);
  EXPECT_EQ(engine::prodottoDaIsin("IT0000000000"), 0);
}

TEST(Identificazione, SynonymIsinAndTitleFillTheRowAndTheNextVerifyStoresIt) {
  Ufficio u;
  shell::apriConverti();
  // A synonym that says EUR for a product the catalogue has in USD, so that picking it raises the
  // warning.
  db::Connection(shell::cnConverti)
      .exec("INSERT INTO CONVERTI (nr, isin, keyProd, Titolo, Valuta) VALUES (9, 'IT0000000103', 103, 'FONDO IGN', 'EUR')");
  shell::chiudiConverti();
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  auto* inc = griglia(f, "gridIncerti");
  // A click offers the synonyms by prefix ("FONDO IGNOTO" less 8 characters: "FONDO"); one is
  // picked: its catalogue currency USD against the synonym's EUR warns and keeps the choice.
  allApertura("ListProdF", [](QWidget* w) {
    // The row is looked for by its title in column 2, not by position, since the list also has the
    // other synonyms beginning with "FONDO".
    auto* g = griglia(w, "Grid1");
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 2) == "FONDO IGN") return testsupport::clickCell(g, r, 2);
  });
  p.expectMsgBox(QString::fromUtf8("Attenzione! La valuta del prodotto \"Fondo Beta\" (USD)\r\nè differente dalla "
                                   "valuta del prodotto del tracciato \"FONDO IGN\" (EUR)"));
  testsupport::clickCell(inc, 1, 1);
  ASSERT_EQ(p.pending(), 0);
  // Columns 4, 5 and 6 of the uncertain row hold the currency, the name and the key of the product
  // chosen. The currency is the catalogue's USD, not the EUR of the synonym.
  EXPECT_EQ(inc->TextMatrix(1, 6), "103");
  EXPECT_EQ(inc->TextMatrix(1, 4), "USD");
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneIncerto"), "FONDO IGNOTO");

  // By title: the picker closed without a pick empties the row.
  allApertura("Fondi", [](QWidget* w) { w->close(); });
  premi(f, "cmdRicercaTitoloDbBrixo");
  // Not choosing is an answer too: the key from the synonym is removed instead of being kept.
  EXPECT_EQ(inc->TextMatrix(1, 6), "");
  // By ISIN, twelve characters of one catalogue product: identified, same currency, no warning.
  control<QLineEdit>(f, "txtIsinIncerto")->setText("IT0000000101");
  premi(f, "cmdRicercaIsinDbBrixo");
  EXPECT_EQ(inc->TextMatrix(1, 6), "101");
  EXPECT_EQ(inc->TextMatrix(1, 5), "Fondo Alfa");
  // Too short an ISIN.
  control<QLineEdit>(f, "txtIsinIncerto")->setText("IT");
  // A refused search leaves the row as it was, still on product 101; the verification below stores
  // that key.
  p.expectMsgBox("Inserire almeno 3 caratteri per la ricerca!");
  premi(f, "cmdRicercaIsinDbBrixo");

  // The next verification asks, stores the title and reads its movement.
  u.cn().exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (102, 'ALTRO')");
  // The question about identified titles not yet stored comes first, then the reading and its
  // message on the portfolio. The titles have to be stored before the file is read for their
  // movements to be recognised.
  p.expectMsgBox(Contains("Vi sono alcuni prodotti non identificati"), ui::vbYes);
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.cn().scalar("SELECT KeyProd FROM myConverti WHERE TitoloF = 'FONDO IGNOTO'").toInt(), 101);
  EXPECT_EQ(inc->TextMatrix(1, 1), "");
  // The heading and five movements: the four of before and that of FONDO IGNOTO.
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 6);
}

TEST(Identificazione, NoKeepsTheTableAndAnOldKeyStays) {
  Ufficio u;
  u.cn().exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (0, 'X')");
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  auto* inc = griglia(f, "gridIncerti");
  // Writes the key straight into the grid, in the place an identification would fill, to test the
  // question without going through a picker.
  inc->setTextMatrix(1, 6, "101");
  p.expectMsgBox(Contains("Vi sono alcuni prodotti non identificati"), ui::vbNo);
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  EXPECT_FALSE(u.cn().first("SELECT 1 FROM myConverti WHERE TitoloF = 'FONDO IGNOTO'"));
  // The verification has filled the grid again from the file, so after No the choice is lost and
  // the title is uncertain as before.
  EXPECT_EQ(inc->TextMatrix(1, 6), "");
  // A title already there under another key keeps it.
  u.cn().exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (0, 'FONDO IGNOTO')");
  inc->setTextMatrix(1, 6, "101");
  p.expectMsgBox(Contains("Vi sono alcuni prodotti non identificati"), ui::vbYes);
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  // Yes neither adds a second row for the title nor changes the key it had: the 0 stays although
  // 101 was chosen.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM myConverti WHERE TitoloF = 'FONDO IGNOTO'").toInt(), 1);
  EXPECT_EQ(u.cn().scalar("SELECT KeyProd FROM myConverti WHERE TitoloF = 'FONDO IGNOTO'").toInt(), 0);
}

TEST(ImportaTracciato, NewAndOpenDocument) {
  Ufficio u;
  QStringList aperti;
  ScriptedPrompter p;
  QWidget* f = apri();
  const QString file = QDir(u.inst.programFolder()).filePath("Temp/importaAltri.txt");
  // "Apri doc." on a missing file, then "Nuovo doc." makes it empty and opens it.
  process::setDocumentOpener([](const QString&) { return false; });
  p.expectMsgBox("Spiacente non riesco ad aprire il file\r\n\"importaAltri.txt\" nella cartella " +
                 QFileInfo(file).absolutePath() + "\r\n(il file non esiste)");
  premi(f, "SSC_ApriDoc");
  // Stands in for the desktop: it notes the path and reports success, so no program is started.
  process::setDocumentOpener([&aperti](const QString& f) {
    aperti << f;
    return true;
  });
  // The file does not exist yet, so it is made without the question that protects one with text.
  premi(f, "SSC_Nuovo");
  EXPECT_EQ(aperti, QStringList({file}));
  EXPECT_EQ(forms::controlText(f, "lbInfo"), "Nuovo documento: \"importaAltri.txt\" nella cartella " +
                                                 QFileInfo(file).absolutePath());
  EXPECT_EQ(QFileInfo(file).size(), 0);
  // The group cannot read the working file, and others can neither read nor write it.
  EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
  p.expectMsgBox("Impossibile aprire un file vuoto.");
  premi(f, "SSC_ApriDoc");
  // A file with text: No keeps it, but the grids are already empty.
  u.tracciato(statement());
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  // The file now has text, so its loss must be confirmed. The import is reset before the answer:
  // No saves the file, not the rows on screen.
  p.expectMsgBox(Contains("generato precedentemente sarà cancellato!\r\nVuoi proseguire?"), ui::vbNo);
  premi(f, "SSC_Nuovo");
  EXPECT_GT(QFileInfo(file).size(), 0);
  EXPECT_EQ(griglia(f, "gridImportaMov")->TextMatrix(1, 3), "");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  ASSERT_EQ(p.pending(), 0);
  // The opener belongs to the whole process and this one refers to the local list aperti; left in
  // place, it would be called by later tests after the list is gone.
  process::setDocumentOpener(nullptr);
}

// The desktop's own opener, failing for want of an editor: "Nuovo doc." says so, naming the
// working file and its folder, as "Apri doc." does; the file stays, made and empty.
TEST(ImportaTracciato, AnOpenerThatFailsIsToldNamingTheFile) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = apri();
  const QString file = QDir(u.inst.programFolder()).filePath("Temp/importaAltri.txt");
  testsupport::Apritore apritore(3);
  const QString messaggio = "Spiacente non riesco ad aprire il file\r\n\"importaAltri.txt\" nella cartella " +
                            QFileInfo(file).absolutePath() + "\r\n(manca un programma del desktop per aprirlo)";
  p.expectMsgBox(messaggio);
  premi(f, "SSC_Nuovo");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(apritore.aperti(), QStringList{file});
  EXPECT_TRUE(QFileInfo(file).isFile());
  // Filled because "Apri doc." refuses an empty file with a message of its own and would not reach
  // the opener.
  u.tracciato(statement());
  p.expectMsgBox(messaggio);
  premi(f, "SSC_ApriDoc");
  EXPECT_EQ(p.pending(), 0);
}

// The second window shares the reading and the working file. Choosing no document in its file
// dialog does not prevent the verification.
TEST(ImportaTracciato, TheSecondMemberReadsTheWorkingFileWhateverItsBoxes) {
  Ufficio u;
  ScriptedPrompter p;
  u.tracciato(statement());
  QWidget* f = apri("importaDaror");
  EXPECT_FALSE(forms::findControl(f, "SSC_MemorizzaGPM"));
  p.expectFile(QString());
  p.expectMsgBox("Non hai selezionato nessun file da importare");
  premi(f, "SSC_CreaPathDocumento");
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 5);
  // "P" resets the import but keeps the rows; storing needs a new verification.
  premi(f, "cmdPulisciPort");
  // Portfolio code and NDG are cleared, so the rows still on screen no longer belong to a
  // portfolio; the store stays off until a verification gives them one again.
  EXPECT_EQ(forms::controlText(f, "codPorta"), "0");
  EXPECT_EQ(forms::controlText(f, "txtNDG"), "");
  EXPECT_EQ(griglia(f, "gridImportaMov")->Rows(), 5);
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  ASSERT_EQ(p.pending(), 0);
}

TEST(ImportaTracciato, AnOlderCausalDatabaseGetsTheNdgColumn) {
  Ufficio u;
  {
    // Rebuilds the table without the NDG column, with one row in it, and closes the connection
    // before the update opens the database.
    db::Connection vecchio = db::open("vecchio", u.inst.dataFile("CAUSALI.mdb"));
    vecchio.exec("DROP TABLE causali");
    vecchio.exec("CREATE TABLE causali (TitoloMovF TEXT COLLATE NOCASE, Azione INTEGER DEFAULT 0, "
                 "TitoloPort TEXT COLLATE NOCASE, TitoloProd TEXT COLLATE NOCASE)");
    vecchio.exec("INSERT INTO causali (TitoloMovF, Azione) VALUES ('Cedola', 1)");
    db::close("vecchio");
  }
  // The update is handed the functions that open and close the two databases, so it works on them
  // in its own order and leaves "dopo" to be opened afterwards.
  schema::aggiornaStruttura({shell::apriCausali, shell::apriConverti, shell::chiudiCausali, shell::chiudiConverti});
  db::Connection dopo = db::open("dopo", u.inst.dataFile("CAUSALI.mdb"));
  EXPECT_TRUE(dopo.columnExists("causali", "NDG"));
  // The row from before the update is still there: the column was added without losing data.
  EXPECT_EQ(dopo.scalar("SELECT Azione FROM causali WHERE TitoloMovF = 'Cedola'").toInt(), 1);
  db::close("dopo");
}

// Not run by ctest: the window verified on the statement, left on screen for a screenshot
// (QT_QPA_PLATFORM=xcb under Xvfb, --gtest_also_run_disabled_tests).
TEST(ImportaTracciato, DISABLED_Vetrina) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  f->resize(1260, 980);
  // Marks the second product as excluded, so that the picture also shows an "E".
  testsupport::clickCell(griglia(f, "gridImportaProd"), 2, 1);
  // qWait() keeps processing events, so the window goes on painting for the six seconds it stays
  // up.
  QTest::qWait(6000);
}

TEST(Identificazione, AnIsinNobodyKnowsOpensThePersonalProductEditor) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = verificato(u, p);
  auto* inc = griglia(f, "gridIncerti");
  allApertura("ListProdF", [](QWidget* w) { w->close(); });  // the synonyms offered, none picked
  testsupport::clickCell(inc, 1, 1);
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneIncerto"), "FONDO IGNOTO");
  // Filled inside the action below through references. The editor is modal, so they are set by the
  // time the click returns.
  QString isinScritto, descrScritta;
  allApertura("TabProdottiPers", [&](QWidget* w) {
    isinScritto = forms::controlText(w, "txtISIN");
    descrScritta = forms::controlText(w, "descr");
    // Plays the part of the editor: it leaves a stored product in the shared state and closes, and
    // the import window reads the state afterwards.
    shell::ShellState& s = shell::state();
    s.codProdScelto = "3000001";
    s.descrProdScelto = "FONDO IGNOTO";
    s.isinProdScelto = "XS0000000001";
    s.valutaProdScelto = "eur";  // against "EUR": no warning
    // The mark by which the import window tells a stored product from an editor closed without
    // storing, which is tried further down.
    s.formChiamante = "memorizzatoPersonale";
    w->close();
  });
  control<QLineEdit>(f, "txtIsinIncerto")->setText("XS0000000001");
  premi(f, "cmdRicercaIsinDbBrixo");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(isinScritto, "XS0000000001");
  EXPECT_EQ(descrScritta, "FONDO IGNOTO");
  // The title is tied to the new product at once, without waiting for the question of the next
  // verification.
  EXPECT_EQ(u.cn().scalar("SELECT KeyProd FROM myConverti WHERE TitoloF = 'FONDO IGNOTO'").toInt(), 3000001);
  EXPECT_EQ(inc->TextMatrix(1, 6), "3000001");
  // The shared state is emptied after use; otherwise the second round, closed without a store,
  // could take up the product of the first.
  EXPECT_EQ(shell::state().formChiamante, "");
  EXPECT_EQ(shell::state().codProdScelto, "");
  // Closed without a store: the frame keeps nothing and says so.
  allApertura("TabProdottiPers", [](QWidget* w) { w->close(); });
  control<QLineEdit>(f, "txtIsinIncerto")->setText("XS0000000002");
  p.expectMsgBox("Nessun prodotto memorizzato.");
  premi(f, "cmdRicercaIsinDbBrixo");
  ASSERT_EQ(p.pending(), 0);
}

TEST(Identificazione, ATitleOfEightCharactersIsSearchedWhole) {
  Ufficio u;
  ScriptedPrompter p;
  QStringList righe = statement();
  // Index 12 is the heading of the unknown title; its movement in the next line stays the same.
  righe[12] = "Prodotto: 4/ABCDEFGH";
  QWidget* f = verificato(u, p, righe);
  int sinonimi = 0;
  allApertura("ListProdF", [&sinonimi](QWidget* w) {
    // Less one for the heading of the grid.
    sinonimi = griglia(w, "Grid1")->Rows() - 1;
    w->close();
  });
  testsupport::clickCell(griglia(f, "gridIncerti"), 1, 1);
  // Eight characters less eight leave an empty beginning, and that matches the three synonyms
  // Ufficio registers.
  EXPECT_EQ(sinonimi, 3);  // the list drops the last 8 characters too: every synonym
  QString cercato;
  allApertura("Fondi", [&cercato](QWidget* w) {
    cercato = forms::controlText(w, "txtRicerca");
    w->close();
  });
  p.expectMsgBox(Contains("con la Denominazione \"ABCDEFGH\""));  // the picker's own search
  premi(f, "cmdRicercaTitoloDbBrixo");
  // The search by title keeps the text whole where the list of synonyms cut it to nothing.
  EXPECT_EQ(cercato, "ABCDEFGH");
  ASSERT_EQ(p.pending(), 0);
}

// A risk profile no typology has is no longer stored in silence: the closing message names the
// profile the statement gives and the typology the new portfolio was given. A profile found, and
// a portfolio that exists already (its typology stays), add nothing to the message.
TEST(ImportaTracciato, AProfileNoTypologyHasIsNamedInTheClosingMessage) {
  Ufficio u;
  u.azioni({{"Sottoscrizione", 1}});
  // The same statement with a different profile each time. The customer has another NDG, so the
  // boxes are matched by part of their text and not with kNonEsiste and kEsiste.
  const auto estratto = [](const QString& profilo) {
    return QStringList{kTesta,
                       kPeriodo,
                       "NDG Intestazione Profilo di rischio",
                       "00777 VERDI LUCA " + profilo,
                       "NDG: 00777 Intestazione: VERDI LUCA",
                       "Prodotto: 1/FONDO ALFA",
                       "01/03/2010 01/03/2010 Sottoscrizione 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR"};
  };
  const QString memorizzati = "Memorizzati movimenti per i 1 prodotti selezionati.";
  ScriptedPrompter p;
  u.tracciato(estratto("Equilibrato"));
  QWidget* f = apri();
  p.expectMsgBox(Contains("Non esiste in archivio nessun Portafoglio"));
  premi(f, "SSC_Verifica");
  EXPECT_EQ(forms::controlText(f, "txtProfilo"), "Equilibrato");
  p.expectMsgBox(memorizzati + QString::fromUtf8(
                                   "\r\nProfilo di rischio non trovato fra le tipologie dei portafogli: \"Equilibrato\"."
                                   "\r\nIl nuovo portafoglio è stato memorizzato con la tipologia \"Prudente\": "
                                   "correggerla dalla sua scheda."));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // Typology 1 is the one the message calls "Prudente", the same that codTipologiaDaDescr() gives
  // for an unknown description.
  EXPECT_EQ(u.cn().scalar("SELECT tipologia FROM Portafogli WHERE NDG = '00777'").toInt(), 1);

  // Stored again into the portfolio picked: it is not created, its typology is not given.
  p.expectMsgBox(Contains("Esiste uno o più Portafogli"));
  testsupport::whenShown("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  p.expectMsgBox(memorizzati);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);

  // A profile that a typology has ("dinamico", without regard to case) says nothing more.
  u.cn().exec("DELETE FROM Portafogli");
  // Portfolio and movements go together: the next verification then takes the customer for a new
  // one, and the store has to create the portfolio and choose its typology again.
  u.cn().exec("DELETE FROM ProdottiMovimenti");
  u.tracciato(estratto("dinamico"));
  p.expectMsgBox(Contains("Non esiste in archivio nessun Portafoglio"));
  premi(f, "SSC_Verifica");
  p.expectMsgBox(memorizzati);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // "dinamico" is found and gives 3, so here the closing message stands alone.
  EXPECT_EQ(u.cn().scalar("SELECT tipologia FROM Portafogli WHERE NDG = '00777'").toInt(), 3);
}
