// Upkeep of the catalogue copies, timed beside the bare work it stands on:
//  1. the complete alignment of N catalogue products, all copied in the main database and C of
//     them changed (half of those in use), beside the bare work it stands on: both Prodotti
//     tables read, the look-ups of the changed products, their rewrite in one transaction;
//  2. the step that adds the catalogue products missing from the main database, adding all N to
//     an empty one, beside its bare work: the reads, a prepared INSERT of the same rows in one
//     transaction and the same report file written at once.
//
//   maintenance_bench [products=20000] [changed=500] [runs=7]
//
// The databases are made by the program's schema code in a temporary folder; each run starts
// from a fresh copy of the main database, the two ways of each line taking turns.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/engine/Pavimento.h"
#include "platform/db/Db.h"
#include "products/maintenance/Allineamento.h"
#include "products/maintenance/Verifica.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

[[noreturn]] void muori(const char* cosa) {
  std::fprintf(stderr, "maintenance_bench: %s\n", cosa);
  std::exit(1);
}

QByteArray readFile(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) muori("lettura di un file");
  return f.readAll();
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

const char* kInsert =
    "INSERT INTO Prodotti (key, item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
    "flagElab, flagTlxMot, escluso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ' ')";

void riempi(const QString& cn, int n, int cambiati) {
  const db::Connection c(cn);
  db::Transaction tx(c);
  for (int k = 1; k <= n; ++k) {
    const bool cambiato = cn == shell::cnDbBrixo && k % (n / std::max(cambiati, 1)) == 0;
    c.exec(kInsert, {k, QString("M%1").arg(k), QString("IT%1").arg(k, 10, 10, QChar('0')), 1 + k % 30,
                     cambiato ? QString("Vecchio nome %1").arg(k) : QString("Fondo %1").arg(k), "EUR", 1 + k % 200,
                     QString("Gestore %1").arg(1 + k % 200), 1 + k % 40, QString("Categoria %1").arg(1 + k % 40)});
    if (cambiato && (k / (n / std::max(cambiati, 1))) % 2 == 0)
      c.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, quote) VALUES (1, ?, '2020-01-02', 1)", {k});
  }
  tx.commit();
}

