// Putting a saved copy in place of the main database: the list of copies, the replacement and
// the refusals that leave the database as it was.
#include <QHeaderView>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <filesystem>

#include <sys/mount.h>
#include <sys/stat.h>

#include "backup/Copie.h"
#include "backup/Ripristino.h"
#include "backup/Salvataggio.h"
#include "platform/db/OpenLock.h"
#include "platform/db/Presence.h"
#include "platform/text/Text.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "shell/Log.h"
#include "shell/Workstation.h"
#include "tests/backup/Fixture.h"
#include "tests/schema/OldDatabase.h"
#include "tests/support/Presenze.h"
#include "tests/support/SecondaPostazione.h"
#include "tests/support/SenzaBlocchi.h"

using namespace backuptest;
using testsupport::Contains;
using testsupport::ScriptedPrompter;

namespace {

QStringList percorsi(QTreeWidget* l) {
  QStringList out;
  for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
  return out;
}

void clicca(QTreeWidget* l, int riga) {
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(riga)).center());
}

// The question before a restore: where the database in use will be kept, then the lines that
// say what the copy and the database in use hold.
QString domanda(const QString& database, const QString& scelta, const QString& conservato, const QString& righe) {
  return "Vuoi sostituire il database " + database + " con " + scelta +
         " ?\rSe rispondi si i dati in esso contenuti saranno conservati in " + conservato + righe;
}

// The file's time of last change set to `quando`.
void datata(const QString& file, const QDateTime& quando) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
}

const QString kSenzaAccesso =
    "\rAttenzione: la copia scelta non ha account: alla ripartenza BRIXO si aprirà senza chiedere nome e password.";

}  // namespace

class Ripristino : public Salvataggi {
 protected:
  void SetUp() override {
    Salvataggi::SetUp();
    db::close(shell::cnDbBrixo);
    shell::state().percorsoDbBrixo = database();
    shell::impostaAdesso(QTime(15, 42, 0));  // with the day of the fixture: the kept copies' names
  }
  void TearDown() override {
    shell::impostaAdesso(QTime());
    Salvataggi::TearDown();
  }
  // A whole database holding `nomi` names, at `file`.
  void copia(const QString& file, int nomi) {
    ASSERT_TRUE(QFile::copy(database(), file));
    esegui(file, "DELETE FROM nomi WHERE cnom > ?", {nomi});
  }
  QTreeWidget* elenco() { return testsupport::control<QTreeWidget>(forms::loaded("Dbsalva"), "ListView1"); }
  // What a restore leaves beside the database: its copy, the database kept aside, a journal.
  QStringList restiDiRipristino() const {
    return QDir(inst().dataFolder())
        .entryList({"dbBrixo.mdb.*", "dbBrixo.mdb-journal"}, QDir::Files | QDir::Hidden | QDir::System);
  }
  // The replaced databases kept beside `file`, oldest first.
  static QStringList conservati(const QString& file) {
    const QFileInfo fi(file);
    return fi.absoluteDir().entryList({fi.fileName() + ".sostituito-*"}, QDir::Files, QDir::Name);
  }
  static bool soloDelProprietario(const QString& file) {
    return (QFile::permissions(file) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) ==
           QFile::Permissions();
  }
};

TEST_F(Ripristino, TheListShowsTheCopiesThereAreInTheirOrder) {
  ScriptedPrompter p;
  forms::load("Dbsalva");
  EXPECT_EQ(elenco()->topLevelItemCount(), 0);
  p.expectMsgBox("Non hai scelto il percorso");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  forms::unload("Dbsalva");

  // A save's work copy is never offered: a save cut short leaves it empty or half written.
  copia(programma("DbBrixo/NonServe.mdb"), 10);
  forms::load("Dbsalva");
  EXPECT_EQ(elenco()->topLevelItemCount(), 0);
  forms::unload("Dbsalva");

  copia(programma("salvo/dbBrixo2.mdb"), 12);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  copia(programma("salvo/dbBrixo.mdb"), 13);
  QWidget* f = forms::load("Dbsalva");
  EXPECT_EQ(f->windowTitle(), "Lista dbase salvati da questo terminale");
  EXPECT_EQ(percorsi(elenco()), QStringList({backup::copiaSalvata(0), backup::copiaSalvata(1), backup::copiaSalvata(2)}));
  const QTreeWidgetItem* primo = elenco()->topLevelItem(0);
  EXPECT_EQ(primo->text(2), QString::number(QFileInfo(backup::copiaSalvata(0)).size()));
  EXPECT_EQ(primo->text(1), text::generalDate(QFileInfo(backup::copiaSalvata(0)).lastModified()));
  // The headings sort as text, each click the other way: first descending, then ascending.
  forms::show("Dbsalva");
  QHeaderView* titoli = elenco()->header();
  const QPoint percorso(titoli->sectionViewportPosition(0) + 10, titoli->height() / 2);
  QTest::mouseClick(titoli->viewport(), Qt::LeftButton, {}, percorso);
  EXPECT_EQ(percorsi(elenco()).first(), backup::copiaSalvata(2));
  QTest::mouseClick(titoli->viewport(), Qt::LeftButton, {}, percorso);
  EXPECT_EQ(percorsi(elenco()).first(), backup::copiaSalvata(0));
}

TEST_F(Ripristino, SostituisciPutsTheChosenCopyInPlaceAndEndsTheProgram) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  copia(programma("salvo/dbBrixo1.mdb"), 11);
  shelltest::writeText(database() + "-journal", "giornale del database rovinato");
  // What a restore cut short in its first step leaves: gone with the next restore.
  shelltest::writeText(database() + ".ripristino", "");
  shelltest::writeText(database() + ".ripristino.Xb31kq", "mezza copia");
  datata(backup::copiaSalvata(1), QDateTime(QDate(2024, 5, 16), QTime(18, 5, 30)));
  datata(database(), QDateTime(QDate(2024, 5, 17), QTime(9, 30)));
  const QByteArray scelta = contenuto(backup::copiaSalvata(1));
  // The question and the message name the kept copy as it will be: the next number, the
  // program's day and time.
  const QString conservato = database() + ".sostituito-000001-20240517-154200";
  const QString righe = "\rCopia scelta: studio «Studio Prova», salvata il 16/05/2024 alle 18:05: 11 nominativi, "
                        "0 portafogli, 0 movimenti.\rDatabase in uso: studio «Studio Prova», modificato il 17/05/2024 "
                        "alle 09:30: 30 nominativi, 0 portafogli, 0 movimenti.";
  ScriptedPrompter p;
  forms::show("Dbsalva");
  clicca(elenco(), 1);
  EXPECT_EQ(forms::controlText(forms::loaded("Dbsalva"), "persel"), backup::copiaSalvata(1));
  p.expectMsgBox(domanda(database(), backup::copiaSalvata(1), conservato, righe), ui::vbNo);
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(ui::defaultButtonOf(p.lastStyle()), 1);
  EXPECT_NE(contenuto(database()), scelta);
  const QByteArray prima = contenuto(database());
  p.expectMsgBox(domanda(database(), backup::copiaSalvata(1), conservato, righe), ui::vbYes)
      .expectMsgBox("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma\r"
                    "Il database sostituito è conservato in " +
                    conservato);
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), scelta);
  EXPECT_EQ(contenuto(backup::copiaSalvata(1)), scelta);  // the chosen copy stays
  // The database replaced stays aside as it was, its owner's alone, under the name the question gave.
  ASSERT_EQ(restiDiRipristino(), conservati(database()));
  ASSERT_EQ(conservati(database()), QStringList({QFileInfo(conservato).fileName()}));
  EXPECT_EQ(contenuto(conservato), prima);
  EXPECT_TRUE(soloDelProprietario(conservato));
  EXPECT_EQ(conta(database(), "nomi"), 11);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(marcatore(), "N");
}

