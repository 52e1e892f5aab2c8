/*
 * Gives cash movement tests a temporary office to fill with rows, short calls that drive the view
 * under test, and substitute windows for those it opens by name. A test sets up the office,
 * registers the substitutes, then acts on the view; the picker answers with the choice stored
 * beforehand, and the other windows log the calls they receive. The choice, the counters and the
 * log are function statics that outlive a test, so the constructors and destructors here reset
 * them.
 */
#include "tests/movements/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "movements/MovimentiAuto.h"
#include "platform/forms/Forms.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/Lookups.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace cassatest {

Ufficio::Ufficio() {
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
}

// The call log is static, so without this the next test would start with this one's entries.
Ufficio::~Ufficio() {
  chiamate().clear();
}

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

void Ufficio::portafoglio(qint64 cod, const QString& titolo, int stato, int tipoGestione) const {
  cn().exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione, tipologia, consuTitolare) "
            "VALUES (?, ?, ?, '2020-01-02', ?, 0, 0)",
            {cod, titolo, stato, tipoGestione});
}

qint64 Ufficio::movimento(qint64 cod, const QDate& data, double importo, int tipo, const QString& descri) const {
  cn().exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, ?, ?)",
            {cod, data, importo, tipo, descri});
  // Both cn() calls name the same shell connection, which is how the key read here belongs to the
  // row just inserted.
  return cn().lastInsertId();
}

void Ufficio::movimentoProdotto(qint64 cod, const QDate& data, double importo) const {
  cn().exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote) VALUES (?, 1, ?, ?, 1)",
            {cod, data, importo});
}

int Ufficio::contaMovimenti(qint64 cod) const {
  return cn().scalar("SELECT count(*) FROM Movimenti WHERE codport = ?", {cod}).toInt();
}

QWidget* apriMovBan() {
  QWidget* f = forms::show("movBan");
  QApplication::processEvents();
  return f;
}

// The shared state and the two boxes are filled before Command5_Click, so the handler finds the
// whole handover in place.
QWidget* consegnaPortafoglio(qint64 cod, const QString& titolo) {
  QWidget* f = apriMovBan();
  shell::state().flagNavigazione = 1;
  shell::state().codPortScelto = QString::number(cod);
  shell::state().titoloPortScelto = titolo;
  forms::setControlText(f, "codporta", QString::number(cod));
  forms::setControlText(f, "Bancapar", titolo);
  forms::call(f, "Command5_Click");
  return f;
}

grid::FlexGrid* griglia(QWidget* f) { return testsupport::control<grid::FlexGrid>(f, "grid2"); }

QString riga(QWidget* f, int r) {
  grid::FlexGrid* g = griglia(f);
  QStringList celle;
  // With these columns a withdrawal reads "05/03/2024|200,00|0,00|Prelievo|794,00".
  for (int c : {1, 2, 3, 4, 10}) celle << g->TextMatrix(r, c);
  return celle.join('|');
}

void altraPostazione(const QString& file, const QString& sql, const QVariantList& parametri) {
  // The connection has its own name, leaving the shell's alone; closing it below frees that name
  // for the next call.
  db::Connection altra = db::open("altraPostazione", file);
  altra.exec(sql, parametri);
  db::close("altraPostazione");
}

QString testo(QWidget* f, const QString& controllo) { return forms::controlText(f, controllo); }
void scrivi(QWidget* f, const QString& controllo, const QString& t) { forms::setControlText(f, controllo, t); }
void premi(QWidget* f, const QString& bottone) { testsupport::control<QPushButton>(f, bottone)->click(); }

void scegli(QWidget* f, const QString& lista, const QString& voce) {
  auto* c = testsupport::control<QComboBox>(f, lista);
  // The entry must match in full, case included: findText gives -1 for an unknown text, and that
  // index leaves the combo with nothing selected.
  c->setCurrentIndex(c->findText(voce));
}

// ---- the picker ------------------------------------------------------------------------------

namespace {
// Code 0 stands for "cancel", so a portfolio with code 0 cannot be picked.
struct Scelta {
  qint64 cod = 0;
  QString titolo;
};
Scelta& scelta() {
  static Scelta s;
  return s;
}
}  // namespace

