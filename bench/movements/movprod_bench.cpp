// Product movements benchmark: the list of the movements view (MovProd) over 10,000 product
// movements of 50 products in one portfolio, side by side with the bare read it stands on.
//
//   movprod_bench [movements=10000] [runs=20]
//
// It lays out the benchmarks' office with 50 products (bench/engine's generator, one year of
// values), puts `movements` product movements of those products into one portfolio over four
// years, and times in turns:
//   - mettiMovProdotto listing all of them ("Data" over the whole span): the read, the product
//     lookups, the 28 texts of each row and the grid filled, called on the window;
//   - the same list as its user sees it (bench/engine/Vista.h): MovProd shown, "Aggiorna"
//     clicked (the list, the balance and the units before, as the button does them), until the
//     window is painted and idle;
//   - the reads it stands on, bare and as the floor (bench/engine/Pavimento.h): the rows in the
//     list's order and each listed product's description, ISIN and currency read once;
// then the same for one product with "TUTTI" (its 200 rows and its one product), with beside it
// the same rows in an idiomatic Qt peer (bench/pari: a QTableView on a model, the default
// delegate, the list's SELECT on the same file, drawn like the list's grid: its viewport, row
// height, visible columns and texts made as the list makes them), clicked the same way; each
// figure the median of `runs` rounds, after one round that is not counted. The texts MovProd
// shows after each are then drawn bare, by drawText and from their glyph runs (the least's
// drawing, bench/engine/Vista.h); the lines as seen have their least (the floor plus that
// drawing) and the paints of the grid after a click.
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QHash>
#include <cmath>
#include <cstdio>

#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "bench/pari/Pari.h"
#include "engine/State.h"
#include "movements/ListaProdotti.h"
#include "movements/Register.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/Elenco.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"

