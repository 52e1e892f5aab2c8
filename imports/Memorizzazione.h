#pragma once
// The store of a verified bank statement into its portfolio: the movements of the products
// by the action of their descriptions, the personal unit values, the repurchase agreements.
//
// Two steps, so that no question waits while the database is held:
//   1. preparaMemorizzazione reads and checks everything and writes nothing. It gives the
//      action-0 messages to show, in statement order, or the refusal of the whole store (a
//      statement without its customer line, an agreement that cannot be stored, a value that
//      its column refuses (schema::checkValues), named by its statement line).
//   2. memorizza writes in one transaction of the main database: the deletion of the
//      portfolio's movements of the period (a deleted leg of an agreement takes the agreement
//      and its other leg), the portfolio (created, or only its management type set to 2), the
//      movements, the personal values, the agreements (the three rows of the manual entry),
//      then the running units of every product touched (negative holdings allowed; such a
//      product is named in the outcome) and of the agreements. Any failure rolls it all back.
//      The descriptions met for the first time then go to CAUSALI.mdb in one transaction.
//
// A statement stored again never doubles a movement, whatever its date. The deletion takes
// what an earlier store wrote within the period; a line outside it (or left by the deletion in
// any other way) is found among the portfolio's movements by product, date, amount and units
// (RighePresenti), an agreement among its agreements by dates and amounts; the lines found are
// counted, not written.
//   stored: ALFA 15/06/2010 100,00 10 (outside the period 01/03-31/05); statement: that line
//   twice -> one more row, giaPresenti 1
//
// Action of a description ("Tipo Mov."): the delivered table (Converti.mdb) first, then the
// user's (CAUSALI.mdb); a description neither knows is new, acts as 0 and is registered.
//   0 message, then as 1 | 1 amount and units | 2, 5 not stored | 3 units only | 4 amount only
//   | any other value as 1.
// `cedDiv`: 0 when amount and units are both set, else 1 for fixed income, 2 otherwise.
// A movement without product (key 0) or without date is not stored; the outcome counts it. So
// is one whose amount and units are both 0 (after its action), and an agreement whose first row
// says neither "Acquisto" nor "Vendita" or whose amounts are 0: each is named by its statement
// line in the closing message, never passed over in silence.
//
// Numbers are read from the cells as the grid shows them: "-1.234,56" -> -1234.56, units
// "10,12346" keep five decimals. Agreement yield: 10.000,00 bought on 01/03/2010 and
// -10.050,00 repaid on 31/05/2010 (91 days) -> 2,01; the repayment is stored positive.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "imports/Portafoglio.h"
#include "movements/Pct.h"

namespace db {
class Connection;
}

namespace imports {

struct RigaGriglia {
  QStringList celle;  // in the grid's columns (imports::mov)
  int rigaFile = 0;   // the statement line it came from; 0 when unknown
};

struct DatiMemorizzazione {
  qint64 codPort = 0;  // 0: no portfolio yet, the store creates it
  QString ndg, titoloPort, profilo, dataPrimoMov;
  bool cancellaTutti = false;  // "TUTTI": every movement of the period, else the products listed
  QDate da, a;                 // the period of the deletion, both ends included
  std::vector<QStringList> prodotti;  // the rows of the products grid (imports::prod)
  std::vector<RigaGriglia> movimenti;  // the rows of the movements grid, in any order
  bool valoriUnitari = false;  // "Memorizza Valori Unitari"
};

struct MovimentoDaScrivere {
  qint64 codProd = 0;
  QDate data;
  double importo = 0, quote = 0, spese = 0, valUnit = 0, cambio = 0;
  int cedDiv = 0;
};

struct CausaleNuova {
  QString titoloMovF, titoloPort, titoloProd, ndg;
};

struct Piano {
  std::optional<QString> rifiuto;  // the store may not start: shown after "Memorizzazione interrotta!"
  QStringList avvisiAzione0;      // to show, in order, before the store
  std::vector<MovimentoDaScrivere> movimenti;
  std::map<std::pair<qint64, QDate>, double> valoriPersonali;  // the last row of a date wins
  std::vector<movements::DatiPCT> pct;
  std::vector<CausaleNuova> causaliNuove;
  int numProdotti = 0;       // runs of one product among the rows not excluded
  int nonMemorizzati = 0;    // rows without product or date
  std::vector<int> senzaImportoNeQuote;  // the statement lines of rows with amount and units 0
  std::vector<int> pctNonMemorizzati;    // the first lines of agreements not stored
};

// The lines of the statement a closing message names: "riga 7", "righe 7, 12" (the first ten).
QString righeTracciato(const std::vector<int>& righe);

struct EsitoMemorizzazione {
  bool riuscita = false;
  QString errore;              // when not riuscita: nothing was written
  qint64 codPort = 0;
  QStringList prodottiNegativi;  // products whose units fall below zero after some movement
  int giaPresenti = 0;           // movements found stored and not written again (an agreement counts two)
  QString erroreCausali;         // the new descriptions could not be registered
  std::optional<ProfiloNonTrovato> profiloNonTrovato;  // the new portfolio's profile, no typology's
};

// The rows a portfolio already holds, counted by what tells a statement line apart (its
// "impronta"): a store of the statement writes a line only when no equal row is left, each
// stored row standing for one line. So a statement stored again adds nothing, while two equal
// lines of one statement (two purchases alike on one day) are both kept.
template <typename Impronta>
class RighePresenti {
 public:
  void aggiungi(const Impronta& k) { ++conta_[k]; }
  // True, and the row taken, when an equal row is left.
  bool prendi(const Impronta& k) {
    const auto it = conta_.find(k);
    if (it == conta_.end() || it->second == 0) return false;
    --it->second;
    return true;
  }

 private:
  std::map<Impronta, int> conta_;
};

// The action of a description: Converti.mdb, then CAUSALI.mdb (each when open); nothing when
// neither knows it.
std::optional<int> azioneCausale(const QString& descrizione);

Piano preparaMemorizzazione(const DatiMemorizzazione& d);
EsitoMemorizzazione memorizza(const DatiMemorizzazione& d, const Piano& p);

// The personal value of a product at a date, replacing the one stored (inside the caller's
// transaction).
void scriviValorePersonale(const db::Connection& cn, qint64 key, const QDate& data, double valore);

}  // namespace imports