TEST_F(Ripristino, ACopyThatCannotBeReadOrADatabaseInUseIsRefused) {
  shelltest::writeText(programma("salvo/dbBrixo.mdb"), QByteArray(8192, 'x'));
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  forms::show("Dbsalva");
  clicca(elenco(), 0);
  p.expectMsgBox("Il database scelto non è leggibile o è danneggiato:\r" + backup::copiaSalvata(0) +
                 "\rIl database in uso non è stato sostituito.");
  forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_FALSE(shell::programEnded());
  EXPECT_TRUE(forms::loaded("Dbsalva"));

  // A whole copy while another workstation holds the database.
  copia(programma("salvo/dbBrixo1.mdb"), 5);
  testsupport::SecondaPostazione altra(database(), "UPDATE Accesso SET nome = nome", 3000);
  altra.tieni(1000);
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(1), database()).esito,
            backup::EsitoSostituzione::DatabaseInUso);
  EXPECT_TRUE(altra.attendi().tutteRiuscite());
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(restiDiRipristino(), QStringList());
}

// What is not a saved copy of this program's main database never takes its place: the
// database stays byte for byte, and nothing of the attempt is left beside it. A copy is taken
// only when its schema is exactly the program's own: a table given a constraint of its own (a
// unique code whose conflicts silently replace or drop the rows saved), an index missing or
// changed, a table of another kind, a column of its own, a trigger, a view, a table or an index
// of its own, a version or a header that is not the program's are each named with what differs.
TEST_F(Ripristino, WhatIsNoSavedMainDatabaseIsRefused) {
  const QString prodotti = programma("Prodotti.mdb");
  const QString estraneo = programma("estraneo.mdb");
  db::open("estraneo", estraneo, {.create = true}).exec("CREATE TABLE clienti (nome TEXT)");
  db::close("estraneo");
  const QString vuoto = programma("salvo/vuoto.mdb");
  QDir().mkpath(programma("salvo"));
  shelltest::writeText(vuoto, "");
  // A whole copy of the database, changed by `sql`.
  const auto cambiata = [&](const QString& nome, const QStringList& sql, const QVariantList& p = {}) {
    const QString file = programma("salvo/" + nome + ".mdb");
    copia(file, 30);
    for (const QString& istruzione : sql) esegui(file, istruzione, istruzione.contains('?') ? p : QVariantList());
    return file;
  };
  const auto versione = [&](const QString& nome, const QVariant& v) {
    return cambiata(nome, {"UPDATE Versione SET versione = ? WHERE cod = 1"}, {v});
  };
  // A whole copy whose table is made again, rows and indexes kept, from the program's own
  // definition with `piu` before its last bracket.
  const auto rifatta = [&](const QString& nome, const QString& tabella, const QString& piu) {
    const QString file = programma("salvo/" + nome + ".mdb");
    copia(file, 30);
    QString sql = schema::createTableSql(*schema::findTable(schema::DbFile::Main, tabella));
    sql.chop(1);
    schema::rebuildTable(db::open("rifai", file), tabella, sql + piu);
    db::close("rifai");
    return file;
  };
  copia(backup::copiaLavoro(), 12);  // whole, but a save's work copy
  schema::Table soloCnom = *schema::findTable(schema::DbFile::Main, "nomi");
  QStringList colonneNomi;
  for (const schema::Column& c : soloCnom.columns)
    if (c.name != "cnom") colonneNomi << c.name;
  soloCnom.columns.erase(std::remove_if(soloCnom.columns.begin(), soloCnom.columns.end(),
                                        [](const schema::Column& c) { return c.name != "cnom"; }),
                         soloCnom.columns.end());
  const QString nonAdatto = "Il file scelto non è un database di BRIXO utilizzabile (";
  const QString nonSostituito = "\rIl database in uso non è stato sostituito.";
  const QString mancano = "mancano le tabelle Versione, Accesso, terminali, nomi, Portafogli, ProdottiMovimenti, Movimenti";
  const QString nonUtilizzabile = " non è utilizzabile dalla versione 01.6 del programma";
  const QString nonPrevisto = ", che il programma non prevede";
  const struct {
    QString file, motivo;
  } casi[] = {
      {vuoto, "il file è vuoto"},
      {estraneo, mancano},
      {prodotti, mancano},
      {versione("nuova", "01.7"), "la versione 01.7" + nonUtilizzabile},
      {versione("vecchia", "01.4"), "la versione 01.4" + nonUtilizzabile},
      {versione("zero", "0"), "la versione 0" + nonUtilizzabile},
      {versione("zerouno", "00.1"), "la versione 00.1" + nonUtilizzabile},
      {versione("senza", ""), "manca la versione del database"},
      {versione("nulla", QVariant()), "manca la versione del database"},
      {cambiata("schema", {"PRAGMA user_version = -7"}), "la versione dello schema (user_version) è -7 invece di 0"},
      {cambiata("trigger", {"CREATE TRIGGER svuota AFTER INSERT ON Movimenti BEGIN DELETE FROM nomi; END"}),
       "contiene il trigger svuota" + nonPrevisto},
      {cambiata("vista", {"CREATE VIEW elenco AS SELECT cog FROM nomi"}), "contiene la vista elenco" + nonPrevisto},
      {cambiata("tabella", {"CREATE TABLE appunti (testo TEXT)"}), "contiene la tabella appunti" + nonPrevisto},
      {cambiata("indice", {"CREATE INDEX nomi_tel ON nomi (tel)"}), "contiene l'indice nomi_tel" + nonPrevisto},
      {cambiata("unico", {"DROP INDEX nomi_cogID", "CREATE UNIQUE INDEX nomi_cogID ON nomi (cog)"}),
       "l'indice nomi_cogID è diverso da quello del programma: definito «CREATE UNIQUE INDEX nomi_cogID ON nomi (cog)» "
       "invece di «CREATE INDEX \"nomi_cogID\" ON \"nomi\" (\"cog\")»"},
      // Three cash movements of one portfolio saved "ok" would leave one row; a second name
      // of a surname would be dropped as saved.
      {rifatta("sostituisce", "Movimenti", ", UNIQUE (codport) ON CONFLICT REPLACE)"),
       "la tabella Movimenti ha il vincolo «UNIQUE (codport) ON CONFLICT REPLACE»" + nonPrevisto},
      {rifatta("ignora", "nomi", ", UNIQUE (cog) ON CONFLICT IGNORE)"),
       "la tabella nomi ha il vincolo «UNIQUE (cog) ON CONFLICT IGNORE»" + nonPrevisto},
      // Two mandates coded M-001 would be stored.
      {cambiata("senzacodice", {"DROP INDEX Incarichi_codice"}), "manca l'indice Incarichi_codice"},
      {cambiata("codicenullo", {"DROP INDEX Incarichi_codice", "CREATE UNIQUE INDEX Incarichi_codice ON Incarichi "
                                                               "(codice) WHERE 0"}),
       "l'indice Incarichi_codice è diverso da quello del programma: definito «CREATE UNIQUE INDEX Incarichi_codice ON "
       "Incarichi (codice) WHERE 0» invece di «CREATE UNIQUE INDEX \"Incarichi_codice\" ON \"Incarichi\" (\"codice\") "
       "WHERE codice <> ''»"},
      // The workstations' read of the program would fail on it.
      {rifatta("senzarowid", "terminali", ") WITHOUT ROWID"), "la tabella terminali è WITHOUT ROWID" + nonPrevisto},
      {cambiata("generata", {"ALTER TABLE nomi ADD COLUMN intero TEXT GENERATED ALWAYS AS (cog || ' ' || nom)"}),
       "la tabella nomi ha la colonna generata intero" + nonPrevisto},
      {cambiata("detentori",
                {"DROP INDEX ProdottiMovimenti_prodPortData",
                 "CREATE INDEX ProdottiMovimenti_prodPortData ON ProdottiMovimenti (codprod, codport, datope DESC, key DESC)"}),
       "l'indice ProdottiMovimenti_prodPortData è diverso da quello del programma: definito «CREATE INDEX "
       "ProdottiMovimenti_prodPortData ON ProdottiMovimenti (codprod, codport, datope DESC, key DESC)» invece di «CREATE "
       "INDEX \"ProdottiMovimenti_prodPortData\" ON \"ProdottiMovimenti\" (\"codprod\", \"codport\", \"datope\" DESC, "
       "\"key\" DESC, \"quoteDopoOp\", \"quote\")»"},
      {cambiata("importo", {"ALTER TABLE Movimenti DROP COLUMN importo"}),
       "alla tabella Movimenti mancano le colonne importo"},
      {cambiata("unacolonna", {"DROP TABLE nomi", schema::createTableSql(soloCnom)}),
       "alla tabella nomi mancano le colonne " + colonneNomi.join(", ")},
  };
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  for (const auto& c : casi) {
    const QByteArray scelta = contenuto(c.file);
    forms::setControlText(f, "persel", c.file);
    p.expectMsgBox(nonAdatto + c.motivo + "):\r" + c.file + nonSostituito);
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(contenuto(database()), prima) << c.file.toStdString();
    EXPECT_EQ(contenuto(c.file), scelta) << c.file.toStdString();
    EXPECT_EQ(restiDiRipristino(), QStringList()) << c.file.toStdString();
  }
  forms::setControlText(f, "persel", backup::copiaLavoro());
  p.expectMsgBox("Il file scelto è la copia di lavoro di un salvataggio, non una copia salvata:\r" +
                 backup::copiaLavoro() + nonSostituito);
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(p.pending(), 0);
  EXPECT_FALSE(shell::programEnded());
}

