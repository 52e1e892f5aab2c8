/*
 * Reads the product movements of one portfolio into plain rows with their totals, then turns such
 * rows into the 28 texts of the movements grid. leggiMovimentiProdotti builds the query from the
 * conditions, filters and sums while it reads, and keeps the rows newest first. RigheProdotti
 * takes those rows over and does its database look-ups when it is made, so the texts it gives
 * later come from memory alone. The grid can hold it and ask for rows as needed, or
 * elencoMovimentiProdotti can write every row at once. Headings, widths and cell texts are tied
 * together only by column position.
 */
#include "movements/ListaProdotti.h"

#include <QHash>
#include <cmath>
#include <cstring>

#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/text/TestiRipetuti.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Finestre.h"
#include "shell/Lookups.h"

namespace movements {
namespace {

// Whether a row's cedDiv is among those asked for. A value other than 0, 1 and 2 passes only
// Tutti: a 3 is not even among Altri, which keeps just 0.
bool passaFiltro(FiltroCedDiv f, int cedDiv) {
  switch (f) {
    case FiltroCedDiv::Tutti: return true;
    case FiltroCedDiv::Ced: return cedDiv == 1;
    case FiltroCedDiv::Div: return cedDiv == 2;
    case FiltroCedDiv::CedDiv: return cedDiv == 1 || cedDiv == 2;
    case FiltroCedDiv::Altri: return cedDiv == 0;
  }
  return true;
}

// The fees as the list writes them: rounded to four decimals.
double quattro(double v) { return text::roundHalfAwayFromZero(v, 4); }

// "0", as most rows have it in their columns of codes and marks: one text they all share.
const QString& zeroTesto() {
  static const QString zero = QStringLiteral("0");
  return zero;
}

// A function of its own because both the column's width bound and the cache of repeated rates are
// given it; the zero text in testo() has to keep the same format.
QString testoCambio(double v) { return text::formatNumber(v, "#,##0.00000"); }

// Builds a row from the columns by their place in the SELECT of leggiMovimentiProdotti: a column
// added or moved there must be renumbered here too.
RigaProdotto leggiRiga(const db::RowView& v) {
  RigaProdotto m;
  m.key = v.integer(0);
  m.codprod = v.integer(1);
  m.datope = text::fromIsoUtf8(v.utf8(2));
  m.importo = v.number(3);
  m.quote = v.number(4);
  m.quoteDopoOp = v.number(5);
  m.valoreDopoOp = v.number(6);
  m.codPCT = v.integer(7);
  m.cedDiv = static_cast<int>(v.integer(8));  // as toInt() gives it, without its conversion
  m.blocco = static_cast<int>(v.integer(9));
  m.bolli = v.number(10);
  m.spese = v.number(11);
  m.commissioni = v.number(12);
  m.imposte = v.number(13);
  m.rappCambio = v.number(14);
  // rateoCed and scoperto are kept as text so that a Null stays apart from a 0: the Null leaves
  // the field unset, the 0 gives "0". In the grid both end as "0".
  if (!v.isNull(15)) {
    const double rateo = v.number(15);
    m.rateoCed = rateo == 0 ? zeroTesto() : text::numberToText(rateo);
  }
  if (!v.isNull(16)) {
    const qint64 scoperto = v.integer(16);
    m.scoperto = scoperto == 0 ? zeroTesto() : QString::number(scoperto);
  }
  return m;
}

}  // namespace

// The date and product conditions go into the SQL; the cedDiv filter and the limit of n rows are
// applied while reading, so the totals cover exactly the rows kept.
ElencoProdotti leggiMovimentiProdotti(const CondizioniProdotti& c) {
  QString sql =
      "SELECT key, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, codPCT, cedDiv, blocco, Bolli, Spese, "
      "Commissioni, Imposte, rappCambio, rateoCed, scoperto FROM ProdottiMovimenti WHERE codport = ?";
  // The values are bound by position: each one is added together with its "?", portfolio first,
  // then dates, then product.
  QVariantList p{c.codPort};
  switch (c.selezione) {
    case SelezioneProdotti::Ultimi:
      sql += " AND datope <= ?";
      p << text::toIso(c.riferimento);
      break;
    case SelezioneProdotti::Prossimi:
      sql += " AND datope >= ?";
      p << text::toIso(c.riferimento);
      break;
    case SelezioneProdotti::Tutti: break;
    case SelezioneProdotti::Data:
      sql += " AND datope >= ? AND datope <= ?";
      p << text::toIso(c.da) << text::toIso(c.a);
      break;
  }
  // A product code of 0 stands for every product of the portfolio.
  if (c.codProd != 0) {
    sql += " AND codprod = ?";
    p << c.codProd;
  }
  // Newest day first and, within a day, highest key first; the amount decides only between equal
  // keys.
  sql += " ORDER BY datope DESC, key DESC, importo DESC";

  ElencoProdotti e;
  // The limit n counts for these two selections only; Tutti and Data ignore it.
  const bool perNumero = c.selezione == SelezioneProdotti::Ultimi || c.selezione == SelezioneProdotti::Prossimi;
  TotaliProdotti& t = e.totali;
  db::Connection(shell::cnDbBrixo).forEachView(sql, p, [&](const db::RowView& v) {
    // Set before the limit and the filter, so it tells that the query found something even when no
    // row is kept.
    e.righeLette = true;
    // The limit counts rows kept, not rows read, which is why it is not in the SQL. With n = 2 and
    // the filter Ced, rows of cedDiv 1, 0, 1, 1 keep the first and the third, and the fourth ends
    // the reading.
    if (perNumero && static_cast<qint64>(e.righe.size()) >= c.n) return false;
    RigaProdotto m = leggiRiga(v);
    if (!passaFiltro(c.filtro, m.cedDiv)) return true;
    // The sign alone decides the side. An amount of 0 counts among the purchases and adds nothing
    // to their sum.
    if (m.importo < 0) {
      ++t.nrVendite;
      t.vendite += std::fabs(m.importo);
    } else {
      ++t.nrAcquisti;
      t.acquisti += m.importo;
    }
    // Each fee is rounded before it is added, so the totals agree with the figures in the grid:
    // two fees of 0,00004 add up to 0, where rounding their sum would give 0,0001.
    t.bolli += quattro(m.bolli);
    t.spese += quattro(m.spese);
    t.commissioni += quattro(m.commissioni);
    t.imposte += quattro(m.imposte);
    e.righe.push_back(std::move(m));
    return true;
  });
  return e;
}

// The order is that of the kCol positions by which RigheProdotti writes its cells; a new column
// needs its place here, in the widths and in testo().
const QStringList& intestazioniProdotti() {
  static const QStringList h = {"Nr.",        "Data op.",        "Imp. Vendite", "Imp. Acquisti", "Denominazione",
                                "Val.",       "Quote op.",       "Valore Dopo Op.", "keyMov",     "-",
                                "Quote Dopo Op.", "isin",        "codProd",      "S",             "keyPCT",
                                "cedDiv",     "Bl",              "dbldata",      "Bolli",         "Spese",
                                "Comm.",      "Imposte",         "Cambio",       "dbldataOrd",    "keyMovOrd",
                                "rateoCed",   "codShort",        "Short"};
  return h;
}

// One width for each heading, in the same order. The columns of width 1 carry codes and sort
// values rather than texts to read.
const std::vector<int>& larghezzeProdotti() {
  static const std::vector<int> w = {500,  1300, 1300, 1300, 5000, 550,  2000, 2000, 1, 1, 2000, 1, 1,   250,
                                     1,    1,    250,  1,    1000, 1000, 1000, 1000, 1000, 1, 1, 1, 1, 550};
  return w;
}

// The mark of the "S" column: "Q" for an amount without units, "I" for units without an amount,
// "C" and "D" for cedDiv 1 and 2. The cedDiv marks do not look at the figures: -50 with 0 units
// gives "Q" when cedDiv is 0 but "D" when it is 2. An ordinary row with both figures, or with
// neither, has no mark.
QString segnoStato(const RigaProdotto& r) {
  static const QString q = "Q", i = "I", c = "C", d = "D";  // shared by the rows of a list
  if (r.cedDiv == 0 && r.quote == 0 && r.importo != 0) return q;
  if (r.cedDiv == 0 && r.importo == 0 && r.quote != 0) return i;
  if (r.cedDiv == 1) return c;
  if (r.cedDiv == 2) return d;
  return QString();
}

namespace {

// The rows of a list as the grid's source. What each row's texts need from the database (its
// product's description, currency and ISIN, a repurchase agreement's description) is read when
// the source is made, once for each product and agreement; the texts are made from plain values
// alone, when the grid asks. The texts rows have in common are made once and shared: the
// products' own, the marks, the days, and the figures most rows hold 0 in.
class RigheProdotti : public grid::RigheDaScrivere {
 public:
  // One pass over the rows does the look-ups and gathers the width bounds. Every row's product
  // must enter prodotti_ here, since prodotto() later takes it as found.
  explicit RigheProdotti(std::vector<RigaProdotto> righe) : righe_(std::move(righe)) {
    // The figures' columns, bounded for the grid's fit, as testo() writes them.
    grid::CifreColonna vendite, acquisti, valori, quote, quoteDopo, oneri[4], cambi;
    bool giorni = true;
    for (const RigaProdotto& r : righe_) {
      if (!prodotti_.contains(r.codprod))
        prodotti_.insert(r.codprod, {shell::descrProdotto(r.codprod), shell::valutaProdotto(r.codprod),
                                     shell::isinProdotto(r.codprod), QString::number(r.codprod)});
      if (r.codprod == engine::codProdPCT && !accordi_.contains(r.codPCT)) accordi_.insert(r.codPCT, shell::descrPCT(r.codPCT));
      if (r.importo < 0) vendite.figura(std::fabs(r.importo));
      if (r.importo > 0) acquisti.figura(r.importo);
      // The bound is taken on the figure rounded as testo() rounds it; a different rounding here
      // could make the bound too short for the text.
      valori.figura(shell::arrotonda2(r.valoreDopoOp));
      quote.figura(r.quote);
      quoteDopo.figura(r.quoteDopoOp);
      const double fees[] = {r.bolli, r.spese, r.commissioni, r.imposte};
      for (int k = 0; k < 4; ++k) oneri[k].figura(quattro(fees[k]));
      cambi.figura(r.rappCambio);
      giorni = giorni && (!r.datope.isValid() || (r.datope.year() >= 1 && r.datope.year() <= 9999));
    }
    QString (*const euro)(double) = &text::formatMoney;
    QString (*const unita)(double) = &text::formatUnits;
    // The "0,00" of these columns is added by hand: a sale writes it under purchases and a
    // purchase under sales, yet neither passes that zero to figura().
    for (grid::CifreColonna* c : {&vendite, &acquisti, &valori}) c->testo(text::formatMoney(0));
    // -1 stands for a column without a bound, the value cifreAlPiu() also gives outside the table.
    cifre_.assign(kNumColonneProdotti, -1);
    cifre_[kColNr] = static_cast<int>(QString::number(righe_.size()).size());
    cifre_[kColData] = giorni ? 8 : -1;
    cifre_[kColVendite] = vendite.cifre(euro);
    cifre_[kColAcquisti] = acquisti.cifre(euro);
    cifre_[kColValoreDopo] = valori.cifre(euro);
    cifre_[kColQuote] = quote.cifre(unita);
    cifre_[kColQuoteDopo] = quoteDopo.cifre(unita);
    const int colonneOneri[] = {kColBolli, kColSpese, kColComm, kColImposte};
    for (int k = 0; k < 4; ++k) cifre_[colonneOneri[k]] = oneri[k].cifre(unita);
    cifre_[kColCambio] = cambi.cifre(&testoCambio);
  }
  int quante() const override { return static_cast<int>(righe_.size()); }
  int cifreAlPiu(int col) const override { return col >= 0 && col < int(cifre_.size()) ? cifre_[col] : -1; }
  QStringList riga(int i) const override {
    QStringList c(kNumColonneProdotti);  // written in place
    QString* t = c.data();
    for (int col = 0; col < kNumColonneProdotti; ++col) {
      // The two sort columns repeat cells already written, which works because the loop goes left
      // to right: 17 is filled before 23, and 8 before 24.
      if (col == kColDataOrd) t[col] = t[kColDblData];
      else if (col == kColKeyOrd) t[col] = t[kColKeyMov];
      else t[col] = testo(i, col);
    }
    return c;
  }
  // The text of one cell, from the row and the maps filled by the constructor. Zeros take a shared
  // text before any formatting or cache look-up.
  QString testo(int i, int col) const override {
    static const QString zeroEuro = text::formatMoney(0), zeroQuattro = text::formatUnits(0),
                         zeroCambio = text::formatNumber(0, "#,##0.00000");
    static const QString cedDiv[] = {"0", "1", "2"};
    static const QString bloccato = "B", libero = " ", corto = "S";
    const RigaProdotto& r = righe_[i];
    const auto unita = [](double v) { return v == 0 ? zeroQuattro : text::formatUnits(v); };
    const auto ripetute = [](text::TestiRipetuti& testi, double v) { return v == 0 ? zeroQuattro : testi(v); };
    switch (col) {
      case kColNr: return grid::testoNumero(i + 1);
      case kColData: return giorno(r).data;
      case kColVendite: return r.importo < 0 ? text::formatMoney(std::fabs(r.importo)) : zeroEuro;
      case kColAcquisti: return r.importo > 0 ? text::formatMoney(r.importo) : zeroEuro;
      case kColDenominazione:
        // Rows of the product codProdPCT are named after their agreement; the constructor fills
        // accordi_ for those rows only.
        return r.codprod == engine::codProdPCT ? accordi_.value(r.codPCT) : prodotto(r).descr;
      case kColValuta: return prodotto(r).valuta;
      case kColQuote: return ripetute(quoteOp_, r.quote);
      case kColValoreDopo: {
        // Compared with 0 after rounding, so a tiny remainder, even a negative one, takes the
        // shared zero text.
        const double valore = shell::arrotonda2(r.valoreDopoOp);
        return valore == 0 ? zeroEuro : text::formatMoney(valore);
      }
      case kColKeyMov:
      case kColKeyOrd: return QString::number(r.key);
      case kColQuoteDopo: return unita(r.quoteDopoOp);
      case kColIsin: return prodotto(r).isin;
      case kColCodProd: return prodotto(r).codice;
      case kColStato: return segnoStato(r);
      case kColKeyPCT: return r.codPCT == 0 ? zeroTesto() : QString::number(r.codPCT);
      // The range is checked before the table is indexed; other codes are written out.
      case kColCedDiv: return r.cedDiv >= 0 && r.cedDiv <= 2 ? cedDiv[r.cedDiv] : QString::number(r.cedDiv);
      case kColBlocco: return r.blocco != 0 ? bloccato : libero;
      case kColDblData:
      case kColDataOrd: return giorno(r).numero;
      // The four fee columns share one cache, keyed on the rounded fee.
      case kColBolli: return ripetute(oneri_, quattro(r.bolli));
      case kColSpese: return ripetute(oneri_, quattro(r.spese));
      case kColComm: return ripetute(oneri_, quattro(r.commissioni));
      case kColImposte: return ripetute(oneri_, quattro(r.imposte));
      case kColCambio: return r.rappCambio == 0 ? zeroCambio : cambi_(r.rappCambio);
      case kColRateo: return r.rateoCed.isEmpty() ? zeroTesto() : r.rateoCed;
      case kColCodShort: return r.scoperto.isEmpty() ? zeroTesto() : r.scoperto;
      case kColShort: return r.scoperto == QLatin1String("1") ? corto : QString();
      default: return QString();
    }
  }
  // The numbers of the columns the date heading sorts on, one a row: the key and the day's number.
  std::vector<std::vector<double>> numeri() const {
    // Indexed by column like the cells: only the two sort columns are filled, one number a row in
    // row order, and the others stay empty.
    std::vector<std::vector<double>> n(kColKeyOrd + 1);
    n[kColKeyOrd].reserve(righe_.size());
    n[kColDataOrd].reserve(righe_.size());
    for (const RigaProdotto& r : righe_) {
      n[kColKeyOrd].push_back(double(r.key));
      n[kColDataOrd].push_back(double(text::dateNumber(r.datope)));
    }
    return n;
  }

