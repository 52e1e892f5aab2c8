// Staging tables of the report database template rapBrixo.mdb: each print empties and
// refills its own table, and its report reads it.
#include "schema/Catalog.h"

namespace schema::catalog::reports {

namespace {

// The 17 columns of the bond list prints: heading, filter line and logo, then one bond a row.
QList<Column> righeObbligazioni(int isin, int valuta) {
  return {{"intestazione", Type::Text, 255},
          {"sottotitolo", Type::Text, 255},
          {"pathLogo", Type::Text, 255},
          {"myNumRig", Type::Long},
          {"myIsin", Type::Text, isin},
          {"myDenominazione", Type::Text, 255},
          {"myValuta", Type::Text, valuta},
          {"myTipoCoupon", Type::Text, 50},
          {"mySnP", Type::Text, 20},
          {"myTRNom", Type::Double},
          {"myTRESLordo", Type::Double},
          {"myTRESNetto", Type::Double},
          {"myDataScadenza", Type::Text, 10},
          {"myCorsoSecco", Type::Double},
          {"myNrCed", Type::Double},
          {"myCedCorso", Type::Double},
          {"myLottoMinimo", Type::Double}};
}

}  // namespace

std::vector<Table> staging() {
  std::vector<Table> t;

  // The phone book: one row per printed line; rows in the order of nuri, a page per nugru.
  t.push_back({"stagruppo",
               {{"rigo", Type::Text, 255}, {"nugru", Type::Long}, {"nuri", Type::Long}, {"Data", Type::Date}},
               {},
               {{"nuri", {"nuri"}}},
               {}});

  // The cash movements print (report "MovBan"): one row per movement listed, each with the
  // two headings and the same totals of the view.
  t.push_back({"movban",
               {{"portafoglioTestata", Type::Text, 255},
                {"intestazioneRicerca", Type::Text, 255},
                {"dataOper", Type::Text, 10},
                {"impUscita", Type::Double},
                {"impEntrata", Type::Double},
                {"descrizione", Type::Text, 70},
                {"portDettaglio", Type::Text, 255},
                {"statoPortDettaglio", Type::Text, 50},
                {"saldoProg", Type::Double},
                {"NrUscite", Type::Short},
                {"impTotUscite", Type::Double},
                {"impTotEntrate", Type::Double},
                {"NrEntrate", Type::Short},
                {"impTotali", Type::Double},
                {"NrTotali", Type::Short},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The product movements print (reports "MovProd" and "MovProdONERI"): one row per movement
  // listed, each with the heading, the portfolio and the same totals of the view.
  t.push_back({"movprod",
               {{"dataope", Type::Text, 10},
                {"impvend", Type::Double},
                {"impacq", Type::Double},
                {"denominazione", Type::Text, 255},
                {"ISIN", Type::Text, 12},
                {"quote", Type::Double},
                {"quoteDopoOp", Type::Double},
                {"nudare", Type::Short},
                {"dare", Type::Double},
                {"nuavere", Type::Short},
                {"avere", Type::Double},
                {"nusa", Type::Short},
                {"saldo", Type::Double},
                {"intestazione", Type::Text, 255},
                {"portafoglio", Type::Text, 255},
                {"bolli", Type::Double},
                {"imposte", Type::Double},
                {"spese", Type::Double},
                {"commissioni", Type::Double},
                {"totBolli", Type::Double},
                {"totImposte", Type::Double},
                {"totSpese", Type::Double},
                {"totCommissioni", Type::Double},
                {"totaleOneri", Type::Double},
                {"s", Type::Text, 1},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The bonds of a personal list at a reference date: one row per line of the analysis grid,
  // numbered in the order shown.
  t.push_back({"anaListePersonaliTLX",
               righeObbligazioni(12, 3),
               {},
               {},
               {}});

  // The bond screening print (report "verificaCalcolaTLX"): one row per grid row in its order,
  // each with the window's heading and the line of the filters.
  t.push_back({"verificaCalcolaTLX",
               righeObbligazioni(20, 10),
               {},
               {},
               {}});

  // The global return print (report "Deptito"): one row per cash movement of the portfolio, or
  // one row when it has none, each with the headline figures and the same totals.
  t.push_back({"regPortafoglio",
               {{"descPort", Type::Text, 255},
                {"dataap", Type::Text, 10},
                {"profilo", Type::Text, 255},
                {"dataprimov", Type::Text, 10},
                {"dataultmov", Type::Text, 10},
                {"giorni", Type::Long},
                {"saldoIniz", Type::Double},
                {"saldoFin", Type::Double},
                {"valore", Type::Double},
                {"guadagno", Type::Double},
                {"guadPerc", Type::Double},
                {"saldoMedio", Type::Double},
                {"reg", Type::Double},
                {"liquidita", Type::Double},
                {"valoreProdotti", Type::Double},
                {"TWRR", Type::Double},
                {"guadPercMed", Type::Double},
                {"dataope", Type::Text, 10},
                {"importoEntrata", Type::Double},
                {"importoUscita", Type::Double},
                {"descrizioneMov", Type::Text, 255},
                {"totaleIE", Type::Double},
                {"totaleIU", Type::Double},
                {"saldo", Type::Double},
                {"totBolli", Type::Double},
                {"totCommissioni", Type::Double},
                {"totImposte", Type::Double},
                {"totSpese", Type::Double},
                {"totOneri", Type::Double},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The REG of a period (reports "DeptitoPeriodi" and "REGAutoPeriodi"): one row each; the
  // value table's also splits the value into products and cash, the automatic one writes the
  // charges as euro texts.
  const auto periodo = [](bool globale) {
    const Type oneri = globale ? Type::Double : Type::Text;
    QList<Column> c = {{"Intestazione", Type::Text, 255},
                             {"sottotitolo", Type::Text, 255},
                             {"saldoCapInvInizioPeriodo", Type::Double},
                             {"capInvFinePeriodo", Type::Double},
                             {"capMedioPeriodo", Type::Double},
                             {"valoreTotPort", Type::Double}};
    if (globale) c << Column{"valProdotti", Type::Double} << Column{"liq", Type::Double};
    c += QList<Column>{{"rendMWRR", Type::Double},
                       {"rendCapRisIniz", Type::Double},
                       {"descrDeltaIniz", Type::Text, 50},
                       {"deltaIniz", Type::Double},
                       {"descrDeltaFine", Type::Text, 50},
                       {"deltaFin", Type::Double},
                       {"descrDelta", Type::Text, 50},
                       {"delta", Type::Double},
                       {"totGG", Type::Text, 255}};
    for (const char* n : {"totBolli", "totCommissioni", "totImposte", "totSpese", "totOneri"})
      c.push_back({n, oneri, globale ? 0 : 30});
    c.push_back({"pathLogo", Type::Text, 255});
    return c;
  };
  t.push_back({"depTitoREGPeriodi", periodo(true), {}, {}, {}});
  t.push_back({"REGAutoPeriodo", periodo(false), {}, {}, {}});

  // The automatic weekly REG grid (report "REGAuto"): one row per grid row, newest first,
  // each with the period figures of the view.
  t.push_back({"REGAuto",
               {{"Nr", Type::Text, 10},
                {"Sel", Type::Text, 1},
                {"DataOper", Type::Text, 10},
                {"valoreProd", Type::Text, 30},
                {"SaldoNom", Type::Double},
                {"Numeri", Type::Double},
                {"Guadagno", Type::Double},
                {"REG", Type::Double},
                {"VarPerc", Type::Double},
                {"da", Type::Text, 10},
                {"a", Type::Text, 10},
                {"txtVariazione", Type::Double},
                {"totperi", Type::Double},
                {"totcapi", Type::Double},
                {"Bancapar", Type::Text, 255},
                {"ultimiMov", Type::Text, 100},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The values of the product listed by the value check (report "variazioniPeriodi"): one row
  // per grid row, with the product line and the variation shown (0 where none).
  t.push_back({"stampaVariazionePeriodi",
               {{"descrizioneCompleta", Type::Text, 255},
                {"valuta", Type::Text, 3},
                {"data", Type::Text, 10},
                {"valore", Type::Double},
                {"variazione", Type::Double}},
               {},
               {},
               {}});

  // The composition and performance prints (reports "Ricporta", "RicportaTipoCLI",
  // "RicportaCategoria", "RicportaTipologia"): one row per product row of the view's grid, each
  // with the portfolio's heading, the period summary, the totals, the logo and the footer note.
  t.push_back({"ricporta",
               {{"Intestazione", Type::Text, 255},
                {"sottotitolo", Type::Text, 255},
                {"sommario", Type::Text, 255},
                {"gestore", Type::Text, 255},
                {"descrProd", Type::Text, 255},
                {"isin", Type::Text, 255},
                {"valuta", Type::Text, 255},
                {"Data", Type::Text, 255},
                {"quote", Type::Double},
                {"descrCategoria", Type::Text, 255},
                {"valore", Type::Double},
                {"rend", Type::Double},
                {"dal", Type::Text, 255},
                {"peso", Type::Double},
                {"variazione", Type::Double},
                {"saldo", Type::Double},
                {"variazionePerc", Type::Double},
                {"valUnit", Type::Double},
                {"pmc", Type::Double},
                {"codTipoCLI", Type::Text, 255},
                {"descrTipologia", Type::Text, 255},
                {"descrTipoCLI", Type::Text, 255},
                {"numeri", Type::Double},
                {"sommaGruppiValore", Type::Double},
                {"sommaGruppiPeso", Type::Double},
                {"sommaGruppiCapInv", Type::Double},
                {"sommaGruppiVariazione", Type::Double},
                {"sommaGruppiREG", Type::Double},
                {"intestazioneRiepilogo", Type::Text, 255},
                {"totValProd", Type::Text, 255},
                {"totInvProd", Type::Text, 255},
                {"totCMIProd", Type::Double},
                {"totVariazione", Type::Double},
                {"totVarzPerc", Type::Double},
                {"totVariazioneCMIProd", Type::Double},
                {"totREGAnno", Type::Double},
                {"pathLogo", Type::Text, 255},
                {"ter", Type::Double},
                {"terEuro", Type::Double},
                {"volaCalcolata", Type::Text, 255},
                {"notaPiePagina", Type::Text, 255}},
               {},
               {},
               {}});
  // The legend page of the composition prints: the logo only.
  t.push_back({"ricPortaLegenda", {{"pathLogo", Type::Text, 255}}, {}, {}, {}});

  // The product return print (reports "Rendieffe" and "RendieffeTLX"): one row per movement
  // row of the view, newest first, each with the figures of the whole span.
  {
    QList<Column> c;
    c.push_back({"dataMovOpe", Type::Text, 10});
    c.push_back({"importoMovOpe", Type::Double});
    c.push_back({"descrizioneMovOpe", Type::Text, 50});
    for (const char* n : {"oneriMovOpe", "oneriMovPercOpe", "quoteMovOpe", "valQuoteUnitPagate", "valQuoteUnitMercato",
                          "guadagnoPerc", "capitaleInvestitoMedio", "capInvMedioNettoOneri", "variazione"})
      c.push_back({n, Type::Double});
    c.push_back({"dataInizio", Type::Text, 10});
    c.push_back({"datafine", Type::Text, 10});
    c.push_back({"giorni", Type::Long});
    for (const char* n : {"valoreMercatoQuote", "REPTot", "RAPTot", "RNPTot"}) c.push_back({n, Type::Double});
    c.push_back({"nomePort", Type::Text, 255});
    c.push_back({"infoProdotto", Type::Text, 255});
    for (const char* n : {"oneriTot", "sommaImporto", "sommaQuote"}) c.push_back({n, Type::Double});
    c.push_back({"sortData", Type::Long});
    for (const char* n : {"capIniziale", "saldoCapInvestito", "guadagno", "guadCorsoSecco"})
      c.push_back({n, Type::Double});
    for (const char* n : {"rigo1", "rigo2", "rigo4"}) c.push_back({n, Type::Text, 50});
    c.push_back({"dataRigo1", Type::Text, 10});
    for (const char* n : {"PMA", "PMV", "PMQ", "PMC", "prezzoattuale", "quoteDisponibili"})
      c.push_back({n, Type::Double});
    c.push_back({"dataElab", Type::Text, 10});
    t.push_back({"rendieffe", c, {}, {}, {}});
  }

  // The repurchase-agreement movements of a portfolio, refilled by the product return view at
  // every load: `data` the ISO date (a blank without one), `datasort` yyyymmdd.
  t.push_back({"tmpPCT",
               {{"data", Type::Text, 10},
                {"datasort", Type::Long},
                {"importoMov", Type::Double},
                {"Mov", Type::Text, 1},
                {"valore", Type::Double},
                {"quote", Type::Double},
                {"codice", Type::Long}},
               {},
               {},
               {}});

  // The chart prints of a composition: the groups by category and by typology (reports
  // "graficoRicPortaCategoria", "graficoRicPortaTipologia"), the asset classes ("graficoAssetClass")
  // and the macro asset classes ("graficoMacro"): one row per row of the window's grid, in its order.
  for (const char* nome : {"graficoRicportaCategoria", "graficoRicportaTipologia"})
    t.push_back({nome,
                 {{"cod", Type::Long},
                  {"descrizione", Type::Text, 255},
                  {"peso", Type::Double},
                  {"valore", Type::Double},
                  {"portafoglioTestata", Type::Text, 255},
                  {"sottotitolo", Type::Text, 255},
                  {"pathLogo", Type::Text, 255}},
                 {},
                 {},
                 {}});
  t.push_back({"graficoRicPortaTipoUtente",
               {{"cod", Type::Long},
                {"descrizione", Type::Text, 255},
                {"perc", Type::Double},
                {"valore", Type::Double},
                {"codMACRO", Type::Text, 255},
                {"descMACRO", Type::Text, 255},
                {"portafoglioTestata", Type::Text, 255},
                {"sottotitolo", Type::Text, 255},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});
  t.push_back({"graficoMACROAssetClass",
               {{"cod", Type::Long},
                {"descrizione", Type::Text, 255},
                {"perc", Type::Double},
                {"valore", Type::Double},
                {"portafoglioTestata", Type::Text, 255},
                {"sottotitolo", Type::Text, 255},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The portfolio summaries of a client or a mandate (report "portXnome") and of a client over a
  // period ("portXnomePeriodi"): one row per printed portfolio, each with the totals of the view.
  {
    QList<Column> c = {{"nome", Type::Text, 255},     {"PortafoglioElenco", Type::Text, 255},
                       {"Perc", Type::Text, 50},      {"Qualifica", Type::Text, 255},
                       {"DataAp", Type::Text, 10},    {"ValoreTotale", Type::Double},
                       {"profilo", Type::Text, 255}};
    QList<Column> cliente = c;
    cliente.push_back({"varzCap", Type::Double});
    for (const char* n : {"totSaldoCapitale", "totValorePort", "valGlobTitoli", "totLiqDisponibile", "descrDelta",
                          "TotGuadPerd"})
      cliente.push_back({n, Type::Text, 255});
    cliente.push_back({"var", Type::Double});
    cliente.push_back({"capMedioInv", Type::Text, 255});
    cliente.push_back({"totGG", Type::Text, 255});
    for (const char* n : {"totREG", "TotREGComp", "totBolli", "totCommissioni", "totImposte", "totSpese", "totOneri"})
      cliente.push_back({n, Type::Double});
    cliente.push_back({"pathLogo", Type::Text, 255});
    t.push_back({"portXNome", cliente, {}, {}, {}});

    QList<Column> periodo = c;
    for (const char* n : {"saldoCapInvInizioPeriodo", "capInvFinePeriodo", "capMedioPeriodo", "valoreTotPort",
                          "valProdotti", "liq", "rendMWRR", "capMedioInvRisIniz", "rendCapRisIniz"})
      periodo.push_back({n, Type::Double});
    for (const auto& [descr, delta] : {std::pair{"descrDeltaIniz", "deltaIniz"}, std::pair{"descrDeltaFine", "deltaFin"},
                                       std::pair{"descrDelta", "delta"}}) {
      periodo.push_back({descr, Type::Text, 255});
      periodo.push_back({delta, Type::Double});
    }
    periodo.push_back({"totGG", Type::Text, 255});
    for (const char* n : {"totBolli", "totCommissioni", "totImposte", "totSpese", "totOneri", "pathLogo"})
      periodo.push_back({n, Type::Text, 255});
    t.push_back({"portXNomePeriodi", periodo, {}, {}, {}});
  }

  // The proposal print (report "StampaAsset"): one row per element of the proposal, each with
  // the header, the holders, the advisor's note and signature and the totals.
  t.push_back({"stampaAsset",
               {{"flag", Type::Text, 20},
                {"numRec", Type::Text, 20},
                {"portafoglio", Type::Text, 255},
                {"dataprop", Type::Text, 10},
                {"assetDescr", Type::Text, 255},
                {"NoteTestata", Type::Memo},
                {"nominativi", Type::Memo},
                {"isin", Type::Text, 50},
                {"Titolo", Type::Text, 255},
                {"gestore", Type::Text, 255},
                {"categoria", Type::Text, 255},
                {"tipo", Type::Text, 255},
                {"vol", Type::Double},
                {"valAttuale", Type::Double},
                {"CTV", Type::Double},
                {"var", Type::Double},
                {"varPerc", Type::Double},
                {"reg", Type::Double},
                {"quote", Type::Double},
                {"importo", Type::Double},
                {"noteriga", Type::Memo},
                {"Firma", Type::Text, 255},
                {"NotaPiePagina", Type::Memo},
                {"pathLogo", Type::Text, 255},
                {"totAcquisti", Type::Double},
                {"totVendite", Type::Double},
                {"testoTotLiquidita", Type::Text, 50},
                {"totLiquidita", Type::Double}},
               {},
               {},
               {}});

  // A work table of the old product return view, kept so that the view can empty it.
  t.push_back({"rappo", {{"rigo", Type::Text, 255}}, {}, {}, {}});

  // The investor profile print (report "Profili"): one row, the profile last printed, its
  // answers in words. Long and growing texts are memos.
  {
    QList<Column> c;
    for (const char* n : {"intestazione", "sottotitolo", "infoNome", "tip1Risposta1", "tip1Risposta2",
                          "tip1Risposta3", "tip1Risposta4", "tip2Risposta1", "tip2Risposta2", "tip3Risposta1",
                          "tip3Risposta2", "tip3Risposta3", "tip3Risposta4", "tip4Risposta1", "tip4Risposta2",
                          "tip4Risposta3", "tip4Risposta4", "livConoscRisposta", "istruzRisposta1",
                          "istruzRisposta2", "obietInvestRisposta", "propensRischioRisposta", "situaFinanzRisposta",
                          "situaFinanzProventiRisposta", "immobProprietaRisposta", "impegniFinanzRisposta",
                          "accettaRisposta", "conseguenzeRifiuto", "dataFirma", "firmaConsulente", "pathLogo",
                          "note", "profiloUtente"}) {
      const QString nome(n);
      const bool lungo = nome == "intestazione" || nome == "impegniFinanzRisposta" || nome == "conseguenzeRifiuto" ||
                         nome == "firmaConsulente" || nome == "note" || nome == "profiloUtente";
      c.push_back(lungo ? Column{nome, Type::Memo} : Column{nome, Type::Text, 255});
    }
    t.push_back({"Profili", c, {}, {}, {}});
  }

  // The address labels of the names inquiry (report "Rptetiche"): one row per row of three
  // labels, rigaLP the line L (1-4) of the label P across (1-3); a closing row with nuri only.
  {
    QList<Column> c{{"nuri", Type::Long}};
    for (int linea = 1; linea <= 4; ++linea)
      for (int posto = 1; posto <= 3; ++posto) c.push_back({QString("riga%1%2").arg(linea).arg(posto), Type::Text, 255});
    t.push_back({"etiche", c, {}, {{"nuri", {"nuri"}}}, {}});
  }
  // A list of names that no window fills; the inquiry can empty it.
  t.push_back({"innomi",
               {{"citta", Type::Text, 255},
                {"cli", Type::Text, 255},
                {"Cod", Type::Long},
                {"indi", Type::Text, 255},
                {"nascita", Type::Text, 255},
                {"nome", Type::Text, 255},
                {"Prof", Type::Text, 255},
                {"udi", Type::Text, 255},
                {"noprese", Type::Text, 255},
                {"Nuri", Type::Long}},
               {},
               {},
               {}});

  // The client sheet (report "schedaNome"): the rows of the last sheet, each with the client's
  // registry data and one activity or appointment. Descriptions and notes are memos.
  {
    QList<Column> c = {{"codNome", Type::Long}};
    for (const char* n : {"myNome", "mySesso", "myIndirizzo", "myCap", "myCitta", "myCodfisc", "myPartitaiva",
                          "myDatanascita", "myTelefono", "myCellulare", "myEmail", "myCodPorta", "myGiorno", "myData",
                          "myOra_iniz", "myOra_fine"})
      c.push_back({n, Type::Text, 255});
    c.push_back({"myDescr", Type::Memo});
    c.push_back({"myNote", Type::Memo});
    c.push_back({"Tipo", Type::Text, 20});
    t.push_back({"schedaCliente", c, {}, {}, {}});
  }


  // The contract documents produced as PDF: one staging table per model (1 to 9), each with
  // the print header, advisor and footer lines and the logo, then the model's own columns;
  // every production leaves exactly one row.
  {
    const auto comuni = [] {
      QList<Column> c;
      for (const char* n : {"intestaRiga1", "intestaRiga2", "intestaRiga3", "datiConsuRiga1", "datiConsuRiga2",
                            "datiConsuRiga3", "datiConsuRiga4", "piedeRiga1", "piedeRiga2", "pathLogo"})
        c.push_back({n, Type::Text, 255});
      return c;
    };
    for (const char* n : {"contrattoPre1", "contrattoPre2", "contrattoPre3", "contrattoPre4", "contrattoAllegatoB"})
      t.push_back({n, comuni(), {}, {}, {}});
    QList<Column> ricevuta = comuni();
    ricevuta.push_back({"intestatari", Type::Memo});
    t.push_back({"contrattoRicevutaPre", ricevuta, {}, {}, {}});
    QList<Column> classificazione = comuni();
    classificazione.push_back({"intestatario", Type::Memo});
    classificazione.push_back({"qualificaAssegnata", Type::Text, 255});
    t.push_back({"contrattoClassfClienti", classificazione, {}, {}, {}});
    QList<Column> contratto = comuni();
    contratto.push_back({"cliente", Type::Memo});
    contratto.push_back({"intestatari", Type::Memo});
    t.push_back({"contratto", contratto, {}, {}, {}});
    QList<Column> allegatoA = comuni();
    allegatoA.push_back({"tipoIncarico", Type::Short});
    allegatoA.push_back({"codoggetto", Type::Short});
    for (int i = 2; i <= 8; ++i) allegatoA.push_back({"codoggetto" + QString::number(i), Type::Short});
    t.push_back({"contrattoAllegatoA", allegatoA, {}, {}, {}});
  }
  // The interest print of the monetary window (report "Rptinte"): one row per line of the
  // result grid, numbered from 0 in Nuri, each cell as the grid shows it, then a closing row
  // with only Nuri. The names do not describe the contents: Pratica and Titolo are the first and
  // last day, Data the capital, Ultudi the rate, Oggetto the days, Tipo the interest, Sede the
  // revaluation, progre the accumulated interest, rivalu and tiriva the cash flow and its kind.
  t.push_back({"Pranou",
               {{"Nuri", Type::Long},
                {"Pratica", Type::Text, 20},
                {"Titolo", Type::Text, 20},
                {"Data", Type::Text, 40},
                {"Ultudi", Type::Text, 40},
                {"Oggetto", Type::Text, 20},
                {"Tipo", Type::Text, 40},
                {"Sede", Type::Text, 40},
                {"progre", Type::Text, 40},
                {"rivalu", Type::Text, 255},
                {"tiriva", Type::Text, 10}},
               {},
               {},
               {}});


  // The dividend list (report "dividendiElabora"): one row per listed dividend movement, in the
  // order shown, with the heading of the range of payment dates.
  t.push_back({"dividendiElabora",
               {{"nr", Type::Long},
                {"intestazione", Type::Text, 255},
                {"myCodprod", Type::Long},
                {"myIsin", Type::Text, 50},
                {"myDescrizione", Type::Text, 255},
                {"myCodPort", Type::Long},
                {"myPortafoglio", Type::Text, 255},
                {"myStato", Type::Text, 255},
                {"myDataDiv", Type::Text, 10},
                {"myImportoNettoEUR", Type::Double},
                {"myEseg", Type::Text, 2},
                {"myQuote", Type::Double},
                {"myValuta", Type::Text, 10},
                {"myCambio", Type::Double},
                {"myImportoLordoEUR", Type::Double},
                {"myImpostaEUR", Type::Double},
                {"myDataDbl", Type::Double},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});

  // The analysis of the products held (report "anaProdTipoUte"): one row per listed product
  // with a value date, in the order shown.
  t.push_back({"analisiProd",
               {{"intestazione", Type::Text, 255},
                {"sottotitolo", Type::Text, 255},
                {"codice", Type::Long},
                {"gestore", Type::Text, 255},
                {"denominazione", Type::Text, 255},
                {"isin", Type::Text, 50},
                {"valuta", Type::Text, 10},
                {"numPort", Type::Text, 10},
                {"dataVal", Type::Text, 10},
                {"valTot", Type::Double},
                {"quote", Type::Double},
                {"peso", Type::Double},
                {"valUnit", Type::Double},
                {"codTipologia", Type::Long},
                {"Tipologia", Type::Text, 255},
                {"codCategoria", Type::Long},
                {"Categoria", Type::Text, 255},
                {"codTipoCli", Type::Long},
                {"assetClass", Type::Text, 255},
                {"dal", Type::Text, 10},
                {"variazione", Type::Double},
                {"pathLogo", Type::Text, 255}},
               {},
               {},
               {}});
  return t;
}

}  // namespace schema::catalog::reports
