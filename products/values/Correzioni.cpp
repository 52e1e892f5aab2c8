/*
 * Computes replacement values and writes them to the open databases that may hold a product's
 * daily values. `fileRaggiungibili` lists the files, and `correggiValore`, `applicaValoriPeriodo`
 * and `memorizzaValore` walk that list with one transaction per file. A db::Error on a later file
 * therefore leaves the earlier ones already committed.
 */
#include "products/values/Correzioni.h"

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace products {
namespace {

// Returns the number of rows updated; 0 tells the callers that this file has no row for the date.
int aggiornaRiga(const db::Connection& cn, qint64 key, const QDate& data, double valore) {
  return cn.exec("UPDATE ValoriProdotti SET valore = ? WHERE key = ? AND data = ?", {valore, key, text::toIso(data)});
}

}  // namespace

const QStringList& azioniPeriodo() {
  static const QStringList a = {"Molt. valori periodo per 10",  "Molt. valori periodo per 100",
                                "Molt. valori periodo per 1000", "Dividi valori periodo per 10",
                                "Dividi valori periodo per 100", "Converte valori moltiplicando",
                                "Converte valori dividendo"};
  return a;
}

// The index is the position in `azioniPeriodo`, so the two must change together. Divisions by 10
// and 100 are rounded to 4 decimals, the other results are not. An index of -1, a list with no
// selection, falls to the default and yields nothing.
std::optional<double> nuovoValore(int azione, double v, double r) {
  switch (azione) {
    case 0: return v * 10;
    case 1: return v * 100;
    case 2: return v * 1000;
    case 3: return text::roundHalfEven(v / 10, 4);
    case 4: return text::roundHalfEven(v / 100, 4);
    case 5: return v * r;
    case 6:
      if (r > 0) return v / r;
      return std::nullopt;
    default: return std::nullopt;
  }
}

Segni leggiSegni(const std::vector<bool>& segnati) {
  Segni s;
  int conta = 0;
  for (size_t i = 0; i < segnati.size(); ++i) {
    if (!segnati[i]) continue;
    ++conta;
    // Marks become 1-based grid rows: with the second and fourth entries marked, `prima` is 2 and
    // `seconda` is 4.
    if (conta == 1) s.prima = static_cast<int>(i) + 1;
    if (conta == 2) s.seconda = static_cast<int>(i) + 1;
  }
  // This test comes first, since one mark on a one-row grid would otherwise be reported as
  // Intervallo.
  if (segnati.size() == 1 && conta == 1)
    s.esito = Segni::NonChiuso;
  else if (conta < 2)
    s.esito = Segni::Intervallo;
  else if (conta > 2)
    s.esito = Segni::Troppi;
  else
    s.esito = Segni::Periodo;
  return s;
}

std::vector<FileValori> fileRaggiungibili() {
  const shell::ShellState& sh = shell::state();
  // A start or end date that does not parse makes `contiene` false, which shuts the file out of
  // the period action but not out of the two single-value writers, as these do not check the
  // period.
  std::vector<FileValori> f;
  if (db::isOpen(shell::cnProdotti))
    f.push_back({shell::cnProdotti, text::parseDate(sh.dataInizioProdotti), text::parseDate(sh.ultDataAggProdotti)});
  for (int n : {2, 1, 0})
    if (sh.pacchettoAperto[n] != 0 && db::isOpen(shell::cnPacchetto(n)))
      f.push_back({shell::cnPacchetto(n), text::parseDate(sh.dataInizioPacchetto[n]),
                   text::parseDate(sh.ultDataAggPacchetto[n])});
  return f;
}

int correggiValore(qint64 key, const QDate& data, double valore, const QString& valoreErr, const QString& valoreCorr) {
  int cambiati = 0;
  for (const FileValori& f : fileRaggiungibili()) {
    const db::Connection cn(f.connessione);
    db::Transaction tx(cn);
    cambiati += aggiornaRiga(cn, key, data, valore) > 0 ? 1 : 0;
    if (f.connessione == shell::cnProdotti) {
      // The trace lives in the products database: one row per key and date, the last correction.
      cn.exec("INSERT INTO ValoriProdottiCorr (key, data, valoreErr, valoreCorr) VALUES (?, ?, ?, ?) "
              "ON CONFLICT (key, data) DO UPDATE SET valoreErr = excluded.valoreErr, valoreCorr = excluded.valoreCorr",
              {key, text::toIso(data), valoreErr, valoreCorr});
    }
    tx.commit();
  }
  return cambiati;
}

int applicaValoriPeriodo(qint64 key, const std::vector<NuovoValore>& valori) {
  int righe = 0;
  for (const FileValori& f : fileRaggiungibili()) {
    const db::Connection cn(f.connessione);
    db::Transaction tx(cn);
    // A date covered by two files counts once for each row updated, so the result can exceed the
    // number of values given.
    for (const NuovoValore& v : valori)
      if (f.contiene(v.data)) righe += aggiornaRiga(cn, key, v.data, v.valore);
    tx.commit();
  }
  return righe;
}

int memorizzaValore(qint64 key, const QDate& data, double valore) {
  int cambiati = 0;
  for (const FileValori& f : fileRaggiungibili()) {
    const db::Connection cn(f.connessione);
    db::Transaction tx(cn);
    int righe = aggiornaRiga(cn, key, data, valore);
    // Only the products database gains a new row; a pack without the date is left alone.
    if (righe == 0 && f.connessione == shell::cnProdotti)
      righe = cn.exec("INSERT INTO ValoriProdotti (key, data, valore) VALUES (?, ?, ?)", {key, text::toIso(data), valore});
    cambiati += righe > 0 ? 1 : 0;
    tx.commit();
  }
  return cambiati;
}

int cancellaValore(qint64 key, const QDate& data) {
  const db::Connection cn(shell::cnProdotti);
  db::Transaction tx(cn);
  const int n = cn.exec("DELETE FROM ValoriProdotti WHERE key = ? AND data = ?", {key, text::toIso(data)});
  tx.commit();
  return n;
}

}  // namespace products
