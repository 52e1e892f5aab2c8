// The asset-management store of the statement import, the administrator's collection of
// movement descriptions, and the exchange window with the analysis program (list file, value
// file check and store), on fresh offices.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/sample/Sample.h"
#include "engine/State.h"
#include "imports/CausaliTracciato.h"
#include "imports/Gpm.h"
#include "imports/ScambioXray.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Hooks.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

// QPushButton::click() runs the connected handlers before it returns and does nothing on a
// disabled button. A message the handler shows must therefore be expected before this call, and a
// test that means to press a button needs it enabled by then.
void premi(QWidget* f, const char* b) { control<QPushButton>(f, b)->click(); }
grid::FlexGrid* griglia(QWidget* f, const char* nome) { return control<grid::FlexGrid>(f, nome); }

// Order matters in the constructor: the catalogue is written before the databases are opened, and
// the caller's own products are added between the two common ones and the writing. The members
// outlive the destructor's body, so the forms are unloaded while the temporary installation still
// exists.
struct Ufficio {
  testsupport::TempInstallation inst;
  explicit Ufficio(const std::function<void(sample::Catalogo&)>& catalogo = {}) {
    sample::Catalogo cat(inst.programFolder());
    cat.prodotto({101, "Fondo Alfa", "IT0000000101"});
    cat.prodotto({104, "GP Linea Bilanciata", "IT0000000104"});
    if (catalogo) catalogo(cat);
    cat.scrivi();
    inst.openDatabases();
    shell::creaCausali();
    // Today is fixed because some results depend on it: a value without a readable date is
    // expected at 20/03/2024 further down. The destructor puts back a null date, so the fixed day
    // does not pass to the next test.
    shell::impostaOggi({2024, 3, 20});
    shell::state().nomeUfficio = "Studio Prova";
    shell::apriConverti();
    // The two titles are spelled as in the "Prodotto:" lines of the statements below, not as in
    // the catalogue: "GP BILANCIATA" leads to product 104, whose catalogue name is "GP Linea
    // Bilanciata".
    db::Connection(shell::cnConverti)
        .exec("INSERT INTO CONVERTI (nr, isin, keyProd, Titolo) VALUES (1, 'IT0000000101', 101, 'FONDO ALFA'), "
              "(2, 'IT0000000104', 104, 'GP BILANCIATA')");
    shell::chiudiConverti();
    // The opener answers true without starting anything, so a handler that opens a document
    // launches no program during the tests.
    process::setDocumentOpener([](const QString&) { return true; });
  }
  ~Ufficio() {
    forms::unloadAll();
    process::setDocumentOpener(nullptr);
    shell::impostaOggi(QDate());
  }
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  // Writes the lines with CRLF between them and none after the last; an empty list leaves a file
  // of zero bytes. An earlier file of the same name is replaced, which the tests use to give the
  // same window a second input.
  void file(const QString& relativo, const QStringList& righe) const {
    const QString path = QDir(inst.programFolder()).filePath(relativo);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // ASSERT_TRUE needs a function that returns void, and when it fails it leaves only this
    // helper: the test that called it goes on, already marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(righe.join("\r\n").toUtf8());
  }
  // The portfolio's cash movements in the order of their keys, one text for each row.
  // QString::number writes six significant digits with a decimal point, so -25,50 reads back as
  // "-25.5" and 10.000,00 as "10000"; an amount of a million would come out as "1e+06".
  QStringList cassa(int codPort) const {
    QStringList out;
    for (const db::Row& r : cn().query("SELECT datope, importo, descri FROM Movimenti WHERE codport = ? ORDER BY keyMov",
                                       {codPort}))
      out << r.text("datope") + "|" + QString::number(r.number("importo")) + "|" + r.text("descri");
    return out;
  }
};

// The tests compare this text whole, line break included. The accented letter is why it goes
// through fromUtf8.
const QString kNonEsiste = QString::fromUtf8(
    "Non esiste in archivio nessun Portafoglio \"In Vita\" con il codice NDG \"00123\"\r\nNella memorizzazione dati "
    "sarà creato automaticamente.");
const QString kEsiste = QString::fromUtf8(
    "Esiste uno o più Portafogli \"In Vita\" con il codice NDG \"00123\"\r\nSi prega selezionare quello desiderato.");

// The first product has four rows: two equal payments of 10.000,00, a fee of -25,50 and a row of
// zero. A store of "GP BILANCIATA" must give three movements: the equal rows both count, the zero
// row does not, and the FONDO ALFA row belongs to another product.
QStringList statementGPM() {
  return {"Movimenti del cliente",
          "Da 01/03/2024 A 31/03/2024",
          "NDG: 00123 Intestazione: ROSSI MARIO",
          "Prodotto: 1/GP BILANCIATA",
          "01/03/2024 01/03/2024 Conferimento 10.000,00 0 10.000,00 0 0 0 0 EUR",
          "01/03/2024 01/03/2024 Conferimento 10.000,00 0 10.000,00 0 0 0 0 EUR",
          "15/03/2024 15/03/2024 Commissioni -25,50 0 -25,50 0 0 0 0 EUR",
          "18/03/2024 18/03/2024 Nulla 0 0 0 0 0 0 0 EUR",
          "Prodotto: 2/FONDO ALFA",
          "02/03/2024 02/03/2024 Sottoscrizione 500,00 0 500,00 5,00000 100 1,00 100 EUR"};
}

}  // namespace

// ---- the asset-management line ---------------------------------------------------------------

