#pragma once
// Corrections of the daily values of a product, reached from the value check: the actions on
// a marked period, the rules of the marks, the files a correction can reach, and the one
// writer of ValoriProdotti and of the trace ValoriProdottiCorr.
//
// An action takes the value v and the rate r as the grid shows them (four decimals):
//   "Dividi valori periodo per 10"   12,3456 -> 1,2346 (4 decimals, a tie to the even digit)
//   "Molt. valori periodo per 100"   0,1234  -> 12,34
//   "Converte valori moltiplicando"  v x r (a euro product, r = 1: v unchanged)
//   "Converte valori dividendo"      v / r, nothing when r is not above 0
//
// Files reached, each while it is open: Prodotti.mdb, then the packs Prodotti002.mdb,
// Prodotti001.mdb and Prodotti000.mdb, each with the period of dates the shell read for it
// at start. Every file that holds the row of a date gets the new value, so that where two
// periods overlap no older copy stays behind to be read again. The packs 003..007 are never
// written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace products {

// The texts of the actions, by index.
const QStringList& azioniPeriodo();
// The new value of action `azione` (0..6); nothing for action 6 without a positive rate or
// for an index outside the list.
std::optional<double> nuovoValore(int azione, double valore, double cambio);

// The marks of the grid, rows 1..n from the top (true: marked "X").
struct Segni {
  enum Esito {
    Periodo,     // exactly two marks: rows prima..seconda, both included
    NonChiuso,   // one data row, marked: "Periodo non chiuso!"
    Intervallo,  // no mark or one: "Devi selezionare un intervallo di data!"
    Troppi,      // more than two: "Sono selezionate più di due date!" (marks to clear)
  } esito = Intervallo;
  int prima = 0, seconda = 0;
};
Segni leggiSegni(const std::vector<bool>& segnati);

// A file a correction may write, with its period.
struct FileValori {
  QString connessione;
  QDate inizio, fine;
  bool contiene(const QDate& d) const { return inizio.isValid() && fine.isValid() && inizio <= d && d <= fine; }
};
std::vector<FileValori> fileRaggiungibili();

// One new value of a period row.
struct NuovoValore {
  QDate data;
  double valore = 0;
};

// The writer. Each file is written in one transaction of its own; a failure throws db::Error
// and leaves that file as it was.
//
// The single correction: every reachable file that holds the row of the date gets the value,
// whatever its period; the trace row of the key and date is added or rewritten (valoreErr the
// value as the grid showed it, valoreCorr as typed), also when no file holds the date.
// Returns the number of files changed.
int correggiValore(qint64 key, const QDate& data, double valore, const QString& valoreErr, const QString& valoreCorr);
// The period action: each new value goes to every reachable file whose period holds its date
// and that holds its row. Returns the number of rows changed.
int applicaValoriPeriodo(qint64 key, const std::vector<NuovoValore>& valori);
// The value of a day that comes from outside (the card's latest quote): Prodotti.mdb gets it,
// in the row of that day or in a new one, and every other reachable file that holds the row of
// the date gets it too. Returns the number of files changed.
int memorizzaValore(qint64 key, const QDate& data, double valore);
// Deletes the value of the date from Prodotti.mdb only; the packs are not touched.
int cancellaValore(qint64 key, const QDate& data);

}  // namespace products
