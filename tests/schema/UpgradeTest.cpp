// The upgrade chains as a whole: an old main database reaches the current definitions,
// a repeated run changes nothing, a failing step leaves its table alone, and the version
// upgrade waits for the other workstations.
#include <gtest/gtest.h>

#include <QDir>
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

using testsupport::Contains;

const char* kTerminale = "1234567890";  // the workstation TempInstallation registers
const char* kConferma =
    "Procedo all'aggiornamento tabelle del database in uso\rAssicurarsi che non ci siano altri utenti al lavoro";

schema::DatabasiImportazioni importazioni() {
  return {shell::apriCausali, shell::apriConverti, shell::chiudiCausali, shell::chiudiConverti};
}

struct Upgrade : ::testing::Test {
  testsupport::TempInstallation inst;
  db::Connection cn{"cnDbBrixo"};

  // Puts a 01.5 main database in place of the new one and opens the installation.
  void apriVecchio(const QString& data = "10-05-2011",
                   const std::function<void(const db::Connection&)>& riempi = {}) {
    const QString path = inst.dataFile("dbBrixo.mdb");
    QFile::remove(path);
    schematest::creaDatabase15(path, data);
    if (riempi) {
      db::Connection old = db::open("fill", path);
      riempi(old);
      db::close("fill");
    }
    apri();
  }
  void apri() {
    inst.openDatabases();
    shell::creaCausali();
  }

  // A start, the version upgrade confirmed, and the start after it.
  void aggiornaTutto() {
    testsupport::ScriptedPrompter p;
    p.expectMsgBox(kConferma, ui::vbOK);
    schema::aggEscludiAggQuotidiani16();
    schema::aggiornaStruttura(importazioni());
    EXPECT_TRUE(schema::aggiorna15_16(kTerminale));
    schema::aggEscludiAggQuotidiani16();
    schema::aggiornaStruttura(importazioni());
  }

  // A main database made from the current definitions, opened as "fresh".
  db::Connection nuovo() {
    const QString path = QDir(inst.root()).filePath("nuovo.mdb");
    schema::createDatabase(schema::DbFile::Main, path);
    return db::open("fresh", path);
  }
};

// Rows of a 01.5 office that the conversions touch.
void riempiUfficio(const db::Connection& old) {
  // Catalogue copies with their TER and asset class, the pseudo-product and personal products.
  old.exec("INSERT INTO Prodotti (key, descr, tipo, flagTlxMot, TER, CodTipoCLI) VALUES "
           "(101, 'Fondo A', 1, 0, 1.5, 3), (102, 'Fondo B', 1, 0, 0, 1), (103, 'Fondo C', 1, 0, 0.8, NULL), "
           "(104, 'BTP', 11, 0, NULL, 5), (3000000, 'PCT', 0, 0, 0, 1), "
           "(3000001, 'Obbligazione mia', 11, 0, 2.0, 1), (3000002, 'Fondo mio', 10, 0, 0, 1)");
  old.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES "
           "(1, 101, '2011-03-01', 1000, 10), (1, 101, '2011-04-01', -500, -5)");
  old.exec("INSERT INTO Movimenti (codport, datope, importo, descri) VALUES (1, '2011-03-01', 1000, 'Versamento')");
  old.exec("INSERT INTO Portafogli (codPort, titoloPort, stato) VALUES (1, 'Portafoglio Rossi', 1)");
  old.exec("INSERT INTO Agenda (data, ora, respo, codNome, descr) VALUES ('2011-05-02', '10:30:00', 1, 7, 'Incontro')");
  old.exec("INSERT INTO Attivita (respo, data, codNome, descr) VALUES (1, '2011-05-02', 7, 'Telefonata')");
  old.exec("INSERT INTO Profili (codNom, dataComp, firmato, dataFirma) VALUES (7, '2011-01-10', 0, '1899-01-01')");
  old.exec("INSERT INTO Documenti (cnom, prodoc, desdoc, keyNome) VALUES ('N00007', '00001', 'Carta d''identità', 7)");
  old.exec("INSERT INTO nomi (cnom, cog, nom, TipoClass) VALUES (7, 'Rossi', 'Mario', 0), (8, 'Bianchi', 'Anna', 2)");
  old.exec("INSERT INTO nomiagg (codnom, tiponota, desnota) VALUES (7, 'N', 'C.I. AB123')");
  old.exec("INSERT INTO infoTlxMot (key, tasso) VALUES (3000001, 3.5)");
  old.exec("INSERT INTO causali (TitoloMovF) VALUES ('VERSAMENTO ASSEGNO')");
  // Proposal dates as the earlier texts: a date, none, and a text that is no date.
  old.exec("INSERT INTO Asset (key, codPort, dataProposta, dataAccettazione, Descrizione, dataEsecuzione) VALUES "
           "(1, 1, '2011-03-01', '15/03/2011', 'Accettata', '01/01/1899'), "
           "(2, 1, '2011-04-01', '01/01/1899', 'Eseguita', '2/5/2011'), "
           "(3, 1, '2011-04-02', 'da vedere', 'Illeggibile', '')");
}

