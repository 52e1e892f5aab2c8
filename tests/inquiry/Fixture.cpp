/*
 * Builds a temporary office on disk, opens the application's databases on it and gives the tests
 * short helpers to drive a window. Data enters in two stages: catalogue, movements, cash and
 * global values are written before the databases open, portfolio cards afterwards through the open
 * connection. The window helpers find controls by name.
 */
#include "tests/inquiry/Fixture.h"

#include <QAbstractButton>
#include <QApplication>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace inqtest {

Ufficio::Ufficio(const std::function<void(sample::Ufficio&)>& dati) {
  {
    // The inner block destroys both writers before openDatabases() runs.
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2022, 1, 3), d(2024, 12, 31));
    cat.prodotto({101, "Fondo Alfa", "IT0000000101"});
    cat.prodotto({102, "Fondo Piatto", "IT0000000102"});
    cat.prodotto({103, "Fondo Dieci", "IT0000000103"});
    for (const auto& [g, v] : std::vector<std::pair<QDate, double>>{
             {d(2023, 9, 1), 10.0}, {d(2023, 10, 2), 12.0}, {d(2023, 11, 1), 11.0}, {d(2023, 12, 1), 14.0}})
      cat.valore(101, g, v);
    for (const QDate& g : {d(2023, 9, 1), d(2023, 10, 2), d(2023, 11, 1), d(2023, 12, 1)}) cat.valore(102, g, 7.5);
    // Constant at 10, so units convert at sight: 1005 units are worth 10.050.
    for (const QDate& g : {d(2023, 1, 2), d(2023, 9, 1), d(2023, 10, 20), d(2023, 12, 1)}) cat.valore(103, g, 10.0);
    cat.scrivi();
    sample::Ufficio uff(inst.dataFolder());
    if (dati) dati(uff);
  }
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
}

// Windows go first, while `inst` still exists: members are destroyed after this body.
Ufficio::~Ufficio() { forms::unloadAll(); }

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

void Ufficio::portafoglio(const sample::Scheda& s) const { sample::Portafogli(shell::cnDbBrixo).scheda(s); }

sample::Scheda scheda(qint64 cod, const QString& titolo) {
  sample::Scheda s;
  s.codPort = cod;
  s.titoloPort = titolo;
  return s;
}

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return testsupport::control<grid::FlexGrid>(f, nome); }

QStringList colonna(QWidget* f, const QString& nome, int col) {
  QStringList out;
  grid::FlexGrid* g = griglia(f, nome);
  // Row 0 is the header.
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
  return out;
}

void premi(QWidget* f, const QString& nome) { testsupport::control<QAbstractButton>(f, nome)->click(); }

void eventi() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    // processEvents() alone can leave deferred deletions pending, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace inqtest
