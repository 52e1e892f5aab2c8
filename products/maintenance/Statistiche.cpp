/*
 * Fills the statistics columns of Prodotti and the averages of ProdottiCategoria. The steps are
 * linked by flagProdValorizzati: it is cleared, set again on the products with a recent value,
 * then used to choose the rows for both the variations and the averages, which in turn read the
 * variations just stored. The engine's lookups answer through the shared engine::state(), so each
 * result has to be used or copied before the next lookup. The three runs with progress gather
 * their results in memory first and open their transaction only to write them.
 */
#include "products/maintenance/Statistiche.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/db/Stato.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "products/maintenance/Comune.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace products {

namespace {

db::Connection prodotti() { return db::Connection(shell::cnProdotti); }

// A whole number of a percentage, halves to the even neighbour.
int percentuale(long contatore, long totale) {
  // nearbyint rounds halves to even in the default rounding mode: 1 of 8 is 12.5 and gives 12, 3
  // of 8 is 37.5 and gives 38. A total of 0 gives 0 instead of a division by zero.
  return totale > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(contatore) * 100.0 / static_cast<double>(totale)))
                    : 0;
}

// Runs `lavoro`; a failure is shown as "Errore n. <n> - <description>" and gives false.
template <typename F>
bool mostraFallimento(F&& lavoro) {
  // Only these two error types are turned into a message; any other exception goes on to the
  // caller. Whatever `lavoro` held locally, a transaction included, has been destroyed before the
  // message box opens.
  try {
    lavoro();
    return true;
  } catch (const db::Error& e) {
    manutenzione::mostraErrore(e);
  } catch (const engine::Errore& e) {
    ui::msgBox("Errore n. " + QString::number(e.numero()) + " - " + e.descrizione(), ui::vbOKOnly);
  }
  return false;
}

// The products date as the table holds it now (the last row when there are several).
QDate dataProdottiAttuale() {
  // Stays an invalid date when the table has no row.
  QDate d;
  for (const db::Row& r : prodotti().query("SELECT data FROM UltDataAgg ORDER BY rowid"))
    d = text::fromIso(r.text("data"));
  return d;
}

// One product's results held until the write. Index i of gg and var is period i of iniziPeriodi; a
// period without a start value keeps its zeros.
struct Statistica {
  qint64 key = 0;
  int ggUltValore = 0;
  std::array<int, 5> gg{};
  std::array<double, 5> var{};
  double volatilita = 0, varianza = 0;
  QDate dataUltValore;
  double ultimoValore = 0;
};

}  // namespace

std::array<QDate, 5> iniziPeriodi(const QDate& d) {
  // The order is relied on elsewhere: variazioniProdotti takes index 3 as the start of the
  // volatility year, and its UPDATE binds the columns by the same positions.
  return {d.addDays(-42), d.addMonths(-3), d.addMonths(-6), d.addYears(-1), d.addYears(-2)};
}

double variazionePerc(double ultimo, double inizio) {
  // Written as a negation so that a NaN start value also gives 0.
  if (!(inizio > 0)) return 0;
  return text::roundHalfEven((ultimo - inizio) * 100.0 / inizio, 2);
}

QString formattaNumero(long s) {
  const long ore = s / 3600;
  // Total minutes less those already counted as hours: 3725 s is 62 minutes, less 60, so 2.
  const long minuti = s / 60 - 60 * ore;
  const long secondi = s % 60;
  return QString::number(ore) + ":" + text::zeroPad(minuti, 2) + "." + text::zeroPad(secondi, 2);
}

void aggiungiFlagProdValorizzati() {
  const db::Connection cn = prodotti();
  try {
    if (!cn.columnExists("Prodotti", "flagProdValorizzati"))
      cn.exec("ALTER TABLE Prodotti ADD COLUMN flagProdValorizzati INTEGER NOT NULL DEFAULT 0");
  } catch (const db::Error&) {
  }
  // A separate try, so that the flags are still cleared when the column check or the ALTER fails.
  // Clearing matters because marcaProdottiValorizzati only ever sets 1: without it a product no
  // longer valued would keep its old flag.
  try {
    cn.exec("UPDATE Prodotti SET flagProdValorizzati = 0");
  } catch (const db::Error&) {
  }
}