TEST_F(Upgrade, OldDatabaseReachesTheCurrentDefinitions) {
  apriVecchio("10-05-2011", riempiUfficio);
  {
    db::Connection causali = db::open("causali", inst.dataFile("CAUSALI.mdb"));
    causali.exec("INSERT INTO causali (TitoloMovF, Azione) VALUES ('versamento assegno', 1), ('BONIFICO', 1), "
                 "('Versamento Assegno', 2)");
    db::close("causali");
  }
  aggiornaTutto();

  // Every table has the shape of a new database's; only the old causal list stays behind.
  db::Connection fresh = nuovo();
  const auto mine = schematest::forma(cn);
  const auto want = schematest::forma(fresh);
  for (auto it = want.cbegin(); it != want.cend(); ++it) {
    ASSERT_TRUE(mine.contains(it.key())) << it.key().toStdString();
    EXPECT_EQ(mine.value(it.key()), it.value()) << it.key().toStdString();
  }
  QStringList extra;
  for (const QString& t : mine.keys())
    if (!want.contains(t)) extra << t;
  EXPECT_EQ(extra, QStringList{"causali"});

  // The tables the chains seed hold the default rows of a new database.
  for (const char* t : {"TipologieUtente", "TipologieUtenteMACRO", "myConverti", "ContrattoDoc", "ContrattoTipoDoc",
                        "Parametri", "IncarichiFunzioni", "IncarichiOggetto", "IncarichiQualifiche", "IncarichiStato",
                        "IncarichiTipo", "StatoPort"})
    EXPECT_EQ(schematest::righe(cn, t), schematest::righe(fresh, t)) << t;
  // ... which are these.
  EXPECT_EQ(cn.scalar("SELECT descrizione FROM TipologieUtente WHERE cod = 2").toString(),
            "Titoli di Stato e governativi  breve termine");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM TipologieUtente WHERE codMACRO = 1 AND seq = 10 * cod").toInt(), 15);
  EXPECT_EQ(cn.scalar("SELECT group_concat(descrizione, '/') FROM TipologieUtenteMACRO").toString(),
            "Non definito/Azionario/Obbligazionario/Monetario/Altro");
  EXPECT_EQ(cn.scalar("SELECT group_concat(key || ':' || descr, '/') FROM IncarichiStato").toString(),
            "1:In vita/2:Chiuso/Archiviato/3:Sospeso/4:PreContratto");
  EXPECT_EQ(cn.scalar("SELECT group_concat(key) FROM ContrattoDoc WHERE TipoDoc IN (1, 2)").toString(),
            "1,2,3,4,5,6,7,8,9,10");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM ContrattoDoc WHERE path = ''").toInt(), 12);
  EXPECT_EQ(cn.scalar("SELECT group_concat(codStato || stato, ',') FROM StatoPort").toString(),
            "1V,2E,3C,5S,6N");
  auto parametri = cn.first("SELECT * FROM Parametri");
  ASSERT_TRUE(parametri);
  EXPECT_EQ(parametri->integer("flagContrattiPDF"), 1);
  EXPECT_EQ(parametri->text("intestaRiga1"), "Intestazione stampe riga 1");
  EXPECT_EQ(parametri->text("PiedeRiga2"), "Piede stampe riga 2");

  // TER and asset class moved to InfoProdotti; Prodotti keeps the personal products.
  EXPECT_EQ(schematest::righe(cn, "InfoProdotti"),
            (QStringList{"codtipocli=1 | key=103 | ter=0.8", "codtipocli=1 | key=3000001 | ter=2",
                         "codtipocli=3 | key=101 | ter=1.5", "codtipocli=5 | key=104 | ter=-1"}));
  EXPECT_EQ(cn.scalar("SELECT group_concat(key || ':' || tipo || ':' || flagTlxMot || ':' || Escluso, ',') "
                      "FROM Prodotti ORDER BY key")
                .toString(),
            "3000000:0:0: ,3000001:25:1: ,3000002:10:0: ");
  for (const char* gone : {"ProdottiCategoria", "ProdottiGestori", "ProdottiTipologia"}) EXPECT_FALSE(cn.tableExists(gone));

  // New columns got their values on the rows already there.
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM ProdottiMovimenti WHERE rappCambio = 0 AND rateoCed = 0 AND scoperto = 0 "
                      "AND Bolli = 0 AND Imposte = 0 AND Commissioni = 0 AND Spese = 0")
                .toInt(),
            2);
  EXPECT_EQ(cn.scalar("SELECT tipo FROM Movimenti").toInt(), 0);
  EXPECT_EQ(cn.scalar("SELECT keyIndicePers || '/' || keyIncarico FROM Portafogli").toString(), "0/0");
  EXPECT_EQ(cn.scalar("SELECT IncontroAnno || '/' || codIncarico FROM Agenda").toString(), "0/0");
  EXPECT_EQ(cn.scalar("SELECT IncontroAnno || '/' || codIncarico FROM Attivita").toString(), "0/0");
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM Profili WHERE note = ''").toInt(), 1);
  EXPECT_EQ(cn.scalar("SELECT keyNome || '/' || keyDocContratto || '/' || keyIncarico FROM Documenti").toString(),
            "7/0/0");
  EXPECT_EQ(schematest::righe(cn, "nomiagg"),
            QStringList{"autorita= | cittaemittente= | codnom=7 | dataemissione=1899-01-01 | datascad=<null> | "
                        "desnota=C.I. AB123 | tiponota=N"});
  EXPECT_EQ(cn.scalar("SELECT group_concat(cnom || ':' || TipoClass) FROM nomi ORDER BY cnom").toString(), "7:1,8:2");
  EXPECT_EQ(cn.scalar("SELECT escludiAggQuot FROM Accesso WHERE cod = 1").toString(), "S");  // the edition flag
  EXPECT_EQ(cn.scalar("SELECT tipoCalcCed + tipoIndice + spread + floor + cap + moltip FROM infoTlxMot").toInt(), 0);
  // The proposal dates stored as texts are dates now; what reads as no date is left alone.
  EXPECT_EQ(cn.scalar("SELECT group_concat(dataAccettazione || '|' || dataEsecuzione, ',') FROM "
                      "(SELECT * FROM Asset ORDER BY key)")
                .toString(),
            "2011-03-15|1899-01-01,1899-01-01|2011-05-02,da vedere|");

  // The old causal list takes one matching title out of the user's codes at each start.
  db::Connection causali = db::open("causali", inst.dataFile("CAUSALI.mdb"));
  EXPECT_EQ(schematest::righe(causali, "causali"),
            QStringList{"azione=1 | ndg=<null> | titolomovf=BONIFICO | titoloport=<null> | titoloprod=<null>"});
  EXPECT_FALSE(db::isOpen("cnCausali"));
  EXPECT_FALSE(db::isOpen("cnConverti"));

  // The chains leave the version row to the main menu.
  EXPECT_EQ(cn.scalar("SELECT versione FROM Versione WHERE cod = 1").toString(), "01.5");
}