// A whole copy of either version the program knows is taken: its own (also without the unique
// index of the mandates' codes while two mandates share one, as the chains leave it), the one its
// version upgrade brings forward, as an office's database of that release was (without the
// columns, tables and indexes the upgrade adds, with the old tables it takes away), one of
// that release brought up to date by the chains (columns added at the end of their tables, a
// table made again, the old causal list left, the proposal dates in their older shape), and its
// own saved while the holders' index held five columns, which the next start makes again.
TEST_F(Ripristino, ACopyOfTheProgramOrOfTheReleaseBeforeIsTaken) {
  QDir().mkpath(programma("salvo"));
  const QString rilascio15 = programma("salvo/rilascio15.mdb");
  schematest::creaDatabase15(rilascio15);
  const QString etichetta15 = programma("salvo/etichetta15.mdb");
  copia(etichetta15, 13);
  esegui(etichetta15, "UPDATE Versione SET versione = '01.5' WHERE cod = 1");
  const QString attuale = programma("salvo/attuale.mdb");
  copia(attuale, 12);
  // Two mandates sharing a code keep the chains from making the codes' unique index: the start
  // says which, until they are mended.
  const QString codiciRipetuti = programma("salvo/codiciripetuti.mdb");
  copia(codiciRipetuti, 12);
  esegui(codiciRipetuti, "DROP INDEX Incarichi_codice");
  esegui(codiciRipetuti, "INSERT INTO Incarichi (codice, Titolo, dataApertura) VALUES ('M-001', 'Primo', '2024-01-02'), "
                         "('M-001', 'Secondo', '2024-01-03')");

  const QString aggiornato = programma("salvo/aggiornato.mdb");
  const QByteArray inUso = contenuto(database());
  QFile::remove(database());
  schematest::creaDatabase15(database());
  const_cast<testsupport::TempInstallation&>(inst()).openDatabases();
  {
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Procedo all'aggiornamento tabelle"), ui::vbOK);
    schema::aggEscludiAggQuotidiani16();
    schema::aggiornaStruttura();
    ASSERT_TRUE(schema::aggiorna15_16("1234567890"));
    schema::aggEscludiAggQuotidiani16();
    schema::aggiornaStruttura();
    principale().exec("UPDATE Versione SET versione = '01.6' WHERE cod = 1");
    ASSERT_TRUE(principale().tableExists("causali"));
    ASSERT_NE(principale().scalar("SELECT sql FROM sqlite_master WHERE name = 'Movimenti'").toString(),
              schema::createTableSql(*schema::findTable(schema::DbFile::Main, "Movimenti")));
  }
  db::closeAll();
  ASSERT_TRUE(QFile::copy(database(), aggiornato));
  shelltest::writeText(database(), inUso);

  const QString detentori = programma("salvo/detentori.mdb");
  copia(detentori, 11);
  esegui(detentori, "DROP INDEX ProdottiMovimenti_prodPortData");
  // As the program made it then.
  esegui(detentori, "CREATE INDEX \"ProdottiMovimenti_prodPortData\" ON \"ProdottiMovimenti\" (\"codprod\", "
                    "\"codport\", \"datope\" DESC, \"key\" DESC, \"quoteDopoOp\")");

  for (const QString& c : {rilascio15, etichetta15, attuale, codiciRipetuti, aggiornato, detentori}) {
    const backup::Sostituzione s = backup::sostituisciDatabase(c, database());
    EXPECT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << c.toStdString() << ": " << s.dettaglio.toStdString();
    EXPECT_EQ(contenuto(database()), contenuto(c)) << c.toStdString();
  }
}

// The file and the one SQLite keeps beside it ("-wal", "-journal") as `scrivi` leaves them while
// its connection and the transaction it returns are still open: what a copy taken then holds.
void comeAperta(const QString& file, const QString& accanto,
                const std::function<std::unique_ptr<db::Transaction>(const db::Connection&)>& scrivi) {
  {
    db::Connection cn = db::open("aperta", file);
    const std::unique_ptr<db::Transaction> tx = scrivi(cn);
    for (const QString& f : {file, file + accanto}) ASSERT_TRUE(QFile::copy(f, f + ".copia"));
  }
  db::close("aperta");
  for (const QString& f : {file, file + accanto}) {
    QFile::remove(f);
    ASSERT_TRUE(QFile::rename(f + ".copia", f));
  }
  ASSERT_GT(QFileInfo(file + accanto).size(), 0);
}

