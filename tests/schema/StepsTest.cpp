// Single steps of the chains, on a new installation's main database.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/db/Db.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "shell/Databases.h"
#include "tests/schema/OldDatabase.h"
#include "tests/schema/Snapshot.h"
#include "tests/support/Installation.h"
#include "tests/support/ScriptedPrompter.h"

namespace {

const char* kConferma =
    "Procedo all'aggiornamento tabelle del database in uso\rAssicurarsi che non ci siano altri utenti al lavoro";

// The functions go in by position: open causali, open converti, close causali, close converti.
// Swapping two of them would still compile if their signatures match.
schema::DatabasiImportazioni importazioni() {
  return {shell::apriCausali, shell::apriConverti, shell::chiudiCausali, shell::chiudiConverti};
}

// Gives each test a new installation with its databases open. cn names its connection rather than
// opening it: it is built before SetUp opens anything, and the tests use it only afterwards.
struct Steps : ::testing::Test {
  testsupport::TempInstallation inst;
  db::Connection cn{"cnDbBrixo"};
  void SetUp() override {
    inst.openDatabases();
    shell::creaCausali();
  }
  // Runs the whole step from 01.5 to 01.6 with the confirmation answered OK. A failed ASSERT_TRUE
  // leaves only this helper, so the calling test still goes on to its own checks.
  void aggiorna15_16() {
    testsupport::ScriptedPrompter p;
    p.expectMsgBox(kConferma, ui::vbOK);
    ASSERT_TRUE(schema::aggiorna15_16("1234567890"));
  }
};

// Each start fills missing numbers with zero and leaves the present ones alone: movement 102 gets
// a rappCambio of 0.0 but keeps its rateoCed of 0.25 and its scoperto of 1. A blank text, as in
// movement 101, counts as missing too.
TEST_F(Steps, EmptyValuesAndSynonymsAreMendedAtEveryStart) {
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, rappCambio, rateoCed, scoperto) VALUES "
          "(1, 101, ' ', NULL, NULL), (1, 102, NULL, 0.25, 1), (1, 103, 1.1, 0, 0)");
  cn.exec("INSERT INTO Movimenti (codport, importo, tipo) VALUES (1, 10, NULL), (1, -2, 3)");
  cn.exec("INSERT INTO Portafogli (codPort, titoloPort, keyIndicePers) VALUES (1, 'A', NULL), (2, 'B', 4)");
  cn.exec("INSERT INTO infoTlxMot (key, tipoCalcCed, tipoIndice, spread, floor, cap, moltip) "
          "VALUES (3000001, NULL, NULL, NULL, NULL, NULL, NULL)");
  cn.exec("DELETE FROM myConverti");
  // Both rows with KeyProd 0 must go, the one with product 101 must stay, and the row for key
  // 3000000 must be there after the start although it was not put in here.
  cn.exec("INSERT INTO myConverti (KeyProd, TitoloF) VALUES (0, 'SCONOSCIUTO'), (101, 'FONDO A'), (0, 'ALTRO')");

  schema::aggiornaStruttura(importazioni());

  EXPECT_EQ(cn.scalar("SELECT group_concat(codprod || ':' || rappCambio || ':' || rateoCed || ':' || scoperto, ',') "
                      "FROM ProdottiMovimenti ORDER BY codprod")
                .toString(),
            "101:0.0:0.0:0,102:0.0:0.25:1,103:1.1:0.0:0");
  EXPECT_EQ(cn.scalar("SELECT group_concat(tipo) FROM Movimenti ORDER BY keyMov").toString(), "0,3");
  EXPECT_EQ(cn.scalar("SELECT group_concat(keyIndicePers) FROM Portafogli ORDER BY codPort").toString(), "0,4");
  // In SQL a null makes the whole concatenation null, so a single column left unfilled would empty
  // this text. The two whole numbers give 00 and the four decimals 0.0 each.
  EXPECT_EQ(cn.scalar("SELECT tipoCalcCed || tipoIndice || spread || floor || cap || moltip FROM infoTlxMot").toString(),
            "000.00.00.00.0");
  EXPECT_EQ(schematest::righe(cn, "myConverti"),
            (QStringList{"keyprod=101 | titolof=FONDO A", "keyprod=3000000 | titolof=PRONTI CONTRO TERMINE EUR"}));
}

