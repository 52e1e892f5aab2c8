/*
 * Builds the list of products held at a date and prepares it for the grid, the print and the
 * export. A pass over the movements first reduces them to one total per product; each total is
 * then priced through the engine, which leaves part of its results in shared state that must be
 * read before the next engine call. Rows are texts indexed by column, and the weights come last
 * because they need the final total. The staging and export functions work from those finished
 * rows, reading the numbers back out of the cells.
 */
#include "products/analysis/Analisi.h"

#include <QHash>

#include "engine/Obbligazioni.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "products/analysis/Celle.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace products::analysis {

namespace {

// The order is the grid's column order, and the values index the row directly, so a column added
// or moved here must also change kColonneAnaprod and the layout described in the header. Names
// ending in N, with cValoreTot, cDataNum and cDataValDbl, are the unformatted twins.
enum Col { cNr, cCodice, cGestore, cDescr, cIsin, cValuta, cPort, cDataValore, cValoreTotale, cValoreTot, cQuote,
           cValUnit, cPeso, cVar, cDal, cDataNum, cValUnitN, cQuoteN, cDataValDbl, cTipologia, cCodTipologia,
           cCategoria, cCodCategoria, cCodTipoCli, cAssetClass };

// Units summed over the portfolios that count. Holdings of 100 and -100 give portafogli 2 and
// quote 0, and the product is still listed, because the test for listing is on the number of
// portfolios.
struct Detenuto {
  qint64 key = 0;
  int portafogli = 0;
  double quote = 0;
};

// The products held at the date, in ascending key: one ordered pass over the movements, the
// first row of each pair of product and portfolio giving its units.
std::vector<Detenuto> prodottiDetenuti(const QDate& riferimento, int stato) {
  // Relies on the query's order: within a product and portfolio the latest movement comes first,
  // so its units are taken and the older rows skipped. With rows of 100 (latest) and 40 for the
  // same pair, 100 is added and 40 ignored.
  std::vector<Detenuto> out;
  QHash<qint64, int> statoDi;  // the present state of each portfolio met
  qint64 corrente = 0, ultimoPort = 0;
  bool primo = true;
  Detenuto p;
  db::Connection(shell::cnDbBrixo)
      .forEach("SELECT codprod, codport, quoteDopoOp FROM ProdottiMovimenti WHERE datope <= ? "
               "ORDER BY codprod, codport, datope DESC, key DESC",
               {text::toIso(riferimento)}, [&](const db::Row& r) {
                 const qint64 codPort = r.value(1).toLongLong();
                 if (stato != 0) {
                   // The state is looked up once per portfolio and remembered, as the same
                   // portfolio comes back under many products.
                   auto it = statoDi.find(codPort);
                   if (it == statoDi.end()) it = statoDi.insert(codPort, shell::statoPortafoglio(codPort));
                   if (*it != stato) return true;
                 }
                 const qint64 codProd = r.value(0).toLongLong();
                 // Both keys are compared: the same portfolio may end one product and begin the
                 // next, and its row there must count.
                 if (!primo && codProd == corrente && codPort == ultimoPort) return true;
                 if (primo || codProd != corrente) {
                   // A product is complete when the next one begins, and is kept if at least one
                   // portfolio holds it.
                   if (!primo && p.portafogli > 0) out.push_back(p);
                   primo = false;
                   corrente = codProd;
                   p = Detenuto{codProd, 0, 0};
                 }
                 ultimoPort = codPort;
                 const double quote = r.value(2).toDouble();
                 // Rounding serves the test alone; the sum takes the units unrounded. A remainder
                 // of 0.00004 counts as nothing held.
                 if (text::roundHalfEven(quote, 4) != 0) {
                   ++p.portafogli;
                   p.quote += quote;
                   shell::state().formChiamante.clear();
                 }
                 return true;
               });
  // The last product has no successor to trigger its push inside the loop.
  if (!primo && p.portafogli > 0) out.push_back(p);
  return out;
}

QString breve(const QString& data) {  // "dd/mm/yyyy" -> "dd/mm/yy"
  const QDate d = text::parseDate(data);
  return d.isValid() ? d.toString("dd/MM/yy") : QString();
}
// The day number as text, or `senza` when the date cannot be read, so that the hidden date columns
// hold a number in either case.
QString giorno(const QString& data, const char* senza) {
  const QDate d = text::parseDate(data);
  return d.isValid() ? QString::number(text::dateNumber(d)) : QString(senza);
}

}  // namespace

