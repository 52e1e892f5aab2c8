#include "products/analysis/Dividendi.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <ranges>
#include <unordered_map>

#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/grid/Elenco.h"
#include "platform/text/Text.h"
#include "products/analysis/Celle.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products::analysis {

namespace {

enum Col { cNr, cCodProd, cIsin, cDescr, cCodPort, cPortafoglio, cStato, cData, cNetto, cEseg, cQuote, cValUnit,
           cValuta, cCambio, cLordo, cImposta, cDataDbl };

// The dividend movements (cedDiv 2) of a product dated from `da` to `a`: each portfolio's dates
// (ISO texts as stored) in ascending order. One statement a product, on the index by product.
QHash<qint64, std::vector<QString>> movimentiDividendo(qint64 codProd, const QString& da, const QString& a) {
  QHash<qint64, std::vector<QString>> out;
  db::Connection(shell::cnDbBrixo)
      .forEachValues("SELECT codPort, datope FROM ProdottiMovimenti WHERE codprod = ? AND cedDiv = 2 AND datope >= ? "
                     "AND datope <= ? ORDER BY codPort, datope",
                     {codProd, da, a}, [&](const QVariantList& r) {
                       out[r[0].toLongLong()].push_back(r[1].toString());
                       return true;
                     });
  return out;
}

// Whether the portfolio has one of those movements from `da` to `a` (ISO texts; a stored text
// compares with them in UTF-16 as the database compares it in UTF-8, since they are ASCII).
bool dividendoVicino(const QHash<qint64, std::vector<QString>>& movimenti, qint64 codPort, const QString& da,
                     const QString& a) {
  const auto it = movimenti.constFind(codPort);
  if (it == movimenti.cend()) return false;
  const auto primo = std::lower_bound(it->begin(), it->end(), da);
  return primo != it->end() && *primo <= a;
}

std::vector<QVariantMap> righeStaging(const std::vector<QStringList>& righe, const QString& intestazione,
                                      const QString& pathLogo) {
  std::vector<QVariantMap> staging;
  for (const QStringList& r : righe) {
    staging.push_back({{"nr", intero(cella(r, cNr))},
                       {"intestazione", intestazione},
                       {"myCodprod", intero(cella(r, cCodProd))},
                       {"myIsin", cella(r, cIsin)},
                       {"myDescrizione", cella(r, cDescr)},
                       {"myCodPort", intero(cella(r, cCodPort))},
                       {"myPortafoglio", cella(r, cPortafoglio)},
                       {"myStato", cella(r, cStato)},
                       {"myDataDiv", cella(r, cData)},
                       {"myImportoNettoEUR", numero(cella(r, cNetto))},
                       {"myEseg", cella(r, cEseg)},
                       {"myQuote", numero(cella(r, cQuote))},
                       {"myValuta", cella(r, cValuta)},
                       {"myCambio", numero(cella(r, cCambio))},
                       {"myImportoLordoEUR", numero(cella(r, cLordo))},
                       {"myImpostaEUR", numero(cella(r, cImposta))},
                       {"myDataDbl", numero(cella(r, cDataDbl))},
                       {"pathLogo", pathLogo}});
  }
  return staging;
}

}  // namespace

QStringList ElencoDividendi::riga(size_t i) const { return riga(i, static_cast<int>(i) + 1); }

void ElencoDividendi::testi(std::vector<QStringList>& out) const {
  const size_t primo = out.size();
  out.reserve(primo + righe.size());
  for (size_t i = 0; i < righe.size(); ++i) out.push_back(riga(i, static_cast<int>(primo + i) + 1));
}

QStringList ElencoDividendi::riga(size_t i, int numero) const {
  // The row made at its size in one allocation, each cell copied into place once.
  QStringList out(kColonneDividendi);
  QString* c = out.data();
  for (int col = 0; col < kColonneDividendi; ++col) c[col] = cella(i, col, numero);
  return out;
}

