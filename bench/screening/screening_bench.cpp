// Screening benchmark: the fund and share search ("TUTTE" with the default bounds, and the mode
// of a value in the last 40 days), the products in use (the office's 200 positions) and the bond
// search, each beside the reads it stands on, bare and as the floor (bench/engine/Pavimento.h),
// the ways of each in turns; and the grid fill and the start button of the window, the latter as
// its user sees it (bench/engine/Vista.h: the window shown, "Avvia" clicked with its progress
// on, until painted and idle).
//
//   screening_bench [products=20000] [years=10] [runs=5] [folder]
//
// It stands on the engine benchmark's office and adds the statistics the screening reads: every
// product gets variations and a volatility (one in ten a volatility of 0), the last 2,000 become
// bonds with their bond data maturing in one to five years. Today is 29/12/2023, the office's
// last day of values.
//
// The bonds are searched on two sets of prices: the office's own, drawn from 5 to 105, where
// most yields lie far from the coupon's and the yield walk runs to its last move; and near par,
// from 95 to 105, where it comes to the yield within a few points: for that set each bond gets a
// manual value of today in the main database, which takes the place of the day's stored one, and
// the benchmark removes them at its end (and any a stopped run left). Each set is timed as the
// search (beside its reads bare and as the floor), as the bond engine alone on the same bonds
// (each reading its own row) and as the window's "Avvia" seen by its user.
#include <QDateEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
#include "bench/engine/Vista.h"
#include "engine/Comune.h"
#include "engine/Obbligazioni.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Text.h"
#include "screening/Fondi.h"
#include "screening/RedditoFisso.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace {

using benchufficio::esegui;
using benchufficio::mediana;
using benchufficio::muori;

const QDate kOggi(2023, 12, 29);
constexpr int kObbligazioni = 2000;

void preparaStatistiche(int prodotti) {
  const QString p = shell::cnProdotti;
  if (db::Connection(p).scalar("SELECT count(*) FROM infoTlxMot").toInt() >= kObbligazioni) return;
  esegui(p, "BEGIN");
  esegui(p, "INSERT OR IGNORE INTO ProdottiTipologia (key, descr) VALUES (1, 'Azioni'), (3, 'Fondi'), (11, 'Obbligazioni')");
  esegui(p, "INSERT OR IGNORE INTO ProdottiCategoria (key, descr) VALUES (2, 'Azionari'), (3, 'Obbligazionari')");
  esegui(p, "INSERT OR IGNORE INTO ProdottiGestori (key, descr) VALUES (2, 'Gestore Alfa'), (3, 'Gestore Beta')");
  esegui(p, "INSERT OR IGNORE INTO TipoCoupon (key, descr) VALUES (1, 'Fisso')");
  esegui(p,
         "UPDATE Prodotti SET tipo = CASE WHEN key % 2 = 0 THEN 3 ELSE 1 END, categoria = 2 + key % 2, "
         "gestore = 2 + key % 3 % 2, flagTLXMOT = 0, GGUltValore = 1, "
         "volatilita = CASE WHEN key % 10 = 0 THEN 0 ELSE 1 + key % 50 END, varianza = 0.5, "
         "VarMese = (key % 40) - 20 + 0.5, VarTrim = (key % 60) - 30 + 0.5, VarSem = (key % 80) - 40 + 0.5, "
         "VarAnno = (key % 300) - 150 + 0.5, Var18Mesi = (key % 200) - 100 + 0.5, "
         "ggmese = 30, ggTrim = 91, ggSem = 182, ggAnno = 365, gg18Mesi = 730");
  const int primo = prodotti - kObbligazioni + 1;
  esegui(p, "UPDATE Prodotti SET tipo = 11, flagTLXMOT = 1, categoria = 3 WHERE key >= ?", {primo});
  esegui(p,
         "INSERT INTO infoTlxMot (key, isin, tipo, dataEmissione, dataScadenza, prezzoEmissione, prezzoRimborso, "
         "tasso, rendEffettivo, tipocoupon, numCedole, cedola, data1, data2, data3, data4, calcoloRateo, lottoMinimo, "
         "DataUltValore, SnP) "
         "SELECT key, isin, 11, '2020-01-15', date('2025-01-15', '+' || (key % 48) || ' months'), 100, 100, 4, 4, 1, "
         "2, 2, '0115', '0715', '0000', '0000', 1, 1000, '2023-12-28', 'BBB' FROM Prodotti WHERE key >= ?",
         {primo});
  esegui(p, "COMMIT");
}

