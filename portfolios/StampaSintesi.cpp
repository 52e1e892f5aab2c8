/*
 * Turns the figures a summary view shows into the staging rows its report reads. Each of the three
 * print functions builds one map of columns common to the whole print, and riscrivi merges it into
 * every portfolio's own columns before replacing the table's content. Two databases take part: the
 * charges are summed from the product movements in one, the staging rows go to the other. The
 * client and mandate prints turn some shown texts back into numbers, so the report agrees with the
 * screen, while the period print receives most figures as numbers.
 */
#include "portfolios/StampaSintesi.h"

#include <QVariantMap>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/State.h"

namespace portfolios {

namespace {

// An invalid date becomes a null value, which the IS NULL tests in oneriPortafogli take as "no
// limit on this side".
QVariant data(const QDate& d) { return d.isValid() ? QVariant(text::toIso(d)) : QVariant(); }

// The columns of one portfolio; intestazionePortafoglio leaves the header variables on it.
QVariantMap colonnePortafoglio(const QString& nome, const PortafoglioStampato& p) {
  // Must run before the map is built: `profilo` is read from the shared shell state, which this
  // call moves to the portfolio. After a print the state stays on the last portfolio written.
  shell::intestazionePortafoglio(QString::number(p.codPort));
  return {{"nome", "Analisi portafogli di: " + nome},
          {"PortafoglioElenco", p.titolo},
          {"Perc", p.perc},
          {"Qualifica", p.qualifica},
          {"DataAp", p.dataAp},
          {"ValoreTotale", numeroMostrato(p.valoreTotale)},
          {"profilo", shell::state().descrTipologiaPortCorrente}};
}

// Empties `tabella` and writes one row per portfolio: its own columns and `comuni`.
void riscrivi(const QString& tabella, const QString& nome, const std::vector<PortafoglioStampato>& righe,
              const QVariantMap& comuni) {
  // All rows are built before the report database is opened, so a failure while preparing them
  // leaves the table untouched. With no portfolios the table is still emptied.
  std::vector<QVariantMap> nuove;
  for (const PortafoglioStampato& p : righe) {
    QVariantMap r = colonnePortafoglio(nome, p);
    // On an equal key the common value would replace the portfolio's own; the two sets of names
    // have none in common, and a new column must keep it so.
    r.insert(comuni);
    nuove.push_back(r);
  }
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM " + tabella);
  for (const QVariantMap& r : nuove) cn.insert(tabella, r);
  tx.commit();
}

// The number of a shown rate without its last character ("5,00 %" -> 5).
double senzaUltimo(const QString& testo) { return numeroMostrato(testo.left(testo.size() - 1)); }

// The amounts stay the texts of the boxes, while the two rates become numbers.
QVariantMap totaliComuni(const TotaliMostrati& t) {
  return {{"totSaldoCapitale", t.saldo},     {"totValorePort", t.valoreTotale},    {"valGlobTitoli", t.valoreProdotti},
          {"totLiqDisponibile", t.liquidita}, {"TotGuadPerd", t.guadagno},        {"capMedioInv", t.capitaleMedio},
          {"totREG", senzaUltimo(t.reg)},     {"TotREGComp", senzaUltimo(t.regCapitalizzato)}};
}

}  // namespace

// Drops characters from the end until a digit is last, so the kind of suffix does not matter:
// "-12,50 €" becomes "-12,50" and then -12.5. A text without digits shrinks to nothing and gives
// 0.
double numeroMostrato(const QString& testo) {
  QString t = text::trim(testo);
  while (!t.isEmpty() && !t.back().isDigit()) t.chop(1);
  return t.isEmpty() ? 0 : text::parseNumber(t);
}

// Runs one query per portfolio and adds up the results, so a code given twice counts twice. TOTAL
// gives 0.0 rather than null when no movement matches. A movement without a date is counted only
// when both ends are open, since any comparison with null fails.
OneriSintesi oneriPortafogli(const std::vector<qint64>& codPort, const QDate& da, const QDate& a) {
  OneriSintesi o;
  const db::Connection cn(shell::cnDbBrixo);
  for (qint64 cod : codPort) {
    const auto r = cn.first(
        "SELECT TOTAL(bolli) AS b, TOTAL(Commissioni) AS c, TOTAL(Imposte) AS i, TOTAL(Spese) AS s "
        "FROM ProdottiMovimenti WHERE codport = ? AND (? IS NULL OR datope >= ?) AND (? IS NULL OR datope <= ?)",
        {cod, data(da), data(da), data(a), data(a)});
    if (!r) continue;
    o.bolli += r->number("b");
    o.commissioni += r->number("c");
    o.imposte += r->number("i");
    o.spese += r->number("s");
  }
  return o;
}

void scriviStampaCliente(const QString& nomeCliente, const std::vector<PortafoglioStampato>& righe,
                         const TotaliMostrati& t, const QString& dataMinima, const QString& dataRif,
                         const QString& pathLogo) {
  std::vector<qint64> codici;
  for (const PortafoglioStampato& p : righe) codici.push_back(p.codPort);
  const OneriSintesi o = oneriPortafogli(codici);
  // Here the same shown variation fills both `varzCap` and `var`; the mandate print gives them
  // different values.
  const double var = senzaUltimo(t.variazione);
  QVariantMap c = totaliComuni(t);
  c.insert(QVariantMap{{"varzCap", var},
            {"var", var},
            {"descrDelta", numeroMostrato(t.guadagno) < 0 ? "Perdita del periodo" : "Guadagno del periodo"},
            {"totGG", "Periodo: dal " + dataMinima + " al " + dataRif + "    giorni: " + t.giorni},
            {"totBolli", o.bolli},
            {"totCommissioni", o.commissioni},
            {"totImposte", o.imposte},
            {"totSpese", o.spese},
            {"totOneri", o.totale()},
            {"pathLogo", pathLogo}});
  riscrivi("portXNome", nomeCliente, righe, c);
}

void scriviStampaIncarico(const QString& titoloIncarico, const QDate& oggi, const std::vector<PortafoglioStampato>& righe,
                          const TotaliMostrati& t, const QString& dataMinima) {
  // The sign of the shown gain picks the caption, and zero or a blank box counts as a gain.
  const double guadagno = numeroMostrato(t.guadagno);
  const double capitaleMedio = numeroMostrato(t.capitaleMedio);
  QVariantMap c = totaliComuni(t);
  // Recomputed from the shown amounts: a gain of 1.234,56 on an average capital of 9.000,00 gives
  // 13.71733. An average of zero or less gives 0 and avoids the division.
  c.insert(QVariantMap{{"varzCap", capitaleMedio > 0 ? text::roundHalfEven(guadagno * 100 / capitaleMedio, 5) : 0.0},
            {"var", senzaUltimo(t.variazione)},
            {"descrDelta", guadagno < 0 ? "Perdita del periodo" : "Guadagno del periodo"},
            {"totGG", "Dal " + dataMinima + QString(12, ' ') + "giorni: " + t.giorni}});
  // Shares its table with the client print, so either one replaces the rows of the other.
  riscrivi("portXNome", titoloIncarico + " al " + text::toDisplay(oggi), righe, c);
}

void scriviStampaPeriodo(const QString& nomeCliente, const std::vector<PortafoglioStampato>& righe,
                         const FigurePeriodo& f, const QString& pathLogo) {
  std::vector<qint64> codici;
  for (const PortafoglioStampato& p : righe) codici.push_back(p.codPort);
  // Only the charges dated within the period count, unlike in the client print.
  const OneriSintesi o = oneriPortafogli(codici, f.inizio, f.fine);
  // The charges go into this table as text with the euro sign, whereas the client print stores
  // them as numbers.
  const auto euro = [](double v) { return text::formatMoney(v) + " €"; };
  const auto descr = [](double v, const QString& quando) {
    return (v >= 0 ? "Guadagno " : "Perdita ") + quando;
  };
  const QVariantMap c{{"saldoCapInvInizioPeriodo", f.saldoInizio},
                      {"capInvFinePeriodo", f.saldoFine},
                      {"capMedioPeriodo", f.capitaleMedioPeriodo},
                      {"valoreTotPort", f.valoreTotale},
                      {"valProdotti", f.valoreProdotti},
                      {"liq", f.liquidita},
                      {"rendMWRR", f.mwrr},
                      {"capMedioInvRisIniz", f.capitaleMedioFine},
                      {"rendCapRisIniz", f.rci},
                      {"descrDeltaIniz", descr(f.deltaInizio, "inizio periodo")},
                      {"deltaIniz", f.deltaInizio},
                      {"descrDeltaFine", descr(f.deltaFine, "fine periodo")},
                      {"deltaFin", f.deltaFine},
                      {"descrDelta", descr(f.delta, "nel periodo")},
                      {"delta", f.delta},
                      {"totGG", "Periodo dal " + text::toDisplay(f.inizio) + " al " + text::toDisplay(f.fine) +
                                    "    giorni: " + QString::number(f.giorni)},
                      {"totBolli", euro(o.bolli)},
                      {"totCommissioni", euro(o.commissioni)},
                      {"totImposte", euro(o.imposte)},
                      {"totSpese", euro(o.spese)},
                      {"totOneri", euro(o.totale())},
                      {"pathLogo", pathLogo}};
  riscrivi("portXNomePeriodi", nomeCliente, righe, c);
}

}  // namespace portfolios
