#include "engine/Serie.h"

#include <QSet>
#include <algorithm>
#include <cstring>

#include "engine/Comune.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Oggi.h"

namespace engine {
namespace {

// "yyyy-mm-dd" as the number yyyymmdd, which orders as the text does; -1 for any other text.
qint64 numeroIso(const QString& t) {
  if (t.size() != 10 || t[4] != u'-' || t[7] != u'-') return -1;
  qint64 n = 0;
  for (int i = 0; i < 10; ++i) {
    if (i == 4 || i == 7) continue;
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The movements in the order of their stored dates as texts, then of their keys. Where every date
// is stored as "yyyy-mm-dd" (as the program writes them) they are sorted on those dates as numbers,
// in the same order.
void ordinaPerDataEChiave(std::vector<const MovimentiLetti::Riga*>& righe) {
  struct Voce {
    qint64 data, key;
    const MovimentiLetti::Riga* riga;
  };
  std::vector<Voce> voci;
  voci.reserve(righe.size());
  for (const MovimentiLetti::Riga* m : righe) {
    const qint64 n = numeroIso(m->datope);
    if (n < 0) {
      std::sort(righe.begin(), righe.end(), [](const MovimentiLetti::Riga* x, const MovimentiLetti::Riga* y) {
        return x->datope != y->datope ? x->datope < y->datope : x->key < y->key;
      });
      return;
    }
    voci.push_back({n, m->key, m});
  }
  std::sort(voci.begin(), voci.end(),
            [](const Voce& x, const Voce& y) { return x.data != y.data ? x.data < y.data : x.key < y.key; });
  for (size_t i = 0; i < voci.size(); ++i) righe[i] = voci[i].riga;
}

}  // namespace

bool serieValoriQuote(const QString& key, const QString& daData, const QString& aData, const QString& codPort,
                      const QVariant& /*stato*/) {
  return serieValoriQuote(key, daData, aData, codPort, nullptr);
}

bool serieValoriQuote(const QString& key, const QString& daData, const QString& aData, const QString& codPort,
                      const MovimentiLetti* letti) {
  if (detail::occupato()) return false;
  detail::LettureComputo letture;
  EngineState& s = state();
  s.matrice.clear();
  s.fattoreValoriSerie = 0;
  s.fattoreQuoteSerie = 0;
  bool esito = false;
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        const qint64 prodotto = detail::chiave(key);
        const QString valuta = shell::valutaProdotto(prodotto);
        if (!cercavaloritutti(key, aData, daData, 0, 0)) return;
        s.matrice.assign(static_cast<size_t>(s.numValoriTrovati) + 1, std::vector<QVariant>(6));
        // Oldest first, converted at the rates of the span read once.
        QDate primo, ultimo;
        for (int k = s.numValoriTrovati; k >= 1; --k) {
          const ValoreTrovato& v = s.valoriTrovati[k];
          if (v.vuota()) continue;
          if (!primo.isValid() || v.data < primo) primo = v.data;
          if (!ultimo.isValid() || v.data > ultimo) ultimo = v.data;
        }
        const CambiPeriodo cambi(valuta, primo, ultimo);
        std::vector<QDate> date;
        std::vector<double> valori;
        for (int k = s.numValoriTrovati; k >= 1; --k) {
          const ValoreTrovato& v = s.valoriTrovati[k];
          if (v.vuota()) continue;
          const QString testo = detail::testoData(v.data);
          date.push_back(v.data);
          valori.push_back(cambi.convertiInEuro(v.valore, v.data));
          auto& riga = s.matrice[date.size()];
          riga[1] = testo;
          riga[2] = valori.back();
          riga[3] = riga[4] = riga[5] = 0;
        }
        if (date.empty()) {
          detail::avviso("Il prodotto selezionato non ha valori nel periodo");
          return;
        }

        // The units held at each date: every counted movement dated on or before it.
        const bool unPortafoglio = !codPort.trimmed().isEmpty();
        // A movement counts when its portfolio's number, written out, is one of the texts listed:
        // the texts that are a number as it is written out, held as numbers.
        QSet<qint64> elenco;
        if (!unPortafoglio)
          for (size_t i = 1; i < s.matrice2.size(); ++i) {
            if (s.matrice2[i].empty()) continue;
            const QString t = text::trim(s.matrice2[i][0].toString());
            bool ok = false;
            const qint64 c = t.toLongLong(&ok);
            if (ok && QString::number(c) == t) elenco.insert(c);
          }
        const QString oggi = text::toIso(shell::oggi());
        QString sql = "SELECT codport, datope, quote FROM ProdottiMovimenti WHERE codprod = ? AND datope <= ?";
        QVariantList parametri{prodotto, oggi};
        const qint64 porta = unPortafoglio ? detail::chiave(codPort) : 0;
        if (unPortafoglio) {
          sql += " AND codport = ?";
          parametri << porta;
        }
        const size_t righe = date.size();
        std::vector<double> quote(righe, 0);
        double unita = 0;
        size_t b = 0;
        // The movements in the order of their dates (and keys); false past the last date.
        const auto conta = [&](qint64 codport, const QVariant& datope, double q) {
          if (!unPortafoglio && !elenco.contains(codport)) return true;
          const QDate data = detail::dataRiga(datope);
          while (b < righe && date[b] < data) quote[b++] = unita;
          if (b >= righe) return false;  // past the last date
          unita += q;
          quote[b] = unita;
          return true;
        };
        const auto leggi = [&](const QString& condizione, const QVariantList& altri) {
          db::Connection(shell::cnDbBrixo)
              .forEachValues(sql + condizione + " ORDER BY datope, key", parametri + altri,
                             [&](const QVariantList& v) { return conta(v[0].toLongLong(), v[1], v[2].toDouble()); });
        };
        if (letti && letti->codProd == prodotto && letti->fino.isValid()) {
          // The movements read up to letti.fino, then those after it up to today: every later
          // date sorts after theirs.
          std::vector<const MovimentiLetti::Riga*> ordinati;
          for (const MovimentiLetti::Riga& m : letti->righe)
            if (m.datope <= oggi && (!unPortafoglio || m.codport == porta)) ordinati.push_back(&m);
          ordinaPerDataEChiave(ordinati);
          bool avanti = true;
          for (const MovimentiLetti::Riga* m : ordinati)
            if (!(avanti = conta(m->codport, m->datope, m->quote))) break;
          const QString fino = text::toIso(letti->fino);
          if (avanti && fino < oggi) leggi(" AND datope > ?", {fino});
        } else {
          leggi(QString(), {});
        }
        for (size_t k = b + 1; k < righe; ++k) quote[k] = unita;

        const formule::ScalaSerie scala = formule::scalaSerie(valori, quote);
        QString testoQuote;  // the units' text, written again only where the units change
        for (size_t k = 0; k < righe; ++k) {
          auto& riga = s.matrice[k + 1];
          if (k == 0 || std::memcmp(&quote[k], &quote[k - 1], sizeof(double)) != 0) testoQuote = text::formatUnits(quote[k]);
          riga[3] = testoQuote;
          riga[4] = (valori[k] - scala.valoreMin) * scala.fattoreValori;
          riga[5] = quote[k] * scala.fattoreQuote;
        }
        s.fattoreValoriSerie = scala.fattoreValori;
        s.fattoreQuoteSerie = scala.fattoreQuote;
        s.valoreMinSerie = scala.valoreMin;
        s.quoteMaxSerie = scala.quoteMin;
        s.numRigheSerie = static_cast<int>(righe);
        s.minimoAsseSerie = 0;
        esito = true;
      },
      &numero, &descrizione);
  if (!ok) {
    detail::avviso(QString::number(numero) + " " + descrizione);
    return false;
  }
  return esito;
}

}  // namespace engine
