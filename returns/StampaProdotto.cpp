#include "returns/StampaProdotto.h"

#include <cmath>

#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "returns/RegValori.h"
#include "shell/Databases.h"

namespace returns {
namespace {

QString testo(const QDate& d) { return text::toDisplay(d); }
// A figure as its "#,##0.0000" cell reads back.
double unitaMostrate(double v) { return text::roundHalfAwayFromZero(v, 4); }

}  // namespace

Arco arcoStampa(const std::vector<RigaProdotto>& righe) {
  Arco a;
  if (righe.empty()) return a;
  for (const RigaProdotto& r : righe) {
    if (r.mov != 'M') continue;
    a.sommaImporto += r.importo;
    a.sommaQuote += r.quote;
    a.oneriTot += r.oneri;
  }
  const RigaProdotto& primo = righe.front();
  const RigaProdotto& ultimo = righe.back();
  a.chiuso = unitaMostrate(primo.quoteDopo) == 0;
  a.dataInizio = testo(ultimo.data);
  a.dataFine = testo(primo.data);
  a.giorni = ultimo.data.isValid() && primo.data.isValid() ? ultimo.data.daysTo(primo.data) : 0;
  const double valore1 = comeMostrato(primo.valoreDopo), capitale1 = comeMostrato(primo.capitale);
  if (a.chiuso) {
    const double ricavo = std::abs(primo.importo);
    a.capIniziale = righe.size() > 1 ? comeMostrato(righe[1].capitale) : 0;
    a.saldoCapInvestito = ricavo;
    a.guadagno = ricavo - a.capIniziale;
    a.guadagnoPerc = a.capIniziale != 0 ? a.guadagno * 100 / a.capIniziale : 0;
    a.valoreMercato = std::abs(primo.quote) * primo.prezzoMercato;
  } else {
    a.capIniziale = comeMostrato(ultimo.capitale);
    a.saldoCapInvestito = capitale1;
    a.guadagno = valore1 - capitale1;
    a.guadagnoPerc = capitale1 != 0 ? a.guadagno * 100 / capitale1 : 0;
    a.valoreMercato = valore1;
  }
  if (a.giorni > 0) {
    a.capitaleMedio = (primo.numeri - ultimo.numeri) / static_cast<double>(a.giorni);
    a.capitaleMedioNetto = (primo.rnpNumeri - ultimo.rnpNumeri) / static_cast<double>(a.giorni);
  }
  a.variazione = a.capitaleMedio > 0 ? text::roundHalfEven(a.guadagno * 100 / a.capitaleMedio, 5) : 0;
  return a;
}

std::vector<QVariantMap> righeStampaProdotto(const std::vector<RigaProdotto>& righe, const QuadroStampa& q,
                                             const std::function<double(const QDate&)>& valoreAllaData,
                                             const std::function<QString(qint64)>& descrizione) {
  std::vector<QVariantMap> uscita;
  if (righe.empty()) return uscita;
  const Arco a = arcoStampa(righe);
  const RigaProdotto& primo = righe.front();
  const QString vinto = a.guadagno > 0 ? "Guadagno" : "Perdita";
  for (const RigaProdotto& r : righe) {
    if (r.mov != 'M') continue;
    double prezzo = 0;
    if (q.redditoFisso) {
      prezzo = valoreAllaData(r.data);
    } else {
      prezzo = r.prezzoMercato;
      if (prezzo == 0) prezzo = valoreAllaData(r.data);
      if (prezzo == 0 && unitaMostrate(r.quoteDopo) != 0) prezzo = comeMostrato(r.valoreDopo) / unitaMostrate(r.quoteDopo);
    }
    double pagato = r.quote != 0 ? r.importo / r.quote : 0;
    if (q.redditoFisso) pagato *= 100;
    uscita.push_back({
        {"dataMovOpe", testo(r.data)},
        {"importoMovOpe", r.importo},
        {"descrizioneMovOpe", descrizione(r.chiave)},
        {"oneriMovOpe", r.oneri},
        {"oneriMovPercOpe", r.oneriPerc},
        {"quoteMovOpe", r.quote},
        {"valQuoteUnitPagate", pagato},
        {"valQuoteUnitMercato", prezzo},
        {"guadagnoPerc", a.guadagnoPerc},
        {"capitaleInvestitoMedio", a.capitaleMedio},
        {"capInvMedioNettoOneri", a.capitaleMedioNetto},
        {"variazione", a.variazione},
        {"dataInizio", a.dataInizio},
        {"datafine", a.dataFine},
        {"giorni", a.giorni},
        {"valoreMercatoQuote", a.valoreMercato},
        {"REPTot", comeMostrato(primo.rep)},
        {"RAPTot", comeMostrato(primo.rap)},
        {"RNPTot", comeMostrato(primo.rnp)},
        {"nomePort", "Portafoglio: " + q.titoloPortafoglio},
        {"infoProdotto", q.descrizioneProdotto},
        {"oneriTot", a.oneriTot},
        {"sommaImporto", a.sommaImporto},
        {"sommaQuote", a.sommaQuote},
        {"sortData", chiaveDataOrdine(r.data).toLongLong()},
        {"capIniziale", a.capIniziale},
        {"saldoCapInvestito", a.saldoCapInvestito},
        {"guadagno", a.guadagno},
        {"guadCorsoSecco", q.guadCorsoSecco},
        {"rigo1", a.chiuso ? "Saldo capitale investito al" : "Capitale investito il"},
        {"rigo2", a.chiuso ? "Ricavato vendita quote del" : "Capitale totale investito al"},
        {"rigo4", vinto + (a.chiuso ? " reale al" : " virtuale al")},
        {"dataRigo1", a.chiuso ? a.dataFine : a.dataInizio},
        {"PMA", q.pma},
        {"PMV", q.pmv},
        {"PMQ", q.pmq},
        {"PMC", q.pmc},
        {"prezzoattuale", q.prezzoAttuale},
        {"quoteDisponibili", q.quoteDisponibili},
        {"dataElab", testo(q.dataElaborazione)},
    });
  }
  return uscita;
}

void scriviStampaProdotto(const std::vector<QVariantMap>& righe) {
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM rendieffe");
  for (const QVariantMap& r : righe) cn.insert("rendieffe", r);
  tx.commit();
}

}  // namespace returns