// The reads of the search by type: the same SELECT, and for each row listed the three code
// descriptions read (manager, category, type).
pavimento::Lettura perTipo(const screening::CriteriFondi& c) {
  const QString dove =
      " FROM Prodotti WHERE flagTLXMOT = 0 AND GGUltValore <= 30000 AND volatilita > 0 AND VarAnno >= ? "
      "AND VarAnno <= ? AND VarTrim <> 0 AND VarSem <> 0 AND VarAnno <> 0 AND Var18Mesi <> 0 "
      "AND (Escluso <> 'X' OR Escluso IS NULL) ORDER BY key";
  pavimento::Lettura l;
  l.passo(shell::cnProdotti, "SELECT *" + dove, {c.variazioneDa, c.variazioneA});
  for (const QVariantList& r : pavimento::righe(shell::cnProdotti, "SELECT volatilita, gestore, categoria, tipo" + dove,
                                                {c.variazioneDa, c.variazioneA})) {
    const double v = r[0].toDouble();
    if (v < c.volatilitaDa || v > c.volatilitaA) continue;
    l.passo(shell::cnProdotti, "SELECT descr FROM ProdottiGestori WHERE key = ?", {r[1]});
    l.passo(shell::cnProdotti, "SELECT descr FROM ProdottiCategoria WHERE key = ?", {r[2]});
    l.passo(shell::cnProdotti, "SELECT descr FROM ProdottiTipologia WHERE key = ?", {r[3]});
  }
  return l;
}

// The reads of the recent-value mode: the same SELECT and, per row, the newest value of the
// product in the 40 days (one indexed read of the products database).
pavimento::Lettura recente() {
  const QString dove =
      " FROM Prodotti WHERE flagTLXMOT = 0 AND GGUltValore <= 30000 AND volatilita = 0 AND VarAnno >= -100 "
      "AND VarAnno <= 100 AND VarTrim <> 0 AND VarSem <> 0 AND VarAnno <> 0 AND Var18Mesi <> 0 "
      "AND (Escluso <> 'X' OR Escluso IS NULL) ORDER BY key";
  pavimento::Lettura l;
  l.passo(shell::cnProdotti, "SELECT *" + dove);
  for (const QVariantList& r : pavimento::righe(shell::cnProdotti, "SELECT key" + dove))
    l.passo(shell::cnProdotti,
            "SELECT data FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data DESC LIMIT 1",
            {r[0], kOggi.addDays(-screening::kGiorniValoreRecente), kOggi});
  return l;
}

// The reads of the products in use: the union of the keys, each key's type, then the row of
// each one listed (not of fixed income).
pavimento::Lettura utilizzati() {
  const QString unione =
      "SELECT codProd FROM ProdottiMovimenti WHERE codProd < 3000000 UNION SELECT codProd FROM AssetElementi "
      "WHERE codProd < 3000000";
  pavimento::Lettura l;
  l.passo(shell::cnDbBrixo, unione);
  std::vector<qint64> elencabili;
  for (const QVariantList& r : pavimento::righe(shell::cnDbBrixo, unione)) {
    const qint64 k = r[0].toLongLong();
    l.passo(shell::cnProdotti, "SELECT tipo FROM Prodotti WHERE key = ?", {k});
    shell::tipoProdotto(k);
    if (shell::state().flagRedditoFisso == 0) elencabili.push_back(k);
  }
  for (qint64 k : elencabili) l.passo(shell::cnProdotti, "SELECT * FROM Prodotti WHERE key = ?", {k});
  return l;
}

// The keys the bond search reads.
std::vector<qint64> chiaviObbligazioni() {
  std::vector<qint64> chiavi;
  for (const QVariantList& r :
       pavimento::righe(shell::cnProdotti,
                        "SELECT key FROM infoTlxMot WHERE lottoMinimo <= 500000 AND DataUltValore >= ? "
                        "ORDER BY key",
                        {kOggi.addDays(-30)}))
    chiavi.push_back(r[0].toLongLong());
  return chiavi;
}

