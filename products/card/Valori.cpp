/*
 * Gathers what a product card shows and returns it as plain structures, without drawing anything.
 * The engine leaves its results in the shared engine::state(), so each function copies what it
 * needs right after its call, before the next search overwrites it. cercaValoriProdotto delivers
 * the found values in the form righeDaElencare takes, which turns them into rows with euro value
 * and rate. The two volatility functions differ in how they choose the end of the twelve months
 * and then share volatilitaAnnua.
 */
#include "products/card/Valori.h"

#include <algorithm>
#include <optional>

#include "engine/Errore.h"
#include "engine/Obbligazioni.h"
#include "engine/Riferimenti.h"
#include "engine/Valori.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace products {
namespace {

QString oDieciSpazi(const QString& s) { return s.isEmpty() ? QString(10, ' ') : s; }

// The TER lookup answers with a string when it has no figure; a number, 0 included, counts as a
// figure.
bool nonDefinito(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// The annual volatility of the product's values between the two dates ("dd/mm/yyyy"; both
// empty: the value search's own span).
double volatilitaAnnua(qint64 key, const QString& al, const QString& dal) {
  // Cleared first, so that a check that leaves the field alone yields 0 and not the figure of an
  // earlier product.
  engine::state().volatilitaAnnua = 0;
  engine::controllaValoriProdotto(key, al, dal);
  return engine::state().volatilitaAnnua;
}

}  // namespace

Intestazione intestazioneProdotto(qint64 key, const QString& descrizione) {
  Intestazione h;
  h.valuta = shell::valutaProdotto(key);
  const QString tipologia = shell::descrTipologiaProdotto(key);
  const QString gestore = shell::descrGestoreProdotto(key);
  const QString categoria = shell::descrCategoriaProdotto(key);
  h.isin = shell::isinProdotto(key);
  // An ISIN made of blanks counts as missing here, though h.isin keeps it as read.
  h.titolo = text::trim(h.isin).isEmpty() ? descrizione : h.isin + " - " + descrizione;
  h.didascalia = h.titolo + " - " + oDieciSpazi(gestore) + " - " + oDieciSpazi(categoria) + " - " + tipologia + " (" +
                 QString::number(key) + ")";
  h.rating = text::trim(engine::ratingSnP(key));
  h.lottoMinimo = engine::lottoMinimo(key);
  return h;
}

Intervallo intervalloIniziale(const QDate& oggi) { return {oggi.addYears(-2), oggi}; }

// The two branches report failure differently: the manual read throws and its text goes to
// `errore`, while the full search just returns false and `errore` stays empty. A personal product
// ignores `dal` and `al`.
Ricerca cercaValoriProdotto(qint64 key, const QDate& dal, const QDate& al) {
  Ricerca r;
  // A reference, so it shows the state as the search below leaves it.
  const engine::EngineState& s = engine::state();
  if (key >= engine::primaChiavePersonale) {
    try {
      engine::caricaValoriPers(QString::number(key));
      r.riuscita = true;
    } catch (const engine::Errore& e) {
      r.errore = QString("Errore in caricaValoriPers.\r\n%1 - %2").arg(e.numero()).arg(e.descrizione());
    } catch (const db::Error& e) {
      r.errore = QString("Errore in caricaValoriPers.\r\n%1 - %2").arg(e.number()).arg(e.description());
    }
  } else {
    r.riuscita = engine::cercavaloritutti(QString::number(key), text::toDisplay(al), text::toDisplay(dal), 0, 0);
  }
  if (!r.riuscita) return r;
  // The engine's list counts from 1: with 3 values found, elements 1 to 3 are copied and element 0
  // is skipped.
  r.valori.assign(s.valoriTrovati.begin() + 1, s.valoriTrovati.begin() + 1 + s.numValoriTrovati);
  return r;
}

bool valutaEstera(const QString& valuta) { return valuta.compare("EUR", Qt::CaseInsensitive) != 0; }

std::vector<RigaValore> righeDaElencare(const std::vector<engine::ValoreTrovato>& valori, const QString& valuta,
                                        int quanti, bool primoElenco) {
  std::vector<RigaValore> out;
  const bool estera = !valuta.isEmpty() && valutaEstera(valuta);
  // The rates of the rows' span, read once.
  std::optional<engine::CambiPeriodo> cambi;
  // With no values minmax_element would return the end iterator, which must not be dereferenced.
  // The extremes are searched for, so the order of the rows does not matter here.
  if (estera && !valori.empty()) {
    const auto [primo, ultimo] = std::minmax_element(
        valori.begin(), valori.end(), [](const engine::ValoreTrovato& a, const engine::ValoreTrovato& b) { return a.data < b.data; });
    cambi.emplace(valuta, primo->data, ultimo->data);
  }
  for (const engine::ValoreTrovato& v : valori) {
    // The limit counts rows kept, not values read: with `quanti` 2 in a first listing, the values
    // 5, 0, 6, 7 give the rows 5 and 6.
    if (quanti >= 0 && static_cast<int>(out.size()) >= quanti) break;
    if (primoElenco && v.valore == 0) continue;
    // The euro value starts equal to the value, which is already right for EUR; the rate then
    // stays 0.
    RigaValore r{v.data, v.valore, v.valore, 0};
    if (estera) {
      r.euro = cambi->convertiInEuro(v.valore, v.data);
      // With value -12.5 and euro -10 a first listing shows the rate 1.25, a new search 0.
      const bool divisibile = primoElenco ? r.euro != 0 : r.euro > 0;
      r.cambio = divisibile ? r.valore / r.euro : 0;
    } else if (valuta.isEmpty()) {
      r.euro = 0;
    }
    out.push_back(r);
  }
  return out;
}

double variazionePercentuale(double nuovo, double vecchio) { return vecchio > 0 ? (nuovo - vecchio) * 100 / vecchio : 0; }

std::vector<RigaDividendo> dividendiProdotto(qint64 key) {
  std::vector<RigaDividendo> out;
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query("SELECT dataPagamento, valore FROM Dividendi WHERE key = ? "
                                     "ORDER BY dataPagamento DESC",
                                     {key}))
    out.push_back({text::fromIso(r.text("dataPagamento")), r.number("valore"), {}, 0, 0});
  const engine::EngineState& s = engine::state();
  for (RigaDividendo& d : out) {
    // A payment without a product value stays in the list, with an empty date and zeros.
    if (!engine::valoreProdottoAllaData(key, text::toDisplay(d.pagamento), QString())) continue;
    d.dataValore = s.dataValore;
    d.valore = s.valoreEuro;
    // A dividend of 0.5 on a value of 20 gives 0.5 / 20 x 100 = 2.5.
    d.percentuale = s.valoreEuro > 0 ? d.dividendo / s.valoreEuro * 100 : 0;
  }
  return out;
}

