#include "returns/Stampe.h"

#include <cmath>

#include "engine/Portafoglio.h"
#include "engine/State.h"
#include "platform/db/Db.h"
#include "platform/report/Report.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/Preview.h"
#include "shell/State.h"

namespace returns {
namespace {

db::Connection rapporti() { return db::Connection(shell::cnRapp2000); }
db::Connection principale() { return db::Connection(shell::cnDbBrixo); }
QString testo(const QDate& d) { return text::toDisplay(d); }

QString guadagnoPerdita(double v, const QString& quando) {
  return (v >= 0 ? "Guadagno " : "Perdita ") + quando;
}

QString periodo(const QDate& da, const QDate& a, qint64 giorni) {
  return "Periodo dal " + testo(da) + " al " + testo(a) + "    giorni: " + QString::number(giorni);
}

QString euro(double v) { return text::formatMoney(v) + " €"; }

}  // namespace

double numeroSenzaSegno(const QString& t) {
  const QString s = text::trim(t);
  return text::parseNumber(text::trim(s.left(std::max<qsizetype>(0, s.size() - 1))));
}

Oneri oneriProdotti(qint64 codPort, const QDate& da, const QDate& a) {
  Oneri o;
  const auto r = principale().first(
      "SELECT TOTAL(bolli) AS b, TOTAL(Commissioni) AS c, TOTAL(Imposte) AS i, TOTAL(Spese) AS s "
      "FROM ProdottiMovimenti WHERE codport = ? AND (? IS NULL OR datope >= ?) AND (? IS NULL OR datope <= ?)",
      {codPort, da.isValid() ? QVariant(da) : QVariant(), da.isValid() ? QVariant(da) : QVariant(),
       a.isValid() ? QVariant(a) : QVariant(), a.isValid() ? QVariant(a) : QVariant()});
  if (r) {
    o.bolli = r->number("b");
    o.commissioni = r->number("c");
    o.imposte = r->number("i");
    o.spese = r->number("s");
  }
  return o;
}

TestataGlobale testataGlobale(qint64 codPort, const QString& titolo, const QString& profilo, const QString& dataPrimoMov,
                              double saldoIniziale, const RigaValore& ultima, int tipoGestione,
                              const QDate& dataElaborazione, double twrr) {
  TestataGlobale t;
  t.descPort = "Portafoglio: " + text::trim(titolo);
  t.dataap = text::trim(shell::dataAperturaPortafoglio(codPort));
  t.profilo = profilo;
  t.dataprimov = text::trim(dataPrimoMov);
  t.dataultmov = testo(ultima.data);
  const QDate primo = text::parseDate(t.dataprimov);
  t.giorni = primo.isValid() ? static_cast<long>(primo.daysTo(ultima.data)) : 0;
  t.saldoIniz = saldoIniziale;
  t.saldoFin = comeMostrato(ultima.capitale);
  t.valore = comeMostrato(ultima.valore);
  t.guadagno = comeMostrato(ultima.guadagno);
  t.reg = comeMostrato(ultima.reg);
  if (t.reg != 0 && t.giorni != 0) t.saldoMedio = t.guadagno * 36500 / (t.giorni * t.reg);
  if (t.saldoFin != 0) t.guadPerc = t.guadagno / t.saldoFin * 100;
  if (t.saldoMedio != 0) t.guadPercMed = t.guadagno / t.saldoMedio * 100;
  if (tipoGestione == gestioneTotale) {
    t.liquidita = engine::saldoLiquidita(QString::number(codPort), testo(dataElaborazione)) ? engine::state().liquidita : 0;
    t.valoreProdotti = t.valore - t.liquidita;
  }
  t.twrr = twrr;
  return t;
}

void scriviStampaGlobale(qint64 codPort, const TestataGlobale& t, const QString& pathLogo) {
  const auto movimenti =
      principale().query("SELECT datope, importo, descri FROM Movimenti WHERE codport = ? ORDER BY datope, keyMov", {codPort});
  const Oneri o = oneriProdotti(codPort);
  double entrate = 0, uscite = 0;
  const db::Connection cn = rapporti();
  db::Transaction tx(cn);
  cn.exec("DELETE FROM regPortafoglio");
  QVariantMap testata{{"descPort", t.descPort},     {"dataap", t.dataap},         {"profilo", t.profilo},
                      {"dataprimov", t.dataprimov}, {"dataultmov", t.dataultmov}, {"giorni", static_cast<qint64>(t.giorni)},
                      {"saldoIniz", t.saldoIniz},   {"saldoFin", t.saldoFin},     {"valore", t.valore},
                      {"guadagno", t.guadagno},     {"guadPerc", t.guadPerc},     {"saldoMedio", t.saldoMedio},
                      {"reg", t.reg},               {"liquidita", t.liquidita},   {"valoreProdotti", t.valoreProdotti},
                      {"TWRR", t.twrr},             {"guadPercMed", t.guadPercMed}, {"pathLogo", pathLogo}};
  for (const db::Row& m : movimenti) {
    const double importo = m.number("importo");
    QVariantMap riga = testata;
    riga["dataope"] = text::displayFromIso(m.text("datope"));
    riga["importoEntrata"] = importo > 0 ? importo : 0.0;
    riga["importoUscita"] = importo > 0 ? 0.0 : std::fabs(importo);
    riga["descrizioneMov"] = m.text("descri");
    cn.insert("regPortafoglio", riga);
    if (importo > 0) entrate += importo;
    else uscite += std::fabs(importo);
  }
  if (movimenti.empty()) cn.insert("regPortafoglio", testata);
  cn.exec("UPDATE regPortafoglio SET totaleIE = ?, totaleIU = ?, saldo = ?, totBolli = ?, totCommissioni = ?, "
          "totImposte = ?, totSpese = ?, totOneri = ?",
          {entrate, uscite, entrate - uscite, o.bolli, o.commissioni, o.imposte, o.spese, o.totale()});
  tx.commit();
}

void scriviStampaPeriodoGlobale(qint64 codPort, const PeriodoGlobale& p, const QString& pathLogo) {
  const Oneri o = oneriProdotti(codPort, p.da, p.a);
  const db::Connection cn = rapporti();
  db::Transaction tx(cn);
  cn.exec("DELETE FROM depTitoREGPeriodi");
  cn.insert("depTitoREGPeriodi",
            {{"Intestazione", "Portafoglio: " + shell::titoloPortafoglio(codPort)},
             {"sottotitolo", "Aperto il: " + shell::dataAperturaPortafoglio(codPort)},
             {"saldoCapInvInizioPeriodo", p.capitale1},
             {"capInvFinePeriodo", p.capitale2},
             {"capMedioPeriodo", comeMostrato(p.periodo.capitaleMedio)},
             {"valoreTotPort", p.valore2},
             {"valProdotti", p.prodotti2},
             {"liq", p.liquidita2},
             {"rendMWRR", comeMostrato(p.periodo.reg)},
             {"rendCapRisIniz", comeMostrato(p.periodo.regConCapitale)},
             {"descrDeltaIniz", guadagnoPerdita(p.guadagno1, "inizio periodo")},
             {"deltaIniz", p.guadagno1},
             {"descrDeltaFine", guadagnoPerdita(p.guadagno2, "fine periodo")},
             {"deltaFin", p.guadagno2},
             {"descrDelta", guadagnoPerdita(p.periodo.guadagno, "nel periodo")},
             {"delta", comeMostrato(p.periodo.guadagno)},
             {"totGG", periodo(p.da, p.a, p.giorni)},
             {"totBolli", o.bolli},
             {"totCommissioni", o.commissioni},
             {"totImposte", o.imposte},
             {"totSpese", o.spese},
             {"totOneri", o.totale()},
             {"pathLogo", pathLogo}});
  tx.commit();
}

void scriviStampaGrigliaAuto(const std::vector<RigaAuto>& righe, const QuadroAuto& q, const QString& pathLogo) {
  const db::Connection cn = rapporti();
  db::Transaction tx(cn);
  cn.exec("DELETE FROM REGAuto");
  int n = 0;
  for (const RigaAuto& r : righe)
    cn.insert("REGAuto", {{"Nr", QString::number(++n)},
                          {"Sel", r.sel ? "X" : ""},
                          {"DataOper", testo(r.data)},
                          {"valoreProd", text::formatMoney(r.valore)},
                          {"SaldoNom", comeMostrato(r.capitale)},
                          {"Numeri", comeMostrato(r.numeri)},
                          {"Guadagno", comeMostrato(r.guadagno)},
                          {"REG", comeMostrato(r.reg)},
                          {"VarPerc", comeMostrato(r.variazione)},
                          {"da", q.da},
                          {"a", q.a},
                          {"txtVariazione", numeroSenzaSegno(q.variazione)},
                          {"totperi", numeroSenzaSegno(q.totperi)},
                          {"totcapi", numeroSenzaSegno(q.totcapi)},
                          {"Bancapar", "Portafoglio: " + q.titolo},
                          {"ultimiMov", "Elaborazione su ultime " + q.settimane + " settimane"},
                          {"pathLogo", pathLogo}});
  tx.commit();
}

void scriviStampaPeriodoAuto(qint64 codPort, const PeriodoAuto& p, const QString& pathLogo) {
  const double valore = engine::valoreProdottiPortafoglio(codPort, testo(p.a));
  const Oneri o = oneriProdotti(codPort, p.da, p.a);
  const db::Connection cn = rapporti();
  db::Transaction tx(cn);
  cn.exec("DELETE FROM REGAutoPeriodo");
  cn.insert("REGAutoPeriodo",
            {{"Intestazione", "Portafoglio: " + shell::titoloPortafoglio(codPort)},
             {"sottotitolo", "Aperto il: " + shell::dataAperturaPortafoglio(codPort)},
             {"saldoCapInvInizioPeriodo", p.capitale1},
             {"capInvFinePeriodo", p.capitale2},
             {"capMedioPeriodo", comeMostrato(p.capitaleMedio)},
             {"valoreTotPort", valore},
             {"rendMWRR", comeMostrato(p.reg)},
             {"rendCapRisIniz", comeMostrato(p.regConCapitale)},
             {"descrDeltaIniz", guadagnoPerdita(p.guadagno1, "inizio periodo")},
             {"deltaIniz", p.guadagno1},
             {"descrDeltaFine", guadagnoPerdita(p.guadagno2, "fine periodo")},
             {"deltaFin", p.guadagno2},
             {"descrDelta", guadagnoPerdita(comeMostrato(p.guadagno), "nel periodo")},
             {"delta", comeMostrato(p.guadagno)},
             {"totGG", periodo(p.da, p.a, p.giorni)},
             {"totBolli", euro(o.bolli)},
             {"totCommissioni", euro(o.commissioni)},
             {"totImposte", euro(o.imposte)},
             {"totSpese", euro(o.spese)},
             {"totOneri", euro(o.totale())},
             {"pathLogo", pathLogo}});
  tx.commit();
}

}  // namespace returns
