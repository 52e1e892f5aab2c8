// The code-to-description lookups and the current-portfolio header, on a real installation.
#include <gtest/gtest.h>

#include "platform/db/Db.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/State.h"
#include "tests/support/Installation.h"

namespace {

// Checks the code-to-description lookups, the product block cache and the current-portfolio header
// against rows that SetUp writes into the main and the products database. Results come back in two
// ways, as return values and as fields of the shared shell::state(), so several tests first put a
// recognisable value in a field to see whether the call rewrites it. gtest builds a new fixture
// for each test and SetUp inserts the same rows again, which lets a test drop or update a table.
// The blanks, Nulls and doubled keys in those rows are what the expectations rest on.
struct Lookups : ::testing::Test {
  testsupport::TempInstallation inst;
  db::Connection main{shell::cnDbBrixo};
  db::Connection prod{shell::cnProdotti};

  void SetUp() override {
    // Has to come first: the two connections above were built from names alone, and the inserts
    // need the databases open.
    inst.openDatabases();
    // The blanks around both parts are there to be trimmed: cognomeNome(7) must give "Rossi
    // Mario".
    main.exec("INSERT INTO nomi (cnom, cog, nom) VALUES (7, '  Rossi ', ' Mario  ')");
    main.exec("INSERT INTO Consulenti (cod, nome, firma) VALUES (3, ' Bianchi ', ' L. Bianchi ')");
    // OR REPLACE takes over a row that already holds the same key, where a plain INSERT would
    // fail.
    main.exec("INSERT OR REPLACE INTO StatoPort (codStato, stato, descr) VALUES (1, 'V', 'In Vita')");
    main.exec("INSERT OR REPLACE INTO Tipologie (codTipologia, descr, devStdMAX, seque) VALUES (2, 'Prudente ', 5, 10)");
    // Portfolio 12 points at the rows above: state 1, typology 2, adviser 3. Its title ends in a
    // blank, which some lookups trim and the header keeps.
    main.exec(
        "INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione, tipologia, consuTitolare) "
        "VALUES (12, 'Pensione ', 1, '2010-03-15', 2, 2, 3)");
    main.exec("INSERT INTO professioni (codpro, prof, dino) VALUES (4, 'Medico', 'N')");
    main.exec("INSERT INTO Attper (cod, descr) VALUES (6, 'Sport')");
    main.exec(
        "INSERT INTO PCT (key, codPort, descr, dataAcq, importoAcq, dataRimborso, rendimento) "
        "VALUES (9, 12, 'Pct Banca ', '2019-02-01', 1000, '2019-08-01', 1234.5)");
    // Maker products (products database) and personal products (main database).
    prod.exec("INSERT INTO ProdottiCategoria (key, descr) VALUES (5, ' Azionari Italia ')");
    prod.exec("INSERT INTO ProdottiGestori (key, descr) VALUES (8, 'Gestore Otto')");
    prod.exec("INSERT INTO ProdottiTipologia (key, descr) VALUES (24, 'Fondo')");
    // The code in item0 is in capitals because chiaveProdottoSistema is later asked for "ab12".
    prod.exec(
        "INSERT INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, categoria, DataUltValore) "
        "VALUES (100, 'AB12', 'IT0001', ' Fondo Cento ', 'EUR', 24, 8, 5, '2019-02-15')");
    prod.exec("INSERT INTO Prodotti (key, isin, descr, tipo, gestore, categoria) VALUES (101, 'IT0002', 'Btp', 25, 8, 5)");
    // Product 102 has no DataUltValore, so its date is Null, a different case from a key without a
    // row such as 555.
    prod.exec("INSERT INTO Prodotti (key, descr, tipo, categoria) VALUES (102, 'Senza data', 1, 5)");
    // Key 100 exists in both databases with different descriptions and types, so an answer shows
    // which database it came from.
    main.exec("INSERT INTO Prodotti (key, descr, tipo, categoria) VALUES (100, 'Copia nel principale', 1, 5)");
    // Manager 77 has no row in ProdottiGestori here, so its description must come back empty.
    main.exec(
        "INSERT INTO Prodotti (key, isin, descr, valuta, tipo, gestore, categoria) "
        "VALUES (3000001, 'XS99', 'Personale', 'USD', 11, 77, 5)");
    main.exec("INSERT INTO Prodotti (key, descr, tipo, categoria) VALUES (3000002, 'Personale due', 1, 5)");
    prod.exec("INSERT INTO infoTlxMot (key, dataScadenza) VALUES (101, '2030-06-01')");
    // A row without a maturity date, beside 101 which has one: dataScadenzaTLX must give an empty
    // text here, not an error.
    prod.exec("INSERT INTO infoTlxMot (key) VALUES (102)");
  }
};

TEST_F(Lookups, CodesWithoutARowGiveTheirOwnNoRowValue) {
  // Set to 9 beforehand so that the 0 below proves the failed lookup rewrote the field.
  shell::state().codTipologiaPortCorrente = 9;
  EXPECT_EQ(shell::descrTipologiaPortafoglio("99"), "Non definito");
  EXPECT_EQ(shell::state().codTipologiaPortCorrente, 0);
  // The values for a missing row differ by function: "1" for a profession, "0" for a personal
  // activity, -1 for a portfolio state, 0 for a product type.
  EXPECT_EQ(shell::codiceProfessione("Astronauta"), "1");
  // The quotation marks belong to the value searched; they must not disturb the query, which
  // simply finds no row.
  EXPECT_EQ(shell::codiceAttPer("Volo \"libero\""), "0");
  EXPECT_EQ(shell::statoPortafoglio(999), -1);
  shell::state().flagRedditoFisso = 1;
  EXPECT_EQ(shell::tipoProdotto(555), 0);
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);
  EXPECT_EQ(shell::chiaveProdottoSistema("ZZ"), 0);
  // These lookups share the empty text as their no-row value. An exception from one of them would
  // end the test here, so the list also shows that a missing row is not an error for them.
  const QStringList empties = {shell::cognomeNome(1),       shell::descrAttivitaCod(99),  shell::datiConsulente(50, 0),
                               shell::descrStatoPortafoglio(8, 0), shell::titoloPortafoglio(999),
                               shell::dataAperturaPortafoglio(999), shell::datiBanca("3", -1), shell::descrMacroClasse(99),
                               shell::descrProfessione(99), shell::descrAttPer("99"), shell::descrPCT(1),
                               shell::descrFunzioneIncarico(99), shell::descrQualificaIncarico(99),
                               shell::descrParentela(99),  shell::descrQualifica(99),    shell::descrCartellaDoc(1),
                               shell::descrProdottiCategoria(1), shell::descrProdottiGestori(1),
                               shell::descrProdottiTipologia(1), shell::dataUltValoreProdotto(555),
                               shell::dataScadenzaTLX(555), shell::descrProdotto(555), shell::isinProdotto(555),
                               shell::valutaProdotto(555), shell::codCategoriaProdotto(555),
                               shell::codTipologiaProdotto(555), shell::descrCategoriaProdotto(555),
                               shell::descrGestoreProdotto(555), shell::descrTipologiaProdotto(555)};
  // The message gives the position counted from 0: "lookup 2" is datiConsulente(50, 0).
  for (int i = 0; i < empties.size(); ++i) EXPECT_EQ(empties[i], "") << "lookup " << i;
}