// The alignment's bare work: every row of both tables read forward only (the seven columns the
// alignment compares), the changed copies found by key, the two look-ups of use of each and,
// for a product in use, the look-up of its earlier record and its whole row; then, in one
// transaction, a prepared UPDATE per changed copy, an INSERT of each used one's earlier row,
// the date of the alignment, the commit.
int letturaNuda() {
  int righe = 0;
  std::vector<std::array<QVariant, 7>> tabelle[2];
  int t = 0;
  for (const char* cn : {shell::cnProdotti, shell::cnDbBrixo}) {
    QSqlQuery q(db::Connection(cn).sql());
    q.setForwardOnly(true);
    if (!q.exec("SELECT key, isin, tipo, descr, valuta, gestore, categoria FROM Prodotti ORDER BY key")) muori("lettura");
    while (q.next()) {
      std::array<QVariant, 7> r;
      for (int i = 0; i < 7; ++i) r[i] = q.value(i);
      tabelle[t].push_back(std::move(r));
      ++righe;
    }
    ++t;
  }
  QSqlDatabase sql = db::Connection(shell::cnDbBrixo).sql();
  const auto prepara = [&](const char* testo) {
    QSqlQuery q(sql);
    if (!q.prepare(testo)) muori("prepare");
    return q;
  };
  QSqlQuery usoMov = prepara("SELECT 1 FROM ProdottiMovimenti WHERE codprod = ? LIMIT 1"),
            usoAsset = prepara("SELECT 1 FROM AssetElementi WHERE codProd = ? LIMIT 1"),
            registrato = prepara("SELECT 1 FROM ProdottiVariati WHERE key = ? AND DataVariazione = ?"),
            prima = prepara("SELECT key, isin, tipo, descr, valuta, gestore, categoria, descrGestore, descrCategoria, "
                            "item0 FROM Prodotti WHERE key = ?");
  const auto trova = [](QSqlQuery& q, const QVariantList& p) {
    for (int i = 0; i < p.size(); ++i) q.bindValue(i, p[i]);
    if (!q.exec()) muori("select");
    const bool c = q.next();
    if (c) (void)q.value(0);  // each probe reads one column
    q.finish();
    return c;
  };
  const QDate data = QDate(2024, 3, 8);
  std::vector<const std::array<QVariant, 7>*> cambiati;
  std::vector<QVariantList> variati;
  size_t j = 0;
  for (const auto& c : tabelle[0]) {
    while (j < tabelle[1].size() && tabelle[1][j][0].toLongLong() < c[0].toLongLong()) ++j;
    if (j == tabelle[1].size() || tabelle[1][j][0].toLongLong() != c[0].toLongLong()) continue;
    bool uguale = true;
    for (int i = 1; i < 7; ++i) uguale = uguale && c[i] == tabelle[1][j][i];
    if (uguale) continue;
    cambiati.push_back(&c);
    if (trova(usoMov, {c[0]}) || trova(usoAsset, {c[0]})) {
      if (!trova(registrato, {c[0], data})) {
        QVariantList r;
        prima.bindValue(0, c[0]);
        if (!prima.exec() || !prima.next()) muori("riga");
        for (int i = 0; i < 10; ++i) r << prima.value(i);
        prima.finish();
        variati.push_back(std::move(r));
      }
    }
  }
  sql.transaction();
  QSqlQuery aggiorna = prepara(
      "UPDATE Prodotti SET isin = ?, descr = ?, categoria = ?, tipo = ?, gestore = ?, valuta = ? WHERE key = ?");
  for (const auto* c : cambiati) {
    const auto& r = *c;
    const QVariantList p{r[1], r[3], r[6], r[2], r[5], r[4], r[0]};
    for (int i = 0; i < p.size(); ++i) aggiorna.bindValue(i, p[i]);
    if (!aggiorna.exec()) muori("update");
  }
  QSqlQuery inserisci = prepara(
      "INSERT INTO ProdottiVariati (DataVariazione, key, item0, isin, tipo, descr, valuta, gestore, descrGestore, "
      "categoria, descrCategoria, swIsin, swDescr, swcategoria, SwTipo, SwGestore, swValuta) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const QVariantList& r : variati) {
    const QVariantList p{data, r[0], r[9], r[1], r[2], r[3], r[4], r[5], r[7], r[6], r[8], 1, 0, 1, 1, 1, 1};
    for (int i = 0; i < p.size(); ++i) inserisci.bindValue(i, p[i]);
    if (!inserisci.exec()) muori("insert");
  }
  QSqlQuery versione = prepara("UPDATE Versione SET DataAggProd = ? WHERE cod = 1");
  versione.bindValue(0, data);
  if (!versione.exec()) muori("versione");
  sql.commit();
  return righe;
}