 private:
  struct Prodotto {
    QString descr, valuta, isin, codice;
  };
  struct Giorno {
    QString data, numero;  // dd/mm/yy and the day's number
  };
  const Prodotto& prodotto(const RigaProdotto& r) const { return *prodotti_.constFind(r.codprod); }
  // Fills the cache on first use of a day, even from const calls. Copy the text out before asking
  // for another day, as an insertion may move the entries.
  const Giorno& giorno(const RigaProdotto& r) const {
    auto g = giorni_.constFind(r.datope.toJulianDay());
    if (g == giorni_.constEnd())
      g = giorni_.insert(r.datope.toJulianDay(), {text::toDisplayShort(r.datope), QString::number(text::dateNumber(r.datope))});
    return *g;
  }
  static QString testoUnita(double v) { return text::formatUnits(v); }
  // Not to be changed after construction: the bounds and the look-ups describe exactly these rows.
  std::vector<RigaProdotto> righe_;
  std::vector<int> cifre_;  // by column
  QHash<qint64, Prodotto> prodotti_;
  QHash<qint64, QString> accordi_;
  mutable QHash<qint64, Giorno> giorni_;  // by day: the rows of one day share its texts
  // The units of the operations, the fees and the exchange rates repeat from row to row.
  mutable text::TestiRipetuti quoteOp_{&RigheProdotti::testoUnita}, oneri_{&RigheProdotti::testoUnita}, cambi_{&testoCambio};
};

}  // namespace

// Takes the rows over for a grid that asks for texts later. numeri is replaced, not added to, and
// is in the order of the rows given.
std::shared_ptr<const grid::RigheDaScrivere> righeMovimentiProdotti(std::vector<RigaProdotto> righe,
                                                                     std::vector<std::vector<double>>& numeri) {
  auto sorgente = std::make_shared<const RigheProdotti>(std::move(righe));
  numeri = sorgente->numeri();
  return sorgente;
}

// The eager form: it works on a copy of the rows and writes every text before returning.
grid::Elenco elencoMovimentiProdotti(const std::vector<RigaProdotto>& righe) {
  const RigheProdotti sorgente(righe);
  grid::Elenco e;
  for (std::vector<double>& colonna : sorgente.numeri()) e.numeri.push_back(std::move(colonna));
  e.righe.reserve(righe.size());
  for (int i = 0; i < sorgente.quante(); ++i) e.righe.push_back(sorgente.riga(i));
  return e;
}

std::vector<QStringList> testiMovimentiProdotti(const std::vector<RigaProdotto>& righe) {
  return std::move(elencoMovimentiProdotti(righe).righe);
}

// Joins the three boxes into dd/mm/yyyy. A two-digit year above 50 falls in the 1900s, the rest in
// the 2000s: 5, 3, 24 gives "05/03/2024", while year 51 gives 1951 and 50 gives 2050. No value
// when isDate refuses the result.
std::optional<QString> creadata(const QString& giorno, const QString& mese, const QString& anno) {
  const int a = static_cast<int>(text::val(anno));
  const QString secolo = a > 50 ? "19" : "20";
  const QString testo = text::zeroPad(static_cast<qint64>(text::val(giorno)), 2) + "/" +
                        text::zeroPad(static_cast<qint64>(text::val(mese)), 2) + "/" + secolo +
                        text::zeroPad(a % 100, 2);
  if (!text::isDate(testo)) return std::nullopt;
  return testo;
}

}  // namespace movements
