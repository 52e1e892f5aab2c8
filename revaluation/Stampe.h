#pragma once
// The two prints of the monetary window, both reading what the window shows, recomputing
// nothing. Their reports ("Rptinte", "Rptriva") are laid out by the preview; the captions of
// their header are named text items the print hands over beside nomeReport
// (shell::state().didascalieReport).
//
// The revaluation print's "Interesse %" is the index change before the share of "% Rival." is
// applied, arrotonda2(revaluation / capital x 100 x 100 / share), with the capital in the
// results' currency: 118,05 on 1.000,00 EUR at 50 % -> 23,61; a capital of 1.000.000 lire with
// results in euro counts as 1.000.000 / 1936,27 = 516,4569 euro.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Db.h"

namespace revaluation {

using Didascalie = QMap<QString, QString>;

// ---- interest print -------------------------------------------------------------------------

struct TestataInteressi {
  QDate da, a;
  int rivalutazione = 1;  // 1 "Senza rival.", 2 "Rival. anno x anno", 3 "Rivalut. intera"
  int tassi = 1;          // the rate table chosen, 1 to 6 (legal, conventional, ... Treasury bills)
  bool capitalizza = false;
  QString capitale, rivalutazioneTotale, rivinti, solinte, inte;  // the result fields as shown
};
// The captions of the header of "Rptinte". The kind of interest is named for the legal, the
// conventional and the central-bank tables only: the others keep the report's own "Int".
Didascalie didascalieInteressi(const TestataInteressi& t);

// Empties the staging table Pranou.
void puliprano(const db::Connection& cn);
// Empties Pranou and writes one row per grid line (10 texts each, the grid's columns 0 to 9) up
// to the first line without a first day, numbered from 0 in Nuri, then a closing row with only
// Nuri; in one transaction (a failure writes nothing and reaches the caller).
void scriviPranou(const db::Connection& cn, const std::vector<QStringList>& righe);

// ---- revaluation print ----------------------------------------------------------------------

struct DatiStampaRivalutazione {
  QString meseDa, annoDa, meseA, annoA;  // as the lists show them
  QString capitale, percentuale, rivalutazione, capitaleRivalutato;  // the fields as shown
  bool capitaleInLire = false;
  bool risultatiInLire = false;
};
// The captions of the header of "Rptriva", or the message of a refusal (a capital of 0 gives
// "Capitale iniziale = 0 "; a field that is not a number or a share of 0 is named).
struct StampaRivalutazione {
  QString messaggio;
  Didascalie didascalie;
};
StampaRivalutazione didascalieRivalutazione(const DatiStampaRivalutazione& d);

}  // namespace revaluation