// The main database's causali table lists old titles, and each start takes one row per listed
// title out of the user's CAUSALI.mdb, whatever its capitals. With GIROCONTO and CEDOLA listed,
// the first start removes actions 1 and 3 and leaves 2,4,5; the second removes 2, the other
// GIROCONTO, and leaves 4,5.
TEST_F(Steps, OldCausalTitlesLeaveTheUserCodesOneAtEachStart) {
  cn.exec("CREATE TABLE causali (TitoloMovF TEXT COLLATE NOCASE)");
  cn.exec("INSERT INTO causali VALUES ('GIROCONTO'), ('CEDOLA')");
  {
    db::Connection user = db::open("user", inst.dataFile("CAUSALI.mdb"));
    // Azione serves as the mark of each row, since two of the titles differ only in their
    // capitals. The title with an apostrophe would break any statement that pasted it in
    // unescaped.
    user.exec("INSERT INTO causali (TitoloMovF, Azione) VALUES ('Giroconto', 1), ('GIROCONTO', 2), ('CEDOLA', 3), "
              "('BONIFICO', 4), ('O''Neill', 5)");
    db::close("user");
  }
  // Reads the file through a short connection of its own, closed again each time, so the result is
  // what the step has stored and not what its own connection still holds.
  auto azioni = [&] {
    db::Connection user = db::open("user", inst.dataFile("CAUSALI.mdb"));
    const QString a = user.scalar("SELECT group_concat(Azione) FROM causali ORDER BY rowid").toString();
    db::close("user");
    return a;
  };
  schema::aggiornaStruttura(importazioni());
  EXPECT_EQ(azioni(), "2,4,5");
  schema::aggiornaStruttura(importazioni());
  EXPECT_EQ(azioni(), "4,5");

  // Without the conversion database the step says so and deletes nothing.
  cn.exec("INSERT INTO causali VALUES ('BONIFICO')");
  QFile::remove(inst.programFile("Converti.mdb"));
  {
    testsupport::ScriptedPrompter p;
    p.expectMsgBox("Non esiste il database converti.mdb!");
    schema::aggiornaStruttura(importazioni());
    EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbExclamation);
  }
  EXPECT_EQ(azioni(), "4,5");
  // The step must close the causal codes on its early way out too, not only after a full run.
  EXPECT_FALSE(db::isOpen("cnCausali"));
  // A title that cannot be taken out: all or none, and the failure is reported.
  QFile::copy(inst.dataFile("CAUSALI.mdb"), inst.programFile("Converti.mdb"));
  cn.exec("INSERT INTO causali VALUES ('O''Neill')");
  {
    db::Connection user = db::open("user", inst.dataFile("CAUSALI.mdb"));
    // The trigger makes the delete of O'Neill fail while BONIFICO, action 4, is listed as well and
    // could be deleted. Finding 4,5 afterwards shows that the deletes stand or fall together.
    user.exec("CREATE TRIGGER bloccata BEFORE DELETE ON causali WHEN old.Azione = 5 "
              "BEGIN SELECT RAISE(ABORT, 'causale bloccata'); END");
    db::close("user");
    testsupport::ScriptedPrompter p;
    p.expectMsgBox("Le causali precedenti non sono state tolte dalle causali dell'utente: 3146 causale bloccata");
    schema::aggiornaStruttura(importazioni());
  }
  EXPECT_EQ(azioni(), "4,5");  // BONIFICO stays too
  EXPECT_FALSE(db::isOpen("cnCausali"));
  // Without the causal-code database it says nothing.
  QFile::remove(inst.dataFile("CAUSALI.mdb"));
  {
    testsupport::ScriptedPrompter p;
    schema::aggiornaStruttura(importazioni());
  }
}

