#include "engine/Obbligazioni.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/State.h"
#include "engine/Tabelle.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace engine {
namespace {

using detail::giorni16;
using detail::leggiData;
using detail::testoData;

double r(double v, int decimali) { return text::roundHalfEven(v, decimali); }

// A date text that may not be a date: an invalid QDate when it is not.
QDate forseData(const QString& t) { return detail::eData(t) ? leggiData(t) : QDate(); }

int mesiPeriodo(int numCedole) {
  switch (numCedole) {
    case 1:
      return 12;
    case 2:
      return 6;
    case 4:
      return 3;
    default:
      throw erroreTipo();
  }
}

QString anniGiorni(qint64 giorni) { return QString::number(giorni / 365) + "/" + QString::number(giorni % 365); }

// The bond fields the calculation reads, in the order kLetturaCalcolo reads them.
enum Colonna {
  cEmissione, cScadenza, cNumCedole, cCedola, cTasso, cTipoCoupon, cCalcoloRateo, cPrezzoEmissione,
  cPrezzoRimborso, cRendEffettivo, cTipoCalcCed, cTipoIndice, cSpread, cFloor, cCap, cMoltip, cData1
};
constexpr const char* kNomiColonne[ColonneObbligazione::kCampi] = {
    "dataEmissione", "dataScadenza", "numCedole", "cedola",  "tasso", "tipocoupon", "calcoloRateo",
    "prezzoEmissione", "prezzoRimborso", "rendEffettivo", "tipoCalcCed", "tipoIndice", "spread",
    "floor", "cap", "moltip", "data1", "data2", "data3", "data4"};
constexpr const char* kLetturaCalcolo =
    "SELECT dataEmissione, dataScadenza, numCedole, cedola, tasso, tipocoupon, calcoloRateo, prezzoEmissione, "
    "prezzoRimborso, rendEffettivo, tipoCalcCed, tipoIndice, spread, floor, cap, moltip, data1, data2, data3, data4 "
    "FROM infoTlxMot WHERE key = ?";

// The cursor of a walk of the coupon schedule, CalcoloObbligazione.dataCedolaCorrente: its text
// written once the walk ends, or stops on a failure, rather than at every date it passes.
class Cursore {
 public:
  QDate data;

  Cursore(CalcoloObbligazione& c, const QDate& inizio) : data(inizio), c_(c) {}
  ~Cursore() {
    if (mosso_) c_.dataCedolaCorrente = testoData(data);
  }
  Cursore(const Cursore&) = delete;
  Cursore& operator=(const Cursore&) = delete;
  void avanza(int mesi) {
    data = data.addMonths(mesi);
    mosso_ = true;
  }

 private:
  CalcoloObbligazione& c_;
  bool mosso_ = false;
};

// A bond's row as the calculation reads it: the row and where its columns stand.
class RigaLetta {
 public:
  RigaLetta(const db::Row& riga, const ColonneObbligazione& colonne) : riga_(riga), colonne_(colonne) {}
  QVariant value(int campo) const { return riga_.value(colonne_[campo]); }
  QString text(int campo) const { return riga_.text(colonne_[campo]); }

 private:
  const db::Row& riga_;
  const ColonneObbligazione& colonne_;
};

// A stored date as the record keeps it: "dd/mm/yyyy", "" for Null, the stored text when it is no date.
QString dataRecord(const RigaLetta& riga, int campo) {
  const QVariant v = riga.value(campo);
  if (v.isNull()) return QString();
  const QString t = db::text(v);
  const QDate d = detail::dataIso(t);
  return d.isValid() ? testoData(d) : t;
}

double numero(const RigaLetta& riga, int campo) {
  const QVariant v = riga.value(campo);
  bool ok = false;
  const double n = v.toDouble(&ok);
  if (v.isNull() || !ok) throw erroreNull();
  return n;
}

class Calcolo {
 public:
  // `riga` is the bond's row a caller has read, or none: then the calculation reads it.
  Calcolo(qint64 key, const QString& data, double prezzo, const db::Row* riga, const ColonneObbligazione* colonne)
      : key_(key), dataTesto_(data), prezzo_(prezzo), riga_(riga), colonne_(colonne) {}

