// The client records import window on a fresh office: the page read into the grid, the portfolio
// of the page's NDG decided through its questions and the picker, the persons stored as clients
// and holders, and what a refusal or a failure midway leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "clients/Nomi.h"
#include "imports/Anagrafiche.h"
#include "imports/PaginaCliente.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/process/Process.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

const QString kCompletata = "Memorizzazione completata";
const QString kEsiste = QString::fromUtf8(
    "Esiste uno o più Portafogli \"In Vita\" con il codice NDG \"%1\"\r\nVuoi creare un nuovo Portafogli con lo stesso "
    "NDG?\r\nAltrimenti si dovrà scegliere uno già esistente.");
const QString kCollega = QString::fromUtf8(
    "Per il portafoglio già esistente \"%1\"\r\nnon esistono nominativi già collegati!\r\nVuoi collegare quelli "
    "mostrati in griglia?");

// The sections page: an account of two holders.
QStringList pagina(const QString& ndg = "4711") {
  return {"Dati del singolo o della cointestazione",
          "Anagrafica",
          "-",
          "Cliente: ROSSI MARIO E BIANCHI ANNA Ndg: " + ndg + " Profilo di rischio: MEDIO x",
          "Dati del singolo",
          "Anagrafica",
          "-",
          "Cliente: ROSSI MARIO Ndg: 4712 Sesso: M Codice fiscale: CF0001 Data nascita: 01/02/1960",
          "Residenza",
          "-",
          "Indirizzo: VIA VERDI 3 Citta: MILANO Cap: 20100 Provincia: MI",
          "Dati del singolo",
          "Anagrafica",
          "-",
          "Cliente: BIANCHI ANNA Ndg: 4713 Sesso: F Codice fiscale: CF0002"};
}

struct Ufficio {
  testsupport::TempInstallation inst;
  Ufficio() {
    inst.openDatabases();
    shell::state().nomeUfficio = "Studio Prova";
    cn().exec("DELETE FROM nomi");
    cn().exec("INSERT INTO Tipologie (codTipologia, descr) VALUES (9, 'Medio')");
    process::setDocumentOpener([](const QString&) { return true; });
  }
  ~Ufficio() {
    forms::unloadAll();
    process::setDocumentOpener(nullptr);
  }
  db::Connection cn() const { return db::Connection(shell::cnDbBrixo); }
  int conta(const QString& tabella) const { return cn().scalar("SELECT count(*) FROM " + tabella).toInt(); }
  void scrivi(const QStringList& righe) const {
    QDir(inst.programFolder()).mkpath("Temp");
    QFile f(QDir(inst.programFolder()).filePath("Temp/importaAnagrafica.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(righe.join("\r\n").toLatin1());
  }
  void portafoglio(int cod, const QString& ndg, const QString& titolo = "CONTO ROSSI") const {
    cn().exec("INSERT INTO Portafogli (codPort, titoloPort, oggetto, NDG, stato, dataStato, datapertura, tipoGestione, "
              "tipologia, consuTitolare, bancaIst, paese, cineur, cin) VALUES (?, ?, ' ', ?, 1, '2005-01-01', "
              "'2005-01-01', 2, 1, 1, 1, ' ', ' ', ' ')",
              {cod, titolo, ndg});
  }
  void nome(qint64 cnom, const QString& codfis, const QString& cog = "ROSSI") const {
    cn().exec("INSERT INTO nomi (cnom, cog, nom, codfis, prof, TipoClass, codcomu, tel, email, nodi) VALUES "
              "(?, ?, 'MARIO', ?, 5, 3, 'F205', '06 9', 'old@x', 'N')",
              {cnom, cog, codfis});
  }
  // The links of a portfolio: "cnom:qualifica", by client.
  QStringList titolari(int codPort) const {
    QStringList out;
    for (const db::Row& r : cn().query("SELECT cnom, qualifica FROM portNom WHERE codPort = ? ORDER BY cnom", {codPort}))
      out << QString::number(r.integer("cnom")) + ":" + QString::number(r.integer("qualifica"));
    return out;
  }
};

void premi(QWidget* f, const char* b) { control<QPushButton>(f, b)->click(); }
grid::FlexGrid* griglia(QWidget* f) { return control<grid::FlexGrid>(f, "gridImportaNomi"); }

// The portfolio picker, when it shows, answered with its first portfolio.
void sceltoIlPrimo() {
  testsupport::whenShown("ListbanNDG",
                         [](QWidget* w) { testsupport::clickCell(control<grid::FlexGrid>(w, "Grid1"), 1, 1); });
}

QWidget* verificato(Ufficio& u, const QStringList& righe = pagina()) {
  u.scrivi(righe);
  QWidget* f = forms::show("importaAnagrafiche");
  premi(f, "SSC_Verifica");
  return f;
}

}  // namespace

TEST(ImportaAnagrafiche, VerifyThenStoreIntoANewPortfolio) {
  Ufficio u;
  ScriptedPrompter p;
  QWidget* f = verificato(u);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Importazione Anagrafiche");
  auto* g = griglia(f);
  ASSERT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->TextMatrix(0, imports::nomi::kProvNasc), "Prov. Nasc");
  EXPECT_EQ(g->TextMatrix(2, imports::nomi::kNr), "2");
  EXPECT_EQ(g->TextMatrix(1, imports::nomi::kCittaRes), "MILANO");
  EXPECT_EQ(forms::controlText(f, "lbPortDescr"), "ROSSI MARIO E BIANCHI ANNA");
  EXPECT_EQ(forms::controlText(f, "lbPortNDG"), "4711");
  EXPECT_EQ(forms::controlText(f, "lbPortProfilo"), "MEDIO");