// The date in the version row decides whether the step acts: up to 17-11-2011 it does, from the
// 18th it does not. Dashes or slashes and a year of two digits are read alike, so 17/11/11 acts
// and 19-02-19 does not. An empty, unreadable or null date counts as not old.
TEST_F(Steps, StateBondsAndExclusionsFollowOnlyAnOldVersionDate) {
  struct Case {
    QVariant data;
    bool acts;
  };
  const Case cases[] = {{"10-05-2011", true}, {"17-11-2011", true}, {"17/11/11", true},  {"18-11-2011", false},
                        {"19-02-19", false},  {"19-02-2019", false}, {"", false},         {"sconosciuta", false},
                        {QVariant(), false}};
  // This row lies in the products database, from which the main one takes the exclusion mark. It
  // is put in once, as the cases below reset only the main database.
  db::Connection(shell::cnProdotti).exec("INSERT INTO Prodotti (key, descr, escluso) VALUES (3000005, 'Escluso', 'X')");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toString().toStdString());
    // An acting case leaves type 25 and the mark X behind, so both products are made afresh;
    // otherwise the next case would pass or fail on the result of the one before.
    cn.exec("DELETE FROM Prodotti");
    cn.exec("INSERT INTO Prodotti (key, tipo, Escluso) VALUES (3000001, 11, ' '), (3000005, 1, ' ')");
    cn.exec("UPDATE Versione SET data = ? WHERE cod = 1", {c.data});
    schema::aggiornaStruttura(importazioni());
    EXPECT_EQ(cn.scalar("SELECT tipo FROM Prodotti WHERE key = 3000001").toInt(), c.acts ? 25 : 11);
    EXPECT_EQ(cn.scalar("SELECT Escluso FROM Prodotti WHERE key = 3000005").toString(), c.acts ? "X" : " ");
  }
  cn.exec("DELETE FROM Versione");
  EXPECT_EQ(schema::dataVersione(), "");
}

// Codes 5 and 6 are added with the letters S and N, and code 3 gets its C, in one piece. When 5 is
// taken, or states 7 and 8 exist already, nothing changes at all, and an empty table stays empty.
// The upgrade as a whole still reports success in each case.
TEST_F(Steps, PortfolioStatesGainSuspendedAndVoid) {
  struct Case {
    QList<int> codes;
    QString after;
  };
  const Case cases[] = {
      {{1, 2, 3}, "1V,2E,3C,5S,6N"},       {{1, 2, 3, 4}, "1V,2E,3C,4X,5S,6N"}, {{1, 2}, "1V,2E,5S,6N"},
      {{}, ""},                            {{1, 2, 3, 4, 7, 8}, "1V,2E,3X,4X,7X,8X"},
      {{1, 2, 3, 5}, "1V,2E,3X,5X"},  // code 5 taken: the step undoes itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after.toStdString());
    cn.exec("DELETE FROM StatoPort");
    // States other than 1 and 2 start with the letter X, so the result shows which ones the step
    // rewrote: 3C means it went through, 3X that it left the table alone or undid itself.
    for (int code : c.codes)
      cn.exec("INSERT INTO StatoPort (codStato, stato, descr) VALUES (?, ?, ?)",
              {code, code == 1 ? "V" : code == 2 ? "E" : "X", QString("Stato %1").arg(code)});
    aggiorna15_16();
    // group_concat over no rows gives null; coalesce turns it into the empty text expected for the
    // case without states.
    EXPECT_EQ(cn.scalar("SELECT coalesce(group_concat(codStato || stato, ','), '') FROM StatoPort ORDER BY codStato")
                  .toString(),
              c.after);
  }
}

