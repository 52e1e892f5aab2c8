#include "products/search/Ricerca.h"

#include <algorithm>
#include <limits>

#include "engine/Blocco.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace products {

namespace {

constexpr int kMinimoCaratteri = 3;

QString dataBreve(const QDate& d) { return text::toDisplayShort(d); }

// The columns of a product row, found once for all the rows of a query (a missing one fails as
// reading it by name does).
struct Colonne {
  explicit Colonne(const db::Row& r)
      : key(indice(r, "key")), isin(indice(r, "isin")), descr(indice(r, "descr")), valuta(indice(r, "valuta")),
        item0(indice(r, "item0")), escluso(indice(r, "escluso")), tipo(indice(r, "tipo")),
        gestore(indice(r, "gestore")), categoria(indice(r, "categoria")),
        dataUltValore(r.indexOf("DataUltValore")) {}
  static int indice(const db::Row& r, const char* nome) {
    const int i = r.indexOf(nome);
    if (i < 0) r.value(nome);  // throws the missing column
    return i;
  }
  int key, isin, descr, valuta, item0, escluso, tipo, gestore, categoria;
  int dataUltValore;  // -1: the main database's table has none
};

RigaProdotto leggiRiga(const db::Row& r, const Colonne& c) {
  RigaProdotto p;
  p.key = r.value(c.key).toLongLong();
  p.isin = r.text(c.isin);
  p.descr = r.text(c.descr);
  p.valuta = r.text(c.valuta);
  p.item0 = r.text(c.item0);
  p.escluso = r.text(c.escluso);
  p.tipo = r.value(c.tipo).toLongLong();
  p.gestore = r.value(c.gestore).toLongLong();
  p.categoria = r.value(c.categoria).toLongLong();
  if (c.dataUltValore >= 0) p.dataUltValore = text::fromIso(r.text(c.dataUltValore));
  return p;
}

RigaProdotto leggiRiga(const db::Row& r) { return leggiRiga(r, Colonne(r)); }

// The columns of a product row a search reads, in the order rigaDaValori takes them, and the
// date of the latest value after them where the table has it (the main database's has none).
const char* const kColonneRiga = "key, isin, descr, valuta, item0, escluso, tipo, gestore, categoria";

bool conDataUltValore(const QString& connessione) {
  // Looked up once for each opening of the file.
  static QHash<QString, std::pair<quint64, bool>> visti;
  const quint64 apertura = db::openSerial(connessione);
  auto it = visti.find(connessione);
  if (it == visti.end() || it->first != apertura)
    it = visti.insert(connessione, {apertura, db::Connection(connessione).columnExists("Prodotti", "DataUltValore")});
  return it->second;
}

RigaProdotto rigaDaValori(const QVariantList& v, bool conData) {
  RigaProdotto p;
  p.key = v[0].toLongLong();
  p.isin = db::text(v[1]);
  p.descr = db::text(v[2]);
  p.valuta = db::text(v[3]);
  p.item0 = db::text(v[4]);
  p.escluso = db::text(v[5]);
  p.tipo = v[6].toLongLong();
  p.gestore = v[7].toLongLong();
  p.categoria = v[8].toLongLong();
  if (conData) p.dataUltValore = text::fromIso(db::text(v[9]));
  return p;
}

QHash<qint64, QString> codici(const QString& tabella) {
  QHash<qint64, QString> out;
  db::Connection(shell::cnProdotti).forEach("SELECT key, descr FROM " + tabella, {}, [&](const db::Row& r) {
    out.insert(r.integer("key"), text::trim(r.text("descr")));
    return true;
  });
  return out;
}

}  // namespace

bool modoUltimi(const Criteri& c) { return c.ultimi && c.ambito == Ambito::Automatici; }

int numeroUltimi(const Criteri& c) { return static_cast<int>(text::val(c.nrUltimi)); }

QString escapeLike(const QString& s) {
  QString out;
  out.reserve(s.size() + 4);
  for (QChar ch : s) {
    if (ch == '\\' || ch == '%' || ch == '_') out += '\\';
    out += ch;
  }
  return out;
}

