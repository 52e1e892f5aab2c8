/*
 * Searches the product catalogue by its stored statistics and turns the products found into grid
 * rows. A search by type builds one SQL condition, reads the matching rows by position, then goes
 * through them in memory with the caller's callbacks, adding code descriptions just for the rows
 * it lists. A second search starts from the product keys in use and reads the catalogue row of
 * each. The value search and the product type lookup leave their results in shared state, which
 * has to be read straight after the call. Grid columns are known by number throughout, so the
 * functions that write rows and the filter that reads them must agree on positions.
 */
#include "screening/Fondi.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Comune.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace screening {

namespace {

// Rows are read by position, so this order and the enum `Colonna` must change together: `key` is
// position 0, `varianza` position 19. Both searches select with this list.
const char* const kColonneRiga =
    "key, isin, descr, valuta, Categoria, Gestore, tipo, GGUltValore, ggmese, ggTrim, ggSem, ggAnno, gg18Mesi, "
    "VarMese, VarTrim, VarSem, VarAnno, Var18Mesi, volatilita, varianza";

// The name returned goes into the SQL text itself, since a column cannot be a bound parameter; it
// comes from this fixed set and not from typed text. `Anno` leaves the switch and shares the final
// return with a value outside the enum.
const char* colonnaPeriodo(Periodo p) {
  switch (p) {
    case Periodo::Mese: return "VarMese";
    case Periodo::Trim: return "VarTrim";
    case Periodo::Sem: return "VarSem";
    case Periodo::Anno: break;
  }
  return "VarAnno";
}

// The descriptions of the small code tables, each code read once per search.
class Descrizioni {
 public:
  QString gestore(qint64 k) { return cerca(gestori_, k, shell::descrProdottiGestori); }
  QString categoria(qint64 k) { return cerca(categorie_, k, shell::descrProdottiCategoria); }
  QString tipologia(qint64 k) { return cerca(tipologie_, k, shell::descrProdottiTipologia); }

 private:
  // On a miss the description is read through `leggi` and stored, even when it is empty, so a code
  // without a description is not read again. The caches live as long as the object, which each
  // search creates anew, so a later search sees changed descriptions.
  static QString cerca(QHash<qint64, QString>& h, qint64 k, QString (*leggi)(qint64)) {
    auto it = h.find(k);
    if (it == h.end()) it = h.insert(k, leggi(k));
    return *it;
  }
  QHash<qint64, QString> gestori_, categorie_, tipologie_;
};

// The positions of kColonneRiga's columns in a row read with it.
enum Colonna {
  cKey, cIsin, cDescr, cValuta, cCategoria, cGestore, cTipo, cGGUltValore, cGGMese, cGGTrim, cGGSem, cGGAnno,
  cGG18Mesi, cVarMese, cVarTrim, cVarSem, cVarAnno, cVar18Mesi, cVolatilita, cVarianza
};

// The values of a product row of the products database as the grid shows them, read by
// position (in kColonneRiga's order). ISIN and currency are those of the row itself: the products
// database is where the lookups find a catalogue product first.
RigaFondo leggiValori(const QVariantList& v) {
  // Null columns become 0 or an empty text. `gestore`, `categoria` and `tipologia` stay empty
  // here, so that rows a search later drops cost no lookup; `descrivi` fills them in.
  RigaFondo f;
  f.key = v[cKey].toLongLong();
  f.isin = text::trim(db::text(v[cIsin]));
  f.descr = db::text(v[cDescr]);
  f.valuta = text::trim(db::text(v[cValuta]));
  f.codCategoria = v[cCategoria].toLongLong();
  f.codGestore = v[cGestore].toLongLong();
  f.tipo = v[cTipo].toLongLong();
  f.ggUltValore = v[cGGUltValore].toLongLong();
  f.ggMese = v[cGGMese].toLongLong();
  f.ggTrim = v[cGGTrim].toLongLong();
  f.ggSem = v[cGGSem].toLongLong();
  f.ggAnno = v[cGGAnno].toLongLong();
  f.gg18Mesi = v[cGG18Mesi].toLongLong();
  f.varMese = v[cVarMese].toDouble();
  f.varTrim = v[cVarTrim].toDouble();
  f.varSem = v[cVarSem].toDouble();
  f.varAnno = v[cVarAnno].toDouble();
  f.var18Mesi = v[cVar18Mesi].toDouble();
  f.volatilita = v[cVolatilita].toDouble();
  f.varianza = v[cVarianza].toDouble();
  return f;
}

// The descriptions of the row's codes.
void descrivi(RigaFondo& f, Descrizioni& d) {
  f.gestore = d.gestore(f.codGestore);
  f.categoria = d.categoria(f.codCategoria);
  f.tipologia = d.tipologia(f.tipo);
}

RigaFondo leggiRiga(const QVariantList& v, Descrizioni& d) {
  RigaFondo f = leggiValori(v);
  descrivi(f, d);
  return f;
}

// True when the product has a value in the recent window (any value found lies in it, so the
// newest is never older than the window); nullopt when the value search failed (it has told the
// user already). `nelProdotti`: the keys with a value of the products database in the window,
// read at once beforehand; only the others go through the whole value search (value packs and
// manual values).
std::optional<bool> valoreRecente(qint64 key, const QDate& oggi, const QSet<qint64>& nelProdotti) {
  if (nelProdotti.contains(key)) return true;
  // Both ends of the window count: with 40 days, a value dated exactly 40 days before `oggi` is
  // still recent, one of 41 days is not.
  const QDate inizio = oggi.addDays(-kGiorniValoreRecente);
  // The search returns only success or failure; what it found is in
  // `engine::state().valoriTrovati` and must be read before another search replaces it.
  if (!engine::cercavaloritutti(QString::number(key), text::toDisplay(oggi), text::toDisplay(inizio), 0, 0))
    return std::nullopt;
  const auto& v = engine::state().valoriTrovati;
  // The value examined is at index 1, so a list with fewer than two entries, or an empty entry
  // there, means that nothing was found.
  if (v.size() < 2 || v[1].vuota()) return false;
  return v[1].data >= inizio;
}

// Each callback is optional. Calling an empty `std::function` throws, hence the test in these
// three helpers; without `fermato` a search runs to its end.
void evento(const Avanzamento& a) {
  if (a.eventi) a.eventi();
}
void conta(const Avanzamento& a, int listati, int totale) {
  if (a.conteggio) a.conteggio(listati, totale);
}
bool fermo(const Avanzamento& a) { return a.fermato && a.fermato(); }

}  // namespace

