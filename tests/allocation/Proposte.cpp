/*
 * Builds a small office with priced products, three portfolios and two purchases, and offers
 * helpers that add proposals, their elements and the movements that execute them. The catalogue
 * and office data are written to the temporary folders first, then the databases are opened and
 * the current day is fixed. Proposals and elements go in by SQL and return their keys, which later
 * link a movement to what it executes. For tests of what a view hands over, recording windows
 * replace the allocation and movement forms while a StandIn object lives, and write their calls to
 * one shared list.
 */
#include "tests/allocation/Proposte.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "allocation/forms/AssetAllocation.h"
#include "app/sample/Sample.h"
#include "engine/State.h"
#include "movements/forms/MovProd.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace alloctest {

void prodottoAltalena(qint64 key) {
  const db::Connection prodotti(shell::cnProdotti);
  // The ISIN is derived from the key, padded to ten digits: 105 gives IT0000000105. Different keys
  // therefore get different codes.
  prodotti.exec("INSERT INTO Prodotti (key, item0, isin, descr, valuta, tipo, gestore, descrGestore, categoria, "
                "descrCategoria, flagTlxMot, flagElab) VALUES (?, ' ', ?, 'Fondo Altalena', 'EUR', 1, 1, ' ', 1, ' ', 0, 0)",
                {key, QString("IT%1").arg(key, 10, 10, QChar('0'))});
  int k = 0;
  // Weekly prices that swing between 100 and 102. From 5 January to 27 December there are 52 of
  // them, k running from 0 to 51, so the series starts at 100 and ends at 102.
  for (QDate g = d(2024, 1, 5); g <= d(2024, 12, 27); g = g.addDays(7), ++k)
    prodotti.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (?, ?, ?)", {key, g, k % 2 == 0 ? 100.0 : 102.0});
}

Ufficio::Ufficio() {
  {
    // The writers live in an inner block, so they are destroyed before the databases are opened
    // below.
    sample::Catalogo cat(inst.programFolder());
    cat.periodoProdotti(d(2024, 1, 1), d(2025, 1, 15));
    cat.prodotto({101, "Fondo Euro", "IT0000000101"});
    cat.prodotto({102, "Fondo Bilanciato", "IT0000000102"});
    cat.prodotto({103, "Fondo Nuovo", "IT0000000103"});
    cat.prodotto({104, "BTP 2030", "IT0000000104", "EUR", 11});
    // With the purchases below, these prices give values easy to check at year end: 100 units of
    // 101 at 12.5 make 1250, and 8 units of 102 at 11 make 88.
    cat.valore(101, d(2024, 7, 1), 10);
    cat.valore(101, d(2024, 12, 31), 12.5);
    cat.valore(102, d(2024, 7, 1), 10);
    cat.valore(102, d(2024, 12, 31), 11);
    // Products 103 and 104 have a single price and no movement, so no portfolio holds them at the
    // start.
    cat.valore(103, d(2024, 12, 31), 20);
    cat.valore(104, d(2024, 12, 31), 98);
    // Written once all products and prices have been added.
    cat.scrivi();

    sample::Ufficio uff(inst.dataFolder());
    uff.portafoglio({1, "Bianchi Carlo", 1, 2, d(2024, 1, 1)});
    uff.portafoglio({2, "Verdi Rita", 1, 1, d(2024, 1, 1)});
    uff.portafoglio({3, "Neri Paolo", 1, 0, d(2024, 1, 1)});
    sample::Obbligazione btp;
    // The same key as product 104 in the catalogue, which ties the bond data to it. Two coupons of
    // 0.75 add up to the rate of 1.5.
    btp.key = 104;
    btp.numCedole = 2;
    btp.cedola = 0.75;
    btp.tasso = 1.5;
    btp.data1 = "0101";
    btp.data2 = "0701";
    btp.dataEmissione = d(2020, 1, 1);
    btp.dataScadenza = d(2030, 1, 1);
    uff.obbligazione(btp);
    // Both purchases belong to portfolio 1; portfolios 2 and 3 stay without movements.
    uff.movimento(sample::movimento(1, 101, d(2024, 7, 1), 1000, 100, 100, 1000));
    uff.movimento(sample::movimento(1, 102, d(2024, 7, 1), 80, 8, 8, 80));
  }
  inst.openDatabases();
  shell::state().nomeUfficio = "Studio Prova";
  // Fixes the current day at the end of the price period, so results do not depend on the day the
  // tests run.
  shell::impostaOggi(d(2025, 1, 15));
}

qint64 Ufficio::proposta(const Proposta& p) {
  db::Connection cn(shell::cnDbBrixo);
  cn.exec("INSERT INTO Asset (codPort, dataProposta, dataAccettazione, liquidita, Descrizione, note, flagFirma, "
          "dataEsecuzione) VALUES (?, ?, '1899-01-01', ?, ?, ?, 0, '1899-01-01')",
          {p.codPort, text::toIso(p.data), p.liquidita, p.descrizione, p.note});
  // The highest key is taken as that of the row just inserted, which relies on keys growing and on
  // nobody else inserting in between.
  return cn.scalar("SELECT MAX(key) FROM Asset").toLongLong();
}