EsitoAnalisi calcolaAnalisi(const QDate& riferimento, int stato, qint64 settimane,
                            const std::function<void(int, double)>& progresso) {
  EsitoAnalisi es;
  const db::ReadScope letture({shell::cnDbBrixo, shell::cnProdotti});
  const db::Connection principale(shell::cnDbBrixo);
  // This test ignores `stato`: when movements exist but none belongs to a portfolio in that state,
  // the run ends as Completa with an empty list, not as NessunMovimento.
  if (!principale.first("SELECT key FROM ProdottiMovimenti WHERE datope <= ?", {text::toIso(riferimento)})) {
    es.fine = EsitoAnalisi::Fine::NessunMovimento;
    return es;
  }
  const QString data = text::toDisplay(riferimento);
  engine::EngineState& s = engine::state();
  for (const Detenuto& p : prodottiDetenuti(riferimento, stato)) {
    std::optional<db::Row> prod =
        db::Connection(shell::cnProdotti).first("SELECT * FROM Prodotti WHERE key = ?", {p.key});
    // The products database has precedence; the main one is asked when the key is not there.
    if (!prod) prod = principale.first("SELECT * FROM Prodotti WHERE key = ?", {p.key});
    if (!prod) {
      es.fine = EsitoAnalisi::Fine::MancaDescrizione;
      es.chiaveMancante = p.key;
      // Leaves the loop instead of returning, so that the rows already listed still get their
      // weights below.
      break;
    }
    QStringList r;
    for (int c = 0; c < kColonneAnaprod; ++c) r << QString();
    r[cNr] = QString::number(es.righe.size() + 1);
    r[cCodice] = QString::number(p.key);
    r[cGestore] = text::trim(shell::descrProdottiGestori(prod->value("gestore").toLongLong()));
    r[cDescr] = prod->value("descr").toString();
    r[cIsin] = prod->value("isin").toString();
    // With a blank currency the last three characters of item0 stand in for it.
    r[cValuta] = text::trim(prod->value("valuta").toString()).isEmpty() ? text::right(prod->value("item0").toString(), 3)
                                                                        : prod->value("valuta").toString();
    r[cPort] = QString::number(p.portafogli);
    r[cQuote] = text::formatUnits(p.quote);
    r[cQuoteN] = text::numberToText(p.quote);

    const bool trovato = engine::valoreProdottoAllaData(p.key, data, QString());
    double unitario = s.valoreEuro;
    // Copied now because variazioneSettimane, further down, is followed by a read of the same
    // field for the start of the change.
    const QString dataValore = s.dataValore;
    // Called for the flag tested next, not for its result.
    shell::tipoProdotto(p.key);
    if (shell::state().flagRedditoFisso == 1) {
      engine::datiObbligazione(p.key, data, 0);
      // For fixed income the bond calculation replaces the unit value, yet `trovato` still comes
      // from the look-up above: without a value found the total is 0 while the unit value is
      // shown.
      unitario = s.CalcoloObbligazione.valoreUnitario;
    }
    const double totale = trovato ? unitario * p.quote : 0;
    r[cValoreTot] = text::numberToText(totale);
    r[cValoreTotale] = text::formatMoney(totale);
    r[cValUnitN] = text::numberToText(unitario);
    r[cValUnit] = text::formatUnits(unitario);

    const double variazione = engine::variazioneSettimane(p.key, data, settimane);
    r[cVar] = text::formatMoney(variazione);
    r[cDal] = breve(s.dataValore);
    r[cDataNum] = giorno(s.dataValore, "1");
    es.totale += totale;
    r[cDataValore] = breve(dataValore);
    r[cDataValDbl] = giorno(dataValore, "0");

    r[cTipologia] = shell::descrTipologiaProdotto(p.key);
    r[cCodTipologia] = shell::codTipologiaProdotto(p.key);
    r[cCategoria] = shell::descrCategoriaProdotto(p.key);
    r[cCodCategoria] = shell::codCategoriaProdotto(p.key);
    const qint64 classe = engine::tipoClienteProdotto(p.key);
    r[cCodTipoCli] = QString::number(classe);
    r[cAssetClass] = engine::descrTipologiaUtente(classe);
    es.righe.push_back(std::move(r));
    // Tests the unrounded change, so -0.001 is marked negative although the cell shows two
    // decimals.
    es.variazioneNegativa.push_back(variazione < 0);
    if (progresso) progresso(static_cast<int>(es.righe.size()), es.totale);
  }
  aggiornaPesi(es.righe, es.totale);
  return es;
}

