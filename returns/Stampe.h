#pragma once
// The prints of the global return views: each empties and refills its staging table of the
// report database in one transaction (a failure leaves the table as it was and reaches the
// caller as db::Error), and the view then opens its report.
//
//   regPortafoglio     "Deptito"         the latest REG row, the TWRR, every cash movement
//   depTitoREGPeriodi  "DeptitoPeriodi"  the REG of a period of the value table
//   REGAuto            "REGAuto"         the automatic weekly REG grid with its period
//   REGAutoPeriodo     "REGAutoPeriodi"  the period of the automatic weekly REG
//
// Figures the views show with two decimals are written with those two decimals.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "returns/RegAuto.h"
#include "shell/Preview.h"
#include "returns/RegValori.h"

namespace returns {

// The charges of the portfolio's product movements, from `da` to `a` both included (an
// invalid date leaves that end open).
struct Oneri {
  double bolli = 0, commissioni = 0, imposte = 0, spese = 0;
  double totale() const { return commissioni + bolli + imposte + spese; }
};
Oneri oneriProdotti(qint64 codPort, const QDate& da = QDate(), const QDate& a = QDate());

// The headline of the global return print, from the latest row of the value table.
struct TestataGlobale {
  QString descPort, dataap, profilo, dataprimov, dataultmov;
  long giorni = 0;
  double saldoIniz = 0, saldoFin = 0, valore = 0, guadagno = 0, guadPerc = 0, saldoMedio = 0, reg = 0;
  double liquidita = 0, valoreProdotti = 0, twrr = 0, guadPercMed = 0;
};
// days from the first movement to the latest row; mean capital = gain x 36500 / (days x REG)
// (0 when either is 0); gain on it and on the end capital in percent (0 on a 0 capital); the
// value split into products and cash for a "Totale" portfolio (cash at dataElaborazione).
TestataGlobale testataGlobale(qint64 codPort, const QString& titolo, const QString& profilo, const QString& dataPrimoMov,
                              double saldoIniziale, const RigaValore& ultima, int tipoGestione,
                              const QDate& dataElaborazione, double twrr);
void scriviStampaGlobale(qint64 codPort, const TestataGlobale& t, const QString& pathLogo);

void scriviStampaPeriodoGlobale(qint64 codPort, const PeriodoGlobale& p, const QString& pathLogo);

// What the automatic REG view shows beside its grid.
struct QuadroAuto {
  QString da, a, variazione, totperi, totcapi;  // the boxes as shown ("1,23 %")
  QString titolo, settimane;
};
void scriviStampaGrigliaAuto(const std::vector<RigaAuto>& righe, const QuadroAuto& q, const QString& pathLogo);
void scriviStampaPeriodoAuto(qint64 codPort, const PeriodoAuto& p, const QString& pathLogo);

// The views print through the shell's step.
using shell::stampa;

// The number of a shown figure with a trailing sign: "12,34 %" -> 12.34.
double numeroSenzaSegno(const QString& testo);

}  // namespace returns
