// Verification benchmark: a proposal of 20 elements verified against the composition of the
// engine benchmark's 200 positions (bench/engine's portfolio 1, copied as portfolio 5 with the
// units and book values after each movement), beside the composition service alone and the reads
// of the composition and of the proposal's products, bare and as the floor
// (bench/engine/Pavimento.h). Then the same verification through the window `AssetNuovaComp` as
// the proposal view's "Verifica" drives it (composition, application, grid, the window shown),
// timed as its user sees it (bench/engine/Vista.h: until painted and idle). The ways take turns.
//
//   verifica_bench [products=400] [years=10] [runs=5] [folder]
//
// With 400 products the 200 positions are every other product, so that the first purchases buy
// products the portfolio does not hold.
//
// The proposal: 8 purchases of held products by amount, 4 sales of 20 units, 4 sales by
// amount, 4 first purchases. Each figure is the median of `runs` rounds, after one round that
// is not counted.
#include <QTemporaryDir>
#include <cstdio>

#include "shell/Oggi.h"
#include "allocation/Verifica.h"
#include "allocation/forms/AssetNuovaComp.h"
#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/text/Text.h"
#include "returns/Composizione.h"
#include "returns/State.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace {

constexpr qint64 kPortafoglio = 5;

// Portfolio 1's movements again, with the units and book value after each one.
void copiaPortafoglio() {
  db::Connection cn(shell::cnDbBrixo);
  if (cn.first("SELECT 1 FROM Portafogli WHERE codPort = ?", {kPortafoglio})) return;
  benchufficio::esegui(cn.name(), "BEGIN");
  cn.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, tipoGestione) VALUES (?, 'Verifica', 1, 2)",
          {kPortafoglio});
  qint64 ultimo = -1;
  double quote = 0, valore = 0;
  for (const db::Row& r : cn.query("SELECT codprod, datope, importo, quote FROM ProdottiMovimenti WHERE codport = 1 "
                                   "ORDER BY codprod, datope, key")) {
    const qint64 k = r.value(0).toLongLong();
    if (k != ultimo) quote = valore = 0;
    ultimo = k;
    quote += r.value(3).toDouble();
    valore += r.value(2).toDouble();
    cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {kPortafoglio, k, r.value(1), r.value(2), r.value(3), quote, valore});
  }
  benchufficio::esegui(cn.name(), "COMMIT");
}

std::vector<allocation::ElementoProposta> proposta(int prodotti) {
  std::vector<allocation::ElementoProposta> el;
  const int passo = prodotti / 200;
  auto aggiungi = [&](qint64 key, bool vendita, allocation::ModoElemento modo, double quote, double importo) {
    allocation::ElementoProposta e;
    e.codProd = key;
    e.vendita = vendita;
    e.modo = modo;
    e.quote = quote;
    e.importo = importo;
    el.push_back(e);
  };
  for (int i = 0; i < 8; ++i) aggiungi(1 + i * 10 * passo, false, allocation::ModoElemento::Euro, 0, 1000 + i);
  for (int i = 0; i < 4; ++i) aggiungi(1 + (100 + i * 10) * passo, true, allocation::ModoElemento::Quote, 20, 200);
  for (int i = 0; i < 4; ++i) aggiungi(1 + (150 + i * 10) * passo, true, allocation::ModoElemento::Euro, 0, 50);
  for (int i = 0; i < 4; ++i) aggiungi(2 + i * 10 * passo, false, allocation::ModoElemento::Euro, 0, 500);
  return el;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 400, 5, "uso: verifica_bench [prodotti>=400] [anni>=9] [runs] [cartella]", tmp.path());
  copiaPortafoglio();
  app::registerAll();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  shell::state().nomeUfficio = "Benchmark";
  const QDate fine(2023, 12, 29);
  shell::impostaOggi(fine);
  shell::state().ultDataAggProdotti = text::toDisplay(fine);
  const auto elementi = proposta(g.prodotti);

  const auto prova = allocation::verificaProposta(kPortafoglio, fine, elementi);
  if (prova.esito.rifiutata) benchufficio::muori("proposta rifiutata: " + prova.esito.messaggio);
  std::printf("Composizione: %zu prodotti; dopo la proposta: %s\n", prova.composizione.righe.size(),
              qPrintable(prova.composizione.lblCont));

  // The reads: the composition at the date, then the catalogue row and the value of each product
  // of the proposal.
  pavimento::Lettura l;
  benchufficio::letturaComposizione(l, kPortafoglio, fine);
  for (const allocation::ElementoProposta& e : elementi) {
    l.passo(shell::cnProdotti, "SELECT * FROM Prodotti WHERE key = ?", {e.codProd});
    benchufficio::letturaValore(l, e.codProd, fine);
  }
  const auto t = pavimento::aTurni(g.runs,
                                   {[&] { returns::componi(kPortafoglio, fine); },
                                    [&] { allocation::verificaProposta(kPortafoglio, fine, elementi); },
                                    {[&] {
                                       pavimento::gesto([&] {
                                         auto* n = forms::loadAs<allocation::AssetNuovaComp>("AssetNuovaComp");
                                         forms::setControlText(n, "codporta", QString::number(kPortafoglio));
                                         forms::setControlText(n, "lbPortafoglio", "Verifica");
                                         forms::setControlText(n, "datarif", text::toDisplay(fine));
                                         n->avviaVerificaComposizione();
                                         if (!n->applicaProposta(elementi)) benchufficio::muori("proposta rifiutata");
                                         forms::call(n, "Form_Activate");
                                         forms::show("AssetNuovaComp");
                                       });
                                     },
                                     [] { forms::unload("AssetNuovaComp"); }}},
                                   l);
  pavimento::tabella("Verification of a proposal of 20 elements on 200 positions",
                     {{"composition at the date (returns::componi)", t[0], t[3], t[4]},
                      {"composition and 20 elements (verificaProposta)", t[1], t[3], t[4]},
                      pavimento::rigaVista("the window (AssetNuovaComp, start, apply and shown)", t[2], t[3], t[4])});
  return 0;
}
