#pragma once
// The activities of table `Attivita`: the rules of the entry dialog as functions of plain values
// (duration, end-time rule, amounts, fee), the store, change and deletion of one activity, the
// day's timetable, the valued list and the lists of the agenda sheets. Dates are bound as ISO
// dates, times as "HH:MM:SS" in whole minutes, every key a bound number. Each write is one
// transaction. A read that fails midway throws db::Error, never a shorter list.
//
// Worked examples:
//   durata({10, 0}, {10, 30})  -> "30";   durata({10, 0}, {10, 0}) -> "ERR";   ({23,45},{0,15}) -> "ERR"
//   fineRegola({10, 0})        -> 10:30;  fineRegola({23, 45}) -> 00:15 (past midnight: "ERR" follows)
//   testoDurata(45) -> "45";  testoDurata(60) -> "1:00";  testoDurata(65) -> "1:05";  (610) -> "10:10"
//   testoTempoTotale(0) -> "0m";  (60) -> "60m";  (61) -> "1:01h";  (150) -> "2:30h"
//   onorario("S", 80, 100, 90) -> 120 (rate / 60 x minutes);  onorario("F", 80, 100, 90) -> 150;
//   onorario("s", ...) uses the outside rate;  a Null rate counts 0
//   leggiImporto("1.234,5") -> 1234.5;  ("12,5") -> 12.5;  ("1,2,3"), ("-3"), ("abc"), ("") -> none
//   minutiDurata("90") -> 90;  minutiDurata("ERR") -> 0
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace agenda {

// ---- rules of plain values --------------------------------------------------------------------
inline constexpr const char* kDurataErrata = "ERR";
// Minutes from `da` to `a` as digits; "ERR" at 0 or less.
QString durata(const QTime& da, const QTime& a);
// The end the rule gives: the start plus 30 minutes, as a time of day (modulo 24 hours).
QTime fineRegola(const QTime& inizio);
// Whether leaving a time picker fires the rule: the start equal to or later than the end.
bool fineDaCorreggere(const QTime& da, const QTime& a);
inline constexpr const char* kFineDaInizio =
    "Ora iniziale maggiore o uguale a quella finale!\nImposto l'ora finale a 30 minuti dopo l'ora iniziale indicata.";
inline constexpr const char* kFineDaFine =
    "Ora finale minore o uguale a quella iniziale!\nImposto l'ora finale a 30 minuti dopo l'ora iniziale indicata.)";
// A row's duration: under 60 the minutes, from 60 "h:mm".
QString testoDurata(int minuti);
// The time total with its unit: up to 60 the minutes ("45m"), above hours and minutes ("2:30h").
QString testoTempoTotale(int minuti);
// The fee: tariint when sf is exactly "S", else tariest; a Null rate counts 0; not rounded.
double onorario(const QString& sf, std::optional<double> tariint, std::optional<double> tariest, int minuti);
// One Italian number without sign (comma for decimals, full stop for thousands); none otherwise.
std::optional<double> leggiImporto(const QString& testo);
// The stored duration as minutes; a text that is not whole digits counts 0.
int minutiDurata(const QString& durata);

// ---- the record ------------------------------------------------------------------------------
struct Attivita {
  qint64 key = 0;  // given by the database
  qint64 respo = 0;
  QDate data;
  QTime orainiz, orafine;  // whole minutes
  qint64 codNome = 0;      // 0: no name
  qint64 tipoAtt = 0, codAttivita = 0;
  QString durata;          // digits
  QString sf = "S";
  double anticipazioni = 0, spese = 0;
  qint64 luogo = 0;
  QString descr;           // stored trimmed
  QString nota;
  qint64 codIncarico = 0;  // 0: no mandate
  int incontroAnno = 0;
  QString nome;            // read only: cognomeNome of codNome
};

std::optional<Attivita> leggiAttivita(qint64 key);
// The day's activities: every advisor's by start time, or the advisor `respo`'s by key.
std::vector<Attivita> attivitaDelGiorno(const QDate& data, std::optional<qint64> respo);
// Whether an activity of that advisor, day, start and end is stored (of that name when
// codNome is not 0, of any name otherwise).
bool attivitaGiaMemorizzata(const QDate& data, qint64 respo, const QTime& da, const QTime& a, qint64 codNome);

enum class EsitoScrittura { Fatto, NonTrovata, DurataErrata };
// Adds the activity and, when keyAgenda is not 0, deletes that appointment, in one transaction:
// a failure of either writes nothing. A duration that is not digits is refused (nothing
// written). `key` receives the new key.
EsitoScrittura inserisciAttivita(const Attivita& a, qint64 keyAgenda, qint64* key = nullptr);
// Rewrites the stored activity a.key; NonTrovata, with nothing written, when it is gone.
EsitoScrittura aggiornaAttivita(const Attivita& a);
// False when there is no activity with that key.
bool eliminaAttivita(qint64 key);

// ---- the valued list -------------------------------------------------------------------------
struct FiltriAttivita {
  QDate da, a;
  qint64 respo = 0;
  std::optional<qint64> codNome;      // none: any name
  std::optional<qint64> tipo, codice;  // none: any
  std::optional<qint64> codIncarico;  // none: any mandate; 0 the activities without one
  int incontri = 0;                   // 0 "TUTTE", 1 "Da contratto", 2 "Libera"
  int filtro = 0;                     // the row filter (agenda/Periodo.h)
};
inline constexpr int kColonneAttivita = 25;
struct EsitoAttivita {
  int trovate = 0;                 // the activities of the period and choices, before the row filter
  std::vector<QStringList> righe;  // the 25 columns of each row shown, numbered from 1
  int minuti = 0;
  double onorari = 0, anticipazioni = 0, spese = 0;
  double totale() const { return onorari + anticipazioni + spese; }
};
// One statement joined with the names, mandates, codes and advisors, by name, date and start.
EsitoAttivita cercaAttivita(const FiltriAttivita& f);

// ---- the lists of the agenda sheets ----------------------------------------------------------
// The appointments (15 columns) and activities (18 columns) of mandate `codIncarico`: of the
// name `codNome` only when given, of every name otherwise; by date and time.
std::vector<QStringList> righeAgendaScheda(std::optional<qint64> codNome, qint64 codIncarico);
std::vector<QStringList> righeAttivitaScheda(std::optional<qint64> codNome, qint64 codIncarico);
// The mandates of a name for the sheet's grid (17 columns), in the order of the links; a link
// whose mandate is gone is left out.
std::vector<QStringList> righeIncarichiNome(qint64 codNome);

}  // namespace agenda