bool marcaProdottiValorizzati(const AvanzamentoPannello& p) {
  return mostraFallimento([&] {
    const db::Connection cn = prodotti();
    std::vector<qint64> chiavi;
    for (const db::Row& r : cn.query("SELECT key FROM Prodotti WHERE key > 0 ORDER BY key")) chiavi.push_back(r.integer("key"));
    p.Massimo(static_cast<int>(chiavi.size()));
    const QDate dataProdotti = text::parseDate(shell::state().ultDataAggProdotti);
    // A products date of 08/03/2019 gives 27/01/2019, itself still accepted by the `>=` below.
    const QDate inizio = dataProdotti.addDays(-kNrGiorniUltimaValorizzazione);
    const QString alla = text::toDisplay(dataProdotti), da = text::toDisplay(inizio);
    std::vector<qint64> valorizzati;
    engine::EngineState& s = engine::state();
    int fatti = 0;
    {
      // A product's value reads the products database, the packs and the manual values of the
      // main database.
      const engine::detail::LettureComputo letture;
      for (const qint64 k : chiavi) {
        p.Eventi();
        if (engine::valoreProdottoAllaData(k, alla, da) && s.valoreEuro > 0) {
          const QDate d = text::parseDate(s.dataValore);
          if (d.isValid() && d >= inizio) valorizzati.push_back(k);
        }
        p.Avanza(++fatti);
      }
    }
    db::Transaction tx(cn);
    for (const qint64 k : valorizzati)
      cn.execByPosition("UPDATE Prodotti SET flagProdValorizzati = 1 WHERE key = ?", {k});
    tx.commit();
  });
}

EsitoVariazioni variazioniProdotti(const AvanzamentoPannello& p) {
  EsitoVariazioni esito;
  QStringList registro;
  esito.ok = mostraFallimento([&] {
    const db::Connection cn = prodotti();
    const QDate dataProdotti = dataProdottiAttuale();
    const std::array<QDate, 5> inizi = iniziPeriodi(dataProdotti);
    std::vector<qint64> chiavi;
    for (const db::Row& r : cn.query("SELECT key FROM Prodotti WHERE flagProdValorizzati = 1 ORDER BY key"))
      chiavi.push_back(r.integer("key"));
    const long totale = static_cast<long>(chiavi.size());
    // No flagged product counts as success: ok stays true and both counters stay 0.
    if (totale == 0) return;
    const QDate oggi = shell::oggi();
    const QString alla = text::toDisplay(dataProdotti), inizioAnno = text::toDisplay(inizi[3]);
    engine::EngineState& s = engine::state();
    std::vector<Statistica> risultati;
    risultati.reserve(chiavi.size());
    // One product's figures, or why it is passed over; every figure of a product stands on one
    // state of the files (its values are read again when another workstation saved meanwhile).
    struct Esame {
      Statistica st;
      std::optional<QString> saltato;
    };
    // May run more than once for the same product, so it starts from a fresh Esame and leaves
    // `risultati` and `registro` to the caller.
    const auto esamina = [&](qint64 k) {
      Esame e;
      Statistica& st = e.st;
      st.key = k;
      if (!engine::valoreProdottoAllaData(k, alla)) {
        // An empty reason is still a set optional, so the product counts as passed over.
        e.saltato = QString();
        return e;
      }
      if (s.dataValore.isEmpty()) {
        e.saltato = " DATAVALORE = ''";
        return e;
      }
      st.dataUltValore = text::parseDate(s.dataValore);
      // Age is counted from today, whereas ggUltValore below is counted from the products date.
      // Last value 01/03, today 31/03, products date 20/04: age 30 passes, ggUltValore is 50.
      const qint64 eta = st.dataUltValore.daysTo(oggi);
      if (eta > kNrGiorniUltimaValorizzazione) {
        e.saltato = " xGiorni " + QString::number(eta) + " <= kNrGiorniUltimaValorizzazione " +
                    QString::number(kNrGiorniUltimaValorizzazione);
        return e;
      }
      st.ultimoValore = s.valoreEuro;
      st.ggUltValore = static_cast<int>(st.dataUltValore.daysTo(dataProdotti));
      for (size_t i = 0; i < inizi.size(); ++i) {
        // Without a value for this start, only this period stays at 0 and the others are still
        // computed.
        if (!engine::valoreProdottoAllaData(k, text::toDisplay(inizi[i]))) continue;
        if (s.dataValore.isEmpty()) {
          e.saltato = " DATAVALORE = ''";
          return e;
        }
        // The span runs from the start value's own date, not the nominal start: a value of
        // 20/01/2019 found for 25/01/2019, with the last one on 08/03/2019, gives 47 days.
        st.gg[i] = static_cast<int>(text::parseDate(s.dataValore).daysTo(st.dataUltValore));
        st.var[i] = variazionePerc(st.ultimoValore, s.valoreEuro);
      }
      if (st.ggUltValore > kNrGiorniUltimaValorizzazione) {
        st.var.fill(0);
      } else {
        // Leaves the year's values in the engine state, where calcolaVolatilita takes them and
        // puts its two results.
        if (!engine::cercavaloritutti(QString::number(k), alla, inizioAnno, 0, 0)) {
          e.saltato = " nessun valore trovato";
          return e;
        }
        engine::calcolaVolatilita(s.valoriTrovati, s.numValoriTrovati, 0);
        st.volatilita = s.volatilitaAnnua;
        st.varianza = s.varianzaRendimenti;
      }
      return e;
    };
    int letti = 0;
    {
      const engine::detail::LettureComputo letture;  // the values' files and the main database's manual values
      db::LettureInUnoStato unoStato(engine::detail::fileCondivisi());
      for (const qint64 k : chiavi) {
        p.Eventi();
        ++letti;
        const Esame e = unoStato([&] { return esamina(k); });
        if (!e.saltato) {
          risultati.push_back(e.st);
          p.Info("Nr. record elaborati per Variazioni Periodi - " + QString::number(risultati.size()) + "/" +
                 QString::number(totale));
          // Moves only after a computed product, though the percentage counts the skipped ones
          // too.
          p.Avanza(percentuale(letti, totale));
        } else {
          registro << "KeyProd = " + QString::number(k) + " " + shell::descrProdotto(k) + *e.saltato;
        }
        p.Conteggio("Nr. record letti: " + QString::number(letti) + "/" + QString::number(totale));
      }
    }
    esito.letti = letti;
    db::Transaction tx(cn);
    for (const Statistica& st : risultati)
      cn.execByPosition("UPDATE Prodotti SET GGUltValore = ?, ggmese = ?, ggTrim = ?, ggSem = ?, ggAnno = ?, gg18Mesi = ?, "
              "VarMese = ?, VarTrim = ?, VarSem = ?, VarAnno = ?, Var18Mesi = ?, volatilita = ?, DataUltValore = ?, "
              "varianza = ?, ultimoValore = ? WHERE key = ?",
              {st.ggUltValore, st.gg[0], st.gg[1], st.gg[2], st.gg[3], st.gg[4], st.var[0], st.var[1], st.var[2],
               st.var[3], st.var[4], st.volatilita, text::toIso(st.dataUltValore), st.varianza, st.ultimoValore, st.key});
    tx.commit();
    esito.elaborati = static_cast<int>(risultati.size());
  });
  if (!esito.ok) esito.elaborati = 0;
  // Outside the run's own guard: the reasons collected so far are logged even when the run failed,
  // and a failure to write the log is shown without changing esito.ok.
  if (!registro.isEmpty())
    mostraFallimento([&] { manutenzione::aggiungiReport("LOGVariazioneERR.txt", registro); });
  return esito;
}

