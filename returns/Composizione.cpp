/*
 * Builds a portfolio's product rows at a date and then derives totals from those rows. The two
 * public entry points, one for each Modo, run a single-use Calcolo that reads the movements, picks
 * each product's position, values it, asks the engine for its return and stores the results as
 * cell text. Engine calls leave much of their result in the shared engine::state(), so each call
 * must be followed by its reads before another call replaces them. The totals functions take the
 * finished Composizione, parse its cells back into numbers and reuse the movements it carries.
 * totaliComposizione also needs the engine's running sums as the row computation left them, so it
 * belongs right after it.
 */
#include "returns/Composizione.h"

#include <exception>
#include <optional>

#include "engine/Blocco.h"
#include "engine/BloccoPortafoglio.h"
#include "engine/Comune.h"
#include "engine/Errore.h"
#include "engine/Movimenti.h"
#include "engine/Obbligazioni.h"
#include "engine/Portafoglio.h"
#include "engine/PrezziMedi.h"
#include "engine/Rendimenti.h"
#include "engine/Riferimenti.h"
#include "engine/State.h"
#include "engine/Valori.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"
#include "shell/State.h"

namespace returns {
namespace {

// The enumerators count from 0 and index both celle and colori, so their order is the grid's
// column order and the last one must stay at 32, one below kColonneComposizione. Some names fit
// one mode only: in Performance cPeso holds the days, cVarPerc the average capital, and cRend
// stays empty until totaliPerformance fills it.
enum Col {
  cNr, cCodice, cGestore, cDescr, cIsin, cValuta, cData, cQuote, cValore, cRend, cDataN, cQuoteN, cValoreN, cRepN,
  cDal, cDalN, cPeso, cVarPerc, cCapitale, cVariazN, cVariaz, c21, c22, cCodTipologia, cTipologia, cCodCategoria,
  cCategoria, cValUnit, cPmc, cCodTipoCli, cAssetClass, cTer, cImportoTer
};

enum class Modo { Composizione, Performance };

// A position row: the product's latest movement on or before the date.
struct Posizione {
  qint64 key = 0;
  QDate datope;
  double quote = 0, valore = 0;
  bool chiusa = false;  // units 0 and value 0 (a Null counts as neither), not a plan's instalment waiting
};

QString piano(double v) { return text::numberToText(v); }
QString breve(const QDate& d) { return d.toString("dd/MM/yy"); }
QString seriale(const QDate& d) { return QString::number(text::dateNumber(d)); }
QString giorno(const QDate& d) { return text::toDisplay(d); }

// The colour follows v before formatting, so -0.004 is red although two decimals round it to zero.
void scriviCifra(RigaComposizione& r, int col, double v, const QString& formato = "#,##0.00") {
  r.celle[col] = text::formatNumber(v, formato);
  r.colori[col] = segno(v);
}

// The step the computation is in, quoted by its error report.
struct Passo {
  QString testo;
};

// Meant for one run: esegui fills c_, passati_ and chiavi_ by appending and never clears them. The
// progress callback is held by reference and must outlive the object.
class Calcolo {
 public:
  Calcolo(Modo modo, qint64 codPort, const QDate& data, const Avanzamento& avanzamento)
      : modo_(modo), codPort_(codPort), data_(data), dataTesto_(giorno(data)), avanzamento_(avanzamento) {}

  Composizione esegui() {
    // Shared before anything is read, so the result carries the movement block even when the run
    // ends early or in an error.
    c_.movimentiLetti = movimenti_;
    try {
      passo_.testo = "SELECT su prodotti";
      const auto posizioni = leggiPosizioni();
      if (!c_.movimenti) {
        c_.lbprod = "Prodotti 0";
        return c_;
      }
      // The rows every position asks for, each read once for the list: the catalogue rows, the
      // values at the date, the portfolio's movements and its products' user data.
      for (const Posizione& p : posizioni) chiavi_.push_back(p.key);
      // Built only now because the block takes the complete key list, which exists once the
      // positions are read.
      valori_.emplace(chiavi_, data_);
      for (size_t i = 0; i < posizioni.size(); ++i) {
        passo_.testo = "SELECT su loop recordset";
        // One call here plus passati_[i] calls after the row make one per movement row: a product
        // with 4 movements gives 1 + 3. The callback sees the rows finished so far.
        if (avanzamento_) avanzamento_(c_);
        passo_.testo = "modifica per Portafogli con SOLO PcT";
        if (elencato(posizioni[i])) riga(posizioni[i]);
        // The other movement rows of the product are read past, each one a step of the progress.
        for (int k = passati_[i]; k > 0 && avanzamento_; --k) avanzamento_(c_);
      }
      // Weights need the final totaleValore, so they wait for the last row; after an exception
      // they stay empty.
      if (modo_ == Modo::Composizione) pesi();
    } catch (const db::Error& e) {
      segnala(e.number(), e.description());
    } catch (const engine::Errore& e) {
      segnala(e.numero(), e.descrizione());
    } catch (const std::exception& e) {
      // Other standard exceptions carry no number of their own and are reported under 5.
      segnala(5, QString::fromUtf8(e.what()));
    }
    return c_;
  }

