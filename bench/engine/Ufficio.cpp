/*
 * Generates and opens the office that the benchmarks run on, and states as pavimento::Lettura the
 * reads that each of its calculations stands on. apriDaArgomenti() is the way in: it generates the
 * files when they are missing, then apri() opens them and records in shell::state() the period
 * that each covers. The reads by date choose their file from those periods, so apri() has to come
 * before them. Where later statements depend on earlier rows, a function adds a query as a step
 * and also runs it at once with pavimento::righe(), so building a Lettura already reads the
 * databases.
 */
#include "bench/engine/Ufficio.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Installation.h"
#include "shell/State.h"

namespace benchufficio {
namespace {
// Both ends are included: riempiValori() counts its days from da up to and including a.
struct Periodo {
  QDate da, a;
};
void riempiValori(const QString& connessione, int prodotti, const Periodo& p);
}  // namespace

// Parameters are bound as they come, with no conversion of dates, which is why riempiValori()
// passes its own through text::toIso.
void esegui(const QString& connessione, const QString& sql, const QVariantList& parametri) {
  QSqlQuery q(db::Connection(connessione).sql());
  if (!q.prepare(sql)) muori(sql + ": " + q.lastError().text());
  for (int i = 0; i < parametri.size(); ++i) q.bindValue(i, parametri[i]);
  if (!q.exec()) muori(sql + ": " + q.lastError().text());
}

double mediana(int runs, const std::function<void()>& fn) { return mediana(runs, [] {}, fn); }

// One untimed call warms the caches, then prepara runs before each timed one with the clock
// stopped. runs must be at least 1, which apriDaArgomenti() checks, because the median is read
// straight from the sorted times: of 10, the sixth smallest.
double mediana(int runs, const std::function<void()>& prepara, const std::function<void()>& fn) {
  prepara();
  fn();
  std::vector<double> t;
  QElapsedTimer timer;
  for (int i = 0; i < runs; ++i) {
    prepara();
    timer.start();
    fn();
    t.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// The periods are stored as display text, the form that fileDeiValori() and letturaValori() parse
// back into dates at each call.
void apri(const QString& programma, const QString& dati) {
  shell::ShellState& s = shell::state();
  const auto periodo = [](const QString& nome, QString& ultima, QString& prima) {
    // One row of UltDataAgg gives both ends of the file's period. Without it no date could be
    // matched to the file, so the program ends.
    const auto r = db::Connection(nome).first("SELECT data, dataInizio FROM UltDataAgg");
    if (!r) muori("UltDataAgg vuota in " + nome);
    ultima = text::displayFromIso(r->text("data"));
    prima = text::displayFromIso(r->text("dataInizio"));
  };
  db::open(shell::cnDbBrixo, QDir(dati).filePath("dbBrixo.mdb"));
  db::open(shell::cnProdotti, QDir(programma).filePath("Prodotti.mdb"));
  periodo(shell::cnProdotti, s.ultDataAggProdotti, s.dataInizioProdotti);
  for (int n = 0; n < 8; ++n) {
    db::open(shell::cnPacchetto(n), QDir(programma).filePath(shell::filePacchetto(n)));
    periodo(shell::cnPacchetto(n), s.ultDataAggPacchetto[n], s.dataInizioPacchetto[n]);
    s.pacchettoAperto[n] = -1;
  }
}

// The first package whose period holds the date, ends included, otherwise Prodotti. With ten
// generated years the packages cover 2014 to 2021, so 10 May 2018 is in package 4, while a date in
// 2022 or one outside all the periods falls to Prodotti.
QString fileDeiValori(const QDate& d) {
  const shell::ShellState& s = shell::state();
  for (int n = 0; n < 8; ++n)
    if (d >= text::parseDate(s.dataInizioPacchetto[n]) && d <= text::parseDate(s.ultDataAggPacchetto[n]))
      return shell::cnPacchetto(n);
  return shell::cnProdotti;
}

// Adds two steps, since a value may stand in the file of its date or among the manual ones.
// Descending order with LIMIT 1 stops at the newest value not after d.
void letturaValore(pavimento::Lettura& l, qint64 key, const QDate& d) {
  l.passo(fileDeiValori(d),
          "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1", {key, d});
  l.passo(shell::cnDbBrixo,
          "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1", {key, d});
}

// Adds a step for each file whose period overlaps the range, which is the case when it starts by
// the end of the range and ends no earlier than its start. With ten generated years, 1 June 2016
// to 1 March 2018 reads packages 2, 3 and 4, then the manual values.
void letturaValori(pavimento::Lettura& l, qint64 key, const QDate& da, const QDate& a) {
  const shell::ShellState& s = shell::state();
  const QString sql = "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data";
  QDate inizioProdotti = text::parseDate(s.dataInizioProdotti);
  for (int n = 0; n < 8; ++n)
    if (text::parseDate(s.dataInizioPacchetto[n]) <= a && text::parseDate(s.ultDataAggPacchetto[n]) >= da)
      l.passo(shell::cnPacchetto(n), sql, {key, da, a});
  // Prodotti is left out just when its first date is known and falls after the range; a start that
  // does not parse keeps it in.
  if (!inizioProdotti.isValid() || inizioProdotti <= a) l.passo(shell::cnProdotti, sql, {key, da, a});
  l.passo(shell::cnDbBrixo,
          "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data <= ? ORDER BY data",
          {key, da, a});
}

// The rows come by product with the newest movement first, so the first row of each product is its
// position at the date. A value is read just for the products whose quoteDopoOp is not zero there.
void letturaValutazione(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  const QString movimenti =
      "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
      "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
      "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope DESC, m.key DESC";
  l.passo(shell::cnDbBrixo, movimenti, {codPort, d});
  qint64 ultimo = -1;
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, movimenti, {codPort, d})) {
    const qint64 k = r[0].toLongLong();
    // For rows (7, 60), (7, 100), (9, 0), (9, 50), given as product and quoteDopoOp, one value is
    // read, that of 7: its second row repeats the key, and 9 is closed.
    if (k != ultimo && r[2].toDouble() != 0) letturaValore(l, k, d);
    // The key is remembered even when the product is closed. Otherwise the older row of 9 in that
    // example would pass for an open position.
    ultimo = k;
  }
}

// Reads the flows, the deposits and the movements up to fine, then for each product its whole
// series of values from its first movement. Products sold in the meantime are included, since
// nothing here tests the quantity left.
void letturaTwrr(pavimento::Lettura& l, qint64 codPort, const QDate& fine) {
  l.passo(shell::cnDbBrixo,
          "SELECT datope, importo FROM Movimenti WHERE codport = ? AND datope <= ? ORDER BY datope, keyMov",
          {codPort, fine});
  l.passo(shell::cnDbBrixo,
          "SELECT datadep, valore FROM Deptito WHERE codport = ? AND datadep <= ? ORDER BY datadep, rowid",
          {codPort, fine});
  const QString movimenti =
      "SELECT m.codprod, m.datope, m.importo, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
      "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
      "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope, m.key";
  l.passo(shell::cnDbBrixo, movimenti, {codPort, fine});
  std::vector<std::pair<qint64, QDate>> primi;  // each product and its first movement
  // Here the oldest movement comes first within a product, so the row where the key changes
  // carries the date its series starts from.
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, movimenti, {codPort, fine}))
    if (primi.empty() || primi.back().first != r[0].toLongLong())
      primi.emplace_back(r[0].toLongLong(), text::fromIso(r[1].toString()));
  for (const auto& [key, primo] : primi) letturaValori(l, key, primo, fine);
}