// The variation is tested first, so when both ranges are wrong the message names the variation.
// For example "10" and "5" are refused because 5 < 10. The bounds are filled in even on a refusal,
// so the caller must look at `messaggio` before using them.
Intervalli leggiIntervalli(const QString& varDa, const QString& varA, const QString& volDa, const QString& volA) {
  Intervalli out;
  bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
  out.variazioneDa = text::parseNumber(varDa, &ok1);
  out.variazioneA = text::parseNumber(varA, &ok2);
  out.volatilitaDa = text::parseNumber(volDa, &ok3);
  out.volatilitaA = text::parseNumber(volA, &ok4);
  if (!ok1 || !ok2 || out.variazioneA < out.variazioneDa)
    out.messaggio = "Errore nell'intervallo di ricerca Variazione!";
  else if (!ok3 || !ok4 || out.volatilitaA < out.volatilitaDa)
    out.messaggio = QString::fromUtf8("Errore nell'intervallo di ricerca Volatilità!");
  return out;
}

VolatilitaLasciata lasciaVolatilita(const QString& testo, const QString& predefinito) {
  bool ok = false;
  const double v = text::parseNumber(testo, &ok);
  if (!ok || text::trim(testo).isEmpty()) return {predefinito, false};
  // The test for zero comes before the test of the sign, so a tiny negative number is not reported
  // as negative: -0,3 has magnitude 0,3, rounds to 0 and gives "0", while -2 gives `predefinito`
  // with `negativo` true.
  if (text::roundHalfEven(std::fabs(v), 0) == 0) return {"0", false};
  if (v < 0) return {predefinito, true};
  return {testo, false};
}