 private:
  // The positions in ascending key; every movement row read is one step of the progress.
  std::vector<Posizione> leggiPosizioni() {
    std::vector<Posizione> out;
    // A value no product key may have, so that the first row always opens a position.
    qint64 ultimo = -1;
    db::Connection(shell::cnDbBrixo)
        .forEach(
            "SELECT codprod, datope, quoteDopoOp, valoreDopoOp, codpac, quote FROM ProdottiMovimenti "
            "WHERE codPort = ? AND datope <= ? ORDER BY codprod ASC, datope DESC, key DESC",
            {codPort_, text::toIso(data_)}, [&](const db::Row& r) {
              c_.movimenti = true;
              const qint64 key = r.value(0).toLongLong();
              // Comparing with the previous key alone is enough because the query sorts by
              // product. Within a product the newest date comes first and, on the same day, the
              // highest key, so the first row is the position and the rest are only counted.
              if (key == ultimo) {
                ++passati_.back();
                return true;
              }
              ultimo = key;
              Posizione p;
              p.key = key;
              p.datope = text::fromIso(r.value(1).toString());
              const QVariant q = r.value(2), v = r.value(3);
              p.quote = q.toDouble();
              p.valore = v.toDouble();
              p.chiusa = !q.isNull() && !v.isNull() && p.quote == 0 && p.valore == 0 &&
                         !engine::rataPacInAttesa(r.value(4).toLongLong(), r.value(5).toDouble());
              out.push_back(p);
              // Keeps passati_ parallel to out: same index, same product.
              passati_.push_back(0);
              return true;
            });
    return out;
  }

  // The product's first movement in the portfolio, from the movements read for the list.
  QString primoMovimento(qint64 key) {
    const engine::BloccoPortafoglio::Uso uso(*movimenti_);
    return engine::dataPrimoMovimentoProdotto(codPort_, key);
  }

  // The product's type (and flagRedditoFisso), from the catalogue rows read for the list.
  void tipo(qint64 key) {
    // The answer is left in shell::state().flagRedditoFisso, so callers read the flag straight
    // after this call.
    const shell::BloccoProdotti::Uso uso(catalogo_);
    shell::tipoProdotto(key);
  }

  // Repurchase agreements are judged by value alone in both modes. Other products drop out of the
  // composition when closed but stay in the performance list.
  bool elencato(const Posizione& p) {
    if (p.key == engine::codProdPCT) return p.valore != 0;
    if (modo_ == Modo::Composizione) return !p.chiusa;
    return true;
  }