const QString& ElencoDividendi::cella(size_t i, int col, int numero) const {
  const Riga& r = righe[i];
  const Dividendo& d = dividendi[r.dividendo];
  const Portafoglio& p = portafogli[r.portafoglio];
  const Importi& m = importi[r.importi];
  static const QString kSi = "SI", kNo = "no", kVuoto;
  switch (col) {
    case cNr: return grid::testoNumero(numero);
    case cCodProd: return d.chiave;
    case cIsin: return d.isin;
    case cDescr: return d.descrizione;
    case cCodPort: return p.codice;
    case cPortafoglio: return p.titolo;
    case cStato: return p.stato;
    case cData: return d.data;
    case cNetto: return m.netto;
    case cEseg: return r.vicino ? kNo : kSi;
    case cQuote: return m.quote;
    case cValUnit: return d.valoreUnitario;
    case cValuta: return d.valuta;
    case cCambio: return d.cambio;
    case cLordo: return m.lordo;
    case cImposta: return m.imposta;
    case cDataDbl: return d.dataNumero;
    default: return kVuoto;
  }
}

namespace {
// A list as the grid's source. The texts are the list's own, shared by the rows that show them;
// the columns whose every text is of digits and ".,-/" are bounded by their longest, from the
// list's tables of dividends, portfolios and figures (few beside its rows).
class RigheElenco : public grid::RigheDaScrivere {
 public:
  explicit RigheElenco(ElencoDividendi&& e) : e_(std::move(e)), cifre_(kColonneDividendi, -1) {
    const auto limite = [this](int col, const auto& tabella, auto campo) {
      int n = 0;
      for (const auto& x : tabella) {
        const int k = grid::CifreColonna::di(x.*campo);
        if (k < 0) return;
        n = std::max(n, k);
      }
      cifre_[col] = n;
    };
    using D = ElencoDividendi::Dividendo;
    using P = ElencoDividendi::Portafoglio;
    using M = ElencoDividendi::Importi;
    cifre_[cNr] = static_cast<int>(QString::number(e_.size()).size());
    limite(cCodProd, e_.dividendi, &D::chiave);
    limite(cData, e_.dividendi, &D::data);
    limite(cValUnit, e_.dividendi, &D::valoreUnitario);
    limite(cCambio, e_.dividendi, &D::cambio);
    limite(cDataDbl, e_.dividendi, &D::dataNumero);
    limite(cCodPort, e_.portafogli, &P::codice);
    limite(cNetto, e_.importi, &M::netto);
    limite(cQuote, e_.importi, &M::quote);
    limite(cLordo, e_.importi, &M::lordo);
    limite(cImposta, e_.importi, &M::imposta);
  }
  int quante() const override { return static_cast<int>(e_.size()); }
  QStringList riga(int i) const override { return e_.riga(static_cast<size_t>(i)); }
  QString testo(int i, int col) const override { return e_.cella(static_cast<size_t>(i), col); }
  int cifreAlPiu(int col) const override { return col >= 0 && col < kColonneDividendi ? cifre_[col] : -1; }

 private:
  const ElencoDividendi e_;
  std::vector<int> cifre_;
};
}  // namespace

std::shared_ptr<const grid::RigheDaScrivere> righeDividendi(ElencoDividendi&& elenco) {
  return std::make_shared<RigheElenco>(std::move(elenco));
}