// Each product ever moved up to the date costs five steps: its catalogue row, its user data, its
// movements and the two of letturaValore(). Unlike letturaValutazione(), closed positions count
// too, so 50 products make 251 steps in all.
void letturaComposizione(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  const QString posizioni =
      "SELECT codprod, datope, quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti WHERE codPort = ? AND datope <= ? "
      "ORDER BY codprod ASC, datope DESC, key DESC";
  l.passo(shell::cnDbBrixo, posizioni, {codPort, d});
  std::vector<qint64> chiavi;
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, posizioni, {codPort, d})) {
    const qint64 k = r[0].toLongLong();
    // Comparing with the last key is enough to drop repeats because the query orders by codprod.
    if (chiavi.empty() || chiavi.back() != k) chiavi.push_back(k);
  }
  for (qint64 k : chiavi) {
    l.passo(shell::cnProdotti, "SELECT * FROM Prodotti WHERE key = ?", {k});
    l.passo(shell::cnDbBrixo, "SELECT * FROM InfoProdotti WHERE key = ?", {k});
    l.passo(shell::cnDbBrixo,
            "SELECT datope, importo, quote, quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
            "ORDER BY datope, key",
            {codPort, k});
    letturaValore(l, k, d);
  }
}

namespace {

// "(?),(?)..." or "?,?...": as many placeholders as the next power of two of n, and the keys
// bound to them, those beyond the keys bound to Null (the engine's reads of a block of keys).
QString posti(size_t n, bool valori, const std::vector<qint64>& chiavi, QVariantList* parametri) {
  // Three keys give four places, the last bound to Null, and 200 keys give 256. Rounding up leaves
  // few distinct statement texts, and a Null key equals nothing, so the padding finds no row. With
  // no keys there is still one place, which keeps the SQL valid. The keys are appended to
  // parametri, whatever it already holds.
  size_t p = 1;
  while (p < n) p *= 2;
  QString s;
  for (size_t i = 0; i < p; ++i) {
    if (i > 0) s += ",";
    s += valori ? "(?)" : "?";
    *parametri << (i < chiavi.size() ? QVariant(chiavi[i]) : QVariant());
  }
  return s;
}

// The newest value on or before `d` of each key, in the file of the date and in the manual values.
void letturaValoriBlocco(pavimento::Lettura& l, const std::vector<qint64>& chiavi, const QDate& d) {
  // One statement for the file of the date, then one for the manual values, whose table has the
  // extra rowid order to settle two values on the same day.
  for (const bool manuali : {false, true}) {
    const QString tabella = manuali ? "ValoriProdPers" : "ValoriProdotti";
    QVariantList parametri;
    // The inner query finds the rowid of each key's newest value not after the date, and the join
    // fetches that row. A key with no value gives no row. posti() fills parametri while the text
    // is being built.
    const QString sql = "WITH k(key) AS (VALUES " + posti(chiavi.size(), true, chiavi, &parametri) +
                        ") SELECT k.key, v.data, v.valore FROM k JOIN " + tabella + " v ON v.rowid = (SELECT rowid FROM " +
                        tabella + " WHERE key = k.key AND data <= ? ORDER BY data DESC" + (manuali ? ", rowid DESC" : "") +
                        " LIMIT 1)";
    // The date goes in after the keys because its placeholder comes after theirs in the text;
    // positional binding depends on this order.
    parametri << d;
    l.passo(manuali ? QString(shell::cnDbBrixo) : fileDeiValori(d), sql, parametri);
  }
}

// The statements of the computation of the composition (or of the performance) of a portfolio
// at a date, before its totals; the products of its positions in `chiavi`.
void letturaCalcoloComposizione(pavimento::Lettura& l, qint64 codPort, const QDate& d, std::vector<qint64>& chiavi) {
  const QString posizioni =
      "SELECT codprod, datope, quoteDopoOp, valoreDopoOp, codpac, quote FROM ProdottiMovimenti WHERE codPort = ? AND "
      "datope <= ? ORDER BY codprod ASC, datope DESC, key DESC";
  // chiavi must come in empty, as both callers pass it. It leaves with the distinct products in
  // ascending order, closed positions included, and the callers go on using it.
  l.passo(shell::cnDbBrixo, posizioni, {codPort, d});
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, posizioni, {codPort, d}))
    if (chiavi.empty() || chiavi.back() != r[0].toLongLong()) chiavi.push_back(r[0].toLongLong());
  // The catalogue rows, 256 keys a statement (the last key repeated), then each code's description.
  QString catalogo = "SELECT key, item0, isin, descr, valuta, tipo, gestore, categoria FROM Prodotti WHERE key IN (?";
  // The text above already has one placeholder, so 255 more make 256.
  for (int i = 1; i < 256; ++i) catalogo += ",?";
  catalogo += ")";
  std::vector<QVariant> gestori, tipi, categorie;
  // Keeps the codes distinct in the order they are first met, so each description below is read
  // once.
  const auto una = [](std::vector<QVariant>& v, const QVariant& x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
  };
  // With 300 keys there are two blocks, and the second holds the last 44 followed by the 300th key
  // repeated 212 times; a repeat inside IN brings no extra row. With no keys the loop is skipped,
  // so size() - 1 is not computed on an empty list.
  for (size_t i = 0; i < chiavi.size(); i += 256) {
    QVariantList parametri;
    for (size_t j = 0; j < 256; ++j) parametri << chiavi[std::min(i + j, chiavi.size() - 1)];
    l.passo(shell::cnProdotti, catalogo, parametri);
    // The block is also run now because its codes decide the next steps: columns 5, 6 and 7 are
    // tipo, gestore and categoria.
    for (const QVariantList& r : pavimento::righe(shell::cnProdotti, catalogo, parametri)) {
      una(gestori, r[6]);
      una(tipi, r[5]);
      una(categorie, r[7]);
    }
  }
  // The code is bound as a real number, which SQLite compares by value: 1.0 matches a key stored
  // as 1.
  for (const QVariant& g : gestori)
    l.passo(shell::cnProdotti, "SELECT \"descr\" FROM \"ProdottiGestori\" WHERE \"key\" = ?", {g.toDouble()});
  for (const QVariant& t : tipi)
    l.passo(shell::cnProdotti, "SELECT \"descr\" FROM \"ProdottiTipologia\" WHERE \"key\" = ?", {t.toDouble()});
  for (const QVariant& c : categorie)
    l.passo(shell::cnProdotti, "SELECT \"descr\" FROM \"ProdottiCategoria\" WHERE \"key\" = ?", {c.toDouble()});
  letturaValoriBlocco(l, chiavi, d);
  l.passo(shell::cnDbBrixo,
          "SELECT codprod, datope, importo, quote, quoteDopoOp, codpac, Bolli, Imposte, Spese, Commissioni, key "
          "FROM ProdottiMovimenti WHERE codport = ? ORDER BY codprod, datope, key",
          {codPort});
  // The user data and the automatic TER of the products moved, then each asset class's description.
  std::vector<qint64> mossi;
  // There is no date condition here, so mossi may hold products first moved after d. It therefore
  // contains all of chiavi, which the search through conInfo below relies on.
  for (const QVariantList& r : pavimento::righe(
           shell::cnDbBrixo, "SELECT DISTINCT codprod FROM ProdottiMovimenti WHERE codport = ? ORDER BY codprod", {codPort}))
    mossi.push_back(r[0].toLongLong());
  // Two lists, because posti() appends: sharing one would leave the second statement with twice
  // its parameters.
  QVariantList pInfo, pTer;
  const QString info = "SELECT key, codTipoCLI, TER FROM InfoProdotti WHERE key IN (" +
                       posti(mossi.size(), false, mossi, &pInfo) + ") ORDER BY rowid";
  l.passo(shell::cnDbBrixo, info, pInfo);
  l.passo(shell::cnProdotti,
          "SELECT key, TER FROM Prodotti WHERE key IN (" + posti(mossi.size(), false, mossi, &pTer) + ") ORDER BY rowid",
          pTer);
  std::vector<qint64> classi;
  std::vector<qint64> conInfo;
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, info, pInfo)) conInfo.push_back(r[0].toLongLong());
  for (qint64 k : chiavi) {
    // A product without user data belongs to class 1, the same default as the coalesce in
    // letturaPosizioni().
    qint64 classe = 1;
    // The query in the next line takes its first row without testing for one, so it is run just
    // for keys already seen in InfoProdotti.
    if (std::find(conInfo.begin(), conInfo.end(), k) != conInfo.end())
      classe = pavimento::righe(shell::cnDbBrixo, "SELECT codTipoCLI FROM InfoProdotti WHERE key = ?", {k})[0][0].toLongLong();
    if (std::find(classi.begin(), classi.end(), classe) == classi.end()) classi.push_back(classe);
  }
  // One description for each distinct class: 50 products in three classes add three steps.
  for (qint64 c : classi) l.passo(shell::cnDbBrixo, "SELECT descrizione FROM TipologieUtente WHERE cod = ?", {c});
}

