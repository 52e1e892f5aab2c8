/*
 * Builds a temporary office with known portfolios and prices, then drives the return view by
 * control name, so that tests read results as grid cells, captions and printed text. Ufficio has
 * to exist before a view is opened, because its constructor writes the data, opens the databases
 * and sets today's date. StandIn registers small doubles for the portfolio picker and, optionally,
 * the index analysis. The doubles share function-local statics with the tests; these outlive each
 * form, so they are reset between tests.
 */
#include "tests/returns/Fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/sample/Sample.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/Oggi.h"
#include "shell/Preview.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace rendtest {

Ufficio::Ufficio() {
  {
    // The inner block ends the life of both builders before openDatabases() runs on the folders
    // they filled.
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2024, 1, 1), d(2024, 4, 2));
    cat.prodotto({101, "Fondo Azionario", "IT0000000101"});
    // The gaps matter: the chart figures value 15/03 at the 10.40 of 14/03, and 02/04 at the 11.00
    // of 30/03.
    const std::vector<std::pair<QDate, double>> valori = {{d(2024, 3, 1), 10.0},  {d(2024, 3, 8), 10.2},
                                                          {d(2024, 3, 13), 10.25}, {d(2024, 3, 14), 10.4},
                                                          {d(2024, 3, 18), 10.5}, {d(2024, 3, 30), 11.0}};
    for (const auto& [g, v] : valori) cat.valore(101, g, v);
    for (const QDate& g : {d(2024, 2, 28), d(2024, 3, 1), d(2024, 3, 13), d(2024, 3, 14)}) cat.aggDay(g);
    for (QDate g = d(2024, 3, 21); g <= d(2024, 4, 3); g = g.addDays(1))
      if (g != d(2024, 3, 23) && g != d(2024, 3, 24) && g != d(2024, 3, 31)) cat.aggDay(g);
    cat.scrivi();

    sample::Ufficio uff(inst.dataFolder());
    // The fourth field sets the kind of portfolio: 2 "Totale", 0 "Solo Globale", 1 "Solo
    // Prodotti".
    uff.portafoglio({1, "Rossi Mario", 1, 2, d(2024, 3, 1)});
    uff.portafoglio({2, "Bianchi Anna", 1, 0, d(2024, 1, 1)});
    uff.portafoglio({3, "Verdi Luca", 1, 1, d(2024, 1, 1)});
    uff.portafoglio({4, "Neri Ugo", 1, 2, d(2024, 1, 1)});
    uff.portafoglio({5, "Gialli Eva", 1, 2, d(2024, 1, 10)});
    sample::Movimento m;
    m.codPort = 1;
    m.codProd = 101;
    m.datope = d(2024, 3, 1);
    m.importo = 8000;
    m.quote = 800;
    m.quoteDopoOp = 800;
    m.valoreDopoOp = 8000;
    // Neither amount enters the expected totals: cash after 15/03 is 10,000 - 8,000 - 50 = 1,950.
    m.bolli = 2;
    m.commissioni = 10;
    uff.movimento(m);
    uff.movimentoCassa(1, d(2024, 3, 1), 10000, 0, "Versamento");
    uff.movimentoCassa(1, d(2024, 3, 15), -50, 4, "Spese");
    uff.valoreGlobale(1, d(2024, 3, 31), 10500);
    // Capital runs 1,000, 0, 500, so it is empty from 20/01 to 25/01, and the stored 100 of 05/01
    // precedes any cash.
    uff.movimentoCassa(2, d(2024, 1, 10), 1000);
    uff.movimentoCassa(2, d(2024, 1, 20), -1000);
    uff.movimentoCassa(2, d(2024, 1, 25), 500);
    uff.valoreGlobale(2, d(2024, 1, 5), 100);
    uff.valoreGlobale(2, d(2024, 1, 31), 520);
    uff.movimentoCassa(3, d(2024, 1, 10), 100);
    uff.movimentoCassa(5, d(2024, 1, 9), 100);
  }
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  shell::impostaOggi(d(2024, 4, 3));
}

Ufficio::~Ufficio() {
  // Both the date and the call log are global, so they would otherwise carry over into the next
  // test.
  shell::impostaOggi(QDate());
  analisiIndici::chiamate().clear();
}

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }
db::Connection Ufficio::rapporti() const { return db::Connection(shell::cnRapp2000); }

// Pending events run before the portfolio is set, so handlers triggered by showing the form come
// first. The code and title go into both the shell state and the form's controls before
// Command2_Click is called.
QWidget* apriDeptito(qint64 cod, const QString& titolo) {
  QWidget* f = forms::show("Deptito");
  QApplication::processEvents();
  shell::ShellState& s = shell::state();
  s.flagNavigazione = 1;
  s.codPortScelto = QString::number(cod);
  s.titoloPortScelto = titolo;
  forms::setControlText(f, "codeban", QString::number(cod));
  forms::setControlText(f, "Bancapar", titolo);
  forms::call(f, "Command2_Click");
  return f;
}