Listban::Listban() {
  setObjectName("Listban");
  auto* l = new QVBoxLayout(this);
  auto* b = new QLineEdit(this);
  b->setObjectName("Bancapar");
  l->addWidget(b);
}

void Listban::scegli(qint64 cod, const QString& titolo) { scelta() = {cod, titolo}; }
void Listban::annulla() { scelta() = {}; }
int& Listban::aperture() {
  static int n = 0;
  return n;
}
QString& Listban::ricerca() {
  static QString r;
  return r;
}

void Listban::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ++aperture();
  // The search text is copied now because the test reads it after the dialog has closed.
  ricerca() = forms::controlText(this, "Bancapar");
  shell::ShellState& s = shell::state();
  if (scelta().cod != 0) {
    s.codPortScelto = QString::number(scelta().cod);
    s.titoloPortScelto = scelta().titolo;
    shell::intestazionePortafoglio(s.codPortScelto);
  } else {
    // The dialog is accepted in this case too: only the flag tells a cancel, and the code and
    // title chosen earlier stay as they were.
    s.flagNavigazione = 0;
  }
  // Accepting waits for the event loop: a modal exec() shows the dialog before entering its loop,
  // and closing it during the show would come too early to end that loop.
  QTimer::singleShot(0, this, &QDialog::accept);
}

// ---- the views -------------------------------------------------------------------------------

std::vector<Chiamata>& chiamate() {
  static std::vector<Chiamata> c;
  return c;
}

namespace {
const QStringList kViste = {"Deptito", "MovProd", "Scadenziario", "pac", "scepop"};

// An empty name means the view has no code box, as for "scepop"; the constructor then adds none
// and registra() logs an empty code.
QString boxCodice(const QString& v) {
  if (v == "MovProd" || v == "Deptito") return "codeban";
  if (v == "pac") return "codPort";
  if (v == "Scadenziario") return "codPorta";
  return QString();
}
}  // namespace

// Controls are found by object name, so each view gets just the names listed for it here.
Vista::Vista(const QString& nome) : QWidget(nullptr, Qt::Window), nome_(nome) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  auto casella = [&](const QString& n, const QString& t) {
    auto* e = new QLineEdit(t, this);
    e->setObjectName(n);
    l->addWidget(e);
  };
  auto etichetta = [&](const QString& n) {
    auto* e = new QLabel(this);
    e->setObjectName(n);
    l->addWidget(e);
  };
  if (!boxCodice(nome).isEmpty()) casella(boxCodice(nome), "0");
  if (nome == "Deptito") casella("Bancapar", "");
  if (nome == "MovProd" || nome == "pac" || nome == "Scadenziario") casella("txtPortafoglio", "");
  if (nome == "MovProd") etichetta("dtap");
  if (nome == "MovProd" || nome == "Scadenziario") {
    auto* d = new QDateEdit(QDate(2000, 1, 1), this);
    d->setObjectName("dtpDataDA");
    l->addWidget(d);
  }
  if (nome == "Scadenziario") {
    casella("codProdo", "0");
    casella("txtFondo", "");
  }
  if (nome == "MovProd" || nome == "pac") {
    etichetta("lbl_codProdotto");
    casella("txtFondo", "");
  }
  if (nome == "scepop") etichetta("numero");
}

// Flag and code are copied at the moment of the call, so later changes don't alter the entry:
// "pac" called with flag 1 and "7" in codPort logs 1 and "7".
void Vista::registra(const QString& membro) {
  const QString codice = boxCodice(nome_).isEmpty() ? QString() : forms::controlText(this, boxCodice(nome_));
  chiamate().push_back({nome_, membro, shell::state().flagNavigazione, codice});
}

StandIn::StandIn() {
  forms::registerForm("Listban", [] { return new Listban; });
  // The name is captured by value because the factory runs after the loop has ended.
  for (const QString& n : kViste) forms::registerForm(n, [n] { return new Vista(n); });
  // Until a test calls scegli(), the picker cancels.
  Listban::annulla();
  Listban::aperture() = 0;
  Listban::ricerca().clear();
}

// Windows are unloaded while their names are still registered. Declared after the Ufficio, this
// object is destroyed first, so the views go before the office does.
StandIn::~StandIn() {
  forms::unloadAll();
  forms::unregisterForm("Listban");
  for (const QString& n : kViste) forms::unregisterForm(n);
}

}  // namespace cassatest