  p.expectMsgBox(kCompletata);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  const auto port = u.cn().first("SELECT * FROM Portafogli");
  ASSERT_TRUE(port);
  EXPECT_EQ(port->text("titoloPort"), "ROSSI MARIO E BIANCHI ANNA");
  EXPECT_EQ(port->text("NDG"), "4711");
  EXPECT_EQ(port->text("datapertura"), "2000-01-01");
  EXPECT_EQ(port->integer("tipoGestione"), 2);
  EXPECT_EQ(port->integer("tipologia"), 9);  // "MEDIO" is the typology "Medio"
  const qint64 cod = port->integer("codPort");
  EXPECT_EQ(forms::controlText(f, "txtCodPort"), QString::number(cod));
  const auto rossi = u.cn().first("SELECT * FROM nomi WHERE codfis = 'CF0001'");
  ASSERT_TRUE(rossi);
  EXPECT_EQ(rossi->integer("cnom"), 1);  // an empty table: the first code
  EXPECT_EQ(rossi->text("cog") + "|" + rossi->text("nom"), "ROSSI|MARIO");
  EXPECT_EQ(rossi->text("dana"), "1960-02-01");
  EXPECT_EQ(rossi->text("indi") + "|" + rossi->text("citta") + "|" + rossi->text("cap") + "|" + rossi->text("prov"),
            "VIA VERDI 3|MILANO|20100|MI");
  EXPECT_EQ(rossi->integer("prof"), 1);
  EXPECT_EQ(rossi->integer("TipoClass"), 1);
  EXPECT_EQ(rossi->text("codcomu") + rossi->text("codnas") + rossi->text("nodi") + rossi->text("fax"), "00N ");
  EXPECT_TRUE(u.cn().first("SELECT 1 FROM nomi WHERE cnom = 2 AND codfis = 'CF0002' AND dana IS NULL"));
  EXPECT_EQ(u.titolari(static_cast<int>(cod)), QStringList({"1:1", "2:2"}));
  const auto link = u.cn().first("SELECT * FROM portNom WHERE cnom = 2");
  EXPECT_EQ(link->text("datini"), "2000-01-01");
  EXPECT_TRUE(link->isNull("datfin"));
  EXPECT_EQ(link->number("perc"), 0);
}

// A new client takes the profession the page names, found by its description whatever its case
// and blanks; a profession the table lacks, or none, gives the one a client card stores when it
// finds none, and the closing message names what was not found, once. A client found keeps his.
TEST(ImportaAnagrafiche, ANewClientTakesThePagesProfession) {
  {
    Ufficio u;
    u.cn().exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES (1, 'Impiegato', 'Sig.', 'N', 10), "
                "(7, '  insegnante ', 'Prof.', 'N', 20), (8, 'Insegnante', 'Prof.', 'N', 30)");
    u.nome(40, "CF0004", "VERDI");  // profession 5, registered before the page
    QStringList righe = pagina();
    righe[7].replace("Data nascita:", "Professione: INSEGNANTE Data nascita:");
    righe.last() += " Professione: ASTRONAUTA";
    righe << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: NERI PIA Ndg: 4714 Sesso: F Codice fiscale: CF0003";
    righe << "Dati del singolo" << "Anagrafica" << "-"
          << "Cliente: GIALLI ADA Ndg: 4715 Sesso: F Codice fiscale: CF0005 Professione: astronauta";
    righe << "Dati del singolo" << "Anagrafica" << "-"
          << "Cliente: VERDI MARIO Ndg: 4716 Sesso: M Codice fiscale: CF0004 Professione: MAGO";
    ScriptedPrompter p;
    QWidget* f = verificato(u, righe);
    ASSERT_EQ(griglia(f)->Rows(), 6);
    EXPECT_EQ(griglia(f)->TextMatrix(1, imports::nomi::kProfessione), "INSEGNANTE");
    p.expectMsgBox(QString::fromUtf8(
        "Memorizzazione completata\r\nProfessione non trovata nella tabella delle professioni: \"ASTRONAUTA\".\r\nI "
        "nuovi nominativi che la riportano sono stati memorizzati con la professione \"Impiegato\": correggerla dalla "
        "loro scheda."));
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    QStringList prof;
    for (const db::Row& r : u.cn().query("SELECT cog, prof FROM nomi ORDER BY cnom"))
      prof << r.text("cog") + ":" + QString::number(r.integer("prof"));
    EXPECT_EQ(prof, QStringList({"VERDI:5", "ROSSI:7", "BIANCHI:1", "NERI:1", "GIALLI:1"}));
  }
  // Every profession found: the message says nothing more.
  Ufficio v;
  v.cn().exec("INSERT INTO professioni (codpro, prof, profrid, dino, seque) VALUES (7, 'Insegnante', 'Prof.', 'N', 20)");
  QStringList righe = pagina();
  righe[7].replace("Data nascita:", "Professione: Insegnante Data nascita:");
  ScriptedPrompter p;
  QWidget* f = verificato(v, righe);
  p.expectMsgBox(kCompletata);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(v.cn().scalar("SELECT prof FROM nomi WHERE codfis = 'CF0001'").toInt(), 7);
}