// A copy is read as SQLite reads it, with what lies beside it, and never changed: the last
// transaction of a copy in WAL mode, still in its -wal, is restored with it, and the database
// is back in the rollback journal with nothing beside it; a transaction cut short, whose
// journal is hot beside the copy, is undone.
TEST_F(Ripristino, ACopyIsRestoredWithItsWalOrItsJournal) {
  QDir().mkpath(programma("salvo"));
  const QString wal = programma("salvo/wal.mdb");
  copia(wal, 13);
  comeAperta(wal, "-wal", [](const db::Connection& cn) {
    EXPECT_EQ(cn.scalar("PRAGMA journal_mode = WAL").toString(), "wal");
    cn.exec("PRAGMA wal_autocheckpoint = 0");
    cn.exec("UPDATE nomi SET cog = 'Nel giornale' WHERE cnom = 1");
    return std::unique_ptr<db::Transaction>();
  });
  const QString giornale = programma("salvo/giornale.mdb");
  copia(giornale, 13);
  // A transaction that has written into the file and not yet committed: the file as a machine
  // switched off then leaves it, with its journal.
  comeAperta(giornale, "-journal", [](const db::Connection& cn) {
    cn.exec("PRAGMA cache_size = 1");
    auto tx = std::make_unique<db::Transaction>(cn);
    cn.exec("UPDATE nomi SET cog = 'A metà'");
    for (int i = 0; i < 300; ++i) cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(900, 'x')});
    return tx;
  });

  const struct {
    QString file, accanto, cognome;
  } casi[] = {{wal, wal + "-wal", "Nel giornale"}, {giornale, giornale + "-journal", "Cognome1"}};
  for (const auto& c : casi) {
    const QByteArray scelta = contenuto(c.file), accanto = contenuto(c.accanto);
    const backup::Sostituzione s = backup::sostituisciDatabase(c.file, database());
    ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << c.file.toStdString() << ": " << s.dettaglio.toStdString();
    EXPECT_EQ(leggi(database(), "SELECT cog FROM nomi WHERE cnom = 1").toString(), c.cognome);
    EXPECT_EQ(conta(database(), "nomi"), 13);
    EXPECT_EQ(conta(database(), "Noteport"), 0);
    EXPECT_EQ(leggi(database(), "PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(leggi(database(), "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(restiDiRipristino(), conservati(database()));
    EXPECT_EQ(QDir(inst().dataFolder()).entryList({"*-wal", "*-shm", "*-journal"}, QDir::Files | QDir::Hidden),
              QStringList());
    // The chosen files are as they were, with nothing made beside them.
    EXPECT_EQ(contenuto(c.file), scelta);
    EXPECT_EQ(contenuto(c.accanto), accanto);
    EXPECT_FALSE(QFileInfo::exists(c.file + "-shm"));
  }

  // A WAL that cannot be read refuses the copy, naming it.
  QFile::remove(wal + "-wal");
  ASSERT_TRUE(QDir().mkdir(wal + "-wal"));
  const QByteArray prima = contenuto(database());
  const backup::Sostituzione s = backup::sostituisciDatabase(wal, database());
  EXPECT_EQ(backup::messaggioSostituzione(s, wal), "Il database scelto non è leggibile o è danneggiato (Impossibile leggere " +
                                                       wal + "-wal: " + qt_error_string(EISDIR) + "):\r" + wal +
                                                       "\rIl database in uso non è stato sostituito.");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), conservati(database()));
}

// A journal that is no hot journal, as journal_mode TRUNCATE (empty) and PERSIST (its header
// zeroed) leave it after their last commit, is one SQLite ignores: the copy is restored without
// it, the chosen files left as they were.
TEST_F(Ripristino, ACopyWithAColdJournalBesideItIsRestoredWithoutIt) {
  for (const char* modo : {"TRUNCATE", "PERSIST"}) {
    SCOPED_TRACE(modo);
    const QString scelta = programma("salvo/dbBrixo1.mdb");
    QFile::remove(scelta + "-journal");
    QFile::remove(scelta);
    copia(scelta, 13);
    {
      db::Connection cn = db::open("freddo", scelta);
      EXPECT_EQ(cn.scalar(QString("PRAGMA journal_mode = ") + modo).toString().toUpper(), modo);
      cn.exec("UPDATE nomi SET cog = 'Dopo il giornale' WHERE cnom = 1");
    }
    db::close("freddo");
    const QByteArray giornale = contenuto(scelta + "-journal");
    ASSERT_NE(giornale, "<mancante>");
    EXPECT_TRUE(giornale.isEmpty() || giornale.left(28) == QByteArray(28, '\0'));
    const QByteArray copiaScelta = contenuto(scelta);
    const backup::Sostituzione s = backup::sostituisciDatabase(scelta, database());
    ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << backup::messaggioSostituzione(s, scelta).toStdString();
    EXPECT_EQ(leggi(database(), "SELECT cog FROM nomi WHERE cnom = 1").toString(), "Dopo il giornale");
    EXPECT_EQ(conta(database(), "nomi"), 13);
    EXPECT_EQ(QDir(inst().dataFolder()).entryList({"*-journal"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(contenuto(scelta), copiaScelta);
    EXPECT_EQ(contenuto(scelta + "-journal"), giornale);
  }
}

// Other workstations at work are named, with the way to let the database go: those marked at
// work whose program holds its presence (one marked by a program that is gone does not count);
// a program that holds the file open, even idle, is another workstation that would go on with
// the old file.
TEST_F(Ripristino, AReplacementWaitsForEveryOtherWorkstationToLeave) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  esegui(database(), "INSERT INTO terminali (nuterm, descr, accspe, cod) VALUES ('999', 'Ufficio 2', 1, 5), "
                     "('998', ' ', 1, 6), ('997', 'Spento', 0, 7), ('996', 'Andato', 1, 8)");
  const QByteArray prima = contenuto(database());
  {
    const testsupport::PresenzaAltrui ufficio2(database(), "999"), senzaNome(database(), "998");
    ScriptedPrompter p;
    QWidget* f = forms::show("Dbsalva");
    forms::setControlText(f, "persel", backup::copiaSalvata(0));
    p.expectMsgBox("Altri terminali stanno lavorando sul Database (Ufficio 2, 998): chiudere BRIXO su Ufficio 2, "
                      "998 con il pulsante \"Chiudi\" del menu principale e riprovare.\rIl database in uso non è "
                      "stato sostituito.");
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(contenuto(database()), prima);
  }

  esegui(database(), "UPDATE terminali SET accspe = 0");
  const QByteArray spenti = contenuto(database());
  testsupport::SecondaPostazione altra(database(), "SELECT 1");
  altra.tieniAperto();
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::DatabaseInUso);
  EXPECT_EQ(contenuto(database()), spenti);
  altra.ferma();
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::Sostituito);
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// A companion of the presences that is no file (a link to /dev/null, a folder, a fifo in its
// place) hides whether the programs of the workstations marked at work still run: the refusal
// names the file and what to do, not a workstation that may be long gone, and so does the save's
// question. Once it is removed, the row a program that is gone left marked holds nothing back.
TEST_F(Ripristino, ACompanionOfThePresencesThatIsNoFileIsNamedNotAWorkstation) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  esegui(database(), "INSERT INTO terminali (nuterm, descr, accspe, cod) VALUES ('999', 'Ufficio 2', 1, 5)");
  shell::rilasciaTerminale(shell::terminaleAlLavoro());  // this program holds no presence there
  const QString presenze = db::presenceFile(database());
  const QByteArray prima = contenuto(database());
  const struct {
    const char* cosa;
    std::function<bool()> metti;
  } casi[] = {
      {"è un collegamento a /dev/null", [&] { return QFile::link("/dev/null", presenze); }},
      {"è una cartella", [&] { return QDir().mkdir(presenze); }},
      {"è un file speciale", [&] { return ::mkfifo(QFile::encodeName(presenze).constData(), 0600) == 0; }},
  };
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    QFile::remove(presenze);
    QDir().rmdir(presenze);
    ASSERT_TRUE(c.metti());
    p.expectMsgBox(presenze + " non è un file (" + c.cosa +
                   "): non si può sapere quali terminali sono al lavoro sul database. Chiudere BRIXO su tutti i "
                   "terminali, togliere " +
                   presenze + " dalla cartella dei dati (BRIXO lo crea di nuovo) e riprovare.\rIl database in uso "
                              "non è stato sostituito.");
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_EQ(contenuto(database()), prima);
  }
  // The save's question says the same, in place of names that may be of programs long gone.
  QFile::remove(presenze);
  ASSERT_TRUE(QFile::link("/dev/null", presenze));
  p.expectMsgBox("Altri utenti lavorano col Dbase. \r" + db::presenceMessage(database(), "cartella dei dati") +
                     "\rHai autorizzato un salvataggio con i files in elaborazione\rProseguo ?",
                 ui::vbNo);
  backup::savedb();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(shell::state().riaperturaDb, 1);
  QFile::remove(presenze);
  p.expectMsgBox(Contains("Vuoi sostituire il database"), ui::vbYes)
      .expectMsgBox(Contains("Hai sostituito il dbase con uno di salvataggio"));
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// A database whose name is a symbolic link is restored into the file the link leads to: the
// link stays, and the office's real file holds the restored data.
TEST_F(Ripristino, ALinkedDatabaseIsRestoredIntoTheFileItLeadsTo) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QString altrove = QDir(inst().root()).filePath("archivio");
  ASSERT_TRUE(QDir().mkpath(altrove));
  const QString vero = QDir(altrove).filePath("ufficio.db");
  ASSERT_TRUE(QFile::rename(database(), vero));
  // Two links: dbBrixo.mdb -> collegamento.mdb (named from its folder) -> the real file.
  const QString collegamento = inst().dataFile("collegamento.mdb");
  ASSERT_TRUE(QFile::link(vero, collegamento));
  std::filesystem::create_symlink("collegamento.mdb", QFile::encodeName(database()).toStdString());
  const QByteArray prima = contenuto(vero);

  const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), database());
  ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << s.dettaglio.toStdString();
  EXPECT_TRUE(QFileInfo(database()).isSymLink());
  EXPECT_TRUE(QFileInfo(collegamento).isSymLink());
  EXPECT_EQ(contenuto(vero), contenuto(backup::copiaSalvata(0)));
  EXPECT_EQ(conta(database(), "nomi"), 13);
  ASSERT_EQ(conservati(vero).size(), 1);
  EXPECT_EQ(s.conservato, QDir(altrove).filePath(conservati(vero).first()));
  EXPECT_EQ(contenuto(s.conservato), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());

  // A link that leads round in a circle is refused, naming it.
  QFile::remove(database());
  std::filesystem::create_symlink("dbBrixo.mdb", QFile::encodeName(database()).toStdString());
  const backup::Sostituzione giro = backup::sostituisciDatabase(backup::copiaSalvata(0), database());
  EXPECT_EQ(giro.esito, backup::EsitoSostituzione::CollegamentoInterrotto);
  EXPECT_EQ(backup::messaggioSostituzione(giro, backup::copiaSalvata(0)),
            "Il database in uso è un collegamento simbolico che non porta a un file:\r" + database() +
                "\rIl database in uso non è stato sostituito.");
  EXPECT_TRUE(QFileInfo(database()).isSymLink());
}