TEST_F(Upgrade, ChainsRunAgainChangeNothing) {
  struct Case {
    const char* name;
    bool old;
  };
  for (const Case& c : {Case{"nuovo", false}, Case{"01.5", true}}) {
    SCOPED_TRACE(c.name);
    testsupport::resetAll();
    if (c.old) {
      apriVecchio("10-05-2011", riempiUfficio);
      aggiornaTutto();
    } else {
      QFile::remove(inst.dataFile("dbBrixo.mdb"));
      schema::createDatabase(schema::DbFile::Main, inst.dataFile("dbBrixo.mdb"));
      apri();
    }
    const QString before = schematest::tutto(cn);
    aggiornaTutto();
    EXPECT_EQ(schematest::tutto(cn), before);
  }
}

TEST_F(Upgrade, FailingStepLeavesItsTableAsItWasAndTheChainGoesOn) {
  apriVecchio("10-05-2011", [](const db::Connection& old) {
    riempiUfficio(old);
    for (const char* t : {"ProdottiMovimenti", "Portafogli"})
      old.exec(QString("CREATE TRIGGER blocca_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'bloccato'); END").arg(t));
  });
  const QStringList portafogli = schematest::forma(cn).value("portafogli");
  const QStringList righePortafogli = schematest::righe(cn, "Portafogli");
  const QString righeMovimenti = cn.scalar("SELECT group_concat(key || ':' || importo || ':' || quote) "
                                           "FROM ProdottiMovimenti").toString();

  aggiornaTutto();

  // Every step that writes the portfolios' rows fails there, and leaves nothing behind.
  EXPECT_EQ(schematest::forma(cn).value("portafogli"), portafogli);
  EXPECT_EQ(schematest::righe(cn, "Portafogli"), righePortafogli);
  // So do the steps that write every movement; those that find no empty value to mend
  // write no row and are done.
  for (const char* c : {"rappCambio", "Bolli", "Imposte", "Commissioni", "Spese"})
    EXPECT_FALSE(cn.columnExists("ProdottiMovimenti", c)) << c;
  for (const char* c : {"rateoCed", "scoperto"}) EXPECT_TRUE(cn.columnExists("ProdottiMovimenti", c)) << c;
  EXPECT_EQ(cn.scalar("SELECT group_concat(key || ':' || importo || ':' || quote) FROM ProdottiMovimenti").toString(),
            righeMovimenti);
  // The steps after them did their work.
  db::Connection fresh = nuovo();
  for (const char* t : {"movimenti", "agenda", "documenti", "incarichi", "contrattodoc", "infoprodotti"})
    EXPECT_EQ(schematest::forma(cn).value(t), schematest::forma(fresh).value(t)) << t;
  EXPECT_EQ(cn.scalar("SELECT count(*) FROM IncarichiStato").toInt(), 4);
}