TEST(GestionePatrimoniale, MarkStoreRepeatAndRefuse) {
  Ufficio u;
  u.file("Temp/importaAltri.txt", statementGPM());
  ScriptedPrompter p;
  QWidget* f = forms::show("importaAltri");
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  auto* prod = griglia(f, "gridImportaProd");
  // An ASSERT, since the mark that follows acts on this row: with another product in row 2 the
  // rest of the test would check the wrong store.
  ASSERT_EQ(prod->TextMatrix(2, 2), "GP BILANCIATA");
  testsupport::currentCell(prod, 2, 2);
  premi(f, "cmdGestPatrimoniale");
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneGPM"), "GP BILANCIATA");
  // Marking a product swaps the two stores: the ordinary one is disabled and the asset-management
  // one appears. Unmarking, at the end of the test, has to turn both back.
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  ASSERT_FALSE(control<QPushButton>(f, "SSC_MemorizzaGPM")->isHidden());
  // An excluded row is stored too.
  auto* mov = griglia(f, "gridImportaMov");
  // Starts from 1 to pass over the heading row. Only the fee gets the "E" in column 14; the count
  // of 3 expected next would be 2 if the store left marked rows out.
  for (int r = 1; r < mov->Rows(); ++r)
    if (mov->TextMatrix(r, 5) == "Commissioni") mov->setTextMatrix(r, 14, "E");
  p.expectMsgBox("Memorizzati 3 movimenti a GPM per \"GP BILANCIATA\"");
  premi(f, "SSC_MemorizzaGPM");
  ASSERT_EQ(p.pending(), 0);
  // Two identical rows of one statement are two real movements and both stay. Only rows that the
  // portfolio already held before the store count as repeated, as the second store shows.
  const QStringList attese = {"2024-03-01|10000|Conferimento", "2024-03-01|10000|Conferimento",
                              "2024-03-15|-25.5|Commissioni"};
  EXPECT_EQ(u.cassa(1), attese);
  // The portfolio created by this store has management type 0; the refusal further down starts
  // from type 2.
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 1").toInt(), 0);
  EXPECT_TRUE(control<QPushButton>(f, "SSC_MemorizzaGPM")->isHidden());
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneGPM"), "GP BILANCIATA");  // the mark stays

  // Stored again: the portfolio already holds the rows, nothing is doubled.
  p.expectMsgBox(kEsiste);
  // Now that the portfolio exists, the check offers a list to choose from. The handler is set
  // before the click that brings the list up, and it picks the first row.
  testsupport::whenShown("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  testsupport::currentCell(prod, 2, 2);
  premi(f, "cmdGestPatrimoniale");
  // All three rows are reported as not repeated. The zero row is in neither number, so the two add
  // up to 3 and not to 4.
  p.expectMsgBox(QString::fromUtf8("Memorizzati 0 movimenti a GPM per \"GP BILANCIATA\"\r\nMovimenti già presenti nel "
                                   "portafoglio, non ripetuti: 3"));
  premi(f, "SSC_MemorizzaGPM");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.cassa(1), attese);

  // A portfolio with product data cannot become "Solo Globale".
  u.cn().exec("UPDATE Portafogli SET tipoGestione = 2");
  // A single product movement is enough for the refusal. It is written straight into the table,
  // together with type 2, so the state does not depend on another import.
  u.cn().exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (1, 101, '2024-01-05', 1, 1)");
  p.expectMsgBox(kEsiste);
  testsupport::whenShown("ListbanNDG", [](QWidget* w) { testsupport::clickCell(griglia(w, "Grid1"), 1, 1); });
  premi(f, "SSC_Verifica");
  testsupport::currentCell(prod, 2, 2);
  premi(f, "cmdGestPatrimoniale");
  // Two messages in this order: first the reason, then the notice that the store was broken off.
  // The checks after them show that the type is still 2 and the three cash rows are untouched.
  p.expectMsgBox(Contains("Modifica del tipo di gestione da 'Totale/Prodotti' a 'Globale' non possibile!"));
  p.expectMsgBox("Memorizzazione interrotta!");
  premi(f, "SSC_MemorizzaGPM");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli").toInt(), 2);
  EXPECT_EQ(u.cassa(1).size(), 3);

  // "P" unmarks.
  premi(f, "cmdPulisciGestPatrimoniale");
  EXPECT_EQ(forms::controlText(f, "lbDenominazioneGPM"), "");
  EXPECT_TRUE(control<QPushButton>(f, "SSC_MemorizzaGPM")->isHidden());
  EXPECT_TRUE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
}