// The window keeps its size, and its buttons their places, as its first reading fills the grid
// and the account's labels: the next click falls on the button it was aimed at. Before, the
// window widened at the reading and moved its buttons under the pointer.
TEST(ImportaAnagrafiche, TheWindowKeepsItsSizeAsItsFirstReadingFillsIt) {
  Ufficio u;
  ScriptedPrompter p;
  QStringList righe = pagina();
  const QString conto = "ROSSI MARIO E BIANCHI ANNA IN COMUNIONE DEI BENI CON VERDI GIUSEPPE E FIGLI";
  righe[3] = "Cliente: " + conto + " Ndg: 4711 Profilo di rischio: MEDIO x";
  u.scrivi(righe);
  QWidget* f = forms::show("importaAnagrafiche");
  QCoreApplication::processEvents();
  auto* memorizza = control<QPushButton>(f, "SSC_Memorizza");
  const QSize prima = f->size();
  const QPoint posto = memorizza->mapTo(f, QPoint(0, 0));
  premi(f, "SSC_Verifica");
  testsupport::runEventsFor(100);  // the layouts the texts ask for, as the window's event loop runs them
  ASSERT_EQ(griglia(f)->Rows(), 3);
  EXPECT_EQ(forms::controlText(f, "lbPortDescr"), conto);  // kept whole, shown as the room allows
  EXPECT_EQ(f->size(), prima);
  EXPECT_EQ(memorizza->mapTo(f, QPoint(0, 0)), posto);
}

// After "Verifica dati" the account's fields show whole what the page gives them, at the size the
// window opened with: before, the NDG 00789 read "0…" and the profile MEDIO "M…".
TEST(ImportaAnagrafiche, TheAccountsFieldsShowTheNdgTheProfileAndTheTitleWhole) {
  Ufficio u;
  ScriptedPrompter p;
  u.scrivi(pagina("00789"));
  QWidget* f = forms::show("importaAnagrafiche");
  testsupport::runEventsFor(50);
  const QSize prima = f->size();
  premi(f, "SSC_Verifica");
  testsupport::runEventsFor(100);  // the layouts the texts ask for
  for (const char* nome : {"lbPortDescr", "lbPortNDG", "lbPortProfilo"}) {
    auto* l = control<QLabel>(f, nome);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width() - 2 * l->margin())
        << nome << ": " << l->text().toStdString();
  }
  EXPECT_EQ(forms::controlText(f, "lbPortNDG") + " " + forms::controlText(f, "lbPortProfilo"), "00789 MEDIO");
  EXPECT_EQ(f->size(), prima);
}

TEST(ImportaAnagrafiche, OneLivePortfolioYesCreatesASecondOneAndAsksToLink) {
  for (const bool collega : {false, true}) {
    Ufficio u;
    u.portafoglio(7, "4711");
    ScriptedPrompter p;
    QWidget* f = verificato(u);
    p.expectMsgBox(kEsiste.arg("4711"), ui::vbYes);
    p.expectMsgBox(kCollega.arg("ROSSI MARIO E BIANCHI ANNA#2"), collega ? ui::vbYes : ui::vbNo);
    if (collega) p.expectMsgBox(kCompletata);
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    const auto nuovo = u.cn().first("SELECT * FROM Portafogli WHERE codPort = 8");
    ASSERT_TRUE(nuovo);
    EXPECT_EQ(nuovo->text("titoloPort"), "ROSSI MARIO E BIANCHI ANNA#2");
    EXPECT_EQ(u.conta("nomi"), collega ? 2 : 0);
    EXPECT_EQ(u.titolari(8), collega ? QStringList({"1:1", "2:2"}) : QStringList());
  }
}

TEST(ImportaAnagrafiche, NoOpensThePickerOfWhatTheCountFound) {
  Ufficio u;
  u.portafoglio(3, "00123");  // the page's NDG 123 by value
  ScriptedPrompter p;
  QWidget* f = verificato(u, pagina("123"));
  // Closed without a choice: nothing is stored.
  p.expectMsgBox(kEsiste.arg("123"), ui::vbNo);
  p.expectMsgBox("Nessun Portafoglio selezionato!\r\nImpossibile continuare!");
  testsupport::whenShown("ListbanNDG", [](QWidget* w) { testsupport::closeBox(w); });
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("nomi"), 0);
  // Picked: it has no holders, so the link question comes.
  p.expectMsgBox(kEsiste.arg("123"), ui::vbNo);
  p.expectMsgBox(kCollega.arg("CONTO ROSSI"), ui::vbYes);
  p.expectMsgBox(kCompletata);
  sceltoIlPrimo();
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.titolari(3), QStringList({"1:1", "2:2"}));
  EXPECT_EQ(u.conta("Portafogli"), 1);
}

