#include "movements/ListaProdotti.h"

#include <QHash>
#include <cmath>

#include "engine/State.h"
#include "platform/db/Db.h"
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

RigaProdotto leggiRiga(const db::Row& r) {
  RigaProdotto m;
  m.key = r.value(0).toLongLong();
  m.codprod = r.value(1).toLongLong();
  m.datope = text::fromIso(r.value(2).toString());
  m.importo = r.value(3).toDouble();
  m.quote = r.value(4).toDouble();
  m.quoteDopoOp = r.value(5).toDouble();
  m.valoreDopoOp = r.value(6).toDouble();
  m.codPCT = r.value(7).toLongLong();
  m.cedDiv = r.value(8).toInt();
  m.blocco = r.value(9).toInt();
  m.bolli = r.value(10).toDouble();
  m.spese = r.value(11).toDouble();
  m.commissioni = r.value(12).toDouble();
  m.imposte = r.value(13).toDouble();
  m.rappCambio = r.value(14).toDouble();
  m.rateoCed = r.value(15).isNull() ? QString() : text::numberToText(r.value(15).toDouble());
  m.scoperto = r.value(16).isNull() ? QString() : QString::number(r.value(16).toLongLong());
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
  db::Connection(shell::cnDbBrixo).forEach(sql, p, [&](const db::Row& r) {
    e.righeLette = true;
    if (perNumero && static_cast<qint64>(e.righe.size()) >= c.n) return false;
    RigaProdotto m = leggiRiga(r);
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
  if (r.cedDiv == 0 && r.quote == 0 && r.importo != 0) return "Q";
  if (r.cedDiv == 0 && r.importo == 0 && r.quote != 0) return "I";
  if (r.cedDiv == 1) return "C";
  if (r.cedDiv == 2) return "D";
  return QString();
}

std::vector<QStringList> testiMovimentiProdotti(const std::vector<RigaProdotto>& righe) {
  struct Prodotto {
    QString descr, valuta, isin;
  };
  QHash<qint64, Prodotto> prodotti;
  QHash<qint64, QString> accordi;
  std::vector<QStringList> out;
  out.reserve(righe.size());
  int nr = 0;
  for (const RigaProdotto& r : righe) {
    auto it = prodotti.find(r.codprod);
    if (it == prodotti.end())
      it = prodotti.insert(r.codprod, {shell::descrProdotto(r.codprod), shell::valutaProdotto(r.codprod),
                                       shell::isinProdotto(r.codprod)});
    QString denominazione = it->descr;
    if (r.codprod == engine::codProdPCT) {
      auto a = accordi.find(r.codPCT);
      if (a == accordi.end()) a = accordi.insert(r.codPCT, shell::descrPCT(r.codPCT));
      denominazione = *a;
    }
    const QString giorno = QString::number(text::dateNumber(r.datope));
    const QString codShort = r.scoperto.isEmpty() ? QString("0") : r.scoperto;
    QStringList c;
    c.reserve(kNumColonneProdotti);
    c << QString::number(++nr) << text::formatDateVb(r.datope, "dd/mm/yy")
      << text::formatMoney(r.importo < 0 ? std::fabs(r.importo) : 0) << text::formatMoney(r.importo >= 0 ? r.importo : 0)
      << denominazione << it->valuta << text::formatUnits(r.quote) << text::formatMoney(shell::arrotonda2(r.valoreDopoOp))
      << QString::number(r.key) << QString() << text::formatUnits(r.quoteDopoOp) << it->isin
      << QString::number(r.codprod) << segnoStato(r) << QString::number(r.codPCT) << QString::number(r.cedDiv)
      << (r.blocco != 0 ? "B" : " ") << giorno << text::formatUnits(quattro(r.bolli))
      << text::formatUnits(quattro(r.spese)) << text::formatUnits(quattro(r.commissioni))
      << text::formatUnits(quattro(r.imposte)) << text::formatNumber(r.rappCambio, "#,##0.00000") << giorno
      << QString::number(r.key) << (r.rateoCed.isEmpty() ? QString("0") : r.rateoCed) << codShort
      << (codShort == "1" ? "S" : "");
    out.push_back(std::move(c));
  }
  return out;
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
