/*
 * Seeds a temporary office with direct SQL inserts and drives the forms by control name, so that
 * tests decide exactly which rows exist before the code under test runs. Rows written here bypass
 * the program's own logic, so running units and values stay unset until a test updates or
 * recomputes them. The watcher runs from a timer because the click that opens a modal window does
 * not return until that window closes, so it has to be created before the click.
 */
#include "tests/movements/PacFixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"
#include "tests/support/Widgets.h"

namespace pactest {

Ufficio::Ufficio() {
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
}

db::Connection Ufficio::cn() const { return db::Connection(shell::cnDbBrixo); }

void Ufficio::portafoglio(qint64 cod, const QString& titolo, int tipoGestione) const {
  cn().exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione, tipologia, consuTitolare) "
            "VALUES (?, ?, 1, '2020-01-02', ?, 0, 0)",
            {cod, titolo, tipoGestione});
}

void Ufficio::prodotto(qint64 key, const QString& descr, const QString& gestore) const {
  db::Connection p(shell::cnProdotti);
  // The manager key is fixed at 1, so a later call with another name renames the manager of the
  // products added before.
  p.exec("INSERT OR REPLACE INTO ProdottiGestori (key, descr) VALUES (1, ?)", {gestore});
  p.exec("INSERT OR REPLACE INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, descrGestore, categoria, "
         "descrCategoria, flagTlxMot, flagElab) VALUES (?, ' ', ' ', ?, 'EUR', 1, 1, ' ', 1, ' ', 0, 0)",
         {key, descr});
}

qint64 Ufficio::movimentoCassa(qint64 cod, const QDate& data, double importo) const {
  cn().exec("INSERT INTO Movimenti (codport, datope, importo, tipo, descri) VALUES (?, ?, ?, 0, 'x')", {cod, data, importo});
  // The key is asked of a second Connection object, so this relies on both objects of that name
  // sharing one underlying connection.
  return cn().lastInsertId();
}

qint64 Ufficio::movimentoProdotto(qint64 cod, qint64 prod, const QDate& data, double importo, double quote,
                                  qint64 codPac, qint64 codPct, int cedDiv) const {
  cn().exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, codpac, codPCT, cedDiv) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {cod, prod, data, importo, quote, codPac, codPct, cedDiv});
  return cn().lastInsertId();
}

int Ufficio::conta(const QString& tabella) const { return cn().scalar("SELECT COUNT(*) FROM " + tabella).toInt(); }

QStringList Ufficio::datePac(qint64 cod) const {
  QStringList d;
  // Dates are stored as ISO text, so text order is date order; the key settles instalments that
  // share a day.
  for (const db::Row& r : cn().query("SELECT datope FROM ProdottiMovimenti WHERE codpac = ? ORDER BY datope, key", {cod}))
    d << text::displayFromIso(r.text("datope"));
  return d;
}

void compila(QWidget* f, const Entrata& e) {
  forms::setControlText(f, "codPort", QString::number(e.port));
  forms::setControlText(f, "txtPortafoglio", e.port ? QString("Portafoglio %1").arg(e.port) : QString());
  forms::setControlText(f, "lbl_codProdotto", e.prod ? QString::number(e.prod) : QString());
  forms::setControlText(f, "txtFondo", e.prod ? QString("Prodotto %1").arg(e.prod) : QString());
  forms::setControlText(f, "txtDescrizione", e.descr);
  forms::setControlText(f, "dtpData1aRata", text::toDisplay(e.prima));
  forms::setControlText(f, "txtNrRate", e.nr);
  forms::setControlText(f, "txtFreq", e.freq);
  forms::setControlText(f, "txtImporto", e.importo);
  forms::setControlText(f, "txtImportoPrerata", e.prerata);
  forms::setControlText(f, "dtpDataPreRata", text::toDisplay(e.dataPre));
}

AlModale::AlModale(const QString& nome, std::function<void(QWidget*)> agisci) : timer_(std::make_unique<QTimer>()) {
  // A zero interval fires whenever the event loop is idle, including the nested loop of a modal
  // window.
  timer_->setInterval(0);
  QObject::connect(timer_.get(), &QTimer::timeout, [this, nome, agisci] {
    QWidget* w = forms::loaded(nome);
    if (!w || !w->isVisible() || !QApplication::activeModalWidget()) return;
    ++viste_;
    // The action may close and destroy the window; the guarded pointer then reads null instead of
    // dangling.
    QPointer<QWidget> finestra(w);
    if (agisci) agisci(w);
    // Closing ends the nested loop, which lets the blocked caller go on, and keeps the next tick
    // from counting the same window again.
    if (finestra && finestra->isVisible()) finestra->close();
  });
  timer_->start();
}

AlModale::~AlModale() = default;

QString riga(grid::FlexGrid* g, int r, const std::vector<int>& colonne) {
  QStringList celle;
  for (int c : colonne) celle << g->TextMatrix(r, c);
  return celle.join('|');
}

grid::FlexGrid* griglia(QWidget* f, const QString& nome) { return testsupport::control<grid::FlexGrid>(f, nome); }
void premi(QWidget* f, const QString& bottone) { testsupport::control<QPushButton>(f, bottone)->click(); }

}  // namespace pactest
