/*
 * Turns series of values into volatility figures and leaves them in the shared engine state, where
 * callers read them. Both calcolaVolatilita overloads convert their rows to points and hand them
 * to risultati, which makes the calculation and stores it. The product check feeds this path from
 * the value search, while the constant-composition analysis builds its own dated series, values
 * the holdings at each date and then uses the same risultati. Since that state is shared, a later
 * calculation overwrites the figures of an earlier one. The risk band is separate and comes from
 * the typology bounds alone.
 */
#include "engine/Volatilita.h"

#include <algorithm>
#include <limits>

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Formule.h"
#include "engine/Letture.h"
#include "engine/Obbligazioni.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace engine {
namespace {

using detail::testoData;

// Rows 1..500 of the work table of the constant-composition analysis.
constexpr size_t kRigheLavoro = 500;

// A cell that already holds a date is taken as it is; any other type goes through its text form.
QDate dataSerie(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  return detail::leggiData(v.toString());
}

// The three results are zeroed before the size check, so a series refused for overflow leaves
// zeros, not the figures of the previous one. 32768 points, 32767 steps, still pass. The empty
// test comes first because size() - 1 would wrap round on an unsigned zero.
void risultati(const std::vector<formule::Punto>& serie, int forza) {
  EngineState& s = state();
  s.volatilitaAnnua = s.mediaValoriSerie = s.varianzaRendimenti = 0;
  // The count of steps is a 16-bit number.
  if (!serie.empty() && serie.size() - 1 > static_cast<size_t>(std::numeric_limits<qint16>::max()))
    throw erroreOverflow();
  const formule::Volatilita v = formule::volatilita(serie, forza != 0);
  s.volatilitaAnnua = v.annua;
  s.mediaValoriSerie = v.mediaValori;
  s.varianzaRendimenti = v.varianza;
}

// Rows are counted from 1 and element 0 is unused, so n rows need n + 1 elements: n = 50 with 50
// elements throws, with 51 it passes. A zero or negative n passes and leaves the caller's loop
// with nothing to read.
void controllaRighe(long n, size_t disponibili) {
  if (n > 0 && static_cast<size_t>(n) >= disponibili) throw erroreFuoriIntervallo();
}

}  // namespace

void calcolaVolatilita(const std::vector<std::vector<QVariant>>& serie, long n, int forza) {
  EngineState& s = state();
  s.volatilitaAnnua = s.mediaValoriSerie = s.varianzaRendimenti = 0;
  // This exit comes before the row check, so a short series gives zeros even when n exceeds the
  // rows supplied.
  if (forza == 0 && n <= 46) return;
  controllaRighe(n, serie.size());
  std::vector<formule::Punto> punti;
  for (long i = 1; i <= n; ++i) {
    const auto& riga = serie[static_cast<size_t>(i)];
    if (riga.size() < 3) throw erroreFuoriIntervallo();
    punti.push_back({dataSerie(riga[1]), riga[2].toDouble()});
  }
  risultati(punti, forza);
}

void calcolaVolatilita(const std::vector<ValoreTrovato>& serie, long n, int forza) {
  EngineState& s = state();
  s.volatilitaAnnua = s.mediaValoriSerie = s.varianzaRendimenti = 0;
  if (forza == 0 && n <= 46) return;
  controllaRighe(n, serie.size());
  std::vector<formule::Punto> punti;
  for (long i = 1; i <= n; ++i) punti.push_back({serie[static_cast<size_t>(i)].data, serie[static_cast<size_t>(i)].valore});
  risultati(punti, forza);
}

// The search leaves its rows in the shared state, and the calculation reads them from there at
// once. Nothing is computed while the engine is occupied.
void controllaValoriProdotto(qint64 key, const QString& dataA, const QString& dataDA) {
  if (detail::occupato()) return;
  if (cercavaloritutti(QString::number(key), dataA, dataDA, 0, 0))
    calcolaVolatilita(state().valoriTrovati, state().numValoriTrovati, 0);
}