  // Works in a fixed order: book figures, value at the date, return on the value as shown, unit
  // value, average cost, asset class, TER. The row joins c_.righe only at the end, so an exception
  // midway leaves no partial row in the list.
  void riga(const Posizione& p) {
    const bool performance = modo_ == Modo::Performance;
    RigaComposizione r;
    r.key = p.key;
    r.chiusa = performance && p.key != engine::codProdPCT && p.chiusa;
    if (r.chiusa) ++c_.chiusi;
    else ++c_.presenti;
    const int n = static_cast<int>(c_.righe.size()) + 1;

    passo_.testo = "Scrive il nuovo";
    r.celle[cNr] = QString::number(n);
    r.celle[cCodice] = QString::number(p.key);
    // The catalogue is read at the first listed row, for all positions at once; a run that lists
    // nothing never reads it.
    if (!catalogoLetto_) {
      catalogo_.leggi(chiavi_);
      catalogoLetto_ = true;
    }
    {
      const shell::BloccoProdotti::Uso uso(catalogo_);
      r.celle[cGestore] = shell::descrGestoreProdotto(p.key);
      r.celle[cDescr] = shell::descrProdotto(p.key);
      r.celle[cIsin] = shell::isinProdotto(p.key);
      r.celle[cValuta] = shell::valutaProdotto(p.key);
    }
    // The book figures of the position row, until a value replaces them.
    QDate alla = p.datope;
    double valore = p.valore;
    r.celle[cQuote] = text::formatUnits(p.quote);
    r.celle[cQuoteN] = piano(p.quote);

    passo_.testo = "SELECT su prodottiMovimenti";
    const QDate dal = text::parseDate(primoMovimento(p.key));
    if (dal.isValid()) {
      r.celle[cDal] = breve(dal);
      r.celle[cDalN] = seriale(dal);
    }
    engine::EngineState& es = engine::state();
    {
      const engine::BloccoValori::Uso uso(*valori_);
      // Leaves the unit value in es.valoreEuro and its date in es.dataValore; both are copied
      // below before later engine calls.
      engine::valoreProdottoAllaData(p.key, dataTesto_, giorno(p.datope));
    }
    tipo(p.key);
    if (shell::state().flagRedditoFisso == 1) {
      engine::datiObbligazione(p.key, dataTesto_, 0);
      // For fixed income the bond calculation replaces the unit value just found, so this must
      // come before unitario and trovato are set.
      es.valoreEuro = es.CalcoloObbligazione.valoreUnitario;
    }
    double unitario = es.valoreEuro;
    // Zero stands for no value found; the row then keeps the units, value and date of its last
    // movement.
    const bool trovato = es.valoreEuro != 0;
    const QDate dataValore = text::parseDate(es.dataValore);

    passo_.testo = "If prodo = MINPR";
    // Repurchase agreements have no units times price: their value comes from a separate engine
    // function and is dated at the reference date.
    if (p.key == engine::codProdPCT) {
      alla = data_;
      valore = engine::valorePCTAllaData(codPort_, dataTesto_);
    } else {
      passo_.testo = "If VALOREPROD = 0";
      if (trovato) {
        // A closed position is dated by its last movement up to the date.
        alla = r.chiusa ? p.datope : dataValore;
        valore = p.quote * unitario;
      }
    }
    r.celle[cData] = breve(alla);
    r.celle[cDataN] = seriale(alla);
    r.celle[cValore] = text::formatMoney(valore);
    r.celle[cValoreN] = piano(valore);
    c_.totaleValore += valore;

    // With 3 units at 3.3333, totaleValore has just gained 9.9999 while the return and the
    // variation work on 10.00.
    const double mostrato = numeroCella(r.celle[cValore]);
    // The field is shared by all rows, so without this reset a row whose calculation does not set
    // it would show the previous product's capital.
    if (performance) es.RisultatiRendimento.capitaleMedio = 0;  // a row held 0 days shows 0,00
    double rep = 0;
    {
      const engine::BloccoPortafoglio::Uso uso(*movimenti_);
      rep = engine::rendimentoProdotto(mostrato, codPort_, p.key, giorno(alla));
    }
    // A reference to live state, not a copy: its fields must be read before another return is
    // computed.
    const engine::RisultatiRendimento& rr = es.RisultatiRendimento;
    const double capitale = rr.saldoCapInvestito;
    const double variazione = mostrato - capitale;
    r.celle[cRepN] = piano(rep);
    if (performance) {
      scriviCifra(r, c21, rep);
      r.celle[cPeso] = text::formatNumber(rr.giorni, "#,##0");
      r.celle[cVarPerc] = text::formatMoney(rr.capitaleMedio);
    } else {
      scriviCifra(r, cRend, rep);
      // The percentage gain is taken only with a REP other than 0; otherwise the cell shows a
      // green zero.
      if (rep != 0) {
        scriviCifra(r, cVarPerc, rr.guadagnoPerc);
      } else {
        r.celle[cVarPerc] = "0,00";
        r.colori[cVarPerc] = Colore::Verde;
      }
      r.celle[c21] = "0";
    }
    r.celle[cCapitale] = text::formatMoney(capitale);
    r.celle[cVariazN] = piano(variazione);
    scriviCifra(r, cVariaz, variazione);
    r.celle[c22] = "0";

    {
      const shell::BloccoProdotti::Uso uso(catalogo_);
      r.celle[cCodTipologia] = shell::codTipologiaProdotto(p.key);
      r.celle[cTipologia] = shell::descrTipologiaProdotto(p.key);
      r.celle[cCodCategoria] = shell::codCategoriaProdotto(p.key);
      r.celle[cCategoria] = shell::descrCategoriaProdotto(p.key);
    }
    // Without a found value the unit value is worked back from the row's value: 1,000 over 300
    // units gives 3.3333. Zero units give 0 rather than a division by zero.
    if (!trovato) unitario = p.quote > 0 ? text::roundHalfEven(valore / p.quote, 4) : 0;
    // Asked again so that the flag belongs to this product whatever the engine calls in between
    // have done.
    tipo(p.key);
    // A fixed income unit value of 0.9875 is written as 98,75.
    r.celle[cValUnit] = piano(shell::state().flagRedditoFisso == 1 ? unitario * 100 : unitario);

    passo_.testo = "richiamo cercaintervalli";
    engine::BloccoPortafoglio::Uso uso(*movimenti_);  // to the row's end: the look-ups below
    engine::cercaIntervalli(codPort_, p.key);
    // The average cost covers the last holding interval opened on or before the date.
    QString inizio;
    // Entries are used from index 1, bounded by both the count and the vector's size. The last
    // match wins: with intervals opened on 10/01/2023 and 05/03/2025 and the date 31/12/2024,
    // inizio is 10/01/2023.
    for (long k = 1; k <= es.numIntervalli && k < static_cast<long>(es.intervalli.size()); ++k) {
      const QString& i = es.intervalli[static_cast<size_t>(k)].inizio;
      if (text::parseDate(i) <= data_) inizio = i;
    }
    // No interval qualifies, so the cost window opens at the first movement instead.
    if (inizio.isEmpty()) inizio = engine::dataPrimoMovimentoProdotto(codPort_, p.key);
    passo_.testo = "richiamo calcolaPrezziMedi";
    engine::calcolaPrezziMedi(codPort_, p.key, inizio, dataTesto_);
    r.celle[cPmc] = text::formatMoney(es.PrezziMedi.prezzoMedioCarico);
    const qint64 classe = engine::tipoClienteProdotto(p.key);
    r.celle[cCodTipoCli] = QString::number(classe);
    r.celle[cAssetClass] = engine::descrTipologiaUtente(classe);

    passo_.testo = "richiamo riportaTERxKeyProd";
    QVariant ter = engine::terProdotto(p.key, 0);
    // "Non definito" is the engine's text for no figure; the second argument is then changed from
    // 0 to 1 for one more try before the row reports it.
    if (ter.toString() == "Non definito") ter = engine::terProdotto(p.key, 1);
    if (ter.toString() == "Non definito") {
      r.celle[cTer] = "Non definito";
      r.celle[cImportoTer] = "0,00";
    } else {
      r.celle[cTer] = text::formatMoney(ter.toDouble());
      // A TER of 1.5 on a value of 1,050 gives 15,75 for the year's rate applied to this value.
      r.celle[cImportoTer] = text::formatMoney(text::roundHalfEven(ter.toDouble() * valore / 100, 2));
    }
    c_.righe.push_back(std::move(r));
    // Rewritten after each row, so the progress callback and a run ended by an error both have a
    // line for the rows completed.
    c_.lbprod = performance ? "Prodotti " + QString::number(c_.presenti + c_.chiusi) + ": presenti " +
                                  QString::number(c_.presenti) + " al " + dataTesto_ + " per € " +
                                  text::formatMoney(c_.totaleValore)
                            : "Prodotti " + QString::number(n) + " per € " + text::formatMoney(c_.totaleValore);
  }

