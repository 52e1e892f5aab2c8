/*
 * Supplies the bond panel with delivered data from the products database and keeps the user's
 * coupon settings in a separate database. Figures are computed by the engine, which leaves its
 * results in the shared engine state, from where they are copied. Saving does not validate: a
 * caller has to consult controllaTipoCedola first, since the all-zero settings written by a reset
 * would be refused by it.
 */
#include "products/card/Obbligazione.h"

#include "engine/Obbligazioni.h"
#include "engine/State.h"
#include "engine/Tabelle.h"
#include "platform/db/Db.h"
#include "platform/text/Text.h"
#include "shell/Databases.h"

namespace products {

std::optional<DatiTlx> datiTlxConsegnati(qint64 key) { return leggiDatiTlx(db::Connection(shell::cnProdotti), key); }

bool cancellaDatiTlxUtente(qint64 key) { return db::Connection(shell::cnDbBrixo).exec("DELETE FROM infoTlxMot WHERE key = ?", {key}) > 0; }

std::vector<RigaCedola> cedoleProdotto(qint64 key, bool crescente) {
  std::vector<RigaCedola> out;
  // The sort direction is inserted as one of two fixed words because a bound parameter cannot
  // stand for a keyword; the key itself is bound.
  for (const db::Row& r : db::Connection(shell::cnProdotti)
                              .query(QString("SELECT codProd, dataInizio, DataFine, cedola FROM Cedole WHERE codProd = ? "
                                             "ORDER BY dataInizio %1")
                                         .arg(crescente ? "ASC" : "DESC"),
                                     {engine::chiaveTLX(key)}))
    out.push_back({r.integer("codProd"), text::fromIso(r.text("dataInizio")), text::fromIso(r.text("DataFine")),
                   r.number("cedola")});
  return out;
}

FigureObbligazione figureObbligazione(qint64 key, const QDate& data, double prezzo) {
  FigureObbligazione f;
  // This call must come first, as the lines below read the results it leaves in the shared state.
  f.calcolato = engine::datiObbligazione(key, text::toDisplay(data), prezzo);
  const engine::EngineState& s = engine::state();
  const engine::CalcoloObbligazione& c = s.CalcoloObbligazione;
  f.corsoSecco = s.valoreEuro;
  f.prezzoAcquisto = c.corsoTelQuelNetto;
  f.tasso = c.tasso;
  // A failed calculation still returns the price and rate fields copied above; the other figures
  // keep their zeros.
  if (!f.calcolato) return f;
  f.regNetto = c.regNetto;
  f.rendEffettivo = c.rendEffettivo;
  // The gross accrual is divided by the exchange rate: 5 at a rate of 1,25 gives 4. A rate of 0 or
  // less gives 0 instead of a division by zero.
  f.rateoLordo = s.cambioValore > 0 ? c.rateoLordo / s.cambioValore : 0;
  f.telQuelLordo = c.corsoTelQuelLordo;
  f.rateoNetto = c.rateoNettoEuro;
  f.tres = c.tresLordo;
  f.trImm = c.trImm;
  f.trIst = c.trIst;
  f.duration = c.durationTesto;
  return f;
}

QString nomeTipoCalcolo(int tipo) { return engine::descrTipoCalcCedola(tipo); }
QString nomeIndice(int indice) { return engine::descrTipoIndice(indice); }

double valoreIndice(int indice) {
  switch (indice) {
    case 1:
    case 2:
    case 3:
    case 4:
      return engine::valoreIndiceEuribor(indice);
    case 5:
    case 6:
      return engine::valoreIndiceInflazione(indice);
    case 7:
      return engine::valoreIndiceEurirs(indice);
    default:
      return 0;
  }
}

bool aRiposo(const ImpostazioniCedola& s) {
  return s.tipo == 0 && s.indice == 0 && s.spread == 0 && s.floor == 0 && s.cap == 0 && s.moltip == 0;
}

// The first failing check decides the message. Zero counts as missing, so type 1 with index 3 and
// spread 0,5 but floor 0 is refused by the last check.
QString controllaTipoCedola(const ImpostazioniCedola& s) {
  if (s.tipo == 0 && s.indice == 0) return "Tipo Calcolo o Tipo Indici non indicato!";
  if (s.tipo != 0 && s.indice == 0) return "Indicati: definito tipo di calcolo con nessun indice!";
  if (s.tipo == 0 && s.indice != 0) return "Indicati: nessun tipo di calcolo con indice definito!";
  if (s.spread == 0 || s.floor == 0 || s.cap == 0 || s.moltip == 0)
    return "Devono essere presenti tutti i valori dello Spread del Floor e del CAP!";
  return QString();
}

bool salvaTipoCedola(qint64 key, const ImpostazioniCedola& s) {
  // The values are bound by position, so their order must match the SET list, with the key last.
  return db::Connection(shell::cnDbBrixo)
             .exec("UPDATE infoTlxMot SET tipoCalcCed = ?, tipoIndice = ?, spread = ?, floor = ?, cap = ?, moltip = ? "
                   "WHERE key = ?",
                   {s.tipo, s.indice, s.spread, s.floor, s.cap, s.moltip, key}) > 0;
}

void azzeraTipoCedolaUtente(qint64 key) { salvaTipoCedola(key, ImpostazioniCedola{}); }

}  // namespace products