// keyTestata is the key returned by proposta. The portfolio code is stored as given and not taken
// from the proposal, so the caller must keep the two in step.
qint64 Ufficio::elemento(const Elemento& e) {
  db::Connection cn(shell::cnDbBrixo);
  cn.exec("INSERT INTO AssetElementi (keyTestata, codPort, nProg, codProd, quote, importo, note, flagAcqVend) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {e.keyTestata, e.codPort, e.nProg, e.codProd, e.quote, e.importo, e.note, e.flagAcqVend});
  return cn.scalar("SELECT MAX(key) FROM AssetElementi").toLongLong();
}

// Records the execution of an element as a movement of portfolio 1, whatever portfolio the
// proposal has. The two keys set on the movement are its link to the proposal and the element.
void Ufficio::esegui(qint64 keyTestata, qint64 keyElemento, qint64 codProd, const QDate& data, double importo,
                     double quote) {
  sample::Ufficio uff(inst.dataFolder());
  sample::Movimento m = sample::movimento(1, static_cast<int>(codProd), data, importo, quote, quote, importo);
  m.keyTestata = static_cast<int>(keyTestata);
  m.keyElemento = static_cast<int>(keyElemento);
  uff.movimento(m);
}

Ricevente::Ricevente(const QString& nome, const QStringList& caselle) : QWidget(nullptr, Qt::Window) {
  setObjectName(nome);
  auto* l = new QVBoxLayout(this);
  // Each name becomes a line edit, whatever control the real form has there, so text and
  // visibility can be read the same way for all.
  for (const QString& c : caselle) {
    auto* e = new QLineEdit(this);
    e->setObjectName(c);
    l->addWidget(e);
  }
}

// One list for all instances, so calls on the two forms stay in their common order and can still
// be read after a window is gone.
QStringList& Ricevente::chiamate() {
  static QStringList c;
  return c;
}

QString Ricevente::testo(const QString& casella) const { return forms::controlText(const_cast<Ricevente*>(this), casella); }
bool Ricevente::visibile(const QString& casella) const {
  QWidget* w = forms::findControl(const_cast<Ricevente*>(this), casella);
  // Looks at the box's own hidden flag, so a box can count as visible while its window is not
  // shown. A name that is not found gives false.
  return w && !w->isHidden();
}

void Ricevente::cmannu_Click() { chiamate() << "cmannu_Click"; }
// Adds the current product at the moment of the call, so with 102 selected the entry is
// "mettiMovProdotto 102". This shows whether the product was set beforehand.
void Ricevente::mettiMovProdotto() { chiamate() << "mettiMovProdotto " + QString::number(engine::state().codProdCorrente); }
void Ricevente::canceda() { chiamate() << "canceda"; }
void Ricevente::cercaQuotePrecedenti() { chiamate() << "cercaQuotePrecedenti"; }
void Ricevente::calcValProd(bool flag) { chiamate() << QString("calcValProd %1").arg(flag ? "true" : "false"); }

namespace {
const QStringList kProposta = {"codporta", "txtCodProd", "txtFondo", "txtQuote", "txtImporto"};
const QStringList kMovimenti = {
    "lbl_codProdotto", "fraDati", "fraPCT", "codmovi", "modifi", "SS_Rendimenti", "txtImportoAcq",
    "txtQuoteAcquistate", "txtQuoteVendute", "importoe", "importou", "cmdDatiAggiuntiviTLX", "lbValAuto",
    "lbPrezzoNetto", "lbCorsoSecco", "chkCedDiv_0", "chkCedDiv_1", "lbValoriManuali", "SS_lblQuoteVendute",
    "SS_lblQuoteAcquistate", "chkBlocca", "txtFondo", "txtKeyTestata", "txtKeyElemento"};
}  // namespace

StandIn::StandIn() {
  forms::registerForm("AssetAllocation", [] { return new Ricevente("AssetAllocation", kProposta); });
  forms::registerForm("MovProd", [] { return new Ricevente("MovProd", kMovimenti); });
  // The list is static and outlives the windows, so calls left by an earlier test are dropped
  // here.
  Ricevente::chiamate().clear();
}

StandIn::~StandIn() {
  // The recording windows are unloaded before the real factories return; a window still loaded
  // would otherwise stay under that name for the next test.
  forms::unload("AssetAllocation");
  forms::unload("MovProd");
  forms::registerForm("AssetAllocation", [] { return new allocation::AssetAllocation; });
  forms::registerForm("MovProd", [] { return new movements::MovProd; });
}

}  // namespace alloctest
