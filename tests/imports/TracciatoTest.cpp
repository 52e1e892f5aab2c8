// The statement reader on lines made here, with lookups that know two titles and two currencies.
#include <gtest/gtest.h>

#include "imports/Tracciato.h"
#include "platform/text/FileTesto.h"
#include "platform/text/Text.h"
#include "tests/support/GeneratoreTracciato.h"

using namespace imports;

namespace {

Ricerche ricerche() {
  Ricerche r;
  r.prodottoDaTitolo = [](const QString& t) {
    if (t.compare("FONDO ALFA", Qt::CaseInsensitive) == 0) return ProdottoConvertito{101, "IT0000000101"};
    if (t == "FONDO BETA") return ProdottoConvertito{102, "IT0000000102"};
    return ProdottoConvertito{};
  };
  r.valutaValida = [](const QString& c) { return c.trimmed().compare("EUR", Qt::CaseInsensitive) == 0 || c == "USD"; };
  return r;
}

const QString kTesta = "Estratto movimenti";
const QString kPeriodo = "Da 01/03/2010 A 31/05/2010";
const QString kCliente = "NDG: 00123 Intestazione: ROSSI MARIO";
const QString kAcquisto = "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 5,00 995,00 100,12345 9,95 1,00 9,95 EUR";

Tracciato leggi(const QStringList& corpo) {
  return leggiTracciato(QStringList{kTesta, kPeriodo} + corpo, ricerche());
}

}  // namespace

TEST(Tracciato, HeaderProfileAndOneMovement) {
  const Tracciato t = leggi({"NDG Intestazione Profilo di rischio", "00123 ROSSI MARIO Prudente", kCliente,
                             "Prodotto: 7/FONDO ALFA", kAcquisto});
  ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
  EXPECT_EQ(t.profilo, "Prudente");
  ASSERT_TRUE(t.intestazione);
  EXPECT_EQ(t.intestazione->ndg, "00123");
  EXPECT_EQ(t.intestazione->titolo, "ROSSI MARIO");
  EXPECT_EQ(t.intestazione->da, QDate(2010, 3, 1));
  EXPECT_EQ(t.intestazione->a, QDate(2010, 5, 31));
  ASSERT_EQ(t.movimenti.size(), 1u);
  const MovimentoLetto& m = t.movimenti[0];
  EXPECT_EQ(m.keyProd, 101);
  EXPECT_EQ(m.data, "02/03/2010");  // the first field is skipped, the second date counts
  EXPECT_EQ(m.tipo, "Sottoscrizione");
  EXPECT_EQ(m.valuta, "EUR");
  EXPECT_EQ(m.rigaFile, 7);
  EXPECT_EQ(testiMovimento(m), QStringList({"1", "101", "IT0000000101", "FONDO ALFA", "02/03/2010", "Sottoscrizione",
                                            "1.000,00", "5,00", "995,00", "100,12345", "9,95", "1,00", "9,95", "EUR",
                                            "", "1"}));
  EXPECT_EQ(t.dataPrimoMov, "02/03/2010");
  ASSERT_EQ(t.prodotti.size(), 1u);
  EXPECT_EQ(t.prodotti[0].valuta, "EUR");
}

