/*
 * Searches the bonds of the catalogue, computes each one with the bond engine and returns grid
 * rows of texts, which can also be written to a table for printing. SQL narrows the bonds by the
 * stored criteria; each remaining bond is then tested on exclusion, maturity and currency before
 * the costly computation, and on its computed return after it. The engine leaves its results in
 * shared state, so the cells of a bond must be made before the next bond is computed. Cells,
 * headings, sorting and printing all refer to columns by number and must keep the same order.
 */
#include "screening/RedditoFisso.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "engine/Comune.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace screening {

namespace {

// Numbers the months without gaps, so months of different years compare as integers: December 2023
// is 2023 * 12 + 12 = 24288 and January 2024 is 24289.
int mese(const QDate& d) { return d.year() * 12 + d.month(); }

// The plain twin of a date: its serial day number, " " without a date.
QString giornoSeriale(const QString& data) {
  // Gives dates a text that sorts as a number, which the displayed form would not.
  const QDate d = text::parseDate(data);
  return d.isValid() ? QString::number(text::dateNumber(d)) : QString(" ");
}

QString dataBreve(const QString& data) { return text::toDisplayShort(text::parseDate(data)); }

// The descriptions of the coupon types and product types, each code read once per search.
struct Descrizioni {
  // Both caches keep empty descriptions too, so a code is looked up once even when it has none.
  // They belong to one `Ricerca` and are dropped with it.
  QHash<int, QString> coupon;
  QHash<qint64, QString> tipologia;
  QString tipoCoupon(int k) {
    auto it = coupon.find(k);
    if (it == coupon.end()) it = coupon.insert(k, engine::descrTipoCoupon(QString::number(k)));
    return *it;
  }
  QString tipo(qint64 k) {
    auto it = tipologia.find(k);
    if (it == tipologia.end()) it = tipologia.insert(k, shell::descrProdottiTipologia(k));
    return *it;
  }
};

// Reads the results that `calcola` has just left in the engine state, so it must run before
// another bond is computed. The 56 cells follow the order of `intestazioniTLX`; a cell added in
// the middle shifts the twins used for sorting and the columns that `stampaTLX` reads.
QStringList celleTLX(int numero, qint64 key, const db::Row& r, const QString& descr, const QString& valuta,
                     Descrizioni& d) {
  const engine::CalcoloObbligazione& o = engine::state().CalcoloObbligazione;
  const double corso = engine::state().valoreEuro;
  // `f` writes the figure as shown, `p` the plain number for the twin columns. The cedola, for
  // example, is in column 23 through `f` and in column 38 through `p`.
  const auto f = [](double v) { return text::formatMoney(v); };
  const auto p = [](double v) { return text::numberToText(v); };
  QStringList c;
  c.reserve(kColonneTLX);
  c << QString::number(numero) << text::str(r.value("isin")) << QString::number(key) << descr << valuta
    << d.tipoCoupon(o.tipoCoupon) << text::str(r.value("SnP"))                                  // 0..6
    << f(o.trNom) << f(o.trImm) << f(o.trIst) << f(o.tresLordo) << f(o.tresNetto) << QString()  // 7..12
    << f(o.regLordo) << f(o.regNetto) << o.durataTesto << o.durationTesto                      // 13..16
    << dataBreve(o.dataEmissione) << dataBreve(o.dataScadenza)                                 // 17, 18
    << f(corso) << f(o.corsoTelQuelLordo) << f(o.corsoTelQuelNetto)                            // 19..21
    << QString::number(o.numCedole) << f(o.cedola)                                             // 22, 23
    << o.dataCedola1 << o.dataCedola2 << o.dataCedola3 << o.dataCedola4                        // 24..27
    << f(o.rateoLordo) << f(o.rateoNetto) << f(0) << QString() << QString() << valuta           // 28..33
    << p(o.regLordo) << p(o.regNetto) << giornoSeriale(o.dataEmissione) << giornoSeriale(o.dataScadenza)  // 34..37
    << p(o.cedola) << p(o.rateoLordo) << p(o.rateoNetto) << p(0) << QString() << QString()    // 38..43
    << p(o.trNom) << p(o.trImm) << p(o.trIst) << p(o.tresLordo)                                // 44..47
    << p(corso) << p(o.corsoTelQuelLordo) << p(o.corsoTelQuelNetto)                            // 48..50
    << p(o.durata) << p(o.duration)                                                            // 51, 52
    << text::formatNumber(static_cast<double>(r.integer("lottoMinimo")), "#,##0")              // 53
    << d.tipo(r.integer("tipo")) << p(o.tresNetto);                                            // 54, 55
  return c;
}

// What every bond of one search shares: the descriptions read so far, the valuation date, the
// keys of the user's own bond rows and where the bond data stand in the query's rows.
struct Ricerca {
  Descrizioni d;
  QString data;
  QSet<qint64> proprie;
  // Stays empty when the query returns no rows or when a column is missing; `calcola` then lets
  // the engine read the bond itself.
  std::optional<engine::ColonneObbligazione> colonne;
};

// The bond engine on the bond's row the query has read; on its own reading when the user has a
// row of the bond (the engine reads that one first) or the query's rows lack a column it reads.
bool calcola(qint64 key, const db::Row& r, const Ricerca& ricerca) {
  // Both calls leave their result in the same engine state, so the caller need not know which one
  // ran. A false result means there are no figures to show, and the bond is left out.
  if (!ricerca.colonne || ricerca.proprie.contains(key)) return engine::datiObbligazione(key, ricerca.data, 0);
  return engine::datiObbligazione(key, ricerca.data, 0, r, *ricerca.colonne);
}

// One bond read by the query: its row of the grid, or none when a test leaves it out.
std::optional<QStringList> valuta(const CriteriTLX& c, const db::Row& r, int numero, Ricerca& ricerca) {
  // The tests run from cheap to costly: mark, maturity and currency need a row or a lookup, while
  // the last needs the full computation. `numero` is used only if the bond passes them all.
  const qint64 key = r.integer("key");
  // The exclusion mark, description and currency of the products database's row, read at once;
  // a product it lacks takes them from the main database, as the lookups do.
  const auto p = db::Connection(shell::cnProdotti).first("SELECT descr, valuta, escluso FROM Prodotti WHERE key = ?", {key});
  if (p && p->text("escluso").compare("X", Qt::CaseInsensitive) == 0) return std::nullopt;
  const QString descr = p ? text::trim(p->text("descr")) : shell::descrProdotto(key);
  const QDate scadenza = text::fromIso(text::str(r.value("datascadenza")));
  // Whole months are compared, both ends included: with June 2030 as the last month, 30 June 2030
  // passes and 1 July does not. A bond without a valid maturity date is not left out by this test.
  if (scadenza.isValid() && (mese(scadenza) < mese(c.meseDa) || mese(scadenza) > mese(c.meseA))) return std::nullopt;
  const QString val = p ? text::trim(p->text("valuta")) : shell::valutaProdotto(key);
  if (!c.valuta.isEmpty() && c.valuta != val) return std::nullopt;
  // The maturity is put in the shared result before the computation; columns 18 and 37 are later
  // made from this same field.
  engine::state().CalcoloObbligazione.dataScadenza = text::toDisplay(scadenza);
  if (!calcola(key, r, ricerca)) return std::nullopt;
  // This figure exists only once the bond has been computed, so the test cannot move up with the
  // others. Both bounds are included.
  const double tres = engine::state().CalcoloObbligazione.tresLordo;
  if (tres < c.tresDa || tres > c.tresA) return std::nullopt;
  return celleTLX(numero, key, r, descr, val, ricerca.d);
}

}  // namespace