TEST_F(Lookups, MainDatabaseRowsAreDescribed) {
  EXPECT_EQ(shell::cognomeNome(7), "Rossi Mario");
  // Code 0 means no adviser and has its own text, though SetUp inserts no row 0. For a real row
  // the second argument picks the column: 0 the name, 1 the signature, and 2 gives an empty text.
  EXPECT_EQ(shell::datiConsulente(0, 1), "Nessuna scelta");
  EXPECT_EQ(shell::datiConsulente(3, 0), "Bianchi");
  EXPECT_EQ(shell::datiConsulente(3, 1), "L. Bianchi");
  EXPECT_EQ(shell::datiConsulente(3, 2), "");
  EXPECT_EQ(shell::descrStatoPortafoglio(1, 0), "V");
  EXPECT_EQ(shell::descrStatoPortafoglio(1, 1), "In Vita");
  EXPECT_EQ(shell::descrStatoPortafoglio(1, 5), "");
  EXPECT_EQ(shell::statoPortafoglio(12), 1);
  // Trimmed here, while intestazionePortafoglio stores the same title as "Pensione " with its
  // blank.
  EXPECT_EQ(shell::titoloPortafoglio(12), "Pensione");
  EXPECT_EQ(shell::dataAperturaPortafoglio(12), "15/03/2010");
  EXPECT_EQ(shell::descrTipologiaPortafoglio("2"), "Prudente ");  // not trimmed
  // Besides returning the description, the call above leaves the code in the shared state; a miss
  // leaves 0 there.
  EXPECT_EQ(shell::state().codTipologiaPortCorrente, 2);
  // SetUp writes no rows for the macro class, the function and the qualification, so these three
  // lines depend on values supplied elsewhere.
  EXPECT_EQ(shell::descrMacroClasse(2), "Azionario");
  EXPECT_EQ(shell::descrFunzioneIncarico(2), "Attore");
  EXPECT_EQ(shell::descrQualificaIncarico(1), "Cliente intest. fatt.");
  EXPECT_EQ(shell::codiceProfessione("Medico"), "4");
  EXPECT_EQ(shell::codiceAttPer("Sport"), "6");
  EXPECT_EQ(shell::descrAttPer("6"), "Sport");
  // The rate 1234.5 becomes "1.234,50%", the dates take two-digit years, and the description
  // follows two blanks with its own trailing blank kept.
  EXPECT_EQ(shell::descrPCT(9), "PcT 1.234,50% 01.02.19 - 01.08.19  Pct Banca ");
}