// A program of this very workstation that opened the database by another name, through a
// symbolic link or straight, holds the restore back as any program does: both names lead to
// one open-lock companion, beside the file.
TEST_F(Ripristino, AProgramThatOpenedTheDatabaseByAnotherNameHoldsTheRestoreBack) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QString altrove = QDir(inst().root()).filePath("altra");
  ASSERT_TRUE(QDir().mkpath(altrove));
  const QString collegamento = QDir(altrove).filePath("dbBrixo.mdb");
  ASSERT_TRUE(QFile::link(database(), collegamento));
  const QString terminale = shell::state().codTerminale;
  ASSERT_FALSE(terminale.isEmpty());
  const struct {
    const char* caso;
    QString apertoDa, ripristinato;
  } casi[] = {
      {"opened through the link, restored by its file", collegamento, database()},
      {"opened by its file, restored through the link", database(), collegamento},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    {
      testsupport::PostazioneAlLavoro stessoTerminale(c.apertoDa, terminale, "Terminale prova");
      const QByteArray prima = contenuto(database());
      const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), c.ripristinato);
      EXPECT_EQ(s.esito, backup::EsitoSostituzione::DatabaseInUso);
      EXPECT_EQ(contenuto(database()), prima);
      stessoTerminale.chiudi();
    }
    EXPECT_EQ(restiDiRipristino(), QStringList());
  }
  const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), collegamento);
  ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << s.dettaglio.toStdString();
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// On a data folder whose record locks do nothing no other program's open could be seen: every
// restore is refused, saying why, and the database stays as it was.
TEST_F(Ripristino, ADataFolderWhoseLocksDoNothingRefusesEveryRestore) {
  if (!testsupport::senzaBlocchi()) return;
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QByteArray prima = contenuto(database());
  const QString perche = db::openLockUnseenMessage(database(), "cartella dei dati");
  EXPECT_EQ(perche, "La cartella dei dati (" + inst().dataFolder() +
                        ") non blocca i file: i blocchi che un programma vi prende non sono visti dagli altri, e "
                        "due postazioni non possono lavorarci insieme senza rischi. Condividere la cartella con i "
                        "blocchi dei file (per NFS, con il servizio dei blocchi).");
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(perche + "\rIl database in uso non è stato sostituito.");
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_FALSE(shell::programEnded());
  const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), database());
  EXPECT_EQ(s.esito, backup::EsitoSostituzione::AperturaNonVista);
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());
}

// Each restore keeps the database it replaced; the last few stay, the newest holding what the
// database held just before.
TEST_F(Ripristino, TheLastFewReplacedDatabasesAreKeptAside) {
  copia(programma("salvo/dbBrixo.mdb"), 5);
  QString ultimo;
  for (int giro = 0; giro < backup::kSostituitiConservati + 2; ++giro) {
    esegui(database(), "UPDATE nomi SET cog = ? WHERE cnom = 1", {QString("Giro%1").arg(giro)});
    const QByteArray prima = contenuto(database());
    const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), database());
    ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito);
    EXPECT_EQ(contenuto(s.conservato), prima) << giro;
    EXPECT_TRUE(soloDelProprietario(s.conservato)) << giro;
    ultimo = s.conservato;
  }
  const QStringList c = conservati(database());
  ASSERT_EQ(c.size(), backup::kSostituitiConservati);
  EXPECT_EQ(inst().dataFile(c.last()), ultimo);
  EXPECT_EQ(leggi(inst().dataFile(c.first()), "SELECT cog FROM nomi WHERE cnom = 1").toString(), "Giro2");

  // Broken bytes replaced are kept too, and no database of the office goes to make room for
  // them: one more stays, and the question names nothing to remove.
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  const backup::Proposta rotto = backup::proponiSostituzione(backup::copiaSalvata(0), database());
  ASSERT_FALSE(rotto.rifiutata());
  EXPECT_TRUE(rotto.daTogliere.empty());
  EXPECT_FALSE(backup::descriviProposta(rotto).contains("Per fare posto"));
  ASSERT_EQ(backup::sostituisciDatabase(rotto).esito, backup::EsitoSostituzione::Sostituito);
  EXPECT_EQ(conservati(database()), c + QStringList{QFileInfo(rotto.conservato).fileName()});
}