Interrogazione interrogazione(const Criteri& c) {
  Interrogazione q;
  q.perChiaveDiscendente = modoUltimi(c);
  const QString trimmed = text::trim(c.testo);
  const int uguale = trimmed.indexOf('=');
  if (uguale >= 0 && trimmed.left(uguale + 1) == "KEY=") {
    q.tipo = Interrogazione::Tipo::Chiave;
    bool ok = false;
    const qint64 key = text::trim(trimmed.mid(trimmed.lastIndexOf('=') + 1)).toLongLong(&ok);
    if (!ok || key < std::numeric_limits<qint32>::min() || key > std::numeric_limits<qint32>::max()) {
      q.nienteDaTrovare = true;
      return q;
    }
    q.where = "key = ?";
    q.parametri << key;
    return q;
  }
  if (c.fTrova) {
    q.tipo = Interrogazione::Tipo::Iniziale;
    q.where = "descr LIKE ? ESCAPE '\\'";
    q.parametri << escapeLike(c.testo) + "%";
    return q;
  }
  if (c.ambito == Ambito::Utilizzati) {
    q.tipo = Interrogazione::Tipo::Utilizzati;
    return q;
  }

  const bool t = !c.codTipo.isEmpty(), g = !c.codGestore.isEmpty(), k = !c.codCategoria.isEmpty();
  const bool x = !c.testo.isEmpty();
  const int codiciDati = int(t) + int(g) + int(k);
  QStringList condizioni;
  auto codice = [&](bool dato, const char* colonna, const QString& valore) {
    if (!dato) return;
    condizioni << QString(colonna) + " = ?";
    q.parametri << static_cast<qint64>(text::val(valore));
  };
  codice(t, "tipo", c.codTipo);
  codice(g, "gestore", c.codGestore);
  codice(k, "categoria", c.codCategoria);
  if (x) {
    const bool regolaCorta = codiciDati == 0 || (codiciDati == 1 && !g);
    if (regolaCorta && c.testo.size() < kMinimoCaratteri) {
      q.rifiutata = true;
      q.selezionaTutti = t;
      return q;
    }
    if (c.perDescrizione) {
      condizioni << "descr LIKE ? ESCAPE '\\'";
      q.parametri << "%" + escapeLike(c.testo) + "%";
    } else if (regolaCorta) {
      condizioni << "isin LIKE ? ESCAPE '\\'";
      q.parametri << "%" + escapeLike(c.testo) + "%";
    } else {
      condizioni << "isin = ?";
      q.parametri << c.testo;
    }
  }
  if (c.ambito == Ambito::Automatici) condizioni << "key < 3000000";
  if (c.ambito == Ambito::Personali) condizioni << "key > 3000000";
  q.where = condizioni.join(" AND ");
  return q;
}

QString aggiornaRiepilogo(const QString& precedente, const QString& testo) {
  if (text::trim(testo).isEmpty()) return "TUTTI";
  QString r = text::trim(precedente + " + " + testo);
  if (r.startsWith('+')) r = text::trim(r.mid(1));
  return r;
}

size_t scorri(const Interrogazione& q, const std::function<bool(const RigaProdotto&)>& riga) {
  if (q.nienteDaTrovare) return 0;
  QString dove;
  if (!q.where.isEmpty()) dove += " WHERE " + q.where;
  if (q.perChiaveDiscendente) dove += " ORDER BY key DESC";
  size_t letti = 0;
  for (const char* cn : {shell::cnProdotti, shell::cnDbBrixo}) {
    const bool conData = conDataUltValore(cn);
    const QString sql = QString("SELECT ") + kColonneRiga + (conData ? ", DataUltValore" : "") + " FROM Prodotti" + dove;
    db::Connection(cn).forEachValues(sql, q.parametri, [&](const QVariantList& v) {
      ++letti;
      return riga(rigaDaValori(v, conData));
    });
    if (letti > 0) break;
  }
  return letti;
}

std::vector<RigaProdotto> esegui(const Interrogazione& q) {
  std::vector<RigaProdotto> righe;
  scorri(q, [&](const RigaProdotto& p) {
    righe.push_back(p);
    return true;
  });
  return righe;
}

bool chiedereConferma(const Criteri& c, size_t righe) {
  if (righe <= 1000) return false;
  return !(modoUltimi(c) && numeroUltimi(c) < 1000);
}

bool daValutare(const Criteri& c, qint64 key) {
  if (!c.perDescrizione && !text::trim(c.testo).isEmpty()) return false;
  if (key == engine::codProdPCT) return false;
  return c.ambito == Ambito::Automatici || c.ambito == Ambito::Tutti;
}

