#include "movements/ListaCassa.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "engine/Portafoglio.h"
#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace movements {
namespace {

double mostrato(double importo) { return text::roundHalfAwayFromZero(std::fabs(importo), 2); }

struct Portafoglio {
  QString titolo, stato;
  int codStato = -1;
};

// The title and state of every portfolio whose title and state are not Null, by code, and the
// description of every state whose description is not Null, trimmed as the shell's look-ups give
// them (both codes are their tables' keys).
QHash<qint64, Portafoglio> portafogliLetti(const db::Connection& cn, QHash<int, QString>& descrizioni) {
  QHash<qint64, Portafoglio> out;
  cn.forEach("SELECT codPort, titoloPort, stato FROM Portafogli", {}, [&](const db::Row& r) {
    const QVariant titolo = r.value(1), stato = r.value(2);
    const qint64 cod = r.value(0).toLongLong();
    if (titolo.isNull() || stato.isNull()) return true;
    Portafoglio p;
    p.titolo = text::trim(titolo.toString());
    p.codStato = static_cast<int>(stato.toLongLong());
    out.insert(cod, p);
    return true;
  });
  cn.forEach("SELECT codStato, descr FROM StatoPort", {}, [&](const db::Row& r) {
    const QVariant descr = r.value(1);
    const int cod = static_cast<int>(r.value(0).toLongLong());
    if (!descr.isNull()) descrizioni.insert(cod, text::trim(descr.toString()));
    return true;
  });
  return out;
}

}  // namespace

double RigaCassa::uscita() const { return importo < 0 ? mostrato(importo) : 0; }
double RigaCassa::entrata() const { return importo > 0 ? mostrato(importo) : 0; }

LetturaCassa leggiMovimentiCassa(const CondizioniCassa& c) {
  const db::Connection cn(shell::cnDbBrixo);
  db::ReadScope letture({shell::cnDbBrixo});
  QString sql = "SELECT keyMov, codport, datope, importo, tipo, descri FROM Movimenti WHERE datope <= ?";
  QVariantList parametri{text::toIso(c.fino)};
  if (c.codPort != 0) {
    sql += " AND codport = ?";
    parametri << c.codPort;
    if (c.filtro == FiltroTipo::Oneri) sql += " AND tipo > 0";
    if (c.filtro == FiltroTipo::Tipo) {
      sql += " AND tipo = ?";
      parametri << c.tipo;
    }
  }
  sql += " ORDER BY datope, keyMov";

  // Each portfolio named is looked up once. For the list of every portfolio the titles, states
  // and state descriptions are read beforehand, two reads in place of three a portfolio; a
  // portfolio not found there, or with a Null title, state or description, is looked up one by one.
  QHash<qint64, Portafoglio> letti;
  QHash<int, QString> descrizioni;
  if (c.codPort == 0) letti = portafogliLetti(cn, descrizioni);
  QHash<qint64, Portafoglio> portafogli;
  auto portafoglio = [&](qint64 cod) -> const Portafoglio& {
    auto it = portafogli.find(cod);
    if (it == portafogli.end()) {
      Portafoglio p;
      const auto letto = letti.constFind(cod);
      const auto descr = letto == letti.constEnd() ? descrizioni.constEnd() : descrizioni.constFind(letto->codStato);
      if (descr != descrizioni.constEnd()) {
        p = *letto;
        p.stato = *descr;
      } else {
        p.titolo = shell::titoloPortafoglio(cod);
        p.codStato = shell::statoPortafoglio(cod);
        p.stato = shell::descrStatoPortafoglio(p.codStato, 1);
      }
      it = portafogli.insert(cod, p);
    }
    return *it;
  };

  LetturaCassa out;
  out.condizioni = c;
  double saldo = 0;
  // The columns are read by their place in the SELECT above.
  enum { kKeyMov, kCodport, kDatope, kImporto, kTipo, kDescri };
  db::SharedTexts descrizioniLette;  // a few descriptions serve most movements
  cn.forEachView(sql, parametri, [&](const db::RowView& v) {
    const qint64 codport = v.integer(kCodport);
    const Portafoglio& p = portafoglio(codport);
    if (c.stato && p.codStato != *c.stato) return true;
    RigaCassa& riga = out.righe.emplace_back();
    riga.codport = codport;
    riga.nr = static_cast<int>(out.righe.size());
    riga.keyMov = v.integer(kKeyMov);
    riga.datope = text::fromIsoUtf8(v.utf8(kDatope));
    riga.importo = v.number(kImporto);
    riga.descri = descrizioniLette(v, kDescri);
    if (!v.isNull(kTipo)) riga.tipo = static_cast<int>(v.integer(kTipo));
    riga.portafoglio = p.titolo;
    riga.statoPortafoglio = p.stato;
    if (riga.importo < 0) out.uscite += -riga.importo;
    else out.entrate += riga.importo;
    saldo += riga.importo;
    riga.saldoProg = saldo;
    return true;
  });
  out.saldo = saldo;
  return out;
}