// Dates are checked first and a refusal returns at once, so there is one message at most and the
// two return bounds are left unread. Equal bounds pass. The caller must find `messaggio` empty
// before using the limits.
LimitiTLX leggiLimiti(const QDate& meseDa, const QDate& meseA, const QString& tresDa, const QString& tresA) {
  LimitiTLX l;
  if (meseA < meseDa) {
    l.messaggio = "Durata non corretta!";
    return l;
  }
  bool ok1 = false, ok2 = false;
  l.tresDa = text::parseNumber(tresDa, &ok1);
  l.tresA = text::parseNumber(tresA, &ok2);
  if (!ok1 || !ok2 || l.tresDa > l.tresA) l.messaggio = "Intervallo Tres non corretto!";
  return l;
}

std::optional<qint64> leggiLotto(const QString& testo) {
  bool ok = false;
  const double v = text::parseNumber(testo, &ok);
  // Up to 9e15 a double still holds whole numbers exactly and fits a qint64; beyond the range of
  // qint64 the cast below would be undefined.
  if (!ok || std::fabs(v) > 9e15) return std::nullopt;
  // Halves go to the even number: 2,5 gives 2 and 3,5 gives 4.
  return static_cast<qint64>(text::roundHalfEven(v, 0));
}

// A formatted figure or date would sort as text, so a click on such a column is sent to its plain
// twin. Other columns come back unchanged with `numerica` false. The pointer may be null when the
// caller does not need the answer.
int colonnaOrdinamento(int col, bool* numerica) {
  for (const ColonnaColorata& g : kGemelleTLX)
    if (g.colonna == col) {
      if (numerica) *numerica = true;
      return g.gemella;
    }
  if (numerica) *numerica = false;
  return col;
}