void elabora(QWidget* f, const QString& settimane) {
  scrivi(f, "txtNumero", settimane);
  premi(f, "Cmela");
}

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return testsupport::control<grid::FlexGrid>(f, nome); }

QString riga(QWidget* f, int r, const std::vector<int>& colonne, const QString& nome) {
  grid::FlexGrid* g = griglia(f, nome);
  QStringList celle;
  for (int c : colonne) celle << g->TextMatrix(r, c);
  return celle.join('|');
}

QString testo(QWidget* f, const QString& controllo) { return forms::controlText(f, controllo); }
void scrivi(QWidget* f, const QString& controllo, const QString& t) { forms::setControlText(f, controllo, t); }
void premi(QWidget* f, const QString& bottone) { testsupport::control<QPushButton>(f, bottone)->click(); }

// The event is sent directly, so the focus-out handler runs before this returns, even if the
// window is not active and setFocus() alone would cause no focus change.
void lasciaFuoco(QWidget* w) {
  w->setFocus();
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// Returns a null string when no report could be prepared.
QString stampato(const QString& nome) {
  const auto doc = shell::preparaReport(nome);
  return doc ? report::toText(*doc) : QString();
}

// ---- stand-ins ---------------------------------------------------------------------------------

namespace {
struct Scelta {
  qint64 cod = 0;
  QString titolo;
};
// One choice shared by every Listban, since the form factory creates the dialog without arguments.
// A cod of 0 means cancel.
Scelta& scelta() {
  static Scelta s;
  return s;
}
}  // namespace

Listban::Listban() {
  setObjectName("Listban");
  auto* b = new QLineEdit(this);
  b->setObjectName("Bancapar");
  (new QVBoxLayout(this))->addWidget(b);
}

void Listban::scegli(qint64 cod, const QString& titolo) { scelta() = {cod, titolo}; }
QString& Listban::ricerca() {
  static QString r;
  return r;
}

// Leaves its result in the shell state, not in the dialog code: a cancel also ends in accept() and
// shows only as flagNavigazione 0.
void Listban::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ricerca() = forms::controlText(this, "Bancapar");
  shell::ShellState& s = shell::state();
  if (scelta().cod != 0) {
    s.codPortScelto = QString::number(scelta().cod);
    s.titoloPortScelto = scelta().titolo;
    shell::intestazionePortafoglio(s.codPortScelto);
  } else {
    s.flagNavigazione = 0;
  }
  // Deferred to the next turn of the event loop, because exec() shows the dialog before starting
  // its loop, and an accept() made here would come too early to end it.
  QTimer::singleShot(0, this, &QDialog::accept);
}

analisiIndici::analisiIndici() : QWidget(nullptr, Qt::Window) {
  setObjectName("analisiIndici");
  auto* l = new QVBoxLayout(this);
  // Only the object names and the label or line edit type count, as controls are looked up by
  // name.
  for (const char* n : {"lbPortafoglio", "fraInfo", "lbSaldoCapInv", "lbValGlobMerc", "lbValComplProd", "lbLiquidita",
                        "lbCapInvMedioPer", "lbGuadVirtuale", "lbSaldoCapInvDescr", "lbValGlobMercDescr",
                        "lbGuadVirtualeDescr", "lbMWRR", "fraIndicePers"}) {
    auto* e = new QLabel(this);
    e->setObjectName(n);
    l->addWidget(e);
  }
  for (const char* n : {"txtCodPort", "txtDataFine", "txtValoreFinale", "txtGiorni", "dtpDataDA", "txtDataPrimoMov",
                        "dtpDataA", "codIndiceMaster", "txtindicePers"}) {
    auto* e = new QLineEdit(this);
    e->setObjectName(n);
    l->addWidget(e);
  }
}

QStringList& analisiIndici::chiamate() {
  static QStringList c;
  return c;
}

// Clears the choice and the search text left by an earlier test, so scegli() has to be called
// after this object is built.
StandIn::StandIn(bool analisi) : analisi_(analisi) {
  forms::registerForm("Listban", [] { return new Listban; });
  if (analisi_) forms::registerForm("analisiIndici", [] { return new analisiIndici; });
  Listban::scegli(0, QString());
  Listban::ricerca().clear();
}

StandIn::~StandIn() {
  // Open forms go first, while their names are still registered.
  forms::unloadAll();
  forms::unregisterForm("Listban");
  if (analisi_) forms::unregisterForm("analisiIndici");
}

}  // namespace rendtest
