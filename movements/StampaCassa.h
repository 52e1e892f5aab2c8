#pragma once
// The print of the cash movements as the view lists them: the staging table `movban` of the
// report database, which the report "MovBan" (cryMovban.rpt) lays out. Every staged row
// carries the two headings, its movement and the same totals of the view.
//
// The headings:
//   testataStampaCassa(true, "Rossi Mario", "In Vita")  -> Movimenti finanziari per: "Rossi Mario" - "In Vita"
//   testataStampaCassa(false, ...)                       -> Movimenti finanziari di tutti i portafogli
//   intestazioneStampaCassa(true, "40", ...)             -> Ultimi 40 movimenti finanziari
// With a date range, the dates are those of the rows listed, not the limits chosen: rows of
// 05/01/2024 and 20/03/2024 give "Movimenti finanziari da 05/01/2024 a 20/03/2024" in either
// order of the list, and rows of one day "Movimenti finanziari al 20/03/2024".
#include <QDate>
#include <QString>
#include <vector>

#include "movements/ListaCassa.h"

namespace movements {

QString testataStampaCassa(bool portafoglio, const QString& titolo, const QString& stato);
// `prima` and `ultima` are the dates of the first and the last row of the list as shown.
QString intestazioneStampaCassa(bool ultimi, const QString& numero, const QDate& prima, const QDate& ultima,
                                bool discendente);

// The totals of the view, as its labels show them.
struct TotaliStampaCassa {
  int nrUscite = 0, nrEntrate = 0, nrTotali = 0;
  double uscite = 0, entrate = 0, saldo = 0;
};

// Empties `movban` and writes one row per movement listed, in their order, all in one
// transaction of the report database: the amounts and the running balance as the list shows
// them (two decimals). Throws db::Error, and the table is then as it was.
void scriviStampaCassa(const QString& testata, const QString& intestazione, const std::vector<RigaCassa>& righe,
                       const TotaliStampaCassa& totali, const QString& pathLogo);
// Empties `movban` for a print of an empty list, so that no preview shows an earlier print's
// rows. Throws db::Error, and the table is then as it was.
void svuotaStampaCassa();

}  // namespace movements
