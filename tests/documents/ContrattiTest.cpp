// The contract documents of a mandate: the list of models still to file with the blinking
// indicator, the filing (model file, picked file, PDF) with the mandate's move to "In vita",
// and the removal with its move back to "PreContratto"; driven through ContrattiCheck.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "documents/Contratti.h"
#include "documents/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/documents/SupportoContratti.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::Contains;
using testsupport::control;
using testsupport::ScriptedPrompter;
using documents::EsitoContratto;

namespace {

enum { kNr, kData, kDescr, kNome, kProgr, kEsten, kBl, kCodNome, kPercorso };

struct Contratti : ::testing::Test {
  UfficioContratti u;
  void SetUp() override { shell::state().contrattiInPDF = 0; }
  void TearDown() override { forms::unloadAll(); }
  QString testo(QWidget* f, const QString& c) { return forms::controlText(f, c); }
  void inserisci(QWidget* f) { control<QPushButton>(f, "Cmalle")->click(); }
  // The rows of the model list by key.
  QStringList chiaviListate(QWidget* f) {
    QStringList k;
    grid::FlexGrid* g = griglia(f, "flxDocumento");
    for (int r = 1; r < g->Rows(); ++r)
      if (!g->TextMatrix(r, 0).isEmpty()) k << g->TextMatrix(r, 2);
    return k;
  }
  void tick(QWidget* f) { forms::call(f, "Timer1_Timer"); }
  QString indicatore(QWidget* f) {
    auto* l = control<QLabel>(f, "lbCheck");
    if (!l->isVisible()) tick(f);
    return l->text() + "|" + l->styleSheet();
  }
  void cancellaRiga(QWidget* f, int r) {
    control<QCheckBox>(f, "Check1")->setChecked(true);
    testsupport::doubleClickCell(griglia(f), r, kDescr);
  }
  int rigaDi(QWidget* f, const QString& prodoc) {
    for (int r = 1; r < griglia(f)->Rows(); ++r)
      if (cella(f, r, kProgr) == prodoc) return r;
    return -1;
  }
};

// Another workstation reading: its shared lock holds every commit back while it lives.
struct Lettore {
  explicit Lettore(const QString& database) {
    db::Connection cn = db::open("lettore", database);
    cn.exec("BEGIN");
    cn.scalar("SELECT COUNT(*) FROM Documenti");
  }
  ~Lettore() {
    db::Connection("lettore").exec("COMMIT");
    db::close("lettore");
  }
};

QByteArray contenuto(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
}

const QString kVerde = "Tutti i documenti obbligatori sono compilati!|color: rgb(0, 192, 0);";
const QString kRosso = "Alcuni documenti obbligatori non sono compilati!|color: rgb(255, 0, 0);";

}  // namespace

// What the lists and the indicator show for the mandate's documents.
TEST_F(Contratti, ListsTheModelsStillToFileAndBlinksTheIndicator) {
  struct Caso {
    const char* nome;
    std::function<void(UfficioContratti&)> prepara;
    QStringList listati;
    QString contatore;
    int compilati;  // rows of Grid3
    QString indicatore;
  };
  const QStringList tutti = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  const std::vector<Caso> casi = {
      {"nothing filed", [](UfficioContratti&) {}, tutti, "Documenti da compilare nr. 10", 0, kRosso},
      {"complete", [](UfficioContratti& u) { u.completo(12); }, {}, "Documenti da compilare nr. 0", 10, kVerde},
      {"two for one model, one missing",
       [](UfficioContratti& u) {
         for (int m = 1; m <= 9; ++m) u.contratto(12, m, m);
         u.contratto(12, 9, 10);
       },
       {"10"}, "Documenti da compilare nr. 1", 10, kRosso},
      {"a model retyped to post-contract",
       [](UfficioContratti& u) {
         u.completo(12);
         u.cn().exec("UPDATE ContrattoDoc SET TipoDoc = 3 WHERE key = 10");
       },
       {}, "Documenti da compilare nr. 0", 10, kVerde},
      {"an ordinary attachment and another mandate's document",
       [](UfficioContratti& u) {
         u.documento("I00012", 1, "2024-01-10", "Allegato");
         u.cn().exec("UPDATE Documenti SET keyIncarico = 12 WHERE prodoc = '00001'");
         u.incarico(13);
         u.contratto(13, 1, 1);
       },
       tutti, "Documenti da compilare nr. 10", 0, kRosso},
      {"no mandatory model at all",
       [](UfficioContratti& u) { u.cn().exec("DELETE FROM ContrattoDoc WHERE TipoDoc IN (1, 2)"); }, {},
       "Documenti da compilare nr. 0", 0, kRosso},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    UfficioContratti u;
    u.incarico(12);
    c.prepara(u);
    QWidget* f = contratti(12, "2019-0003", "Gestione");
    EXPECT_EQ(chiaviListate(f), c.listati);
    EXPECT_EQ(testo(f, "lbContDoc"), c.contatore);
    const int righe = griglia(f)->Rows() - 1;
    EXPECT_EQ(cella(f, 1, kData).isEmpty() ? 0 : righe, c.compilati);
    EXPECT_EQ(indicatore(f), c.indicatore);
    forms::unloadAll();
  }
}