  // Each weight divides the shown value by the unrounded total: 1.050,00 of 4,200 gives 25,00, and
  // a zero total gives 0. The two grid totals add the cells as shown, so they match what a reader
  // would sum from the grid.
  void pesi() {
    passo_.testo = "calcolo peso e variazione griglia";
    for (RigaComposizione& r : c_.righe) {
      const double peso = c_.totaleValore != 0 ? numeroCella(r.celle[cValore]) / c_.totaleValore * 100 : 0;
      r.celle[cPeso] = text::formatMoney(peso);
      c_.totaleInvestitoGriglia += numeroCella(r.celle[cCapitale]);
      c_.totaleVariazioneGriglia += numeroCella(r.celle[cVariaz]);
    }
  }

  void segnala(int numero, const QString& descrizione) {
    c_.errore = passo_.testo + " in mettiprodotti() \r\n" + QString::number(numero) + " " + descrizione;
  }

  Modo modo_;
  qint64 codPort_;
  QDate data_;
  QString dataTesto_;
  const Avanzamento& avanzamento_;
  Composizione c_;
  Passo passo_;
  std::vector<int> passati_;  // movement rows of each product beyond its position row
  std::vector<qint64> chiavi_;  // the products of the positions
  shell::BloccoProdotti catalogo_;
  bool catalogoLetto_ = false;
  std::optional<engine::BloccoValori> valori_;
  // Initialised from codPort_, which must therefore stay declared above it: members are
  // initialised in declaration order.
  std::shared_ptr<engine::BloccoPortafoglio> movimenti_ = std::make_shared<engine::BloccoPortafoglio>(codPort_);
};

}  // namespace

double numeroCella(const QString& cella) {
  bool ok = false;
  const double v = text::parseNumber(cella, &ok);
  return ok ? v : 0;
}

Colore segno(double valore) { return valore >= 0 ? Colore::Verde : Colore::Rosso; }

Composizione componi(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) {
  // A named local, so it lives until esegui has returned; an unnamed temporary would end on this
  // line.
  const engine::detail::LettureComputo letture;
  return Calcolo(Modo::Composizione, codPort, data, avanzamento).esegui();
}

Composizione analizzaPerformance(qint64 codPort, const QDate& data, const Avanzamento& avanzamento) {
  const engine::detail::LettureComputo letture;  // every product's look-ups, movements and values
  return Calcolo(Modo::Performance, codPort, data, avanzamento).esegui();
}

namespace {

// The REG of the portfolio's product movements up to the date, its flows from those the
// computation read.
double regLetto(const Composizione& c, double valore, qint64 codPort, const QString& data) {
  // The optional lets the guard outlast the if and cover the engine call. It stays empty when the
  // composition has no movements or belongs to another portfolio, so foreign flows are not used.
  std::optional<engine::BloccoPortafoglio::Uso> uso;
  if (c.movimentiLetti && c.movimentiLetti->portafoglio() == codPort) uso.emplace(*c.movimentiLetti);
  return engine::regProdottiPortafoglio(valore, codPort, data);
}

}  // namespace

TotaliComposizione totaliComposizione(qint64 codPort, const QDate& data, const Composizione& c) {
  const engine::detail::LettureComputo letture;
  TotaliComposizione t;
  const QString d = giorno(data);
  for (const RigaComposizione& r : c.righe) {
    // The first row with an empty value ends the sum; later rows are not looked at.
    if (r.celle[cValore].isEmpty()) break;
    t.valoreGriglia += numeroCella(r.celle[cValore]);
  }
  // The engine's sums of the products held, read before the REG calls below add nothing to them.
  const engine::EngineState& es = engine::state();
  // es refers to live state, so the sum is copied here before further engine calls.
  const double numeriGriglia = es.numeriPositivi + es.numeriNegativi;
  {
    // The positions' values at the date, each file read once for the composition's products.
    std::vector<qint64> chiavi;
    for (const RigaComposizione& r : c.righe) chiavi.push_back(r.key);
    engine::BloccoValori valori(std::move(chiavi), data);
    const engine::BloccoValori::Uso uso(valori);
    t.valoreMercato = engine::valoreProdottiPortafoglio(codPort, d);
  }
  t.regAnnuo = regLetto(c, t.valoreGriglia, codPort, d);
  const double mostrato = numeroCella(text::formatMoney(t.valoreMercato));
  // Called for its side effect: the returned rate is dropped and the invested capital is read from
  // the state on the next line, so the two must stay together.
  regLetto(c, mostrato, codPort, d);
  t.investito = es.RisultatiRendimento.saldoCapInvestito;
  t.variazionePerc = t.investito > 0 ? (mostrato - t.investito) * 100 / t.investito : 0;
  t.regGriglia = numeriGriglia > 0 ? c.totaleVariazioneGriglia * 36500 / numeriGriglia : 0;
  // Both sides are rounded to the cent first, so the result agrees with the two figures as
  // displayed.
  t.variazione = numeroCella(text::formatMoney(t.valoreGriglia)) - numeroCella(text::formatMoney(t.investito));
  t.primaData = engine::dataPrimoMovimentoPortafoglio(codPort);
  const QDate primo = text::parseDate(t.primaData);
  t.giorni = primo.isValid() ? primo.daysTo(data) : 0;
  return t;
}

// A gain of 50 on numbers of 366,000 gives 1,825,000 / 366,000 = 4.98634, returned as 4.986.
double contributo(double guadagno, double numeri) {
  return numeri == 0 ? 0 : text::roundHalfEven(guadagno * 36500 / numeri, 3);
}

// Works in two passes over the rows, first writing the contributions, which need N, then summing
// values and gains. It changes the composition it is given.
TotaliPerformance totaliPerformance(qint64 codPort, const QDate& data, Composizione& c) {
  TotaliPerformance t;
  const QString d = giorno(data);
  const engine::EngineState& es = engine::state();
  // Only the invested capital and the numbers left in the state are wanted here, hence the value 0
  // and the unused result. They are copied at once because the REG call further down writes there
  // again.
  regLetto(c, 0, codPort, d);
  t.investito = es.RisultatiRendimento.saldoCapInvestito;
  t.numeri = es.RisultatiRendimento.numeriRendimento;
  t.primaData = engine::dataPrimoMovimentoPortafoglio(codPort);
  const QDate primo = text::parseDate(t.primaData);
  t.giorni = primo.isValid() ? primo.daysTo(data) : 0;

  for (RigaComposizione& r : c.righe) {
    bool numero = false;
    const double g = text::parseNumber(r.celle[cVariaz], &numero);
    // A variation that is not a number leaves the row uncounted and its contribution cell
    // untouched.
    if (!numero) continue;
    const double k = contributo(g, t.numeri);
    // With N at 0 each contribution is 0 and would otherwise count as a gain, since k >= 0
    // includes zero.
    if (t.numeri != 0) {
      if (k >= 0) {
        ++t.nrGuadagno;
        t.contributoPositivi += k;
      } else {
        ++t.nrPerdita;
        t.contributoNegativi += k;
      }
    }
    scriviCifra(r, cRend, k, "#,##0.000");
  }

  for (const RigaComposizione& r : c.righe) {
    t.valoreGriglia += numeroCella(r.celle[cValore]);
    // A zero gain falls on the negative side, where adding it changes nothing.
    const double g = numeroCella(r.celle[cVariaz]);
    (g > 0 ? t.guadagniPositivi : t.guadagniNegativi) += g;
  }
  t.valoreMercato = engine::valoreProdottiPortafoglio(codPort, d);
  t.regAnnuo = regLetto(c, t.valoreGriglia, codPort, d);
  const double mostrato = numeroCella(text::formatMoney(t.valoreMercato));
  t.variazione = mostrato - t.investito;
  t.variazionePerc = t.investito > 0 ? t.variazione * 100 / t.investito : 0;
  return t;
}

LineaLiquidita lineaLiquidita(qint64 codPort, const QDate& data, double totaleValore, const QString& lbprod,
                              const QString& infoStampa) {
  LineaLiquidita l;
  // Leaves the balance in engine::state().liquidita, read on the next line.
  engine::saldoLiquidita(QString::number(codPort), giorno(data));
  l.liquidita = engine::state().liquidita;
  l.totale = l.liquidita + totaleValore;
  const QString prima = totaleValore == 0 ? QString("Prodotti: 0") : lbprod;
  // With cash of 100 and products of 1,234.50 the line reads "Prodotti 3 per € 1.234,50   Liqu. €
  // 100,00  Tot. € 1.334,50".
  l.lbprod = prima + "   Liqu. € " + text::formatMoney(l.liquidita) + "  Tot. € " + text::formatMoney(l.totale);
  l.infoStampa = infoStampa + "   Liquidità € " + text::formatMoney(l.liquidita) + "  Totale € " +
                 text::formatMoney(l.totale);
  return l;
}

}  // namespace returns
