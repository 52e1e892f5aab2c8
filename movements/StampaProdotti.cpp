/*
 * Words the heading of a printed movement list and stages the list for the report. The rows arrive
 * as the texts of the on-screen grid, addressed by its column constants, so amounts are parsed
 * back into numbers before they are stored. The units of each row are worked out first, and only
 * then are the old staged rows replaced inside one transaction.
 */
#include "movements/StampaProdotti.h"

#include "engine/Movimenti.h"
#include "engine/State.h"
#include "movements/ListaProdotti.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace movements {

QString intestazioneStampaProdotti(SceltaStampa scelta, const QString& numero, const QDate& riferimento,
                                   const QString& prima, const QString& ultima, const QString& prodotto) {
  switch (scelta) {
    case SceltaStampa::Ultimi:
      return "Acquisti e Vendite Ultimi " + numero + " movimenti " + prodotto + " al " + text::toDisplay(riferimento);
    case SceltaStampa::Prossimi:
      return "Acquisti e Vendite Prossimi " + numero + " movimenti " + prodotto + " dal " +
             text::toDisplay(riferimento);
    case SceltaStampa::Tutti:
      return "Acquisti e Vendite TUTTI " + numero + " movimenti " + prodotto;
    // A choice by date has no count and no reference day, so it leaves the switch and is worded
    // from the listed dates below.
    case SceltaStampa::Data:
      break;
  }
  if (prima != ultima) return "Acquisti e Vendite da " + ultima + " a " + prima + " " + prodotto;
  return "Acquisti e Vendite al " + prima + " " + prodotto;
}

namespace {

double quoteDellaRiga(const QStringList& c, qint64 codPort) {
  // A row with any flag in the state column gets 0 units without a question to the engine.
  if (!text::trim(c[kColStato]).isEmpty()) return 0;
  QString q;
  const qint64 codProd = static_cast<qint64>(text::val(c[kColCodProd]));
  if (codProd == engine::codProdPCT) {
    q = engine::quotePCT(static_cast<qint64>(text::val(c[kColKeyPCT])), text::parseNumber(c[kColAcquisti]));
    return text::roundHalfEven(text::parseNumber(q), 4);
  }
  // The hidden day number of the row: the listed date has a two-digit year.
  const QDate giorno = QDate(1899, 12, 30).addDays(static_cast<qint64>(text::val(c[kColDblData])));
  // Day number 45382 gives 31/03/2024. With 150 units after the movement and 100 before, the row
  // gets 50; with 120 after and 150 before, it gets -30.
  q = engine::quotePrimaDelMovimento(codProd, text::toDisplay(giorno), codPort);
  return text::roundHalfEven(text::parseNumber(c[kColQuoteDopo]) - text::parseNumber(q), 4);
}

}  // namespace

void scriviStampaProdotti(const QString& intestazione, const QString& portafoglio, qint64 codPort,
                          const std::vector<QStringList>& righe, const TotaliStampaProdotti& t,
                          const QString& pathLogo) {
  // The units come from the main database: read them all before the report database is written.
  std::vector<double> quote;
  quote.reserve(righe.size());
  for (const QStringList& c : righe) quote.push_back(quoteDellaRiga(c, codPort));
  const db::Connection cn(shell::cnRapp2000);
  db::Transaction tx(cn);
  cn.exec("DELETE FROM movprod");
  for (size_t k = 0; k < righe.size(); ++k) {
    const QStringList& c = righe[k];
    // Values are bound by position, so a column added or moved here needs the same change in the
    // value list below; sales come before purchases in both.
    cn.exec("INSERT INTO movprod (dataope, impvend, impacq, denominazione, ISIN, quote, quoteDopoOp, nudare, dare, "
            "nuavere, avere, nusa, saldo, intestazione, portafoglio, bolli, imposte, spese, commissioni, totBolli, "
            "totImposte, totSpese, totCommissioni, totaleOneri, s, pathLogo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {c[kColData], text::parseNumber(c[kColVendite]), text::parseNumber(c[kColAcquisti]),
             c[kColDenominazione], c[kColIsin], quote[k],
             text::roundHalfEven(text::parseNumber(c[kColQuoteDopo]), 5), t.nudare, t.dare, t.nuavere, t.avere,
             t.nusa, t.saldo, intestazione, portafoglio, text::parseNumber(c[kColBolli]),
             text::parseNumber(c[kColImposte]), text::parseNumber(c[kColSpese]), text::parseNumber(c[kColComm]),
             t.totBolli, t.totImposte, t.totSpese, t.totCommissioni, t.totaleOneri, c[kColStato], pathLogo});
  }
  tx.commit();
}

}  // namespace movements
