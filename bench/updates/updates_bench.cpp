// Benchmark of the update window's download and of the products database's compaction, each
// beside the bare work it stands on.
//
//   updates_bench [megabytes=100] [values=5000000] [runs=3]
//
// Download: a file of `megabytes` MB (random bytes) served by the tests' local HTTPS server
// (Debian's python3), fetched through the pack window's DownloadFile (the transfer on its own
// thread, the window's labels and bar brought up to date as it comes, the file renamed into
// place), beside a bare libcurl transfer of the same file into a file on the calling thread.
//
// Compaction: a products database of `values` values (1,000 products, one value per weekday)
// compacted by compattaProdotti (the write lock held, VACUUM INTO the temporary file, integrity
// check and counts, the backup kept, the rename, the connections closed and reopened), beside a
// bare VACUUM INTO plus PRAGMA integrity_check of the compacted file.
//
// Beside the download, the check of the archive's signature that follows it before unpacking
// (the copy into the private folder, SHA-512 of the file name and the whole copy, one Ed25519
// verification), timed on its own.
//
// The two ways take turns, `runs` times each; the medians are printed. Everything lives in a
// temporary installation, removed at the end.
#include <curl/curl.h>
#include <sodium.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/engine/Pavimento.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"
#include "products/updates/Compattazione.h"
#include "products/updates/Firma.h"
#include "products/updates/forms/AggiornaFile.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Installation.h"
#include "tests/support/ServerHttps.h"

namespace {

[[noreturn]] void muori(const QString& messaggio) {
  std::fprintf(stderr, "updates_bench: %s\n", qPrintable(messaggio));
  std::exit(1);
}

// Any message is a failure of the run: printed, and answered OK.
class Stampante : public ui::Prompter {
 public:
  int msgBox(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "messaggio: %s\n", qPrintable(prompt));
    ++messaggi;
    return ui::vbOK;
  }
  QString inputBox(const QString&, const QString&, const QString&, bool, bool* ok) override {
    if (ok) *ok = false;
    return {};
  }
  QString chooseFile(const QString&, const QString&, const QList<ui::FileFilter>&, bool) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  int messaggi = 0;
};

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double misura(const std::function<void()>& fn) {
  QElapsedTimer t;
  t.start();
  fn();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

size_t scriviFile(char* dati, size_t size, size_t n, void* ud) {
  return std::fwrite(dati, size, n, static_cast<FILE*>(ud)) * size;
}

// The bare transfer: one GET into a file, on this thread, each piece written straight to the
// file (as the window writes it; a stream buffer would split every piece in two writes).
void scaricaNudo(const QString& url, const QString& ca, const QString& destinazione) {
  FILE* f = std::fopen(QFile::encodeName(destinazione).constData(), "wb");
  if (!f) muori("impossibile scrivere " + destinazione);
  std::setvbuf(f, nullptr, _IONBF, 0);
  CURL* h = curl_easy_init();
  curl_slist* righe = curl_slist_append(nullptr, "Range: bytes=0-");
  const QByteArray u = url.toUtf8(), c = QFile::encodeName(ca);
  curl_easy_setopt(h, CURLOPT_URL, u.constData());
  curl_easy_setopt(h, CURLOPT_CAINFO, c.constData());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, righe);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, scriviFile);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, f);
  const CURLcode rc = curl_easy_perform(h);
  curl_slist_free_all(righe);
  curl_easy_cleanup(h);
  std::fclose(f);
  if (rc != CURLE_OK) muori(QString("trasferimento nudo: ") + curl_easy_strerror(rc));
}

// Prodotti.mdb with `valori` values: 1,000 products, one value per weekday from 2000 on.
void generaProdotti(const QString& percorso, qint64 valori) {
  QFile::remove(percorso);
  schema::createDatabase(schema::DbFile::Products, percorso);
  const QString nome = "genera";
  {
    db::Connection cn = db::open(nome, percorso);
    db::Transaction tx(cn);
    cn.exec("INSERT INTO UltDataAgg (data, dataInizio) VALUES ('2023-04-01', '2000-01-03')");
    cn.exec("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 1000) "
            "INSERT INTO Prodotti (key, descr, valuta) SELECT i, 'Prodotto ' || i, 'EUR' FROM k");
    const qint64 giorni = valori / 1000;
    cn.exec("WITH RECURSIVE g(n, d) AS (SELECT 0, date('2000-01-03') UNION ALL "
            "  SELECT n + 1, date(d, CASE strftime('%w', d) WHEN '5' THEN '+3 days' ELSE '+1 day' END) FROM g "
            "  WHERE n + 1 < ?) "
            "INSERT INTO ValoriProdotti (key, data, valore) SELECT p.key, g.d, 10 + (g.n % 97) * 0.1 + p.key * 0.001 "
            "FROM Prodotti p, g ORDER BY g.d, p.key",
            {giorni});
    tx.commit();
  }
  db::close(nome);
}