Decodifiche Decodifiche::carica() {
  Decodifiche d;
  d.tipi = codici("ProdottiTipologia");
  d.gestori = codici("ProdottiGestori");
  d.categorie = codici("ProdottiCategoria");
  return d;
}

RigaElencata rigaElencata(int numero, const RigaProdotto& p, const QString& data, const Decodifiche& d) {
  RigaElencata r;
  r.celle[0] = QString::number(numero);
  r.celle[1] = QString::number(p.key);
  r.celle[2] = data;
  r.celle[3] = p.isin;
  r.celle[4] = p.descr;
  r.celle[5] = p.valuta;
  r.celle[6] = d.gestori.value(p.gestore);
  r.celle[7] = d.categorie.value(p.categoria);
  r.celle[8] = d.tipi.value(p.tipo);
  r.celle[9] = p.item0;
  r.celle[10] = QString::number(p.key);
  return r;
}

namespace {

// The listing, one row at a time.
class Elenco {
 public:
  Elenco(const Criteri& c, const QDate& oggi, const Ascoltatore& a, int* elencati)
      : c_(c), a_(a), n_(*elencati), ultimi_(modoUltimi(c)), limite_(numeroUltimi(c)), giorno_(oggi),
        oggi_(text::toDisplay(oggi)), d_(Decodifiche::carica()) {
    n_ = 0;
  }
  Fine fine() const { return fine_; }

  // The rows are listed by blocks, the values of a block's products read once per file for all
  // of them. A block holds no more rows than "Ultimi" still lists (so that no value is read for
  // nothing while every row is listed), and at most kBlocco.
  size_t misuraBlocco() const {
    constexpr int kBlocco = 256;
    return static_cast<size_t>(ultimi_ ? std::clamp(limite_ - n_, 1, kBlocco) : kBlocco);
  }

  // Lists the rows of a block; false when the listing ends within it (fine() tells how).
  bool blocco(const std::vector<RigaProdotto>& righe) {
    std::vector<qint64> valutati;
    for (const RigaProdotto& p : righe)
      if (text::trim(p.escluso).isEmpty() && daValutare(c_, p.key)) valutati.push_back(p.key);
    engine::BloccoValori valori(std::move(valutati), giorno_);
    for (const RigaProdotto& p : righe)
      if (!riga(p, &valori)) return false;
    return true;
  }

  // Lists the row when it is due; false when the listing ends with it (fine() tells how).
  bool riga(const RigaProdotto& p, engine::BloccoValori* valori) {
    a_.eventi();
    if (a_.fermato()) return finisci(Fine::Stop);
    if (text::trim(p.escluso).isEmpty()) {
      QString data = dataBreve(p.dataUltValore);
      bool elencare = true;
      if (daValutare(c_, p.key)) {
        const bool valutato = [&] {
          engine::BloccoValori::Uso uso(*valori);  // for this row's value only, not for the events
          return engine::valoreProdottoAllaData(p.key, oggi_, "");
        }();
        // A Stop pressed while the row was valued ends the listing here: the row's value may
        // be the stopped search's.
        if (a_.fermato()) return finisci(Fine::Stop);
        // A product without any value is passed over; the listing goes on with the next.
        const QDate valore = valutato ? text::parseDate(engine::state().dataValore) : QDate();
        elencare = valore.isValid() && !(c_.dataInVita > valore);
        data = dataBreve(valore);
      }
      if (elencare) {
        ++n_;
        a_.scrivi(rigaElencata(n_, p, data, d_));
        if (ultimi_ && n_ >= limite_) {
          a_.progresso(n_);
          return finisci(Fine::Conteggio);
        }
      }
    }
    a_.progresso(n_);
    if (a_.fermato()) return finisci(Fine::Stop);
    return true;
  }

 private:
  bool finisci(Fine f) {
    fine_ = f;
    return false;
  }
  const Criteri& c_;
  const Ascoltatore& a_;
  int& n_;
  const bool ultimi_;
  const int limite_;
  const QDate giorno_;
  const QString oggi_;
  const Decodifiche d_;
  Fine fine_ = Fine::Normale;
};

}  // namespace