// The valuation's positions at the date (their values are read after them).
void letturaPosizioni(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  l.passo(shell::cnDbBrixo,
          "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe "
          "FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
          "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope DESC, m.key DESC",
          {codPort, d});
}

// The first movement, the cash and the check of the suspended movements.
void letturaFineTotali(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  l.passo(shell::cnDbBrixo, "SELECT datope FROM ProdottiMovimenti WHERE codport = ? ORDER BY datope, key LIMIT 1",
          {codPort});
  // total() gives 0.0 when no row matches, where sum() would give NULL, so the step returns a
  // number for an empty portfolio too.
  l.passo(shell::cnDbBrixo, "SELECT total(importo) FROM Movimenti WHERE codport = ? AND datope <= ?", {codPort, d});
  l.passo(shell::cnDbBrixo, "SELECT total(importo) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ?",
          {codPort, d});
  l.passo(shell::cnDbBrixo,
          "SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? AND cedDiv = 0 AND quote = 0 "
          "AND importo <> 0",
          {codPort, d});
  l.passo(shell::cnDbBrixo,
          "SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? AND cedDiv = 0 AND importo = 0",
          {codPort, d});
}

}  // namespace

// The block of values is read twice, once inside letturaCalcoloComposizione() and once for the
// totals. This is where it parts from letturaPerformance(), which reads the totals' values product
// by product.
void letturaComponi(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  std::vector<qint64> chiavi;
  letturaCalcoloComposizione(l, codPort, d, chiavi);
  // The totals: the valuation's positions and their values a file at once (the REG's flows come
  // from the movements read by product), then the rest.
  letturaPosizioni(l, codPort, d);
  letturaValoriBlocco(l, chiavi, d);
  letturaFineTotali(l, codPort, d);
}