TEST(GestionePatrimoniale, RowsTakenAndRefusals) {
  Ufficio u;
  // Builds one grid row with its six meaningful cells. The number beside it, sort + 10, is the
  // statement line the row came from, kept different from the sort number so that an error message
  // shows which of the two it names.
  auto riga = [](const QString& key, const QString& denom, const QString& data, const QString& tipo,
                 const QString& lordo, int sort) {
    QStringList c;
    // Every column gets an empty text first, because assigning by index to a QStringList is valid
    // only for positions that already exist.
    for (int i = 0; i < imports::mov::kColonne; ++i) c << QString();
    c[imports::mov::kKeyProd] = key;
    c[imports::mov::kDenominazione] = denom;
    c[imports::mov::kData] = data;
    c[imports::mov::kTipo] = tipo;
    c[imports::mov::kLordo] = lordo;
    c[imports::mov::kSort] = QString::number(sort);
    return imports::RigaGriglia{c, sort + 10};
  };
  // No portfolio code is given, so the store creates a portfolio and hands its code back in the
  // result, from which the test reads it.
  imports::DatiGPM d;
  d.ndg = "55";
  d.titoloPort = "BIANCHI";
  d.dataPrimoMov = "01/03/2024";
  d.denominazione = "gp bilanciata";  // case does not matter
  // One row of four is to be stored. The second has the right name and an amount but the key
  // 3000000, the third amounts to zero, the fourth is another product's. Dropping any of these
  // filters would raise the count of 1.
  d.movimenti = {riga("104", "GP BILANCIATA", "05/03/2024", "Prelievo", "-1.500,00", 2),
                 riga("3000000", "GP BILANCIATA", "01/03/2024", "PCT", "100,00", 1),  // the agreements: never
                 riga("104", "GP BILANCIATA", "06/03/2024", "Zero", "0,00", 3),
                 riga("101", "FONDO ALFA", "06/03/2024", "Altro", "9,00", 4)};
  const imports::EsitoGPM e = imports::memorizzaGPM(d);
  ASSERT_TRUE(e.riuscita) << e.errore.toStdString();
  EXPECT_EQ(e.memorizzati, 1);
  // The Italian forms are converted on the way in: "05/03/2024" becomes 2024-03-05, and
  // "-1.500,00", with a point for thousands and a comma for decimals, becomes -1500.
  EXPECT_EQ(u.cassa(static_cast<int>(e.codPort)), QStringList({"2024-03-05|-1500|Prelievo"}));
  // A row whose date is none refuses the whole store, naming its statement line.
  d.movimenti.push_back(riga("104", "GP BILANCIATA", "31/02/2024", "Prelievo", "-1,00", 5));
  const imports::EsitoGPM rifiutato = imports::memorizzaGPM(d);
  EXPECT_FALSE(rifiutato.riuscita);
  // The bad row was built with sort 5, so its statement line is 5 + 10 = 15.
  EXPECT_TRUE(rifiutato.errore.startsWith("riga 15 del tracciato: ")) << rifiutato.errore.toStdString();
  // The refused data still had no portfolio code and would have created a second portfolio. A
  // count of 1 shows that neither it nor the good row ahead of the bad one was left behind.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM Portafogli").toInt(), 1);
}

// Another workstation saves the first product movement of the portfolio while the store checks
// it (its write held open until the store's write waits on it): asked again inside the write,
// the portfolio has product data and stays "Totale", nothing stored (checked only before, it
// became "Solo Globale" with product movements in it).
TEST(GestionePatrimoniale, ProductDataSavedMeanwhileRefusesTheStore) {
  Ufficio u;
  // Type 2 but no product movement yet: a check made before the other workstation's insertion
  // would find nothing against the change to "Globale".
  u.cn().exec("INSERT INTO Portafogli (codPort, titoloPort, NDG, stato, datapertura, tipoGestione, tipologia, "
              "consuTitolare) VALUES (1, 'ROSSI', '55', 1, '2024-01-02', 2, 1, 1)");
  imports::DatiGPM d;
  d.codPort = 1;
  d.ndg = "55";
  d.titoloPort = "ROSSI";
  d.dataPrimoMov = "01/03/2024";
  d.denominazione = "GP BILANCIATA";
  QStringList c;
  for (int i = 0; i < imports::mov::kColonne; ++i) c << QString();
  c[imports::mov::kKeyProd] = "104";
  c[imports::mov::kDenominazione] = "GP BILANCIATA";
  c[imports::mov::kData] = "05/03/2024";
  c[imports::mov::kTipo] = "Prelievo";
  c[imports::mov::kLordo] = "-1.500,00";
  c[imports::mov::kSort] = "1";
  d.movimenti = {imports::RigaGriglia{c, 11}};
  testsupport::SecondaPostazione altra(u.cn().path(),
                                       "INSERT INTO ProdottiMovimenti (datope, codport, codprod, importo, quote) "
                                       "VALUES ('2024-03-01', 1, 101, 100, 10)",
                                       5000);
  testsupport::attesaDiPostazione();
  altra.tieni(400);
  const imports::EsitoGPM e = imports::memorizzaGPM(d);
  // The refusal proves the point only if the other workstation's insertion really went in, so that
  // is checked first.
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_FALSE(e.riuscita);
  EXPECT_TRUE(e.errore.contains("non possibile!")) << e.errore.toStdString();
  EXPECT_EQ(u.cn().scalar("SELECT tipoGestione FROM Portafogli WHERE codPort = 1").toInt(), 2);
  EXPECT_TRUE(u.cassa(1).isEmpty());
}

// ---- the collection of movement descriptions ---------------------------------------------------

