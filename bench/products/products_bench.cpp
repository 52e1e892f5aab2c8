// Product card benchmark: the card listing the newest 1,000 values of a dollar fund (the value
// search, a conversion to euro per row, the grid and the chart), beside the reads of those rows
// and of their rates, bare and as the floor (bench/engine/Pavimento.h), all timed in turns. The
// card is timed as its user sees it (bench/engine/Vista.h): shown, its product opened as the
// product window opens it, then "Avvia" clicked until the card is painted and idle.
//
//   products_bench [products=200] [years=10] [runs=30] [folder]
//
// It stands on the engine benchmark's office (products database and eight value packs with one
// value per product on every weekday); product 1 becomes a dollar fund and the products
// database gets a dollar rate on every weekday of the years. Without a folder a temporary one is
// used and removed at the end; with a folder that already holds the generated files, they are
// used as they are.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "products/Register.h"
#include "products/card/Valori.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::mediana;
using benchufficio::muori;

constexpr int kValori = 1000;
constexpr qint64 kProdotto = 1;

// Product 1 in dollars, and a dollar rate on every weekday of the products' years.
void preparaDollari(const QString& primo, const QString& ultimo) {
  const QString cn = shell::cnProdotti;
  esegui(cn, "UPDATE Prodotti SET valuta = 'USD', descr = 'Fondo Dollari' WHERE key = ?", {kProdotto});
  if (db::Connection(cn).first("SELECT 1 FROM ValoriValute WHERE valuta = 'USD' LIMIT 1")) return;
  esegui(cn, "BEGIN");
  esegui(cn, "INSERT OR REPLACE INTO DenomValute (CodValuta, nome, Item0) VALUES ('USD', 'Dollaro USA', 'USD')");
  esegui(cn,
         "INSERT INTO ValoriValute (valuta, data, valore) "
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE date(?, '+' || i || ' days') < ?) "
         "SELECT 'USD', date(?, '+' || i || ' days'), 1.05 + (i % 200) / 1000.0 FROM n "
         "WHERE strftime('%w', ?, '+' || i || ' days') NOT IN ('0', '6')",
         {primo, ultimo, primo, primo});
  esegui(cn, "COMMIT");
}

// The first day of a span that holds the newest `n` weekdays up to `ultimo`.
QDate inizioDi(int n, QDate ultimo) {
  QDate d = ultimo;
  for (int contati = 0;; d = d.addDays(-1)) {
    if (d.dayOfWeek() <= 5 && ++contati == n) return d;
  }
}

// The reads the card stands on: the product's rows of the span from the products database and
// the packs, newest first, and (with `conCambi`) for each row the nearest rates before and after
// its day.
pavimento::Lettura letture(const QDate& dal, const QDate& al, bool conCambi) {
  pavimento::Lettura l;
  const QString valori =
      "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data DESC";
  const QVariantList parametri{kProdotto, dal, al};
  std::vector<QString> file = {shell::cnProdotti};
  for (int n = 7; n >= 0; --n) file.push_back(shell::cnPacchetto(n));
  std::vector<QVariant> date;
  for (const QString& f : file) {
    l.passo(f, valori, parametri);
    for (const QVariantList& r : pavimento::righe(f, valori, parametri)) date.push_back(r[0]);
  }
  if (!conCambi) return l;
  for (const QVariant& data : date) {
    l.passo(shell::cnProdotti,
            "SELECT data, valore FROM ValoriValute WHERE valuta = ? AND data <= ? ORDER BY data DESC LIMIT 1",
            {"USD", data});
    l.passo(shell::cnProdotti,
            "SELECT data, valore FROM ValoriValute WHERE valuta = ? AND data > ? ORDER BY data ASC LIMIT 1",
            {"USD", data});
  }
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 200, 30, "uso: products_bench [prodotti>=200] [anni>=9] [ripetizioni] [cartella]", tmp.path());
  const int runs = g.runs;
  const QDate primo = text::parseDate(shell::state().dataInizioPacchetto[0]);
  const QDate ultimo = text::parseDate(shell::state().ultDataAggProdotti);
  preparaDollari(text::toIso(primo), text::toIso(ultimo));
  products::registerForms();

  const QDate al = ultimo.dayOfWeek() <= 5 ? ultimo : ultimo.addDays(5 - ultimo.dayOfWeek());
  const QDate dal = inizioDi(kValori, al);
  const pavimento::Lettura soloValori = letture(dal, al, false), conCambi = letture(dal, al, true);
  size_t righeServizio = 0;
  const auto servizio = [&] {
    const products::Ricerca r = products::cercaValoriProdotto(kProdotto, dal, al);
    if (!r.riuscita) muori("ricerca non riuscita");
    righeServizio = products::righeDaElencare(r.valori, "USD", -1, false).size();
  };
  QWidget* scheda = pavimento::mostra("valoriProdotti");
  forms::setControlText(scheda, "cbScelta", "Per intervallo di date");
  forms::setControlText(scheda, "dtpDataDA", text::toDisplay(dal));
  forms::setControlText(scheda, "dtpDataA", text::toDisplay(al));
  pavimento::gesto([&] {
    if (!forms::call(scheda, "cercaValori", {kProdotto, "Fondo Dollari"}).toBool()) muori("la scheda non trova valori");
    forms::call(scheda, "generaGrafico");
  });
  const auto card = [&] { pavimento::clicca(scheda, "SSC_AvviaRic"); };
  qint64 righeNude = 0, righeValori = 0;
  const auto t =
      pavimento::aTurni(runs, {servizio, card, [&] { righeNude = conCambi.nuda(); }, [&] { conCambi.pavimento(); },
                               [&] { righeValori = soloValori.nuda(); }, [&] { soloValori.pavimento(); }});
  const double grafico = mediana(runs, [&] { forms::call(scheda, "generaGrafico"); });
  auto* griglia = scheda->findChild<grid::FlexGrid*>("flxValori");
  if (righeValori != kValori || righeServizio != kValori || griglia->Rows() != kValori + 1)
    muori(QString("righe: %1 lette, %2 dal servizio, %3 nella griglia")
              .arg(righeValori)
              .arg(righeServizio)
              .arg(griglia->Rows() - 1));

  std::printf("%d values in USD from %s to %s, %lld rows read with their rates; median of %d runs\n", kValori,
              qPrintable(text::toDisplay(dal)), qPrintable(text::toDisplay(al)), righeNude, runs);
  const pavimento::Riga disegno = pavimento::rigaDisegno("the card's \"Avvia\"", scheda, runs, conCambi);
  pavimento::Riga avvia = pavimento::rigaVista("the card's \"Avvia\": search, conversion, grid and chart", t[1], t[2], t[3]);
  pavimento::conMinimo(avvia, disegno);
  pavimento::tabella("Product card (valoriProdotti), 1,000 values of a dollar fund",
                     {{"search and conversion (cercaValoriProdotto, rows)", t[0], t[2], t[3]},
                      avvia,
                      {"of which the chart (generaGrafico from the grid)", grafico},
                      {"reference: the values alone, without their rates", -1, t[4], t[5]}});
  pavimento::tabella("The texts the card shows after \"Avvia\", drawn bare", {disegno}, pavimento::kNotaDisegno);
  forms::unloadAll();
  return 0;
}