TEST_F(Contratti, OpeningHeadingsFilterAndBlink) {
  u.incarico(12);
  u.contratto(12, 6, 1);
  QWidget* f = contratti(12, "2019-0003", "Gestione \"A\"");
  EXPECT_EQ(f->windowTitle(),
            "BRIXO -- Studio Prova         Inserimento e modifica Documenti contrattuali obbligatori");
  EXPECT_EQ(testo(f, "fraTipoDoc"), "Incarico: 2019-0003  \"Gestione \"A\"\"");
  EXPECT_EQ(testo(f, "cnom"), "I00012");
  EXPECT_EQ(riga(f, 1), QStringList({"1", "10/01/2024", "Modello 6", "I00012A00001", "00001", ".pdf", "", "I00012",
                                     u.archivio()}));
  EXPECT_EQ(testo(f, "lbContAllegati"), "Documenti compilati nr. 1");
  // "Tutti" lists every mandatory model by type and sequence.
  control<QRadioButton>(f, "optFiltro_1")->click();
  EXPECT_EQ(chiaviListate(f).size(), 10);
  EXPECT_EQ(testo(f, "lbContDoc"), "Documenti trovati nr. 10");
  EXPECT_EQ(riga(f, 1, "flxDocumento"),
            QStringList({"1", "1", "1", "10", "Informativa precontrattuale All. 1", "1", ""}));
  // The indicator blinks: shown, hidden, shown.
  auto* l = control<QLabel>(f, "lbCheck");
  const bool prima = l->isVisible();
  tick(f);
  EXPECT_NE(l->isVisible(), prima);
  tick(f);
  EXPECT_EQ(l->isVisible(), prima);
  // An activation (the picker closing) resets the filter.
  forms::call(f, "Form_Activate");
  EXPECT_TRUE(control<QRadioButton>(f, "optFiltro_0")->isChecked());
  EXPECT_EQ(chiaviListate(f).size(), 9);
}

TEST_F(Contratti, ModelClickWithPdfOnAndOff) {
  u.incarico(12);
  u.cn().exec("UPDATE ContrattoDoc SET path = '/modelli/contratto.doc' WHERE key = 7");
  QWidget* f = contratti(12);
  EXPECT_GT(griglia(f, "flxDocumento")->ColWidth(6), 1);
  scegliModello(f, 7);
  EXPECT_EQ(testo(f, "txtKeyDoc"), "7");
  EXPECT_EQ(testo(f, "txtTipoDoc"), "2");
  EXPECT_EQ(testo(f, "desdocu"), "Contratto");
  EXPECT_EQ(testo(f, "propri"), "/modelli/contratto.doc");
  scegliModello(f, 6);
  EXPECT_EQ(testo(f, "propri"), "");
  forms::unloadAll();

  shell::state().contrattiInPDF = 1;
  f = contratti(12);
  EXPECT_EQ(testo(f, "propri"), "Stampa direttamente in formato PDF");
  EXPECT_LE(griglia(f, "flxDocumento")->ColWidth(6), 1);
  scegliModello(f, 7);
  EXPECT_EQ(testo(f, "propri"), "Stampa direttamente in formato PDF");
}

// ---- filing ------------------------------------------------------------------------------------

