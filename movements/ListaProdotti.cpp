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

QString testoCambio(double v) { return text::formatNumber(v, "#,##0.00000"); }

RigaProdotto leggiRiga(const QVariantList& v) {
  RigaProdotto m;
  m.key = v[0].toLongLong();
  m.codprod = v[1].toLongLong();
  m.datope = text::fromIso(v[2].toString());
  m.importo = v[3].toDouble();
  m.quote = v[4].toDouble();
  m.quoteDopoOp = v[5].toDouble();
  m.valoreDopoOp = v[6].toDouble();
  m.codPCT = v[7].toLongLong();
  m.cedDiv = static_cast<int>(v[8].toLongLong());  // as toInt() gives it, without its conversion
  m.blocco = static_cast<int>(v[9].toLongLong());
  m.bolli = v[10].toDouble();
  m.spese = v[11].toDouble();
  m.commissioni = v[12].toDouble();
  m.imposte = v[13].toDouble();
  m.rappCambio = v[14].toDouble();
  if (!v[15].isNull()) {
    const double rateo = v[15].toDouble();
    m.rateoCed = rateo == 0 ? zeroTesto() : text::numberToText(rateo);
  }
  if (!v[16].isNull()) {
    const qint64 scoperto = v[16].toLongLong();
    m.scoperto = scoperto == 0 ? zeroTesto() : QString::number(scoperto);
  }
  return m;
}

}  // namespace

ElencoProdotti leggiMovimentiProdotti(const CondizioniProdotti& c) {
  QString sql =
      "SELECT key, codprod, datope, importo, quote, quoteDopoOp, valoreDopoOp, codPCT, cedDiv, blocco, Bolli, Spese, "
      "Commissioni, Imposte, rappCambio, rateoCed, scoperto FROM ProdottiMovimenti WHERE codport = ?";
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
  if (c.codProd != 0) {
    sql += " AND codprod = ?";
    p << c.codProd;
  }
  sql += " ORDER BY datope DESC, key DESC, importo DESC";

  ElencoProdotti e;
  const bool perNumero = c.selezione == SelezioneProdotti::Ultimi || c.selezione == SelezioneProdotti::Prossimi;
  TotaliProdotti& t = e.totali;
  db::Connection(shell::cnDbBrixo).forEachValues(sql, p, [&](const QVariantList& v) {
    e.righeLette = true;
    if (perNumero && static_cast<qint64>(e.righe.size()) >= c.n) return false;
    RigaProdotto m = leggiRiga(v);
    if (!passaFiltro(c.filtro, m.cedDiv)) return true;
    if (m.importo < 0) {
      ++t.nrVendite;
      t.vendite += std::fabs(m.importo);
    } else {
      ++t.nrAcquisti;
      t.acquisti += m.importo;
    }
    t.bolli += quattro(m.bolli);
    t.spese += quattro(m.spese);
    t.commissioni += quattro(m.commissioni);
    t.imposte += quattro(m.imposte);
    e.righe.push_back(std::move(m));
    return true;
  });
  return e;
}

const QStringList& intestazioniProdotti() {
  static const QStringList h = {"Nr.",        "Data op.",        "Imp. Vendite", "Imp. Acquisti", "Denominazione",
                                "Val.",       "Quote op.",       "Valore Dopo Op.", "keyMov",     "-",
                                "Quote Dopo Op.", "isin",        "codProd",      "S",             "keyPCT",
                                "cedDiv",     "Bl",              "dbldata",      "Bolli",         "Spese",
                                "Comm.",      "Imposte",         "Cambio",       "dbldataOrd",    "keyMovOrd",
                                "rateoCed",   "codShort",        "Short"};
  return h;
}

const std::vector<int>& larghezzeProdotti() {
  static const std::vector<int> w = {500,  1300, 1300, 1300, 5000, 550,  2000, 2000, 1, 1, 2000, 1, 1,   250,
                                     1,    1,    250,  1,    1000, 1000, 1000, 1000, 1000, 1, 1, 1, 1, 550};
  return w;
}

QString segnoStato(const RigaProdotto& r) {
  static const QString q = "Q", i = "I", c = "C", d = "D";  // shared by the rows of a list
  if (r.cedDiv == 0 && r.quote == 0 && r.importo != 0) return q;
  if (r.cedDiv == 0 && r.importo == 0 && r.quote != 0) return i;
  if (r.cedDiv == 1) return c;
  if (r.cedDiv == 2) return d;
  return QString();
}