// Reads the plain text of column 9, not the formatted total. A value of 1250 in a total of 5000
// gives 25, shown as 25,00. A row whose value is blank or unreadable keeps the weight it had.
void aggiornaPesi(std::vector<QStringList>& righe, double totale) {
  for (QStringList& r : righe) {
    bool ok = false;
    const double valore = text::parseNumber(cella(r, cValoreTot), &ok);
    if (!ok || text::trim(cella(r, cValoreTot)).isEmpty()) continue;
    const double peso = totale > 0 ? text::roundHalfEven(valore / totale * 100, 4) : 0;
    r[cPeso] = text::formatMoney(peso);
  }
}

QString sommarioAnalisi(int prodotti, double totale) {
  return "Prodotti Finanziari trovati " + QString::number(prodotti) + " per un valore totale di " +
         text::formatMoney(totale) + " euro";
}

QString intestazioneAnalisi(const QString& stato, const QString& data, const QString& studio) {
  return "Analisi Prodotti dei portafogli \"" + stato + "\" al " + data + " di \"" + studio + "\"";
}

void stagingAnalisi(const std::vector<QStringList>& righe, const QString& intestazione, const QString& sottotitolo,
                    const QString& pathLogo) {
  const db::Connection cn(shell::cnRapp2000);
  cn.exec("DELETE FROM analisiProd");
  for (const QStringList& r : righe) {
    const qint64 codice = intero(cella(r, cCodice));
    // The three classification codes are read with text::val and so skip the error 13 check that
    // the product key and the amounts go through.
    const qint64 codTipologia = static_cast<qint64>(text::val(cella(r, cCodTipologia)));
    const qint64 codCategoria = static_cast<qint64>(text::val(cella(r, cCodCategoria)));
    const qint64 codTipoCli = static_cast<qint64>(text::val(cella(r, cCodTipoCli)));
    const double valTot = numero(cella(r, cValoreTot)), quote = numero(cella(r, cQuoteN));
    // The result is dropped: the call is there to raise error 13 when the displayed unit value is
    // no number. The value stored comes from its unformatted twin below.
    numero(cella(r, cValUnit));
    const double peso = numero(cella(r, cPeso)), variazione = numero(cella(r, cVar));
    const double valUnit = numero(cella(r, cValUnitN));
    // Comes after the conversions, so a row without a value date can still stop the print with
    // error 13 before it would be skipped.
    if (cella(r, cDataValore).isEmpty()) continue;
    const QString gestore = cella(r, cGestore);
    cn.insert("analisiProd", {{"intestazione", intestazione},
                              {"sottotitolo", sottotitolo},
                              {"codice", codice},
                              {"gestore", gestore.isEmpty() ? QString(" ") : gestore},
                              {"denominazione", cella(r, cDescr)},
                              {"isin", cella(r, cIsin)},
                              {"valuta", cella(r, cValuta)},
                              {"numPort", cella(r, cPort)},
                              {"dataVal", cella(r, cDataValore)},
                              {"valTot", valTot},
                              {"quote", quote},
                              {"peso", peso},
                              {"valUnit", valUnit},
                              {"codTipologia", codTipologia},
                              {"Tipologia", cella(r, cTipologia)},
                              {"codCategoria", codCategoria},
                              {"Categoria", cella(r, cCategoria)},
                              {"codTipoCli", codTipoCli},
                              {"assetClass", cella(r, cAssetClass)},
                              {"dal", cella(r, cDal)},
                              {"variazione", variazione},
                              {"pathLogo", pathLogo}});
  }
}

int elencoMarketPro(const std::vector<QStringList>& righe) {
  // Counts the rows, whereas the value returned counts the entries filled, so the two may differ.
  engine::state().numElencoCondiviso = static_cast<int>(righe.size());
  return engine::elencoEsportazione(righe, cCodice, cValuta);
}

}  // namespace products::analysis