// The position of each text is its grid column. `elencoFondi` writes the same layout by index and
// `filtraRighe` reads columns 5 and 26, so a column moved here must move there too.
QStringList celleFondo(const RigaFondo& r, int numero) {
  const auto n = [](qint64 v) { return QString::number(v); };
  const auto p = [](double v) { return text::numberToText(v); };
  const auto f = [](double v) { return text::formatMoney(v); };
  return {n(numero),      r.isin,          n(r.key),          r.descr,          r.gestore,        r.valuta,
          n(r.ggUltValore), n(r.ggMese),   f(r.varMese),      n(r.ggTrim),      f(r.varTrim),     n(r.ggSem),
          f(r.varSem),    n(r.ggAnno),     f(r.varAnno),      n(r.gg18Mesi),    f(r.var18Mesi),   f(r.volatilita),
          p(r.varianza),  QString(),       p(r.varMese),      p(r.varTrim),     p(r.varSem),      p(r.varAnno),
          p(r.var18Mesi), p(r.volatilita), n(r.codGestore),   n(r.codCategoria), r.categoria,     r.tipologia};
}

grid::Elenco elencoFondi(const std::vector<RigaFondo>& righe) {
  grid::Elenco e;
  e.righe.reserve(righe.size());
  // Day counts and codes repeat from row to row: each one's text is made once.
  QHash<qint64, QString> interi;
  // The reference points into the hash and may be invalidated by the next insertion, so each use
  // copies the text into its cell at once.
  const auto n = [&interi](qint64 v) -> const QString& {
    auto it = interi.constFind(v);
    if (it == interi.constEnd()) it = interi.insert(v, QString::number(v));
    return *it;
  };
  static const QString zeroEuro = text::formatMoney(0), zero = text::numberToText(0);
  // Negative zero is sent through the normal formatting, because the shared zero texts would lose
  // its sign.
  const auto nullo = [](double v) { return v == 0 && !std::signbit(v); };  // -0 writes its sign
  const auto p = [&](double v) { return nullo(v) ? zero : text::numberToText(v); };
  // The order here pairs with `interiValori` in the loop, and `euroColonne` pairs with `euro`:
  // entry i of one is the column of entry i of the other. Changing one list alone puts figures
  // under the wrong column.
  const int interiColonne[] = {0, 2, 6, 7, 9, 11, 13, 15, 26, 27};
  const int euroColonne[] = {8, 10, 12, 14, 16, 17};
  for (int c : interiColonne) e.numeriDi(c).reserve(righe.size());
  for (int c : euroColonne) e.numeriDi(c).reserve(righe.size());
  for (const ColonnaColorata& c : kColonneColorate) e.numeriDi(c.gemella).reserve(righe.size());
  int numero = 0;
  for (const RigaFondo& r : righe) {
    // The row starts with 30 empty texts, so column 19 stays empty without being written. The list
    // is not resized afterwards, which keeps the pointer `t` valid.
    QStringList& riga = e.righe.emplace_back(kColonneFondi);  // written in place
    QString* t = riga.data();
    t[0] = grid::testoNumero(++numero);
    t[1] = r.isin;
    t[2] = QString::number(r.key);
    t[3] = r.descr;
    t[4] = r.gestore;
    t[5] = r.valuta;
    t[6] = n(r.ggUltValore);
    t[7] = n(r.ggMese);
    t[9] = n(r.ggTrim);
    t[11] = n(r.ggSem);
    t[13] = n(r.ggAnno);
    t[15] = n(r.gg18Mesi);
    const double euro[] = {r.varMese, r.varTrim, r.varSem, r.varAnno, r.var18Mesi, r.volatilita};
    for (int i = 0; i < 6; ++i) {
      double mostrato = 0;
      // For a plain zero `formatMoney` is not called and `mostrato` keeps its 0, so the column
      // still receives one number per row.
      t[euroColonne[i]] = nullo(euro[i]) ? zeroEuro : text::formatMoney(euro[i], mostrato);
      e.numeri[euroColonne[i]].push_back(mostrato);
    }
    t[18] = p(r.varianza);
    for (int i = 0; i < 6; ++i) t[20 + i] = p(euro[i]);
    t[26] = n(r.codGestore);
    t[27] = n(r.codCategoria);
    t[28] = r.categoria;
    t[29] = r.tipologia;
    const qint64 interiValori[] = {numero, r.key, r.ggUltValore, r.ggMese, r.ggTrim, r.ggSem, r.ggAnno, r.gg18Mesi,
                                   r.codGestore, r.codCategoria};
    for (int i = 0; i < 10; ++i) e.numeri[interiColonne[i]].push_back(static_cast<double>(interiValori[i]));
    // The number comes from the text of the plain twin, already written above: column 8 is
    // coloured by the number of column 20. A text that cannot be read gives NaN, so the list keeps
    // one entry per row.
    for (const ColonnaColorata& c : kColonneColorate) {
      bool ok = false;
      const double v = text::parseNumber(t[c.gemella], &ok);
      e.numeri[c.gemella].push_back(ok ? v : std::numeric_limits<double>::quiet_NaN());
    }
  }
  return e;
}