TEST_F(Contratti, FilingNumbersPerMandateAndCompletesTheSet) {
  u.incarico(12);
  u.incarico(20, 1, "2019-0001", "Altro");  // the year's first code is taken
  for (int m = 1; m <= 9; ++m) u.contratto(12, m, m);
  u.documento("I00012", 10, "2024-01-10", "Allegato");  // an ordinary attachment counts for numbers
  u.cn().exec("UPDATE Documenti SET keyIncarico = 12 WHERE prodoc = '00010'");
  const QString sorgente = u.sorgente("Allegato C firmato.pdf", "firmato");
  u.cn().exec("UPDATE ContrattoDoc SET path = ? WHERE key = 10", {sorgente});
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  scegliModello(f, 10);
  inserisci(f);
  EXPECT_TRUE(QFile::exists(u.file("I00012A00011.pdf")));
  EXPECT_EQ(u.cn().scalar("SELECT keyDocContratto FROM Documenti WHERE prodoc = '00011'").toInt(), 10);
  EXPECT_EQ(u.aperti, QStringList({u.file("I00012A00011.pdf")}));
  // The set is complete: the mandate goes to "In vita" with the year's next code, today.
  EXPECT_EQ(u.stato(12), 1);
  EXPECT_EQ(u.codice(12), "2019-0002");
  EXPECT_EQ(u.cn().scalar("SELECT dataStato FROM Incarichi WHERE key = 12").toString(), "2024-03-05");
  EXPECT_EQ(chiaviListate(f), QStringList());
  EXPECT_EQ(testo(f, "txtKeyDoc"), "");
  EXPECT_EQ(indicatore(f), kVerde);
}

TEST_F(Contratti, CompletingLeavesOtherStatesAlone) {
  for (int stato : {1, 2, 3}) {
    SCOPED_TRACE(stato);
    UfficioContratti u;
    u.incarico(12, stato, "2018-0005");
    for (int m = 1; m <= 9; ++m) u.contratto(12, m, m);
    u.cn().exec("UPDATE ContrattoDoc SET path = ? WHERE key = 10", {u.sorgente("c.pdf")});
    ScriptedPrompter p;
    QWidget* f = contratti(12);
    scegliModello(f, 10);
    inserisci(f);
    EXPECT_EQ(u.righe("I00012"), 10);
    EXPECT_EQ(u.stato(12), stato);
    EXPECT_EQ(u.codice(12), "2018-0005");
    forms::unloadAll();
  }
}

// Two mandates completed one after the other (as two workstations would, each filing in its own
// write transaction) never get the same code.
TEST_F(Contratti, TwoCompletionsTwoCodes) {
  for (qint64 k : {12, 13}) {
    u.incarico(k);
    for (int m = 1; m <= 9; ++m) u.contratto(k, m, m);
  }
  const QString s = u.sorgente("c.pdf");
  for (qint64 k : {12, 13}) {
    const EsitoContratto e = documents::archiviaContratto(
        {.keyIncarico = k, .keyModello = 10, .titolo = "C", .sorgente = s, .oggi = kOggi});
    EXPECT_EQ(e.archiviazione.stato, documents::EsitoArchiviazione::Archiviato);
  }
  EXPECT_EQ(u.codice(12), "2019-0001");
  EXPECT_EQ(u.codice(13), "2019-0002");
}

// Another workstation gives a code while this one completes a set: its write holds the file,
// this filing waits for it and takes the next code.
TEST_F(Contratti, AnotherWorkstationCompletingAtTheSameTime) {
  u.incarico(12);
  u.incarico(13);
  for (int m = 1; m <= 9; ++m) u.contratto(12, m, m);
  testsupport::SecondaPostazione altra(u.inst.dataFile("dbBrixo.mdb"),
                                       "UPDATE Incarichi SET codice = '2019-0001', codStato = 1 WHERE key = 13", 3000);
  db::setBusyTimeout(3000);  // a workstation's wait on a busy file
  db::open(shell::cnDbBrixo, shell::state().percorsoDbBrixo);
  altra.tieni(400);
  const EsitoContratto e = documents::archiviaContratto(
      {.keyIncarico = 12, .keyModello = 10, .titolo = "C", .sorgente = u.sorgente("c.pdf"), .oggi = kOggi});
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(e.codiceAssegnato, "2019-0002");
  EXPECT_EQ(u.codice(13), "2019-0001");
  EXPECT_EQ(u.codice(12), "2019-0002");
}