  // True once the bond is usable; `completo_` tells whether the REG step was reached.
  bool esegui() {
    const QDate dv = leggiData(dataTesto_);
    if (!dv.isValid()) throw erroreTipo();
    if (riga_) return esegui(dv, RigaLetta(*riga_, *colonne_));
    const std::optional<db::Row> letta = rigaObbligazione(key_);
    if (!letta) return false;
    return esegui(dv, RigaLetta(*letta, ColonneObbligazione::dellaLettura()));
  }

  bool completo() const { return completo_; }

 private:
  bool esegui(const QDate& dv, const RigaLetta& riga) {
    EngineState& s = state();
    CalcoloObbligazione& c = s.CalcoloObbligazione;
    const int mmdd = dv.month() * 100 + dv.day();
    const int anno = dv.year();
    aliquotaFiscale(shell::tipoProdotto(key_), dataTesto_);

    c.dataEmissione = dataRecord(riga, cEmissione);
    c.dataScadenza = dataRecord(riga, cScadenza);
    c.numCedole = static_cast<int>(numero(riga, cNumCedole));
    c.cedola = numero(riga, cCedola);
    c.tasso = numero(riga, cTasso);
    c.tipoCoupon = static_cast<int>(numero(riga, cTipoCoupon));
    c.calcoloRateo = static_cast<int>(numero(riga, cCalcoloRateo));
    c.prezzoEmissione = numero(riga, cPrezzoEmissione);
    if (c.prezzoEmissione == 0) c.prezzoEmissione = 100;
    c.prezzoRimborso = numero(riga, cPrezzoRimborso);
    if (c.prezzoRimborso == 0) c.prezzoRimborso = 100;
    c.rendEffettivo = numero(riga, cRendEffettivo);
    c.tipoCalcCed = static_cast<int>(numero(riga, cTipoCalcCed));
    c.tipoIndice = static_cast<int>(numero(riga, cTipoIndice));
    c.spread = numero(riga, cSpread);
    c.floor = numero(riga, cFloor);
    c.cap = numero(riga, cCap);
    c.moltip = riga.value(cMoltip).toDouble();

    if (c.tipoCalcCed != 0) calcolaCedolaIndicizzata(c.tipoIndice);
    c.cedolaNetta = r(c.cedola * (100 - s.aliquota) / 100, 4);

    QString* meseGiorno[] = {nullptr, &c.meseGiornoCedola1, &c.meseGiornoCedola2, &c.meseGiornoCedola3,
                             &c.meseGiornoCedola4};
    QString* giornoMese[] = {nullptr, &c.dataCedola1, &c.dataCedola2, &c.dataCedola3, &c.dataCedola4};
    for (int n = 1; n <= 4; ++n) {
      const int colonna = cData1 + n - 1;
      if (riga.value(colonna).isNull()) continue;
      const QString t = riga.text(colonna);
      *meseGiorno[n] = t;
      *giornoMese[n] = text::right(t, 2) + "/" + text::left(t, 2);
    }

    if (c.dataEmissione.isEmpty() || c.dataScadenza.isEmpty()) return false;
    const QDate scadenza = forseData(c.dataScadenza);
    if (!scadenza.isValid() || dv >= scadenza) return true;

    // Coupon calendar around the valuation date.
    QString prossima;
    bool unaAllAnno = false;
    if (!c.meseGiornoCedola1.isEmpty()) {
      const auto d = [&](int n) { return meseGiorno[n]->toInt(); };
      const auto giorno = [&](int n, int y) { return *giornoMese[n] + "/" + text::zeroPad(y, 4); };
      QString ultima;
      switch (c.numCedole) {
        case 1:
          prossima = d(1) >= mmdd ? giorno(1, anno) : giorno(1, anno + 1);
          unaAllAnno = true;
          break;
        case 2:
          if (d(1) >= mmdd)
            prossima = giorno(1, anno), ultima = giorno(2, anno - 1);
          else if (d(2) >= mmdd)
            prossima = giorno(2, anno), ultima = giorno(1, anno);
          else
            prossima = giorno(1, anno + 1), ultima = giorno(2, anno);
          break;
        case 4:
          if (d(1) >= mmdd)
            prossima = giorno(1, anno), ultima = giorno(4, anno - 1);
          else if (d(2) >= mmdd)
            prossima = giorno(2, anno), ultima = giorno(1, anno);
          else if (d(3) >= mmdd)
            prossima = giorno(3, anno), ultima = giorno(2, anno);
          else if (d(4) >= mmdd)
            prossima = giorno(4, anno), ultima = giorno(3, anno);
          else
            prossima = giorno(1, anno + 1), ultima = giorno(4, anno);
          break;
        default:
          break;
      }
      c.dataUltimaCedola = ultima;
      if (unaAllAnno) {
        const QDate p = forseData(prossima);
        const int giorni = p.isValid() ? giorni16(dv, p) : 0;
        c.rateoLordo = c.cedola / 365 * (365 - giorni);
      } else {
        QString& u = c.dataUltimaCedola;
        if (u.isEmpty() || u == "00/00/" + QString::number(anno) || !detail::eData(u))
          u = text::kNoDateDisplay;
        else if (u.startsWith("29/02/") && !annoBisestile(text::right(u, 4).toInt()))
          u = "28/02/" + text::right(u, 4);
        QDate ultimaData = leggiData(u);
        if (dv > ultimaData && c.numCedole > 0 && c.cedola > 0) {
          if (!text::trim(c.dataEmissione).isEmpty()) {
            const QDate emissione = leggiData(c.dataEmissione);
            if (emissione > ultimaData) {
              ultimaData = emissione;
              u = c.dataEmissione;
            }
          }
          if (ultimaData != text::noDate()) {
            const int trascorsi = giorni16(ultimaData, dv);
            const QDate fine = forseData(prossima);  // no next coupon date: the period cannot be counted
            if (!fine.isValid()) throw erroreTipo();
            const int periodo = giorni16(ultimaData, fine);
            if (periodo > 0) c.rateoLordo = trascorsi * c.cedola / periodo;
          }
        }
      }
    }
    QString corrente;
    if (c.numCedole > 0) {
      corrente = prossima;
      if (c.cedola > 0) {
        c.rateoLordo = r(c.rateoLordo, 4);
        c.rateoNetto = r(c.rateoLordo * (100 - s.aliquota) / 100, 4);
      }
    }
    c.dataProssimaCedola = prossima;

    // Prices.
    const bool trovato = valoreProdottoAllaData(key_, dataTesto_, QString());
    if (prezzo_ > 0) {
      s.valoreEuro = prezzo_;
      s.valoreValuta = convertiDaEuro(s.valutaValorizzazione, prezzo_, dataTesto_);
    }
    if (!trovato) return true;
    const double cambio = s.cambioValore;
    if (cambio > 0) {
      c.rateoLordoEuro = r(c.rateoLordo / cambio, 4);
      c.rateoNettoEuro = r(c.rateoNetto / cambio, 4);
    }
    c.corsoTelQuelLordo = c.rateoLordoEuro + s.valoreEuro;
    c.corsoTelQuelNetto = c.rateoNettoEuro + s.valoreEuro;
    const double telQuelValuta = c.rateoLordo + s.valoreValuta;

    // Capital-days of the REG, in euro.
    const bool conCedole = c.numCedole > 0 && c.cedola > 0;
    double capitale = c.corsoTelQuelLordo;
    const QDate dataCorrente = forseData(corrente);
    double capitaleGiorni = dataCorrente.isValid() ? capitale * giorni16(dv, dataCorrente) : 0;
    if (conCedole && dataCorrente.isValid()) {
      Cursore cursore(c, dataCorrente);
      while (scadenza >= cursore.data) {
        const QDate precedente = cursore.data;
        cursore.avanza(mesiPeriodo(c.numCedole));
        capitale -= cambio > 0 ? r(c.cedola / cambio, 4) : 0;
        if (capitale > 0 && cursore.data <= scadenza) capitaleGiorni += capitale * giorni16(precedente, cursore.data);
      }
    }
    if (c.numCedole == 0) capitaleGiorni = giorni16(dv, scadenza) * c.corsoTelQuelLordo;
    const double rimborsoEuro = cambio > 0 ? 100 / cambio : 0;

    // Times in years of the remaining coupons.
    std::vector<double> tempi;
    double sommaCedole = 0;
    c.dataCedolaCorrente = prossima;
    if (Cursore cursore(c, forseData(prossima)); conCedole && cursore.data.isValid()) {
      while (scadenza >= cursore.data) {
        if (tempi.size() >= 201) throw erroreFuoriIntervallo();
        sommaCedole += c.cedola;
        tempi.push_back(r(giorni16(dv, cursore.data) / 365.0, 4));
        cursore.avanza(mesiPeriodo(c.numCedole));
      }
    }
    if (tempi.empty()) tempi.push_back(r(giorni16(dv, scadenza) / 365.0, 4));

    if (capitaleGiorni > 0) {
      const double cedoleEuro = cambio > 0 ? r(sommaCedole / cambio, 4) : 0;
      c.regLordo = r((cedoleEuro + rimborsoEuro - c.corsoTelQuelLordo) * 36500 / capitaleGiorni, 2);
      c.regNetto = r(c.regLordo * (100 - s.aliquota) / 100, 2);
    }
    completo_ = true;

    c.valoreUnitario = (c.rateoNettoEuro + s.valoreEuro) / 100;
    const double obiettivo = r(c.rateoNetto + s.valoreValuta, 2);
    if (obiettivo != 0) {
      c.tresLordo = detail::rendimentoAScadenza(c.tasso, {c.cedola, c.prezzoRimborso, tempi}, obiettivo);
      const double imposta =
          s.valoreValuta < c.prezzoRimborso ? r((c.prezzoRimborso - s.valoreValuta) * s.aliquota / 100, 4) : 0;
      c.tresNetto =
          detail::rendimentoAScadenza(c.tasso, {c.cedolaNetta, c.prezzoRimborso - imposta, tempi}, obiettivo);
    }
    if (c.tresLordo < 0) c.tresLordo = c.tresNetto = 0;
    if (c.tresNetto < 0) c.tresNetto = 0;

    double somma = 0;
    for (double t : tempi) somma += r(c.cedola * t / std::pow(1 + c.tresLordo / 100, t), 3);
    somma += r(c.prezzoRimborso * tempi.back() / std::pow(1 + c.tresLordo / 100, tempi.back()), 3);
    somma = r(somma, 3);
    if (obiettivo > 0) c.duration = r(somma / obiettivo, 4);

    // Residual life: whole years are days div 365.
    const int giorni = giorni16(dv, scadenza);
    c.durata = r(giorni / 365.0, 3);
    c.durataTesto = anniGiorni(giorni);
    c.durationTesto = anniGiorni(static_cast<qint64>(r(c.duration * 365, 0)));
    c.trNom = c.tasso;
    if (s.valoreValuta > 0) c.trImm = r(c.tasso / s.valoreValuta * 100, 2);
    if (c.corsoTelQuelLordo > 0) {
      if (telQuelValuta == 0) throw erroreDivisione();
      c.trIst = r(c.tasso / telQuelValuta * 100, 2);
    }
    return true;
  }

