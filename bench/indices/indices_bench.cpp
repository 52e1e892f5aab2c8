// Indices benchmark: the market indices list over every type ("TUTTI") for 200 indices with ten
// years of weekday values, beside the bare reads of its four figures (newest value, value at the
// end of last year, highest, lowest) for each index; and the composition of the comparison with a
// personal index of 10 components (5 products, 5 indices) over 10,000 cash flows, and its engine
// calls alone (the unit value of each product at each distinct flow date, each file's values of
// the product read once; the values of each index at the flow dates in one read), beside the
// reads of those values. The reads bare and as the floor (bench/engine/Pavimento.h), the ways of each work
// in turns.
//
//   indices_bench [products=10] [years=10] [runs=5] [folder]
//
// It stands on the engine benchmark's office (its products and values) and adds the indices and
// the flows. Today is 29/12/2023, the office's last day of values.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "engine/Blocco.h"
#include "engine/Comune.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/indices/Indici.h"
#include "returns/AnalisiIndici.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;

const QDate kOggi(2023, 12, 29);
constexpr int kIndici = 200, kFlussi = 10000;

void preparaIndici(int anni) {
  const QString p = shell::cnProdotti;
  if (db::Connection(p).scalar("SELECT count(*) FROM Indici").toInt() >= kIndici) return;
  esegui(p, "BEGIN");
  esegui(p, "INSERT OR IGNORE INTO IndiciTipologia (key, descr) VALUES (1, 'Azionari'), (10, 'Obbligazionari')");
  for (int k = 1; k <= kIndici; ++k) {
    esegui(p, "INSERT INTO Indici (key, descr, valuta, tipo, flag) VALUES (?, ?, 'EUR', ?, 'x')",
           {k, QString("Indice %1").arg(k, 3, 10, QChar('0')), k % 2 ? 1 : 10});
    double v = 100 + k;
    for (QDate g = kOggi.addYears(-anni); g <= kOggi; g = g.addDays(1)) {
      if (g.dayOfWeek() > 5) continue;
      v *= 1 + ((g.toJulianDay() * 7 + k) % 13 - 6) / 1000.0;
      esegui(p, "INSERT INTO ValoriIndici (key, data, valore) VALUES (?, ?, ?)", {k, text::toIso(g), v});
    }
  }
  esegui(p, "COMMIT");
}