TEST_F(Lookups, ProductsAreSearchedInTheProductsDatabaseFirst) {
  EXPECT_EQ(shell::descrProdotto(100), "Fondo Cento");  // both databases have 100
  // Key 3000001 is only in the main database, so this answer comes from the second search, after
  // the products database has given none.
  EXPECT_EQ(shell::descrProdotto(3000001), "Personale");
  EXPECT_EQ(shell::isinProdotto(3000001), "XS99");
  EXPECT_EQ(shell::valutaProdotto(3000001), "USD");
  EXPECT_EQ(shell::codCategoriaProdotto(100), "5");
  EXPECT_EQ(shell::codTipologiaProdotto(100), "24");
  EXPECT_EQ(shell::descrCategoriaProdotto(100), "Azionari Italia");
  EXPECT_EQ(shell::descrGestoreProdotto(101), "Gestore Otto");
  EXPECT_EQ(shell::descrTipologiaProdotto(100), "Fondo");
  // A personal product's manager exists only where the description tables are not read.
  EXPECT_EQ(shell::descrGestoreProdotto(3000001), "");
  // The stored code is "AB12": the search ignores letter case.
  EXPECT_EQ(shell::chiaveProdottoSistema("ab12"), 100);
  EXPECT_EQ(shell::dataUltValoreProdotto(100), "15/02/2019");
  EXPECT_EQ(shell::dataUltValoreProdotto(102), "");  // Null date
  EXPECT_EQ(shell::dataScadenzaTLX(101), "01/06/2030");
  EXPECT_EQ(shell::dataScadenzaTLX(102), "");
}