// A mandate keeps its code and state only if it has a document for each mandatory model. Mandate 1
// has models 1 to 10 and stays as it was; mandate 2 lacks only model 7 and mandate 3 has only a
// document of model 11, so both lose their code and go to state 4.
TEST_F(Steps, MandatesWithoutTheirMandatoryDocumentsGoBackBeforeTheContract) {
  cn.exec("INSERT INTO Incarichi (key, codice, Titolo, dataApertura, codStato) VALUES "
          "(1, '2019-0001', 'Completo', '2019-01-10', 1), (2, '2019-0002', 'Manca uno', '2019-01-11', 1), "
          "(3, '2019-0003', 'Nessuno', '2019-01-12', 1)");
  for (int model = 1; model <= 10; ++model) {
    // keyDocContratto ties the document to its model; prodoc is just the number padded to five
    // digits, so model 7 gives 00007.
    cn.exec("INSERT INTO Documenti (cnom, prodoc, keyIncarico, keyDocContratto) VALUES ('I00001', ?, 1, ?)",
            {QString("%1").arg(model, 5, 10, QChar('0')), model});
    if (model != 7)
      cn.exec("INSERT INTO Documenti (cnom, prodoc, keyIncarico, keyDocContratto) VALUES ('I00002', ?, 2, ?)",
              {QString("%1").arg(model, 5, 10, QChar('0')), model});
  }
  cn.exec("INSERT INTO Documenti (cnom, prodoc, keyIncarico, keyDocContratto) VALUES ('I00003', '00001', 3, 11)");
  auto mandati = [&] {
    return cn.scalar("SELECT group_concat(key || ':' || codice || ':' || codStato, ',') FROM Incarichi ORDER BY key")
        .toString();
  };
  aggiorna15_16();
  // The code must be emptied, not set to null: a null would make the row's whole text null, and
  // group_concat would skip the mandate instead of showing 2::4.
  EXPECT_EQ(mandati(), "1:2019-0001:1,2::4,3::4");

  // With no mandatory model, no mandate counts as complete.
  cn.exec("UPDATE ContrattoDoc SET TipoDoc = 3");
  // The step runs a second time on the same data, and now mandate 1, which passed before, goes
  // back too.
  aggiorna15_16();
  EXPECT_EQ(mandati(), "1::4,2::4,3::4");
}

TEST_F(Steps, DailyUpdateSwitchStartsAsTheEditionFlag) {
  const QString path = inst.dataFile("dbBrixo.mdb");
  testsupport::resetAll();
  QFile::remove(path);
  schematest::creaDatabase15(path);
  // The step takes no connection as argument, so the old file is opened under the name of the main
  // database, in the place of the one the fixture had opened.
  db::Connection old = db::open("cnDbBrixo", path);
  old.exec("DELETE FROM Accesso");
  old.exec("INSERT INTO Accesso (cod, nome, Dorasquel) VALUES (1, 'Studio', 'S'), (2, 'B', NULL), (3, 'C', 'N')");
  schema::aggEscludiAggQuotidiani16();
  // The new column takes over Dorasquel row by row, the null included. It is shown as a dash,
  // because a bare null would drop account 2 from the list.
  EXPECT_EQ(old.scalar("SELECT group_concat(cod || ':' || coalesce(escludiAggQuot, '-')) FROM Accesso ORDER BY cod")
                .toString(),
            "1:S,2:-,3:N");
  old.exec("UPDATE Accesso SET Dorasquel = 'N', escludiAggQuot = 'N' WHERE cod = 1");
  schema::aggEscludiAggQuotidiani16();  // applied once only
  EXPECT_EQ(old.scalar("SELECT escludiAggQuot FROM Accesso WHERE cod = 1").toString(), "N");
}

// An error in this part of the start is thrown on to the caller, unlike a failure while taking out
// the old causal titles, which is told in a message box and lets the start go on.
TEST_F(Steps, AddingTheAdvisorsNoteToAMissingTableReachesTheStartUp) {
  cn.exec("DROP TABLE Consulenti");
  EXPECT_THROW(schema::aggiornaStruttura(importazioni()), db::Error);
}