// It shares its first statements and its last ones with letturaComponi(). The values for the
// totals sit between the two, two steps for each product still held.
void letturaPerformance(pavimento::Lettura& l, qint64 codPort, const QDate& d) {
  std::vector<qint64> chiavi;
  letturaCalcoloComposizione(l, codPort, d, chiavi);
  // The totals: the valuation's positions and the value of each product held, then the rest.
  letturaPosizioni(l, codPort, d);
  // The same walk as in letturaValutazione(): the newest row of each product decides, and ultimo
  // moves on even when the product is closed.
  qint64 ultimo = -1;
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo,
                                                "SELECT codprod, quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? "
                                                "AND datope <= ? ORDER BY codprod, datope DESC, key DESC",
                                                {codPort, d})) {
    const qint64 k = r[0].toLongLong();
    if (k != ultimo && r[1].toDouble() != 0) letturaValore(l, k, d);
    ultimo = k;
  }
  letturaFineTotali(l, codPort, d);
}

// The arguments after the program's name are products, years, runs and folder, each with a default
// when absent.
Argomenti apriDaArgomenti(const QStringList& a, int prodottiMinimi, int runs, const QString& uso,
                          const QString& temporanea) {
  Argomenti g{a.size() > 1 ? a[1].toInt() : prodottiMinimi, a.size() > 2 ? a[2].toInt() : 10,
              a.size() > 3 ? a[3].toInt() : runs};
  // A word that is no number is read as 0, so years and runs given that way end with the usage
  // text. Nine years is the least because eight go to the packages and genera() needs one more for
  // Prodotti.
  if (g.prodotti < prodottiMinimi || g.anni < 9 || g.runs < 1) muori(uso);
  const QString cartella = a.size() > 4 ? a[4] : temporanea;
  const QString programma = QDir(cartella).filePath("Brixo"), dati = QDir(cartella).filePath("Dati");
  // Only the presence of dbBrixo.mdb is tested. A folder already generated is used as it is, even
  // when the products or years asked for now are different; new sizes need a new folder.
  if (!QFileInfo::exists(QDir(dati).filePath("dbBrixo.mdb"))) {
    std::printf("Generazione: %d prodotti, %d anni di valori giornalieri in %s\n", g.prodotti, g.anni,
                qPrintable(cartella));
    genera(programma, dati, g.prodotti, g.anni);
  }
  shell::state().percorsoProgramma = programma + "/";
  apri(programma, dati);
  return g;
}

