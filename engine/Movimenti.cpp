/*
 * Rewrites the running units and values stored on product movements, and answers questions by
 * reading them back. Both recomputations walk one product's rows in date and key order inside a
 * single transaction, carrying a running figure from row to row. The lookups of units held and of
 * holders read the stored quoteDopoOp and add up nothing themselves, so they match the movements
 * only once a recomputation has followed a change of rows. Bond data, prices and one list of
 * holders pass through the shared engine state, where a later call can replace them.
 */
#include "engine/Movimenti.h"

#include <algorithm>
#include <vector>

#include "engine/BloccoPortafoglio.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"
#include "shell/State.h"

namespace engine {
namespace {

using detail::principale;
using detail::isoRichiesta;
using detail::dataIso;
using detail::leggiData;
using detail::testoData;

// `nessuna` stands for a missing row only; a row that exists goes through testoData whatever its
// date column holds.
QString dataRiga(const std::optional<db::Row>& r, const QString& nessuna) {
  if (!r) return nessuna;
  return testoData(dataIso(text::trim(r->text("datope"))));
}

QString testoQuote(double quote) { return quote != 0 ? text::formatUnits(quote) : QString("0,0000"); }

// One movement in memory: the figures as read beside those worked out for it. `quote` is kept next
// to `quoteNuove` so that the write pass can tell whether the row's own units changed.
struct Riga {
  qint64 key = 0;
  QDate datope;
  double quote = 0, valUnit = 0;
  double importo = 0;
  bool rataInAttesa = false;
  double quoteNuove = 0, quoteDopo = 0, valoreDopo = 0;
};

}  // namespace

// Works in two passes over the same rows: the first computes in memory and may still give up, the
// second writes. It also returns false when the product has no movements, and then
// dataInizioRicalcolo keeps its earlier value.
bool ricalcolaQuoteProdotto(qint64 codPort, qint64 codProd, bool consentiNegative) {
  detail::rifiutaSeOccupato();
  EngineState& s = state();
  // The return value is not used: the fixed-income flag is read from the shell's state right after
  // this call, so the two lines belong together.
  shell::tipoProdotto(codProd);
  const bool redditoFisso = shell::state().flagRedditoFisso == 1;
  QDate scadenza;
  if (redditoFisso) {
    // The maturity date is copied out of the shared state here, because the loop below calls
    // datiObbligazione again for other dates. When it is no date, `scadenza` stays invalid and no
    // row is taken as a redemption.
    datiObbligazione(codProd, testoData(shell::oggi()), 0);
    scadenza =
        detail::eData(s.CalcoloObbligazione.dataScadenza) ? leggiData(s.CalcoloObbligazione.dataScadenza) : QDate();
  }
  const db::Connection cn = principale();
  // The rows are read inside the write that rewrites them (in the save's transaction, when
  // there is one), so that no other workstation's movement comes in between; the messages of
  // the values looked up, and the warning, come once it has ended.
  detail::AvvisiDopoLaScrittura avvisi;
  // Declared after `avvisi` and so destroyed before it: on an early return too, the transaction is
  // over when `avvisi` goes.
  db::Transaction tx(cn);
  std::vector<Riga> righe;
  for (const db::Row& r :
       cn.query("SELECT key, datope, quote, valUnit, importo, codpac FROM ProdottiMovimenti WHERE codport = ? AND "
                "codprod = ? ORDER BY datope, key",
                {codPort, codProd}))
    righe.push_back({r.integer("key"), dataIso(r.text("datope")), r.number("quote"), r.number("valUnit"),
                     r.number("importo"), rataPacInAttesa(r.integer("codpac"), r.number("quote"))});
  if (righe.empty()) return false;
  s.dataInizioRicalcolo = testoData(righe.front().datope);

  // Every row is computed before anything is written: a negative holding leaves the rows as they were.
  double unita = 0, prima = 0;
  // `unita` is the holding including the current row, `prima` the holding before it.
  for (Riga& riga : righe) {
    unita = text::roundHalfEven(unita + riga.quote, 4);
    // A bond's price is kept per 100 units: 98.5 becomes 0.985, and 10,000 units are then worth
    // 9,850.
    const double prezzo = redditoFisso ? text::roundHalfEven(riga.valUnit / 100, 5) : riga.valUnit;
    double valoreUnitario = prezzo;
    // The test is on the price after rounding, so a bond's valUnit of 0.0004 (0.000004 a unit)
    // counts as no price and is looked up too.
    if (prezzo == 0) {
      if (redditoFisso) {  // the bond's unit value at the row's own date
        datiObbligazione(codProd, testoData(riga.datope), 0);
        valoreUnitario = s.CalcoloObbligazione.valoreUnitario;
      } else {
        valoreProdottoAllaData(codProd, testoData(riga.datope), QString());
        valoreUnitario = s.valoreEuro;
      }
    }
    riga.quoteNuove = riga.quote;
    // The redemption uses `prima`, since `unita` already includes the row's stored units. Held
    // 10,000 with -9,000 stored on the row: `unita` is 1,000 at this point, then the row gets
    // -10,000 units and leaves 0. A later row on the same date finds 0 held and gets 0 units.
    if (redditoFisso && scadenza.isValid() && riga.datope == scadenza) {
      riga.quoteNuove = -prima;
      unita = 0;
    }
    riga.quoteDopo = unita;
    riga.valoreDopo = valoreUnitario * unita;
    // Has to come after the product above, which gives 0 for 0 units and would wipe out the amount
    // paid in.
    if (riga.rataInAttesa && riga.quoteNuove == 0 && unita == 0) riga.valoreDopo = text::roundHalfEven(riga.importo, 4);
    // Tested after the maturity reset, so a redemption stored as -120 against 100 held ends at 0
    // and raises no warning.
    if (unita < 0 && !consentiNegative) {
      detail::avviso("Le quote dopo il movim.  " + descrizioneMovimento(riga.key) + " sono negative!",
                     ui::vbExclamation);
      return false;
    }
    prima = unita;
  }
  // `quoteNuove` can differ from `quote` only on a maturity row; elsewhere the stored units are
  // left out of the update.
  for (const Riga& riga : righe) {
    if (riga.quoteNuove != riga.quote)
      cn.exec("UPDATE ProdottiMovimenti SET quote = ?, quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?",
              {riga.quoteNuove, riga.quoteDopo, riga.valoreDopo, riga.key});
    else
      cn.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?",
              {riga.quoteDopo, riga.valoreDopo, riga.key});
  }
  tx.commit();
  return true;
}

