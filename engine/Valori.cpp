#include "engine/Valori.h"

#include <QVarLengthArray>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/Blocco.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Periodo.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace engine {
namespace {

using detail::dataIso;
using detail::leggiData;
using detail::testoData;

// Bounds of an open date range, as the stored ISO texts compare.
const QString kMinimo = "0000-01-01";
const QString kMassimo = "9999-12-31";
QString limiteBasso(const QDate& d) { return d.isValid() ? text::toIso(d) : kMinimo; }
QString limiteAlto(const QDate& d) { return d.isValid() ? text::toIso(d) : kMassimo; }

// The result table holds rows 1..n and always a row 1, empty when nothing was found.
void svuotaValoriTrovati() {
  EngineState& s = state();
  s.valoriTrovati.assign(2, ValoreTrovato{});
  s.numValoriTrovati = 0;
}

void scriviValoriTrovati(std::span<const ValoreTrovato> righe) {
  EngineState& s = state();
  if (righe.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 1)) throw erroreFuoriIntervallo();
  s.valoriTrovati.assign(std::max<size_t>(righe.size() + 1, 2), ValoreTrovato{});
  std::copy(righe.begin(), righe.end(), s.valoriTrovati.begin() + 1);
  s.numValoriTrovati = static_cast<int>(righe.size());
}

struct Fermata {};  // the user's Stop, seen between two rows

// The periods of the products database and of the value packs, as the shell read them at
// opening ("dd/mm/yyyy" texts), read as dates once for as long as the texts stay the same.
struct Periodo {
  QDate inizio, fine;
  bool aperto = false;  // opened, with a period
};

struct Periodi {
  QDate inizioProdotti, fineProdotti;
  std::array<Periodo, 8> pacchi;
};

// The texts the periods were read from.
struct TestiPeriodi {
  QString inizioProdotti, fineProdotti;
  std::array<QString, 8> inizio, fine;
  std::array<int, 8> aperto{};
};

const Periodi& periodi() {
  static TestiPeriodi letti;
  static Periodi p;
  static bool pronti = false;
  const shell::ShellState& sh = shell::state();
  // Compared where they stand: a value search asks at every call.
  const auto comeLetti = [&] {
    using detail::stessoTesto;
    if (!stessoTesto(sh.dataInizioProdotti, letti.inizioProdotti) || !stessoTesto(sh.ultDataAggProdotti, letti.fineProdotti))
      return false;
    for (int n = 0; n < 8; ++n)
      if (!stessoTesto(sh.dataInizioPacchetto[n], letti.inizio[n]) ||
          !stessoTesto(sh.ultDataAggPacchetto[n], letti.fine[n]) || sh.pacchettoAperto[n] != letti.aperto[n])
        return false;
    return true;
  };
  if (!pronti || !comeLetti()) {
    TestiPeriodi ora{sh.dataInizioProdotti, sh.ultDataAggProdotti, sh.dataInizioPacchetto, sh.ultDataAggPacchetto, {}};
    std::copy_n(sh.pacchettoAperto.begin(), 8, ora.aperto.begin());
    Periodi nuovi;
    nuovi.inizioProdotti = leggiData(sh.dataInizioProdotti);
    nuovi.fineProdotti = leggiData(sh.ultDataAggProdotti);
    for (int n = 0; n < 8; ++n) {
      Periodo& q = nuovi.pacchi[n];
      q.inizio = leggiData(sh.dataInizioPacchetto[n]);
      q.fine = leggiData(sh.ultDataAggPacchetto[n]);
      q.aperto = sh.pacchettoAperto[n] != 0 && q.inizio.isValid() && q.fine.isValid();
    }
    p = nuovi;
    letti = ora;
    pronti = true;
  }
  return p;
}

// The connection names of the products database and of the packs, made once.
const QString& nomeProdotti() {
  static const QString nome = shell::cnProdotti;
  return nome;
}

const QString& nomePacchetto(int n) {
  static const std::array<QString, 8> nomi = [] {
    std::array<QString, 8> a;
    for (int i = 0; i < 8; ++i) a[i] = shell::cnPacchetto(i);
    return a;
  }();
  return nomi[n];
}