namespace {

const QString kColonne =
    "SELECT key, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, codPCT, cedDiv, blocco, Bolli, Spese, "
    "Commissioni, Imposte, rappCambio, rateoCed, scoperto FROM ProdottiMovimenti WHERE codport = ? ";
const QString kOrdine = " ORDER BY datope DESC, key DESC, importo DESC";

// The list's rows, then each product they name, once.
pavimento::Lettura lettura(const QString& condizione, const QVariantList& parametri) {
  pavimento::Lettura l;
  l.passo(shell::cnDbBrixo, kColonne + condizione + kOrdine, parametri);
  for (const QVariantList& r : pavimento::righe(
           shell::cnDbBrixo,
           "SELECT DISTINCT codprod FROM ProdottiMovimenti WHERE codport = ? " + condizione + " ORDER BY codprod",
           parametri))
    l.passo(shell::cnProdotti, "SELECT descr, isin, valuta FROM Prodotti WHERE key = ?", {r[0]});
  return l;
}

// The texts of the list's 28 columns made from a row of the peer's SELECT (kColonne), as the
// list makes them (movements::righeMovimentiProdotti): the same helpers on the same values. The
// products' own texts come from `prodotti` (description, currency, ISIN by key), read before as
// the list reads them once per product.
std::vector<pari::Testo> testiMovimenti(const QHash<qint64, QStringList>& prodotti) {
  enum { kKey, kCodProd, kDatope, kImporto, kQuote, kQuoteDopo, kValoreDopo, kCodPCT, kCedDiv, kBlocco, kBolli, kSpese,
         kCommissioni, kImposte, kCambio, kRateo, kScoperto };
  const auto numero = [](int c) { return [c](const QVariantList& r, int) { return QString::number(r[c].toLongLong()); }; };
  const auto unita = [](int c) { return [c](const QVariantList& r, int) { return text::formatUnits(r[c].toDouble()); }; };
  const auto onere = [](int c) {
    return [c](const QVariantList& r, int) { return text::formatUnits(text::roundHalfAwayFromZero(r[c].toDouble(), 4)); };
  };
  const auto prodotto = [&prodotti](int k) {
    return [&prodotti, k](const QVariantList& r, int) { return prodotti.value(r[kCodProd].toLongLong()).value(k); };
  };
  const auto giorno = [](const QVariantList& r) { return text::fromIso(r[kDatope].toString()); };
  std::vector<pari::Testo> t(movements::kNumColonneProdotti);
  t[movements::kColNr] = [](const QVariantList&, int n) { return grid::testoNumero(n); };
  t[movements::kColData] = [=](const QVariantList& r, int) { return text::toDisplayShort(giorno(r)); };
  t[movements::kColVendite] = [](const QVariantList& r, int) {
    const double v = r[kImporto].toDouble();
    return text::formatMoney(v < 0 ? std::fabs(v) : 0);
  };
  t[movements::kColAcquisti] = [](const QVariantList& r, int) {
    const double v = r[kImporto].toDouble();
    return text::formatMoney(v > 0 ? v : 0);
  };
  t[movements::kColDenominazione] = prodotto(0);
  t[movements::kColValuta] = prodotto(1);
  t[movements::kColQuote] = unita(kQuote);
  t[movements::kColValoreDopo] = [](const QVariantList& r, int) {
    return text::formatMoney(shell::arrotonda2(r[kValoreDopo].toDouble()));
  };
  t[movements::kColKeyMov] = t[movements::kColKeyOrd] = numero(kKey);
  t[movements::kColQuoteDopo] = unita(kQuoteDopo);
  t[movements::kColIsin] = prodotto(2);
  t[movements::kColCodProd] = numero(kCodProd);
  t[movements::kColStato] = [](const QVariantList& r, int) {
    movements::RigaProdotto m;
    m.cedDiv = r[kCedDiv].toInt();
    m.quote = r[kQuote].toDouble();
    m.importo = r[kImporto].toDouble();
    return movements::segnoStato(m);
  };
  t[movements::kColKeyPCT] = numero(kCodPCT);
  t[movements::kColCedDiv] = numero(kCedDiv);
  t[movements::kColBlocco] = [](const QVariantList& r, int) { return r[kBlocco].toInt() != 0 ? QString("B") : QString(" "); };
  t[movements::kColDblData] = t[movements::kColDataOrd] = [=](const QVariantList& r, int) {
    return QString::number(text::dateNumber(giorno(r)));
  };
  t[movements::kColBolli] = onere(kBolli);
  t[movements::kColSpese] = onere(kSpese);
  t[movements::kColComm] = onere(kCommissioni);
  t[movements::kColImposte] = onere(kImposte);
  t[movements::kColCambio] = [](const QVariantList& r, int) { return text::formatNumber(r[kCambio].toDouble(), "#,##0.00000"); };
  t[movements::kColRateo] = [](const QVariantList& r, int) {
    return r[kRateo].toDouble() == 0 ? QString("0") : text::numberToText(r[kRateo].toDouble());
  };
  t[movements::kColCodShort] = numero(kScoperto);
  t[movements::kColShort] = [](const QVariantList& r, int) {
    return !r[kScoperto].isNull() && r[kScoperto].toLongLong() == 1 ? QString("S") : QString();
  };
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  const int movimenti = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  QTemporaryDir temp;
  const QString programma = QDir(temp.path()).filePath("programma");
  const QString dati = QDir(temp.path()).filePath("dati");
  QDir().mkpath(programma);
  QDir().mkpath(dati);
  benchufficio::genera(programma, dati, 50, 1);
  benchufficio::apri(programma, dati);
  movements::registerForms();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);