TEST(CausaliTracciato, AddsEachDescriptionOnceAsFirstMet) {
  Ufficio u;
  shell::apriConverti();
  // This row is there before the collection, with an action and a portfolio of its own. The
  // statement repeats it as "gia presente", and the row must keep 3 and "VECCHIO": a description
  // already known is neither doubled nor updated, whatever its case.
  db::Connection(shell::cnConverti)
      .exec("INSERT INTO causali (TitoloMovF, azione, titoloPort) VALUES ('Gia Presente', 3, 'VECCHIO')");
  shell::chiudiConverti();
  // Rimborso comes before any "NDG:" or "Prodotto:" line and so has empty names. SOTTOSCRIZIONE
  // QUOTE differs from the row above only in case and adds nothing. Spese still belongs to BTP and
  // ROSSI MARIO: "Contratto 9 Prodotto:" does not start a product, and a second "NDG:" line does
  // not replace the first. Periodo, Dividendo and Senza numeri are expected to add no row.
  u.file("Temp/importaAltri.txt",
         {"Movimenti",
          "01/03/2024 01/03/2024 Periodo 1,00 0 1 0 0 0 0 EUR",
          "01/03/2024 01/03/2024 Rimborso 5,00 0 5,00 1 1 1 1 EUR",
          "NDG: 00123 Intestazione: ROSSI MARIO",
          "Prodotto: 1/FONDO ALFA",
          "02/03/2024 02/03/2024 Sottoscrizione quote 1.000,00 0 1.000,00 10 100 1 100 EUR",
          "03/03/2024 03/03/2024 SOTTOSCRIZIONE QUOTE 1,00 0 1 1 1 1 1 EUR",
          "04/03/2024 04/03/2024 Cedola 40,00 0 40,00 0 0 0 0 -",
          "05/03/2024 05/03/2024 Dividendo 1,00 0 1 0 0 0 0 EUR",
          "Prodotto: 2/BTP",
          "06/03/2024 06/03/2024 Senza numeri EUR",
          "07/03/2024 07/03/2024 gia presente 1,00 0 1 0 0 0 0 EUR",
          "Contratto 9 Prodotto: 3/ALTRO",
          "NDG: 999 Intestazione: ALTRO CLIENTE",
          "08/03/2024 08/03/2024 Spese 2,00 0 2 0 0 0 0 EUR"});
  ScriptedPrompter p;
  p.expectMsgBox("operazione completata");
  // The collection is reached through the hook, as the shell calls it. The ASSERT stops the test
  // before an unset hook is called.
  ASSERT_TRUE(shell::hooks().preparaTracciatoMovimenti);
  shell::hooks().preparaTracciatoMovimenti();
  ASSERT_EQ(p.pending(), 0);
  shell::apriConverti();
  QStringList righe;
  // The order by rowid is the order of insertion, so the comparison also proves that the
  // descriptions are added as the file meets them.
  for (const db::Row& r : db::Connection(shell::cnConverti)
                              .query("SELECT TitoloMovF, azione, titoloPort, titoloProd, NDG FROM causali ORDER BY rowid"))
    righe << QStringList{r.text("TitoloMovF"), QString::number(r.integer("azione")), r.text("titoloPort"),
                         r.text("titoloProd"), r.text("NDG")}
                 .join('|');
  shell::chiudiConverti();
  EXPECT_EQ(righe, QStringList({"Gia Presente|3|VECCHIO||", "Rimborso|0|||", "Sottoscrizione quote|0|ROSSI MARIO|FONDO ALFA|00123",
                                "Cedola|0|ROSSI MARIO|FONDO ALFA|00123", "Spese|0|ROSSI MARIO|BTP|00123"}));
  // Again: nothing more. An empty file: nothing, and the closing message.
  p.expectMsgBox("operazione completata");
  // The return value is the number of descriptions added: 0 for a file already collected and for
  // an empty one, -1 when the reading fails.
  EXPECT_EQ(imports::preparaTracciatoMovimenti(), 0);
  u.file("Temp/importaAltri.txt", {});
  p.expectMsgBox("operazione completata");
  EXPECT_EQ(imports::preparaTracciatoMovimenti(), 0);
  // A movement that runs past the end of the file: the error, and nothing added before it.
  u.file("Temp/importaAltri.txt", {"x", "y", "01/03/2024 01/03/2024 Nuova 1,00 0 1 0 0 0 0 EUR",
                                   "02/03/2024 02/03/2024 Ultima 1,00 0 1 0 0 0 0"});
  p.expectMsgBox(Contains("Errore n. 62 nell'importazione tracciato\r\nriga 4: "));
  EXPECT_EQ(imports::preparaTracciatoMovimenti(), -1);
  ASSERT_EQ(p.pending(), 0);
  shell::apriConverti();
  EXPECT_EQ(db::Connection(shell::cnConverti).scalar("SELECT count(*) FROM causali").toInt(), 5);
  shell::chiudiConverti();
}

// ---- the exchange with the analysis program ----------------------------------------------------

namespace {

// Products chosen by how their value is read: type 12 is of kind 2, type 20 of kind 3 and type 24
// takes no value, while 101, from the common catalogue, is of kind 1. Two of them share the
// dollar, so the list file can show that a currency is written once.
void catalogoScambio(sample::Catalogo& c) {
  sample::Prodotto p102{102, "Fondo Dollari", "US0000000102", "USD", 12};
  sample::Prodotto p103{103, "Bond Globale", "XS0000000103", "USD", 20};
  sample::Prodotto p105{105, "Fondo Franchi", "CH0000000105", "CHF", 24};
  c.prodotto(p102);
  c.prodotto(p103);
  c.prodotto(p105);
  // The catalogue rows whose maker's code is a product's code.
  for (int k : {501, 502, 503, 505}) c.prodotto({k, "Riga " + QString::number(k), QString()});
  // Links the two numberings: the exchange files speak of 501, and its maker's code "101" leads to
  // the office's product.
  c.item0(501, "101");
  c.item0(502, "102");
  c.item0(503, "103");
  c.item0(505, "105");
  c.valuta("USD", "Dollaro USA", "USD=X");
  // The ampersand is there on purpose: the list file is XML, and the symbol must appear in it as
  // CHF&amp;X.
  c.valuta("CHF", "Franco svizzero", "CHF&X");
  c.valuta("GBP", "Sterlina", "");
}

// Fills the list the windows share in the engine's state. A null text becomes an invalid QVariant,
// which is how an empty entry looks. The number of entries is kept apart from the vector and must
// be set with it, since readers go by that number.
void elenco(const std::vector<std::pair<QVariant, QString>>& righe) {
  engine::EngineState& s = engine::state();
  s.elencoCondiviso.clear();
  for (const auto& [codice, valuta] : righe)
    s.elencoCondiviso.push_back({codice, valuta.isNull() ? QVariant() : QVariant(valuta)});
  s.numElencoCondiviso = static_cast<int>(righe.size());
}

// The sixteen lines that open every list file. With the two closing tags that atteso adds they
// make the eighteen lines of an empty list.
const QStringList kFisse = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    R"(<personallistview title="ListaBrixo" mapper-id="Component_1">)",
    R"(<layout parent="personallist"/>)",
    R"(<itemlist_mask maskID="10051 [predefinita]" parent="10051 [predefinita]" version="1">)",
    R"(<column field="10015" label="NAV" width="86"/>)",
    R"(<column field="10080" label="NAV Prec." width="82"/>)",
    R"(<column field="10019" width="65"/>)",
    R"(<column field="20011" width="65"/>)",
    R"(<column field="20012" width="65"/>)",
    R"(<column field="20013" width="65"/>)",
    R"(<column field="20017" width="65"/>)",
    R"(<column field="0" width="65"/>)",
    R"(<column field="11501" hidden="true"/>)",
    R"(<sort index="10014" reverse="false"/>)",
    R"(</itemlist_mask>)",
    R"(<personallist_structure>)"};

