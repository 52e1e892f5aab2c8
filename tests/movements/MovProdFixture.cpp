#include "tests/movements/MovProdFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/State.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"
#include "tests/movements/Fixture.h"
#include "tests/support/Widgets.h"

namespace movprodtest {

Ufficio::Ufficio() {
  sample::Catalogo cat(inst.programFolder());
  cat.prodotto({kFondo, "Fondo Azionario Europa", "IT0000000101"});
  cat.valore(kFondo, {2024, 1, 2}, 12.3456);
  cat.prodotto({kObbligazione, "BTP 4% 2035", "IT0000000201", "EUR", 13});
  // One value on 2 January of every year from 2020 to 2036, 17 in total, running past the maturity
  // in 2035.
  for (int y = 2020; y <= 2036; ++y) cat.valore(kObbligazione, {y, 1, 2}, 98.5);
  sample::Obbligazione o;
  o.key = kObbligazione;
  o.dataEmissione = {2015, 6, 15};
  o.dataScadenza = {2035, 6, 15};
  o.numCedole = 1;
  o.cedola = 4;
  o.tasso = 4;
  o.data1 = "0615";
  o.tipo = 13;
  o.tipoCoupon = 2;  // a coupon type with rate and coupon given: complete bond data
  cat.obbligazione(o);
  cat.prodotto({kSenzaValori, "Azione Senza Valori", "IT0000000301"});
  cat.prodotto({kFondoDollari, "Fondo Dollari", "IT0000000102", "USD"});
  // 10 dollars at 1,1 per euro come to about 9,09 euro, so a missed conversion is easy to spot.
  cat.valore(kFondoDollari, {2024, 1, 2}, 10);
  cat.cambio("USD", {2024, 1, 2}, 1.1);
  cat.cambio("CHF", {2020, 1, 2}, 1.25);
  cat.prodotto({kObbligazioneCHF, "Confederazione 4% 2035", "CH0000000202", "CHF", 13});
  for (int y = 2020; y <= 2036; ++y) cat.valore(kObbligazioneCHF, {y, 1, 2}, 98.5);
  // Reuses the euro bond's record with another key, so both bonds share coupons and maturity and
  // differ in currency. A change to `o` above affects both.
  o.key = kObbligazioneCHF;
  cat.obbligazione(o);
  cat.scrivi();
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  uff = std::make_unique<sample::Ufficio>(inst.dataFolder());
  uff->portafoglio({kPort, "Rossi Mario - Dossier", 1, 2, QDate(2020, 1, 2)});
  uff->portafoglio({kGlobale, "Bianchi Anna", 1, 0, QDate(2020, 1, 2)});
  registraPicker();
}

// The body runs before the members are destroyed, so the views close while the installation and
// its data still exist.
Ufficio::~Ufficio() { forms::unloadAll(); }

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

qint64 Ufficio::mov(int prod, const QDate& data, double importo, double quote, int cedDiv, int blocco, int port) {
  sample::Movimento m;
  m.codPort = port;
  m.codProd = prod;
  m.datope = data;
  m.importo = importo;
  m.quote = quote;
  m.cedDiv = cedDiv;
  m.blocco = blocco;
  return uff->movimento(m);
}

int Ufficio::conta(const QString& where, const QVariantList& p) const {
  // `where` becomes part of the statement, so it must be a complete condition; its values belong
  // in `p`, matched to the placeholders in order.
  return cn().scalar("SELECT count(*) FROM ProdottiMovimenti WHERE " + where, p).toInt();
}

QWidget* apri() {
  QWidget* f = forms::show("MovProd");
  QApplication::processEvents();
  return f;
}

// Plays the navigation menu's part. The shell state is set before the view is loaded, the boxes
// are filled before it is shown, and Command5_Click comes last because it works on what they hold.
// With `prodotto` 0 the product in the shell state is left as it was.
QWidget* consegna(int port, const QString& titolo, int prodotto) {
  shell::ShellState& s = shell::state();
  if (prodotto != 0) {
    s.codProdScelto = QString::number(prodotto);
    s.descrProdScelto = shell::descrProdotto(prodotto);
  }
  s.flagNavigazione = 1;
  s.valoreRitorno = shell::dataAperturaPortafoglio(port);
  QWidget* f = forms::load("MovProd");
  forms::setControlText(f, "codeban", QString::number(port));
  forms::setControlText(f, "txtPortafoglio", titolo);
  forms::setControlText(f, "dtap", s.valoreRitorno);
  forms::setControlText(f, "dtpDataDA", s.valoreRitorno);
  forms::show("MovProd");
  QApplication::processEvents();
  forms::call(f, "Command5_Click");
  return f;
}

grid::FlexGrid* griglia(QWidget* f) { return testsupport::control<grid::FlexGrid>(f, "gridFondi"); }
QString cella(QWidget* f, int r, int c) { return griglia(f)->TextMatrix(r, c); }
QString testo(QWidget* f, const QString& controllo) { return forms::controlText(f, controllo); }
void scrivi(QWidget* f, const QString& controllo, const QString& t) { forms::setControlText(f, controllo, t); }
void premi(QWidget* f, const QString& bottone) { testsupport::control<QPushButton>(f, bottone)->click(); }
// Asks whether the control itself was hidden, which does not depend on its window being on screen,
// as isVisible() would.
bool visibile(QWidget* f, const QString& controllo) { return !testsupport::controlNamed(f, controllo)->isHidden(); }

void lascia(QWidget* w) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// ---- the product picker ----------------------------------------------------------------------

namespace {
// The key the next opening will pick, 0 for none. It is static because a test sets it before the
// dialog exists.
qint64& scelto() {
  static qint64 k = 0;
  return k;
}
}  // namespace

Fondi::Fondi() {
  setObjectName("Fondi");
  auto* l = new QVBoxLayout(this);
  auto* b = new QLineEdit(this);
  b->setObjectName("txtRicerca");
  l->addWidget(b);
}

void Fondi::scegli(qint64 key) { scelto() = key; }
int& Fondi::aperture() {
  static int n = 0;
  return n;
}
QString& Fondi::ricerca() {
  static QString r;
  return r;
}

void Fondi::SSC_Ricerca_Click() { ricerca() = forms::controlText(this, "txtRicerca"); }
// The prefix tells the two ways of searching apart, as both record into the same string.
void Fondi::cercaDescrizione(const QString& descrizione) { ricerca() = "descr:" + descrizione; }

// Counts the opening, publishes the pick in both the engine and the shell state, then closes by
// itself. The accept is queued, so it runs after the show is complete and from the event loop.
// With no pick the dialog is still accepted, but both states keep their former product.
void Fondi::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ++aperture();
  if (scelto() != 0) {
    engine::state().codProdCorrente = scelto();
    shell::state().codProdScelto = QString::number(scelto());
    shell::state().descrProdScelto = shell::descrProdotto(scelto());
  }
  QTimer::singleShot(0, this, &QDialog::accept);
}

void registraPicker() {
  forms::registerForm("Listban", [] { return new cassatest::Listban; });
  forms::registerForm("Fondi", [] { return new Fondi; });
  cassatest::Listban::annulla();
  cassatest::Listban::aperture() = 0;
  Fondi::scegli(0);
  Fondi::aperture() = 0;
  Fondi::ricerca().clear();
}

}  // namespace movprodtest