TEST(ImportaAnagrafiche, AnExistingClientKeepsItsCodeAndWhatThePageLacks) {
  Ufficio u;
  u.portafoglio(3, "4711");
  u.nome(40, "CF0001", "ROSSO");
  u.nome(99999, "RISERVATO", "RISERVATO");
  u.cn().exec("INSERT INTO portNom (codPort, cnom, perc, qualifica, parentela, datini) VALUES (3, 40, 50, 3, 0, "
              "'2001-01-01')");
  ScriptedPrompter p;
  QWidget* f = verificato(u);
  // Holders present: no question after the choice.
  p.expectMsgBox(kEsiste.arg("4711"), ui::vbNo);
  p.expectMsgBox(kCompletata);
  sceltoIlPrimo();
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  const auto c = u.cn().first("SELECT * FROM nomi WHERE cnom = 40");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->text("cog"), "ROSSI");  // what the page gives is rewritten
  EXPECT_EQ(c->text("sesso"), "M");
  EXPECT_EQ(c->integer("prof"), 5);  // the rest stays
  EXPECT_EQ(c->integer("TipoClass"), 3);
  EXPECT_EQ(c->text("codcomu") + "|" + c->text("tel") + "|" + c->text("email"), "F205|06 9|old@x");
  // The new client takes the code after the highest ordinary one, not after 99999.
  EXPECT_TRUE(u.cn().first("SELECT 1 FROM nomi WHERE cnom = 41 AND codfis = 'CF0002'"));
  EXPECT_EQ(u.titolari(3), QStringList({"40:3", "41:2"}));  // the link of 40 unchanged
}

TEST(ImportaAnagrafiche, ExclusionsRepeatedAndBlankFiscalCodes) {
  Ufficio u;
  u.nome(5, "");  // a client without a fiscal code is never matched by a blank one
  QStringList righe = pagina();
  righe << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: ROSSI MARIO Ndg: 1 Codice fiscale: CF0001"
        << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: NERI PIA Ndg: 2 Codice fiscale: "
        << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: BIANCHI ANNA MARIA Ndg: 4 Codice fiscale: CF0002"
        << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: NERO Ndg: 3";
  ScriptedPrompter p;
  QWidget* f = verificato(u, righe);
  ASSERT_EQ(griglia(f)->Rows(), 7);
  griglia(f)->setTextMatrix(1, imports::nomi::kE, "E");  // ROSSI MARIO left out the first time
  p.expectMsgBox(kCompletata);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // Row 3 (CF0001 again) creates ROSSI; row 1 excluded, so nobody is qualification 1; row 5
  // finds the client row 2 created and rewrites it, its link already there.
  EXPECT_EQ(u.titolari(1), QStringList({"6:2", "7:2", "8:2", "9:2"}));
  EXPECT_TRUE(u.cn().first("SELECT 1 FROM nomi WHERE cnom = 6 AND cog = 'BIANCHI' AND nom = 'ANNA MARIA'"));
  EXPECT_TRUE(u.cn().first("SELECT 1 FROM nomi WHERE cnom = 8 AND cog = 'NERI' AND nom = 'PIA'"));
  EXPECT_TRUE(u.cn().first("SELECT 1 FROM nomi WHERE cnom = 9 AND cog = 'NERO' AND nom = ' '"));
  EXPECT_EQ(u.cn().scalar("SELECT codfis FROM nomi WHERE cnom = 5").toString(), "");
}

TEST(ImportaAnagrafiche, APageStoredTwiceAddsNoClientAndNoLink) {
  Ufficio u;
  // A third holder without fiscal code.
  const QStringList verdi = {"Dati del singolo", "Anagrafica", "-",
                             "Cliente: VERDI LUCA Ndg: 4714 Sesso: M Data nascita: 03/04/1970"};
  ScriptedPrompter p;
  QWidget* f = verificato(u, pagina() + verdi);
  p.expectMsgBox(kCompletata);
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.titolari(1), QStringList({"1:1", "2:2", "3:2"}));
  // The same page again into its portfolio: VERDI LUCA is its holder by surname, name and birth
  // date (written otherwise); a namesake born another day is somebody else.
  QStringList ancora = pagina() + verdi;
  ancora[18] = "Cliente: Verdi  Luca Ndg: 4714 Sesso: M Data nascita: 3/4/1970";
  ancora << "Dati del singolo" << "Anagrafica" << "-" << "Cliente: VERDI LUCA Ndg: 4715 Data nascita: 05/06/1999";
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    f = verificato(u, ancora);
    p.expectMsgBox(kEsiste.arg("4711"), ui::vbNo);
    p.expectMsgBox(kCompletata);
    sceltoIlPrimo();
    premi(f, "SSC_Memorizza");
    ASSERT_EQ(p.pending(), 0);
    EXPECT_EQ(u.conta("nomi"), 4);
    EXPECT_EQ(u.titolari(1), QStringList({"1:1", "2:2", "3:2", "4:2"}));
    EXPECT_EQ(u.cn().scalar("SELECT dana FROM nomi WHERE cnom = 4").toString(), "1999-06-05");
  }
}

