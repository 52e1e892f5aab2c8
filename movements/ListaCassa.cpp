#include "movements/ListaCassa.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "engine/Portafoglio.h"
#include "platform/db/Db.h"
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
  double saldo = 0;
  // The columns are read by their place in the SELECT above.
  enum { kKeyMov, kCodport, kDatope, kImporto, kTipo, kDescri };
  cn.forEach(sql, parametri, [&](const db::Row& r) {
    RigaCassa riga;
    riga.codport = r.value(kCodport).toLongLong();
    const Portafoglio& p = portafoglio(riga.codport);
    if (c.stato && p.codStato != *c.stato) return true;
    riga.nr = static_cast<int>(out.righe.size()) + 1;
    riga.keyMov = r.value(kKeyMov).toLongLong();
    riga.datope = text::fromIso(r.text(kDatope));
    riga.importo = r.value(kImporto).toDouble();
    riga.descri = r.text(kDescri);
    const QVariant tipo = r.value(kTipo);
    if (!tipo.isNull()) riga.tipo = static_cast<int>(tipo.toLongLong());
    riga.portafoglio = p.titolo;
    riga.statoPortafoglio = p.stato;
    if (riga.importo < 0) out.uscite += -riga.importo;
    else out.entrate += riga.importo;
    saldo += riga.importo;
    riga.saldoProg = saldo;
    out.righe.push_back(std::move(riga));
    return true;
  });
  return out;
}

void ordinaMovimentiCassa(std::vector<RigaCassa>& righe, bool discendente) {
  std::stable_sort(righe.begin(), righe.end(), [](const RigaCassa& a, const RigaCassa& b) {
    return a.datope != b.datope ? a.datope < b.datope : a.nr < b.nr;
  });
  if (discendente) std::reverse(righe.begin(), righe.end());
}

std::vector<RigaCassa> ultimiMovimentiCassa(const std::vector<RigaCassa>& ordinate, int n) {
  if (n <= 0 || n >= static_cast<int>(ordinate.size())) return ordinate;
  return std::vector<RigaCassa>(ordinate.begin(), ordinate.begin() + n);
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

QStringList testiRigaCassa(const RigaCassa& r, int numero) {
  const bool zero = r.importo == 0;
  return {QString::number(numero),
          text::toDisplay(r.datope),
          zero ? QString() : text::formatMoney(r.uscita()),
          zero ? QString() : text::formatMoney(r.entrata()),
          r.descri,
          QString::number(r.keyMov),
          QString(),
          QString::number(r.codport),
          r.portafoglio,
          r.statoPortafoglio,
          text::formatMoney(r.saldoProg),
          r.tipo ? QString::number(*r.tipo) : QString(),
          engine::descrTipoMovimento(r.tipo.value_or(0))};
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
