#pragma once
// The list of the cash movements (`Movimenti`) of one portfolio, or of every portfolio, as
// rows of plain values: read with the search conditions and a running balance, ordered, cut
// to the last N rows or to a date range, and totalled. The cash movements view (movBan) shows
// these rows in its grid; the global return view drives the same steps through the view.
//
// The steps, in the order every caller keeps:
//   LetturaCassa l = leggiMovimentiCassa(condizioni);   // reading order: datope, keyMov
//   ordinaMovimentiCassa(l.righe, discendente);
//   std::vector<RigaCassa> mostrate = ultimiMovimentiCassa(l.righe, 40);   // or movimentiCassaDal
//   TotaliCassa t = totaliMovimentiCassa(mostrate);
//
// Worked example: portfolio 7, every type, balance date 31/03/2024, rows of Movimenti
//   keyMov 1  10/01/2024  +1.000,00  "Versamento"  tipo 0
//   keyMov 2  10/01/2024     -10,00  "Bolli"       tipo 1
//   keyMov 3  05/03/2024    -200,00                tipo 0
//   keyMov 4  02/04/2024     -50,00                tipo 0   (after the balance date: not read)
// leggiMovimentiCassa gives nr 1, 2, 3 with saldoProg 1.000, 990, 790; uscite 210, entrate 1.000.
// ordinaMovimentiCassa(righe, true) gives key 3, key 2, key 1 (same date: reading order reversed).
// ultimiMovimentiCassa(.., 2) keeps key 3 and key 2; their totals: 2 outflows of 210,00, no
// inflow, 1 charge of 10,00.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/grid/Elenco.h"

namespace movements {

// The type condition: every movement, the charges (tipo 1 to 5), or one type.
enum class FiltroTipo { Tutti, Oneri, Tipo };

struct CondizioniCassa {
  qint64 codPort = 0;         // 0: every portfolio, and then the type condition does not apply
  FiltroTipo filtro = FiltroTipo::Tutti;
  int tipo = 0;               // the type kept by FiltroTipo::Tipo
  std::optional<int> stato;   // only movements of portfolios in this state; none: every state
  QDate fino;                 // the last date read (the balance date, or the end of the range)
};

// One cash movement of the list.
struct RigaCassa {
  int nr = 0;                 // position in the reading order, from 1
  qint64 keyMov = 0;
  qint64 codport = 0;
  QDate datope;
  double importo = 0;         // positive: money in; negative: money out
  QString descri;
  std::optional<int> tipo;    // none for a Null type (shown as "Normale", not a charge)
  QString portafoglio;        // title of the row's portfolio, "" when it has none
  QString statoPortafoglio;   // description of that portfolio's state
  double saldoProg = 0;       // running balance after the row, over the rows read

  // The amounts as the list shows them ("#,##0.00"): 0 on the other side and for an amount 0.
  double uscita() const;
  double entrata() const;
  bool onere() const { return tipo.value_or(0) > 0; }
};

struct LetturaCassa {
  CondizioniCassa condizioni;    // what was read
  std::vector<RigaCassa> righe;  // the rows that passed every condition, in reading order
  double uscite = 0;             // sum of the outflows read (positive)
  double entrate = 0;            // sum of the inflows read
  double saldo = 0;              // the running balance after the last row (0 when none)
};

// Reads the movements dated up to `fino`, of the portfolio (with the type condition) or of every
// portfolio, keeping only the portfolios in the state asked for. Each portfolio's title and
// state are looked up once. The running balance starts at 0 and adds the rows kept, so that
// a range's first row carries everything before the range. A row that cannot be read throws
// db::Error.
LetturaCassa leggiMovimentiCassa(const CondizioniCassa& condizioni);

// The balance at `data` that engine::totaleMovimentiCassa(codPort, data, stato) adds up, taken
// from a reading that read exactly its rows, in its order (date, then key): the same portfolio
// (or every portfolio, 0) with every type, up to the same date, in the state the balance keeps
// (above 0: that state; else every state, for every portfolio only). None for any other reading,
// whose rows the balance reads again.
//   reading of every portfolio up to 31/03/2024 in every state: saldoDellaLettura(l, 0, 31/03/2024, 0)
//   -> l.saldo;  with the state condition 2: saldoDellaLettura(l, 0, 31/03/2024, 2) -> l.saldo;
//   of portfolio 7 with only its charges: none.
std::optional<double> saldoDellaLettura(const LetturaCassa& lettura, qint64 codPort, const QDate& data, int stato);

// Orders the rows by date, then reading position: oldest first, or newest first with the
// rows of one date in reverse reading order (the exact reverse).
void ordinaMovimentiCassa(std::vector<RigaCassa>& righe, bool discendente);

// The first `n` rows of an ordered list; every row when `n` is 0, negative or beyond the list.
std::vector<RigaCassa> ultimiMovimentiCassa(const std::vector<RigaCassa>& ordinate, int n);
// The same of a list held in common: the list itself when every row is kept.
std::shared_ptr<const std::vector<RigaCassa>> ultimiMovimentiCassa(std::shared_ptr<const std::vector<RigaCassa>> ordinate, int n);
// The rows dated on or after `da`, in their order.
std::vector<RigaCassa> movimentiCassaDal(const std::vector<RigaCassa>& ordinate, const QDate& da);
// N of the box "n°": its value rounded to a whole number; 0 (every row) when it is empty.
int quantiMovimentiCassa(const QString& numero);

struct TotaliCassa {
  int nrUscite = 0, nrEntrate = 0, nrOneri = 0;
  double uscite = 0, entrate = 0;  // sums of the amounts shown
  double oneri = 0;                // charges: outflows less inflows, as a positive figure
  int nrTotali() const { return nrUscite + nrEntrate; }
};
// Counts and sums the rows shown, on the amounts as shown. An amount 0 is neither an outflow
// nor an inflow, but a charge of amount 0 still counts among the charges.
//   10,00 out of type "Bolli" and 4,00 in of type "Imposte" -> 2 charges, oneri 6,00.
TotaliCassa totaliMovimentiCassa(const std::vector<RigaCassa>& mostrate);

// The portfolio states the state condition offers, by code: {codStato, descr}.
struct StatoPortafoglio {
  int codStato = 0;
  QString descr;
};
std::vector<StatoPortafoglio> statiPortafogli();

// The 13 texts of the row in the list, numbered `numero`: "Nr.", "Data oper.", "Imp. uscita (-)",
// "Imp. entrata (+)", "Descrizione", "codmov", "sort" (empty), "codport", "Portafoglio",
// "Stato Port.", "Saldo prog.", "codtipospese", "Tipo". The amount cells of an amount 0 are
// empty; the other side of an amount shows "0,00".
QStringList testiRigaCassa(const RigaCassa& riga, int numero);
// The texts of every row of a list, numbered from 1: what testiRigaCassa gives each, the texts
// that rows have in common (numbers, portfolio codes, days) made once and shared.
std::vector<QStringList> testiMovimentiCassa(const std::vector<RigaCassa>& righe);
// The same rows as a grid's source (grid::FlexGrid::fillLazily): row i's texts, those of
// testiMovimentiCassa, are made when the grid needs them.
std::shared_ptr<const grid::RigheDaScrivere> righeMovimentiCassa(std::shared_ptr<const std::vector<RigaCassa>> righe);
// The headings and the widths (twips) of the 13 columns; a width of 1 hides a column.
const QStringList& intestazioniCassa();
const std::vector<int>& larghezzeCassa();

}  // namespace movements