// A pack that failed to open, has no period, or was closed since stays out of the search.
bool usabile(const Periodo& p, int n) { return p.aperto && db::openSerial(nomePacchetto(n)) != 0; }

// A date passed by the caller, read again only when its text changes: the searches of one
// valuation all ask at its date, and those of its positions from the few dates they moved on.
QDate dataChiesta(const QString& testo) {
  static thread_local detail::DataRicordata l(leggiData);
  return l(testo);
}
QDate dataMinimaChiesta(const QString& testo) {
  static thread_local detail::DataRicordata l(leggiData);
  return l(testo);
}
// The date of a value found, as stored: the values of one valuation are mostly of one day.
QDate dataTrovata(const QString& iso) {
  static thread_local detail::DataRicordata l(dataIso);
  return l(iso);
}

class Ricerca {
 public:
  Ricerca(qint64 key, bool soloUltimo, bool senzaManuali)
      : key_(key), soloUltimo_(soloUltimo), senzaManuali_(senzaManuali) {}

  void esegui(const QString& dataA, const QString& dataDA) {
    const Periodi& p = periodi();
    dataA_ = QStringView(dataA).trimmed().isEmpty() ? p.fineProdotti : dataChiesta(dataA);
    if (!QStringView(dataDA).trimmed().isEmpty()) {
      dataDA_ = dataMinimaChiesta(dataDA);
    } else {
      // The oldest stored value: the start of pack 000, or of the oldest pack that opened.
      for (int n = 0; n < 8 && !dataDA_.isValid(); ++n)
        if (usabile(p.pacchi[n], n)) dataDA_ = p.pacchi[n].inizio;
      if (!dataDA_.isValid()) dataDA_ = p.inizioProdotti;
    }

    camminaAutomatici(p.inizioProdotti, p.pacchi);
    if (!senzaManuali_) leggiManuali();
  }

  // The result table of the search.
  void componi() {
    if (automatici_.empty() && manuali_.empty()) {
      scriviValoriTrovati({});
      return;
    }
    if (soloUltimo_) {
      // The newest real automatic value; a manual value on or after its date takes its place.
      ValoreTrovato riga;
      for (const ValoreTrovato& a : automatici_)
        if (a.valore > 0) {
          riga = a;
          break;
        }
      if (!manuali_.empty() && (riga.vuota() || manuali_.front().data >= riga.data)) riga = manuali_.front();
      riga.extra = 0;
      scriviValoriTrovati(std::span(&riga, 1));
      state().numValoriTrovati = 1;
      return;
    }
    if (manuali_.empty()) {
      scriviValoriTrovati(automatici_);
      return;
    }
    std::vector<ValoreTrovato> fuse;
    fuse.reserve(static_cast<size_t>(automatici_.size() + manuali_.size()));
    qsizetype a = 0, m = 0;
    while (a < automatici_.size() || m < manuali_.size()) {
      const bool restaA = a < automatici_.size(), restaM = m < manuali_.size();
      if (restaM && (!restaA || manuali_[m].data > automatici_[a].data)) {
        fuse.push_back(manuali_[m++]);
      } else if (restaA && (!restaM || automatici_[a].data > manuali_[m].data)) {
        fuse.push_back(automatici_[a++]);
      } else {  // same date: the manual value replaces the automatic one
        fuse.push_back(manuali_[m++]);
        ++a;
      }
      fuse.back().extra = 0;
    }
    scriviValoriTrovati(fuse);
  }