// The whole file as bytes: the fixed opening, the items, the two closing tags, CRLF after every
// line and also after the last one.
QByteArray atteso(const QStringList& voci) {
  return (QStringList(kFisse) + voci + QStringList{"</personallist_structure>", "</personallistview>"})
             .join("\r\n")
             .toUtf8() +
         "\r\n";
}

// A file that cannot be opened reads as empty bytes. atteso never gives empty bytes, so a missing
// file fails the comparison.
QByteArray leggi(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ScambioXray, ListFileByteForByte) {
  Ufficio u(catalogoScambio);
  // The entries cover the cases of the currency part: "USD" and "usd" must give a single USD=X,
  // the euro gives no line in either case, and the entry without code or currency is passed over.
  elenco({{101, "EUR"}, {102, "USD"}, {QVariant(), QString()}, {103, "usd"}, {104, "GBP"}, {105, "CHF"}, {106, "eur"}});
  shell::state().formChiamante = "ricporta";
  QWidget* f = forms::show("importaXRAY");
  const QString path = QDir(u.inst.programFolder()).filePath("MarketPro/BrixoPortafoglio.lpe");
  ScriptedPrompter p;
  // 106 has no catalogue row with its code: named, and left out rather than written empty.
  p.expectMsgBox("Generazione file dati per XRAY salvato in " + path +
                 ".\r\nI prodotti seguenti non hanno il codice del produttore (Item0) e non sono nell'elenco:\r\n"
                 "- codice 106");
  premi(f, "SSC_GeneraFileXRAY");
  ASSERT_EQ(p.pending(), 0);
  // In a message box style the bits under 0xF0 hold the icon and the lower ones the buttons. The
  // mask compares the icon alone: a list with products left out closes with a warning.
  EXPECT_EQ(p.lastStyle() & 0xF0, ui::vbExclamation);
  EXPECT_EQ(leggi(path), atteso({"<item>501</item>", "<item>502</item>", "<item>503</item>", "<item>505</item>",
                                 "<item>USD=X</item>", "<item>CHF&amp;X</item>"}));
  // A second export rewrites the file with its own list.
  elenco({{101, "EUR"}});
  p.expectMsgBox(Contains("Operazione completata"));
  premi(f, "SSC_GeneraFileXRAY");
  // Only 501 remains: the file is rewritten from the start, with nothing left over from the longer
  // list before it.
  EXPECT_EQ(leggi(path), atteso({"<item>501</item>"}));
  // Nothing to list: the eighteen lines alone.
  EXPECT_EQ(imports::testoElenco({}, 0), atteso({}));
  // No product with its code: the earlier file is gone and none is written; each is named, and
  // so is the currency of none of them.
  elenco({{106, "EUR"}, {107, "USD"}});
  p.expectMsgBox("Il file dati per XRAY " + path +
                 " non è stato generato.\r\nI prodotti seguenti non hanno il codice del produttore (Item0) e non sono "
                 "nell'elenco:\r\n- codice 106\r\n- codice 107");
  premi(f, "SSC_GeneraFileXRAY");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_FALSE(QFile::exists(path));
  // The second argument is the number of entries to read, as numElencoCondiviso is for the window.
  // The codes left out come back in the order of the list.
  const imports::ElencoXray e = imports::preparaElenco(engine::state().elencoCondiviso, 2);
  EXPECT_EQ(e.prodotti, 0);
  EXPECT_EQ(e.senzaCodice, (std::vector<qint64>{106, 107}));
}

TEST(ScambioXray, ValueChoice) {
  struct Caso {
    QString d1, d2;
    double v1, v2;
    int quale;  // 0 none
  };
  // A value counts only with a readable date of its own. Of two that count, the later date wins
  // and equal dates give the second. So " " with 10 and 05/03/2024 with 0 leave nothing, as
  // neither side has both parts. A zero first value gives way to the second, but a negative one
  // ends with no choice, even beside a good 11.
  const Caso casi[] = {
      {"01/03/2024", "05/03/2024", 10, 11, 2}, {"06/03/2024", "05/03/2024", 10, 11, 1},
      {"05/03/2024", "05/03/2024", 10, 11, 2}, {" ", "05/03/2024", 10, 11, 2},
      {"05/03/2024", " ", 10, 11, 1},          {"05/03/2024", "x", 10, 0, 1},
      {" ", "05/03/2024", 10, 0, 0},           {"01/03/2024", "05/03/2024", 0, 11, 2},
      {"01/03/2024", " ", 0, 11, 0},           {"01/03/2024", "05/03/2024", -1, 11, 0},
      {"01/03/2024", "05/03/2024", 0, 0, 0},   {" ", " ", 10, 11, 0}};
  for (const Caso& c : casi) {
    const imports::ValoreScelto s = imports::scegliValore(c.d1, c.d2, c.v1, c.v2);
    // The index is read only when a choice was made; 0 is the table's own mark for none.
    EXPECT_EQ(s.scelto ? s.quale : 0, c.quale) << c.d1.toStdString() << " " << c.d2.toStdString() << " " << c.v1 << " "
                                               << c.v2;
  }
  EXPECT_EQ(imports::tipoValore(10), 1);
  EXPECT_EQ(imports::tipoValore(13), 2);
  EXPECT_EQ(imports::tipoValore(23), 3);
  // 24 is an exception inside the range of kind 3: 23 and 25 on either side of it belong to that
  // kind.
  EXPECT_EQ(imports::tipoValore(24), 0);
  EXPECT_EQ(imports::tipoValore(25), 3);
  // There are always eight fields, whatever the line holds. Numbers that are missing, empty or
  // NULL in any case become "0", dates and the code become a blank. The code is the last field and
  // takes the rest of the line, so a further tab stays inside it.
  const auto f = imports::campiValore("NULL\tnull\t\t");
  EXPECT_EQ(QStringList(f.begin(), f.end()), QStringList({"0", "0", " ", " ", "0", "0", "0", " "}));
  EXPECT_EQ(imports::campiValore("1\t2\t3\t4\t5\t6\t7\tA\tB")[7], "A\tB");
}

