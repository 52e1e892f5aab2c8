/*
 * Builds the office the mandate tests run in and drives the mandate card by control names, the way
 * a user would. The constructor opens the databases, sets the fixed day and inserts the
 * professions before the names that refer to them. The remaining functions find a control in the
 * window they are given, then read it or act on it.
 */
#include "tests/mandates/Supporto.h"

#include <QAbstractButton>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Hooks.h"
#include "shell/Oggi.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace mandatestest {

Ufficio::Ufficio() {
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  shell::hooks().caricaMesiProvince();
  shell::impostaOggi(kOggi);
  ana.professione({1, "Impiegato", "Sig.", "N", 10});
  ana.professione({5, "Societa'", "", "D", 20});
  nome(1, "Rossi", "Mario");
  nome(2, "Bianchi", "Anna");
  nome(3, "Alfa Srl", "", true);
}

// The null date withdraws the fixed day, so that it does not outlive the office.
Ufficio::~Ufficio() { shell::impostaOggi(QDate()); }

void Ufficio::nome(qint64 cnom, const QString& cognome, const QString& nome, bool ditta) {
  // A company has a single space as its first name, and gets profession 5, the one the constructor
  // inserts with the same "D".
  sample::Nome n{cnom, cognome, ditta ? QString(" ") : nome};
  if (ditta) {
    n.nodi = "D";
    n.prof = 5;
  }
  ana.nome(n);
}

void Ufficio::consulente(int cod, const QString& nome, int seque) {
  cn().exec("INSERT INTO Consulenti (cod, nome, seque) VALUES (?, ?, ?)", {cod, nome, seque});
}

void Ufficio::incarico(const sample::Incarico& i) {
  inc.incarico(i);
  inc.cliente({i.key, 1, 1, 1, i.dataApertura});
}

QWidget* scheda() { return forms::show("Incarichi"); }

grid::FlexGrid* griglia(QWidget* finestra, const QString& nome) {
  return testsupport::control<grid::FlexGrid>(finestra, nome);
}

QString testo(QWidget* finestra, const QString& controllo) { return forms::controlText(finestra, controllo); }

QString cella(QWidget* finestra, const QString& nome, int r, int c) { return griglia(finestra, nome)->TextMatrix(r, c); }

QStringList riga(QWidget* finestra, const QString& nome, int r) {
  grid::FlexGrid* g = griglia(finestra, nome);
  QStringList out;
  for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(r, c);
  return out;
}

void clic(QWidget* finestra, const QString& bottone) {
  testsupport::control<QAbstractButton>(finestra, bottone)->click();
}

void apri(QWidget* s, qint64 key) {
  // The key goes into the fields before the search runs, and row 1 is selected only once the
  // search has filled the list.
  forms::setControlText(s, "SSCodIncarico", QString::number(key));
  forms::setControlText(s, "txtRicercaGenerale", QString::number(key));
  forms::call(s, "ricercaGenerale", {6});
  forms::call(s, "selezionaRiga", {1});
}

}  // namespace mandatestest