 private:
  void camminaAutomatici(const QDate& inizioProdotti, const std::array<Periodo, 8>& pacchi) {
    // Products database: the recent period; it never adds a placeholder row.
    if (db::openSerial(nomeProdotti()) != 0 &&
        (!inizioProdotti.isValid() || !dataA_.isValid() || inizioProdotti <= dataA_)) {
      leggiBase(db::Connection(nomeProdotti()), false);
      if (trovato_) return;
    }
    // Packs 007 down to 000. The lettered checks follow each pack's own order.
    for (int n = 7; n >= 0; --n) {
      const Periodo& p = pacchi[n];
      if (!usabile(p, n)) {
        if (n == 0) break;
        continue;
      }
      const auto a = [&] { return inizioProdotti.isValid() && dataDA_.isValid() && inizioProdotti <= dataDA_; };
      const auto b = [&] {
        ultimaLetta_ = ultimaLetta_.isValid() ? ultimaLetta_.addDays(-1) : (n == 0 ? p.inizio : p.fine);
      };
      const auto c = [&] { return dataA_.isValid() && p.inizio > dataA_; };
      const auto d = [&] {
        if (!dataDA_.isValid()) dataDA_ = p.inizio;
      };
      const auto e = [&] { return dataDA_.isValid() && ultimaLetta_.isValid() && ultimaLetta_ <= dataDA_; };
      // All values: the pack is read up to the day before the oldest value read so far, never
      // past the upper date asked for.
      const auto g = [&] {
        if (!soloUltimo_ && (!dataA_.isValid() || ultimaLetta_ < dataA_)) dataA_ = ultimaLetta_;
        if (!dataA_.isValid()) dataA_ = ultimaLetta_;
      };
      const auto h = [&] {
        return (!dataDA_.isValid() || dataDA_ < p.inizio) && dataA_.isValid() && dataA_ < p.inizio;
      };
      const db::Connection cn(nomePacchetto(n));
      if (n >= 2) {
        if (a()) return;
        b();
        if (c()) continue;
        d();
        if (e()) return;
        g();
        if (h()) continue;
      } else if (n == 1) {
        if (c()) continue;
        d();
        if (e()) return;
        b();
        g();
        if (h()) continue;
      } else {
        b();
        if (e()) return;
        g();
      }
      leggiBase(cn, true);
      if (trovato_) return;
    }
  }

  void controllaFermata() {
    detail::lasciaEventiAlPasso();
    if (state().stopRicerca == -1) throw Fermata{};
  }

  void aggiungiAutomatico(const ValoreTrovato& v) { automatici_.push_back(v); }

  void leggiBase(const db::Connection& cn, bool segnaposto) {
    QVarLengthArray<ValoreTrovato, 1> righe;
    std::optional<detail::ValoreDelFile> ultimo;
    if (soloUltimo_ && (detail::PeriodoPortafoglio::ultimoValore(cn.name(), key_, basso(), alto(), &ultimo) ||
                        BloccoValori::ultimoValore(cn.name(), key_, basso(), alto(), &ultimo) ||
                        SerieValori::ultimoValore(cn.name(), key_, basso(), alto(), &ultimo))) {
      if (ultimo) righe.push_back({dataTrovata(ultimo->data), ultimo->valore, 0});
    } else {
      const int limite = soloUltimo_ ? 1 : -1;  // -1: every row of the range
      // Row by row as the statement steps (no event is let in before the read ends).
      cn.forEachView(
          "SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data >= ? AND data <= ? ORDER BY data DESC LIMIT ?",
          {key_, basso(), alto(), limite}, [&](const db::RowView& r) {
            righe.push_back({detail::dataIsoUtf8(r.utf8(0)), r.number(1), 0});
            return true;
          });
    }
    if (righe.empty()) {
      // A pack without values of the product leaves a row of value 0 at the current upper date.
      if (segnaposto) aggiungiAutomatico({dataA_, 0, 0});
      return;
    }
    for (const ValoreTrovato& v : righe) {
      controllaFermata();
      aggiungiAutomatico(v);
      ultimaLetta_ = v.data;
      if (dataDA_.isValid() && dataDA_ >= ultimaLetta_) break;
      if (soloUltimo_) {
        trovato_ = true;
        break;
      }
    }
  }

  void leggiManuali() {
    if (soloUltimo_) {
      std::optional<detail::ValoreDelFile> ultimo;
      if (detail::PeriodoPortafoglio::ultimoValore(QString(), key_, basso(), alto(), &ultimo) ||
          BloccoValori::ultimoValore(QString(), key_, basso(), alto(), &ultimo) ||
          SerieValori::ultimoValore(QString(), key_, basso(), alto(), &ultimo)) {
        if (ultimo) {
          controllaFermata();
          manuali_.push_back({dataTrovata(ultimo->data), ultimo->valore, 0});
        }
        return;
      }
    }
    const db::Connection cn(shell::cnDbBrixo);
    std::vector<ValoreTrovato> righe;
    const auto riga = [&](const db::RowView& r) {
      righe.push_back({detail::dataIsoUtf8(r.utf8(0)), r.number(1), 0});
      return true;
    };
    if (soloUltimo_)
      cn.forEachView(
          "SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? AND data <= ? "
          "ORDER BY data DESC LIMIT 1",
          {key_, basso(), alto()}, riga);
    else  // newer than the upper date too; never older than the lower one
      cn.forEachView("SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data >= ? ORDER BY data DESC",
                     {key_, basso()}, riga);
    for (const ValoreTrovato& r : righe) {
      controllaFermata();
      manuali_.push_back(r);
      if (soloUltimo_) break;
    }
  }

