#include "portfolios/Detentori.h"

#include "engine/Serie.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Oggi.h"

namespace portfolios {

ElencoDetentori elencaDetentori(qint64 codProd, const QDate& dataRif, int stato, double valoreUnitario) {
  ElencoDetentori out;
  out.movimenti.codProd = codProd;
  // The movements up to today too, when the date is earlier: the chart counts those dated after
  // the date as well, and so reads none again. The list takes only those up to the date (the
  // stored date compared as `datope <= ?` compares it: ISO digits, letters without their case).
  const QString rif = text::toIso(dataRif);
  const QDate oggi = shell::oggi();
  out.movimenti.fino = std::max(dataRif, oggi);
  bool letta = false, primo = true;
  qint64 precedente = 0;
  // Row by row as the statement steps, the columns by their places: codport, datope,
  // quoteDopoOp, trovato, titoloPort, oggetto, stato, key, quote.
  db::Connection(shell::cnDbBrixo).forEachValues(
      "SELECT m.codport, m.datope, m.quoteDopoOp, p.codPort AS trovato, p.titoloPort, p.oggetto, p.stato, m.key, m.quote "
      "FROM ProdottiMovimenti m LEFT JOIN Portafogli p ON p.codPort = m.codport "
      "WHERE m.codprod = ? AND m.datope <= ? ORDER BY m.codport, m.datope DESC, m.key DESC",
      {codProd, text::toIso(out.movimenti.fino)}, [&](const QVariantList& r) {
        const qint64 cod = r[0].toLongLong();
        const QString datope = r[1].toString();
        out.movimenti.righe.push_back({cod, r[7].toLongLong(), datope, r[8].toDouble()});
        if (oggi > dataRif && QString::compare(datope, rif, Qt::CaseInsensitive) > 0) return true;  // after the date
        letta = true;
        if (!primo && cod == precedente) return true;  // only the portfolio's latest movement
        primo = false;
        precedente = cod;
        const bool trovato = !r[3].isNull();
        if (stato > 0 && (!trovato || r[6].toLongLong() != stato)) return true;
        const double quote = r[2].toDouble();
        if (quote == 0) return true;  // the holding is closed
        if (!trovato) {
          out.esito = ElencoDetentori::MancaPortafoglio;
          out.codMancante = cod;
          out.movimenti = {};  // not every movement was read
          return false;
        }
        out.totQuote += quote;
        Detentore d{cod, db::text(r[4]), db::text(r[5]), text::fromIso(datope), quote, valoreUnitario * quote};
        out.totValore += d.valore;
        out.righe.push_back(std::move(d));
        return true;
      });
  if (!letta) out.esito = ElencoDetentori::NessunMovimento;
  return out;
}

QString descrizioneDaProdsel(const QString& prodsel) {
  // "Prodotto: "ISIN - manager - description"": what follows the second " - ".
  QString t = prodsel;
  const int primo = t.indexOf(" - ");
  const int secondo = primo >= 0 ? t.indexOf(" - ", primo + 3) : -1;
  if (secondo >= 0) t = t.mid(secondo + 3);
  else if (t.startsWith("Prodotto: ")) t = t.mid(10);
  if (t.startsWith('"')) t.remove(0, 1);
  if (t.endsWith('"')) t.chop(1);
  return t;
}

std::optional<GraficoDetenzione> serieDetenzione(qint64 codProd, const QDate& dataRif, qint64 codPort,
                                                 const QStringList& portafogliElencati,
                                                 const engine::MovimentiLetti* letti) {
  engine::EngineState& s = engine::state();
  if (codPort == 0) {
    // One entry per data row of the list; an empty list has one empty entry, which counts nothing.
    const int n = std::max<int>(1, static_cast<int>(portafogliElencati.size()));
    s.matrice2.assign(static_cast<size_t>(n) + 1, std::vector<QVariant>{QString()});
    for (int i = 0; i < portafogliElencati.size(); ++i) s.matrice2[static_cast<size_t>(i) + 1] = {portafogliElencati[i]};
  }
  const QString inizio = text::toDisplay(dataRif.addMonths(-16));
  if (!engine::serieValoriQuote(QString::number(codProd), inizio, text::toDisplay(dataRif),
                                codPort == 0 ? QString() : QString::number(codPort), letti))
    return std::nullopt;
  GraficoDetenzione g;
  for (int i = 1; i <= s.numRigheSerie && i < static_cast<int>(s.matrice.size()); ++i) {
    const auto& r = s.matrice[static_cast<size_t>(i)];
    g.date << r[1].toString();
    g.valoriScalati.push_back(r[4].toDouble());
    g.quoteScalate.push_back(r[5].toDouble());
  }
  g.valoreMin = s.valoreMinSerie;
  g.fattoreValori = s.fattoreValoriSerie;
  g.fattoreQuote = s.fattoreQuoteSerie;
  g.minimo = s.minimoAsseSerie;
  return g;
}

LetturaPunto letturaPunto(const GraficoDetenzione& g, int p) {
  if (p < 1 || p > g.punti()) return {std::nullopt, "0,0000", "0,0000"};
  const size_t i = static_cast<size_t>(p - 1);
  const double valore = g.fattoreValori != 0 ? g.valoriScalati[i] / g.fattoreValori + g.valoreMin : g.valoreMin;
  const double quote = g.fattoreQuote != 0 ? g.quoteScalate[i] / g.fattoreQuote : 0;
  return {"In data: " + g.date[static_cast<int>(i)], text::formatUnits(valore), text::formatUnits(quote)};
}

}  // namespace portfolios