// Carries one nominal amount, `valore`, for all the agreements of the portfolio together. Units
// are derived from it at each row and never summed, so their rounding does not build up.
void ricalcolaQuotePCT(qint64 codPort) {
  detail::rifiutaSeOccupato();
  const db::Connection cn = principale();
  db::Transaction tx(cn);
  double valore = 0;
  for (const db::Row& r :
       cn.query("SELECT key, importo, codPCT FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
                "ORDER BY datope, key, importo",
                {codPort, codProdPCT})) {
    const double importo = r.number("importo");
    if (importo > 0) {
      valore += importo;
      // Halves go to the even unit: 10,050 / 100 = 100.5 gives 100, and 30,050 / 100 = 300.5 gives
      // 300.
      const double quote = text::roundHalfEven(valore / 100, 0);
      valore = text::roundHalfEven(valore, 4);
      cn.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?",
              {quote, valore, r.integer("key")});
      continue;
    }
    // A repayment takes off the nominal of its own purchase, not its repayment amount.
    const auto pct = cn.first("SELECT codMovAcquisto FROM PCT WHERE key = ?", {r.integer("codPCT")});
    // Without its agreement, or below without the purchase, a repayment keeps its stored figures
    // and `valore` is unchanged for the rows that follow.
    if (!pct) continue;
    const auto acquisto =
        cn.first("SELECT importo FROM ProdottiMovimenti WHERE key = ?", {pct->integer("codMovAcquisto")});
    if (!acquisto) continue;
    valore = text::roundHalfEven(valore - text::roundHalfEven(acquisto->number("importo"), 4), 4);
    cn.exec("UPDATE ProdottiMovimenti SET quoteDopoOp = ?, valoreDopoOp = ? WHERE key = ?",
            {valore / 100, valore, r.integer("key")});
  }
  tx.commit();
}