  // The bounds of the range as ISO texts, made again only when its dates move.
  struct Limite {
    QDate data;
    QString iso;
    bool fatto = false;
  };
  static const QString& limiteIso(Limite& l, const QDate& d, QString (*iso)(const QDate&)) {
    if (!l.fatto || l.data != d) l = {d, iso(d), true};
    return l.iso;
  }
  // Kept from search to search: the searches of one valuation share their upper date.
  const QString& basso() {
    static Limite l;
    return limiteIso(l, dataDA_, limiteBasso);
  }
  const QString& alto() {
    static Limite l;
    return limiteIso(l, dataA_, limiteAlto);
  }

  qint64 key_;
  bool soloUltimo_, senzaManuali_;
  QDate dataA_, dataDA_, ultimaLetta_;
  bool trovato_ = false;  // newest-only: a real row was read
  // Held in place for the few rows of a newest-only search.
  QVarLengthArray<ValoreTrovato, 4> automatici_, manuali_;
};

// The rate chosen for a currency at a date: the nearest in days, the earlier on a tie.
struct Cambio {
  enum Tipo { SenzaRighe, Nessuno, Trovato } tipo = SenzaRighe;
  double valore = 0;
};

using RigaCambio = CambiPeriodo::Riga;

// The rate of `data` from the nearest rows before (on or before the date) and after it; the
// currency has no rows at all when neither exists.
Cambio sceltaTra(const RigaCambio* prima, const RigaCambio* dopo, const QDate& data) {
  Cambio c;
  if (!prima && !dopo) return c;
  c.tipo = Cambio::Trovato;
  if (prima && dopo) {
    const qint64 giorniPrima = prima->data.daysTo(data);
    const qint64 giorniDopo = data.daysTo(dopo->data);
    c.valore = giorniDopo < giorniPrima ? dopo->valore : prima->valore;
  } else {
    c.valore = (prima ? prima : dopo)->valore;
  }
  return c;
}

std::optional<RigaCambio> rigaCambio(const std::optional<db::Row>& r) {
  if (!r) return std::nullopt;
  const QString testo = r->value(0).toString();
  return RigaCambio{testo, dataIso(testo), r->value(1).toDouble()};
}

Cambio sceltaCambio(const QString& valuta, const QDate& data) {
  const db::Connection cn(shell::cnProdotti);
  const QString iso = text::toIso(data);
  const auto prima = rigaCambio(cn.first(
      "SELECT data, valore FROM ValoriValute WHERE valuta = ? AND data <= ? ORDER BY data DESC LIMIT 1", {valuta, iso}));
  const auto dopo = rigaCambio(cn.first(
      "SELECT data, valore FROM ValoriValute WHERE valuta = ? AND data > ? ORDER BY data ASC LIMIT 1", {valuta, iso}));
  if (!prima && !dopo) {
    Cambio c;
    c.tipo = cn.first("SELECT 1 FROM ValoriValute WHERE valuta = ? LIMIT 1", {valuta}) ? Cambio::Nessuno
                                                                                       : Cambio::SenzaRighe;
    return c;
  }
  return sceltaTra(prima ? &*prima : nullptr, dopo ? &*dopo : nullptr, data);
}

// The amount in euro at the rate chosen (none: no rate was looked up), rounded to 6
// decimals; cambioUsato gets the rate used.
double inEuro(double importo, const Cambio* c) {
  EngineState& s = state();
  s.cambioUsato = 0;
  double risultato = importo;
  if (!c) {
  } else if (c->tipo == Cambio::SenzaRighe) {
    s.cambioUsato = 1;
  } else if (c->tipo == Cambio::Nessuno || c->valore == 0) {
    return 0;  // no rate to divide by
  } else {
    risultato = importo / c->valore;
    s.cambioUsato = c->valore;
  }
  return text::roundHalfEven(risultato, 6);
}

