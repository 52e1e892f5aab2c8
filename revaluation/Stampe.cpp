/*
 * Prepares the header captions of two reports from the values a window shows, and fills the
 * staging table of the interest print. Captions are collected in a map under the names of the
 * report's text items. The revaluation captions are built from texts parsed back into numbers, and
 * every refusal returns before the first caption is set. The table is emptied and refilled as one
 * step, so it holds the lines of one print at a time.
 */
#include "revaluation/Stampe.h"

#include "platform/text/Text.h"
#include "revaluation/Rivalutazione.h"
#include "shell/Finestre.h"

namespace revaluation {

Didascalie didascalieInteressi(const TestataInteressi& t) {
  Didascalie c;
  c["da"] = "Dal : " + text::toDisplay(t.da);
  c["a"] = "al : " + text::toDisplay(t.a);
  static const char* const modi[] = {"senza ", "rivalut. anno x anno ", "rivalut. intera"};
  // A choice outside 1 to 3 leaves the key out of the map and never reaches the array.
  if (t.rivalutazione >= 1 && t.rivalutazione <= 3) c["tira"] = modi[t.rivalutazione - 1];
  static const char* const tipi[] = {"Tipo interessi: legali", "Tipo interessi: convenz.", "Tipo interessi: TUS"};
  if (t.tassi >= 1 && t.tassi <= 3) c["tipin"] = tipi[t.tassi - 1];
  c["sino"] = t.capitalizza ? "Capit. annuale interessi : si" : "Capit. annuale interessi : no";
  c["capi"] = t.capitale;
  c["capiri"] = t.rivinti;
  // Keys and fields do not pair by name: the key inte takes solinte, and capipiu takes inte.
  c["inte"] = t.solinte;
  c["capipiu"] = t.inte;
  c["Rivatot"] = t.rivalutazioneTotale;
  return c;
}

void puliprano(const db::Connection& cn) { cn.exec("DELETE FROM Pranou"); }

void scriviPranou(const db::Connection& cn, const std::vector<QStringList>& righe) {
  // Opened before the delete, so that the emptying belongs to the transaction too and a failed
  // insert leaves the former rows in place.
  db::Transaction tx(cn);
  puliprano(cn);
  int nuri = 0;
  for (const QStringList& r : righe) {
    // value() gives an empty text past the end of a row, so an empty row stops the loop as well,
    // and a short one below still fills all its parameters.
    if (r.value(0).isEmpty()) break;
    QVariantList valori{nuri++};
    for (int c = 0; c < 10; ++c) valori << r.value(c);
    cn.exec("INSERT INTO Pranou (Nuri, Pratica, Titolo, Data, Ultudi, Oggetto, Tipo, Sede, progre, rivalu, tiriva) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            valori);
  }
  // nuri now equals the number of lines written: three lines take 0 to 2 and the closing row 3,
  // while an empty grid leaves a single row numbered 0.
  cn.exec("INSERT INTO Pranou (Nuri) VALUES (?)", {nuri});
  tx.commit();
}

StampaRivalutazione didascalieRivalutazione(const DatiStampaRivalutazione& d) {
  StampaRivalutazione s;
  bool ok = false;
  const double capitale = text::parseNumber(d.capitale, &ok);
  if (!ok) {
    s.messaggio = "Capitale iniziale non valido!";
    return s;
  }
  if (capitale == 0) {
    s.messaggio = "Capitale iniziale = 0 ";
    return s;
  }
  const double percentuale = text::parseNumber(d.percentuale, &ok);
  // Neither the capital nor the share may be 0 from here on, because the percentage at the end
  // divides by both.
  if (!ok || percentuale == 0) {
    s.messaggio = "% Rivalutazione non valida!";
    return s;
  }
  const double rivalutazione = text::parseNumber(d.rivalutazione, &ok);
  bool okCapitale = false;
  const double rivalutato = text::parseNumber(d.capitaleRivalutato, &okCapitale);
  // Result fields that do not parse are taken to mean that the revaluation has not been run yet.
  if (!ok || !okCapitale) {
    s.messaggio = "Eseguire prima la rivalutazione!";
    return s;
  }

  // The capital in the currency of the results.
  double c = capitale;
  // The converted value serves the percentage alone; the caption of the initial capital keeps the
  // amount in its own currency.
  if (d.capitaleInLire && !d.risultatiInLire) c /= kLirePerEuro;
  else if (!d.capitaleInLire && d.risultatiInLire) c *= kLirePerEuro;

  Didascalie& t = s.didascalie;
  t["da"] = d.meseDa + " " + d.annoDa;
  t["a"] = d.meseA + " " + d.annoA;
  const QString valuta = d.capitaleInLire ? "£" : "€";
  const QString valutaRisultati = d.risultatiInLire ? "£" : "€";
  t["lbcapi"] = "Capitale iniziale : " + valuta;
  t["capita"] = text::formatNumber(capitale, d.capitaleInLire ? "###,##0" : "###,##0.00");
  t["lieu"] = QString("Da ") + (d.capitaleInLire ? "lire" : "euro") + (d.risultatiInLire ? " a lire" : " a euro");
  t["lbsoloriv"] = "Rivalutazione : " + valutaRisultati;
  t["lbrivaluta"] = "Capitale rivalutato : " + valutaRisultati;
  const char* formato = d.risultatiInLire ? "###,##0" : "###,##0.00";
  t["soloriv"] = text::formatNumber(rivalutazione, formato);
  t["rivaluta"] = text::formatNumber(rivalutato, formato);
  t["pcriv"] = text::formatNumber(percentuale, "###,##0.00");
  // Dividing by the share undoes it: 71 on 1.000 at 50 % is 7,1 %, so the whole change is 14,2 %.
  t["inte"] = text::numberToText(shell::arrotonda2(rivalutazione / c * 100 * 100 / percentuale));
  return s;
}

}  // namespace revaluation
