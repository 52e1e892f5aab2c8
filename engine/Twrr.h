#pragma once
// Time-weighted return (TWRR) of a portfolio: its life up to a date cut into sub-periods at
// every date on which cash moved (`Movimenti`, every tipo, charges included), each sub-period's
// growth factor (value at its end - the flow of that date) / value at its start, chained.
//
//   +10,000.00 on 01/01/2008, +5,000.00 on 01/07/2008, reference date 31/12/2008, values
//   15,600.00 on 01/07/2008 and 16,200.00 on 31/12/2008:
//     row 0  01/01/2008  10,000.00  10,000.00  10,000.00
//     row 1  01/07/2008  15,000.00   5,000.00  15,600.00  1.0600  1.06000  6.00  12.03 (182 days)
//     row 2  31/12/2008  15,000.00       0.00  16,200.00  1.0385  1.10081  3.85  10.08 (365 days)
//   numRigheTWRR = 2, twrrFinale = 10.08.
//
// Row 0 is valued at its own balance (the money paid in by then); the other rows at
// valorePortafoglioAllaData of their date (the value stored in Deptito for the date, else
// products plus cash), the last at the reference date. The annualisation is linear: 365 over
// the days from row 0.
#include <QString>

namespace engine {

// Fills tabellaTWRR (rows 0..numRigheTWRR, columns 0..7), numRigheTWRR and twrrFinale; through
// valorePortafoglioAllaData also matrice, numRigheMatrice and liquidita. False, with no message,
// when the portfolio has no cash movement up to the date or a step fails (a value of 0 followed
// by another row, more than 32,767 days, a database error): the rows built so far stay in the
// table while numRigheTWRR and twrrFinale stay 0.
bool calcolaTabellaTWRR(qint64 codPort, const QString& data);

}  // namespace engine