bool eEuro(const QString& valuta) { return valuta.compare(QLatin1StringView("EUR"), Qt::CaseInsensitive) == 0; }

// The value found, converted at `dataConversione` (none: at the value's own date).
void impostaValore(const QDate& data, double valore, qint64 extra, const QString* dataConversione = nullptr) {
  EngineState& s = state();
  static thread_local detail::TestoRicordato scritta(testoData);
  s.dataValore = scritta(data);
  s.valoreValuta = valore;
  s.valoreExtra = static_cast<double>(extra);
  s.valoreEuro = text::roundHalfEven(
      convertiInEuro(s.valutaValorizzazione, s.valoreValuta, dataConversione ? *dataConversione : s.dataValore), 4);
  if (s.valoreEuro > 0) s.cambioValore = text::roundHalfEven(s.valoreValuta / s.valoreEuro, 4);
}

// The value search of cercavaloritutti, the product's key given by `chiave()` (read inside the
// search, so that a key that is no number is the search's error).
template <class Chiave>
bool cercaValori(const Chiave& chiave, const QString& dataA, const QString& dataDA, int soloUltimo, int senzaManuali) {
  if (detail::occupato()) return false;
  EngineState& s = state();
  svuotaValoriTrovati();
  int numero = 0;
  QString descrizione;
  bool fermata = false;
  const auto ricerca = [&] {
    try {
      Ricerca r(chiave(), soloUltimo == 1, senzaManuali == 1);
      r.esegui(dataA, dataDA);
      r.componi();
    } catch (const Fermata&) {
      fermata = true;
    }
  };
  const bool ok = detail::intercetta(ricerca, &numero, &descrizione);
  if (!ok) {
    svuotaValoriTrovati();
    detail::avviso("Errore in Generale::cercavaloritutti.\r\n" + QString::number(numero) + " - " + descrizione);
    return false;
  }
  if (fermata) svuotaValoriTrovati();  // a stopped search found nothing
  s.stopRicerca = 0;
  return true;
}

}  // namespace

bool cercavaloritutti(const QString& key, const QString& dataA, const QString& dataDA, int soloUltimo,
                      int senzaManuali) {
  return cercaValori([&key] { return detail::chiave(key); }, dataA, dataDA, soloUltimo, senzaManuali);
}

std::vector<ValoreTrovato> ultimiValoriAutomatici(qint64 key, int n) {
  std::vector<ValoreTrovato> righe;
  if (n <= 0) return righe;
  QString limite = kMassimo;  // dates below it only: those the files read so far do not hold
  const auto leggi = [&](const QString& connessione) {
    const int mancano = n - static_cast<int>(righe.size());
    if (mancano <= 0) return;
    db::Connection(connessione)
        .forEach("SELECT data, valore FROM ValoriProdotti WHERE key = ? AND data < ? ORDER BY data DESC LIMIT ?",
                 {key, limite, mancano}, [&](const db::Row& r) {
                   righe.push_back({dataIso(r.value(0).toString()), r.value(1).toDouble(), 0});
                   return true;
                 });
    if (!righe.empty()) limite = text::toIso(righe.back().data);
  };
  if (db::openSerial(shell::cnProdotti) != 0) leggi(shell::cnProdotti);
  // The packs by the end of their periods, newest first (their numbers follow it as well).
  const Periodi& p = periodi();
  std::vector<int> pacchi;
  for (int pacco = 7; pacco >= 0; --pacco)
    if (usabile(p.pacchi[pacco], pacco)) pacchi.push_back(pacco);
  std::stable_sort(pacchi.begin(), pacchi.end(), [&](int a, int b) { return p.pacchi[a].fine > p.pacchi[b].fine; });
  for (int pacco : pacchi) leggi(nomePacchetto(pacco));
  return righe;
}

void caricaValoriPers(const QString& key) {
  if (detail::occupato()) return;
  svuotaValoriTrovati();
  std::vector<ValoreTrovato> righe;
  for (const db::Row& r :
       db::Connection(shell::cnDbBrixo)
           .query("SELECT data, valore FROM ValoriProdPers WHERE key = ? ORDER BY data DESC", {detail::chiave(key)})) {
    righe.push_back({dataIso(r.value(0).toString()), r.value(1).toDouble(), 0});
  }
  scriviValoriTrovati(righe);
}