TEST(ScambioXray, CheckStoreAndReturn) {
  Ufficio u(catalogoScambio);
  // A bare window under the opener's name is enough to see whether the exchange window brings its
  // caller back. It is unloaded and unregistered at the end, so that later tests do not find it.
  forms::registerForm("Anaprod", [] {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName("Anaprod");
    return w;
  });
  // The caller's name also decides which file is read: importaBrixoAnalisi.txt for this one,
  // importaBrixoPortafoglio.txt when the window is opened from the portfolio composition. It is
  // set before the window is shown.
  shell::state().formChiamante = "Anaprod";
  const QString valori = "MarketPro/importaBrixoAnalisi.txt";
  // 501: kind 1, the later date; 502: kind 2, equal dates take value 2; 503: kind 3 at today;
  // 505: type 24, no value; 999: no catalogue row, passed over; the dollar's rate.
  u.file(valori, {"10,5\t11\t01/03/2024\t05/03/2024\t0\t0\t0\t501", "0\t0\t01/03/2024\t01/03/2024\t98,5\t99\t0\t502",
                  "NULL\tnull\tx\ty\t7\t8\t0\t503", "1\t2\t01/03/2024\t02/03/2024\t0\t0\t0\t505",
                  "0\t0\t0\t0\t0\t0\t0\t999", "5\t5\t04/03/2024\t \t5\t5\t1,0875\tUSD=X"});
  ScriptedPrompter p;
  QWidget* f = forms::show("importaXRAY");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());
  premi(f, "SSC_Verifica");
  auto* g = griglia(f, "gridEsporta");
  ASSERT_EQ(g->Rows(), 5);
  auto cella = [g](int r, int c) { return g->TextMatrix(r, c); };
  // Kind 1 takes the first pair of numbers, 10,5 and 11, and the later date, 05/03/2024, picks the
  // second. The rows after it use the other pair, the fifth and sixth fields: 98,5 and 99 for
  // product 502, 7 and 8 for product 503.
  EXPECT_EQ(cella(1, imports::esp::kKey) + "|" + cella(1, imports::esp::kData) + "|" + cella(1, imports::esp::kValore),
            "101|05/03/2024|11");
  EXPECT_EQ(cella(2, imports::esp::kData) + "|" + cella(2, imports::esp::kValore), "01/03/2024|99");
  EXPECT_EQ(cella(3, imports::esp::kData) + "|" + cella(3, imports::esp::kValore), "20/03/2024|8");
  EXPECT_EQ(cella(4, imports::esp::kData) + "|" + cella(4, imports::esp::kValore), " |0");
  EXPECT_EQ(cella(2, imports::esp::kDenominazione) + "|" + cella(2, imports::esp::kValuta), "Fondo Dollari|USD");
  EXPECT_EQ(griglia(f, "gridValute")->TextMatrix(1, 1) + "|" + griglia(f, "gridValute")->TextMatrix(1, 4), "USD|1,0875");
  EXPECT_EQ(forms::controlText(f, "lblCont"), "Prodotti da importare nr. 4");
  EXPECT_EQ(control<QGroupBox>(f, "fraValute")->title(), "Valute da importare nr. 1");
  ASSERT_TRUE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());

  // A check of a file without products empties both grids and leaves nothing to store.
  u.file(valori, {"0\t0\t04/03/2024\t \t0\t0\t1,09\tUSD=X"});
  // A rate alone is not enough to store: without a product the check counts as empty, even though
  // the file has a good line for the dollar.
  p.expectMsgBox("Nessun prodotto da importare!");
  premi(f, "SSC_Verifica");
  // An emptied grid keeps its heading and one blank row, so the row count is 2 and the blank cell
  // is what shows that nothing is there.
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  EXPECT_FALSE(control<QPushButton>(f, "SSC_Memorizza")->isEnabled());

  // Back to the first file, stored twice: the second store adds nothing.
  u.file(valori, {"10,5\t11\t01/03/2024\t05/03/2024\t0\t0\t0\t501", "0\t0\t01/03/2024\t01/03/2024\t98,5\t99\t0\t502",
                  "NULL\tnull\tx\ty\t7\t8\t0\t503", "1\t2\t01/03/2024\t02/03/2024\t0\t0\t0\t505",
                  "5\t5\t04/03/2024\t \t5\t5\t1,0875\tUSD=X"});
  for (int volta = 0; volta < 2; ++volta) {
    if (volta == 1) {
      // The first store closed the window and cleared the caller's name, so both are set up again.
      // The grid pointer taken earlier belonged to the closed window and is not used any more.
      f = forms::show("importaXRAY");
      shell::state().formChiamante = "Anaprod";
    }
    premi(f, "SSC_Verifica");
    p.expectMsgBox(Contains("Stai per memorizzare i nuovi valori."), ui::vbYes);
    // The one left out is product 505, the row that the check showed with a blank date and the
    // value 0.
    p.expectMsgBox("Prodotti non importati nr. 1");
    p.expectMsgBox("Operazione completata");
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    EXPECT_FALSE(forms::loaded("importaXRAY"));
    ASSERT_TRUE(forms::loaded("Anaprod"));
    EXPECT_TRUE(forms::loaded("Anaprod")->isVisible());  // the opener shown again
    EXPECT_EQ(shell::state().formChiamante, "");
  }
  QStringList righe;
  for (const db::Row& r : u.cn().query("SELECT key, data, valore FROM ValoriProdPers ORDER BY key"))
    righe << QString::number(r.integer("key")) + "|" + r.text("data") + "|" + QString::number(r.number("valore"));
  EXPECT_EQ(righe, QStringList({"101|2024-03-05|11", "102|2024-03-01|99", "103|2024-03-20|8"}));
  // The rates are stored in the products database, while the product values above are in the main
  // one. A count of 1 after two stores shows that the rate was not doubled either.
  EXPECT_EQ(db::Connection(shell::cnProdotti)
                .scalar("SELECT count(*) FROM ValoriValute WHERE valuta = 'USD' AND data = '2024-03-04' AND valore = 1.0875")
                .toInt(),
            1);
  forms::unload("Anaprod");
  forms::unregisterForm("Anaprod");
}

