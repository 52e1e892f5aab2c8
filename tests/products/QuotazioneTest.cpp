// The registry section of the quote exchange and the address of a product's sheet.
#include <gtest/gtest.h>

#include <QTimer>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <memory>

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "products/card/Quotazione.h"
#include "shell/State.h"
#include "tests/products/Fixture.h"

using namespace products;

namespace {

// Checks how the product card asks an external quote program for a price and how it builds the web
// address of a product's sheet. The plain text functions come first, then the addresses against a
// small catalogue, then the card itself. In the card tests an ini file carries the answer: the
// test writes risposta.ini and queues the expected message boxes, the click runs a shell script
// that copies the answer into Registro.ini, and the outcome is read back from ValoriProdotti.
// Message boxes must be queued before the click that raises them. The document opener is global,
// so tests that replace it reset it before ending.
TEST(Quotazione, TheSectionIsTheFirstFolderOfTheProgramFolder) {
  EXPECT_EQ(sezioneRegistro("/opt/Brixo/"), "opt");
  EXPECT_EQ(sezioneRegistro("/Brixo/"), "Brixo");
  // With no folder under the root the section is empty, the case the card meets later when the
  // program folder is set to "/".
  EXPECT_EQ(sezioneRegistro("/"), "");
  // A drive letter does not count as a folder and backslashes separate like slashes, so "C:\"
  // alone gives an empty section too.
  EXPECT_EQ(sezioneRegistro("C:\\BRIXO\\"), "BRIXO");
  EXPECT_EQ(sezioneRegistro("C:\\"), "");
  // Quotes are written with a decimal comma and no thousands separator: 1234.25 becomes "1234,25".
  EXPECT_EQ(testoQuotazione(12.5), "12,5");
  EXPECT_EQ(testoQuotazione(1234.25), "1234,25");
}

struct SchedaWeb : productstest::ProdottiTest {};

// The last number of each product is its type, which picks the address: 25 uses the bond site and
// the ISIN, while 7, 8 and 9 use the fund site, each with its own page and the item0 code.
TEST_F(SchedaWeb, AddressesByTypeWithTheCodesEncoded) {
  sample::Catalogo cat = catalogo();
  // The space, ampersand and equals sign would break the address if copied as they are; they must
  // come out as %20, %26 and %3D.
  cat.prodotto({1, "BTP", "IT0001 &x=1", "EUR", 25});
  cat.prodotto({7, "Fondo pensione", "IT0000000007", "EUR", 7});
  cat.prodotto({8, "Fondo", "IT0000000008", "EUR", 8});
  cat.prodotto({9, "Indice", "IT0000000009", "EUR", 9});
  cat.item0(7, "A&B 7");
  cat.item0(8, "0008");
  cat.item0(9, "0009");
  cat.prodotto({10, "Azione", "IT0000000010", "EUR", 5});
  cat.scrivi();
  apri();
  // One site ends with a slash and the other does not, yet both must join the path with exactly
  // one slash.
  settings::setText(kSitoSchedeObbligazioni.name, "https://borsa.example/");
  settings::setText(kSitoSchedeFondi.name, "http://giornale.example");
  const std::pair<int, const char*> casi[] = {
      {1, "https://borsa.example/schedeprod/IT0001%20%26x%3D1.pdf"},
      {7, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondipenspag/dettagliofondipenspag.php?"
          "QUOTE=A%26B%207&Profile=FinanzaMercatiUser"},
      {8, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondiunitpag/dettagliofondiunitpag.php?"
          "QUOTE=0008&Profile=FinanzaMercatiUser"},
      {9, "http://giornale.example/fondi-ed-etf/pagine/dettagliofondiindexpag/dettagliofondiindexpag.php?"
          "QUOTE=0009&Profile=FinanzaMercatiUser"}};
  for (const auto& [key, url] : casi) {
    const IndirizzoScheda s = indirizzoScheda(key);
    EXPECT_TRUE(s.previsto) << key;
    EXPECT_EQ(s.url, url);
  }
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);
  // Type 5 has no sheet at all, so previsto is false. That differs from the cases below, where a
  // sheet is foreseen but the site is unusable.
  EXPECT_FALSE(indirizzoScheda(10).previsto);
  // Only http and https sites.
  for (const char* sito : {"", "file:///etc", "javascript:alert(1)", "ftp://borsa.example", "https://"}) {
    settings::setText(kSitoSchedeObbligazioni.name, sito);
    const IndirizzoScheda s = indirizzoScheda(1);
    EXPECT_TRUE(s.previsto);
    EXPECT_EQ(s.url, "") << sito;
  }
}

}  // namespace

