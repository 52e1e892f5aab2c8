#pragma once
// The invested capital of a portfolio's cash account: the running balance of its ordinary cash
// movements (`Movimenti` of tipo 0; charges and fees are left out) and its interest numbers,
// carried from period to period; the annual return on a capital; the cash movements of a period.
//
//   saldoCapitale = 10,000 carried in, no movement from 01/01 to 10/01: numbers += 10 x 10,000.
//   A one-day period (start = end) with a movement of +500 on that day: the balance before it
//   counts one day and the balance after it one more.
//
// Results: saldoCapitale, numeriCapitale, numeriCapitaleNegativo (carried in and out: callers
// clear them before a run), giorniPeriodo, capitaleMedioPeriodo, dataSaldoIniziale and
// saldoIniziale (set by the first movement met while dataSaldoIniziale is empty);
// rendimentoAnnuo and rendimentoAnnuoComposto; matrice. None of these traps its errors: a
// database failure or a date that is not a date reaches the caller (db::Error, engine::Errore).
#include <QString>

namespace engine {

void calcolaNumeriPeriodo(const QString& codPort, const QString& dataInizio, const QString& dataFine);
// Simple and compounded annual return, percent: with 365 days or fewer both are the simple one.
void calcolaRendimentoAnnuo(double capitale, long giorni, double guadagno);
// The movements of the invested capital in the period (tipo 0, as calcolaNumeriPeriodo counts
// them: charges and fees stay inside the portfolio's result, as in its REG) into matrice rows
// 1..n: column 1 the date ("dd/mm/yyyy"), column 2 the amount. No movement: matrice stays empty.
// They are the flows the index analysis compares, so its "Saldo cap. inv." is the REG's.
void movimentiContoPeriodo(qint64 codPort, const QString& dataInizio, const QString& dataFine);

}  // namespace engine
