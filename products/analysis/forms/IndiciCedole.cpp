/*
 * Builds a read-only window from the engine state in a single pass of the constructor. Two local
 * helpers do the layout: one adds a titled frame beside the previous ones and returns its grid,
 * the other appends a row of caption, date and value to that grid. The labels receive finished
 * text, so they are a snapshot, and a later change of the engine state shows only in a newly built
 * window.
 */
#include "products/analysis/forms/IndiciCedole.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include "engine/State.h"
#include "platform/forms/Kit.h"
#include "platform/text/Text.h"
#include "shell/Finestre.h"

namespace products::analysis {

IndiciCedole::IndiciCedole(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("IndiciCedole");
  setWindowTitle("INDICI CEDOLE");
  const engine::EngineState& s = engine::state();
  auto* layout = new QHBoxLayout(this);
  auto cornice = [&](const char* nome, const QString& titolo) {
    auto* f = forms::make<QGroupBox>(this, nome, titolo);
    auto* g = new QGridLayout(f);
    layout->addWidget(f);
    return g;
  };
  auto riga = [&](QGridLayout* g, const QString& didascalia, const QString& nomeData, const QString& data,
                  const QString& nomeValore, const QString& valore) {
    // QGridLayout counts at least one row even when empty, so the first entry goes to row 1 and
    // each further call lands below the last one; row 0 stays empty.
    const int r = g->rowCount();
    g->addWidget(new QLabel(didascalia), r, 0);
    g->addWidget(forms::make<QLabel>(this, nomeData, data), r, 1);
    auto* v = forms::make<QLabel>(this, nomeValore, valore);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(v, r, 2);
  };
  QGridLayout* euribor = cornice("fraEuribor", "Euribor");
  riga(euribor, "Euribor 1 mese (365)", "lbEuriborData1M", s.dataEuribor1m, "lbEuriborVal1M", tasso(s.valEuribor1m));
  riga(euribor, "Euribor 3 mesi (365)", "lbEuriborData3M", s.dataEuribor3m, "lbEuriborVal3M", tasso(s.valEuribor3m));
  riga(euribor, "Euribor 6 mesi (365)", "lbEuriborData6M", s.dataEuribor6m, "lbEuriborVal6M", tasso(s.valEuribor6m));
  riga(euribor, "Euribor 12 mesi (365)", "lbEuriborData12M", s.dataEuribor12m, "lbEuriborVal12M",
       tasso(s.valEuribor12m));
  QGridLayout* eurirs = cornice("fraEurirs", "Eurirs");
  riga(eurirs, "Eurirs 5 anni", "lbEurirsData5A", s.dataEurirs5a, "lbEurirsVal5A", tasso(s.valEurirs5a));
  riga(eurirs, "Eurirs 10 anni", "lbEurirsData10A", s.dataEurirs10a, "lbEurirsVal10A", tasso(s.valEurirs10a));
  riga(eurirs, "Eurirs 15 anni", "lbEurirsData15A", s.dataEurirs15a, "lbEurirsVal15A", tasso(s.valEurirs15a));
  riga(eurirs, "Eurirs 20 anni", "lbEurirsData20A", s.dataEurirs20a, "lbEurirsVal20A", tasso(s.valEurirs20a));
  riga(eurirs, "Eurirs 25 anni", "lbEurirsData25A", s.dataEurirs25a, "lbEurirsVal25A", tasso(s.valEurirs25a));
  riga(eurirs, "Eurirs 30 anni", "lbEurirsData30A", s.dataEurirs30a, "lbEurirsVal30A", tasso(s.valEurirs30a));
  QGridLayout* inflazione = cornice("fraInflazione", "Inflazione");
  // The entry shown is the fifth of the table, index 4. A table of four entries or fewer gives a
  // default-constructed entry instead of an access past its end.
  auto ultima = [](const std::vector<engine::InflazioneMensile>& t) {
    return t.size() >= 5 ? t[4] : engine::InflazioneMensile{};
  };
  const engine::InflazioneMensile ita = ultima(s.tabInflazioneITA), eur = ultima(s.tabInflazioneEUR);
  riga(inflazione, "Inflazione ITALIA", "lbInflazioneITAData", meseAnnoInflazione(QString::number(ita.mese)),
       "lbInflazioneITAVal", text::formatMoney(ita.tasso));
  riga(inflazione, "Inflazione EUR", "lbInflazioneEURData", meseAnnoInflazione(QString::number(eur.mese)),
       "lbInflazioneEURVal", text::formatMoney(eur.tasso));
  // The layout holds the window at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  shell::sempreInPrimoPiano(this, true);
}

// The year comes from the first four characters and the month from the last two: "201209" gives
// 2012 and 9, then "set", "-" and characters 2 and 3, "12". The locale is fixed to Italian so that
// the month name does not follow the system language.
QString IndiciCedole::meseAnnoInflazione(const QString& yyyymm) {
  const QDate d(yyyymm.left(4).toInt(), yyyymm.right(2).toInt(), 1);
  // Both tests are needed: "201213" has the right length but no month 13, while "2012109" would
  // read as September 2012 and is stopped only by its length.
  if (yyyymm.size() != 6 || !d.isValid()) return QString();
  return QLocale(QLocale::Italian, QLocale::Italy).monthName(d.month(), QLocale::ShortFormat) + "-" +
         yyyymm.mid(2, 2);
}

QString IndiciCedole::tasso(double valore) { return text::numberToText(valore); }

}  // namespace products::analysis