TEST_F(Lookups, ProductTypeSetsTheFixedIncomeFlag) {
  EXPECT_EQ(shell::tipoProdotto(100), 24);
  EXPECT_EQ(shell::state().flagRedditoFisso, 0);
  EXPECT_EQ(shell::tipoProdotto(101), 25);
  EXPECT_EQ(shell::state().flagRedditoFisso, 1);
  // The type is read from the main database this time, and the flag follows it in the same way.
  EXPECT_EQ(shell::tipoProdotto(3000001), 11);
  EXPECT_EQ(shell::state().flagRedditoFisso, 1);
  // The values sit on both sides of each change: 10 and 11, 23 and 24, 24 and 25, 25 and 26, 28
  // and 29, 30 and 31. A limit moved by one makes a line fail.
  const std::pair<int, bool> tipi[] = {{1, false},  {10, false}, {11, true}, {23, true}, {24, false},
                                       {25, true},  {26, false}, {28, false}, {29, true}, {30, true}, {31, false}};
  for (const auto& [tipo, fisso] : tipi) EXPECT_EQ(shell::tipoRedditoFisso(tipo), fisso) << tipo;
}

TEST_F(Lookups, CountersAddBothDatabasesAndGiveZeroOnFailure) {
  // Category 5: three maker products and three rows of the main database.
  EXPECT_EQ(shell::contaProdottiCategoria(5), 6);
  // Products 100 and 101 have manager 8; 102 has none and 3000001 has 77, so the total is 2.
  EXPECT_EQ(shell::contaProdottiGestore(8), "2");
  // Type 1 is product 102 in the products database plus 100 and 3000002 in the main one. Key 100
  // is a separate row in each database and is counted where it matches.
  EXPECT_EQ(shell::contaProdottiTipo(1), "3");
  // Only the main table goes. The products database could still count its own rows, yet the result
  // must be 0 and not a partial total.
  main.exec("DROP TABLE Prodotti");
  EXPECT_EQ(shell::contaProdottiCategoria(5), 0);
  EXPECT_EQ(shell::contaProdottiGestore(8), "0");
  EXPECT_EQ(shell::contaProdottiTipo(1), "0");
}

TEST_F(Lookups, FailuresPassToTheCaller) {
  // The column nom is left out and so is Null, which the lookup must report as an error.
  main.exec("INSERT INTO nomi (cnom, cog) VALUES (8, 'Senza nome')");
  try {
    shell::cognomeNome(8);
    // Needed because a call that does not throw would otherwise let the test pass.
    ADD_FAILURE() << "a Null name must not become a text";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 94);
  }
  try {
    shell::descrTipologiaPortafoglio("abc");
    ADD_FAILURE() << "a code that is not a number";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
}

TEST_F(Lookups, HeaderOfTheCurrentPortfolio) {
  shell::ShellState& s = shell::state();
  // Replaced by the first header and later used to show that a missing portfolio leaves the title
  // alone.
  s.titoloPortScelto = "prima";
  shell::intestazionePortafoglio("12");
  EXPECT_EQ(s.titoloPortScelto, "Pensione ");
  EXPECT_EQ(s.tipoGestionePortCorrente, "2");
  EXPECT_EQ(s.descrGestionePortCorrente, "Totale");
  EXPECT_EQ(s.codTipologiaPortCorrente, 2);
  EXPECT_EQ(s.descrTipologiaPortCorrente, "Prudente ");
  EXPECT_EQ(s.consulentePortCorrente, "3");
  EXPECT_EQ(s.nomeConsulentePortCorrente, "Bianchi");
  // The header also returns the opening date, through valoreRitorno, in day/month/year form.
  EXPECT_EQ(s.valoreRitorno, "15/03/2010");

  // Management type 3, a typology without a row, adviser 0.
  main.exec(
      "INSERT INTO Portafogli (codPort, titoloPort, datapertura, tipoGestione, tipologia, consuTitolare) "
      "VALUES (13, 'Altro', '2011-01-01', 3, 42, 0)");
  shell::intestazionePortafoglio("13");
  EXPECT_EQ(s.tipoGestionePortCorrente, "3");
  EXPECT_EQ(s.descrGestionePortCorrente, "");
  // Typology 42 has no row, so the code becomes 0 instead of staying 42.
  EXPECT_EQ(s.codTipologiaPortCorrente, 0);
  EXPECT_EQ(s.descrTipologiaPortCorrente, "Non definito");
  EXPECT_EQ(s.nomeConsulentePortCorrente, "Nessuna scelta");

  // A portfolio whose columns were left empty: each reads as none.
  main.exec("INSERT INTO Portafogli (codPort, titoloPort, datapertura) VALUES (14, 'Senza dati', '2012-02-01')");
  shell::intestazionePortafoglio("14");
  EXPECT_EQ(s.titoloPortScelto, "Senza dati");
  EXPECT_EQ(s.tipoGestionePortCorrente, "0");
  EXPECT_EQ(s.descrGestionePortCorrente, "Solo Globale");
  EXPECT_EQ(s.codTipologiaPortCorrente, 0);
  EXPECT_EQ(s.descrTipologiaPortCorrente, "Non definito");
  EXPECT_EQ(s.consulentePortCorrente, "0");
  EXPECT_EQ(s.nomeConsulentePortCorrente, "Nessuna scelta");
  EXPECT_EQ(s.valoreRitorno, "01/02/2012");

  // A missing portfolio empties the header and keeps the title.
  shell::intestazionePortafoglio("99");
  EXPECT_EQ(s.titoloPortScelto, "Senza dati");
  // A missing portfolio differs from one with empty columns: the management type is "0" in both,
  // but the adviser is "" here and "0" for portfolio 14.
  EXPECT_EQ(s.tipoGestionePortCorrente, "0");
  EXPECT_EQ(s.valoreRitorno, "");
  EXPECT_EQ(s.consulentePortCorrente, "");
}

