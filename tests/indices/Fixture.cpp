/*
 * Builds a temporary installation with known index, currency and portfolio data, and gives the
 * tests short helpers that reach a form's controls by name. The constructor fills the catalogue
 * and the office, then opens the databases on them and fixes today's date; the destructor replaces
 * that date with a null one. The tests compare exact texts and figures, so a changed value or date
 * here shifts what they expect.
 */
#include "tests/indices/Fixture.h"

#include <QAbstractButton>
#include <QApplication>

#include "app/sample/Sample.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace inditest {

Ufficio::Ufficio() {
  {
    // Both builders live in this inner block, so they are destroyed before inst.openDatabases()
    // runs.
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2024, 1, 1), d(2025, 1, 16));
    for (const auto& [k, n] : std::vector<std::pair<int, QString>>{
             {1, "Azionari"}, {10, "Obbligazionari"}, {15, "Settoriali"}, {24, "Materie prime"}})
      cat.tipologiaIndice(k, n);
    cat.indice(1, "Alfa Europa", "EUR", 1);
    cat.valoreIndice(1, d(2024, 3, 1), 80);
    cat.valoreIndice(1, d(2024, 9, 2), 120);
    cat.valoreIndice(1, d(2024, 12, 30), 100);
    cat.valoreIndice(1, d(2025, 1, 1), 110);
    cat.indice(2, "Beta USA", "USD", 1, "X");
    cat.valoreIndice(2, d(2024, 12, 31), 200);
    cat.indice(3, "Gamma Settori", "EUR", 15);
    cat.valoreIndice(3, d(2025, 1, 10), 50);
    cat.indice(4, "Delta Vuoto", "EUR", 1);
    cat.indice(5, "Epsilon Spento", "EUR", 1, "");
    cat.valoreIndice(5, d(2025, 1, 10), 70);
    cat.indice(6, "Zeta Grande", "EUR", 24);
    cat.valoreIndice(6, d(2025, 1, 10), 1000000);
    cat.valoreIndice(6, d(2025, 1, 13), 1500000);
    cat.indice(7, "Eta Negativo", "EUR", 24);
    cat.valoreIndice(7, d(2025, 1, 10), -5);
    cat.valoreIndice(7, d(2025, 1, 13), -3);
    cat.indice(8, "Theta", "EUR", 24);
    // The fraction makes rounding visible: the chart of index 8 gives 1234.57 for this value.
    cat.valoreIndice(8, d(2025, 1, 10), 1234.5678);
    cat.valoreIndice(8, d(2025, 1, 13), 1300);
    cat.valuta("AUD", "Dollaro australiano");
    cat.valuta("CHF", "Franco svizzero");
    cat.valuta("USD", "Dollaro USA");
    cat.cambio("CHF", d(2024, 6, 3), 0);
    cat.cambio("USD", d(2024, 12, 2), 1.0876);
    cat.cambio("USD", d(2025, 1, 10), 1.05);
    cat.cambio("USD", d(2025, 1, 13), 1.12);
    cat.prodotto({101, "Fondo Alfa", "IT0000000101"});
    cat.prodotto({102, "Fondo Beta", "", "USD"});
    cat.valore(101, d(2024, 1, 2), 10);
    cat.valore(101, d(2024, 7, 1), 12);
    cat.scrivi();

    sample::Ufficio uff(inst.dataFolder());
    uff.portafoglio({1, "Rossi Mario", 1, 2, d(2024, 1, 2)});
    uff.portafoglio({2, "Bianchi Anna", 1, 2, d(2024, 1, 2)});
    uff.movimentoCassa(1, d(2024, 1, 2), 10000);
    uff.movimentoCassa(1, d(2024, 7, 1), 2000);
    uff.movimento(sample::movimento(1, 101, d(2024, 1, 2), 5000, 500, 500, 5000));
    // The last two figures are the position after the movement: 500 + 100 = 600 units, at 12 each
    // 7200.
    uff.movimento(sample::movimento(1, 101, d(2024, 7, 1), 1200, 100, 600, 7200));
  }
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  shell::impostaOggi(d(2025, 1, 16));
}

Ufficio::~Ufficio() { shell::impostaOggi(QDate()); }

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return testsupport::control<grid::FlexGrid>(f, nome); }

// Both column bounds are included, and an empty cell still leaves its separator: "2", "" and "I"
// give "2||I". A first column beyond the last gives an empty string.
QString riga(QWidget* f, const QString& nome, int r, int primaColonna, int ultimaColonna) {
  grid::FlexGrid* g = griglia(f, nome);
  QStringList t;
  for (int c = primaColonna; c <= ultimaColonna; ++c) t << g->TextMatrix(r, c);
  return t.join('|');
}

QString testo(QWidget* f, const QString& controllo) { return forms::controlText(f, controllo); }

// click() runs directly connected handlers before it returns, so expected message boxes must be
// queued first; a disabled button ignores it.
void premi(QWidget* f, const QString& bottone) { testsupport::control<QAbstractButton>(f, bottone)->click(); }

}  // namespace inditest
