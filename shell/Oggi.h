#pragma once
// The program's one clock. Every "today" and "now" of the program comes from here, never from
// QDate::currentDate() and its kin, so that a test fixes the day (and the time) it is about with
// impostaOggi() / impostaAdesso() and the suite gives the same answer on any day. An invalid date
// or time gives the system clock's back.
//
// istante() is the two together: the system's date and time read at once when neither is fixed
// (no midnight between the two reads), else the fixed day at the fixed time (or at the clock's
// time of day when only the day is fixed). Elapsed durations are not read here: they go by
// QElapsedTimer, which no change of the calendar moves.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace shell {

QDate oggi();
void impostaOggi(const QDate& data);
QTime adesso();
void impostaAdesso(const QTime& ora);
QDateTime istante();

}  // namespace shell