TEST(ImportaAnagrafiche, ARowThatCannotBeStoredIsNamedAndNothingIsWritten) {
  Ufficio u;
  QStringList righe = pagina();
  righe[7] = "Cliente: ROSSI MARIO Ndg: 4712 Sesso: M Codice fiscale: CF0001 Data nascita: 31/02/1960";
  ScriptedPrompter p;
  QWidget* f = verificato(u, righe);
  p.expectMsgBox(Contains("Memorizzazione interrotta!\r\nriga 1: la data di nascita \"31/02/1960\""));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("Portafogli") + u.conta("nomi") + u.conta("portNom"), 0);
}

TEST(ImportaAnagrafiche, AFailureMidwayLeavesEveryTableAsBefore) {
  Ufficio u;
  u.nome(40, "CF0001");
  u.cn().exec("CREATE TRIGGER rifiuta BEFORE INSERT ON portNom WHEN NEW.cnom = 41 BEGIN SELECT RAISE(ABORT, "
              "'collegamento rifiutato'); END");
  ScriptedPrompter p;
  QWidget* f = verificato(u);
  p.expectMsgBox(Contains("Memorizzazione interrotta!\r\n"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("Portafogli"), 0);
  EXPECT_EQ(u.conta("nomi"), 1);
  EXPECT_EQ(u.conta("portNom"), 0);
  EXPECT_EQ(u.cn().scalar("SELECT cog || nom FROM nomi").toString(), "ROSSIMARIO");
  EXPECT_EQ(u.cn().scalar("SELECT prof FROM nomi").toInt(), 5);
}

TEST(ImportaAnagrafiche, AStoppedReadingNamesItsLineAndCannotBeStored) {
  Ufficio u;
  QStringList righe = pagina();
  righe << "Telefoni/Email" << "-" << "Tel. domicilio: 1 Tel. residenza: 2 Tel. ufficio: 3 Tel. cell.: 333 Email:";
  ScriptedPrompter p;
  p.expectMsgBox(Contains("riga 18: manca la parola dopo \"Email:\""));
  QWidget* f = verificato(u, righe);
  EXPECT_EQ(griglia(f)->Rows(), 2);  // ROSSI MARIO read; BIANCHI ANNA open when it stopped
  EXPECT_EQ(griglia(f)->TextMatrix(1, imports::nomi::kDenominazione), "ROSSI MARIO");
  p.expectMsgBox(Contains("Correggere il file e ripetere la verifica"));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.conta("Portafogli") + u.conta("nomi"), 0);
}