EsitoFondi ricercaProdotti(const CriteriFondi& c, const QDate& oggi, const Avanzamento& a) {
  // Each condition is added together with its parameter, because the values are bound in the order
  // of the question marks. The finished text and `par` are used again by the query on recent
  // values below.
  QString sql = "flagTLXMOT = 0";
  QVariantList par;
  if (c.tipo) {
    sql += " AND tipo = ?";
    par << *c.tipo;
  }
  sql += " AND GGUltValore <= ?";
  par << kMassimoGiorniUltValore;
  // SQL only asks for a volatility above 0; the typed range is applied in the loop. A product with
  // volatility 12 and a range of 0 to 10 therefore counts in `esaminati` but is not listed.
  if (c.modo == ModoVolatilita::Valida) sql += " AND volatilita > 0";
  if (c.modo == ModoVolatilita::ValoreRecente) sql += " AND volatilita = 0";
  const QString colonna = colonnaPeriodo(c.periodo);
  sql += QString(" AND %1 >= ? AND %1 <= ?").arg(colonna);
  par << c.variazioneDa << c.variazioneA;
  if (c.categoria) {
    sql += " AND Categoria = ?";
    par << *c.categoria;
  }
  // A null variation fails these comparisons just as 0 does. `VarMese` is not among them, so a
  // product with no change over the month can still be listed.
  if (c.modo != ModoVolatilita::Nessuno)
    sql += " AND VarTrim <> 0 AND VarSem <> 0 AND VarAnno <> 0 AND Var18Mesi <> 0";
  // The test for null is needed because comparing null with 'X' is not true in SQL, which would
  // drop products that have no mark.
  sql += " AND (Escluso <> 'X' OR Escluso IS NULL)";

  const db::Connection cn(shell::cnProdotti);
  // The rows' values are taken as the statement gives them; the records are then gone through
  // with the window's events and the code descriptions, once the statement has ended.
  std::vector<RigaFondo> righe;
  cn.forEachValues(QString("SELECT %1 FROM Prodotti WHERE %2 ORDER BY key ASC").arg(kColonneRiga, sql), par,
                   [&righe](const QVariantList& v) {
                     righe.push_back(leggiValori(v));
                     return true;
                   });
  QSet<qint64> recenti;
  if (c.modo == ModoVolatilita::ValoreRecente) {
    // One query finds the keys with a value in the window, sparing a value search for each of
    // them. The parameters of the inner condition come first and the two dates last, as the
    // question marks do.
    for (const db::Row& r : cn.query("SELECT DISTINCT key FROM ValoriProdotti WHERE key IN (SELECT key FROM Prodotti "
                                     "WHERE " + sql + ") AND data >= ? AND data <= ?",
                                     par + QVariantList{oggi.addDays(-kGiorniValoreRecente), oggi}))
      recenti.insert(r.integer("key"));
  }
  EsitoFondi e;
  // Set before the loop, so it gives the full number of rows even when the search is stopped
  // early.
  e.esaminati = static_cast<int>(righe.size());
  Descrizioni d;
  for (RigaFondo& f : righe) {
    evento(a);
    bool elenca = true;
    if (c.modo == ModoVolatilita::Valida) elenca = c.volatilitaDa <= f.volatilita && f.volatilita <= c.volatilitaA;
    if (c.modo == ModoVolatilita::ValoreRecente) {
      const std::optional<bool> recente = valoreRecente(f.key, oggi, recenti);
      // A failed value search ends the whole search, since it would probably fail for the next
      // product too; the rows listed so far are returned with `fermato` set.
      if (!recente) {
        e.fermato = true;
        break;
      }
      elenca = *recente;
    }
    if (elenca) {
      // Descriptions are looked up just for listed rows. The row is then moved into the result, so
      // `f` must not be read after this.
      descrivi(f, d);
      e.righe.push_back(std::move(f));
    }
    conta(a, static_cast<int>(e.righe.size()), e.esaminati);
    // The stop is read after the record has been handled and counted, so the current product stays
    // in the result.
    if (fermo(a)) {
      e.fermato = true;
      break;
    }
  }
  return e;
}