bool medieCategorie(const AvanzamentoPannello& p) {
  static const char* const kColonne[] = {"VarMese", "VarTrim", "VarSem", "VarAnno", "Var18Mesi"};
  return mostraFallimento([&] {
    const db::Connection cn = prodotti();
    std::vector<qint64> categorie;
    for (const db::Row& r : cn.query("SELECT key FROM ProdottiCategoria ORDER BY key")) categorie.push_back(r.integer("key"));
    if (categorie.empty()) return;
    QString sql = "SELECT categoria";
    // Each column yields a sum and a count of its non-zero values, named by prefix: sVarMese and
    // nVarMese. Zeros stand for a missing variation too, so they must not lower the average.
    for (const char* c : kColonne)
      sql += QString(", SUM(CASE WHEN %1 <> 0 THEN %1 END) AS s%1, SUM(CASE WHEN %1 <> 0 THEN 1 ELSE 0 END) AS n%1").arg(c);
    sql += " FROM Prodotti WHERE flagProdValorizzati = 1 GROUP BY categoria";
    QHash<qint64, std::array<double, 5>> medie;
    for (const db::Row& r : cn.query(sql)) {
      std::array<double, 5> m{};
      for (size_t i = 0; i < m.size(); ++i) {
        const qint64 n = r.integer(QString("n") + kColonne[i]);
        // With a count of 0 the SQL sum is Null, so it is not read.
        m[i] = n >= 1 ? text::roundHalfEven(r.number(QString("s") + kColonne[i]) / static_cast<double>(n), 2) : 0;
      }
      medie.insert(r.integer("categoria"), m);
    }
    db::Transaction tx(cn);
    long fatte = 0;
    const long totale = static_cast<long>(categorie.size());
    for (const qint64 k : categorie) {
      // A category without flagged products is absent from `medie` and gets zeros, which replace
      // the averages of an earlier run.
      const std::array<double, 5> m = medie.value(k, std::array<double, 5>{});
      cn.exec("UPDATE ProdottiCategoria SET MVarMese = ?, MVarTrim = ?, MVarSem = ?, MVarAnno = ?, MVar18Mesi = ? "
              "WHERE key = ?",
              {m[0], m[1], m[2], m[3], m[4], k});
      ++fatte;
      p.Info("Avvio inserimento Medie Variazioni Periodi per Categorie - " + QString::number(fatte) + "/" +
             QString::number(totale));
      p.Avanza(percentuale(fatte, totale));
    }
    tx.commit();
  });
}

}  // namespace products
