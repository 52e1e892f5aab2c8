// The editor of the contract document types and models, driven through its controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "documents/ModelliContratto.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/State.h"
#include "tests/documents/SupportoContratti.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Widgets.h"

using namespace documentstest;
using testsupport::control;
using testsupport::ScriptedPrompter;

namespace {

struct Editor : ::testing::Test {
  UfficioContratti u;
  ScriptedPrompter p;
  QWidget* f = nullptr;
  void SetUp() override {
    shell::state().flagDorasquel = "N";
    shell::state().formChiamante = "TabelleGen";
  }
  void TearDown() override { forms::unloadAll(); }
  void apri() { f = forms::show("TabDocContratto"); }
  void premi(const char* b) { control<QPushButton>(f, b)->click(); }
  QString testo(const QString& c) { return forms::controlText(f, c); }
  // The column `c` of every listed row.
  QStringList colonna(const QString& griglia, int c) {
    QStringList out;
    grid::FlexGrid* g = documentstest::griglia(f, griglia);
    for (int r = 1; r < g->Rows(); ++r)
      if (!g->TextMatrix(r, 0).isEmpty()) out << g->TextMatrix(r, c);
    return out;
  }
  void tipo(int riga, int col = 3) { testsupport::clickCell(griglia(f, "flxTipoDocumento"), riga, col); }
  void modello(int riga, int col = 4) { testsupport::clickCell(griglia(f, "flxDocumento"), riga, col); }
  QStringList seque(const QString& tabella) {
    QStringList s;
    for (const auto& r : u.cn().query("SELECT Seque FROM " + tabella + " ORDER BY key")) s << r.text("Seque");
    return s;
  }
};

}  // namespace

TEST_F(Editor, LoadsRenumberInTensAndTypedOrderMovesARow) {
  u.cn().exec("UPDATE ContrattoTipoDoc SET Seque = CASE key WHEN 1 THEN 10 WHEN 2 THEN 25 WHEN 3 THEN 70 ELSE 90 END");
  apri();
  EXPECT_EQ(f->windowTitle(), "BRIXO -- Studio Prova -- INS. DOCUMENTAZIONE CONTRATTO");
  EXPECT_EQ(colonna("flxTipoDocumento", 2), QStringList({"10", "20", "30", "40"}));
  EXPECT_EQ(seque("ContrattoTipoDoc"), QStringList({"10", "20", "30", "40"}));
  // "Lista/Rin." before any click: the heading is no number.
  p.expectMsgBox("Sequenza non numerica");
  premi("SSC_ListaRinTipoDoc");
  // The third type typed as 15 moves second; the four are stored as tens again.
  tipo(3, 2);
  for (int k : {92, int('1'), int('5')}) forms::call(f, "flxTipoDocumento_KeyPress", {k});
  EXPECT_EQ(cella(f, 3, 2, "flxTipoDocumento"), "15");
  premi("SSC_ListaRinTipoDoc");
  EXPECT_EQ(colonna("flxTipoDocumento", 3), QStringList({"Precontratto", "Postcontratto", "Contratto", "Doc. Identità"}));
  EXPECT_EQ(seque("ContrattoTipoDoc"), QStringList({"10", "30", "20", "40"}));
  // A key typed while the last click was on the description changes nothing.
  tipo(1, 3);
  forms::call(f, "flxTipoDocumento_KeyPress", {int('7')});
  EXPECT_EQ(cella(f, 1, 3, "flxTipoDocumento"), "Precontratto");
}

TEST_F(Editor, NewTypeGetsItsNonDefinitoModel) {
  apri();
  control<QLineEdit>(f, "txtDescrTipoDoc")->setText("  Antiriciclaggio ");
  p.expectMsgBox("Inserito Tipo Documento: Antiriciclaggio");
  p.expectMsgBox("Inserito Documento: NON DEFINITO");
  premi("SSC_InseriModifiTipoDoc");
  EXPECT_EQ(colonna("flxTipoDocumento", 1).last(), "5");
  EXPECT_EQ(colonna("flxTipoDocumento", 2).last(), "50");
  const auto m = u.cn().first("SELECT * FROM ContrattoDoc WHERE key = 13");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text("Descrizione"), "NON DEFINITO");
  EXPECT_EQ(m->integer("TipoDoc"), 5);
  EXPECT_EQ(m->text("path"), "");
  EXPECT_EQ(testo("txtCodTipoDoc"), "");
  EXPECT_EQ(testo("fraTipoDoc"), "Selezionare Tipo documento");
  // An empty description is refused.
  p.expectMsgBox("Manca la descrizione");
  premi("SSC_InseriModifiTipoDoc");
}