Fine elenca(const std::vector<RigaProdotto>& righe, const Criteri& c, const QDate& oggi, const Ascoltatore& a,
            int* elencati) {
  Elenco e(c, oggi, a, elencati);
  for (size_t i = 0; i < righe.size();) {
    const size_t n = std::min(e.misuraBlocco(), righe.size() - i);
    if (!e.blocco({righe.begin() + static_cast<std::ptrdiff_t>(i), righe.begin() + static_cast<std::ptrdiff_t>(i + n)}))
      break;
    i += n;
  }
  return e.fine();
}

namespace {

// The next `quanti` rows of the query on `cn` in its order (key descending), after the key
// `dopo` when given.
std::vector<RigaProdotto> bloccoDopo(const char* cn, const Interrogazione& q, std::optional<qint64> dopo, size_t quanti) {
  QStringList condizioni;
  QVariantList parametri = q.parametri;
  if (!q.where.isEmpty()) condizioni << "(" + q.where + ")";
  if (dopo) {
    condizioni << "key < ?";
    parametri << *dopo;
  }
  const bool conData = conDataUltValore(cn);
  QString sql = QString("SELECT ") + kColonneRiga + (conData ? ", DataUltValore" : "") + " FROM Prodotti";
  if (!condizioni.isEmpty()) sql += " WHERE " + condizioni.join(" AND ");
  sql += " ORDER BY key DESC LIMIT ?";
  parametri << static_cast<qint64>(quanti);
  std::vector<RigaProdotto> righe;
  db::Connection(cn).forEachValues(sql, parametri, [&](const QVariantList& v) {
    righe.push_back(rigaDaValori(v, conData));
    return true;
  });
  return righe;
}

}  // namespace

Fine elenca(const Interrogazione& q, const Criteri& c, const QDate& oggi, const Ascoltatore& a, int* elencati,
            size_t* letti) {
  Elenco e(c, oggi, a, elencati);
  *letti = 0;
  if (q.nienteDaTrovare) return e.fine();
  // A block is read, then listed with the statement over: the listing lets window events run,
  // which must not happen while a statement holds the file. The next block goes on after the
  // last key read.
  for (const char* cn : {shell::cnProdotti, shell::cnDbBrixo}) {
    std::optional<qint64> dopo;
    for (;;) {
      const size_t quanti = e.misuraBlocco();
      const std::vector<RigaProdotto> blocco = bloccoDopo(cn, q, dopo, quanti);
      *letti += blocco.size();
      if (blocco.empty() || !e.blocco(blocco) || blocco.size() < quanti) break;
      dopo = blocco.back().key;
    }
    if (*letti > 0) break;
  }
  return e.fine();
}

std::vector<qint64> prodottiUtilizzati() {
  std::vector<qint64> codici;
  db::Connection(shell::cnDbBrixo)
      .forEach("SELECT codProd FROM ProdottiMovimenti WHERE codProd < 3000000 "
               "UNION SELECT codProd FROM AssetElementi WHERE codProd < 3000000",
               {}, [&](const db::Row& r) {
                 codici.push_back(r.integer("codProd"));
                 return true;
               });
  return codici;
}

std::optional<RigaProdotto> prodottoCatalogo(qint64 key) {
  if (auto r = db::Connection(shell::cnProdotti).first("SELECT * FROM Prodotti WHERE key = ?", {key}))
    return leggiRiga(*r);
  return std::nullopt;
}

bool elencaUtilizzati(const std::vector<qint64>& codici, const Criteri& c, const Ascoltatore& a, int* elencati) {
  int& n = *elencati;
  n = 0;
  const Decodifiche d = Decodifiche::carica();
  for (qint64 codice : codici) {
    a.eventi();
    const std::optional<RigaProdotto> p = prodottoCatalogo(codice);
    if (!p) continue;
    const QString campo = c.perDescrizione ? text::trim(p->descr) : text::trim(p->isin);
    if (!campo.contains(c.testo, Qt::CaseInsensitive)) continue;
    ++n;
    a.scrivi(rigaElencata(n, *p, dataBreve(p->dataUltValore), d));
    a.progresso(n);
    if (a.fermato()) return false;
  }
  return true;
}

std::vector<int> filtra(const std::vector<QString>& valori, const QString& testo) {
  std::vector<int> out;
  const QString cercato = text::trim(testo).toUpper();
  for (size_t i = 0; i < valori.size(); ++i)
    if (valori[i].toUpper().contains(cercato)) out.push_back(static_cast<int>(i) + 1);
  return out;
}

}  // namespace products
