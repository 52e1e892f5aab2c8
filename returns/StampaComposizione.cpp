#include "returns/StampaComposizione.h"

#include <QVariantMap>

#include "clients/Consulenti.h"
#include "engine/Movimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "returns/Stampe.h"
#include "shell/Databases.h"
#include "shell/Intestazione.h"
#include "shell/State.h"

namespace returns {
namespace {

enum Col {
  cGestore = 2, cDescr = 3, cIsin = 4, cValuta = 5, cData = 6, cQuote = 7, cValore = 8, cRend = 9, cDal = 14,
  cPeso = 16, cVarPerc = 17, cCapitale = 18, cTipologia = 24, cCategoria = 26, cValUnit = 27, cPmc = 28,
  cCodTipoCli = 29, cAssetClass = 30, cTer = 31, cImportoTer = 32
};

QString oppure(const QString& t, const QString& seVuoto) {
  const QString s = text::trim(t);
  return s.isEmpty() ? seVuoto : s;
}

}  // namespace

QString reportComposizione(int tipoStampa) {
  switch (tipoStampa) {
    case 1: return "RicportaTipoCLI";
    case 2: return "RicportaCategoria";
    case 3: return "RicportaTipologia";
    default: return "Ricporta";
  }
}

int colonnaCodice(int tipoStampa) {
  switch (tipoStampa) {
    case 1: return cCodTipoCli;
    case 2: return 25;
    case 3: return 23;
    default: return -1;
  }
}

void scriviRicporta(const DatiStampaComposizione& d) {
  const QString primo = engine::dataPrimoMovimentoPortafoglio(d.codPort);
  const QDate primaData = text::parseDate(primo);
  const qint64 giorni = primaData.isValid() ? primaData.daysTo(d.dataRif) : 0;
  const QString riepilogo = "Riepilogo risultati della gestione del portafoglio dal " + primo + " al " +
                            text::toDisplay(d.dataRif) + "  giorni: " + QString::number(giorni);
  const double reg = numeroSenzaSegno(d.regAnnuo);
  const double varPerc = numeroSenzaSegno(d.variazionePerc);
  const double investito = numeroSenzaSegno(d.investito);
  const double valore = numeroSenzaSegno(d.valore);
  const double variazione = valore - investito;
  double capitaleMedio = static_cast<double>(giorni) * reg > 0
                             ? text::roundHalfEven(variazione * 36500 / (static_cast<double>(giorni) * reg), 4)
                             : 0;
  double variazioneMedio = 0;
  if (capitaleMedio > 0) variazioneMedio = text::roundHalfEven(variazione * 100 / capitaleMedio, 4);
  else capitaleMedio = 0;

  shell::intestazionePortafoglio(QString::number(d.codPort));
  const QString nota = clients::noteConsulente(static_cast<qint64>(text::val(shell::state().consulentePortCorrente)), 1);

  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM ricporta");
  for (const auto& c : d.righe) {
    const auto n = [&](int col) { return numeroCella(c[col]); };
    const double variazioneRiga = text::roundHalfEven(n(cValore) - n(cCapitale), 2);
    const double rend = n(cRend);
    double numeri = 0;
    if (rend != 0) numeri = text::roundHalfEven(d.performance ? variazioneRiga / rend : variazioneRiga * 36500 / rend, 4);
    QVariantMap r;
    r["Intestazione"] = "Portafoglio: " + d.titolo;
    r["sottotitolo"] = "Aperto il: " + d.apertura + "    Composizione al: " + text::toDisplay(d.dataRif);
    r["sommario"] = d.sommario;
    r["gestore"] = oppure(c[cGestore], "  ");
    r["descrProd"] = text::trim(c[cDescr]);
    r["isin"] = oppure(c[cIsin], " ");
    r["valuta"] = oppure(c[cValuta], " ");
    r["Data"] = text::trim(c[cData]);
    r["quote"] = n(cQuote);
    r["descrCategoria"] = text::trim(c[cCategoria]).isEmpty() ? QString("NON DEFINITA") : c[cCategoria];
    r["valore"] = n(cValore);
    r["rend"] = rend;
    r["dal"] = c[cDal];
    r["peso"] = n(cPeso);
    r["variazione"] = variazioneRiga;
    r["saldo"] = n(cCapitale);
    r["variazionePerc"] = n(cVarPerc);
    r["valUnit"] = n(cValUnit);
    r["pmc"] = n(cPmc);
    r["codTipoCLI"] = c[cCodTipoCli];
    r["descrTipologia"] = c[cTipologia];
    r["descrTipoCLI"] = c[cAssetClass];
    r["numeri"] = numeri;
    r["sommaGruppiValore"] = n(cValore);
    r["sommaGruppiPeso"] = n(cPeso);
    r["sommaGruppiCapInv"] = n(cCapitale);
    r["sommaGruppiVariazione"] = variazioneRiga;
    r["sommaGruppiREG"] = 0.0;
    r["intestazioneRiepilogo"] = riepilogo;
    r["totValProd"] = d.valore;
    r["totInvProd"] = d.investito;
    r["totCMIProd"] = capitaleMedio;
    r["totVariazione"] = variazione;
    r["totVarzPerc"] = varPerc;
    r["totVariazioneCMIProd"] = variazioneMedio;
    r["totREGAnno"] = reg;
    r["pathLogo"] = shell::state().percorsoLogo;
    r["ter"] = n(cTer);
    r["terEuro"] = n(cImportoTer);
    r["volaCalcolata"] = d.performance ? QString() : d.volaCalcolata;
    r["notaPiePagina"] = nota;
    cn.insert("ricporta", r);
  }
  tx.commit();
}

void scriviLegenda() {
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM ricPortaLegenda");
  cn.insert("ricPortaLegenda", {{"pathLogo", shell::state().percorsoLogo}});
  tx.commit();
}

}  // namespace returns