VolatilitaTER volatilitaTER(qint64 key, const QDate& ultimaData) {
  VolatilitaTER v;
  QString al, dal;
  if (ultimaData.isValid()) {
    const QDate inizio = ultimaData.addMonths(-12);
    v.al = ultimaData.toString("dd/MM/yy");
    v.dal = inizio.toString("dd/MM/yy");
    al = text::toDisplay(ultimaData);
    dal = text::toDisplay(inizio);
  }
  v.volatilita = volatilitaAnnua(key, al, dal);
  QVariant ter = engine::terProdotto(key, 0);
  // A first answer of 0 is a number, so it stands and the second lookup is not made.
  if (nonDefinito(ter)) ter = engine::terProdotto(key, 1);
  v.ter = nonDefinito(ter) ? 0 : ter.toDouble();
  return v;
}

double volatilitaAllaData(qint64 key, const QDate& data) {
  if (!engine::valoreProdottoAllaData(key, text::toDisplay(data), QString())) return 0;
  // The date must be read before volatilitaAnnua runs another search on the same state. For `data`
  // 15/03/2024 and a newest value of 10/03/2024, the span is 10/03/2023 to 10/03/2024.
  const QDate ultima = text::parseDate(engine::state().dataValore);
  if (!ultima.isValid() || ultima > data) return 0;  // only values after the date
  return volatilitaAnnua(key, text::toDisplay(ultima), text::toDisplay(ultima.addMonths(-12)));
}

}  // namespace products