// The new products step's bare work: the catalogue read, the main database's keys and codes read
// (to know what it lacks), a prepared INSERT of the catalogue's rows in one transaction, and the
// report file of the added products ("key = <key> -- item0 = <code>", CR LF, Latin-1) written at
// once.
int insertNudo(const QString& report) {
  std::vector<QVariantList> righe;
  {
    QSqlQuery q(db::Connection(shell::cnProdotti).sql());
    q.setForwardOnly(true);
    if (!q.exec("SELECT key, Item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
                "flagElab FROM Prodotti ORDER BY key"))
      muori("lettura del catalogo");
    while (q.next()) {
      QVariantList r;
      for (int i = 0; i < 11; ++i) r << q.value(i);
      righe.push_back(std::move(r));
    }
  }
  QSqlDatabase sql = db::Connection(shell::cnDbBrixo).sql();
  {
    QSqlQuery q(sql);
    q.setForwardOnly(true);
    if (!q.exec("SELECT key, Item0 FROM Prodotti")) muori("lettura delle chiavi");
    while (q.next()) {
      (void)q.value(0);
      (void)q.value(1);
    }
  }
  sql.transaction();
  QSqlQuery q(sql);
  q.prepare(
      "INSERT INTO Prodotti (key, Item0, isin, tipo, descr, valuta, gestore, descrGestore, categoria, descrCategoria, "
      "flagElab) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const QVariantList& r : righe) {
    for (int i = 0; i < 11; ++i) q.bindValue(i, r[i]);
    if (!q.exec()) muori("insert");
  }
  sql.commit();
  QByteArray testo;
  for (const QVariantList& r : righe) {
    testo += "key = " + QByteArray::number(r[0].toLongLong()) + " -- item0 = ";
    testo += r[1].toString().toLatin1();
    testo += "\r\n";
  }
  QFile f(report);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo) != testo.size()) muori("report");
  return static_cast<int>(righe.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int cambiati = argc > 2 ? std::atoi(argv[2]) : 500;
  const int corse = argc > 3 ? std::atoi(argv[3]) : 7;
  QTemporaryDir dir;
  if (!dir.isValid()) muori("cartella temporanea");
  QDir::setCurrent(dir.path());
  shell::state().percorsoProgramma = dir.path() + "/";
  const QString catalogo = dir.filePath("Prodotti.mdb"), pieno = dir.filePath("pieno.mdb"),
                vuoto = dir.filePath("vuoto.mdb"), lavoro = dir.filePath("dbBrixo.mdb");
  schema::createDatabase(schema::DbFile::Products, catalogo);
  schema::createDatabase(schema::DbFile::Main, pieno);
  schema::createDatabase(schema::DbFile::Main, vuoto);
  db::open(shell::cnProdotti, catalogo);
  riempi(shell::cnProdotti, n, cambiati);
  db::open(shell::cnDbBrixo, pieno);
  riempi(shell::cnDbBrixo, n, cambiati);
  db::close(shell::cnDbBrixo);
  shell::state().ultDataAggProdotti = "08/03/2024";

  // Each run starts from a fresh copy of `origine`; the two ways take turns, so that a swing of
  // the machine's load falls on both.
  const auto prova = [&](const QString& origine, const std::function<void()>& lavora) {
    QFile::remove(lavoro);
    if (!QFile::copy(origine, lavoro)) muori("copia");
    db::open(shell::cnDbBrixo, lavoro);
    QElapsedTimer t;
    t.start();
    lavora();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    db::close(shell::cnDbBrixo);
    return ms;
  };
  const auto misura = [&](const QString& origine, const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ma, mb;
    for (int i = 0; i < corse; ++i) {
      ma.push_back(prova(origine, a));
      mb.push_back(prova(origine, b));
    }
    return std::pair{mediana(ma), mediana(mb)};
  };

  const products::Avanzamento nessuno;
  int allineati = 0, righeLette = 0, aggiunti = 0, inseriti = 0;
  const auto [allinea, leggi] = misura(
      pieno, [&] { allineati = products::allineaProdotti(nessuno).riscritti; }, [&] { righeLette = letturaNuda(); });
  const auto [aggiungi, inserisci] = misura(
      vuoto,
      [&] {
        products::EsitoVerifica e;
        products::aggiungiProdottiNuovi(nessuno, e);
        aggiunti = e.nuovi;
      },
      [&] { inseriti = insertNudo(dir.filePath("ProdottiNuoviNudo.txt")); });
  if (readFile(dir.filePath("ProdottiNuovi.txt")) != readFile(dir.filePath("ProdottiNuoviNudo.txt")))
    muori("i due file dei nuovi prodotti differiscono");

  std::printf(
      "products %d, changed %d, runs %d (median ms); %d rows rewritten of %d read, %d added (%d inserted bare)\n", n,
      cambiati, corse, allineati, righeLette, aggiunti, inseriti);
  pavimento::tabella(
      "Upkeep of the catalogue copies",
      {{"complete alignment", allinea, -1, leggi}, {"new products added to the catalogue", aggiungi, -1, inserisci}},
      "Both are writes: the alignment's floor is its bare work through Qt (both tables read, the look-ups of the "
      "changed products, their rewrite in one transaction); the new products' floor is the reads, a prepared INSERT "
      "of the same rows in one transaction and the same report file written at once.");
  db::closeAll();
  return 0;
}
