// Grid benchmark: the shared grid (grid::FlexGrid) filled, filtered and sorted, each beside the
// bare work on the same rows.
//
//   grid_bench [runs=20]
//
// It times, each as the median of `runs` runs after one that is not counted (the ways of each work
// in turns), the grid shown in a window of its own (1,200 x 800) and each work timed as its user
// sees it (bench/engine/Vista.h): the work, then its events and paint until idle. The work is in
// memory: the floors are the bare work named below.
//   - 10,000 rows of 25 texts (numbers, amounts and dates in the forms' formats, codes, names)
//     made into a std::vector<QStringList>, beside the grid filled from that vector;
//   - the filter within the grid over 20,000 rows of 11 texts: a pass over one column's texts for
//     the rows that hold a text, the grid keeping them and numbering them anew; once keeping 100
//     rows, once keeping all;
//   - a sort on a heading of those 20,000 rows (double click on an amounts column, whose numbers
//     the rows' maker gives with their texts, then on a names column), beside std::stable_sort of
//     the column's keys: the amounts read as Italian numbers, the names compared without regard
//     to case.
#include <QDate>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"

namespace {

using benchufficio::mediana;
using benchufficio::muori;
using pavimento::gesto;

// 10,000 rows as a list's service makes them: 25 columns in the forms' formats.
std::vector<QStringList> righeLista(int n) {
  std::vector<QStringList> righe;
  righe.reserve(n);
  const QDate inizio(2015, 1, 1);
  for (int i = 0; i < n; ++i) {
    QStringList r;
    r.reserve(25);
    r << QString::number(i + 1) << text::toDisplay(inizio.addDays(i % 3000))
      << QString("IT%1").arg(i, 10, 10, QChar('0')) << QString("Fondo Azionario Europa %1").arg(i % 700)
      << "EUR" << QString("Gestore %1").arg(i % 40) << QString("Categoria %1").arg(i % 25);
    for (int c = 0; c < 12; ++c) r << text::formatNumber((i * 37 + c * 1013) % 100000 / 7.0, "#,##0.00");
    r << text::formatNumber((i % 2000) / 13.0, "#,##0.0000") << text::toDisplay(inizio.addDays(i % 2000 + 30))
      << QString::number(i % 7) << "" << (i % 3 ? "Acquisto" : "Vendita") << QString("Nota %1").arg(i % 90);
    righe.push_back(std::move(r));
  }
  return righe;
}

// 20,000 rows as the product picker lists them: number, key, date, code, name, currency,
// manager, category, type, two amounts, with the numbers the amounts show, as its service gives
// them. One row in 200 has the manager "Gestore Speciale".
grid::Elenco righeElenco(int n) {
  std::mt19937 caso(7);
  std::uniform_int_distribution<int> importo(0, 99999999);
  const char* parole[] = {"Azionario", "bilanciato", "Obbligazionario", "monetario", "Flessibile", "europa", "Globale"};
  grid::Elenco e;
  e.righe.reserve(n);
  for (int i = 0; i < n; ++i) {
    double euro = 0, quote = 0;
    e.righe.push_back({QString::number(i + 1), QString::number(100000 + i), "29/12/23",
                       QString("IT%1").arg(i + 1, 10, 10, QChar('0')),
                       QString("Fondo %1 %2").arg(parole[caso() % 7]).arg(caso() % 1000), "EUR",
                       i % 200 == 7 ? QString("Gestore Speciale") : QString("Gestore %1").arg(i % 50),
                       "Azionari", "Fondo", text::formatNumber(importo(caso) / 100.0, "#,##0.00", euro),
                       text::formatNumber(importo(caso) / 10000.0, "#,##0.0000", quote)});
    e.numeriDi(9).push_back(euro);
    e.numeriDi(10).push_back(quote);
  }
  return e;
}

void intestazioni(grid::FlexGrid& g, int colonne) {
  std::vector<std::pair<QString, int>> h;
  for (int c = 0; c < colonne; ++c) h.emplace_back(QString("Col. %1").arg(c), 900);
  g.setHeadings(h);
}

// The filter within the grid: the rows whose column holds the text (without regard to case),
// kept and numbered anew. Returns the rows kept.
int filtra(grid::FlexGrid& g, int colonna, const QString& testo) {
  std::vector<int> tenute;
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, colonna).contains(testo, Qt::CaseInsensitive)) tenute.push_back(r);
  g.keepRows(tenute);
  g.renumber();
  return static_cast<int>(tenute.size());
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  grid::FlexGrid g;
  g.resize(1200, 800);
  gesto([&] { g.show(); });

  // Fill: 10,000 rows of 25 texts.
  const int nLista = 10000;
  std::vector<QStringList> lista;
  const double costruzione = mediana(runs, [&] { lista = righeLista(nLista); });
  intestazioni(g, 25);
  std::vector<QStringList> daDare;
  const double riempimento = pavimento::aTurni(runs, {{[&] { gesto([&] { g.fill(std::move(daDare)); }); },
                                                       [&] {
                                                         daDare = lista;
                                                         g.fill({});
                                                       }}})[0];
  if (g.Rows() != nLista + 1 || g.TextMatrix(nLista, 3) != lista.back()[3]) muori("riempimento sbagliato");
  std::vector<pavimento::Riga> tabella = {
      pavimento::rigaVista("10,000 rows of 25 texts filled, drawn", riempimento, -1, costruzione)};

  // Filter: 20,000 rows of 11 texts, column 6 (manager).
  const int nElenco = 20000;
  const grid::Elenco elenco = righeElenco(nElenco);
  intestazioni(g, 11);
  const auto rielenca = [&] { g.fillWithNumbers(elenco); };
  int tenute100 = 0, tenuteTutte = 0;
  const double filtro100 =
      pavimento::aTurni(runs, {{[&] { gesto([&] { tenute100 = filtra(g, 6, "speciale"); }); }, rielenca}})[0];
  if (tenute100 != nElenco / 200 || g.TextMatrix(1, 6) != "Gestore Speciale" || g.TextMatrix(tenute100, 0) != QString::number(tenute100))
    muori("filtro di 100 righe sbagliato");
  const double filtroTutte =
      pavimento::aTurni(runs, {{[&] { gesto([&] { tenuteTutte = filtra(g, 6, "gestore"); }); }, rielenca}})[0];
  if (tenuteTutte != nElenco) muori("filtro di tutte le righe sbagliato");
  tabella.push_back(pavimento::rigaVista(
      QString("filter \"speciale\" over 20,000 rows: %1 kept, renumbered, drawn").arg(tenute100), filtro100));
  tabella.push_back(pavimento::rigaVista(
      QString("filter \"gestore\" over 20,000 rows: %1 kept, renumbered, drawn").arg(tenuteTutte), filtroTutte));

  // Sort on a heading: amounts (column 9) as numbers, names (column 4) as text.
  std::vector<pavimento::Riga> disegni;
  for (const int colonna : {9, 4}) {
    const bool numeri = colonna == 9;
    std::vector<double> chiaviNumeri;
    std::vector<QString> chiaviTesti;
    const auto chiavi = [&] {
      chiaviNumeri.clear();
      chiaviTesti.clear();
      for (const QStringList& r : elenco.righe) {
        if (numeri) chiaviNumeri.push_back(text::parseNumber(r[colonna]));
        else chiaviTesti.push_back(r[colonna]);
      }
    };
    const auto ordina = [&] {
      if (numeri)
        std::stable_sort(chiaviNumeri.begin(), chiaviNumeri.end());
      else
        std::stable_sort(chiaviTesti.begin(), chiaviTesti.end(), [](const QString& a, const QString& b) {
          return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    };
    QString tag;
    const auto t = pavimento::aTurni(runs, {{[&] { gesto([&] { g.sortByHeading(colonna, tag); }); },
                                             [&] {
                                               tag.clear();
                                               rielenca();
                                             }},
                                            [&] {
                                              chiavi();
                                              ordina();
                                            },
                                            {ordina, chiavi}});
    const QString prima = g.TextMatrix(1, colonna), ultima = g.TextMatrix(nElenco, colonna);
    if (numeri ? text::parseNumber(prima) != chiaviNumeri.front() || text::parseNumber(ultima) != chiaviNumeri.back()
               : QString::compare(prima, chiaviTesti.front(), Qt::CaseInsensitive) != 0 || g.TextMatrix(1, 0) != "1")
      muori("ordinamento sbagliato");
    const QString nome = numeri ? "double click on the amounts' heading, 20,000 rows, renumbered, drawn"
                                : "double click on the names' heading, 20,000 rows, renumbered, drawn";
    tabella.push_back(pavimento::rigaVista(nome, t[0], t[1], t[2]));
    const pavimento::TestiMostrati mostrati(&g);
    const auto d =
        pavimento::aTurni(runs, {[&] { mostrati.disegna(); }, [&] { mostrati.disegnaGlifi(); }, {ordina, chiavi}});
    pavimento::Riga disegno{QString("%1: its %2 texts on show").arg(nome).arg(mostrati.quanti()), d[0], -1, d[2]};
    disegno.glifi = d[1];
    disegno.minimo = d[2] + d[1];
    disegni.push_back(disegno);
    pavimento::conMinimo(tabella.back(), disegno);
  }
  pavimento::tabella(QString("Shared grid (grid::FlexGrid); median of %1 runs").arg(runs), tabella,
                     "The work is in memory. The fill's floor is making the same rows (std::vector<QStringList>); a "
                     "sort's bare work is its keys read from the texts and sorted, its floor std::stable_sort of the "
                     "keys alone. The filter has none stated.");
  pavimento::tabella("The texts the grid shows once sorted, drawn bare", disegni,
                     "Here Brixo ms is the texts on show drawn bare (QPainter::drawText of each, nothing else) and "
                     "least's glyphs ms the same texts drawn from their glyph runs, shaped once beforehand, taken in "
                     "turns with the sort's floor: std::stable_sort of the keys alone. A sort's least is that floor plus "
                     "its texts drawn from their glyph runs.");
  return 0;
}