std::optional<double> saldoDellaLettura(const LetturaCassa& l, qint64 codPort, const QDate& data, int stato) {
  const CondizioniCassa& c = l.condizioni;
  if (c.codPort != codPort || c.fino != data || !data.isValid()) return std::nullopt;
  if (codPort != 0 && c.filtro != FiltroTipo::Tutti) return std::nullopt;
  // The balance keeps the portfolios in a state above 0, else every one; a portfolio's balance
  // without a state is added up by the database, in an order of its own.
  if (stato > 0 ? c.stato != stato : c.stato.has_value() || codPort != 0) return std::nullopt;
  return l.saldo;
}

void ordinaMovimentiCassa(std::vector<RigaCassa>& righe, bool discendente) {
  const auto prima = [](const RigaCassa& a, const RigaCassa& b) {
    return a.datope != b.datope ? a.datope < b.datope : a.nr < b.nr;
  };
  // Rows as read are in this order already: nothing is moved for them.
  if (!std::is_sorted(righe.begin(), righe.end(), prima)) std::stable_sort(righe.begin(), righe.end(), prima);
  if (discendente) std::reverse(righe.begin(), righe.end());
}

std::vector<RigaCassa> ultimiMovimentiCassa(const std::vector<RigaCassa>& ordinate, int n) {
  if (n <= 0 || n >= static_cast<int>(ordinate.size())) return ordinate;
  return std::vector<RigaCassa>(ordinate.begin(), ordinate.begin() + n);
}

std::shared_ptr<const std::vector<RigaCassa>> ultimiMovimentiCassa(std::shared_ptr<const std::vector<RigaCassa>> ordinate, int n) {
  if (n <= 0 || n >= static_cast<int>(ordinate->size())) return ordinate;
  return std::make_shared<const std::vector<RigaCassa>>(ultimiMovimentiCassa(*ordinate, n));
}

std::vector<RigaCassa> movimentiCassaDal(const std::vector<RigaCassa>& ordinate, const QDate& da) {
  std::vector<RigaCassa> out;
  for (const RigaCassa& r : ordinate)
    if (r.datope >= da) out.push_back(r);
  return out;
}

int quantiMovimentiCassa(const QString& numero) {
  if (text::trim(numero).isEmpty()) return 0;
  return static_cast<int>(text::roundHalfEven(text::val(text::trim(numero).replace(',', '.')), 0));
}

TotaliCassa totaliMovimentiCassa(const std::vector<RigaCassa>& mostrate) {
  TotaliCassa t;
  double oneri = 0;
  for (const RigaCassa& r : mostrate) {
    const double u = r.uscita(), e = r.entrata();
    if (r.onere()) {
      oneri += e - u;
      ++t.nrOneri;
    }
    if (u != 0) {
      t.uscite += u;
      ++t.nrUscite;
    }
    if (e != 0) {
      t.entrate += e;
      ++t.nrEntrate;
    }
  }
  t.oneri = std::fabs(oneri);
  return t;
}

std::vector<StatoPortafoglio> statiPortafogli() {
  std::vector<StatoPortafoglio> out;
  for (const db::Row& r : db::Connection(shell::cnDbBrixo).query("SELECT codStato, descr FROM StatoPort ORDER BY codStato"))
    out.push_back({static_cast<int>(r.integer("codStato")), r.text("descr")});
  return out;
}

