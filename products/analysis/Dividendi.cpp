#include "products/analysis/Dividendi.h"

#include <QHash>
#include <QSet>

#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/analysis/Celle.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products::analysis {

namespace {

enum Col { cNr, cCodProd, cIsin, cDescr, cCodPort, cPortafoglio, cStato, cData, cNetto, cEseg, cQuote, cValUnit,
           cValuta, cCambio, cLordo, cImposta, cDataDbl };

// Of the portfolios given, those with a dividend movement of the product from 5 days before to
// 20 days after the payment date: one statement per 500 portfolios, on the index by portfolio,
// product and date.
QSet<qint64> dividendiVicini(const std::vector<std::array<QVariant, 2>>& detentori, qint64 codProd,
                             const QDate& pagamento) {
  QSet<qint64> out;
  const db::Connection cn(shell::cnDbBrixo);
  constexpr size_t kBlocco = 500;
  for (size_t i = 0; i < detentori.size(); i += kBlocco) {
    const size_t n = std::min(kBlocco, detentori.size() - i);
    QVariantList parametri;
    QStringList segnaposti;
    for (size_t j = i; j < i + n; ++j) {
      parametri << detentori[j][0];
      segnaposti << "?";
    }
    parametri << codProd << text::toIso(pagamento.addDays(-5)) << text::toIso(pagamento.addDays(20));
    for (const db::Row& r : cn.query("SELECT DISTINCT codPort FROM ProdottiMovimenti WHERE codPort IN (" +
                                         segnaposti.join(", ") +
                                         ") AND codprod = ? AND cedDiv = 2 AND datope >= ? AND datope <= ?",
                                     parametri))
      out.insert(r.value(0).toLongLong());
  }
  return out;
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
                    const std::function<void(int)>& progresso) {
  const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
  const std::vector<db::Row> dividendi = db::Connection(shell::cnProdotti)
      .query("SELECT key, dataPagamento, valore, valuta FROM Dividendi WHERE dataPagamento >= ? AND "
             "dataPagamento <= ? ORDER BY key, dataPagamento DESC",
             {text::toIso(f.da), text::toIso(f.a)});
  engine::EngineState& s = engine::state();
  // A portfolio's title and present state read once per search.
  QHash<qint64, std::pair<QString, QString>> portafogli;
  for (const db::Row& d : dividendi) {
    if (progresso) progresso(static_cast<int>(righe.size()));
    const qint64 key = d.value("key").toLongLong();
    const QDate pagamento = text::fromIso(d.value("dataPagamento").toString());
    if (!pagamento.isValid() || d.value("valore").isNull()) throw db::Error(94, "Utilizzo non valido di Null");
    const double valore = d.value("valore").toDouble();
    const QString valuta = d.value("valuta").toString();
    const QString data = text::toDisplay(pagamento);
    if (!engine::detentoriProdotto(key, data, f.stato)) continue;
    const std::vector<std::array<QVariant, 2>> detentori(s.elencoCondiviso.begin(),
                                                         s.elencoCondiviso.begin() + s.numElencoCondiviso);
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
    const QSet<qint64> vicini = dividendiVicini(detentori, key, pagamento);
    const QString valoreTesto = text::formatMoney(valore);
    const QString dataNumero = QString::number(text::dateNumber(pagamento));
    static const QString kCinqueDecimali = "#,##0.00000";
    const QString cambioTesto = text::formatNumber(cambio, kCinqueDecimali);
    const QString chiave = QString::number(key);
    for (const auto& det : detentori) {
      const qint64 codPort = det[0].toLongLong();
      const double quote = det[1].toDouble();
      const double lordo = unitarioEuro * quote;
      const double imposta = f.ritenuta ? lordo - lordo * (100 - aliquota) / 100 : 0;
      const double netto = lordo - imposta;
      const QString esito = vicini.contains(codPort) ? "no" : "SI";
      if (f.esegui == Esecuzione::DaEseguire && esito != "SI") continue;
      if (f.esegui == Esecuzione::GiaEsistenti && esito != "no") continue;
      auto port = portafogli.find(codPort);
      if (port == portafogli.end())
        port = portafogli.insert(codPort, {shell::titoloPortafoglio(codPort),
                                           shell::descrStatoPortafoglio(shell::statoPortafoglio(codPort), 1)});
      QStringList r;
      r.reserve(cDataDbl + 1);
      r << QString::number(righe.size() + 1) << chiave << isin << descr << QString::number(codPort)
        << port->first << port->second << data << text::formatMoney(netto)
        << esito << text::formatNumber(quote, kCinqueDecimali) << valoreTesto << valuta
        << cambioTesto << text::formatMoney(lordo) << text::formatMoney(imposta)
        << dataNumero;
      righe.push_back(std::move(r));
      if (progresso) progresso(static_cast<int>(righe.size()));
    }
  }
}

int memorizzaDividendi(const std::vector<QStringList>& righe) {
  struct Movimento {
    qint64 codPort, codProd;
    QDate data;
    double importo, quote, imposte, valore;
  };
  // Everything read first: the write transaction then runs without other work in it.
  std::vector<Movimento> daScrivere;
  for (const QStringList& r : righe) {
    if (cella(r, cEseg) != "SI") continue;
    Movimento m;
    m.codProd = intero(cella(r, cCodProd));
    m.codPort = intero(cella(r, cCodPort));
    m.data = text::parseDate(cella(r, cData));
    if (!m.data.isValid()) throw db::Error(13, "Tipo non corrispondente");
    m.importo = -numero(cella(r, cNetto));
    m.quote = numero(cella(r, cQuote));
    m.imposte = numero(cella(r, cImposta));
    engine::valoreProdottoAllaData(m.codProd, text::toDisplay(m.data), QString());
    m.valore = engine::state().valoreEuro * m.quote;
    daScrivere.push_back(m);
  }
  const db::Connection cn(shell::cnDbBrixo);
  db::Transaction tx(cn);
  int inseriti = 0;
  for (const Movimento& m : daScrivere) {
    if (cn.first("SELECT key FROM ProdottiMovimenti WHERE codPort = ? AND codprod = ? AND datope = ? AND cedDiv = 2",
                 {m.codPort, m.codProd, text::toIso(m.data)}))
      continue;
    cn.insert("ProdottiMovimenti", {{"datope", text::toIso(m.data)},
                                    {"codPort", m.codPort},
                                    {"codprod", m.codProd},
                                    {"importo", m.importo},
                                    {"codPAC", 0},
                                    {"codPCT", 0},
                                    {"quote", 0},
                                    {"cedDiv", 2},
                                    {"keyTestata", 0},
                                    {"keyElemento", 0},
                                    {"valUnit", 0},
                                    {"blocco", 0},
                                    {"quoteDopoOp", m.quote},
                                    {"valoreDopoOp", m.valore},
                                    {"bolli", 0},
                                    {"imposte", m.imposte},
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
