#pragma once
// The client sheet (report "schedaNome"): the client's registry data followed by one line per
// activity and one per appointment booked for the client, staged in schedaCliente of the report
// database; and the clean-up of the portfolio holders that the database restore runs.
//
// Each row of schedaCliente carries the registry columns (myNome "Scheda per: " and the name,
// trimmed: "Scheda per: Rossi Mario", a company "Scheda per: Alfa Srl") and one activity or
// appointment: an activity on Sunday 7 April 2024 from 09:30 to 10:15 with the note
// " l'incontro " gives myGiorno "domenica", myData "07/04/2024", myOra_iniz "09:30",
// myOra_fine "10:15", myNote "Nota:lincontro", Tipo "Attività"; an appointment at 16:00 gives
// myOra_fine "00.00" and Tipo "Appuntamenti". The weekday is named in the language of the
// program's locale.
#include <QDate>
#include <QString>

namespace mandates {

// Empties schedaCliente and writes the sheet of client `cnom` in one transaction of the report
// database, every value bound; the main database is read before it opens. Activities first,
// then appointments, each in the order the database gives them. A client without a registry row
// gets empty registry columns and myNome "Scheda per: ". Throws db::Error (the table then as it
// was before).
void compilaSchedaCliente(qint64 cnom);

// myNote: "" for a blank note, else "Nota:" and the trimmed note without its apostrophes.
QString notaScheda(const QString& nota);
// A stored time of day ("16:05:00") as "16:05"; "" for none.
QString oraScheda(const QString& ora);
// The full name of the day of the week, from the program's locale ("domenica" in Italian).
QString giornoScheda(const QDate& data);

// Deletes the portfolio holder rows (portNom) of client code 0; any failure is ignored.
void pulisciPortNom();

}  // namespace mandates
