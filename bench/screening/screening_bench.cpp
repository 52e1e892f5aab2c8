// Screening benchmark: the fund and share search ("TUTTE" with the default bounds, and the mode
// of a value in the last 40 days), the products in use (the office's 200 positions) and the bond
// search, each beside the bare reads it stands on; and the grid fill of the window.
//
//   screening_bench [products=20000] [years=10] [runs=5] [folder]
//
// It stands on the engine benchmark's office and adds the statistics the screening reads: every
// product gets variations and a volatility (one in ten a volatility of 0), the last 2,000 become
// bonds with their bond data maturing in one to five years. Today is 29/12/2023, the office's
// last day of values.
#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Registration.h"
#include "bench/engine/Ufficio.h"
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

// The bare side of the search by type: the same SELECT, and for each row listed the three
// code descriptions read (manager, category, type).
int nudaPerTipo(const screening::CriteriFondi& c) {
  QString sql =
      "SELECT * FROM Prodotti WHERE flagTLXMOT = 0 AND GGUltValore <= 30000 AND volatilita > 0 AND VarAnno >= ? "
      "AND VarAnno <= ? AND VarTrim <> 0 AND VarSem <> 0 AND VarAnno <> 0 AND Var18Mesi <> 0 "
      "AND (Escluso <> 'X' OR Escluso IS NULL) ORDER BY key";
  QSqlQuery codice(db::Connection(shell::cnProdotti).sql());
  int n = 0;
  benchufficio::letturaNuda(sql, {c.variazioneDa, c.variazioneA}, shell::cnProdotti, [&](const QSqlRecord& r) {
    const double v = r.value("volatilita").toDouble();
    if (v < c.volatilitaDa || v > c.volatilitaA) return true;
    for (auto [tab, col] : {std::pair{"ProdottiGestori", "gestore"}, {"ProdottiCategoria", "categoria"},
                            {"ProdottiTipologia", "tipo"}}) {
      codice.prepare(QString("SELECT descr FROM %1 WHERE key = ?").arg(tab));
      codice.addBindValue(r.value(col));
      if (!codice.exec()) muori("lettura di un codice");
      codice.next();
    }
    ++n;
    return true;
  });
  return n;
}

// The bare side of the recent-value mode: the same SELECT and, per row, the newest value of the
// product in the 40 days (one indexed read of the products database).
int nudaRecente() {
  QSqlQuery valore(db::Connection(shell::cnProdotti).sql());
  valore.prepare("SELECT data FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data DESC LIMIT 1");
  int n = 0;
  benchufficio::letturaNuda(
      "SELECT * FROM Prodotti WHERE flagTLXMOT = 0 AND GGUltValore <= 30000 AND volatilita = 0 AND VarAnno >= -100 "
      "AND VarAnno <= 100 AND VarTrim <> 0 AND VarSem <> 0 AND VarAnno <> 0 AND Var18Mesi <> 0 "
      "AND (Escluso <> 'X' OR Escluso IS NULL) ORDER BY key",
      {}, shell::cnProdotti, [&](const QSqlRecord& r) {
        valore.bindValue(0, r.value("key"));
        valore.bindValue(1, text::toIso(kOggi.addDays(-screening::kGiorniValoreRecente)));
        valore.bindValue(2, text::toIso(kOggi));
        if (!valore.exec()) muori("lettura del valore");
        if (valore.next()) ++n;
        return true;
      });
  return n;
}

// The bare side of the products in use: the union of the keys, each key's type, then its row.
int nudaUtilizzati() {
  QSqlQuery riga(db::Connection(shell::cnProdotti).sql());
  riga.prepare("SELECT * FROM Prodotti WHERE key = ?");
  std::vector<qint64> chiavi;
  benchufficio::letturaNuda(
      "SELECT codProd FROM ProdottiMovimenti WHERE codProd < 3000000 UNION SELECT codProd FROM AssetElementi "
      "WHERE codProd < 3000000",
      {}, QString(), [&](const QSqlRecord& r) {
        chiavi.push_back(r.value(0).toLongLong());
        return true;
      });
  int n = 0;
  std::vector<qint64> elencabili;
  for (qint64 k : chiavi) {
    shell::tipoProdotto(k);
    if (shell::state().flagRedditoFisso == 0) elencabili.push_back(k);
  }
  for (qint64 k : elencabili) {
    riga.bindValue(0, k);
    if (!riga.exec()) muori("lettura del prodotto");
    if (riga.next()) ++n;
  }
  return n;
}