TEST_F(Upgrade, AStepWithoutTrapStopsTheVersionUpgrade) {
  apriVecchio("10-05-2011", [](const db::Connection& old) {
    riempiUfficio(old);
    old.exec("CREATE TRIGGER blocca BEFORE UPDATE ON nomi BEGIN SELECT RAISE(ABORT, 'bloccato'); END");
  });
  schema::aggiornaStruttura(importazioni());
  testsupport::ScriptedPrompter p;
  p.expectMsgBox(kConferma, ui::vbOK);
  EXPECT_THROW(schema::aggiorna15_16(kTerminale), db::Error);
  // The steps before it are done, the one that failed left nothing.
  EXPECT_TRUE(cn.tableExists("ContrattoDoc"));
  EXPECT_EQ(cn.scalar("SELECT flagTlxMot FROM Prodotti WHERE key = 3000001").toInt(), 1);
  EXPECT_EQ(cn.scalar("SELECT TipoClass FROM nomi WHERE cnom = 7").toInt(), 0);
}

TEST_F(Upgrade, VersionUpgradeWaitsForTheOtherWorkstations) {
  apriVecchio();
  const QString before = schematest::tutto(cn);
  cn.exec("INSERT INTO terminali (nuterm, descr, accspe) VALUES ('555', 'Sportello 2', 1), ('777', 'Ufficio', 0)");
  const QString withOthers = schematest::tutto(cn);
  {
    testsupport::ScriptedPrompter p;
    p.expectMsgBox(kConferma, ui::vbOK);
    p.expectMsgBox(Contains("risultano al lavoro altri terminali (Sportello 2)"));
    EXPECT_FALSE(schema::aggiorna15_16(kTerminale));
    EXPECT_EQ(ui::iconOf(p.lastStyle()), ui::vbExclamation);
  }
  EXPECT_EQ(schematest::tutto(cn), withOthers);

  cn.exec("UPDATE terminali SET accspe = 0 WHERE nuterm = '555'");
  {
    testsupport::ScriptedPrompter p;  // Cancel: nothing runs
    p.expectMsgBox(kConferma, ui::vbCancel);
    EXPECT_FALSE(schema::aggiorna15_16(kTerminale));
  }
  cn.exec("DELETE FROM terminali WHERE nuterm IN ('555', '777')");
  EXPECT_EQ(schematest::tutto(cn), before);

  {
    testsupport::ScriptedPrompter p;  // only this workstation at work
    p.expectMsgBox(kConferma, ui::vbOK);
    EXPECT_TRUE(schema::aggiorna15_16(kTerminale));
    EXPECT_EQ(ui::buttonsOf(p.lastStyle()), ui::vbOKCancel);
  }
  EXPECT_TRUE(cn.tableExists("ContrattoDoc"));
  EXPECT_FALSE(ui::hourglass());
}

}  // namespace