  const db::Connection cn(shell::cnDbBrixo);
  {
    db::Transaction tx(cn);
    cn.exec("INSERT INTO Portafogli (codPort, titoloPort, stato, datapertura, tipoGestione) "
            "VALUES (2, 'Portafoglio cinquanta', 1, '2021-01-04', 2)");
    for (int i = 0; i < movimenti; ++i) {
      const bool vendita = i % 4 == 3;
      cn.exec("INSERT INTO ProdottiMovimenti (codport, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, "
              "cedDiv, Bolli, Spese) VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {i % 50 + 1, QDate(2021, 1, 4).addDays((i * 13) % 1450), (vendita ? -1 : 1) * (100 + (i * 37) % 5000),
               vendita ? -4 : 10, i % 300, (i % 300) * 10.5, i % 9 == 0 ? 2 : 0, i % 5 == 0 ? 1.2 : 0, 0.5});
    }
    tx.commit();
  }
  const pavimento::Lettura tutte = lettura("AND datope >= ? AND datope <= ?", {2, "2021-01-04", "2024-12-31"});
  const pavimento::Lettura una = lettura("AND codprod = ?", {2, 7});

  QWidget* vista = pavimento::mostra("MovProd");
  forms::setControlText(vista, "codeBan", "2");
  forms::setControlText(vista, "txtPortafoglio", "Portafoglio cinquanta");
  vista->findChild<QRadioButton*>("sele_2")->click();
  forms::setControlText(vista, "dtpDataDA", "04/01/2021");
  forms::setControlText(vista, "dtpDataA", "31/12/2024");
  auto* griglia = vista->findChild<grid::FlexGrid*>("gridFondi");
  const auto inTurni = [&](const pavimento::Lettura& l, qint64& lette, int& dipinti, pari::Finestra* peer = nullptr) {
    qint64 alPavimento = 0;
    std::vector<pavimento::Modo> modi = {[&] { forms::call(vista, "mettiMovProdotto"); },
                                         [&] { pavimento::clicca(vista, "SSC_Aggiorna"); }, [&] { lette = l.nuda(); },
                                         [&] { alPavimento = l.pavimento(); }};
    if (peer) modi.emplace_back([&] { pavimento::clicca(peer, "aggiorna"); });
    const pavimento::Dipinti d(vista);
    const auto t = pavimento::aTurni(runs, modi);
    dipinti = d.piu();
    if (lette != alPavimento) benchufficio::muori("la lettura nuda e il pavimento leggono righe diverse");
    return t;
  };
  qint64 letti = 0, lettiProdotto = 0;
  int dipintiTutti = -1, dipintiProdotto = -1;
  const auto t = inTurni(tutte, letti, dipintiTutti);
  const int righeTutti = griglia->Rows() - 1;
  const pavimento::Riga disegnoTutti =
      pavimento::rigaDisegno("MovProd \"Aggiorna\", \"Data\" over the whole span", vista, runs, tutte);

  engine::state().codProdCorrente = 7;
  forms::setControlText(vista, "txtFondo", shell::descrProdotto(7));
  vista->findChild<QRadioButton*>("sele_1")->click();
  auto* scelta = vista->findChild<QComboBox*>("cbScelta");
  scelta->addItem("TUTTI");
  scelta->setCurrentIndex(2);
  // The one product's rows have beside them the same rows in the idiomatic Qt peer, clicked the
  // same way.
  // The peer shows what the list's grid shows once its rows are in: taken after a first click.
  pavimento::clicca(vista, "SSC_Aggiorna");
  const QHash<qint64, QStringList> prodotti = {
      {7, {shell::descrProdotto(7), shell::valutaProdotto(7), shell::isinProdotto(7)}}};
  pari::Finestra peer(QSqlDatabase::database(shell::cnDbBrixo).databaseName(), kColonne + "AND codprod = ?" + kOrdine,
                      {2, 7}, pari::comeMostra(*griglia, testiMovimenti(prodotti)), vista->size());
  pavimento::gesto([&] { peer.show(); }, "showing the peer");
  const auto p = inTurni(una, lettiProdotto, dipintiProdotto, &peer);
  peer.controlla(*griglia);
  peer.hide();
  const int righeProdotto = griglia->Rows() - 1;
  if (peer.righe() != righeProdotto)
    std::printf("  (mismatch: grid %d rows, peer %d rows)\n", righeProdotto, peer.righe());
  const pavimento::Riga disegno = pavimento::rigaDisegno("MovProd \"Aggiorna\", one product, \"TUTTI\"", vista, runs, una);
  pavimento::Riga vistaTutti = pavimento::rigaVista("MovProd \"Aggiorna\", \"Data\" over the whole span", t[1], t[2], t[3]);
  vistaTutti.dipinti = dipintiTutti;
  pavimento::conMinimo(vistaTutti, disegnoTutti);
  pavimento::Riga vistaProdotto = pavimento::rigaVista("MovProd \"Aggiorna\", one product, \"TUTTI\"", p[1], p[2], p[3]);
  pavimento::conMinimo(vistaProdotto, disegno);
  vistaProdotto.pari = p[4];
  vistaProdotto.dipinti = dipintiProdotto;

  std::printf(
      "%d product movements of 50 products in one portfolio, %lld rows read, %d listed (one product: %d); "
      "median of %d runs\n",
      movimenti, letti, righeTutti, righeProdotto, runs);
  pavimento::tabella("Product movements of one portfolio (MovProd)",
                     {{"mettiMovProdotto, \"Data\" over the whole span", t[0], t[2], t[3]},
                      vistaTutti,
                      {"mettiMovProdotto, one product, \"TUTTI\"", p[0], p[2], p[3]},
                      vistaProdotto},
                     "The floor is the list's reads; \"Aggiorna\" also reads the balance and the units before.");
  pavimento::tabella("The texts MovProd shows after each \"Aggiorna\", drawn bare", {disegnoTutti, disegno},
                     pavimento::kNotaDisegno);
  forms::unloadAll();
  ui::setPrompter(nullptr);
  return 0;
}
