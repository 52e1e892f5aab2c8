/*
 * Fills the rate and name tables of the shared state and answers lookups on them. caricaTabelle
 * runs four loaders: three copy constants held here, and the last reads the coupon indices from
 * the products database. The lookups read only the state, so they give 0 or an empty text until
 * the loaders have run. caricaPeriodiPacchetti is not among the four and has to be called
 * separately.
 */
#include "engine/Tabelle.h"

#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "shell/Databases.h"

namespace engine {
namespace {

// 2-month EURIBOR, first day of each month from January 2008 to August 2012, percent.
constexpr double kEuribor2m[] = {
    4.429, 4.362, 4.452, 4.625, 4.580, 4.664, 4.755, 4.716, 4.813, 5.032, 4.069, 3.203,  // 2008
    2.469, 1.916, 1.534, 1.299, 1.127, 1.025, 0.868, 0.708, 0.641, 0.621, 0.610, 0.591,  // 2009
    0.548, 0.529, 0.525, 0.531, 0.546, 0.587, 0.741, 0.796, 0.768, 0.856, 0.880, 0.860,  // 2010
    0.879, 0.913, 0.951, 1.116, 1.209, 1.269, 1.393, 1.430, 1.399, 1.423, 1.339, 1.250,  // 2011
    0.985, 0.788, 0.623, 0.512, 0.468, 0.452, 0.393, 0.136,                              // 2012
};

// One entry feeds both inflation tables, so the two cover the same months.
struct Mese {
  int mese;
  double ita, eur;
};
// Keep the months ascending: valoreIndiceInflazione takes the last entry, here 3.2 for Italy and
// 2.6 for the euro area.
constexpr Mese kInflazione[] = {
    {201205, 3.2, 2.4}, {201206, 3.3, 2.4}, {201207, 3.1, 2.4}, {201208, 3.2, 2.6}, {201209, 3.2, 2.6},
};

// The coupon index of each `IndiciCedole` key, 1..10.
struct Indice {
  // Pointers to members let one loop clear, and another fill, the ten date and value pairs of the
  // state.
  QString EngineState::*data;
  double EngineState::*valore;
};
// The position is the key less 1, so the order must not change: key 5 reads kIndici[4], the 5-year
// Eurirs.
constexpr Indice kIndici[] = {
    {&EngineState::dataEuribor1m, &EngineState::valEuribor1m},
    {&EngineState::dataEuribor3m, &EngineState::valEuribor3m},
    {&EngineState::dataEuribor6m, &EngineState::valEuribor6m},
    {&EngineState::dataEuribor12m, &EngineState::valEuribor12m},
    {&EngineState::dataEurirs5a, &EngineState::valEurirs5a},
    {&EngineState::dataEurirs10a, &EngineState::valEurirs10a},
    {&EngineState::dataEurirs15a, &EngineState::valEurirs15a},
    {&EngineState::dataEurirs20a, &EngineState::valEurirs20a},
    {&EngineState::dataEurirs25a, &EngineState::valEurirs25a},
    {&EngineState::dataEurirs30a, &EngineState::valEurirs30a},
};

// A code outside the list gives an empty text instead of an invalid access.
QString voceLista(const QStringList& lista, int n) {
  return n >= 0 && n < lista.size() ? text::trim(lista[n]) : QString();
}

}  // namespace

void caricaPeriodiPacchetti() { state().periodiPacchetti = {{"Prodotti000", "31/10/2007", "26/09/2008"}}; }

void caricaTassiEURIBOR() {
  auto& tab = state().tabEuribor2m;
  tab.clear();
  // The dates come only from the position in the list, so a month left out would shift all the
  // later ones. The 13th value, 2.469, gets 01/01/2009 and the 56th, 0.136, gets 01/08/2012.
  QDate mese(2008, 1, 1);
  for (double tasso : kEuribor2m) {
    tab.push_back({detail::testoData(mese), tasso});
    mese = mese.addMonths(1);
  }
}

void caricaTabelleBrixo() {
  EngineState& s = state();
  s.nomiTipoCalcCedola = {"Niente", "Indice+Spread", "Moltiplicatore*Indice"};
  // The position is the index code that the valoreIndice functions take: 1 to 4 Euribor, 5 and 6
  // inflation. Code 7 has an empty name here and is the one valoreIndiceEurirs answers.
  s.nomiTipoIndice = {"Nessuno",        "Euribor 1 mese", "Euribor 2 mesi", "Euribor 3 mesi",
                      "Euribor 6 mesi", "Inflaz. ITA",    "Inflaz. EUR",    ""};
}

void caricaTassiInflazione() {
  EngineState& s = state();
  s.tabInflazioneITA.clear();
  s.tabInflazioneEUR.clear();
  for (const Mese& m : kInflazione) {
    s.tabInflazioneITA.push_back({m.mese, m.ita});
    s.tabInflazioneEUR.push_back({m.mese, m.eur});
  }
}

void caricaIndiciCedole() {
  EngineState& s = state();
  // Clearing first means that an index without a row ends as an empty text and 0, not as the value
  // of an earlier load.
  for (const Indice& i : kIndici) {
    s.*i.data = QString();
    s.*i.valore = 0;
  }
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        for (const db::Row& r : db::Connection(shell::cnProdotti).query("SELECT key, data, valore FROM IndiciCedole")) {
          const qint64 key = r.integer("key");
          // Keeps key - 1 inside kIndici; rows with other keys are ignored.
          if (key < 1 || key > 10) continue;
          const QDate data = detail::dataIso(r.text("data"));
          bool numero = false;
          const double valore = r.value("valore").toDouble(&numero);
          // One row with an unreadable date or value ends the whole load: indices already read
          // stay set, the rest stay cleared.
          if (!data.isValid() || !numero) throw erroreNull();
          const Indice& i = kIndici[key - 1];
          // The year has two digits here, unlike the state's other date texts: 3 September 2012
          // becomes "03/09/12".
          s.*i.data = data.toString("dd/MM/yy");
          s.*i.valore = text::roundHalfAwayFromZero(valore, 2);
        }
      },
      &numero, &descrizione);
  // The failure is reported here and not passed on, so caricaTabelle sees this step as completed.
  if (!ok) detail::avviso("Impossibile caricare gli indici delle cedole!", ui::vbCritical);
}

