#pragma once
// The appointments of table `Agenda`: the day's timetable of the entry dialog, the store, the
// change and the deletion of one appointment, the list's search, and the note of an
// appointment or an activity. Dates are bound as ISO dates, times as "HH:MM:SS" in whole
// minutes; every key and code is a bound number. Each write is one transaction. Every function
// throws db::Error on a database failure, and a read that fails midway is an error, never a
// shorter list.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace agenda {

// A time of day as stored ("HH:MM:SS", whole minutes) and back (also from an older date and time).
QString testoOra(const QTime& t);
QTime oraDa(const QString& stored);

struct Appuntamento {
  qint64 key = 0;  // given by the database; 0 for a new one
  QDate data;
  QTime ora;  // whole minutes
  qint64 respo = 0;
  qint64 codNome = 0;  // 0: no name
  qint64 codAttivita = 0;
  qint64 tipoAtt = 0;
  qint64 luogo = 0;
  QString descr;  // stored trimmed
  QString nota;   // stored as typed
  qint64 codIncarico = 0;  // 0: no mandate
  int incontroAnno = 0;    // 1 "DA CONTRATTO" (only with a mandate), 0 "LIBERA"
  QString nome;            // read only: cognomeNome of codNome ("" without a name)
};

// The appointments of the day, of every advisor or of `respo` only, by time.
std::vector<Appuntamento> appuntamentiDelGiorno(const QDate& data, std::optional<qint64> respo);
std::optional<Appuntamento> leggiAppuntamento(qint64 key);
// The time of an appointment already fixed for that advisor at that date and minute.
std::optional<QTime> appuntamentoGiaFissato(const QDate& data, qint64 respo, const QTime& ora);
// Adds the appointment and returns its key.
qint64 inserisciAppuntamento(const Appuntamento& a);
// Rewrites the stored appointment `a.key`; false, with nothing written, when it is gone.
bool aggiornaAppuntamento(const Appuntamento& a);
// False when there is no appointment with that key.
bool eliminaAppuntamento(qint64 key);

// ---- the appointments list ---------------------------------------------------------------------
struct FiltriAgenda {
  QDate da, a;
  qint64 respo = 0;
  qint64 codNome = 0;                 // 0: any name
  std::optional<qint64> tipo;         // none: any type
  std::optional<qint64> codice;       // none: any code
  qint64 codIncarico = 0;             // 0: any mandate
  int incontri = 0;                   // 0 "TUTTE", 1 "Da contratto" (IncontroAnno <> 0), 2 "Libera"
  int filtro = 0;                     // the row filter (agenda/Periodo.h)
};
// The 18 columns of a list row (Nr., key, Giorno, Data dd/mm/yy, Ora hh:mm, Nome, Descr, N,
// Dove, codattività, codTipoatt, codIncarico, codConsu, Incarico, incontriAnno, codNome,
// codAttivita, Attività).
inline constexpr int kColonneAgenda = 18;
struct EsitoRicerca {
  int letti = 0;                     // records read before the row filter
  std::vector<QStringList> righe;    // the rows shown, numbered from 1
};
// One statement joined with the names, mandates and activity codes, by date and time.
EsitoRicerca cercaAppuntamenti(const FiltriAgenda& f);

// ---- notes -----------------------------------------------------------------------------------
enum class TabellaNote { Agenda, Attivita };
// Writes `nota` into the row `key`; false, with nothing written, when the row is gone.
bool memorizzaNota(TabellaNote tabella, qint64 key, const QString& nota);

}  // namespace agenda