// Empty when no movement has this key.
QString descrizioneMovimento(qint64 key) {
  const auto r = principale().first("SELECT datope, importo FROM ProdottiMovimenti WHERE key = ?", {key});
  if (!r) return QString();
  return dataRiga(r, QString()) + " di € " + text::formatMoney(r->number("importo"));
}

// Takes the second newest row up to the date, which presumes that the movement asked about is
// itself the newest. Rows leaving 100, 150 and 120 give 150; a single row has nothing before it
// and gives none.
QString quotePrimaDelMovimento(qint64 codProd, const QString& data, qint64 codPort) {
  if (codProd == 0) return QString();
  const auto righe = principale().query(
      "SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope <= ? "
      "ORDER BY datope DESC, key DESC LIMIT 2",
      {codPort, codProd, isoRichiesta(data)});
  if (righe.size() < 2) return "0,0000";
  return testoQuote(righe[1].number("quoteDopoOp"));
}

// The units are those of the agreement's purchase: 20,000 gives 200, or -200 when `segno` is 0 or
// less.
QString quotePCT(qint64 keyPCT, double segno) {
  const db::Connection cn = principale();
  const auto pct = cn.first("SELECT codMovAcquisto FROM PCT WHERE key = ?", {keyPCT});
  const auto acquisto =
      pct ? cn.first("SELECT importo FROM ProdottiMovimenti WHERE key = ?", {pct->integer("codMovAcquisto")})
          : std::nullopt;
  if (!acquisto) return "0,0000";
  const double quote = acquisto->number("importo") / 100;
  return testoQuote(segno <= 0 ? -quote : quote);
}

bool esisteMovimento(qint64 codPort, qint64 codProd, const QString& data) {
  if (text::trim(data).isEmpty())
    return principale()
        .first("SELECT 1 FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? LIMIT 1", {codPort, codProd})
        .has_value();
  return principale()
      .first("SELECT 1 FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope = ? LIMIT 1",
             {codPort, codProd, isoRichiesta(data)})
      .has_value();
}

int contaMovimentiProdotto(qint64 codPort, qint64 codProd) {
  return principale()
      .scalar("SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND codprod = ?", {codPort, codProd})
      .toInt();
}

QString dataUltimoMovimentoProdotto(qint64 codPort, qint64 codProd) {
  return dataRiga(principale().first("SELECT datope FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
                                     "ORDER BY datope DESC, key ASC LIMIT 1",
                                     {codPort, codProd}),
                  QString());
}

// A result of 0 can mean either an unknown key or a stored 0.
double valUnitMovimento(qint64 key) {
  const auto r = principale().first("SELECT valUnit FROM ProdottiMovimenti WHERE key = ?", {key});
  return r ? r->number("valUnit") : 0;
}

double rateoMovimento(qint64 key) {
  const auto r = principale().first("SELECT rateoCed FROM ProdottiMovimenti WHERE key = ?", {key});
  return r ? r->number("rateoCed") : 0;
}

// Counts rows with cedDiv 0 that lack either figure: an amount without units, or no amount at all.
// A row with 0 in both is found by the second count. A Null in a compared column matches neither,
// as SQL comparisons go.
bool esistonoMovimentiSospesi(qint64 codPort, const QString& data) {
  const QString iso = isoRichiesta(data);
  const db::Connection cn = principale();
  const int perQuote = cn.scalar(
                             "SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? AND cedDiv = 0 "
                             "AND quote = 0 AND importo <> 0",
                             {codPort, iso})
                           .toInt();
  const int perImporto =
      cn.scalar(
            "SELECT count(*) FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? AND cedDiv = 0 AND importo = 0",
            {codPort, iso})
          .toInt();
  return perQuote > 0 || perImporto > 0;
}