const std::vector<std::pair<QString, int>>& intestazioniTLX() {
  // Built on the first call and kept, so the returned reference stays valid. The position of an
  // entry is its column number: "Lotto Minimo" is entry 53, the cell that `celleTLX` fills and
  // `stampaTLX` reads.
  static const std::vector<std::pair<QString, int>> t = {
      {"Nr.", 500},          {"ISIN", 1600},        {"key", 1},             {"Denominazione", 4500},
      {"Val", 550},          {"Tipo Coupon", 1500}, {"S&P", 800},           {"TRNom", 800},
      {"TRImm", 800},        {"TRIst", 800},        {"TRES Lordo", 1200},   {"TRES Netto", 1200},
      {"TRD", 1},            {"REG Lordo", 1},      {"REG Netto", 1},       {"Durata", 1000},
      {"Duration", 1000},    {"Data Em.", 1300},    {"Data Sca.", 1300},    {"Cor.Sec.", 800},
      {"C.Tel.Q.", 800},     {"Prz.Acq.", 800},     {"N.C.", 450},          {"Ced.", 600},
      {"Data Ced 1", 1300},  {"Data Ced 2", 1300},  {"Data Ced 3", 1300},   {"Data Ced 4", 1300},
      {"Rateo L.", 700},     {"Rateo N.", 700},     {"Tot. Cedole", 1},     {"disponibile", 1},
      {"disponibile", 1},    {"val", 1},            {"regbase", 1},         {"regcap", 1},
      {"dataemiss", 1},      {"datasca", 1},        {"cedlorda", 1},        {"rateolordo", 1},
      {"rateonetto", 1},     {"totcedole", 1},      {"disponibileord", 1},  {"disponibileord", 1},
      {"trn", 1},            {"trimm", 1},          {"trist", 1},           {"tres", 1},
      {"corsosecco", 1},     {"corsotelquel", 1},   {"prezzoacquisto", 1},  {"durata", 1},
      {"duration", 1},       {"Lotto Minimo", 1500}, {"Tipologia", 3200},   {"tresnetto", 1}};
  return t;
}

EsitoTLX ricercaTLX(const CriteriTLX& c, const Avanzamento& a) {
  QString sql;
  QVariantList par;
  // Without a search text the bond table is read alone, so a bond with no row in `Prodotti` is
  // found too; with a text the join drops it. `instr` looks for the text as it stands, so % and _
  // are not wildcards. Only the columns of `infoTlxMot` are selected in both cases, as the engine
  // is handed these rows.
  if (c.testo.isEmpty()) {
    sql = "SELECT i.* FROM infoTlxMot i WHERE i.key > 0";
  } else {
    sql = "SELECT i.* FROM infoTlxMot i JOIN Prodotti p ON p.key = i.key WHERE instr(lower(p.descr), lower(?)) > 0";
    par << c.testo;
  }
  // Each optional criterion adds its condition and its value together, which keeps the values in
  // the order of the question marks.
  if (c.tipo) {
    sql += " AND i.tipo = ?";
    par << *c.tipo;
  }
  if (c.tipoCoupon) {
    sql += " AND i.tipoCoupon = ?";
    par << *c.tipoCoupon;
  }
  if (c.numCedole) {
    sql += " AND i.numCedole = ?";
    par << *c.numCedole;
  }
  sql += " AND i.lottoMinimo <= ? AND i.DataUltValore >= ? ORDER BY i.key ASC";
  par << c.lottoMassimo << c.oggi.addDays(-kGiorniUltValoreTLX);

  // Every bond reads its row, its descriptions and its values in the three files: one read
  // transaction on each for the whole search, renewed as a computation's are.
  const engine::detail::LettureComputo letture;
  const std::vector<db::Row> righe = db::Connection(shell::cnProdotti).query(sql, par);
  Ricerca ricerca;
  ricerca.data = text::toDisplay(c.dataValutazione);
  // The user's own keys are collected once, so that `calcola` needs just a set lookup per bond
  // instead of a query.
  db::Connection(shell::cnDbBrixo).forEachView("SELECT key FROM infoTlxMot", {}, [&](const db::RowView& v) {
    ricerca.proprie.insert(v.integer(0));
    return true;
  });
  // The rows come from one statement and share the same columns, so the first is enough to find
  // the positions. The test is needed because `front()` on an empty list is undefined.
  if (!righe.empty()) {
    try {
      ricerca.colonne.emplace(righe.front());
    } catch (const db::Error&) {
      // a column missing: the engine reads each bond's row itself, and says what is wrong
    }
  }
  EsitoTLX e;
  for (const db::Row& r : righe) {
    if (a.eventi) a.eventi();
    try {
      // The number is one more than the rows already listed, so bonds left out make no gaps: if
      // the first passes and the second does not, the third becomes number 2.
      if (auto celle = valuta(c, r, static_cast<int>(e.righe.size()) + 1, ricerca))
        e.righe.push_back(std::move(*celle));
    } catch (const db::Error&) {
      // a failed step leaves this bond out; the search goes on
    }
    // Called for each bond read, listed or not; the total is the number of rows from the query.
    if (a.conteggio) a.conteggio(static_cast<int>(e.righe.size()), static_cast<int>(righe.size()));
    // The stop is read after the bond is finished, so a bond just listed stays in the result.
    if (a.fermato && a.fermato()) {
      e.fermato = true;
      break;
    }
  }
  return e;
}

