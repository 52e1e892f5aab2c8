/*
 * Builds the data the screening tests start from and gives them small helpers to drive a window.
 * SetUp fixes today's date, writes the catalogue through the sample builders, opens the databases,
 * and then fills in by SQL the statistics and dates that the tests compare. That order matters,
 * because the SQL goes through the connection named by shell::cnProdotti, after the catalogue has
 * been written and opened. Movements, proposals and a personal product go into the office data
 * last. TearDown closes the windows, checks that no expected message box is left over, and clears
 * the fixed date.
 */
#include "tests/screening/Fixture.h"

#include <QHeaderView>

#include "app/sample/Ricerca.h"
#include "app/sample/Sample.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace screeningtest {

namespace {

// Values for one row of the statistics UPDATE in SetUp, bound by position. The last member,
// dueAnni, goes to the column Var18Mesi, whose day count gg18Mesi is set to 730.
struct Statistiche {
  int key;
  double volatilita;
  double mese, trim, sem, anno, dueAnni;
};

}  // namespace

void Catalogo::SetUp() {
  shell::impostaOggi(kOggi);
  sample::Catalogo cat(inst.programFolder());
  cat.periodoProdotti(kOggi.addYears(-1), kOggi);
  // key, descr, isin, currency, type, category, manager, bond data
  const sample::Prodotto fondi[] = {
      {201, "FONDO UNO", "IT0000000201", "EUR", 3, 4, 2},      {202, "FONDO CENTO", "IT0000000202", "EUR", 3, 4, 2},
      {203, "FONDO OLTRE", "IT0000000203", "EUR", 3, 4, 2},    {204, "FONDO FERMO", "IT0000000204", "EUR", 3, 5, 2},
      {205, "FONDO VOLATILE", "IT0000000205", "EUR", 3, 4, 2}, {206, "FONDO PIATTO", "IT0000000206", "EUR", 3, 4, 2},
      {207, "FONDO ESCLUSO", "IT0000000207", "EUR", 3, 4, 2},  {208, "FONDO VUOTO", "IT0000000208", "EUR", 3, 4, 2},
      {209, "FONDO TLX", "IT0000000209", "EUR", 3, 4, 2, 1},   {210, "CERTIFICATO", "IT0000000210", "EUR", 31, 4, 3},
      {211, "AZIONE USA", "US0000000211", "USD", 1, 5, 3},      {212, "FONDO RECENTE", "IT0000000212", "EUR", 3, 4, 2},
      {213, "FONDO DATATO", "IT0000000213", "EUR", 3, 4, 2},
  };
  for (const auto& p : fondi) cat.prodotto(p);
  // With today at 2024-03-13, 212 gets a value on 2 February and 213 one on 1 February, so the two
  // lie on either side of a 40-day limit.
  cat.valore(212, kOggi.addDays(-40), 10);
  cat.valore(213, kOggi.addDays(-41), 10);
  cat.tipologia(1, "Azioni");
  cat.tipologia(3, "Fondi comuni");
  cat.tipologia(11, "Obbligazioni");
  cat.tipologia(31, "Certificati");
  cat.gestore(2, "Gestore Alfa");
  cat.gestore(3, "Gestore Beta");
  cat.categoria(1, "Non definita");
  cat.categoria(4, "Azionari", {0.5, 1, 2, 3, 4});
  cat.categoria(5, "Obbligazionari");
  cat.categoria(6, "Bilanciati", {-1.5, 0, 0, 2, 0});
  cat.valuta("USD", "Dollaro USA");
  cat.cambio("USD", kOggi.addDays(-1), 1.1);
  // Bonds: 301 a plain bond, 302 and 303 descriptions with special characters, 304 matured
  // before today, 305 excluded, 306 without a maturity of its own, 307 and 308 at the end of
  // the maturity range, 309 a lot too large, 310 without a recent value, 311 in dollars.
  cat.tipoCoupon(1, "Fisso");
  cat.tipoCoupon(2, "Variabile");
  cat.tipoCoupon(3, "Zero coupon");
  // The range ends with the month, not the day: three years on is 2027-03-13, so bond 307 matures
  // on 2027-03-31 and 308 a day later, on 2027-04-01.
  const QDate fineRange = kOggi.addYears(3);
  const QDate ultimoDelMese(fineRange.year(), fineRange.month(), fineRange.daysInMonth());
  struct Bond {
    int key;
    const char* descr;
    QDate scadenza;
    qint64 lotto;
    const char* valuta;
  };
  // 302 holds an apostrophe and the LIKE wildcards. Searched unescaped, 50%_A would also match the
  // 50XXA of 303, with % taking one X and _ the other; 303 is there to show that difference.
  const Bond bonds[] = {{301, "BTP ITALIA 2030", kOggi.addYears(2), 1000, "EUR"},
                        {302, "BOND D'ORO 50%_A", kOggi.addYears(2), 1000, "EUR"},
                        {303, "BOND D ORO 50XXA", kOggi.addYears(2), 1000, "EUR"},
                        {304, "BOND SCADUTO", kOggi.addDays(-5), 1000, "EUR"},
                        {305, "BOND ESCLUSO", kOggi.addYears(2), 1000, "EUR"},
                        {306, "BOND SENZA SCADENZA", kOggi.addYears(2), 1000, "EUR"},
                        {307, "BOND FINE RANGE", ultimoDelMese, 1000, "EUR"},
                        {308, "BOND FUORI RANGE", ultimoDelMese.addDays(1), 1000, "EUR"},
                        {309, "BOND LOTTO GRANDE", kOggi.addYears(2), 600000, "EUR"},
                        {310, "BOND NON QUOTATO", kOggi.addYears(2), 1000, "EUR"},
                        {311, "BOND DOLLARO", kOggi.addYears(2), 1000, "USD"}};
  for (const Bond& b : bonds) {
    // The key is padded with zeros to ten digits, so 301 becomes IT0000000301.
    cat.prodotto({b.key, b.descr, QString("IT%1").arg(b.key, 10, 10, QChar('0')), b.valuta, 11, 5, 2, 1});
    sample::Obbligazione o;
    o.key = b.key;
    o.dataEmissione = kOggi.addYears(-3);
    o.dataScadenza = b.scadenza;
    o.numCedole = 2;
    o.cedola = 2;
    o.tasso = 4;
    o.data1 = "0115";
    o.data2 = "0715";
    o.tipo = 11;
    o.snp = "BBB";
    o.lottoMinimo = b.lotto;
    cat.obbligazione(o);
    cat.serie(b.key, kOggi.addDays(-60), kOggi, 98, 0.01);
  }
  cat.scrivi();
  {
    // The block ends the life of this object before the databases are opened.
    sample::Ricerca r(inst.programFolder());
    r.escluso(207);
    r.escluso(208, "");
    r.escluso(305);
  }
  inst.openDatabases();

  // Most rows differ from their neighbours in one figure, to sit on a limit: 202 and 203 part only
  // at VarAnno, 100 against 100.01, while 206 has a zero VarTrim and 208 a negative VarMese.
  const Statistiche stat[] = {
      {201, 5, 1, 2, 3, 4, 5},      {202, 10, 1, 2, 3, 100, 5},  {203, 10, 1, 2, 3, 100.01, 5},
      {204, 0, 1, 2, 3, 4, 5},      {205, 100, 1, 2, 3, 4, 5},   {206, 10, 1, 0, 3, 4, 5},
      {207, 10, 1, 2, 3, 4, 5},     {208, 10, -2, 2, 3, 4, 5},   {209, 10, 1, 2, 3, 4, 5},
      {210, 10, 1, 2, 3, 4, 5},     {211, 10, 2.6, 2, 3, -1.5, 5}, {212, 0, 1, 2, 3, 4, 5},
      {213, 0, 1, 2, 3, 4, 5}};
  for (const Statistiche& s : stat)
    prodotti().exec("UPDATE Prodotti SET volatilita = ?, VarMese = ?, VarTrim = ?, VarSem = ?, VarAnno = ?, "
                    "Var18Mesi = ?, varianza = 0.25, GGUltValore = 3, ggmese = 30, ggTrim = 91, ggSem = 182, "
                    "ggAnno = 365, gg18Mesi = 730 WHERE key = ?",
                    {s.volatilita, s.mese, s.trim, s.sem, s.anno, s.dueAnni, s.key});
  // 1,234 products of the category "Bilanciati", without statistics.
  {
    db::Transaction tx(prodotti());
    // Keys run from 100000 to 101233, clear of the catalogue's 201 to 311 and of the personal
    // product 3000001. The statistics columns are not named, so they keep the table's defaults.
    for (int k = 0; k < 1234; ++k)
      prodotti().exec("INSERT INTO Prodotti (key, descr, tipo, categoria, gestore, flagTLXMOT) VALUES (?, ?, 3, 6, 2, 0)",
                      {100000 + k, QString("BILANCIATO %1").arg(k)});
    tx.commit();
  }
  // Sets every row to yesterday first; the next statement then moves 310 back to 31 days ago.
  // Swapped, 310 would end up recent as well.
  prodotti().exec("UPDATE infoTlxMot SET DataUltValore = ?", {kOggi.addDays(-1)});
  prodotti().exec("UPDATE infoTlxMot SET DataUltValore = ? WHERE key = 310", {kOggi.addDays(-31)});
  // Empties the maturity in the catalogue alone. The office data below gets its own record for
  // 306, maturing in two years.
  prodotti().exec("UPDATE infoTlxMot SET datascadenza = NULL WHERE key = 306");
  prodotti().exec("UPDATE infoTlxMot SET isin = (SELECT p.isin FROM Prodotti p WHERE p.key = infoTlxMot.key)");

  // In use: 201 in two portfolios and a proposal, 204 in a proposal, the bond 303, the
  // excluded 207, a key no database knows, a personal product and the repurchase agreement.
  sample::Ufficio uff(inst.dataFolder());
  uff.portafoglio({1, "Rossi Mario"});
  uff.portafoglio({2, "Bianchi Anna"});
  uff.prodottoPersonale({3000001, "POLIZZA PERSONALE", "", "EUR", 3, 4, 2});
  sample::Obbligazione propria;
  propria.key = 306;
  propria.dataEmissione = kOggi.addYears(-3);
  propria.dataScadenza = kOggi.addYears(2);
  propria.numCedole = 2;
  propria.cedola = 2;
  propria.tasso = 4;
  propria.data1 = "0115";
  propria.data2 = "0715";
  uff.obbligazione(propria);
  // The first pair is spelled out because the element type of the list is deduced from it; the
  // bare braces after it could not supply one.
  for (auto [port, prod] : {std::pair{1, 201}, {2, 201}, {1, 303}, {1, 207}, {1, 999}, {1, 3000001}, {1, 3000000}})
    uff.movimento({port, prod, kOggi.addDays(-30), 1000, 10});
  uff.elementoAsset(1, 1, 201);
  uff.elementoAsset(1, 1, 204);
  uff.valoreManuale(204, kOggi.addDays(-5), 12);  // 204's only recent value is a manual one
}

