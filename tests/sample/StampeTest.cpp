// Every print the sample office makes, driven through its window as an advisor prints it, keeps
// its texts whole: no text cut by the box it is drawn in (a field too narrow for the manager
// "Beta Asset Management", the phone book's e-mail column), and every word of its PDF, as
// poppler's pdftotext reads it, inside the page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <tuple>

#include "app/sample/Sample.h"
#include "documents/ContrattiPdf.h"
#include "platform/files/Files.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printer.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/Hooks.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/Parametri.h"
#include "shell/Shutdown.h"
#include "shell/forms/Viewer.h"
#include "tests/reports/Helpers.h"
#include "tests/sample/Esempio.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using sampletest::Esempio;
using testsupport::control;

namespace {

void premi(QWidget* f, const char* bottone) { control<QAbstractButton>(f, bottone)->click(); }

// What keeps the print `doc` from showing its texts whole: each text its PDF draws cut by its
// box or off the paper, and each word pdftotext reads outside its page. Empty when none.
QStringList tagli(const report::Document& doc, const QString& pdf) {
  QStringList out;
  for (const report::CutText& c : report::cutTexts(doc))
    out << QString("pagina %1: \"%2\" in %3 x %4 mm, ne occupa %5 x %6")
               .arg(c.page + 1)
               .arg(c.text)
               .arg(c.box.width(), 0, 'f', 1)
               .arg(c.box.height(), 0, 'f', 1)
               .arg(c.needed.width(), 0, 'f', 1)
               .arg(c.needed.height(), 0, 'f', 1);
  QString errore;
  if (!report::writePdf(doc, pdf, &errore)) return out << errore;
  return out + reporttest::wordsOffPage(pdf);
}

// The document the preview shows now; none when it is closed.
std::shared_ptr<report::Document> mostrato() {
  auto* v = qobject_cast<shell::Viewer*>(forms::loaded("Viewer"));
  if (!v || !v->CrViewer1()->document()) return nullptr;
  return std::make_shared<report::Document>(*v->CrViewer1()->document());
}

// A print whose preview is modal: its document is taken as soon as it shows, and it is closed.
void prendiModale(std::shared_ptr<report::Document>& doc) {
  testsupport::whenShown("Viewer", [&doc](QWidget* v) {
    doc = mostrato();
    v->close();
  });
}

struct Stampa {
  const char* nome;  // the window and the print, for the messages
  // Drives the window to its print, its prompts expected on `p`; the document of a modal
  // preview goes into `doc`.
  std::function<void(testsupport::ScriptedPrompter& p, std::shared_ptr<report::Document>& doc)> stampa;
};

// A portfolio view given the portfolio as the navigation hands it over: its code and title in
// the boxes named, then the member that loads it.
QWidget* consegna(const char* vista, qint64 codPort, const char* boxCodice = "codporta", const char* boxTitolo = "Bancapar",
                  const char* membro = "Command5_Click") {
  QWidget* f = forms::show(vista);
  QCoreApplication::processEvents();
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 1;
  s.codPortScelto = QString::number(codPort);
  s.titoloPortScelto = shell::titoloPortafoglio(codPort);
  forms::setControlText(f, boxCodice, QString::number(codPort));
  forms::setControlText(f, boxTitolo, s.titoloPortScelto);
  forms::call(f, membro);
  return f;
}

// A print chosen among the options of a window's print frame: the frame opened, the option
// `optStampa_<opzione>` picked, then "Avvia".
void stampaConOpzione(QWidget* f, int opzione) {
  premi(f, "SS_Stampa");
  control<QAbstractButton>(f, QString("optStampa_%1").arg(opzione))->click();
  premi(f, "cmdAvviaStampa");
}

// The composition of portfolio 1 today, computed, printed as the print options offer
// (0 by asset class ... 3 without breaking down, 4 the legend).
void stampaComposizione(int opzione) {
  QWidget* f = consegna("Ricporta", 1);
  premi(f, "SSCommand1");
  stampaConOpzione(f, opzione);
}

// The analysis window of the composition of portfolio 1 (0 by type and category, 1 by asset class).
QWidget* analisiComposizione(int opzione, const char* finestra) {
  QWidget* f = consegna("Ricporta", 1);
  premi(f, "SSCommand1");
  premi(f, "SSC_Grafico");
  control<QAbstractButton>(f, QString("optAnalisi_%1").arg(opzione))->click();
  premi(f, "cmdAvviaAnalisi");
  QCoreApplication::processEvents();
  return forms::loaded(finestra);
}

// The global return of portfolio 1, its MWRR computed over 10 weeks.
QWidget* regPortafoglio() {
  QWidget* f = consegna("Deptito", 1, "codeban", "Bancapar", "Command2_Click");
  forms::setControlText(f, "txtNumero", "10");
  premi(f, "Cmela");
  return f;
}

// The automatic weekly REG of portfolio 1 up to today.
QWidget* regAutomatico() {
  QWidget* f = forms::load("REG_Auto");
  forms::setControlText(f, "Bancapar", shell::titoloPortafoglio(1));
  forms::setControlText(f, "codporta", "1");
  forms::setControlText(f, "datarif", shell::state().ultDataAggProdotti);
  forms::call(f, "mettiREG");
  forms::show("REG_Auto");
  return f;
}

// The summary of the portfolios of client 1, from the client card.
QWidget* sintesiCliente() {
  premi(sampletest::schedaCliente(1), "Cmprat");
  QCoreApplication::processEvents();
  return forms::loaded("Portxnome");
}

// The return of product `codProd` in portfolio 1, as the product movements open it.
QWidget* rendimentoProdotto(qint64 codProd) {
  shell::ShellState& s = shell::state();
  s.formChiamante = "MovProd";
  s.codPortScelto = "1";
  s.codProdScelto = QString::number(codProd);
  s.descrProdScelto = shell::descrProdotto(codProd);
  QWidget* r = forms::load("Rendieffe");
  forms::setControlText(r, "fraTitolo", "Portafoglio");
  forms::setControlText(r, "dtpDataElaborazione", shell::state().ultDataAggProdotti);
  forms::setControlText(r, "codporta", "1");
  forms::setControlText(r, "codprod", QString::number(codProd));
  forms::call(r, "predisponiForm");
  forms::show("Rendieffe");
  QCoreApplication::processEvents();
  return r;
}

// The monetary window, its tables loaded as the start-up loads them.
QWidget* rivalutazione() {
  shell::hooks().caricaMesiProvince();
  shell::hooks().caricaTabelleRivalutazione();
  return forms::show("Rivalu");
}

// ---- the prints --------------------------------------------------------------------------------

const Stampa kStampe[] = {
    {"Rubrica: Car08n",
     [](auto&, auto&) {
       QWidget* f = forms::show("Rubrica");
       forms::setControlText(f, "par", "A");
       forms::setControlText(f, "arr", "Z");
       premi(f, "SSCommand2");
       premi(f, "SSCommand3");
     }},
    {"Nomins: schedaNome",
     [](auto&, auto&) {
       premi(sampletest::schedaCliente(1), "SSC_Scheda");
     }},
    {"MovProd: MovProd",
     [](auto&, auto&) { stampaConOpzione(consegna("MovProd", 1, "codeban", "txtPortafoglio"), 1); }},
    {"MovProd: MovProdONERI",
     [](auto&, auto&) { stampaConOpzione(consegna("MovProd", 1, "codeban", "txtPortafoglio"), 0); }},
    {"movBan: MovBan",
     [](auto&, auto&) {
       QWidget* f = consegna("movBan", 1);
       premi(f, "SSC_Stampa");
     }},
    {"Ricporta: RicportaTipoCLI", [](auto&, auto&) { stampaComposizione(0); }},
    {"Ricporta: RicportaCategoria", [](auto&, auto&) { stampaComposizione(1); }},
    {"Ricporta: RicportaTipologia", [](auto&, auto&) { stampaComposizione(2); }},
    {"Ricporta: Ricporta", [](auto&, auto&) { stampaComposizione(3); }},
    {"Ricporta: RicportaLegenda", [](auto&, auto&) { stampaComposizione(4); }},
    {"graficoRicPorta: graficoRicPortaCategoria",
     [](auto&, auto&) { premi(analisiComposizione(0, "graficoRicPorta"), "SSC_StampaCategoria"); }},
    {"graficoRicPorta: graficoRicPortaTipologia",
     [](auto&, auto&) { premi(analisiComposizione(0, "graficoRicPorta"), "SSC_StampaTipologia"); }},
    {"GraficoTipoUtente: graficoAssetClass",
     [](auto&, auto&) { premi(analisiComposizione(1, "GraficoTipoUtente"), "SSC_StampaAssetClass"); }},
    {"GraficoTipoUtente: graficoMacro",
     [](auto&, auto&) { premi(analisiComposizione(1, "GraficoTipoUtente"), "SSC_StampaMACRO"); }},
    {"Deptito: Deptito",
     [](auto& p, auto&) {
       QWidget* f = regPortafoglio();
       p.expectMsgBox("Attenzione! Non hai effettuato l'elaborazione TWRR!\r\nVuoi elaborare prima di stampare?",
                      ui::vbYes);
       premi(f, "SSC_Stampa");
     }},
    {"DeptitoREGPeriodo: DeptitoPeriodi",
     [](auto&, auto&) {
       QWidget* f = regPortafoglio();
       auto* g = control<grid::FlexGrid>(f, "grid2");
       testsupport::clickCell(g, 1, 1);
       testsupport::clickCell(g, g->Rows() - 1, 1);
       premi(f, "SSC_elaboraPeriodo");
       premi(forms::loaded("DeptitoREGPeriodo"), "SSC_Stampa");
     }},
    {"REG_Auto: REGAuto",
     [](auto& p, auto&) {
       QWidget* f = regAutomatico();
       p.expectMsgBox(testsupport::Contains("Non hai selezionato nessun periodo."), ui::vbYes);
       premi(f, "SSC_Stampa");
     }},
    {"REG_Auto: REGAutoPeriodi",
     [](auto&, auto&) {
       QWidget* f = regAutomatico();
       auto* g = control<grid::FlexGrid>(f, "flxREG");
       testsupport::clickCell(g, 1, 1);
       testsupport::clickCell(g, g->Rows() - 1, 1);
       premi(f, "SSCommand2");
       premi(f, "SSC_StampaRiepilogo");
     }},
    {"Portxnome: portXnome",
     [](auto& p, auto&) {
       QWidget* f = sintesiCliente();
       premi(f, "SSC_Elabora");
       p.expectMsgBox("Vuoi stampare la sintesi di tutti i portafogli in griglia?", ui::vbYes);
       premi(f, "SSC_Stampa");
     }},
    {"portXnomePeriodi: portXnomePeriodi",
     [](auto&, auto&) {
       QWidget* c = sintesiCliente();
       premi(c, "SSC_Elabora");
       premi(c, "SSC_ElabPeriodo");
       QWidget* f = forms::loaded("portXnomePeriodi");
       premi(f, "SSC_Elabora");
       premi(f, "SSC_Stampa");
     }},
    {"Rendieffe: Rendieffe", [](auto&, auto&) { premi(rendimentoProdotto(101), "SSC_Stampa"); }},
    {"Rendieffe: RendieffeTLX", [](auto&, auto&) { premi(rendimentoProdotto(107), "SSC_Stampa"); }},
    {"AssetAllocation: StampaAsset",
     [](auto&, auto&) {
       // A proposal for portfolio 1: the balanced fund of "Beta Asset Management" and the
       // short-term bond fund (the longest name of the catalogue) bought with part of the
       // European equities sold.
       const db::Connection cn = Esempio::principale();
       cn.exec("INSERT INTO Asset (key, codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma, "
               "dataEsecuzione) VALUES (1, 1, ?, '1899-01-01', 0, 'Riequilibrio verso il bilanciato', '', 0, "
               "'1899-01-01')",
               {shell::oggi()});
       cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, quote, importo, note, flagAcqVend) VALUES "
               "(1, 1, 10, 103, 0, 3000, 'Profilo prudente', 0), (1, 1, 20, 102, 0, 2000, '', 0), "
               "(1, 1, 30, 101, -300, -5000, '', 1)");
       QWidget* f = consegna("AssetAllocation", 1, "codporta", "txtPortafoglio");
       testsupport::clickCell(control<grid::FlexGrid>(f, "flxTestata"), 1, 3);
       premi(f, "SSC_Stampa");
     }},
    {"Profili: Profili",
     [](auto& p, auto& doc) {
       // A new profile of client 1, who declines to answer: saved unsigned, then printed.
       QWidget* scheda = sampletest::schedaCliente(1);
       p.expectMsgBox("Nessun profilo memorizzato!");
       premi(scheda, "SSC_Profili");
       QCoreApplication::processEvents();
       premi(forms::loaded("ListaProfili"), "SSC_Inserisci");
       QCoreApplication::processEvents();
       QWidget* f = forms::loaded("Profili");
       control<QAbstractButton>(f, "chkInformazioni_1")->click();
       p.expectMsgBox(testsupport::Contains("E' stato espresso il rifiuto"), ui::vbYes);
       p.expectMsgBox("Attenzione il documento non è stato ancora firmato. Vuoi salvare senza firma?", ui::vbYes);
       prendiModale(doc);
       premi(f, "SSC_Modifica");
     }},
    {"controlloVariazioneProd: variazioniPeriodi",
     [](auto& p, auto&) {
       QWidget* f = forms::show("controlloVariazioneProd");
       control<QAbstractButton>(f, "optScelta_0")->click();
       forms::call(f, "optScelta_Click");
       p.expectInput("Inserire codice ISIN", "IT0000000101");
       forms::call(f, "SSC_Avvia_Click");
       forms::call(f, "SSC_Stampa_Click");
     }},
    {"Anaprod: anaProdTipoUte",
     [](auto&, auto&) {
       QWidget* f = forms::show("Anaprod");
       forms::setControlText(f, "cbStato", "TUTTI");
       premi(f, "SSCommand1");
       premi(f, "SSC_Stampa");
     }},
    {"dividendiElabora: dividendiElabora",
     [](auto&, auto&) {
       QWidget* f = forms::show("dividendiElabora");
       forms::setControlText(f, "dtpDataDA", "01/01/" + QString::number(shell::oggi().year() - 4));
       forms::setControlText(f, "dtpDataA", text::toDisplay(shell::oggi()));
       forms::setControlText(f, "cbEsegui", "TUTTI");
       forms::setControlText(f, "cbStatoPort", "TUTTI");
       premi(f, "SSC_AvviaAnteprima");
       premi(f, "SSC_Stampa");
     }},
    {"AnaListePersonali: anaListePersonaliTLX",
     [](auto&, auto&) {
       const db::Connection cn = Esempio::principale();
       cn.exec("INSERT INTO ListePersonaliMaster (key, denominazione, tipoLista) VALUES (1, 'Titoli di Stato', 1)");
       cn.exec("INSERT INTO ListePersonaliDetail (key, seq, keyMaster) VALUES (107, 1, 1), (108, 2, 1)");
       QWidget* f = forms::show("AnaListePersonali");
       forms::call(f, "Form_Activate");
       forms::call(f, "SSCommand1_Click");
       forms::call(f, "SSC_Stampa_Click");
     }},
    {"Inqunom: Rptetiche",
     [](auto&, auto& doc) {
       QWidget* f = forms::show("Inqunom");
       forms::setControlText(f, "listint", "0");
       premi(f, "intcod");
       prendiModale(doc);
       premi(f, "SSCommand1");
     }},
    {"Rivalu: Rptinte",
     [](auto&, auto&) {
       QWidget* f = rivalutazione();
       forms::setControlText(f, "intda", "10/06/2020");
       forms::setControlText(f, "inta", text::toDisplay(shell::oggi()));
       forms::setControlText(f, "Capiinte", "10.000,00");
       premi(f, "SSCommand1");
       premi(f, "sta");
     }},
    {"Rivalu: Rptriva",
     [](auto&, auto&) {
       QWidget* f = rivalutazione();
       forms::setControlText(f, "annoda", "2015");
       premi(f, "opsta_2");
       premi(f, "cava_1");
       premi(f, "riri_1");
       forms::setControlText(f, "Capitale", "10.000,00");
       premi(f, "sta");
     }},
    {"verificaCalcolaTLX: verificaCalcolaTLX",
     [](auto&, auto&) {
       QWidget* f = forms::load("verificaCalcolaTLX");
       forms::setControlText(f, "txtFlagForm", "TabelleGen");
       forms::show("verificaCalcolaTLX");
       forms::call(f, "SSC_Avvia_Click");
       premi(f, "SSC_Stampa");
     }},
};
}  // namespace