TEST_F(Lookups, SignatureOfTheAdviserOfAName) {
  shell::ShellState& s = shell::state();
  // Name 7 is not linked to a portfolio yet, so the first call must return empty without touching
  // the header fields.
  s.consulentePortCorrente = "invariato";
  EXPECT_EQ(shell::firmaConsulenteNome(7), "");
  EXPECT_EQ(s.consulentePortCorrente, "invariato");
  main.exec("INSERT INTO portNom (codPort, cnom, perc, qualifica) VALUES (12, 7, 100, 1)");
  EXPECT_EQ(shell::firmaConsulenteNome(7), "L. Bianchi");
  // The signature is reached through the header of the linked portfolio, so the call also changes
  // the current title and opening date.
  EXPECT_EQ(s.titoloPortScelto, "Pensione ");
  EXPECT_EQ(s.valoreRitorno, "15/03/2010");
}

TEST_F(Lookups, LinksOfAName) {
  shell::ShellState& s = shell::state();
  EXPECT_FALSE(shell::collegamentiNome(7));
  EXPECT_EQ(s.collegamentiTrovati, "");
  main.exec("INSERT INTO Agenda (data, codNome) VALUES ('2019-01-01', 7)");
  // A second appointment for the same name must not add a second line to the text.
  main.exec("INSERT INTO Agenda (data, codNome) VALUES ('2019-01-02', 7)");
  main.exec("INSERT INTO portNom (codPort, cnom) VALUES (12, 7)");
  EXPECT_TRUE(shell::collegamentiNome(7));
  EXPECT_EQ(s.collegamentiTrovati,
            "- Esiste almeno un appuntamento in AGENDA collegato!\r\n- Esiste almeno un PORTAFOGLIO collegato!\r\n");
  // Documents name their owner "N" and the code in five digits; six digits are written in full.
  main.exec("INSERT INTO Documenti (cnom, prodoc) VALUES ('N00007', '00001')");
  main.exec("INSERT INTO Documenti (cnom, prodoc) VALUES ('N123456', '00001')");
  EXPECT_TRUE(shell::collegamentiNome(7));
  EXPECT_TRUE(s.collegamentiTrovati.contains("DOCUMENTO"));
  // Only the document N123456 belongs to this code, so the text is built afresh and no longer
  // holds the lines of name 7.
  EXPECT_TRUE(shell::collegamentiNome(123456));
  EXPECT_EQ(s.collegamentiTrovati, "- Esiste almeno un DOCUMENTO collegato!\r\n");
}