  qint64 key_;
  QString dataTesto_;
  double prezzo_;
  const db::Row* riga_;
  const ColonneObbligazione* colonne_;
  bool completo_ = false;
};

QString descrCodice(const char* sql, const QString& codice) {
  const auto riga = db::Connection(shell::cnProdotti).first(sql, {detail::chiave(codice)});
  if (!riga) return "Non definito";
  return riga->isNull("descr") ? QString(" ") : riga->text("descr");
}

std::optional<db::Row> rigaTlx(qint64 key) {
  return db::Connection(shell::cnProdotti).first("SELECT * FROM infoTlxMot WHERE key = ?", {key});
}

}  // namespace

namespace {

bool calcolaObbligazione(qint64 key, const QString& dataValutazione, double prezzo, const db::Row* riga,
                         const ColonneObbligazione* colonne) {
  if (detail::occupato()) return false;
  EngineState& s = state();
  s.valoreEuro = s.valoreValuta = s.cambioValore = 0;
  s.valutaValorizzazione.clear();
  s.CalcoloObbligazione = CalcoloObbligazione{};
  Calcolo calcolo(key, dataValutazione, prezzo, riga, colonne);
  bool esito = false;
  int numero = 0;
  QString descrizione;
  if (!detail::intercetta([&] { esito = calcolo.esegui(); }, &numero, &descrizione)) {
    detail::avviso("Errore nel calcolo dati aggiuntivi");
    detail::avviso(QString::number(numero) + " - " + descrizione);
    return calcolo.completo();
  }
  return esito;
}

}  // namespace