double ultimoValorePers(qint64 key) {
  EngineState& s = state();
  s.dataUltimoValorePers.clear();
  const auto r = db::Connection(shell::cnDbBrixo)
                     .first("SELECT data, valore FROM ValoriProdPers WHERE key = ? ORDER BY data DESC LIMIT 1", {key});
  if (!r) return 0;
  s.dataUltimoValorePers = testoData(dataIso(r->value(0).toString()));
  return r->value(1).toDouble();
}

bool valoreProdottoAllaData(qint64 key, const QString& data, const QString& dataMinima) {
  if (detail::occupato()) return false;
  EngineState& s = state();
  s.dataValore.clear();
  s.valoreEuro = s.valoreValuta = s.cambioValore = s.valoreExtra = 0;
  bool esito = false;
  const bool senzaMinima = QStringView(dataMinima).trimmed().isEmpty();
  if (key < primaChiavePersonale) {
    s.valutaValorizzazione = shell::valutaProdotto(key);
    if (!cercaValori([key] { return key; }, data, dataMinima, 1, 0)) return false;
    if (s.numValoriTrovati >= 1) {
      const ValoreTrovato riga = s.valoriTrovati[1];
      impostaValore(riga.data, riga.valore, riga.extra);
      esito = true;
    }
    if (senzaMinima && s.numValoriTrovati == 0) {
      esito = false;
      // Before the product's first value: its oldest value in the products database.
      if (const auto r =
              db::Connection(shell::cnProdotti)
                  .first("SELECT data, valore FROM ValoriProdotti WHERE key = ? ORDER BY data ASC LIMIT 1", {key})) {
        impostaValore(dataIso(r->value(0).toString()), r->value(1).toDouble(), 0, &data);
        esito = true;
      }
    }
  } else {
    const db::Connection cn(shell::cnDbBrixo);
    const auto prodotto = cn.first("SELECT valuta FROM Prodotti WHERE key = ?", {key});
    if (!prodotto) return false;
    s.valutaValorizzazione = text::trim(prodotto->text("valuta"));
    const QDate alla = leggiData(data);
    if (!alla.isValid()) throw erroreTipo();
    const QDate minima = leggiData(dataMinima);
    if (const auto r = cn.first("SELECT data, valore FROM ValoriProdPers WHERE key = ? AND data <= ? AND data >= ? "
                                "ORDER BY data DESC LIMIT 1",
                                {key, text::toIso(alla), limiteBasso(minima)})) {
      const QDate d = dataIso(r->value(0).toString());
      impostaValore(d, r->value(1).toDouble(), 0);
      esito = true;
    } else if (senzaMinima) {
      if (const auto o =
              cn.first("SELECT data, valore FROM ValoriProdPers WHERE key = ? ORDER BY data ASC LIMIT 1", {key})) {
        impostaValore(dataIso(o->value(0).toString()), o->value(1).toDouble(), 0, &data);
        esito = true;
      }
    }
  }
  // The current product is typed. With none (key 0, which no product carries) there is nothing
  // to look up: the flag is 0, as for a product that is not found.
  if (s.codProdCorrente != 0)
    shell::tipoProdotto(s.codProdCorrente);
  else
    shell::state().flagRedditoFisso = 0;
  if ((s.dataValore.isEmpty() || s.valoreEuro == 0) && s.segnalaValoriMancanti == 1) {
    detail::lasciaEventiAlPasso();
    detail::avviso("Impossibile determinare un valore per il prodotto - " + shell::isinProdotto(key) + " \"" +
                       shell::descrProdotto(key) + "\" alla data " + data,
                   ui::vbExclamation);
  }
  return esito;
}

double convertiInEuro(const QString& valuta, double importo, const QString& data) {
  if (eEuro(valuta)) {
    state().cambioUsato = 1;
    return text::roundHalfEven(importo, 6);
  }
  if (importo == 0 || QStringView(data).trimmed().isEmpty()) return inEuro(importo, nullptr);
  const Cambio c = sceltaCambio(valuta, leggiData(data));
  return inEuro(importo, &c);
}

