#include "shell/Prodotti.h"

#include <QHash>
#include <optional>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/State.h"

namespace shell {
namespace {

struct Scheda {
  bool trovata = false;
  QString valuta, isin, descr;
  qint64 tipo = 0;
};

// The maker's catalogue changes only when the products database is replaced (its connection is
// then opened again), so its rows are kept for as long as the connection stays the same.
class Catalogo {
 public:
  const Scheda& scheda(qint64 key) {
    const quint64 serial = db::openSerial(cnProdotti);
    if (serial != serial_) {
      schede_.clear();
      serial_ = serial;
    }
    auto it = schede_.constFind(key);
    if (it != schede_.cend()) return it.value();
    Scheda s;
    if (serial != 0) {
      if (const auto r =
              db::Connection(cnProdotti).first("SELECT valuta, isin, descr, tipo FROM Prodotti WHERE key = ?", {key})) {
        s.trovata = true;
        s.valuta = text::trim(r->text("valuta"));
        s.isin = text::trim(r->text("isin"));
        s.descr = text::trim(r->text("descr"));
        s.tipo = r->integer("tipo");
      }
    }
    return schede_.insert(key, s).value();
  }

 private:
  quint64 serial_ = 0;
  QHash<qint64, Scheda> schede_;
};

Catalogo& catalogo() {
  static Catalogo c;
  return c;
}

// The product's row: the maker's catalogue first, else the user's own products of the main database.
Scheda scheda(qint64 key) {
  if (key <= 0) return {};  // no product has such a key
  const Scheda& c = catalogo().scheda(key);
  if (c.trovata) return c;
  Scheda s;
  if (!db::isOpen(cnDbBrixo)) return s;
  if (const auto r =
          db::Connection(cnDbBrixo).first("SELECT valuta, isin, descr, tipo FROM Prodotti WHERE key = ?", {key})) {
    s.trovata = true;
    s.valuta = text::trim(r->text("valuta"));
    s.isin = text::trim(r->text("isin"));
    s.descr = text::trim(r->text("descr"));
    s.tipo = r->integer("tipo");
  }
  return s;
}

}  // namespace

QString valutaProdotto(qint64 key) { return scheda(key).valuta; }
QString isinProdotto(qint64 key) { return scheda(key).isin; }
QString descrProdotto(qint64 key) { return scheda(key).descr; }

bool tipoRedditoFisso(qint64 tipo) { return (tipo >= 11 && tipo <= 23) || tipo == 25 || tipo == 29 || tipo == 30; }

qint64 tipoProdotto(qint64 key) {
  state().flagRedditoFisso = 0;
  const qint64 tipo = scheda(key).tipo;
  if (tipoRedditoFisso(tipo)) state().flagRedditoFisso = 1;
  return tipo;
}

int statoPortafoglio(qint64 codPort) {
  const auto r = db::Connection(cnDbBrixo).first("SELECT stato FROM Portafogli WHERE codPort = ?", {codPort});
  if (!r) return -1;
  return static_cast<int>(text::val(text::trim(r->text("stato"))));
}

}  // namespace shell