// The page in one encoding: ANSI with a line pasted in UTF-8 is refused naming that line, and
// nothing of it is read (read as ANSI its "Nicolò" would be "NicolÃ²").
TEST(ImportaAnagrafiche, APageOfTwoEncodingsIsRefusedNamingItsLine) {
  Ufficio u;
  QStringList righe = pagina();
  righe[10] = QString::fromUtf8("Indirizzo: VIA VERDI 3 Citta: CANTÙ Cap: 22063 Provincia: CO");
  u.scrivi(righe);
  QFile f(QDir(u.inst.programFolder()).filePath("Temp/importaAnagrafica.txt"));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(QString::fromUtf8("\r\nCliente: NICOLÒ ANNA Ndg: 4714").toUtf8());
  f.close();
  ScriptedPrompter p;
  p.expectMsgBox(QString::fromUtf8(
      "Il file \"importaAnagrafica.txt\" non può essere letto: mescola due codifiche dei caratteri.\r\nriga 16: la "
      "riga ha caratteri scritti in UTF-8 (\"Ò\"), mentre la riga 11 ha il byte 0xD9, che non è UTF-8 (in ANSI "
      "\"Ù\").\r\nSalvarlo tutto in una sola codifica (UTF-8 o ANSI) e riprovare."));
  QWidget* w = forms::show("importaAnagrafiche");
  premi(w, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(griglia(w)->TextMatrix(1, imports::nomi::kDenominazione), "");
}

namespace {

namespace col = imports::nomi;

// A grid row of the persons table.
QStringList persona(const QString& den, const QString& codfis, const QString& nascita, const QString& sesso = {},
                    const QString& tel = {}, const QString& e = {}) {
  QStringList r(col::kColonne);
  r[col::kNr] = "1";
  r[col::kE] = e;
  r[col::kDenominazione] = den;
  r[col::kCodFis] = codfis;
  r[col::kDataNasc] = nascita;
  r[col::kSesso] = sesso;
  r[col::kTelRes] = tel;
  r[col::kCittaRes] = "MILANO";
  return r;
}

// The page's cells and the columns they fill.
const std::pair<const char*, int> kCelle[] = {
    {"indi", col::kIndirizzoRes}, {"sesso", col::kSesso},  {"citta", col::kCittaRes}, {"cap", col::kCapRes},
    {"codfis", col::kCodFis},     {"iva", col::kIva},      {"luna", col::kLuogoNasc}, {"tel", col::kTelRes},
    {"prov", col::kProvRes},      {"cellulare", col::kCellulare}, {"email", col::kEmail}};

// The same store done the plain way: one look-up a row on the tables as they stand, every write
// at once. The holders a row without fiscal code may be are the portfolio's before the store and
// the persons without fiscal code the store creates.
imports::EsitoAnagrafiche unaRigaAllaVolta(const imports::DatiAnagrafiche& d, qint64 codPort) {
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  imports::EsitoAnagrafiche e;
  QSet<qint64> candidati;
  for (const db::Row& r : cn.query("SELECT cnom FROM portNom WHERE codPort = ?", {codPort})) candidati << r.integer("cnom");
  const auto uguali = [](const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
  };
  for (size_t i = 0; i < d.righe.size(); ++i) {
    const QStringList& r = d.righe[i];
    if (imports::escluso(r[col::kE]) || r[col::kNr].trimmed().isEmpty()) continue;
    const imports::CognomeNome nome = imports::separaCognomeNome(r[col::kDenominazione]);
    const QString nascita = r[col::kDataNasc].trimmed();
    const QString dana = nascita.isEmpty() ? QString() : text::toIso(text::parseDate(nascita));
    const bool senzaCodFis = r[col::kCodFis].trimmed().isEmpty();
    qint64 cnom = 0;
    if (!senzaCodFis) {
      cnom = cn.scalar("SELECT cnom FROM nomi WHERE codfis = ? ORDER BY cnom LIMIT 1", {r[col::kCodFis]}).toLongLong();
    } else {
      for (const db::Row& n : cn.query("SELECT cnom, cog, nom, dana FROM nomi ORDER BY cnom"))
        if (candidati.contains(n.integer("cnom")) && uguali(n.text("cog"), nome.cognome) &&
            uguali(n.text("nom"), nome.nome) && n.text("dana") == dana) {
          cnom = n.integer("cnom");
          break;
        }
    }
    if (cnom == 0) {
      cnom = clients::nuovoCodiceNome(cn);
      QVariantMap m{{"cnom", cnom},      {"cog", nome.cognome}, {"nom", nome.nome}, {"prof", 1},   {"TipoClass", 1},
                    {"codcomu", "0"},    {"codnas", "0"},       {"nodi", "N"},      {"attiv", 0},  {"prg", 0},
                    {"atto", " "},       {"stafis", " "},       {"fax", " "},       {"indalt", " "},
                    {"dana", dana.isEmpty() ? QVariant() : QVariant(dana)}};
      for (const auto& [colonna, cella] : kCelle) m.insert(colonna, r[cella]);
      cn.insert("nomi", m);
      if (senzaCodFis) candidati << cnom;
      ++e.nuovi;
    } else {
      QVariantMap m;
      if (!nome.cognome.trimmed().isEmpty()) m.insert("cog", nome.cognome);
      if (!nome.nome.trimmed().isEmpty()) m.insert("nom", nome.nome);
      for (const auto& [colonna, cella] : kCelle)
        if (!r[cella].trimmed().isEmpty()) m.insert(colonna, r[cella]);
      if (!dana.isEmpty()) m.insert("dana", dana);
      if (!m.isEmpty()) cn.update("nomi", m, "cnom = ?", {cnom});
      ++e.riscritti;
    }
    if (cn.first("SELECT 1 FROM portNom WHERE codPort = ? AND cnom = ?", {codPort, cnom})) continue;
    cn.insert("portNom", {{"codPort", codPort}, {"cnom", cnom}, {"perc", 0.0}, {"qualifica", i == 0 ? 1 : 2},
                          {"parentela", 0}, {"datini", "2000-01-01"}, {"datfin", QVariant()}});
    ++e.collegati;
  }
  tx.commit();
  e.riuscita = true;
  e.codPort = codPort;
  return e;
}

// Every row of a table, each value quoted as SQLite keeps it (its kind shows).
QStringList righe(const db::Connection& cn, const QString& tabella, const QString& ordine) {
  QStringList valori;
  for (const QString& c : cn.columns(tabella)) valori << "quote(" + c + ")";
  QStringList out;
  for (const db::Row& r : cn.query("SELECT " + valori.join(" || '|' || ") + " FROM " + tabella + " ORDER BY " + ordine))
    out << r.value(0).toString();
  return out;
}

}  // namespace

// The store matches and appends from what it read once; the plain way, one look-up a row, must
// leave the same tables on a portfolio that already has holders.
TEST(ImportaAnagrafiche, TheStoreLeavesWhatOneLookUpARowLeaves) {
  const imports::DatiAnagrafiche d{
      "4711", "CONTO ROSSI", "MEDIO",
      {persona("ROSSI MARIO", "CF0001", "", "M", "02 1"),        // a holder by fiscal code
       persona("Verdi  Luca", "", "3/4/1970", "", "02 2"),       // a holder without, by name and birth date
       persona("NERI PIA", "CF0003", "05/06/1999", "F"),         // new
       persona("neri pia", "cf0003", "", "", "02 3"),            // the same again: the new row takes it
       persona("GIALLI ADA", "", ""),                            // new: the holder GIALLI ADA has a birth date
       persona("GIALLI ADA", "", "", "F"),                       // the one made above
       persona("BIANCHI ANNA", "CF0002", "", "F"),               // a client, not yet a holder
       persona("VERDI LUCA", "", "03/04/1970", "", "", "E"),     // left out
       persona("VERDI LUCA", "", "04/04/1970")}};                // a namesake born another day: new
  const auto ufficio = [](Ufficio& u) {
    u.portafoglio(3, "4711");
    const db::Connection cn = u.cn();
    cn.exec("INSERT INTO nomi (cnom, cog, nom, codfis, dana, prof, TipoClass, tel, nodi) VALUES "
            "(10, 'ROSSI', 'MARIO', 'CF0001', NULL, 5, 3, '06 9', 'N'), "
            "(11, 'VERDI', 'LUCA', '', '1970-04-03', 5, 3, '06 8', 'N'), "
            "(12, 'VERDI', 'LUCA', '', '1970-04-03', 5, 3, '06 7', 'N'), "   // not a holder of 3
            "(13, 'BIANCHI', 'ANNA', 'CF0002', NULL, 5, 3, '06 6', 'N'), "
            "(14, 'verdi', 'luca', NULL, '1970-04-03', 5, 3, '06 5', 'N'), "  // a second namesake holder
            "(15, 'GIALLI', 'ADA', '', '1980-01-01', 5, 3, '06 4', 'N')");
    cn.exec("INSERT INTO portNom (codPort, cnom, perc, qualifica, parentela, datini) VALUES "
            "(3, 10, 50, 1, 0, '2001-01-01'), (3, 14, 0, 2, 0, '2001-01-01'), (3, 11, 50, 2, 0, '2001-01-01'), "
            "(3, 15, 0, 2, 0, '2001-01-01')");
  };
  QStringList nomi[2], legami[2];
  imports::EsitoAnagrafiche esito[2];
  for (int modo = 0; modo < 2; ++modo) {
    Ufficio u;
    ufficio(u);
    esito[modo] = modo == 0 ? imports::memorizzaAnagrafiche(d, {3, {}, true}) : unaRigaAllaVolta(d, 3);
    ASSERT_TRUE(esito[modo].riuscita) << esito[modo].errore.toStdString();
    nomi[modo] = righe(u.cn(), "nomi", "cnom");
    legami[modo] = righe(u.cn(), "portNom", "codPort, cnom");
  }
  EXPECT_EQ(nomi[0], nomi[1]);
  EXPECT_EQ(legami[0], legami[1]);
  EXPECT_EQ(esito[0].nuovi, esito[1].nuovi);
  EXPECT_EQ(esito[0].riscritti, esito[1].riscritti);
  EXPECT_EQ(esito[0].collegati, esito[1].collegati);
  // What the fixture is there to show: 11 (not 12, no holder, nor 14, a higher code) taken
  // again; NERI PIA, GIALLI ADA and the namesake new; BIANCHI ANNA linked.
  EXPECT_EQ(esito[0].nuovi, 3);
  EXPECT_EQ(esito[0].riscritti, 5);
  EXPECT_EQ(nomi[0].size(), 9);
  ASSERT_EQ(nomi[0].filter("|'02 2'|").size(), 1);
  EXPECT_TRUE(nomi[0].filter("|'02 2'|").front().startsWith("11|"));
  EXPECT_EQ(legami[0].size(), 8);
}

namespace {

// The single-section example of the installed description, as a user copies it: its lines
// without their indentation, "<TAB>" the tab it stands for.
QStringList esempioUnaSezione(const QString& descrizione) {
  QFile f(descrizione);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QStringList righe = QString::fromUtf8(f.readAll()).split('\n');
  QStringList esempio;
  qsizetype r = righe.indexOf("     Dati del singolo o della cointestazione");
  for (; r >= 0 && r < righe.size() && !righe[r].isEmpty(); ++r) esempio << righe[r].mid(5).replace("<TAB>", "\t");
  return esempio;
}

}  // namespace

// The format of the page's file is described in Italian beside the program, as the set-up
// installs it, and the window's commands name it; its example reads as it says. A header line
// that has lost the sex letter and its tab is refused at its line, never read with an empty sex.
TEST(ImportaAnagrafiche, TheFormatIsInstalledAndNamedAndAHeaderWithoutTheSexIsRefused) {
  Ufficio u;
  const QString descrizione = u.inst.programFile("FormatoPaginaCliente.txt");
  QFile installata(descrizione), sorgente(QString::fromUtf8(BRIXO_SOURCE_DIR) + "/imports/doc/FormatoPaginaCliente.txt");
  ASSERT_TRUE(installata.open(QIODevice::ReadOnly));
  ASSERT_TRUE(sorgente.open(QIODevice::ReadOnly));
  EXPECT_EQ(installata.readAll(), sorgente.readAll());
  ScriptedPrompter p;
  QWidget* f = forms::show("importaAnagrafiche");
  for (const char* b : {"SSC_Nuovo", "SSC_Verifica", "SSC_ApriDoc"})
    EXPECT_EQ(control<QPushButton>(f, b)->toolTip(),
              QString::fromUtf8("Il formato del file Temp/importaAnagrafica.txt, con due esempi completi e il significato "
                                "di ogni messaggio, è descritto nel file ") +
                  descrizione + ".")
        << b;
  QStringList esempio = esempioUnaSezione(descrizione);
  ASSERT_EQ(esempio.size(), 13);
  ASSERT_TRUE(esempio[3].endsWith(" RM M\t"));
  u.scrivi(esempio);
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  ASSERT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(griglia(f)->TextMatrix(1, col::kDenominazione), "ROSSI MARIO");
  EXPECT_EQ(griglia(f)->TextMatrix(1, col::kSesso), "M");
  EXPECT_EQ(griglia(f)->TextMatrix(1, col::kEmail), "MROSSI");
  EXPECT_EQ(forms::controlText(f, "lbPortNDG") + " " + forms::controlText(f, "lbPortProfilo"), "4711 MEDIO");

  // The header line as a copy may leave it: the sex letter and its tab lost.
  esempio[3].chop(3);
  u.scrivi(esempio);
  p.expectMsgBox(Contains("Lettura interrotta alla riga 4: la riga di \"Cliente:\" deve terminare con il sesso, la "
                          "lettera M o F dopo uno spazio e seguita da una tabulazione; termina con \"RM\"."));
  premi(f, "SSC_Verifica");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(griglia(f)->TextMatrix(1, col::kDenominazione), "");  // nobody read, nothing to store
  premi(f, "SSC_Memorizza");
  EXPECT_EQ(u.conta("Portafogli") + u.conta("nomi"), 0);
}

TEST(ImportaAnagrafiche, FileCommandsAndReturn) {
  Ufficio u;
  ScriptedPrompter p;
  QStringList aperti;
  process::setDocumentOpener([&aperti](const QString& file) {
    aperti << QFileInfo(file).fileName();
    return true;
  });
  QWidget* f = forms::show("importaAnagrafiche");
  // Missing file: the reading says so; "Nuovo doc." makes the folder and the file, asking nothing.
  p.expectMsgBox("Il file di importazione non esiste!\r\nSi prega di crearlo exnovo");
  premi(f, "SSC_Verifica");
  premi(f, "SSC_Nuovo");
  EXPECT_EQ(aperti, QStringList({"importaAnagrafica.txt"}));
  p.expectMsgBox("Impossibile aprire un file vuoto.");
  premi(f, "SSC_ApriDoc");
  // A filled file: "Nuovo doc." asks; No keeps it, unopened, but the window is emptied.
  u.scrivi(pagina());
  premi(f, "SSC_Verifica");
  EXPECT_EQ(griglia(f)->Rows(), 3);
  p.expectMsgBox(Contains("Attenzione! Il file di importazione \"importaAnagrafica.txt\""), ui::vbNo);
  premi(f, "SSC_Nuovo");
  EXPECT_EQ(aperti.size(), 1);
  EXPECT_EQ(griglia(f)->Rows(), 2);
  EXPECT_EQ(forms::controlText(f, "lbPortNDG"), "");
  // With an empty label "Memorizza Anag." does nothing at all.
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  // The close box acts as "Rientra": the services window comes back.
  forms::registerForm("Ripristi", [] {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName("Ripristi");
    return w;
  });
  testsupport::closeBox(f);
  testsupport::runEventsFor(100);
  EXPECT_FALSE(forms::loaded("importaAnagrafiche"));
  ASSERT_TRUE(forms::loaded("Ripristi"));
  EXPECT_TRUE(forms::loaded("Ripristi")->isVisible());
  forms::unload("Ripristi");
  forms::unregisterForm("Ripristi");
}

// The window left on screen after the sections page, for a look by eye:
//   BRIXO_SCHERMATA=importaAnagrafiche screenshot out.png 8 build/tests/imports/test_imports
//       --gtest_also_run_disabled_tests --gtest_filter='*Vetrina*'
TEST(ImportaAnagrafiche, DISABLED_Vetrina) {
  if (qEnvironmentVariable("BRIXO_SCHERMATA") != "importaAnagrafiche") GTEST_SKIP();
  Ufficio u;
  ScriptedPrompter p;
  p.answerTheRestWith(ui::vbOK);
  QWidget* f = verificato(u);
  f->showMaximized();
  f->resize(1260, 720);
  testsupport::runEventsFor(7000);
}

// The client page creates its portfolio as the statement does: a risk profile no typology has
// is named in the closing message, beside the professions not found.
TEST(ImportaAnagrafiche, AProfileNoTypologyHasIsNamed) {
  Ufficio u;
  QStringList righe = pagina();
  righe[3].replace("MEDIO", "AUDACE");
  ScriptedPrompter p;
  QWidget* f = verificato(u, righe);
  EXPECT_EQ(forms::controlText(f, "lbPortProfilo"), "AUDACE");
  p.expectMsgBox(kCompletata + QString::fromUtf8(
                                   "\r\nProfilo di rischio non trovato fra le tipologie dei portafogli: \"AUDACE\".\r\n"
                                   "Il nuovo portafoglio è stato memorizzato con la tipologia \"Prudente\": correggerla "
                                   "dalla sua scheda."));
  premi(f, "SSC_Memorizza");
  ASSERT_EQ(p.pending(), 0);
  EXPECT_EQ(u.cn().scalar("SELECT tipologia FROM Portafogli").toInt(), 1);
}