TEST_F(Editor, ModelStoreChecksKeysAndPaths) {
  u.cn().exec("DELETE FROM ContrattoDoc WHERE key = 3");
  apri();
  p.expectMsgBox("Non hai selezionato nessun Tipo di Documento!");
  premi("SSC_InseriModifiDoc");
  tipo(4);  // "Doc. Identità"
  EXPECT_EQ(testo("fraTipoDoc"), "Tipo documento selezionato: Doc. Identità");
  EXPECT_EQ(colonna("flxDocumento", 4), QStringList({"Documento di riconoscimento"}));
  // A model with no path shows the notice; the store asks for the file and opens the frame.
  modello(1);
  EXPECT_EQ(testo("lbPath"), "Nessun percorso memorizzato");
  EXPECT_EQ(testo("SSC_InseriModifiDoc"), "Modifica");
  premi("SSC_PulisciDoc");
  control<QLineEdit>(f, "txtDescrDoc")->setText("Passaporto");
  p.expectMsgBox("Non hai impostato il percorso del Documento selezionato");
  premi("SSC_InseriModifiDoc");
  EXPECT_TRUE(control<QWidget>(f, "fraPath")->isVisible());
  // A file picked in the frame: its path; the new model takes the free key 3.
  forms::call(f, "cmdNascondi_Click");
  control<QLineEdit>(f, "txtNomefile")->setText("passaporto.pdf");
  forms::setControlText(f, "lbPath", "/modelli/passaporto.pdf");
  premi("SSC_InseriModifiDoc");
  const auto m = u.cn().first("SELECT * FROM ContrattoDoc WHERE key = 3");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text("Descrizione"), "Passaporto");
  EXPECT_EQ(m->integer("TipoDoc"), 4);
  EXPECT_EQ(m->text("path"), "/modelli/passaporto.pdf");
  EXPECT_EQ(m->integer("Seque"), 20);  // 22222 until the reload
  // "Scegli perc." needs a model.
  premi("SSC_PulisciDoc");
  p.expectMsgBox("Nessun Documento selezionato!");
  premi("SSC_Path");
}

TEST_F(Editor, DeletionRules) {
  u.incarico(12);
  u.contratto(12, 4, 1);                                   // model 4 used by a mandate
  u.documento("N00007", 1, "2024-01-01", "Del cliente");   // model 5 used by a client only
  u.cn().exec("UPDATE Documenti SET keyDocContratto = 5 WHERE cnom = 'N00007'");
  apri();
  auto doppio = [&](int riga) { testsupport::doubleClickCell(griglia(f, "flxDocumento"), riga, 4); };
  // Types above 2: refused wherever the double click lands.
  tipo(3);
  p.expectMsgBox("Cancellazione possibile solo per i documenti relativi al tipo di documento contratto");
  doppio(1);
  // Model of a mandate: refused.
  tipo(1);
  p.expectMsgBox("Vuoi veramente cancellare: Informativa precontrattuale All. 4?", ui::vbYes);
  p.expectMsgBox("Impossibile cancellare!\r\nDocumento collegato a uno o più Incarichi!");
  doppio(4);
  EXPECT_TRUE(u.cn().first("SELECT key FROM ContrattoDoc WHERE key = 4"));
  // A client's document does not block it.
  p.expectMsgBox("Vuoi veramente cancellare: Ricevuta Informativa precontrattuale?", ui::vbYes);
  p.expectMsgBox("Record cancellato");
  doppio(5);
  EXPECT_FALSE(u.cn().first("SELECT key FROM ContrattoDoc WHERE key = 5"));
  EXPECT_EQ(colonna("flxDocumento", 2).size(), 4);
  // The last contract model cannot go; the edition flag silences every deletion.
  u.cn().exec("DELETE FROM ContrattoDoc WHERE key IN (6, 7, 8, 9)");
  tipo(2);
  p.expectMsgBox("Deve essere presente in archivio almeno un documento per la tipologia Contratto!\r\n"
                 "E' possibile solo modificare la descrizione del documento.");
  doppio(1);
  shell::state().flagDorasquel = "S";
  tipo(3);
  doppio(1);
}

TEST_F(Editor, KeysRunOutAt150) {
  u.cn().exec("WITH RECURSIVE n(i) AS (SELECT 13 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
              "INSERT INTO ContrattoDoc (key, Seque, Descrizione, univoco, TipoDoc, path) "
              "SELECT i, i, 'M' || i, 0, 3, '' FROM n");
  EXPECT_EQ(documents::nuovaChiave("ContrattoDoc"), std::nullopt);
  EXPECT_EQ(documents::inserisciModello(3, "Troppi", "/x"), std::nullopt);
  EXPECT_EQ(documents::inserisciTipoContratto("Nuovo"), std::nullopt);
  EXPECT_EQ(u.cn().scalar("SELECT COUNT(*) FROM ContrattoTipoDoc").toInt(), 4);
}

TEST_F(Editor, RenameThenStoreAfterADeleteFindsNoRecord) {
  apri();
  tipo(1);
  modello(2);
  EXPECT_EQ(testo("SSC_InseriModifiDoc"), "Modifica");
  auto riempi = [&](const QString& descr) {
    control<QLineEdit>(f, "txtDescrDoc")->setText(descr);
    control<QLineEdit>(f, "txtNomefile")->setText("all2.pdf");
    forms::setControlText(f, "lbPath", "/modelli/all2.pdf");
  };
  riempi(" All. 2 rivista ");
  p.expectMsgBox("Eseguita modifica");
  premi("SSC_InseriModifiDoc");
  const auto m = u.cn().first("SELECT * FROM ContrattoDoc WHERE key = 2");
  EXPECT_EQ(m->text("Descrizione"), "All. 2 rivista");
  EXPECT_EQ(m->text("path"), "/modelli/all2.pdf");
  EXPECT_EQ(m->integer("TipoDoc"), 1);
  EXPECT_EQ(testo("SSC_InseriModifiDoc"), "Inserimento");
  // A deleted model: the button still reads "Modifica" and the store finds nothing.
  modello(2);
  p.expectMsgBox("Vuoi veramente cancellare: All. 2 rivista?", ui::vbYes);
  p.expectMsgBox("Record cancellato");
  testsupport::doubleClickCell(griglia(f, "flxDocumento"), 2, 4);
  EXPECT_EQ(testo("SSC_InseriModifiDoc"), "Modifica");
  riempi("Di nuovo");
  p.expectMsgBox("Non esiste il record da modificare");
  premi("SSC_InseriModifiDoc");
}
