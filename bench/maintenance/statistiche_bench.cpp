// The administrator's runs over the benchmarks' office, timed beside the work they stand on, the
// reads bare and as the floor (bench/engine/Pavimento.h):
//  1. the period statistics (flags reset, valued products marked, the statistics of every valued
//     product, the category averages; each run writing its rows in one transaction) and the same
//     engine calls alone (the value at the products date with the 40-day window for every
//     product; for the valued ones the value at the products date and at the five period starts,
//     the year's values and their volatility), nothing written, beside the reads of those values;
//  2. the value check into the five XRAY files beside its reads (the products with their header
//     texts in one query, each key's 20 newest values by one prepared query per key); and, for
//     reference, its whole bare work through Qt: the same reads and the five files written.
//
//   statistiche_bench [products=20000] [years=10] [runs=3] [folder]
//
// The office is laid out by bench/engine's code (in the folder when given, reused when it holds
// one); today is set ten days after its products date. The ways of each line take turns.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/engine/Ufficio.h"
#include "engine/Comune.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/maintenance/ControlloXRAY.h"
#include "products/maintenance/Statistiche.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

std::vector<qint64> chiavi() {
  std::vector<qint64> k;
  QSqlQuery q(db::Connection(shell::cnProdotti).sql());
  q.setForwardOnly(true);
  if (!q.exec("SELECT key FROM Prodotti WHERE key > 0 ORDER BY key")) benchufficio::muori("chiavi");
  while (q.next()) k.push_back(q.value(0).toLongLong());
  return k;
}

// The engine calls of the statistics alone; returns the valued products.
std::vector<qint64> soloMotore(const std::vector<qint64>& tutte) {
  const QDate dataProdotti = text::parseDate(shell::state().ultDataAggProdotti);
  const QString alla = text::toDisplay(dataProdotti), da = text::toDisplay(dataProdotti.addDays(-40));
  const auto inizi = products::iniziPeriodi(dataProdotti);
  engine::EngineState& s = engine::state();
  std::vector<qint64> valorizzati;
  const engine::detail::LettureComputo letture;  // as the statistics hold their reads
  for (const qint64 k : tutte)
    if (engine::valoreProdottoAllaData(k, alla, da) && s.valoreEuro > 0) valorizzati.push_back(k);
  for (const qint64 k : valorizzati) {
    engine::valoreProdottoAllaData(k, alla);
    for (const QDate& i : inizi) engine::valoreProdottoAllaData(k, text::toDisplay(i));
    engine::cercavaloritutti(QString::number(k), alla, text::toDisplay(inizi[3]), 0, 0);
    engine::calcolaVolatilita(s.valoriTrovati, s.numValoriTrovati, 0);
  }
  return valorizzati;
}

// The reads of the statistics: every product's value at the products date; for the valued ones
// (`valorizzati`) the value at the five period starts and the values of the year.
pavimento::Lettura lettureStatistiche(const std::vector<qint64>& tutte, const std::vector<qint64>& valorizzati) {
  const QDate dataProdotti = text::parseDate(shell::state().ultDataAggProdotti);
  const auto inizi = products::iniziPeriodi(dataProdotti);
  pavimento::Lettura l;
  for (const qint64 k : tutte) benchufficio::letturaValore(l, k, dataProdotti);
  for (const qint64 k : valorizzati) {
    for (const QDate& i : inizi) benchufficio::letturaValore(l, k, i);
    benchufficio::letturaValori(l, k, inizi[3], dataProdotti);
  }
  return l;
}

// The reads of the check: the products with the texts of their headers, then each key's 20
// newest values.
const char* const kTestate =
    "SELECT p.key, p.isin, p.descr, p.valuta, g.descr, c.descr FROM Prodotti p "
    "LEFT JOIN ProdottiGestori g ON g.key = p.gestore "
    "LEFT JOIN ProdottiCategoria c ON c.key = p.categoria ORDER BY p.key";
pavimento::Lettura lettureControllo(const std::vector<qint64>& tutte) {
  pavimento::Lettura l;
  l.passo(shell::cnProdotti, kTestate);
  for (const qint64 k : tutte)
    l.passo(shell::cnProdotti, "SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data DESC LIMIT 20",
            {k});
  return l;
}

QString fileNudo(const QString& cartella, int fascia) { return QDir(cartella).filePath(QString("XRAY%1.txt").arg(fascia)); }