// A failure inside the filing's transaction (no code left in the year) stores nothing.
TEST_F(Contratti, AFailedCodeStoresNothing) {
  u.incarico(12);
  u.incarico(30, 1, "2019-9999");
  for (int m = 1; m <= 9; ++m) u.contratto(12, m, m);
  EXPECT_THROW(documents::archiviaContratto(
                   {.keyIncarico = 12, .keyModello = 10, .titolo = "C", .sorgente = u.sorgente("c.pdf"), .oggi = kOggi}),
               db::Error);
  EXPECT_EQ(u.righe("I00012"), 9);
  EXPECT_FALSE(QFile::exists(u.file("I00012A00010.pdf")));
  EXPECT_EQ(QDir(u.archivio()).entryList(QDir::Files).size(), 9);
  EXPECT_EQ(u.stato(12), 4);
}

TEST_F(Contratti, ReplacementLockedAndRefusals) {
  u.incarico(12);
  u.contratto(12, 7, 1);
  u.contratto(12, 6, 2, "X");
  const QString nuovo = u.sorgente("nuovo.docx", "nuovo");
  u.cn().exec("UPDATE ContrattoDoc SET path = ? WHERE key IN (6, 7)", {nuovo});
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  control<QRadioButton>(f, "optFiltro_1")->click();

  // No model selected.
  p.expectMsgBox("Nessun Tipo documento selezionato!");
  inserisci(f);
  // Locked by the archive's mark, whatever the file's rights.
  scegliModello(f, 6);
  p.expectMsgBox("Il documento chiamato: Modello 6 è bloccato\r\nE' necessario prima sbloccarlo");
  inserisci(f);
  EXPECT_EQ(testo(f, "txtKeyDoc"), "6");  // nothing cleared
  // No to the replacement: nothing happens.
  scegliModello(f, 7);
  const QString domanda =
      "Esiste già un documento chiamato: Modello 7\r\nSe si prosegue il nuovo documento sostituirà il vecchio!\r\n"
      "Vuoi continuare?";
  p.expectMsgBox(domanda, ui::vbNo);
  inserisci(f);
  EXPECT_EQ(testo(f, "txtKeyDoc"), "7");
  EXPECT_TRUE(QFile::exists(u.file("I00012A00001.pdf")));
  // Yes: the number stays, the row is overwritten, the old file of another extension goes.
  p.expectMsgBox(domanda, ui::vbYes);
  inserisci(f);
  EXPECT_EQ(u.righe("I00012"), 2);
  const auto r = u.cn().first("SELECT * FROM Documenti WHERE prodoc = '00001'");
  EXPECT_EQ(r->text("desdoc"), "Contratto");
  EXPECT_EQ(r->text("exten"), ".docx");
  EXPECT_EQ(r->text("datdoc"), "2024-03-05");
  EXPECT_TRUE(QFile::exists(u.file("I00012A00001.docx")));
  EXPECT_FALSE(QFile::exists(u.file("I00012A00001.pdf")));
}

// A replacement whose commit fails (another workstation reading past the busy time) keeps
// the old document: its row and its file.
TEST_F(Contratti, AReplacementWhoseCommitFailsKeepsTheOldFile) {
  u.incarico(12);
  u.contratto(12, 7, 1);
  const QString nuovo = u.sorgente("nuovo.pdf", "nuovo");
  auto lettore = std::make_unique<Lettore>(u.inst.dataFile("dbBrixo.mdb"));  // holds the commit back
  u.cn().exec("PRAGMA busy_timeout = 200");
  EXPECT_THROW(documents::archiviaContratto({.keyIncarico = 12, .keyModello = 7, .titolo = "Nuovo", .sorgente = nuovo,
                                             .oggi = kOggi, .sostituito = "00001"}),
               db::Error);
  lettore.reset();
  u.cn().exec("PRAGMA busy_timeout = 5000");
  EXPECT_EQ(contenuto(u.file("I00012A00001.pdf")), "Modello 7");
  EXPECT_EQ(u.cn().scalar("SELECT desdoc FROM Documenti WHERE cnom = 'I00012'").toString(), "Modello 7");
  EXPECT_EQ(QDir(u.archivio()).entryList(QDir::Files | QDir::Hidden), QStringList{"I00012A00001.pdf"});
}

