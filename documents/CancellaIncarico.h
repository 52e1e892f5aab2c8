#pragma once
// The deletion of a closed mandate with what hangs on it. Window-free; failures of the database
// throw db::Error.
//
// Linked rows, counted for the window in this order: the activities and the appointments whose
// codIncarico is the mandate, the documents of owner code "I" + the key in five digits (the
// whole code: mandate 23456 never takes I123456's), the portfolios whose keyIncarico is it.
//
// The cascade runs in one write transaction: activities, appointments, the documents (a
// document that also belongs to a name or a portfolio only loses its keyIncarico and keeps its
// file; the others lose their row), the holders (IncarichiNomi), the mandate. Only after the
// commit are the stored files of the deleted documents removed through the archive; a file
// that cannot be removed is named in the outcome. A mandate whose stored state is not 2, or
// that a portfolio still names, is refused before anything is written.
#include <QString>
#include <QStringList>
#include <array>

namespace documents {

// Attivita, Agenda, Documenti, Portafogli.
std::array<qint64, 4> contaRecordIncarico(qint64 key);

struct EsitoCancellazioneIncarico {
  enum Stato { Cancellato, NonChiuso, ConPortafogli } stato = Cancellato;
  QStringList fileRimasti;  // stored files that could not be removed
};
EsitoCancellazioneIncarico cancellaIncarico(qint64 key);

}  // namespace documents