void caricaTabelle() {
  // Names the step being run, so that the message below can tell which one failed.
  QString passo;
  int numero = 0;
  QString descrizione;
  const bool ok = detail::intercetta(
      [&] {
        passo = "caricaTassiEURIBOR";
        caricaTassiEURIBOR();
        passo = "caricaTabelleBrixo";
        caricaTabelleBrixo();
        passo = "caricaTassiInflazione";
        caricaTassiInflazione();
        passo = "caricaIndiciCedole";
        caricaIndiciCedole();
      },
      &numero, &descrizione);
  if (!ok)
    detail::avviso(descrizione + " - " + passo +
                       "\r\nIl programma potrebbe non funzionare correttamente. Chiamare assistenza tecnica",
                   ui::vbCritical);
}

double valoreIndiceEuribor(int indice) {
  const EngineState& s = state();
  switch (indice) {
    case 1:
      return s.valEuribor1m;
    case 2:
      // The newest month of the table stands for the current rate, whatever the date of the
      // calculation.
      return s.tabEuribor2m.empty() ? 0 : s.tabEuribor2m.back().tasso;
    case 3:
      return s.valEuribor3m;
    case 4:
      return s.valEuribor6m;
    default:
      return 0;
  }
}

double valoreIndiceEurirs(int indice) { return indice == 7 ? state().valEurirs10a : 0; }

double valoreIndiceInflazione(int indice) {
  const EngineState& s = state();
  const auto& tab = indice == 5 ? s.tabInflazioneITA : s.tabInflazioneEUR;
  // Any index other than 5 has picked the euro table above, so this test is what turns codes
  // outside 5 and 6 into 0.
  if ((indice != 5 && indice != 6) || tab.empty()) return 0;
  return tab.back().tasso;
}

QString descrTipoCalcCedola(int tipo) { return voceLista(state().nomiTipoCalcCedola, tipo); }
QString descrTipoIndice(int indice) { return voceLista(state().nomiTipoIndice, indice); }

}  // namespace engine