bool datiObbligazione(qint64 key, const QString& dataValutazione, double prezzo) {
  return calcolaObbligazione(key, dataValutazione, prezzo, nullptr, nullptr);
}

bool datiObbligazione(qint64 key, const QString& dataValutazione, double prezzo, const db::Row& riga,
                      const ColonneObbligazione& colonne) {
  return calcolaObbligazione(key, dataValutazione, prezzo, &riga, &colonne);
}

std::optional<db::Row> rigaObbligazione(qint64 key) {
  std::optional<db::Row> riga = db::Connection(shell::cnDbBrixo).first(kLetturaCalcolo, {key});
  if (!riga && db::isOpen(shell::cnProdotti)) riga = db::Connection(shell::cnProdotti).first(kLetturaCalcolo, {key});
  return riga;
}

ColonneObbligazione::ColonneObbligazione(const db::Row& esempio) {
  for (int i = 0; i < kCampi; ++i) {
    const QString nome = QString::fromLatin1(kNomiColonne[i]);
    posizioni_[i] = esempio.indexOf(nome);
    if (posizioni_[i] < 0) esempio.value(nome);  // throws the missing column's error
  }
}

const ColonneObbligazione& ColonneObbligazione::dellaLettura() {
  static const ColonneObbligazione inOrdine = [] {
    ColonneObbligazione c;
    for (int i = 0; i < kCampi; ++i) c.posizioni_[i] = i;
    return c;
  }();
  return inOrdine;
}