// A workstation ended abruptly in the middle of a replacement leaves the old document whole.
TEST_F(Contratti, AReplacementKilledBeforeItsCommitLosesNothing) {
  u.incarico(12);
  u.contratto(12, 7, 1);
  const QString nuovo = u.sorgente("nuovo.pdf", "nuovo");
  auto lettore = std::make_unique<Lettore>(u.inst.dataFile("dbBrixo.mdb"));  // holds the commit back
  QProcess altro;
  altro.start(QString::fromUtf8(BRIXO_SOSTITUTO), {u.inst.programFolder(), "I00012", "1", nuovo});
  ASSERT_TRUE(altro.waitForStarted());
  const QByteArray letto = testsupport::leggiFino(altro, "in transazione");
  ASSERT_TRUE(letto.contains("in transazione")) << letto.toStdString() << altro.readAllStandardError().toStdString();
  QTest::qWait(200);
  altro.kill();
  altro.waitForFinished();
  lettore.reset();
  EXPECT_EQ(contenuto(u.file("I00012A00001.pdf")), "Modello 7");
  EXPECT_EQ(u.cn().scalar("SELECT desdoc FROM Documenti WHERE cnom = 'I00012'").toString(), "Modello 7");
  EXPECT_EQ(u.cn().scalar("PRAGMA integrity_check").toString(), "ok");
}

TEST_F(Contratti, TitleQuestionPickerAndMissingSource) {
  u.incarico(12);
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  const QString domanda = "Non hai immesso il titolo sintetico del documento\rSarà utilizzato il nome del documento originale ";
  // A blank title asks; No stops.
  scegliModello(f, 6);
  control<QLineEdit>(f, "desdocu")->setText("   ");
  p.expectMsgBox(domanda, ui::vbNo);
  inserisci(f);
  EXPECT_EQ(u.righe(), 0);
  // The model has no file: the picker opens; cancelled, nothing is stored and nothing said.
  scegliModello(f, 6);
  pickerFile("");
  inserisci(f);
  EXPECT_EQ(u.righe(), 0);
  // A picked file that is not there.
  scegliModello(f, 6);
  const QString mancante = QDir(u.sorgenti()).filePath("manca.pdf");
  pickerFile(mancante);
  p.expectMsgBox("File \"" + mancante + "\" non trovato!\r\nMemorizzazione non possibile!");
  inserisci(f);
  EXPECT_EQ(u.righe(), 0);
  // Yes to the title question: the picked file's name is the title.
  scegliModello(f, 6);
  control<QLineEdit>(f, "desdocu")->clear();
  const QString firmato = u.sorgente("Mandato firmato.doc");
  p.expectMsgBox(domanda, ui::vbYes);
  pickerFile(firmato);
  inserisci(f);
  EXPECT_EQ(u.cn().scalar("SELECT desdoc FROM Documenti WHERE cnom = 'I00012'").toString(), "Mandato firmato");
  EXPECT_TRUE(QFile::exists(u.file("I00012A00001.doc")));
  EXPECT_TRUE(QFile::exists(firmato));  // a user's file stays where it was
}

TEST_F(Contratti, FilingThePdfRemovesItFromTemp) {
  shell::state().contrattiInPDF = 1;
  u.incarico(12);
  u.ana.nome({1, "Rossi", "Mario"});
  u.inc.cliente({12, 1, 1, 1, QDate(2019, 5, 2)});
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  scegliModello(f, 7);
  inserisci(f);
  EXPECT_TRUE(QFile::exists(u.file("I00012A00001.pdf")));
  const QString temp = QDir(u.inst.programFolder()).filePath("Temp");
  EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList());
  const QString pdf = testoPdf(u.file("I00012A00001.pdf"));
  EXPECT_TRUE(pdf.contains("Con la presente il sottoscritto Rossi Mario,")) << pdf.toStdString();
  // A model without a report files nothing.
  u.cn().exec("INSERT INTO ContrattoDoc (key, Seque, Descrizione, univoco, TipoDoc, path) "
              "VALUES (13, 130, 'Mio modello', 0, 2, '')");
  forms::call(f, "Form_Activate");
  scegliModello(f, 13);
  p.expectMsgBox("Report non disponibile");
  inserisci(f);
  EXPECT_EQ(u.righe("I00012"), 1);
  EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList());
}

// ---- removal -----------------------------------------------------------------------------------