// Fills Prodotti first, then the eight packages of one year each, then the main database with one
// portfolio. The years run up to the end of 2023.
void genera(const QString& programma, const QString& dati, int prodotti, int anni) {
  shell::Installazione inst;
  inst.cartellaProgramma = programma;
  inst.cartellaDati = dati;
  inst.nomeUfficio = "Studio Benchmark";
  shell::preparaInstallazione(inst);
  // With ten years this is 2014: the packages take 2014 to 2021 and Prodotti takes 2022 and 2023.
  // With nine, Prodotti is left with 2023 alone.
  const int primo = 2024 - anni;
  QElapsedTimer t;
  t.start();
  db::Connection prod = db::open("genera-prodotti", QDir(programma).filePath("Prodotti.mdb"));
  esegui(prod.name(), "BEGIN");
  esegui(prod.name(),
         "INSERT INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, categoria) "
         "WITH RECURSIVE k(key) AS (SELECT 1 UNION ALL SELECT key + 1 FROM k WHERE key < ?) "
         "SELECT key, key, printf('IT%010d', key), 'Fondo ' || key, 'EUR', 1, 1, 1 FROM k",
         {prodotti});
  esegui(prod.name(), "COMMIT");
  riempiValori(prod.name(), prodotti, {QDate(primo + 8, 1, 1), QDate(2023, 12, 31)});
  db::close(prod.name());
  for (int n = 0; n < 8; ++n) {
    db::Connection pack = db::open("genera-pacchetto", QDir(programma).filePath(shell::filePacchetto(n)));
    riempiValori(pack.name(), prodotti, {QDate(primo + n, 1, 1), QDate(primo + n, 12, 31)});
    db::close(pack.name());
    std::printf("  pacchetto %d pronto (%.0f s)\n", n, t.elapsed() / 1000.0);
    std::fflush(stdout);
  }
  db::Connection main = db::open("genera-main", QDir(dati).filePath("dbBrixo.mdb"));
  // A single transaction around all the inserts spares a commit, and its wait for the disk, at
  // each row.
  esegui(main.name(), "BEGIN");
  // Every hundredth product gets four manual values, on the 10th of January, April, July and
  // October 2021, so the reads of ValoriProdPers find rows for some products and none for others.
  for (int key = 100; key <= prodotti; key += 100)
    for (int m = 1; m <= 12; m += 3)
      main.exec("INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, 9.99)", {key, QDate(2021, m, 10)});
  main.exec(
      "INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (1, 'Portafoglio duecento', 1, 2)");
  for (int i = 0; i < 200; ++i) {
    // Spreads the 200 positions over the whole catalogue: with 1000 products the step is 5 and the
    // keys are 1, 6, 11 and so on to 996. The keys are distinct from 200 products up.
    const int key = 1 + i * (prodotti / 200);
    // Purchases fall on consecutive days, from 1 March of the first year to 16 September. The
    // second insert sells 40 of the 100 quote four years later, on days spaced the same way, so
    // each product has two movements.
    main.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (1, ?, ?, ?, ?)",
              {key, QDate(primo, 3, 1).addDays(i), 1000 + i, 100});
    main.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (1, ?, ?, ?, ?)",
              {key, QDate(primo + 4, 6, 1).addDays(i), -(500 + i), -40});
  }
  // The cash comes in on 1 February, a month before the first purchase.
  main.exec("INSERT INTO Movimenti (codport, datope, importo, tipo) VALUES (1, ?, 500000, 0)", {QDate(primo, 2, 1)});
  esegui(main.name(), "COMMIT");
  db::close(main.name());
  std::printf("  generazione: %.0f s\n", t.elapsed() / 1000.0);
}