// SQLite can't drop a CHECK rule from a table in place, so allowing an empty code means building
// the table anew. The test watches what such a rebuild can lose: the rows, the counter, the other
// rules and the indexes.
TEST_F(Steps, TheMandateCodeLearnsToBeEmptyAndKeepsItsCounter) {
  cn.exec("DROP TABLE Incarichi");
  // The shape is copied, so forbidding the empty code here changes only this test's table and not
  // the schema's own definition.
  schema::Table shape = *schema::findTable(schema::DbFile::Main, "Incarichi");
  for (schema::Column& c : shape.columns)
    if (c.name == "codice") c.allowZeroLength = false;
  schema::createTable(cn, shape);
  cn.exec("INSERT INTO Incarichi (codice, Titolo, dataApertura) VALUES ('2019-0001', 'A', '2019-01-01'), "
          "('2019-0002', 'B', '2019-01-02'), ('2019-0003', 'C', '2019-01-03')");
  // Deleting the highest key sets the counter, 3, apart from the highest key left, 2. If the
  // rebuild lost the counter, the next mandate would get key 3 again; the insert further down must
  // get 4.
  cn.exec("DELETE FROM Incarichi WHERE key = 3");
  EXPECT_THROW(cn.exec("UPDATE Incarichi SET codice = '' WHERE key = 1"), db::Error);

  aggiorna15_16();  // also sends both mandates back before the contract, without a code

  EXPECT_EQ(cn.scalar("SELECT group_concat(key || ':' || codice || ':' || Titolo) FROM Incarichi ORDER BY key").toString(),
            "1::A,2::B");
  cn.exec("INSERT INTO Incarichi (codice, Titolo, dataApertura) VALUES ('', 'D', '2019-01-04')");
  EXPECT_EQ(cn.scalar("SELECT max(key) FROM Incarichi").toInt(), 4);
  // The empty code is accepted by now, so what refuses this row is the rule on Titolo, which must
  // have survived the rebuild.
  EXPECT_THROW(cn.exec("INSERT INTO Incarichi (codice, Titolo, dataApertura) VALUES ('', '', '2019-01-04')"), db::Error);
  schema::createDatabase(schema::DbFile::Main, inst.programFile("nuovo.mdb"));
  const db::Connection fresh = db::open("fresh", inst.programFile("nuovo.mdb"));
  EXPECT_EQ(schematest::forma(cn).value("incarichi"), schematest::forma(fresh).value("incarichi"));
}

// A database from before the unique index of the mandate codes, with codes on two mandates (the
// same text in other capitals too): each start tells them and keeps every row; once they are made
// unique the next start makes the index, and the database refuses a second holder from then on.
TEST_F(Steps, RepeatedMandateCodesAreToldAndKeptUntilTheIndexCanBeMade) {
  const auto indice = [&] {
    return cn.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Incarichi_codice'").toInt();
  };
  cn.exec("DROP INDEX Incarichi_codice");
  // Mandates 1 and 2 share a code, 3 and 4 share one but for the capitals, and 5 stands alone. The
  // empty codes of 6 and 7 do not count as repeated, since several mandates may wait for their
  // contract. The spaces around Secondo must not show in the message.
  cn.exec("INSERT INTO Incarichi (key, codice, Titolo, dataApertura) VALUES "
          "(1, '2019-0001', 'Primo', '2019-01-10'), (2, '2019-0001', ' Secondo ', '2019-01-11'), "
          "(3, '2019-abcd', 'Terzo', '2019-01-12'), (4, '2019-ABCD', 'Quarto', '2019-01-13'), "
          "(5, '2019-0002', 'Unico', '2019-01-14'), (6, '', 'Prima del contratto', '2019-01-15'), "
          "(7, '', 'Anche', '2019-01-16')");
  // Two starts with nothing corrected between them: the message must come back the second time,
  // with the seven rows still there and the index still not made.
  for (int avvio = 1; avvio <= 2; ++avvio) {
    SCOPED_TRACE(avvio);
    testsupport::ScriptedPrompter p;
    p.expectMsgBox(
        "Alcuni codici sono assegnati a più incarichi:\r\n2019-0001 - Primo\r\n2019-0001 - Secondo\r\n"
        "2019-abcd - Terzo\r\n2019-ABCD - Quarto\r\nCorreggerli nella scheda degli incarichi: finché restano "
        "ripetuti, un codice doppio non è impedito.");
    schema::aggiornaStruttura(importazioni());
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(cn.scalar("SELECT count(*) FROM Incarichi").toInt(), 7);
    EXPECT_EQ(indice(), 0);
  }
  // One mandate of each pair gets a free code, which is enough to make all the codes in use
  // unique.
  cn.exec("UPDATE Incarichi SET codice = '2019-0003' WHERE key = 2");
  cn.exec("UPDATE Incarichi SET codice = '2019-0004' WHERE key = 4");
  {
    testsupport::ScriptedPrompter p;  // nothing more to tell
    schema::aggiornaStruttura(importazioni());
  }
  EXPECT_EQ(indice(), 1);
  schema::createDatabase(schema::DbFile::Main, inst.programFile("nuovo.mdb"));
  const db::Connection fresh = db::open("fresh", inst.programFile("nuovo.mdb"));
  EXPECT_EQ(schematest::forma(cn).value("incarichi"), schematest::forma(fresh).value("incarichi"));
  // EXPECT_THROW would accept any db::Error; the catch also checks the number, so that only a
  // refusal for a duplicate key passes. The code 2019-0002 belongs to mandate 5.
  try {
    cn.exec("UPDATE Incarichi SET codice = '2019-0002' WHERE key = 1");
    ADD_FAILURE() << "a code on two mandates";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::err::kDuplicateKey);
  }
}