// The rules and the completion of a movement line, one case a row.
TEST(Tracciato, RulesAsATable) {
  struct Caso {
    const char* nome;
    QStringList corpo;
    int movimenti, prodotti, incerti;
    QString valuta, tipo;
    double lordo, quarto;  // values at positions 1 and 4 of the first movement
  };
  const std::vector<Caso> casi = {
      {"line ending in '-' is euro, no currency",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Cedola 12,50 0 12,50 0 0 0 0 -"}, 1, 1, 0, "", "Cedola", 12.5, 0},
      {"USD closes the line",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Acquisto 1,00 0 1,00 2,00000 0,5 1,2 0,6 USD"}, 1, 1, 0, "USD",
        "Acquisto", 1, 2},
      {"digits at the end take the next line",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Acquisto 1,00 0 1,00", "3,00000 1 1 1 EUR"}, 1, 1, 0, "EUR",
        "Acquisto", 1, 3},
      {"Compensi Rettifica takes three more",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Storno XYZ", "Compensi Rettifica", "-4,00 0", "-4,00 0 0 0",
        "0,00 EUR"},
       1, 1, 0, "EUR", "Storno XYZ Compensi Rettifica", -4, 0},
      {"'-' may close the line before the seventh value",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Cedola 12,50 -"}, 1, 1, 0, "", "Cedola", 12.5, 0},
      {"units just below the bound",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Acquisto 1,00 0 1,00 999.999.999.999,99000 1 1 1 EUR"}, 1, 1,
       0, "EUR", "Acquisto", 1, 999999999999.99},
      {"movement before any product: key 0, no product row",
       {"01/03/2010 02/03/2010 Acquisto 1,00 0 1,00 5,00000 1 1 1 EUR"}, 1, 0, 0, "EUR", "Acquisto", 1, 5},
      {"unknown title met twice: one row to identify, no movement",
       {"Prodotto: 1/FONDO IGNOTO", kAcquisto, "Prodotto: 2/FONDO ALFA", kAcquisto, "Prodotto: 3/fondo ignoto",
        kAcquisto},
       1, 1, 1, "EUR", "Sottoscrizione", 1000, 100.12345},
      {"A, B, A give three product rows",
       {"Prodotto: 1/FONDO ALFA", kAcquisto, "Prodotto: 2/FONDO BETA", kAcquisto, "Prodotto: 3/FONDO ALFA", kAcquisto},
       3, 3, 0, "EUR", "Sottoscrizione", 1000, 100.12345},
      {"contract line carries its product",
       {"Contratto 55 Prodotto: 9/FONDO ALFA", kAcquisto}, 1, 1, 0, "EUR", "Sottoscrizione", 1000, 100.12345},
      {"a line that begins with no date is no movement", {"Prodotto: 1/FONDO ALFA", "12/2024 x 1,00 EUR"}, 0, 0, 0, "",
       "", 0, 0},
      // Words with digits but no amount's look stay in the description; so does a number before
      // all seven values, which would otherwise push the last of them out.
      {"words with digits", {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Cedola BTP 3,5% 12/2024 Az1 12,50 -"}, 1,
       1, 0, "", "Cedola BTP 3,5% 12/2024 Az1", 12.5, 0},
      {"a year before the seven values",
       {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Rimborso BTP 2027 1.000,00 0 1.000,00 10,00000 100 1,00 100 EUR"},
       1, 1, 0, "EUR", "Rimborso BTP 2027", 1000, 10},
      {"plain zeros are values", {"Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Az1 0 0 0 3,00000 0 0 0 EUR"}, 1, 1,
       0, "EUR", "Az1", 0, 3},
      {"the control amount", {"Prodotto: 1/FONDO ALFA",
                               "01/03/2010 02/03/2010 Sottoscrizione 1.000,00 0,00 1.000,00 100,00000 10,00 1,00 10,00 EUR"},
       1, 1, 0, "EUR", "Sottoscrizione", 1000, 100},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(c.corpo);
    ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    ASSERT_EQ(static_cast<int>(t.movimenti.size()), c.movimenti);
    EXPECT_EQ(static_cast<int>(t.prodotti.size()), c.prodotti);
    EXPECT_EQ(static_cast<int>(t.incerti.size()), c.incerti);
    if (c.movimenti > 0) {
      EXPECT_EQ(t.movimenti[0].valuta, c.valuta);
      EXPECT_EQ(t.movimenti[0].tipo, c.tipo);
      EXPECT_DOUBLE_EQ(t.movimenti[0].valori[0], c.lordo);
      EXPECT_DOUBLE_EQ(t.movimenti[0].valori[3], c.quarto);
    }
  }
}

TEST(Tracciato, FailuresNameTheirLine) {
  struct Caso {
    const char* nome;
    QStringList righe;
    int riga;
    const char* parte;
  };
  const std::vector<Caso> casi = {
      {"holder without Intestazione:", {kTesta, kPeriodo, "NDG: 00123 ROSSI"}, 3, "Intestazione:"},
      {"empty NDG", {kTesta, kPeriodo, "NDG:  Intestazione: ROSSI"}, 3, "NDG"},
      {"NDG glued to Intestazione:", {kTesta, kPeriodo, "NDG:Intestazione: ROSSI"}, 3, "NDG"},
      {"bad period", {kTesta, "Da 01/13/2010 A 31/05/2010", kCliente}, 3, "riga 2"},
      {"date field that does not exist",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 31/02/2020 Acquisto 1,00 EUR"}, 4, "31/02/2020"},
      {"continuation past the end", {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 01/03/2010 Acquisto 1,00"},
       4, "fine del file"},
      // A line that cannot be stored as it is written refuses the statement, never goes by unseen.
      {"line dated 31/02",
       {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA", kAcquisto,
        "31/02/2010 31/02/2010 Acquisto 1,00 0 1,00 1,00000 1 1 1 EUR"},
       6, "la data \"31/02/2010\" non è valida."},
      {"units that are no number",
       {kTesta, kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA", "01/03/2010 01/03/2010 Acquisto 1,00 0 1,00 abc 1 1 1 EUR"},
       5, "il valore \"abc\" di Quote non è un numero."},
      {"net amount that is no number",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 01/03/2010 Acquisto 1,00 0 1.2.3 1,00000 1 1 1 EUR"},
       4, "il valore \"1.2.3\" di Imp. Netto non è un numero."},
      {"two blanks where a value belongs",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Acquisto 1,00  0 1,00 5,00000 1 1 1 EUR"},
       4, "manca il valore di Spese"},
      {"a currency where the rate belongs, before the line's end",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 02/03/2010 Acquisto 1,00 0 1,00 5,00000 1 EUR 1 EUR"},
       4, "il valore \"EUR\" di Cambio non è un numero."},
      {"amount of 1e300",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA",
        "01/03/2010 01/03/2010 Acquisto 1" + QString(300, '0') + ",00 0 1,00 1,00000 1 1 1 EUR"},
       4, "di Imp. Lordo è fuori misura: in valore assoluto deve essere minore di 1.000.000.000.000."},
      {"profile header on line 1: its profile line takes line 2",
       {"NDG Intestazione Profilo di rischio", "00123 ROSSI MARIO Prudente", kPeriodo, kCliente}, 4,
       "manca il periodo: la riga 2 deve essere il periodo"},
      {"customer line before the period", {kCliente, kPeriodo}, 1, "manca il periodo"},
      {"an amount split by a blank in the middle of the line",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA",
        "01/03/2010 02/03/2010 Sottoscrizione 1.234,56 0,00 1 234,56 10,12346 121,95 1,00 121,95 EUR"},
       4, "la riga ha più di sette valori: \"121,95\" dopo Val.Unit.Orig. è di troppo."},
      // The closing is a field of its own: a sign or a currency stuck to the last value closes nothing.
      {"a coupon whose amount carries its sign behind", {kTesta, kPeriodo, "01/03/2010 02/03/2010 Cedola 12,50-"}, 3,
       "continua oltre la fine del file: non termina con una valuta o con \"-\" (l'ultimo campo è \"12,50-\")."},
      {"a currency stuck to the units", {kTesta, kPeriodo, "01/03/2010 02/03/2010 Acquisto 1,00 0 1,00 5,00000EUR"}, 3,
       "(l'ultimo campo è \"5,00000EUR\")"},
      {"units of a thousand billion, on a continued line",
       {kTesta, kPeriodo, "Prodotto: 1/FONDO ALFA", "01/03/2010 01/03/2010 Acquisto 1,00 0 1,00",
        "1.000.000.000.000,00000 1 1 1 EUR"},
       4, "di Quote è fuori misura"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggiTracciato(c.righe, ricerche());
    ASSERT_TRUE(t.errore);
    EXPECT_EQ(t.errore->riga, c.riga);
    EXPECT_TRUE(t.errore->descrizione.startsWith("riga " + QString::number(c.riga) + ": "));
    EXPECT_TRUE(t.errore->descrizione.contains(QString::fromUtf8(c.parte))) << t.errore->descrizione.toStdString();
  }
}

// An amount in any other shape where the gross amount belongs stops the reading at its line,
// naming the value; none of it becomes a word of the description.
TEST(Tracciato, AmountsInAnotherShapeAreRefused) {
  struct Caso {
    QString importo, citato;
    const char* fine;
  };
  const char* kNonNumero = " di Imp. Lordo non è un numero.";
  const std::vector<Caso> casi = {
      {"100,00-", "100,00-", kNonNumero},      {"(100,00)", "(100,00)", kNonNumero},
      {"1,234.56", "1,234.56", kNonNumero},    {"1.234.56", "1.234.56", kNonNumero},
      {"EUR100,00", "EUR100,00", kNonNumero},  {"100,00EUR", "100,00EUR", kNonNumero},
      {"1'000,00", "1'000,00", kNonNumero},    {"1e3", "1e3", kNonNumero},
      {"1 000,00", "1 000,00", " non è un numero: le migliaia si separano con il punto."},
      {"000,00", "000,00", kNonNumero},        {"1,", "1,", kNonNumero},
      {",50", ",50", kNonNumero},
      {QString(400, '9') + ",00", QString(30, '9') + QString::fromUtf8("…"), " di Imp. Lordo è fuori misura"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.importo.left(20).toStdString());
    const Tracciato t = leggi({kCliente, "Prodotto: 1/FONDO ALFA",
                               "01/03/2010 02/03/2010 Sottoscrizione " + c.importo +
                                   " 0,00 1.000,00 100,00000 10,00 1,00 10,00 EUR"});
    ASSERT_TRUE(t.errore);
    EXPECT_EQ(t.errore->riga, 5);
    EXPECT_TRUE(t.errore->descrizione.startsWith("riga 5: il valore \"" + c.citato + "\"" + QString::fromUtf8(c.fine)))
        << t.errore->descrizione.toStdString();
    EXPECT_TRUE(t.movimenti.empty());
  }
}

// What exports and copy and paste do to a movement line: each refused naming its line, nothing
// of the statement read past it.
TEST(Tracciato, SpoiledLinesAreRefusedNamingTheirLine) {
  struct Caso {
    const char* nome;
    QStringList righe;  // from line 5 on
    const char* parte;
  };
  const QString lordo = "15/03/2010 15/03/2010 Sottoscrizione ";
  const QString resto = " 0 1.000,00 100,00000 10,00 1,00 10,00 EUR";
  const QString aperta = "15/03/2010 15/03/2010 Sottoscrizione 1.000,00 0 1.000,00";
  const QString latino = text::righeFileTesto("15/03/2010 15/03/2010 Sottoscrizione quote 1\xA0" "000,00 0 caff\xE8").value()[0];
  const std::vector<Caso> casi = {
      {"a no-break space between the thousands", {lordo + "1" + QChar(0x00A0) + "000,00" + resto},
       "il campo \"1\u00A0000,00\" contiene il carattere U+00A0 fra due cifre: le migliaia si separano con il punto"},
      {"a narrow no-break space", {lordo + "1" + QChar(0x202F) + "000,00" + resto}, "U+202F"},
      {"a thin space", {lordo + "1" + QChar(0x2009) + "000,00" + resto}, "U+2009"},
      {"the no-break space of a Windows-1252 file", {latino}, "U+00A0"},
      {"a tab between two values", {lordo + "1.000,00\t0 1.000,00 100,00000 10,00 1,00 10,00 EUR"}, "U+0009"},
      {"a Unicode minus", {"15/03/2010 15/03/2010 Rimborso \u22121.000,00" + resto},
       "il valore \"\u22121.000,00\" di Imp. Lordo non è un numero."},
      {"an en dash for a minus", {"15/03/2010 15/03/2010 Rimborso \u20131.000,00" + resto}, "\"\u20131.000,00\" di Imp. Lordo"},
      {"fullwidth digits", {lordo + "\uFF11.\uFF10\uFF10\uFF10,\uFF10\uFF10" + resto}, "di Imp. Lordo non è un numero."},
      {"a sign apart", {"15/03/2010 15/03/2010 Rimborso - 1.000,00" + resto}, "il valore \"-\" di Imp. Lordo non è un numero."},
      {"a year before fewer values than seven", {"15/03/2010 15/03/2010 Cedola BTP 2027 12,50 -"},
       "non si può dire dove finisce la descrizione e dove cominciano i valori: \"2027\" può essere dell'una o degli altri."},
      {"a year before six values and a currency",
       {"15/03/2010 15/03/2010 Sottoscrizione BTP 2027 1.000,00 0 1.000,00 100,00000 10,00 1,00 EUR"}, "\"2027\""},
      {"thousands apart after the first value of a short line", {"15/03/2010 15/03/2010 Cedola 12,50 12 345,67 -"},
       "\"12 345,67\" può essere un solo importo scritto con uno spazio tra le migliaia o due valori"},
      {"a line cut after a minus and a digit, before a movement",
       {"05/02/2010 14/01/2010 Arrotondamento NL0253952402 -9", kAcquisto},
       "il movimento non termina con una valuta o con \"-\" (l'ultimo campo è \"-9\"), e la riga 6 che dovrebbe "
       "completarlo è un altro movimento."},
      {"a line cut short at the end of the file", {"05/02/2010 14/01/2010 Arrotondamento NL0253952402 -9"},
       "il movimento della riga 5 continua oltre la fine del file"},
      {"a line left open before a product line", {aperta, "Prodotto: 2/FONDO BETA", kAcquisto},
       "e la riga 6 che dovrebbe completarlo è la riga di un prodotto."},
      {"a line left open before the customer line", {aperta, "NDG: 999 Intestazione: ALTRO"}, "è la riga del cliente."},
      {"a line left open that its next line does not close", {aperta, "Totale del prodotto"},
       "il movimento non termina con una valuta o con \"-\" neppure con la riga 6 (l'ultimo campo è \"prodotto\")."},
      {"a currency written before the amount", {"15/03/2010 15/03/2010 Sottoscrizione EUR 1.000,00" + resto},
       "la valuta \"EUR\" sta prima dei valori"},
      {"a bond's maturity after the description, outside the period",
       {"15/03/2010 Cedola BTP 01/08/2034 40,00 -"},
       "la data \"01/08/2034\" dopo la descrizione è la data del movimento, ma è fuori dal periodo dell'estratto (dal "
       "01/03/2010 al 31/05/2010)"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(QStringList{kCliente, "Prodotto: 1/FONDO ALFA"} + c.righe);
    ASSERT_TRUE(t.errore);
    EXPECT_EQ(t.errore->riga, 5);
    EXPECT_TRUE(t.errore->descrizione.startsWith("riga 5: ")) << t.errore->descrizione.toStdString();
    EXPECT_TRUE(t.errore->descrizione.contains(QString::fromUtf8(c.parte))) << t.errore->descrizione.toStdString();
    EXPECT_TRUE(t.movimenti.empty());
  }
}

// What the same exports do that leaves a line as it was meant: read to exactly its values.
TEST(Tracciato, LinesThatStayGoodAreReadExactly) {
  struct Caso {
    const char* nome;
    QStringList righe;
    QString data, tipo;
    std::array<double, 7> valori;
    QString valuta;
  };
  const std::vector<Caso> casi = {
      {"a blank after the currency does not take the next movement",
       {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR ", kAcquisto},
       "15/03/2010", "Sottoscrizione", {1000, 0, 1000, 100, 10, 1, 10}, "EUR"},
      {"a tab after the currency is no part of it",
       {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR\t"}, "15/03/2010",
       "Sottoscrizione", {1000, 0, 1000, 100, 10, 1, 10}, "EUR"},
      {"a continuation indented and ended by blanks",
       {"20/05/2010 21/05/2010 Sottoscrizione 2.000,00 10,00 1.990,00", "    190,43062 10,45 1,00 10,45 EUR  "},
       "21/05/2010", "Sottoscrizione", {2000, 10, 1990, 190.43062, 10.45, 1, 10.45}, "EUR"},
      {"two integers side by side that cannot be one amount are two values",
       {"15/03/2010 15/03/2010 Acquisto 1.000,00 0 1.000,00 10,00000 10 1 10 EUR"}, "15/03/2010", "Acquisto",
       {1000, 0, 1000, 10, 10, 1, 10}, "EUR"},
      {"blanks and a tab before the line, two blanks inside its description",
       {" \t 15/03/2010 15/03/2010 Cedola  BTP 4% -40,00 -"}, "15/03/2010", "Cedola BTP 4%", {-40}, ""},
      {"a currency after fewer values than seven closes the line but is no currency of it",
       {"15/03/2010 15/03/2010 Dividendo 0 0 0 3,00000 USD"}, "15/03/2010", "Dividendo", {0, 0, 0, 3}, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(QStringList{kCliente, "Prodotto: 1/FONDO ALFA"} + c.righe);
    ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    ASSERT_EQ(t.movimenti.size(), c.righe.size() == 2 && c.righe[1] == kAcquisto ? 2u : 1u);
    const MovimentoLetto& m = t.movimenti[0];
    EXPECT_EQ(m.rigaFile, 5);
    EXPECT_EQ(m.data, c.data);
    EXPECT_EQ(m.tipo, c.tipo);
    EXPECT_EQ(m.valori, c.valori);
    EXPECT_EQ(m.valuta, c.valuta);
  }
}

// The movement's date is the last date of the description phase, in every layout a statement
// writes: the dates first, a date after the description (a day of the period), both. Lines
// whose dates all stand before the description read as before, whatever their day. The earliest
// date of the statement is the movement's own date, never one that a later date replaced.
TEST(Tracciato, TheMovementDateInEveryLayout) {
  struct Caso {
    const char* nome;
    QString periodo, riga;
    QString data, tipo, primaData;
    double lordo;
  };
  const QString gennaio = "Da 01/01/2010 A 31/01/2010";
  const QString valori = " 1.000,00 0,00 1.000,00 10,00000 100,00 1,00 100,00 EUR";
  const std::vector<Caso> casi = {
      {"the date first", kPeriodo, "01/03/2010 02/03/2010 Sottoscrizione" + valori, "02/03/2010", "Sottoscrizione",
       "02/03/2010", 1000},
      {"two dates first: the second", kPeriodo, "01/03/2010 02/03/2010 03/03/2010 Sottoscrizione" + valori,
       "03/03/2010", "Sottoscrizione", "03/03/2010", 1000},
      {"the date after the description", gennaio, "05/01/2010 Versamento iniziale 05/01/2010" + valori, "05/01/2010",
       "Versamento iniziale", "05/01/2010", 1000},
      {"dates before and after the description: the later", gennaio,
       "09/01/2010 11/01/2010 Sottoscrizione 12/01/2010" + valori, "12/01/2010", "Sottoscrizione", "12/01/2010", 1000},
      {"a date among the words", kPeriodo, "15/04/2010 Cedola 15/04/2010 BTP 4% 40,00 -", "15/04/2010", "Cedola BTP 4%",
       "15/04/2010", 40},
      {"a maturity replaced by the movement's date after it", kPeriodo,
       "15/04/2010 Cedola BTP 01/08/2034 15/04/2010 40,00 -", "15/04/2010", "Cedola BTP", "15/04/2010", 40},
      {"dates before the description outside the period read as written", kPeriodo,
       "01/03/2009 01/03/2009 Sottoscrizione" + valori, "01/03/2009", "Sottoscrizione", "01/03/2009", 1000},
      {"no date: listed without one", kPeriodo, "01/03/2010 Sottoscrizione" + valori, "", "Sottoscrizione", "", 1000},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggiTracciato({kTesta, c.periodo, kCliente, "Prodotto: 1/FONDO ALFA", c.riga}, ricerche());
    EXPECT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    EXPECT_EQ(t.movimenti.size(), 1u);
    if (t.movimenti.size() != 1) continue;
    EXPECT_EQ(t.movimenti[0].data, c.data);
    EXPECT_EQ(t.movimenti[0].tipo, c.tipo);
    EXPECT_EQ(t.movimenti[0].valori[0], c.lordo);
    EXPECT_EQ(t.dataPrimoMov, c.primaData);
  }
}

// Each way a statement was read wrongly or lost a movement, now refused naming its line.
TEST(Tracciato, WhatWasReadWronglyIsRefusedNamingItsLine) {
  struct Caso {
    const char* nome;
    QString periodo;
    QStringList righe;  // from line 5 on, after the customer and "Prodotto: 1/FONDO ALFA"
    int riga;
    const char* parte;
  };
  const QString sette = " 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR";
  const std::vector<Caso> casi = {
      // The movement's date after the description must be a day of the period.
      {"a maturity after the description", kPeriodo, {"15/04/2010 Cedola BTP 4% 01/08/2034 40,00 -"}, 5,
       "la data \"01/08/2034\" dopo la descrizione è la data del movimento, ma è fuori dal periodo dell'estratto (dal "
       "01/03/2010 al 31/05/2010)"},
      {"a maturity after the description, a date before it", kPeriodo,
       {"15/04/2010 15/04/2010 Cedola BTP 4% 01/08/2034 40,00 -"}, 5, "la data \"01/08/2034\" dopo la descrizione"},
      {"a date after the description before the period", kPeriodo, {"15/04/2010 Sottoscrizione 28/02/2010" + sette}, 5,
       "la data \"28/02/2010\" dopo la descrizione è la data del movimento, ma è fuori dal periodo"},
      // Nothing of a movement left on the next line.
      {"wrapped after a fund name ending in EUR", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione Fondo Monetario EUR",
        "Classe A 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR"},
       5,
       "il movimento non ha nessun valore: la riga finisce con \"EUR\", che può essere l'ultima parola della "
       "descrizione, con i valori andati a capo; la riga 6 (\"Classe A 1.000,00 0 1.000,00 1…\"), che segue, può "
       "esserne il seguito. Scrivere ogni movimento su una riga, con i suoi valori."},
      {"cut after the minus of its first value", "Da 01/07/2014 A 30/09/2014",
       {"12/09/2014 25/08/2014 PCT Rimborso -", "69.328,20 -"}, 5,
       "il movimento non ha nessun valore: la riga finisce con \"-\", che può essere il segno del primo valore andato a "
       "capo; la riga 6 (\"69.328,20 -\"), che segue, può esserne il seguito."},
      {"cut after the minus of a later value", kPeriodo,
       {"15/03/2010 15/03/2010 Rimborso 1.000,00 -", "5,00 995,00 -100,00000 9,95 1,00 9,95 EUR"}, 5,
       "il movimento è seguito dalla riga 6 (\"5,00 995,00 -100,00000 9,95 1,…\"), che comincia con un numero e non è "
       "un movimento né un numero di pagina: può esserne il seguito, andato a capo o alla pagina dopo."},
      {"a break inside a number", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00 5,0", "0 995,00 100,00000 9,95 1,00 9,95 EUR"}, 5,
       "la riga 5 finisce con \"5,0\" e la riga 6, che la continua, comincia con \"0\": un campo diviso fra le due "
       "righe (\"5,00\") o due campi?"},
      {"a movement without a value on the last line", kPeriodo, {"15/03/2010 15/03/2010 Cedola -"}, 5,
       "il movimento non ha nessun valore: la riga finisce con \"-\", che può essere il segno del primo valore andato "
       "a capo; è l'ultima riga del file."},
      // Blank thousands at the start of the values, and two integers of one amount.
      {"a stamp duty with blank thousands", "Da 01/07/2016 A 30/09/2016",
       {"17/09/2016 26/08/2016 Imposta di bollo 5 082 497,63 73,14 550.845,09 0,00000 0,00000 1,00 0,00000 EUR"}, 5,
       "\"5 082\" può essere un solo importo scritto con uno spazio tra le migliaia o due valori"},
      {"a switch with blank thousands", kPeriodo,
       {"15/03/2010 15/03/2010 Switch in entrata 57 075 260,33 0 57.075.260,33 1.234,56789 46.234,00 1,00 46.234,00 "
        "EUR"},
       5, "\"57 075\" può essere un solo importo"},
      {"blank thousands before the first value", kPeriodo, {"15/03/2010 15/03/2010 Cedola 12 345,67 -"}, 5,
       "\"12 345,67\" può essere un solo importo"},
      {"units 2 500", kPeriodo, {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00 0 1.000,00 2 500 0,40 EUR"}, 5,
       "\"2 500\" può essere un solo importo"},
      {"a rate and a unit value 1 100", kPeriodo,
       {"15/03/2010 15/03/2010 Acquisto 1.000,00 0 1.000,00 10,00000 100,00 1 100 EUR"}, 5,
       "\"1 100\" può essere un solo importo"},
      // Invisible characters, in any line.
      {"a byte-order mark before a product line", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione" + sette, QChar(0xFEFF) + QString("Prodotto: 2/FONDO BETA"),
        "16/03/2010 16/03/2010 Sottoscrizione" + sette},
       6,
       "la riga ha all'inizio il carattere invisibile U+FEFF (il segno BOM, che sta solo in testa a un file: due file "
       "uniti?), che non è ammesso in nessuna riga del tracciato"},
      {"a zero-width space before a movement", kPeriodo, {QChar(0x200B) + QString("15/03/2010 15/03/2010 Sottoscrizione") + sette}, 5,
       "la riga ha all'inizio il carattere invisibile U+200B"},
      {"a word joiner before a line of totals", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione" + sette, QChar(0x2060) + QString("Totale movimenti del prodotto")}, 6,
       "la riga ha all'inizio il carattere invisibile U+2060"},
      {"a byte-order mark inside a movement", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00" + QString(QChar(0xFEFF)) + " 0 1.000,00 100,00000 10,00 1,00 10,00 EUR"},
       5, "la riga ha nel campo \"1.000,00\uFEFF\" il carattere invisibile U+FEFF"},
      {"a control character in a continuation", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione 1.000,00 0 1.000,00", "100,00000 10,00 1,00\x07 10,00 EUR"}, 5,
       "la riga 6, che continua il movimento, ha nel campo \"1,00\a\" il carattere di controllo U+0007"},
      // One customer a file.
      {"a second customer", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione" + sette, "NDG: 902 Intestazione: BIANCHI ANNA", "Prodotto: 1/FONDO ALFA",
        "16/03/2010 16/03/2010 Sottoscrizione" + sette},
       6, "un secondo cliente (NDG 902) nello stesso file: importare un estratto alla volta."},
      {"a second customer line without Intestazione:", kPeriodo,
       {"15/03/2010 15/03/2010 Sottoscrizione" + sette, "NDG: 902 BIANCHI ANNA"}, 6,
       "manca \"Intestazione:\" nella seconda riga del cliente"},
      // A rate or a size at the end of the description of a short line.
      {"a rate and a year before a short line's values", kPeriodo, {"15/03/2010 15/03/2010 Cedola Obbl. Intesa 3,75 2028 18,75 -"}, 5,
       "non si può dire dove finisce la descrizione e dove cominciano i valori: \"3,75\" può essere dell'una o degli "
       "altri."},
      {"a rate before a short line's values", kPeriodo, {"15/03/2010 15/03/2010 Cedola BTP 3,75 18,75 -"}, 5,
       "non si può dire dove finisce la descrizione e dove cominciano i valori: \"3,75\" può essere"},
      {"a size before a short line's values", kPeriodo, {"15/03/2010 15/03/2010 Cedola taglio 2.500 18,75 -"}, 5,
       "non si può dire dove finisce la descrizione e dove cominciano i valori: \"2.500\" può essere"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t =
        leggiTracciato(QStringList{kTesta, c.periodo, kCliente, "Prodotto: 1/FONDO ALFA"} + c.righe, ricerche());
    EXPECT_TRUE(t.errore) << "read without a failure";
    if (!t.errore) continue;
    EXPECT_EQ(t.errore->riga, c.riga);
    EXPECT_TRUE(t.errore->descrizione.startsWith("riga " + QString::number(c.riga) + ": " + QString::fromUtf8(c.parte)))
        << t.errore->descrizione.toStdString();
    for (const MovimentoLetto& m : t.movimenti) EXPECT_LT(m.rigaFile, c.riga);
  }
  // The head: line 2 and the customer line too.
  const Tracciato periodo = leggiTracciato({kTesta, QChar(0x200B) + kPeriodo, kCliente}, ricerche());
  ASSERT_TRUE(periodo.errore);
  EXPECT_TRUE(periodo.errore->descrizione.startsWith("riga 2: la riga ha all'inizio il carattere invisibile U+200B"));
}

// What stays a line of no rule after a movement: totals, headings, page numbers, the same
// customer again; and what is still read as the format has it.
TEST(Tracciato, LinesOfNoRuleAfterAMovementStayLinesOfNoRule) {
  const QString acquisto = "02/03/2010 02/03/2010 Sottoscrizione 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR";
  for (const QString& riga :
       {QString("Totale movimenti del prodotto 12.345,67"), QString("Saldo quote alla fine del periodo"),
        QString("Data Ope. Data Val. Descrizione Imp. Lordo Spese Imp. Netto Quote"), QString("Pagina 2 di 5"),
        QString("2"), QString("- 2 -"), QString("2/5"), QString("2 di 5"), QString(""),
        QString("NDG: 123 Intestazione: ROSSI MARIO"), QString("\tTotale\t12.345,67")}) {
    SCOPED_TRACE(riga.toStdString());
    const Tracciato t = leggi({kCliente, "Prodotto: 1/FONDO ALFA", kAcquisto, riga, acquisto});
    ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    EXPECT_EQ(t.movimenti.size(), 2u);
  }
}

// Every line between a movement and the next accounted for, head lines as they are written, the
// customer and the earliest date as the statement gives them: each case was once read wrongly
// (a total taken as a movement's values, a movement's rest dropped after a page break, a product
// line whose movements went under the product before, a rule of dashes that stopped the reading,
// an NDG shifted by blanks, a date of a description as the earliest date, a message that led to
// the next refusal).
TEST(Tracciato, EveryLineBetweenTwoMovementsIsAccountedFor) {
  struct Caso {
    const char* nome;
    QStringList righe;  // from line 5 on, after the customer and "Prodotto: 1/FONDO ALFA"
    int riga;           // the line the reading stops at; 0: read whole
    const char* parte;  // what its message says, from "riga N: " on
    std::function<void(const Tracciato&)> controlla = {};
  };
  const QString sette = " 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR";
  const QString cedola = "16/03/2010 16/03/2010 Cedola 40,00 -";
  const QString rimborso = "15/04/2010 16/04/2010 Rimborso -520,00 0,00 -520,00 -";
  const QString resto = "50,00000 10,40 1,00 10,40 EUR";
  const auto dueMovimenti = [](const Tracciato& t) { EXPECT_EQ(t.movimenti.size(), 2u); };
  const std::vector<Caso> casi = {
      // 1. A line cut right after its description does not take a total or a balance as its values.
      {"a total after a line cut after its description",
       {"15/03/2010 15/03/2010 Sottoscrizione Fondo", "Totale movimenti del prodotto 12.345,67 EUR"}, 5,
       "il movimento non termina con una valuta o con \"-\" (l'ultimo campo è \"Fondo\") e la riga 6 (\"Totale "
       "movimenti del prodotto …\"), che lo continuerebbe, comincia con una parola: unite, le due righe danno un "
       "movimento di 1 valore invece di sette."},
      {"the units' balance", {"15/03/2010 15/03/2010 Sottoscrizione Fondo", "Saldo quote alla fine del periodo 150,00000 -"},
       5, "e la riga 6 (\"Saldo quote alla fine del peri…\"), che lo continuerebbe, comincia con una parola"},
      {"the value at a date", {"15/03/2010 15/03/2010 Sottoscrizione Fondo", "Controvalore alla data 98.765,43 EUR"}, 5,
       "e la riga 6 (\"Controvalore alla data 98.765,43 EUR\"), che lo continuerebbe, comincia con una parola"},
      // 2. The rest of a movement is found past empty lines, page numbers, footers and headings.
      {"the rest after an empty line", {rimborso, "", resto}, 5,
       "il movimento è seguito, dopo la riga 6, dalla riga 7 (\"50,00000 10,40 1,00 10,40 EUR\"), che comincia con un "
       "numero e non è un movimento né un numero di pagina: può esserne il seguito, andato a capo o alla pagina dopo."},
      {"the rest on the next page",
       {rimborso, "Pagina 1 di 2", "Banca Esempio - Estratto conto", "Data Ope. Data Val. Descrizione Imp. Lordo Spese",
        "-" + resto},
       5, "il movimento è seguito, dopo le righe 6-8, dalla riga 9 (\"-50,00000 10,40 1,00 10,40 EUR\"), che comincia "
          "con un segno e una cifra"},
      {"five digits are no page number", {"15/03/2010 15/03/2010 Cedola 40,00 -", "12345", "6,78 -"}, 5,
       "il movimento è seguito dalla riga 6 (\"12345\"), che comincia con un numero e non è un movimento né un numero "
       "di pagina"},
      // 3. A product or customer line written another way stops the reading, saying how it is written.
      {"a blank before the colon", {cedola, "Prodotto : 2/FONDO BETA", cedola}, 6,
       "la riga \"Prodotto : 2/FONDO BETA\" è scritta come la riga di un prodotto, ma non lo è: i movimenti che la "
       "seguono andrebbero sotto il prodotto prima. Si scrive «Prodotto: codice/titolo»: \"Prodotto: 2/FONDO BETA\"."},
      {"in capitals", {cedola, "PRODOTTO : 2/FONDO BETA"}, 6, "«Prodotto: codice/titolo»: \"Prodotto: 2/FONDO BETA\"."},
      {"without the colon, after blanks", {cedola, "   Prodotto 2/FONDO BETA"}, 6,
       "la riga \"Prodotto 2/FONDO BETA\" è scritta come la riga di un prodotto"},
      {"after a contract", {cedola, "Contratto 55 Prodotto 2/FONDO BETA"}, 6,
       "Si scrive «Prodotto: codice/titolo»: \"Contratto 55 Prodotto: 2/FONDO BETA\"."},
      {"a customer without the colon", {cedola, "NDG 00123 Intestazione: ROSSI MARIO"}, 6,
       "la riga \"NDG 00123 Intestazione: ROSSI MARIO\" è scritta come la riga del cliente, ma non lo è: se è un altro "
       "cliente, i suoi movimenti andrebbero nel portafoglio del cliente prima. Si scrive «NDG: codice Intestazione: "
       "intestatario»: \"NDG: 00123 Intestazione: ROSSI MARIO\"."},
      {"a line left open before a product line written another way",
       {"15/03/2010 15/03/2010 Sottoscrizione Fondo", "Prodotto 2/FONDO BETA"}, 5,
       "e la riga 6 che dovrebbe completarlo è la riga di un prodotto scritta in un altro modo."},
      // 4. Lines of no rule stay so wherever they stand; the joins of a wrapped line read as before.
      {"rules, headings, totals and page numbers between two movements",
       {cedola, "---------------------------------------", "=======", "_______", "*******",
        "Prodotto Descrizione Quote Controvalore", "Totale movimenti del prodotto 12.345,67 EUR",
        "Saldo quote alla fine del periodo 150,00000 -", "Pagina 1", "Pagina 1 di 2", "1 di 2", "1/2", "- 1 -", "1234",
        "", "16/03/2010 16/03/2010 Sottoscrizione" + sette, "-----"},
       0, "", dueMovimenti},
      {"a description wrapped before its seven values",
       {"15/03/2010 15/03/2010 Sottoscrizione Fondo Monetario",
        "Classe A 1.000,00 0 1.000,00 100,00000 10,00 1,00 10,00 EUR"},
       0, "",
       [](const Tracciato& t) {
         ASSERT_EQ(t.movimenti.size(), 1u);
         EXPECT_EQ(t.movimenti[0].tipo, "Sottoscrizione Fondo Monetario Classe A");
         EXPECT_EQ(t.movimenti[0].valori[3], 100);
       }},
      // 5. Blanks before "NDG:" change nothing.
      {"the same customer again after blanks", {cedola, "  NDG: 00123 Intestazione: ROSSI MARIO", cedola}, 0, "",
       dueMovimenti},
      // 6. The earliest date is a movement's own date, not one of its description.
      {"an emission date in the description", {"15/04/2010 Sottoscrizione emiss. 01/01/1999 15/04/2010" + sette}, 0, "",
       [](const Tracciato& t) {
         ASSERT_EQ(t.movimenti.size(), 1u);
         EXPECT_EQ(t.movimenti[0].data, "15/04/2010");
         EXPECT_EQ(t.movimenti[0].tipo, "Sottoscrizione emiss.");
         EXPECT_EQ(t.dataPrimoMov, "15/04/2010");
       }},
      // 7. A no-break space between two digits: the thousands are written with the point.
      {"a no-break space between the thousands", {"15/03/2010 15/03/2010 Sottoscrizione 1\u00A0000,00 0 1.000,00 -"}, 5,
       "il campo \"1\u00A0000,00\" contiene il carattere U+00A0 fra due cifre: le migliaia si separano con il punto "
       "(\"1.000,00\")."},
      {"narrow no-break spaces in a large amount", {"15/03/2010 15/03/2010 Sottoscrizione 5\u202F082\u202F497,63 -"}, 5,
       "il campo \"5\u202F082\u202F497,63\" contiene il carattere U+202F fra due cifre: le migliaia si separano con il "
       "punto (\"5.082.497,63\")."},
      {"a no-break space between two values", {"15/03/2010 15/03/2010 Sottoscrizione 1,00\u00A02,00 -"}, 5,
       "il campo \"1,00\u00A02,00\" contiene il carattere U+00A0, che in una riga di movimento non è ammesso: i campi si "
       "separano con uno spazio normale."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(QStringList{kCliente, "Prodotto: 1/FONDO ALFA"} + c.righe);
    if (c.riga == 0) {
      EXPECT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    } else if (!t.errore) {
      ADD_FAILURE() << "read without a failure";
    } else {
      EXPECT_EQ(t.errore->riga, c.riga);
      EXPECT_TRUE(t.errore->descrizione.startsWith("riga " + QString::number(c.riga) + ": "));
      EXPECT_TRUE(t.errore->descrizione.contains(QString::fromUtf8(c.parte))) << t.errore->descrizione.toStdString();
      for (const MovimentoLetto& m : t.movimenti) EXPECT_LT(m.rigaFile, c.riga);
    }
    if (c.controlla) c.controlla(t);
  }
  // 5 on the first customer line: its NDG is the text after "NDG:", whatever blanks stand before.
  for (const QString& cliente : {QString("  NDG: 310 Intestazione: ROSSI"), QString("\tNDG: 310 Intestazione: ROSSI")}) {
    const Tracciato t = leggiTracciato({kTesta, kPeriodo, cliente}, ricerche());
    ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    ASSERT_TRUE(t.intestazione);
    EXPECT_EQ(t.intestazione->ndg, "310");
    EXPECT_EQ(t.intestazione->titolo, "ROSSI");
  }
}

// From the first movement on, a line of no rule that begins with a digit, or with a sign and a
// digit, and is no page number, is the rest of a movement wherever it stands: after the next
// page's head too (a page number, the title, the customer, the product or contract line, the
// profile, a column heading). The reading stops at the last movement, which is no longer among
// the rows read; the movements before it stay.
TEST(Tracciato, TheRestOfAMovementAfterAPagesHeadStopsTheReading) {
  const QString cedola = "02/03/2010 02/03/2010 Cedola 40,00 -";
  const QString rimborso = "15/04/2010 16/04/2010 Rimborso -520,00 0,00 -520,00 -";
  const QString resto = "50,00000 10,40 1,00 10,40 EUR";
  struct Caso {
    const char* nome;
    QStringList testa;  // between the cut line (6) and its rest
    QString resto;
  };
  const std::vector<Caso> casi = {
      {"the whole head of the next page",
       {"Pagina 1 di 2", "Banca Esempio - Estratto conto", kCliente, "Prodotto: 1/FONDO ALFA"}, resto},
      {"only the product line", {"Prodotto: 1/FONDO ALFA"}, resto},
      {"only the customer line", {kCliente}, resto},
      {"the customer line after blanks, its NDG without zeros", {"  NDG: 123 Intestazione: ROSSI MARIO"}, resto},
      {"a contract line", {"Contratto 55 Prodotto: 1/FONDO ALFA"}, resto},
      {"the next product's line", {"Prodotto: 2/FONDO BETA"}, resto},
      {"the profile header and line", {"NDG Intestazione Profilo di rischio", "00123 ROSSI MARIO Prudente"}, resto},
      {"a column heading", {"Data Ope. Data Val. Descrizione Imp. Lordo Spese Imp. Netto Quote"}, resto},
      {"a rest that begins with a minus", {"Pagina 2", kCliente}, "-" + resto},
      {"a rest indented by a tab", {"Prodotto: 1/FONDO ALFA"}, "\t" + resto},
      {"a rest whose minus is U+2212", {"Prodotto: 1/FONDO ALFA"}, QString(QChar(0x2212)) + resto},
      {"a rest of fullwidth digits", {"Prodotto: 1/FONDO ALFA"}, QString::fromUtf8("５０,００ -")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(QStringList{kCliente, "Prodotto: 1/FONDO ALFA", cedola, rimborso} + c.testa + QStringList{c.resto});
    if (!t.errore) {
      ADD_FAILURE() << "read without a failure";
      continue;
    }
    const int riga = 7 + static_cast<int>(c.testa.size());
    EXPECT_EQ(t.errore->riga, 6);
    EXPECT_TRUE(t.errore->descrizione.startsWith(
        "riga 6: il movimento è seguito, dopo " +
        (c.testa.size() == 1 ? "la riga 7" : "le righe 7-" + QString::number(riga - 1)) + ", dalla riga " +
        QString::number(riga) + " (\"" + text::trim(c.resto) + "\"), che comincia con "))
        << t.errore->descrizione.toStdString();
    EXPECT_TRUE(t.errore->descrizione.contains(
        "e non è un movimento né un numero di pagina: può esserne il seguito, andato a capo o alla pagina dopo."));
    EXPECT_EQ(t.movimenti.size(), 1u);  // the coupon; the cut refund is no row
    if (!t.movimenti.empty()) EXPECT_EQ(t.movimenti[0].rigaFile, 5);
    EXPECT_EQ(t.dataPrimoMov, "02/03/2010");
  }
  // Without a movement of the customer before it: the line itself is named.
  const Tracciato senza = leggi({"Prodotto: 1/FONDO ALFA", cedola, kCliente, resto});
  ASSERT_TRUE(senza.errore);
  EXPECT_EQ(senza.errore->descrizione,
            QString::fromUtf8("riga 6: la riga \"50,00000 10,40 1,00 10,40 EUR\" comincia con un numero e non è un "
                              "movimento né un numero di pagina: può essere il seguito di un movimento, andato a capo "
                              "o alla pagina dopo. Scrivere ogni movimento su una riga, con tutti i suoi valori."));
  // Before the first movement such lines are free: a bank's address, a reference number.
  const Tracciato prima = leggi({"00187 Roma, Via del Corso 1", "2010/0042 riferimento", kCliente,
                                 "Prodotto: 1/FONDO ALFA", cedola});
  EXPECT_FALSE(prima.errore) << prima.errore->descrizione.toStdString();
  EXPECT_EQ(prima.movimenti.size(), 1u);
}

// "Prodotto" and "NDG" are head words: a line that no rule reads, whose first word is one of them
// (after blanks, or after "Contratto" and its code) and which holds a digit, stops the reading
// naming it and how it is written; so does one with "Prodotto" followed further on by a code and
// "/", or "NDG" followed by a code and "Intestazione". Where the line says it without a doubt,
// the message writes it as the format does.
TEST(Tracciato, AHeadLineSpeltOtherwiseStopsTheReading) {
  const QString cedola = "16/03/2010 16/03/2010 Cedola 40,00 -";
  const QString beta = "Prodotto: 2/FONDO BETA";
  const QString prodotto = QString::fromUtf8(
      "è scritta come la riga di un prodotto, ma non lo è: i movimenti che la seguono andrebbero sotto il prodotto "
      "prima. Si scrive «Prodotto: codice/titolo»");
  const QString cliente = QString::fromUtf8(
      "è scritta come la riga del cliente, ma non lo è: se è un altro cliente, i suoi movimenti andrebbero nel "
      "portafoglio del cliente prima. Si scrive «NDG: codice Intestazione: intestatario»");
  struct Caso {
    QString riga;
    const QString& cosa;
    QString corretta;  // empty: the message gives the form only
  };
  const QString bianchi = "NDG: 99999 Intestazione: BIANCHI";
  const std::vector<Caso> casi = {
      {"Prodotto 2 FONDO BETA", prodotto, ""},
      {"Prodotto n. 2/FONDO BETA", prodotto, beta},
      {"Prodotto nr.2/FONDO BETA", prodotto, beta},
      {"Prodotto - 2/FONDO BETA", prodotto, beta},
      {"Prodotto- 2/FONDO BETA", prodotto, beta},
      {"Prodotto 2 - FONDO BETA", prodotto, ""},
      {"Prodotto 2\\FONDO BETA", prodotto, ""},
      {"Cod. Prodotto: 2/FONDO BETA", prodotto, beta},
      {"Prodotto : 2/FONDO BETA", prodotto, beta},
      {"PRODOTTO 2/FONDO BETA", prodotto, beta},
      {"prodotto2/FONDO BETA", prodotto, beta},
      {"Prodotto\t2/FONDO BETA", prodotto, beta},
      {"Prodotto n° 2 FONDO BETA", prodotto, ""},
      {"Codice prodotto 2/FONDO BETA", prodotto, beta},
      {"Prod. 2/FONDO BETA", prodotto, beta},
      {"PROD.: 2 FONDO BETA", prodotto, ""},
      {"Cod. prod. 2/FONDO BETA", prodotto, beta},
      {"Contratto 55 Prodotto 2/FONDO BETA", prodotto, "Contratto 55 Prodotto: 2/FONDO BETA"},
      {"Contratto n. 55 Prodotto 2 FONDO BETA", prodotto, ""},
      {"NDG.: 99999 Intestazione: BIANCHI", cliente, bianchi},
      {"N.D.G.: 99999 Intestazione: BIANCHI", cliente, bianchi},
      {"NDG n. 99999 Intestazione: BIANCHI", cliente, bianchi},
      {"NDG 99999 Intestazione BIANCHI", cliente, bianchi},
      {"NDG 99999 BIANCHI", cliente, ""},
      {"Cliente NDG: 99999 Intestazione: BIANCHI", cliente, bianchi},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga.toStdString());
    const Tracciato t = leggi({kCliente, "Prodotto: 1/FONDO ALFA", cedola, c.riga, cedola});
    if (!t.errore) {
      ADD_FAILURE() << "read without a failure";
      continue;
    }
    EXPECT_EQ(t.errore->riga, 6);
    EXPECT_EQ(t.errore->descrizione, "riga 6: la riga \"" + text::trim(c.riga) + "\" " + c.cosa +
                                         (c.corretta.isEmpty() ? QString() : ": \"" + c.corretta + "\"") + ".");
    EXPECT_EQ(t.movimenti.size(), 1u);
  }
  // Before any customer, the customer line spelt otherwise is the customer not read; before any
  // movement, a product line spelt otherwise stops the reading as well.
  const Tracciato primoCliente = leggi({"NDG.: 00123 Intestazione: ROSSI MARIO", "Prodotto: 1/FONDO ALFA", cedola});
  ASSERT_TRUE(primoCliente.errore);
  EXPECT_TRUE(primoCliente.errore->descrizione.startsWith(QString::fromUtf8(
      "riga 3: la riga \"NDG.: 00123 Intestazione: ROSSI MARIO\" è scritta come la riga del cliente, ma non lo è: il "
      "cliente non sarebbe letto.")));
  const Tracciato primoProdotto = leggi({kCliente, "Prodotto n. 1/FONDO ALFA", cedola});
  ASSERT_TRUE(primoProdotto.errore);
  EXPECT_EQ(primoProdotto.errore->riga, 4);
}

// What is no head line and no rest of a movement reads whole: the product line as the format
// writes it, column headings, a page's head repeated between two whole movements, totals whose
// "prodotto" is followed by a date, a title on line 1.
TEST(Tracciato, HeadingsAndAPagesHeadRepeatedReadWhole) {
  const QString cedola = "16/03/2010 16/03/2010 Cedola 40,00 -";
  struct Caso {
    const char* nome;
    QStringList righe;  // from line 5 on, between two coupons
    int prodotti;
  };
  const std::vector<Caso> casi = {
      {"the product line as the format writes it", {"Prodotto: 2/FONDO BETA"}, 2},
      {"column headings", {"Prodotto Descrizione Quote Controvalore", "NDG Intestazione", "PRODOTTO   QUOTE"}, 1},
      {"a page's head repeated",
       {"Pagina 1 di 2", "- 2 -", "Estratto movimenti", kCliente, "  NDG: 123 Intestazione: ROSSI MARIO",
        "Prodotto: 1/FONDO ALFA", "Contratto 55 Prodotto: 1/FONDO ALFA", "NDG Intestazione Profilo di rischio",
        "00123 ROSSI MARIO Prudente", "Data Ope. Data Val. Descrizione Imp. Lordo Spese Imp. Netto Quote"},
       1},
      {"totals and balances of the product at a date",
       {"Saldo del prodotto al 31/05/2010 12.345,67", "Totale movimenti del prodotto 1/3",
        "Quote del prodotto a fine 12/2010", "Totale movimenti del prodotto 12.345,67 EUR"},
       1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Tracciato t = leggi(QStringList{kCliente, "Prodotto: 1/FONDO ALFA", cedola} + c.righe + QStringList{cedola});
    ASSERT_FALSE(t.errore) << t.errore->descrizione.toStdString();
    EXPECT_EQ(t.movimenti.size(), 2u);
    EXPECT_EQ(static_cast<int>(t.prodotti.size()), c.prodotti);
  }
  // Line 1 is free, whatever it holds.
  const Tracciato titolo = leggiTracciato({"Prodotto 2024 - estratto n. 7", kPeriodo, kCliente, "Prodotto: 1/FONDO ALFA", cedola},
                                          ricerche());
  EXPECT_FALSE(titolo.errore) << titolo.errore->descrizione.toStdString();
}

// Statements of clean lines only, in each layout of the dates: every line read, none refused.
TEST(Tracciato, CleanGeneratedStatementsOfEveryLayoutAreReadWhole) {
  for (const generatore::Date date : {generatore::Date::prima, generatore::Date::dopo, generatore::Date::primaEDopo,
                                      generatore::Date::misto}) {
    SCOPED_TRACE(static_cast<int>(date));
    generatore::Generatore g(20100316 + static_cast<int>(date));
    generatore::Verifica v;
    while (v.righe < 20000) generatore::leggiEVerifica(g.tracciatoPulito(12, date), generatore::ricerche(), v);
    EXPECT_EQ(v.violazioni, 0) << v.esempi.join("\n").toStdString();
    EXPECT_EQ(v.rifiutate, 0);
    EXPECT_EQ(v.lette, v.righe);
    EXPECT_EQ(v.pulite, v.righe);
  }
}

// Statements made from the format, their lines left good or spoiled as exports and copy and
// paste spoil them: every movement line read to exactly what it was made with, or the reading
// stopped at it, naming it.
TEST(Tracciato, GeneratedStatementsAreReadExactlyOrRefusedAtTheirLine) {
  generatore::Generatore g(20100315);
  generatore::Verifica v;
  while (v.righe < 100000) generatore::leggiEVerifica(g.tracciato(12), generatore::ricerche(), v);
  EXPECT_EQ(v.violazioni, 0) << v.esempi.join("\n").toStdString();
  // Both sides are exercised: spoiled lines, spoiled head lines and files, and good lines read.
  EXPECT_GT(v.guaste, v.righe / 50);
  EXPECT_GT(v.testeGuaste, 100);
  EXPECT_GT(v.fileMisti, 100);
  EXPECT_GT(v.lette, v.righe / 2);
}

// A date in another shape than dd/mm/yyyy, at the start of a line or in its description, stops
// the reading at its line.
TEST(Tracciato, DatesInAnotherShapeAreRefused) {
  const QString valori = " Acquisto 1,00 0 1,00 1,00000 1 1 1 EUR";
  for (const QString& riga :
       {"01/03/10 01/03/2010" + valori, "01-03-2010 01/03/2010" + valori, "1/3/2010 01/03/2010" + valori,
        "01.03.2010 01/03/2010" + valori, "2010-03-01 01/03/2010" + valori, "01/03/2010 1/3/2010" + valori,
        "01/03/2010 01-03-2010" + valori}) {
    SCOPED_TRACE(riga.toStdString());
    const Tracciato t = leggi({"Prodotto: 1/FONDO ALFA", riga});
    ASSERT_TRUE(t.errore);
    EXPECT_EQ(t.errore->riga, 4);
    EXPECT_TRUE(t.errore->descrizione.startsWith("riga 4: la data \""));
    EXPECT_TRUE(t.errore->descrizione.endsWith(QString::fromUtf8("\" non è nella forma gg/mm/aaaa.")));
  }
}

TEST(Tracciato, EdgesOfTheHeader) {
  // A profile header on the last line leaves no profile; a second holder line of the same
  // customer is a line like any other; the earliest date counts movements of unidentified titles
  // too.
  const Tracciato t = leggi({kCliente, "NDG: 123 Intestazione: ROSSI MARIO", "Prodotto: 1/FONDO IGNOTO",
                             "01/01/2010 01/01/2010 Acquisto 1,00 0 1,00 1,00000 1 1 1 EUR", "Prodotto: 2/FONDO ALFA",
                             kAcquisto, "NDG Intestazione Profilo di rischio"});
  ASSERT_FALSE(t.errore);
  EXPECT_EQ(t.profilo, "");
  EXPECT_EQ(t.intestazione->ndg, "00123");
  EXPECT_EQ(t.dataPrimoMov, "01/01/2010");
}

TEST(Tracciato, ReadingNeverCrashesOnStrangeBytes) {
  QByteArray casuali;
  for (int i = 1; i < 20000; ++i) casuali.append(static_cast<char>((i * 7919 + 13) % 255 + 1));  // no NUL
  QByteArray lunga = "01/03/2010 01/03/2010 " + QByteArray(1 << 20, 'x');
  for (const QByteArray& bytes : {casuali, lunga}) {
    const Tracciato t = leggiTracciato(text::righeFileTesto(bytes).value(), ricerche());
    EXPECT_LE(t.movimenti.size(), 1u);
  }
}

// One encoding a file: UTF-8 when every byte above 0x7F stands in a UTF-8 sequence, Windows-1252
// when none does, refused naming the first line where both are met.
TEST(FileTesto, OneEncodingAFile) {
  struct Caso {
    QByteArray byte;
    int riga, rigaUtf8, rigaAltra;
    const char* messaggio;  // after "...non può essere letto: mescola due codifiche dei caratteri.\r\n"
  };
  const std::vector<Caso> casi = {
      {"Estratto caff\xE8\r\nProdotto: 1/FONDO ALFA PI\xC3\x99\r\n", 2, 2, 1,
       "riga 2: la riga ha caratteri scritti in UTF-8 (\"Ù\"), mentre la riga 1 ha il byte 0xE8, che non è UTF-8 (in "
       "ANSI \"è\")."},
      {"Citt\xC3\xA0\nuno\rdue\ncaff\xE8", 4, 1, 4,
       "riga 4: la riga ha il byte 0xE8, che non è UTF-8 (in ANSI \"è\"), mentre la riga 1 ha caratteri scritti in UTF-8 "
       "(\"à\")."},
      {"\xEF\xBB\xBF" "caff\xE8", 1, 1, 1,
       "riga 1: la riga ha insieme il segno iniziale BOM di UTF-8 e il byte 0xE8, che non è UTF-8 (in ANSI \"è\")."},
      {"a\r\n\r\nb \x80 \xC3\xA8", 3, 3, 3, "riga 3: la riga ha insieme caratteri scritti in UTF-8 (\"è\") e il byte 0x80"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    text::TestoIllegibile perche;
    EXPECT_FALSE(text::righeFileTesto(c.byte, &perche));
    EXPECT_EQ(perche.riga, c.riga);
    EXPECT_EQ(perche.rigaUtf8, c.rigaUtf8);
    EXPECT_EQ(perche.rigaAltra, c.rigaAltra);
    EXPECT_TRUE(text::codificaIllegibile("importaAltri.txt", perche)
                    .startsWith(QString::fromUtf8("Il file \"importaAltri.txt\" non può essere letto: mescola due "
                                                  "codifiche dei caratteri.\r\n") +
                                QString::fromUtf8(c.messaggio)))
        << text::codificaIllegibile("importaAltri.txt", perche).toStdString();
  }
  using L = std::optional<QStringList>;
  // One encoding: read.
  EXPECT_EQ(text::righeFileTesto("PI\xC3\x99\ncaff\xC3\xA8"), L(QStringList{QString::fromUtf8("PIÙ"), QString::fromUtf8("caffè")}));
  EXPECT_EQ(text::righeFileTesto("PI\xD9\ncaff\xE8 \x80"), L(QStringList{QString::fromUtf8("PIÙ"), QString::fromUtf8("caffè €")}));
  // Bytes that only look like the start of a sequence are no UTF-8: "è" then a blank.
  EXPECT_EQ(text::righeFileTesto("\xE8 \xC3"), L(QStringList{QString::fromUtf8("è Ã")}));
  // Only the file's first bytes are its mark: a second one is text, for the reader to refuse.
  EXPECT_EQ(text::righeFileTesto("\xEF\xBB\xBF\xEF\xBB\xBFProdotto"), L(QStringList{QChar(0xFEFF) + QString("Prodotto")}));
  EXPECT_EQ(text::righeFileTesto(QByteArray("\xFF\xFE\xFF\xFEO\0", 6)), L(QStringList{QChar(0xFEFF) + QString("O")}));
}

TEST(FileTesto, EncodingsAndLineEnds) {
  using L = std::optional<QStringList>;
  EXPECT_EQ(text::righeFileTesto("a\r\nb\rc\nd"), L(QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(text::righeFileTesto("a\n\nb\n"), L(QStringList{"a", "", "b"}));
  EXPECT_EQ(text::righeFileTesto("\xEF\xBB\xBFProdotto: caff\xC3\xA8"), L(QStringList{QString::fromUtf8("Prodotto: caffè")}));
  EXPECT_EQ(text::righeFileTesto("caff\xE8 \x80"), L(QStringList{QString::fromUtf8("caffè €")}));
  EXPECT_EQ(text::righeFileTesto(""), L(QStringList()));
  // "Unicode" as a Windows editor saves it: UTF-16 after its byte-order mark, either order.
  const QString testo = QString::fromUtf8("Prodotto: caffè €\r\n01/03/2010");
  const QStringList righe = {QString::fromUtf8("Prodotto: caffè €"), "01/03/2010"};
  QByteArray le("\xFF\xFE"), be("\xFE\xFF");
  for (const QChar c : testo) {
    le.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    be.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xFF));
  }
  EXPECT_EQ(text::righeFileTesto(le), L(righe));
  EXPECT_EQ(text::righeFileTesto(be), L(righe));
  // What no encoding here reads is refused whole: UTF-16 without its mark, a cut UTF-16, a NUL.
  EXPECT_FALSE(text::righeFileTesto(le.mid(2)));
  EXPECT_FALSE(text::righeFileTesto(le.left(le.size() - 1)));
  EXPECT_FALSE(text::righeFileTesto(QByteArray("Prodotto: 1/FONDO ALFA\0\n01/03/2010", 34)));
}