// The reads of the bond search: the bonds' rows, the keys of the user's own bond rows, then each
// bond's exclusion mark, description and currency, and its value today.
pavimento::Lettura obbligazioni(const std::vector<qint64>& chiavi) {
  pavimento::Lettura l;
  l.passo(shell::cnProdotti,
          "SELECT i.* FROM infoTlxMot i WHERE i.key > 0 AND i.lottoMinimo <= ? AND i.DataUltValore >= ? "
          "ORDER BY i.key ASC",
          {500000, kOggi.addDays(-30)});
  l.passo(shell::cnDbBrixo, "SELECT key FROM infoTlxMot");
  for (qint64 k : chiavi) {
    l.passo(shell::cnProdotti, "SELECT descr, valuta, escluso FROM Prodotti WHERE key = ?", {k});
    benchufficio::letturaValore(l, k, kOggi);
  }
  return l;
}

// The manual values of today that price the bonds near par, from 95 to 105 (none: removed).
void prezziVicinoAllaPari(const std::vector<qint64>& chiavi, bool metti) {
  const QString m = shell::cnDbBrixo;
  esegui(m, "BEGIN");
  esegui(m, "DELETE FROM ValoriProdPers WHERE key >= ? AND key < ? AND data = ?",
         {chiavi.empty() ? 0 : chiavi.front(), engine::primaChiavePersonale, kOggi});
  if (metti)
    for (qint64 k : chiavi)
      esegui(m, "INSERT INTO ValoriProdPers (key, data, valore) VALUES (?, ?, ?)",
             {k, kOggi, 95 + static_cast<double>(k * 7919 % 1001) / 100});
  esegui(m, "COMMIT");
}

