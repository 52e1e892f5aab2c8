/*
 * Finds large jumps between neighbouring daily values and prepares what is shown, recorded and
 * printed about them. `esaminaProdotto` filters a key, loads its values and lets `segnaVariazioni`
 * mark the pairs by way of `variazioneValori`; `schedaControllo` then gathers the descriptive data
 * of a product. Recordings go to the products database, while the print rows go to a staging table
 * in another one.
 */
#include "products/values/Controllo.h"

#include <cmath>

#include "engine/Riferimenti.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

QString oppure(const QString& testo, int blanks) { return testo.isEmpty() ? QString(blanks, ' ') : testo; }

}  // namespace

double variazioneValori(double nuovo, double vecchio) {
  // A newer value of 0 is settled first because it would be the divisor. Computed results are
  // never negative, so the marker -100 cannot be mistaken for one: 100 after 60 gives 40, 0 after
  // 60 gives -100.
  if (nuovo == 0) return vecchio == 0 ? 0 : kCadutaAZero;
  return std::fabs(100 * (nuovo - vecchio) / nuovo);
}

bool segnaVariazioni(std::vector<RigaControllo>& righe, int soglia, bool tutte) {
  bool segnato = false;
  // Writing the bound as `m + 1 < size` keeps an empty list from wrapping the unsigned size. The
  // result goes on the older row, so row 0 has no variation.
  for (size_t m = 0; m + 1 < righe.size(); ++m) {
    const double v = variazioneValori(righe[m].valore, righe[m + 1].valore);
    if (tutte || v == kCadutaAZero || (v > 0 && v > soglia)) {
      righe[m + 1].variazione = v;
      segnato = true;
    }
  }
  return segnato;
}

// Every early return before the values are read leaves the outcome at its default, Saltato. The
// filters come before the value query, so a product left out costs only lookups.
EsameProdotto esaminaProdotto(qint64 key, const ImpostazioniControllo& imp) {
  EsameProdotto e;
  try {
    const QString tipoTesto = shell::codTipologiaProdotto(key);
    if (tipoTesto.isEmpty() || !text::isNumeric(tipoTesto)) return e;  // a key without a product
    const qint64 tipo = static_cast<qint64>(text::val(tipoTesto));
    if (!imp.perIsin && (tipo == 1 || tipo == 9)) return e;
    // An item such as "USD  (Dollaro USA)" is compared by its code, "USD".
    if (imp.valuta != "TUTTE" && text::left(imp.valuta, 3) != shell::valutaProdotto(key)) return e;
    if (imp.tipo != "TUTTE" && imp.tipo != shell::descrTipologiaProdotto(key)) return e;
    // Asks for one value fewer than the setting: 900 requests 899, and 1 or 0 requests none.
    for (const engine::ValoreTrovato& v : engine::ultimiValoriAutomatici(key, std::max(imp.numeroValori - 1, 0)))
      e.righe.push_back({v.data, v.valore, std::nullopt});
  } catch (const db::Error& err) {
    e.esito = EsameProdotto::Errore;
    e.errore = err.description();
    e.righe.clear();
    return e;
  }
  // Under ISIN a single value still gives NessunaCoppia, because there is no pair to mark.
  e.esito = segnaVariazioni(e.righe, imp.soglia, imp.perIsin) ? EsameProdotto::Segnalato : EsameProdotto::NessunaCoppia;
  return e;
}

QStringList vociValute() {
  const std::vector<db::Row> righe =
      db::Connection(shell::cnProdotti).query("SELECT CodValuta, nome FROM DenomValute ORDER BY CodValuta");
  if (righe.empty()) return {};
  QStringList voci = {"TUTTE", "EUR (Euro)"};
  for (const db::Row& r : righe) voci << r.text("CodValuta") + "  (" + r.text("nome") + ")";
  return voci;
}

QStringList vociTipi() {
  const std::vector<db::Row> righe =
      db::Connection(shell::cnProdotti).query("SELECT descr FROM ProdottiTipologia ORDER BY key");
  if (righe.empty()) return {};
  QStringList voci = {"TUTTE"};
  for (const db::Row& r : righe) voci << r.text("descr");
  return voci;
}

QString SchedaControllo::riga(int numero) const {
  return isin + " - " + descr + " - " + gestore + " - " + descrTipo + " Nr. " + QString::number(numero);
}

SchedaControllo schedaControllo(qint64 key) {
  SchedaControllo s;
  s.descr = oppure(shell::descrProdotto(key), 8);
  s.gestore = oppure(shell::descrGestoreProdotto(key), 8);
  s.categoria = oppure(shell::descrCategoriaProdotto(key), 6);
  s.isin = shell::isinProdotto(key);
  s.descrTipo = shell::descrTipologiaProdotto(key);
  s.item0 = engine::item0DaChiave(QString::number(key));
  s.valuta = shell::valutaProdotto(key);
  return s;
}

void registraDaCorreggere(qint64 key, const SchedaControllo& s, int soglia) {
  const db::Connection cn(shell::cnProdotti);
  // The threshold is kept as text with the sign after it, 60 becoming "60>".
  cn.exec("INSERT OR IGNORE INTO ProdottiDaCorreggere (key, item0, isin, descr, valuta, descrTipo, descrGestore, "
          "descrCategoria, variaz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {key, s.item0, s.isin, s.descr, s.valuta, s.descrTipo, s.gestore, s.categoria, QString::number(soglia) + ">"});
}

void scriviStampaVariazioni(const QString& descrizioneCompleta, const QString& valuta,
                            const std::vector<RigaStampaVariazioni>& righe) {
  const db::Connection cn(shell::cnRapp2000);
  // The emptying and the new rows share one transaction, so they take effect together at the
  // commit.
  db::Transaction tx(cn);
  cn.exec("DELETE FROM stampaVariazionePeriodi");
  for (const RigaStampaVariazioni& r : righe) {
    if (text::trim(r.valore).isEmpty()) continue;  // the blank row of an empty grid
    // An unflagged row has an empty variation cell and is stored as 0.0.
    const QString variazione = text::trim(r.variazione);
    cn.exec("INSERT INTO stampaVariazionePeriodi (descrizioneCompleta, valuta, data, valore, variazione) "
            "VALUES (?, ?, ?, ?, ?)",
            {descrizioneCompleta, valuta, r.data, text::parseNumber(r.valore),
             variazione.isEmpty() ? 0.0 : text::parseNumber(variazione)});
  }
  tx.commit();
}

}  // namespace products