void cercaDividendi(const FiltroDividendi& f, ElencoDividendi& elenco, const std::function<void(int)>& progresso,
                    db::Stato* letto) {
  elenco = ElencoDividendi();
  const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
  if (letto) *letto = db::Stato(engine::detail::fileCondivisi());
  struct Pagamento {
    qint64 key;
    QString data;  // as stored
    QVariant valore;
    QString valuta;
  };
  std::vector<Pagamento> dividendi;
  db::Connection(shell::cnProdotti)
      .forEachValues("SELECT key, dataPagamento, valore, valuta FROM Dividendi WHERE dataPagamento >= ? AND "
                     "dataPagamento <= ? ORDER BY key, dataPagamento DESC",
                     {text::toIso(f.da), text::toIso(f.a)}, [&](const QVariantList& r) {
                       dividendi.push_back({r[0].toLongLong(), r[1].toString(), r[2], r[3].toString()});
                       return true;
                     });
  engine::EngineState& s = engine::state();
  // A portfolio's place in the list's portfolios (its code as text, its title and present state
  // read once per search); the description of a state once per state.
  QHash<qint64, qint32> portafogli;
  QHash<int, QString> descrizioniStato;
  const auto portafoglio = [&](qint64 codPort) -> qint32 {
    const auto it = portafogli.constFind(codPort);
    if (it != portafogli.cend()) return *it;
    // Its title and state in one read, as titoloPortafoglio and statoPortafoglio give them.
    ElencoDividendi::Portafoglio p{QString::number(codPort), QString(), QString()};
    int stato = -1;
    if (const auto r =
            db::Connection(shell::cnDbBrixo).first("SELECT titoloPort, stato FROM Portafogli WHERE codPort = ?", {codPort})) {
      if (r->value(0).isNull() || r->value(1).isNull()) throw db::Error(94, "Uso non valido di Null");
      p.titolo = text::trim(r->value(0).toString());
      stato = static_cast<int>(r->value(1).toLongLong());
    }
    auto descrizione = descrizioniStato.find(stato);
    if (descrizione == descrizioniStato.end())
      descrizione = descrizioniStato.insert(stato, shell::descrStatoPortafoglio(stato, 1));
    p.stato = *descrizione;
    const auto n = static_cast<qint32>(elenco.portafogli.size());
    elenco.portafogli.push_back(std::move(p));
    portafogli.insert(codPort, n);
    return n;
  };
  // The figures made so far, by the bits of the unit dividend in euro, the tax rate and the units.
  struct Figure {
    quint64 unitario, aliquota, quote;
    bool operator==(const Figure&) const = default;
  };
  struct HashFigure {
    size_t operator()(const Figure& k) const {
      return std::hash<quint64>()(k.quote ^ (k.unitario * 0x9E3779B97F4A7C15ull) ^ (k.aliquota << 1));
    }
  };
  std::unordered_map<Figure, qint32, HashFigure> importiFatti;
  // The dividends of one product come together, later dates first: the holders at all their
  // dates, and the product's dividend movements around them, read once for the product.
  std::vector<std::vector<engine::Detentore>> detentoriAlleDate;
  QHash<qint64, std::vector<QString>> movimentiDiv;
  std::vector<engine::Detentore> ultimi;  // of the last dividend looked up
  size_t inizioProdotto = 0;
  for (size_t i = 0; i < dividendi.size(); ++i) {
    const Pagamento& d = dividendi[i];
    if (progresso) progresso(static_cast<int>(elenco.righe.size()));
    const qint64 key = d.key;
    if (i == 0 || key != dividendi[i - 1].key) {
      inizioProdotto = i;
      std::vector<QDate> date;
      QDate prima, ultima;
      for (size_t j = i; j < dividendi.size() && dividendi[j].key == key; ++j) {
        const QDate g = text::fromIso(dividendi[j].data);
        if (g.isValid()) {
          if (!prima.isValid() || g < prima) prima = g;
          if (!ultima.isValid() || g > ultima) ultima = g;
        }
        date.push_back(g.isValid() ? g : QDate(1899, 1, 1));  // an invalid one throws below
      }
      detentoriAlleDate = engine::detentoriProdottoAlleDate(key, date, f.stato);
      movimentiDiv.clear();
      if (prima.isValid())
        movimentiDiv = movimentiDividendo(key, text::toIso(prima.addDays(-5)), text::toIso(ultima.addDays(20)));
    }
    const QDate pagamento = text::fromIso(d.data);
    if (!pagamento.isValid() || d.valore.isNull()) throw db::Error(94, "Utilizzo non valido di Null");
    const double valore = d.valore.toDouble();
    const QString data = text::toDisplay(pagamento);
    const std::vector<engine::Detentore>& detentori = detentoriAlleDate[i - inizioProdotto];
    ultimi = detentori;
    if (detentori.empty()) continue;
    // The rate, the tax rate and the movements near the date are those of the dividend: read
    // once for all its holders.
    const double unitarioEuro = engine::convertiInEuro(d.valuta, valore, data);
    const double cambio = s.cambioUsato;
    double aliquota = 0;
    if (f.ritenuta) {
      engine::aliquotaFiscale(shell::tipoProdotto(key), data);
      aliquota = s.aliquota;
    }
    static const QString kCinqueDecimali = "#,##0.00000";
    const auto dividendo = static_cast<qint32>(elenco.dividendi.size());
    elenco.dividendi.push_back({QString::number(key), shell::isinProdotto(key), shell::descrProdotto(key), data,
                                text::formatMoney(valore), d.valuta, text::formatNumber(cambio, kCinqueDecimali),
                                QString::number(text::dateNumber(pagamento))});
    const QString vicinoDa = text::toIso(pagamento.addDays(-5)), vicinoA = text::toIso(pagamento.addDays(20));
    // The figures of a holder are those of its units: holders of as many units share their
    // texts, made once for the search (dividends of as much per unit, at one tax rate, give the
    // same figures for as many units).
    const auto importi = [&](double quote) -> qint32 {
      const Figure chiave{std::bit_cast<quint64>(unitarioEuro), std::bit_cast<quint64>(aliquota),
                          std::bit_cast<quint64>(quote)};
      const auto fatte = importiFatti.find(chiave);
      if (fatte != importiFatti.end()) return fatte->second;
      const double lordo = unitarioEuro * quote;
      const double imposta = f.ritenuta ? lordo - lordo * (100 - aliquota) / 100 : 0;
      const double netto = lordo - imposta;
      const auto n = static_cast<qint32>(elenco.importi.size());
      elenco.importi.push_back({text::formatMoney(netto), text::formatNumber(quote, kCinqueDecimali),
                                text::formatMoney(lordo), text::formatMoney(imposta)});
      importiFatti.emplace(chiave, n);
      return n;
    };
    for (const engine::Detentore& det : detentori) {
      const bool vicino = dividendoVicino(movimentiDiv, det.codPort, vicinoDa, vicinoA);  // "no"
      if (f.esegui == Esecuzione::DaEseguire && vicino) continue;
      if (f.esegui == Esecuzione::GiaEsistenti && !vicino) continue;
      elenco.righe.push_back({dividendo, portafoglio(det.codPort), importi(det.quote), vicino});
      if (progresso) progresso(static_cast<int>(elenco.righe.size()));
    }
  }
  // The shared list holds the holders of the last dividend, as the holders' look-up leaves it.
  s.elencoCondiviso.clear();
  for (const engine::Detentore& det : ultimi) s.elencoCondiviso.push_back({det.codPort, det.quote});
  s.numElencoCondiviso = static_cast<int>(s.elencoCondiviso.size());
}