// Asks for a movement, not for units held: a portfolio that has sold everything still answers
// true.
bool esistonoPosizioni(qint64 codPort, const QString& data) {
  return principale()
      .first("SELECT 1 FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? LIMIT 1", {codPort, isoRichiesta(data)})
      .has_value();
}

QString dataPrimoMovimentoPortafoglio(qint64 codPort) {
  return dataRiga(principale().first(
                      "SELECT datope FROM ProdottiMovimenti WHERE codport = ? ORDER BY datope, key LIMIT 1", {codPort}),
                  QString());
}

// Takes the front of the list as the earliest movement, so it depends on that list being in date
// order.
QString dataPrimoMovimentoProdotto(qint64 codPort, qint64 codProd) {
  const detail::MovimentiProdotto m = detail::movimentiProdotto(codPort, codProd);
  return m->empty() ? QString() : testoData(dataIso(text::trim(db::text(m->front().datope))));
}

// Without a stored price it is derived from the amount less charges: (1,010 - 10) / 100 units =
// 10.0000. Only the first row is looked at, so one that has no price and no positive units gives
// 0.
double prezzoPrimoAcquisto(qint64 codPort, qint64 codProd) {
  const auto r = principale().first(
      "SELECT * FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? "
      "ORDER BY datope, key LIMIT 1",
      {codPort, codProd});
  if (!r) return 0;
  if (r->number("valUnit") != 0) return r->number("valUnit");
  const double quote = r->number("quote");
  if (quote <= 0) return 0;
  const double oneri = r->number("Bolli") + r->number("Imposte") + r->number("Commissioni") + r->number("Spese");
  return text::roundHalfEven((r->number("importo") - oneri) / quote, 4);
}

QString dataPrimoMovimentoTestata(const QString& keyTestata) {
  return dataRiga(
      principale().first("SELECT datope FROM ProdottiMovimenti WHERE keyTestata = ? ORDER BY datope, key LIMIT 1",
                         {detail::chiave(keyTestata)}),
      text::kNoDateDisplay);
}

QString dataPrimoMovimentoElemento(const QString& keyElemento) {
  return dataRiga(
      principale().first("SELECT datope FROM ProdottiMovimenti WHERE keyElemento = ? ORDER BY datope, key LIMIT 1",
                         {detail::chiave(keyElemento)}),
      text::kNoDateDisplay);
}

// When the engine is busy it returns false before clearing anything, so elencoCondiviso may still
// hold an earlier answer.
bool detentoriProdotto(qint64 codProd, const QString& data, int stato) {
  if (detail::occupato()) return false;
  EngineState& s = state();
  s.elencoCondiviso.clear();
  s.numElencoCondiviso = 0;
  const QString iso = isoRichiesta(data);
  const db::Connection cn = principale();
  qint64 ultimo = 0;
  bool scelto = false;
  // Only rows that leave units are read, newest first within a portfolio, so the first one
  // accepted supplies its units. A sale down to 0 does not show here, hence the second query: 100
  // left on 01/03 and 0 on 05/03 lists the portfolio at 04/03 but not at 05/03.
  for (const db::Row& r :
       cn.query("SELECT codport, quoteDopoOp FROM ProdottiMovimenti WHERE codprod = ? AND datope <= ? "
                "AND quoteDopoOp > 0 ORDER BY codport, datope DESC, key DESC",
                {codProd, iso})) {
    const qint64 port = r.integer("codport");
    if (port != ultimo) {
      ultimo = port;
      scelto = false;
    }
    if (scelto) continue;
    if (stato != 0 && shell::statoPortafoglio(port) != stato) continue;
    scelto = true;
    // Left out when its latest movement up to the date emptied the position.
    const auto ultima = cn.first(
        "SELECT quoteDopoOp FROM ProdottiMovimenti WHERE codport = ? AND codprod = ? AND datope <= ? "
        "ORDER BY datope DESC, key DESC LIMIT 1",
        {port, codProd, iso});
    if (ultima && ultima->number("quoteDopoOp") > 0) s.elencoCondiviso.push_back({port, r.number("quoteDopoOp")});
  }
  s.numElencoCondiviso = static_cast<int>(s.elencoCondiviso.size());
  return s.numElencoCondiviso > 0;
}

