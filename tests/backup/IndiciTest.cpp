// The index check of a compacted copy, on copies of a new main database changed case by case;
// and the upgrade that gives an older database what the check and the comparison look for.
#include "backup/ControlloIndici.h"
#include "schema/Schema.h"
#include "schema/Upgrade.h"
#include "tests/backup/Fixture.h"

using namespace backuptest;

// Each case damages its own copy of one freshly created database, so no case sees another's
// changes.
TEST_F(Salvataggi, TheIndexCheckNamesTheFirstTableThatLacksAnIndex) {
  const QString nuovo = programma("DbBrixo/nuovo.mdb");
  schema::createDatabase(schema::DbFile::Main, nuovo);
  struct Caso {
    const char* nome;
    const char* sql;
    // The table the check returns, empty when none lacks an index; letter case counts in the
    // comparison.
    const char* attesa;
    // The table the check had reached when it returned. It stops at the first failure, so this
    // equals `attesa` there; a full pass ends on valoriprodpers. With both Nomi_cogID and
    // Agenda_respo dropped, both fields are agenda, whatever the order of the drops.
    const char* ultima;
  } casi[] = {
      {"every index there", "", "", "valoriprodpers"},
      {"agenda without respo", "DROP INDEX Agenda_respo", "agenda", "agenda"},
      {"two tables lacking: the first of the list", "DROP INDEX Nomi_cogID; DROP INDEX Agenda_respo", "agenda", "agenda"},
      {"Nomi without cogID", "DROP INDEX Nomi_cogID", "Nomi", "Nomi"},
      {"more indexes and tables", "CREATE INDEX Agenda_altro ON Agenda (luogo); CREATE TABLE Extra (a)", "",
       "valoriprodpers"},
      {"Portafogli without a key, with its two indexes",
       "DROP TABLE Portafogli; CREATE TABLE Portafogli (codPort INTEGER, titoloPort TEXT); "
       "CREATE INDEX Portafogli_codPort ON Portafogli (codPort); "
       "CREATE INDEX Portafogli_titoloPort ON Portafogli (titoloPort)",
       "", "valoriprodpers"},
      {"tipoattivita without a key", "DROP TABLE TipoAttivita; CREATE TABLE TipoAttivita (key INTEGER, descr TEXT)",
       "tipoattivita", "tipoattivita"},
      {"an empty table keeps its indexes", "DELETE FROM comuni", "", "valoriprodpers"},
  };
  int n = 0;
  for (const Caso& c : casi) {
    // QFile::copy refuses an existing target, hence a new number for each case.
    const QString copia = programma(QString("DbBrixo/caso%1.mdb").arg(++n));
    ASSERT_TRUE(QFile::copy(nuovo, copia));
    // One statement per call; the split is plain, so no case's SQL may hold a semicolon inside a
    // literal or a trigger body. The empty SQL of the first case runs nothing.
    for (const QString& sql : QString(c.sql).split(';', Qt::SkipEmptyParts)) esegui(copia, sql.trimmed());
    QString inControllo;
    EXPECT_EQ(backup::tabellaSenzaIndice(copia, &inControllo), c.attesa) << c.nome;
    EXPECT_EQ(inControllo, c.ultima) << c.nome;
  }
  // A listed table the copy lacks is a failure, not a verdict.
  esegui(nuovo, "DROP TABLE TipoAttivita");
  // This comes after the loop because the drop spoils `nuovo`, the source of every copy.
  try {
    backup::tabellaSenzaIndice(nuovo);
    ADD_FAILURE() << "a missing table passed";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 3078);
  }
}

TEST_F(Salvataggi, AnOlderDatabaseGainsTheTablesAndIndexesTheChecksLookFor) {
  for (const char* sql : {"DROP INDEX CartelleDoc_idcod", "DROP INDEX Ufficio_idcod", "DROP INDEX Profili_key",
                          "DROP INDEX Prodotti_categoria", "DROP INDEX Prodotti_gestore", "DROP TABLE TipoAttivita",
                          "DROP TABLE Noteport"})
    principale().exec(sql);
  // Proves the drops took effect before the upgrade. TipoAttivita is missing too, yet nothing is
  // thrown: the check returns at cartelledoc before reaching it.
  ASSERT_EQ(backup::tabellaSenzaIndice(database()), "cartelledoc");
  schema::aggiornaStruttura();
  EXPECT_EQ(backup::tabellaSenzaIndice(database()), "");
  EXPECT_TRUE(principale().tableExists("Noteport"));
}