// ---- the card's latest quote, web links, product sheet and ISIN copy ------------------------------

namespace {

// Sets up five products and a shell script in place of BrixoQuote before each test, with helpers
// to write its answer and to read the stored values.
struct QuotazioneScheda : productstest::ProdottiTest {
  QString sezione;
  void SetUp() override {
    sample::Catalogo cat = catalogo();
    cat.prodotto({1, "Fondo Euro", "IT0000000001", "EUR", 1});
    cat.valore(1, productstest::d(2016, 3, 1), 10.0);
    // The empty currency leaves nothing to fall back on when the answer has none either.
    cat.prodotto({2, "Fondo senza valuta", "IT0000000002", "", 1});
    cat.valore(2, productstest::d(2016, 3, 1), 10.0);
    cat.prodotto({3, "BTP", "IT0000000003", "EUR", 25});
    cat.prodotto({4, "Azione", "IT0000000004", "EUR", 5});
    cat.valore(4, productstest::d(2016, 3, 1), 3.0);
    // 31/12/2010 in the products database and in the pack of 2010.
    cat.prodotto({5, "Fondo Doppio", "IT0000000005", "EUR", 1});
    cat.valore(5, productstest::d(2016, 3, 1), 10.0);
    // The file number chooses where the value goes: -1 is the products database, 2 the pack that
    // the test reads back through cnPacchetto(2).
    cat.valoreNelFile(-1, 5, productstest::d(2010, 12, 31), 9.0);
    cat.valoreNelFile(2, 5, productstest::d(2010, 12, 31), 9.0);
    cat.scrivi();
    apri();
    // The answer must sit under the group the card reads, so the section is derived from the
    // actual program folder instead of being fixed.
    sezione = products::sezioneRegistro(shell::state().percorsoProgramma);
    // The stand-in quote program: it keeps what the card wrote and its arguments, then answers
    // with risposta.ini when there is one.
    QFile f(inst.programFile("BrixoQuote"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The paths are relative, so the script works only when started in the program folder.
    // Registro.ini is copied to visto.ini before the answer overwrites it, and the final exit 0
    // reports success even without an answer.
    f.write("#!/bin/sh\ncp Registro.ini visto.ini\necho \"$@\" > argomenti.txt\n"
            "[ -f risposta.ini ] && cp risposta.ini Registro.ini\nexit 0\n");
    f.close();
    // A newly written file is not executable, and without this bit the script could not be
    // started.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    prepara(productstest::d(2016, 1, 1), productstest::d(2016, 12, 31));
  }
  // What BrixoQuote leaves: the values given (a null text: none).
  void risposta(const QString& valore, const QString& data, const QString& valuta) {
    // QSettings merges into an existing file, so without the removal a key of the previous answer
    // would survive in a case that leaves it out, such as "no date".
    QFile::remove(inst.programFile("risposta.ini"));
    QSettings s(inst.programFile("risposta.ini"), QSettings::IniFormat);
    s.beginGroup("Software/BRIXO/" + sezione);
    const std::pair<const char*, QString> valori[] = {{"data", data}, {"ora", "17:30"}, {"valore", valore}, {"valuta", valuta}};
    // A null text leaves the key out, while an empty one writes the key with no value; the cases
    // use both.
    for (const auto& [nome, v] : valori)
      if (!v.isNull()) s.setValue(nome, v);
    s.sync();
  }
  // Gives each value as ISO date, equals sign and number with a decimal point, oldest first, as in
  // "2016-03-15=12.5".
  QStringList valori(qint64 key) const {
    QStringList out;
    for (const db::Row& r : prodotti().query("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data", {key}))
      out << r.text("data") + "=" + QString::number(r.number("valore"));
    return out;
  }
};

// The cases share one database and run in order, so each expected list includes what earlier cases
// stored. The first adds 15/03 at 12.5, the second turns 01/03 from 10 into 11.25, and the refused
// ones must leave both as they are. Moving a case means recomputing the lists after it.
TEST_F(QuotazioneScheda, TheAnswerOfTheQuoteProgramStoredOnceConfirmed) {
  const QString chiedi = "Vuoi aggiornare il prodotto con il valore %1\r\n(%2) aggiornato a %3 17:30?";
  const QString nessuno = QString::fromUtf8("Non è reperibile un valore recente!");
  struct Caso {
    const char* nome;
    qint64 key;
    QString valore, data, valuta;
    QStringList prompt;  // in order; the question answered `risposta`
    int risposta;
    QStringList attesi;  // the product's values afterwards
  };
  // An answer may use a point or a comma, but the question shows a comma: "12.5" is asked as
  // "12,5". Grouped numbers, zero and impossible dates such as 31/02 count as no recent value.
  const Caso casi[] = {
      {"point, a new day", 1, "12.5", "15/03/2016", "EUR", {chiedi.arg("12,5", "EUR", "15/03/2016")}, ui::vbYes,
       {"2016-03-01=10", "2016-03-15=12.5"}},
      {"comma, the same day replaced", 1, "11,25", "01/03/2016", "EUR", {chiedi.arg("11,25", "EUR", "01/03/2016")},
       ui::vbYes, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"No stores nothing", 1, "13", "16/03/2016", "USD", {chiedi.arg("13", "USD", "16/03/2016")}, ui::vbNo,
       {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"no date", 1, "12", QString(), "EUR", {nessuno}, ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"zero", 1, "0", "15/03/2016", "EUR", {nessuno}, ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"no value", 1, "", "15/03/2016", "EUR", {nessuno}, ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"grouped value", 1, "1.234,5", "15/03/2016", "EUR", {nessuno}, ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"no date at all", 1, "12,5", "31/02/2016", "EUR", {nessuno}, ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"a date with SQL after it", 1, "12,5", "01/03/2016#; DELETE FROM ValoriProdotti; --", "EUR", {nessuno},
       ui::vbOK, {"2016-03-01=11.25", "2016-03-15=12.5"}},
      {"no currency: the product's", 1, "9,5", "17/03/2016", "",
       {QString::fromUtf8("La valuta non è reperibile! Sarà considerata quella dell'anagrafica del prodotto (EUR)."),
        chiedi.arg("9,5", "EUR", "17/03/2016")},
       ui::vbYes, {"2016-03-01=11.25", "2016-03-15=12.5", "2016-03-17=9.5"}},
      {"no currency anywhere", 2, "9,5", "17/03/2016", QString(),
       {QString::fromUtf8("La valuta non è reperibile! Sarà considerata quella dell'anagrafica del prodotto ()."),
        chiedi.arg("9,5", "", "17/03/2016")},
       ui::vbNo, {"2016-03-01=10"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(apriProtocollo(c.key, "Fondo"));
    risposta(c.valore, c.data, c.valuta);
    // Only the last message takes the case's answer; a currency warning before it is just
    // acknowledged with OK.
    for (int i = 0; i < c.prompt.size(); ++i)
      prompter->expectMsgBox(c.prompt[i], i + 1 == c.prompt.size() ? c.risposta : ui::vbOK);
    clic("SSC_AggiornaProd");
    // Nothing left pending means that every queued message was really shown.
    EXPECT_EQ(prompter->pending(), 0);
    EXPECT_EQ(valori(c.key), c.attesi);
    // The card lists its values again afterwards, whatever the answer.
    EXPECT_EQ(griglia()->TextMatrix(1, 1), c.attesi.last().mid(8, 2) + "/" + c.attesi.last().mid(5, 2) + "/16");
    EXPECT_FALSE(testsupport::controlNamed(scheda(), "fraAttendi")->isVisible());
  }
  // What the card wrote before the start, and the argument.
  QSettings visto(inst.programFile("visto.ini"), QSettings::IniFormat);
  visto.beginGroup("Software/BRIXO/" + sezione);
  // Each start overwrites visto.ini and argomenti.txt, so both describe the last case, product 2.
  EXPECT_EQ(visto.value("key").toString(), "2");
  // The answer fields must hold nothing before the start, or an old quote could pass for a new
  // one. A missing key also reads as empty here.
  for (const char* nome : {"data", "ora", "valore", "valuta"}) EXPECT_EQ(visto.value(nome).toString(), "") << nome;
  QFile argomenti(inst.programFile("argomenti.txt"));
  ASSERT_TRUE(argomenti.open(QIODevice::ReadOnly));
  // The trim removes the line end added by echo.
  EXPECT_EQ(argomenti.readAll().trimmed(), "2");
}

// A quote goes through the one writer of the values: every file that holds the day gets it, so
// that no older copy is read again.
TEST_F(QuotazioneScheda, AQuoteOfADayThePackHoldsTooReachesBothFiles) {
  ASSERT_TRUE(apriProtocollo(5, "Fondo Doppio"));
  risposta("9,75", "31/12/2010", "EUR");
  prompter->expectMsgBox("Vuoi aggiornare il prodotto con il valore 9,75\r\n(EUR) aggiornato a 31/12/2010 17:30?",
                         ui::vbYes);
  clic("SSC_AggiornaProd");
  // Opens the named connection for one query, so the same day can be compared in the products
  // database and in the pack.
  const auto valore = [](const QString& connessione) {
    return db::Connection(connessione)
        .scalar("SELECT valore FROM ValoriProdotti WHERE key = 5 AND data = '2010-12-31'")
        .toDouble();
  };
  EXPECT_DOUBLE_EQ(valore(shell::cnProdotti), 9.75);
  EXPECT_DOUBLE_EQ(valore(shell::cnPacchetto(2)), 9.75);
  EXPECT_TRUE(prodotti().query("SELECT * FROM ValoriProdottiCorr").empty());  // a quote is no correction
}

TEST_F(QuotazioneScheda, MissingProgramPersonalProductsAndAProgramAtTheRoot) {
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  QFile::remove(inst.programFile("BrixoQuote"));
  // A valid answer is left in place on purpose: with the program gone it must not reach the stored
  // values.
  risposta("12,5", "15/03/2016", "EUR");
  prompter->expectMsgBox("Impossibile trovare il programma BrixoQuote. Chiamare assistenza tecnica.");
  clic("SSC_AggiornaProd");
  // The mask 0x70 keeps only the icon bits of the message box style, so the buttons do not affect
  // the comparison.
  EXPECT_EQ(prompter->lastStyle() & 0x70, ui::vbCritical);
  EXPECT_EQ(valori(1), QStringList({"2016-03-01=10"}));
  // A personal product, and a program folder at the root: nothing is exchanged, no message.
  ufficio().prodottoPersonale({3000001, "Polizza", "", "EUR", 3});
  ufficio().valoreManuale(3000001, productstest::d(2016, 2, 2), 3.0);
  ASSERT_TRUE(apriProtocollo(3000001, "Polizza"));
  clic("SSC_AggiornaProd");
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  // This makes the registry section empty, so there is no group through which to exchange a quote.
  shell::state().percorsoProgramma = "/";
  clic("SSC_AggiornaProd");
  EXPECT_EQ(prompter->pending(), 0);
}

TEST_F(QuotazioneScheda, WebLinksSheetAndIsinCopy) {
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  // The web links open modally with the product's description and ISIN.
  QString dati, isin;
  // The window is modal, so the click below does not return while it is open. The timer is set
  // first and fires inside the window's own event loop, where it reads the fields and dismisses
  // the window.
  QTimer::singleShot(0, [&] {
    QWidget* web = forms::loaded("ListaWEB");
    dati = forms::controlText(web, "fraDati");
    isin = forms::controlText(web, "txtIsin");
    forms::call(web, "cmannu_Click");
  });
  clic("SSC_Quotazioni");
  EXPECT_FALSE(dati.isEmpty());
  EXPECT_EQ(isin, "IT0000000001");
  clic("SSC_CopiaISIN");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "IT0000000001");

  QStringList aperti;
  // Records the address instead of starting a desktop program; returning true tells the card that
  // the document was opened.
  process::setDocumentOpener([&](const QString& url) {
    aperti << url;
    return true;
  });
  settings::setText(products::kSitoSchedeObbligazioni.name, "https://borsa.example");
  // Moves the open card to product 3, whose type 25 has a sheet, without opening it again.
  forms::call(scheda(), "cercaValori", {qint64(3), QString("BTP")});
  // isVisible is true only when the parent windows are shown as well, so the card must be on
  // screen before the check.
  mostra();
  EXPECT_TRUE(testsupport::controlNamed(scheda(), "SSC_SchedaProdotto")->isVisible());
  clic("SSC_SchedaProdotto");
  EXPECT_EQ(aperti, QStringList({"https://borsa.example/schedeprod/IT0000000003.pdf"}));
  // An opener that returns false stands for a desktop unable to open the address, and the card
  // must then quote that address in its message.
  process::setDocumentOpener([](const QString&) { return false; });
  prompter->expectMsgBox("Spiacente non riesco a scaricare la scheda del prodotto selezionato\r\n"
                         "https://borsa.example/schedeprod/IT0000000003.pdf\r\n(nessun programma del desktop apre questo indirizzo)");
  clic("SSC_SchedaProdotto");
  process::setDocumentOpener(nullptr);
  // A share has no sheet: the card hides the button; its handler refuses.
  ASSERT_TRUE(apriProtocollo(4, "Azione"));
  EXPECT_FALSE(testsupport::controlNamed(scheda(), "SSC_SchedaProdotto")->isVisible());
  prompter->expectMsgBox(QString::fromUtf8("Spiacente non è possibile riesco a scaricare la scheda del prodotto selezionato"));
  // The handler is called directly because the hidden button cannot be clicked, which proves that
  // the refusal does not rest on the button's visibility.
  forms::call(scheda(), "SSC_SchedaProdotto_Click");
}

}  // namespace

namespace {

// The latest quote and the product sheet are short works: neither lets an event in at its start,
// so a click posted meanwhile (a save, a close) waits for the work's end. Before, both ran every
// event waiting as they began, and again before the question.
TEST_F(QuotazioneScheda, TheQuoteAndTheSheetLetNoEventInAtTheirStart) {
  ASSERT_TRUE(apriProtocollo(1, "Fondo Euro"));
  settings::setText(products::kSitoSchedeObbligazioni.name, "https://borsa.example");
  // A click posted before each command: served when the command lets events run.
  const auto postato = [] {
    // The flag is shared between the timer's function and the test, so it stays valid whichever of
    // the two ends first.
    auto servito = std::make_shared<bool>(false);
    QTimer::singleShot(0, scheda(), [servito] { *servito = true; });
    return servito;
  };
  // Starts as true so that the test fails if the opener is never called.
  bool servitoAllApertura = true;
  std::shared_ptr<bool> foglio;
  process::setDocumentOpener([&](const QString&) {
    // Takes the flag's value at the moment the sheet opens; foglio must already be assigned by
    // then, since the pointer starts null.
    servitoAllApertura = *foglio;
    return true;
  });
  db::setProgressDelayMs(3600 * 1000);  // every work a short one, however busy the machine
  QCoreApplication::processEvents();    // the card's event loop turns before the click
  const auto quotazione = postato();
  risposta("12,5", "15/03/2016", "EUR");
  prompter->expectMsgBox("Vuoi aggiornare il prodotto con il valore 12,5\r\n(EUR) aggiornato a 15/03/2016 17:30?",
                         ui::vbNo);
  forms::call(scheda(), "SSC_AggiornaProd_Click");
  // Copied at once, because the calls that follow could let the posted click run and change the
  // flag.
  const bool dopoLaQuotazione = *quotazione;
  forms::call(scheda(), "cercaValori", {qint64(3), QString("BTP")});
  foglio = postato();
  forms::call(scheda(), "SSC_SchedaProdotto_Click");
  db::setProgressDelayMs(-1);
  // The opener holds references to local variables, so it must be removed before they go out of
  // scope.
  process::setDocumentOpener(nullptr);
  EXPECT_FALSE(dopoLaQuotazione);
  EXPECT_FALSE(servitoAllApertura);
  EXPECT_EQ(prompter->pending(), 0);
  // Once events run again both clicks must arrive: they were delayed, not lost.
  QCoreApplication::processEvents();
  EXPECT_TRUE(*quotazione);
  EXPECT_TRUE(*foglio);
}

}  // namespace