// A file longer than the block of lines whose catalogue rows are read at once: every line gives
// the row it gives read alone, and a failure names its line with the rows before it kept.
TEST(ScambioXray, ALongFileChecksEachLineAsAlone) {
  Ufficio u(catalogoScambio);
  const db::Connection prod(shell::cnProdotti);
  // 506's code is a personal product; 507 is in the main database only; 509's code has no type.
  prod.exec("INSERT INTO Prodotti (key, item0, descr, tipo) VALUES (506, '3000001', 'Riga 506', 1), "
            "(509, '508', 'Riga 509', 1), (508, '', 'Senza tipo', NULL)");
  // Product 3000001 exists only here, so row 506 can be named only by going from the products
  // database to the main one. 507 goes the opposite way: its row is here and the product its code
  // leads to, 101, is in the catalogue.
  u.cn().exec("INSERT INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore) VALUES "
              "(3000001, '', 'XS1', 'Personale', 'USD', 12, 1), (507, '101', '', 'Riga 507', 'EUR', 1, 1)");
  // Nine lines that give six products and one currency: 999 has no catalogue row and the line of
  // bare tabs gives nothing. "usd=x" and " 507 " check that the code is found whatever its case
  // and the blanks around it.
  const QStringList righe = {"10,5\t11\t01/03/2024\t05/03/2024\t0\t0\t0\t501",
                             "0\t0\t01/03/2024\t01/03/2024\t98,5\t99\t0\t502",
                             "NULL\tnull\tx\ty\t7\t8\t0\t503",
                             "1\t2\t01/03/2024\t02/03/2024\t0\t0\t0\t505",
                             "0\t0\t0\t0\t0\t0\t0\t999",
                             "5\t5\t04/03/2024\t \t5\t5\t1,0875\tusd=x",
                             "3\t4\t01/03/2024\t02/03/2024\t6\t7\t0\t506",
                             "3\t4\t01/03/2024\t02/03/2024\t0\t0\t0\t 507 ",
                             "\t\t"};
  QStringList file;
  imports::LetturaValori attesa;
  for (int volta = 0; volta < 120; ++volta)
    for (const QString& r : righe) {
      file << r;
      // Each line is read by itself to get the expected row, so the long file is compared with the
      // reader's own answer for a single line and not with a table written by hand.
      const imports::LetturaValori sola = imports::leggiValori({r}, {2024, 3, 20});
      ASSERT_FALSE(sola.errore) << r.toStdString();
      for (QStringList p : sola.prodotti) {
        // Read alone, every row is number 1; in the long file the numbering runs on, so the
        // expected row takes its place in the whole list. The currencies have a count of their
        // own.
        p[imports::esp::kNr] = QString::number(attesa.prodotti.size() + 1);
        attesa.prodotti.push_back(p);
      }
      for (QStringList v : sola.valute) {
        v[imports::val::kNr] = QString::number(attesa.valute.size() + 1);
        attesa.valute.push_back(v);
      }
    }
  file << "1\t1\t01/03/2024\t01/03/2024\t0\t0\t0\t509" << righe[0];
  const imports::LetturaValori letta = imports::leggiValori(file, {2024, 3, 20});
  ASSERT_TRUE(letta.errore);
  EXPECT_EQ(letta.errore->numero, 94);
  EXPECT_EQ(letta.errore->descrizione, "riga 1081: Uso non valido di Null");
  EXPECT_EQ(letta.prodotti, attesa.prodotti);
  EXPECT_EQ(letta.valute, attesa.valute);
  // An ASSERT, because the checks below index into this list: 120 rounds of six products make 720
  // rows.
  ASSERT_EQ(attesa.prodotti.size(), 120 * 6u);
  EXPECT_EQ(attesa.valute.size(), 120u);
  // The fifth product of the first round, row 506: the key, ISIN and name are those of the
  // personal product in the main database, while the code shown stays the one from the file.
  EXPECT_EQ(attesa.prodotti[4].mid(1, 6), QStringList({"3000001", "506", "XS1", "Personale", "", "01/03/2024"}));
  // The code keeps its blanks as the file has them, although the row was found without them. The
  // name and ISIN are those of product 101, not those of row 507.
  EXPECT_EQ(attesa.prodotti[5].mid(1, 5), QStringList({"101", " 507 ", "IT0000000101", "Fondo Alfa", ""}));
  EXPECT_EQ(attesa.valute[0].mid(1, 2), QStringList({"USD", "Dollaro USA"}));
}