grid::Elenco elencoMovimentiProdotti(const std::vector<RigaProdotto>& righe) {
  struct Prodotto {
    QString descr, valuta, isin, codice;
  };
  // The texts rows have in common are made once and shared: the products' own, the marks, and
  // the figures most rows hold 0 in.
  static const QString zeroEuro = text::formatMoney(0), zeroQuattro = text::formatUnits(0),
                       zeroCambio = text::formatNumber(0, "#,##0.00000");
  static const QString cedDiv[] = {"0", "1", "2"};
  static const QString bloccato = "B", libero = " ", corto = "S";
  const auto numero = [](qint64 v) { return v == 0 ? zeroTesto() : QString::number(v); };
  const auto unita = [](double v) { return v == 0 ? zeroQuattro : text::formatUnits(v); };
  QString (*const formatUnits)(double) = &text::formatUnits;
  // The units of the operations, the fees and the exchange rates repeat from row to row.
  text::TestiRipetuti quoteOp(formatUnits), oneri(formatUnits), cambi(&testoCambio);
  const auto ripetute = [](text::TestiRipetuti& testi, double v) { return v == 0 ? zeroQuattro : testi(v); };
  struct Giorno {
    QString data, numero;  // dd/mm/yy and the day's number
  };
  QHash<qint64, Prodotto> prodotti;
  QHash<qint64, QString> accordi;
  QHash<qint64, Giorno> giorni;  // by day: the rows of one day share its texts
  grid::Elenco e;
  e.righe.reserve(righe.size());
  // The columns a sort on the date heading orders on, with the numbers their texts show.
  std::vector<double>& chiavi = e.numeriDi(kColKeyOrd);
  std::vector<double>& numeriGiorni = e.numeriDi(kColDataOrd);
  chiavi.reserve(righe.size());
  numeriGiorni.reserve(righe.size());
  int nr = 0;
  for (const RigaProdotto& r : righe) {
    auto it = prodotti.find(r.codprod);
    if (it == prodotti.end())
      it = prodotti.insert(r.codprod, {shell::descrProdotto(r.codprod), shell::valutaProdotto(r.codprod),
                                       shell::isinProdotto(r.codprod), QString::number(r.codprod)});
    const qint64 giorno = text::dateNumber(r.datope);
    auto g = giorni.constFind(r.datope.toJulianDay());
    if (g == giorni.constEnd())
      g = giorni.insert(r.datope.toJulianDay(), {text::toDisplayShort(r.datope), QString::number(giorno)});
    QStringList& c = e.righe.emplace_back(kNumColonneProdotti);  // written in place
    QString* t = c.data();
    t[kColNr] = grid::testoNumero(++nr);
    t[kColData] = g->data;
    t[kColVendite] = r.importo < 0 ? text::formatMoney(std::fabs(r.importo)) : zeroEuro;
    t[kColAcquisti] = r.importo > 0 ? text::formatMoney(r.importo) : zeroEuro;
    t[kColDenominazione] = it->descr;
    if (r.codprod == engine::codProdPCT) {
      auto a = accordi.find(r.codPCT);
      if (a == accordi.end()) a = accordi.insert(r.codPCT, shell::descrPCT(r.codPCT));
      t[kColDenominazione] = *a;
    }
    t[kColValuta] = it->valuta;
    t[kColQuote] = ripetute(quoteOp, r.quote);
    const double valore = shell::arrotonda2(r.valoreDopoOp);
    t[kColValoreDopo] = valore == 0 ? zeroEuro : text::formatMoney(valore);
    t[kColKeyMov] = QString::number(r.key);
    t[kColQuoteDopo] = unita(r.quoteDopoOp);
    t[kColIsin] = it->isin;
    t[kColCodProd] = it->codice;
    t[kColStato] = segnoStato(r);
    t[kColKeyPCT] = numero(r.codPCT);
    t[kColCedDiv] = r.cedDiv >= 0 && r.cedDiv <= 2 ? cedDiv[r.cedDiv] : QString::number(r.cedDiv);
    t[kColBlocco] = r.blocco != 0 ? bloccato : libero;
    t[kColDblData] = g->numero;
    t[kColBolli] = ripetute(oneri, quattro(r.bolli));
    t[kColSpese] = ripetute(oneri, quattro(r.spese));
    t[kColComm] = ripetute(oneri, quattro(r.commissioni));
    t[kColImposte] = ripetute(oneri, quattro(r.imposte));
    t[kColCambio] = r.rappCambio == 0 ? zeroCambio : cambi(r.rappCambio);
    t[kColDataOrd] = t[kColDblData];
    t[kColKeyOrd] = t[kColKeyMov];
    t[kColRateo] = r.rateoCed.isEmpty() ? zeroTesto() : r.rateoCed;
    t[kColCodShort] = r.scoperto.isEmpty() ? zeroTesto() : r.scoperto;
    if (t[kColCodShort] == QLatin1String("1")) t[kColShort] = corto;
    chiavi.push_back(double(r.key));
    numeriGiorni.push_back(double(giorno));
  }
  return e;
}

std::vector<QStringList> testiMovimentiProdotti(const std::vector<RigaProdotto>& righe) {
  return std::move(elencoMovimentiProdotti(righe).righe);
}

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
