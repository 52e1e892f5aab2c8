/*
 * Appends to `Movimenti` the rows of one denomination that the portfolio does not hold yet.
 * righeGPM chooses and checks the rows for both public functions: controllaGPM runs it just for
 * its refusal, memorizzaGPM runs it again for the rows themselves. The store then works in one
 * transaction: check, portfolio, rows already held, new rows.
 */
#include "imports/Gpm.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/State.h"
#include "imports/Portafoglio.h"
#include "imports/Tracciato.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "portfolios/Portafogli.h"
#include "schema/Schema.h"
#include "shell/Databases.h"
#include "shell/Lookups.h"

namespace imports {
namespace {

// A row shorter than the grid gives an empty text for the column it lacks.
QString cella(const RigaGriglia& r, int c) { return r.celle.value(c); }

struct MovimentoGPM {
  QDate data;
  double importo = 0;
  QString descri;
  int rigaFile = 0;
};

// A cash movement as the comparison sees it: the day, the amount in cents, the description
// without regard to case.
using Impronta = std::tuple<QString, qint64, QString>;
// Whole cents make the amounts comparable exactly: -1500.00 becomes -150000, whatever the last
// binary digits of the stored number.
Impronta impronta(const QDate& data, double importo, const QString& descri) {
  return {text::toIso(data), qRound64(importo * 100), descri.toCaseFolded()};
}

// The rows of the marked line, in statement order; a row that cannot be stored throws its refusal.
std::vector<MovimentoGPM> righeGPM(const DatiGPM& d) {
  // The pointers refer to the rows of `d`, which are neither copied nor moved; the stable sort
  // keeps the grid's order where "Sort" is equal.
  std::vector<const RigaGriglia*> ordine;
  for (const RigaGriglia& r : d.movimenti) ordine.push_back(&r);
  std::stable_sort(ordine.begin(), ordine.end(), [](const RigaGriglia* a, const RigaGriglia* b) {
    return text::val(cella(*a, mov::kSort)) < text::val(cella(*b, mov::kSort));
  });
  std::vector<MovimentoGPM> out;
  for (const RigaGriglia* r : ordine) {
    // The rows to pass over are dropped before any check, so an invalid date in a row of another
    // denomination, or in one with amount 0, refuses nothing.
    if (static_cast<qint64>(text::val(cella(*r, mov::kKeyProd))) == engine::codProdPCT) continue;
    if (cella(*r, mov::kDenominazione).compare(d.denominazione, Qt::CaseInsensitive) != 0) continue;
    const double importo = text::parseNumber(cella(*r, mov::kLordo));
    if (importo == 0) continue;
    MovimentoGPM m{dataTracciato(cella(*r, mov::kData)), importo, cella(*r, mov::kTipo), r->rigaFile};
    const QString dove = "riga " + QString::number(r->rigaFile) + " del tracciato: ";
    if (!m.data.isValid())
      throw db::Error(13, dove + "la data \"" + cella(*r, mov::kData) + "\" non è valida.");
    // Caught only to put the statement line before the description; the error keeps its number.
    try {
      schema::checkValues(schema::DbFile::Main, "Movimenti", {{"descri", m.descri}, {"importo", m.importo}});
    } catch (const db::Error& e) {
      throw db::Error(e.number(), dove + e.description());
    }
    out.push_back(m);
  }
  return out;
}

}  // namespace

std::optional<QString> controllaGPM(const DatiGPM& d) {
  try {
    righeGPM(d);
    // A portfolio still to be created (0) has no product data to ask about.
    if (d.codPort > 0 && portfolios::esistonoDatiProdotti(d.codPort))
      return "Esistono dei record nel database per il portafoglio a gestione prodotti \"" +
             shell::titoloPortafoglio(d.codPort) +
             "\"\r\nModifica del tipo di gestione da 'Totale/Prodotti' a 'Globale' non possibile!";
  } catch (const db::Error& e) {
    return e.description();
  }
  return std::nullopt;
}

EsitoGPM memorizzaGPM(const DatiGPM& d) {
  EsitoGPM esito;
  if (const auto rifiuto = controllaGPM(d)) {
    esito.errore = *rifiuto;
    return esito;
  }
  const db::Connection cn(shell::cnDbBrixo);
  try {
    const std::vector<MovimentoGPM> righe = righeGPM(d);
    db::Transaction tx(cn);
    // Asked again inside the write: another workstation may have saved product data of the
    // portfolio since the check.
    if (const auto rifiuto = controllaGPM(d)) {
      esito.errore = *rifiuto;
      return esito;
    }
    const PortafoglioImportato portafoglio =
        portafoglioTracciato(d.ndg, d.titoloPort, d.profilo, d.dataPrimoMov, 0, d.codPort);
    const qint64 codPort = portafoglio.codPort;
    // Read before the first insertion and not added to afterwards, so two equal rows of the
    // statement do not take each other for rows already stored.
    RighePresenti<Impronta> presenti;
    for (const db::Row& r : cn.query("SELECT datope, importo, descri FROM Movimenti WHERE codport = ?", {codPort}))
      presenti.aggiungi(impronta(text::fromIso(r.text("datope")), r.number("importo"), r.text("descri")));
    for (const MovimentoGPM& m : righe) {
      if (presenti.prendi(impronta(m.data, m.importo, m.descri))) {
        ++esito.presenti;
        continue;
      }
      cn.exec("INSERT INTO Movimenti (codport, datope, importo, descri) VALUES (?, ?, ?, ?)",
              {codPort, m.data, m.importo, m.descri});
      ++esito.memorizzati;
    }
    tx.commit();
    // The outcome is filled in only after the commit.
    esito.codPort = codPort;
    esito.profiloNonTrovato = portafoglio.profiloNonTrovato;
    esito.riuscita = true;
  } catch (const db::Error& e) {
    // Starts again from an empty outcome, since the loop may have counted rows that were then
    // undone.
    esito = EsitoGPM{};
    esito.errore = e.description();
  }
  return esito;
}

}  // namespace imports