namespace {

// Values of keys 1..prodotti on every weekday of the period, in the order of the (key, data)
// index, written in one statement.
void riempiValori(const QString& connessione, int prodotti, const Periodo& p) {
  esegui(connessione, "PRAGMA journal_mode = OFF");
  esegui(connessione, "PRAGMA synchronous = OFF");
  esegui(connessione, "BEGIN");
  esegui(connessione, "DELETE FROM ValoriProdotti");
  // Emptied first so that the insert near the end leaves exactly one row, the one apri() reads
  // back as the period.
  esegui(connessione, "DELETE FROM UltDataAgg");
  // A temporary table belongs to this connection, so the calendar does not end up in the file.
  esegui(connessione, "CREATE TEMP TABLE giorni (data TEXT)");
  // The recursion counts from 0 to the number of days between the two ends, so both are included.
  // For 2014 it gives 365 days, and dropping Sunday (0) and Saturday (6) leaves 261.
  esegui(connessione,
         "INSERT INTO giorni WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
         "SELECT date(?, '+' || i || ' days') FROM n WHERE strftime('%w', ?, '+' || i || ' days') NOT IN ('0', '6')",
         {p.da.daysTo(p.a), text::toIso(p.da), text::toIso(p.da)});
  // The join has no condition, so each product gets each day: 1000 products over 261 days make
  // 261000 rows. Values run from 5.00 to 104.99, and being random they differ from one generation
  // to the next.
  esegui(connessione,
         "INSERT INTO ValoriProdotti (key, data, valore) "
         "WITH RECURSIVE k(key) AS (SELECT 1 UNION ALL SELECT key + 1 FROM k WHERE key < ?) "
         "SELECT k.key, giorni.data, 5 + (abs(random()) % 10000) / 100.0 FROM k, giorni ORDER BY k.key, giorni.data",
         {prodotti});
  esegui(connessione, "INSERT INTO UltDataAgg (data, dataInizio) VALUES (?, ?)", {text::toIso(p.a), text::toIso(p.da)});
  esegui(connessione, "DROP TABLE giorni");
  esegui(connessione, "COMMIT");
  // Set back after COMMIT, for the same reason that they were changed before BEGIN.
  esegui(connessione, "PRAGMA journal_mode = DELETE");
  esegui(connessione, "PRAGMA synchronous = FULL");
}

}  // namespace
}  // namespace benchufficio
