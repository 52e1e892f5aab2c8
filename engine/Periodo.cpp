#include "engine/Periodo.h"

#include <algorithm>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Letture.h"
#include "platform/db/Db.h"
#include "shell/Databases.h"

namespace engine::detail {
namespace {

PeriodoPortafoglio* vivo = nullptr;

// The running totals of importo, in the order the database adds them up for
// "total(importo) ... WHERE codport = ? AND datope <= ?" (its (codport, datope) index: date, then row).
std::vector<std::pair<QString, double>> totaliProgressivi(const QString& tabella, qint64 codPort,
                                                          const QString& fine) {
  std::vector<std::pair<QString, double>> righe;
  double totale = 0;
  principale().forEachValues("SELECT datope, importo FROM " + tabella +
                                 " WHERE codport = ? AND datope <= ? ORDER BY datope, rowid",
                             {codPort, fine}, [&](const QVariantList& v) {
                               if (!v[1].isNull()) totale += v[1].toDouble();
                               righe.emplace_back(v[0].toString(), totale);
                               return true;
                             });
  return righe;
}

// The file's entry of a table by connection, made when missing.
template <class T>
T& perFile(std::vector<std::pair<QString, T>>& tabella, const QString& connessione) {
  auto it = std::find_if(tabella.begin(), tabella.end(), [&](const auto& f) { return f.first == connessione; });
  if (it == tabella.end()) it = tabella.insert(tabella.end(), {connessione, T{}});
  return it->second;
}

// The newest value on or before each date of a list, in one statement: the dates come as one
// bound JSON array of ISO texts, each row giving a date's place in the array (json_each's key).
const QString kSqlAlleDate =
    "SELECT d.key, v.data, v.valore FROM json_each(?) d JOIN ValoriProdotti v ON v.rowid = "
    "(SELECT rowid FROM ValoriProdotti WHERE key = ? AND data <= d.value ORDER BY data DESC LIMIT 1)";

// The JSON array of the dates (ISO texts, which need no escape).
QString elencoJson(std::vector<QString>::const_iterator primo, std::vector<QString>::const_iterator ultimo) {
  QString json;
  json.reserve(static_cast<qsizetype>((ultimo - primo) * 13 + 2));
  json += u'[';
  for (auto it = primo; it != ultimo; ++it) {
    if (it != primo) json += u',';
    json += u'"';
    json += *it;
    json += u'"';
  }
  json += u']';
  return json;
}

// An ISO date text "yyyy-mm-dd" as the number yyyymmdd, which orders as the text does among
// such texts; -1 for any other text.
qint64 numeroIso(QStringView t) {
  if (t.size() != 10 || t[4] != u'-' || t[7] != u'-') return -1;
  qint64 n = 0;
  for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

double totaleAlla(const std::vector<std::pair<QString, double>>& righe, const QString& iso) {
  const auto dopo = std::upper_bound(righe.begin(), righe.end(), iso,
                                     [](const QString& d, const auto& riga) { return d < riga.first; });
  return dopo == righe.begin() ? 0.0 : std::prev(dopo)->second;
}

}  // namespace

PeriodoPortafoglio::PeriodoPortafoglio(qint64 codPort, QString isoFine)
    : codPort_(codPort), fine_(std::move(isoFine)), precedente_(vivo) {
  vivo = this;
}

PeriodoPortafoglio::~PeriodoPortafoglio() {
  if (vivo == this) vivo = precedente_;
}

PeriodoPortafoglio* PeriodoPortafoglio::di(qint64 codPort, const QString& iso) {
  return vivo && vivo->codPort_ == codPort && iso <= vivo->fine_ ? vivo : nullptr;
}

std::optional<double> PeriodoPortafoglio::valoreRegistrato(const QString& iso) {
  if (!registrati_) {
    registrati_.emplace();
    principale().forEachValues(
        "SELECT datadep, valore FROM Deptito WHERE codport = ? AND datadep <= ? ORDER BY datadep, rowid",
        {codPort_, fine_}, [&](const QVariantList& v) {
          const QString data = v[0].toString();
          if (!registrati_->contains(data)) registrati_->insert(data, v[1].toDouble());
          return true;
        });
  }
  const auto it = registrati_->constFind(iso);
  if (it == registrati_->constEnd()) return std::nullopt;
  return it.value();
}

void PeriodoPortafoglio::leggiMovimenti() {
  if (movimentiLetti_) return;
  // Each movement's date, key and amount, once (the join repeats a movement for each row of its
  // product's user data), for the running total of the product movements.
  struct Importo {
    QString datope;
    qint64 key;
    QVariant importo;
    qint64 giorno;  // numeroIso(datope)
  };
  std::vector<Importo> importi;
  // The rows come by product, and the repeats of one movement one after the other (their order
  // is the same): each product's list found once, each movement's amount taken at its first row.
  std::vector<MovimentoPosizione>* prodotto = nullptr;
  // The columns by their places: codprod, datope, quoteDopoOp, valoreDopoOp, classe, key, importo.
  principale().forEachValues(
      "SELECT m.codprod, m.datope, m.quoteDopoOp, m.valoreDopoOp, coalesce(i.codTipoCLI, 1) AS classe, m.key, "
      "m.importo FROM ProdottiMovimenti m LEFT JOIN InfoProdotti i ON i.key = m.codprod "
      "WHERE m.codport = ? AND m.datope <= ? ORDER BY m.codprod, m.datope, m.key",
      {codPort_, fine_}, [&](const QVariantList& r) {
        MovimentoPosizione m{r[0].toLongLong(), db::text(r[1]), r[2].toDouble(), r[3].toDouble(), r[4].toLongLong()};
        if (inizio_.isEmpty() || m.datope < inizio_) inizio_ = m.datope;
        const qint64 chiave = r[5].toLongLong();
        if (importi.empty() || importi.back().key != chiave) {
          importi.push_back({r[1].toString(), chiave, r[6], 0});
          importi.back().giorno = numeroIso(importi.back().datope);
        }
        if (!prodotto || prodotto->front().codprod != m.codprod)
          prodotto = &movimenti_.try_emplace(movimenti_.end(), m.codprod)->second;
        prodotto->push_back(std::move(m));
        return true;
      });
  movimentiLetti_ = true;
  // Added up as the database adds them (date, then row); the places sorted, the rows stay.
  std::vector<const Importo*> ordine;
  ordine.reserve(importi.size());
  for (const Importo& i : importi) ordine.push_back(&i);
  // Dates all in the ISO form compare as their numbers; any other text makes them compare as texts.
  if (std::all_of(importi.begin(), importi.end(), [](const Importo& i) { return i.giorno >= 0; }))
    std::sort(ordine.begin(), ordine.end(), [](const Importo* a, const Importo* b) {
      return a->giorno != b->giorno ? a->giorno < b->giorno : a->key < b->key;
    });
  else
    std::sort(ordine.begin(), ordine.end(), [](const Importo* a, const Importo* b) {
      const int c = QString::compare(a->datope, b->datope);
      return c != 0 ? c < 0 : a->key < b->key;
    });
  std::vector<std::pair<QString, double>> totali;
  totali.reserve(importi.size());
  double totale = 0;
  for (const Importo* i : ordine) {
    if (!i->importo.isNull()) totale += i->importo.toDouble();
    totali.emplace_back(i->datope, totale);
  }
  prodotti_.righe = std::move(totali);
}

std::vector<formule::Flusso> PeriodoPortafoglio::flussiCassa() {
  std::vector<formule::Flusso> flussi;
  std::vector<std::pair<QString, double>> totali;
  double totale = 0;
  QDate giorno;  // of the row before: the rows of a date come together, its text read once
  principale().forEachValues(
      "SELECT datope, importo FROM Movimenti WHERE codport = ? AND datope <= ? ORDER BY datope, keyMov",
      {codPort_, fine_}, [&](const QVariantList& r) {
        if (!r[1].isNull()) totale += r[1].toDouble();
        QString data = r[0].toString();
        if (totali.empty() || data != totali.back().first) giorno = dataRiga(r[0]);
        totali.emplace_back(std::move(data), totale);
        flussi.push_back({giorno, r[1].toDouble(), 0});
        return true;
      });
  cassa_.righe = std::move(totali);
  return flussi;
}

std::vector<MovimentoPosizione> PeriodoPortafoglio::ultimiMovimenti(const QString& iso) {
  leggiMovimenti();
  // Each product's movements after the date begin where they began at the last date asked;
  // valuations that go forward in time move that place a row or two.
  const bool avanti = !ultimaData_.isEmpty() && ultimaData_ <= iso;
  if (!avanti) posti_.assign(movimenti_.size(), 0);
  ultimaData_ = iso;
  std::vector<MovimentoPosizione> ultimi;
  ultimi.reserve(movimenti_.size());
  size_t n = 0;
  for (const auto& [codprod, righe] : movimenti_) {
    size_t& dopo = posti_[n++];
    if (avanti) {
      while (dopo < righe.size() && !(iso < righe[dopo].datope)) ++dopo;
    } else {
      dopo = static_cast<size_t>(std::upper_bound(righe.begin(), righe.end(), iso,
                                                  [](const QString& d, const MovimentoPosizione& m) {
                                                    return d < m.datope;
                                                  }) -
                                 righe.begin());
    }
    if (dopo > 0) ultimi.push_back(righe[dopo - 1]);
  }
  return ultimi;
}

double PeriodoPortafoglio::totale(Totali& t, const QString& tabella, const QString& iso) {
  // A single valuation lets the database add up; from the second on, the running totals.
  if (!t.righe && t.chiesti++ == 0)
    return principale()
        .scalar("SELECT total(importo) FROM " + tabella + " WHERE codport = ? AND datope <= ?", {codPort_, iso})
        .toDouble();
  if (!t.righe) t.righe = totaliProgressivi(tabella, codPort_, fine_);
  return totaleAlla(*t.righe, iso);
}

double PeriodoPortafoglio::totaleCassa(const QString& iso) { return totale(cassa_, "Movimenti", iso); }
double PeriodoPortafoglio::totaleProdotti(const QString& iso) {
  leggiMovimenti();
  return totale(prodotti_, "ProdottiMovimenti", iso);
}

void PeriodoPortafoglio::valutazioniAlle(std::vector<QString> date) {
  date_ = detail::ordinatiUnici(std::move(date));
  alleDate_.clear();
  postoChiesto_ = {};
}

std::optional<size_t> PeriodoPortafoglio::postoValutazione(const QString& iso) {
  if (!postoChiesto_ || postoChiesto_->data != iso) {
    const auto data = std::lower_bound(date_.begin(), date_.end(), iso);
    postoChiesto_ = PostoData{iso, data != date_.end() && *data == iso
                                       ? std::optional<size_t>(static_cast<size_t>(data - date_.begin()))
                                       : std::nullopt};
  }
  return postoChiesto_->posto;
}

const std::vector<std::optional<ValoreDelFile>>& PeriodoPortafoglio::valoriAlleDate(const QString& connessione,
                                                                                   qint64 key) {
  auto& file = perFile(alleDate_, connessione);
  auto it = file.find(key);
  if (it != file.end()) return it->second;
  std::vector<std::optional<ValoreDelFile>> risposte(date_.size());
  const db::Connection cn(connessione);
  // The oldest and the newest value of the period: the dates before the oldest have none, those
  // from the newest on have the newest; each date between is sought.
  static const QString periodo = "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? "
                                 "ORDER BY data ";
  static const QString sqlPrimo = periodo + "LIMIT 1", sqlUltimo = periodo + "DESC LIMIT 1";
  std::optional<ValoreDelFile> primo, ultimo;
  cn.forEachValues(sqlPrimo, {key, inizio_, fine_}, [&](const QVariantList& r) {
    primo = ValoreDelFile{r[0].toString(), r[1].toDouble()};
    return false;
  });
  if (primo)
    cn.forEachValues(sqlUltimo, {key, inizio_, fine_},
                     [&](const QVariantList& r) {
                       ultimo = ValoreDelFile{r[0].toString(), r[1].toDouble()};
                       return false;
                     });
  if (ultimo) {
    const size_t da = static_cast<size_t>(std::lower_bound(date_.begin(), date_.end(), primo->data) - date_.begin());
    const size_t a = static_cast<size_t>(std::lower_bound(date_.begin(), date_.end(), ultimo->data) - date_.begin());
    for (size_t i = a; i < date_.size(); ++i) risposte[i] = ultimo;
    if (da < a)
      cn.forEachValues(kSqlAlleDate, {elencoJson(date_.begin() + da, date_.begin() + a), key},
                       [&](const QVariantList& r) {
                         risposte[da + static_cast<size_t>(r[0].toLongLong())] =
                             ValoreDelFile{r[1].toString(), r[2].toDouble()};
                         return true;
                       });
  }
  return file.emplace(key, std::move(risposte)).first->second;
}

const std::vector<ValoreDelFile>& PeriodoPortafoglio::valori(const QString& connessione, qint64 key,
                                                              const QString& lo) {
  ValoriLetti& letti = valori_[std::make_pair(connessione, key)];
  if (!letti.da.isEmpty() && letti.da <= lo) return letti.righe;
  // The rows from lo up to the first date read before (to the end of the period the first time).
  std::vector<ValoreDelFile> righe;
  // Manual values may share a date: the database's newest of the date is the last row added.
  const QString sql = connessione.isEmpty()
                          ? "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data " +
                                QString(letti.da.isEmpty() ? "<=" : "<") + " ? ORDER BY data, rowid"
                          : "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data " +
                                QString(letti.da.isEmpty() ? "<=" : "<") + " ? ORDER BY data";
  db::Connection(connessione.isEmpty() ? shell::cnDbBrixo : connessione)
      .forEachValues(sql, {key, lo, letti.da.isEmpty() ? fine_ : letti.da}, [&](const QVariantList& v) {
        righe.push_back({v[0].toString(), v[1].toDouble()});
        return true;
      });
  righe.insert(righe.end(), letti.righe.begin(), letti.righe.end());
  letti.righe = std::move(righe);
  letti.da = lo;
  return letti.righe;
}

bool PeriodoPortafoglio::ultimoValore(const QString& connessione, qint64 key, const QString& lo, const QString& hi,
                                      std::optional<ValoreDelFile>* riga) {
  if (!vivo || hi > vivo->fine_) return false;
  vivo->leggiMovimenti();
  if (vivo->inizio_.isEmpty() || lo < vivo->inizio_) return false;
  // At a date of the valuations, the value sought at it: the newest from inizio_ to the date.
  if (!connessione.isEmpty()) {
    if (const std::optional<size_t> posto = vivo->postoValutazione(hi)) {
      const std::optional<ValoreDelFile>& v = vivo->valoriAlleDate(connessione, key)[*posto];
      riga->reset();
      if (v && v->data >= lo) *riga = *v;
      return true;
    }
  }
  const std::vector<ValoreDelFile>& righe = vivo->valori(connessione, key, lo);
  const auto dopo = std::upper_bound(righe.begin(), righe.end(), hi,
                                     [](const QString& d, const ValoreDelFile& v) { return d < v.data; });
  riga->reset();
  if (dopo != righe.begin() && std::prev(dopo)->data >= lo) *riga = *std::prev(dopo);
  return true;
}

std::vector<formule::Flusso> PeriodoPortafoglio::Flussi::tra(const QString& da, const QString& a) const {
  const auto primo = std::lower_bound(date.begin(), date.end(), da);
  const auto ultimo = std::upper_bound(primo, date.end(), a);
  const auto inizio = righe.begin() + (primo - date.begin()), fine = righe.begin() + (ultimo - date.begin());
  // A row without a date is Errore 94, as the plain read gives it.
  if (std::any_of(inizio, fine, [](const formule::Flusso& f) { return !f.data.isValid(); })) throw erroreNull();
  return std::vector<formule::Flusso>(inizio, fine);
}

std::vector<formule::Flusso> PeriodoPortafoglio::flussiCapitale(const QString& da, const QString& a) {
  if (!capitale_)
    capitale_ = leggiFlussi("SELECT datope, importo FROM Movimenti WHERE codport = ? AND datope <= ? AND tipo = 0 "
                            "ORDER BY datope, keyMov");
  return capitale_->tra(da, a);
}

std::vector<formule::Flusso> PeriodoPortafoglio::flussiProdotti(const QString& a) {
  if (!flussiProdotti_)
    flussiProdotti_ = leggiFlussi("SELECT datope, importo FROM ProdottiMovimenti WHERE codport = ? AND datope <= ? "
                                  "ORDER BY datope, key");
  return flussiProdotti_->tra(QString(), a);
}

PeriodoPortafoglio::Flussi PeriodoPortafoglio::leggiFlussi(const QString& sql) const {
  Flussi f;
  principale().forEachValues(sql, {codPort_, fine_}, [&](const QVariantList& v) {
    const QString data = v[0].isNull() ? QString() : v[0].toString();
    f.righe.push_back({dataIso(data), v[1].toDouble(), 0});
    f.date.push_back(data);
    return true;
  });
  return f;
}

}  // namespace engine::detail