TEST(ScambioXray, AFailingProductsDatabaseLeavesTheMainOneAsBefore) {
  Ufficio u(catalogoScambio);
  // The trigger makes every new rate fail in the products database, while nothing hinders the
  // product value in the main one. The store works on both databases, so this is the case in which
  // one half could stay without the other.
  db::Connection(shell::cnProdotti)
      .exec("CREATE TRIGGER rifiuta BEFORE INSERT ON ValoriValute BEGIN SELECT RAISE(ABORT, 'cambio rifiutato'); END");
  const imports::EsitoValori e = imports::memorizzaValori(
      {{"1", "101", "501", "", "", "", "", "", "", "", "05/03/2024", "11", "EUR"}},
      {{"1", "USD", "Dollaro USA", "04/03/2024", "1,0875"}});
  EXPECT_FALSE(e.riuscita);
  EXPECT_TRUE(e.errore.contains("cambio rifiutato")) << e.errore.toStdString();
  // The product value was good by itself, yet none remains: when the rates fail, the main database
  // is taken back too.
  EXPECT_EQ(u.cn().scalar("SELECT count(*) FROM ValoriProdPers").toInt(), 0);
}

// The exchange window opened from the portfolio composition of the sample office, after a
// check of a value file, for a look by eye:
//   BRIXO_SCHERMATA=importaXRAY screenshot out.png 20 build/tests/imports/test_imports
//       --gtest_also_run_disabled_tests --gtest_filter='*Vetrina*'
TEST(ScambioXray, DISABLED_Vetrina) {
  // Without the variable set to this window's name the test skips itself, so running the disabled
  // tests together does not stop here for a window nobody is looking at.
  if (qEnvironmentVariable("BRIXO_SCHERMATA") != "importaXRAY") GTEST_SKIP();
  testsupport::TempInstallation inst;
  sample::riempiUfficioEsempio(inst.programFolder(), inst.dataFolder());
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Esempio";
  ScriptedPrompter p;
  p.answerTheRestWith(ui::vbOK);
  // Each catalogue product stands for itself in the list file.
  db::Connection(shell::cnProdotti).exec("UPDATE Prodotti SET item0 = CAST(key AS TEXT)");
  db::Connection(shell::cnProdotti)
      .exec("INSERT OR REPLACE INTO DenomValute (CodValuta, nome, Item0) VALUES ('USD', 'Dollaro USA', 'USD=X')");
  QWidget* r = forms::show("Ricporta");
  ASSERT_TRUE(r);
  shell::state().flagNavigazione = 1;
  forms::setControlText(r, "codporta", "1");
  forms::setControlText(r, "Bancapar", shell::titoloPortafoglio(1));
  forms::call(r, "Command5_Click");
  premi(r, "SSCommand1");
  testsupport::runEventsFor(500);
  premi(r, "SSC_XRAY");
  QWidget* f = forms::loaded("importaXRAY");
  ASSERT_TRUE(f);
  QStringList righe;
  const engine::EngineState& s = engine::state();
  // Goes by the entry count and not by the size of the vector, and leaves out entries without a
  // code. The first gets the values 10 and 10.5, with the later date on the second. The fifth and
  // sixth fields are 0, so products of kinds 2 and 3 have no value to show.
  for (int i = 0; i < s.numElencoCondiviso; ++i)
    if (s.elencoCondiviso[static_cast<size_t>(i)][0].isValid())
      righe << QString("%1\t%2\t18/03/2024\t19/03/2024\t0\t0\t0\t%3")
                   .arg(text::numberToText(10 + i), text::numberToText(10.5 + i),
                        s.elencoCondiviso[static_cast<size_t>(i)][0].toString());
  righe << "0\t0\t19/03/2024\t \t0\t0\t1,0875\tUSD=X";
  QDir(inst.programFolder()).mkpath("MarketPro");
  QFile file(QDir(inst.programFolder()).filePath("MarketPro/importaBrixoPortafoglio.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(righe.join("\r\n").toUtf8());
  // Closing writes out what is still buffered; the check on the next line reads the same file from
  // disk.
  file.close();
  premi(f, "SSC_Verifica");
  f->showMaximized();
  f->resize(1260, 720);
  // Nothing is checked here: the events keep running for fifteen seconds so that the window stays
  // drawn while the picture is taken.
  testsupport::runEventsFor(15000);
}

// The asset-management line's store creates the portfolio as the movements' store does: a risk
// profile no typology has is named in its closing message.
TEST(GestionePatrimoniale, AProfileNoTypologyHasIsNamed) {
  Ufficio u;
  QStringList righe = statementGPM();
  // The risk profile comes as a heading line and a line of values, both ahead of the "NDG:" line.
  // The second insertion uses index 3 because the first has already moved the rest down by one.
  righe.insert(2, "NDG Intestazione Profilo di rischio");
  righe.insert(3, "00123 ROSSI MARIO Equilibrato");
  u.file("Temp/importaAltri.txt", righe);
  ScriptedPrompter p;
  QWidget* f = forms::show("importaAltri");
  p.expectMsgBox(kNonEsiste);
  premi(f, "SSC_Verifica");
  testsupport::currentCell(griglia(f, "gridImportaProd"), 2, 2);
  premi(f, "cmdGestPatrimoniale");
  // The unknown profile does not stop the store: the three movements go in as before and the
  // notice is added to the same closing message, so only one message is expected.
  p.expectMsgBox(QString::fromUtf8(
      "Memorizzati 3 movimenti a GPM per \"GP BILANCIATA\"\r\nProfilo di rischio non trovato fra le tipologie dei "
      "portafogli: \"Equilibrato\".\r\nIl nuovo portafoglio è stato memorizzato con la tipologia \"Prudente\": "
      "correggerla dalla sua scheda."));
  premi(f, "SSC_MemorizzaGPM");
  ASSERT_EQ(p.pending(), 0);
  // Typology 1 is the one the message calls "Prudente", so what the user is told and what is
  // stored agree.
  EXPECT_EQ(u.cn().scalar("SELECT tipologia FROM Portafogli WHERE codPort = 1").toInt(), 1);
}