// The check's whole bare work: its reads (the products with the texts of their headers in one
// joined query, then each key's 20 newest values by one prepared query per key) and its output,
// for a key with a jump (products::fasciaSalto) the block of its band's file (the header, a line
// per value, an empty line; the texts made by the program's own conversions, CR LF) appended to
// one text per file, the five files written at once in Latin-1 into `cartella`. Returns the lines
// written.
int controlloNudo(const QString& cartella) {
  const QSqlDatabase sql = db::Connection(shell::cnProdotti).sql();
  struct Prodotto {
    qint64 key;
    QString testata;
  };
  std::vector<Prodotto> prodotti;
  {
    QSqlQuery q(sql);
    q.setForwardOnly(true);
    if (!q.exec(kTestate)) benchufficio::muori("testate");
    while (q.next()) {
      QString gestore = text::trim(q.value(4).toString()), categoria = text::trim(q.value(5).toString());
      if (gestore.isEmpty()) gestore = QString(8, ' ');
      if (categoria.isEmpty()) categoria = QString(6, ' ');
      prodotti.push_back({q.value(0).toLongLong(), (q.value(0).toString() + " - " + text::trim(q.value(1).toString()) +
                                                    " - " + text::trim(q.value(2).toString()) + " - " + gestore +
                                                    " - " + categoria + " - " + text::trim(q.value(3).toString()))});
    }
  }
  QSqlQuery q(sql);
  q.setForwardOnly(true);
  q.prepare("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data DESC LIMIT 20");
  std::map<int, QString> file;
  std::vector<QString> date;
  std::vector<double> valori;
  int righe = 0;
  for (const Prodotto& p : prodotti) {
    date.clear();
    valori.clear();
    q.bindValue(0, p.key);
    if (!q.exec()) benchufficio::muori("lettura");
    while (q.next()) {
      date.push_back(q.value(0).toString());
      valori.push_back(q.value(1).toDouble());
    }
    if (const int f = products::fasciaSalto(valori)) {
      QString& b = file[f];
      b += p.testata;
      b += u"\r\n";
      for (size_t i = 0; i < date.size(); ++i) {
        b += u'\t';
        b += text::displayFromIso(date[i]);
        b += u' ';
        b += text::numberToText(valori[i]);
        b += u"\r\n";
      }
      b += u"\r\n";
      righe += static_cast<int>(date.size()) + 2;
    }
  }
  for (const int f : {60, 50, 40, 30, 20}) {
    const QByteArray testo = file[f].toLatin1();
    QFile out(fileNudo(cartella, f));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(testo) != testo.size())
      benchufficio::muori("file");
  }
  return righe;
}

QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) benchufficio::muori("lettura di un file");
  return f.readAll();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 1000, 3, "uso: statistiche_bench [prodotti>=1000] [anni>=9] [corse] [cartella]", tmp.path());
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  shell::impostaOggi(text::parseDate(shell::state().ultDataAggProdotti).addDays(10));
  const std::vector<qint64> tutte = chiavi();
  const products::AvanzamentoPannello nessuno;

  int letti = 0, elaborati = 0;
  std::vector<qint64> valorizzati = soloMotore(tutte);
  const pavimento::Lettura statistiche = lettureStatistiche(tutte, valorizzati), controllo = lettureControllo(tutte);
  // Each run's ways take turns (after one untimed round), so that a swing of the machine's load
  // falls on all of them: the statistics run, its engine calls alone and the two ways of its
  // reads; then the check, the two ways of its reads and its whole bare work.
  const auto periodo = pavimento::aTurni(g.runs, {[&] {
                                                    products::aggiungiFlagProdValorizzati();
                                                    products::marcaProdottiValorizzati(nessuno);
                                                    const products::EsitoVariazioni e =
                                                        products::variazioniProdotti(nessuno);
                                                    products::medieCategorie(nessuno);
                                                    letti = e.letti;
                                                    elaborati = e.elaborati;
                                                  },
                                                  [&] { valorizzati = soloMotore(tutte); }, [&] { statistiche.nuda(); },
                                                  [&] { statistiche.pavimento(); }});
  QTemporaryDir cartellaNuda;
  int righeFile = 0;
  qint64 righe = 0;
  const auto tempi = pavimento::aTurni(
      g.runs, {[&] { products::controlloValoriXRAY(nessuno); }, [&] { righe = controllo.nuda(); },
               [&] { controllo.pavimento(); }, [&] { righeFile = controlloNudo(cartellaNuda.path()); }});
  for (const int f : {60, 50, 40, 30, 20})
    if (contenuto(QDir(shell::state().percorsoProgramma).filePath(QString("XRAY%1.txt").arg(f))) !=
        contenuto(fileNudo(cartellaNuda.path(), f)))
      benchufficio::muori("i file del controllo e quelli della lettura nuda differiscono");

  std::printf(
      "products %d, years %d, runs %d; statistics: %d read, %d written, %zu valued; check: %lld rows read, "
      "%d lines written\n",
      g.prodotti, g.anni, g.runs, letti, elaborati, valorizzati.size(), righe, righeFile);
  pavimento::tabella(QString("Administrator's runs over %1 products").arg(g.prodotti),
                     {{"period statistics run", periodo[0], periodo[2], periodo[3]},
                      {"period statistics: the engine calls alone", periodo[1], periodo[2], periodo[3]},
                      {"value check into the XRAY files", tempi[0], tempi[1], tempi[2]},
                      {"value check: reference, its reads and five files through Qt", -1, tempi[3], tempi[2]}},
                     "The statistics write their rows and the check its five files: the floors are their reads.");
  db::closeAll();
  return 0;
}