std::vector<returns::indici::Flusso> flussi(int anni) {
  std::vector<returns::indici::Flusso> f;
  const QDate inizio = kOggi.addYears(-anni);
  const qint64 giorni = inizio.daysTo(kOggi);
  for (int i = 0; i < kFlussi; ++i)
    f.push_back({inizio.addDays(giorni * i / kFlussi), (i % 7 == 0 ? -300.0 : 1000.0) + i % 100});
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app::registerAll();
  QTemporaryDir temporanea;
  const benchufficio::Argomenti a = benchufficio::apriDaArgomenti(
      app.arguments(), 10, 5, "indices_bench [products=10] [years=10] [runs=5] [folder]", temporanea.path());
  shell::impostaOggi(kOggi);
  preparaIndici(a.anni);

  // 1. The list over every type, beside the four reads of each index.
  int listati = 0;
  const QString fineAnno = text::toIso(products::indices::fineAnnoPrecedente(kOggi));
  pavimento::Lettura lettureLista;
  lettureLista.passo(shell::cnProdotti, "SELECT key, descr, valuta FROM Indici WHERE lower(flag) = 'x' ORDER BY descr");
  for (int k = 1; k <= kIndici; ++k) {
    lettureLista.passo(shell::cnProdotti,
                       "SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY data DESC LIMIT 1", {k});
    lettureLista.passo(shell::cnProdotti,
                       "SELECT valore FROM ValoriIndici WHERE key = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                       {k, fineAnno});
    lettureLista.passo(shell::cnProdotti,
                       "SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY valore DESC, data LIMIT 1", {k});
    lettureLista.passo(shell::cnProdotti,
                       "SELECT data, valore FROM ValoriIndici WHERE key = ? ORDER BY valore, data LIMIT 1", {k});
  }
  const auto t1 =
      pavimento::aTurni(a.runs, {[&] { listati = static_cast<int>(products::indices::elencoIndici({}, kOggi).size()); },
                                 [&] { lettureLista.nuda(); }, [&] { lettureLista.pavimento(); }});

  // 2. The composition: 10 components over 10,000 flows.
  const std::vector<returns::indici::Flusso> f = flussi(a.anni);
  std::vector<QDate> date;
  for (const auto& x : f) date.push_back(x.data);
  date.push_back(kOggi);
  std::vector<std::pair<qint64, QString>> componenti;
  for (int i = 1; i <= 5; ++i) componenti.emplace_back(i, "P");
  for (int i = 1; i <= 5; ++i) componenti.emplace_back(i * 20, "I");
  const std::set<QDate> distinte(date.begin(), date.end());
  // The unit values read once per file are those of a look-up at each date.
  for (const auto& [key, tipo] : componenti) {
    const std::vector<double> u = returns::indici::valoriUnitari(key, tipo, date);
    const engine::detail::LettureComputo letture;
    for (size_t i = 0; i < date.size(); ++i) {
      double v = 0;
      if (tipo == "P") {
        engine::valoreProdottoAllaData(key, text::toDisplay(date[i]), QString());
        v = engine::state().valoreEuro;
      } else {
        engine::valoreIndiceEUR(key, text::toDisplay(date[i]));
        v = engine::state().valoreEuroIndice;
      }
      if (u[i] != v)
        pavimento::muori(QString("valore unitario di %1 %2 al %3: %4, alla data %5")
                             .arg(tipo)
                             .arg(key)
                             .arg(text::toDisplay(date[i]))
                             .arg(u[i])
                             .arg(v));
    }
  }
  pavimento::Lettura lettureValori;
  for (const auto& [key, tipo] : componenti)
    if (tipo == "P") {  // a product: its values in each file from the oldest pack's start, in one read a file
      benchufficio::letturaValori(lettureValori, key, text::parseDate(shell::state().dataInizioPacchetto[0]),
                                  *distinte.rbegin());
    } else {  // an index: its values up to the last date in one read, and its currency
      lettureValori.passo(shell::cnProdotti,
                          "SELECT typeof(data) <> 'text', data, valore FROM ValoriIndici WHERE key = ? AND data <= ? "
                          "ORDER BY data",
                          {key, *distinte.rbegin()});
      lettureValori.passo(shell::cnProdotti, "SELECT valuta FROM Indici WHERE key = ?", {key});
    }
  const auto t2 =
      pavimento::aTurni(a.runs, {[&] {
                                   std::vector<returns::indici::RisultatoComponente> r;
                                   for (const auto& [key, tipo] : componenti) {
                                     std::vector<double> u = returns::indici::valoriUnitari(key, tipo, date);
                                     const double uA = u.back();
                                     u.pop_back();
                                     r.push_back(returns::indici::simulaComponente(f, u, uA, 10, 1e6, 1e6, 3650));
                                   }
                                   returns::indici::totaliIndice(r, 1e6, 3650);
                                 },
                                 [&] {
                                   const engine::detail::LettureComputo letture;
                                   for (const auto& [key, tipo] : componenti) {
                                     if (tipo == "P") {
                                       const engine::SerieValori serie(key, *distinte.rbegin());
                                       for (const QDate& g : distinte)
                                         engine::valoreProdottoAllaData(key, text::toDisplay(g), QString());
                                     } else {
                                       engine::valoriIndiceEUR(key, date);
                                     }
                                   }
                                 },
                                 [&] { lettureValori.nuda(); }, [&] { lettureValori.pavimento(); }});
  const QString composizione =
      QString("comparison with a personal index (10 components, %1 flows, %2 dates)").arg(kFlussi).arg(distinte.size());
  pavimento::tabella(QString("Market indices, %1 indices").arg(kIndici),
                     {{QString("indices list, \"TUTTI\" (%1 listed)").arg(listati), t1[0], t1[1], t1[2]},
                      {composizione + ": the composition", t2[0], t2[2], t2[3]},
                      {composizione + ": the engine calls alone", t2[1], t2[2], t2[3]}});
  return 0;
}