// Four restores in a row: once over the office's database, which holds two portfolios added
// since the save, then twice over broken bytes, then once more. The kept copy of the office's
// data stays; the oldest broken one makes room, as the question before the last "Sì" says, and
// the log names every copy kept and removed.
TEST_F(Ripristino, TheOfficesKeptDataIsNeverRemovedToMakeRoomForBrokenBytes) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  esegui(database(), "INSERT INTO Portafogli (codPort, titoloPort) VALUES (1, 'Rossi - Dossier'), (2, 'Bianchi')");
  const QByteArray ufficio = contenuto(database());
  const QByteArray rotto(8192, 'x');
  ScriptedPrompter p;
  // "Sostituisci" of the list for the last save at `quando`: the question, answered "Sì".
  const auto ripristina = [&](const QDateTime& quando) {
    shell::impostaOggi(quando.date());
    shell::impostaAdesso(quando.time());
    shell::clearProgramEnded();
    QWidget* f = forms::show("Dbsalva");
    forms::setControlText(f, "persel", backup::copiaSalvata(0));
    p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes).expectMsgBox(Contains("Hai sostituito il dbase"));
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(shell::programEnded());
    return p.log()[p.log().size() - 2];
  };
  const QString base = database() + ".sostituito-";
  const QString primo = base + "000001-20261228-101500", secondo = base + "000002-20261229-101500",
                terzo = base + "000003-20261230-090000", quarto = base + "000004-20261230-154200";
  EXPECT_TRUE(ripristina(QDateTime(QDate(2026, 12, 28), QTime(10, 15))).contains("conservati in " + primo + "\r"));
  for (const auto& [quando, nome] : {std::pair{QDateTime(QDate(2026, 12, 29), QTime(10, 15)), secondo},
                                     std::pair{QDateTime(QDate(2026, 12, 30), QTime(9, 0)), terzo}}) {
    shelltest::writeText(database(), rotto);
    const QString d = ripristina(quando);
    EXPECT_TRUE(d.contains("conservati in " + nome + "\r")) << d.toStdString();
    EXPECT_FALSE(d.contains("Per fare posto")) << d.toStdString();
  }
  const QString ultima = ripristina(QDateTime(QDate(2026, 12, 30), QTime(15, 42)));
  EXPECT_TRUE(ultima.contains("conservati in " + quarto + "\r")) << ultima.toStdString();
  EXPECT_TRUE(ultima.endsWith("\rPer fare posto sarà tolto il database sostituito conservato " + secondo +
                              ", del 29/12/2026, che non è un database di BRIXO."))
      << ultima.toStdString();

  EXPECT_EQ(conservati(database()),
            QStringList({QFileInfo(primo).fileName(), QFileInfo(terzo).fileName(), QFileInfo(quarto).fileName()}));
  EXPECT_EQ(contenuto(primo), ufficio);
  EXPECT_EQ(conta(primo, "Portafogli"), 2);
  EXPECT_EQ(contenuto(terzo), rotto);
  QFile log(shell::fileEventi());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString eventi = QString::fromUtf8(log.readAll());
  for (const QString& nome : {primo, secondo, terzo, quarto})
    EXPECT_TRUE(eventi.contains("Database sostituito conservato in " + nome + "\r\n")) << nome.toStdString();
  EXPECT_TRUE(eventi.contains("Tolto il database sostituito conservato " + secondo +
                              " del 29/12/2026, che non è un database di BRIXO, per fare posto a " + quarto + "\r\n"))
      << eventi.toStdString();
}

// Before its "Sì" a restore says what it takes: the office, the day of the save and the counts
// of names, portfolios and movements of the chosen copy beside those of the database in use.
// A copy with no accounts never takes the place of a database that has them (the office would
// open with no login); over a database that cannot be read, whose accounts nobody knows, the
// question says so.
TEST_F(Ripristino, TheQuestionSaysWhatTheCopyHoldsBesideTheDatabaseInUse) {
  const QString altro = programma("salvo/dbBrixo1.mdb");
  copia(altro, 12);
  esegui(altro, "UPDATE Accesso SET nome = 'Studio Neri Torino' WHERE cod = 1");
  esegui(altro, "INSERT INTO Portafogli (codPort, titoloPort) VALUES (1, 'Neri - Dossier')");
  esegui(altro, "INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES "
                "(1, 101, '2026-12-01', 1000, 10), (1, 102, '2026-12-02', 500, 5), (1, 101, '2026-12-03', 200, 2)");
  esegui(database(), "INSERT INTO Portafogli (codPort, titoloPort) VALUES (1, 'Rossi - Dossier'), (2, 'Bianchi')");
  datata(altro, QDateTime(QDate(2026, 12, 28), QTime(18, 5, 30)));
  datata(database(), QDateTime(QDate(2026, 12, 30), QTime(15, 40, 2)));
  shell::impostaOggi(QDate(2026, 12, 30));
  const QByteArray prima = contenuto(database());
  const QString copiaScelta = "\rCopia scelta: studio «Studio Neri Torino», salvata il 28/12/2026 alle 18:05: "
                              "12 nominativi, 1 portafoglio, 3 movimenti.";
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", altro);
  p.expectMsgBox(domanda(database(), altro, database() + ".sostituito-000001-20261230-154200",
                         copiaScelta + "\rDatabase in uso: studio «Studio Prova», modificato il 30/12/2026 alle 15:40: "
                                       "30 nominativi, 2 portafogli, 0 movimenti."),
                 ui::vbNo);
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());

  // The database in use has an account, the copy none: refused, nothing asked.
  esegui(database(), "INSERT INTO chiavi (utente, gestore) VALUES ('GESTORE', 'S')");
  const QByteArray conAccount = contenuto(database());
  p.expectMsgBox("Il database scelto non ha account, il database in uso sì: con il database scelto BRIXO si aprirebbe "
                 "senza chiedere nome e password:\r" +
                 altro + "\rIl database in uso non è stato sostituito.");
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(database()), conAccount);
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_FALSE(shell::programEnded());

  // Over a database that cannot be read the question says that no login will be asked.
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  p.expectMsgBox(domanda(database(), altro, database() + ".sostituito-000001-20261230-154200",
                         copiaScelta + "\rDatabase in uso: non leggibile." + kSenzaAccesso),
                 ui::vbYes)
      .expectMsgBox(Contains("Hai sostituito il dbase con uno di salvataggio"));
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(p.pending(), 0);
  EXPECT_EQ(contenuto(database()), contenuto(altro));

  // A copy with accounts says nothing of logins.
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  esegui(altro, "INSERT INTO chiavi (utente, gestore) VALUES ('NERI', 'S')");
  const backup::Proposta conAccesso = backup::proponiSostituzione(altro, database());
  ASSERT_FALSE(conAccesso.rifiutata());
  EXPECT_EQ(conAccesso.copia.account, 1);
  EXPECT_FALSE(conAccesso.senzaAccesso);
  EXPECT_FALSE(backup::descriviProposta(conAccesso).contains("account"));
}

// A copy that another program writes is never taken: while it holds SQLite's write locks on
// the file (a transaction of the rollback journal, a writer of a WAL), when the file changes
// during the copy, and when it changed since the question. The database in use stays as it
// was, and nothing is left beside it.
TEST_F(Ripristino, ACopyAnotherProgramIsWritingIsRefusedNamingWhy) {
  const QString scelta = programma("salvo/dbBrixo1.mdb");
  copia(scelta, 12);
  const QByteArray prima = contenuto(database());
  const QString inUso = "Il database scelto è in uso da un altro programma";
  const QString chiudere = ":\r" + scelta + "\rChiudere il programma che lo usa e riprovare.\rIl database in uso non "
                           "è stato sostituito.";
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", scelta);
  {
    testsupport::SecondaPostazione altra(scelta, "UPDATE nomi SET cog = cog || '!'");
    altra.tieni(2000);
    p.expectMsgBox(inUso + ", che lo sta scrivendo" + chiudere);
    forms::call(f, "SSCommand1_Click");
    EXPECT_EQ(p.pending(), 0);
    EXPECT_TRUE(altra.attendi().tutteRiuscite());
  }
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());

  // The same copy in WAL mode, a writer holding its transaction.
  {
    QProcess wal;
    const QString ferma = inst().programFile("ferma-wal");
    wal.start("/usr/bin/python3", {"-c",
                                   "import os, sqlite3, sys\n"
                                   "sys.dont_write_bytecode = True\n"
                                   "sys.path.insert(0, sys.argv[3])\n"
                                   "import Sorveglianza\n"  // its pause, which runs at other days too (tests/support/Sorveglianza.py)
                                   "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                   "c.execute('PRAGMA journal_mode = WAL')\n"
                                   "c.execute('BEGIN IMMEDIATE')\n"
                                   "c.execute(\"UPDATE nomi SET cog = cog || '?'\")\n"
                                   "print('tengo', flush=True)\n"
                                   "while not os.path.exists(sys.argv[2]): Sorveglianza.pausa(0.02)\n"
                                   "c.execute('COMMIT')\n",
                                   scelta, ferma, QString::fromUtf8(BRIXO_SOURCE_DIR) + "/tests/support"});
    ASSERT_TRUE(wal.waitForStarted());
    ASSERT_TRUE(testsupport::leggiFino(wal, "tengo").contains("tengo")) << wal.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(scelta + "-shm"));
    const backup::Sostituzione s = backup::sostituisciDatabase(scelta, database());
    EXPECT_EQ(backup::messaggioSostituzione(s, scelta), inUso + ", che lo sta scrivendo" + chiudere);
    shelltest::writeText(ferma, "");
    EXPECT_TRUE(wal.waitForFinished(10000));
    EXPECT_EQ(wal.exitCode(), 0) << wal.readAllStandardError().toStdString();
  }
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());

  // Changed after the question: not what the question described.
  const backup::Proposta proposta = backup::proponiSostituzione(scelta, database());
  ASSERT_FALSE(proposta.rifiutata()) << backup::messaggioSostituzione(proposta.rifiuto, scelta).toStdString();
  esegui(scelta, "DELETE FROM nomi WHERE cnom > 3");
  const backup::Sostituzione cambiata = backup::sostituisciDatabase(proposta);
  EXPECT_EQ(backup::messaggioSostituzione(cambiata, scelta), inUso + ": è cambiato dopo la domanda" + chiudere);
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());
}