// ---- the rates of a span --------------------------------------------------------------------------

CambiPeriodo::CambiPeriodo(const QString& valuta, const QDate& dal, const QDate& al)
    : valuta_(valuta), euro_(eEuro(valuta)) {
  if (euro_ || !dal.isValid() || !al.isValid() || dal > al || dal.year() < 1 || al.year() > 9999) return;
  dal_ = text::toIso(dal);
  al_ = text::toIso(al);
  const db::Connection cn(shell::cnProdotti);
  // From the nearest row on or before the first day to the nearest row after the last one:
  // every row a date of the span may choose.
  const auto prima = cn.first("SELECT data FROM ValoriValute WHERE valuta = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                              {valuta, dal_});
  const auto dopo = cn.first("SELECT data FROM ValoriValute WHERE valuta = ? AND data > ? ORDER BY data ASC LIMIT 1",
                             {valuta, al_});
  QString sql = "SELECT data, valore FROM ValoriValute WHERE valuta = ?";
  QVariantList parametri{valuta};
  if (prima) {
    sql += " AND data >= ?";
    parametri << prima->value(0);
  }
  if (dopo) {
    sql += " AND data <= ?";
    parametri << dopo->value(0);
  }
  cn.forEachValues(sql + " ORDER BY data", parametri, [&](const QVariantList& v) {
    const QString testo = v[0].toString();
    righe_.push_back({testo, dataIso(testo), v[1].toDouble()});
    return true;
  });
  letto_ = true;
}

CambiPeriodo::~CambiPeriodo() = default;

double CambiPeriodo::convertiInEuro(double importo, const QDate& data) const {
  if (euro_) {
    state().cambioUsato = 1;
    return text::roundHalfEven(importo, 6);
  }
  if (!letto_ || importo == 0 || !data.isValid()) return engine::convertiInEuro(valuta_, importo, text::toDisplay(data));
  const QString iso = text::toIso(data);
  if (iso < dal_ || iso > al_) return engine::convertiInEuro(valuta_, importo, text::toDisplay(data));
  // The first row after the date, and the one before it: what the two look-ups find.
  const auto dopo = std::upper_bound(righe_.begin(), righe_.end(), iso,
                                     [](const QString& d, const Riga& r) { return d < r.testo; });
  // Without a row on either side the currency has none at all: it converts unchanged.
  const Cambio c = sceltaTra(dopo == righe_.begin() ? nullptr : &*(dopo - 1), dopo == righe_.end() ? nullptr : &*dopo,
                             data);
  return inEuro(importo, &c);
}

double convertiDaEuro(const QString& valuta, double importoEuro, const QString& data) {
  if (eEuro(valuta)) return importoEuro;
  const QDate d = leggiData(data);
  if (!d.isValid()) throw erroreTipo();
  const Cambio c = sceltaCambio(valuta, d);
  if (c.tipo == Cambio::SenzaRighe) return importoEuro;
  if (c.tipo == Cambio::Nessuno) return 0;
  return importoEuro * c.valore;
}

double cambioValuta(const QString& valuta, const QString& data) {
  const QDate d = leggiData(data);
  if (!d.isValid()) throw erroreTipo();
  const auto r = db::Connection(shell::cnProdotti)
                     .first("SELECT valore FROM ValoriValute WHERE valuta = ? AND data <= ? ORDER BY data DESC LIMIT 1",
                            {valuta, text::toIso(d)});
  return r ? r->value(0).toDouble() : 0;
}

bool valutaValida(const QString& codice) {
  if (eEuro(text::trim(codice))) return true;
  return db::Connection(shell::cnProdotti).first("SELECT 1 FROM DenomValute WHERE CodValuta = ?", {codice}).has_value();
}

double variazioneSettimane(qint64 key, const QString& data, qint64 settimane) {
  const QDate d = leggiData(data);
  if (!d.isValid()) throw erroreTipo();
  const QString base = testoData(d.addDays(-7 * settimane));
  valoreProdottoAllaData(key, data, QString());
  const double attuale = state().valoreEuro;
  valoreProdottoAllaData(key, base, QString());
  const double iniziale = state().valoreEuro;
  if (iniziale == 0) return 0;
  return (attuale - iniziale) * 100 / iniziale;
}

}  // namespace engine
