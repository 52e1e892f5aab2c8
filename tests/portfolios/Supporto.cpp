/*
 * Fills the office that the portfolio tests work in and gives them small helpers over the forms.
 * The constructor opens the databases, then adds the professions, banks and name 1 that later
 * portfolios rely on; the helpers show the card, flush closed windows and read grid cells.
 */
#include "tests/portfolios/Supporto.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Hooks.h"
#include "tests/support/Widgets.h"

namespace portfoliotest {

Ufficio::Ufficio() {
  inst.openDatabases();
  shell::hooks().caricaMesiProvince();
  ana.professione({1, "Impiegato", "Sig.", "N", 10});
  ana.professione({5, "Societa'", "", "D", 20});
  ana.attivita(1, "Sport", 10);
  pf.banca({1, "Banca Popolare", "05034", 10});
  pf.banca({2, "Cassa Rurale", "08000", 20});
  nome(1, "Rossi", "Mario");
}

void Ufficio::nome(qint64 cnom, const QString& cognome, const QString& nome, bool ditta) {
  sample::Nome n{cnom, cognome, ditta ? QString(" ") : nome};
  if (ditta) {
    n.nodi = "D";
    n.prof = 5;
  }
  ana.nome(n);
}

void Ufficio::portafoglio(const sample::Scheda& s) const {
  pf.scheda(s);
  pf.titolare({s.codPort, 1, 100, 1, 0, s.datapertura});
}

QWidget* carta() { return forms::show("Portafo"); }

void eventi() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool chiusa(const QString& nome) {
  // Without this flush, a window closed but still waiting for its deferred deletion could count as
  // loaded.
  eventi();
  return forms::loaded(nome) == nullptr;
}

QString cella(QWidget* finestra, const QString& griglia, int riga, int colonna) {
  return testsupport::control<grid::FlexGrid>(finestra, griglia)->TextMatrix(riga, colonna);
}

}  // namespace portfoliotest