QString messaggioNessunProdotto(ModoVolatilita modo) {
  switch (modo) {
    case ModoVolatilita::Valida: return QString::fromUtf8("Nessun prodotto con Volatilità valida trovato!");
    case ModoVolatilita::ValoreRecente:
      // The number shown comes from the constant that sets the window, so message and search stay
      // in step.
      return QString("Nessun prodotto con almeno un valore negli ultimi %1!").arg(kGiorniValoreRecente);
    case ModoVolatilita::Nessuno: break;
  }
  return "Nessun prodotto trovato!";
}

std::vector<qint64> chiaviUtilizzate() {
  // UNION removes duplicates across the two tables, so a product both moved and proposed appears
  // once; the sort applies to the joined result.
  const auto righe = db::Connection(shell::cnDbBrixo)
                         .query("SELECT codProd FROM ProdottiMovimenti WHERE codProd < ? UNION "
                                "SELECT codProd FROM AssetElementi WHERE codProd < ? ORDER BY 1",
                                {engine::codProdPCT, engine::codProdPCT});
  std::vector<qint64> out;
  out.reserve(righe.size());
  for (const db::Row& r : righe) {
    if (r.isNull("codProd")) continue;
    const qint64 key = r.integer("codProd");
    // Called for its effect: it leaves `flagRedditoFisso` in the shell state for this key, and the
    // next line reads it. Another product lookup between the two could replace the flag.
    shell::tipoProdotto(key);
    if (shell::state().flagRedditoFisso == 0) out.push_back(key);
  }
  return out;
}

EsitoFondi ricercaProdottiUtilizzati(std::optional<qint64> categoria, const Avanzamento& a) {
  // A named object, so that it lasts until the function returns and covers both the type lookups
  // in `chiaviUtilizzate` and the row reads in the loop.
  const engine::detail::LettureComputo letture;  // each key's type, then its catalogue row
  const std::vector<qint64> chiavi = chiaviUtilizzate();
  EsitoFondi e;
  e.esaminati = static_cast<int>(chiavi.size());
  const db::Connection cn(shell::cnProdotti);
  const QString sql = QString("SELECT %1 FROM Prodotti WHERE key = ?").arg(kColonneRiga);
  Descrizioni d;
  for (qint64 key : chiavi) {
    evento(a);
    // A key without a catalogue row is passed over with no count callback, though it is part of
    // `esaminati`; the stop is still checked for it.
    if (const auto r = cn.first(sql, {key})) {
      const QVariantList& v = r->values();
      // The category is compared on the raw value first, so a product of another category costs no
      // description lookup.
      if (!categoria || v[cCategoria].toLongLong() == *categoria) e.righe.push_back(leggiRiga(v, d));
      conta(a, static_cast<int>(e.righe.size()), e.esaminati);
    }
    if (fermo(a)) {
      e.fermato = true;
      break;
    }
  }
  return e;
}

std::vector<int> filtraRighe(const std::vector<QStringList>& righe, qint64 codGestore, const QString& valuta) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
    const QStringList& r = righe[i];
    // A row too short to have column 26 counts as manager 0. With `codGestore` 12, a cell "12"
    // passes, while a missing or empty one gives 0 and is skipped.
    const qint64 gestore = r.size() > 26 ? static_cast<qint64>(text::val(r[26])) : 0;
    const QString val = r.size() > 5 ? r[5] : QString();
    if (codGestore > 0 && gestore != codGestore) continue;
    // The currency must match exactly, including case; "TUTTE" switches the test off.
    if (valuta != "TUTTE" && val != valuta) continue;
    out.push_back(i);
  }
  return out;
}

std::optional<MedieCategoria> medieCategoria(qint64 key) {
  const auto r = db::Connection(shell::cnProdotti).first("SELECT * FROM ProdottiCategoria WHERE key = ?", {key});
  if (!r) return std::nullopt;
  MedieCategoria m;
  // The number of products is asked for separately, while the averages are the ones stored in the
  // row. Without a row the function has already returned, so no count is made.
  m.numProdotti = shell::contaProdottiCategoria(key);
  m.mese = r->number("MVarMese");
  m.trim = r->number("MVarTrim");
  m.sem = r->number("MVarSem");
  m.anno = r->number("MVarAnno");
  m.dueAnni = r->number("MVar18Mesi");
  return m;
}

}  // namespace screening