void aliquotaFiscale(qint64 tipoProdotto, const QString& data) {
  if (tipoProdotto == 25) {
    state().aliquota = 12.5;
    return;
  }
  const QDate d = leggiData(data);
  if (!d.isValid()) throw erroreTipo();
  state().aliquota = d <= QDate(2011, 12, 31) ? 12.5 : 20;
}

bool annoBisestile(int anno) { return QDate::isLeapYear(anno); }

void calcolaCedolaIndicizzata(int indice) {
  switch (state().CalcoloObbligazione.tipoCalcCed) {
    case 1:
      cedolaIndiceSpread(indice);
      break;
    case 2:
      cedolaMoltiplicatoreIndice(indice);
      break;
    default:
      break;
  }
}

// ---- the yield to maturity ---------------------------------------------------------------------

namespace {

constexpr int kMosse = 120;         // the walk's moves at most: its 121st present value ends it
constexpr size_t kMassimoTempi = 201;  // the coupon times a bond's list holds at most

// What the walk does at a yield, from the rounded difference of its present value and the target.
enum class Mossa { Ferma, Su, SuBreve, Giu, GiuBreve };

Mossa mossaDi(double differenza) {
  if (std::fabs(differenza) <= 0.05) return Mossa::Ferma;
  const bool lunga = std::fabs(differenza) > 1;
  if (differenza > 0) return lunga ? Mossa::Su : Mossa::SuBreve;
  return lunga ? Mossa::Giu : Mossa::GiuBreve;  // also a difference that is no number, as the walk
}

// The rounded difference of the walk at the yield y, every flow rounded.
double differenzaArrotondata(double y, const detail::FlussiRendimento& f, double obiettivo) {
  const double base = 1 + y / 100;
  double somma = 0;
  for (double t : f.tempi) somma += r(f.cedola / std::pow(base, t), 3);
  somma += r(f.rimborso / std::pow(base, f.tempi.back()), 3);
  return r(r(somma, 2) - obiettivo, 2);
}

// Flows and yields on which the difference never rises as the yield goes up, and the walk's
// positions are the 3-decimal numbers its moves add up to: coupons and redemption not below 0,
// times not below 0 (1 + y/100 raised to each is then at least 10^-214 and at most infinite, so
// that no flow becomes 0/0), and a start from which 36 points down leaves 1 + y/100 above 0.1.
bool monotona(double inizio, const detail::FlussiRendimento& f, double obiettivo) {
  if (f.tempi.empty() || f.tempi.size() > kMassimoTempi) return false;
  if (!(inizio > -50 && inizio < 1e6)) return false;  // also a start that is no number
  if (!(f.cedola >= 0 && f.cedola < 1e12 && f.rimborso >= 0 && f.rimborso < 1e12 && std::fabs(obiettivo) < 1e12))
    return false;
  for (double t : f.tempi)
    if (!(t >= 0 && t <= 250)) return false;
  return true;
}

// The present values of one search at the yields asked, each worked out once.
//
// Far from the target only the direction of the long move matters. Each rounding moves a value by
// at most half its last decimal plus a part in 10^14 (it rounds on 15 significant digits), so the
// rounded difference lies within (flows x 0.0005 + 0.01 + 10^-12 x the amounts) of the unrounded
// one: where the unrounded difference stands further than 1 from 0 by more than that, the rounded
// one has its sign and stands beyond 1 too, and the roundings are not worked out.
class PresentiValori {
 public:
  struct Punto {
    Mossa mossa;
    double differenza;  // not rounded
    double pendenza;    // of the difference not rounded, per point of yield
  };