// A database from before the indexes of a product's holders and of a name's mandates, with rows
// in both tables, and one of this version saved while the holders' index held five columns: the
// next start makes each index as a new database has it, over the rows already there, and keeps
// every row; the start after finds them made.
TEST_F(Steps, TheReadingIndexesAreMadeOnAnOlderDatabase) {
  const auto indici = [&] {
    return cn.scalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'index' AND "
                     "name IN ('ProdottiMovimenti_prodPortData', 'IncarichiNomi_keyNome') ORDER BY name)")
        .toString();
  };
  cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, quote, quoteDopoOp) VALUES "
          "(1, 101, '2011-03-01', 10, 10), (2, 101, '2011-03-01', 5, 5), (1, 101, '2011-04-01', -10, 0), "
          "(1, 102, '2011-04-01', 3, 3)");
  cn.exec("INSERT INTO IncarichiNomi (keyIncarico, keyNome, dataInizio) VALUES (1, 7, '2011-03-01'), "
          "(2, 7, '2011-04-01'), (2, 8, '2011-04-01')");
  // Taken before any index is touched, as the measure for both cases: making an index must not
  // change a row.
  const QStringList movimenti = schematest::righe(cn, "ProdottiMovimenti"), nomi = schematest::righe(cn, "IncarichiNomi");
  schema::createDatabase(schema::DbFile::Main, inst.programFile("nuovo.mdb"));
  const db::Connection fresh = db::open("fresh", inst.programFile("nuovo.mdb"));
  // Makes sure that the new database has the index with its six columns, since the comparisons
  // further down take that database as their model.
  EXPECT_TRUE(schematest::forma(fresh).value("prodottimovimenti")
                  .contains("index codprod,codport,datope desc,key desc,quotedopoop,quote unique=0 origin=c partial=0"));
  const struct {
    const char* nome;
    QStringList sql;
    const char* prima;
  } casi[] = {
      {"older", {"DROP INDEX ProdottiMovimenti_prodPortData", "DROP INDEX IncarichiNomi_keyNome"}, ""},
      {"five columns",
       {"DROP INDEX ProdottiMovimenti_prodPortData",
        "CREATE INDEX ProdottiMovimenti_prodPortData ON ProdottiMovimenti (codprod, codport, datope DESC, key DESC, "
        "quoteDopoOp)"},
       "IncarichiNomi_keyNome,ProdottiMovimenti_prodPortData"},
  };
  // The cases build on each other: the second starts with the indexes that the first has had made,
  // and swaps one for its five-column form.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    for (const QString& sql : c.sql) cn.exec(sql);
    ASSERT_EQ(indici(), c.prima);
    schema::aggiornaStruttura(importazioni());
    // The names alone can't tell the second case apart, where both indexes exist from the
    // beginning. Only the comparison of the shapes below shows that the five-column index was
    // replaced and not taken as already made.
    EXPECT_EQ(indici(), "IncarichiNomi_keyNome,ProdottiMovimenti_prodPortData");
    EXPECT_EQ(schematest::righe(cn, "ProdottiMovimenti"), movimenti);
    EXPECT_EQ(schematest::righe(cn, "IncarichiNomi"), nomi);
    for (const char* t : {"prodottimovimenti", "incarichinomi"})
      EXPECT_EQ(schematest::forma(cn).value(t), schematest::forma(fresh).value(t)) << t;
    // The whole database as text, before and after one more start: equality means that the start
    // changed nothing in any table.
    const QString tutto = schematest::tutto(cn);
    schema::aggiornaStruttura(importazioni());
    EXPECT_EQ(schematest::tutto(cn), tutto);
  }
}

}  // namespace