void vacuumNudo(const QString& percorso, const QString& copia) {
  QFile::remove(copia);
  const QString nome = "nudo-" + QUuid::createUuid().toString(QUuid::Id128);
  {
    db::Connection cn = db::open(nome, percorso, {.readOnly = true});
    cn.exec("VACUUM INTO ?", {copia});
  }
  db::close(nome);
  {
    db::Connection cn = db::open(nome, copia, {.readOnly = true});
    if (cn.scalar("PRAGMA integrity_check").toString() != "ok") muori("copia danneggiata");
  }
  db::close(nome);
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const QStringList a = app.arguments();
  const qint64 megabyte = a.size() > 1 ? a[1].toLongLong() : 100;
  const qint64 valori = a.size() > 2 ? a[2].toLongLong() : 5000000;
  const int runs = a.size() > 3 ? a[3].toInt() : 3;
  if (megabyte <= 0 || valori < 1000 || runs <= 0) muori("uso: updates_bench [megabytes=100] [values=5000000] [runs=3]");

  testsupport::TempInstallation inst;
  Stampante prompter;
  ui::setPrompter(&prompter);
  curl_global_init(CURL_GLOBAL_DEFAULT);

  // ---- download ---------------------------------------------------------------------------
  const QString sito = QDir(inst.root()).filePath("sito");
  QDir().mkpath(sito);
  {
    QFile f(QDir(sito).filePath("grande.rar"));
    if (!f.open(QIODevice::WriteOnly)) muori("impossibile scrivere il file servito");
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    for (qint64 i = 0; i < megabyte; ++i) {
      QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blocco.data()), blocco.size() / 4);
      f.write(blocco);
    }
  }
  testsupport::ServerHttps server(sito);
  if (!server.avviato()) muori("server HTTPS non avviato");
  server.impostaComeSitoAggiornamenti();
  const QString url = server.indirizzo() + "/grande.rar";
  const QString destinazione = inst.programFile("scaricato.rar");
  // The pack window shown, its transfer timed as its user sees it (bench/engine/Vista.h): the
  // labels and the bar it keeps up to date painted, until idle.
  products::AggiornaFile finestra;
  pavimento::gesto([&] { finestra.show(); });
  std::vector<double> nudo, finestraMs;
  for (int r = 0; r < runs; ++r) {
    nudo.push_back(misura([&] { scaricaNudo(url, server.certificato(), destinazione); }));
    QFile::remove(destinazione);
    finestraMs.push_back(misura([&] {
      pavimento::gesto([&] {
        if (!finestra.DownloadFile(url, destinazione)) muori("scarico della finestra non riuscito");
      });
    }));
    if (QFileInfo(destinazione).size() != megabyte << 20) muori("file scaricato incompleto");
    QFile::remove(destinazione);
  }
  const double dn = mediana(nudo), df = mediana(finestraMs);
  std::printf("download of %lld MB (median of %d): %.1f MB/s bare, %.1f MB/s through the window\n",
              static_cast<long long>(megabyte), runs, megabyte * 1000.0 / dn, megabyte * 1000.0 / df);

  // The signature of the served file, made with a key of this run, then checked.
  const QString servito = QDir(sito).filePath("grande.rar");
  {
    if (sodium_init() < 0) muori("libsodium non disponibile");
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES], sig[crypto_sign_BYTES];
    crypto_sign_keypair(pk, sk);
    QFile f(servito);
    if (!f.open(QIODevice::ReadOnly)) muori("impossibile leggere il file servito");
    crypto_sign_state st;
    crypto_sign_init(&st);
    const QByteArray nome = QFileInfo(servito).fileName().toUtf8();  // with its final zero byte
    crypto_sign_update(&st, reinterpret_cast<const unsigned char*>(nome.constData()),
                       static_cast<unsigned long long>(nome.size()) + 1);
    while (!f.atEnd()) {
      const QByteArray b = f.read(1 << 20);
      crypto_sign_update(&st, reinterpret_cast<const unsigned char*>(b.constData()), static_cast<unsigned long long>(b.size()));
    }
    crypto_sign_final_create(&st, sig, nullptr, sk);
    QFile s(products::updates::fileFirma(servito));
    if (!s.open(QIODevice::WriteOnly)) muori("impossibile scrivere la firma");
    s.write(reinterpret_cast<const char*>(sig), crypto_sign_BYTES);
    settings::setText(settings::kUpdateSignKey.name,
                      QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pk), crypto_sign_PUBLICKEYBYTES).toBase64()));
  }
  std::vector<double> verifiche;
  try {
    for (int r = 0; r < runs; ++r) verifiche.push_back(misura([&] { products::updates::copiaVerificata(servito); }));
  } catch (const db::Error& e) {
    muori("firma: " + e.description());
  }
  const double dv0 = mediana(verifiche);

  // ---- compaction -------------------------------------------------------------------------
  const QString prodotti = inst.programFile("Prodotti.mdb");
  QElapsedTimer g;
  g.start();
  generaProdotti(prodotti, valori);
  std::printf("products database: %lld values, %.0f MB, generated in %.1f s\n", static_cast<long long>(valori),
              QFileInfo(prodotti).size() / 1e6, g.elapsed() / 1000.0);
  inst.openDatabases();
  std::vector<double> vacuum, compatta;
  for (int r = 0; r < runs; ++r) {
    vacuum.push_back(misura([&] { vacuumNudo(prodotti, inst.programFile("nudo.mdb")); }));
    QFile::remove(inst.programFile("nudo.mdb"));
    compatta.push_back(misura([&] { products::updates::compattaProdotti(prodotti); }));
    if (!db::isOpen(shell::cnProdotti)) muori("connessione dei prodotti non riaperta");
  }
  const double dv = mediana(vacuum), dc = mediana(compatta);
  pavimento::tabella(QString("Updates: a %1 MB download and the compaction of %2 values; median of %3 runs")
                         .arg(megabyte)
                         .arg(valori)
                         .arg(runs),
                     {pavimento::rigaVista(QString("pack window's DownloadFile, %1 MB").arg(megabyte), df, -1, dn),
                      {"private copy and signature check of the archive", dv0},
                      {"compattaProdotti", dc, -1, dv}},
                     "None is a read: the download's floor is a bare libcurl transfer of the same file into a file on "
                     "the calling thread; the compaction's a bare VACUUM INTO and PRAGMA integrity_check of the "
                     "compacted file. The signature check has none stated.");
  if (prompter.messaggi > 0) muori("messaggi durante le misure");
  return 0;
}