// The PDF files are left in the folder BRIXO_STAMPE names, when it is set, for a look by eye.
TEST(StampeUfficioEsempio, EveryPrintKeepsItsTextsWholeInsideThePage) {
  Esempio u;
  for (const Stampa& s : kStampe) {
    SCOPED_TRACE(s.nome);
    testsupport::ScriptedPrompter p;
    std::shared_ptr<report::Document> doc;
    s.stampa(p, doc);
    QCoreApplication::processEvents();
    if (!doc) doc = mostrato();
    if (!doc) {
      ADD_FAILURE() << "nessuna anteprima";
      forms::unloadAll();
      continue;
    }
    const QString report = QString(s.nome).section(':', -1).trimmed();
    EXPECT_EQ(shell::state().nomeReport.toStdString(), report.toStdString());
    const QString cartella = qEnvironmentVariable("BRIXO_STAMPE", u.inst.root());
    const QString pdf = QDir(cartella).filePath(report + ".pdf");
    EXPECT_EQ(tagli(*doc, pdf).join("\n").toStdString(), "");
    EXPECT_EQ(p.pending(), 0);
    forms::unloadAll();
  }
}

// The contract documents of the sample office's mandates, each model produced as the documents
// window produces it: every text whole on its page.
TEST(StampeUfficioEsempio, TheContractDocumentsKeepTheirTextsWhole) {
  Esempio u;
  testsupport::ScriptedPrompter p;
  const QString cartella = files::inFolder(shell::state().percorsoProgramma, "RPTDQ");
  for (const db::Row& incarico : Esempio::principale().query("SELECT key FROM Incarichi ORDER BY key")) {
    for (qint64 modello = 1; modello <= 10; ++modello) {
      SCOPED_TRACE(QString("incarico %1, modello %2").arg(incarico.integer("key")).arg(modello).toStdString());
      const documents::EsitoPdf e = documents::produceContractPdf(modello, incarico.integer("key"));
      ASSERT_EQ(e.messaggio.toStdString(), "");
      // The document the production drew, from the staging row it left.
      const report::Document doc = report::build(
          files::inFolder(cartella, QString::fromLatin1(documents::modelloPdf(modello)->report)),
          db::Connection(shell::cnRapp2000));
      EXPECT_EQ(tagli(doc, QDir(u.inst.root()).filePath("contratto.pdf")).join("\n").toStdString(), "");
      EXPECT_EQ(reporttest::wordsOffPage(e.percorso).join("\n").toStdString(), "");
      QFile::remove(e.percorso);
    }
  }
  EXPECT_EQ(p.pending(), 0);
}