TEST_F(Contratti, RemovalPutsACompleteMandateBackToPreContract) {
  const QString domanda2 = "Tutti i documenti per questo incarico sono stati già compilati!\r\nSe cancelli \"Modello 7\"  "
                           "lo stato dell'Incarico ritornerà a \"Precontratto\"\r\nSei sicuro di voler proseguire?";
  u.incarico(12, 1, "2019-0004");
  u.completo(12);
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  // No at the second question: nothing deleted.
  p.expectMsgBox("Sei sicuro di voler cancellare Modello 7?", ui::vbYes, "Brixo");
  p.expectMsgBox(domanda2, ui::vbNo);
  cancellaRiga(f, rigaDi(f, "00007"));
  EXPECT_EQ(u.righe("I00012"), 10);
  EXPECT_EQ(u.stato(12), 1);
  QTest::qWait(QApplication::doubleClickInterval() + 20);
  // Yes twice: state 4 without code, the model listed again, the indicator red.
  p.expectMsgBox("Sei sicuro di voler cancellare Modello 7?", ui::vbYes, "Brixo");
  p.expectMsgBox(domanda2, ui::vbYes);
  cancellaRiga(f, rigaDi(f, "00007"));
  EXPECT_EQ(u.righe("I00012"), 9);
  EXPECT_FALSE(QFile::exists(u.file("I00012A00007.pdf")));
  EXPECT_EQ(u.stato(12), 4);
  EXPECT_EQ(u.codice(12), "");
  EXPECT_EQ(cella(f, rigaDi(f, "00007"), kDescr), " E L I M I N A T O");
  EXPECT_EQ(chiaviListate(f), QStringList({"7"}));
  EXPECT_EQ(indicatore(f), kRosso);
}

// A removal that leaves the set complete (a model's second document, a post-contract document),
// or a removal from an incomplete set, asks once and leaves the mandate alone.
TEST_F(Contratti, RemovalWithoutDowngrade) {
  struct Caso {
    const char* nome;
    int modello;
    bool completo;
  };
  for (const Caso& c : {Caso{"duplicate", 7, true}, Caso{"post-contract", 11, true}, Caso{"incomplete", 7, false}}) {
    SCOPED_TRACE(c.nome);
    UfficioContratti u;
    u.incarico(12, 1, "2019-0004");
    if (c.completo) u.completo(12);
    u.contratto(12, c.modello, 20);
    ScriptedPrompter p;
    QWidget* f = contratti(12);
    p.expectMsgBox("Sei sicuro di voler cancellare Modello " + QString::number(c.modello) + "?", ui::vbYes, "Brixo");
    cancellaRiga(f, rigaDi(f, "00020"));
    EXPECT_FALSE(QFile::exists(u.file("I00012A00020.pdf")));
    EXPECT_EQ(u.stato(12), 1);
    EXPECT_EQ(u.codice(12), "2019-0004");
    forms::unloadAll();
  }
}

TEST_F(Contratti, RemovalRefusedForLockedOrUndeletableFiles) {
  u.incarico(12, 1, "2019-0004");
  u.completo(12);
  u.cn().exec("UPDATE Documenti SET blocco = 'X' WHERE prodoc = '00003'");
  ScriptedPrompter p;
  QWidget* f = contratti(12);
  p.expectMsgBox("Impossibile cancellare un documento bloccato!");
  cancellaRiga(f, rigaDi(f, "00003"));
  // A file that cannot be removed stops everything: row, file and mandate stay.
  QFile::remove(u.file("I00012A00007.pdf"));
  QDir().mkpath(u.file("I00012A00007.pdf") + "/dentro");
  p.expectMsgBox("Sei sicuro di voler cancellare Modello 7?", ui::vbYes, "Brixo");
  p.expectMsgBox(Contains("Tutti i documenti per questo incarico"), ui::vbYes);
  p.expectMsgBox("Errore nr. 70 Autorizzazione negata");
  control<QCheckBox>(f, "Check1")->setChecked(false);
  QTest::qWait(QApplication::doubleClickInterval() + 20);
  cancellaRiga(f, rigaDi(f, "00007"));
  EXPECT_EQ(u.righe("I00012"), 10);
  EXPECT_TRUE(QFileInfo::exists(u.file("I00012A00007.pdf")));
  EXPECT_EQ(u.stato(12), 1);
  EXPECT_EQ(u.codice(12), "2019-0004");
}