// A second program commits to the chosen copy all along, each commit moving every row of a
// table that spans many pages on by one: over 50 restores none takes a state that no commit
// made; each is refused, saying why, with the database in use byte for byte as it was, or holds
// a whole state of the copy.
TEST_F(Ripristino, ACopyWrittenAllAlongIsNeverTakenTorn) {
  const QString scelta = programma("salvo/dbBrixo1.mdb");
  copia(scelta, 30);
  {
    db::Connection cn = db::open("righe", scelta);
    db::Transaction tx(cn);
    for (int i = 0; i < 400; ++i) cn.exec("INSERT INTO Noteport (codPort, nota) VALUES (?, ?)", {i, QString(900, 'x')});
    tx.commit();
  }
  db::close("righe");
  const QString statoDiUnCommit = "SELECT COUNT(DISTINCT codPort - rowid) FROM Noteport";
  testsupport::SecondaPostazione scrittore(scelta, "UPDATE Noteport SET codPort = codPort + 1");
  scrittore.avvia(0);
  // The writer's next transaction begins as soon as one commits: the file is in use all along,
  // and a try that fits between two of its commits may take the copy, whole.
  int presi = 0, rifiutati = 0;
  for (int giro = 0; giro < 50; ++giro) {
    const QByteArray prima = contenuto(database());
    const backup::Sostituzione s = backup::sostituisciDatabase(scelta, database());
    if (s.esito == backup::EsitoSostituzione::Sostituito) {
      ++presi;
      EXPECT_EQ(leggi(database(), statoDiUnCommit).toLongLong(), 1) << giro << ": a state no commit made";
      EXPECT_EQ(conta(database(), "Noteport"), 400) << giro;
    } else {
      ++rifiutati;
      const QString messaggio = backup::messaggioSostituzione(s, scelta);
      EXPECT_TRUE(messaggio.startsWith("Il database scelto è in uso da un altro programma"))
          << giro << ": " << messaggio.toStdString();
      EXPECT_EQ(contenuto(database()), prima) << giro;
    }
    QThread::msleep(static_cast<unsigned long>(giro * 7 % 11));  // each try at another point of a commit
  }
  const testsupport::EsitoScritture scritture = scrittore.ferma();
  EXPECT_GE(rifiutati, 40) << presi << " taken";
  EXPECT_GE(scritture.riuscite, 10);
  EXPECT_EQ(restiDiRipristino(), conservati(database()));
  EXPECT_EQ(leggi(scelta, statoDiUnCommit).toLongLong(), 1);
}

// The kept databases go by the number of their restore, whatever their time says: those
// stamped ahead of the clock (a clock once ahead, the hour put back in autumn) never push out
// the one a restore has just made, which the message names; the oldest by number goes.
TEST_F(Ripristino, KeptDatabasesStampedInTheFutureNeverPushOutTheNewOne) {
  copia(programma("salvo/dbBrixo.mdb"), 5);
  const QString prima = database() + ".sostituito-20991231-235959";  // named before the numbers
  const QStringList futuri = {prima, prima + "-2", database() + ".sostituito-000007-20991231-235958"};
  for (const QString& f : futuri) ASSERT_TRUE(QFile::copy(database(), f));
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox(Contains("Ora riavvia il programma\rIl database sostituito è conservato in " + database() +
                             ".sostituito-000008-"));
  forms::call(f, "SSCommand1_Click");
  const QString nuovo = p.log().last().section("conservato in ", 1);
  EXPECT_TRUE(QFileInfo::exists(nuovo));
  EXPECT_EQ(conservati(database()), QStringList({QFileInfo(futuri[2]).fileName(), QFileInfo(nuovo).fileName(),
                                                 QFileInfo(futuri[1]).fileName()}));
  const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), database());
  ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito);
  EXPECT_TRUE(s.conservato.startsWith(database() + ".sostituito-000009-")) << s.conservato.toStdString();
  EXPECT_EQ(conservati(database()), QStringList({QFileInfo(futuri[2]).fileName(), QFileInfo(nuovo).fileName(),
                                                 QFileInfo(s.conservato).fileName()}));
}

// A small file system of its own, mounted for the test (which then needs the right to mount:
// root, as the CI runs).
class PiccoloDisco {
 public:
  PiccoloDisco(const QString& cartella, qint64 byte) : cartella_(cartella) {
    QDir().mkpath(cartella);
    const QByteArray opzioni = "size=" + QByteArray::number(byte) + ",mode=0700";
    montato_ = ::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", 0, opzioni.constData()) == 0;
  }
  ~PiccoloDisco() {
    if (montato_) ::umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
  }
  bool montato() const { return montato_; }

 private:
  QString cartella_;
  bool montato_ = false;
};

// With no room on the data folder's disk the restore says so, names the replaced databases
// kept there that can be removed, and leaves the database whole; once one is removed, the
// restore takes place.
TEST_F(Ripristino, AFullDiskIsSaidWithTheKeptDatabasesAndLeavesTheDatabaseWhole) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const qint64 dimensione = QFileInfo(database()).size();
  const QString cartella = QDir(inst().root()).filePath("piccolo");
  const PiccoloDisco disco(cartella, 3 * dimensione + 64 * 1024);
  if (!disco.montato()) GTEST_SKIP() << "no right to mount a file system here";
  const QString piccolo = QDir(cartella).filePath("dbBrixo.mdb");
  const QStringList conservatiPrima = {piccolo + ".sostituito-000001-20240510-090000",
                                       piccolo + ".sostituito-000002-20240511-090000"};
  for (const QString& f : QStringList{piccolo} + conservatiPrima) ASSERT_TRUE(QFile::copy(database(), f));
  shell::state().percorsoDbBrixo = piccolo;
  const QByteArray prima = contenuto(piccolo);
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains(" MB.\rSi possono togliere i database sostituiti conservati:\r" + conservatiPrima.join("\r") +
                          "\rIl database in uso non è stato sostituito."));
  forms::call(f, "SSCommand1_Click");
  ASSERT_FALSE(p.log().isEmpty());
  const qint64 mb = (QFileInfo(backup::copiaSalvata(0)).size() + (1 << 20) - 1) >> 20;  // the copy, rounded up
  EXPECT_TRUE(p.log().last().contains("Copia del database scelto nella cartella dei dati non riuscita.\rSpazio "
                                      "insufficiente nella cartella " + cartella + ": servono " + QString::number(mb) +
                                      " MB, liberi 0 MB."))
      << p.log().last().toStdString();
  EXPECT_EQ(contenuto(piccolo), prima);
  EXPECT_EQ(QDir(cartella).entryList({"dbBrixo.mdb.*"}, QDir::Files | QDir::Hidden),
            QStringList({QFileInfo(conservatiPrima[0]).fileName(), QFileInfo(conservatiPrima[1]).fileName()}));
  EXPECT_FALSE(shell::programEnded());

  ASSERT_TRUE(QFile::remove(conservatiPrima[0]));
  const backup::Sostituzione s = backup::sostituisciDatabase(backup::copiaSalvata(0), piccolo);
  ASSERT_EQ(s.esito, backup::EsitoSostituzione::Sostituito) << backup::messaggioSostituzione(s, "").toStdString();
  EXPECT_EQ(contenuto(piccolo), contenuto(backup::copiaSalvata(0)));
  EXPECT_EQ(contenuto(s.conservato), prima);
}

