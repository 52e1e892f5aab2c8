#include "returns/SerieVarianza.h"

#include <QVariant>

#include "engine/Comune.h"
#include "engine/Letture.h"
#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "engine/Volatilita.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace returns {
namespace {

using engine::formule::Punto;

void aggiungi(std::vector<QDate>& punti, const QDate& d) {
  if (punti.empty() || punti.back() != d) punti.push_back(d);
}

// The statistics of a series through the engine (rows 1..n: column 1 the date, 2 the value).
void statistiche(SerieComposizione& s) {
  std::vector<std::vector<QVariant>> m(s.punti.size() + 1, std::vector<QVariant>(3));
  for (size_t i = 0; i < s.punti.size(); ++i) {
    m[i + 1][1] = s.punti[i].data;
    m[i + 1][2] = s.punti[i].valore;
  }
  engine::calcolaVolatilita(m, static_cast<long>(s.punti.size()), 0);
  s.volatilita = engine::state().volatilitaAnnua;
  s.media = engine::state().mediaValoriSerie;
}

struct Prodotto {
  qint64 key;
  double quote;
  bool redditoFisso;
};

std::vector<Prodotto> tipi(const ComposizioneFissa& comp) {
  std::vector<Prodotto> p;
  for (const auto& [key, quote] : comp) {
    shell::tipoProdotto(key);
    p.push_back({key, quote, shell::state().flagRedditoFisso == 1});
  }
  return p;
}

double unitario(const Prodotto& p, const QString& data) {
  engine::valoreProdottoAllaData(p.key, data, QString());
  if (!p.redditoFisso) return engine::state().valoreEuro;
  engine::datiObbligazione(p.key, data, 0);
  return engine::state().valoreEuro / 100;
}

}  // namespace

std::vector<QDate> dateSerie(const std::vector<QDate>& giorni, const QDate& da, const QDate& a) {
  std::vector<QDate> punti;
  for (const QDate& g : giorni)
    if (g >= da && g <= a) aggiungi(punti, g);
  const QDate ancora = punti.empty() ? a : punti.back();
  QDate settimana = engine::formule::venerdiPrecedente(ancora);
  if (!punti.empty() && settimana == ancora) settimana = settimana.addDays(-7);
  while (settimana > da) {
    if (punti.size() >= kPuntiSettimanali) return punti;
    aggiungi(punti, settimana);
    settimana = settimana.addDays(-7);
  }
  if (punti.size() < kPuntiSettimanali) aggiungi(punti, da);
  return punti;
}

std::vector<QDate> giorniAggiornamento() {
  std::vector<QDate> g;
  for (const db::Row& r : db::Connection(shell::cnProdotti).query("SELECT data FROM AggDay ORDER BY data DESC"))
    g.push_back(engine::detail::dataRiga(r.value(0)));
  return g;
}

ComposizioneFissa composizioneCorrente() {
  const engine::EngineState& s = engine::state();
  ComposizioneFissa c;
  for (long i = 1; i <= s.numProdComposizione && i < static_cast<long>(s.composizioneAnalisi.size()); ++i) {
    const auto& r = s.composizioneAnalisi[static_cast<size_t>(i)];
    c.emplace_back(r[1].toLongLong(), r[2].toDouble());
  }
  return c;
}

double valoreUnitario(qint64 key, const QDate& data) {
  return unitario(tipi({{key, 0}}).front(), text::toDisplay(data));
}

SerieComposizione serieComposizione(const ComposizioneFissa& comp, const QDate& da, const QDate& a,
                                    const PassoSerie& passo) {
  SerieComposizione s;
  const std::vector<QDate> date = dateSerie(giorniAggiornamento(), da, a);
  const std::vector<Prodotto> prodotti = tipi(comp);
  engine::detail::LettureComputo letture;
  int n = 0;
  for (const QDate& d : date) {
    engine::detail::lasciaEventiAlPasso();
    const QString data = text::toDisplay(d);
    double somma = 0;
    for (const Prodotto& p : prodotti) somma += p.quote * unitario(p, data);
    s.punti.push_back({d, somma});
    if (passo) passo(++n, s.punti.back());
  }
  statistiche(s);
  if (!s.punti.empty()) {
    const Punto& nuovo = s.punti.front();
    const Punto& vecchio = s.punti.back();
    s.reg = engine::formule::variazioneAnnua(text::roundHalfAwayFromZero(vecchio.valore, 2),
                                             text::roundHalfAwayFromZero(nuovo.valore, 2),
                                             vecchio.data.daysTo(nuovo.data));
  }
  return s;
}

std::optional<SerieComposizione> serieSettimanale(const ComposizioneFissa& comp, const QDate& da, const QDate& a,
                                                  const PassoSerie& passo) {
  std::vector<QDate> date;
  for (QDate v = engine::formule::venerdiPrecedente(a); v > da && date.size() < kPuntiSettimanali; v = v.addDays(-7))
    date.push_back(v);
  if (date.empty()) return std::nullopt;
  SerieComposizione s;
  for (const QDate& d : date) s.punti.push_back({d, 0});
  const std::vector<Prodotto> prodotti = tipi(comp);
  engine::detail::LettureComputo letture;
  int n = 0;
  for (const Prodotto& p : prodotti) {
    engine::detail::lasciaEventiAlPasso();
    for (Punto& punto : s.punti) punto.valore += p.quote * unitario(p, text::toDisplay(punto.data));
    if (passo) passo(++n, s.punti.front());
  }
  statistiche(s);
  return s;
}

std::optional<VolatilitaProdotto> volatilitaProdotto(qint64 key, const QString& valuta, const QDate& da,
                                                     const QDate& a, bool* errore) {
  *errore = false;
  engine::EngineState& s = engine::state();
  if (key >= engine::primaChiavePersonale) {
    engine::caricaValoriPers(QString::number(key));
  } else if (!engine::cercavaloritutti(QString::number(key), text::toDisplay(a), text::toDisplay(da), 0, 0)) {
    *errore = true;
    return std::nullopt;
  }
  const int n = s.numValoriTrovati;
  if (n < 1) return std::nullopt;
  s.matrice2.assign(static_cast<size_t>(n) + 1, std::vector<QVariant>(3));
  for (int i = 1; i <= n; ++i) {
    const engine::ValoreTrovato& v = s.valoriTrovati[static_cast<size_t>(i)];
    s.matrice2[static_cast<size_t>(i)][1] = v.data;
    s.matrice2[static_cast<size_t>(i)][2] =
        text::roundHalfEven(engine::convertiInEuro(valuta, v.valore, text::toDisplay(v.data)), 4);
  }
  engine::calcolaVolatilita(s.matrice2, n, 0);
  return VolatilitaProdotto{s.volatilitaAnnua, s.varianzaRendimenti};
}

}  // namespace returns
