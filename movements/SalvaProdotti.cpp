/*
 * Decides whether a product movement may be stored and then stores it. The first four functions
 * work on plain values, touch no database and hand back a refusal or a result for the caller to
 * show. The write checks the row again by itself, through controllaMovimentoProdotto, so it does
 * not depend on a caller having run the others. Inside its transaction it compares, writes,
 * recomputes, regenerates and reads back, in that order, and leaving before the commit undoes the
 * lot.
 */
#include "movements/SalvaProdotti.h"

#include "engine/Cedole.h"
#include "engine/Comune.h"
#include "engine/Movimenti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"
#include "schema/Schema.h"
#include "shell/Databases.h"

#include <cmath>

namespace movements {

// The first rule that fails gives the refusal, so the order decides which message is seen. An
// empty optional means that the entries pass.
std::optional<Rifiuto> controlliGenerali(const ImportiMovimento& i, double quotePrima) {
  const bool senzaImporti = i.acquisto == 0 && i.vendita == 0;
  const bool unaQuota = i.quoteAcquistate != 0 || i.quoteVendute != 0;
  if (senzaImporti && i.quoteAcquistate != 0 && i.quoteVendute != 0)
    return Rifiuto{"Non possono essere presenti contemporaneamente Quote Vendute e Acquistate", ui::vbExclamation};
  // Applies to movements in units alone: with 100 units before, a sale of 150 stops here, while a
  // sale of exactly 100 passes.
  if (senzaImporti && unaQuota && quotePrima < i.quoteVendute)
    return Rifiuto{"Le quote vendute sono > Quote prima op.", ui::vbExclamation};
  if (!senzaImporti && !(i.quoteAcquistate != 0 && i.quoteVendute != 0) && i.acquisto != 0 && i.vendita != 0)
    return Rifiuto{"Non possono essere presenti contemporaneamente un importo DARE e AVERE", ui::vbExclamation};
  if (senzaImporti && !unaQuota)
    return Rifiuto{"Non hai inserito nessun dato significativo.\r\nMemorizzazione non possibile", ui::vbInformation};
  return std::nullopt;
}

Scostamento scostamentoValore(double valore, double automatico) {
  // Zero or less counts as no manual value. Without this exit a 0 would fall below 90 % of a
  // positive automatic value and raise a question.
  if (valore <= 0) return Scostamento::Nessuno;
  if (valore < automatico * 0.9) return Scostamento::Inferiore;
  if (valore > automatico * 1.1) return Scostamento::Superiore;
  return Scostamento::Nessuno;
}

// Amounts and units are worked out separately, then corrected for coupons and for a holding sold
// out. Example: value 1.000,00 and 100 units before, a sale of 40 units for 500 gives 500,00 and
// 60 units; a sale of all 100 gives 0 units, which replaces the value with "0,0000".
DopoOperazione calcolaDopoOperazione(const ImportiMovimento& i, bool cedDiv, const QString& valorePrima,
                                     const QString& quotePrima, const QString& quoteDopoMostrate,
                                     bool shortAmmesso) {
  DopoOperazione d;
  // With no units typed and no coupon flag, the units already shown stay as they are.
  d.quote = quoteDopoMostrate;
  const double v = text::parseNumber(valorePrima);
  if (i.acquisto != 0 || i.vendita != 0) {
    if (i.acquisto != 0) d.valore = v + i.acquisto < 0 ? "0,00" : text::formatMoney(v + i.acquisto);
    // A sale at a gain can exceed the value before, so the result stops at zero: 1.000 less 1.200
    // gives 0, not -200.
    if (i.vendita != 0) d.valore = text::formatMoney(std::max(0.0, text::roundHalfEven(v - i.vendita, 2)));
  } else {
    d.valore = "0,00";
  }
  // A coupon or dividend leaves the holding alone, so the value and units before replace what was
  // computed above. This must precede the unit steps below, which still overwrite the units when
  // some are typed.
  if (cedDiv) {
    d.valore = valorePrima;
    d.quote = quotePrima;
  }
  const double q = text::parseNumber(quotePrima);
  bool calcolate = false;
  if (i.quoteAcquistate != 0) {
    d.quote = text::formatUnits(q + i.quoteAcquistate);
    calcolate = true;
  }
  if (i.quoteVendute != 0) {
    // Rounding to the four decimals of the units comes before the sign test, so a tiny excess is
    // no short sale: 10 held less 10,00004 sold gives 0.
    const double w = text::roundHalfEven(q - i.quoteVendute, 4);
    d.quote = text::formatUnits(w);
    calcolate = true;
    if (w < 0 && !shortAmmesso) d.oltreQuote = true;
  }
  // Parsed back from the text, so that the number used by later checks agrees with the units
  // displayed, computed or kept.
  d.quoteDopo = text::parseNumber(d.quote);
  // Only units computed in this call clear the value; a zero merely carried over from the form
  // does not.
  if (calcolate && !d.oltreQuote && d.quoteDopo == 0) d.valore = "0,0000";
  return d;
}

std::optional<Rifiuto> controlloCoerenza(const ImportiMovimento& i, double quoteDopo, bool shortAmmesso, bool cedDiv) {
  // Net units and net amount must not have opposite signs: 10 units bought with 500 received gives
  // dq 10 and di -500, refused. A zero on either side passes, which lets through movements in
  // units or amounts alone.
  const double dq = i.quoteAcquistate - i.quoteVendute;
  const double di = i.acquisto - i.vendita;
  if ((dq > 0 && di < 0) || (dq < 0 && di > 0)) return Rifiuto{"Quote ed Importi incongruenti", ui::vbExclamation};
  if (quoteDopo < 0 && !shortAmmesso)
    return Rifiuto{"Operazione non memorizzabile perchè il saldo quote è negativo! ", ui::vbExclamation};
  if (cedDiv && i.acquisto != 0)
    return Rifiuto{"Operazione di acquisto non possibile con il flag Ced/Div selezionato! ", ui::vbExclamation};
  return std::nullopt;
}

void controllaMovimentoProdotto(const MovimentoProdotto& m) {
  if (m.codPort == 0) db::refuse("Nessun Portafoglio selezionato!");
  if (m.codProd == 0) db::refuse("Nessun Prodotto selezionato!");
  if (!m.datope.isValid()) db::refuse("Manca la data dell'operazione!\r\nMemorizzazione non possibile");
  // Must come before the sign tests: a NaN compared with 0 is false, so it would slip past them.
  for (double v : {m.importo, m.quote, m.valUnit, m.valoreDopoOp, m.quoteDopoOp, m.bolli, m.imposte, m.commissioni,
                   m.spese, m.rappCambio, m.rateoCed})
    if (!std::isfinite(v)) db::refuse(kImportoNonValido);
  if (m.valUnit < 0) db::refuse("Il prezzo unitario non può essere negativo!\r\nMemorizzazione non possibile");
  if (m.rappCambio < 0) db::refuse("Il cambio non può essere negativo!\r\nMemorizzazione non possibile");
  // The amounts, units, price and rate typed; the running values are the recomputation's.
  schema::checkValues(schema::DbFile::Main, "ProdottiMovimenti",
                      {{"codport", m.codPort}, {"codprod", m.codProd}, {"cedDiv", m.cedDiv}, {"blocco", m.blocco},
                       {"scoperto", m.scoperto}, {"keyTestata", m.keyTestata}, {"keyElemento", m.keyElemento},
                       {"importo", m.importo}, {"quote", m.quote}, {"valUnit", m.valUnit}, {"Bolli", m.bolli},
                       {"Imposte", m.imposte}, {"Commissioni", m.commissioni}, {"Spese", m.spese},
                       {"rappCambio", m.rappCambio}, {"rateoCed", m.rateoCed}});
}

namespace {

// Takes the caller's connection, so that the save can read within its own transaction.
std::optional<MovimentoProdotto> leggi(const db::Connection& cn, qint64 key) {
  const auto r = cn.first("SELECT * FROM ProdottiMovimenti WHERE key = ?", {key});
  if (!r) return std::nullopt;
  MovimentoProdotto m;
  m.key = r->integer("key");
  m.codPort = r->integer("codport");
  m.codProd = r->integer("codprod");
  m.datope = text::fromIso(r->text("datope"));
  m.importo = r->number("importo");
  m.quote = r->number("quote");
  m.cedDiv = static_cast<int>(r->integer("cedDiv"));
  m.blocco = static_cast<int>(r->integer("blocco"));
  m.scoperto = static_cast<int>(r->integer("scoperto"));
  m.keyTestata = r->integer("keyTestata");
  m.keyElemento = r->integer("keyElemento");
  m.valUnit = r->number("valUnit");
  m.valoreDopoOp = r->number("valoreDopoOp");
  m.quoteDopoOp = r->number("quoteDopoOp");
  m.bolli = r->number("Bolli");
  m.imposte = r->number("Imposte");
  m.commissioni = r->number("Commissioni");
  m.spese = r->number("Spese");
  m.rappCambio = r->number("rappCambio");
  m.rateoCed = r->number("rateoCed");
  return m;
}

// What the user edits of a row is as it was.
bool stessoMovimento(const MovimentoProdotto& a, const MovimentoProdotto& b) {
  // The doubles are compared exactly, which suits two copies read from the same columns. A copy
  // rebuilt from rounded form texts could differ and look like a change made elsewhere. keyTestata
  // and keyElemento are left out, as an update does not write them.
  return a.codPort == b.codPort && a.codProd == b.codProd && a.datope == b.datope && a.importo == b.importo &&
         a.quote == b.quote && a.cedDiv == b.cedDiv && a.blocco == b.blocco && a.scoperto == b.scoperto &&
         a.valUnit == b.valUnit && a.bolli == b.bolli && a.imposte == b.imposte && a.commissioni == b.commissioni &&
         a.spese == b.spese && a.rappCambio == b.rappCambio && a.rateoCed == b.rateoCed;
}

}  // namespace

// The row read here can be kept and handed back as `comeCaricato` when saving.
std::optional<MovimentoProdotto> leggiMovimentoProdotto(qint64 key) {
  return leggi(db::Connection(shell::cnDbBrixo), key);
}

Salvataggio salvaMovimentoProdotto(const MovimentoProdotto& m, bool consentiNegative, bool rigeneraCedole,
                                   const MovimentoProdotto* comeCaricato) {
  controllaMovimentoProdotto(m);
  const db::Connection cn(shell::cnDbBrixo);
  engine::detail::AvvisiDopoLaScrittura avvisi;  // declared first: its messages come after the rollback or commit
  db::Transaction tx(cn);
  Salvataggio s;
  // The comparison is skipped for a new row, without a loaded copy, or when the copy belongs to
  // another key. A row that has vanished returns with the default outcome, Mancante.
  if (m.key != 0 && comeCaricato && comeCaricato->key == m.key) {
    const auto ora = leggi(cn, m.key);
    if (!ora) return s;
    if (!stessoMovimento(*ora, *comeCaricato)) {
      s.esito = EsitoSalvataggio::CambiatoAltrove;
      return s;
    }
  }
  // Both statements bind by position and start with these 15 values. A column added here must take
  // the same place in the INSERT and in the UPDATE.
  const QVariantList comuni{text::toIso(m.datope), m.importo, m.quote, m.cedDiv, m.blocco, m.valUnit,
                            m.valoreDopoOp, m.quoteDopoOp, m.bolli, m.imposte, m.commissioni, m.spese,
                            m.rappCambio, m.rateoCed, m.scoperto};
  if (m.key == 0) {
    QVariantList p = comuni;
    p << m.codPort << m.codProd << m.keyTestata << m.keyElemento;
    // codPCT and codpac are stored as 0, so the deadline schedule types such a row by its cedDiv
    // alone, never as "PAC" or "PCT".
    cn.exec("INSERT INTO ProdottiMovimenti (datope, importo, quote, cedDiv, blocco, valUnit, valoreDopoOp, "
            "quoteDopoOp, Bolli, Imposte, Commissioni, Spese, rappCambio, rateoCed, scoperto, codport, codprod, "
            "keyTestata, keyElemento, codPCT, codpac) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, 0, 0)",
            p);
    // Read at once, because a later insert on this connection would replace the id.
    s.key = cn.lastInsertId();
  } else {
    QVariantList p = comuni;
    p << m.key << m.codPort << m.codProd;
    // Portfolio and product are part of the condition, not of the values set: a save cannot move a
    // row to another holding. No row matched means Mancante.
    if (cn.exec("UPDATE ProdottiMovimenti SET datope = ?, importo = ?, quote = ?, cedDiv = ?, blocco = ?, "
                "valUnit = ?, valoreDopoOp = ?, quoteDopoOp = ?, Bolli = ?, Imposte = ?, Commissioni = ?, "
                "Spese = ?, rappCambio = ?, rateoCed = ?, scoperto = ? WHERE key = ? AND codport = ? AND codprod = ?",
                p) == 0)
      return s;
    s.key = m.key;
  }
  // Runs after the write, so that the recomputation takes in the new amounts and units.
  if (!engine::ricalcolaQuoteProdotto(m.codPort, m.codProd, consentiNegative)) {
    s.esito = EsitoSalvataggio::Rifiutato;
    return s;
  }
  if (rigeneraCedole) engine::calcolaRedditoFisso(m.codProd, m.codPort);
  // Read again because the recomputation may have changed the running units and value passed in
  // `m`.
  s.salvato = leggi(cn, s.key).value_or(m);
  tx.commit();
  // Set after the commit, so a commit that throws never reports Salvato.
  s.esito = EsitoSalvataggio::Salvato;
  return s;
}

}  // namespace movements