namespace {

// The statements run in order on one database. A refused one leaves no row behind, so key 20 can
// be tried twice, and the checks after the loop read the rows that were accepted.
TEST_F(Steps, TablesOfTheUpgradesRefuseWhatTheyMustRefuse) {
  struct Case {
    const char* sql;
    bool accepted;
  };
  const Case cases[] = {
      {"INSERT INTO ContrattoDoc (key, TipoDoc) VALUES (20, 1)", false},  // no path
      {"INSERT INTO ContrattoDoc (key, TipoDoc, path) VALUES (20, NULL, '')", false},
      {"INSERT INTO ContrattoDoc (key, Descrizione, path) VALUES (21, '', '')", true},
      {"INSERT INTO ContrattoTipoDoc (key, Descrizione) VALUES (5, '')", false},
      {"INSERT INTO Incarichi (Titolo) VALUES ('Senza data')", false},
      {"INSERT INTO Incarichi (Titolo, dataApertura) VALUES ('', '2019-01-01')", false},
      {"INSERT INTO Incarichi (dataApertura, codice) VALUES ('2019-01-01', '')", true},
      {"INSERT INTO IncarichiNomi (keyIncarico, keyNome) VALUES (1, 7)", false},  // no dataInizio
      {"INSERT INTO IncarichiStato (Seque, descr) VALUES (50, '')", false},
      {"INSERT INTO IncarichiStato (Seque, descr) VALUES (50, 'Nuovo')", true},
      {"INSERT INTO IncarichiDocumenti (keyTipoDocContratto, Data) VALUES (1, '')", false},
      {"INSERT INTO ListePersonaliMaster (key, tipoLista) VALUES (1, 0)", false},
      {"INSERT INTO IndiciPersonaliMaster (key) VALUES (1)", false},
      {"INSERT INTO Profili (codNom, note) VALUES (7, '')", true},
      {"INSERT INTO nomiagg (codnom, tiponota, autorita, cittaEmittente) VALUES (7, 'N', '', '')", true},
  };
  for (const Case& c : cases) {
    bool accepted = true;
    try {
      cn.exec(c.sql);
    } catch (const db::Error&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, c.accepted) << c.sql;
  }
  // What is left out takes the table's default; a counter is given by the database.
  EXPECT_EQ(cn.scalar("SELECT TipoDoc || '/' || univoco || '/' || Seque FROM ContrattoDoc WHERE key = 21").toString(),
            "0/0/0");
  // The refused state with the empty description used up no number: the accepted one gets 5, right
  // after the highest key given before.
  EXPECT_EQ(cn.scalar("SELECT key FROM IncarichiStato WHERE descr = 'Nuovo'").toInt(), 5);
  // No WHERE is needed: of the three mandates tried, only the one with a date and without a title
  // was accepted.
  EXPECT_EQ(cn.scalar("SELECT codOggetto || codOggetto8 || codStato FROM Incarichi").toString(), "000");
}

}  // namespace
