// The deletion of a closed mandate: its counts, its refusals and the cascade, all or nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "documents/CancellaIncarico.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "tests/documents/SupportoContratti.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Cancellazione : ::testing::Test {
  UfficioContratti u;
  void TearDown() override { forms::unloadAll(); }
  // Mandate 12, closed, with an activity, two appointments, a holder and three documents:
  // its own, one shared with a name, and I123456's whose last five digits read 23456.
  void prepara() {
    u.incarico(12, 2, "2019-0001", "Gestione");
    u.inc.cliente({12, 1, 1, 1, QDate(2019, 5, 2)});
    u.cn().exec("INSERT INTO Attivita (respo, data, codNome, descr, codIncarico) VALUES (1, '2024-01-02', 1, 'Telefonata', 12)");
    u.cn().exec("INSERT INTO Agenda (data, ora, respo, codNome, descr, codIncarico) VALUES "
                "('2024-01-03', '10:00:00', 1, 1, 'Incontro', 12), ('2024-01-04', '10:00:00', 1, 1, 'Altro', 12)");
    u.contratto(12, 7, 1);
    u.contratto(12, 11, 2);
    u.cn().exec("UPDATE Documenti SET keyNome = 1 WHERE prodoc = '00002'");
    u.incarico(23456, 2);
    u.documento("I123456", 1, "2024-01-01", "Altro incarico");
  }
  QWidget* apri(qint64 key, const QString& titolo = "Gestione") {
    QWidget* f = forms::load("IncaricoCancella");
    forms::setControlText(f, "txtcodinca", QString::number(key));
    forms::setControlText(f, "lblAvviso", "All'Incarico \"" + titolo + "\" sono collegati i seguenti record.");
    return forms::show("IncaricoCancella");
  }
  void elimina(QWidget* f) { control<QPushButton>(f, "SSC_Cancella")->click(); }
  int conta(const QString& sql) { return u.cn().scalar(sql).toInt(); }
};

const QString kPrima = "Vuoi cancellare l'Incarico \"Gestione\"?";
const QString kSeconda = "Sei proprio sicuro di voler cancellare l'Incarico \"Gestione\"?";

}  // namespace

TEST_F(Cancellazione, CountsAndCascade) {
  prepara();
  ScriptedPrompter p;
  QWidget* f = apri(12);
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova         Cancellazione Incarico");
  EXPECT_EQ(riga(f, 0, "flxRecord"), QStringList({"Nr.", "Descrizione", "Record"}));
  EXPECT_EQ(riga(f, 1, "flxRecord"), QStringList({"1", "Attività", "1"}));
  EXPECT_EQ(riga(f, 2, "flxRecord"), QStringList({"2", "Agenda", "2"}));
  EXPECT_EQ(riga(f, 3, "flxRecord"), QStringList({"3", "Documenti", "2"}));
  EXPECT_EQ(riga(f, 4, "flxRecord"), QStringList({"4", "Portafogli", "0"}));
  // No at the second question: nothing goes, the window stays.
  p.expectMsgBox(kPrima, ui::vbYes).expectMsgBox(kSeconda, ui::vbNo);
  elimina(f);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Incarichi WHERE key = 12"), 1);
  EXPECT_TRUE(f->isVisible());
  p.expectMsgBox(kPrima, ui::vbYes).expectMsgBox(kSeconda, ui::vbYes).expectMsgBox("Operazione completata");
  elimina(f);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Incarichi WHERE key = 12"), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiNomi WHERE keyIncarico = 12"), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Attivita"), 0);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Agenda"), 0);
  // Its own document and file are gone; the shared one stays, detached, with its file.
  EXPECT_FALSE(QFile::exists(u.file("I00012A00001.pdf")));
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Documenti WHERE cnom = 'I00012' AND prodoc = '00002' AND keyIncarico = 0"), 1);
  EXPECT_TRUE(QFile::exists(u.file("I00012A00002.pdf")));
  // Mandate 23456's neighbour I123456 is untouched.
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Documenti WHERE cnom = 'I123456'"), 1);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Cancellazione, Refusals) {
  prepara();
  u.incarico(14, 1, "2019-0002", "Gestione");
  ScriptedPrompter p;
  // The stored state is what counts; a missing mandate is refused too.
  for (qint64 key : {14, 99}) {
    QWidget* f = apri(key);
    p.expectMsgBox("E' possibile cancellare solo un Incarico chiuso/archiviato!");
    elimina(f);
    forms::unloadAll();
  }
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Incarichi WHERE key = 14"), 1);
  // A portfolio naming the mandate when the cascade runs: refused, nothing written.
  u.cn().exec("INSERT INTO Portafogli (codPort, titoloPort, keyIncarico) VALUES (1, 'Rossi', 12)");
  QWidget* f = apri(12);
  EXPECT_EQ(cella(f, 4, 2, "flxRecord"), "1");
  p.expectMsgBox(kPrima, ui::vbYes).expectMsgBox(kSeconda, ui::vbYes);
  p.expectMsgBox(testsupport::Contains("Esistono uno o più portafogli legati all'Incarico \"Gestione\""));
  elimina(f);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Attivita"), 1);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Incarichi WHERE key = 12"), 1);
}

// A step failing half-way (the mandate row refuses to go) undoes the whole cascade, files too.
TEST_F(Cancellazione, ACascadeFailingHalfWayChangesNothing) {
  prepara();
  u.cn().exec("CREATE TRIGGER no_delete BEFORE DELETE ON Incarichi BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  EXPECT_THROW(documents::cancellaIncarico(12), db::Error);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Attivita"), 1);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Agenda"), 2);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Documenti WHERE cnom = 'I00012'"), 2);
  EXPECT_EQ(conta("SELECT keyIncarico FROM Documenti WHERE cnom = 'I00012' AND prodoc = '00002'"), 12);
  EXPECT_EQ(conta("SELECT COUNT(*) FROM IncarichiNomi WHERE keyIncarico = 12"), 1);
  EXPECT_TRUE(QFile::exists(u.file("I00012A00001.pdf")));
}

// A stored file that cannot be removed after the commit is reported; the rows are gone.
TEST_F(Cancellazione, AFileThatStaysIsReported) {
  prepara();
  QFile::remove(u.file("I00012A00001.pdf"));
  QDir().mkpath(u.file("I00012A00001.pdf") + "/dentro");
  const documents::EsitoCancellazioneIncarico e = documents::cancellaIncarico(12);
  EXPECT_EQ(e.stato, documents::EsitoCancellazioneIncarico::Cancellato);
  EXPECT_EQ(e.fileRimasti, QStringList({u.file("I00012A00001.pdf")}));
  EXPECT_EQ(conta("SELECT COUNT(*) FROM Incarichi WHERE key = 12"), 0);
}