QString sottotitoloTLX(const QString& tipologia, const QDate& al, const QDate& da, const QDate& a) {
  return "Tipologia: " + tipologia + " Al: " + text::toDisplay(al) + " - Scadenza da: " + text::toDisplay(da) +
         " al " + text::toDisplay(a);
}

void stampaTLX(const std::vector<QStringList>& righe, const QString& intestazione, const QString& sottotitolo,
               const QString& pathLogo) {
  // A row shorter than expected gives an empty text instead of reading past its end.
  const auto cella = [](const QStringList& r, int c) { return c < r.size() ? r[c] : QString(); };
  const auto numero = [&](const QStringList& r, int c) {
    bool ok = false;
    const double v = text::parseNumber(cella(r, c), &ok);
    // An empty or unreadable figure ends the print with an error. This happens while the rows are
    // being prepared, before the table is emptied, so the previous contents stay.
    if (!ok || text::trim(cella(r, c)).isEmpty()) throw db::Error(13, "Tipo non corrispondente");
    return v;
  };
  std::vector<QVariantMap> valori;
  valori.reserve(righe.size());
  for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
    const QStringList& r = righe[i];
    bool ok = false;
    // The lot is treated more gently than the other figures: an empty or unreadable cell becomes 0
    // instead of raising an error.
    double lotto = text::parseNumber(cella(r, 53), &ok);
    if (!ok || text::trim(cella(r, 53)).isEmpty()) lotto = 0;
    valori.push_back({{"intestazione", intestazione},
                      {"sottotitolo", sottotitolo},
                      {"pathLogo", pathLogo},
                      {"myNumRig", i + 1},
                      {"myIsin", cella(r, 1)},
                      {"myDenominazione", cella(r, 3)},
                      {"myValuta", cella(r, 4)},
                      {"myTipoCoupon", cella(r, 5)},
                      {"mySnP", cella(r, 6)},
                      {"myTRNom", numero(r, 7)},
                      {"myTRESLordo", numero(r, 10)},
                      {"myTRESNetto", numero(r, 11)},
                      {"myDataScadenza", cella(r, 18)},
                      {"myCorsoSecco", numero(r, 19)},
                      {"myNrCed", text::val(cella(r, 22))},
                      {"myCedCorso", numero(r, 23)},
                      {"myLottoMinimo", lotto}});
  }
  const db::Connection cn(shell::cnRapp2000);
  // Emptying and refilling form one transaction, and the commit is reached only when each insert
  // has succeeded, so a failure does not leave a half-filled table. With no rows the table ends up
  // empty.
  db::Transaction tx(cn);
  cn.exec("DELETE FROM verificaCalcolaTLX");
  for (const QVariantMap& v : valori) cn.insert("verificaCalcolaTLX", v);
  tx.commit();
}

}  // namespace screening
