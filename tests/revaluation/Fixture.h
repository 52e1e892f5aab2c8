#pragma once
// The tables of the monetary functions as the tests need them: the delivered ones, and a copy
// whose index ends as the program's earlier table did, in May 2017 (June and July presumed at
// 101,3 and 101,4), with the delivered rate tables.
#include <QString>
#include <QStringList>

#include "revaluation/Tabelle.h"

namespace revaluationtest {

// The delivered tables, loaded as the start-up loads them, with the month names loaded.
const revaluation::Tabelle& consegnate();

// The index years of that earlier table, each "year;base;Jan;...;Dec;average" with Italian
// decimals ("51,68"), up to 2017 whose June to December are "0".
const QStringList& righeStampate();

// The delivered tables with the index of the rows above (and 2012 on base 2010) ending in May 2017.
revaluation::Tabelle tabellaFinoA2017();

// Reads an Italian number of the tables ("51,68").
double numero(const QString& s);

}  // namespace revaluationtest