  PresentiValori(const detail::FlussiRendimento& f, double obiettivo)
      : f_(f), obiettivo_(obiettivo), tolleranza_(0.0005 * static_cast<double>(f.tempi.size() + 1) + 0.011) {}

  Punto operator()(double y) {
    for (const auto& [visto, punto] : visti_)
      if (visto == y) return punto;
    const Punto p = calcola(y);
    visti_.emplace_back(y, p);
    return p;
  }

 private:
  Punto calcola(double y) {
    const size_t n = f_.tempi.size();
    const double base = 1 + y / 100;
    double grezzo = 0, grandezza = std::fabs(obiettivo_), momento = 0;
    for (size_t i = 0; i < n; ++i) {
      sconti_[i] = std::pow(base, f_.tempi[i]);
      const double flusso = f_.cedola / sconti_[i];
      grezzo += flusso;
      grandezza += flusso;
      momento += f_.tempi[i] * flusso;
    }
    const double ultimo = sconti_[n - 1];  // the redemption is discounted as the last coupon
    const double rimborso = f_.rimborso / ultimo;
    grezzo += rimborso;
    grandezza += rimborso;
    momento += f_.tempi[n - 1] * rimborso;
    Punto p{Mossa::Ferma, grezzo - obiettivo_, -momento / (100 * base)};
    if (std::fabs(p.differenza) > 1 + tolleranza_ + 1e-12 * grandezza) {
      p.mossa = p.differenza > 0 ? Mossa::Su : Mossa::Giu;
    } else {
      double somma = 0;
      for (size_t i = 0; i < n; ++i) somma += r(f_.cedola / sconti_[i], 3);
      somma += r(f_.rimborso / ultimo, 3);
      p.mossa = mossaDi(r(r(somma, 2) - obiettivo_, 2));
    }
    return p;
  }

  const detail::FlussiRendimento& f_;
  double obiettivo_;
  double tolleranza_;
  std::array<double, kMassimoTempi> sconti_;
  std::vector<std::pair<double, Punto>> visti_;
};

}  // namespace