// Results are cleared before the dates are read, so a bad date leaves them empty. The composition
// is stored before the valuation, so an error during valuation leaves the product list filled but
// the volatility at 0.
bool volatilitaComposizioneCostante(qint64 codPort, const QString& dataComposizione, const QString& dataFine,
                                    double liquidita) {
  if (detail::occupato()) return false;
  detail::LettureComputo letture;
  EngineState& s = state();
  s.dataInizioComposizione.clear();
  s.dataFineComposizione.clear();
  s.volatilitaComposizione = 0;
  s.variazAnnuaComposizione = 0;
  s.composizioneAnalisi.clear();
  s.numProdComposizione = 0;
  const QDate composizione = detail::dataRichiesta(dataComposizione);
  const QDate fine = detail::dataRichiesta(dataFine);
  const QDate inizio = formule::venerdiPrecedente(composizione.addYears(-1));

  // The composition: each product's latest movement by the composition date, open positions only.
  const std::vector<db::Row> righe = db::Connection(shell::cnDbBrixo)
                                         .query("SELECT codprod, quoteDopoOp, valoreDopoOp FROM ProdottiMovimenti "
                                                "WHERE codport = ? AND datope <= ? "
                                                "ORDER BY codprod, datope DESC, key DESC",
                                                {codPort, text::toIso(composizione)});
  if (righe.empty()) {
    detail::avviso("!!!!AnalisiPortafoglio");
    return false;
  }
  std::vector<std::pair<qint64, double>> prodotti;
  qint64 precedente = 0;
  bool primo = true;
  for (const db::Row& r : righe) {
    detail::lasciaEventiAlPasso();
    const qint64 key = r.value(0).toLongLong();
    // Rows come newest first within each product, so only the first row of a product counts. The
    // flag primo keeps a first product with code 0 from matching the initial value of precedente.
    if (!primo && key == precedente) continue;
    primo = false;
    precedente = key;
    const double quote = r.value(1).toDouble(), valore = r.value(2).toDouble();
    // For codProdPCT the value alone decides; other products are closed only when units and value
    // are both 0. A closed product is dropped, with no return to its older movements, because
    // precedente is already set.
    const bool chiusa = key == codProdPCT ? valore == 0 : quote == 0 && valore == 0;
    if (chiusa) continue;
    if (prodotti.size() >= kRigheLavoro) throw erroreFuoriIntervallo();
    prodotti.emplace_back(key, quote);
  }
  // Row 0 and column 0 stay empty: the table is read from 1.
  s.composizioneAnalisi.assign(prodotti.size() + 1, std::vector<QVariant>(3));
  for (size_t i = 0; i < prodotti.size(); ++i) {
    s.composizioneAnalisi[i + 1][1] = prodotti[i].first;
    s.composizioneAnalisi[i + 1][2] = prodotti[i].second;
  }
  s.numProdComposizione = static_cast<long>(prodotti.size());

  // The dates, newest first: the end date, the daily values' dates from the start, then 53
  // Fridays. The end date is always a point: the variation runs up to its value.
  std::vector<formule::Punto> serie;
  const auto aggiungiData = [&](const QDate& d) {
    if (serie.size() >= kRigheLavoro) throw erroreFuoriIntervallo();
    serie.push_back({d, 0});
  };
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query("SELECT data FROM AggDay WHERE data >= ? AND data <= ? ORDER BY data DESC",
                                     {text::toIso(inizio), text::toIso(fine)}))
    aggiungiData(detail::dataRiga(r.value(0)));
  const QDate venerdi = formule::venerdiPrecedente(fine);
  // The last date added lies 52 x 7 = 364 days before the first Friday. These dates also keep the
  // series from being empty when AggDay has none in the span.
  for (int k = 0; k < 53; ++k) aggiungiData(venerdi.addDays(-7 * k));
  // The end date is missing when it is neither in AggDay nor a Friday. It takes one more place, so
  // the limit is checked again.
  if (std::none_of(serie.begin(), serie.end(), [&](const formule::Punto& p) { return p.data == fine; })) {
    if (serie.size() >= kRigheLavoro) throw erroreFuoriIntervallo();
    serie.insert(serie.begin(), {fine, 0});  // the newest date
  }

  // The composition valued at each date; bonds at their clean price per unit of nominal.
  double valoreFine = 0;
  for (formule::Punto& p : serie) {
    detail::lasciaEventiAlPasso();
    const QString data = testoData(p.data);
    double totale = 0;
    for (const auto& [key, quote] : prodotti) {
      shell::tipoProdotto(key);
      double unitario;
      // The flag is read right after tipoProdotto for the same key. Both valuation calls answer
      // through valoreEuro, which must be taken before the next product overwrites it. For a bond,
      // 98.5 / 100 x 10000 nominal gives 9850.
      if (shell::state().flagRedditoFisso == 1) {
        datiObbligazione(key, data, 0);
        unitario = s.valoreEuro / 100;
      } else {
        valoreProdottoAllaData(key, data, QString());
        unitario = s.valoreEuro;
      }
      totale += unitario * quote;
    }
    // The same cash amount is added at every date, so it dampens the percentage moves without
    // causing any.
    p.valore = totale + liquidita;
    if (p.data == fine) valoreFine = p.valore;
  }
  risultati(serie, 0);
  // The oldest Friday is the starting point of the annualised variation, and its date is reported
  // as the start.
  const formule::Punto& vecchio = serie.back();
  s.dataInizioComposizione = testoData(vecchio.data);
  s.dataFineComposizione = testoData(fine);
  s.volatilitaComposizione = s.volatilitaAnnua;
  s.variazAnnuaComposizione = formule::variazioneAnnua(vecchio.valore, valoreFine, vecchio.data.daysTo(fine));
  return true;
}

void classeRischio(int codTipologia) {
  if (detail::occupato()) return;
  EngineState& s = state();
  s.devStdMaxClasse = 0;
  s.devStdMinClasse = 0;
  const db::Connection cn(shell::cnDbBrixo);
  const auto r = cn.first("SELECT devStdMAX FROM Tipologie WHERE codTipologia = ?", {codTipologia});
  if (!r) return;
  const double massimo = r->value(0).toDouble();
  double sotto = 0;
  cn.forEach("SELECT devStdMAX FROM Tipologie ORDER BY devStdMAX", {}, [&](const db::Row& t) {
    const double v = t.value(0).toDouble();
    // Bounds are read in ascending order, so sotto ends as the highest one strictly below massimo;
    // typologies sharing the same bound do not narrow the band.
    if (v >= massimo) return false;
    sotto = v;
    return true;
  });
  s.devStdMaxClasse = massimo;
  s.devStdMinClasse = sotto + 0.01;
}

}  // namespace engine