namespace {

// The text of column `col` of a row, with its number, its portfolio's code and its date already
// written.
QString cella(const RigaCassa& r, int col, const QString& numero, const QString& codport, const QString& data) {
  // The texts every row may share are made once: the other side's "0,00" and the types' numbers.
  static const QString zeroEuro = text::formatMoney(0);
  static const QString tipi[] = {"0", "1", "2", "3", "4", "5"};
  const auto importo = [&](double v) { return r.importo == 0 ? QString() : v == 0 ? zeroEuro : text::formatMoney(v); };
  switch (col) {
    case 0: return numero;
    case 1: return data;
    case 2: return importo(r.uscita());
    case 3: return importo(r.entrata());
    case 4: return r.descri;
    case 5: return QString::number(r.keyMov);
    case 7: return codport;
    case 8: return r.portafoglio;
    case 9: return r.statoPortafoglio;
    case 10: return text::formatMoney(r.saldoProg);
    case 11:
      if (!r.tipo) return QString();
      return *r.tipo >= 0 && *r.tipo <= 5 ? tipi[*r.tipo] : QString::number(*r.tipo);
    case 12: return engine::descrTipoMovimento(r.tipo.value_or(0));
    default: return QString();  // "sort", and beyond the 13 columns
  }
}

constexpr int kColonne = 13;

QStringList testi(const RigaCassa& r, const QString& numero, const QString& codport, const QString& data) {
  QStringList t(kColonne);  // written in place: one allocation for the list, none for each cell's place
  QString* c = t.data();
  for (int col = 0; col < kColonne; ++col) c[col] = cella(r, col, numero, codport, data);
  return t;
}

// The rows of a list as the grid's source: the texts rows have in common (numbers, portfolio
// codes, days) made once and shared.
class RigheCassa : public grid::RigheDaScrivere {
 public:
  explicit RigheCassa(std::shared_ptr<const std::vector<RigaCassa>> righe) : righe_(std::move(righe)) {
    // The figures' columns, bounded for the grid's fit: amounts, balance, days and numbers.
    grid::CifreColonna uscite, entrate, saldi;
    bool giorni = true;
    for (const RigaCassa& r : *righe_) {
      if (r.importo != 0) {
        uscite.figura(r.uscita());
        entrate.figura(r.entrata());
      }
      saldi.figura(r.saldoProg);
      giorni = giorni && (!r.datope.isValid() || (r.datope.year() >= 1 && r.datope.year() <= 9999));
    }
    QString (*const euro)(double) = &text::formatMoney;
    cifre_ = {static_cast<int>(QString::number(righe_->size()).size()), giorni ? 10 : -1, uscite.cifre(euro),
              entrate.cifre(euro), -1, -1, -1, -1, -1, -1, saldi.cifre(euro)};
  }
  int quante() const override { return static_cast<int>(righe_->size()); }
  int cifreAlPiu(int col) const override { return col >= 0 && col < int(cifre_.size()) ? cifre_[col] : -1; }
  QStringList riga(int i) const override {
    const RigaCassa& r = (*righe_)[i];
    return testi(r, grid::testoNumero(i + 1), codice(r), data(r));
  }
  QString testo(int i, int col) const override {
    const RigaCassa& r = (*righe_)[i];
    switch (col) {  // only the texts the column shows are looked up
      case 0: return grid::testoNumero(i + 1);
      case 1: return data(r);
      case 7: return codice(r);
      default: return cella(r, col, QString(), QString(), QString());
    }
  }

 private:
  const QString& codice(const RigaCassa& r) const {
    auto c = codici_.constFind(r.codport);
    if (c == codici_.constEnd()) c = codici_.insert(r.codport, QString::number(r.codport));
    return *c;
  }
  const QString& data(const RigaCassa& r) const {
    auto d = date_.constFind(r.datope.toJulianDay());
    if (d == date_.constEnd()) d = date_.insert(r.datope.toJulianDay(), text::toDisplay(r.datope));
    return *d;
  }
  std::shared_ptr<const std::vector<RigaCassa>> righe_;
  std::vector<int> cifre_;                 // by column
  mutable QHash<qint64, QString> codici_;  // each portfolio's code written once
  mutable QHash<qint64, QString> date_;    // and each day
};

}  // namespace

QStringList testiRigaCassa(const RigaCassa& r, int numero) {
  return testi(r, QString::number(numero), QString::number(r.codport), text::toDisplay(r.datope));
}

std::shared_ptr<const grid::RigheDaScrivere> righeMovimentiCassa(std::shared_ptr<const std::vector<RigaCassa>> righe) {
  return std::make_shared<RigheCassa>(std::move(righe));
}

std::vector<QStringList> testiMovimentiCassa(const std::vector<RigaCassa>& righe) {
  const RigheCassa sorgente(std::make_shared<const std::vector<RigaCassa>>(righe));
  std::vector<QStringList> out;
  out.reserve(righe.size());
  for (int i = 0; i < sorgente.quante(); ++i) out.push_back(sorgente.riga(i));
  return out;
}

const QStringList& intestazioniCassa() {
  static const QStringList h = {"Nr.",       "Data oper.",  "Imp. uscita (-)", "Imp. entrata (+)", "Descrizione",
                                "codmov",    "sort",        "codport",         "Portafoglio",      "Stato Port.",
                                "Saldo prog.", "codtipospese", "Tipo"};
  return h;
}

const std::vector<int>& larghezzeCassa() {
  static const std::vector<int> w = {500, 1300, 1400, 1400, 4500, 1, 1, 1, 4500, 1300, 2000, 1, 2000};
  return w;
}

}  // namespace movements