// The sample office prints under headings of its own: the phone book's letterhead and a
// contract's heading, advisor's lines and footer give the office's name, address and advisor,
// never the placeholders of a new installation's print parameters.
TEST(StampeUfficioEsempio, ThePrintsCarryTheOfficesOwnHeadings) {
  Esempio u;
  shell::leggiParametriStampa();  // the print parameters, as the start reads them
  const QStringList segnaposto{"Intestazione stampe", "Dati Consulente stampe", "Piede stampe"};
  QWidget* f = forms::show("Rubrica");
  forms::setControlText(f, "par", "A");
  forms::setControlText(f, "arr", "Z");
  premi(f, "SSCommand2");
  premi(f, "SSCommand3");
  const std::shared_ptr<report::Document> rubrica = mostrato();
  ASSERT_TRUE(rubrica);
  const QStringList righe = report::pageText(*rubrica, 0).split('\n');
  ASSERT_GE(righe.size(), 3);
  EXPECT_TRUE(righe[0].startsWith("Studio Esempio ")) << righe[0].toStdString();
  EXPECT_EQ(righe[1], "Via Manzoni 14 - 20121 Milano (MI)");
  EXPECT_EQ(righe[2], "Tel. 02 8765432 - studio@example.it");
  for (const QString& s : segnaposto) EXPECT_FALSE(report::toText(*rubrica).contains(s)) << s.toStdString();

  qint64 contratto = 0;
  for (qint64 m = 1; m <= 10 && !contratto; ++m)
    if (documents::modelloPdf(m) && QString(documents::modelloPdf(m)->report) == "cryContratto.rpt") contratto = m;
  ASSERT_NE(contratto, 0);
  const qint64 incarico = Esempio::principale().scalar("SELECT min(key) FROM Incarichi").toLongLong();
  const documents::EsitoPdf e = documents::produceContractPdf(contratto, incarico);
  ASSERT_EQ(e.messaggio.toStdString(), "");
  QStringList testo = reporttest::pdfText(e.percorso).split('\n');
  for (QString& r : testo) r = r.normalized(QString::NormalizationForm_KC).simplified();  // "ﬁ" as "fi"
  for (const char* attesa :
       {"Studio Esempio", "Via Manzoni 14 - 20121 Milano (MI)", "Tel. 02 8765432 - studio@example.it",
        "Consulente: Luca Ferri", "Consulente finanziario autonomo iscritto all'albo unico, n. 1234",
        "Cell. 333 1234567 - luca.ferri@example.it", "P. IVA 09876543210",
        "Studio Esempio - Via Manzoni 14 - 20121 Milano (MI) - P. IVA 09876543210"})
    EXPECT_TRUE(testo.contains(attesa)) << attesa << "\n" << testo.join("\n").toStdString();
  for (const QString& s : segnaposto) EXPECT_FALSE(testo.join("\n").contains(s)) << s.toStdString();
  QFile::remove(e.percorso);
}