// The bond engine alone on the keys the bond search reads.
int soloDatiObbligazione() {
  std::vector<qint64> chiavi;
  benchufficio::letturaNuda("SELECT key FROM infoTlxMot WHERE lottoMinimo <= 500000 AND DataUltValore >= ? ORDER BY key",
                            {text::toIso(kOggi.addDays(-30))}, shell::cnProdotti, [&](const QSqlRecord& r) {
                              chiavi.push_back(r.value(0).toLongLong());
                              return true;
                            });
  int n = 0;
  for (qint64 k : chiavi)
    if (engine::datiObbligazione(k, text::toDisplay(kOggi), 0)) ++n;
  return n;
}

screening::Avanzamento muto() {
  screening::Avanzamento a;
  a.eventi = [] {};
  a.conteggio = [](int, int) {};
  a.fermato = [] { return false; };
  return a;
}

void riga(const char* nome, int righe, double nuda, double servizio) {
  std::printf("| %-44s | %6d | %9.1f | %9.1f | %5.2f |\n", nome, righe, nuda, servizio, servizio / nuda);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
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

  std::printf("Ricerche, mediana di %d ripetizioni (ms)\n\n", runs);
  std::printf("| %-44s | %6s | %9s | %9s | %5s |\n", "", "righe", "nuda", "servizio", "x");
  std::printf("|----------------------------------------------|-------:|----------:|----------:|------:|\n");

  screening::CriteriFondi tutte;
  int n1 = 0, n2 = 0;
  double nuda = mediana(runs, [&] { n1 = nudaPerTipo(tutte); });
  double serv = mediana(runs, [&] { n2 = static_cast<int>(screening::ricercaProdotti(tutte, kOggi, muto()).righe.size()); });
  if (n1 != n2) muori(QString("TUTTE: %1 righe nude, %2 dal servizio").arg(n1).arg(n2));
  riga("\"TUTTE\", limiti predefiniti", n2, nuda, serv);

  screening::CriteriFondi recente;
  recente.modo = screening::ModoVolatilita::ValoreRecente;
  nuda = mediana(runs, [&] { n1 = nudaRecente(); });
  serv = mediana(runs, [&] { n2 = static_cast<int>(screening::ricercaProdotti(recente, kOggi, muto()).righe.size()); });
  if (n1 != n2) muori(QString("modo 1: %1 righe nude, %2 dal servizio").arg(n1).arg(n2));
  riga("\"TUTTE\", un valore negli ultimi 40 gg", n2, nuda, serv);

  nuda = mediana(runs, [&] { n1 = nudaUtilizzati(); });
  serv = mediana(runs, [&] { n2 = static_cast<int>(screening::ricercaProdottiUtilizzati(std::nullopt, muto()).righe.size()); });
  if (n1 != n2) muori(QString("utilizzati: %1 righe nude, %2 dal servizio").arg(n1).arg(n2));
  riga("prodotti utilizzati", n2, nuda, serv);

  screening::CriteriTLX c;
  c.meseDa = kOggi;
  c.meseA = kOggi.addYears(10);
  c.tresDa = -100;
  c.tresA = 100;
  c.dataValutazione = kOggi;
  c.oggi = kOggi;
  nuda = mediana(runs, [&] { n1 = soloDatiObbligazione(); });
  serv = mediana(runs, [&] { n2 = static_cast<int>(screening::ricercaTLX(c, muto()).righe.size()); });
  if (n1 != n2) muori(QString("obbligazioni: %1 calcolate, %2 elencate").arg(n1).arg(n2));
  riga("obbligazioni (accanto a datiObbligazione)", n2, nuda, serv);

  // The grid: the rows of "TUTTE" handed to the window's grid at once, and the whole start
  // button of the window (search, texts, fill, colours).
  std::vector<QStringList> testi;
  for (const screening::RigaFondo& r : screening::ricercaProdotti(tutte, kOggi, muto()).righe)
    testi.push_back(screening::celleFondo(r, static_cast<int>(testi.size()) + 1));
  QWidget* f = forms::load("verificaCalcolaFondi");
  auto* griglia = f->findChild<grid::FlexGrid*>("flxVerifica");
  const double riempi = mediana(runs, [&] { griglia->fill(testi); });
  forms::setControlText(f, "cbTipologia", "TUTTE");
  const double finestra = mediana(runs, [&] { forms::call(f, "SSC_Avvia_Click"); });
  if (griglia->Rows() - 1 != static_cast<int>(testi.size())) muori("la finestra non elenca le righe del servizio");
  std::printf("\nGriglia, %zu righe di 30 celle, mediana di %d ripetizioni (ms)\n\n", testi.size(), runs);
  std::printf("| %-44s | %9s |\n", "", "ms");
  std::printf("|----------------------------------------------|----------:|\n");
  std::printf("| %-44s | %9.1f |\n", "fill della griglia", riempi);
  std::printf("| %-44s | %9.1f |\n", "\"Avvia\" della finestra (ricerca e griglia)", finestra);
  ui::setPrompter(nullptr);
  forms::unloadAll();
  return 0;
}
