#pragma once
// The cash movements of a portfolio (table `Movimenti`), one row at a time: the checks of an
// entry, and the row read, inserted, changed and deleted.
//
// A cash movement carries one signed amount in euro: positive for money paid in, negative for
// money taken out, never 0 when stored by the entry. Its type is 0 "Normale" (capital moved,
// the only type the return computations count as capital) or a charge, 1 "Bolli", 2
// "Imposte", 3 "Commissioni", 4 "Spese", 5 "Spese di consulenza", which the entry stores only
// with an outflow:
//   controllaMovimentoCassa(7, 0, 120.50, 1) -> "Gli oneri possono essere definiti solamente per importi in uscita"
//   importoMovimentoCassa(120.50, 0)          -> -120.5
//   importoMovimentoCassa(0, 120.50)          -> 120.5
//
// Each write is one short transaction; a failure throws db::Error and leaves the table as it
// was. A description longer than its column (70 characters) is refused before the transaction
// (db::Error::isRefusedValue, its description the message to show).
#include <QDate>
#include <QString>
#include <optional>

namespace movements {

struct MovimentoCassa {
  qint64 keyMov = 0;
  qint64 codport = 0;
  QDate datope;
  double importo = 0;
  int tipo = 0;
  QString descri;
};

// The checks of a store, in their order: the message of the first that fails (shown with
// the critical icon), or "" when the movement may be stored.
QString controllaMovimentoCassa(qint64 codPort, double uscita, double entrata, int tipo);
// The stored amount: minus the outflow when there is one, else the inflow.
double importoMovimentoCassa(double uscita, double entrata);

std::optional<MovimentoCassa> leggiMovimentoCassa(qint64 keyMov);
// Adds the movement and returns the key the database gave it (this insert's own, whatever
// other workstations insert meanwhile).
qint64 inserisciMovimentoCassa(const MovimentoCassa& m);
// Rewrites the row of m.keyMov; false (nothing written) when there is no such row.
bool modificaMovimentoCassa(const MovimentoCassa& m);
// False (nothing deleted) when there is no such row.
bool cancellaMovimentoCassa(qint64 keyMov);

}  // namespace movements