void cercaDividendi(const FiltroDividendi& f, std::vector<QStringList>& righe,
                    const std::function<void(int)>& progresso, db::Stato* letto) {
  ElencoDividendi elenco;
  const int primo = static_cast<int>(righe.size());
  try {
    cercaDividendi(f, elenco, progresso ? [&](int n) { progresso(primo + n); } : std::function<void(int)>(), letto);
  } catch (...) {
    elenco.testi(righe);
    throw;
  }
  elenco.testi(righe);
}

int memorizzaDividendi(const std::vector<QStringList>& righe, const RicercaDividendi& ricerca) {
  struct Movimento {
    qint64 codPort, codProd;
    QDate data;
    double importo, quote, imposte, valore;
    const QStringList* riga;
  };
  // Everything read first, each value in one state of its files: the write transaction then
  // holds only the check of the list (the search and the values run again when the database
  // moved meanwhile).
  std::vector<Movimento> daScrivere;
  db::LettureInUnoStato unoStato(engine::detail::fileCondivisi());
  const auto valoreDopo = [](const Movimento& m) {  // the units held at the day's value
    engine::valoreProdottoAllaData(m.codProd, text::toDisplay(m.data), QString());
    return engine::state().valoreEuro * m.quote;
  };
  for (const QStringList& r : righe) {
    if (cella(r, cEseg) != "SI") continue;
    Movimento m;
    m.riga = &r;
    m.codProd = intero(cella(r, cCodProd));
    m.codPort = intero(cella(r, cCodPort));
    m.data = text::parseDate(cella(r, cData));
    if (!m.data.isValid()) throw db::Error(13, "Tipo non corrispondente");
    m.importo = -numero(cella(r, cNetto));
    m.quote = numero(cella(r, cQuote));
    m.imposte = numero(cella(r, cImposta));
    m.valore = unoStato([&] { return valoreDopo(m); });
    daScrivere.push_back(m);
  }
  if (daScrivere.empty()) return 0;
  const db::Connection cn(shell::cnDbBrixo);
  engine::detail::AvvisiDopoLaScrittura avvisi;  // the messages of a search run again come after the write
  db::Transaction tx(cn);
  const auto giaMemorizzato = [&](const Movimento& m) {
    return cn
        .first("SELECT key FROM ProdottiMovimenti WHERE codPort = ? AND codprod = ? AND datope = ? AND cedDiv = 2",
               {m.codPort, m.codProd, text::toIso(m.data)})
        .has_value();
  };
  std::vector<Movimento*> nuovi;
  for (Movimento& m : daScrivere)
    if (!giaMemorizzato(m)) nuovi.push_back(&m);
  if (!ricerca.letto.invariato()) {
    // The main database cannot change while the transaction is open; the other files are read
    // in one state with it, the list and the values after each dividend together.
    FiltroDividendi f = ricerca.filtro;
    f.esegui = Esecuzione::DaEseguire;
    const auto [ora, valori] = db::LettureInUnoStato(engine::detail::fileCondivisi())([&] {
      std::vector<QStringList> trovate;
      cercaDividendi(f, trovate);
      std::vector<double> valori;
      for (const Movimento* m : nuovi) valori.push_back(valoreDopo(*m));
      return std::pair{std::move(trovate), std::move(valori)};
    });
    const auto impronta = [](const QStringList& r) {
      return QStringList{cella(r, cCodProd), cella(r, cCodPort), cella(r, cData), cella(r, cNetto), cella(r, cQuote),
                         cella(r, cImposta)}
          .join('\t');
    };
    QStringList listate, attuali;
    for (const Movimento* m : nuovi) listate << impronta(*m->riga);
    for (const QStringList& r : ora) attuali << impronta(r);
    listate.sort();
    attuali.sort();
    if (listate != attuali) db::refuse(kDividendiCambiati);
    for (size_t i = 0; i < nuovi.size(); ++i) nuovi[i]->valore = valori[i];
  }
  int inseriti = 0;
  for (const Movimento* m : nuovi) {
    if (giaMemorizzato(*m)) continue;  // the same dividend listed twice
    cn.insert("ProdottiMovimenti", {{"datope", text::toIso(m->data)},
                                    {"codPort", m->codPort},
                                    {"codprod", m->codProd},
                                    {"importo", m->importo},
                                    {"codPAC", 0},
                                    {"codPCT", 0},
                                    {"quote", 0},
                                    {"cedDiv", 2},
                                    {"keyTestata", 0},
                                    {"keyElemento", 0},
                                    {"valUnit", 0},
                                    {"blocco", 0},
                                    {"quoteDopoOp", m->quote},
                                    {"valoreDopoOp", m->valore},
                                    {"bolli", 0},
                                    {"imposte", m->imposte},
                                    {"commissioni", 0},
                                    {"spese", 0},
                                    {"rappCambio", 0},
                                    {"rateoCed", 0}});
    ++inseriti;
  }
  tx.commit();
  return inseriti;
}

QString intestazioneDividendi(const QDate& da, const QDate& a) {
  return "Lista dividendi da " + text::toDisplay(da) + " al " + text::toDisplay(a);
}

void stagingDividendi(const std::vector<QStringList>& righe, const QString& intestazione, const QString& pathLogo) {
  const db::Connection cn(shell::cnRapp2000);
  std::vector<QVariantMap> staging;
  try {
    staging = righeStaging(righe, intestazione, pathLogo);
  } catch (const db::Error&) {
    cn.exec("DELETE FROM dividendiElabora");  // emptied, as the print begins
    throw;
  }
  db::Transaction tx(cn);
  cn.exec("DELETE FROM dividendiElabora");
  for (const QVariantMap& v : staging) cn.insert("dividendiElabora", v);
  tx.commit();
}

}  // namespace products::analysis