// Windows are unloaded before the count, so a message box shown while closing still uses up its
// expectation. The check does not stop the function, so the date is cleared even when it fails.
void Catalogo::TearDown() {
  forms::unloadAll();
  EXPECT_EQ(prompter->pending(), 0);
  shell::impostaOggi(QDate());
}

// The caller's name is written between load and show, so code that runs on showing already finds
// it.
QWidget* Catalogo::apri(const QString& nome, const QString& chiamante) {
  QWidget* w = forms::load(nome);
  forms::setControlText(w, "txtFlagForm", chiamante);
  forms::show(nome);
  w->resize(1600, 1000);  // a cell wider than the grid would scroll under the pointer
  return w;
}

// A missing entry fails the test but returns from this helper only, and the caller carries on.
// Choosing the entry already current raises no change signal in Qt.
void Catalogo::scegli(QWidget* w, const char* combo, const QString& voce) {
  auto* c = testsupport::control<QComboBox>(w, combo);
  const int i = c->findText(voce);
  ASSERT_GE(i, 0) << voce.toStdString();
  c->setCurrentIndex(i);
}

QStringList Catalogo::voci(QWidget* w, const char* combo) {
  auto* c = testsupport::control<QComboBox>(w, combo);
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// Row 0 is the heading, so a grid without data rows gives an empty list.
QStringList Catalogo::colonna(QWidget* w, int c) {
  QStringList out;
  grid::FlexGrid* g = griglia(w);
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
  return out;
}

// Emits the header's signal directly, without a mouse event. Here c counts the fixed columns, as
// in colonna, but header sections do not: with one fixed column, c = 3 is section 2.
void Catalogo::ordina(QWidget* w, int c) {
  grid::FlexGrid* g = griglia(w);
  emit g->horizontalHeader()->sectionDoubleClicked(c - g->FixedCols());
}

}  // namespace screeningtest
