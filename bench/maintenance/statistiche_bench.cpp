// The administrator's runs over the benchmarks' office, timed beside the bare work they stand on:
//  1. the period statistics (flags reset, valued products marked, the statistics of every valued
//     product, the category averages; each run writing its rows in one transaction) beside the
//     same engine calls alone (the value at the products date with the 40-day window for every
//     product; for the valued ones the value at the products date and at the five period starts,
//     the year's values and their volatility), nothing written;
//  2. the value check into the five XRAY files beside the bare reads of each key's 20 newest
//     values (one prepared query per key).
//
//   statistiche_bench [products=20000] [years=10] [runs=3] [folder]
//
// The office is laid out by bench/engine's code (in the folder when given, reused when it holds
// one); today is set ten days after its products date.
#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench/engine/Ufficio.h"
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
int soloMotore(const std::vector<qint64>& tutte) {
  const QDate dataProdotti = text::parseDate(shell::state().ultDataAggProdotti);
  const QString alla = text::toDisplay(dataProdotti), da = text::toDisplay(dataProdotti.addDays(-40));
  const auto inizi = products::iniziPeriodi(dataProdotti);
  engine::EngineState& s = engine::state();
  std::vector<qint64> valorizzati;
  db::ReadScope lettura({shell::cnProdotti});
  for (const qint64 k : tutte)
    if (engine::valoreProdottoAllaData(k, alla, da) && s.valoreEuro > 0) valorizzati.push_back(k);
  for (const qint64 k : valorizzati) {
    engine::valoreProdottoAllaData(k, alla);
    for (const QDate& i : inizi) engine::valoreProdottoAllaData(k, text::toDisplay(i));
    engine::cercavaloritutti(QString::number(k), alla, text::toDisplay(inizi[3]), 0, 0);
    engine::calcolaVolatilita(s.valoriTrovati, s.numValoriTrovati, 0);
  }
  return static_cast<int>(valorizzati.size());
}

// The bare reads of each key's 20 newest values.
int letturaNuda(const std::vector<qint64>& tutte) {
  QSqlQuery q(db::Connection(shell::cnProdotti).sql());
  q.setForwardOnly(true);
  q.prepare("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data DESC LIMIT 20");
  int righe = 0;
  for (const qint64 k : tutte) {
    q.bindValue(0, k);
    if (!q.exec()) benchufficio::muori("lettura");
    while (q.next()) {
      (void)q.value(0);
      (void)q.value(1);
      ++righe;
    }
  }
  return righe;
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

  int letti = 0, elaborati = 0, valorizzati = 0, righe = 0;
  const double statistiche = benchufficio::mediana(g.runs, [&] {
    products::aggiungiFlagProdValorizzati();
    products::marcaProdottiValorizzati(nessuno);
    const products::EsitoVariazioni e = products::variazioniProdotti(nessuno);
    products::medieCategorie(nessuno);
    letti = e.letti;
    elaborati = e.elaborati;
  });
  const double motore = benchufficio::mediana(g.runs, [&] { valorizzati = soloMotore(tutte); });
  const double controllo = benchufficio::mediana(g.runs, [&] { products::controlloValoriXRAY(nessuno); });
  const double letture = benchufficio::mediana(g.runs, [&] { righe = letturaNuda(tutte); });

  std::printf("products %d, years %d, runs %d (median ms)\n", g.prodotti, g.anni, g.runs);
  std::printf("statistics run          %10.1f ms  (%d read, %d written)\n", statistiche, letti, elaborati);
  std::printf("engine calls alone      %10.1f ms  (%d valued)        ratio %.2fx (goal 1.2x)\n", motore, valorizzati,
              statistiche / motore);
  std::printf("value check (XRAY)      %10.1f ms\n", controllo);
  std::printf("bare 20 newest per key  %10.1f ms  (%d rows)          ratio %.2fx (goal 1.5x)\n", letture, righe,
              controllo / letture);
  db::closeAll();
  return 0;
}