// Reads the movements up to the latest date once, gathers them one portfolio at a time, and places
// each portfolio in the lists of the dates at which it holds units.
std::vector<std::vector<Detentore>> detentoriProdottoAlleDate(qint64 codProd, const std::vector<QDate>& date,
                                                             int stato) {
  std::vector<std::vector<Detentore>> out(date.size());
  if (date.empty() || detail::occupato()) return out;
  std::vector<QString> iso;
  iso.reserve(date.size());
  for (const QDate& d : date) {
    if (!d.isValid()) throw erroreTipo();
    iso.push_back(text::toIso(d));
  }
  // The dates walked from the earliest, each portfolio's movements with them.
  std::vector<size_t> ordine(date.size());
  for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
  // Indices are sorted instead of dates, so each result still lands at its caller's position: for
  // 05/03 and 01/03 the walk is 1, then 0. A repeated date gets the same list again.
  std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) { return iso[a] < iso[b]; });
  struct Mov {
    QString datope;
    double quote;  // quoteDopoOp as a number (Null 0)
    bool lascia;   // quoteDopoOp > 0 as the database compares it
  };
  std::vector<Mov> movimenti;  // of one portfolio, by date and key
  qint64 port = 0;
  // A text of the database compares with an ISO date (plain ASCII) in the same order in
  // UTF-16 as SQLite's binary comparison of UTF-8.
  auto chiudi = [&] {
    if (movimenti.empty()) return;
    std::reverse(movimenti.begin(), movimenti.end());  // read newest first
    int statoPort = 0;
    bool statoLetto = false;
    // Only moves forward, which the ascending order of the dates allows; each movement is passed
    // once however many dates are asked.
    size_t fino = 0;  // movements on or before the date
    for (size_t i : ordine) {
      while (fino < movimenti.size() && movimenti[fino].datope <= iso[i]) ++fino;
      // Held when the latest movement leaves units; the units of the latest movement that
      // leaves them (that same movement, but for a row the database compares otherwise).
      if (fino == 0 || !(movimenti[fino - 1].quote > 0)) continue;
      size_t ultimo = fino;
      while (ultimo > 0 && !movimenti[ultimo - 1].lascia) --ultimo;
      if (ultimo == 0) continue;
      if (stato != 0) {
        // Looked up at most once per portfolio, and only if it holds the product at one of the
        // dates.
        if (!statoLetto) statoPort = shell::statoPortafoglio(port), statoLetto = true;
        if (statoPort != stato) continue;
      }
      out[i].push_back({port, movimenti[ultimo - 1].quote});
    }
    // The buffer is shared by all portfolios; left full, it would mix these rows into the next
    // one's.
    movimenti.clear();
  };
  principale().forEachValues(
      "SELECT codport, datope, quoteDopoOp, quoteDopoOp > 0 FROM ProdottiMovimenti WHERE codprod = ? AND datope <= ? "
      "ORDER BY codport, datope DESC, key DESC",  // the order of the index of the holders
      {codProd, iso[ordine.back()]}, [&](const QVariantList& r) {
        const qint64 p = r[0].toLongLong();
        if (p != port) {
          // Must run before `port` changes, since chiudi uses it for the state and for the entries
          // it adds.
          chiudi();
          port = p;
        }
        movimenti.push_back({r[1].toString(), r[2].toDouble(), r[3].toLongLong() != 0});
        return true;
      });
  // No further row follows the last portfolio to close it; without this call its holdings would be
  // absent from every list.
  chiudi();
  return out;
}

}  // namespace engine
