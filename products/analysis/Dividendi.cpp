#include "products/analysis/Dividendi.h"

#include <QHash>
#include <algorithm>
#include <bit>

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

void cercaDividendi(const FiltroDividendi& f, std::vector<QStringList>& righe,
                    const std::function<void(int)>& progresso, db::Stato* letto) {
  const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
  if (letto) *letto = db::Stato(engine::detail::fileCondivisi());
  const std::vector<db::Row> dividendi = db::Connection(shell::cnProdotti)
      .query("SELECT key, dataPagamento, valore, valuta FROM Dividendi WHERE dataPagamento >= ? AND "
             "dataPagamento <= ? ORDER BY key, dataPagamento DESC",
             {text::toIso(f.da), text::toIso(f.a)});
  engine::EngineState& s = engine::state();
  // A portfolio's code as text, its title and present state read once per search; the
  // description of a state once per state.
  struct Portafoglio {
    QString codice, titolo, stato;
  };
  QHash<qint64, Portafoglio> portafogli;
  QHash<int, QString> descrizioniStato;
  static const QString kSi = "SI", kNo = "no";
  // The dividends of one product come together, later dates first: the holders at all their
  // dates, and the product's dividend movements around them, read once for the product.
  std::vector<std::vector<engine::Detentore>> detentoriAlleDate;
  QHash<qint64, std::vector<QString>> movimentiDiv;
  std::vector<engine::Detentore> ultimi;  // of the last dividend looked up
  size_t inizioProdotto = 0;
  for (size_t i = 0; i < dividendi.size(); ++i) {
    const db::Row& d = dividendi[i];
    if (progresso) progresso(static_cast<int>(righe.size()));
    const qint64 key = d.value("key").toLongLong();
    if (i == 0 || key != dividendi[i - 1].value("key").toLongLong()) {
      inizioProdotto = i;
      std::vector<QDate> date;
      QDate prima, ultima;
      for (size_t j = i; j < dividendi.size() && dividendi[j].value("key").toLongLong() == key; ++j) {
        const QDate g = text::fromIso(dividendi[j].value("dataPagamento").toString());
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
    const QDate pagamento = text::fromIso(d.value("dataPagamento").toString());
    if (!pagamento.isValid() || d.value("valore").isNull()) throw db::Error(94, "Utilizzo non valido di Null");
    const double valore = d.value("valore").toDouble();
    const QString valuta = d.value("valuta").toString();
    const QString data = text::toDisplay(pagamento);
    const std::vector<engine::Detentore>& detentori = detentoriAlleDate[i - inizioProdotto];
    ultimi = detentori;
    if (detentori.empty()) continue;
    const QString descr = shell::descrProdotto(key);
    const QString isin = shell::isinProdotto(key);
    // The rate, the tax rate and the movements near the date are those of the dividend: read
    // once for all its holders.
    const double unitarioEuro = engine::convertiInEuro(valuta, valore, data);
    const double cambio = s.cambioUsato;
    double aliquota = 0;
    if (f.ritenuta) {
      engine::aliquotaFiscale(shell::tipoProdotto(key), data);
      aliquota = s.aliquota;
    }
    const QString vicinoDa = text::toIso(pagamento.addDays(-5)), vicinoA = text::toIso(pagamento.addDays(20));
    const QString valoreTesto = text::formatMoney(valore);
    const QString dataNumero = QString::number(text::dateNumber(pagamento));
    static const QString kCinqueDecimali = "#,##0.00000";
    const QString cambioTesto = text::formatNumber(cambio, kCinqueDecimali);
    const QString chiave = QString::number(key);
    // The figures of a holder are those of its units: holders of as many units share their
    // texts, made once for the dividend.
    struct Importi {
      QString netto, quote, lordo, imposta;
    };
    QHash<quint64, Importi> importiDi;
    importiDi.reserve(static_cast<qsizetype>(std::min<size_t>(detentori.size(), 256)));
    const auto importi = [&](double quote) -> const Importi& {
      auto it = importiDi.find(std::bit_cast<quint64>(quote));
      if (it != importiDi.end()) return *it;
      const double lordo = unitarioEuro * quote;
      const double imposta = f.ritenuta ? lordo - lordo * (100 - aliquota) / 100 : 0;
      const double netto = lordo - imposta;
      return *importiDi.insert(std::bit_cast<quint64>(quote),
                               {text::formatMoney(netto), text::formatNumber(quote, kCinqueDecimali),
                                text::formatMoney(lordo), text::formatMoney(imposta)});
    };
    for (const engine::Detentore& det : detentori) {
      const qint64 codPort = det.codPort;
      const bool vicino = dividendoVicino(movimentiDiv, codPort, vicinoDa, vicinoA);  // "no"
      if (f.esegui == Esecuzione::DaEseguire && vicino) continue;
      if (f.esegui == Esecuzione::GiaEsistenti && !vicino) continue;
      auto port = portafogli.find(codPort);
      if (port == portafogli.end()) {
        // Its title and state in one read, as titoloPortafoglio and statoPortafoglio give them.
        Portafoglio p{QString::number(codPort), QString(), QString()};
        int stato = -1;
        if (const auto r = db::Connection(shell::cnDbBrixo)
                               .first("SELECT titoloPort, stato FROM Portafogli WHERE codPort = ?", {codPort})) {
          if (r->value(0).isNull() || r->value(1).isNull()) throw db::Error(94, "Uso non valido di Null");
          p.titolo = text::trim(r->value(0).toString());
          stato = static_cast<int>(r->value(1).toLongLong());
        }
        auto descrizione = descrizioniStato.find(stato);
        if (descrizione == descrizioniStato.end())
          descrizione = descrizioniStato.insert(stato, shell::descrStatoPortafoglio(stato, 1));
        p.stato = *descrizione;
        port = portafogli.insert(codPort, p);
      }
      QStringList r(kColonneDividendi);
      QString* c = r.data();
      c[cNr] = grid::testoNumero(static_cast<int>(righe.size()) + 1);
      c[cCodProd] = chiave;
      c[cIsin] = isin;
      c[cDescr] = descr;
      c[cCodPort] = port->codice;
      c[cPortafoglio] = port->titolo;
      c[cStato] = port->stato;
      c[cData] = data;
      const Importi& testi = importi(det.quote);
      c[cNetto] = testi.netto;
      c[cEseg] = vicino ? kNo : kSi;
      c[cQuote] = testi.quote;
      c[cValUnit] = valoreTesto;
      c[cValuta] = valuta;
      c[cCambio] = cambioTesto;
      c[cLordo] = testi.lordo;
      c[cImposta] = testi.imposta;
      c[cDataDbl] = dataNumero;
      righe.push_back(std::move(r));
      if (progresso) progresso(static_cast<int>(righe.size()));
    }
  }
  // The shared list holds the holders of the last dividend, as the holders' look-up leaves it.
  s.elencoCondiviso.clear();
  for (const engine::Detentore& det : ultimi) s.elencoCondiviso.push_back({det.codPort, det.quote});
  s.numElencoCondiviso = static_cast<int>(s.elencoCondiviso.size());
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