// The envelopes of the sample office's names, printed from the client card straight to the
// printer (here a PDF): the registry address of Rossi Mario, the alternative address of the
// company, every word on the page.
TEST(StampeUfficioEsempio, TheEnvelopesStayOnTheirPage) {
  Esempio u;
  printer::setInstalledCheck([] { return true; });  // a printer installed, as an office has
  shell::caricaOpzioniStampa();                     // the print options, as the start loads them
  const std::tuple<qint64, const char*, const char*> buste[] = {{1, "emi_1", "Mario Rossi"},
                                                                 {3, "emi_2", "10123 Torino (TO)"}};
  for (const auto& [cnom, fonte, riga] : buste) {
    SCOPED_TRACE(cnom);
    testsupport::ScriptedPrompter p;
    QWidget* f = sampletest::schedaCliente(cnom);
    const QString pdf = QDir(u.inst.root()).filePath(QString("busta%1.pdf").arg(cnom));
    p.expectPrinter(pdf);
    testsupport::whenShown("Bustemit", [fonte](QWidget* d) {
      premi(d, fonte);
      premi(d, "SSCommand1");
    });
    premi(f, "SSCommand1");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(reporttest::pdfText(pdf).contains(riga)) << riga;
    EXPECT_EQ(reporttest::wordsOffPage(pdf).join("\n").toStdString(), "");
    forms::unloadAll();
  }
  printer::setInstalledCheck(nullptr);
}