namespace detail {

double rendimentoPassoPasso(double inizio, const FlussiRendimento& f, double obiettivo) {
  double y = inizio;
  for (int conta = 1;; ++conta) {
    const double differenza = differenzaArrotondata(y, f, obiettivo);
    if (std::fabs(differenza) <= 0.05 || conta > kMosse) return y;
    const double passo = std::fabs(differenza) > 1 ? 0.3 : 0.02;
    y = r(differenza > 0 ? y + passo : y - passo, 3);
  }
}

double rendimentoAScadenza(double inizio, const FlussiRendimento& f, double obiettivo) {
  if (!monotona(inizio, f, obiettivo)) return rendimentoPassoPasso(inizio, f, obiettivo);
  PresentiValori valuta(f, obiettivo);
  double y = inizio;
  int mosse = 0;
  for (;;) {
    if (mosse >= kMosse) return y;
    const PresentiValori::Punto p = valuta(y);
    if (p.mossa == Mossa::Ferma) return y;
    const bool su = p.mossa == Mossa::Su || p.mossa == Mossa::SuBreve;
    const bool lunga = p.mossa == Mossa::Su || p.mossa == Mossa::Giu;
    const double k = std::nearbyint(y * 1000);
    if (k / 1000 != y) {  // a rate of more decimals, as stored: its first move as the walk makes it
      const double passo = lunga ? 0.3 : 0.02;
      y = r(su ? y + passo : y - passo, 3);
      ++mosse;
      continue;
    }
    // The run of this move: its j-th position is y + j moves, the nearest double to the 3-decimal
    // number, as the walk's rounding gives it (0 itself, never -0, as x - x gives).
    const auto millesimi = static_cast<long long>(k);
    const long long passo = (su ? 1 : -1) * (lunga ? 300 : 20);
    const auto posizione = [&](int j) { return static_cast<double>(millesimi + j * passo) / 1000; };
    const auto uguale = [&](int j) { return valuta(posizione(j)).mossa == p.mossa; };
    const int massimo = kMosse - mosse;
    // The move at which the difference, falling by the slope at the start, meets the threshold
    // of this move (as it goes up; as it goes down the same of its opposite).
    const double soglia = lunga ? 1 : 0.05;
    const double resto = (su ? p.differenza : -p.differenza) - soglia;
    const double caloPerMossa = -p.pendenza * (lunga ? 0.3 : 0.02);
    const double mosseStimate = caloPerMossa > 0 ? resto / caloPerMossa : massimo;
    const int stima = mosseStimate >= massimo ? massimo
                      : mosseStimate <= 1     ? 1
                                              : static_cast<int>(std::ceil(mosseStimate));
    // After `dentro` moves the walk still makes this one; after `fuori` it does not, or it has no
    // move left.
    int dentro = 0, fuori = massimo;
    const auto prova = [&](int j) { (uguale(j) ? dentro : fuori) = j; };
    if (stima < massimo) prova(stima);
    if (stima - 1 > dentro && stima - 1 < fuori) prova(stima - 1);
    const bool avanti = dentro >= stima;  // the run goes on past the move foretold
    for (int salto = 1; fuori - dentro > 1; salto *= 2) {
      int j = avanti ? dentro + salto : fuori - salto;
      if (j <= dentro || j >= fuori) j = dentro + (fuori - dentro) / 2;
      prova(j);
    }
    y = posizione(fuori);
    mosse += fuori;
  }
}

}  // namespace detail

namespace {
// The index value an indexed coupon uses; false when the coupon stays as stored.
bool valoreIndiceCedola(int indice, double* valore) {
  switch (indice) {
    case 0:
    case 1:  // Euribor 1 and 2 months: the stored coupon stands
    case 2:
      return false;
    case 3:
    case 4:
      *valore = valoreIndiceEuribor(indice);
      return true;
    case 5:
    case 6:
      *valore = valoreIndiceInflazione(indice);
      return true;
    case 7:
      *valore = valoreIndiceEurirs(indice);
      return true;
    default:
      *valore = 0;
      return true;
  }
}

double limitaTasso(double tasso) {
  const CalcoloObbligazione& c = state().CalcoloObbligazione;
  if (c.floor > 0 && tasso < c.floor) tasso = c.floor;
  if (c.cap > 0 && tasso > c.cap) tasso = c.cap;  // a cap below the floor wins
  return tasso;
}
}  // namespace

void cedolaIndiceSpread(int indice) {
  double v = 0;
  if (!valoreIndiceCedola(indice, &v)) return;
  CalcoloObbligazione& c = state().CalcoloObbligazione;
  c.tasso = limitaTasso(c.spread + v);
  if (c.numCedole > 0) c.cedola = r(c.tasso / c.numCedole, 6);
}

void cedolaMoltiplicatoreIndice(int indice) {
  double v = 0;
  if (!valoreIndiceCedola(indice, &v)) return;
  CalcoloObbligazione& c = state().CalcoloObbligazione;
  c.tasso = limitaTasso(c.moltip * v);
  if (c.numCedole > 0) c.cedola = c.tasso / c.numCedole;
}

QString descrTipoCoupon(const QString& codice) {
  return descrCodice("SELECT descr FROM TipoCoupon WHERE key = ?", codice);
}
QString descrCalcoloRateo(const QString& codice) {
  return descrCodice("SELECT descr FROM CalcoloRateo WHERE key = ?", codice);
}

qint64 chiaveTLX(qint64 key) {
  const auto riga = rigaTlx(key);
  const qint64 tlx = riga ? riga->integer("keyTLX") : 0;
  return tlx != 0 ? tlx : key;
}

QString ratingSnP(qint64 key) {
  const auto riga = rigaTlx(key);
  return riga ? riga->text("SnP") : QString();
}

qint64 lottoMinimo(qint64 key) {
  const auto riga = rigaTlx(key);
  return riga ? riga->integer("lottoMinimo") : 0;
}

}  // namespace engine