screening::Avanzamento muto() {
  screening::Avanzamento a;
  a.eventi = [] {};
  a.conteggio = [](int, int) {};
  a.fermato = [] { return false; };
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  pavimento::Applicazione app(argc, argv);
  QTemporaryDir tmp;
  const benchufficio::Argomenti g = benchufficio::apriDaArgomenti(
      app.arguments(), 20000, 5, "uso: screening_bench [prodotti>=20000] [anni>=9] [ripetizioni] [cartella]",
      tmp.path());
  shell::impostaOggi(kOggi);
  preparaStatistiche(g.prodotti);
  app::registerAll();
  benchufficio::SempreSi si;
  ui::setPrompter(&si);
  const int runs = g.runs;

  std::vector<pavimento::Riga> tabella;
  const auto confronta = [&](const QString& nome, const pavimento::Modo& servizio, const pavimento::Lettura& l) {
    const auto t = pavimento::aTurni(runs, {servizio, [&] { l.nuda(); }, [&] { l.pavimento(); }});
    tabella.push_back({nome, t[0], t[1], t[2]});
  };
  screening::CriteriFondi tutte;
  const pavimento::Lettura lettureTutte = perTipo(tutte);
  size_t n = 0;
  confronta(
      "\"TUTTE\", default bounds", [&] { n = screening::ricercaProdotti(tutte, kOggi, muto()).righe.size(); },
      lettureTutte);
  tabella.back().nome += QString(" (%1 rows)").arg(n);

  screening::CriteriFondi conValore;
  conValore.modo = screening::ModoVolatilita::ValoreRecente;
  confronta(
      "\"TUTTE\", a value in the last 40 days",
      [&] { n = screening::ricercaProdotti(conValore, kOggi, muto()).righe.size(); }, recente());
  tabella.back().nome += QString(" (%1 rows)").arg(n);

  confronta(
      "products in use", [&] { n = screening::ricercaProdottiUtilizzati(std::nullopt, muto()).righe.size(); },
      utilizzati());
  tabella.back().nome += QString(" (%1 rows)").arg(n);

  screening::CriteriTLX c;
  c.meseDa = kOggi;
  c.meseA = kOggi.addYears(10);
  c.tresDa = -100;
  c.tresA = 100;
  c.dataValutazione = kOggi;
  c.oggi = kOggi;
  const std::vector<qint64> chiavi = chiaviObbligazioni();
  const pavimento::Lettura lettureObbligazioni = obbligazioni(chiavi);
  QWidget* tlx = pavimento::mostra("verificaCalcolaTLX");
  tlx->findChild<QDateEdit*>("dtpMeseAnnoDA")->setDate(c.meseDa);
  tlx->findChild<QDateEdit*>("dtpMeseAnnoA")->setDate(c.meseA);
  forms::setControlText(tlx, "txtTresDa", "-100");
  forms::setControlText(tlx, "txtTresA", "100");
  for (const bool pari : {false, true}) {
    prezziVicinoAllaPari(chiavi, pari);
    const QString prezzi = pari ? "near par (95-105)" : "prices as stored (5-105)";
    double media = 0;
    const auto tb =
        pavimento::aTurni(runs, {[&] { n = screening::ricercaTLX(c, muto()).righe.size(); },
                                 [&] {
                                   const engine::detail::LettureComputo letture;  // as the search holds its reads
                                   for (qint64 k : chiavi) engine::datiObbligazione(k, text::toDisplay(kOggi), 0);
                                 },
                                 [&] { pavimento::clicca(tlx, "SSC_Avvia"); }},
                          lettureObbligazioni);
    for (qint64 k : chiavi) {
      engine::datiObbligazione(k, text::toDisplay(kOggi), 0);
      media += engine::state().valoreEuro / static_cast<double>(chiavi.size());
    }
    const auto* griglia = tlx->findChild<grid::FlexGrid*>("flxVerifica");
    if (!griglia || griglia->Rows() - 1 != static_cast<int>(n))
      muori("la finestra non elenca le obbligazioni del servizio");
    const QString nome = QString("bonds, %1").arg(prezzi);
    tabella.push_back({nome + QString(" (%1 listed, mean clean price %2)").arg(n).arg(media, 0, 'f', 1), tb[0], tb[3],
                       tb[4]});
    tabella.push_back({nome + ": the bond engine alone (datiObbligazione)", tb[1], tb[3], tb[4]});
    tabella.push_back(pavimento::rigaVista(nome + ": the window's \"Avvia\"", tb[2], tb[3], tb[4]));
  }
  prezziVicinoAllaPari(chiavi, false);
  forms::unload("verificaCalcolaTLX");

  // The grid: the rows of "TUTTE" handed to the window's grid at once, and the whole start
  // button of the window (search, texts, fill, colours).
  std::vector<QStringList> testi;
  for (const screening::RigaFondo& r : screening::ricercaProdotti(tutte, kOggi, muto()).righe)
    testi.push_back(screening::celleFondo(r, static_cast<int>(testi.size()) + 1));
  QWidget* f = pavimento::mostra("verificaCalcolaFondi");
  auto* griglia = f->findChild<grid::FlexGrid*>("flxVerifica");
  const double riempi = mediana(runs, [&] { griglia->fill(testi); });
  forms::setControlText(f, "cbTipologia", "TUTTE");
  const auto tf = pavimento::aTurni(runs, {[&] { pavimento::clicca(f, "SSC_Avvia"); }}, lettureTutte);
  tabella.push_back(pavimento::rigaVista("the window's \"Avvia\", \"TUTTE\" (search and grid)", tf[0], tf[1], tf[2]));
  const pavimento::Riga disegno = pavimento::rigaDisegno("verificaCalcolaFondi \"Avvia\", \"TUTTE\"", f, runs, lettureTutte);
  pavimento::conMinimo(tabella.back(), disegno);
  if (griglia->Rows() - 1 != static_cast<int>(testi.size())) muori("la finestra non elenca le righe del servizio");
  tabella.push_back({QString("of which the grid filled, %1 rows of 30 cells (not painted)").arg(testi.size()), riempi});
  pavimento::tabella(QString("Screening over %1 products; median of %2 runs").arg(g.prodotti).arg(runs), tabella);
  pavimento::tabella("The texts verificaCalcolaFondi shows after \"Avvia\", drawn bare", {disegno}, pavimento::kNotaDisegno);
  ui::setPrompter(nullptr);
  forms::unloadAll();
  return 0;
}