// An open-lock companion that cannot be opened would hide every other program's open: the
// restore is refused naming it, and goes ahead once it is mended.
TEST_F(Ripristino, ARestoreWaitsForAnOpenLockThatCanBeOpened) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QString compagno = db::openLockFile(database());
  QFile::remove(compagno);
  ASSERT_TRUE(QDir().mkdir(compagno));
  const QByteArray prima = contenuto(database());
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox("Impossibile aprire " + compagno + ": controllare i permessi della cartella dei dati."
                 "\rIl database in uso non è stato sostituito.");
  forms::call(f, "SSCommand1_Click");
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_FALSE(shell::programEnded());

  ASSERT_TRUE(QDir().rmdir(compagno));
  EXPECT_EQ(backup::sostituisciDatabase(backup::copiaSalvata(0), database()).esito,
            backup::EsitoSostituzione::Sostituito);
  EXPECT_EQ(conta(database(), "nomi"), 13);
}

// The restored database is opened and checked once in place; when it fails, the old one is
// put back, its journal with it.
TEST_F(Ripristino, ARestoreFailingAfterTheSwapPutsTheOldDatabaseBack) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  shelltest::writeText(database() + "-journal", "giornale che SQLite non riconosce");
  const QByteArray prima = contenuto(database());
  backup::impostaPassoSostituzione([&](const QString& passo) {
    if (passo != "sostituito") return;
    // The database kept aside is its owner's alone.
    EXPECT_EQ(QFile::permissions(database() + ".precedente") &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    shelltest::writeText(database(), QByteArray(8192, 'x'));  // the new file, unreadable once in place
  });
  ScriptedPrompter p;
  QWidget* f = forms::show("Dbsalva");
  forms::setControlText(f, "persel", backup::copiaSalvata(0));
  p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
      .expectMsgBox("Il database ripristinato non ha superato il controllo dopo la sostituzione:\r" +
                    backup::copiaSalvata(0) + "\rÈ stato rimesso al suo posto il database precedente.");
  forms::call(f, "SSCommand1_Click");
  backup::impostaPassoSostituzione({});
  EXPECT_EQ(contenuto(database()), prima);
  EXPECT_EQ(conta(database(), "nomi"), 30);
  EXPECT_EQ(restiDiRipristino(), QStringList());
  EXPECT_FALSE(shell::programEnded());
}

TEST_F(Ripristino, TheStartOffersTheCopiesOfADamagedDatabase) {
  copia(programma("salvo/dbBrixo.mdb"), 13);
  const QByteArray scelta = contenuto(backup::copiaSalvata(0));
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  QFile::copy(programma("rapBrixo.mdb"), programma("rapp2000.mdb"));
  db::closeAll();
  ScriptedPrompter p;
  p.expectMsgBox("Errore  3343  Apertura DbBrixo").then([&] {
    shelltest::whenModal("erroape", [&](QWidget* w) {
      // Each option's button stands right beside its text.
      for (const char* label : {"Label1", "Label2", "Label3", "Label5"}) {
        const auto* testo = w->findChild<QLabel*>(label);
        const QWidget* bottone = testo->buddy();
        EXPECT_LT(testo->x() - bottone->x() - bottone->sizeHint().width(), 20) << label;
      }
      w->findChild<QRadioButton*>("scelta_2")->setChecked(true);
      w->findChild<QPushButton*>("Command1")->click();
      shelltest::whenModal("Dbsalva", [&](QWidget*) {
        clicca(elenco(), 0);
        p.expectMsgBox(Contains("Vuoi sostituire"), ui::vbYes)
            .expectMsgBox(Contains("Hai sostituito il dbase con uno di salvataggio. Ora riavvia il programma\r"
                                   "Il database sostituito è conservato in "));
        forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
      });
    });
  });
  shell::apridb();
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(contenuto(database()), scelta);
  EXPECT_EQ(marcatore(), "N");
  // The damaged database stays aside, for what may still be read of it.
  ASSERT_EQ(conservati(database()).size(), 1);
  EXPECT_EQ(contenuto(inst().dataFile(conservati(database()).first())), QByteArray(8192, 'x'));
}

// A start whose main database does not open knows the workstation from the program folder's own
// files before any database opens: "Lista dbase salvati" under "Scelta" gives the save's own time
// (its row of the list of saves), not the time a session on the saved copy touched the file,
// and the restore's line of the log names the workstation.
TEST_F(Ripristino, TheStartOnADatabaseThatDoesNotOpenGivesTheSavesOwnTime) {
  db::closeAll();
  {
    // A start that registers this workstation, and a save at 10:32:09.
    ScriptedPrompter p;
    p.expectMsgBox(Contains("Impossibile trovare Lumidor!")).expectInput(Contains("Dammi un nome"), "Ufficio 1");
    shell::apridb();
    ASSERT_TRUE(db::isOpen(shell::cnDbBrixo));
    shell::impostaAdesso(QTime(10, 32, 9));
    backup::savedb();
    forms::unload("seqsal");
    ASSERT_EQ(shell::state().salvataggioEseguito, 1);
    EXPECT_EQ(p.pending(), 0);
  }
  // A session on the saved copy ends at 10:34; the program is then gone, and the main database
  // damaged.
  datata(backup::copiaSalvata(0), QDateTime(QDate(2024, 5, 17), QTime(10, 34, 40)));
  testsupport::resetAll();
  shell::state().percorsoProgramma = inst().programFolder() + "/";
  shell::impostaOggi(QDate(2024, 5, 17));
  shell::impostaAdesso(QTime(15, 42, 0));
  shelltest::writeText(database(), QByteArray(8192, 'x'));
  QFile::remove(shell::fileEventi());
  ScriptedPrompter p;
  QString parte;
  p.expectMsgBox("Errore  3343  Apertura DbBrixo").then([&] {
    shelltest::whenModal("erroape", [&](QWidget* w) {
      // "Lista salvataggi" first: it names the workstation too.
      shelltest::whenModal("Ultsal", [&](QWidget* u) {
        parte = forms::controlText(u, "parte");
        u->close();
      });
      w->findChild<QPushButton*>("SSCommand1")->click();
      w->findChild<QRadioButton*>("scelta_2")->setChecked(true);
      w->findChild<QPushButton*>("Command1")->click();
      shelltest::whenModal("Dbsalva", [&](QWidget*) {
        clicca(elenco(), 0);
        p.expectMsgBox(Contains("\rCopia scelta: studio «Studio Prova», salvata il 17/05/2024 alle 10:32: 30 "
                                "nominativi"),
                       ui::vbYes)
            .expectMsgBox(Contains("Hai sostituito il dbase con uno di salvataggio"));
        forms::call(forms::loaded("Dbsalva"), "SSCommand1_Click");
        if (QWidget* d = forms::loaded("Dbsalva")) d->close();  // a question answered otherwise
      });
    });
  });
  shell::apridb();
  EXPECT_EQ(p.pending(), 0);
  EXPECT_TRUE(shell::programEnded());
  EXPECT_EQ(parte, "Stai operando dal terminale Ufficio 1");
  EXPECT_EQ(conta(database(), "nomi"), 30);
  const QStringList linee = QString::fromUtf8(contenuto(shell::fileEventi())).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_FALSE(linee.isEmpty());
  EXPECT_TRUE(linee.last().contains("  postazione \"Ufficio 1\"  utente -  Ripristino: " + database()))
      << linee.last().toStdString();
}