// Every product lookup gives inside a block what it gives reading the files, failures included:
// rows of either database, a key with no row, a Null in a column read, a manager code that is
// no number, a description of a code met twice.
TEST_F(Lookups, ABlockOfProductsAnswersAsTheFiles) {
  // Product 103 brings two Nulls, the isin left out and the type, so lookups on those columns may
  // fail; the block must then fail alike.
  prod.exec("INSERT INTO Prodotti (key, descr, valuta, tipo, gestore) VALUES (103, 'Senza isin', 'EUR', NULL, 8)");
  main.exec("INSERT INTO Prodotti (key, isin, descr, valuta, tipo, gestore) VALUES (3000003, 'X', 'Y', 'EUR', 1, 'otto')");
  using Lookup = QString (*)(qint64);
  // Plain function pointers allow one loop for all lookups. The lambda captures nothing, so it
  // converts to the same type, and it joins the flag to the type to have both compared.
  const std::vector<std::pair<const char*, Lookup>> lookups = {
      {"descr", shell::descrProdotto},
      {"isin", shell::isinProdotto},
      {"valuta", shell::valutaProdotto},
      {"categoria", shell::codCategoriaProdotto},
      {"tipologia", shell::codTipologiaProdotto},
      {"tipo",
       [](qint64 k) { return QString::number(shell::tipoProdotto(k)) + "/" + QString::number(shell::state().flagRedditoFisso); }},
      {"descrCategoria", shell::descrCategoriaProdotto},
      {"descrGestore", shell::descrGestoreProdotto},
      {"descrTipologia", shell::descrTipologiaProdotto}};
  const std::vector<qint64> chiavi = {100, 101, 102, 103, 3000001, 3000002, 3000003, 555};
  // Turns a db::Error into text with its number and description, so a failure is compared like a
  // value.
  const auto risposta = [](Lookup f, qint64 k) {
    try {
      return f(k);
    } catch (const db::Error& e) {
      return "errore " + QString::number(e.number()) + " " + e.description();
    }
  };
  // The reference answers are taken from the files before the block is read and before the types
  // are changed.
  std::vector<QString> daiFile;
  for (qint64 k : chiavi)
    for (const auto& [nome, f] : lookups) daiFile.push_back(risposta(f, k));
  shell::BloccoProdotti blocco;
  // Reads the rows now. The updates that follow set type 2 everywhere, so an answer of "24" for
  // product 100 can only come from the block.
  blocco.leggi(chiavi);
  main.exec("UPDATE Prodotti SET tipo = 2");  // only the files see it
  prod.exec("UPDATE Prodotti SET tipo = 2");
  size_t i = 0;
  {
    // The block answers while this object lives; the closing brace ends its use.
    const shell::BloccoProdotti::Uso uso(blocco);
    // The index goes back to 0 after each round, so both rounds are compared with the same
    // answers.
    for (int volta = 0; volta < 2; ++volta, i = 0)  // the second time the descriptions are remembered
      for (qint64 k : chiavi)
        for (const auto& [nome, f] : lookups)
          EXPECT_EQ(risposta(f, k).toStdString(), daiFile[i++].toStdString()) << k << " " << nome;
  }
  // Outside its use, and once the products database is opened again, the files answer.
  EXPECT_EQ(shell::codTipologiaProdotto(100), "2");
  // The same block can be used again without a new read, and still gives the old type.
  const shell::BloccoProdotti::Uso uso(blocco);
  EXPECT_EQ(shell::codTipologiaProdotto(100), "24");
  // Opening the products database again makes the block out of date: a new use of it no longer
  // answers, and the updated type 2 is read.
  db::open(shell::cnProdotti, prod.path());
  const shell::BloccoProdotti::Uso dopo(blocco);
  EXPECT_EQ(shell::codTipologiaProdotto(100), "2");
}

TEST_F(Lookups, TitleInUse) {
  EXPECT_TRUE(shell::esisteTitoloPortafoglio("Pensione "));
  // As a value this text matches no title. Were it pasted into the statement, its OR 1=1 could
  // match rows.
  EXPECT_FALSE(shell::esisteTitoloPortafoglio("Pensione \" OR 1=1 --"));
}

}  // namespace
